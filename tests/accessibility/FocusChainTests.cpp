#include "ancillary/ui/frmSplash.h"
#include "booking/ui/BookingWizard.h"
#include "booking/ui/FitReasonDialog.h"
#include "booking/ui/SlipGrid.h"
#include "booking/ui/SlipGridModel.h"
#include "customers/ui/frmBoat.h"
#include "customers/ui/frmCustomer.h"
#include "customers/ui/frmResCustSearch.h"
#include "platform/Clock.h"
#include "platform/Translations.h"
#include "platform/ui/HelpWindow.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"
#include "platform/ui/WizardPage.h"
#include "shell/ui/frmMain.h"
#include "shell/ui/frmRestoreBackup.h"
#include "support/TestEnv.h"
#include "support/TestRegistry.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QDialog>
#include <QDir>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <functional>

namespace {
// Shown, or hidden only because another page of a stack is in front: the operator reaches it by
// turning to its page.
bool reachable(const QWidget* widget, const QWidget* window) {
    for (const QWidget* w = widget; w && w != window; w = w->parentWidget()) {
        if (w->isHidden() && !qobject_cast<const QStackedWidget*>(w->parentWidget()))
            return false;
    }
    return true;
}

QString describe(const QWidget* widget) {
    const QString name = widget->objectName().isEmpty() ? QStringLiteral("(no objectName)") : widget->objectName();
    QString path = name + QLatin1Char(' ') + QString::fromLatin1(widget->metaObject()->className());
    for (const QWidget* p = widget->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_"))) {
            path += QStringLiteral(" in ") + p->objectName();
            break;
        }
    }
    return path;
}

// The letter a caption's or button's mnemonic marks, or none.
QChar mnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&'))
            return text.at(i + 1) == QLatin1Char('&') ? (++i, QChar()) : text.at(i + 1).toLower();
    }
    return {};
}

// Every control the Tab key can reach in the window whose spoken name is missing (or would read
// out a mnemonic's ampersand).
QStringList unnamedControls(QWidget* window) {
    QStringList missing;
    QWidget* w = window->nextInFocusChain();
    for (int guard = 0; w && w != window && guard < 5000; w = w->nextInFocusChain(), ++guard) {
        if (w->window() != window || !(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || w->focusProxy() ||
            !reachable(w, window))
            continue;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        const QString name = face ? face->text(QAccessible::Name).trimmed() : QString();
        if (name.isEmpty())
            missing << describe(w);
        else if (!mnemonic(name).isNull())
            missing << describe(w) + QStringLiteral(" speaks its mnemonic mark: ") + name;
    }
    return missing;
}

// Whether the operator sees the widget: shown, and not on a page of a stack behind another.
bool onShow(const QWidget* widget, const QWidget* window) {
    if (!reachable(widget, window) || widget->window() != window)
        return false;
    for (const QWidget* p = widget; p && p != window; p = p->parentWidget()) {
        if (p->isHidden())
            return false;
    }
    return true;
}

// Two things on show at once that answer the same Alt+letter: the window's buttons and the
// captions that lead to a field, and a main window's menus; then two items of one menu.
QStringList clashingMnemonics(QWidget* window) {
    QStringList clashes;
    auto check = [&clashes](QHash<QChar, QString>& owners, const QString& text, const QString& owner) {
        const QChar letter = mnemonic(text);
        if (letter.isNull())
            return;
        if (owners.contains(letter))
            clashes << QStringLiteral("Alt+%1: %2 and %3").arg(letter).arg(owners.value(letter), owner);
        else
            owners.insert(letter, owner);
    };
    QHash<QChar, QString> owners;
    auto take = [&](QWidget* w, const QString& text) {
        if (w->isEnabled() && onShow(w, window))
            check(owners, text, describe(w));
    };
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->buddy())
            take(label, label->text());
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        take(button, button->text());
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        for (QAction* menu : main->menuBar()->actions()) {
            check(owners, menu->text(), QStringLiteral("menu ") + menu->text());
            QHash<QChar, QString> items;
            for (QAction* item : menu->menu()->actions()) {
                if (!item->isSeparator())
                    check(items, item->text(), menu->text() + QStringLiteral(" > ") + item->text());
            }
        }
    }
    return clashes;
}

