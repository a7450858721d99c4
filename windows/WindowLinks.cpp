#include "WindowLinks.h"

#include "AnswerCheckDialog.h"
#include "FunctionEntryDialog.h"
#include "FileDialogs.h"
#include "HelpWindow.h"
#include "MapWindow.h"
#include "StepsWindow.h"
#include "TForm.h"

namespace windows {

// The main window's own widget is the new windows' owner: they stay above
// it and close with it.
std::unique_ptr<TMapWindowLink> MakeMapWindow(forms::TForm &Owner, TMapHost &Host) {
    return std::make_unique<MapWindow>(Owner.Widget(), Host);
}

std::unique_ptr<TStepsWindowLink> MakeStepsWindow(forms::TForm &Owner, TStepsHost &Host) {
    return std::make_unique<StepsWindow>(Owner.Widget(), Host);
}

std::unique_ptr<THelpWindowLink> MakeHelpWindow(forms::TForm &Owner, std::function<void()> OnAbout) {
    return std::make_unique<HelpWindow>(Owner.Widget(), std::move(OnAbout));
}

std::unique_ptr<TFunctionEntryLink> MakeFunctionEntry(forms::TForm &Owner, TFunctionHost &Host) {
    return std::make_unique<FunctionEntryDialog>(Owner.Widget(), Host);
}

std::unique_ptr<TAnswerCheckLink> MakeAnswerCheck(forms::TForm &Owner, TFunctionHost &Host) {
    return std::make_unique<AnswerCheckDialog>(Owner.Widget(), Host);
}

// Owned by the caller, not by the widget whose drops it takes.
std::unique_ptr<TFileDialogsLink> MakeFileDialogs(forms::TForm &Owner, std::function<void(const std::string &)> OnDrop) {
    return std::make_unique<FileDialogs>(Owner.Widget(), std::move(OnDrop));
}

}  // namespace windows
