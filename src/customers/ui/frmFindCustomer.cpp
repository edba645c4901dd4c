/*
 * Runs the Find Customer window. The eleven search fields feed CustomerSearch::findStatement, the
 * grid loads the resulting statement, and m_searched remembers it. The buttons add, edit or delete
 * the selected customer through frmCustomer and CustomerDeletePrompt, then run the search again.
 * rereadResults, refreshFor and releaseDatabase all act on m_searched; while it is empty there is
 * nothing to keep current. AppContext's database changes are handed to followChanges, and its
 * closing calls releaseDatabase. The result area stays hidden until the first search.
 */
#include "customers/ui/frmFindCustomer.h"

#include "context/AppContext.h"
#include "customers/CustomerSearch.h"
#include "customers/ui/CustomerDeletePrompt.h"
#include "customers/ui/CustomerGrid.h"
#include "customers/ui/frmCustomer.h"
#include "platform/ui/Accessibility.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Height the grid gets when the first search opens the result area.
constexpr int kResultHeight = 150;

// The edit is owned by parent, which deletes it with itself; the caller still has to place it in a
// layout.
QLineEdit* field(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}
} // namespace

frmFindCustomer::frmFindCustomer(AppContext& context, QWidget* parent) : QDialog(parent), m_ctx(context) {
    setObjectName(QStringLiteral("frmFindCustomer"));
    setWindowTitle(tr("Find Customer"));
    // The min/max buttons and the size grip let the operator enlarge the window; showResults keeps
    // such a size.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    buildControls();
    // Both connections name this dialog as their context, so Qt drops them when the dialog is
    // destroyed.
    connect(&m_ctx, &AppContext::databaseChanged, this, [this](const BookChanges& changes) { followChanges(changes); });
    connect(&m_ctx, &AppContext::databaseClosing, this, [this] { releaseDatabase(); });
    // Short at first: the search fields and the buttons only.
    m_results->hide();
    // With the result area hidden, sizeHint counts only the fields and buttons, so the window
    // opens 760 wide and just tall enough for them.
    resize(760, sizeHint().height());
}

void frmFindCustomer::buildControls() {
    txtFirstname = field(this, "txtFirstname");
    txtLastname = field(this, "txtLastname");
    txtBusinessName = field(this, "txtBusinessName");
    txtAddress1 = field(this, "txtAddress1");
    txtAddress2 = field(this, "txtAddress2");
    txtCity = field(this, "txtCity");
    txtState = field(this, "txtState");
    txtCountry = field(this, "txtCountry");
    txtPostcode = field(this, "txtPostcode");
    txtPhone = field(this, "txtPhone");
    txtEmail = field(this, "txtEmail");

    auto* fields = new QGridLayout;
    auto label = [this](const QString& text) { return new QLabel(text, this); };
    fields->addWidget(label(tr("First Name:")), 0, 0);
    fields->addWidget(txtFirstname, 0, 1);
    fields->addWidget(label(tr("Last Name:")), 0, 2);
    fields->addWidget(txtLastname, 0, 3);
    fields->addWidget(label(tr("Business Name:")), 1, 0);
    fields->addWidget(txtBusinessName, 1, 1, 1, 3);
    fields->addWidget(label(tr("Address:")), 2, 0);
    fields->addWidget(txtAddress1, 2, 1, 1, 3);
    fields->addWidget(label(tr("Address:")), 3, 0);
    fields->addWidget(txtAddress2, 3, 1, 1, 3);
    // Both address rows carry the label "Address:", so the second field gets its own accessible
    // name to tell them apart.
    Accessibility::setName(txtAddress2, tr("Address, second line"));
    fields->addWidget(label(tr("City:")), 4, 0);
    fields->addWidget(txtCity, 4, 1);
    fields->addWidget(label(tr("State:")), 4, 2);
    fields->addWidget(txtState, 4, 3);
    fields->addWidget(label(tr("Country:")), 5, 0);
    fields->addWidget(txtCountry, 5, 1);
    fields->addWidget(label(tr("Post Code:")), 5, 2);
    fields->addWidget(txtPostcode, 5, 3);
    fields->addWidget(label(tr("Phone:")), 6, 0);
    fields->addWidget(txtPhone, 6, 1);
    fields->addWidget(label(tr("Email:")), 6, 2);
    fields->addWidget(txtEmail, 6, 3);
    // Only the two field columns stretch; the label columns keep their natural width when the
    // window widens.
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(3, 1);

    // The result area: the grid and the total under it.
    m_results = new QWidget(this);
    m_results->setObjectName(QStringLiteral("picResults"));
    gcust = new CustomerGrid(m_results);
    connect(gcust, &CustomerGrid::linesUnreadable, this, [this](const QString& error) {
        MessageBox::critical(this, tr("The customer list could not be read.\n\n%1").arg(error));
    });
    gcust->setMinimumHeight(kResultHeight);
    lblTotalCustomers = new QLabel(QStringLiteral("0"), m_results);
    lblTotalCustomers->setObjectName(QStringLiteral("lblTotalCustomers"));
    auto* total = new QHBoxLayout;
    total->addWidget(new QLabel(tr("Total customer matches:"), m_results));
    total->addWidget(lblTotalCustomers);
    total->addStretch(1);
    auto* results = new QVBoxLayout(m_results);
    results->setContentsMargins(0, 0, 0, 0);
    results->addWidget(gcust, 1);
    results->addLayout(total);

    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    // Stretch 1 gives the extra height to the result area once it is shown.
    left->addWidget(m_results, 1);
    left->addStretch(0);

    // The button column.
    auto* picBut = new QWidget(this);
    picBut->setObjectName(QStringLiteral("picBut"));
    auto* column = new QVBoxLayout(picBut);
    column->setContentsMargins(0, 0, 0, 0);
    auto button = [picBut, column](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, picBut);
        b->setObjectName(QString::fromLatin1(name));
        // No button is auto-default and cmdOk is made the default below, so Enter in any search
        // field starts the search.
        b->setAutoDefault(false);
        column->addWidget(b);
        return b;
    };
    cmdOk = button("cmdOk", tr("&Start Search"));
    cmdCancel = button("cmdCancel", tr("&Close"));
    column->addSpacing(24);
    cmdCreateCustomer = button("cmdCreateCustomer", tr("Add Customer"));
    cmdEditCustomer = button("cmdEditCustomer", tr("View/Edit Customer"));
    cmdDeleteCustomer = button("cmdDeleteCustomer", tr("Delete Customer"));
    column->addStretch(1);
    cmdOk->setDefault(true);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(picBut, 0);

    connect(cmdOk, &QPushButton::clicked, this, &frmFindCustomer::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdCreateCustomer, &QPushButton::clicked, this, &frmFindCustomer::cmdCreateCustomer_Click);
    connect(cmdEditCustomer, &QPushButton::clicked, this, &frmFindCustomer::cmdEditCustomer_Click);
    connect(cmdDeleteCustomer, &QPushButton::clicked, this, &frmFindCustomer::cmdDeleteCustomer_Click);
}

