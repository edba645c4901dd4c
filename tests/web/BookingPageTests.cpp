#include "PageExpectation.h"

#include "platform/Clock.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "shell/ui/frmMain.h"
#include "support/TestEngine.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"
#include "web/BookingPageWriter.h"
#include "web/WebProvider.h"

#include <QBuffer>
#include <QFile>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

void storeSettings(TestEnv& env, const QVariant& email, const QVariant& index, const QVariant& custom) {
    QVERIFY(env.db().exec("UPDATE settings SET webbookingemail = ?, webbookingproviderindex = ?,"
                          " webbookingprovidercustom = ?",
                          {email, index, custom}));
}

// Runs Web Bookings > Create Web Bookings Page... with the operator choosing path.
void createPage(frmMain& main, const QString& path) {
    FileDialog::setNextFileName(path);
    main.CreateWebBookingsPage();
}
} // namespace

class BookingPageTests : public QObject {
    Q_OBJECT
private slots:
    // The whole page for each provider, byte for byte as the table gives it, on a fixed day: the
    // year lists start at the current year. The old, longer file is replaced entirely.
    void wholePageByProvider_data() {
        QTest::addColumn<int>("provider");
        QTest::addColumn<QString>("formAction");
        QTest::newRow("default provider") << 0 << QString(WebProvider::DefaultFormAddress);
        QTest::newRow("custom provider") << 1 << "https://forms.example.org/cgi-bin/mailer.pl?to=bookings";
    }
    void wholePageByProvider() {
        QFETCH(int, provider);
        QFETCH(QString, formAction);
        TestEnv env;
        Clock::setNow(dt("2026-03-05 10:00:00"));
        storeSettings(env, "bookings@harbourmarina.example", provider,
                      "https://forms.example.org/cgi-bin/mailer.pl?to=bookings");
        frmMain& main = env.startMain();
        const QString path = env.folder() + "/booking.html";
        writeFile(path, QByteArray(20000, 'x'));

        createPage(main, path);

        const QByteArray expected = PageExpectation::bytes(formAction, "bookings@harbourmarina.example", 2026);
        const QByteArray page = readAll(path);
        QCOMPARE(page, expected);
        QCOMPARE(page.count("\r\n"), 183);
        QVERIFY(page.endsWith("</HTML>\r\n"));
        QVERIFY(!page.contains("\n\n") && !page.contains('\xef')); // bare line feeds, byte-order mark
        // The documented sample lines.
        QVERIFY(page.contains("\r\n           <OPTION VALUE=01 >1\r\n"));
        QVERIFY(page.contains("\r\n           <OPTION VALUE=09>9\r\n"));
        QVERIFY(page.contains("\r\n       <OPTION VALUE=\"01\" >January\r\n"));
        QVERIFY(page.contains("\r\n       <OPTION VALUE=\"12\">December\r\n"));
        QVERIFY(page.contains("\r\n       <OPTION VALUE=\"2028\" >2028\r\n"));
        QCOMPARE(FileDialog::lastFilter(), QString("HTML (*.html);;HTM (*.htm)"));
        QCOMPARE(FileDialog::lastCaption(), QString());
        QCOMPARE(FileDialog::lastSuggestedName(), QString());
        QVERIFY(MessageBox::log().isEmpty()); // nothing is shown when the page has been written
    }

    void defaultProviderIsThePlainFormHandler() {
        const QString address = WebProvider::DefaultFormAddress;
        QVERIFY(address.startsWith("http://"));
        QVERIFY(address.endsWith("/cgi-bin/rom.pl"));
    }

    // The writer takes any device; a year change moves the lists on.
    void writesToAnyDevice() {
        WebBookingSettings settings;
        settings.email = "desk@example.net";
        settings.providerIndex = 1;
        settings.customAddress = "http://example.net/form";
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(BookingPageWriter::write(buffer, settings, 2031));
        QCOMPARE(buffer.data(), PageExpectation::bytes("http://example.net/form", "desk@example.net", 2031));
    }

