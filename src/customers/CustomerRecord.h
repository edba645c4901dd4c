#pragma once

#include <QString>

// The customer columns the details dialog shows and writes. SubmittedDate is not among them:
// the dialog neither shows nor writes it.
struct CustomerRecord {
    QString firstName;
    QString lastName;
    QString businessName;
    QString boatName;
    QString address1;
    QString address2;
    QString city;
    QString state;
    QString country;
    QString postCode;
    QString phone;
    QString email;
    bool yachtClubMember = false;
};
