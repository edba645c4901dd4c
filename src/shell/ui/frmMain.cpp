/*
 * Builds the main window: five view panels stacked in one place with one shown at a time, a
 * toolbar and the menus, and it opens the database in Load. Startup code calls Load, then
 * StartBackgroundWork, which waits for the window's first paint before starting the database check
 * and the daily backup. followWork records each running job, and drawWork shows in the status bar
 * the first job that has run for a second; the connection notice from showConnection shares that
 * status bar. Commands run from the toolbar and menus emit commandRun with their name, then bring
 * a view forward or hand the work to a command module.
 */
#include "shell/ui/frmMain.h"

#include "ancillary/ui/AncillaryCommands.h"
#include "ancillary/ui/PrintCommands.h"
#include "boats/ui/frmInsuranceDue.h"
#include "boats/ui/frmNoLongerFit.h"
#include "booking/ui/BookingWizard.h"
#include "config/ui/ConfigCommands.h"
#include "config/ui/ConfigWizardCommands.h"
#include "context/AppContext.h"
#include "context/SettingKeys.h"
#include "customers/ui/CustomerCommands.h"
#include "customers/ui/CustomerPanel.h"
#include "data/BookingDeletion.h"
#include "exports/ui/ExportCommands.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/InstallLayout.h"
#include "platform/ProgramTitle.h"
#include "platform/Translations.h"
#include "platform/ui/Accessibility.h"
#include "platform/ui/EditActions.h"
#include "platform/ui/Help.h"
#include "platform/ui/LongWork.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"
#include "platform/ui/ScreenFit.h"
#include "reports/ui/ReportsPanel.h"
#include "shell/Startup.h"
#include "shell/ui/BackupCommands.h"
#include "shell/ui/DatabaseStart.h"
#include "shell/ui/ProgramIcons.h"
#include "views/ui/AdvancedCalendarPanel.h"
#include "views/ui/BookingCommands.h"
#include "views/ui/SimpleCalendarPanel.h"
#include "web/ui/WebCommands.h"

#include <optional>

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

namespace {
// The window's designed size, 12090 by 8970 twips, at 15 twips a pixel.
constexpr int kDesignWidth = 806;
constexpr int kDesignHeight = 598;

// The Edit menu acts on whichever widget has keyboard focus when the item is chosen, so the same
// Cut or Paste serves the fields of every view.
void editFocused(EditActions::Command command) {
    EditActions::apply(QApplication::focusWidget(), command);
}
} // namespace

// The views are built before the toolbar and menus, and Accessibility::nameFields runs only after
// all three, once every child widget exists.
frmMain::frmMain(AppContext& context, QWidget* parent) : QMainWindow(parent), m_ctx(context) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(ProgramTitle);
    setWindowIcon(ProgramIcons::application());
    // The window starts at the design size; keepOnScreen below may then move it or shrink it.
    resize(kDesignWidth, kDesignHeight);
    Accessibility::letCtrlTabLeaveViews();
    buildViews();
    buildToolbar();
    buildMenus();
    Accessibility::nameFields(this);
    // Centred on the screen, and no larger than its work area (larger fonts make the contents
    // ask for more).
    ScreenFit::keepOnScreen(this);
}

frmMain::~frmMain() {
    // Closing the program mid-backup stops the copy; what was half-written goes with it.
    LongWork::finishAll();
}

