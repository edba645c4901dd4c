/*
 * Walks one booking row through four panels held in a stacked widget: dates and boat, slips,
 * customer, and confirmation. next() and back() save the step being left with PerformBookingStep,
 * then ShowBookingStep reads the next one from the database. m_step and m_bookingId carry the
 * position and the booking between calls. The boat picked or measures typed on the dates step are
 * kept in m_boatFor, m_boatId and m_boatSize, and are used to list slips and again at Confirm.
 * Notes shared by all steps are written when their box loses focus or the step changes, and a
 * timer renews the booking's hold while the panel is visible.
 */
#include "booking/ui/BookingWizard.h"

#include "boats/BoatStore.h"
#include "booking/BookingStepStore.h"
#include "booking/SlipAvailability.h"
#include "booking/StayLimit.h"
#include "booking/ui/BoatAtConfirm.h"
#include "booking/ui/BookingDatesPage.h"
#include "booking/ui/ConfirmPage.h"
#include "booking/ui/CustomerStepPage.h"
#include "booking/ui/FitReasonDialog.h"
#include "booking/ui/SlipGrid.h"
#include "booking/ui/SlipGridModel.h"
#include "context/AppContext.h"
#include "context/MarinaSettings.h"
#include "data/BookingDeletion.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/ui/Accessibility.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Modal.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// The number of step panels: it sizes the caption table, and its last index (3) is where next()
// ends the wizard instead of moving on.
const int kSteps = 4;
// Often enough that a hold of a few minutes never lapses on screen, seldom enough to cost nothing.
const int kRenewMilliseconds = 60 * 1000;

// Starts from the label's own font, so only the weight changes and the family and size still come
// from the style.
QLabel* boldLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// The store's error text follows a blank line, so the operator sees both what failed and why.
void readFailed(QWidget* parent, const QString& error) {
    MessageBox::critical(
        parent, QCoreApplication::translate("BookingWizard", "The booking could not be read.\n\n%1").arg(error));
}

void saveFailed(QWidget* parent, const QString& error) {
    MessageBox::critical(
        parent, QCoreApplication::translate("BookingWizard", "The booking could not be saved.\n\n%1").arg(error));
}
} // namespace

