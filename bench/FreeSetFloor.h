#pragma once

#include "booking/SlipAvailability.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPainter>

#include <sqlite3.h>

#include <string>
#include <vector>

struct BenchMarina;

// The free set of a booking's stay as the slip floors read it, with the raw sqlite3 C API in the
// best form we know, without a join:
// - the booking's stay (its row by rowid), its own links (id and slip, from the covering
//   (BookingID, SlipID) index) and the links of expired holds (the partial index of the holds,
//   then the links by booking); neither kind blocks anything;
// - the stay index's boxes meeting the stay, read alone: a box strictly inside the stay (and
//   naming one slip) is a link whose stay lies within the new one, which the blocking rule always
//   blocks, so its slip is marked busy from the box; a box at the stay's edges is decided by the
//   blocking rule on its link's own stay copy (the link's row by rowid, in a subquery of the same
//   statement: a statement stepped per edge costs more in calls than the rule).
// What is left to each floor is its own pass over the slip table against the bits, with a statement
// it hands over to be prepared and kept alongside.
class FreeSetFloor {
public:
    FreeSetFloor() = default;
    FreeSetFloor(const FreeSetFloor&) = delete;
    FreeSetFloor& operator=(const FreeSetFloor&) = delete;
    ~FreeSetFloor();

    // Prepares the statements once, on the floor's connection, with the floor's own read of the
    // slip table; false leaves the reason in sqlite3_errmsg(db). They are finalized with this
    // object, so the floor closes its connection with sqlite3_close_v2.
    bool prepare(sqlite3* db, const char* slipsSql);
    sqlite3_stmt* slips() const { return m_slips; }
    // Marks the slips the booking's stay finds busy and the booking's own slips, holds whose
    // HeldUntil is before now (stored form) counting as expired. False when the booking has no row.
    bool mark(sqlite3_int64 booking, const QByteArray& now);

    bool busy(sqlite3_int64 slip) const { return slip >= 0 && size_t(slip) < m_busy.size() && m_busy[size_t(slip)]; }
    bool own(sqlite3_int64 slip) const { return slip >= 0 && size_t(slip) < m_own.size() && m_own[size_t(slip)]; }

private:
    sqlite3_stmt *m_stay = nullptr, *m_ownLinks = nullptr, *m_expired = nullptr, *m_boxes = nullptr, *m_slips = nullptr;
    std::vector<bool> m_busy, m_own;
    std::vector<sqlite3_int64> m_skipped; // the links that block nothing: the booking's own, expired holds'
};

// A column as the text stored, without a detour through QString.
std::string columnText(sqlite3_stmt* s, int c);
// A REAL as its shortest decimal form (12.5, 12), as the grid shows it; anything else as text.
std::string columnNumber(sqlite3_stmt* s, int c);

// An existing booking of the marina of seven nights, the first arriving on or after the middle
// day (on a tiny marina whichever arrives first from then), as when the operator edits it; 0 when
// there is none.
qint64 weekLongBooking(const BenchMarina& m);

// Whether a floor's rows are the program's list: the same slips in its order, the same ones
// selected, the same texts. Checked once after the timed loop.
template <class Row> bool sameAsProgram(const QList<FreeSlip>& program, const std::vector<Row>& floor) {
    if (program.size() != qsizetype(floor.size()))
        return false;
    for (qsizetype i = 0; i < program.size(); ++i) {
        const FreeSlip& p = program.at(i);
        const Row& f = floor[size_t(i)];
        if (p.id != f.id || p.selected != f.selected || p.name.toStdString() != f.name ||
            p.length.toStdString() != f.length || p.width.toStdString() != f.width)
            return false;
    }
    return true;
}

// The floors' drawing: the visible rows of slips (name, rail, length, width, power, notes) drawn
// plainly into the image, the chosen ones on the selection colour, each text centred in the column
// between two edges.
template <class Slip>
void drawRows(QImage& image, const QFont& font, int rowHeight, const std::vector<int>& edges,
              const std::vector<Slip>& slips) {
    QPainter p(&image);
    p.fillRect(image.rect(), Qt::white);
    p.setFont(font);
    for (size_t row = 0; row < slips.size() && int(row) * rowHeight < image.height(); ++row) {
        const Slip& s = slips[row];
        const QRect line(0, int(row) * rowHeight, image.width(), rowHeight);
        if (s.selected)
            p.fillRect(line, QColor(0, 0, 128));
        const QString texts[6] = {QString::fromStdString(s.name),
                                  s.rail ? QStringLiteral("Yes") : QStringLiteral("No"),
                                  QString::fromStdString(s.length),
                                  QString::fromStdString(s.width),
                                  s.power ? QStringLiteral("Yes") : QStringLiteral("No"),
                                  QString::fromStdString(s.notes)};
        for (size_t c = 0; c < 6 && c + 1 < edges.size(); ++c)
            p.drawText(QRect(edges[c], line.y(), edges[c + 1] - edges[c], rowHeight), Qt::AlignCenter, texts[c]);
    }
}
