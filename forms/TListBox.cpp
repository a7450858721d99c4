#include "TListBox.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QStyledItemDelegate>

namespace forms {

namespace {

TMouseButton ToButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::RightButton: return TMouseButton::mbRight;
    case Qt::MiddleButton: return TMouseButton::mbMiddle;
    default: return TMouseButton::mbLeft;
    }
}

TShiftState ToShift(Qt::KeyboardModifiers keys, Qt::MouseButtons buttons) {
    TShiftState shift = 0;
    if (keys & Qt::ShiftModifier) shift |= ssShift;
    if (keys & Qt::AltModifier) shift |= ssAlt;
    if (keys & Qt::ControlModifier) shift |= ssCtrl;
    if (buttons & Qt::LeftButton) shift |= ssLeft;
    if (buttons & Qt::RightButton) shift |= ssRight;
    if (buttons & Qt::MiddleButton) shift |= ssMiddle;
    return shift;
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
        QListWidget::mousePressEvent(event);
    }
    void mouseDoubleClickEvent(QMouseEvent *event) override {
        if (event->button() == Qt::RightButton)
            return;
        QListWidget::mouseDoubleClickEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent *event) override {
        QListWidget::mouseReleaseEvent(event);
        if (owner && owner->OnMouseUp) {
            const QPoint at = event->position().toPoint();
            owner->OnMouseUp(ToButton(event->button()), ToShift(event->modifiers(), event->buttons()),
                             at.x(), at.y());
        }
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

int TListBox::ItemAtPos(int X, int Y) const {
    const QPoint point(X, Y);
    if (!FList->viewport()->rect().contains(point))
        return -1;
    const QModelIndex index = FList->indexAt(point);
    return index.isValid() ? index.row() : FList->count();
}

}  // namespace forms