// Builds the notes and progress column on the left and the step stack with its buttons on the
// right. The hold timer starts here and runs for the panel's lifetime; renewHold itself decides
// whether there is anything to renew.
BookingWizard::BookingWizard(AppContext& context, QWidget* parent)
    : ViewPanel(QStringLiteral("picBooking"), tr("Booking"), QStringLiteral("Label1_14"), parent), m_ctx(context) {
    auto* body = new QHBoxLayout;
    contentLayout()->addLayout(body, 1);

    // Left: progress and the notes, which belong to every step.
    auto* side = new QVBoxLayout;
    auto* progress = new QFrame(this);
    progress->setObjectName(QStringLiteral("fraProgress"));
    progress->setFrameShape(QFrame::StyledPanel);
    auto* progressLayout = new QVBoxLayout(progress);
    auto* progressTitle = boldLabel(tr("Booking Progress"), progress);
    progressTitle->setAlignment(Qt::AlignCenter);
    progressLayout->addWidget(progressTitle);
    // Marked with QT_TRANSLATE_NOOP and translated when each label is made, so the context
    // "BookingWizard" in both places must match.
    const char* const captions[kSteps] = {QT_TRANSLATE_NOOP("BookingWizard", "Step 1 - Dates"),
                                          QT_TRANSLATE_NOOP("BookingWizard", "Step 2 - Select Slips"),
                                          QT_TRANSLATE_NOOP("BookingWizard", "Step 3 - Customer Details"),
                                          QT_TRANSLATE_NOOP("BookingWizard", "Step 4 - Confirmation")};
    for (int i = 0; i < kSteps; ++i) {
        auto* label = new QLabel(QCoreApplication::translate("BookingWizard", captions[i]), progress);
        // The suffix 0..3 matches the index in m_stepLabels, which is the step number
        // SetBookingStepLabel receives.
        label->setObjectName(QStringLiteral("lblStep_%1").arg(i));
        progressLayout->addWidget(label);
        m_stepLabels << label;
    }
    side->addWidget(progress);
    side->addWidget(boldLabel(tr("Booking Notes"), this));
    m_notes = new QPlainTextEdit(this);
    m_notes->setObjectName(QStringLiteral("txtBookingNotes"));
    m_notes->setToolTip(tr("Notes for this booking."));
    Accessibility::setName(m_notes, tr("Booking Notes"), tr("Notes for this booking."));
    m_notes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the box instead of typing a tab, so moving on with the keyboard causes the
    // focus-out that saves the notes.
    m_notes->setTabChangesFocus(true);
    // eventFilter watches this box for FocusOut and saves the notes then.
    m_notes->installEventFilter(this);
    side->addWidget(m_notes, 1);
    body->addLayout(side, 1);

    // Right: the four step panels in one place, and the buttons under them.
    auto* main_ = new QVBoxLayout;
    m_steps = new QStackedWidget(this);
    m_datesPage = new BookingDatesPage(m_steps);
    m_slipsPage = new QWidget(m_steps);
    m_slipsPage->setObjectName(QStringLiteral("picSelectSlips"));
    auto* slipsLayout = new QVBoxLayout(m_slipsPage);
    slipsLayout->addWidget(new QLabel(
        tr("Select the slips for this booking. (slips highlighted in blue have been selected)"), m_slipsPage));
    slipsLayout->addWidget(new QLabel(tr("Available Slips:"), m_slipsPage));
    m_slips = new SlipGrid(m_slipsPage);
    slipsLayout->addWidget(m_slips, 1);
    m_showAll = new QCheckBox(tr("Show all free sl&ips"), m_slipsPage);
    m_showAll->setObjectName(QStringLiteral("chkShowAllSlips"));
    m_showAll->setToolTip(tr("Lists the slips the boat does not fit too, greyed, with the reason."));
    slipsLayout->addWidget(m_showAll);
    connect(m_showAll, &QCheckBox::toggled, this, &BookingWizard::showAllToggled);
    m_slipsTaken = new QLabel(m_slipsPage);
    m_slipsTaken->setObjectName(QStringLiteral("lblSlipsTaken"));
    m_slipsTaken->setWordWrap(true);
    m_slipsTaken->hide();
    slipsLayout->addWidget(m_slipsTaken);
    m_customerPage = new CustomerStepPage(m_steps);
    m_confirmPage = new ConfirmPage(m_steps);
    // Added in step order, so stack index 0..3 lines up with m_step. The casts give the
    // initializer list one element type.
    for (QWidget* page : {static_cast<QWidget*>(m_datesPage), m_slipsPage, static_cast<QWidget*>(m_customerPage),
                          static_cast<QWidget*>(m_confirmPage)})
        m_steps->addWidget(page);
    main_->addWidget(m_steps, 1);
    buildButtons();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton* button : {m_back, m_next, m_cancel})
        buttons->addWidget(button);
    main_->addLayout(buttons);
    body->addLayout(main_, 3);

    // The grid raises this when a slip already ticked in this booking is picked again; the wizard
    // only tells the operator.
    connect(m_slips, &SlipGrid::slipAlreadySelected, this, [this] {
        MessageBox::critical(
            this, tr("This slip has already been selected in this reservation and can not be selected again."));
    });
    connect(m_customerPage, &CustomerStepPage::searchRequested, this, &BookingWizard::searchCustomer);
    connect(m_confirmPage, &ConfirmPage::emailClicked, this, &BookingWizard::openEmail);
    // Set once now and again on every change of the marina settings, so the customer page follows
    // the current wording.
    m_customerPage->setPostCodeWording(MarinaSettings::shownWording(m_ctx.marina().postCode));
    connect(&m_ctx, &AppContext::marinaSettingsChanged, this,
            [this] { m_customerPage->setPostCodeWording(MarinaSettings::shownWording(m_ctx.marina().postCode)); });
    // Step 0 is bold from the start, before any booking is loaded.
    SetBookingStepLabel(0);
    m_holdTimer = new QTimer(this);
    m_holdTimer->setInterval(kRenewMilliseconds);
    // A hidden wizard does not renew, so a hold left behind lapses on its own schedule.
    connect(m_holdTimer, &QTimer::timeout, this, [this] {
        if (isVisible())
            renewHold();
    });
    m_holdTimer->start();
}

