#include "data/Conversions.h"
#include "data/SqlDateTime.h"
#include "support/TestRegistry.h"

#include <QTest>

#include <cstdlib>
#include <ctime>

class ConversionTests : public QObject {
    Q_OBJECT
private slots:
    void nullToEmpty() {
        QCOMPARE(NullToEmpty(QVariant()), QString());
        QCOMPARE(NullToEmpty(QVariant(QMetaType(QMetaType::QString))), QString());
        QCOMPARE(NullToEmpty(QVariant(12)), QString("12"));
        QCOMPARE(NullToEmpty(QVariant("O'Neil")), QString("O'Neil"));
    }

    void safeNumberText_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << QVariant("3") << "3";
        QTest::newRow("leading blanks") << QVariant("  4") << "4";
        QTest::newRow("trailing words") << QVariant("2 adults") << "2";
        QTest::newRow("digits then letters") << QVariant("12abc") << "12";
        QTest::newRow("letters") << QVariant("abc") << "0";
        QTest::newRow("empty") << QVariant("") << "0";
        QTest::newRow("null") << QVariant() << "0";
        QTest::newRow("number") << QVariant(7) << "7";
        QTest::newRow("decimal") << QVariant("2.5 m") << "2.5";
        QTest::newRow("negative") << QVariant("-3") << "-3";
    }
    void safeNumberText() {
        QFETCH(QVariant, value);
        QFETCH(QString, expected);
        QCOMPARE(SafeNumberText(value), expected);
    }

    // Stored date-times are the marina's wall clock: a time inside the spring-forward gap of the
    // machine's zone reads back as stored, not as nothing and not an hour later.
    void storedTimesAreWallClock_data() {
        QTest::addColumn<QString>("stored");
        QTest::newRow("spring-forward gap") << "2026-03-08 02:30:00";
        QTest::newRow("fall-back overlap") << "2026-11-01 01:30:00";
        QTest::newRow("ordinary") << "2026-06-15 09:00:00";
    }
    void storedTimesAreWallClock() {
        QFETCH(QString, stored);
        const QByteArray oldZone = qgetenv("TZ");
        qputenv("TZ", "America/New_York");
        tzset();
        const QDateTime read = SqlDateTime::fromSql(stored);
        const QString written = SqlDateTime::toSql(read);
        if (oldZone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", oldZone);
        tzset();
        QVERIFY(read.isValid());
        QCOMPARE(read.time().toString("HH:mm:ss"), stored.mid(11));
        QCOMPARE(written, stored);
    }
};
BW_TEST(ConversionTests)
#include "ConversionTests.moc"