// Makes a dark backdrop, places the five panels on it in one grid cell, connects each panel's
// requests to this window's commands and the context's database signals, and starts with the day's
// list in front.
void frmMain::buildViews() {
    m_picBack = new QWidget(this);
    m_picBack->setObjectName(QStringLiteral("picBack"));
    m_picBack->setAutoFillBackground(true);
    QPalette dark = m_picBack->palette();
    dark.setColor(QPalette::Window, QColor(0x40, 0x40, 0x40));
    m_picBack->setPalette(dark);
    // Clicks on the backdrop itself go through eventFilter, which turns a left press into a window
    // move.
    m_picBack->installEventFilter(this);

    m_picBooking = new BookingWizard(m_ctx, m_picBack);
    m_picArrivals = new SimpleCalendarPanel(m_ctx, m_picBack);
    m_picCalendar = new AdvancedCalendarPanel(m_ctx, m_picBack);
    m_picReports = new ReportsPanel(m_ctx, m_picBack);
    m_picCustomers = new CustomerPanel(m_ctx, m_picBack);
    // Changed boat measures can leave boats in slips they no longer fit, so the list of such
    // bookings follows at once.
    connect(m_picCustomers, &CustomerPanel::boatMeasuresChanged, this, &frmMain::ShowBookingsNoLongerFitting);
    // showOnly, currentView, the reloads, the change handling and the palette refresh all walk
    // this list, so every panel must be in it.
    m_views = {m_picBooking, m_picArrivals, m_picCalendar, m_picReports, m_picCustomers};

    // What the views ask for is done here, where every view is at hand.
    m_picBooking->setCustomerPicker([this](const QString& firstName, const QString& lastName) {
        return CustomerCommands::PickCustomer(m_ctx, this, firstName, lastName);
    });
    // The wizard's buttons go out of sight with it: the keyboard goes on to the day's list.
    connect(m_picBooking, &BookingWizard::finished, this, [this] {
        RefreshSimpleCalendar();
        m_picArrivals->focusList();
    });
    connect(m_picArrivals, &SimpleCalendarPanel::addRequested, this, &frmMain::AddBooking);
    connect(m_picArrivals, &SimpleCalendarPanel::editRequested, this, &frmMain::EditBooking);
    connect(m_picArrivals, &SimpleCalendarPanel::summaryRequested, this, &frmMain::ShowBookingSummary);
    // The list is redrawn after a cancel whether or not the removal worked; on failure DoCancel
    // has already shown the error.
    connect(m_picArrivals, &SimpleCalendarPanel::cancelRequested, this, [this](qint64 id) {
        DoCancel(id);
        RefreshSimpleCalendar();
    });
    connect(m_picCalendar, &AdvancedCalendarPanel::summaryRequested, this, &frmMain::ShowBookingSummary);
    connect(&m_ctx, &AppContext::databaseChanged, this, &frmMain::ShowOtherDesksChanges);
    // Each view lets go of the database before it closes, so none goes on reading from a database
    // that is going away.
    connect(&m_ctx, &AppContext::databaseClosing, this, [this] {
        for (ViewPanel* view : std::as_const(m_views))
            view->releaseDatabase();
    });
    // A server that went away is told once, by the command that first failed for it; the commands
    // after it fail in the same words while the notice below says that the desk is reconnecting.
    MessageBox::tellOnce(Database::connectionLostMessage());
    // Both signals show the label: on a loss it stays up, and on a restore the timer below hides
    // it again.
    connect(&m_ctx, &AppContext::connectionLost, this, [this] { showConnection(true); });
    connect(&m_ctx, &AppContext::connectionRestored, this, [this] { showConnection(false); });
    // Single-shot, 5000 ms: "Connected to the server again" stays for five seconds, then the label
    // hides and drawWork decides whether the status bar still has anything to show.
    m_connectionBack.setSingleShot(true);
    m_connectionBack.setInterval(5000);
    connect(&m_connectionBack, &QTimer::timeout, this, [this] {
        m_connectionLabel->hide();
        drawWork();
    });

    // The five views lie on top of each other in the same place, each filling the view area.
    auto* layout = new QGridLayout(m_picBack);
    layout->setContentsMargins(12, 12, 12, 12);
    // Child widgets inherit the backdrop's dark palette, so each panel is given the application's
    // window colour again and only the 12-pixel margin around it stays dark.
    for (ViewPanel* panel : std::as_const(m_views)) {
        QPalette light = panel->palette();
        light.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
        panel->setPalette(light);
        // Every panel goes into cell 0,0, so they overlap, and the visibility that showOnly sets
        // decides which one is seen.
        layout->addWidget(panel, 0, 0);
    }
    // The window moves when dragged by these headings, as by its title bar.
    m_picArrivals->heading()->installEventFilter(this);
    m_picBooking->heading()->installEventFilter(this);
    m_picCalendar->heading()->installEventFilter(this);
    setCentralWidget(m_picBack);
    showOnly(m_picArrivals);
}

// The toolbar cannot be moved and shows 32-pixel icons with their text underneath. It holds one
// action for each entry in buttons, in table order.
void frmMain::buildToolbar() {
    m_toolbar = addToolBar(tr("Toolbar"));
    m_toolbar->setObjectName(QStringLiteral("Toolbar"));
    m_toolbar->setMovable(false);
    m_toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_toolbar->setIconSize(QSize(32, 32));

    // Each entry holds a button's untranslated name and the member function it triggers.
    struct Button {
        const char* key;
        void (frmMain::*run)();
    };
    // QT_TRANSLATE_NOOP only marks each name for translation under the frmMain context;
    // tr(button.key) below translates it at run time, and the key itself stays English.
    const Button buttons[] = {{QT_TRANSLATE_NOOP("frmMain", "Add Reservation"), &frmMain::AddBooking},
                              {QT_TRANSLATE_NOOP("frmMain", "Calendar"), &frmMain::ShowSimpleCalendar},
                              {QT_TRANSLATE_NOOP("frmMain", "Advanced Calendar"), &frmMain::ViewAdvancedCalendar},
                              {QT_TRANSLATE_NOOP("frmMain", "View Customers"), &frmMain::ViewCustomers},
                              {QT_TRANSLATE_NOOP("frmMain", "Reports"), &frmMain::ViewReports},
                              {QT_TRANSLATE_NOOP("frmMain", "Find"), &frmMain::FindCustomer},
                              {QT_TRANSLATE_NOOP("frmMain", "Web Bookings"), &frmMain::ConfigureWebBookings}};
    for (const Button& button : buttons) {
        const QString key = QString::fromLatin1(button.key);
        // The English name picks the picture and names the button; the operator reads it translated.
        auto* action = new QAction(ProgramIcons::toolbar(key), tr(button.key), this);
        // The English key is stored on the action so that changeEvent can fetch the picture again
        // after a palette change without going through the translated caption.
        action->setProperty("picture", key);
        // The object name is "tb" plus the key with its spaces removed; for example "Add
        // Reservation" becomes "tbAddReservation".
        action->setObjectName(QStringLiteral("tb") + QString(key).remove(QLatin1Char(' ')));
        if (key == QLatin1String("Advanced Calendar"))
            action->setToolTip(tr("View Advanced Calendar"));
        connect(action, &QAction::triggered, this, button.run);
        m_toolbar->addAction(action);
        // Find gets a drop-down menu: the button itself finds a customer, and its arrow offers a
        // choice of customer or reservation.
        if (key == QLatin1String("Find")) {
            auto* menu = new QMenu(this);
            menu->setObjectName(QStringLiteral("tbFindMenu"));
            QAction* customer = menu->addAction(tr("Customer..."));
            customer->setObjectName(QStringLiteral("tbFindCustomer"));
            connect(customer, &QAction::triggered, this, &frmMain::FindCustomer);
            QAction* reservation = menu->addAction(tr("Reservation..."));
            reservation->setObjectName(QStringLiteral("tbFindReservation"));
            connect(reservation, &QAction::triggered, this, &frmMain::FindBooking);
            action->setMenu(menu);
            // widgetForAction gives a button only for an action already on the toolbar, so the
            // popup mode is set after addAction.
            if (auto* tool = qobject_cast<QToolButton*>(m_toolbar->widgetForAction(action)))
                tool->setPopupMode(QToolButton::MenuButtonPopup);
        }
    }
}