// With no booking in the wizard there is nothing to renew. The store's result is ignored.
void BookingWizard::renewHold() {
    // A renewal that fails leaves the hold to expire: the next save says so if it has gone.
    if (m_bookingId != 0)
        BookingStepStore::renewHold(db(), m_bookingId);
}

void BookingWizard::buildButtons() {
    // Each button is parented to the wizard; the object name comes from a Latin-1 literal.
    auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    m_back = button("cmdBack", tr("Bac&k"));
    m_next = button("cmdNext", tr("&Next"));
    m_cancel = button("cmdCancel", tr("Cance&l Booking"));
    // The wizard opens on step 0, which has no earlier step.
    m_back->setEnabled(false);
    connect(m_back, &QPushButton::clicked, this, &BookingWizard::back);
    connect(m_next, &QPushButton::clicked, this, &BookingWizard::next);
    connect(m_cancel, &QPushButton::clicked, this, &BookingWizard::cancelBooking);
}

Database& BookingWizard::db() {
    return m_ctx.db();
}

void BookingWizard::AddBooking() {
    // The dates panel is put in front before any check, so a failed read below still leaves the
    // operator on step 0's panel.
    m_steps->setCurrentWidget(m_datesPage);
    // A booking cancelled from another view while it sat in the wizard: start afresh rather than
    // lead the operator through steps that can no longer be saved.
    if (m_bookingId != 0) {
        BookingDates dates;
        QString error;
        // A false result with an empty error is taken to mean the booking no longer exists, and
        // the wizard drops it. A false result with error text is a failed read.
        if (!BookingStepStore::loadDates(db(), m_bookingId, &dates, &error)) {
            // A read that failed says nothing about the booking: it stays in the wizard.
            if (!error.isEmpty()) {
                readFailed(this, error);
                return;
            }
            m_bookingId = 0;
        }
    }
    // Renews a kept booking at once. For a new one m_bookingId is still 0 here, so this does
    // nothing.
    renewHold();
    if (m_bookingId == 0) {
        m_step = 0;
        qint64 id = 0;
        QString error;
        // The new row starts on today with the marina's check-in and check-out times; m_bookingId
        // is set only after the store reports success.
        if (!BookingStepStore::createBooking(db(), Clock::today(), m_ctx.marina().checkinTime,
                                             m_ctx.marina().checkoutTime, &id, &error)) {
            MessageBox::critical(this, tr("The booking could not be started.\n\n%1").arg(error));
            // With no booking to work on, the wizard ends, and its caller shows the day's list.
            emit finished();
            return;
        }
        m_bookingId = id;
    }
    // A kept booking reopens on the step it was left at; a new one starts at 0.
    SetBookingStepLabel(m_step);
    ShowBookingStep(m_step);
}

// m_boatFor is cleared so step 0 reads the stored boat even when the same id was in the wizard
// before. AddBooking then checks that the booking still exists.
void BookingWizard::EditBooking(qint64 bookingId) {
    m_bookingId = bookingId;
    m_boatFor = 0;
    m_step = 0;
    AddBooking();
}

