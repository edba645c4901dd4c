/*
 * Sets up a Qt command-line parser with three options (help, version, self-check) and the
 * program's description. parse hands it the arguments, and answer then writes the help text or the
 * version when one was asked for. answer and selfCheck read only what the last parse left, so
 * parse must come first.
 */
#include "shell/ProgramOptions.h"

#include "ancillary/ProductInfo.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {
// Shown above the option list in helpText(). It is read as Latin-1 text, so it must keep to that
// character range.
const char* const kDescription =
    "Berthwise keeps the bookings of a marina. Started without options it opens its window.\n"
    "\n"
    "The database is the server of the DBServer setting, else db.mdb in the folder of the DBPath\n"
    "setting, else db.mdb beside the program, else db.mdb in the user's data folder\n"
    "($XDG_DATA_HOME/Berthwise, or ~/.local/share/Berthwise), which the first start makes.\n"
    "The settings are in $XDG_CONFIG_HOME/Moorwell.conf (usually ~/.config/Moorwell.conf).\n"
    "berthwise-export writes the exports from the command line, berthwise-admin sets up a server\n"
    "database for several desks.";
} // namespace

ProgramOptions::ProgramOptions()
    : m_help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Shows this help.")),
      m_version({QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Shows the version.")),
      m_selfCheck(QStringLiteral("self-check"),
                  QStringLiteral("Prints where the help, the tips, the template and the database are, and exits "
                                 "non-zero when something is missing.")) {
    // Qt's own options are words after one dash (-platform, -reverse): read as one letter each,
    // -stylesheet would ask for the help.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    m_parser.setApplicationDescription(QString::fromLatin1(kDescription));
    m_parser.addOption(m_help);
    m_parser.addOption(m_version);
    m_parser.addOption(m_selfCheck);
}

// Unlike QCommandLineParser::process, this neither prints nor exits. Unknown options only make it
// return false, which leaves the caller to choose how to refuse.
bool ProgramOptions::parse(const QStringList& arguments) {
    return m_parser.parse(arguments);
}

bool ProgramOptions::answer(QTextStream& out) const {
    // Help is checked before version, so "-h -v" writes only the help text.
    if (m_parser.isSet(m_help)) {
        out << m_parser.helpText();
        return true;
    }
    if (m_parser.isSet(m_version)) {
        out << ProductInfo::ProductName << ' ' << ProductInfo::VersionNumber << '\n';
        return true;
    }
    // Also false when only --self-check was given; the caller reads that through selfCheck().
    return false;
}
