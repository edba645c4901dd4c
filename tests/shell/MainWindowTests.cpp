/*
 * Drives the main window through TestEnv and checks its caption, headings, menu bar, toolbar,
 * which command each action reports and which panel each view command shows. It also covers the
 * Edit menu acting on the focused control, the links and help requests passed to Desktop, and
 * Exit. Every test starts its own main window; commands are observed through the commandRun
 * signal, whose first argument is the command name. Dialogs a command opens are answered by
 * handlers queued with Modal before the trigger, and Desktop and MessageBox keep logs that the
 * tests read back.
 */
#include "context/SettingKeys.h"
#include "platform/Desktop.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"
#include "reports/ui/ReportsPanel.h"
#include "shell/ui/frmMain.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"
#include "views/ui/SimpleCalendarPanel.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

namespace {
// The menu bar as text: "&File|Export &Customers...|...|-|..." with "\t" + shortcut where set.
QStringList menuLayout(frmMain& main) {
    // Each top-level menu becomes one string made of its title and then its items, joined by "|".
    // A separator becomes "-", and a shortcut is added after a tab in QKeySequence's portable
    // text, e.g. "&Print...\tCtrl+P".
    QStringList menus;
    for (QAction* top : main.menuBar()->actions()) {
        QStringList items{top->text()};
        for (QAction* a : top->menu()->actions()) {
            if (a->isSeparator())
                items << "-";
            else
                items << a->text() + (a->shortcut().isEmpty() ? QString() : "\t" + a->shortcut().toString());
        }
        menus << items.join("|");
    }
    return menus;
}

QAction* findAction(frmMain& main, const QString& name) {
    // The warning names a missing action in the test log; the caller still receives nullptr.
    QAction* a = main.findChild<QAction*>(name);
    if (!a)
        qWarning("no action %s", qPrintable(name));
    return a;
}
} // namespace

class MainWindowTests : public QObject {
    Q_OBJECT
private slots:
    void captionHeadingsAndFirstView() {
        TestEnv env;
        frmMain& main = env.startMain();
        QCOMPARE(main.windowTitle(), QString("Quaylo Berthwise"));
        // picArrivals is the panel the simple-calendar and jump-to-today commands also show, so
        // the program opens on that view.
        QCOMPARE(main.currentView(), main.picArrivals());
        const QList<QPair<QString, QString>> headings = {{"Label1_14", "Booking"},
                                                         {"Label1_8", "Simple Calendar"},
                                                         {"Label1_16", "Advanced Calendar"},
                                                         {"Label1_15", "Reports"},
                                                         {"Label1_17", "Customers"}};
        for (const auto& [name, text] : headings) {
            auto* label = main.findChild<QLabel*>(name);
            QVERIFY2(label, qPrintable(name));
            QCOMPARE(label->text(), text);
            QVERIFY(label->font().bold());
            // The bit test accepts any vertical alignment as long as the text is centred
            // horizontally.
            QVERIFY(label->alignment() & Qt::AlignHCenter);
        }
    }

    void menuBarAsDesigned() {
        TestEnv env;
        frmMain& main = env.startMain();
        const QStringList expected = {
            "&File|Export &Customers...|Export &Reservations...|Export &Today's Reservations...|-|Restore &Backup...|-|"
            "Page &Setup...|"
            "&Print...\tCtrl+P|-|E&xit\tCtrl+Q",
            "&Edit|&Undo|-|Cu&t|&Copy|&Paste|-|Cle&ar|Select A&ll",
            "&Web Bookings|&Configure Web Bookings...|-|Create Web Bookings &Page...",
            "&Bookings|&Add Booking\tCtrl+B|&Find Booking...\tCtrl+F|View &Reports|-|"
            "View Advanced &Calendar\tCtrl+D|View &Simple Calendar\tCtrl+S|-|Slip &Notes...|-|"
            "Jump to &Today...\tCtrl+T",
            "&Customers|&View Customers\tCtrl+O|&Find Customer...\tCtrl+M|Insurance &Due...|-|"
            "Email Mailing List Wizard...",
            "C&onfigure|&Configuration Wizard...|-|&Regional Settings...|&Slips...",
            "&Help|&Contents...\tF1|Tip of the &Day...|&Index...|&Search...|-|&Online Support|Send &Feedback|-|"
            "&About...",
        };
        // Comparing whole lists checks the order of the menus and of their items, as well as each
        // text and shortcut.
        QCOMPARE(menuLayout(main), expected);
    }