void BookingWizard::ShowBookingStep(int step) {
    // Notes typed for the booking shown before must not be lost by loading this one's.
    saveNotes();
    // Next is enabled again on every visit; the step code below disables it where saving would be
    // wrong.
    m_next->setEnabled(true);
    const qint64 id = m_bookingId;
    QString error;
    switch (step) {
    case 0: {
        BookingDates dates;
        // When the read fails the page keeps whatever it showed before, and the error is reported
        // after the panel switch.
        if (BookingStepStore::loadDates(db(), id, &dates, &error)) {
            m_datesPage->setDates(dates);
            setNotes(id, dates.notes);
            QList<BoatRecord> boats;
            // Without the customer's boats the step cannot show the booking's own: it is not
            // saved (Next would take it for "no boat").
            if (dates.customerId != 0 && !BoatStore::boatsOfCustomer(db(), dates.customerId, &boats, &error))
                m_next->setEnabled(false);
            // The second argument decides whether the boat list is shown at all.
            m_datesPage->setBoats(boats, dates.customerId != 0);
            m_datesPage->setUnit(m_ctx.marina().sizeUnit);
            // What the operator chose or typed for this booking counts until the slips step has
            // written it; a booking just taken into the wizard shows what it holds.
            if (m_boatFor != id) {
                m_boatFor = id;
                m_boatId = dates.boatId;
                m_boatSize = dates.boat;
                // Show all belongs to the booking: one just taken into the wizard starts listing
                // only the slips its boat fits.
                m_showAll->setChecked(false);
            }
            m_datesPage->setBoat(m_boatId, m_boatSize);
        }
        showPanel(m_datesPage);
        m_datesPage->focusArrival();
        // Step 0 has nothing to go back to.
        m_back->setEnabled(false);
        m_next->setText(tr("&Next"));
        break;
    }
    // showSlipsStep reports its own read failures, so error stays empty on this path.
    case 1:
        showSlipsStep();
        showPanel(m_slipsPage);
        m_back->setEnabled(true);
        m_next->setText(tr("&Next"));
        m_slips->setFocus();
        break;
    // A failed read clears the form; the error is still shown below.
    case 2: {
        CustomerStep values;
        if (BookingStepStore::loadCustomerStep(db(), id, &values, &error))
            m_customerPage->showStep(values);
        else
            m_customerPage->ResetCustomerForm();
        showPanel(m_customerPage);
        m_back->setEnabled(true);
        m_next->setText(tr("&Next"));
        m_customerPage->focusFirstName();
        break;
    }
    case 3: {
        BookingConfirmation confirmation;
        if (BookingStepStore::loadConfirmation(db(), id, &confirmation, &error)) {
            setNotes(id, confirmation.notes);
            // Measures typed for this booking without a boat are held here, not in the book.
            const bool typed = m_boatFor == id && m_boatId == 0;
            // Typed measures go to the confirmation only when they were entered for this booking
            // and no listed boat was picked; otherwise an empty BoatSize is passed.
            m_confirmPage->showConfirmation(confirmation, m_ctx.marina().sizeUnit, typed ? m_boatSize : BoatSize{});
        }
        showPanel(m_confirmPage);
        m_back->setEnabled(true);
        m_next->setText(tr("Confir&m"));
        // The step is read to be confirmed: the keyboard starts on Confirm.
        m_next->setFocus();
        break;
    }
    // An unknown step changes neither the panel nor the labels.
    default:
        return;
    }
    // Reported after the panel switch, so the message box opens over the step it concerns.
    if (!error.isEmpty())
        readFailed(this, error);
    SetBookingStepLabel(step);
}

