// The map's pixel geometry at every number of variables and size: parts
// that never overlap, texts that stay clear of each other inside a cell,
// hit-testing that finds each cell, and fitting that takes the largest
// cells the room allows.
#include "MapGeometry.h"
#include "TruthTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace core;

namespace {

// Fonts measured as a sans serif of the given proportions is: each
// character Advance times the pixel size wide.
class FakeMetrics : public TMapTextMetrics {
public:
    // advance is a fraction of the pixel size: at 0.56 and 10 px, three characters take 16.8,
    // which Width rounds up to 17.
    explicit FakeMetrics(double advance) : FAdvance(advance) {}
    int Width(TMapFont, int px, const std::string &text) const override {
        return static_cast<int>(std::ceil(static_cast<double>(text.size()) * px * FAdvance));
    }
    int LineHeight(TMapFont, int px) const override { return static_cast<int>(std::ceil(px * 1.17)); }
    int DigitHeight(TMapFont, int px) const override { return static_cast<int>(std::ceil(px * 0.73)); }

private:
    double FAdvance;
};

// At 10 px the text 888 is 17 wide in Narrow and 22 in Wide, so the tests see the same texts press
// on a cell by different amounts.
const FakeMetrics Narrow(0.56), Wide(0.72);

// Every rectangle the map draws in, named for the message of a failure.
struct Part {
    std::string name;
    TRect rect;
};

// Gathers the captions, corners and headers of each sub-map. The cells are left out, because the
// caller checks these parts against CellsOf.
std::vector<Part> HeaderParts(const TMapGeometry &g) {
    std::vector<Part> parts;
    const TMapLayout &l = g.Layout;
    for (int mr = 0; mr < l.MapRows; ++mr) {
        for (int mc = 0; mc < l.MapCols; ++mc) {
            const std::string at = std::to_string(mc) + "," + std::to_string(mr);
            // Without caption height there is no caption to list, and the caller expects each
            // listed part to have an area.
            if (g.CaptionHeight > 0)
                parts.push_back({"caption " + at, g.CaptionRect(mc, mr)});
            parts.push_back({"corner " + at, g.CornerRect(mc, mr)});
            for (int c = 0; c < l.CellCols; ++c)
                parts.push_back({"column header " + at + " " + std::to_string(c), g.ColumnHeaderRect(mc, mr, c)});
            // With no row variables there are no row headers: the second condition then ends the
            // loop before its first turn.
            for (int r = 0; r < l.CellRows && !l.RowVars.empty(); ++r)
                parts.push_back({"row header " + at + " " + std::to_string(r), g.RowHeaderRect(mc, mr, r)});
        }
    }
    return parts;
}

}  // namespace

