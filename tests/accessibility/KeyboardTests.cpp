#include "booking/ui/BookingDatesPage.h"
#include "booking/ui/BookingWizard.h"
#include "booking/ui/SlipGrid.h"
#include "booking/ui/SlipGridModel.h"
#include "customers/ui/CustomerCommands.h"
#include "customers/ui/frmCustomer.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/ui/Modal.h"
#include "shell/ui/frmMain.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"
#include "views/ui/Calendar.h"
#include "views/ui/SimpleCalendarPanel.h"
#include "views/ui/frmFindBooking.h"

#include <QAccessible>
#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

namespace {
QTableView* grid(Calendar& cal) {
    return cal.findChild<QTableView*>(QStringLiteral("g"));
}

// What a screen reader is told about a cell of a grid, asked through the accessibility interface.
QString spokenCell(QWidget* view, int row, int column) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(view);
    if (!face || !face->tableInterface())
        return QStringLiteral("(no table interface)");
    QAccessibleInterface* cell = face->tableInterface()->cellAt(row, column);
    return cell ? cell->text(QAccessible::Name) : QStringLiteral("(no cell)");
}

// The e-mail link of a window: Tab stops on it, a screen reader hears a link named "Email" it can
// press, and Enter, Space and the reader's press action each open a message to the address.
void checkEmailLink(QWidget* window, const QString& address) {
    auto* link = window->findChild<QLabel*>(QStringLiteral("lblEmail"));
    QVERIFY(link && link->isVisible());
    QVERIFY(link->focusPolicy() & Qt::TabFocus);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(link);
    QCOMPARE(face->role(), QAccessible::Link);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Email"));
    QVERIFY(face->actionInterface());
    Desktop::clearCalls();
    link->setFocus(Qt::TabFocusReason);
    QTest::keyClick(link, Qt::Key_Return);
    QTest::keyClick(link, Qt::Key_Space);
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(Desktop::calls(), QStringList(3, QStringLiteral("open mailto:") + address));
}

// A marina of three slips; Harriet holds Pier Q7 from 14 to 16 June 2026, a company Pier Q8 on the 15th.
struct Marina {
    TestEnv env;
    Calendar cal;
    qint64 harriet = 0;
    qint64 company = 0;
    Marina() {
        Clock::setNow(dt("2026-06-14 09:00:00"));
        const qint64 q7 = env.addSlip(QStringLiteral("Pier Q7"));
        const qint64 q8 = env.addSlip(QStringLiteral("Pier Q8"));
        env.addSlip(QStringLiteral("Pier Q9"));
        harriet = env.addBooking(env.addCustomer(QStringLiteral("Harriet"), QStringLiteral("Quillfeather")),
                                 dt("2026-06-14 12:00:00"), dt("2026-06-16 10:00:00"), {q7});
        company = env.addBooking(env.addCustomer(QString(), QString(), {{"BusinessName", "Saltmarsh Charters"}}),
                                 dt("2026-06-15 12:00:00"), dt("2026-06-16 10:00:00"), {q8});
        cal.setConnection(&env.db());
    }
    // Shows `days` days of the first `slips` slips.
    void show(int days, int slips) {
        cal.Setup();
        cal.resize(600, 400);
        cal.show();
        QVERIFY(QTest::qWaitForWindowExposed(&cal));
        for (int i = 0; i < 2; ++i) {
            QTableView* g = grid(cal);
            const int haveWidth = g->width() - g->verticalHeader()->width() - 2 * g->frameWidth();
            const int haveHeight = g->height() - g->horizontalHeader()->height() - 2 * g->frameWidth();
            cal.resize(cal.width() + slips * Calendar::SlipColumnWidth + Calendar::SlipColumnWidth / 2 - haveWidth,
                       cal.height() + days * Calendar::RowHeight + Calendar::RowHeight / 2 - haveHeight);
            QCoreApplication::processEvents();
        }
        cal.Refresh();
    }
    QString spokenCurrent() {
        const QModelIndex at = grid(cal)->currentIndex();
        return spokenCell(grid(cal), at.row(), at.column());
    }
};
} // namespace

