#pragma once

#include "boats/FitRule.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// One boat of a customer, as the book holds it (table boat). Sizes are in the marina's unit
// (MarinaSettings::sizeUnit); an empty size is unknown. The one record type of a boat, shared by
// every window that shows one.
struct BoatRecord {
    qint64 id = 0; // 0 for a boat not yet in the book
    qint64 customerId = 0;
    QString name;
    QString type = QStringLiteral("other"); // "sail", "motor" or "other"
    std::optional<double> loa;
    std::optional<double> beam;
    std::optional<double> draft;
    QString registration;
    QString insuranceCompany;
    QDate insuranceExpiry; // invalid when not known
    QString notes;

    BoatSize size() const { return {loa, beam, draft}; }
    // Whether the policy ends before the departure: it covers its expiry day to the end. False when
    // the expiry is not known.
    bool policyExpiresBefore(const QDateTime& departure) const {
        return insuranceExpiry.isValid() && departure.isValid() && insuranceExpiry < departure.date();
    }

    static QStringList types() { return {QStringLiteral("sail"), QStringLiteral("motor"), QStringLiteral("other")}; }

    bool operator==(const BoatRecord&) const = default;
};
