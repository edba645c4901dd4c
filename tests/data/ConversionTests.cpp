#include "data/Conversions.h"
#include "support/TestRegistry.h"

#include <QTest>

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
};
BW_TEST(ConversionTests)
#include "ConversionTests.moc"
