// The map's geometry at every number of variables: each row in one cell,
// neighbours one variable apart, loops that hold exactly their term's rows.
#include "ExpressionWriter.h"
#include "KarnaughMap.h"
#include "TruthTable.h"

#include <gtest/gtest.h>

#include <bitset>
#include <set>
#include <string>
#include <vector>

using namespace core;

namespace {

// The XOR leaves a one for each variable that differs: rows 5 (101) and 7 (111) give 010, so 1.
// Eight bits are enough for rows up to 255.
int BitsDiffering(int a, int b) { return static_cast<int>(std::bitset<8>(static_cast<unsigned>(a ^ b)).count()); }

// Every term of N variables: each variable absent, complemented or plain.
std::vector<TTerm> AllTerms(int N) {
    std::vector<TTerm> terms;
    int count = 1;
    for (int i = 0; i < N; ++i)
        count *= 3;
    // The code is read as N digits in base 3, lowest bit first: 0 leaves the variable out, 1 puts
    // it in Mask only (complemented), 2 in Mask and Value (plain). For N = 2, code 5 has digits 2
    // and 1, giving Mask 11 and Value 01, that is /ab. Value never has a bit outside Mask.
    for (int code = 0; code < count; ++code) {
        TTerm term{0, 0};
        for (int bit = 0, rest = code; bit < N; ++bit, rest /= 3) {
            if (rest % 3 != 0)
                term.Mask |= 1u << bit;
            if (rest % 3 == 2)
                term.Value |= 1u << bit;
        }
        terms.push_back(term);
    }
    return terms;
}

}  // namespace

TEST(KarnaughMap, LayoutAtEachN) {
    // The four strings split the variables in order: sub-map row, sub-map column, cell row, cell
    // column. Each count is 2 to the number of letters beside it, so at n = 7 "bc" gives 4 sub-map
    // columns and "a" gives 2 sub-map rows.
    struct Case {
        int n;
        int mapCols, mapRows, cellCols, cellRows;
        const char *mapRowVars, *mapColVars, *rowVars, *colVars;
    };
    const Case cases[] = {
        {1, 1, 1, 2, 1, "", "", "", "a"},      {2, 1, 1, 2, 2, "", "", "a", "b"},
        {3, 1, 1, 4, 2, "", "", "a", "bc"},    {4, 1, 1, 4, 4, "", "", "ab", "cd"},
        {5, 2, 1, 4, 4, "", "a", "bc", "de"},  {6, 2, 2, 4, 4, "a", "b", "cd", "ef"},
        {7, 4, 2, 4, 4, "a", "bc", "de", "fg"}, {8, 4, 4, 4, 4, "ab", "cd", "ef", "gh"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.n);
        const TMapLayout layout = MapLayout(c.n);
        EXPECT_EQ(layout.N, c.n);
        EXPECT_EQ(layout.MapCols, c.mapCols);
        EXPECT_EQ(layout.MapRows, c.mapRows);
        EXPECT_EQ(layout.CellCols, c.cellCols);
        EXPECT_EQ(layout.CellRows, c.cellRows);
        EXPECT_EQ(layout.MapRowVars, c.mapRowVars);
        EXPECT_EQ(layout.MapColVars, c.mapColVars);
        EXPECT_EQ(layout.RowVars, c.rowVars);
        EXPECT_EQ(layout.ColVars, c.colVars);
    }
    // Numbers outside the range are brought to the nearest end of it, not refused.
    EXPECT_EQ(MapLayout(0).N, 1);
    EXPECT_EQ(MapLayout(9).N, 8);
}

