/*
 * Drives the booking wizard through its four steps (dates, slips, customer and Confirm) against a
 * fresh test database. It checks both the widgets and the booking, bookingslip and customer rows
 * that each step writes. Most tests fix the clock, add slips, open the wizard through startWizard
 * or frmMain, and then call next(), back() and the box helpers in the order an operator would.
 * row() snapshots a whole booking row, so a refused or failed step can be shown to leave it
 * untouched. The paired customer box and column tables let one loop fill every customer field and
 * read it back.
 */
#include "WizardDriver.h"

#include "context/CheckTimes.h"
#include "context/SettingKeys.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"
#include "support/TestEngine.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"
#include "views/ui/SimpleCalendarPanel.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>

namespace {
// Every column of a row, to see that nothing of it changed.
QVariantList row(Database& db, const QString& table, qint64 id) {
    // Table and id are passed by the callers here with fixed table names.
    Query q = db.query("SELECT * FROM " + table + " WHERE id = ?", {id});
    QVariantList values;
    // Values come in table column order; no row gives an empty list, which never equals a snapshot
    // of a saved row.
    if (q.next())
        for (int i = 0; i < q.columnCount(); ++i)
            values << q.value(i);
    return values;
}

QString text(Database& db, const QString& sql, const QVariantList& values) {
    // A null value reads as an empty string, so comparisons here treat NULL and '' alike.
    return db.scalar(sql, values).toString();
}

// Entry i of this list and entry i of kCustomerColumns name the same field, so the two must keep
// the same order and length, twelve each.
const char* const kCustomerBoxes[] = {"txtFirstname", "txtLastname", "txtBusinessName", "txtBoatName",
                                      "txtAddress1",  "txtAddress2", "txtCity",         "txtState",
                                      "txtCountry",   "txtPostcode", "txtPhone",        "txtEmail"};
const char* const kCustomerColumns[] = {"FirstName", "LastName", "BusinessName", "BoatName", "Address1", "Address2",
                                        "City",      "State",    "Country",      "PostCode", "Phone",    "Email"};
} // namespace

// The booking wizard's flow and what each step stores.
class BookingWizardTests : public QObject {
    Q_OBJECT
private slots:

    // The desk's default times, taken over by the book at its first open, may be in the old form
    // or in the form the regional settings write.
    void newBookingRow_data() {
        // checkin and checkout are the desk's config texts (empty: not written); from and to are
        // the stored times expected for a new booking made on the fixed day 2003-04-11.
        QTest::addColumn<QString>("checkin");
        QTest::addColumn<QString>("checkout");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        // Missing keys fall back to 9:00 on the day and 14:00 on the next day.
        QTest::newRow("keys missing") << ""
                                      << ""
                                      << "2003-04-11 09:00:00"
                                      << "2003-04-12 14:00:00";
        // Times written by CheckTimes::format must read back with their seconds intact.
        QTest::newRow("written by the settings")
            << CheckTimes::format(QTime(10, 30)) << CheckTimes::format(QTime(11, 15, 30)) << "2003-04-11 10:30:00"
            << "2003-04-12 11:15:30";
        QTest::newRow("24-hour") << "08:00"
                                 << "16:45"
                                 << "2003-04-11 08:00:00"
                                 << "2003-04-12 16:45:00";
        // Text that is not a time falls back to the same defaults as missing keys.
        QTest::newRow("unreadable") << "noon"
                                    << "later"
                                    << "2003-04-11 09:00:00"
                                    << "2003-04-12 14:00:00";
    }
    void newBookingRow() {
        QFETCH(QString, checkin);
        QFETCH(QString, checkout);
        QFETCH(QString, from);
        QFETCH(QString, to);
        TestEnv env;
        Clock::setNow(dt("2003-04-11 10:30:00"));
        if (!checkin.isEmpty()) {
            env.settings().setConfig(SettingKeys::CheckinTime, checkin);
            env.settings().setConfig(SettingKeys::CheckoutTime, checkout);
        }
        // Five earlier bookings, so id > 5 shows the wizard added a row of its own rather than
        // taking an existing one.
        for (int i = 0; i < 5; ++i)
            env.addBooking(0, dt("2003-01-01 09:00:00"), dt("2003-01-02 14:00:00"));
        WizardDriver wizard = startWizard(env);
        frmMain& main = wizard.main();
        const qint64 id = wizard.wizard().bookingId();
        QVERIFY(id > 5);
        QCOMPARE(text(env.db(), "SELECT FromDate FROM booking WHERE id = ?", {id}), from);
        QCOMPARE(text(env.db(), "SELECT ToDate FROM booking WHERE id = ?", {id}), to);
        // A hold: its number is given at Confirm (the customer step shows it before).
        QCOMPARE(text(env.db(), "SELECT State FROM booking WHERE id = ?", {id}), QString("held"));
        QCOMPARE(text(env.db(), "SELECT SlipConfirmationNumber FROM booking WHERE id = ?", {id}), QString(""));
        // BookedBy must be an empty string, not NULL; the SQL yields 1 only in that case.
        QCOMPARE(
            env.db().scalar("SELECT BookedBy IS NOT NULL AND BookedBy = '' FROM booking WHERE id = ?", {id}).toInt(),
            1);
        // The pickers start at the stored arrival time and at the next day.
        QCOMPARE(wizard.find<QTimeEdit>("dtFromTime")->time().toString("HH:mm:ss"), from.mid(11));
        QCOMPARE(wizard.find<QDateEdit>("dtToDate")->date(), QDate(2003, 4, 12));
        // Arrival and departure read in one form on the step, the form of every other screen.
        const QRegularExpression shown("^\\d{1,2}:\\d\\d (AM|PM)$");
        for (const char* picker : {"dtFromTime", "dtToTime"})
            QVERIFY2(shown.match(wizard.find<QTimeEdit>(picker)->text()).hasMatch(),
                     qPrintable(wizard.find<QTimeEdit>(picker)->text()));
        QVERIFY(wizard.box("txtBookedBy")->text().isEmpty());
        QVERIFY(wizard.find<QPlainTextEdit>("txtBookingNotes")->toPlainText().isEmpty());
        // Step 0 has nothing to go back to, and its step label is the bold one.
        QVERIFY(!wizard.button("cmdBack")->isEnabled());
        QVERIFY(wizard.find<QLabel>("lblStep_0")->font().bold());
        QVERIFY(!wizard.find<QLabel>("lblStep_1")->font().bold());
        QCOMPARE(main.currentView(), static_cast<QWidget*>(main.picBooking()));
    }