void frmFindCustomer::RefreshCustomerScreen(int selectRow, qint64 selectCustomerId) {
    // The busy cursor is released before each message box, so it never shows while the operator
    // answers.
    BusyCursor busy;
    // Business name searches like the other fields: an operator who types into a search field
    // expects it to be searched.
    const CustomerStatement statement =
        CustomerSearch::findStatement(m_ctx.db(), {
                                                      {QStringLiteral("firstname"), txtFirstname->text()},
                                                      {QStringLiteral("lastname"), txtLastname->text()},
                                                      {QStringLiteral("businessname"), txtBusinessName->text()},
                                                      {QStringLiteral("address1"), txtAddress1->text()},
                                                      {QStringLiteral("address2"), txtAddress2->text()},
                                                      {QStringLiteral("city"), txtCity->text()},
                                                      {QStringLiteral("state"), txtState->text()},
                                                      {QStringLiteral("country"), txtCountry->text()},
                                                      {QStringLiteral("postcode"), txtPostcode->text()},
                                                      {QStringLiteral("phone"), txtPhone->text()},
                                                      {QStringLiteral("email"), txtEmail->text()},
                                                  });
    // findStatement gives an empty statement when there is no criterion; m_searched and the grid
    // stay as they were.
    if (statement.isEmpty()) {
        // The grid keeps the last result.
        busy.release();
        MessageBox::critical(this, tr("No criteria to search by has been entered. Please enter some "
                                      "details and try again."));
        return;
    }
    QString error;
    const bool ok = gcust->load(m_ctx.db(), statement, selectRow, selectCustomerId, &error);
    if (ok) {
        // Only a statement that loaded becomes m_searched, so rereadResults and refreshFor always
        // repeat a search that worked.
        m_searched = statement;
        // Row 0 of the grid is its heading row, so the total is one less than the rows: 3
        // customers found make 4 rows and show 3.
        lblTotalCustomers->setText(QString::number(gcust->rowsInGrid() - 1));
    } else {
        // The total of the last search that worked stays with its lines.
        busy.release();
        MessageBox::critical(this, tr("The customers could not be searched.\n\n%1").arg(error));
    }
}

