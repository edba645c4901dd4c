/*
 * A test helper that keeps a reference to a loaded main window and reaches the booking wizard's
 * controls by object name through findChild, as an operator would. Stay dates go into four
 * separate date and time edits. The slip grid's model is read row by row, taking names from column
 * 0, either for all rows or for selected rows only. clickSlip turns a name into a row and sends a
 * real mouse click there. startWizard starts a new booking first, so the wizard has a booking to
 * drive.
 */
#pragma once

#include "booking/ui/BookingWizard.h"
#include "booking/ui/SlipGrid.h"
#include "booking/ui/SlipGridModel.h"
#include "shell/ui/frmMain.h"
#include "support/TestEnv.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>

// Drives the booking wizard of a loaded main window by its controls' names, as the operator would.
class WizardDriver {
public:
    explicit WizardDriver(frmMain& main) : m_main(main) {}

    frmMain& main() const { return m_main; }
    BookingWizard& wizard() const { return *m_main.picBooking(); }
    // qFatal aborts the whole test process, not just the current test function, so a misspelt
    // control name ends the run at once.
    template <typename T> T* find(const char* name) const {
        T* widget = wizard().findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no control %s in the wizard", name);
        return widget;
    }
    QPushButton* button(const char* name) const { return find<QPushButton>(name); }
    QLineEdit* box(const char* name) const { return find<QLineEdit>(name); }
    void click(const char* name) const { button(name)->click(); }
    void next() const { click("cmdNext"); }
    void back() const { click("cmdBack"); }

    void setStay(const QDateTime& from, const QDateTime& to) const {
        find<QDateEdit>("dtFromDate")->setDate(from.date());
        find<QTimeEdit>("dtFromTime")->setTime(from.time());
        find<QDateEdit>("dtToDate")->setDate(to.date());
        find<QTimeEdit>("dtToTime")->setTime(to.time());
    }

    SlipGrid* grid() const { return find<SlipGrid>("lstSlips"); }
    SlipGridModel* slips() const { return grid()->slipModel(); }
    // Names come in model row order, so a name's index here is also its row, which rowOf relies
    // on.
    QStringList listed() const {
        QStringList names;
        for (int row = 0; row < slips()->rowCount(); ++row)
            names << slips()->index(row, 0).data().toString();
        return names;
    }
    QStringList selected() const {
        QStringList names;
        for (int row = 0; row < slips()->rowCount(); ++row)
            if (slips()->isSelected(row))
                names << slips()->index(row, 0).data().toString();
        return names;
    }
    // QStringList::indexOf gives -1 for a name that is not listed; with {"A1","B2"}, "B2" gives
    // row 1.
    int rowOf(const QString& name) const { return int(listed().indexOf(name)); }
    // A real mouse click on the slip's row.
    void clickSlip(const QString& name) const {
        const int row = rowOf(name);
        if (row < 0)
            qFatal("slip %s is not listed", qPrintable(name));
        // Scrolling comes first because visualRect of a row scrolled out of view lies outside the
        // viewport, and the click would miss the row.
        const QModelIndex index = slips()->index(row, SlipGridModel::Length);
        grid()->scrollTo(index);
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, grid()->visualRect(index).center());
    }

private:
    // A reference: the driver must not outlive the main window it was built on.
    frmMain& m_main;
};

// A main window loaded on the test's world with a new booking started in the wizard.
inline WizardDriver startWizard(TestEnv& env) {
    frmMain& main = env.startMain();
    main.AddBooking();
    return WizardDriver(main);
}