TEST(KarnaughMap, EveryRowInExactlyOneCell) {
    for (int n = MinVars; n <= MaxVars; ++n) {
        SCOPED_TRACE(n);
        const TMapLayout layout = MapLayout(n);
        std::set<int> seen;
        for (int mr = 0; mr < layout.MapRows; ++mr)
            for (int mc = 0; mc < layout.MapCols; ++mc)
                for (int r = 0; r < layout.CellRows; ++r)
                    for (int c = 0; c < layout.CellCols; ++c) {
                        // The place is given column first: sub-map column, sub-map row, cell
                        // column, cell row. Swapping a pair would still compile.
                        const int row = RowAtPlace({mc, mr, c, r}, n);
                        ASSERT_GE(row, 0);
                        ASSERT_LT(row, RowCount(n));
                        EXPECT_TRUE(seen.insert(row).second) << "row " << row << " twice";
                        // PlaceOfRow has to undo RowAtPlace exactly; the other tests rely on the
                        // two agreeing.
                        const TMapPlace back = PlaceOfRow(row, n);
                        EXPECT_EQ(back.MapCol, mc);
                        EXPECT_EQ(back.MapRow, mr);
                        EXPECT_EQ(back.Col, c);
                        EXPECT_EQ(back.Row, r);
                    }
        // Since no row came twice and all lay in range, reaching this count means that none is
        // missing.
        EXPECT_EQ(static_cast<int>(seen.size()), RowCount(n));
        // Each sub-map is 16 consecutive rows.
        if (n > 4) {
            for (int row = 0; row < RowCount(n); ++row) {
                const TMapPlace place = PlaceOfRow(row, n);
                // The low four bits choose the cell and the higher ones the sub-map, and the top
                // left cell has the low four at zero. Row 181 lies in the sub-map that starts at
                // 176.
                EXPECT_EQ(RowAtPlace({place.MapCol, place.MapRow, 0, 0}, n), row & ~15);
            }
        }
    }
    // Places off the map give -1: a column one past the end, a negative column, and a second
    // sub-map at 4 variables, where there is only one.
    EXPECT_EQ(RowAtPlace({0, 0, 4, 0}, 4), -1);
    EXPECT_EQ(RowAtPlace({0, 0, -1, 0}, 8), -1);
    EXPECT_EQ(RowAtPlace({1, 0, 0, 0}, 4), -1);
}

// Across the edges too: the map is a torus in each sub-map, and sub-maps
// side by side (wrapping) differ in one of the first variables.
TEST(KarnaughMap, NeighboursDifferInOneVariable) {
    for (int n = MinVars; n <= MaxVars; ++n) {
        SCOPED_TRACE(n);
        const TMapLayout l = MapLayout(n);
        for (int row = 0; row < RowCount(n); ++row) {
            const TMapPlace p = PlaceOfRow(row, n);
            // With a single column the step to the right would come back to the same cell, where
            // no bit differs; the other three directions are guarded for the same reason.
            if (l.CellCols > 1) {
                // The remainder wraps the last column to the first. At 4 variables row 2 is in
                // column 3 (cd = 10), and its right neighbour is row 0 in column 0: only c
                // changes. Looking right and down is enough, as the left and upper neighbours meet
                // the same pair from the other side.
                const int right = RowAtPlace({p.MapCol, p.MapRow, (p.Col + 1) % l.CellCols, p.Row}, n);
                EXPECT_EQ(BitsDiffering(row, right), 1) << row << " and " << right;
            }
            if (l.CellRows > 1) {
                const int below = RowAtPlace({p.MapCol, p.MapRow, p.Col, (p.Row + 1) % l.CellRows}, n);
                EXPECT_EQ(BitsDiffering(row, below), 1) << row << " and " << below;
            }
            if (l.MapCols > 1) {
                const int next = RowAtPlace({(p.MapCol + 1) % l.MapCols, p.MapRow, p.Col, p.Row}, n);
                EXPECT_EQ(BitsDiffering(row, next), 1) << row << " and " << next;
            }
            if (l.MapRows > 1) {
                const int next = RowAtPlace({p.MapCol, (p.MapRow + 1) % l.MapRows, p.Col, p.Row}, n);
                EXPECT_EQ(BitsDiffering(row, next), 1) << row << " and " << next;
            }
        }
    }
}