void frmFindCustomer::rereadResults() {
    // Before the first search, or after releaseDatabase, there is nothing to read again.
    if (m_searched.isEmpty())
        return;
    QString error;
    // Passing the current row and its customer id asks the grid to select the same customer after
    // the reload.
    if (gcust->load(m_ctx.db(), m_searched, gcust->currentGridRow(), gcust->currentRowValue(), &error))
        lblTotalCustomers->setText(QString::number(gcust->rowsInGrid() - 1));
    else
        MessageBox::critical(this, tr("The customers could not be searched.\n\n%1").arg(error));
}

void frmFindCustomer::releaseDatabase() {
    // Clearing m_searched too makes reload and refreshFor do nothing until the next search, so the
    // closed database is not read.
    gcust->clearLines();
    m_searched = {};
}

bool frmFindCustomer::refreshFor(const BookChanges& changes) {
    // Skipped when no search is shown, no database is open or the change leaves the customer table
    // alone.
    if (m_searched.isEmpty() || !m_ctx.hasDatabase() || !changes.touches(QStringLiteral("customer")))
        return false;
    const QSet<qint64> changed = changes.ids(QStringLiteral("customer"));
    bool reaches = changes.wholeTable(QStringLiteral("customer"));
    // Rows start at 1 to pass over the heading row; the loop stops at the first listed customer
    // among the changed ids.
    for (int row = 1; !reaches && row < gcust->rowsInGrid(); ++row)
        reaches = changed.contains(gcust->rowValue(row));
    if (!reaches) {
        // Not listed: only a customer that the search now finds changes the lines. A failed
        // read cannot tell, and the search run again says why.
        QList<qint64> found;
        // Example: a customer renamed so that the last-name criterion now finds them is not
        // listed, but is in found, so the lines are read again.
        reaches = !CustomerSearch::readIds(m_ctx.db(), m_searched, &found) ||
                  std::any_of(found.cbegin(), found.cend(), [&](qint64 id) { return changed.contains(id); });
    }
    if (reaches)
        rereadResults();
    // The return value tells the caller whether the lines were read again.
    return reaches;
}

void frmFindCustomer::showResults() {
    // Only the first search grows the window; later ones leave its size alone.
    if (!m_results->isHidden())
        return;
    // The new height is the larger of the current height and the hint that now includes the grid,
    // so a taller window is never shrunk.
    m_results->show();
    // Longer by the result area; an operator's own larger size is kept on later searches.
    resize(width(), qMax(height(), sizeHint().height()));
}

void frmFindCustomer::cmdOk_Click() {
    // Row 1 is the first customer line under the heading.
    RefreshCustomerScreen(1, 0);
    showResults();
    // More than one row means at least one customer line; making row 1 current lets Edit and
    // Delete act on it at once.
    if (gcust->rowsInGrid() > 1)
        gcust->makeCurrent(1);
}

void frmFindCustomer::cmdCreateCustomer_Click() {
    // -1 opens an empty form for a new customer; 0 links it to no booking.
    frmCustomer dialog(m_ctx, -1, 0, this);
    Modal::exec(dialog);
    // The search runs again after the form closes, whichever way it closed, so a new customer who
    // matches is listed.
    RefreshCustomerScreen(1, 0);
}

void frmFindCustomer::cmdEditCustomer_Click() {
    // On the heading row (no result, or nothing selected) there is nothing to open or search again.
    const qint64 id = gcust->currentRowValue();
    // Both -1 and 0 mean no customer line is current.
    if (id == -1 || id == 0)
        return;
    frmCustomer dialog(m_ctx, id, 0, this);
    // The flag is only ever set while this window lives, and boatMeasuresChanged() reports it; the
    // connection ends with the dialog.
    connect(&dialog, &frmCustomer::boatMeasuresChanged, this, [this] { m_boatMeasured = true; });
    Modal::exec(dialog);
    RefreshCustomerScreen(1, 0);
}

void frmFindCustomer::cmdDeleteCustomer_Click() {
    // The row is taken first: after a delete, the search runs again asking for this row number
    // rather than the deleted customer's id.
    const int row = gcust->currentGridRow();
    // Nothing chosen: say why nothing happens, as the day list does.
    const qint64 id = gcust->currentRowValue();
    if (id == -1 || id == 0) {
        MessageBox::information(this,
                                tr("No customer has been selected. Select a customer from the list and try again."));
        return;
    }
    // The lines are read again only when the prompt reports that the customer went.
    if (CustomerDeletePrompt::run(this, m_ctx.db(), gcust->currentRowValue(), CustomerDeletePrompt::findRefusal()))
        RefreshCustomerScreen(row, 0);
}
