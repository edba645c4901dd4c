#include "exports/ui/MailListWizard.h"

#include "context/AppContext.h"
#include "exports/MailListMemory.h"
#include "exports/MailingList.h"
#include "exports/ui/ExportRun.h"
#include "exports/ui/frmWizMailList_Complete.h"
#include "exports/ui/frmWizMailList_File.h"
#include "exports/ui/frmWizMailList_Welcome.h"

#include <QCoreApplication>

MailListWizard::MailListWizard(AppContext& context, QWidget* parent) : m_ctx(context), m_parent(parent) {}

void MailListWizard::Run() {
    m_cancelled = false;
    m_page = m_ctx.ShowMailListWelcome ? Welcome : File;
    while (!m_cancelled && m_page != Finished)
        showPage();
    if (!m_cancelled)
        writeFile();
}

void MailListWizard::showPage() {
    MailListPage::Answer answer = MailListPage::Answer::Closed;
    // A page closed by its frame comes again; one that never reached the screen would come again
    // without end, so it ends the wizard as Cancel does.
    const auto shown = [&answer](MailListPage& page) { answer = page.run(); };
    if (m_page == Welcome) {
        frmWizMailList_Welcome page(m_parent);
        shown(page);
        // Ticking the box again never brings the page back; only a restart does.
        if (answer == MailListPage::Answer::Next && !page.displayNext())
            m_ctx.ShowMailListWelcome = false;
    } else if (m_page == File) {
        MailListMemory& memory = MailListMemory::of(m_ctx);
        frmWizMailList_File page(memory.MailingListFileName, m_parent);
        shown(page);
        if (answer == MailListPage::Answer::Next)
            memory.MailingListFileName = page.fileName();
    } else {
        frmWizMailList_Complete page(m_parent);
        shown(page);
    }
    switch (answer) {
    case MailListPage::Answer::Next:
        ++m_page;
        break;
    case MailListPage::Answer::Back:
        --m_page;
        break;
    case MailListPage::Answer::Cancel:
        m_cancelled = true;
        break;
    case MailListPage::Answer::Closed:
        break;
    }
}

void MailListWizard::writeFile() {
    ExportRun::writeOrSay(m_ctx, m_parent, QCoreApplication::translate("MailListWizard", "Email Mailing List Wizard"),
                          MailListMemory::of(m_ctx).MailingListFileName, &MailingList::write);
}
