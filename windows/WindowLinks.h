#pragma once

// How the main window reaches the windows of this folder. The main window
// is written against forms/, which keeps Qt out of its code; what it sees
// of these windows is this plain C++, with no Qt type, while the windows
// behind it are plain Qt Widgets.
#include "FunctionReader.h"
#include "Minimizer.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace forms {
class TForm;
}

namespace windows {

// What the map asks the main window to do to a row: what a click on the
// row does, or what a key in the list does.
enum class TCellEdit { ceLeftClick, ceRightClick, ceSetFalse, ceSetTrue, ceSetDontCare, ceStep };

// What the map window asks of the main window, which carries it out as it
// does for its own list and keys: every change of the table goes through
// here, so the main window's undo takes the map's edits back too.
class TMapHost {
public:
    virtual void EditCell(int Row, TCellEdit Edit) = 0;
    virtual void Undo() = 0;
    virtual void Redo() = 0;
    virtual void Paste() = 0;     // the clipboard's table, as the main window's Ctrl+V
    virtual void ShowHelp() = 0;  // F1

protected:
    ~TMapHost() = default;
};

// A kind of result: the form, and whether it is the proven minimum or the
// buttons' fast one.
struct TResultKind {
    core::TResultForm Form = core::TResultForm::rfSumOfProducts;
    bool Minimal = false;
};

// The map window, as the main window holds it. It reads core::Table and
// changes it only through its host.
class TMapWindowLink {
public:
    virtual ~TMapWindowLink() = default;
    // Shows the window and raises it; with a kind, on that kind of result.
    virtual void Open(const std::optional<TResultKind> &Kind) = 0;
    // The table or the number of variables changed.
    virtual void TableChanged(int N) = 0;
    // Draws Terms (as core::WriteExpression takes them, in Kind's form) as
    // the result of Kind for the table as it is now, in place of the map's
    // own, until the table or the window's choice of result changes: a
    // minimal solution the Steps window chose, which the result box shows.
    virtual void ShowCover(const TResultKind &Kind, const std::vector<core::TTerm> &Terms) = 0;
};

// Made hidden. It opens beside Owner, the main window, and closes with it;
// Owner and Host must outlive it.
std::unique_ptr<TMapWindowLink> MakeMapWindow(forms::TForm &Owner, TMapHost &Host);

// One of the minimal solutions the Steps window lists, chosen there.
struct TChosenSolution {
    core::TResultForm Form = core::TResultForm::rfSumOfProducts;
    std::vector<core::TTerm> Terms;  // as core::WriteExpression takes them
    int Literals = 0;
    int Index = 0;         // from 0, in the program's order; 0 is the result Ctrl+M gives
    int Count = 1;         // the solutions listed
    bool More = false;     // there are more than Count
    bool Proven = true;    // the search proved the minimum
};

// What the Steps window asks of the main window.
class TStepsHost {
public:
    // Shows the solution, of the table as it is now, in the result box and
    // on the map.
    virtual void ShowSolution(const TChosenSolution &Solution) = 0;
    virtual void ShowHelp() = 0;  // F1

protected:
    ~TStepsHost() = default;
};

// The Steps window: the working of a result (core/Working.h) as tables.
class TStepsWindowLink {
public:
    virtual ~TStepsWindowLink() = default;
    // Shows the window and raises it; with a kind, on that kind of result.
    virtual void Open(const std::optional<TResultKind> &Kind) = 0;
    // The table or the number of variables changed.
    virtual void TableChanged(int N) = 0;
};

// Made hidden, a window of Owner's; Owner and Host must outlive it.
std::unique_ptr<TStepsWindowLink> MakeStepsWindow(forms::TForm &Owner, TStepsHost &Host);

// The help window (F1): what the program does and every command with its
// keys, in the user's language.
class THelpWindowLink {
public:
    virtual ~THelpWindowLink() = default;
    virtual void Open() = 0;  // shows and raises it
};

// Made hidden, a window of Owner's; its About button runs OnAbout.
std::unique_ptr<THelpWindowLink> MakeHelpWindow(forms::TForm &Owner, std::function<void()> OnAbout);

// What the function and answer dialogs ask of the main window. They read
// core::Table as the map does, and change it only through here.
class TFunctionHost {
public:
    // The window's number of variables: the N a text that gives none takes
    // where that matters, and the N of the table an answer is checked on.
    virtual int TableNumVars() const = 0;
    // Sets the table to the function's cells and its N as one undo step,
    // as a paste does.
    virtual void SetFunction(const core::TReadFunction &Function) = 0;
    // Selects the row in the main window's list, as a click on it does
    // without changing it.
    virtual void SelectRow(int Row) = 0;

protected:
    ~TFunctionHost() = default;
};

// "Function...": one line where any form the function reader takes is
// typed or pasted, what was read shown as it is typed; OK sets the table.
class TFunctionEntryLink {
public:
    virtual ~TFunctionEntryLink() = default;
    virtual void Open() = 0;  // shows it, on an empty line, modal to the main window
};

// Made hidden, a dialog of Owner's; it keeps its texts while it lives.
std::unique_ptr<TFunctionEntryLink> MakeFunctionEntry(forms::TForm &Owner, TFunctionHost &Host);

// "Check an answer...": an expression typed for the table, checked against
// it, its cost against the proven minimum, and each faulty term.
class TAnswerCheckLink {
public:
    virtual ~TAnswerCheckLink() = default;
    virtual void Open() = 0;  // shows and raises it
    // The table or the number of variables changed: the answer is checked again.
    virtual void TableChanged(int N) = 0;
};

// Made hidden, a window of Owner's beside which it opens.
std::unique_ptr<TAnswerCheckLink> MakeAnswerCheck(forms::TForm &Owner, TFunctionHost &Host);

// The main window's files: the dialogs that name them and the chooser of a
// file's output. File names are as the system's calls take them.
class TFileDialogsLink {
public:
    virtual ~TFileDialogsLink() = default;
    // A file to open, or "" when the user cancelled.
    virtual std::string AskOpenName() = 0;
    // A name to save under, Current offered first when not empty; "" when
    // the user cancelled. A name without an ending gets the type's chosen.
    virtual std::string AskSaveName(const std::string &Current) = 0;
    // Which of the outputs of FileName, named Names, the table should
    // show: its index, or -1 when the user cancelled.
    virtual int AskOutput(const std::string &FileName, const std::vector<std::string> &Names) = 0;
};

// The dialogs of Owner's files. From now on a file dropped on Owner goes to
// OnDrop, once the drop has ended; Owner must outlive it.
std::unique_ptr<TFileDialogsLink> MakeFileDialogs(forms::TForm &Owner, std::function<void(const std::string &)> OnDrop);

}  // namespace windows
