#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

class QTextStream;

// The window program's command line. It is read twice: first by a bare core application, so that
// --help and --version answer on the terminal without a display (over ssh, in a script), then
// after the window application has taken Qt's own options (-platform, -style...), when anything
// left that is unknown is refused.
class ProgramOptions {
public:
    ProgramOptions();

    // False when an option is unknown or lacks its value; errorText() says which.
    bool parse(const QStringList& arguments);
    QString errorText() const { return m_parser.errorText(); }

    // Writes the help or the version when asked for and returns true: the program then ends.
    bool answer(QTextStream& out) const;
    bool selfCheck() const { return m_parser.isSet(m_selfCheck); }

private:
    QCommandLineParser m_parser;
    QCommandLineOption m_help;
    QCommandLineOption m_version;
    QCommandLineOption m_selfCheck;
};
