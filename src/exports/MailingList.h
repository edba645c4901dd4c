#pragma once

#include <QString>

class Database;
class Progress;
class QIODevice;

// The mailing list file: every customer's e-mail address in ascending order, joined by ", ",
// with nothing after the last one and no line break. An address held by two customers is
// written twice; customers without an address are left out. With a Progress it names its stage
// and stops when cancelled, failing with Progress::cancelledMessage().
class MailingList {
public:
    static bool write(const Database& db, QIODevice& out, QString* error = nullptr, Progress* progress = nullptr);
};
