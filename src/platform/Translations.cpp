/*
 * Keeps at most one program translator and one Qt translator installed, held in one static state
 * so that Remove can take them off again. Install fills that state from the first shipped language
 * of the locale. HelpFolder and LocalFile use the language stored there to choose between
 * localized and English files.
 */
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace Translations {
namespace {
struct Installed {
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
    QString language;
};

Installed& installed() {
    static Installed state;
    return state;
}

QString programFile(const QString& folder, const QString& language) {
    return QDir(folder).filePath(QStringLiteral("berthwise_%1.qm").arg(language));
}
} // namespace

QString Folder(const QString& shareFolder) {
    return QDir(shareFolder).filePath(QStringLiteral("translations"));
}

QString Install(const QString& shareFolder, const QLocale& locale) {
    // Cleared first, so a failed or English call leaves nothing of an earlier language installed.
    Remove();
    const QString folder = Folder(shareFolder);
    // uiLanguages lists the operator's choices in order ("de-DE", "de", "en-US"...). The first one
    // the program speaks wins; English is always spoken, so nothing after it is looked at.
    for (const QString& name : locale.uiLanguages()) {
        // Reduced to the language alone: "de-DE" gives "de_DE" and then "de".
        const QString language = QLocale(name).name().section(QLatin1Char('_'), 0, 0);
        if (language == QLatin1String("en") || language == QLatin1String("C"))
            return {};
        if (!QFileInfo(programFile(folder, language)).isFile())
            continue;
        auto program = std::make_unique<QTranslator>();
        // A file that exists but will not load is skipped, and the next language is tried.
        if (!program->load(programFile(folder, language)))
            continue;
        Installed& state = installed();
        auto qt = std::make_unique<QTranslator>();
        // Qt's own texts come from the system's Qt; without them the program's texts still show.
        if (qt->load(QStringLiteral("qtbase_%1").arg(language), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt.get());
        else
            qt.reset();
        // The program's translator goes in after Qt's. The toolkit consults the translator
        // installed last first, so the program's texts win where both translate the same text.
        QCoreApplication::installTranslator(program.get());
        state.program = std::move(program);
        state.qt = std::move(qt);
        state.language = language;
        return language;
    }
    return {};
}

void Remove() {
    Installed& state = installed();
    if (state.program)
        QCoreApplication::removeTranslator(state.program.get());
    if (state.qt)
        QCoreApplication::removeTranslator(state.qt.get());
    state.program.reset();
    state.qt.reset();
    state.language.clear();
}

QString Language() {
    return installed().language;
}

QString HelpFolder(const QString& englishHelpFolder) {
    const QString language = Language();
    if (language.isEmpty())
        return englishHelpFolder;
    const QString local = QDir(englishHelpFolder).filePath(language);
    // The localized folder is used only when help/<language>/index.html exists; otherwise the
    // English pages are used.
    return QFileInfo(QDir(local).filePath(QStringLiteral("index.html"))).isFile() ? local : englishHelpFolder;
}

QString LocalFile(const QString& englishFile) {
    const QString language = Language();
    if (language.isEmpty())
        return englishFile;
    const QFileInfo english(englishFile);
    // "tips.txt" with the language "de" becomes "tips.de.txt" in the same folder.
    const QString local = english.dir().filePath(english.completeBaseName() + QLatin1Char('.') + language +
                                                 QLatin1Char('.') + english.suffix());
    return QFileInfo(local).isFile() ? local : englishFile;
}
} // namespace Translations