// Headers, captions and cells never overlap one another, stay inside their
// sub-map and the map, and a point in a cell names that cell's row.
TEST(MapGeometry, PartsNeverOverlapAndEachCellIsFoundAtItsPlace) {
    for (const FakeMetrics *metrics : {&Narrow, &Wide}) {
        for (int n = MinVars; n <= MaxVars; ++n) {
            for (bool numbers : {true, false}) {
                const int smallest = SmallestCell(n, numbers, 3, *metrics);
                for (int cell : {smallest, 41, TMapGeometry::MaxCell}) {
                    SCOPED_TRACE(testing::Message() << n << " variables, cell " << cell << (numbers ? "" : ", no numbers"));
                    const TMapGeometry g = MapGeometryAt(n, cell, numbers, 3, *metrics, 5, 7);
                    const TMapLayout &l = g.Layout;
                    std::vector<TRect> blocks;
                    for (int mr = 0; mr < l.MapRows; ++mr)
                        for (int mc = 0; mc < l.MapCols; ++mc) {
                            const TRect block = g.Block(mc, mr);
                            EXPECT_TRUE(g.Bounds().Contains(block));
                            EXPECT_TRUE(block.Contains(g.CellsOf(mc, mr)));
                            // Each block is compared with the earlier ones only, and is added
                            // afterwards so that it never meets itself. Four blocks make 0 + 1 + 2
                            // + 3 = 6 comparisons, one for each pair.
                            for (const TRect &other : blocks)
                                EXPECT_FALSE(block.Intersects(other));
                            blocks.push_back(block);
                        }
                    const std::vector<Part> parts = HeaderParts(g);
                    for (std::size_t i = 0; i < parts.size(); ++i) {
                        EXPECT_FALSE(parts[i].rect.Empty()) << parts[i].name;
                        bool inBlock = false;
                        // One block has to hold the whole part; a header that straddles two
                        // sub-maps fails even if both together cover it.
                        for (const TRect &block : blocks)
                            inBlock = inBlock || block.Contains(parts[i].rect);
                        EXPECT_TRUE(inBlock) << parts[i].name;
                        for (int mr = 0; mr < l.MapRows; ++mr)
                            for (int mc = 0; mc < l.MapCols; ++mc)
                                EXPECT_FALSE(parts[i].rect.Intersects(g.CellsOf(mc, mr))) << parts[i].name;
                        for (std::size_t j = 0; j < i; ++j)
                            EXPECT_FALSE(parts[i].rect.Intersects(parts[j].rect)) << parts[i].name << " / " << parts[j].name;
                    }
                    for (int row = 0; row < RowCount(n); ++row) {
                        const TRect r = g.CellOfRow(row);
                        ASSERT_EQ(r.Width(), cell);
                        ASSERT_EQ(g.RowAt(r.Left, r.Top), row);
                        // Right and Bottom lie one past the last pixel. A cell 41 wide that starts
                        // at 100 has Right at 141, and 140 is its last column.
                        ASSERT_EQ(g.RowAt(r.Right - 1, r.Bottom - 1), row);
                        ASSERT_EQ(g.RowAt((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2), row);
                    }
                    for (const Part &part : parts)
                        EXPECT_EQ(g.RowAt(part.rect.Left, part.rect.Top), -1) << part.name;
                    EXPECT_EQ(g.RowAt(g.Left, g.Top), -1);  // the margin
                    EXPECT_EQ(g.RowAt(g.Left + g.Width, g.Top + g.Height / 2), -1);
                    if (l.MapCols > 1) {
                        const TRect first = g.Block(0, 0);
                        EXPECT_EQ(g.RowAt(first.Right, first.Bottom - 1), -1);  // the gap
                    }
                    // Rows run from 0 to RowCount(n) - 1, so these are the nearest numbers outside
                    // at either end.
                    EXPECT_TRUE(g.CellOfRow(RowCount(n)).Empty());
                    EXPECT_TRUE(g.CellOfRow(-1).Empty());
                }
            }
        }
    }
}

// Inside a cell, from the top: the badges, the value, the row number, each
// clear of the next; the badges side by side within the cell.
TEST(MapGeometry, TextsInACellStayClearOfEachOther) {
    for (const FakeMetrics *metrics : {&Narrow, &Wide}) {
        for (int n : {1, 3, 4, 5, 8}) {
            for (bool numbers : {true, false}) {
                for (int digits : {1, 3}) {
                    const int smallest = SmallestCell(n, numbers, digits, *metrics);
                    // Steps of 7 sample the range: they start at the smallest cell and reach
                    // MaxCell only when they land on it.
                    for (int cell = smallest; cell <= TMapGeometry::MaxCell; cell += 7) {
                        SCOPED_TRACE(testing::Message() << n << " variables, cell " << cell << ", " << digits
                                                        << " digits" << (numbers ? "" : ", no numbers"));
                        const TMapGeometry g = MapGeometryAt(n, cell, numbers, digits, *metrics);
                        ASSERT_TRUE(TextsFit(g, *metrics));
                        // With no slot the loop below would check nothing and still pass.
                        ASSERT_GE(g.BadgeSlots, 1);
                        // The last row has the largest number, and so the longest one to write.
                        const int row = RowCount(n) - 1;
                        const TRect c = g.CellOfRow(row);
                        // y grows downwards, so the top of the value is its baseline less its
                        // height: baseline 60 and height 20 give 40, and a badge may then have
                        // Bottom at 39 at most.
                        const int markTop = g.MarkBaseline(c) - g.MarkHeight;
                        for (int slot = 0; slot < g.BadgeSlots; ++slot) {
                            const TRect badge = g.BadgeRect(row, slot);
                            EXPECT_TRUE(c.Contains(badge));
                            EXPECT_LT(badge.Bottom, markTop);
                            // Room for the widest number the badge may hold: three digits are
                            // measured as 888.
                            EXPECT_GE(badge.Width(), metrics->Width(TMapFont::mfSmall, g.SmallPx, std::string(digits, '8')));
                            if (slot > 0) {
                                EXPECT_FALSE(badge.Intersects(g.BadgeRect(row, slot - 1)));
                            }
                        }
                        EXPECT_TRUE(g.BadgeRect(row, g.BadgeSlots).Empty());
                        if (numbers) {
                            EXPECT_LT(g.MarkBaseline(c), g.NumberBaseline(c) - g.SmallHeight);
                        }
                        EXPECT_LE(g.NumberBaseline(c), c.Bottom - 1);
                    }
                    // One pixel less must no longer fit, or SmallestCell gave too large an answer.
                    // Results of 8 or less are not tried this way.
                    if (smallest > 8) {
                        EXPECT_FALSE(TextsFit(MapGeometryAt(n, smallest - 1, numbers, digits, *metrics), *metrics));
                    }
                }
            }
        }
    }
    // Room for the row numbers and wider badges ask for larger cells.
    EXPECT_GE(SmallestCell(8, true, 1, Narrow), SmallestCell(8, false, 1, Narrow));
    EXPECT_GE(SmallestCell(8, true, 3, Wide), SmallestCell(8, true, 3, Narrow));
}

TEST(MapGeometry, FitTakesTheLargestCellsThatFitTheRoom) {
    struct Case {
        int n, width, height;
        bool scrolls;  // the room is smaller than the smallest cells' map
    };
    // One short side is enough to scroll: 10000 x 100 has width to spare, yet eight variables do
    // not fit its height.
    const Case cases[] = {
        {3, 400, 300, false},  {3, 3000, 3000, false}, {4, 260, 500, false}, {5, 500, 260, false},
        {6, 700, 700, false},  {7, 900, 400, false},   {8, 760, 700, false}, {8, 1600, 1200, false},
        {8, 300, 200, true},   {1, 40, 40, true},      {8, 10000, 100, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " variables in " << c.width << " x " << c.height);
        const TMapGeometry g = FitMapGeometry(c.n, c.width, c.height, true, 2, Narrow);
        const int smallest = SmallestCell(c.n, true, 2, Narrow);
        EXPECT_TRUE(TextsFit(g, Narrow));
        if (c.scrolls) {
            EXPECT_EQ(g.Cell, smallest);
            EXPECT_TRUE(g.Width > c.width || g.Height > c.height);
            // Centring a map of 400 in a room of 300 would put Left at -50 and cut off its start,
            // so the position has to stay at 0 or more.
            EXPECT_GE(g.Left, 0);
            EXPECT_GE(g.Top, 0);
            continue;
        }
        EXPECT_LE(g.Width, c.width);
        EXPECT_LE(g.Height, c.height);
        // Centred in the room.
        EXPECT_LE(std::abs(g.Left - (c.width - g.Width - g.Left)), 1);
        // An odd remainder cannot be split evenly: a map 601 high in a room of 700 leaves 99, so
        // margins of 49 and 50 are as centred as it gets.
        EXPECT_LE(std::abs(g.Top - (c.height - g.Height - g.Top)), 1);
        // MaxCell ends the growth even where the room has space left, so only smaller results are
        // compared with the next size, which must be too large in at least one direction.
        if (g.Cell < TMapGeometry::MaxCell) {
            const TMapGeometry larger = MapGeometryAt(c.n, g.Cell + 1, true, 2, Narrow);
            EXPECT_TRUE(larger.Width > c.width || larger.Height > c.height);
        }
    }
}
