#include "TMemo.h"

#include <QFrame>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPlainTextEdit>

namespace forms {

namespace {

// Ctrl+C with text selected is the box's own, before any shortcut of the
// form's: Qt's read-only text box gives it away otherwise.
class TextBox : public QPlainTextEdit {
protected:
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

}  // namespace forms
