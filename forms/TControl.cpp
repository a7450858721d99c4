/*
 * Puts a Qt widget on a form and hands the new control to that form, which owns it from then on. A
 * change of size or font ends in FitCaption, which asks the derived class through CaptionOverflow
 * whether the text fits.
 */
#include "TControl.h"

#include "FontMapping.h"
#include "TForm.h"

#include <QFontInfo>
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
    FitCaption();
}

void TControl::SetFont(const TFont &Font) {
    FFont = Font;
    FitCaption();
}

void TControl::FitCaption() {
    // A font with nothing set takes everything from the form; one with only
    // its size set takes the rest.
    QFont font = FFont ? ToQFont(*FFont) : QFont();
    // Starts again from the full font, so a caption shrunk earlier can grow back.
    FWidget->setFont(font);
    const int smallest = 6;
    // Stops at 6 pixels even if the caption still overflows. From 13, a caption that first fits at
    // 11 takes two rounds.
    for (int pixels = FWidget->fontInfo().pixelSize(); CaptionOverflow() > 0 && pixels > smallest;) {
        font.setPixelSize(--pixels);
        FWidget->setFont(font);
    }
}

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
