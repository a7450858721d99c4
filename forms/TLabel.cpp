/*
 * Wraps a QLabel and fits its caption again each time the text changes. SetColor and
 * SetTransparent set the same background flag, so the later call decides whether the label is
 * filled.
 */
#include "TLabel.h"

#include "FontMapping.h"

#include <QLabel>
#include <QPalette>

namespace forms {

TLabel::TLabel(TForm &Owner, const std::string &Name)
    : TControl(Owner, new QLabel, Name), FLabel(static_cast<QLabel *>(Widget())) {}

void TLabel::SetCaption(const std::string &Caption) {
    FLabel->setText(QString::fromStdString(Caption));
    FitCaption();
}

void TLabel::SetAlignment(TAlignment Alignment) {
    const Qt::Alignment horizontal = Alignment == TAlignment::taCenter        ? Qt::AlignHCenter
                                     : Alignment == TAlignment::taRightJustify ? Qt::AlignRight
                                                                               : Qt::AlignLeft;
    FLabel->setAlignment(horizontal | Qt::AlignVCenter);
}

void TLabel::SetColor(TColor Color) {
    if (Color == TColor::clDefault) {
        FLabel->setAutoFillBackground(false);
        return;
    }
    QPalette palette = FLabel->palette();
    // Text and background are set together, so the text stays readable under a dark theme.
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    FLabel->setPalette(palette);
    // The label fills its area with the palette's Window colour only while this flag is set.
    FLabel->setAutoFillBackground(true);
}

void TLabel::SetTransparent(bool Transparent) { FLabel->setAutoFillBackground(!Transparent); }

int TLabel::CaptionOverflow() const {
    return TextOverflow(FLabel->fontMetrics(), FLabel->text(), FLabel->contentsRect());
}

}  // namespace forms
