#pragma once

#include "platform/Progress.h"

#include <QElapsedTimer>
#include <QList>
#include <QMainWindow>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>

class AppContext;
class AdvancedCalendarPanel;
class BookChanges;
class BookingWizard;
class CustomerPanel;
class QAction;
class QLabel;
class QProgressBar;
class QToolBar;
class ReportsPanel;
class SimpleCalendarPanel;
class ViewPanel;

// The main window: toolbar, menus and the five views on top of each other in picBack.
// Every command of the program starts here and is handed to the window or view that does it.
class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(AppContext& context, QWidget* parent = nullptr);
    ~frmMain() override;

    AppContext& context() { return m_ctx; }

    // Opens the database and loads the preferences and first view. False when the database
    // cannot be opened; the operator has then been told which file was tried.
    bool Load();
    // What Load found to tell the operator once the window is up (where a new database was made),
    // handed over once.
    QString takeStartNotice() { return std::exchange(m_startNotice, QString()); }
    // The first-run questions: the tutorial, then the configuration wizard.
    void FirstRun();
    // The start-up's long work, begun once the window has painted: today's backup and the checks
    // of the file, each on a thread of its own while the operator works. What still runs after
    // about a second shows in the status bar.
    void StartBackgroundWork();
    // Whether that work is still to begin or running.
    bool workBehind() const { return m_startWhenPainted || !m_work.isEmpty(); }

    BookingWizard* picBooking() const { return m_picBooking; }
    SimpleCalendarPanel* picArrivals() const { return m_picArrivals; }
    AdvancedCalendarPanel* picCalendar() const { return m_picCalendar; }
    ReportsPanel* picReports() const { return m_picReports; }
    CustomerPanel* picCustomers() const { return m_picCustomers; }
    QWidget* picBack() const { return m_picBack; }
    // The view in front.
    QWidget* currentView() const;
    // The five views, in the order they were made.
    const QList<ViewPanel*>& views() const { return m_views; }

public slots:
    // Views.
    void AddBooking();
    void ShowSimpleCalendar();
    void RefreshSimpleCalendar();
    void JumpToToday();
    void ViewAdvancedCalendar();
    void ViewReports();
    void ViewCustomers();
    // Opens the wizard on an existing booking at its first step.
    void EditBooking(qint64 bookingId);
    // Deletes a booking and its slip links; false (after telling the operator) when it failed.
    bool DoCancel(qint64 bookingId);
    // True when the operator chose to edit the booking: the booking wizard now holds it.
    bool ShowBookingSummary(qint64 bookingId);
    // After a boat's or a slip's measures or the marina's unit or allowances changed: lists the
    // bookings whose boat no longer fits its slip, only when there are any.
    void ShowBookingsNoLongerFitting();
    // Other desks changed these rows: each view whose contents they touch reads again, the
    // operator's place kept.
    void ShowOtherDesksChanges(const BookChanges& changes);

    // Menu commands.
    void ExportCustomers();
    void ExportReservations();
    void ExportTodaysReservations();
    void RestoreBackup();
    void DoPageSetup();
    void DoPrint();
    void ConfigureWebBookings();
    void CreateWebBookingsPage();
    void FindBooking();
    void SlipNotes();
    void FindCustomer();
    void InsuranceDue();
    void MailListWizard();
    void ConfigurationWizard();
    void RegionalSettings();
    void ConfigureSlips();
    void HelpContents();
    void TipOfTheDay();
    void HelpIndex();
    void HelpSearch();
    void OnlineSupport();
    void SendFeedback();
    void About();

signals:
    // Every command announces itself by name as it starts (tests follow the routing with it).
    void commandRun(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // A palette turned dark or light gives the toolbar the pictures drawn for it and the views
    // its window colour.
    void changeEvent(QEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();
    void buildViews();
    void showOnly(QWidget* panel);
    void startWindowMove();
    void beginBackgroundWork();
    // Starts a work with the call it runs when it ends, and follows it in the status bar.
    using WorkStart = std::function<std::shared_ptr<Progress>(const std::function<void()>& ended)>;
    void followWork(const WorkStart& start, const QString& text);
    void workEnded(const std::shared_ptr<Progress>& progress);
    void drawWork();

    AppContext& m_ctx;
    QToolBar* m_toolbar = nullptr;
    QWidget* m_picBack = nullptr;
    BookingWizard* m_picBooking = nullptr;
    SimpleCalendarPanel* m_picArrivals = nullptr;
    AdvancedCalendarPanel* m_picCalendar = nullptr;
    ReportsPanel* m_picReports = nullptr;
    CustomerPanel* m_picCustomers = nullptr;
    QList<ViewPanel*> m_views;

    // Work going on behind the window, and the status bar that shows it.
    struct Running {
        std::shared_ptr<Progress> progress;
        QString text;
        QElapsedTimer since;
    };
    QList<Running> m_work;
    QLabel* m_workLabel = nullptr;
    QProgressBar* m_workBar = nullptr;
    QTimer m_workTick;
    // The notice of a lost connection to the server, and of its return.
    void showConnection(bool lost);
    QLabel* m_connectionLabel = nullptr;
    QTimer m_connectionBack;
    bool m_painted = false;
    bool m_startWhenPainted = false;
    QString m_startNotice;
};