// Builds seven menus from tables. Each Item holds an object name, a caption marked for
// translation, an optional shortcut and the function to run.
void frmMain::buildMenus() {
    struct Item {
        const char* name;
        const char* caption;
        const char* shortcut;
        std::function<void()> run;
    };
    auto addMenu = [this](const char* menuName, const char* caption, const QList<Item>& items) {
        QMenu* menu = menuBar()->addMenu(tr(caption));
        menu->setObjectName(QString::fromUtf8(menuName));
        for (const Item& item : items) {
            // An item with a null caption becomes a separator; the separator constant below has
            // every field empty.
            if (!item.caption) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(tr(item.caption));
            action->setObjectName(QString::fromUtf8(item.name));
            // The shortcut text is read by QKeySequence in its portable form, for example
            // "Ctrl+P".
            if (item.shortcut)
                action->setShortcut(QKeySequence(QString::fromUtf8(item.shortcut)));
            connect(action, &QAction::triggered, this, item.run);
        }
    };
    // Used between groups of items; only its null caption matters to addMenu.
    const Item separator{nullptr, nullptr, nullptr, {}};

    // Exit calls close(), so it ends the program the same way as closing the window.
    addMenu("mnuFile", QT_TRANSLATE_NOOP("frmMain", "&File"),
            {{"mnuFileExportCustomers", QT_TRANSLATE_NOOP("frmMain", "Export &Customers..."), nullptr,
              [this] { ExportCustomers(); }},
             {"mnuFileExportResCSV", QT_TRANSLATE_NOOP("frmMain", "Export &Reservations..."), nullptr,
              [this] { ExportReservations(); }},
             {"mnuFileExportTodayRes", QT_TRANSLATE_NOOP("frmMain", "Export &Today's Reservations..."), nullptr,
              [this] { ExportTodaysReservations(); }},
             separator,
             {"mnuFileRestoreBackup", QT_TRANSLATE_NOOP("frmMain", "Restore &Backup..."), nullptr,
              [this] { RestoreBackup(); }},
             separator,
             {"mnuFilePageSetup", QT_TRANSLATE_NOOP("frmMain", "Page &Setup..."), nullptr, [this] { DoPageSetup(); }},
             {"mnuFilePrint", QT_TRANSLATE_NOOP("frmMain", "&Print..."), "Ctrl+P", [this] { DoPrint(); }},
             separator,
             {"mnuFileExit", QT_TRANSLATE_NOOP("frmMain", "E&xit"), "Ctrl+Q", [this] { close(); }}});

    // The Edit items capture nothing from this window: each acts on the focused widget at the
    // moment it is chosen.
    addMenu(
        "mnuEdit", QT_TRANSLATE_NOOP("frmMain", "&Edit"),
        {{"mnuEditUndo", QT_TRANSLATE_NOOP("frmMain", "&Undo"), nullptr,
          [] { editFocused(EditActions::Command::Undo); }},
         separator,
         {"mnuEditCut", QT_TRANSLATE_NOOP("frmMain", "Cu&t"), nullptr, [] { editFocused(EditActions::Command::Cut); }},
         {"mnuEditCopy", QT_TRANSLATE_NOOP("frmMain", "&Copy"), nullptr,
          [] { editFocused(EditActions::Command::Copy); }},
         {"mnuEditPaste", QT_TRANSLATE_NOOP("frmMain", "&Paste"), nullptr,
          [] { editFocused(EditActions::Command::Paste); }},
         separator,
         {"mnuEditClear", QT_TRANSLATE_NOOP("frmMain", "Cle&ar"), nullptr,
          [] { editFocused(EditActions::Command::Clear); }},
         {"mnuEditSelectAll", QT_TRANSLATE_NOOP("frmMain", "Select A&ll"), nullptr,
          [] { editFocused(EditActions::Command::SelectAll); }}});

    addMenu("mnuWeb", QT_TRANSLATE_NOOP("frmMain", "&Web Bookings"),
            {{"mnuWebConfig", QT_TRANSLATE_NOOP("frmMain", "&Configure Web Bookings..."), nullptr,
              [this] { ConfigureWebBookings(); }},
             separator,
             {"mnuWebCreatePage", QT_TRANSLATE_NOOP("frmMain", "Create Web Bookings &Page..."), nullptr,
              [this] { CreateWebBookingsPage(); }}});

    addMenu(
        "mnuReservation", QT_TRANSLATE_NOOP("frmMain", "&Bookings"),
        {{"mnuReservationAdd", QT_TRANSLATE_NOOP("frmMain", "&Add Booking"), "Ctrl+B", [this] { AddBooking(); }},
         {"mnuReservationFind", QT_TRANSLATE_NOOP("frmMain", "&Find Booking..."), "Ctrl+F", [this] { FindBooking(); }},
         {"mnuReports", QT_TRANSLATE_NOOP("frmMain", "View &Reports"), nullptr, [this] { ViewReports(); }},
         separator,
         {"mnuCalendar", QT_TRANSLATE_NOOP("frmMain", "View Advanced &Calendar"), "Ctrl+D",
          [this] { ViewAdvancedCalendar(); }},
         {"mnuCalendarSimple", QT_TRANSLATE_NOOP("frmMain", "View &Simple Calendar"), "Ctrl+S",
          [this] { ShowSimpleCalendar(); }},
         separator,
         {"mnuBookingsSlipNotes", QT_TRANSLATE_NOOP("frmMain", "Slip &Notes..."), nullptr, [this] { SlipNotes(); }},
         separator,
         {"mnuReservationToday", QT_TRANSLATE_NOOP("frmMain", "Jump to &Today..."), "Ctrl+T",
          [this] { JumpToToday(); }}});

    addMenu(
        "mnuCustomers", QT_TRANSLATE_NOOP("frmMain", "&Customers"),
        {{"mnuCustomersView", QT_TRANSLATE_NOOP("frmMain", "&View Customers"), "Ctrl+O", [this] { ViewCustomers(); }},
         {"mnuCustomerFind", QT_TRANSLATE_NOOP("frmMain", "&Find Customer..."), "Ctrl+M", [this] { FindCustomer(); }},
         {"mnuCustomerInsuranceDue", QT_TRANSLATE_NOOP("frmMain", "Insurance &Due..."), nullptr,
          [this] { InsuranceDue(); }},
         separator,
         {"mnuCustMailingList", QT_TRANSLATE_NOOP("frmMain", "Email Mailing List Wizard..."), nullptr,
          [this] { MailListWizard(); }}});

    addMenu("mnuConfigure", QT_TRANSLATE_NOOP("frmMain", "C&onfigure"),
            {{"mnuConfigureWizard", QT_TRANSLATE_NOOP("frmMain", "&Configuration Wizard..."), nullptr,
              [this] { ConfigurationWizard(); }},
             separator,
             {"mnuConfigureTerminology", QT_TRANSLATE_NOOP("frmMain", "&Regional Settings..."), nullptr,
              [this] { RegionalSettings(); }},
             {"mnuConfigureSlips", QT_TRANSLATE_NOOP("frmMain", "&Slips..."), nullptr, [this] { ConfigureSlips(); }}});

    // F1 opens the help contents, the same as the first item of this menu.
    addMenu(
        "mnuHelp", QT_TRANSLATE_NOOP("frmMain", "&Help"),
        {{"mnuHelpContents", QT_TRANSLATE_NOOP("frmMain", "&Contents..."), "F1", [this] { HelpContents(); }},
         {"mnuHelpTipOfTheDay", QT_TRANSLATE_NOOP("frmMain", "Tip of the &Day..."), nullptr, [this] { TipOfTheDay(); }},
         {"mnuHelpIndex", QT_TRANSLATE_NOOP("frmMain", "&Index..."), nullptr, [this] { HelpIndex(); }},
         {"mnuHelpSearch", QT_TRANSLATE_NOOP("frmMain", "&Search..."), nullptr, [this] { HelpSearch(); }},
         separator,
         {"mnuHelpSupport", QT_TRANSLATE_NOOP("frmMain", "&Online Support"), nullptr, [this] { OnlineSupport(); }},
         {"mnuHelpFeedback", QT_TRANSLATE_NOOP("frmMain", "Send &Feedback"), nullptr, [this] { SendFeedback(); }},
         separator,
         {"mnuAbout", QT_TRANSLATE_NOOP("frmMain", "&About..."), nullptr, [this] { About(); }}});
}

