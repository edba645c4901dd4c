#pragma once

#include <QString>

class Database;

// Runs a command in one transaction: whatever is not committed is rolled back when the guard
// goes out of scope. A guard inside another joins the outer transaction.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool ok() const { return m_ok; }
    QString error() const { return m_error; }
    bool commit(QString* error = nullptr);

private:
    Database& m_db;
    bool m_ok;
    bool m_done = false;
    QString m_error;
};
