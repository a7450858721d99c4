#include "TCanvas.h"

#include "FontMapping.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

namespace forms {

namespace {

QColor ToQColor(TRgb rgb, int alpha = 255) {
    return QColor(static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF),
                  static_cast<int>(rgb & 0xFF), alpha);
}

Qt::PenStyle ToQPenStyle(TPenStyle style) {
    switch (style) {
    case TPenStyle::psDash: return Qt::DashLine;
    case TPenStyle::psDot: return Qt::DotLine;
    case TPenStyle::psDashDot: return Qt::DashDotLine;
    default: return Qt::SolidLine;
    }
}

}  // namespace

TCanvas::TCanvas(QPainter &Painter, const QPalette &Palette) : FPainter(Painter), FPalette(Palette) {
    FPainter.setRenderHint(QPainter::Antialiasing, true);
}

TRgb TCanvas::SysColor(TSysColor Color) const {
    QPalette::ColorRole role = QPalette::Base;
    switch (Color) {
    case TSysColor::clWindow: role = QPalette::Base; break;
    case TSysColor::clWindowText: role = QPalette::Text; break;
    case TSysColor::clBtnFace: role = QPalette::Window; break;
    case TSysColor::clBtnText: role = QPalette::WindowText; break;
    case TSysColor::clHighlight: role = QPalette::Highlight; break;
    case TSysColor::clHighlightText: role = QPalette::HighlightedText; break;
    case TSysColor::clGrayText: role = QPalette::PlaceholderText; break;
    }
    return FPalette.color(QPalette::Active, role).rgb() & 0xFFFFFFu;
}

void TCanvas::SetPen(TRgb Color, int Width, TPenStyle Style) {
    QPen pen(ToQColor(Color), Width, ToQPenStyle(Style));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    FPainter.setPen(pen);
}

void TCanvas::SetPenClear() { FPainter.setPen(Qt::NoPen); }

void TCanvas::SetBrush(TRgb Color, int Alpha) { FPainter.setBrush(ToQColor(Color, Alpha)); }

void TCanvas::SetBrushClear() { FPainter.setBrush(Qt::NoBrush); }

void TCanvas::SetFont(const TFont &Font, bool Bold) {
    QFont font = ToQFont(Font);
    font.setBold(Bold);
    FPainter.setFont(font);
}

void TCanvas::FillRect(const TRect &Rect) {
    FPainter.fillRect(QRect(Rect.Left, Rect.Top, Rect.Width(), Rect.Height()), FPainter.brush());
}

// The outline runs along the rectangle's inner edge, as a fill would.
static QRectF OutlineRect(const TRect &Rect, const QPainter &painter) {
    const qreal half = painter.pen().style() == Qt::NoPen ? 0 : painter.pen().widthF() / 2;
    return QRectF(Rect.Left + half, Rect.Top + half, Rect.Width() - 2 * half, Rect.Height() - 2 * half);
}

void TCanvas::Rectangle(const TRect &Rect) { FPainter.drawRect(OutlineRect(Rect, FPainter)); }

void TCanvas::RoundRect(const TRect &Rect, int Radius) {
    FPainter.drawRoundedRect(OutlineRect(Rect, FPainter), Radius, Radius);
}

void TCanvas::Line(int X1, int Y1, int X2, int Y2) { FPainter.drawLine(X1, Y1, X2, Y2); }

void TCanvas::Polyline(const std::vector<TPoint> &Points) {
    QPolygon polygon;
    for (const TPoint &point : Points)
        polygon << QPoint(point.X, point.Y);
    FPainter.drawPolyline(polygon);
}

void TCanvas::TextRect(const TRect &Rect, const std::string &Text, TAlignment Alignment) {
    Qt::Alignment flags = Qt::AlignVCenter;
    flags |= Alignment == TAlignment::taCenter         ? Qt::AlignHCenter
             : Alignment == TAlignment::taRightJustify ? Qt::AlignRight
                                                       : Qt::AlignLeft;
    FPainter.drawText(QRect(Rect.Left, Rect.Top, Rect.Width(), Rect.Height()), static_cast<int>(flags),
                      QString::fromStdString(Text));
}

int TCanvas::TextWidth(const std::string &Text) const {
    return QFontMetrics(FPainter.font()).horizontalAdvance(QString::fromStdString(Text));
}

int TCanvas::TextHeight() const { return QFontMetrics(FPainter.font()).height(); }

}  // namespace forms
