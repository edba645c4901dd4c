/*
 * Presents the customer step as a grid of line edits that the wizard fills and reads back.
 * showStep loads a CustomerStep, and values() rebuilds one from what the boxes hold.
 * setBookingValues and ResetCustomerForm each rewrite one half of the form without touching the
 * other. The search button is only relayed as searchRequested, so finding a customer is left to
 * whoever handles that signal. The proposed number is kept aside between showStep and values()
 * without being shown in any box.
 */
#include "booking/ui/CustomerStepPage.h"

#include "data/Conversions.h"
#include "platform/ui/Accessibility.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Each box is created with the page as parent and only named here; the constructor places it in
// the grid afterwards.
QLineEdit* CustomerStepPage::addBox(const char* name) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

CustomerStepPage::CustomerStepPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picCustomer"));
    m_firstName = addBox("txtFirstname");
    m_lastName = addBox("txtLastname");
    m_businessName = addBox("txtBusinessName");
    m_boatName = addBox("txtBoatName");
    m_address1 = addBox("txtAddress1");
    m_address2 = addBox("txtAddress2");
    m_city = addBox("txtCity");
    m_state = addBox("txtState");
    m_country = addBox("txtCountry");
    m_postCode = addBox("txtPostcode");
    m_phone = addBox("txtPhone");
    m_email = addBox("txtEmail");
    m_adults = addBox("txtNoAdults");
    m_children = addBox("txtNoChildren");
    m_slipConfirmation = addBox("txtSlipConfirmationNo");
    m_guestConfirmation = addBox("txtGuestConfirmationNo");
    m_power = addBox("txtPowerRequirements");
    m_yachtClub = new QCheckBox(tr("Yacht Club Member:"), this);
    m_yachtClub->setObjectName(QStringLiteral("chkYachtClubMember"));
    m_yachtClub->setLayoutDirection(Qt::RightToLeft); // caption before the box, as on a form
    m_search = new QPushButton(tr("&Search..."), this);
    m_search->setObjectName(QStringLiteral("cmdResSearch"));
    m_postCodeLabel = new QLabel(this);
    m_postCodeLabel->setObjectName(QStringLiteral("lblPostCode"));

    auto* grid = new QGridLayout(this);
    // Row 0 holds the heading across all five columns, including column 4, where the search button
    // sits.
    grid->addWidget(new QLabel(tr("Enter your customer's details."), this), 0, 0, 1, 5);
    auto label = [this](const QString& text) { return new QLabel(text, this); };
    // pair writes on row and then advances it, so rows run in call order: names 1, business and
    // boat 2, address 3 and 4, city 5, country 6, phone 7, party 8, confirmation numbers 9, power
    // 10, yacht club 11.
    int row = 1;
    // Two label-box pairs a row, as the paper form reads.
    auto pair = [&](const QString& leftText, QWidget* left, const QString& rightText, QWidget* right) {
        grid->addWidget(label(leftText), row, 0);
        grid->addWidget(left, row, 1);
        if (right) {
            grid->addWidget(label(rightText), row, 2);
            grid->addWidget(right, row, 3);
        }
        ++row;
    };
    pair(tr("First Name:"), m_firstName, tr("Last Name:"), m_lastName);
    // Row 1 is given directly because pair has already moved row on to 2.
    grid->addWidget(m_search, 1, 4);
    pair(tr("Business Name:"), m_businessName, tr("Boat Name:"), m_boatName);
    grid->addWidget(label(tr("Address:")), row, 0);
    // Both address lines span columns 1 to 3. The second line has no caption of its own, hence the
    // accessible name set below.
    grid->addWidget(m_address1, row++, 1, 1, 3);
    grid->addWidget(m_address2, row++, 1, 1, 3);
    pair(tr("City:"), m_city, tr("State:"), m_state);
    grid->addWidget(label(tr("Country:")), row, 0);
    grid->addWidget(m_country, row, 1);
    // The post code caption starts empty; its wording comes later from setPostCodeWording.
    grid->addWidget(m_postCodeLabel, row, 2);
    grid->addWidget(m_postCode, row++, 3);
    pair(tr("Phone:"), m_phone, tr("Email:"), m_email);
    pair(tr("No Adults:"), m_adults, tr("No Children:"), m_children);
    pair(tr("Slip Confirmation No."), m_slipConfirmation, tr("Guest Confirmation No."), m_guestConfirmation);
    pair(tr("Power Requirements:"), m_power, QString(), nullptr);
    grid->addWidget(m_yachtClub, row++, 0, 1, 2, Qt::AlignLeft);
    // The row after the yacht club checkbox, row 12 in this order, takes all spare height, keeping
    // the fields at the top.
    grid->setRowStretch(row, 1);
    Accessibility::setName(m_address2, tr("Address, second line"));
    Accessibility::setCaption(m_postCodeLabel, m_postCode);
    // Search sits beside the names, and is reached from them.
    setTabOrder(m_lastName, m_search);
    setTabOrder(m_search, m_businessName);
    // Their captions have no colon, so the pairing by caption passes them by.
    Accessibility::setName(m_slipConfirmation, tr("Slip Confirmation No."));
    Accessibility::setName(m_guestConfirmation, tr("Guest Confirmation No."));
    // Only the two box columns grow when the page widens; the caption columns and the search
    // column do not.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    connect(m_search, &QPushButton::clicked, this, &CustomerStepPage::searchRequested);
    // Whenever editing of either party box finishes, its text is passed through SafeNumberText,
    // the same step that makeNumbersSafe applies on demand.
    for (QLineEdit* box : {m_adults, m_children})
        connect(box, &QLineEdit::editingFinished, this, [box] { box->setText(SafeNumberText(box->text())); });
}

