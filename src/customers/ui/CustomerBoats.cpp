/*
 * Shows a customer's boats in a seven-column read-only table and runs add, change and remove
 * through frmBoat. For a stored customer (id above 0) each change is saved through BoatStore and
 * the list is read again. Otherwise m_boats holds the edits in memory until storeHeld writes them
 * under the new id. m_readFailed, set by reload, keeps all three buttons off and makes Change and
 * Remove return early, so a failed read is never taken for an empty list.
 */
#include "customers/ui/CustomerBoats.h"

#include "boats/BoatStore.h"
#include "context/AppContext.h"
#include "context/MarinaSettings.h"
#include "context/ShownForms.h"
#include "customers/ui/frmBoat.h"
#include "platform/ui/Accessibility.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// With auto-default off, none of these buttons becomes the dialog's default button when it takes
// focus.
QPushButton* button(QWidget* parent, const QString& text, const char* name) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}
} // namespace

CustomerBoats::CustomerBoats(AppContext& context, qint64 customerId, QWidget* parent)
    : QWidget(parent), m_ctx(context), m_customerId(customerId) {
    setObjectName(QStringLiteral("CustomerBoats"));
    // The marina's size unit is read once here and goes into the three measure headers.
    const QString unit = MarinaSettings::unitAbbreviation(m_ctx.marina().sizeUnit);
    lstBoats = new QTableWidget(0, 7, this);
    lstBoats->setObjectName(QStringLiteral("lstBoats"));
    lstBoats->setHorizontalHeaderLabels({tr("Boat"), tr("Type"), tr("LOA (%1)").arg(unit), tr("Beam (%1)").arg(unit),
                                         tr("Draft (%1)").arg(unit), tr("Registration"), tr("Insurance Expiry")});
    lstBoats->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstBoats->setSelectionMode(QAbstractItemView::SingleSelection);
    lstBoats->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstBoats->setTabKeyNavigation(false);
    lstBoats->verticalHeader()->hide();
    // A customer has a few boats: the columns take their texts' width, the list the window's.
    lstBoats->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    lstBoats->horizontalHeader()->setStretchLastSection(true);
    // Row height is the font's line height plus 8 pixels of padding.
    lstBoats->verticalHeader()->setDefaultSectionSize(lstBoats->fontMetrics().height() + 8);
    // The list keeps this height whatever the number of boats; more rows scroll.
    lstBoats->setFixedHeight(110);
    Accessibility::setName(lstBoats, tr("Boats"));
    Accessibility::openOnEnter(lstBoats, [this] { cmdChangeBoat_Click(); });
    connect(lstBoats, &QTableWidget::cellDoubleClicked, this, [this] { cmdChangeBoat_Click(); });
    connect(lstBoats, &QTableWidget::itemSelectionChanged, this, &CustomerBoats::updateButtons);

    cmdAddBoat = button(this, tr("Add &Boat..."), "cmdAddBoat");
    cmdChangeBoat = button(this, tr("C&hange Boat..."), "cmdChangeBoat");
    cmdRemoveBoat = button(this, tr("Re&move Boat"), "cmdRemoveBoat");
    connect(cmdAddBoat, &QPushButton::clicked, this, &CustomerBoats::cmdAddBoat_Click);
    connect(cmdChangeBoat, &QPushButton::clicked, this, &CustomerBoats::cmdChangeBoat_Click);
    connect(cmdRemoveBoat, &QPushButton::clicked, this, &CustomerBoats::cmdRemoveBoat_Click);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdAddBoat);
    buttons->addWidget(cmdChangeBoat);
    buttons->addWidget(cmdRemoveBoat);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lstBoats);
    layout->addLayout(buttons);

    // A stored customer's boats are read from the book; a new customer starts with an empty held
    // list, shown as it is.
    if (stored())
        reload();
    else
        showBoats();
}

void CustomerBoats::reload() {
    QString error;
    QList<BoatRecord> boats;
    m_readFailed = !BoatStore::boatsOfCustomer(m_ctx.db(), m_customerId, &boats, &error);
    if (m_readFailed) {
        // An empty list here would read as "no boats"; the buttons wait for a list that was read.
        m_boats.clear();
        showBoats();
        MessageBox::critical(this, tr("The customer's boats could not be read.\n\n%1").arg(error));
        return;
    }
    m_boats = boats;
    showBoats();
}

