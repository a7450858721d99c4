#include "TMemo.h"

#include "TMenu.h"

#include <QContextMenuEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QKeySequence>
#include <QPlainTextEdit>

#include <memory>
#include <vector>

namespace forms {

namespace {

// Ctrl+C with text selected is the box's own, before any shortcut of the
// form's: Qt's read-only text box gives it away otherwise.
class TextBox : public QPlainTextEdit {
public:
    TPopupMenu *Menu = nullptr;

protected:
    void contextMenuEvent(QContextMenuEvent *event) override {
        if (!Menu) {
            QPlainTextEdit::contextMenuEvent(event);
            return;
        }
        Menu->Popup(event->globalPos().x(), event->globalPos().y());
        event->accept();
    }

    bool event(QEvent *event) override {
        if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy) &&
            textCursor().hasSelection()) {
            event->accept();
            return true;
        }
        return QPlainTextEdit::event(event);
    }
};

}  // namespace

TMemo::TMemo(TForm &Owner, const std::string &Name)
    : TControl(Owner, new TextBox, Name), FEdit(static_cast<QPlainTextEdit *>(Widget())) {
    FEdit->setTabChangesFocus(true);
    FEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FEdit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

void TMemo::SetText(const std::string &Text) { FEdit->setPlainText(QString::fromStdString(Text)); }

std::string TMemo::Text() const { return FEdit->toPlainText().toStdString(); }

void TMemo::SetReadOnly(bool ReadOnly) {
    FEdit->setReadOnly(ReadOnly);
    if (ReadOnly)
        FEdit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void TMemo::SetBorderless(bool Borderless) {
    FEdit->setFrameShape(Borderless ? QFrame::NoFrame : QFrame::StyledPanel);
}

void TMemo::SetVerticalScrollBar(bool Always) {
    FEdit->setVerticalScrollBarPolicy(Always ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
}

void TMemo::SetPopupMenu(TPopupMenu *Menu) { static_cast<TextBox *>(FEdit)->Menu = Menu; }

bool TMemo::HasSelection() const { return FEdit->textCursor().hasSelection(); }

void TMemo::CopySelection() { FEdit->copy(); }

void TMemo::SelectAll() { FEdit->selectAll(); }

}  // namespace forms
