/*
 * Drives the mailing-list export wizard from start to finish through queued page handlers, without
 * a person at the screen. Each test queues Modal handlers in the order the pages should appear,
 * then runs ExportCommands::MailListWizard. Each handler checks the page's window title before it
 * types or clicks. Modal::pending() returning 0 afterwards shows that every queued page really
 * appeared. Results are read back from the written file, the MessageBox log, the context's
 * ShowMailListWelcome flag and MailListMemory. FileDialog and ExportRun are told their next
 * answers in advance.
 */
#include "ExportFixture.h"

#include "exports/MailListMemory.h"
#include "exports/ui/ExportCommands.h"
#include "exports/ui/ExportRun.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace ExportFixture;

namespace {
// Finds the button by object name. If it is missing or hidden, QVERIFY2 marks the test failed with
// that name and returns from this helper only, so the caller's later steps still run.
void click(QDialog& page, const char* button) {
    auto* b = page.findChild<QPushButton*>(button);
    QVERIFY2(b && b->isVisible(), button);
    QTest::mouseClick(b, Qt::LeftButton);
}
// The box is looked up by object name and is null on a page that has none.
QLineEdit* txtName(QDialog& page) {
    return page.findChild<QLineEdit*>("txtName");
}

// Page handlers: each checks that the expected page is showing, then acts.
Modal::Handler on(const QString& caption, std::function<void(QDialog&)> act) {
    // caption and act are captured by value, so the handler still works after the call that built
    // it has returned.
    return [caption, act](QDialog& page) {
        QCOMPARE(page.windowTitle(), caption);
        act(page);
    };
}
// Titles are compared exactly with QCOMPARE, so a changed page caption fails every handler that
// expects it.
const QString kWelcome = "Email Mailing List Wizard";
const QString kFile = "Enter the Mailing List filename";
const QString kComplete = "Finished";

Modal::Handler next(const QString& caption) {
    return on(caption, [](QDialog& page) { click(page, "cmdNext"); });
}
// Always expects the File page, and replaces whatever name the box held before.
Modal::Handler typeName(const QString& name) {
    return on(kFile, [name](QDialog& page) {
        txtName(page)->setText(name);
        click(page, "cmdNext");
    });
}

// A whole run to Finish, through the Welcome page.
void runTo(TestEnv& env, const QString& name) {
    // Three handlers for Welcome, File and Finished; the wizard writes the file after Next on the
    // Finished page.
    Modal::enqueue(next(kWelcome));
    Modal::enqueue(typeName(name));
    Modal::enqueue(next(kComplete));
    ExportCommands::MailListWizard(env.context(), nullptr);
    // Zero means every queued page was shown. A page left out of the run would leave a handler
    // behind.
    QCOMPARE(Modal::pending(), 0);
}
} // namespace

class MailListTests : public QObject {
    Q_OBJECT
private slots:
    // Addresses in ascending order joined by ", ", an address held twice written twice, empty and
    // missing addresses left out, nothing after the last.
    void writesTheAddressesInOrder() {
        TestEnv env;
        env.addCustomer("C", "1", {{"Email", "carol@example.com"}});
        env.addCustomer("A", "1", {{"Email", "alice@example.com"}});
        env.addCustomer("E", "1", {{"Email", ""}});
        env.addCustomer("N", "1");
        env.addCustomer("B", "1", {{"Email", "bob@example.com"}});
        env.addCustomer("A", "2", {{"Email", "alice@example.com"}});
        const QString path = env.folder() + "/list.txt";
        runTo(env, path);
        // The customers are added as C, A, E, N, B, A, but the output is sorted by address. Both A
        // customers give alice, while E (empty address) and N (no address) add nothing.
        QCOMPARE(readFile(path),
                 QByteArray("alice@example.com, alice@example.com, bob@example.com, carol@example.com"));
        QVERIFY(MessageBox::log().isEmpty());
    }

    void noAddressesGiveAnEmptyFile() {
        TestEnv env;
        fill(env); // Zoë's address is empty; two others have one
        // Blanks every non-empty address. Together with Zoë's empty one, no customer has an
        // address left.
        env.db().exec("UPDATE customer SET Email = NULL WHERE Email <> ''");
        const QString path = env.folder() + "/list.txt";
        // The old text shows that an empty result still truncates the file rather than leaving it
        // alone.
        writeFile(path, "old text");
        runTo(env, path);
        QCOMPARE(readFile(path), QByteArray());
    }

    // Cancel while the list is written keeps the old file and says nothing.
    void cancelledWriteKeepsTheOldFile() {
        TestEnv env;
        fill(env);
        const QString path = env.folder() + "/list.txt";
        writeFile(path, "old text");
        // Arms the cancel for the next export run only. The wizard still goes through all three
        // pages, so runTo's handlers are all used.
        ExportRun::cancelNext();
        runTo(env, path);
        QCOMPARE(readFile(path), QByteArray("old text"));
        QVERIFY(MessageBox::log().isEmpty());
    }