void CustomerStepPage::showStep(const CustomerStep& step) {
    m_adults->setText(step.adults);
    m_children->setText(step.children);
    m_slipConfirmation->setText(step.slipConfirmationNumber);
    // The proposed number is only stored, not shown in any box; values() hands it back unchanged.
    m_proposedNumber = step.proposedNumber;
    m_guestConfirmation->setText(step.guestConfirmationNumber);
    m_power->setText(step.powerRequirements);
    // With no customer id, or a customer that was not found, the customer fields are blanked.
    // ResetCustomerForm also sets adults to 2 and children to 0, replacing the step's party values
    // set just above.
    if (step.customerId == 0 || !step.customerFound) {
        ResetCustomerForm();
        return;
    }
    const CustomerRecord& c = step.customer;
    m_yachtClub->setChecked(c.yachtClubMember);
    m_firstName->setText(c.firstName);
    m_lastName->setText(c.lastName);
    m_address1->setText(c.address1);
    m_address2->setText(c.address2);
    m_city->setText(c.city);
    m_state->setText(c.state);
    m_postCode->setText(c.postCode);
    m_country->setText(c.country);
    m_phone->setText(c.phone);
    m_email->setText(c.email);
    m_businessName->setText(c.businessName);
    m_boatName->setText(c.boatName);
}

void CustomerStepPage::ResetCustomerForm() {
    // Clears the checkbox and every customer box; the confirmation numbers and power requirements
    // keep their text.
    m_yachtClub->setChecked(false);
    for (QLineEdit* box : {m_firstName, m_lastName, m_address1, m_address2, m_city, m_state, m_postCode, m_country,
                           m_phone, m_email, m_businessName, m_boatName})
        box->clear();
    m_adults->setText(QStringLiteral("2"));
    m_children->setText(QStringLiteral("0"));
}

// Unlike showStep, this leaves the customer fields and the stored proposed number as they are.
void CustomerStepPage::setBookingValues(const CustomerStep& step) {
    m_adults->setText(step.adults);
    m_children->setText(step.children);
    m_slipConfirmation->setText(step.slipConfirmationNumber);
    m_guestConfirmation->setText(step.guestConfirmationNumber);
    m_power->setText(step.powerRequirements);
}

void CustomerStepPage::makeNumbersSafe() {
    m_adults->setText(SafeNumberText(m_adults->text()));
    m_children->setText(SafeNumberText(m_children->text()));
}

// Reads every box back, so unsaved typing is included; the proposed number is the one from the
// last showStep.
CustomerStep CustomerStepPage::values() const {
    CustomerStep s;
    s.adults = m_adults->text();
    s.children = m_children->text();
    s.slipConfirmationNumber = m_slipConfirmation->text();
    s.proposedNumber = m_proposedNumber;
    s.guestConfirmationNumber = m_guestConfirmation->text();
    s.powerRequirements = m_power->text();
    CustomerRecord& c = s.customer;
    c.yachtClubMember = m_yachtClub->isChecked();
    c.firstName = m_firstName->text();
    c.lastName = m_lastName->text();
    c.address1 = m_address1->text();
    c.address2 = m_address2->text();
    c.city = m_city->text();
    c.state = m_state->text();
    c.postCode = m_postCode->text();
    c.country = m_country->text();
    c.phone = m_phone->text();
    c.email = m_email->text();
    c.businessName = m_businessName->text();
    c.boatName = m_boatName->text();
    return s;
}

void CustomerStepPage::setPostCodeWording(const QString& wording) {
    m_postCodeLabel->setText(wording);
}
QString CustomerStepPage::firstName() const {
    return m_firstName->text();
}
QString CustomerStepPage::lastName() const {
    return m_lastName->text();
}
void CustomerStepPage::focusFirstName() {
    m_firstName->setFocus();
}
void CustomerStepPage::focusAdults() {
    m_adults->setFocus();
}
QString CustomerStepPage::email() const {
    return m_email->text();
}
