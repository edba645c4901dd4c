#pragma once

class AppContext;
class QWidget;

// The Email Mailing List Wizard's driver: shows the page whose number is current until the
// operator cancels or finishes, then writes the mailing list file. Nothing is written before
// Finish, and Cancel on any page leaves the file system untouched.
class MailListWizard {
public:
    enum Page { Welcome = 1, File = 2, Complete = 3, Finished = 4 };

    MailListWizard(AppContext& context, QWidget* parent);
    void Run();

private:
    // Shows one page and moves the page number by its answer; a page closed by its frame leaves
    // the number as it was, so the same page comes again.
    void showPage();
    void writeFile();

    AppContext& m_ctx;
    QWidget* m_parent;
    bool m_cancelled = false;
    int m_page = Welcome;
};
