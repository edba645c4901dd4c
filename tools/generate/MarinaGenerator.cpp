#include "MarinaGenerator.h"

#include "data/Database.h"

bool GenerateMarina(const QString& dbPath, const MarinaSpec&, QString* error) {
    return bool(Database::create(dbPath, error));
}
