#pragma once

#include <QObject>

class QDateTimeEdit;

// Lets an operator type a date (or time) in a picker as it is written, "6/14/2026": the picker
// moves on to the next part by itself once a part is complete, and would then take the
// separator typed next as one more step, landing the day in the year. A separator right after
// such a move is taken as read. Tab and Shift+Tab leave the picker for the next control rather
// than stopping at each part; the arrow keys move between the parts.
class DateTyping : public QObject {
    Q_OBJECT
public:
    // Watches the picker for as long as it lives.
    static void install(QDateTimeEdit* picker);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit DateTyping(QDateTimeEdit* picker);

    QDateTimeEdit* m_picker;
    bool m_movedOn = false;
    bool m_forwarding = false;
};
