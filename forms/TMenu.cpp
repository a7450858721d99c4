#include "TMenu.h"

#include "TForm.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPoint>
#include <QWidget>

#include <algorithm>

namespace forms {

TMenuItem::TMenuItem(TPopupMenu &Owner, const std::string &Name, TMenuItem *Before)
    : FName(Name), FAction(std::make_unique<QAction>()) {
    FAction->setObjectName(QString::fromStdString(Name));
    QObject::connect(FAction.get(), &QAction::triggered, [this] {
        if (OnClick)
            OnClick();
    });
    Owner.Insert(this, FAction.get(), Before);
}

// Deleting the action takes it out of the menu and the form.
TMenuItem::~TMenuItem() = default;

void TMenuItem::SetCaption(const std::string &Caption) {
    const bool separator = Caption == "-";
    FAction->setSeparator(separator);
    FAction->setText(separator ? QString() : QString::fromStdString(Caption));  // a style may print a separator's text
}

void TMenuItem::SetShortCut(const std::string &ShortCut) {
    QList<QKeySequence> keys = FAction->shortcuts();
    const QKeySequence key = QKeySequence::fromString(QString::fromStdString(ShortCut), QKeySequence::PortableText);
    if (keys.isEmpty())
        keys.append(key);
    else
        keys[0] = key;
    FAction->setShortcuts(keys);
}

void TMenuItem::AddSecondaryShortCut(const std::string &ShortCut) {
    QList<QKeySequence> keys = FAction->shortcuts();
    if (keys.isEmpty())
        keys.append(QKeySequence());  // no main shortcut yet
    keys.append(QKeySequence::fromString(QString::fromStdString(ShortCut), QKeySequence::PortableText));
    FAction->setShortcuts(keys);
}

void TMenuItem::SetEnabled(bool Enabled) { FAction->setEnabled(Enabled); }

bool TMenuItem::Enabled() const { return FAction->isEnabled(); }

void TMenuItem::SetSubMenu(TPopupMenu *Menu) { FAction->setMenu(static_cast<QMenu *>(Menu->Widget())); }

void TMenuItem::Click() {
    if (FAction->isEnabled())
        FAction->trigger();
}

TPopupMenu::TPopupMenu(TForm &Owner, const std::string &Name, bool FormShortCuts)
    : FOwner(Owner), FFormShortCuts(FormShortCuts), FMenu(std::make_unique<QMenu>()) {
    FMenu->setObjectName(QString::fromStdString(Name));
    QObject::connect(FMenu.get(), &QMenu::aboutToShow, [this] {
        if (OnPopup)
            OnPopup();
    });
    Owner.AddMenu(this);
}

// The items go first: each takes its action out of the menu and the form.
TPopupMenu::~TPopupMenu() {
    FOwned.clear();
    FMenu.reset();
}

TMenuItem *TPopupMenu::Items(int Index) const {
    return Index >= 0 && Index < Count() ? FItems[static_cast<std::size_t>(Index)] : nullptr;
}

void TPopupMenu::Popup(int X, int Y) { FMenu->popup(QPoint(X, Y)); }

QWidget *TPopupMenu::Widget() const { return FMenu.get(); }

void TPopupMenu::Insert(TMenuItem *Item, QAction *Action, TMenuItem *Before) {
    auto at = std::find(FItems.begin(), FItems.end(), Before);
    QAction *beforeAction = at == FItems.end() ? nullptr : FMenu->actions().value(static_cast<int>(at - FItems.begin()));
    FMenu->insertAction(beforeAction, Action);
    FItems.insert(at, Item);
    FOwned.emplace_back(Item);
    // On the form too, so that its shortcuts work while the menu is closed.
    Action->setShortcutContext(Qt::WindowShortcut);
    if (FFormShortCuts)
        FOwner.Widget()->addAction(Action);
}

}  // namespace forms
