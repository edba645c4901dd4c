#pragma once

#include <QObject>
#include <QString>

// What the mailing list wizard remembers from one run to the next while the program runs: the
// file name last accepted, offered again on the File page. Never stored in the settings. It lives
// beside the program's shared context (as a child of it), so a new context starts empty.
class MailListMemory : public QObject {
    Q_OBJECT
public:
    static MailListMemory& of(QObject& context);

    QString MailingListFileName;

private:
    explicit MailListMemory(QObject* parent) : QObject(parent) {}
};
