/*
 * Builds the page where the operator names the list's file, either typed into a line edit or
 * picked with a save dialog that writes it there. The wizard reads the name back through fileName,
 * and acceptNext keeps the operator on the page while the box is empty.
 */
#include "exports/ui/frmWizMailList_File.h"

#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmWizMailList_File::frmWizMailList_File(const QString& fileName, QWidget* parent)
    : MailListPage(tr("Enter the Mailing List filename"), parent) {
    addLabel("lblMessage", tr("Enter the filename you would like to populate with your email list."));
    contents()->addSpacing(12);
    addLabel(nullptr, tr("Mailing List Filename:"));
    txtName = new QLineEdit(fileName, this);
    txtName->setObjectName(QStringLiteral("txtName"));
    // Room for a whole ordinary path (folder and name), measured in the box's own font, so the
    // operator sees where the list goes and not only the end of the name.
    txtName->setMinimumWidth(txtName->fontMetrics().averageCharWidth() * 60);
    cmdBrowse = new QPushButton(tr("B&rowse"), this);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    // Kept from becoming the default button, so Enter in the name box does not press Browse.
    cmdBrowse->setAutoDefault(false);
    auto* row = new QHBoxLayout;
    row->addWidget(txtName, 1);
    row->addWidget(cmdBrowse);
    contents()->addLayout(row);
    connect(cmdBrowse, &QPushButton::clicked, this, &frmWizMailList_File::browse);
}

QString frmWizMailList_File::fileName() const {
    return txtName->text();
}

void frmWizMailList_File::browse() {
    FileDialog::SaveRequest request;
    request.filters = QStringList{tr("Text documents (*.txt)")};
    request.confirmOverwrite = true;
    // Cancel gives an empty name, and an empty name leaves the box as it was.
    const QString chosen = FileDialog::getSaveFile(this, request).fileName;
    if (!chosen.isEmpty())
        txtName->setText(chosen);
}

bool frmWizMailList_File::acceptNext() {
    // Only emptiness is checked, so a name made of spaces or one in a missing folder passes.
    if (!txtName->text().isEmpty())
        return true;
    MessageBox::critical(this, tr("No mailing list filename has been entered. Please enter a filename to continue."));
    return false;
}
