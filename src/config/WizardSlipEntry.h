#pragma once

#include "config/SlipConfiguration.h"

// One slip of the configuration wizard's slip list. Slips read from the table carry only their id
// and name; slips added in the wizard (id -1) carry every detail. A removed entry stays in the
// list with its flag set, so the positions handed to the page's list items never move.
struct WizardSlipEntry : SlipEntry {
    bool removed = false;
};