    void checkTimeTexts_data() {
        // Stored check times as the settings may hold them, each with the time it must read as; an
        // invalid QTime marks text that is not a time.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QTime>("time");
        QTest::newRow("old default in") << "9:00 AM" << QTime(9, 0);
        QTest::newRow("old default out") << "2:00 PM" << QTime(14, 0);
        QTest::newRow("lower case, no blank") << "2:00pm" << QTime(14, 0);
        QTest::newRow("midnight") << "12:00 AM" << QTime(0, 0);
        QTest::newRow("noon") << "12:00 PM" << QTime(12, 0);
        QTest::newRow("seconds") << "11:15:30 PM" << QTime(23, 15, 30);
        QTest::newRow("24-hour") << "14:05" << QTime(14, 5);
        QTest::newRow("padded") << " 09:00 " << QTime(9, 0);
        QTest::newRow("no time") << "soon" << QTime();
        QTest::newRow("empty") << "" << QTime();
    }
    void checkTimeTexts() {
        QFETCH(QString, stored);
        QFETCH(QTime, time);
        QCOMPARE(CheckTimes::parse(stored), time);
        // Every readable time must survive a format and parse round trip.
        if (time.isValid())
            QCOMPARE(CheckTimes::parse(CheckTimes::format(time)), time);
    }
    void checkTimesWrittenInTheOldForm() {
        QCOMPARE(CheckTimes::format(QTime(9, 0)), QString("9:00 AM"));
        QCOMPARE(CheckTimes::format(QTime(14, 0)), QString("2:00 PM"));
        // Formatting under a German default locale must still write the 12-hour English form. The
        // default is set back before the checks, because a failing QCOMPARE returns at once and
        // would leave German for later tests.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString german = CheckTimes::format(QTime(14, 0));
        // Parsing the English text must also work while the default locale is German.
        const QTime readBack = CheckTimes::parse("2:00 PM");
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(german, QString("2:00 PM"));
        QCOMPARE(readBack, QTime(14, 0));
    }

