/*
 * Wraps a QCheckBox: a click by the user runs OnClick after the tick has changed, so the handler
 * can read Checked(). SetChecked blocks the box's signals while it sets the tick from code.
 */
#include "TCheckBox.h"

#include <QCheckBox>
#include <QSignalBlocker>

namespace forms {

TCheckBox::TCheckBox(TForm &Owner, const std::string &Name)
    : TControl(Owner, new QCheckBox, Name), FBox(static_cast<QCheckBox *>(Widget())) {
    QObject::connect(FBox, &QCheckBox::clicked, FBox, [this](bool) {
        if (OnClick)
            OnClick();
    });
}

void TCheckBox::SetCaption(const std::string &Caption) { FBox->setText(QString::fromStdString(Caption)); }

bool TCheckBox::Checked() const { return FBox->isChecked(); }

void TCheckBox::SetChecked(bool Checked) {
    const QSignalBlocker quiet(FBox);
    FBox->setChecked(Checked);
}

}  // namespace forms
