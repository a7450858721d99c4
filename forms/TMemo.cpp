#include "TMemo.h"

#include <QAction>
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
    struct Entry {
        QString caption;
        QString shortCut;
        TNotifyEvent onClick;
    };
    std::vector<Entry> entries;

protected:
    void contextMenuEvent(QContextMenuEvent *event) override {
        std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
        if (!entries.empty())
            menu->addSeparator();
        for (const Entry &entry : entries) {
            QAction *action = menu->addAction(entry.caption);
            action->setShortcut(QKeySequence(entry.shortCut));
            action->setShortcutContext(Qt::WidgetShortcut);  // shown, not a second shortcut
            TNotifyEvent onClick = entry.onClick;
            QObject::connect(action, &QAction::triggered, menu.get(), [onClick] {
                if (onClick)
                    onClick();
            });
        }
        menu->exec(event->globalPos());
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

void TMemo::AddMenuEntry(const std::string &Caption, const std::string &ShortCut, TNotifyEvent OnClick) {
    static_cast<TextBox *>(FEdit)->entries.push_back(
        {QString::fromStdString(Caption), QString::fromStdString(ShortCut), std::move(OnClick)});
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
