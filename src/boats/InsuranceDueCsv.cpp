/*
 * Builds the whole insurance-due CSV in one in-memory block, then hands it to ExportFile in a
 * single write.
 */
#include "boats/InsuranceDueCsv.h"

#include "data/SqlDateTime.h"
#include "exports/CsvText.h"
#include "exports/ExportFile.h"

namespace InsuranceDueCsv {
bool write(QIODevice& out, const QList<BoatStore::InsuranceDue>& due, QString* error) {
    CsvText text;
    CsvBlock block;
    // The header goes in as fixed bytes; only the row values pass through CsvText.
    block.put(QByteArrayView("\"Boat Name\",\"Owner\",\"Registration\",\"Insurance Company\",\"Policy Expiry\"\r\n"));
    for (const BoatStore::InsuranceDue& row : due) {
        // Name, owner, registration and company each end in a comma. The expiry date closes the
        // row without one, followed by CRLF.
        for (const QString& typed : {row.boat.name, row.owner(), row.boat.registration, row.boat.insuranceCompany}) {
            text.appendText(block, typed.toUtf8());
            block.put(',');
        }
        text.appendDate(block, SqlDateTime::dayStart(row.boat.insuranceExpiry).toUtf8());
        block.put(QByteArrayView("\r\n"));
    }
    return ExportFile::writeAll(out, block.view(), error);
}
} // namespace InsuranceDueCsv
