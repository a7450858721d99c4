#include "TruthTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <iterator>

using namespace core;

namespace {

// Fills all 256 cells with every value a cell can hold, including values
// above 2 that must read as don't-cares: row r holds the (r % 5)-th of them.
void FillMixed() {
    const std::uint8_t values[] = {cvFalse, cvTrue, cvDontCare, 3, 255};
    for (int row = 0; row < TableSize; ++row)
        Table[row] = values[row % 5];
}

}  // namespace

TEST(TruthTable, ClickCycleOfOneCell) {
    struct Case { std::uint8_t before; bool right; std::uint8_t after; };
    const Case cases[] = {
        {cvFalse, false, cvTrue},  {cvTrue, false, cvFalse},    {cvDontCare, false, cvFalse},
        {cvFalse, true, cvTrue},   {cvTrue, true, cvDontCare},  {cvDontCare, true, cvFalse},
        {7, false, cvFalse},       {255, true, cvFalse},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "before " << int(c.before) << (c.right ? " right" : " left"));
        ClearTable();
        Table[77] = c.before;
        CycleCell(77, c.right);
        EXPECT_EQ(Table[77], c.after);
        EXPECT_EQ(std::count(std::begin(Table), std::end(Table), 0), c.after == 0 ? 256 : 255);
    }
    ClearTable();
    for (int click = 0; click < 3; ++click)
        CycleCell(200, true);
    EXPECT_EQ(Table[200], cvFalse) << "three right clicks return a row to 0";
}

TEST(TruthTable, CycleCellOutsideTheTableChangesNothing) {
    FillMixed();
    std::uint8_t before[TableSize];
    std::copy(std::begin(Table), std::end(Table), before);
    for (int index : {-1, 256, 1000, INT_MIN, INT_MAX})
        CycleCell(index, index % 2 == 0);
    EXPECT_TRUE(std::equal(std::begin(Table), std::end(Table), before));
}

TEST(TruthTable, InvertAndClearReachAllCells) {
    FillMixed();
    const std::uint8_t inverted[] = {cvTrue, cvFalse, cvDontCare, 3, 255};
    const std::uint8_t original[] = {cvFalse, cvTrue, cvDontCare, 3, 255};
    for (const std::uint8_t *expected : {inverted, original}) {
        InvertTable();
        const char *when = expected == inverted ? "inverted once" : "inverted twice";
        for (int row = 0; row < TableSize; ++row)
            ASSERT_EQ(Table[row], expected[row % 5]) << when << ", row " << row;
    }
    ClearTable();
    EXPECT_EQ(std::count(std::begin(Table), std::end(Table), 0), TableSize);
}

TEST(TruthTable, BinaryText) {
    EXPECT_EQ(BinaryText(5, 3), "101");
    EXPECT_EQ(BinaryText(5, 4), "0101");
    EXPECT_EQ(BinaryText(13, 3), "101") << "bits above the digits are ignored";
    EXPECT_EQ(BinaryText(255, 8), "11111111");
    EXPECT_EQ(BinaryText(1, 0), "");
    EXPECT_EQ(BinaryText(1, -4), "");
    EXPECT_EQ(BinaryText(1, 40).size(), 32u);
}

TEST(TruthTable, RowTexts) {
    ClearTable();
    const std::uint8_t cells[] = {0, 1, 0, 1, 0, 1, 1, 1};
    std::copy(std::begin(cells), std::end(cells), Table);
    const char *rows[] = {"000 0", "001 1", "010 0", "011 1", "100 0", "101 1", "110 1", "111 1"};
    for (int row = 0; row < 8; ++row)
        EXPECT_EQ(RowText(row, 3), rows[row]);
    Table[6] = cvDontCare;
    EXPECT_EQ(RowText(6, 3), "110 ?");
    Table[6] = 9;
    EXPECT_EQ(RowText(6, 3), "110 ?") << "values above 2 show as don't-cares";

    ClearTable();
    EXPECT_EQ(RowText(0, 1), "0 0");
    EXPECT_EQ(RowText(1, 1), "1 0");
    EXPECT_EQ(RowText(255, 8), "11111111 0");
    EXPECT_EQ(RowText(5, 0), "1 0") << "N below 1 is held at 1";
    EXPECT_EQ(RowText(5, 12), "00000101 0") << "N above 8 is held at 8";
    EXPECT_EQ(RowText(-1, 3), "");
    EXPECT_EQ(RowText(256, 8), "");
}

TEST(TruthTable, MarksOfCells) {
    struct Case { std::uint8_t cell; char mark; };
    for (const Case &c : {Case{cvFalse, '0'}, Case{cvTrue, '1'}, Case{cvDontCare, '?'}, Case{7, '?'}, Case{255, '?'}})
        EXPECT_EQ(CellMark(c.cell), c.mark) << int(c.cell);
    struct Read { char mark; bool ok; std::uint8_t cell; };
    const Read reads[] = {{'0', true, cvFalse}, {'1', true, cvTrue}, {'?', true, cvDontCare}, {'x', true, cvDontCare},
                          {'X', true, cvDontCare}, {'-', true, cvDontCare}, {'2', false, 9}, {' ', false, 9},
                          {'\0', false, 9}, {'y', false, 9}};
    for (const Read &r : reads) {
        std::uint8_t cell = 9;
        EXPECT_EQ(CellOfMark(r.mark, cell), r.ok) << int(r.mark);
        EXPECT_EQ(cell, r.cell) << int(r.mark);
    }
}

TEST(TruthTable, HasOneLooksAtTheRowsOfNOnly) {
    std::uint8_t cells[TableSize] = {};
    EXPECT_FALSE(HasOne(cells, 8));
    cells[4] = cvTrue;
    EXPECT_FALSE(HasOne(cells, 2));
    EXPECT_TRUE(HasOne(cells, 3));
    cells[4] = cvDontCare;
    EXPECT_FALSE(HasOne(cells, 8));
    cells[255] = cvTrue;
    EXPECT_TRUE(HasOne(cells, 9));  // held at 8
}
