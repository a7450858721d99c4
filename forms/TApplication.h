#pragma once

#include <memory>
#include <string>
#include <vector>

class QApplication;

namespace forms {

class TForm;

// The application object: connects to the display, owns the forms and runs
// the message loop. The first form created is the main form; closing it
// ends the loop.
class TApplication {
public:
    TApplication(int &argc, char **argv);
    ~TApplication();
    TApplication(const TApplication &) = delete;
    TApplication &operator=(const TApplication &) = delete;

    // The id the desktop matches the running window with, its .desktop
    // entry and its icon. Set before Initialize.
    void SetApplicationId(const std::string &Id);
    // False, after one line on stderr that says why and what to do, when
    // there is no display to show a window on.
    bool Initialize();

    template <class TFormClass>
    TFormClass *CreateForm() {
        auto form = std::make_unique<TFormClass>();
        TFormClass *created = form.get();
        FForms.push_back(std::move(form));
        return created;
    }

    int Run();  // shows the main form and returns the exit status

private:
    int &FArgc;
    char **FArgv;
    std::string FId;
    std::unique_ptr<QApplication> FApp;
    std::vector<std::unique_ptr<TForm>> FForms;  // destroyed before FApp
};

}  // namespace forms
