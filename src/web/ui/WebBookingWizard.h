#pragma once

class AppContext;
class QWidget;

// The web booking settings wizard: shows its pages by number until Finish or Cancel, holding the
// entries in memory, and stores them only on Finish.
class WebBookingWizard {
public:
    enum class Result { NotShown, Cancelled, Finished, Failed };

    // Starts on the Welcome page, or on the Email page once the operator has asked not to see
    // the welcome again in this run of the program.
    static Result Run(AppContext& ctx, QWidget* parent);
};
