#include "data/Conversions.h"
#include "support/TestRegistry.h"

#include <QTest>

class ConversionTests : public QObject {
    Q_OBJECT
private slots:
    void formatSqlDate_data() {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("ymd");
        QTest::addColumn<QString>("us");
        QTest::newRow("date-time drops the time") << QVariant(QDateTime(QDate(2003, 1, 5), QTime(14, 30))) << "2003-1-5"
                                                  << "1/5/2003";
        QTest::newRow("date") << QVariant(QDate(2003, 4, 11)) << "2003-4-11"
                              << "4/11/2003";
        QTest::newRow("stored text") << QVariant("2003-12-25 09:00:00") << "2003-12-25"
                                     << "12/25/2003";
        QTest::newRow("short date text") << QVariant("4/11/2003") << "2003-4-11"
                                         << "4/11/2003";
        QTest::newRow("not a date") << QVariant("next tuesday") << ""
                                    << "";
        QTest::newRow("empty") << QVariant("") << ""
                               << "";
        QTest::newRow("null") << QVariant() << ""
                              << "";
        QTest::newRow("number") << QVariant(12) << ""
                                << "";
    }
    void formatSqlDate() {
        QFETCH(QVariant, value);
        QFETCH(QString, ymd);
        QFETCH(QString, us);
        QCOMPARE(FormatSqlDate(value), ymd);
        QCOMPARE(FormatSqlDateUS(value), us);
    }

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
};
BW_TEST(ConversionTests)
#include "ConversionTests.moc"