void BookingWizard::showSlipsStep() {
    m_slipsTaken->hide();
    QList<FreeSlip> slips;
    QString error;
    m_slips->DoSetupSlipGrid();
    // The ticks of a list shown before are not this visit's: the booking's stored slips are.
    m_slips->slipModel()->clear();
    // The model gets the boat's measures and the marina's fit limits; tickedMisfits later reads
    // each row's fit back from it.
    m_slips->slipModel()->setBoat(m_boatSize, FitLimits::of(m_ctx.marina()));
    // The model was just cleared, so readFreeSlips finds no ticks to keep here and returns only
    // the fitting slips, or every free slip.
    if (!readFreeSlips(&slips, &error)) {
        // Next is disabled so that an empty selection cannot be saved over the booking's slips.
        m_slips->slipModel()->clear();
        m_next->setEnabled(false);
        MessageBox::critical(this, tr("The free slips could not be listed.\n\n%1").arg(error));
        return;
    }
    m_slips->slipModel()->setSlips(std::move(slips));
    // No free slips for these dates: Next stays off, and the operator has to go back and change
    // the dates.
    if (m_slips->slipModel()->rowCount() == 0) {
        MessageBox::information(this, tr("No slips are available for the booking dates entered. Go back to "
                                         "the previous step and change the Arrival/Departure dates. To see "
                                         "what dates are available click View Calendar."));
        m_next->setEnabled(false);
    } else {
        m_next->setEnabled(true);
    }
}

bool BookingWizard::readFreeSlips(QList<FreeSlip>* slips, QString* error) {
    // Lists every free slip whatever the boat's fit; the grid greys the ones it does not fit.
    if (m_showAll->isChecked())
        return SlipAvailability::listFreeSlips(db(), m_bookingId, slips, error);
    if (!SlipAvailability::listFreeSlipsThatFit(db(), m_bookingId, m_boatSize, FitLimits::of(m_ctx.marina()), slips,
                                                error))
        return false;
    // Slips ticked while every free slip was shown stay in the list: hiding them would hide
    // what Next saves.
    QSet<qint64> listed;
    // Example: B3 was ticked while every slip was shown, but the boat is too long for it. When
    // Show all is unticked, B3 is not in the fitting list, so missing = {B3}, and B3 is added back
    // from the full list.
    for (const FreeSlip& slip : std::as_const(*slips))
        listed.insert(slip.id);
    QList<qint64> missing;
    for (const FreeSlip& slip : m_slips->slipModel()->slips())
        if (slip.selected && !listed.contains(slip.id))
            missing << slip.id;
    if (missing.isEmpty())
        return true;
    QList<FreeSlip> all;
    // A second read; if it fails, the error goes back to the caller as for the first.
    if (!SlipAvailability::listFreeSlips(db(), m_bookingId, &all, error))
        return false;
    // Missing slips are appended after the fitting ones. A ticked slip that is no longer free is
    // not in the full list either, so it drops out.
    for (const FreeSlip& slip : std::as_const(all))
        if (missing.contains(slip.id))
            slips->append(slip);
    return true;
}

void BookingWizard::showAllToggled() {
    // Off the slips step the box's state is only read the next time the slips are listed.
    if (m_step == 1 && m_steps->currentWidget() == m_slipsPage)
        recheckSlips();
}

// which receives the name of the offending box for the message. On success the boat is bound to
// this booking through m_boatFor.
bool BookingWizard::takeBoat() {
    BoatSize size;
    QString which;
    if (!m_datesPage->boatSize(&size, &which)) {
        MessageBox::exclamation(
            this, tr("%1 must be a number of at least 0, or left empty when it is not known.").arg(which));
        return false;
    }
    m_boatFor = m_bookingId;
    m_boatId = m_datesPage->boatId();
    m_boatSize = size;
    return true;
}

// Row r of the model is taken to be slips().at(r), so names and fit results line up.
QStringList BookingWizard::tickedMisfits() const {
    QStringList lines;
    const SlipGridModel* model = m_slips->slipModel();
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->isSelected(row) && model->misfits(row) != FitRule::Fits)
            lines << tr("%1: %2").arg(model->slips().at(row).name, SlipGridModel::misfitText(model->misfits(row)));
    return lines;
}

