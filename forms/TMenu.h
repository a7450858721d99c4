#pragma once

#include "Forms.h"

#include <memory>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace forms {

class TForm;
class TPopupMenu;

// One entry of a menu. A caption of "-" makes it a separator line. Its
// shortcuts work anywhere in the menu's form, menu open or not, except in
// a control that uses the key itself (a text box's own Ctrl+C).
class TMenuItem {
public:
    // Appended to the menu, or put before Before when that is one of its items.
    TMenuItem(TPopupMenu &Owner, const std::string &Name, TMenuItem *Before = nullptr);
    ~TMenuItem();
    TMenuItem(const TMenuItem &) = delete;
    TMenuItem &operator=(const TMenuItem &) = delete;

    const std::string &Name() const { return FName; }
    void SetCaption(const std::string &Caption);
    // In portable text, "Ctrl+Shift+Z"; shown beside the caption.
    void SetShortCut(const std::string &ShortCut);
    // Further keys that choose the item, not shown ("Ctrl+Y" beside Ctrl+Shift+Z).
    void AddSecondaryShortCut(const std::string &ShortCut);
    void SetEnabled(bool Enabled);
    bool Enabled() const;
    // Opens Menu beside the item; a disabled item keeps it closed.
    void SetSubMenu(TPopupMenu *Menu);
    void Click();  // as if the user chose it; nothing when disabled

    TNotifyEvent OnClick;

private:
    std::string FName;
    std::unique_ptr<QAction> FAction;
};

// A menu that opens where the user asks for it: give it to a form with
// TForm::SetPopupMenu, or to a control that takes one. The form owns it.
class TPopupMenu {
public:
    // With FormShortCuts the items' shortcuts work anywhere in the form;
    // without, they are only shown and work while the menu is open: for a
    // control's menu whose keys the control handles itself, or that repeats
    // entries of the form's menu.
    TPopupMenu(TForm &Owner, const std::string &Name, bool FormShortCuts = true);
    ~TPopupMenu();
    TPopupMenu(const TPopupMenu &) = delete;
    TPopupMenu &operator=(const TPopupMenu &) = delete;

    int Count() const { return static_cast<int>(FItems.size()); }
    TMenuItem *Items(int Index) const;  // nullptr outside 0..Count() - 1
    void Popup(int X, int Y);           // at the screen point (X, Y)

    QWidget *Widget() const;  // the menu itself, for tests

    TNotifyEvent OnPopup;  // just before the menu opens: set the items' states here

private:
    friend class TMenuItem;
    void Insert(TMenuItem *Item, QAction *Action, TMenuItem *Before);

    TForm &FOwner;
    bool FFormShortCuts;
    std::unique_ptr<QMenu> FMenu;
    std::vector<TMenuItem *> FItems;  // in menu order; owned by the menu
    std::vector<std::unique_ptr<TMenuItem>> FOwned;
};

}  // namespace forms
