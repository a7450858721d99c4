/*
 * Turns pen, brush, font and shape calls into drawing on the QPainter the canvas was given. The
 * painter itself holds the pen, brush and font, so a drawing call uses whatever was set last, and
 * text takes its colour from the pen. Polylines and polygons with a dashed pen are cut into
 * separate lines first. The caches of fonts and laid-out texts are shared by all canvases and
 * outlive them; both are looked up by the font's key.
 */
#include "TCanvas.h"

#include "FontMapping.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QStaticText>

#include <algorithm>
#include <map>
#include <unordered_map>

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
    // Qt packs a colour as 0xAARRGGBB; the mask drops the alpha byte to leave a TRgb.
    return FPalette.color(QPalette::Active, role).rgb() & 0xFFFFFFu;
}

void TCanvas::SetPen(TRgb Color, int Width, TPenStyle Style) {
    QPen pen(ToQColor(Color), Width, ToQPenStyle(Style));
    // Flat ends keep each dash at its exact length; square ones would add half a pen width at both
    // ends and narrow the gaps.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    FPainter.setPen(pen);
}

void TCanvas::SetPenClear() { FPainter.setPen(Qt::NoPen); }

void TCanvas::SetBrush(TRgb Color, int Alpha) { FPainter.setBrush(ToQColor(Color, Alpha)); }

void TCanvas::SetBrushClear() { FPainter.setBrush(Qt::NoBrush); }

// Painting sets the same few fonts many times over: each is made once.
void TCanvas::SetFont(const TFont &Font, bool Bold) {
    const std::string key = Font.Name + '/' + std::to_string(Font.Height) + (Bold ? "b" : "");
    // The painter keeps its font between calls, so an unchanged key needs no work. This holds only
    // while the font is changed through SetFont alone.
    if (key == FFontKey)
        return;
    FFontKey = key;
    static std::map<std::string, QFont> made;
    auto found = made.find(key);
    if (found == made.end()) {
        QFont font = ToQFont(Font);
        font.setBold(Bold);
        found = made.emplace(key, font).first;
    }
    FPainter.setFont(found->second);
}

void TCanvas::FillRect(const TRect &Rect) {
    FPainter.fillRect(QRect(Rect.Left, Rect.Top, Rect.Width(), Rect.Height()), FPainter.brush());
}

// The outline runs along the rectangle's inner edge, as a fill would.
static QRectF OutlineRect(const TRect &Rect, const QPainter &painter) {
    // A stroke is centred on its line, so half its width must move inside. With a pen 1 wide, a
    // rectangle from 0 to 10 gives an outline from 0.5 to 9.5, whose stroke covers exactly 0 to
    // 10. Without a pen the fill takes the full rectangle.
    const qreal half = painter.pen().style() == Qt::NoPen ? 0 : painter.pen().widthF() / 2;
    return QRectF(Rect.Left + half, Rect.Top + half, Rect.Width() - 2 * half, Rect.Height() - 2 * half);
}

void TCanvas::Rectangle(const TRect &Rect) { FPainter.drawRect(OutlineRect(Rect, FPainter)); }

void TCanvas::RoundRect(const TRect &Rect, int Radius) {
    FPainter.drawRoundedRect(OutlineRect(Rect, FPainter), Radius, Radius);
}

void TCanvas::Line(int X1, int Y1, int X2, int Y2) { FPainter.drawLine(X1, Y1, X2, Y2); }

namespace {

// On and off lengths of a dash pattern, in pen widths, as Qt's own.
std::vector<qreal> DashPattern(Qt::PenStyle style) {
    switch (style) {
    case Qt::DashLine: return {4, 2};
    case Qt::DotLine: return {1, 2};
    case Qt::DashDotLine: return {4, 2, 1, 2};
    default: return {};
    }
}

// The dashes along a path, as separate straight lines. Qt's dash stroker
// joins every dash to the next, which costs far more when a map has a
// hundred dashed loops; plain lines with flat ends look the same.
QVector<QLineF> Dashes(const QPolygonF &path, const QPen &pen) {
    const std::vector<qreal> pattern = DashPattern(pen.style());
    const qreal width = std::max<qreal>(1, pen.widthF());
    QVector<QLineF> dashes;
    std::size_t part = 0;
    // The pen must have a dash pattern, as an empty one has no pattern[0]; DrawPath handles solid
    // and absent pens itself. part and left carry over between segments, so the dashes run on
    // round the corners.
    qreal left = pattern[0] * width;  // of the current part of the pattern
    for (int i = 1; i < path.size(); ++i) {
        QPointF from = path[i - 1];
        const QPointF to = path[i];
        qreal length = QLineF(from, to).length();
        // Each round uses up the current part or the segment, so the loop ends. With a pen 1 wide
        // and the pattern 4, 2, a segment 10 long gives lines from 0 to 4 and 6 to 10, and the
        // next segment starts with a gap. A segment of no length is skipped, which also avoids
        // dividing by zero.
        while (length > 0) {
            const qreal step = std::min(left, length);
            const QPointF next = from + (to - from) * (step / length);
            if (part % 2 == 0)
                dashes << QLineF(from, next);
            from = next;
            length -= step;
            left -= step;
            if (left <= 0) {
                part = (part + 1) % pattern.size();
                left = pattern[part] * width;
            }
        }
    }
    return dashes;
}

}  // namespace

