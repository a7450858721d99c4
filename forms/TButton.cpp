#include "TButton.h"

#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

namespace forms {

namespace {

// A filled triangle in the button's text colour, about the size of a glyph
// arrow; painted, so it needs no font of arrow glyphs.
QIcon ArrowIcon(const QWidget &button, TGlyph Glyph, int size) {
    const qreal ratio = button.devicePixelRatioF();
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(button.palette().color(QPalette::ButtonText));
    const qreal half = size / 2.0, width = size * 0.8, height = size * 0.42;
    const qreal top = half - height / 2, bottom = half + height / 2;
    const QPointF tip(half, Glyph == TGlyph::ArrowUp ? top : bottom);
    const qreal base = Glyph == TGlyph::ArrowUp ? bottom : top;
    const QPointF points[] = {tip, {half - width / 2, base}, {half + width / 2, base}};
    painter.drawPolygon(points, 3);
    return QIcon(pixmap);
}

}  // namespace

TButton::TButton(TForm &Owner, const std::string &Name)
    : TControl(Owner, new QPushButton, Name), FButton(static_cast<QPushButton *>(Widget())) {
    FButton->setAutoDefault(false);
    QObject::connect(FButton, &QPushButton::clicked, [this] {
        if (OnClick)
            OnClick();
    });
}

void TButton::SetCaption(const std::string &Caption) { FButton->setText(QString::fromStdString(Caption)); }

void TButton::SetGlyph(TGlyph Glyph) {
    if (Glyph == TGlyph::None) {
        FButton->setIcon(QIcon());
        return;
    }
    const int size = 12;
    FButton->setText(QString());
    FButton->setIcon(ArrowIcon(*FButton, Glyph, size));
    FButton->setIconSize(QSize(size, size));
}

}  // namespace forms
