#pragma once

#include "KarnaughMap.h"
#include "MapGeometry.h"
#include "TruthTable.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QStaticText>

#include <array>
#include <optional>
#include <vector>

class QPainter;
class QPixmap;
class QPalette;

namespace windows {

// What the map shows: the cells, the loops of a result, and what the user
// points at. The window keeps it; the view paints it, and so does the
// picture that Copy and Save make, with the same code.
struct MapScene {
    int numVars = 3;
    std::array<std::uint8_t, core::TableSize> cells{};
    bool productOfSums = false;  // the loops are of 0s
    bool rowNumbers = true;
    std::vector<core::TTerm> loops;
    std::vector<int> levels;                          // each loop's nesting level
    std::vector<std::vector<core::TLoopPiece>> pieces;  // each loop's rectangles
    int highlighted = -1;  // the loop pointed at or selected in the list
    int focusRow = 0;      // the cell the arrow keys move

    void setLoops(std::vector<core::TTerm> terms);
    // Digits of the highest loop number: the badges' width.
    int badgeDigits() const;
};

// Each loop's colour on a light or a dark background, and its dash: the
// twelve colours repeat with another dash.
QColor loopColor(int loop, bool dark);
Qt::PenStyle loopPen(int loop);
bool isDark(const QPalette &palette);

// An expression as the window shows it, wrapped between terms only: a line
// may break after "/" as after any slash, which would cut "/a" from its
// term, so each "/" is joined to what follows by a word joiner (U+2060).
// withoutJoiners gives the expression back as it was.
QString termsKeptWhole(const QString &expression);
QString withoutJoiners(QString text);

// The map's fonts, of the family of a base font, at the sizes the geometry
// asks for; measured once per size.
class MapFonts : public core::TMapTextMetrics {
public:
    explicit MapFonts(const QFont &base = QFont());
    void setBase(const QFont &base);

    QFont font(core::TMapFont kind, int pixelSize) const;
    const QFontMetrics &metrics(core::TMapFont kind, int pixelSize) const;

    int Width(core::TMapFont kind, int pixelSize, const std::string &text) const override;
    int LineHeight(core::TMapFont kind, int pixelSize) const override;
    int DigitHeight(core::TMapFont kind, int pixelSize) const override;

private:
    static constexpr int MaxPixels = 40;
    QFont m_base;
    mutable std::array<std::array<std::optional<QFontMetrics>, MaxPixels>, 4> m_metrics;
};

// Paints the map of a scene where the geometry puts it, keeping the texts
// it has laid out for the next time. In two layers: the ground (the
// background of the area, captions, headers, the cells with their grid and
// row numbers), which changes only with the size, the number of variables
// and the colours, so the view keeps a picture of it; and over it the
// content (the highlighted loop's tint, the loops at their insets, the row
// numbers again on patches of ground that the loops pass behind, the values
// and the badges in their slots).
class MapPainter {
public:
    explicit MapPainter(const MapFonts &fonts) : m_fonts(fonts) {}

    void paintGround(QPainter &painter, const QRect &area, const MapScene &scene, const core::TMapGeometry &geometry,
                     const QPalette &palette);
    void paintContent(QPainter &painter, const MapScene &scene, const core::TMapGeometry &geometry,
                      const std::vector<core::TBadge> &badges, const QPalette &palette,
                      const QPixmap *ground = nullptr);  // the ground as painted, to take the patches from
    void forgetTexts() { m_texts.clear(); }  // the fonts changed

private:
    enum class Align { Left, Centre, Right };
    // Text with its baseline at Y, placed across from X as Align says.
    void draw(QPainter &painter, core::TMapFont kind, int pixelSize, int x, int baseline, const QString &text,
              Align align = Align::Left);
    // Text centred on the height of Room, placed across as Align says.
    void draw(QPainter &painter, core::TMapFont kind, int pixelSize, const QRect &room, const QString &text,
              Align align);

    const MapFonts &m_fonts;
    QHash<QPair<int, QString>, QStaticText> m_texts;  // by font and text
};

}  // namespace windows
