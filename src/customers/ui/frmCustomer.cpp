/*
 * Shows one customer for adding or editing: a customer id of -1 opens an empty form, and any other
 * id loads that record from CustomerStore. Under the fields, a CustomerBoats list handles the
 * customer's boats and passes on its measuresChanged signal. OK gathers every field into a
 * CustomerRecord and then either adds it, together with the held boats, inside one transaction, or
 * updates the existing record; on failure the dialog stays open. The Email link opens a mailto
 * address built from the e-mail field.
 */
#include "customers/ui/frmCustomer.h"

#include "context/AppContext.h"
#include "customers/CustomerStore.h"
#include "customers/ui/CustomerBoats.h"
#include "data/Transaction.h"
#include "platform/Desktop.h"
#include "platform/ui/Accessibility.h"
#include "platform/ui/LinkLabel.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OkCancelRow.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {
QLineEdit* field(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}
} // namespace

// linkBookingId is only handed to CustomerStore::add, so it matters only for a new customer.
frmCustomer::frmCustomer(AppContext& context, qint64 customerId, qint64 linkBookingId, QWidget* parent)
    : QDialog(parent), m_ctx(context), m_customerId(customerId), m_linkBookingId(linkBookingId) {
    setObjectName(QStringLiteral("frmCustomer"));
    setWindowTitle(tr("Customer Details"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The controls must exist before loadCustomer fills them.
    buildControls();
    loadCustomer();
}

void frmCustomer::buildControls() {
    txtFirstname = field(this, "txtFirstname");
    txtLastname = field(this, "txtLastname");
    txtBusinessName = field(this, "txtBusinessName");
    txtBoatName = field(this, "txtBoatName");
    txtAddress1 = field(this, "txtAddress1");
    txtAddress2 = field(this, "txtAddress2");
    txtCity = field(this, "txtCity");
    txtState = field(this, "txtState");
    txtCountry = field(this, "txtCountry");
    txtPostcode = field(this, "txtPostcode");
    txtPhone = field(this, "txtPhone");
    txtEmail = field(this, "txtEmail");

    lblEmail = new LinkLabel(tr("Email"), QStringLiteral("lblEmail"), this);
    // A clickable label rather than a button; the accessible description tells screen readers what
    // a click does.
    lblEmail->setAccessibleDescription(tr("Opens a new e-mail message to the customer."));
    connect(lblEmail, &LinkLabel::clicked, this, &frmCustomer::lblEmail_Click);

    chkYachtClubMember = new QCheckBox(tr("Yacht Club Member"), this);
    chkYachtClubMember->setObjectName(QStringLiteral("chkYachtClubMember"));

    auto* grid = new QGridLayout;
    auto label = [this](const QString& text) { return new QLabel(text, this); };
    grid->addWidget(label(tr("First Name:")), 0, 0);
    grid->addWidget(txtFirstname, 0, 1);
    grid->addWidget(label(tr("Last Name:")), 0, 2);
    grid->addWidget(txtLastname, 0, 3);
    grid->addWidget(label(tr("Business Name:")), 1, 0);
    grid->addWidget(txtBusinessName, 1, 1, 1, 3);
    grid->addWidget(label(tr("Boat Name:")), 2, 0);
    grid->addWidget(txtBoatName, 2, 1, 1, 3);
    grid->addWidget(label(tr("Address:")), 3, 0);
    grid->addWidget(txtAddress1, 3, 1, 1, 3);
    grid->addWidget(label(tr("Address:")), 4, 0);
    grid->addWidget(txtAddress2, 4, 1, 1, 3);
    // Both address lines carry the same visible caption, so the second gets its own accessible
    // name to tell them apart.
    Accessibility::setName(txtAddress2, tr("Address, second line"));
    grid->addWidget(label(tr("City:")), 5, 0);
    grid->addWidget(txtCity, 5, 1);
    grid->addWidget(label(tr("State:")), 5, 2);
    grid->addWidget(txtState, 5, 3);
    grid->addWidget(label(tr("Country:")), 6, 0);
    grid->addWidget(txtCountry, 6, 1);
    grid->addWidget(label(tr("Post Code:")), 6, 2);
    grid->addWidget(txtPostcode, 6, 3);
    grid->addWidget(label(tr("Phone:")), 7, 0);
    grid->addWidget(txtPhone, 7, 1, 1, 3);
    grid->addWidget(label(tr("Email:")), 8, 0);
    grid->addWidget(txtEmail, 8, 1, 1, 2);
    grid->addWidget(lblEmail, 8, 3);
    grid->addWidget(chkYachtClubMember, 9, 1, 1, 3);
    grid->setColumnMinimumWidth(1, 150);
    grid->setColumnMinimumWidth(3, 150);

    // The boats list gets the same id, so for a new customer (-1) it holds boats until cmdOk_Click
    // stores them under the id the add returns.
    m_boats = new CustomerBoats(m_ctx, m_customerId, this);
    // A signal-to-signal connection: measuresChanged is re-emitted as the dialog's
    // boatMeasuresChanged, which the customer panel collects.
    connect(m_boats, &CustomerBoats::measuresChanged, this, &frmCustomer::boatMeasuresChanged);

    const OkCancelRow buttons = OkCancelRow::make(this);
    cmdOk = buttons.ok;
    cmdCancel = buttons.cancel;

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addWidget(new QLabel(tr("Boats"), this));
    layout->addWidget(m_boats);
    layout->addSpacing(8);
    layout->addLayout(buttons.row);
    // A fixed-size dialog.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOk, &QPushButton::clicked, this, &frmCustomer::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmCustomer::loadCustomer() {
    if (m_customerId == -1)
        return;
    CustomerRecord r;
    QString error;
    // An empty error marks a missing customer and is not reported; any message means a read
    // failure and is shown to the operator.
    if (!CustomerStore::load(m_ctx.db(), m_customerId, &r, &error)) {
        // No such customer: the form stays empty.
        if (!error.isEmpty())
            MessageBox::critical(this, tr("The customer could not be read.\n\n%1").arg(error));
        return;
    }
    txtFirstname->setText(r.firstName);
    txtLastname->setText(r.lastName);
    txtBusinessName->setText(r.businessName);
    txtBoatName->setText(r.boatName);
    txtAddress1->setText(r.address1);
    txtAddress2->setText(r.address2);
    txtCity->setText(r.city);
    txtState->setText(r.state);
    txtCountry->setText(r.country);
    txtPostcode->setText(r.postCode);
    txtPhone->setText(r.phone);
    txtEmail->setText(r.email);
    chkYachtClubMember->setChecked(r.yachtClubMember);
}

void frmCustomer::cmdOk_Click() {
    CustomerRecord r;
    // Every field is taken as typed, untrimmed, and this form requires no field.
    r.firstName = txtFirstname->text();
    r.lastName = txtLastname->text();
    r.businessName = txtBusinessName->text();
    r.boatName = txtBoatName->text();
    r.address1 = txtAddress1->text();
    r.address2 = txtAddress2->text();
    r.city = txtCity->text();
    r.state = txtState->text();
    r.country = txtCountry->text();
    r.postCode = txtPostcode->text();
    r.phone = txtPhone->text();
    r.email = txtEmail->text();
    r.yachtClubMember = chkYachtClubMember->isChecked();

    QString error;
    bool stored = false;
    if (m_customerId == -1) {
        // A new customer and the boats held for it are stored together or not at all.
        Transaction tx(m_ctx.db());
        qint64 newId = 0;
        // The && chain stops at the first failing step: boats are stored only under an id the add
        // returned, and commit runs only after both succeeded.
        stored = tx.ok() && CustomerStore::add(m_ctx.db(), r, m_linkBookingId, &newId, &error) &&
                 m_boats->storeHeld(newId, &error) && tx.commit(&error);
        // When the transaction itself is not ok, its own error replaces any message from the
        // steps.
        if (!tx.ok())
            error = tx.error();
    } else {
        // An existing customer is updated by id alone, outside any transaction.
        stored = CustomerStore::update(m_ctx.db(), m_customerId, r, &error);
    }
    if (!stored) {
        // The dialog stays open so that nothing typed is lost.
        MessageBox::critical(this, tr("The customer could not be saved.\n\n%1").arg(error));
        return;
    }
    accept();
}

void frmCustomer::lblEmail_Click() {
    // The e-mail field is read when the link is clicked, so an address typed but not yet saved is
    // the one used.
    Desktop::openUrl(QUrl(QStringLiteral("mailto:") + txtEmail->text()));
}
