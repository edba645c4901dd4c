/*
 * Runs the web booking settings wizard as a loop over numbered pages. Each pass builds the current
 * page afresh from the in-memory settings and shows it modally. The page's entries are copied back
 * only when it closed with Next, and the button moves the page number. Settings are read once
 * before the loop and written once after it, so Cancel on any page leaves the stored row
 * untouched. The loop ends when the number passes Complete or Cancel is pressed.
 */
#include "web/ui/WebBookingWizard.h"

#include "context/AppContext.h"
#include "platform/ui/MessageBox.h"
#include "web/WebBookingSettingsStore.h"
#include "web/ui/frmWizOConfig_Complete.h"
#include "web/ui/frmWizOConfig_Email.h"
#include "web/ui/frmWizOConfig_Provider.h"
#include "web/ui/frmWizOConfig_Welcome.h"

#include <QCoreApplication>

namespace {
// Done is one past the last page: Next on Complete steps here and ends the loop.
enum Page { Welcome = 1, Email = 2, Provider = 3, Complete = 4, Done = 5 };

struct WizardState {
    bool cancelled = false;
    int page = Welcome;
    WebBookingSettings settings;
};

// Shows a page modally and returns the button that closed it. A page is loaded anew each time.
WebWizardPage::Move showPage(WebWizardPage& page) {
    return page.run();
}

// Turns the closing button into the next page number. For example, Back from Email to Welcome is 2
// to 1, and Next from Complete is 4 to 5, Done.
void step(WizardState& s, WebWizardPage::Move move) {
    switch (move) {
    case WebWizardPage::Move::Closed: // closed by its frame: the same page again
        break;
    case WebWizardPage::Move::Back:
        --s.page;
        break;
    case WebWizardPage::Move::Next:
        ++s.page;
        break;
    case WebWizardPage::Move::Cancel:
        s.cancelled = true;
        break;
    }
}
} // namespace

WebBookingWizard::Result WebBookingWizard::Run(AppContext& ctx, QWidget* parent) {
    WizardState s;
    s.page = ctx.ShowWebWizardWelcome ? Welcome : Email;

    QString error;
    switch (WebBookingSettingsStore::read(ctx.db(), &s.settings, &error)) {
    case WebBookingSettingsStore::ReadResult::NoRow:
        return Result::NotShown;
    case WebBookingSettingsStore::ReadResult::Failed:
        MessageBox::critical(
            parent, QCoreApplication::translate("WebBookingWizard", "The web booking settings could not be read.\n\n%1")
                        .arg(error));
        return Result::Failed;
    case WebBookingSettingsStore::ReadResult::Read:
        break;
    }
    // The wizard offers only the two providers; anything else stored opens on the default one.
    if (!s.settings.hasKnownProvider())
        s.settings.providerIndex = WebBookingSettings::DefaultProvider;

    // Back keeps nothing: a page's edits are copied only on Next, so returning to that page later
    // shows the values last accepted.
    while (!s.cancelled && s.page != Done) {
        switch (s.page) {
        case Welcome: {
            frmWizOConfig_Welcome page(parent);
            const WebWizardPage::Move move = showPage(page);
            // Unticking lasts until the program ends; ticking again does not bring it back.
            if (move == WebWizardPage::Move::Next && !page.displayNext())
                ctx.ShowWebWizardWelcome = false;
            step(s, move);
            break;
        }
        case Email: {
            // Prefilled from the settings, so after Back and then Next the box shows the address
            // last accepted.
            frmWizOConfig_Email page(s.settings.email, parent);
            const WebWizardPage::Move move = showPage(page);
            if (move == WebWizardPage::Move::Next)
                s.settings.email = page.email();
            step(s, move);
            break;
        }
        case Provider: {
            frmWizOConfig_Provider page(s.settings.providerIndex, s.settings.customAddress, parent);
            const WebWizardPage::Move move = showPage(page);
            if (move == WebWizardPage::Move::Next) {
                s.settings.providerIndex = page.providerIndex();
                s.settings.customAddress = page.customAddress();
            }
            step(s, move);
            break;
        }
        case Complete: {
            frmWizOConfig_Complete page(parent);
            step(s, showPage(page));
            break;
        }
        default: // not reachable: Back is never offered on the first page
            s.cancelled = true;
            break;
        }
    }
    if (s.cancelled)
        return Result::Cancelled;

    // Only a completed run reaches the write. A failed write shows the store's error text and
    // returns Failed rather than Finished.
    if (!WebBookingSettingsStore::store(ctx.db(), s.settings, &error)) {
        MessageBox::critical(parent, QCoreApplication::translate("WebBookingWizard",
                                                                 "The web booking settings could not be saved.\n\n%1")
                                         .arg(error));
        return Result::Failed;
    }
    return Result::Finished;
}