// Returns false when no database could be opened, and the start then ends. The location is the
// server address from the settings when there is one, otherwise the database file in a folder that
// DatabaseStart prepares; that preparation may leave a notice that takeStartNotice hands out
// later.
bool frmMain::Load() {
    // Database folder and connection; without them nothing else can run.
    // A server database shared by several desks, else db.mdb in the database folder.
    QString location = Startup::ServerAddress(m_ctx.settings());
    if (location.isEmpty()) {
        const QString folder = DatabaseStart::PrepareFolder(m_ctx, this, &m_startNotice);
        // An empty folder means there is nothing to open, and the start ends.
        if (folder.isEmpty())
            return false;
        location = Startup::DatabaseFile(folder);
    }
    QString error;
    QStringList warnings;
    // The checks that read the whole file wait until the window is up (StartBackgroundWork).
    std::unique_ptr<Database> db = Database::open(location, &error, &warnings, Database::Checks::Later);
    // A lambda, so the message always uses the error from the latest attempt, including the one
    // made after a restore.
    const auto failure = [&] {
        return tr("Unable to open database %1\n\n%2").arg(Database::displayName(location), error);
    };
    if (!db) {
        // A damaged file is what the backups are for: the start offers one instead of only ending.
        switch (BackupCommands::OfferRestoreAtStart(location, failure(), this)) {
        case BackupCommands::StartRestore::NotRestored:
            return false;
        case BackupCommands::StartRestore::Restored:
            db = Database::open(location, &error, &warnings, Database::Checks::Later);
            break;
        case BackupCommands::StartRestore::NotOffered:
            break;
        }
    }
    // Reached when both the first open and any open after a restore have failed: the error is
    // shown once and the start ends.
    if (!db) {
        MessageBox::show(this, failure(), MessageBox::Critical, MessageBox::Ok);
        return false;
    }
    // The context takes ownership of the database. Warnings from opening are shown only after it
    // is in place, and they do not stop the start.
    m_ctx.setDatabase(std::move(db));
    if (!warnings.isEmpty())
        MessageBox::exclamation(this, warnings.join(QLatin1Char('\n')));

    // The help folder comes from the program folder, through the share folder and its help folder,
    // to the folder for the current translation.
    Help::setHelpFolder(
        Translations::HelpFolder(InstallLayout::HelpFolder(InstallLayout::ShareFolder(m_ctx.programDir()))));
    // These flags are set on every load, so each wizard shows its welcome page on its first run
    // after the database opens.
    m_ctx.ShowWizardWelcome = true;
    m_ctx.ShowWebWizardWelcome = true;
    m_ctx.ShowMailListWelcome = true;
    // Today's reservations in front; the views behind read what they show when they open.
    m_picArrivals->setDate(Clock::today());
    showOnly(m_picArrivals);
    // The date is set first, so the day's list reads today when every view reloads from the new
    // database.
    for (ViewPanel* view : std::as_const(m_views))
        view->reload();
    return true;
}

