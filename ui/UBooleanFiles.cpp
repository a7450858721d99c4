// The main window's files: Open, Save and Save as in the form's menu, and
// files dropped on the window. The forms and the safe writer are files/;
// the dialogs are windows/' own.
#include "UBoolean.h"

#include "Dialogs.h"
#include "FunctionFile.h"
#include "ReadError.h"
#include "SafeFile.h"
#include "Translate.h"
#include "TruthTable.h"
#include "ReadMessage.h"

#include <algorithm>
#include <cstring>
#include <iterator>

using namespace forms;
using namespace core;

namespace {

// A file's name as a message shows it, in quotes.
std::string Shown(const std::string &Path) {
    std::string shown(1, '"');
    shown += ShownText(Path);
    shown += '"';
    return shown;
}

// Puts "Nothing was opened." above Why, so a failure in OpenFile supplies only its reason. It is
// called only before the table is set, which keeps that first line true.
void OpenFailed(const std::string &Why) {
    MessageDlg(FillIn("%1\n\n%2", {Tr("TFrmBoolean", "Nothing was opened."), Why}, ""), TMsgDlgType::mtError,
               Tr("TFrmBoolean", "Open"));
}

}  // namespace

void TFrmBoolean::CreateFileMenu() {
    const auto item = [this](const char *name, const std::string &caption, const char *shortCut, TNotifyEvent onClick) {
        // Each entry goes in front of MenuAboutLine, so they stand in the order of the calls
        // below, and CreateMenu must have run first.
        auto *menuItem = new TMenuItem(*PopupMenu1, name, MenuAboutLine);
        menuItem->SetCaption(caption);
        if (*shortCut)
            menuItem->SetShortCut(shortCut);
        menuItem->OnClick = std::move(onClick);
        return menuItem;
    };
    item("MenuFileLine", "-", "", nullptr);
    MenuOpen = item("MenuOpen", Tr("TFrmBoolean", "Open..."), "Ctrl+O", [this] { Open(); });
    MenuSave = item("MenuSave", Tr("TFrmBoolean", "Save"), "Ctrl+S", [this] { Save(); });
    MenuSaveAs = item("MenuSaveAs", Tr("TFrmBoolean", "Save as..."), "Ctrl+Shift+S", [this] { SaveAs(); });
    // A path handed over by the dialogs object takes the same way as one chosen in Open. The
    // result can be ignored because OpenFile shows its own messages.
    FFileDialogs = windows::MakeFileDialogs(*this, [this](const std::string &path) { OpenFile(path); });
}

void TFrmBoolean::Open() {
    // An empty path means that no file was chosen, and nothing happens.
    if (const std::string path = FFileDialogs->AskOpenName(); !path.empty())
        OpenFile(path);
}

void TFrmBoolean::Save() {
    if (FFileName.empty())
        SaveAs();
    else
        SaveFile(FFileName);
}

void TFrmBoolean::SaveAs() {
    if (const std::string path = FFileDialogs->AskSaveName(FFileName); !path.empty())
        SaveFile(path);
}

// Reads the text, parses it, picks an output and only then sets the table. Each failure returns
// before SetFunction, so the table, the history and the remembered file name stay as they were.
bool TFrmBoolean::OpenFile(const std::string &Path) {
    std::string text;
    const files::TReadResult read = files::ReadFileLimited(Path, files::MaxFileBytes, text);
    switch (read.Outcome) {
    case files::TReadOutcome::roRead:
        break;
    case files::TReadOutcome::roTooLarge:
        // The size is written out in the message, so it has to be changed together with
        // files::MaxFileBytes.
        OpenFailed(FillIn(Tr("TFrmBoolean", "%1 is larger than 1 MiB, far larger than any table: it was not read."),
                          {Shown(Path)}, ""));
        return false;
    case files::TReadOutcome::roNotAFile:
        OpenFailed(FillIn(Tr("TFrmBoolean", "%1 is not a file."), {Shown(Path)}, ""));
        return false;
    case files::TReadOutcome::roError:
        OpenFailed(FillIn(Tr("TFrmBoolean", "%1 could not be read: %2."), {Shown(Path), std::strerror(read.Errno)}, ""));
        return false;
    }

    TMultiFunction function;
    files::TFileTextError error;
    if (!files::ReadFunctionText(text, files::FormatOfName(Path), function, error)) {
        // FromReader says which half of the error is filled in. The reader's message also needs
        // the text, to explain the error in it.
        const std::string why = error.FromReader ? ReadErrorMessage(error.Reader, text) : TextErrorMessage(error.Table);
        OpenFailed(FillIn("%1: %2", {Shown(Path), why}, ""));
        return false;
    }
    // A file with one output uses index 0 without a question.
    std::size_t output = 0;
    if (function.Outputs.size() > 1) {
        const int chosen = FFileDialogs->AskOutput(Path, function.OutputNames);
        // A negative answer or one past the last output ends the opening without a message, and
        // nothing has changed.
        if (chosen < 0 || static_cast<std::size_t>(chosen) >= function.Outputs.size())
            return false;
        output = static_cast<std::size_t>(chosen);
    }
    TReadFunction table;
    table.NumVars = function.NumInputs;
    table.Cells = function.Outputs[output];
    // SetFunction makes the undo step and updates the open windows. A file holding the same table
    // as the list adds no step.
    SetFunction(table);
    // Save writes the table back only where it is all the file held: not
    // over a file whose other outputs it would drop.
    FFileName = function.Outputs.size() == 1 ? Path : std::string();
    return true;
}

bool TFrmBoolean::SaveFile(const std::string &Path) {
    // The array has room for the largest table and starts as zeros. With three variables the first
    // 8 cells are copied and the rest stay 0.
    std::array<std::uint8_t, TableSize> cells{};
    std::copy_n(std::begin(Table), RowCount(FNumVars), cells.begin());
    // The whole text is made in memory before the file is touched.
    const std::string text = files::FunctionFileText(files::FormatOfName(Path), FNumVars, cells);
    const files::TWriteResult written = files::WriteFileSafely(Path, text);
    if (written.Ok()) {
        // Remembered only once the write has succeeded, so a failed Save as leaves Save on the
        // earlier name.
        FFileName = Path;
        return true;
    }
    std::string why;
    switch (written.Outcome) {
    case files::TWriteOutcome::woWritten:
        break;
    case files::TWriteOutcome::woDiskFull:
        why = Tr("TFrmBoolean", "the disk is full.");
        break;
    case files::TWriteOutcome::woPermission:
        why = FillIn(Tr("TFrmBoolean", "permission was refused (%1)."), {written.ErrorText()}, "");
        break;
    case files::TWriteOutcome::woNotAFile:
        why = Tr("TFrmBoolean", "it is not a file.");
        break;
    case files::TWriteOutcome::woOther:
        // Each reason brings its own full stop, because the message below ends with it. The
        // system's error text gets one added here.
        why = written.ErrorText() + ".";
        break;
    }
    // The second paragraph tells the user what is at Path now: the old file, or nothing.
    const std::string kept = written.TargetExisted ? Tr("TFrmBoolean", "The file there is as it was.")
                                                   : Tr("TFrmBoolean", "No file was made.");
    // The inner FillIn completes the sentence with name and reason, and the outer one sets the
    // line about the file under it.
    MessageDlg(FillIn("%1\n\n%2", {FillIn(Tr("TFrmBoolean", "The table was not saved to %1: %2"), {Shown(Path), why}, ""), kept}, ""),
               TMsgDlgType::mtError, Tr("TFrmBoolean", "Save"));
    return false;
}