// Push buttons on show that no Alt+letter presses (a button whose text tells its state keeps it
// as set).
QStringList buttonsWithoutLetters(QWidget* window) {
    QStringList missing;
    for (QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->text().trimmed().isEmpty() || button->property("bwKeepTextAsSet").toBool() ||
            !onShow(button, window) || !mnemonic(button->text()).isNull())
            continue;
        missing << describe(button) + QStringLiteral(" has no Alt letter: ") + button->text();
    }
    return missing;
}

// Lists and grids that keep Tab or Shift+Tab to themselves: pressed from the list, the keys must
// reach a control outside it within a few presses, or the controls after it are out of reach.
QStringList focusTraps(QWidget* window) {
    QStringList traps;
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>()) {
        if (qobject_cast<QHeaderView*>(view) || !view->isEnabled() || !(view->focusPolicy() & Qt::TabFocus) ||
            !onShow(view, window))
            continue;
        for (const bool control : {false, true}) {
            for (const bool forward : {true, false}) {
                view->setFocus(Qt::TabFocusReason);
                bool left = false;
                const Qt::KeyboardModifiers modifiers =
                    (forward ? Qt::NoModifier : Qt::ShiftModifier) | (control ? Qt::ControlModifier : Qt::NoModifier);
                for (int press = 0; press < 3 && !left; ++press) {
                    QWidget* at = window->focusWidget() ? window->focusWidget() : view;
                    QTest::keyClick(at, forward ? Qt::Key_Tab : Qt::Key_Backtab, modifiers);
                    QWidget* now = window->focusWidget();
                    left = now && now != view && !view->isAncestorOf(now);
                }
                if (!left)
                    traps << describe(view) + QStringLiteral(" keeps ") +
                                 (control ? QStringLiteral("Ctrl+") : QString()) +
                                 (forward ? QStringLiteral("Tab") : QStringLiteral("Shift+Tab"));
            }
        }
    }
    return traps;
}

struct Walk {
    qint64 booking = 0; // the fixture marina's booking
    QStringList failures;
    QStringList windows;
    void window(QWidget* window) {
        const QString title = window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                             : window->objectName();
        windows << title;
        for (const QString& control : unnamedControls(window))
            failures << title + QStringLiteral(": ") + control;
        for (const QString& clash : clashingMnemonics(window))
            failures << title + QStringLiteral(": ") + clash;
        for (const QString& button : buttonsWithoutLetters(window))
            failures << title + QStringLiteral(": ") + button;
        for (const QString& trap : focusTraps(window))
            failures << title + QStringLiteral(": ") + trap;
    }
};

// A modal handler that walks the dialog; a wizard page then goes on to the next page (walked in
// turn) until `pages` were seen, and the last one is cancelled.
Modal::Handler walkPages(Walk& walk, int pages) {
    return [&walk, pages](QDialog& d) {
        walk.window(&d);
        auto* next = d.findChild<QPushButton*>(QStringLiteral("cmdNext"), Qt::FindDirectChildrenOnly);
        if (pages > 1 && next && next->isEnabled()) {
            // What each page needs before it lets the operator on.
            for (auto* edit : d.findChildren<QLineEdit*>()) {
                if (edit->text().isEmpty() && edit->objectName() == QLatin1String("txtName"))
                    edit->setText(QDir::temp().filePath(QStringLiteral("berthwise-mailing-list.txt")));
                if (edit->text().isEmpty() && edit->objectName() == QLatin1String("txtEmail"))
                    edit->setText(QStringLiteral("office@example.com"));
            }
            Modal::enqueue(walkPages(walk, pages - 1));
            next->click();
        } else if (auto* page = qobject_cast<WizardPage*>(&d)) {
            page->cmdCancel->click();
        } else {
            d.reject();
        }
    };
}

using Opener = std::function<void(TestEnv&, frmMain&, Walk&)>;

struct WindowCase {
    const char* name;
    int windows; // how many windows the case must have walked
    Opener open;
};

Opener byCommand(void (frmMain::*command)(), int pages = 1) {
    return [command, pages](TestEnv&, frmMain& main, Walk& walk) {
        Modal::enqueue(walkPages(walk, pages));
        (main.*command)();
    };
}

