#pragma once

#include "Forms.h"

#include <cstdint>
#include <string>
#include <vector>

class QPainter;
class QPalette;

namespace forms {

// A colour as 0xRRGGBB.
using TRgb = std::uint32_t;

// The colours of the desktop's current palette, looked up when painting, so
// a painted control follows a light or dark theme and a change of it.
enum class TSysColor { clWindow, clWindowText, clBtnFace, clBtnText, clHighlight, clHighlightText, clGrayText };

enum class TPenStyle { psSolid, psDash, psDot, psDashDot };

struct TPoint {
    int X = 0, Y = 0;
};

// Left and Top inside, Right and Bottom just outside, as the rows and
// columns of pixels a fill covers.
struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool Contains(int X, int Y) const { return X >= Left && X < Right && Y >= Top && Y < Bottom; }
};

// What a paint handler draws with: a pen for lines and outlines, a brush for
// fills, a font for text. The same handler paints the screen, an SVG file
// or an image, whichever device the canvas was made for.
class TCanvas {
public:
    TCanvas(const TCanvas &) = delete;
    TCanvas &operator=(const TCanvas &) = delete;

    TRgb SysColor(TSysColor Color) const;

    void SetPen(TRgb Color, int Width = 1, TPenStyle Style = TPenStyle::psSolid);
    void SetPenClear();
    // Alpha 255 is opaque, 0 fully transparent.
    void SetBrush(TRgb Color, int Alpha = 255);
    void SetBrushClear();
    void SetFont(const TFont &Font, bool Bold = false);

    void FillRect(const TRect &Rect);   // the brush, no outline
    void Rectangle(const TRect &Rect);  // outlined with the pen, filled with the brush
    void RoundRect(const TRect &Rect, int Radius);
    void Line(int X1, int Y1, int X2, int Y2);
    void Polyline(const std::vector<TPoint> &Points);
    void Polygon(const std::vector<TPoint> &Points);  // closed: outlined and filled
    // The text in the font and the pen's colour, aligned inside Rect and
    // centred on its height.
    void TextRect(const TRect &Rect, const std::string &Text, TAlignment Alignment = TAlignment::taLeftJustify);
    int TextWidth(const std::string &Text) const;
    int TextHeight() const;

private:
    friend class PaintArea;  // the paint box makes one for each device it paints
    TCanvas(QPainter &Painter, const QPalette &Palette);
    void DrawPath(const std::vector<TPoint> &Points, bool Closed);

    QPainter &FPainter;
    const QPalette &FPalette;
    std::string FFontKey;  // the font set last
};

}  // namespace forms
