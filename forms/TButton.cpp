#include "TButton.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

namespace forms {

namespace {

// The style's arrow primitive needs no glyph font, so it draws on any desktop.
QIcon ArrowIcon(const QWidget &button, TGlyph Glyph, int size) {
    const qreal ratio = button.devicePixelRatioF();
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QStyleOption option;
    option.initFrom(&button);
    option.rect = QRect(0, 0, size, size);
    option.state |= QStyle::State_Enabled;
    const auto primitive = Glyph == TGlyph::ArrowUp ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown;
    button.style()->drawPrimitive(primitive, &option, &painter, &button);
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