// Yes opens help page 3 and runs the configuration wizard once the help has closed. No and Cancel
// both lead on to a second question about the wizard alone.
void frmMain::FirstRun() {
    const MessageBox::Button answer = MessageBox::question(
        this,
        tr("We've noticed that this is the first time you have launched Quaylo Berthwise. You may find "
           "it useful to follow the getting started tutorial. Would you like to view it now?"),
        MessageBox::Yes | MessageBox::No | MessageBox::Cancel);
    if (answer == MessageBox::Yes) {
        // The wizard modal over the tutorial would leave the page unreadable behind it: it comes
        // once the operator has closed the help.
        Help::showContextThen(this, 3, [this] { ConfigurationWizard(); });
        return;
    }
    if (MessageBox::question(this, tr("Would you like to run the 'Configuration Wizard' now?"),
                             MessageBox::Yes | MessageBox::No | MessageBox::Cancel) == MessageBox::Yes)
        ConfigurationWizard();
}

// Startup calls this after show(). If the window has already painted, the work starts now;
// otherwise the next paintEvent starts it.
void frmMain::StartBackgroundWork() {
    m_startWhenPainted = true;
    if (m_painted)
        beginBackgroundWork();
}

// Each paint after a request queues beginBackgroundWork with a zero timer, so the work starts once
// this paint has finished rather than inside it.
void frmMain::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    m_painted = true;
    if (m_startWhenPainted)
        QTimer::singleShot(0, this, &frmMain::beginBackgroundWork);
}

void frmMain::beginBackgroundWork() {
    // std::exchange clears the flag, so when several paints have queued calls, only the first one
    // starts the work.
    if (!std::exchange(m_startWhenPainted, false))
        return; // begun already by an earlier paint
    // The whole-file check is started first, then the daily backup. The check can call
    // RestoreBackup when it finds a problem.
    followWork(
        [this](const std::function<void()>& ended) {
            return BackupCommands::CheckFile(m_ctx, this, ended, [this] { RestoreBackup(); });
        },
        tr("Checking the database..."));
    followWork([this](const std::function<void()>& ended) { return BackupCommands::DailyBackup(m_ctx, this, ended); },
               tr("Making today's backup..."));
}

