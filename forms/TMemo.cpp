#include "TMemo.h"

#include <QFrame>
#include <QPlainTextEdit>

namespace forms {

TMemo::TMemo(TForm &Owner, const std::string &Name)
    : TControl(Owner, new QPlainTextEdit, Name), FEdit(static_cast<QPlainTextEdit *>(Widget())) {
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