Opener view(void (frmMain::*command)()) {
    return [command](TestEnv&, frmMain& main, Walk& walk) {
        (main.*command)();
        walk.window(&main);
    };
}

// The booking wizard in the main window, taken on to the step (0 to 3) with a slip ticked.
Opener wizardStep(int step) {
    return [step](TestEnv&, frmMain& main, Walk& walk) {
        main.AddBooking();
        BookingWizard* wizard = main.picBooking();
        for (int at = 0; at < step; ++at) {
            if (at == 1)
                wizard->lstSlips()->slipModel()->setSelected(0, true);
            wizard->findChild<QPushButton*>(QStringLiteral("cmdNext"))->click();
        }
        QCOMPARE(wizard->currentStep(), step);
        walk.window(&main);
    };
}

const QList<WindowCase>& windowCases() {
    static const QList<WindowCase> cases = {
        {"main window, simple calendar", 1, view(&frmMain::ShowSimpleCalendar)},
        {"main window, advanced calendar", 1, view(&frmMain::ViewAdvancedCalendar)},
        {"main window, reports", 1, view(&frmMain::ViewReports)},
        {"main window, customers", 1, view(&frmMain::ViewCustomers)},
        {"main window, booking wizard, dates", 1, wizardStep(0)},
        {"main window, booking wizard, slips", 1, wizardStep(1)},
        {"main window, booking wizard, customer details", 1, wizardStep(2)},
        {"main window, booking wizard, confirmation", 1, wizardStep(3)},
        {"find booking", 1, byCommand(&frmMain::FindBooking)},
        {"find customer", 1, byCommand(&frmMain::FindCustomer)},
        {"insurance due", 1, byCommand(&frmMain::InsuranceDue)},
        {"configure slips", 1, byCommand(&frmMain::ConfigureSlips)},
        {"slip notes", 1, byCommand(&frmMain::SlipNotes)},
        {"regional settings", 1, byCommand(&frmMain::RegionalSettings)},
        {"configuration wizard", 4, byCommand(&frmMain::ConfigurationWizard, 4)},
        {"mailing list wizard", 3, byCommand(&frmMain::MailListWizard, 3)},
        {"web booking wizard", 4, byCommand(&frmMain::ConfigureWebBookings, 4)},
        {"tip of the day", 1, byCommand(&frmMain::TipOfTheDay)},
        {"about", 1, byCommand(&frmMain::About)},
        {"page setup", 1, byCommand(&frmMain::DoPageSetup)},
        {"booking summary", 1,
         [](TestEnv&, frmMain& main, Walk& walk) {
             Modal::enqueue(walkPages(walk, 1));
             main.ShowBookingSummary(walk.booking);
         }},
        {"bookings that no longer fit", 1,
         [](TestEnv& env, frmMain& main, Walk& walk) {
             // The booking's boat, then a slip shortened under it.
             const qint64 boat = env.insert(
                 QStringLiteral("boat"),
                 {{"CustomerID",
                   env.db().scalar(QStringLiteral("SELECT customerid FROM booking WHERE id = ?"), {walk.booking})},
                  {"Name", QStringLiteral("Kestrel")},
                  {"Type", QStringLiteral("sail")},
                  {"LOA", 9.5}});
             QVERIFY(env.db().exec(QStringLiteral("UPDATE booking SET BoatID = ? WHERE id = ?"), {boat, walk.booking}));
             QVERIFY(env.db().exec(QStringLiteral("UPDATE slip SET length = 8")));
             Modal::enqueue(walkPages(walk, 1));
             main.ShowBookingsNoLongerFitting();
         }},
        {"customer", 1,
         [](TestEnv& env, frmMain&, Walk& walk) {
             Modal::enqueue(walkPages(walk, 1));
             frmCustomer dialog(env.context(), 0, 0);
             Modal::exec(dialog);
         }},
        {"customer with a boat", 1,
         [](TestEnv& env, frmMain&, Walk& walk) {
             const qint64 customer = env.addCustomer(QStringLiteral("Ann"), QStringLiteral("Lee"));
             env.insert(QStringLiteral("boat"), {{"CustomerID", customer}, {"Name", "Sea Breeze"}, {"Type", "sail"}});
             Modal::enqueue([&walk](QDialog& d) {
                 // Change Boat and Remove Boat are on show once a boat is chosen.
                 d.findChild<QAbstractItemView*>(QStringLiteral("lstBoats"))
                     ->selectionModel()
                     ->select(d.findChild<QAbstractItemView*>(QStringLiteral("lstBoats"))->model()->index(0, 0),
                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                 walk.window(&d);
                 d.reject();
             });
             frmCustomer dialog(env.context(), customer, 0);
             Modal::exec(dialog);
         }},
        {"boat", 1,
         [](TestEnv&, frmMain&, Walk& walk) {
             Modal::enqueue(walkPages(walk, 1));
             frmBoat dialog(BoatRecord(), QStringLiteral("ft"));
             Modal::exec(dialog);
         }},
        {"fit reason", 1,
         [](TestEnv&, frmMain& main, Walk& walk) {
             Modal::enqueue(walkPages(walk, 1));
             FitReasonDialog dialog({QStringLiteral("B3: too long")}, QString(), &main);
             Modal::exec(dialog);
         }},
        {"customer search", 1,
         [](TestEnv& env, frmMain&, Walk& walk) {
             Modal::enqueue(walkPages(walk, 1));
             frmResCustSearch dialog(env.context());
             Modal::exec(dialog);
         }},
        {"restore backup", 1,
         [](TestEnv& env, frmMain&, Walk& walk) {
             Modal::enqueue(walkPages(walk, 1));
             frmRestoreBackup dialog(env.folder());
             Modal::exec(dialog);
         }},
        {"splash", 1,
         [](TestEnv&, frmMain&, Walk& walk) {
             frmSplash splash([] { return true; });
             splash.show();
             walk.window(&splash);
         }},
        {"help", 1,
         [](TestEnv&, frmMain& main, Walk& walk) {
             HelpWindow help(&main);
             help.show();
             for (int tab = 0; tab < 3; ++tab) {
                 help.showTab(tab);
                 walk.window(&help);
             }
         }},
    };
    return cases;
}
} // namespace