// start receives the ended callback and returns the job's Progress. The callback reads the
// Progress through a shared holder that is filled only after start returns. The QPointer makes an
// end that comes after the window is gone do nothing.
void frmMain::followWork(const WorkStart& start, const QString& text) {
    auto progress = std::make_shared<std::shared_ptr<Progress>>();
    const QPointer<frmMain> self(this);
    *progress = start([self, progress] {
        if (self)
            self->workEnded(*progress);
    });
    // A null Progress means no job was started, so nothing is recorded or shown.
    if (!*progress)
        return;
    Running running{*progress, text, {}};
    running.since.start();
    m_work << running;
    // The label and bar are made once, on the first job. The status bar is hidden at once;
    // drawWork shows it only when a job has run long enough.
    if (!m_workLabel) {
        m_workLabel = new QLabel(this);
        m_workLabel->setObjectName(QStringLiteral("lblBackgroundWork"));
        m_workBar = new QProgressBar(this);
        m_workBar->setObjectName(QStringLiteral("barBackgroundWork"));
        m_workBar->setMaximumWidth(160);
        m_workBar->setTextVisible(false);
        statusBar()->addPermanentWidget(m_workLabel);
        statusBar()->addPermanentWidget(m_workBar);
        statusBar()->hide();
        // Every 200 ms the progress is redrawn and any job that has passed one second comes into
        // view.
        m_workTick.setInterval(200);
        connect(&m_workTick, &QTimer::timeout, this, &frmMain::drawWork);
    }
    m_workTick.start();
}

// The ended job is found by its Progress pointer; the redraw that follows may hide the status bar.
void frmMain::workEnded(const std::shared_ptr<Progress>& progress) {
    m_work.removeIf([&](const Running& r) { return r.progress == progress; });
    drawWork();
}

// The label is created on first use. A loss stops any pending hide so that the reconnecting text
// stays up, and a restore calls tellAgain so that the next loss is reported once more.
void frmMain::showConnection(bool lost) {
    if (!m_connectionLabel) {
        m_connectionLabel = new QLabel(this);
        m_connectionLabel->setObjectName(QStringLiteral("lblConnection"));
        statusBar()->addPermanentWidget(m_connectionLabel);
    }
    if (lost) {
        m_connectionBack.stop();
        m_connectionLabel->setText(tr("No connection to the server: reconnecting by itself..."));
    } else {
        MessageBox::tellAgain(Database::connectionLostMessage());
        m_connectionLabel->setText(tr("Connected to the server again."));
        m_connectionBack.start();
    }
    m_connectionLabel->show();
    statusBar()->show();
}

// Shows the first listed job that has run for at least 1000 ms, so short jobs never appear. With
// nothing to show it hides the work widgets, stops the tick only when the list is empty, and hides
// the status bar unless the connection label is still up.
void frmMain::drawWork() {
    // Work ended for good before it could say so (a restore finishes it first) is over too.
    if (!LongWork::busy())
        m_work.clear();
    QList<Running>::const_iterator shown =
        std::find_if(m_work.cbegin(), m_work.cend(), [](const Running& r) { return r.since.elapsed() >= 1000; });
    if (shown == m_work.cend()) {
        if (m_work.isEmpty())
            m_workTick.stop();
        if (m_workLabel) {
            m_workLabel->hide();
            m_workBar->hide();
        }
        if (!m_connectionLabel || m_connectionLabel->isHidden())
            statusBar()->hide();
        return;
    }
    m_workLabel->show();
    m_workBar->show();
    m_workLabel->setText(shown->text);
    const int permille = shown->progress->permille();
    // A negative permille gives the range 0 to 0, which the bar draws as busy with no amount.
    // Otherwise the range is 0 to 1000, so a permille of 250 fills a quarter of the bar.
    m_workBar->setRange(0, permille < 0 ? 0 : 1000);
    if (permille >= 0)
        m_workBar->setValue(permille);
    statusBar()->show();
}

// Returns the first panel in m_views that is not hidden. Since showOnly keeps exactly one visible,
// this is the panel in front.
QWidget* frmMain::currentView() const {
    for (ViewPanel* panel : m_views)
        if (!panel->isHidden())
            return panel;
    return nullptr;
}

// Hides every other panel, then shows and raises the given one; panel must not be null.
void frmMain::showOnly(QWidget* panel) {
    for (ViewPanel* p : std::as_const(m_views))
        if (p != panel)
            p->hide();
    panel->show();
    panel->raise();
}

void frmMain::AddBooking() {
    emit commandRun(QStringLiteral("AddBooking"));
    showOnly(m_picBooking);
    m_picBooking->AddBooking();
}

void frmMain::EditBooking(qint64 bookingId) {
    emit commandRun(QStringLiteral("EditBooking"));
    showOnly(m_picBooking);
    m_picBooking->EditBooking(bookingId);
}

void frmMain::ShowSimpleCalendar() {
    emit commandRun(QStringLiteral("ShowSimpleCalendar"));
    showOnly(m_picArrivals);
    m_picArrivals->focusCalendar();
}