TEST(KarnaughMap, HeadersAndCaptions) {
    // Headers follow the Gray order 00, 01, 11, 10, which is what makes adjacent columns differ in
    // one bit.
    EXPECT_EQ(GrayHeader(0, 2) + GrayHeader(1, 2) + GrayHeader(2, 2) + GrayHeader(3, 2), "00011110");
    EXPECT_EQ(GrayHeader(1, 1), "1");
    for (int code = 0; code < 256; ++code)
        EXPECT_EQ(GrayCode(GrayPosition(code)), code);
    // Arguments are sub-map column, sub-map row and number of variables, but the caption names the
    // row's variables first. For (2, 1, 7) row 1 gives a = 1 and column 2 has Gray code 11 for bc,
    // so abc=111. With no sub-map variables, or a place off the map, the caption is empty.
    EXPECT_EQ(MapCaption(0, 0, 4), "");
    EXPECT_EQ(MapCaption(1, 0, 5), "a=1");
    EXPECT_EQ(MapCaption(1, 1, 6), "ab=11");
    EXPECT_EQ(MapCaption(2, 1, 7), "abc=111");
    EXPECT_EQ(MapCaption(3, 2, 8), "abcd=1110");
    EXPECT_EQ(MapCaption(2, 0, 5), "");
}

// The pieces of a loop cover exactly its term's rows, no cell twice, each
// piece inside its sub-map and open only at a sub-map edge.
TEST(KarnaughMap, LoopPiecesCoverExactlyTheTerm) {
    for (int n = MinVars; n <= MaxVars; ++n) {
        SCOPED_TRACE(n);
        const TMapLayout l = MapLayout(n);
        for (const TTerm &term : AllTerms(n)) {
            // Counts how often each row is covered, so a gap and an overlap both show up as a
            // wrong number.
            std::vector<int> times(RowCount(n), 0);
            for (const TLoopPiece &piece : LoopPieces(term, n)) {
                // These bounds stop the test before a cell outside the sub-map is used: RowAtPlace
                // would give -1 there, which must not index times.
                ASSERT_GE(piece.Col, 0);
                ASSERT_GE(piece.Row, 0);
                ASSERT_LE(piece.Col + piece.Width, l.CellCols);
                ASSERT_LE(piece.Row + piece.Height, l.CellRows);
                // Each line reads as "if open on this side, then touching that edge". Touching an
                // edge does not require being open.
                EXPECT_TRUE(!piece.OpenLeft || piece.Col == 0);
                EXPECT_TRUE(!piece.OpenRight || piece.Col + piece.Width == l.CellCols);
                EXPECT_TRUE(!piece.OpenTop || piece.Row == 0);
                EXPECT_TRUE(!piece.OpenBottom || piece.Row + piece.Height == l.CellRows);
                for (int r = piece.Row; r < piece.Row + piece.Height; ++r)
                    for (int c = piece.Col; c < piece.Col + piece.Width; ++c)
                        ++times[RowAtPlace({piece.MapCol, piece.MapRow, c, r}, n)];
            }
            for (int row = 0; row < RowCount(n); ++row) {
                // A row belongs to a term when it agrees with Value on the bits of Mask. For a/c
                // at 3 variables, Mask 101 and Value 100, row 110 is in, while row 111 differs in
                // the last bit and is out.
                const bool inTerm = ((row ^ term.Value) & term.Mask) == 0;
                ASSERT_EQ(times[row], inTerm ? 1 : 0)
                    << "row " << row << " mask " << term.Mask << " value " << term.Value;
            }
        }
    }
}

