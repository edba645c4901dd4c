#pragma once

#include <QDialog>

class AppContext;
class QComboBox;
class QPlainTextEdit;
class QPushButton;

// Bookings > Slip Notes...: the notes of one slip at a time. A change is stored as soon as the
// notes box loses the focus, so there is nothing to confirm or discard, only Close.
class frmSlipNotes : public QDialog {
    Q_OBJECT
public:
    explicit frmSlipNotes(AppContext& context, QWidget* parent = nullptr);
    ~frmSlipNotes() override;

    // Fills the slip list; the constructor calls it and shows the first slip.
    void Setup();

public slots:
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showSlip(int index);
    void storeNotes();

    AppContext& m_ctx;
    qint64 m_shownSlip = 0; // the slip whose notes the box holds
    bool m_edited = false;  // typed into since the last store
    QComboBox* lstSlips;
    QPlainTextEdit* txtNotes;
    QPushButton* cmdOk;
};
