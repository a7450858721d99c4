/*
 * Paints a Karnaugh map in two layers. paintGround() draws the background, captions, headers, row
 * numbers and grid; paintContent() then lays the tint, loops, values and badges over it, and can
 * take patches from a picture of the ground. The geometry says where things go, and MapScene what
 * to show, its setLoops() keeping the loops, their nesting levels and their pieces in step.
 * MapFonts caches metrics by kind and size, and MapPainter caches prepared texts, so repeated
 * painting does not lay them out anew.
 */
#include "MapPainter.h"

#include <QPainter>
#include <QPaintDevice>
#include <QPixmap>
#include <QPalette>
#include <QPolygonF>

#include <algorithm>

namespace windows {

namespace {

// Distinct hues, each dark enough (or light enough) to read on its
// background.
constexpr QRgb LightLoops[] = {0x1F5FBF, 0xC8281E, 0x1E8C32, 0x8C3CB4, 0xC86E00, 0x0A8282,
                               0xB4287D, 0x6E6E00, 0x6E4B2D, 0x3C3CDC, 0xDC3C78, 0x2D7D55};
// Each place holds a lighter shade of the hue at the same place in LightLoops, so a loop keeps its
// hue when the palette changes from light to dark.
constexpr QRgb DarkLoops[] = {0x6EA8FF, 0xFF7A6E, 0x6EE07A, 0xC890FF, 0xFFB450, 0x50D2D2,
                              0xFF78C8, 0xD2D250, 0xD2AA82, 0x9696FF, 0xFF8CB4, 0x8CE0AA};
// Must be the length of both tables: loopColor() takes its index modulo this, and a larger value
// would read past their ends.
constexpr int LoopColours = 12;

// A linear blend in whole numbers: 0 gives a, 100 gives b. White with 35 percent of black gives
// 255 - 89 = 166 in each channel.
QColor mix(const QColor &a, const QColor &b, int percentOfB) {
    const auto blend = [percentOfB](int x, int y) { return x + (y - x) * percentOfB / 100; };
    return QColor(blend(a.red(), b.red()), blend(a.green(), b.green()), blend(a.blue(), b.blue()));
}

// Built from the width and height, because Right and Bottom of a TRect lie one past the last
// pixel, while QRect's own right() and bottom() are the last pixel.
QRect toQRect(const core::TRect &r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

QString text(const std::string &s) { return QString::fromStdString(s); }

// The outer edge of a piece of a loop, in pixels.
core::TRect pieceRect(const core::TMapGeometry &g, const core::TLoopPiece &piece) {
    // A piece counts in cells within its sub-map. With cells of 40 pixels and the sub-map starting
    // at 30, column 1 and width 2 give 70 to 150.
    const core::TRect cells = g.CellsOf(piece.MapCol, piece.MapRow);
    return {cells.Left + piece.Col * g.Cell, cells.Top + piece.Row * g.Cell,
            cells.Left + (piece.Col + piece.Width) * g.Cell, cells.Top + (piece.Row + piece.Height) * g.Cell};
}

// One line of a loop, Width pixels thick: outlines one device pixel wide
// side by side, inwards from the edge, as many as make that width on the
// device painted (four at twice the pixel ratio). Lines of one pixel take
// the fast path of Qt's rasterizer, dashes included, where a wider pen is
// stroked as a polygon.
void strokeLoop(QPainter &painter, const core::TLoopPiece &piece, int left, int top, int right, int bottom, int cut,
                int width) {
    const qreal ratio = painter.device() ? std::max<qreal>(1, painter.device()->devicePixelRatioF()) : 1;
    // A width of 2 at a pixel ratio of 1.5 gives 3 outlines, each two thirds of a logical pixel
    // further in.
    const int lines = qRound(width * ratio);
    // Clockwise from the top, the order of the corners below: side s runs from corners[s] to the
    // next corner.
    const bool open[4] = {piece.OpenTop, piece.OpenRight, piece.OpenBottom, piece.OpenLeft};
    for (int k = 0; k < lines; ++k) {
        const qreal in = k / ratio;
        // An open side stays where it is for all outlines, so the lines of the closed sides run
        // right up to it.
        const qreal l = left + (open[3] ? 0 : in), r = right - (open[1] ? 0 : in);
        const qreal t = top + (open[0] ? 0 : in), b = bottom - (open[2] ? 0 : in);
        if (!open[0] && !open[1] && !open[2] && !open[3]) {
            // Corners cut at 45 degrees: it reads as a loop.
            const qreal c = std::max<qreal>(1, cut - in / 2);
            // c shrinks by half of what the outline moves in, which keeps the slanted edges of
            // neighbouring outlines about as far apart as the straight ones.
            const QPointF corners[] = {{l + c, t}, {r - c, t}, {r, t + c}, {r, b - c},
                                       {r - c, b}, {l + c, b}, {l, b - c}, {l, t + c}};
            painter.drawPolygon(corners, 8);
            continue;
        }
        // Round the rectangle clockwise from a cut side, drawing the closed
        // sides as connected lines.
        const QPointF corners[4] = {{l, t}, {r, t}, {r, b}, {l, b}};
        // This search ends, since a piece without an open side was drawn above.
        int start = 0;
        while (!open[start])
            ++start;
        QPolygonF line;
        // The fourth side visited is the starting one, which is open and so draws the line
        // collected last. With only the left side open, the top, right and bottom become one
        // polyline; with top and bottom open, the right and left sides are drawn separately.
        for (int side = 1; side <= 4; ++side) {
            const int s = (start + side) % 4;
            if (open[s]) {
                if (!line.isEmpty())
                    painter.drawPolyline(line);
                line.clear();
                continue;
            }
            if (line.isEmpty())
                line << corners[s];
            line << corners[(s + 1) % 4];
        }
        if (!line.isEmpty())
            painter.drawPolyline(line);
    }
}

void paintLoop(QPainter &painter, const core::TMapGeometry &g, const MapScene &scene, int loop, bool dark) {
    // The levels must not be empty, or this would read past the end; paintContent() comes here
    // only when there are loops.
    const int deepest = *std::max_element(scene.levels.begin(), scene.levels.end());
    const int room = std::max(2, g.Cell / 2 - 5);
    // Loops nested deeper lie further in, so their lines run beside each other. With cells of 40
    // pixels room is 15; a deepest level of 2 gives 15 / 3 = 5, held to 4, and the loop at level 2
    // is inset by 3 + 8 = 11.
    const int step = std::clamp(room / (deepest + 1), 2, 4);
    const int level = scene.levels[static_cast<std::size_t>(loop)];
    // The cap matters in small cells, where the step cannot go below 2: cells of 24 give a room of
    // 7, and level 3 would want 9.
    const int inset = std::min(3 + level * step, room);
    // A pen of width 0 is cosmetic, one device pixel at any scale, which the side by side outlines
    // of strokeLoop() rely on.
    painter.setPen(QPen(loopColor(loop, dark), 0, loopPen(loop)));
    painter.setBrush(Qt::NoBrush);
    for (const core::TLoopPiece &piece : scene.pieces[static_cast<std::size_t>(loop)]) {
        const core::TRect outer = pieceRect(g, piece);
        const int left = piece.OpenLeft ? outer.Left : outer.Left + inset;
        // The last pixel inside, hence the 1 taken off here and at the bottom.
        const int right = (piece.OpenRight ? outer.Right : outer.Right - inset) - 1;
        const int top = piece.OpenTop ? outer.Top : outer.Top + inset;
        const int bottom = (piece.OpenBottom ? outer.Bottom : outer.Bottom - inset) - 1;
        // Never more than a third of either side, so a straight stretch remains between two cut
        // corners.
        const int cut = std::min({std::max(3, g.Cell / 5 - level), (right - left) / 3, (bottom - top) / 3});
        strokeLoop(painter, piece, left, top, right, bottom, cut, loop == scene.highlighted ? 4 : 2);
    }
}

}  // namespace

// numVars must be set before this call, since the pieces are worked out from it; a new number of
// variables needs the loops set again.
void MapScene::setLoops(std::vector<core::TTerm> terms) {
    loops = std::move(terms);
    levels = core::NestingLevels(loops);
    pieces.clear();
    for (const core::TTerm &loop : loops)
        pieces.push_back(core::LoopPieces(loop, numVars));
    // The highlight goes by index: it stays on the same place in the new list, and is dropped when
    // the list has become too short for it.
    if (highlighted >= static_cast<int>(loops.size()))
        highlighted = -1;
}

// Badges count from 1, so the highest number is the count of loops: 12 loops need 2 digits. No
// loops still give 1.
int MapScene::badgeDigits() const { return static_cast<int>(std::to_string(std::max<std::size_t>(loops.size(), 1)).size()); }

// A negative index counts as 0, and loop 12 has the colour of loop 0 again.
QColor loopColor(int loop, bool dark) {
    const auto colour = static_cast<std::size_t>(std::max(loop, 0)) % LoopColours;
    return QColor(dark ? DarkLoops[colour] : LightLoops[colour]);
}

// Besides its colour and number, a loop's dash tells it from the loop that
// has the same colour twelve places away.
Qt::PenStyle loopPen(int loop) {
    static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine};
    // Loops 0 to 11 are solid, 12 to 23 dashed, then dotted, then dash-dotted. From loop 48 on,
    // colour and dash repeat together.
    return styles[static_cast<std::size_t>(std::max(loop, 0)) / LoopColours % 4];
}

// Judged by the colour the cells are painted on, with 128 the middle of the lightness range.
bool isDark(const QPalette &palette) { return palette.color(QPalette::Base).lightness() < 128; }

namespace {
// U+2060 has no width and forbids a line break at its place.
constexpr QChar WordJoiner(0x2060);
}

QString termsKeptWhole(const QString &expression) {
    QString joined = expression;
    // A joiner after each slash keeps a wrapped line from ending between the slash and the
    // variable it complements.
    return joined.replace(QChar('/'), QString('/') + WordJoiner);
}

// Undoes termsKeptWhole(), for a text that has to match the plain expression; the joiners are
// invisible but would still be part of it.
QString withoutJoiners(QString text) { return text.remove(WordJoiner); }

MapFonts::MapFonts(const QFont &base) { setBase(base); }

// Metrics cached so far belong to the former font, so all are dropped and measured again when next
// asked for.
void MapFonts::setBase(const QFont &base) {
    m_base = base;
    for (auto &sizes : m_metrics)
        for (auto &metrics : sizes)
            metrics.reset();
}

QFont MapFonts::font(core::TMapFont kind, int pixelSize) const {
    QFont f = m_base;
    // Held to the same range as in metrics(), so a font and its metrics always belong to one size,
    // even for a size of 0 or a very large one.
    f.setPixelSize(std::clamp(pixelSize, 1, MaxPixels - 1));
    // The values 1 are bold (the marks are measured so); the captions too.
    f.setBold(kind == core::TMapFont::mfMark || kind == core::TMapFont::mfCaption);
    return f;
}

// Measured at the first request and kept in a slot for its kind and size. The reference returned
// holds until setBase() empties the slot.
const QFontMetrics &MapFonts::metrics(core::TMapFont kind, int pixelSize) const {
    const int px = std::clamp(pixelSize, 1, MaxPixels - 1);
    std::optional<QFontMetrics> &slot = m_metrics[static_cast<std::size_t>(kind)][static_cast<std::size_t>(px)];
    if (!slot)
        slot.emplace(font(kind, px));
    return *slot;
}

int MapFonts::Width(core::TMapFont kind, int pixelSize, const std::string &s) const {
    return metrics(kind, pixelSize).horizontalAdvance(text(s));
}

int MapFonts::LineHeight(core::TMapFont kind, int pixelSize) const { return metrics(kind, pixelSize).height(); }

int MapFonts::DigitHeight(core::TMapFont kind, int pixelSize) const {
    // The rectangle is measured from the baseline, with negative values above it, so the negated
    // top is the height of the tallest digit or question mark.
    return -metrics(kind, pixelSize).tightBoundingRect(QStringLiteral("0123456789?")).top();
}

void MapPainter::draw(QPainter &painter, core::TMapFont kind, int pixelSize, int x, int baseline, const QString &text,
                      Align align) {
    // Kinds lie 64 apart and sizes stay within 1 to 63, so no two pairs share a number: kind 1 at
    // 12 pixels gives 76.
    const int fontId = static_cast<int>(kind) * 64 + std::clamp(pixelSize, 1, 63);
    auto found = m_texts.find({fontId, text});
    if (found == m_texts.end()) {
        QStaticText prepared(text);
        prepared.setTextFormat(Qt::PlainText);
        // Laid out here, once for each font and text. The caller must have set this same font on
        // the painter, because drawStaticText() uses the painter's own.
        prepared.prepare(QTransform(), m_fonts.font(kind, pixelSize));
        found = m_texts.insert({fontId, text}, prepared);
    }
    const QFontMetrics &metrics = m_fonts.metrics(kind, pixelSize);
    const int width = metrics.horizontalAdvance(text);
    const int left = align == Align::Left ? x : align == Align::Centre ? x - width / 2 : x - width;
    // Static text is placed by its top left corner, so the ascent is taken off the baseline.
    painter.drawStaticText(QPoint(left, baseline - metrics.ascent()), *found);
}

void MapPainter::draw(QPainter &painter, core::TMapFont kind, int pixelSize, const QRect &room, const QString &text,
                      Align align) {
    const QFontMetrics &metrics = m_fonts.metrics(kind, pixelSize);
    // Centres the line's height in the room: a top of 10, a height of 20, a font height of 14 and
    // an ascent of 11 give 10 + 3 + 11 = 24.
    const int baseline = room.top() + (room.height() - metrics.height()) / 2 + metrics.ascent();
    const int x = align == Align::Left ? room.left() : align == Align::Centre ? room.left() + room.width() / 2
                                                                               : room.right() + 1;
    draw(painter, kind, pixelSize, x, baseline, text, align);
}

void MapPainter::paintGround(QPainter &painter, const QRect &area, const MapScene &scene, const core::TMapGeometry &g,
                             const QPalette &palette) {
    using core::TMapFont;
    const core::TMapLayout &l = g.Layout;
    const QColor base = palette.color(QPalette::Base);
    const QColor ink = palette.color(QPalette::Text);
    const QColor grid = mix(base, ink, 35);
    const QColor dim = mix(base, ink, 55);

    painter.fillRect(area, palette.color(QPalette::Window));

    // Captions and headers, sub-map by sub-map, then the cells' ground.
    const QString corner = text(g.CornerText());
    painter.setPen(palette.color(QPalette::WindowText));
    for (int mr = 0; mr < l.MapRows; ++mr) {
        for (int mc = 0; mc < l.MapCols; ++mc) {
            if (g.CaptionHeight > 0) {
                painter.setFont(m_fonts.font(TMapFont::mfCaption, g.CaptionPx));
                draw(painter, TMapFont::mfCaption, g.CaptionPx, toQRect(g.CaptionRect(mc, mr)),
                     text(core::MapCaption(mc, mr, scene.numVars)), Align::Centre);
            }
            painter.setFont(m_fonts.font(TMapFont::mfHeader, g.HeaderPx));
            // The headers end 4 pixels short of the cells.
            draw(painter, TMapFont::mfHeader, g.HeaderPx, toQRect(g.CornerRect(mc, mr)).adjusted(0, 0, -4, 0), corner,
                 Align::Right);
            for (int c = 0; c < l.CellCols; ++c)
                draw(painter, TMapFont::mfHeader, g.HeaderPx, toQRect(g.ColumnHeaderRect(mc, mr, c)),
                     text(core::GrayHeader(c, static_cast<int>(l.ColVars.size()))), Align::Centre);
            // Without row variables there is no code to write beside the rows, so the loop is
            // skipped.
            for (int r = 0; r < l.CellRows && !l.RowVars.empty(); ++r)
                draw(painter, TMapFont::mfHeader, g.HeaderPx, toQRect(g.RowHeaderRect(mc, mr, r)).adjusted(0, 0, -4, 0),
                     text(core::GrayHeader(r, static_cast<int>(l.RowVars.size()))), Align::Right);
            painter.fillRect(toQRect(g.CellsOf(mc, mr)), base);
        }
    }

    if (scene.rowNumbers) {
        painter.setPen(dim);
        painter.setFont(m_fonts.font(TMapFont::mfSmall, g.SmallPx));
        for (int row = 0; row < core::RowCount(scene.numVars); ++row) {
            const core::TRect cell = g.CellOfRow(row);
            // paintContent() cuts its patches round the numbers at this same place, so the 3
            // pixels and the baseline must agree in both.
            draw(painter, TMapFont::mfSmall, g.SmallPx, cell.Right - 3, g.NumberBaseline(cell), QString::number(row),
                 Align::Right);
        }
    }

    // The grid: thin lines between cells, a firmer frame round each sub-map.
    painter.setBrush(Qt::NoBrush);
    for (int mr = 0; mr < l.MapRows; ++mr) {
        for (int mc = 0; mc < l.MapCols; ++mc) {
            const core::TRect cells = g.CellsOf(mc, mr);
            painter.setPen(QPen(grid, 0));
            // Starts at 1, as the frame draws the outer edges: four columns take three lines.
            for (int c = 1; c < l.CellCols; ++c)
                painter.drawLine(cells.Left + c * g.Cell, cells.Top, cells.Left + c * g.Cell, cells.Bottom - 1);
            for (int r = 1; r < l.CellRows; ++r)
                painter.drawLine(cells.Left, cells.Top + r * g.Cell, cells.Right - 1, cells.Top + r * g.Cell);
            painter.setPen(QPen(dim, 0));
            // Both rectangles lie outside the cells, one and two pixels away, so the frame covers
            // nothing of them.
            painter.drawRect(QRect(cells.Left - 1, cells.Top - 1, cells.Width() + 1, cells.Height() + 1));
            painter.drawRect(QRect(cells.Left - 2, cells.Top - 2, cells.Width() + 3, cells.Height() + 3));
        }
    }
}

// The order is the stacking: tint, loops, row numbers, values, badges. ground may be null;
// otherwise it must show paintGround()'s result for the same scene and geometry, with the same
// origin as the painter.
void MapPainter::paintContent(QPainter &painter, const MapScene &scene, const core::TMapGeometry &g,
                              const std::vector<core::TBadge> &badges, const QPalette &palette,
                              const QPixmap *ground) {
    using core::TMapFont;
    const QColor base = palette.color(QPalette::Base);
    const QColor ink = palette.color(QPalette::Text);
    const bool dark = isDark(palette);
    const QColor dim = mix(base, ink, 55);
    const int rows = core::RowCount(scene.numVars);

    // The highlighted loop's cells, under the loops and the texts.
    QColor tint;
    if (scene.highlighted >= 0) {
        tint = loopColor(scene.highlighted, dark);
        // Half transparent, so the grid below stays visible, and stronger on a dark ground.
        tint.setAlpha(dark ? 90 : 60);
        for (const core::TLoopPiece &piece : scene.pieces[static_cast<std::size_t>(scene.highlighted)])
            painter.fillRect(toQRect(pieceRect(g, piece)), tint);
    }

    // The loops, the highlighted one last so it lies on top.
    if (!scene.loops.empty()) {
        // Keeps the one pixel lines sharp.
        painter.setRenderHint(QPainter::Antialiasing, false);
        for (int loop = 0; loop < static_cast<int>(scene.loops.size()); ++loop) {
            if (loop != scene.highlighted)
                paintLoop(painter, g, scene, loop, dark);
        }
        if (scene.highlighted >= 0)
            paintLoop(painter, g, scene, scene.highlighted, dark);
    }

    // The row numbers over the loops, each on a patch of its cell's ground:
    // a loop's line passes behind a number instead of striking it through.
    // The patches come from the ground's picture when there is one.
    if (scene.rowNumbers) {
        // A patch covers the highlight's tint along with the lines, so the tinted areas are kept
        // here to colour the patches again.
        std::vector<QRect> tinted;
        if (scene.highlighted >= 0) {
            for (const core::TLoopPiece &piece : scene.pieces[static_cast<std::size_t>(scene.highlighted)])
                tinted.push_back(toQRect(pieceRect(g, piece)));
        }
        const QFontMetrics &metrics = m_fonts.metrics(TMapFont::mfSmall, g.SmallPx);
        // The source rectangle of drawPixmap() counts in the picture's own pixels: at a ratio of 2
        // a patch at 10 is taken from 20.
        const qreal ratio = ground ? ground->devicePixelRatio() : 1;
        painter.setPen(dim);
        painter.setFont(m_fonts.font(TMapFont::mfSmall, g.SmallPx));
        for (int row = 0; row < rows; ++row) {
            const core::TRect cell = g.CellOfRow(row);
            const QString number = QString::number(row);
            const int right = cell.Right - 3, baseline = g.NumberBaseline(cell);
            const int width = metrics.horizontalAdvance(number);
            // One pixel larger than the number on each side.
            const QRect patch(right - width - 1, baseline - g.SmallHeight - 1, width + 2, g.SmallHeight + 2);
            // The picture already holds the number, so only the branch without one writes it.
            if (ground) {
                painter.drawPixmap(patch, *ground,
                                   QRectF(patch.x() * ratio, patch.y() * ratio, patch.width() * ratio,
                                          patch.height() * ratio));
            } else {
                painter.fillRect(patch, base);
                draw(painter, TMapFont::mfSmall, g.SmallPx, right, baseline, number, Align::Right);
            }
            // Tinted once even when several pieces hold the patch, since a second coat would be
            // darker than the cell round it.
            if (std::any_of(tinted.begin(), tinted.end(), [&](const QRect &piece) { return piece.contains(patch); }))
                painter.fillRect(patch, tint);
        }
    }

    // The values by kind: one font and pen for each run; the 1s in bold.
    for (const std::uint8_t kind : {core::cvFalse, core::cvTrue, core::cvDontCare}) {
        const bool one = kind == core::cvTrue;
        QFont font = m_fonts.font(TMapFont::mfMark, g.MarkPx);
        // The mark font comes bold from MapFonts; 0 and ? are set back to normal weight here and
        // so need the metrics made below, not the cached ones.
        font.setBold(one);
        painter.setPen(kind == core::cvFalse ? dim : ink);
        painter.setFont(font);
        const QFontMetrics metrics(font);
        QStaticText mark(QString(QChar(core::CellMark(kind))));
        mark.setTextFormat(Qt::PlainText);
        mark.prepare(QTransform(), font);
        const int half = metrics.horizontalAdvance(mark.text()) / 2;
        for (int row = 0; row < rows; ++row) {
            // Values above cvDontCare count as don't-cares too, so each cell is drawn in exactly
            // one of the three runs.
            if (std::min<std::uint8_t>(scene.cells[static_cast<std::size_t>(row)], core::cvDontCare) != kind)
                continue;
            const core::TRect cell = g.CellOfRow(row);
            painter.drawStaticText(QPoint((cell.Left + cell.Right) / 2 - half, g.MarkBaseline(cell) - metrics.ascent()),
                                   mark);
        }
    }

    // The badges in their slots: a chip in the loop's colour with its number.
    for (const core::TBadge &badge : badges) {
        const core::TRect chip = g.BadgeRect(badge.Row, badge.Slot);
        // A badge whose slot has no rectangle is left out, here and in the pass for the numbers.
        if (!chip.Empty())
            painter.fillRect(toQRect(chip), loopColor(badge.Loop, dark));
    }
    // All chips are filled first, so the pen and font are set just once for the numbers, which are
    // written in the cells' ground colour.
    painter.setPen(base);
    painter.setFont(m_fonts.font(TMapFont::mfSmall, g.SmallPx));
    for (const core::TBadge &badge : badges) {
        const core::TRect chip = g.BadgeRect(badge.Row, badge.Slot);
        if (!chip.Empty())
            draw(painter, TMapFont::mfSmall, g.SmallPx, chip.Left + (chip.Width() + 1) / 2, chip.Top + 1 + g.SmallHeight,
                 QString::number(badge.Loop + 1), Align::Centre);
    }
}

}  // namespace windows