void TCanvas::DrawPath(const std::vector<TPoint> &Points, bool Closed) {
    QPolygonF path;
    for (const TPoint &point : Points)
        path << QPointF(point.X, point.Y);
    const QPen pen = FPainter.pen();
    // Qt draws these as they are. An empty path must not go further, since path.front() needs a
    // point.
    if (pen.style() == Qt::SolidLine || pen.style() == Qt::NoPen || path.size() < 2) {
        if (Closed)
            FPainter.drawPolygon(path);
        else
            FPainter.drawPolyline(path);
        return;
    }
    if (Closed) {
        if (FPainter.brush().style() != Qt::NoBrush) {
            // The fill comes first and without an outline, so the dashes lie on top of it.
            FPainter.setPen(Qt::NoPen);
            FPainter.drawPolygon(path);
        }
        // Repeats the first point so that the closing edge is dashed too; drawPolygon closes the
        // fill by itself.
        path << path.front();
    }
    // The pieces are already cut, so a dashed pen would break them up again.
    QPen solid = pen;
    solid.setStyle(Qt::SolidLine);
    FPainter.setPen(solid);
    FPainter.drawLines(Dashes(path, pen));
    FPainter.setPen(pen);
}

void TCanvas::Polyline(const std::vector<TPoint> &Points) { DrawPath(Points, false); }

void TCanvas::Polygon(const std::vector<TPoint> &Points) { DrawPath(Points, true); }

void TCanvas::TextRect(const TRect &Rect, const std::string &Text, TAlignment Alignment) {
    Qt::Alignment flags = Qt::AlignVCenter;
    flags |= Alignment == TAlignment::taCenter         ? Qt::AlignHCenter
             : Alignment == TAlignment::taRightJustify ? Qt::AlignRight
                                                       : Qt::AlignLeft;
    // A map draws the same few hundred short texts each time: each is laid
    // out once and kept. A text too wide for its rectangle is clipped, the
    // slow way.
    static std::unordered_map<std::string, QStaticText> laidOut;
    // Cleared before the lookup, so that found cannot point to an entry that is gone.
    if (laidOut.size() > 8192)
        laidOut.clear();
    const std::string key = FFontKey + '\n' + Text;
    auto found = laidOut.find(key);
    if (found == laidOut.end()) {
        QStaticText text(QString::fromStdString(Text));
        text.setTextFormat(Qt::PlainText);
        text.prepare(QTransform(), FPainter.font());
        found = laidOut.emplace(key, text).first;
    }
    const QSizeF size = found->second.size();
    // Up to 4 pixels of extra height still take the fast way: a text 20 high in a rectangle 16
    // high starts 2 above its top and ends 2 below.
    if (size.width() > Rect.Width() || size.height() > Rect.Height() + 4) {
        FPainter.drawText(QRect(Rect.Left, Rect.Top, Rect.Width(), Rect.Height()), static_cast<int>(flags),
                          QString::fromStdString(Text));
        return;
    }
    const qreal x = Alignment == TAlignment::taCenter         ? Rect.Left + (Rect.Width() - size.width()) / 2
                    : Alignment == TAlignment::taRightJustify ? Rect.Right - size.width()
                                                              : Rect.Left;
    FPainter.drawStaticText(QPointF(x, Rect.Top + (Rect.Height() - size.height()) / 2), found->second);
}

int TCanvas::TextWidth(const std::string &Text) const {
    return QFontMetrics(FPainter.font()).horizontalAdvance(QString::fromStdString(Text));
}

int TCanvas::TextHeight() const { return QFontMetrics(FPainter.font()).height(); }

}  // namespace forms