TEST(KarnaughMap, WrappingLoopsAreCutOpenAtTheEdge) {
    // /d at 4 variables: the first and last columns, two pieces open outwards.
    const std::vector<TLoopPiece> d = LoopPieces({0b0001, 0b0000}, 4);
    // Columns run cd = 00, 01, 11, 10, so d is 0 in columns 0 and 3 only. The pieces fill the
    // whole height, yet top and bottom stay closed, because the loop is not cut there.
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].Col, 0);
    EXPECT_EQ(d[0].Width, 1);
    EXPECT_EQ(d[0].Height, 4);
    EXPECT_TRUE(d[0].OpenLeft && !d[0].OpenRight && !d[0].OpenTop && !d[0].OpenBottom);
    EXPECT_EQ(d[1].Col, 3);
    EXPECT_TRUE(d[1].OpenRight && !d[1].OpenLeft);
    // /b/d: the four corners.
    EXPECT_EQ(LoopPieces({0b0101, 0b0000}, 4).size(), 4u);
    // c at 3 variables: the middle two columns, one closed piece.
    const std::vector<TLoopPiece> c = LoopPieces({0b001, 0b001}, 3);
    // Columns 1 and 2 have bc = 01 and 11, the two with c = 1; they are adjacent, so nothing is
    // cut.
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].Col, 1);
    EXPECT_EQ(c[0].Width, 2);
    EXPECT_EQ(c[0].Height, 2);
    EXPECT_FALSE(c[0].OpenLeft || c[0].OpenRight || c[0].OpenTop || c[0].OpenBottom);
    // h at 8 variables: one piece in each of the 16 sub-maps.
    EXPECT_EQ(LoopPieces({0b1, 0b1}, 8).size(), 16u);
    // The constant 1 term fills every sub-map, closed.
    for (const TLoopPiece &piece : LoopPieces({0, 0}, 6))
        EXPECT_FALSE(piece.OpenLeft || piece.OpenRight || piece.OpenTop || piece.OpenBottom);
}

TEST(KarnaughMap, LiteralCount) {
    EXPECT_EQ(LiteralCount({0, 0}), 0);
    // Only Mask counts: it has four ones here, and a complemented literal weighs as much as a
    // plain one.
    EXPECT_EQ(LiteralCount({0b10110001, 0b00100001}), 4);
}

// The texts the map lists its terms by, as the writers spell each term.
TEST(TermTexts, ProductsAndSums) {
    struct Case {
        TTerm term;
        int n;
        const char *product, *sum;
    };
    // The sum is the complement of the product: each literal is inverted and joined by plus, so
    // /ac becomes a+/c. The term without literals therefore reads 1 as a product and 0 as a sum.
    const Case cases[] = {
        {{0b101, 0b001}, 3, "/ac", "a+/c"},
        {{0b111, 0b111}, 3, "abc", "/a+/b+/c"},
        {{0, 0}, 4, "1", "0"},
        {{0b10000001, 0b10000000}, 8, "a/h", "/a+h"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.product);
        EXPECT_EQ(ProductText(c.term, c.n), c.product);
        EXPECT_EQ(SumText(c.term, c.n), c.sum);
    }
}

// A term by its letters over N variables, "a/c": the tests' own spelling.
namespace {

TTerm Term(const std::string &text, int n) {
    // A slash applies to the next letter only, as the flag is cleared after each one. The letters
    // must lie within the first n variables.
    TTerm term{0, 0};
    bool complement = false;
    for (const char c : text) {
        if (c == '/') {
            complement = true;
            continue;
        }
        // The first letter is the highest bit. With n = 3, "a/c" sets bits 2 and 0 in Mask and bit
        // 2 in Value, that is 101 and 100.
        const std::uint32_t bit = 1u << (n - 1 - (c - 'a'));
        term.Mask |= bit;
        if (!complement)
            term.Value |= bit;
        complement = false;
    }
    return term;
}

std::vector<TTerm> TermList(std::initializer_list<const char *> texts, int n) {
    std::vector<TTerm> terms;
    for (const char *text : texts)
        terms.push_back(Term(text, n));
    return terms;
}

}  // namespace

