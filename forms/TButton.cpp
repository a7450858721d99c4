#include "TButton.h"

#include "FontMapping.h"

#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace forms {

// A Qt push button that can draw an arrow in place of its text. The arrow
// is painted with the button, in the button's current text colour and at
// the screen's pixel ratio, so it follows a change of colour scheme or of
// screen while the window is open.
class CaptionButton : public QPushButton {
public:
    TGlyph glyph = TGlyph::None;

    // With a pixel of air each side of the text.
    int TextOverflow() const {
        QStyleOptionButton option;
        initStyleOption(&option);
        const QRect room = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        return forms::TextOverflow(fontMetrics(), text(), room.adjusted(1, 0, -1, 0));
    }

protected:
    void paintEvent(QPaintEvent *) override {
        // As QPushButton paints itself, but in the button's own direction: a
        // painter takes the application's, so under a right-to-left language
        // "(a+b)(c+d)" would read "(c+d)(a+b)".
        QStylePainter painter(this);
        painter.setLayoutDirection(layoutDirection());
        QStyleOptionButton option;
        initStyleOption(&option);
        painter.drawControl(QStyle::CE_PushButton, option);
        if (glyph == TGlyph::None)
            return;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
        painter.setBrush(palette().color(group, QPalette::ButtonText));
        // About the size of a glyph arrow: a 12 pixel square where the style
        // would put an icon, moved as it moves a pressed button's label.
        const int size = 12;
        const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        QPointF centre = QRectF(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, {size, size}, contents)).center();
        if (isDown())
            centre += QPointF(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, nullptr, this),
                              style()->pixelMetric(QStyle::PM_ButtonShiftVertical, nullptr, this));
        const qreal width = size * 0.8, height = size * 0.42;
        const qreal top = centre.y() - height / 2, bottom = centre.y() + height / 2;
        const QPointF tip(centre.x(), glyph == TGlyph::ArrowUp ? top : bottom);
        const qreal base = glyph == TGlyph::ArrowUp ? bottom : top;
        const QPointF points[] = {tip, {centre.x() - width / 2, base}, {centre.x() + width / 2, base}};
        painter.drawPolygon(points, 3);
    }
};

TButton::TButton(TForm &Owner, const std::string &Name)
    : TControl(Owner, new CaptionButton, Name), FButton(static_cast<CaptionButton *>(Widget())) {
    FButton->setAutoDefault(false);
    QObject::connect(FButton, &QPushButton::clicked, [this] {
        if (OnClick)
            OnClick();
    });
}

void TButton::SetCaption(const std::string &Caption) {
    FButton->setText(QString::fromStdString(Caption));
    FitCaption();
}

void TButton::SetGlyph(TGlyph Glyph) {
    FButton->glyph = Glyph;
    if (Glyph != TGlyph::None)
        FButton->setText(QString());
    FButton->update();
}

int TButton::CaptionOverflow() const { return FButton->TextOverflow(); }

}  // namespace forms
