#include "TPaintBox.h"

#include "EventMapping.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgGenerator>
#include <QWidget>

namespace forms {

class PaintArea : public QWidget {
public:
    TPaintBox *owner = nullptr;

    // False when the device could not be opened (a file that cannot be written).
    bool PaintOn(QPaintDevice &device) const {
        QPainter painter(&device);
        if (!painter.isActive())
            return false;
        TCanvas canvas(painter, palette());
        if (owner && owner->OnPaint)
            owner->OnPaint(canvas);
        return painter.end();
    }

protected:
    void paintEvent(QPaintEvent *) override { PaintOn(*this); }
    void mousePressEvent(QMouseEvent *event) override {
        setFocus(Qt::MouseFocusReason);
        if (owner && owner->OnMouseDown) {
            const QPoint at = event->position().toPoint();
            owner->OnMouseDown(ToButton(event->button()), ToShift(event->modifiers(), event->buttons()), at.x(), at.y());
        }
    }
    void mouseReleaseEvent(QMouseEvent *event) override {
        if (owner && owner->OnMouseUp) {
            const QPoint at = event->position().toPoint();
            owner->OnMouseUp(ToButton(event->button()), ToShift(event->modifiers(), event->buttons()), at.x(), at.y());
        }
    }
    void mouseMoveEvent(QMouseEvent *event) override {
        if (owner && owner->OnMouseMove) {
            const QPoint at = event->position().toPoint();
            owner->OnMouseMove(ToShift(event->modifiers(), event->buttons()), at.x(), at.y());
        }
    }
    void leaveEvent(QEvent *) override {
        if (owner && owner->OnMouseLeave)
            owner->OnMouseLeave();
    }
    void focusInEvent(QFocusEvent *event) override {
        QWidget::focusInEvent(event);
        if (owner && owner->OnEnter)
            owner->OnEnter();
    }
    void focusOutEvent(QFocusEvent *event) override {
        QWidget::focusOutEvent(event);
        if (owner && owner->OnExit)
            owner->OnExit();
    }
    void keyPressEvent(QKeyEvent *event) override {
        int key = ToVirtualKey(event->key());
        if (key != 0 && owner && owner->OnKeyDown) {
            owner->OnKeyDown(key, ToShift(event->modifiers(), Qt::NoButton));
            if (key == 0)
                return;
        }
        const QString text = event->text();
        if (owner && owner->OnKeyPress && text.size() == 1 && text[0].unicode() > 0x20 && text[0].unicode() < 0x7F) {
            char c = static_cast<char>(text[0].unicode());
            owner->OnKeyPress(c);
            if (c == 0)
                return;
        }
        QWidget::keyPressEvent(event);
    }
};

TPaintBox::TPaintBox(TForm &Owner, const std::string &Name)
    : TControl(Owner, new PaintArea, Name), FArea(static_cast<PaintArea *>(Widget())) {
    FArea->owner = this;
    FArea->setMouseTracking(true);
    FArea->setAutoFillBackground(false);
    FArea->setFocusPolicy(Qt::StrongFocus);
}

// The form deletes its controls before their widgets: the widget's last
// events (a focus lost as the window goes) must find no handlers.
TPaintBox::~TPaintBox() { FArea->owner = nullptr; }

int TPaintBox::Width() const { return FArea->width(); }
int TPaintBox::Height() const { return FArea->height(); }
void TPaintBox::Invalidate() { FArea->update(); }
void TPaintBox::SetFocus() { FArea->setFocus(Qt::OtherFocusReason); }
bool TPaintBox::Focused() const { return FArea->hasFocus(); }
void TPaintBox::SetCursorHand(bool Hand) { FArea->setCursor(Hand ? Qt::PointingHandCursor : Qt::ArrowCursor); }

bool TPaintBox::SaveAsSvg(const std::string &FileName, const std::string &Title) const {
    QSvgGenerator svg;
    svg.setFileName(QString::fromStdString(FileName));
    svg.setSize(FArea->size());
    svg.setViewBox(QRect(QPoint(0, 0), FArea->size()));
    svg.setTitle(QString::fromStdString(Title));
    return FArea->PaintOn(svg);
}

namespace {

// At twice the screen's pixels, so the picture stays sharp when scaled.
QImage Render(const PaintArea &area) {
    const qreal ratio = 2;
    QImage image(area.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(area.palette().color(QPalette::Window));
    area.PaintOn(image);
    return image;
}

}  // namespace

bool TPaintBox::SaveAsPng(const std::string &FileName) const {
    return Render(*FArea).save(QString::fromStdString(FileName), "PNG");
}

void TPaintBox::CopyImage() const { QGuiApplication::clipboard()->setImage(Render(*FArea)); }

}  // namespace forms