TEST(KarnaughMap, NestingLevelsOfOverlappingLoops) {
    struct Case {
        std::vector<TTerm> loops;
        std::vector<int> levels;
    };
    // Loops that share a row must get different levels, counted by list order, while loops that
    // are apart may share one: /a/b goes back to level 0 although b before it is at 1.
    const Case cases[] = {
        {{}, {}},
        {TermList({"a", "/a"}, 3), {0, 0}},                 // apart: both outermost
        {TermList({"a", "b", "ab"}, 3), {0, 1, 2}},         // all three share ab
        {TermList({"a", "b", "/a/b"}, 3), {0, 1, 0}},       // /a/b meets neither
        {TermList({"a", "/a", "b"}, 3), {0, 0, 1}},         // b meets both at level 0
        {TermList({"ab", "/a/b", "c", "/c"}, 3), {0, 0, 1, 1}},
        {{{0, 0}, {1, 1}}, {0, 1}},                      // the whole map holds every loop
    };
    for (const Case &c : cases)
        EXPECT_EQ(NestingLevels(c.loops), c.levels);
}

// Badges go only in their loop's cells, never two in one slot, and every
// loop is numbered while there is a free slot in its cells.
TEST(KarnaughMap, BadgesTakeFreeSlotsOfTheirLoops) {
    struct Case {
        const char *name;
        int n;
        std::vector<TTerm> loops;
        int slots;
        std::vector<int> unnumbered;  // loops left with no badge; {-1}: not counted
    };
    std::vector<TTerm> allPairs;  // every pair of neighbours at 4 variables: 32 loops
    for (int row = 0; row < 16; ++row) {
        for (int bit = 0; bit < 4; ++bit) {
            // Only the end of the pair with the bit clear adds it, so each pair comes once: 4 bits
            // times 8 rows make 32. Row 0 with bit 0 gives Mask 1110 and Value 0, the loop over
            // rows 0 and 1.
            if (!(row >> bit & 1))
                allPairs.push_back({0xFu & ~(1u << bit), static_cast<std::uint32_t>(row) & ~(1u << bit)});
        }
    }
    // There are as many loops as cells, so with one slot each the placement must be exact. The
    // loop with Mask 1111 has only row 0, the one with Mask 1110 must then use row 1, and so on up
    // to Mask 0, which is left with row 15. Spending row 0 on a larger loop would leave one out.
    std::vector<TTerm> sixteen;  // 16 loops through row 0 at 4 variables, 1 slot each cell
    for (std::uint32_t mask = 0; mask < 16; ++mask)
        sixteen.push_back({mask, 0});
    // Where loops compete for the same cell the earlier ones win, so the expected lists name the
    // later ones. The {-1} cases have no exact list, but the other checks still apply to them.
    const Case cases[] = {
        {"c + ab", 3, TermList({"c", "ab"}, 3), 1, {}},
        {"wrapping /d is numbered on both sides", 4, TermList({"/d"}, 4), 2, {}},
        {"three loops on one cell, one slot", 3, TermList({"abc", "abc", "abc"}, 3), 1, {1, 2}},
        {"three loops on one cell, two slots", 3, TermList({"abc", "abc", "abc"}, 3), 2, {2}},
        {"all pairs, more loops than slots", 4, allPairs, 1, {-1}},
        {"all pairs, two slots", 4, allPairs, 2, {-1}},
        {"sixteen through row 0", 4, sixteen, 1, {}},
        {"no slot at all", 3, TermList({"a"}, 3), 0, {0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<TBadge> badges = PlaceBadges(c.loops, c.n, c.slots);
        // Row and slot pairs in use: this proves that no slot is shared, and later that a loop
        // without a badge had no room.
        std::set<std::pair<int, int>> slotsTaken;
        std::set<int> numbered;
        // Pairs of a loop and the index of one of its pieces.
        std::set<std::pair<int, std::size_t>> piecesNumbered;
        for (const TBadge &b : badges) {
            // The loop number is used as an index just below, so a bad one has to end the test
            // here.
            ASSERT_GE(b.Loop, 0);
            ASSERT_LT(b.Loop, static_cast<int>(c.loops.size()));
            const TTerm &loop = c.loops[static_cast<std::size_t>(b.Loop)];
            EXPECT_EQ((static_cast<std::uint32_t>(b.Row) ^ loop.Value) & loop.Mask, 0u) << "a badge off its loop";
            EXPECT_GE(b.Slot, 0);
            EXPECT_LT(b.Slot, c.slots);
            EXPECT_TRUE(slotsTaken.insert({b.Row, b.Slot}).second) << "row " << b.Row << " slot " << b.Slot << " twice";
            numbered.insert(b.Loop);
            // At most one badge in each piece of a loop.
            const std::vector<TLoopPiece> pieces = LoopPieces(loop, c.n);
            // The badge's row is turned back into a place so that the piece holding it can be
            // found. The pieces of a loop do not overlap, so at most one matches.
            const TMapPlace at = PlaceOfRow(b.Row, c.n);
            for (std::size_t p = 0; p < pieces.size(); ++p) {
                const TLoopPiece &piece = pieces[p];
                if (piece.MapCol == at.MapCol && piece.MapRow == at.MapRow && at.Col >= piece.Col &&
                    at.Col < piece.Col + piece.Width && at.Row >= piece.Row && at.Row < piece.Row + piece.Height) {
                    EXPECT_TRUE(piecesNumbered.insert({b.Loop, p}).second) << "two badges in one piece";
                }
            }
        }
        std::vector<int> unnumbered;
        for (int l = 0; l < static_cast<int>(c.loops.size()); ++l) {
            if (numbered.count(l))
                continue;
            unnumbered.push_back(l);
            // Left out only for want of room: every slot of its cells is taken.
            const TTerm &loop = c.loops[static_cast<std::size_t>(l)];
            // With no slots the inner loop does not run, so a loop may then go unnumbered without
            // complaint.
            for (int row = 0; row < RowCount(c.n); ++row) {
                const bool inLoop = ((static_cast<std::uint32_t>(row) ^ loop.Value) & loop.Mask) == 0;
                for (int slot = 0; slot < c.slots && inLoop; ++slot)
                    EXPECT_TRUE(slotsTaken.count({row, slot})) << "loop " << l << " left out beside a free slot";
            }
        }
        if (c.unnumbered != std::vector<int>{-1}) {
            EXPECT_EQ(unnumbered, c.unnumbered);
        }
    }
    // The wrapping loop has a badge in each of its two pieces.
    EXPECT_EQ(PlaceBadges(TermList({"/d"}, 4), 4, 1).size(), 2u);
}

TEST(KarnaughMap, RowRunsOfATerm) {
    struct Case {
        TTerm term;
        int n;
        std::vector<TRowRun> runs;
    };
    // Runs hold their first and last row, both included, in ascending order, and rows that follow
    // each other are joined. /b at 3 variables has rows 0, 1, 4 and 5, hence two runs; ab at 8
    // fixes the top two bits to 1, which leaves 192 to 255 as one run.
    const Case cases[] = {
        {Term("a/bc", 3), 3, {{5, 5}}},
        {Term("b/c", 3), 3, {{2, 2}, {6, 6}}},
        {Term("/b", 3), 3, {{0, 1}, {4, 5}}},
        {Term("/a", 3), 3, {{0, 3}}},
        {Term("c", 3), 3, {{1, 1}, {3, 3}, {5, 5}, {7, 7}}},
        {{0, 0}, 4, {{0, 15}}},
        {Term("ab", 8), 8, {{192, 255}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RowRuns(c.term, c.n), c.runs) << c.term.Mask << "/" << c.term.Value;
}
