#pragma once

#include "KarnaughMap.h"

#include <string>

// Where the map window draws each part of a Karnaugh map, in pixels: the
// sub-maps with their captions and headers, the cells, and inside each cell
// its value, its row number and the slots for the loops' number badges. The
// text sizes follow the cell's size, and the geometry is fitted to the room
// there is: the largest cells whose map fits, down to the smallest cell its
// texts still fit in (below that the window scrolls). The window measures
// its fonts; this file decides where things go, so that nothing overlaps.
namespace core {

// Left and Top inside, Right and Bottom just outside.
struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Empty() const { return Right <= Left || Bottom <= Top; }
    bool Contains(int X, int Y) const { return X >= Left && X < Right && Y >= Top && Y < Bottom; }
    bool Contains(const TRect &Other) const {
        return Other.Left >= Left && Other.Right <= Right && Other.Top >= Top && Other.Bottom <= Bottom;
    }
    bool Intersects(const TRect &Other) const {
        return Left < Other.Right && Other.Left < Right && Top < Other.Bottom && Other.Top < Bottom;
    }
    bool operator==(const TRect &) const = default;
};

// The map's fonts, each sized from the cell.
enum class TMapFont {
    mfMark,     // a cell's value: 0, 1, ?
    mfSmall,    // row numbers and the loops' badges
    mfHeader,   // the Gray-coded headers and the corner's variables
    mfCaption,  // a sub-map's caption, "ab=01"
};

// The window's fonts as the geometry needs them, in pixels, for a font of
// the kind at PixelSize pixels.
class TMapTextMetrics {
public:
    virtual ~TMapTextMetrics() = default;
    // The advance width of Text.
    virtual int Width(TMapFont Font, int PixelSize, const std::string &Text) const = 0;
    // Ascent and descent: the height of a line of text.
    virtual int LineHeight(TMapFont Font, int PixelSize) const = 0;
    // The ink of the digits and '?' above their baseline: what a value, a
    // row number or a badge's number takes up in a cell.
    virtual int DigitHeight(TMapFont Font, int PixelSize) const = 0;
};

struct TMapGeometry {
    static constexpr int MaxCell = 96;
    static constexpr int Margin = 8;  // round the whole map

    TMapLayout Layout;
    bool RowNumbers = true;
    int Cell = 0;
    // The fonts' pixel sizes.
    int MarkPx = 0, SmallPx = 0, HeaderPx = 0, CaptionPx = 0;
    int MarkHeight = 0, SmallHeight = 0;  // the ink of their digits
    // A badge: a chip with the loop's number. Each cell has room for
    // BadgeSlots of them side by side along its top, above its value.
    int ChipWidth = 0, ChipHeight = 0, BadgeSlots = 0;
    int HeaderWidth = 0;   // the row headers' column, the corner above it
    int HeaderHeight = 0;  // the column headers' line
    int CaptionHeight = 0; // 0 up to 4 variables
    int Gap = 0;           // between sub-maps
    int Left = 0, Top = 0;       // where the map's margin starts
    int Width = 0, Height = 0;   // the whole map, margins included

    // A sub-map with its caption and headers; its cells alone.
    TRect Block(int MapCol, int MapRow) const;
    TRect CellsOf(int MapCol, int MapRow) const;
    TRect CellAt(const TMapPlace &Place) const;
    TRect CellOfRow(int Row) const;  // empty outside the table
    TRect Bounds() const { return {Left, Top, Left + Width, Top + Height}; }

    TRect CaptionRect(int MapCol, int MapRow) const;  // empty up to 4 variables
    TRect CornerRect(int MapCol, int MapRow) const;   // "ab \ cd", above the row headers
    TRect ColumnHeaderRect(int MapCol, int MapRow, int Col) const;
    TRect RowHeaderRect(int MapCol, int MapRow, int Row) const;  // empty when no variable names the rows
    std::string CornerText() const;

    // Inside a cell: the value's baseline, its ink centred in the cell; the
    // row number's, at the bottom; a badge chip, along the top.
    int MarkBaseline(const TRect &Cell) const;
    int NumberBaseline(const TRect &Cell) const;
    TRect BadgeRect(int Row, int Slot) const;  // empty for a slot that is not there

    // The table row of the cell at (X, Y); -1 off every cell.
    int RowAt(int X, int Y) const;
};

// N's map with cells of Cell pixels, its badges for loop numbers of up to
// BadgeDigits digits, placed at (Left, Top); its size follows.
TMapGeometry MapGeometryAt(int N, int Cell, bool RowNumbers, int BadgeDigits, const TMapTextMetrics &Metrics,
                           int Left = 0, int Top = 0);
// Whether every text of the map fits where the geometry puts it: each value
// clear of the badges above it and the row number below it, each header
// within its cell's width, each caption within its sub-map.
bool TextsFit(const TMapGeometry &Geometry, const TMapTextMetrics &Metrics);
// The smallest cell whose texts fit (at most MaxCell).
int SmallestCell(int N, bool RowNumbers, int BadgeDigits, const TMapTextMetrics &Metrics);
// The largest cells, up to MaxCell, whose map fits Width x Height, centred
// in it; when even the smallest cell's map does not fit, that map at (0, 0)
// and larger than the room, for the window to scroll.
TMapGeometry FitMapGeometry(int N, int Width, int Height, bool RowNumbers, int BadgeDigits,
                            const TMapTextMetrics &Metrics);

}  // namespace core
