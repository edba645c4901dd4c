#pragma once

#include <QList>
#include <QString>

class Database;

// The free-text notes of each slip, read and written one slip at a time.
namespace SlipNotes {
struct Slip {
    qint64 id = 0;
    QString name;
};
// Every slip by id, in the order the table gives them.
bool list(Database& db, QList<Slip>* slips, QString* error = nullptr);
// The slip's notes (empty for NULL); false when the slip does not exist or the read failed.
bool read(Database& db, qint64 slipId, QString* notes, QString* error = nullptr);
// Stores the notes as typed; emptied notes are stored as empty text, not NULL.
bool store(Database& db, qint64 slipId, const QString& notes, QString* error = nullptr);
} // namespace SlipNotes