    // A whole booking through the four steps, then what reached the database.
    void bookingThroughAllSteps() {
        TestEnv env;
        Clock::setNow(dt("2003-04-11 10:30:00"));
        // C is never chosen, so the stored links must be A and B only.
        const qint64 a = env.addSlip("A"), b = env.addSlip("B");
        env.addSlip("C");
        WizardDriver wizard = startWizard(env);
        frmMain& main = wizard.main();
        const qint64 id = wizard.wizard().bookingId();
        // 9:00 on the 11th to 14:00 on the 12th; Confirm shows these as 4/11/2003 9:00 AM and
        // 4/12/2003 2:00 PM.
        wizard.setStay(dt("2003-04-11 09:00:00"), dt("2003-04-12 14:00:00"));
        wizard.box("txtBookedBy")->setText("Kim");
        wizard.next();
        QCOMPARE(wizard.wizard().currentStep(), 1);
        QVERIFY(wizard.find<QLabel>("lblStep_1")->font().bold());
        wizard.clickSlip("A");
        wizard.clickSlip("B");
        wizard.next();

        // First visit of the customer step of a new booking.
        for (const char* name : kCustomerBoxes)
            QVERIFY2(wizard.box(name)->text().isEmpty(), name);
        // A new booking's party starts at 2 adults and 0 children, and its slip confirmation
        // number at 0.
        QCOMPARE(wizard.box("txtNoAdults")->text(), QString("2"));
        QCOMPARE(wizard.box("txtNoChildren")->text(), QString("0"));
        QCOMPARE(wizard.box("txtSlipConfirmationNo")->text(), QString("0"));
        QVERIFY(wizard.box("txtGuestConfirmationNo")->text().isEmpty());
        wizard.box("txtFirstname")->setText("Ann");
        wizard.box("txtLastname")->setText("Lee");
        wizard.box("txtCity")->setText("Hobart");
        wizard.box("txtPostcode")->setText("7000");
        wizard.box("txtEmail")->setText("ann@example.com");
        wizard.box("txtNoChildren")->setText("1");
        wizard.next();

        // On Confirm the Next button reads Confirm, with m as its shortcut.
        QCOMPARE(wizard.button("cmdNext")->text(), QString("Confir&m"));
        QCOMPARE(wizard.find<QLabel>("lblConfirmDates")->text(),
                 QString("Booking from 4/11/2003 9:00 AM to 4/12/2003 2:00 PM"));
        // Empty fields still leave their separators, so a contact with only a name, city, postcode
        // and email reads exactly as shown.
        QCOMPARE(wizard.find<QLabel>("lblConfirmContact")->text(),
                 QString(" Ann Lee\n, , Hobart,  7000. \nph:  ann@example.com"));
        QCOMPARE(wizard.find<QLabel>("lblConfirmAdultsChildren")->text(), QString("2 Adults and 1 Children"));
        // Clicking the email label opens a mailto link through Desktop, which records the call.
        QTest::mouseClick(wizard.find<QLabel>("lblEmail"), Qt::LeftButton);
        QCOMPARE(Desktop::calls(), QStringList{"open mailto:ann@example.com"});

        // Confirm shows the arrivals view and leaves the wizard empty on step 0.
        wizard.next();
        QCOMPARE(main.currentView(), static_cast<QWidget*>(main.picArrivals()));
        QCOMPARE(wizard.wizard().bookingId(), 0);
        QCOMPARE(wizard.wizard().currentStep(), 0);
        QCOMPARE(text(env.db(), "SELECT FromDate || '/' || ToDate || '/' || BookedBy FROM booking WHERE id = ?", {id}),
                 QString("2003-04-11 09:00:00/2003-04-12 14:00:00/Kim"));
        // Confirm made the hold a booking with the number the customer step showed.
        QCOMPARE(text(env.db(), "SELECT State || '/' || SlipConfirmationNumber FROM booking WHERE id = ?", {id}),
                 QString("confirmed/0"));
        // The links are sorted by slip id, so the joined text does not depend on the order they
        // were inserted.
        QCOMPARE(text(env.db(),
                      "SELECT group_concat(slipid) FROM (SELECT slipid FROM bookingslip WHERE bookingid = ?"
                      " ORDER BY slipid) AS s",
                      {id}),
                 QString("%1,%2").arg(a).arg(b));
        QCOMPARE(text(env.db(),
                      "SELECT c.FirstName || ' ' || c.LastName || ' ' || c.City || ' ' || b.NoAdults || ' ' || b.NoKids"
                      " FROM booking b JOIN customer c ON c.ID = b.customerid WHERE b.id = ?",
                      {id}),
                 QString("Ann Lee Hobart 2 1"));

        // The next Add Booking starts a new row.
        main.AddBooking();
        QVERIFY(wizard.wizard().bookingId() > id);
        QVERIFY(MessageBox::log().isEmpty());
    }

