/*
 * Turns a cell size and the window's font measurements into pixel rectangles for a Karnaugh map,
 * and searches for the cell size that suits a given room. MapGeometryAt computes each size once
 * and stores it in a TMapGeometry; the rectangle methods derive positions from those fields on
 * demand, with Block as the base that CellsOf, the captions and the headers build on. TextsFit
 * judges a finished geometry, SmallestCell looks upward for the first that passes, and
 * FitMapGeometry looks downward from MaxCell. Sizes in the fields and offsets in the methods must
 * agree, as TextsFit repeats the same arithmetic without calling the methods.
 */
#include "MapGeometry.h"

#include "TruthTable.h"

#include <algorithm>

namespace core {

namespace {

// Room left between a cell's edge and what is drawn inside it, and between
// the badges, the value and the row number.
constexpr int Inset = 1;

int Clamp(int value, int low, int high) { return std::max(low, std::min(value, high)); }

// The widest number of Digits digits; digits are equally wide in the fonts
// the window uses, and a wider one would only make the room safer.
std::string Widest(int Digits) { return std::string(static_cast<std::size_t>(std::max(1, Digits)), '0'); }

int Digits(int Value) { return static_cast<int>(std::to_string(Value).size()); }

}  // namespace

// Sub-maps repeat at a pitch of their own size plus Gap. With HeaderWidth 40, four columns of 50
// pixels and Gap 16, a block is 240 wide and the next starts 256 further right. The totals in
// MapGeometryAt count the same parts, so a part added here must be added there too.
TRect TMapGeometry::Block(int MapCol, int MapRow) const {
    const int width = HeaderWidth + Layout.CellCols * Cell;
    const int height = CaptionHeight + HeaderHeight + Layout.CellRows * Cell;
    const int left = Left + Margin + MapCol * (width + Gap);
    const int top = Top + Margin + MapRow * (height + Gap);
    return {left, top, left + width, top + height};
}

TRect TMapGeometry::CellsOf(int MapCol, int MapRow) const {
    const TRect block = Block(MapCol, MapRow);
    return {block.Left + HeaderWidth, block.Top + CaptionHeight + HeaderHeight, block.Right, block.Bottom};
}

TRect TMapGeometry::CellAt(const TMapPlace &Place) const {
    const TRect cells = CellsOf(Place.MapCol, Place.MapRow);
    const int left = cells.Left + Place.Col * Cell, top = cells.Top + Place.Row * Cell;
    return {left, top, left + Cell, top + Cell};
}

// The range check comes before PlaceOfRow, so a row outside the table gives an empty rectangle,
// which BadgeRect then passes on as its own empty result.
TRect TMapGeometry::CellOfRow(int Row) const {
    if (Row < 0 || Row >= RowCount(Layout.N))
        return {};
    return CellAt(PlaceOfRow(Row, Layout.N));
}

TRect TMapGeometry::CaptionRect(int MapCol, int MapRow) const {
    if (CaptionHeight == 0)
        return {};
    const TRect block = Block(MapCol, MapRow);
    return {block.Left, block.Top, block.Right, block.Top + CaptionHeight};
}

TRect TMapGeometry::CornerRect(int MapCol, int MapRow) const {
    const TRect block = Block(MapCol, MapRow);
    const int top = block.Top + CaptionHeight;
    return {block.Left, top, block.Left + HeaderWidth, top + HeaderHeight};
}

TRect TMapGeometry::ColumnHeaderRect(int MapCol, int MapRow, int Col) const {
    const TRect cells = CellsOf(MapCol, MapRow);
    const int left = cells.Left + Col * Cell;
    return {left, cells.Top - HeaderHeight, left + Cell, cells.Top};
}

TRect TMapGeometry::RowHeaderRect(int MapCol, int MapRow, int Row) const {
    if (Layout.RowVars.empty())
        return {};
    const TRect cells = CellsOf(MapCol, MapRow);
    const int top = cells.Top + Row * Cell;
    return {cells.Left - HeaderWidth, top, cells.Left, top + Cell};
}

// MapGeometryAt measures this text to size the header column, so a longer separator widens
// HeaderWidth and with it the whole map.
std::string TMapGeometry::CornerText() const {
    return Layout.RowVars.empty() ? Layout.ColVars : Layout.RowVars + " \\ " + Layout.ColVars;
}

// The value's ink is centred; the badges sit above it, the row number below.
int TMapGeometry::MarkBaseline(const TRect &CellRect) const {
    return CellRect.Top + (Cell + MarkHeight) / 2;
}

int TMapGeometry::NumberBaseline(const TRect &CellRect) const { return CellRect.Bottom - Inset - 1; }

// Chips start two pixels inside the cell and repeat at ChipWidth + Inset. With a 50-pixel cell and
// chips 10 wide there are 47 / 11 = 4 slots; the last starts at 2 + 33 = 35 and ends at 45, inside
// the cell.
TRect TMapGeometry::BadgeRect(int Row, int Slot) const {
    const TRect cell = CellOfRow(Row);
    if (cell.Empty() || Slot < 0 || Slot >= BadgeSlots)
        return {};
    const int left = cell.Left + Inset + 1 + Slot * (ChipWidth + Inset);
    const int top = cell.Top + Inset + 1;
    return {left, top, left + ChipWidth, top + ChipHeight};
}

// The inverse of CellAt. Contains leaves out the right and bottom edges, so the divisions stay
// within the sub-map's columns and rows, and a pixel on a shared edge belongs to the cell right of
// it or below it. Headers, captions and gaps lie in no cell rectangle and give -1.
int TMapGeometry::RowAt(int X, int Y) const {
    for (int mr = 0; mr < Layout.MapRows; ++mr) {
        for (int mc = 0; mc < Layout.MapCols; ++mc) {
            const TRect cells = CellsOf(mc, mr);
            if (cells.Contains(X, Y))
                return RowAtPlace({mc, mr, (X - cells.Left) / Cell, (Y - cells.Top) / Cell}, Layout.N);
        }
    }
    return -1;
}

// The order matters: Layout comes first because the header texts depend on it, then the pixel
// sizes, then what is measured at those sizes, and last the totals. Cell is held to at least 1,
// and later steps use that held value, not the argument.
TMapGeometry MapGeometryAt(int N, int Cell, bool RowNumbers, int BadgeDigits, const TMapTextMetrics &Metrics,
                           int Left, int Top) {
    TMapGeometry g;
    g.Layout = MapLayout(N);
    g.RowNumbers = RowNumbers;
    g.Cell = Clamp(Cell, 1, TMapGeometry::MaxCell);
    const int c = g.Cell;
    const bool split = g.Layout.N > 4;
    // Text sizes are fractions of the cell within readable bounds: a cell of 50 gives a value of
    // 18, small text of 12 and a header of 16 held to 15. Below the lower bounds the text stops
    // shrinking with the cell, which is why small cells fail TextsFit.
    g.MarkPx = Clamp(c * 9 / 25, 10, 28);
    g.SmallPx = Clamp(c * 6 / 25, 8, 12);
    g.HeaderPx = Clamp(c * 8 / 25, 10, 15);
    g.CaptionPx = g.HeaderPx + 1;
    g.MarkHeight = Metrics.DigitHeight(TMapFont::mfMark, g.MarkPx);
    g.SmallHeight = Metrics.DigitHeight(TMapFont::mfSmall, g.SmallPx);
    g.ChipWidth = Metrics.Width(TMapFont::mfSmall, g.SmallPx, Widest(BadgeDigits)) + 2 * Inset + 2;
    g.ChipHeight = g.SmallHeight + 2 * Inset;
    g.BadgeSlots = std::max(0, (c - 2 * Inset - 1) / (g.ChipWidth + Inset));

    const int headerLine = Metrics.LineHeight(TMapFont::mfHeader, g.HeaderPx);
    g.HeaderHeight = headerLine + 2;
    int rowHeader = 0;
    if (!g.Layout.RowVars.empty())
        rowHeader = Metrics.Width(TMapFont::mfHeader, g.HeaderPx, Widest(static_cast<int>(g.Layout.RowVars.size())));
    // CornerText reads g.Layout, so this must follow the layout's assignment. The wider of the row
    // headers and the corner text decides, as both stand in the same column.
    g.HeaderWidth = std::max(rowHeader, Metrics.Width(TMapFont::mfHeader, g.HeaderPx, g.CornerText())) + 8;
    g.CaptionHeight = split ? Metrics.LineHeight(TMapFont::mfCaption, g.CaptionPx) + 2 : 0;
    g.Gap = split ? Clamp(c / 3, 8, 24) : 0;

    const TMapLayout &l = g.Layout;
    g.Left = Left;
    g.Top = Top;
    g.Width = 2 * TMapGeometry::Margin + l.MapCols * (g.HeaderWidth + l.CellCols * c) + (l.MapCols - 1) * g.Gap;
    g.Height = 2 * TMapGeometry::Margin + l.MapRows * (g.CaptionHeight + g.HeaderHeight + l.CellRows * c) +
               (l.MapRows - 1) * g.Gap;
    return g;
}

// Checks the texts against g's stored sizes and returns false at the first that does not fit. Left
// and Top play no part, so a geometry can be tested before it is placed.
bool TextsFit(const TMapGeometry &g, const TMapTextMetrics &Metrics) {
    const int c = g.Cell;
    const int room = c - 2 * Inset - 2;  // across a cell, clear of its grid lines
    // Down the cell: the badges, a pixel, the value, a pixel, the row number.
    const int markTop = (c - g.MarkHeight) / 2;
    const int markBottom = (c + g.MarkHeight) / 2;
    // With a cell of 50, value ink of 14 and chips 11 high, the value starts at 18 and the chips
    // with their spare pixel need 14, so they fit. At least one badge slot is required, even if no
    // badge is to be drawn.
    if (g.BadgeSlots < 1 || Inset + 1 + g.ChipHeight + Inset > markTop)
        return false;
    if (Metrics.Width(TMapFont::mfMark, g.MarkPx, "0") > room || Metrics.Width(TMapFont::mfMark, g.MarkPx, "?") > room)
        return false;
    if (g.RowNumbers) {
        const int numberTop = c - Inset - 1 - g.SmallHeight;
        // The last row has the longest number: 255 for 8 variables, measured as three digits.
        const int widest = Metrics.Width(TMapFont::mfSmall, g.SmallPx, Widest(Digits(RowCount(g.Layout.N) - 1)));
        if (markBottom + Inset > numberTop || widest > room)
            return false;
    }
    const int colDigits = static_cast<int>(g.Layout.ColVars.size());
    if (Metrics.Width(TMapFont::mfHeader, g.HeaderPx, Widest(colDigits)) > c - 2)
        return false;
    if (!g.Layout.RowVars.empty() && Metrics.LineHeight(TMapFont::mfHeader, g.HeaderPx) > c)
        return false;
    if (g.CaptionHeight > 0) {
        const int blockWidth = g.HeaderWidth + g.Layout.CellCols * c;
        for (int mr = 0; mr < g.Layout.MapRows; ++mr)
            for (int mc = 0; mc < g.Layout.MapCols; ++mc)
                if (Metrics.Width(TMapFont::mfCaption, g.CaptionPx, MapCaption(mc, mr, g.Layout.N)) > blockWidth - 4)
                    return false;
    }
    return true;
}

// Counts up from 8 and stops at the first cell that passes. MaxCell is the fallback and is
// returned without a test.
int SmallestCell(int N, bool RowNumbers, int BadgeDigits, const TMapTextMetrics &Metrics) {
    for (int cell = 8; cell < TMapGeometry::MaxCell; ++cell) {
        if (TextsFit(MapGeometryAt(N, cell, RowNumbers, BadgeDigits, Metrics), Metrics))
            return cell;
    }
    return TMapGeometry::MaxCell;
}

TMapGeometry FitMapGeometry(int N, int Width, int Height, bool RowNumbers, int BadgeDigits,
                            const TMapTextMetrics &Metrics) {
    const int smallest = SmallestCell(N, RowNumbers, BadgeDigits, Metrics);
    // The map's size grows with its cells: the first that fits, from the
    // largest down, is the largest that does.
    for (int cell = TMapGeometry::MaxCell; cell > smallest; --cell) {
        const TMapGeometry g = MapGeometryAt(N, cell, RowNumbers, BadgeDigits, Metrics);
        // TextsFit is asked again for each size, as whole-pixel rounding of the fonts means that a
        // fit at one cell size does not prove a fit at a larger one. The map is built at (0, 0) to
        // learn its size, then again at its centred place.
        if (g.Width <= Width && g.Height <= Height && TextsFit(g, Metrics))
            return MapGeometryAt(N, cell, RowNumbers, BadgeDigits, Metrics, (Width - g.Width) / 2,
                                 (Height - g.Height) / 2);
    }
    const TMapGeometry g = MapGeometryAt(N, smallest, RowNumbers, BadgeDigits, Metrics);
    // A map wider than the room would get a negative offset, such as (300 - 340) / 2 = -20;
    // holding it at 0 keeps the left and top edges reachable. Each axis is held separately, so one
    // can still be centred.
    return MapGeometryAt(N, smallest, RowNumbers, BadgeDigits, Metrics, std::max(0, (Width - g.Width) / 2),
                         std::max(0, (Height - g.Height) / 2));
}

}  // namespace core
