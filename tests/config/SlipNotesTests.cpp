#include "platform/ui/Modal.h"
#include "shell/ui/frmMain.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {
QVariant notesOf(TestEnv& env, qint64 slip) {
    return env.db().scalar("SELECT notes FROM slip WHERE id = ?", {slip});
}

// Types into the notes box as the operator would: focus in, replace the text.
void typeNotes(QDialog& d, const QString& text) {
    auto* box = d.findChild<QPlainTextEdit*>("txtNotes");
    QApplication::setActiveWindow(&d);
    box->setFocus();
    box->selectAll();
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        QTest::keyClicks(box, text);
}
} // namespace

class SlipNotesTests : public QObject {
    Q_OBJECT
private slots:
    // Notes typed for one slip are stored under it when the operator moves to another slip, with
    // their apostrophes as typed; the other slip's notes are shown (NULL as empty).
    void notesFollowTheSlipTheyWereTypedFor() {
        TestEnv env;
        const qint64 a = env.addSlip("A1");
        const qint64 b = env.addSlip("B1");
        env.db().exec("UPDATE slip SET notes = ? WHERE id = ?", {"Shallow at low tide", a});
        env.db().exec("UPDATE slip SET notes = NULL WHERE id = ?", {b});
        frmMain& main = env.startMain();
        Modal::enqueue([&](QDialog& d) {
            QCOMPARE(d.windowTitle(), QString("Slip Notes"));
            auto* list = d.findChild<QComboBox*>("lstSlips");
            auto* box = d.findChild<QPlainTextEdit*>("txtNotes");
            QCOMPARE(list->currentText(), QString("A1"));
            QCOMPARE(box->toPlainText(), QString("Shallow at low tide"));
            typeNotes(d, "Owner's berth, don't move");
            list->setFocus(); // the box loses the focus first
            QCOMPARE(notesOf(env, a).toString(), QString("Owner's berth, don't move"));
            list->setCurrentIndex(1);
            QCOMPARE(box->toPlainText(), QString());
            QVERIFY(notesOf(env, b).isNull()); // only looked at, not written
            list->setCurrentIndex(0);
            QCOMPARE(box->toPlainText(), QString("Owner's berth, don't move"));
            QTest::mouseClick(d.findChild<QPushButton*>("cmdOk"), Qt::LeftButton);
        });
        main.SlipNotes();
        QCOMPARE(Modal::pending(), 0);
    }

    // Emptied notes are stored as empty text; notes still in the box when the window is closed by
    // its frame or Escape are stored too.
    void emptiedAndLastNotesAreStored_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("escape");
        QTest::newRow("emptied, close box") << "" << false;
        QTest::newRow("typed, escape") << "Catamarans only" << true;
    }
    void emptiedAndLastNotesAreStored() {
        QFETCH(QString, text);
        QFETCH(bool, escape);
        TestEnv env;
        const qint64 a = env.addSlip("A1");
        env.db().exec("UPDATE slip SET notes = 'old' WHERE id = ?", {a});
        frmMain& main = env.startMain();
        Modal::enqueue([&](QDialog& d) {
            typeNotes(d, text);
            if (escape)
                QTest::keyClick(d.findChild<QPlainTextEdit*>("txtNotes"), Qt::Key_Escape);
            else
                d.close();
        });
        main.SlipNotes();
        const QVariant stored = notesOf(env, a);
        QVERIFY(!stored.isNull());
        QCOMPARE(stored.toString(), text);
    }

    void noSlipsLeavesOnlyClose() {
        TestEnv env;
        frmMain& main = env.startMain();
        Modal::enqueue([](QDialog& d) {
            QVERIFY(!d.findChild<QComboBox*>("lstSlips")->isEnabled());
            QVERIFY(!d.findChild<QPlainTextEdit*>("txtNotes")->isEnabled());
            QTest::mouseClick(d.findChild<QPushButton*>("cmdOk"), Qt::LeftButton);
        });
        main.SlipNotes();
        QCOMPARE(Modal::pending(), 0);
    }
};
BW_TEST(SlipNotesTests)
#include "SlipNotesTests.moc"
