/*
 * Wraps a QComboBox: its activated signal, which Qt sends only for a pick by the user, runs
 * OnChange, while the setters block signals as well.
 */
#include "TComboBox.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace forms {

TComboBox::TComboBox(TForm &Owner, const std::string &Name)
    : TControl(Owner, new QComboBox, Name), FCombo(static_cast<QComboBox *>(Widget())) {
    QObject::connect(FCombo, &QComboBox::activated, FCombo, [this](int) {
        if (OnChange)
            OnChange();
    });
}

void TComboBox::SetItems(const std::vector<std::string> &Items) {
    const QSignalBlocker quiet(FCombo);
    FCombo->clear();
    for (const std::string &item : Items)
        FCombo->addItem(QString::fromStdString(item));
}

int TComboBox::ItemIndex() const { return FCombo->currentIndex(); }

void TComboBox::SetItemIndex(int Index) {
    const QSignalBlocker quiet(FCombo);
    // With 3 items, 0 to 2 select one; 3 or a negative index selects none.
    FCombo->setCurrentIndex(Index >= 0 && Index < FCombo->count() ? Index : -1);
}

}  // namespace forms