    // A stored index that is neither 0 nor 1, or none at all, gives a page without a FORM line;
    // null texts are written as empty text.
    void unknownProviderWritesNoFormLine_data() {
        QTest::addColumn<QVariant>("index");
        QTest::newRow("2") << QVariant(2);
        QTest::newRow("-1") << QVariant(-1);
        QTest::newRow("null") << QVariant(QMetaType::fromType<int>());
        QTest::newRow("text") << QVariant("one");
        QTest::newRow("huge") << QVariant(Q_INT64_C(4294967296));
    }
    void unknownProviderWritesNoFormLine() {
        QFETCH(QVariant, index);
        if (index.metaType().id() == QMetaType::QString)
            SKIP_ON_SERVER("the server's integer column holds no text");
        TestEnv env;
        Clock::setNow(dt("2026-03-05 10:00:00"));
        storeSettings(env, QVariant(QMetaType::fromType<QString>()), index, QVariant(QMetaType::fromType<QString>()));
        frmMain& main = env.startMain();
        const QString path = env.folder() + "/page.htm";
        createPage(main, path);
        const QByteArray page = readAll(path);
        QCOMPARE(page, PageExpectation::bytes(QString(), "", 2026));
        QCOMPARE(page.count("\r\n"), 182);
    }

    // Addresses go into the page HTML-escaped, so a quote or an angle bracket can neither end the
    // attribute nor add markup; the row keeps them as typed.
    void addressesAreEscapedInThePage() {
        TestEnv env;
        Clock::setNow(dt("2026-03-05 10:00:00"));
        const QString email = "o'brien\"><script>x&y</script>@example.ie";
        const QString custom = "http://example.ie/form?a=1&b=\"2\"<b>";
        storeSettings(env, email, 1, custom);
        frmMain& main = env.startMain();
        const QString path = env.folder() + "/page.html";
        createPage(main, path);
        const QString escapedEmail = "o&#39;brien&quot;&gt;&lt;script&gt;x&amp;y&lt;/script&gt;@example.ie";
        const QString escapedCustom = "http://example.ie/form?a=1&amp;b=&quot;2&quot;&lt;b&gt;";
        QCOMPARE(readAll(path), PageExpectation::bytes(escapedCustom, escapedEmail, 2026));
        QCOMPARE(env.db().scalar("SELECT webbookingemail FROM settings").toString(), email);
    }

