#pragma once

#include "boats/BoatRecord.h"

#include <QList>
#include <QWidget>

class AppContext;
class QPushButton;
class QTableWidget;

// The boats of the customer in Customer Details, with Add Boat, Change Boat and Remove Boat.
// The boats of a customer already in the book are written at once, as the customer list writes
// customers. A new customer is not in the book yet: its boats are held here and written by
// storeHeld() when the customer is first saved, so that Cancel leaves no boat without an owner.
class CustomerBoats : public QWidget {
    Q_OBJECT
public:
    // customerId above 0: a stored customer, whose boats are read at once.
    CustomerBoats(AppContext& context, qint64 customerId, QWidget* parent = nullptr);

    // Writes the boats held for a new customer, now stored as customerId. Runs inside the
    // caller's transaction; false with the engine's message.
    bool storeHeld(qint64 customerId, QString* error = nullptr);

signals:
    // A stored boat's length, beam or draft changed: bookings of it may no longer fit their slips.
    void measuresChanged();

private:
    void reload();
    void showBoats();
    void cmdAddBoat_Click();
    void cmdChangeBoat_Click();
    void cmdRemoveBoat_Click();
    void updateButtons();
    int currentRow() const;
    bool stored() const { return m_customerId > 0; }

    AppContext& m_ctx;
    const qint64 m_customerId;
    QList<BoatRecord> m_boats; // as listed
    bool m_readFailed = false;
    QTableWidget* lstBoats;
    QPushButton* cmdAddBoat;
    QPushButton* cmdChangeBoat;
    QPushButton* cmdRemoveBoat;
};
