#pragma once

// How the main window reaches the windows of this folder. The main window
// is written against forms/, which keeps Qt out of its code; what it sees
// of these windows is this plain C++, with no Qt type, while the windows
// behind it are plain Qt Widgets.
#include "Minimizer.h"

#include <functional>
#include <memory>
#include <optional>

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
};

// Made hidden. It opens beside Owner, the main window, and closes with it;
// Owner and Host must outlive it.
std::unique_ptr<TMapWindowLink> MakeMapWindow(forms::TForm &Owner, TMapHost &Host);

// The help window (F1): what the program does and every command with its
// keys, in the user's language.
class THelpWindowLink {
public:
    virtual ~THelpWindowLink() = default;
    virtual void Open() = 0;  // shows and raises it
};

// Made hidden, a window of Owner's; its About button runs OnAbout.
std::unique_ptr<THelpWindowLink> MakeHelpWindow(forms::TForm &Owner, std::function<void()> OnAbout);

}  // namespace windows