    // A booking made in the wizard is listed by the simple calendar on its arrival, stay and
    // departure days, and not after.
    void confirmedBookingInSimpleCalendar() {
        TestEnv env;
        Clock::setNow(dt("2003-04-11 10:30:00"));
        env.addSlip("A");
        WizardDriver wizard = startWizard(env);
        frmMain& main = wizard.main();
        wizard.setStay(dt("2003-04-11 09:00:00"), dt("2003-04-13 14:00:00"));
        wizard.next();
        wizard.clickSlip("A");
        wizard.next();
        wizard.box("txtFirstname")->setText("Ann");
        wizard.box("txtLastname")->setText("Lee");
        wizard.next();
        // Customer step saved, then Confirm.
        wizard.next();
        auto* list = main.picArrivals()->findChild<QAbstractItemView*>("gArrivals");
        QVERIFY(list);
        // Sets the calendar's day, refreshes it and looks for the customer's name in the first
        // column.
        const auto listed = [&](const QDate& day) {
            main.picArrivals()->setDate(day);
            main.RefreshSimpleCalendar();
            QAbstractItemModel* model = list->model();
            for (int r = 0; r < model->rowCount(); ++r)
                if (model->index(r, 0).data().toString() == "Ann Lee")
                    return true;
            return false;
        };
        // The stay runs from 4/11 to 4/13: each of those three days lists the booking, while the
        // days before and after do not.
        QVERIFY(listed(QDate(2003, 4, 11)));
        QVERIFY(listed(QDate(2003, 4, 12)));
        QVERIFY(listed(QDate(2003, 4, 13)));
        QVERIFY(!listed(QDate(2003, 4, 14)));
        QVERIFY(!listed(QDate(2003, 4, 10)));
    }

    // What the customer step stores: numbers made safe, texts as typed, the yacht club flag, and
    // one customer however often the step is saved.
    void customerStepStores_data() {
        QTest::addColumn<QString>("adults");
        QTest::addColumn<int>("storedAdults");
        QTest::addColumn<bool>("member");
        // "three" is not read as a number and is stored as 0; "2 adults" keeps its leading 2.
        QTest::newRow("adults in words") << "three" << 0 << true;
        QTest::newRow("number and word") << "2 adults" << 2 << false;
    }
    void customerStepStores() {
        QFETCH(QString, adults);
        QFETCH(int, storedAdults);
        QFETCH(bool, member);
        TestEnv env;
        Clock::setNow(dt("2003-04-11 10:30:00"));
        env.addSlip("A");
        WizardDriver wizard = startWizard(env);
        const qint64 id = wizard.wizard().bookingId();
        // Every text carries an apostrophe, so each must reach the database exactly as typed.
        wizard.box("txtBookedBy")->setText("O'Brien");
        wizard.next();
        wizard.next();
        for (const char* name : kCustomerBoxes)
            wizard.box(name)->setText(QString::fromLatin1(name) + "'s");
        wizard.box("txtSlipConfirmationNo")->setText("S'1");
        wizard.box("txtGuestConfirmationNo")->setText("G'2");
        wizard.box("txtPowerRequirements")->setText("15 amp 'marine'");
        wizard.box("txtNoAdults")->setText(adults);
        wizard.find<QCheckBox>("chkYachtClubMember")->setChecked(member);
        wizard.next();
        // After Next the box shows the number actually stored.
        QCOMPARE(wizard.box("txtNoAdults")->text(), QString::number(storedAdults));

        const qint64 customer = env.db().scalar("SELECT customerid FROM booking WHERE id = ?", {id}).toLongLong();
        QVERIFY(customer > 0);
        Query q = env.db().query("SELECT * FROM customer WHERE ID = ?", {customer});
        QVERIFY(q.next());
        for (size_t i = 0; i < std::size(kCustomerColumns); ++i)
            QCOMPARE(q.text(kCustomerColumns[i]), QString::fromLatin1(kCustomerBoxes[i]) + "'s");
        QCOMPARE(q.value("IsYachtClubMember").toBool(), member);
        Query booking = env.db().query("SELECT * FROM booking WHERE id = ?", {id});
        QVERIFY(booking.next());
        QCOMPARE(booking.value("NoAdults"), QVariant(qint64(storedAdults)));
        QCOMPARE(booking.text("BookedBy"), QString("O'Brien"));
        QCOMPARE(booking.text("SlipConfirmationNumber"), QString("S'1"));
        QCOMPARE(booking.text("GuestConfirmationNumber"), QString("G'2"));
        QCOMPARE(booking.text("PowerRequirements"), QString("15 amp 'marine'"));

        // Back and Next again: the same customer is updated, none is added.
        wizard.back();
        QCOMPARE(wizard.box("txtFirstname")->text(), QString("txtFirstname's"));
        QCOMPARE(wizard.find<QCheckBox>("chkYachtClubMember")->isChecked(), member);
        wizard.box("txtLastname")->setText("D'Arcy");
        wizard.next();
        // Still one customer: the second save updated the linked row.
        QCOMPARE(env.count("customer"), 1);
        QCOMPARE(env.db().scalar("SELECT customerid FROM booking WHERE id = ?", {id}).toLongLong(), customer);
        QCOMPARE(text(env.db(), "SELECT LastName FROM customer WHERE ID = ?", {customer}), QString("D'Arcy"));
        QVERIFY(MessageBox::log().isEmpty());
    }