void frmMain::RefreshSimpleCalendar() {
    showOnly(m_picArrivals);
    m_picArrivals->RefreshSimpleCalendar();
    showOnly(m_picArrivals);
}

// The date is set before the refresh so that the list reads today; ShowSimpleCalendar then puts
// focus on the calendar.
void frmMain::JumpToToday() {
    emit commandRun(QStringLiteral("JumpToToday"));
    m_picArrivals->setDate(Clock::today());
    RefreshSimpleCalendar();
    ShowSimpleCalendar();
}

// The calendar is refreshed while still behind, before it is shown.
void frmMain::ViewAdvancedCalendar() {
    emit commandRun(QStringLiteral("ViewAdvancedCalendar"));
    m_picCalendar->Refresh();
    showOnly(m_picCalendar);
}

void frmMain::ViewReports() {
    emit commandRun(QStringLiteral("ViewReports"));
    showOnly(m_picReports);
    m_picReports->ShowReports();
}

void frmMain::ViewCustomers() {
    emit commandRun(QStringLiteral("ViewCustomers"));
    showOnly(m_picCustomers);
    m_picCustomers->focusList();
    m_picCustomers->RefreshCustomerScreen(1, 0);
}

// Returns true when the booking was removed. On failure the reason is shown here, so callers need
// not report it.
bool frmMain::DoCancel(qint64 bookingId) {
    QString error;
    if (BookingDeletion::removeBooking(m_ctx.db(), bookingId, &error))
        return true;
    MessageBox::critical(this, tr("The booking could not be cancelled.\n\n%1").arg(error));
    return false;
}

// Returns true only when the operator chose Edit, which brings the booking wizard forward;
// ShowBookingsNoLongerFitting uses that to close its list.
bool frmMain::ShowBookingSummary(qint64 bookingId) {
    // The summary asked for confirmation itself before answering "cancel".
    switch (BookingCommands::ShowSummary(m_ctx, this, bookingId)) {
    case frmBookingSummary::Action::Edit:
        EditBooking(bookingId);
        return true;
    case frmBookingSummary::Action::Cancel:
        DoCancel(bookingId);
        RefreshSimpleCalendar();
        break;
    case frmBookingSummary::Action::Nothing:
        break;
    }
    return false;
}

// Changes that arrive while no database is set are ignored.
void frmMain::ShowOtherDesksChanges(const BookChanges& changes) {
    if (!m_ctx.hasDatabase())
        return;
    // Each view knows what it shows, and whether it follows the book while behind the others.
    for (ViewPanel* view : std::as_const(m_views))
        view->followChanges(changes);
}

void frmMain::ExportCustomers() {
    emit commandRun(QStringLiteral("ExportCustomers"));
    ExportCommands::ExportCustomers(m_ctx, this);
}
void frmMain::ExportReservations() {
    emit commandRun(QStringLiteral("ExportReservations"));
    ExportCommands::ExportReservations(m_ctx, this);
}
void frmMain::ExportTodaysReservations() {
    emit commandRun(QStringLiteral("ExportTodaysReservations"));
    ExportCommands::ExportTodaysReservations(m_ctx, this);
}
void frmMain::RestoreBackup() {
    emit commandRun(QStringLiteral("RestoreBackup"));
    // Every view read the database that was replaced: each reads the restored one afresh.
    BackupCommands::RestoreBackup(m_ctx, this, [this] {
        showOnly(m_picArrivals);
        for (ViewPanel* view : std::as_const(m_views))
            view->reload();
    });
}
void frmMain::DoPageSetup() {
    emit commandRun(QStringLiteral("DoPageSetup"));
    PrintCommands::DoPageSetup(this);
}
void frmMain::DoPrint() {
    emit commandRun(QStringLiteral("DoPrint"));
    // Prints whichever view is in front.
    PrintCommands::DoPrint(this, currentView());
}
void frmMain::ConfigureWebBookings() {
    emit commandRun(QStringLiteral("ConfigureWebBookings"));
    WebCommands::ConfigureWebBookings(m_ctx, this);
}
void frmMain::CreateWebBookingsPage() {
    emit commandRun(QStringLiteral("CreateWebBookingsPage"));
    WebCommands::CreateWebBookingsPage(m_ctx, this);
}
void frmMain::MailListWizard() {
    emit commandRun(QStringLiteral("MailListWizard"));
    ExportCommands::MailListWizard(m_ctx, this);
}
void frmMain::ConfigurationWizard() {
    emit commandRun(QStringLiteral("ConfigurationWizard"));
    // Removed slips take their bookings with them; the calendars must not go on showing those.
    if (ConfigWizardCommands::ConfigurationWizard(m_ctx, this)) {
        m_picCalendar->Refresh();
        m_picArrivals->RefreshSimpleCalendar();
        ShowBookingsNoLongerFitting();
    }
}
void frmMain::RegionalSettings() {
    emit commandRun(QStringLiteral("RegionalSettings"));
    // New allowances (or a unit whose rounding moved a size) may leave boats in slips they no
    // longer fit.
    if (ConfigWizardCommands::RegionalSettings(m_ctx, this))
        ShowBookingsNoLongerFitting();
}
// The dialog lives on the stack and is destroyed when this method returns, along with its
// connection.
void frmMain::ShowBookingsNoLongerFitting() {
    frmNoLongerFit dialog(m_ctx, this);
    connect(&dialog, &frmNoLongerFit::summaryRequested, this, [this, &dialog](qint64 bookingId) {
        // The booking is changed in this window's booking wizard: the list steps aside rather
        // than keep the wizard behind it.
        if (ShowBookingSummary(bookingId))
            dialog.reject();
    });
    dialog.ShowIfAny();
}
void frmMain::TipOfTheDay() {
    emit commandRun(QStringLiteral("TipOfTheDay"));
    AncillaryCommands::TipOfTheDay(m_ctx, this);
}
void frmMain::About() {
    emit commandRun(QStringLiteral("About"));
    AncillaryCommands::About(this);
}