    void toolbarButtonsAndFindMenu() {
        TestEnv env;
        frmMain& main = env.startMain();
        auto* toolbar = main.findChild<QToolBar*>("Toolbar");
        QVERIFY(toolbar);
        QStringList keys;
        for (QAction* a : toolbar->actions())
            keys << a->text();
        // The texts and their order must match the captions that the appearance tests look up in
        // ProgramIcons::ownToolbar.
        QCOMPARE(keys, QStringList({"Add Reservation", "Calendar", "Advanced Calendar", "View Customers", "Reports",
                                    "Find", "Web Bookings"}));
        for (QAction* a : toolbar->actions())
            QVERIFY2(!a->icon().isNull(), qPrintable(a->text()));
        QCOMPARE(findAction(main, "tbAdvancedCalendar")->toolTip(), QString("View Advanced Calendar"));
        QMenu* find = findAction(main, "tbFind")->menu();
        QVERIFY(find);
        QCOMPARE(find->actions().size(), 2);
        QCOMPARE(find->actions().at(0)->text(), QString("Customer..."));
        QCOMPARE(find->actions().at(1)->text(), QString("Reservation..."));
    }

    void commandsAreRouted_data() {
        // Each row pairs an action's object name with the command name commandRun must carry.
        // Several actions share a command; for example, the bare tbFind button reports
        // FindCustomer, the same as its Customer... entry.
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("command");

        QTest::newRow("toolbar add") << "tbAddReservation"
                                     << "AddBooking";
        QTest::newRow("toolbar calendar") << "tbCalendar"
                                          << "ShowSimpleCalendar";
        QTest::newRow("toolbar advanced") << "tbAdvancedCalendar"
                                          << "ViewAdvancedCalendar";
        QTest::newRow("toolbar customers") << "tbViewCustomers"
                                           << "ViewCustomers";
        QTest::newRow("toolbar reports") << "tbReports"
                                         << "ViewReports";
        QTest::newRow("toolbar find") << "tbFind"
                                      << "FindCustomer";
        QTest::newRow("toolbar find customer") << "tbFindCustomer"
                                               << "FindCustomer";
        QTest::newRow("toolbar find reservation") << "tbFindReservation"
                                                  << "FindBooking";
        QTest::newRow("toolbar web") << "tbWebBookings"
                                     << "ConfigureWebBookings";
        QTest::newRow("export customers") << "mnuFileExportCustomers"
                                          << "ExportCustomers";
        QTest::newRow("export reservations") << "mnuFileExportResCSV"
                                             << "ExportReservations";
        QTest::newRow("export today") << "mnuFileExportTodayRes"
                                      << "ExportTodaysReservations";
        QTest::newRow("page setup") << "mnuFilePageSetup"
                                    << "DoPageSetup";
        QTest::newRow("print") << "mnuFilePrint"
                               << "DoPrint";
        QTest::newRow("web configure") << "mnuWebConfig"
                                       << "ConfigureWebBookings";
        QTest::newRow("web page") << "mnuWebCreatePage"
                                  << "CreateWebBookingsPage";
        QTest::newRow("add booking") << "mnuReservationAdd"
                                     << "AddBooking";
        QTest::newRow("find booking") << "mnuReservationFind"
                                      << "FindBooking";
        QTest::newRow("reports") << "mnuReports"
                                 << "ViewReports";
        QTest::newRow("advanced") << "mnuCalendar"
                                  << "ViewAdvancedCalendar";
        QTest::newRow("simple") << "mnuCalendarSimple"
                                << "ShowSimpleCalendar";
        QTest::newRow("slip notes") << "mnuBookingsSlipNotes"
                                    << "SlipNotes";
        QTest::newRow("today") << "mnuReservationToday"
                               << "JumpToToday";
        QTest::newRow("view customers") << "mnuCustomersView"
                                        << "ViewCustomers";
        QTest::newRow("find customer") << "mnuCustomerFind"
                                       << "FindCustomer";
        QTest::newRow("insurance due") << "mnuCustomerInsuranceDue"
                                       << "InsuranceDue";
        QTest::newRow("mailing list") << "mnuCustMailingList"
                                      << "MailListWizard";
        QTest::newRow("configuration wizard") << "mnuConfigureWizard"
                                              << "ConfigurationWizard";
        QTest::newRow("regional") << "mnuConfigureTerminology"
                                  << "RegionalSettings";
        QTest::newRow("slips") << "mnuConfigureSlips"
                               << "ConfigureSlips";
        QTest::newRow("help contents") << "mnuHelpContents"
                                       << "HelpContents";
        QTest::newRow("tip") << "mnuHelpTipOfTheDay"
                             << "TipOfTheDay";
        QTest::newRow("help index") << "mnuHelpIndex"
                                    << "HelpIndex";
        QTest::newRow("help search") << "mnuHelpSearch"
                                     << "HelpSearch";
        QTest::newRow("support") << "mnuHelpSupport"
                                 << "OnlineSupport";
        QTest::newRow("feedback") << "mnuHelpFeedback"
                                  << "SendFeedback";
        QTest::newRow("about") << "mnuAbout"
                               << "About";
    }
    void commandsAreRouted() {
        QFETCH(QString, action);
        QFETCH(QString, command);
        TestEnv env;
        frmMain& main = env.startMain();
        // The spy must be connected before the trigger, or the emission is missed.
        QSignalSpy commands(&main, &frmMain::commandRun);
        QAction* a = findAction(main, action);
        QVERIFY(a);
        // QAction::trigger does nothing on a disabled action, so a disabled action would fail
        // below with no signal rather than here.
        QVERIFY(a->isEnabled());
        // Windows that these commands open are closed again at once; a wizard page shows again
        // when closed by its frame, so it is left with its Cancel button.
        for (int i = 0; i < 3; ++i)
            Modal::enqueue([](QDialog& d) {
                if (auto* cancel = d.findChild<QPushButton*>("cmdCancel"))
                    cancel->click();
                else
                    d.reject();
            });
        a->trigger();
        QVERIFY(!commands.isEmpty());
        // Only the first emission is checked, and its first argument is the command name; any
        // later commands the first one runs do not matter.
        QCOMPARE(commands.first().first().toString(), command);
        Modal::clear();
    }