    void pagesShowTheirTexts() {
        TestEnv env;
        env.db();
        Modal::enqueue(on(kWelcome, [](QDialog& page) {
            QCOMPARE(page.findChild<QLabel*>("lblWelcomeMessage")->text(),
                     QString("Using this wizard you can create a mailing list of your customers."));
            QVERIFY(page.findChild<QCheckBox*>("chkDisplayNext")->isChecked());
            // Welcome is the first page, so it has no Back button to show.
            QVERIFY(!page.findChild<QPushButton*>("cmdBack")->isVisible());
            QVERIFY(page.findChild<QPushButton*>("cmdNext")->isDefault());
            click(page, "cmdNext");
        }));
        Modal::enqueue(on(kFile, [](QDialog& page) {
            QCOMPARE(page.findChild<QLabel*>("lblMessage")->text(),
                     QString("Enter the filename you would like to populate with your email list."));
            QCOMPARE(page.findChild<QPushButton*>("cmdBrowse")->text(), QString("B&rowse"));
            // The box shows a whole ordinary path, not only its tail.
            const QString path = "/home/harbourmaster/Documents/mailing-list.txt";
            // The box must be wider than the pixel width of this long path in the box's own font.
            // A failure prints the actual width.
            QVERIFY2(txtName(page)->width() > txtName(page)->fontMetrics().horizontalAdvance(path),
                     qPrintable(QString::number(txtName(page)->width())));
            // Cancel on the File page ends the wizard, so no Finished handler is queued.
            click(page, "cmdCancel");
        }));
        ExportCommands::MailListWizard(env.context(), nullptr);
        QCOMPARE(Modal::pending(), 0);
    }

    // The accepted name is offered on the next run; a name typed and left with Back is not kept.
    void acceptedNameIsOfferedAgain() {
        TestEnv env;
        env.db();
        const QString first = env.folder() + "/first.txt";
        runTo(env, first);
        Modal::enqueue(next(kWelcome));
        Modal::enqueue(on(kFile, [first](QDialog& page) {
            // The first run's accepted name is placed in the box.
            QCOMPARE(txtName(page)->text(), first);
            txtName(page)->setText("typed but left");
            // Back leaves the typed text unaccepted, so the next visit to the File page shows the
            // first name again.
            click(page, "cmdBack");
        }));
        Modal::enqueue(next(kWelcome));
        Modal::enqueue(on(kFile, [first](QDialog& page) {
            QCOMPARE(txtName(page)->text(), first);
            click(page, "cmdCancel");
        }));
        ExportCommands::MailListWizard(env.context(), nullptr);
        QCOMPARE(Modal::pending(), 0);
        // The name is kept on the context through MailListMemory, which is why a second run can
        // offer it.
        QCOMPARE(MailListMemory::of(env.context()).MailingListFileName, first);
    }

    // Unticking the box makes later runs start on the File page; Back still reaches Welcome.
    void untickedWelcomeIsSkippedNextTime() {
        TestEnv env;
        env.db();
        // A fresh context starts with the Welcome page turned on.
        QVERIFY(env.context().ShowMailListWelcome);
        Modal::enqueue(on(kWelcome, [](QDialog& page) {
            page.findChild<QCheckBox*>("chkDisplayNext")->setChecked(false);
            click(page, "cmdNext");
        }));
        // Cancelling on the File page still keeps the unticked box, as the check below shows.
        Modal::enqueue(on(kFile, [](QDialog& page) { click(page, "cmdCancel"); }));
        ExportCommands::MailListWizard(env.context(), nullptr);
        QVERIFY(!env.context().ShowMailListWelcome);

        // With the flag off, the first handler expects the File page, not Welcome.
        Modal::enqueue(on(kFile, [](QDialog& page) { click(page, "cmdBack"); }));
        Modal::enqueue(on(kWelcome, [](QDialog& page) {
            // The box shows ticked on a Welcome page reached by Back, although the stored flag is
            // off.
            QVERIFY(page.findChild<QCheckBox*>("chkDisplayNext")->isChecked());
            click(page, "cmdCancel");
        }));
        ExportCommands::MailListWizard(env.context(), nullptr);
        QCOMPARE(Modal::pending(), 0);
        // Cancelling the Welcome page with the box ticked does not bring the page back.
        QVERIFY(!env.context().ShowMailListWelcome);
    }

