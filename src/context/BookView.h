#pragma once

#include "data/BookChanges.h"

// What every view of the book does the same way, so that the main window treats its panels (and
// the Find windows their lists) alike: read everything afresh, follow the other desks' changes,
// and let go of a database that is being closed or replaced.
class BookView {
public:
    virtual ~BookView() = default;

    // Reads what the view shows afresh: the book was opened or replaced.
    virtual void reload() = 0;
    // Other desks changed these rows. The view reads again only when they touch what it shows,
    // keeping the operator's place (selection, scroll, typing).
    void followChanges(const BookChanges& changes) {
        if (refreshFor(changes))
            ++m_changeRefreshes;
    }
    // The database is about to close: nothing shown may go on reading it.
    virtual void releaseDatabase() = 0;

    // How many of the other desks' changes made the view read again.
    int changeRefreshes() const { return m_changeRefreshes; }

protected:
    // Reads again when the changes touch what is shown; true when it did.
    virtual bool refreshFor(const BookChanges& changes) = 0;

private:
    int m_changeRefreshes = 0;
};
