#pragma once

#include <QDialog>
#include <QTimer>

#include <functional>

class QFrame;
class QLabel;

// The window that opens the program. While it is up it loads the main window behind it, and it
// closes itself after a moment, or at once on a key or a click.
class frmSplash : public QDialog {
    Q_OBJECT
public:
    // loadMain runs the main window's load; false when it failed (the splash then closes at once).
    explicit frmSplash(std::function<bool()> loadMain, QWidget* parent = nullptr);

    // Shows the splash modally and returns when it has closed.
    static void ShowSplash(const std::function<bool()>& loadMain);

    QFrame* Frame1 = nullptr;
    QLabel* lblCompanyProduct = nullptr;
    QLabel* lblProductName = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblPlatform = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadTick();

    std::function<bool()> m_loadMain;
    bool m_loadTried = false;
};