    // The empty name is refused on the page; a page closed by its frame comes again; Cancel on the
    // last page touches no file.
    void emptyNameClosedPageAndCancel() {
        TestEnv env;
        env.db();
        const QString path = env.folder() + "/list.txt";
        writeFile(path, "old text");
        Modal::enqueue(next(kWelcome));
        Modal::enqueue(on(kFile, [path](QDialog& page) {
            txtName(page)->clear();
            // With an empty name, Next leaves the page showing and raises exactly one critical
            // message. The loop goes on once a real name is typed.
            click(page, "cmdNext");
            QVERIFY(page.isVisible());
            QCOMPARE(MessageBox::texts(),
                     QStringList{"No mailing list filename has been entered. Please enter a filename to continue."});
            QCOMPARE(MessageBox::log().constFirst().icon, MessageBox::Critical);
            txtName(page)->setText(path);
            click(page, "cmdNext");
        }));
        Modal::enqueue(on(kComplete, [](QDialog& page) {
            QCOMPARE(page.findChild<QPushButton*>("cmdNext")->text(), QString("&Finish"));
            // Closing by the frame is neither Finish nor Cancel, so the next handler expects the
            // Finished page to be shown again.
            page.close();
        }));
        // Cancel on Finished ends the run before any write, so the file keeps its old text.
        Modal::enqueue(on(kComplete, [](QDialog& page) { click(page, "cmdCancel"); }));
        ExportCommands::MailListWizard(env.context(), nullptr);
        QCOMPARE(Modal::pending(), 0);
        QCOMPARE(readFile(path), QByteArray("old text"));
    }

    // A page the toolkit never showed (here: no window expected by the test) ends the wizard
    // instead of coming back without end.
    void pageNeverShownEndsTheWizard() {
        TestEnv env;
        env.db();
        // With no handler queued, the first page shown is unexpected. Modal counts it once, and
        // the wizard stops instead of showing the page again.
        ExportCommands::MailListWizard(env.context(), nullptr);
        QCOMPARE(Modal::unexpectedCount(), 1);
        // Resets Modal so the unexpected count does not carry into later tests.
        Modal::clear();
    }

    void browseReplacesTheNameUnlessCancelled() {
        TestEnv env;
        env.db();
        // Starts straight on the File page.
        env.context().ShowMailListWelcome = false;
        const QString browsed = env.folder() + "/browsed.txt";
        Modal::enqueue(on(kFile, [browsed](QDialog& page) {
            txtName(page)->setText("typed.txt");
            // A cancelled browse keeps the typed name. The next browse then answers with a real
            // file name.
            FileDialog::setNextCancel();
            click(page, "cmdBrowse");
            QCOMPARE(txtName(page)->text(), QString("typed.txt"));
            FileDialog::setNextFileName(browsed);
            click(page, "cmdBrowse");
            QCOMPARE(txtName(page)->text(), browsed);
            const FileDialog::SaveRequest request = FileDialog::lastSaveRequest();
            // Only the text filter is offered, overwrite is confirmed in the dialog, and no suffix
            // is added, so the browsed name is used exactly as returned.
            QCOMPARE(request.filters, QStringList{"Text documents (*.txt)"});
            QVERIFY(request.confirmOverwrite);
            QCOMPARE(request.defaultSuffix, QString());
            click(page, "cmdNext");
        }));
        Modal::enqueue(next(kComplete));
        ExportCommands::MailListWizard(env.context(), nullptr);
        // The file appears only after Finish, at the browsed path.
        QVERIFY(QFile::exists(browsed));
    }

    // "*.txt" names one file of that name; the other .txt files stay.
    void patternNameIsOneFile() {
        TestEnv env;
        env.addCustomer("A", "B", {{"Email", "a@example.com"}});
        writeFile(env.folder() + "/keep.txt", "keep");
        writeFile(env.folder() + "/also.txt", "also");
        // The wildcard name is passed through runTo as an ordinary file name.
        runTo(env, env.folder() + "/*.txt");
        QCOMPARE(readFile(env.folder() + "/keep.txt"), QByteArray("keep"));
        QCOMPARE(readFile(env.folder() + "/also.txt"), QByteArray("also"));
        QCOMPARE(readFile(env.folder() + "/*.txt"), QByteArray("a@example.com"));
    }

    void folderThatDoesNotExistIsReported() {
        TestEnv env;
        env.db();
        const QString path = env.folder() + "/missing/list.txt";
        // All three pages are answered. The write fails after Finish, because the folder does not
        // exist and is not made.
        runTo(env, path);
        QCOMPARE(MessageBox::log().size(), 1);
        QCOMPARE(MessageBox::log().constFirst().icon, MessageBox::Critical);
        // The text starts with the path and a blank line; further text may follow.
        QVERIFY(MessageBox::texts().constFirst().startsWith("Unable to write to file " + path + ".\n\n"));
        QVERIFY(!QFile::exists(path));
    }
};

BW_TEST(MailListTests)
#include "MailListTests.moc"