bool BookingWizard::confirmBoat() {
    // At least one known measure is required, so a booking with no boat and no measures never
    // offers to save a boat.
    const bool typed = m_boatFor == m_bookingId && m_boatId == 0 &&
                       (m_boatSize.loa.has_value() || m_boatSize.beam.has_value() || m_boatSize.draft.has_value());
    qint64 saved = 0;
    const bool go = BoatAtConfirm::check(this, db(), m_bookingId, typed ? &m_boatSize : nullptr, &saved);
    // Once the new boat exists its id replaces the typed measures, so a Confirm retried after a
    // failed confirmation no longer counts as typed and does not offer the boat again.
    if (saved != 0)
        m_boatId = saved;
    return go;
}

bool BookingWizard::refreshFor(const BookChanges& changes) {
    // A hidden wizard refreshes nothing; recheckSlips also returns false off the slips step.
    if (isHidden())
        return false;
    for (const char* table : {"booking", "bookingslip", "slip"})
        if (changes.touches(QLatin1String(table)))
            return recheckSlips();
    return false;
}

bool BookingWizard::recheckSlips() {
    if (m_bookingId == 0 || m_step != 1 || m_steps->currentWidget() != m_slipsPage)
        return false;
    QList<FreeSlip> slips;
    QString error;
    // A failed read leaves the list as it was: the save checks the slips again in any case.
    if (!readFreeSlips(&slips, &error))
        return false;
    SlipGridModel* model = m_slips->slipModel();
    // The ticks and the current slip are captured before setSlips replaces the model's rows.
    const QList<qint64> ticked = model->selectedSlipIds();
    const qint64 current = model->slipId(m_slips->currentIndex().row());
    QSet<qint64> listed;
    for (FreeSlip& slip : slips) {
        // What the operator ticked or unticked counts, not what was saved before.
        slip.selected = ticked.contains(slip.id);
        listed.insert(slip.id);
    }
    QStringList taken;
    // Example: B3 and B5 are ticked and another desk books B5. The new list lacks B5, so taken =
    // ["B5"] and the singular message names it.
    for (const FreeSlip& slip : model->slips())
        if (slip.selected && !listed.contains(slip.id))
            taken << slip.name;
    // setSlips resets the view, so the scroll position is kept and put back afterwards.
    const int scrolled = m_slips->verticalScrollBar()->value();
    model->setSlips(std::move(slips));
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->slipId(row) == current)
            m_slips->setCurrentIndex(model->index(row, 0));
    m_slips->verticalScrollBar()->setValue(scrolled);
    m_next->setEnabled(model->rowCount() > 0);
    // The label is only shown here; showSlipsStep hides it on the next visit to the step.
    if (!taken.isEmpty()) {
        m_slipsTaken->setText(
            taken.size() == 1
                ? tr("Another desk has just booked slip %1 for these dates; it is no longer selected.")
                      .arg(taken.first())
                : tr("Another desk has just booked slips %1 for these dates; they are no longer selected.")
                      .arg(taken.join(QStringLiteral(", "))));
        m_slipsTaken->show();
    }
    return true;
}

void BookingWizard::showPanel(QWidget* panel) {
    m_steps->setCurrentWidget(panel);
    panel->raise();
}

