#pragma once

#include "config/WizardSlipEntry.h"
#include "context/MarinaSettings.h"

#include <QList>
#include <QMap>
#include <QString>

class AppContext;

// The configuration wizard's working state: the page shown, whether the operator cancelled, and
// everything entered so far. Nothing reaches the store or the database before finish().
class ConfigWizardState {
public:
    enum Page { Welcome = 1, Regional = 2, Slips = 3, Complete = 4, Finished = 5 };

    // Starts a run: the first page (Regional when the welcome page was switched off), the marina's
    // wording, rate and tax in force, and the slips of the table by name.
    bool start(AppContext& ctx, QString* error = nullptr);

    // Appends a new slip (its id is set to -1) and gives its position, counted from 1.
    int addSlip(const WizardSlipEntry& entry);
    // Marks the slip at a position removed; false for a position that holds no slip or one
    // already removed.
    bool removeSlip(int position);
    // The slip at a position, or nullptr.
    const WizardSlipEntry* slipAt(int position) const;
    // The positions of the slips not removed, in position order: what the slips page lists.
    QList<int> listedPositions() const;
    const QList<WizardSlipEntry>& slips() const { return m_slips; }

    // Applies the run. The slip changes go in one transaction, in position order: removed slips
    // from the table go with the bookings that used them (customers stay), new slips are added.
    // A new unit of sizes converts the book first (SizeUnitChange), so the new slips' measures,
    // typed in the new unit, are stored as typed.
    // The wording, rate and tax the run changed are stored in the same transaction, and the
    // running program then shows the book's values. On failure nothing has changed and error says
    // what failed.
    bool finish(AppContext& ctx, QString* error = nullptr) const;

    bool cancelled = false;
    int currentPage = Welcome;
    QString postCode;
    QString currencySymbol;
    QString salesTaxName;
    qint64 costPerNight = 0; // cents
    double salesTaxPercentage = 0;
    // The unit of sizes ("ft" or "m") and the fit allowances in it, as plain numbers.
    QString sizeUnit;
    QString fitOverhang;
    QString fitSideClearance;
    QString fitKeelClearance;
    // The unit in force when the run started: a different sizeUnit converts the book at finish().
    QString startedSizeUnit() const { return m_started.sizeUnit; }

private:
    // The marina settings the run changed, as keys and texts.
    QMap<QString, QString> settingChanges() const;

    MarinaSettings m_started;       // the settings in force when the run started
    QList<WizardSlipEntry> m_slips; // position p is m_slips[p - 1]
};