    // Back from the customer step saves it, so even an empty customer is created and linked.
    void backFromCustomerStepSavesIt() {
        TestEnv env;
        Clock::setNow(dt("2003-04-11 10:30:00"));
        env.addSlip("A");
        WizardDriver wizard = startWizard(env);
        wizard.next();
        wizard.next();
        // Back returns to step 1 after saving step 2, which creates a customer even though nothing
        // was typed.
        wizard.back();
        QCOMPARE(wizard.wizard().currentStep(), 1);
        QCOMPARE(env.count("customer"), 1);
        QVERIFY(
            env.db().scalar("SELECT customerid FROM booking WHERE id = ?", {wizard.wizard().bookingId()}).toLongLong() >
            0);
    }

    // The search button links the picked customer and shows the customer's details from the
    // database; what was typed for the booking itself (the party, the numbers, power) stays.
    void pickedCustomerIsLinkedAndUpdated() {
        TestEnv env;
        Clock::setNow(dt("2003-04-11 10:30:00"));
        env.addSlip("A");
        const qint64 picked = env.addCustomer("Ann", "Lee", {{"City", "Hobart"}});
        env.addCustomer("Bob", "Ray");
        WizardDriver wizard = startWizard(env);
        const qint64 id = wizard.wizard().bookingId();
        wizard.next();
        wizard.next();
        wizard.box("txtLastname")->setText("Lee");
        wizard.box("txtNoAdults")->setText("5");
        wizard.box("txtNoChildren")->setText("3");
        wizard.box("txtGuestConfirmationNo")->setText("G-77");
        wizard.box("txtPowerRequirements")->setText("30 A");
        wizard.box("txtCity")->setText("Typed before the search");
        // Queued before the click: the picker must offer Select enabled, and clicking it picks the
        // customer it holds.
        Modal::enqueue([](QDialog& picker) {
            auto* select = picker.findChild<QPushButton*>("cmdSelect");
            QVERIFY(select && select->isEnabled());
            select->click();
        });
        wizard.click("cmdResSearch");
        QCOMPARE(env.db().scalar("SELECT customerid FROM booking WHERE id = ?", {id}).toLongLong(), picked);
        QCOMPARE(wizard.box("txtFirstname")->text(), QString("Ann"));
        // Hobart from the database replaces the city typed before the search.
        QCOMPARE(wizard.box("txtCity")->text(), QString("Hobart"));
        QCOMPARE(wizard.box("txtNoAdults")->text(), QString("5"));
        QCOMPARE(wizard.box("txtNoChildren")->text(), QString("3"));
        QCOMPARE(wizard.box("txtGuestConfirmationNo")->text(), QString("G-77"));
        QCOMPARE(wizard.box("txtPowerRequirements")->text(), QString("30 A"));
        wizard.box("txtPhone")->setText("555 0101");
        wizard.next();
        // Still two customers: the save updated the picked one with the new phone.
        QCOMPARE(env.count("customer"), 2);
        QCOMPARE(text(env.db(), "SELECT Phone FROM customer WHERE ID = ?", {picked}), QString("555 0101"));
        // The confirmation reads the party typed, not "0 Adults and 0 Children".
        QCOMPARE(env.db().scalar("SELECT NoAdults FROM booking WHERE id = ?", {id}).toInt(), 5);
        QCOMPARE(env.db().scalar("SELECT NoKids FROM booking WHERE id = ?", {id}).toInt(), 3);

        // Closing the picker without a choice changes nothing.
        wizard.back();
        // This time the picker is rejected. Before that it shows "No matches found.", answered Ok
        // in advance.
        Modal::enqueue([](QDialog& picker) { picker.reject(); });
        wizard.box("txtLastname")->setText("Nobody");
        MessageBox::setNextAnswer(MessageBox::Ok); // the picker's "No matches found."
        wizard.click("cmdResSearch");
        QCOMPARE(env.db().scalar("SELECT customerid FROM booking WHERE id = ?", {id}).toLongLong(), picked);
        QCOMPARE(wizard.box("txtLastname")->text(), QString("Nobody"));
    }