bool BookingWizard::PerformBookingStep(int step) {
    const qint64 id = m_bookingId;
    QString error;
    bool saved = true;
    switch (step) {
    case 0: {
        BookingDates dates = m_datesPage->dates();
        // A boat taken for another booking is not written; the booking gets no boat (0).
        dates.boatId = m_boatFor == id ? m_boatId : 0;
        saved = BookingStepStore::saveDates(db(), id, dates, &error);
        break;
    }
    case 1: {
        SlipFit fit;
        fit.boatId = m_boatFor == id ? m_boatId : 0;
        const QStringList misfits = tickedMisfits();
        // A reason is asked for only when a ticked slip does not fit the boat; the dialog opens
        // with the reason the booking already holds.
        if (!misfits.isEmpty()) {
            // The reason the booking holds is offered again when it keeps such a slip.
            BookingConfirmation stored;
            // A false result with an empty error still opens the dialog, with a default, empty
            // stored reason.
            if (!BookingStepStore::loadConfirmation(db(), id, &stored, &error) && !error.isEmpty()) {
                readFailed(this, error);
                return false;
            }
            FitReasonDialog ask(misfits, stored.fitOverride, this);
            // Cancelling the dialog saves nothing and leaves the operator on the slips step.
            if (Modal::exec(ask) != QDialog::Accepted)
                return false;
            fit.fitOverride = ask.reason();
        }
        bool slipsChanged = false;
        saved =
            BookingStepStore::saveSlips(db(), id, m_slips->slipModel()->selectedSlipIds(), &error, &slipsChanged, &fit);
        // When the save failed because the free slips changed, the list is read again and the
        // store's message is shown instead of the generic save failure.
        if (!saved && slipsChanged) {
            MessageBox::exclamation(this, error);
            showSlipsStep();
            return false;
        }
        break;
    }
    case 2:
        m_customerPage->makeNumbersSafe();
        saved = BookingStepStore::saveCustomerStep(db(), id, m_customerPage->values(), &error);
        break;
    case 3: {
        // Everything else was saved on the way here: the hold becomes a booking and gets its number.
        QString number;
        const CustomerStep shown = m_customerPage->values();
        // The proposed number counts only while the form still shows it unchanged. If
        // confirmBooking returns a different number, the operator is told both.
        const QString proposed =
            shown.slipConfirmationNumber == shown.proposedNumber ? shown.proposedNumber : QString();
        // Runs before the confirmation; false leaves the booking a hold, still on step 3.
        if (!confirmBoat())
            return false;
        if (!BookingStepStore::confirmBooking(db(), id, &number, &error)) {
            saveFailed(this, error);
            return false;
        }
        if (!proposed.isEmpty() && number != proposed)
            MessageBox::information(this, tr("Another booking was confirmed meanwhile and took slip "
                                             "confirmation number %1. This booking's number is %2.")
                                              .arg(proposed, number));
        // Back and Next are disabled, and next() clears the wizard's state after this returns
        // true.
        m_back->setEnabled(false);
        m_next->setEnabled(false);
        emit finished();
        return true;
    }
    default:
        return false;
    }
    if (!saved)
        saveFailed(this, error);
    return saved;
}

void BookingWizard::next() {
    // Notes are written before any check, so they are kept even when the step does not move.
    saveNotes();
    const int step = m_step;
    if (step == 0 && !m_datesPage->inOrder()) {
        MessageBox::exclamation(this, tr("Departure date must be after the Arrival date. Please change the "
                                         "Departure date and try again."));
        return;
    }
    if (step == 0 && !takeBoat())
        return;
    if (step == 0) {
        const BookingDates dates = m_datesPage->dates();
        // Example: with a limit of 14 nights, a 20-night stay asks first; No puts the focus back
        // on arrival and nothing is saved.
        const qint64 nights = StayLimit::nights(dates.from, dates.to);
        const int limit = m_ctx.marina().maxStayNights;
        if (nights > limit && MessageBox::question(this, StayLimit::question(nights, limit),
                                                   MessageBox::Yes | MessageBox::No) != MessageBox::Yes) {
            m_datesPage->focusArrival();
            return;
        }
    }
    if (!PerformBookingStep(step))
        return;
    // After Confirm the booking is let go, so the next AddBooking starts a new one.
    if (step < kSteps - 1) {
        m_step = step + 1;
        ShowBookingStep(m_step);
    } else {
        m_step = 0;
        m_bookingId = 0;
        m_boatFor = 0;
    }
}