void frmMain::FindBooking() {
    emit commandRun(QStringLiteral("FindBooking"));
    if (const std::optional<qint64> chosen = BookingCommands::FindBooking(m_ctx, this))
        ShowBookingSummary(*chosen);
}

void frmMain::SlipNotes() {
    emit commandRun(QStringLiteral("SlipNotes"));
    ConfigCommands::SlipNotes(m_ctx, this);
}

void frmMain::FindCustomer() {
    emit commandRun(QStringLiteral("FindCustomer"));
    // A true result from the find leads to the check for bookings that no longer fit.
    if (CustomerCommands::FindCustomer(m_ctx, this))
        ShowBookingsNoLongerFitting();
    // Find may have added, changed or deleted customers: the list behind it must not show
    // customers that are gone.
    if (currentView() == m_picCustomers)
        m_picCustomers->refreshKeepingSelection();
}

void frmMain::InsuranceDue() {
    emit commandRun(QStringLiteral("InsuranceDue"));
    frmInsuranceDue dialog(m_ctx, this);
    Modal::exec(dialog);
}

void frmMain::ConfigureSlips() {
    emit commandRun(QStringLiteral("ConfigureSlips"));
    const bool accepted = ConfigCommands::ConfigureSlips(m_ctx, this);
    // Added and removed slips show in the advanced calendar at once.
    m_picCalendar->Refresh();
    // Removing a slip may have deleted bookings the day's list still shows; the view in front
    // stays where it is.
    if (accepted) {
        m_picArrivals->RefreshSimpleCalendar();
        ShowBookingsNoLongerFitting();
    }
}

void frmMain::HelpContents() {
    emit commandRun(QStringLiteral("HelpContents"));
    Help::showContext(this, 1);
}

void frmMain::HelpIndex() {
    emit commandRun(QStringLiteral("HelpIndex"));
    Help::showIndex(this);
}

void frmMain::HelpSearch() {
    emit commandRun(QStringLiteral("HelpSearch"));
    Help::showSearch(this);
}

// The address comes from the settings, or the default, and is trimmed; QUrl::fromUserInput turns
// an address stored without a scheme into an openable URL.
void frmMain::OnlineSupport() {
    emit commandRun(QStringLiteral("OnlineSupport"));
    Desktop::openUrl(QUrl::fromUserInput(
        m_ctx.settings().config(SettingKeys::SupportAddress, SettingKeys::DefaultSupportAddress).trimmed()));
}

void frmMain::SendFeedback() {
    emit commandRun(QStringLiteral("SendFeedback"));
    Desktop::openUrl(QUrl::fromUserInput(
        m_ctx.settings().config(SettingKeys::FeedbackAddress, SettingKeys::DefaultFeedbackAddress).trimmed()));
}

// Hands the drag to the window system, which moves the window as if by its title bar; it does
// nothing while the window has no native handle.
void frmMain::startWindowMove() {
    if (QWindow* handle = windowHandle())
        handle->startSystemMove();
}

// Nothing is done until the toolbar exists, so palette changes that come during construction are
// ignored.
void frmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::PaletteChange || !m_toolbar)
        return;
    // The views were given the window colour of the palette they started under.
    for (ViewPanel* panel : std::as_const(m_views)) {
        QPalette own = panel->palette();
        own.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
        panel->setPalette(own);
    }
    // Only the actions that carry the picture property get a new icon.
    for (QAction* action : m_toolbar->actions())
        if (action->property("picture").isValid())
            action->setIcon(ProgramIcons::toolbar(action->property("picture").toString()));
}

// A left press on the backdrop or on one of the three headings starts a window move and is
// consumed, so the watched widget never receives it.
bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == m_picBack || watched == m_picArrivals->heading() || watched == m_picBooking->heading() ||
            watched == m_picCalendar->heading()) {
            startWindowMove();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// A left press on the window's own area also moves the window, and the event is still passed on to
// QMainWindow.
void frmMain::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        startWindowMove();
    QMainWindow::mousePressEvent(event);
}
