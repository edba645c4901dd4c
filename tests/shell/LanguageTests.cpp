/*
 * Checks that Translations::Install picks a shipped language from a locale, and that the main
 * window's texts, Qt's standard buttons, times of day, help folders and tip files follow it. The
 * installed language is state shared across the whole process, so cleanup removes it after every
 * test function and every data row; a language left by one row would otherwise change what the
 * next row sees. builtShare points Install at the translations the build places next to the test
 * program, and helpAndTipsInTheLanguage builds its own share folder so it controls which help
 * pages and tip files exist.
 */
#include "platform/Translations.h"
#include "shell/ui/frmMain.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"
#include "views/SimpleCalendarDay.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The build puts the translations beside the test programs, as it does beside the program.
QString builtShare() {
    return QCoreApplication::applicationDirPath();
}

// Looks up a top-level menu by the object name of its QMenu and returns the menu bar entry's text
// with its "&" mnemonic kept; an unknown name returns an empty string, which then shows up in the
// failed comparison.
QString menuTitle(frmMain& main, const char* name) {
    for (QAction* top : main.menuBar()->actions())
        if (top->menu() && top->menu()->objectName() == QLatin1String(name))
            return top->text();
    return {};
}

void write(const QString& path, const QByteArray& text) {
    // QFile does not create folders, so the parent path is made first; the file is closed when the
    // QFile goes out of scope at the end of the helper.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}
} // namespace

class LanguageTests : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs cleanup after each function and each data row, so every row starts with no
    // language installed.
    void cleanup() { Translations::Remove(); }

    // The desktop's first language that the program ships is the one it speaks; English, and a
    // language it does not ship, leave it in English.
    void languageFollowsTheDesktop_data() {
        QTest::addColumn<QString>("locale");
        // An empty expected language means the program stays in English and Install reports
        // nothing installed.
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "de_DE"
                                << "de";
        QTest::newRow("Swiss German") << "de_CH"
                                      << "de";
        QTest::newRow("French") << "fr_FR"
                                << "fr";
        QTest::newRow("Canadian French") << "fr_CA"
                                         << "fr";
        QTest::newRow("British English") << "en_GB"
                                         << "";
        QTest::newRow("Spanish, not shipped") << "es_ES"
                                              << "";
        QTest::newRow("C") << "C"
                           << "";
    }
    void languageFollowsTheDesktop() {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        // Install returns the chosen language code, and Language must then report the same code;
        // for example, "de_CH" maps to "de" because only the language part has to match.
        QCOMPARE(Translations::Install(builtShare(), QLocale(locale)), language);
        QCOMPARE(Translations::Language(), language);
    }

    // The windows and Qt's own buttons speak the language together, and English comes back whole.
    void windowsAndQtButtonsInTheLanguage_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("German") << "de_DE"
                                << "&Datei"
                                << "Abbrechen";
        QTest::newRow("French") << "fr_FR"
                                << "&Fichier"
                                << "Annuler";
        QTest::newRow("English") << "en_GB"
                                 << "&File"
                                 << "Cancel";
    }
    void windowsAndQtButtonsInTheLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, file);
        QFETCH(QString, cancel);
        // Install runs before TestEnv starts the main window and before the button box is built,
        // so both take their texts while the language is in place.
        Translations::Install(builtShare(), QLocale(locale));
        TestEnv env;
        frmMain& main = env.startMain();
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        // The Cancel text belongs to Qt's own button box and not to the program, so this row fails
        // unless Qt's strings switch language together with the program's.
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), cancel);
        QCOMPARE(menuTitle(main, "mnuFile"), file);
    }

    // Times of day on screen: the English 12-hour form, 24 hours where the language reads so.
    void timesInTheLanguagesForm_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("afternoon");
        QTest::addColumn<QString>("morning");
        QTest::newRow("English") << "en_GB"
                                 << "2:05 PM"
                                 << "9:00 AM";
        QTest::newRow("German") << "de_DE"
                                << "14:05"
                                << "09:00";
        QTest::newRow("French") << "fr_FR"
                                << "14:05"
                                << "09:00";
    }
    void timesInTheLanguagesForm() {
        QFETCH(QString, locale);
        QFETCH(QString, afternoon);
        QFETCH(QString, morning);
        Translations::Install(builtShare(), QLocale(locale));
        // timeText takes an hour and a minute: (14, 5) gives "2:05 PM" in English and "14:05" in
        // German, and (9, 0) keeps its leading zero, "09:00", only in the 24-hour form.
        QCOMPARE(SimpleCalendarDay::timeText(14, 5), afternoon);
        QCOMPARE(SimpleCalendarDay::timeText(9, 0), morning);
    }

    // The help pages and the tips in the language when they are shipped, else the English ones.
    void helpAndTipsInTheLanguage() {
        QTemporaryDir share;
        // Only the "de" and "fr" catalogues are copied, so this temporary share ships exactly
        // those two languages; the folder is removed when the QTemporaryDir is destroyed.
        QVERIFY(QDir().mkpath(Translations::Folder(share.path())));
        for (const char* language : {"de", "fr"}) {
            const QString name = QStringLiteral("berthwise_%1.qm").arg(QLatin1String(language));
            QVERIFY(QFile::copy(QDir(Translations::Folder(builtShare())).filePath(name),
                                QDir(Translations::Folder(share.path())).filePath(name)));
        }
        const QString help = QDir(share.path()).filePath("help");
        const QString tips = QDir(share.path()).filePath("TipOfTheDay.txt");
        write(help + "/index.html", "<html></html>");
        write(help + "/de/index.html", "<html lang=\"de\"></html>");
        write(tips, "Tip\n");
        write(QDir(share.path()).filePath("TipOfTheDay.de.txt"), "Tipp\n");

        // With nothing installed, both lookups return their argument unchanged.
        QCOMPARE(Translations::HelpFolder(help), help);
        QCOMPARE(Translations::LocalFile(tips), tips);
        QCOMPARE(Translations::Install(share.path(), QLocale("de_DE")), QString("de"));
        // After German is installed, the help folder gains a "/de" subfolder because one exists,
        // and the tip file gains ".de" before its suffix: TipOfTheDay.txt becomes
        // TipOfTheDay.de.txt.
        QCOMPARE(Translations::HelpFolder(help), help + "/de");
        QCOMPARE(Translations::LocalFile(tips), QDir(share.path()).filePath("TipOfTheDay.de.txt"));
        // French is shipped as texts, without its own pages here: the English ones stand in.
        QCOMPARE(Translations::Install(share.path(), QLocale("fr_FR")), QString("fr"));
        // Installing French replaces German, so the German results above no longer apply.
        QCOMPARE(Translations::HelpFolder(help), help);
        QCOMPARE(Translations::LocalFile(tips), tips);
    }
};
BW_TEST(LanguageTests)

#include "LanguageTests.moc"
