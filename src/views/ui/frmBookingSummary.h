#pragma once

#include <QDialog>

class AppContext;
class LinkLabel;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// One booking read-only: its dates, the customer's contact details with an e-mail link, the
// guests, the boat (with the reason it is kept in a slip it does not fit) and the notes. It changes nothing itself: the
// operator's choice goes back to the opener as its answer (action()) and the opener acts on it.
class frmBookingSummary : public QDialog {
    Q_OBJECT
public:
    enum class Action { Nothing, Edit, Cancel };

    frmBookingSummary(AppContext& context, qint64 bookingId, QWidget* parent = nullptr);

    // What the operator chose; Cancel only after confirming it.
    Action action() const { return m_action; }
    qint64 bookingId() const { return m_bookingId; }

    // The address the e-mail link opens ("mailto:" and this).
    QString email() const { return m_email; }

public slots:
    void reject() override;

private:
    void loadBooking();
    void cmdEdit_Click();
    void cmdCancel_Click();
    void lblEmail_Click();

    AppContext& m_ctx;
    const qint64 m_bookingId;
    Action m_action = Action::Nothing;
    QString m_email;
    QLabel* lblConfirmDates;
    QLabel* lblConfirmContact;
    LinkLabel* lblEmail;
    QLabel* lblConfirmAdultsChildren;
    QLabel* lblConfirmBoat;
    QLabel* lblFitReason;
    QPlainTextEdit* txtBookingNotes;
    QPushButton* cmdEdit;
    QPushButton* cmdCancel;
    QPushButton* cmdClose;
};
