/*
 * Edits one boat in a modal form: the constructor fills the fields from the given BoatRecord, and
 * OK reads them back into a copy, checking the name and the three sizes before storing the copy in
 * m_boat and accepting. Nothing is written to the database here; the opener reads boat() once the
 * dialog is accepted. Sizes pass between text and std::optional<double> through sizeText and
 * readSize, both in the user's locale, so an empty field stands for an unknown size. The insurance
 * expiry date is kept only while its check box is ticked.
 */
#include "customers/ui/frmBoat.h"

#include "context/MarinaSettings.h"
#include "context/ShownForms.h"
#include "platform/Clock.h"
#include "platform/ui/Accessibility.h"
#include "platform/ui/DateTyping.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OkCancelRow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QLineEdit* field(QWidget* parent, const char* name) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}
} // namespace

frmBoat::frmBoat(const BoatRecord& boat, const QString& unit, QWidget* parent) : QDialog(parent), m_boat(boat) {
    setObjectName(QStringLiteral("frmBoat"));
    setWindowTitle(tr("Boat"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    buildControls(unit);

    txtName->setText(boat.name);
    // A type the combo does not list makes findData return -1, and the first type is shown
    // instead.
    cboType->setCurrentIndex(qMax(0, cboType->findData(boat.type)));
    txtLOA->setText(sizeText(boat.loa));
    txtBeam->setText(sizeText(boat.beam));
    txtDraft->setText(sizeText(boat.draft));
    txtRegistration->setText(boat.registration);
    txtInsuranceCompany->setText(boat.insuranceCompany);
    chkInsuranceExpiry->setChecked(boat.insuranceExpiry.isValid());
    // Without an expiry the date edit still needs a date: today is shown, greyed out, and is
    // stored only if the box gets ticked.
    dtpInsuranceExpiry->setDate(boat.insuranceExpiry.isValid() ? boat.insuranceExpiry : Clock::today());
    // setChecked(false) on a box that starts unchecked emits no toggled signal, so the date edit
    // is disabled here explicitly.
    dtpInsuranceExpiry->setEnabled(boat.insuranceExpiry.isValid());
    txtNotes->setPlainText(boat.notes);
}

// Any value other than sail or motor, the empty one included, reads Other.
QString frmBoat::typeText(const QString& type) {
    if (type == QLatin1String("sail"))
        return tr("Sail");
    if (type == QLatin1String("motor"))
        return tr("Motor");
    return tr("Other");
}

QString frmBoat::sizeText(const std::optional<double>& size) {
    // FloatingPointShortest writes the fewest digits that read back to the same value, so 12.5
    // shows as 12.5 in English and 12,5 in German, never as 12.500000.
    return size ? QLocale().toString(*size, 'f', QLocale::FloatingPointShortest) : QString();
}

bool frmBoat::readSize(const QString& text, std::optional<double>* size) {
    const QString typed = text.trimmed();
    // A blank field clears the size and counts as valid.
    if (typed.isEmpty()) {
        size->reset();
        return true;
    }
    // "1,5" is no fifteen: a size has no thousands.
    QLocale locale;
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    // With group separators rejected, 1,5 fails in an English locale instead of reading as 15,
    // while a locale with a decimal comma reads it as 1.5.
    const double value = locale.toDouble(typed, &ok);
    // Negative sizes are refused; zero is accepted.
    if (!ok || value < 0)
        return false;
    *size = value;
    return true;
}

void frmBoat::buildControls(const QString& unit) {
    txtName = field(this, "txtName");
    cboType = new QComboBox(this);
    cboType->setObjectName(QStringLiteral("cboType"));
    // The translated text is shown, while the stored type string is kept as item data for the
    // constructor and cmdOk_Click to look up.
    for (const QString& type : BoatRecord::types())
        cboType->addItem(typeText(type), type);
    txtLOA = field(this, "txtLOA");
    txtBeam = field(this, "txtBeam");
    txtDraft = field(this, "txtDraft");
    txtRegistration = field(this, "txtRegistration");
    txtInsuranceCompany = field(this, "txtInsuranceCompany");
    chkInsuranceExpiry = new QCheckBox(tr("&Policy expires:"), this);
    chkInsuranceExpiry->setObjectName(QStringLiteral("chkInsuranceExpiry"));
    dtpInsuranceExpiry = new QDateEdit(this);
    dtpInsuranceExpiry->setObjectName(QStringLiteral("dtpInsuranceExpiry"));
    dtpInsuranceExpiry->setCalendarPopup(true);
    dtpInsuranceExpiry->setDisplayFormat(ShownForms::shortDate());
    DateTyping::install(dtpInsuranceExpiry);
    Accessibility::setName(dtpInsuranceExpiry, tr("Policy expiry"),
                           Accessibility::typedDateHint(ShownForms::shortDate()));
    connect(chkInsuranceExpiry, &QCheckBox::toggled, dtpInsuranceExpiry, &QWidget::setEnabled);
    txtNotes = new QPlainTextEdit(this);
    txtNotes->setObjectName(QStringLiteral("txtNotes"));
    // Tab leaves the notes instead of typing a tab character, so the keyboard can still reach OK.
    txtNotes->setTabChangesFocus(true);
    txtNotes->setFixedHeight(60);

    auto* grid = new QGridLayout;
    auto label = [this](const QString& text) { return new QLabel(text, this); };
    int row = 0;
    grid->addWidget(label(tr("&Name:")), row, 0);
    grid->addWidget(txtName, row++, 1, 1, 2);
    grid->addWidget(label(tr("&Type:")), row, 0);
    grid->addWidget(cboType, row++, 1, 1, 2);
    const QString unitShown = MarinaSettings::unitAbbreviation(unit);
    // Each size row has its own unit label in column 2, which the other rows span across.
    for (const auto& [caption, edit] : {std::pair{tr("&Length overall:"), txtLOA}, std::pair{tr("&Beam:"), txtBeam},
                                        std::pair{tr("&Draft:"), txtDraft}}) {
        grid->addWidget(label(caption), row, 0);
        grid->addWidget(edit, row, 1);
        grid->addWidget(label(unitShown), row++, 2);
    }
    grid->addWidget(label(tr("&Registration:")), row, 0);
    grid->addWidget(txtRegistration, row++, 1, 1, 2);
    grid->addWidget(label(tr("&Insurance company:")), row, 0);
    grid->addWidget(txtInsuranceCompany, row++, 1, 1, 2);
    grid->addWidget(chkInsuranceExpiry, row, 0);
    grid->addWidget(dtpInsuranceExpiry, row++, 1, 1, 2);
    grid->addWidget(label(tr("N&otes:")), row, 0, Qt::AlignTop);
    grid->addWidget(txtNotes, row++, 1, 1, 2);
    grid->setColumnMinimumWidth(1, 180);

    const OkCancelRow buttons = OkCancelRow::make(this);
    cmdOk = buttons.ok;
    cmdCancel = buttons.cancel;

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(buttons.row);
    // SetFixedSize sizes the dialog to its layout's hint and keeps the operator from resizing it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOk, &QPushButton::clicked, this, &frmBoat::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmBoat::cmdOk_Click() {
    // Starting from the stored boat keeps what the form does not show, such as the id and owner.
    BoatRecord b = m_boat;
    b.name = txtName->text().trimmed();
    // Only an empty or all-space name is refused; the trimmed name is what gets stored.
    if (b.name.isEmpty()) {
        MessageBox::exclamation(this, tr("Please enter the boat's name."));
        txtName->setFocus();
        return;
    }
    b.type = cboType->currentData().toString();
    for (const auto& [edit, size] :
         {std::pair{txtLOA, &b.loa}, std::pair{txtBeam, &b.beam}, std::pair{txtDraft, &b.draft}}) {
        // The sizes are read in order, and the first bad one stops the form with focus on it and
        // its text selected; sizes read before it have changed only the local copy.
        if (!readSize(edit->text(), size)) {
            MessageBox::exclamation(
                this, tr("Please enter the length, beam and draft as numbers of 0 or more, or leave them empty."));
            edit->setFocus();
            edit->selectAll();
            return;
        }
    }
    b.registration = txtRegistration->text();
    b.insuranceCompany = txtInsuranceCompany->text();
    // An unticked box stores an invalid QDate, which the constructor reads back as no expiry.
    b.insuranceExpiry = chkInsuranceExpiry->isChecked() ? dtpInsuranceExpiry->date() : QDate();
    b.notes = txtNotes->toPlainText();
    // m_boat is replaced only after every check has passed, so a refused OK leaves boat() as it
    // was.
    m_boat = b;
    accept();
}