class KeyboardTests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QAccessible::setActive(true); }

    // Each cell of the advanced calendar speaks its slip, its whole date and who holds it; the
    // grid's headings are the slips and the days.
    void calendarCellsSpeakSlipDateAndHolder_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("booked by a person") << 0 << 0 << "Pier Q7, 14 June 2026, booked by Harriet Quillfeather";
        QTest::newRow("free") << 0 << 1 << "Pier Q8, 14 June 2026, free";
        QTest::newRow("booked by a business") << 1 << 1 << "Pier Q8, 15 June 2026, booked by Saltmarsh Charters";
        QTest::newRow("the day of departure is free") << 2 << 0 << "Pier Q7, 16 June 2026, free";
    }
    void calendarCellsSpeakSlipDateAndHolder() {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, spoken);
        Marina m;
        m.show(3, 3);
        QCOMPARE(spokenCell(grid(m.cal), row, column), spoken);
        QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(grid(m.cal))->tableInterface();
        QCOMPARE(table->columnDescription(column), QStringLiteral("Pier Q%1").arg(7 + column));
        QCOMPARE(table->rowDescription(row), QStringLiteral("6/%1/2026").arg(14 + row));
    }

    // Arrow keys move the cell and, past the grid's edges, the days and the slips; Enter and
    // Space open the cell as a double click does.
    void calendarWorksFromTheKeyboard() {
        Marina m;
        m.show(2, 2);
        QTableView* g = grid(m.cal);
        QSignalSpy opened(&m.cal, &Calendar::CalendarClick);
        g->setFocus(Qt::TabFocusReason); // arriving by Tab puts the keyboard on the first cell
        QCOMPARE(g->currentIndex(), g->model()->index(0, 0));

        QTest::keyClick(g, Qt::Key_Down);
        QCOMPARE(m.spokenCurrent(), QStringLiteral("Pier Q7, 15 June 2026, booked by Harriet Quillfeather"));
        QTest::keyClick(g, Qt::Key_Down); // past the last row: the days move on, the cell stays
        QCOMPARE(m.cal.firstDay(), QDate(2026, 6, 15));
        QCOMPARE(g->currentIndex().row(), 1);
        QCOMPARE(m.spokenCurrent(), QStringLiteral("Pier Q7, 16 June 2026, free"));
        QTest::keyClick(g, Qt::Key_Up);
        QTest::keyClick(g, Qt::Key_Up); // past the first row: back a day
        QCOMPARE(m.cal.firstDay(), QDate(2026, 6, 14));
        QCOMPARE(m.spokenCurrent(), QStringLiteral("Pier Q7, 14 June 2026, booked by Harriet Quillfeather"));

        QTest::keyClick(g, Qt::Key_Return);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.at(0).at(0).toLongLong(), m.harriet);

        QTest::keyClick(g, Qt::Key_Right);
        QTest::keyClick(g, Qt::Key_Right); // past the last column: the third slip comes into view
        QCOMPARE(m.cal.findChild<QScrollBar*>(QStringLiteral("HScroll"))->value(), 1);
        QCOMPARE(m.spokenCurrent(), QStringLiteral("Pier Q9, 14 June 2026, free"));
        QTest::keyClick(g, Qt::Key_Right); // the last slip: nowhere further to go
        QCOMPARE(m.spokenCurrent(), QStringLiteral("Pier Q9, 14 June 2026, free"));
        QTest::keyClick(g, Qt::Key_Left);
        QTest::keyClick(g, Qt::Key_Down);
        QTest::keyClick(g, Qt::Key_Space);
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened.at(1).at(0).toLongLong(), m.company);
    }

    // The simple calendar names the day chosen, and Enter on its list shows the summary.
    void simpleCalendarFromTheKeyboard() {
        Marina m;
        frmMain& main = m.env.startMain();
        SimpleCalendarPanel* panel = main.picArrivals();
        panel->setDate(QDate(2026, 6, 14));
        panel->RefreshSimpleCalendar();
        auto* days = panel->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
        QCOMPARE(QAccessible::queryAccessibleInterface(days)->text(QAccessible::Name),
                 QStringLiteral("Calendar, Sunday, June 14, 2026"));
        // The sort drop-down is named by its caption, its choice is its value.
        QAccessibleInterface* sort =
            QAccessible::queryAccessibleInterface(panel->findChild<QWidget*>(QStringLiteral("cboSimpleCalSort")));
        QCOMPARE(sort->text(QAccessible::Name), QStringLiteral("Sort by"));
        QCOMPARE(sort->text(QAccessible::Value), QStringLiteral("Time"));
        QCOMPARE(sort->role(), QAccessible::ComboBox);
        // The calendar hands the keyboard to its day grid, and is named itself.
        panel->focusCalendar();
        QCOMPARE(main.focusWidget(), days);
        QCOMPARE(QAccessible::queryAccessibleInterface(panel->findChild<QWidget*>(QStringLiteral("dtCalendar")))
                     ->text(QAccessible::Name),
                 QStringLiteral("Calendar"));
        QTest::keyClick(days, Qt::Key_Right);
        QCOMPARE(panel->date(), QDate(2026, 6, 15));
        QCOMPARE(QAccessible::queryAccessibleInterface(days)->text(QAccessible::Name),
                 QStringLiteral("Calendar, Monday, June 15, 2026"));

        // Digits typed on the calendar open its date line; Enter takes the date.
        QTest::keyClick(days, Qt::Key_7);
        auto* typed = panel->findChild<QDateEdit*>(QStringLiteral("dtTypedDate"));
        QVERIFY(typed->isVisible());
        QTest::keyClicks(typed, QStringLiteral("/4/2026"));
        QTest::keyClick(typed, Qt::Key_Return);
        QVERIFY(!typed->isVisible());
        QCOMPARE(panel->date(), QDate(2026, 7, 4));
        // Escape leaves the day as it was.
        QTest::keyClick(days, Qt::Key_1);
        QTest::keyClicks(typed, QStringLiteral("2/25/2026"));
        QTest::keyClick(typed, Qt::Key_Escape);
        QVERIFY(!typed->isVisible());
        QCOMPARE(panel->date(), QDate(2026, 7, 4));

        panel->setDate(QDate(2026, 6, 14));
        panel->RefreshSimpleCalendar();
        QString opened;
        Modal::enqueue([&opened](QDialog& d) { opened = d.objectName(); });
        auto* list = panel->findChild<QTableView*>(QStringLiteral("gArrivals"));
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(opened, QStringLiteral("frmBookingSummary"));
        QCOMPARE(Modal::pending(), 0);
    }

    // Enter on the customer picker's results takes the customer of the line, as a double click does.
    void customerPickerTakesTheLineOnEnter() {
        TestEnv env;
        env.addCustomer(QStringLiteral("Ann"), QStringLiteral("Baker"));
        const qint64 anna = env.addCustomer(QStringLiteral("Anna"), QStringLiteral("Cole"));
        frmMain& main = env.startMain();
        Modal::enqueue([](QDialog& d) {
            auto* results = d.findChild<QTableView*>(QStringLiteral("gcust"));
            results->setFocus();
            QTest::keyClick(results, Qt::Key_Down);
            QTest::keyClick(results, Qt::Key_Return);
        });
        QCOMPARE(CustomerCommands::PickCustomer(main.context(), &main, QStringLiteral("Ann"), QString()), anna);
    }

    // Space picks and drops a slip in the booking's slip grid, and the grid says which are picked.
    void slipGridFromTheKeyboard() {
        SlipGrid slips;
        FreeSlip q7;
        q7.id = 7;
        q7.name = QStringLiteral("Pier Q7");
        FreeSlip q8;
        q8.id = 8;
        q8.name = QStringLiteral("Pier Q8");
        slips.slipModel()->setSlips({q7, q8});
        slips.show();
        QVERIFY(QTest::qWaitForWindowExposed(&slips));
        slips.setFocus();
        slips.setCurrentIndex(slips.model()->index(1, 0));
        QCOMPARE(spokenCell(&slips, 1, 0), QStringLiteral("Pier Q8, not selected"));
        QTest::keyClick(&slips, Qt::Key_Space);
        QCOMPARE(slips.slipModel()->selectedSlipIds(), QList<qint64>{8});
        QCOMPARE(spokenCell(&slips, 1, 0), QStringLiteral("Pier Q8, selected"));
        // The grid's list of selected rows says the same.
        QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(&slips)->tableInterface();
        QCOMPARE(table->selectedRows(), QList<int>{1});
        QTest::keyClick(&slips, Qt::Key_Space);
        QVERIFY(slips.slipModel()->selectedSlipIds().isEmpty());
        QVERIFY(table->selectedRows().isEmpty());
    }

    // Step 4 opens on Confirm, and Space there confirms; the wizard then goes out of sight and the
    // keyboard is on the day's list, not on a hidden button. Cancel Booking ends the same way.
    void confirmationStepFocus_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("confirm") << "cmdNext";
        QTest::newRow("cancel booking") << "cmdCancel";
    }
    void confirmationStepFocus() {
        QFETCH(QString, button);
        Marina m;
        frmMain& main = m.env.startMain();
        main.AddBooking();
        BookingWizard* wizard = main.picBooking();
        auto* next = wizard->findChild<QPushButton*>(QStringLiteral("cmdNext"));
        next->click();
        wizard->lstSlips()->slipModel()->setSelected(wizard->lstSlips()->slipModel()->rowCount() - 1, true);
        next->click();
        next->click();
        QCOMPARE(wizard->currentStep(), 3);
        QCOMPARE(main.focusWidget(), next);
        const qint64 booking = wizard->bookingId();
        if (button == QLatin1String("cmdNext"))
            QTest::keyClick(main.focusWidget(), Qt::Key_Space);
        else
            wizard->findChild<QPushButton*>(button)->click();
        QVERIFY(wizard->isHidden());
        QVERIFY(main.focusWidget());
        QVERIFY2(main.focusWidget()->isVisible(), qPrintable(main.focusWidget()->objectName()));
        QCOMPARE(main.focusWidget()->objectName(), QStringLiteral("gArrivals"));
        const QString state =
            m.env.db().scalar(QStringLiteral("SELECT State FROM booking WHERE id = ?"), {booking}).toString();
        QCOMPARE(state, button == QLatin1String("cmdNext") ? QStringLiteral("confirmed") : QString());
    }

    // F1 opens the help and Ctrl+Q quits; Ctrl+S and Ctrl+O keep their meanings.
    void mainWindowKeys_data() {
        QTest::addColumn<QKeyCombination>("keys");
        QTest::addColumn<QString>("command");
        QTest::newRow("F1") << QKeyCombination(Qt::Key_F1) << "HelpContents";
        QTest::newRow("Ctrl+S") << QKeyCombination(Qt::ControlModifier, Qt::Key_S) << "ShowSimpleCalendar";
        QTest::newRow("Ctrl+O") << QKeyCombination(Qt::ControlModifier, Qt::Key_O) << "ViewCustomers";
        QTest::newRow("Ctrl+Q") << QKeyCombination(Qt::ControlModifier, Qt::Key_Q) << "";
    }
    void mainWindowKeys() {
        QFETCH(QKeyCombination, keys);
        QFETCH(QString, command);
        TestEnv env;
        frmMain& main = env.startMain();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QSignalSpy commands(&main, &frmMain::commandRun);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &main, keys.key(),
                        keys.keyboardModifiers());
        if (command.isEmpty()) {
            QVERIFY(!main.isVisible());
            return;
        }
        QCOMPARE(commands.size(), 1);
        QCOMPARE(commands.at(0).at(0).toString(), command);
    }

    // The e-mail links of the customer window, the booking summary and the confirmation step
    // work from the keyboard; in the customer window Tab goes from the address to its link.
    void emailLinksFromTheKeyboard() {
        TestEnv env;
        Clock::setNow(dt("2026-06-14 09:00:00"));
        const qint64 slip = env.addSlip(QStringLiteral("Pier Q7"));
        const QString address = QStringLiteral("ann@quay.example");
        const qint64 ann = env.addCustomer(QStringLiteral("Ann"), QStringLiteral("Lee"),
                                           {{"Email", QStringLiteral("ann@quay.example")}});
        const qint64 booking = env.addBooking(ann, dt("2026-06-20 12:00:00"), dt("2026-06-22 10:00:00"), {slip});
        frmMain& main = env.startMain();

        Modal::enqueue([&](QDialog& d) {
            auto* email = d.findChild<QLineEdit*>(QStringLiteral("txtEmail"));
            email->setFocus(Qt::TabFocusReason);
            QTest::keyClick(email, Qt::Key_Tab);
            QCOMPARE(d.focusWidget()->objectName(), QStringLiteral("lblEmail"));
            checkEmailLink(&d, address);
            d.reject();
        });
        frmCustomer customer(env.context(), ann, 0, &main);
        Modal::exec(customer);
        QCOMPARE(Modal::pending(), 0);

        Modal::enqueue([&](QDialog& d) {
            checkEmailLink(&d, address);
            d.reject();
        });
        main.ShowBookingSummary(booking);
        QCOMPARE(Modal::pending(), 0);

        main.EditBooking(booking);
        BookingWizard* wizard = main.picBooking();
        for (int step = 0; step < 3; ++step)
            wizard->findChild<QPushButton*>(QStringLiteral("cmdNext"))->click();
        QCOMPARE(wizard->currentStep(), 3);
        checkEmailLink(wizard, address);
    }

    // Tab leaves a date or time field for the next control instead of stopping at each of its
    // parts, and Shift+Tab goes back; Left and Right still move between the parts.
    void dateFieldsTakeOneTab() {
        BookingDatesPage page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QStringList order = {"dtFromDate", "dtFromTime", "dtToDate", "dtToTime", "txtBookedBy"};
        page.findChild<QWidget*>(order.first())->setFocus(Qt::TabFocusReason);
        for (int i = 1; i < order.size(); ++i) {
            QTest::keyClick(page.focusWidget(), Qt::Key_Tab);
            QCOMPARE(page.focusWidget()->objectName(), order.at(i));
        }
        for (int i = order.size() - 2; i >= 0; --i) {
            QTest::keyClick(page.focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(page.focusWidget()->objectName(), order.at(i));
        }
        auto* from = page.findChild<QDateEdit*>(QStringLiteral("dtFromDate"));
        page.findChild<QWidget*>(QStringLiteral("txtBookedBy"))->setFocus();
        from->setFocus(Qt::TabFocusReason); // arriving by Tab: on the first part
        QCOMPARE(from->currentSectionIndex(), 0);
        for (int press = 0; press < 3 && from->currentSectionIndex() == 0; ++press)
            QTest::keyClick(from, Qt::Key_Right);
        QCOMPARE(from->currentSectionIndex(), 1);
        QCOMPARE(page.focusWidget(), from);
    }

    // The date pickers take a date typed in the program's short form, and keep their calendar.
    void datePickersTakeATypedDate_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("picker");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("date");
        const QDate june14(2026, 6, 14);
        QTest::newRow("find booking, arriving on") << "find booking"
                                                   << "dtArrive"
                                                   << "6/14/2026" << june14;
        QTest::newRow("find booking, departing on") << "find booking"
                                                    << "dtDepart"
                                                    << "6/14/2026" << june14;
        QTest::newRow("booking, arrival date") << "booking dates"
                                               << "dtFromDate"
                                               << "6/14/2026" << june14;
        QTest::newRow("booking, departure date") << "booking dates"
                                                 << "dtToDate"
                                                 << "6/14/2026" << june14;
        // Parts that fill up and move on by themselves, and parts that wait for the separator.
        QTest::newRow("leading zeros") << "booking dates"
                                       << "dtFromDate"
                                       << "06/04/2026" << QDate(2026, 6, 4);
        QTest::newRow("one-digit day") << "booking dates"
                                       << "dtFromDate"
                                       << "6/4/2026" << QDate(2026, 6, 4);
        QTest::newRow("two-digit month, day 1") << "booking dates"
                                                << "dtFromDate"
                                                << "12/1/2026" << QDate(2026, 12, 1);
        QTest::newRow("month 1, day 31") << "booking dates"
                                         << "dtFromDate"
                                         << "1/31/2027" << QDate(2027, 1, 31);
    }
    void datePickersTakeATypedDate() {
        QFETCH(QString, window);
        QFETCH(QString, picker);
        QFETCH(QString, typed);
        QFETCH(QDate, date);
        TestEnv env;
        Clock::setNow(dt("2026-03-02 09:00:00"));
        std::unique_ptr<QWidget> shown;
        if (window == QLatin1String("find booking"))
            shown = std::make_unique<frmFindBooking>(env.context());
        else
            shown = std::make_unique<BookingDatesPage>();
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        auto* edit = shown->findChild<QDateEdit*>(picker);
        QVERIFY(edit);
        QVERIFY(edit->calendarPopup());
        QCOMPARE(edit->displayFormat(), QStringLiteral("M/d/yyyy"));
        edit->setDate(QDate(2026, 3, 2));
        // As the operator arrives in it: by Tab, on its first part.
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(edit->date(), date);
        QVERIFY(!QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Description).isEmpty());
    }
};
BW_TEST(KeyboardTests)

#include "KeyboardTests.moc"
