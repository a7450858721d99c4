/*
 * Lays out a scene's map with its expression and cost as a caption, and draws the result to an
 * image or to SVG. The constructor does all the measuring, and fixes the geometry, the badges, the
 * caption's boxes and the total size. Both outputs go through the same paint call, in logical
 * pixels, and differ only in the device under the painter. The scene is kept by reference, so it
 * must outlive the picture and stay as it was measured.
 */
#include "MapPicture.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QSvgGenerator>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace windows {

namespace {

constexpr int CaptionGap = 6;    // between the map and its caption
constexpr int NarrowestText = 240;  // the caption's least width, under a small map

// Shared by measuring and drawing: with other flags the text could outgrow the box computed for
// it.
constexpr int Flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// The expression in lines of at most Width pixels, broken between terms
// only, as the window's box breaks it; the picture's text holds no joiner.
QString wrappedBetweenTerms(const QString &expression, const QFont &font, int width) {
    // Line positions count the joiners too, so each line is cut from the joined text and stripped
    // afterwards.
    const QString joined = termsKeptWhole(expression);
    QTextLayout layout(joined, font);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << withoutJoiners(joined.mid(line.textStart(), line.textLength())).trimmed();
    }
    layout.endLayout();
    return lines.join('\n');
}

}  // namespace

MapPicture::MapPicture(const MapScene &scene, int cell, const QFont &font, const QString &expression,
                       const QString &cost, const QPalette &palette)
    : m_scene(scene), m_fonts(font), m_textFont(font), m_codeFont(QFontDatabase::systemFont(QFontDatabase::FixedFont)),
      m_expression(expression), m_cost(cost), m_palette(palette) {
    m_geometry = core::MapGeometryAt(scene.numVars, cell, scene.rowNumbers, scene.badgeDigits(), m_fonts);
    m_badges = core::PlaceBadges(scene.loops, scene.numVars, m_geometry.BadgeSlots);
    // The pixel sizes must be set before the caption is measured below.
    m_textFont.setPixelSize(13);
    m_codeFont.setPixelSize(14);

    const int margin = core::TMapGeometry::Margin;
    const int width = std::max(m_geometry.Width, NarrowestText + 2 * margin);
    const int textWidth = width - 2 * margin;
    // Wrapped between terms: the longest term of 8 variables fits the
    // narrowest caption.
    m_expressionLines = wrappedBetweenTerms(m_expression, m_codeFont, textWidth);
    // The box's great height leaves only the width to limit the text.
    const QRect expressionBox =
        QFontMetrics(m_codeFont).boundingRect(QRect(0, 0, textWidth, 1 << 20), Flags, m_expressionLines);
    const QRect costBox = QFontMetrics(m_textFont).boundingRect(QRect(0, 0, textWidth, 1 << 20), Flags, m_cost);
    const int top = m_geometry.Height - margin + CaptionGap;
    m_expressionRect = QRect(margin, top, textWidth, expressionBox.height());
    // QRect's bottom() is its last row, so 1 steps past it and 2 is the gap: a box at 300 of
    // height 20 puts the cost at 322.
    m_costRect = QRect(margin, m_expressionRect.bottom() + 1 + 2, textWidth, costBox.height());
    m_size = QSize(width, m_costRect.bottom() + 1 + margin);
    // The map centred over a wider caption.
    m_geometry.Left = (width - m_geometry.Width) / 2;
}

// The smallest of three ratios wins: 5000 by 1000 is held by its side to 8192 / 5000 = 1.64, 4000
// by 4000 by its pixels to about 1.45.
qreal MapPicture::imageRatio() const {
    const qreal w = m_size.width(), h = m_size.height();
    qreal ratio = 2;
    ratio = std::min(ratio, MaxImageSide / std::max(w, h));
    ratio = std::min(ratio, std::sqrt(static_cast<qreal>(MaxImagePixels) / (w * h)));
    return ratio;
}

// The ground covers the whole area, caption included, so the texts come last.
void MapPicture::paint(QPainter &painter) const {
    const QRect area(QPoint(0, 0), m_size);
    MapPainter map(m_fonts);
    map.paintGround(painter, area, m_scene, m_geometry, m_palette);
    map.paintContent(painter, m_scene, m_geometry, m_badges, m_palette);
    painter.setPen(m_palette.color(QPalette::WindowText));
    painter.setFont(m_codeFont);
    painter.drawText(m_expressionRect, Flags, m_expressionLines);
    painter.setFont(m_textFont);
    painter.drawText(m_costRect, Flags, m_cost);
}

QImage MapPicture::image() const {
    const qreal ratio = imageRatio();
    const QSize pixels(static_cast<int>(std::ceil(m_size.width() * ratio)),
                       static_cast<int>(std::ceil(m_size.height() * ratio)));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    // With the ratio set, paint keeps to logical coordinates. The fill is needed because a new
    // QImage's pixels are uninitialised.
    image.setDevicePixelRatio(ratio);
    image.fill(m_palette.color(QPalette::Window));
    QPainter painter(&image);
    paint(painter);
    return image;
}

QByteArray MapPicture::svg(const QString &title) const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(m_size);
    generator.setViewBox(QRect(QPoint(0, 0), m_size));
    generator.setTitle(title);
    generator.setDescription(m_expression);
    QPainter painter(&generator);
    paint(painter);
    // The generator writes the document when painting ends, so this must come before the bytes are
    // returned.
    painter.end();
    return bytes;
}

}  // namespace windows
