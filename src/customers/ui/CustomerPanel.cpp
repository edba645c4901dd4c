/*
 * Builds the customer view: a grid of every customer, filled from CustomerSearch::listStatement(),
 * with Add, View/Edit and Delete buttons in a bar under it. Each button opens a dialog or prompt
 * over the window and then rebuilds the list through RefreshCustomerScreen, which only clears the
 * grid when the context has no database. The list is read lazily: m_listed records that it was
 * built once, so reload() only reads for a view that was listed or is showing, and refreshFor()
 * acts only while the view is in front and a customer changed.
 */
#include "customers/ui/CustomerPanel.h"

#include "context/AppContext.h"
#include "customers/CustomerSearch.h"
#include "customers/ui/CustomerDeletePrompt.h"
#include "customers/ui/CustomerGrid.h"
#include "customers/ui/frmCustomer.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CustomerPanel::CustomerPanel(AppContext& context, QWidget* parent)
    : ViewPanel(QStringLiteral("picCustomers"), tr("Customers"), QStringLiteral("Label1_17"), parent), m_ctx(context) {
    gcust = new CustomerGrid(this);
    // The model reports unreadable line texts after painting; the wording matches a failed list
    // query, so the operator meets one message for both.
    connect(gcust, &CustomerGrid::linesUnreadable, this, [this](const QString& error) {
        MessageBox::critical(this, tr("The customer list could not be read.\n\n%1").arg(error));
    });
    contentLayout()->addWidget(gcust, 1);

    auto* picCustBot = new QWidget(this);
    picCustBot->setObjectName(QStringLiteral("picCustBot"));
    auto* bar = new QHBoxLayout(picCustBot);
    bar->setContentsMargins(0, 4, 0, 0);
    auto button = [picCustBot, bar](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, picCustBot);
        b->setObjectName(QString::fromLatin1(name));
        bar->addWidget(b);
        return b;
    };
    cmdCreateCustomer = button("cmdCreateCustomer", tr("Add Customer"));
    cmdEditCustomer = button("cmdEditCustomer", tr("View/Edit Customer"));
    cmdDeleteCustomer = button("cmdDeleteCustomer", tr("Delete Customer"));
    bar->addStretch(1);
    contentLayout()->addWidget(picCustBot);

    connect(cmdCreateCustomer, &QPushButton::clicked, this, &CustomerPanel::cmdCreateCustomer_Click);
    connect(cmdEditCustomer, &QPushButton::clicked, this, &CustomerPanel::cmdEditCustomer_Click);
    connect(cmdDeleteCustomer, &QPushButton::clicked, this, &CustomerPanel::cmdDeleteCustomer_Click);
}

void CustomerPanel::RefreshCustomerScreen(int selectRow, qint64 selectCustomerId) {
    if (!m_ctx.hasDatabase()) {
        // The lines must not go on reading a connection that was closed.
        gcust->clearLines();
        return;
    }
    // Set before the load, so a failed query still counts as listed and later reloads try again.
    m_listed = true;
    QString error;
    if (!gcust->load(m_ctx.db(), CustomerSearch::listStatement(), selectRow, selectCustomerId, &error))
        MessageBox::critical(this, tr("The customer list could not be read.\n\n%1").arg(error));
}

void CustomerPanel::refreshKeepingSelection() {
    // The row and the customer id are both taken before the rebuild: the id wins while that
    // customer is still listed, otherwise the row number is used, which the grid clamps to its
    // last line.
    RefreshCustomerScreen(gcust->currentGridRow(), gcust->currentRowValue());
}

void CustomerPanel::reload() {
    // Before the view was first listed and while it is hidden nothing is read; a reload makes the
    // first customer current and keeps no selection.
    if (m_listed || !isHidden())
        RefreshCustomerScreen(1, 0);
}

void CustomerPanel::releaseDatabase() {
    gcust->clearLines();
}

bool CustomerPanel::refreshFor(const BookChanges& changes) {
    if (isHidden() || !m_ctx.hasDatabase() || !changes.touches(QStringLiteral("customer")))
        return false;
    refreshKeepingSelection();
    return true;
}

void CustomerPanel::focusList() {
    gcust->setFocus();
}

void CustomerPanel::cmdCreateCustomer_Click() {
    // A customer id of -1 opens an empty form for a new customer; the list is rebuilt whether the
    // dialog was saved or cancelled.
    frmCustomer dialog(m_ctx, -1, 0, window());
    Modal::exec(dialog);
    RefreshCustomerScreen(1, 0);
}

void CustomerPanel::cmdEditCustomer_Click() {
    const qint64 id = gcust->currentRowValue();
    // 0 is the heading row's value and -1 means no customer; either skips the dialog, but the list
    // is still rebuilt.
    if (id != -1 && id != 0) {
        frmCustomer dialog(m_ctx, id, 0, window());
        bool measured = false;
        // The flag gathers any number of signals from the dialog and passes on a single one after
        // it closes.
        connect(&dialog, &frmCustomer::boatMeasuresChanged, this, [&measured] { measured = true; });
        Modal::exec(dialog);
        if (measured)
            emit boatMeasuresChanged();
    }
    RefreshCustomerScreen(1, 0);
}

void CustomerPanel::cmdDeleteCustomer_Click() {
    // The row is read before the prompt so that, once the customer is gone, the refresh selects
    // the line that moved up into its place, or the new last line when the deleted one was last.
    const int row = gcust->currentGridRow();
    if (CustomerDeletePrompt::run(window(), m_ctx.db(), gcust->currentRowValue(), CustomerDeletePrompt::listRefusal()))
        RefreshCustomerScreen(row, 0);
}
