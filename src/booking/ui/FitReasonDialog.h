#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Asks why a boat is booked into slips it does not fit (frmFitReason). The reason is required:
// OK stays disabled while the box holds only blanks. The answer is reason() after Accepted.
class FitReasonDialog : public QDialog {
    Q_OBJECT
public:
    // misfits: one line per slip the boat does not fit, such as "B3: too long".
    FitReasonDialog(const QStringList& misfits, const QString& reason, QWidget* parent = nullptr);

    QString reason() const;

private:
    QLineEdit* m_reason;
    QPushButton* m_ok;
};
