#pragma once

#include "support/TestEnv.h"
#include "support/TestRegistry.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QWidget>

// Small steps shared by the configuration tests: pressing buttons and reading what the windows
// and the store hold.
namespace ConfigTest {
inline void click(QWidget& w, const char* name) {
    auto* button = w.findChild<QPushButton*>(name);
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

inline QStringList items(QWidget& w) {
    QStringList texts;
    auto* list = w.findChild<QListWidget*>("lstSlips");
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

inline void select(QWidget& w, const QString& item) {
    auto* list = w.findChild<QListWidget*>("lstSlips");
    const auto found = list->findItems(item, Qt::MatchExactly);
    QVERIFY2(!found.isEmpty(), qPrintable(item));
    list->setCurrentItem(found.first());
}

// The text of every post code label the main window carries, which must all agree.
inline QStringList postCodeLabels(QWidget& main) {
    QStringList texts;
    for (QLabel* label : main.findChildren<QLabel*>("lblPostCode"))
        texts << label->text();
    return texts;
}

// The desk's settings file and the marina settings of the book.
inline QByteArray storeFile(TestEnv& env) {
    QFile file(env.settings().fileFor("Moorwell"));
    QByteArray stored = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    Query q = env.db().query("SELECT Name, Value FROM marinasetting ORDER BY Name");
    while (q.next())
        stored += "\n" + q.value(0).toString().toUtf8() + "=" + q.value(1).toString().toUtf8();
    return stored;
}

inline QStringList slipNames(TestEnv& env) {
    QStringList names;
    Query q = env.db().query("SELECT name FROM slip ORDER BY id");
    while (q.next())
        names << q.value(0).toString();
    return names;
}
} // namespace ConfigTest
