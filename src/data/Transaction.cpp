/*
 * Begins a transaction on construction and rolls it back on destruction unless commit ran first.
 * commit works at most once, and never after a failed begin, passing the error out.
 */
#include "data/Transaction.h"

#include "data/Database.h"

Transaction::Transaction(Database& db) : m_db(db) {
    m_ok = m_db.begin(&m_error);
}

Transaction::~Transaction() {
    if (m_ok && !m_done)
        m_db.rollback();
}

bool Transaction::commit(QString* error) {
    if (!m_ok || m_done) {
        if (error)
            *error = m_error;
        return false;
    }
    m_done = true;
    const bool committed = m_db.commit(&m_error);
    if (!committed && error)
        *error = m_error;
    return committed;
}
