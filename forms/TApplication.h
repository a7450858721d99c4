#pragma once

#include <memory>
#include <string>
#include <vector>

class QApplication;
class QTranslator;

namespace forms {

class TForm;

// The application object: connects to the display, loads the translations
// for the system's locale, owns the forms and runs the message loop.
//
// The command line goes to Qt as it is, so Qt's own options work; their
// list, which the program start also reads, is cli/WindowOptions.h.
class TApplication {
public:
    TApplication(int &argc, char **argv);
    ~TApplication();
    TApplication(const TApplication &) = delete;
    TApplication &operator=(const TApplication &) = delete;

    // The id the desktop matches the running window with, its .desktop
    // entry and its icon. Set before Initialize.
    void SetApplicationId(const std::string &Id);
    // Starts Qt on the platform the environment or -platform names. False,
    // after a message on stderr, when no window can be opened: one line when
    // no display is set at all; otherwise Qt's own reason, then a line with
    // what to do.
    bool Initialize();

    template <class TFormClass>
    TFormClass *CreateForm() {
        auto form = std::make_unique<TFormClass>();
        TFormClass *created = form.get();
        FForms.push_back(std::move(form));
        return created;
    }

    // Shows the first form created, the main form, and runs the loop until
    // the last open window is closed; returns the exit status.
    int Run();

private:
    int &FArgc;
    char **FArgv;
    std::string FId;
    std::unique_ptr<QTranslator> FTranslator;
    std::unique_ptr<QTranslator> FQtTranslator;  // Qt's own texts: the edit box's menu
    std::unique_ptr<QApplication> FApp;
    std::vector<std::unique_ptr<TForm>> FForms;  // destroyed before FApp
};

}  // namespace forms
