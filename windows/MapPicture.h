#pragma once

#include "MapPainter.h"

#include <QByteArray>
#include <QImage>
#include <QPalette>
#include <QString>

namespace windows {

// The map alone, as Copy and Save give it: cropped to what is drawn, at the
// window's cell size, with the expression and its cost under it as a
// caption. Its size follows the map, never the window's.
class MapPicture {
public:
    // The image's cap: a PNG is drawn at twice its size for sharp edges, less
    // when that would pass either limit.
    static constexpr int MaxImageSide = 8192;
    static constexpr qint64 MaxImagePixels = 32LL * 1024 * 1024;

    MapPicture(const MapScene &scene, int cell, const QFont &font, const QString &expression, const QString &cost,
               const QPalette &palette);

    QSize size() const { return m_size; }
    const core::TMapGeometry &geometry() const { return m_geometry; }
    qreal imageRatio() const;

    void paint(QPainter &painter) const;
    // The image at imageRatio(); null when no image of that size could be
    // made (out of memory).
    QImage image() const;
    // As SVG: the texts stay texts.
    QByteArray svg(const QString &title) const;

private:
    const MapScene &m_scene;
    MapFonts m_fonts;
    QFont m_textFont, m_codeFont;
    QString m_expression, m_cost;
    QString m_expressionLines;  // the expression as the caption breaks it
    QPalette m_palette;
    core::TMapGeometry m_geometry;
    std::vector<core::TBadge> m_badges;
    QRect m_expressionRect, m_costRect;
    QSize m_size;
};

}  // namespace windows
