#include "TControl.h"

#include "FontMapping.h"
#include "TForm.h"

#include <QString>
#include <QWidget>

namespace forms {

TControl::TControl(TForm &Owner, QWidget *Widget, const std::string &Name)
    : FWidget(Widget), FName(Name) {
    FWidget->setParent(Owner.Widget());
    FWidget->setObjectName(QString::fromStdString(Name));
    Owner.AddControl(this);
}

void TControl::SetBounds(int Left, int Top, int Width, int Height) {
    FWidget->setGeometry(Left, Top, Width, Height);
}

void TControl::SetFont(const TFont &Font) { FWidget->setFont(ToQFont(Font)); }

void TControl::SetTabOrder(int TabOrder) {
    FTabOrder = TabOrder;
    FWidget->setFocusPolicy(Qt::StrongFocus);
}

void TControl::SetHint(const std::string &Hint) { FWidget->setToolTip(QString::fromStdString(Hint)); }

void TControl::SetAccessibleName(const std::string &Text) {
    FWidget->setAccessibleName(QString::fromStdString(Text));
}

void TControl::SetAccessibleDescription(const std::string &Text) {
    FWidget->setAccessibleDescription(QString::fromStdString(Text));
}

}  // namespace forms
