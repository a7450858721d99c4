#include "TListBox.h"

#include "EventMapping.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QListWidget>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace forms {

namespace {

// The same press or release with no keys held and, for the second press of
// a double click, as a plain press.
QMouseEvent WithoutKeys(QMouseEvent *event, QEvent::Type type) {
    return QMouseEvent(type, event->position(), event->scenePosition(), event->globalPosition(), event->button(),
                       event->buttons(), Qt::NoModifier, event->pointingDevice());
}

// Every row gets the list's item height, whatever the font would ask for.
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    int height = 16;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height};
    }
};

}  // namespace

// The Qt list with the press and release behaviour the window expects.
class RowList : public QListWidget {
public:
    RowList() : delegate(new FixedHeightDelegate(this)) {
        setItemDelegate(delegate);
        setUniformItemSizes(true);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    FixedHeightDelegate *delegate;
    TListBox *owner = nullptr;

protected:
    void mousePressEvent(QMouseEvent *event) override {
        if (event->button() == Qt::RightButton) {
            setFocus(Qt::MouseFocusReason);
            return;  // the selection stays as it was
        }
        QMouseEvent plain = WithoutKeys(event, QEvent::MouseButtonPress);
        QListWidget::mousePressEvent(&plain);
    }
    void mouseDoubleClickEvent(QMouseEvent *event) override {
        QMouseEvent press = WithoutKeys(event, QEvent::MouseButtonPress);
        mousePressEvent(&press);
    }
    void mouseReleaseEvent(QMouseEvent *event) override {
        QMouseEvent plain = WithoutKeys(event, QEvent::MouseButtonRelease);
        QListWidget::mouseReleaseEvent(&plain);
        if (owner && owner->OnMouseUp) {
            const QPoint at = event->position().toPoint();
            owner->OnMouseUp(ToButton(event->button()), ToShift(event->modifiers(), event->buttons()),
                             at.x(), at.y());
        }
    }
    // A right click here is the list's own: the form's menu opens from the
    // keyboard's menu key only.
    void contextMenuEvent(QContextMenuEvent *event) override {
        if (event->reason() == QContextMenuEvent::Keyboard)
            event->ignore();
        else
            event->accept();
    }
    void keyPressEvent(QKeyEvent *event) override {
        if (owner && owner->OnKeyDown) {
            int key = ToVirtualKey(event->key());
            if (key != 0) {
                owner->OnKeyDown(key, ToShift(event->modifiers(), Qt::NoButton));
                if (key == 0)
                    return event->accept();
            }
        }
        const QString text = event->text();
        const bool typed = text.size() == 1 && text[0].unicode() >= 0x20 && text[0].unicode() < 0x7F &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (owner && owner->OnKeyPress && typed) {
            char key = static_cast<char>(text[0].unicode());
            owner->OnKeyPress(key);
            if (key == 0)
                return event->accept();
        }
        if (event->matches(QKeySequence::Copy))
            return event->ignore();  // Qt's view would copy the current row's text
        QListWidget::keyPressEvent(event);
    }
};

TListBox::TListBox(TForm &Owner, const std::string &Name)
    : TControl(Owner, new RowList, Name), FList(static_cast<RowList *>(Widget())) {
    FList->owner = this;
}

void TListBox::SetItemHeight(int Height) {
    FList->delegate->height = Height > 0 ? Height : 1;
    FList->doItemsLayout();
}

void TListBox::Clear() { FList->clear(); }

int TListBox::Count() const { return FList->count(); }

void TListBox::Add(const std::string &Text) { FList->addItem(QString::fromStdString(Text)); }

void TListBox::SetItem(int Row, const std::string &Text) {
    if (QListWidgetItem *item = FList->item(Row))
        item->setText(QString::fromStdString(Text));
}

// Read from the selection, not the current row: a press on the blank area
// below the rows clears the selection but leaves the current row behind.
int TListBox::ItemIndex() const {
    const QList<QListWidgetItem *> selected = FList->selectedItems();
    return selected.isEmpty() ? -1 : FList->row(selected.first());
}

void TListBox::SetItemIndex(int Row) {
    if (Row >= 0 && Row < FList->count())
        FList->setCurrentRow(Row, QItemSelectionModel::ClearAndSelect);
    else
        FList->clearSelection();
}

int TListBox::FocusedIndex() const { return FList->currentRow(); }

void TListBox::SetItemAccessibleText(int Row, const std::string &Text) {
    if (QListWidgetItem *item = FList->item(Row))
        item->setData(Qt::AccessibleTextRole, QString::fromStdString(Text));
}

int TListBox::ItemAtPos(int X, int Y) const {
    const QPoint point(X, Y);
    if (!FList->viewport()->rect().contains(point))
        return -1;
    const QModelIndex index = FList->indexAt(point);
    return index.isValid() ? index.row() : FList->count();
}

}  // namespace forms
