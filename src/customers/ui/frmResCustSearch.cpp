/*
 * Runs the booking wizard's customer picker. The two name fields feed
 * CustomerSearch::pickerStatement, and the lines go into a CustomerGrid. Taking a line stores its
 * id in m_picked and accepts the dialog. updateSelect runs on every selection change and after
 * every search, and enables cmdSelect only while a customer line is current. The caller reads
 * pickedCustomerId once the dialog ends; it stays -1 unless a line was taken.
 */
#include "customers/ui/frmResCustSearch.h"

#include "context/AppContext.h"
#include "customers/CustomerSearch.h"
#include "customers/ui/CustomerGrid.h"
#include "platform/ui/Accessibility.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/MessageBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmResCustSearch::frmResCustSearch(AppContext& context, QWidget* parent) : QDialog(parent), m_ctx(context) {
    setObjectName(QStringLiteral("frmResCustSearch"));
    setWindowTitle(tr("Customer Search"));
    // A close button only and no resizing: the layout below fixes the window's size.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildControls();
}

void frmResCustSearch::buildControls() {
    txtFirstname = new QLineEdit(this);
    txtFirstname->setObjectName(QStringLiteral("txtFirstname"));
    txtLastname = new QLineEdit(this);
    txtLastname->setObjectName(QStringLiteral("txtLastname"));
    cmdOk = new QPushButton(tr("&Start Search"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    // As the default button, cmdOk runs the search on Enter in either name field.
    cmdOk->setDefault(true);

    auto* names = new QHBoxLayout;
    names->addWidget(new QLabel(tr("First Name:"), this));
    names->addWidget(txtFirstname, 1);
    names->addWidget(new QLabel(tr("Last Name:"), this));
    names->addWidget(txtLastname, 1);
    names->addWidget(cmdOk);

    gcust = new CustomerGrid(this);
    connect(gcust, &CustomerGrid::linesUnreadable, this, [this](const QString& error) {
        MessageBox::critical(this, tr("The customer list could not be read.\n\n%1").arg(error));
    });
    gcust->setFixedSize(560, 220);

    cmdSelect = new QPushButton(tr("S&elect"), this);
    cmdSelect->setObjectName(QStringLiteral("cmdSelect"));
    cmdSelect->setAutoDefault(false);
    // Disabled until a customer line is current.
    cmdSelect->setEnabled(false);
    cmdCancel = new QPushButton(tr("&Close"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSelect);
    buttons->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(names);
    layout->addWidget(new QLabel(tr("Search Results:"), this));
    layout->addWidget(gcust);
    layout->addLayout(buttons);
    // SetFixedSize holds the window at its layout's size hint, with the grid fixed at 560 by 220.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOk, &QPushButton::clicked, this, [this] { RefreshCustomerScreen(1, 0); });
    connect(cmdSelect, &QPushButton::clicked, this, &frmResCustSearch::takeCurrentLine);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // A double click, Enter on the grid and Select all lead to takeCurrentLine, which ignores the
    // heading row.
    connect(gcust, &CustomerGrid::doubleClickedAnywhere, this, &frmResCustSearch::takeCurrentLine);
    Accessibility::setName(gcust, tr("Search Results"), tr("Enter takes the selected customer."));
    Accessibility::openOnEnter(gcust, [this] { takeCurrentLine(); });
    connect(gcust->selectionModel(), &QItemSelectionModel::selectionChanged, this, &frmResCustSearch::updateSelect);
}

void frmResCustSearch::setNames(const QString& firstName, const QString& lastName) {
    // Only fills the fields; the search runs when RefreshCustomerScreen is called.
    txtFirstname->setText(firstName);
    txtLastname->setText(lastName);
}

void frmResCustSearch::RefreshCustomerScreen(int selectRow, qint64 selectCustomerId) {
    BusyCursor busy;
    // Disabled before the load so that no line the load removes stays selectable; updateSelect
    // enables it again for a current customer line.
    cmdSelect->setEnabled(false);
    QString error;
    const bool ok =
        gcust->load(m_ctx.db(), CustomerSearch::pickerStatement(m_ctx.db(), txtFirstname->text(), txtLastname->text()),
                    selectRow, selectCustomerId, &error);
    updateSelect();
    busy.release();
    // Before the window shows (the wizard's own search) the message stands over the wizard.
    QWidget* over = isVisible() ? static_cast<QWidget*>(this) : parentWidget();
    // A load that worked but left only the heading row means no customer matched.
    if (!ok)
        MessageBox::critical(over, tr("The customers could not be searched.\n\n%1").arg(error));
    else if (gcust->rowsInGrid() == 1)
        MessageBox::information(over, tr("No matches found. Please try again or press Close to enter "
                                         "new customer details."));
}

void frmResCustSearch::updateSelect() {
    const qint64 id = gcust->currentRowValue();
    // The button follows the same test as takeCurrentLine: ids 0 and -1 mean no customer line is
    // current.
    cmdSelect->setEnabled(id != 0 && id != -1);
}

void frmResCustSearch::takeCurrentLine() {
    // With no customer line current (only the heading row) there is nothing to hand back: giving
    // the booking "customer 0" would take its customer away by a stray double click.
    const qint64 id = gcust->currentRowValue();
    if (id == 0 || id == -1)
        return;
    // Stored before accept, so the caller reads the id as soon as exec returns.
    m_picked = id;
    accept();
}