    // The form posts only to a web or e-mail address, whatever the case of its scheme. Any other
    // address (read as a browser reads it: blanks and control characters before it, a tab or
    // line break inside the scheme) is refused with a message, and nothing is written.
    void onlyWebAndMailFormAddresses_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("action"); // what the page's FORM says; empty: refused
        QTest::newRow("http") << "http://forms.example.com/post"
                              << "http://forms.example.com/post";
        QTest::newRow("HTTPS with a query") << "HTTPS://forms.example.com/post?to=a&b=c"
                                            << "HTTPS://forms.example.com/post?to=a&amp;b=c";
        QTest::newRow("mailto") << "mailto:bookings@example.com"
                                << "mailto:bookings@example.com";
        QTest::newRow("MailTo with a subject") << "MailTo:bookings@example.com?subject=Booking"
                                               << "MailTo:bookings@example.com?subject=Booking";
        QTest::newRow("javascript") << "javascript:alert(document.cookie)"
                                    << "";
        QTest::newRow("JavaScript") << "JavaScript:alert(1)"
                                    << "";
        QTest::newRow("blanks before") << "  javascript:alert(1)"
                                       << "";
        QTest::newRow("control character before") << "\x01javascript:alert(1)"
                                                  << "";
        QTest::newRow("tab inside") << "java\tscript:alert(1)"
                                    << "";
        QTest::newRow("line break inside") << "java\nscript:alert(1)"
                                           << "";
        QTest::newRow("data") << "data:text/html,<script>alert(1)</script>"
                              << "";
        QTest::newRow("vbscript") << "vbscript:msgbox(1)"
                                  << "";
        QTest::newRow("file") << "file:///etc/passwd"
                              << "";
        QTest::newRow("ftp") << "ftp://files.example.com/"
                             << "";
        QTest::newRow("no scheme") << "forms.example.com/post"
                                   << "";
        QTest::newRow("scheme-relative") << "//forms.example.com/post"
                                         << "";
        QTest::newRow("http without a host") << "http:///post"
                                             << "";
        QTest::newRow("mailto without an address") << "mailto:"
                                                   << "";
    }
    void onlyWebAndMailFormAddresses() {
        QFETCH(QString, address);
        QFETCH(QString, action);
        TestEnv env;
        storeSettings(env, "desk@example.com", 1, address);
        frmMain& main = env.startMain();
        const QString path = env.folder() + "/page.html";
        writeFile(path, "old page");
        createPage(main, path);
        if (!action.isEmpty()) {
            QVERIFY(readAll(path).contains("\r\n<FORM action=\"" + action.toUtf8() + "\" method=\"POST\">\r\n"));
            QVERIFY(MessageBox::log().isEmpty());
            return;
        }
        QCOMPARE(readAll(path), QByteArray("old page"));
        const QList<MessageBox::Shown> log = MessageBox::log();
        QCOMPARE(log.size(), 1);
        QCOMPARE(log.first().icon, MessageBox::Critical);
        QCOMPARE(log.first().text,
                 "The form address \"" + address +
                     "\" cannot be used. The booking page takes only a web address beginning with http:// or "
                     "https://, or an e-mail address beginning with mailto:.\n\nNothing was written. Choose another "
                     "address with Configure Web Bookings.");
        MessageBox::clearLog();
    }

    // Cancel in the dialog and a missing settings row write nothing, leave an existing file as it
    // was and say nothing.
    void nothingWritten_data() {
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("deleteRow");
        QTest::newRow("cancelled") << true << false;
        QTest::newRow("no settings row") << false << true;
    }
    void nothingWritten() {
        QFETCH(bool, cancel);
        QFETCH(bool, deleteRow);
        TestEnv env;
        frmMain& main = env.startMain();
        if (deleteRow)
            QVERIFY(env.db().exec("DELETE FROM settings"));
        const QString path = env.folder() + "/page.html";
        writeFile(path, "old page");
        if (cancel)
            FileDialog::setNextCancel();
        else
            FileDialog::setNextFileName(path);
        main.CreateWebBookingsPage();
        QCOMPARE(readAll(path), QByteArray("old page"));
        QVERIFY(MessageBox::log().isEmpty());
    }

    // A name typed without extension is used as typed.
    void nameWithoutExtensionIsKept() {
        TestEnv env;
        frmMain& main = env.startMain();
        const QString path = env.folder() + "/bookings";
        createPage(main, path);
        QVERIFY(QFile::exists(path));
        QVERIFY(!QFile::exists(path + ".html"));
    }

    // A page that cannot be written leaves the old file whole and tells the operator why.
    void failedWriteKeepsTheOldFile() {
        TestEnv env;
        frmMain& main = env.startMain();
        const QString path = env.folder() + "/page.html";
        writeFile(path, "old page");

        // Files may grow to 1 KB only, less than a page; the write then fails instead of the
        // process being stopped.
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit small = old;
        small.rlim_cur = 1024;
        auto previous = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
        createPage(main, path);
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, previous);

        QCOMPARE(readAll(path), QByteArray("old page"));
        QCOMPARE(MessageBox::log().size(), 1);
        const MessageBox::Shown shown = MessageBox::log().first();
        QVERIFY2(shown.text.startsWith("Unable to write to file " + path + ".\n\n"), qPrintable(shown.text));
        QVERIFY(shown.text.size() > QString("Unable to write to file " + path + ".\n\n").size());
        QCOMPARE(shown.icon, MessageBox::Critical);

        const QString missingFolder = env.folder() + "/no/such/folder/page.html";
        MessageBox::clearLog();
        createPage(main, missingFolder);
        QCOMPARE(MessageBox::log().size(), 1);
        QVERIFY(MessageBox::log().first().text.startsWith("Unable to write to file " + missingFolder + "."));
    }
};

BW_TEST(BookingPageTests)
#include "BookingPageTests.moc"