    void viewCommandsShowTheirPanel_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("panel");
        QTest::newRow("advanced calendar") << "mnuCalendar"
                                           << "picCalendar";
        QTest::newRow("reports") << "mnuReports"
                                 << "picReports";
        QTest::newRow("customers") << "mnuCustomersView"
                                   << "picCustomers";
        QTest::newRow("add booking") << "mnuReservationAdd"
                                     << "picBooking";
        QTest::newRow("simple calendar") << "mnuCalendarSimple"
                                         << "picArrivals";
        QTest::newRow("jump to today") << "mnuReservationToday"
                                       << "picArrivals";
    }
    void viewCommandsShowTheirPanel() {
        QFETCH(QString, action);
        QFETCH(QString, panel);
        TestEnv env;
        frmMain& main = env.startMain();
        main.ViewReports(); // start from a view none of the commands shows, except reports itself
        // The reports row cannot start from reports, so it switches to customers first, and every
        // row then changes the view.
        if (panel == "picReports")
            main.ViewCustomers();
        findAction(main, action)->trigger();
        QVERIFY(main.currentView());
        QCOMPARE(main.currentView()->objectName(), panel);
        // Exactly one of the five panels may be visible, so showing a panel must hide all the
        // others.
        int visible = 0;
        for (const char* name : {"picBooking", "picArrivals", "picCalendar", "picReports", "picCustomers"})
            visible += main.findChild<QWidget*>(name)->isVisible() ? 1 : 0;
        QCOMPARE(visible, 1);
    }

    void editMenuActsOnTheFocusedControl() {
        TestEnv env;
        frmMain& main = env.startMain();
        main.activateWindow();
        // Parenting the box to the reports panel makes it appear when that panel is shown; focus
        // arrives through window activation, hence the retrying QTRY_VERIFY.
        auto* box = new QLineEdit(main.picReports());
        box->setText("Slip A12");
        main.ViewReports();
        box->show();
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        findAction(main, "mnuEditSelectAll")->trigger();
        QCOMPARE(box->selectedText(), QString("Slip A12"));
        findAction(main, "mnuEditClear")->trigger();
        QCOMPARE(box->text(), QString());
        // Undo can only bring the text back if Clear acted as an edit of the box, because
        // QLineEdit::setText drops the box's undo history.
        findAction(main, "mnuEditUndo")->trigger();
        QCOMPARE(box->text(), QString("Slip A12"));
    }

    void linksAndHelp() {
        TestEnv env;
        frmMain& main = env.startMain();
        // Desktop::calls lists each request as text, in order; clearing first keeps only the
        // requests from the triggers below, so Contents must produce "help context 1", while Index
        // and Search produce their own requests.
        Desktop::clearCalls();
        findAction(main, "mnuHelpSupport")->trigger();
        findAction(main, "mnuHelpFeedback")->trigger();
        findAction(main, "mnuHelpContents")->trigger();
        findAction(main, "mnuHelpIndex")->trigger();
        findAction(main, "mnuHelpSearch")->trigger();
        QCOMPARE(Desktop::calls(), QStringList({"open " + SettingKeys::DefaultSupportAddress,
                                                "open " + SettingKeys::DefaultFeedbackAddress, "help context 1",
                                                "help index", "help search"}));
        QVERIFY(SettingKeys::DefaultFeedbackAddress.startsWith("mailto:"));
        // The marina's own addresses, from the settings.
        env.settings().setConfig(SettingKeys::SupportAddress, "https://help.harbour.test/desk?q=a,b");
        env.settings().setConfig(SettingKeys::FeedbackAddress, "mailto:office@harbour.test");
        Desktop::clearCalls();
        findAction(main, "mnuHelpSupport")->trigger();
        findAction(main, "mnuHelpFeedback")->trigger();
        QCOMPARE(Desktop::calls(),
                 QStringList({"open https://help.harbour.test/desk?q=a,b", "open mailto:office@harbour.test"}));
    }

    void exitClosesWithoutAsking() {
        TestEnv env;
        frmMain& main = env.startMain();
        // Exit must hide the window and must not log any message box, so no confirmation is asked
        // for.
        findAction(main, "mnuFileExit")->trigger();
        QVERIFY(!main.isVisible());
        QVERIFY(MessageBox::log().isEmpty());
    }
};
BW_TEST(MainWindowTests)
#include "MainWindowTests.moc"