void BookingWizard::back() {
    saveNotes();
    const int step = m_step;
    if (step <= 0)
        return;
    // Steps 1 and 2 are saved on the way back so that ticks and typed values are kept. Step 3 is
    // not saved, because PerformBookingStep(3) would confirm the booking.
    if ((step == 1 || step == 2) && !PerformBookingStep(step))
        return;
    m_step = step - 1;
    ShowBookingStep(m_step);
}

void BookingWizard::cancelBooking() {
    // Without a booking the wizard still resets and ends.
    if (m_bookingId != 0) {
        // The row and its slip links go together; when that fails the booking stays in the wizard.
        QString error;
        if (!BookingDeletion::removeBooking(db(), m_bookingId, &error)) {
            MessageBox::critical(this, tr("The booking could not be cancelled.\n\n%1").arg(error));
            return;
        }
        // Clears the notes binding, so a later saveNotes does not write to the removed row.
        if (m_notesBookingId == m_bookingId)
            m_notesBookingId = 0;
        m_bookingId = 0;
    }
    m_step = 0;
    m_boatFor = 0;
    emit finished();
}

void BookingWizard::searchCustomer() {
    // Nothing happens without a picker or when the operator picks nobody (an id of 0 or less).
    if (!m_pickCustomer)
        return;
    // What was typed for the booking itself is not saved until the step is left; the reload below
    // would put the stored values (a new booking's 0 adults) in its place.
    const CustomerStep typed = m_customerPage->values();
    const qint64 picked = m_pickCustomer(m_customerPage->firstName(), m_customerPage->lastName());
    if (picked <= 0)
        return;
    QString error;
    if (!BookingStepStore::linkCustomer(db(), m_bookingId, picked, &error)) {
        saveFailed(this, error);
        return;
    }
    // Reads step 2 again so the linked customer's details show; this also saves the notes.
    ShowBookingStep(2);
    m_customerPage->setBookingValues(typed);
    m_customerPage->focusAdults();
}

void BookingWizard::openEmail() {
    // The page's address is appended to "mailto:" as it stands.
    Desktop::openUrl(QUrl(QStringLiteral("mailto:") + m_customerPage->email()));
}

void BookingWizard::ResetCustomerForm() {
    m_customerPage->ResetCustomerForm();
}

// The booking id is kept, so the next AddBooking carries on with the same booking from step 0.
void BookingWizard::ResetForLoad() {
    m_step = 0;
    m_back->setEnabled(false);
}

// A step outside 0..3 leaves every label plain.
void BookingWizard::SetBookingStepLabel(int step) {
    for (int i = 0; i < m_stepLabels.size(); ++i) {
        QFont font = m_stepLabels[i]->font();
        font.setBold(i == step);
        m_stepLabels[i]->setFont(font);
    }
}

// Records which booking the text belongs to and what it holds, so saveNotes writes only a change,
// and only to that booking.
void BookingWizard::setNotes(qint64 bookingId, const QString& notes) {
    m_notes->setPlainText(notes);
    m_notesStored = notes;
    m_notesBookingId = bookingId;
}

void BookingWizard::saveNotes() {
    const QString notes = m_notes->toPlainText();
    // With no booking bound, or the text unchanged, nothing is written.
    if (m_notesBookingId == 0 || notes == m_notesStored)
        return;
    QString error;
    if (!BookingStepStore::saveNotes(db(), m_notesBookingId, notes, &error)) {
        MessageBox::critical(this, tr("The booking notes could not be saved.\n\n%1").arg(error));
        // m_notesStored keeps the old text after a failure, so the next saveNotes tries again.
        return;
    }
    m_notesStored = notes;
}

// The focus-out is never consumed; every event goes on to ViewPanel.
bool BookingWizard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_notes && event->type() == QEvent::FocusOut)
        saveNotes();
    return ViewPanel::eventFilter(watched, event);
}