    void dateOrderWarning_data() {
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("to");
        QTest::addColumn<bool>("accepted");
        // Departure must be strictly later than arrival: an earlier or equal moment is refused,
        // and on the same day only an earlier arrival time passes.
        QTest::newRow("departure before arrival") << dt("2003-04-12 09:00:00") << dt("2003-04-11 14:00:00") << false;
        QTest::newRow("same moment") << dt("2003-04-12 09:00:00") << dt("2003-04-12 09:00:00") << false;
        QTest::newRow("same day, later arrival time")
            << dt("2003-04-12 15:00:00") << dt("2003-04-12 14:00:00") << false;
        QTest::newRow("same day, earlier arrival time")
            << dt("2003-04-12 09:00:00") << dt("2003-04-12 14:00:00") << true;
    }
    void dateOrderWarning() {
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, to);
        QFETCH(bool, accepted);
        TestEnv env;
        Clock::setNow(dt("2003-04-11 10:30:00"));
        env.addSlip("A");
        WizardDriver wizard = startWizard(env);
        const qint64 id = wizard.wizard().bookingId();
        // The whole row is kept to show that a refused Next writes nothing.
        const QVariantList before = row(env.db(), "booking", id);
        wizard.setStay(from, to);
        wizard.box("txtBookedBy")->setText("Kim");
        wizard.next();
        if (accepted) {
            QCOMPARE(wizard.wizard().currentStep(), 1);
            QVERIFY(MessageBox::log().isEmpty());
            return;
        }
        QCOMPARE(MessageBox::texts(), QStringList{"Departure date must be after the Arrival date. Please change the "
                                                  "Departure date and try again."});
        QCOMPARE(MessageBox::log().first().icon, MessageBox::Exclamation);
        QCOMPARE(wizard.wizard().currentStep(), 0);
        QCOMPARE(row(env.db(), "booking", id), before);
    }

    // A stay longer than the setting's limit (a year with a leap day unless set) goes on only when
    // the operator confirms it; No leaves the row as it was on the dates step.
    void longStayAsksFirst_data() {
        QTest::addColumn<QString>("limit"); // the setting's text; empty: not set
        QTest::addColumn<QDateTime>("to");
        QTest::addColumn<int>("answer"); // 0: no question expected
        QTest::addColumn<bool>("accepted");
        const QDateTime from = dt("2024-03-01 09:00:00");
        // 366 nights is exactly the default limit, so nothing is asked; the next row's 367 is one
        // night over.
        QTest::newRow("a whole leap year, default limit") << "" << from.addDays(366) << 0 << true;
        QTest::newRow("a night over, kept") << "" << from.addDays(367) << int(MessageBox::Yes) << true;
        // 27 years is far over the limit; No keeps step 0 and leaves the row unchanged.
        QTest::newRow("27 years typed, refused") << "" << from.addYears(27) << int(MessageBox::No) << false;
        QTest::newRow("a week, limit 7") << "7" << from.addDays(7) << 0 << true;
        QTest::newRow("eight nights, limit 7") << "7" << from.addDays(8) << int(MessageBox::No) << false;
        // "abc" falls back to the default of 366, so 30 nights pass without a question.
        QTest::newRow("unreadable limit is the default") << "abc" << from.addDays(30) << 0 << true;
    }
    void longStayAsksFirst() {
        QFETCH(QString, limit);
        QFETCH(QDateTime, to);
        QFETCH(int, answer);
        QFETCH(bool, accepted);
        TestEnv env;
        Clock::setNow(dt("2024-02-20 10:30:00"));
        env.addSlip("A");
        if (!limit.isEmpty())
            env.setMarinaSetting(SettingKeys::MaxStayNights, limit);
        frmMain& main = env.startMain();
        WizardDriver wizard(main);
        main.AddBooking();
        const qint64 id = wizard.wizard().bookingId();
        const QVariantList before = row(env.db(), "booking", id);
        wizard.setStay(dt("2024-03-01 09:00:00"), to);
        wizard.box("txtBookedBy")->setText("Kim");
        if (answer)
            MessageBox::setNextAnswer(MessageBox::Button(answer));
        wizard.next();
        if (answer) {
            QCOMPARE(MessageBox::log().size(), 1);
            QCOMPARE(MessageBox::log().first().icon, MessageBox::Question);
            // Nights are the calendar days between the arrival and departure dates, for example
            // 367 in the second row.
            const qint64 nights = QDate(2024, 3, 1).daysTo(to.date());
            QVERIFY2(MessageBox::texts().first().startsWith(QStringLiteral("This stay is %1 nights long").arg(nights)),
                     qPrintable(MessageBox::texts().first()));
        } else {
            QVERIFY(MessageBox::log().isEmpty());
        }
        QCOMPARE(wizard.wizard().currentStep(), accepted ? 1 : 0);
        if (accepted)
            QCOMPARE(row(env.db(), "booking", id).at(3).toString(), to.toString("yyyy-MM-dd HH:mm:ss"));
        else
            QCOMPARE(row(env.db(), "booking", id), before);
    }

    void cancelWhileEditingDeletesBookingAndLinks() {
        TestEnv env;
        Clock::setNow(dt("2003-04-11 10:30:00"));
        const qint64 a = env.addSlip("A"), b = env.addSlip("B");
        const qint64 customer = env.addCustomer("Ann", "Lee");
        const qint64 id = env.addBooking(customer, dt("2003-04-10 09:00:00"), dt("2003-04-12 14:00:00"), {a, b});
        // A second booking on A, whose link must survive the cancel.
        const qint64 kept = env.addBooking(customer, dt("2003-05-10 09:00:00"), dt("2003-05-12 14:00:00"), {a});
        frmMain& main = env.startMain();
        WizardDriver wizard(main);
        main.EditBooking(id);
        // Cancel is pressed on the slips step, after Next has saved the dates.
        wizard.next();
        wizard.click("cmdCancel");
        // Only the edited booking and its two links go; the customer stays.
        QCOMPARE(env.count("booking"), 1);
        QCOMPARE(env.db().scalar("SELECT count(*) FROM bookingslip WHERE bookingid = ?", {id}).toInt(), 0);
        QCOMPARE(env.db().scalar("SELECT count(*) FROM bookingslip WHERE bookingid = ?", {kept}).toInt(), 1);
        QCOMPARE(env.count("customer"), 1);
        QCOMPARE(wizard.wizard().bookingId(), 0);
        QCOMPARE(main.currentView(), static_cast<QWidget*>(main.picArrivals()));
    }

    // Leaving the wizard for another view and coming back returns to the same booking and step.
    void otherViewAndBack() {
        TestEnv env;
        Clock::setNow(dt("2003-04-11 10:30:00"));
        env.addSlip("A");
        WizardDriver wizard = startWizard(env);
        frmMain& main = wizard.main();
        const qint64 id = wizard.wizard().bookingId();
        wizard.next();
        wizard.next();
        // Switching to another view and back with Add Booking must not start a second booking.
        main.ViewAdvancedCalendar();
        main.AddBooking();
        QCOMPARE(wizard.wizard().bookingId(), id);
        QCOMPARE(wizard.wizard().currentStep(), 2);
        QVERIFY(wizard.find<QWidget>("picCustomer")->isVisible());
        QCOMPARE(env.count("booking"), 1);
    }

    // The booking in the wizard was cancelled from another view: Add Booking starts a new one.
    void bookingGoneWhileAway() {
        TestEnv env;
        Clock::setNow(dt("2003-04-11 10:30:00"));
        env.addSlip("A");
        WizardDriver wizard = startWizard(env);
        frmMain& main = wizard.main();
        const qint64 gone = wizard.wizard().bookingId();
        wizard.next();
        main.ShowSimpleCalendar();
        // Cancelling from the simple calendar removes the booking that the wizard still holds.
        QVERIFY(main.DoCancel(gone));
        main.AddBooking();
        QVERIFY(wizard.wizard().bookingId() > gone);
        QCOMPARE(wizard.wizard().currentStep(), 0);
        // The new booking saves normally, with no message about the old one.
        wizard.next();
        QCOMPARE(wizard.wizard().currentStep(), 1);
        QVERIFY(MessageBox::log().isEmpty());
    }

    // A booking whose customer row has gone shows an empty customer; saving creates it again.
    void missingCustomerIsCreatedAgain() {
        TestEnv env;
        Clock::setNow(dt("2003-04-11 10:30:00"));
        const qint64 a = env.addSlip("A");
        // Customer 99 was never added, so the booking points at no row.
        const qint64 id =
            env.addBooking(99, dt("2003-04-20 09:00:00"), dt("2003-04-22 14:00:00"), {a}, {{"NoAdults", 3}});
        frmMain& main = env.startMain();
        WizardDriver wizard(main);
        main.EditBooking(id);
        wizard.next();
        wizard.next();
        QVERIFY(wizard.box("txtFirstname")->text().isEmpty());
        wizard.box("txtFirstname")->setText("Ann");
        wizard.next();
        const qint64 customer = env.db().scalar("SELECT customerid FROM booking WHERE id = ?", {id}).toLongLong();
        // Saving creates a new customer and points the booking at it.
        QVERIFY(customer != 99 && customer > 0);
        QCOMPARE(text(env.db(), "SELECT FirstName FROM customer WHERE ID = ?", {customer}), QString("Ann"));
    }

    // Notes are stored as soon as the box loses the focus, at any step.
    void savedOnLeavingTheBox() {
        TestEnv env;
        Clock::setNow(dt("2003-04-11 10:30:00"));
        frmMain& main = env.startMain();
        WizardDriver wizard(main);
        // Focus changes, and with them the save on leaving a box, need the window to be active.
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        main.AddBooking();
        const qint64 id = wizard.wizard().bookingId();
        auto* notes = wizard.find<QPlainTextEdit>("txtBookingNotes");
        notes->setFocus();
        QTest::keyClicks(notes, "Skipper's dog");
        wizard.box("txtBookedBy")->setFocus();
        QCOMPARE(text(env.db(), "SELECT notes FROM booking WHERE id = ?", {id}), QString("Skipper's dog"));
        notes->setFocus();
        // Ctrl+A and Delete empty the box; the stored note must then be an empty string, not NULL.
        QTest::keyClick(notes, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(notes, Qt::Key_Delete);
        wizard.box("txtBookedBy")->setFocus();
        QCOMPARE(env.db().scalar("SELECT notes = '' FROM booking WHERE id = ?", {id}).toInt(), 1);

        // Adults and children are made safe as soon as their box is left.
        wizard.next();
        wizard.next();
        QLineEdit* adults = wizard.box("txtNoAdults");
        adults->setFocus();
        adults->selectAll();
        QTest::keyClicks(adults, "2 adults");
        wizard.box("txtNoChildren")->setFocus();
        QCOMPARE(adults->text(), QString("2"));
    }

    void postCodeLabelFollowsWording() {
        TestEnv env;
        Clock::setNow(dt("2003-04-11 10:30:00"));
        frmMain& main = env.startMain();
        WizardDriver wizard(main);
        // The label follows a marina setting changed while the main window is open.
        QVERIFY(env.context().changeMarinaSettings({{SettingKeys::PostCode, "Zip Code"}}));
        QCOMPARE(wizard.find<QLabel>("lblPostCode")->text(), QString("Zip Code"));
    }

    // A failing statement leaves the step as it was stored, says so and stays on the step.
    void failedSaveWritesNothing_data() {
        // Each row names the step that fails and a trigger that aborts, with the text "disk
        // trouble", a statement that this step's save needs.
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("trigger");
        // Dates: the new stay must drop the link to A, and this trigger aborts the deletion of any
        // link.
        QTest::newRow("dates") << 0
                               << "CREATE TRIGGER fail AFTER DELETE ON bookingslip BEGIN SELECT RAISE(ABORT, 'disk "
                                  "trouble'); END";
        // Slips: this booking's and the other booking's links already fill the table, so any new
        // link takes the count above one and aborts.
        QTest::newRow("slips") << 1
                               << "CREATE TRIGGER fail AFTER INSERT ON bookingslip WHEN"
                                  " (SELECT count(*) FROM bookingslip) > 1 BEGIN SELECT RAISE(ABORT, 'disk "
                                  "trouble'); END";
        // Customer: the booking has customer 0, so saving the step inserts a customer, which the
        // trigger aborts.
        QTest::newRow("customer") << 2
                                  << "CREATE TRIGGER fail BEFORE INSERT ON customer BEGIN SELECT RAISE(ABORT, "
                                     "'disk trouble'); END";
    }
    void failedSaveWritesNothing() {
        // The skip text says the failure is injected with a trigger in the file database.
        SKIP_ON_SERVER("the failure is injected with a trigger of the file");
        QFETCH(int, step);
        QFETCH(QString, trigger);
        TestEnv env;
        Clock::setNow(dt("2003-04-11 10:30:00"));
        const qint64 a = env.addSlip("A");
        env.addSlip("B");
        // Another booking takes A during the new stay, so saving the dates must drop A.
        env.addBooking(0, dt("2003-06-01 09:00:00"), dt("2003-06-03 14:00:00"), {a});
        const qint64 id = env.addBooking(0, dt("2003-05-01 09:00:00"), dt("2003-05-03 14:00:00"), {a});
        frmMain& main = env.startMain();
        WizardDriver wizard(main);
        main.EditBooking(id);
        if (step == 0) {
            wizard.setStay(dt("2003-06-02 09:00:00"), dt("2003-06-04 14:00:00"));
        } else {
            wizard.next();
            if (step == 1) {
                wizard.clickSlip("B");
            } else {
                wizard.next();
                wizard.box("txtNoAdults")->setText("4");
            }
        }
        // Snapshot taken after the edits on screen and just before the trigger and the Next that
        // saves them.
        const QVariantList before = row(env.db(), "booking", id);
        const qint64 links = env.count("bookingslip");
        env.db().exec(trigger);
        wizard.next();
        // The save fails with a critical message carrying the statement's error, and the step does
        // not change.
        QCOMPARE(wizard.wizard().currentStep(), step);
        QCOMPARE(MessageBox::log().size(), 1);
        QCOMPARE(MessageBox::log().first().icon, MessageBox::Critical);
        QVERIFY2(MessageBox::texts().first().startsWith("The booking could not be saved.") &&
                     MessageBox::texts().first().contains("disk trouble"),
                 qPrintable(MessageBox::texts().first()));
        // Nothing is half written: the row, the link count and the customers are as before, and
        // this booking's link to A remains.
        QCOMPARE(row(env.db(), "booking", id), before);
        QCOMPARE(env.count("bookingslip"), links);
        QCOMPARE(env.count("customer"), 0);
        QCOMPARE(
            env.db().scalar("SELECT count(*) FROM bookingslip WHERE bookingid = ? AND slipid = ?", {id, a}).toInt(), 1);
    }
};
BW_TEST(BookingWizardTests)
#include "BookingWizardTests.moc"