class FocusChainTests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QAccessible::setActive(true); }
    void cleanup() { Translations::Remove(); }

    // Every control Tab reaches has a name a screen reader can speak. Also: no two controls on
    // show at once, nor a control and a menu, answer the same Alt+letter, and Tab and Shift+Tab
    // leave every list and grid.
    // In every language the program speaks: a translation must keep the Alt letters apart too.
    void everyFocusableControlHasAName_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("locale");
        for (const char* locale : {"en_GB", "de_DE", "fr_FR"})
            for (int i = 0; i < windowCases().size(); ++i)
                QTest::addRow("%s: %s", locale, windowCases().at(i).name) << i << QString::fromLatin1(locale);
    }
    void everyFocusableControlHasAName() {
        QFETCH(int, index);
        QFETCH(QString, locale);
        const WindowCase& c = windowCases().at(index);
        Translations::Install(QCoreApplication::applicationDirPath(), QLocale(locale));
        TestEnv env;
        // A small marina, so that the controls that wait for a slip or a booking are enabled.
        Clock::setNow(dt("2026-06-14 09:00:00"));
        const qint64 slip = env.addSlip(QStringLiteral("Pier Q7"));
        env.addSlip(QStringLiteral("Pier Q8")); // free, for the booking wizard
        const qint64 customer = env.addCustomer(QStringLiteral("Harriet"), QStringLiteral("Quillfeather"));
        Walk walk;
        walk.booking = env.addBooking(customer, dt("2026-06-14 12:00:00"), dt("2026-06-16 10:00:00"), {slip});
        frmMain& main = env.startMain();
        c.open(env, main, walk);
        QVERIFY2(walk.windows.size() >= c.windows, qPrintable(walk.windows.join(QStringLiteral(", "))));
        QVERIFY2(walk.failures.isEmpty(),
                 qPrintable(QStringLiteral("\n  ") + walk.failures.join(QStringLiteral("\n  "))));
    }
};
BW_TEST(FocusChainTests)

#include "FocusChainTests.moc"
