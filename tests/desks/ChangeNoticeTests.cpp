#include "data/BookChanges.h"
#include "data/ChangeFeed.h"
#include "support/TestRegistry.h"

#include <QSignalSpy>
#include <QTest>

// The payload of one server notice as this desk reads it.
class ChangeNoticeTests : public QObject {
    Q_OBJECT
private slots:
    void readsPayloads_data() {
        QTest::addColumn<QString>("payload");
        QTest::addColumn<QStringList>("tables");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<QSet<qint64>>("ids");
        QTest::newRow("ids") << "booking:3,1,2" << QStringList{"booking"} << false << QSet<qint64>{1, 2, 3};
        QTest::newRow("one id") << "bookingslip:7" << QStringList{"bookingslip"} << false << QSet<qint64>{7};
        QTest::newRow("table alone: too many ids, or an older server")
            << "customer" << QStringList{"customer"} << true << QSet<qint64>{};
        QTest::newRow("a table this desk does not know")
            << "marinasetting" << QStringList{"marinasetting"} << true << QSet<qint64>{};
        QTest::newRow("an id that is no number") << "slip:4,x" << QStringList{"slip"} << true << QSet<qint64>{};
        QTest::newRow("no ids after the colon") << "slip:" << QStringList{"slip"} << true << QSet<qint64>{};
        QTest::newRow("empty") << "" << QStringList{} << false << QSet<qint64>{};
        QTest::newRow("no table") << ":1,2" << QStringList{} << false << QSet<qint64>{};
    }
    void readsPayloads() {
        QFETCH(QString, payload);
        QFETCH(QStringList, tables);
        QFETCH(bool, whole);
        QFETCH(QSet<qint64>, ids);
        const BookChanges changes = BookChanges::fromNotice(payload);
        QCOMPARE(changes.tables(), tables);
        QCOMPARE(changes.isEmpty(), tables.isEmpty());
        for (const QString& table : tables) {
            QCOMPARE(changes.wholeTable(table), whole);
            QCOMPARE(changes.ids(table), ids);
            QVERIFY(changes.touchesAny(table, {1}) == (whole || ids.contains(1)));
        }
        if (!tables.isEmpty())
            QCOMPARE(BookChanges::fromNotice(BookChanges::noticeFor(tables.first(), ids.values())), changes);
    }

    // A burst gathers into one set: a whole table stays whole whatever ids come before or after,
    // and the links' ids join the bookings'.
    void gathersABurst() {
        BookChanges burst;
        for (const char* payload : {"booking:1", "customer:5", "customer", "customer:6", "bookingslip:2,3"})
            burst.add(BookChanges::fromNotice(QString::fromLatin1(payload)));
        QCOMPARE(burst.tables(), (QStringList{"booking", "bookingslip", "customer"}));
        QVERIFY(burst.wholeTable("customer"));
        QCOMPARE(burst.bookingIds(), (QSet<qint64>{1, 2, 3}));
        QVERIFY(!burst.allBookings());
        QVERIFY(!burst.touchesAny("booking", {4}));
        QVERIFY(!burst.touches("slip"));
        burst.add(BookChanges::fromNotice("booking"));
        QVERIFY(burst.allBookings());
    }

    // The first notice after a quiet spell is told at once, long before the window would end,
    // with whatever came in the same turn of the event loop; the notices after it wait for the
    // window's end and are told together.
    void deliversAtOnceThenGathers() {
        ChangeGathering gathering(60 * 60 * 1000);
        QSignalSpy told(&gathering, &ChangeGathering::delivered);
        const auto tablesTold = [&](int i) { return told.at(i).first().value<BookChanges>().tables(); };
        gathering.add(BookChanges::fromNotice("booking:1"));
        gathering.add(BookChanges::fromNotice("bookingslip:1"));
        QTRY_COMPARE(told.count(), 1);
        QCOMPARE(tablesTold(0), (QStringList{"booking", "bookingslip"}));
        gathering.add(BookChanges::fromNotice("customer:5"));
        gathering.add(BookChanges::fromNotice("slip:2"));
        QCoreApplication::processEvents();
        QCOMPARE(told.count(), 1);

        ChangeGathering shortWindow(50);
        QSignalSpy toldShort(&shortWindow, &ChangeGathering::delivered);
        shortWindow.add(BookChanges::fromNotice("booking:1"));
        QTRY_COMPARE(toldShort.count(), 1);
        shortWindow.add(BookChanges::fromNotice("customer:5"));
        shortWindow.add(BookChanges::fromNotice("slip:2"));
        QTRY_COMPARE(toldShort.count(), 2);
        QCOMPARE(toldShort.at(1).first().value<BookChanges>().tables(), (QStringList{"customer", "slip"}));
        // Closing the book forgets what was gathered and ends the window: the next goes at once.
        gathering.clear();
        gathering.add(BookChanges::fromNotice("slip:9"));
        QTRY_COMPARE(told.count(), 2);
        QCOMPARE(tablesTold(1), QStringList{"slip"});
    }
};

BW_TEST(ChangeNoticeTests)
#include "ChangeNoticeTests.moc"