void CustomerBoats::showBoats() {
    // The selected boat's id is taken before the table is refilled so that row can be selected
    // again below; -1 matches no boat.
    const qint64 current = currentRow() >= 0 ? m_boats.at(currentRow()).id : -1;
    lstBoats->setRowCount(int(m_boats.size()));
    for (int row = 0; row < m_boats.size(); ++row) {
        const BoatRecord& b = m_boats.at(row);
        const QStringList texts = {
            b.name,
            frmBoat::typeText(b.type),
            frmBoat::sizeText(b.loa),
            frmBoat::sizeText(b.beam),
            frmBoat::sizeText(b.draft),
            b.registration,
            b.insuranceExpiry.isValid() ? QLocale().toString(b.insuranceExpiry, ShownForms::shortDate()) : QString()};
        for (int column = 0; column < texts.size(); ++column) {
            auto* item = new QTableWidgetItem(texts.at(column));
            // Columns 2 to 4 hold LOA, beam and draft, and are right-aligned as numbers.
            if (column >= 2 && column <= 4)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            lstBoats->setItem(row, column, item);
        }
        // Reselection by id happens only for a stored customer; for held boats, Add and Change
        // select the row themselves afterwards.
        if (stored() && b.id == current)
            lstBoats->selectRow(row);
    }
    // Wide enough to show every column without scrolling sideways.
    int width = 2 * lstBoats->frameWidth() + 4;
    for (int column = 0; column < lstBoats->columnCount(); ++column) {
        int widest = lstBoats->horizontalHeader()->sectionSizeHint(column);
        for (int row = 0; row < lstBoats->rowCount(); ++row)
            widest = qMax(widest, lstBoats->fontMetrics().horizontalAdvance(lstBoats->item(row, column)->text()) + 12);
        width += widest;
    }
    lstBoats->setMinimumWidth(width);
    // Runs last, so the buttons follow the selection just restored.
    updateButtons();
}

int CustomerBoats::currentRow() const {
    const QList<QTableWidgetSelectionRange> ranges = lstBoats->selectedRanges();
    // A selection past the end of m_boats counts as none, so a non-negative result can always
    // index m_boats.
    if (ranges.isEmpty() || ranges.first().topRow() >= m_boats.size())
        return -1;
    return ranges.first().topRow();
}

void CustomerBoats::updateButtons() {
    // After a failed read all three buttons stay off until a reload succeeds.
    cmdAddBoat->setEnabled(!m_readFailed);
    cmdChangeBoat->setEnabled(!m_readFailed && currentRow() >= 0);
    cmdRemoveBoat->setEnabled(!m_readFailed && currentRow() >= 0);
}

void CustomerBoats::cmdAddBoat_Click() {
    BoatRecord boat;
    // A new customer's id (0 or below) is stored as 0; storeHeld sets the real id later.
    boat.customerId = qMax<qint64>(m_customerId, 0);
    frmBoat dialog(boat, m_ctx.marina().sizeUnit, this);
    if (Modal::exec(dialog) != QDialog::Accepted)
        return;
    boat = dialog.boat();
    if (stored()) {
        QString error;
        if (!BoatStore::save(m_ctx.db(), &boat, &error)) {
            MessageBox::critical(this, tr("The boat could not be saved.\n\n%1").arg(error));
            return;
        }
        reload();
    } else {
        m_boats.append(boat);
        showBoats();
    }
    // The new boat is then selected: by the id the save gave it when the customer is stored,
    // otherwise as the last held row.
    for (int row = 0; row < m_boats.size(); ++row) {
        if (stored() ? m_boats.at(row).id == boat.id : row == m_boats.size() - 1)
            lstBoats->selectRow(row);
    }
}

void CustomerBoats::cmdChangeBoat_Click() {
    const int row = currentRow();
    if (row < 0 || m_readFailed)
        return;
    // Kept so that the measures can be compared after the save.
    const BoatRecord before = m_boats.at(row);
    frmBoat dialog(before, m_ctx.marina().sizeUnit, this);
    if (Modal::exec(dialog) != QDialog::Accepted)
        return;
    BoatRecord boat = dialog.boat();
    // A held boat is replaced in place and stays selected; measuresChanged is not emitted for it.
    if (!stored()) {
        m_boats[row] = boat;
        showBoats();
        lstBoats->selectRow(row);
        return;
    }
    QString error;
    if (!BoatStore::save(m_ctx.db(), &boat, &error)) {
        MessageBox::critical(this, tr("The boat could not be saved.\n\n%1").arg(error));
        return;
    }
    reload();
    // Only a change of LOA, beam or draft is signalled; a new name or registration is not.
    if (boat.loa != before.loa || boat.beam != before.beam || boat.draft != before.draft)
        emit measuresChanged();
}

void CustomerBoats::cmdRemoveBoat_Click() {
    const int row = currentRow();
    if (row < 0 || m_readFailed)
        return;
    const BoatRecord boat = m_boats.at(row);
    // Any answer but Yes leaves the boat.
    if (MessageBox::question(this, tr("Remove the boat %1?").arg(boat.name)) != MessageBox::Yes)
        return;
    // A held boat is only dropped from the list, since nothing was written for it.
    if (!stored()) {
        m_boats.removeAt(row);
        showBoats();
        return;
    }
    QString error;
    if (!BoatStore::remove(m_ctx.db(), boat.id, &error)) {
        MessageBox::critical(this, tr("The boat could not be removed.\n\n%1").arg(error));
        return;
    }
    reload();
}

bool CustomerBoats::storeHeld(qint64 customerId, QString* error) {
    // Copies: should the caller's transaction roll back, the held boats stay new for another try.
    for (BoatRecord boat : m_boats) {
        // Each held boat is saved under the new id. The first failure stops the loop; boats saved
        // before it stay within the caller's transaction.
        boat.customerId = customerId;
        if (!BoatStore::save(m_ctx.db(), &boat, error))
            return false;
    }
    return true;
}
