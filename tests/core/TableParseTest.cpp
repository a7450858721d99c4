#include "TableParse.h"
#include "TruthTable.h"

#include <gtest/gtest.h>

#include <string>

using namespace core;

namespace {

// The parsed cells as "01?1", so a case reads like its input.
std::string CellsText(const TParsedTable &table) {
    std::string text;
    for (int row = 0; row < (1 << table.NumVars); ++row)
        text += table.Cells[row] == cvFalse ? '0' : table.Cells[row] == cvTrue ? '1' : '?';
    return text;
}

}  // namespace

TEST(TableParse, ReadsColumnsAndMintermLists) {
    struct Case {
        std::string text;
        int vars;
        const char *cells;
    };
    const Case cases[] = {
        {"01010111", 0, "01010111"},
        {"0101_0111", 0, "01010111"},
        {" 01 01\t01 11 ", 0, "01010111"},
        {"01x?X-10", 0, "01????10"},
        {"10", 0, "10"},
        {std::string(256, '1'), 0, nullptr},
        {"01010111", 3, "01010111"},
        {"m(1,3,5,6,7)", 3, "01010111"},
        {"m(1,3,5,6) d(7)", 3, "0101011?"},
        {"m(1,3,5,6)+d(7)", 3, "0101011?"},
        {" M ( 1 , 3 ) + D ( 0 ) ", 2, "?101"},
        {"_m(0)", 1, "10"},
        {"m()", 2, "0000"},
        {"m(3) d()", 2, "0001"},
        {"m(1,1,1)", 2, "0100"},
        {"m(0,255)", 8, nullptr},
        {"m(007)", 3, "00000001"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        TParsedTable table;
        TParseError error;
        ASSERT_TRUE(ParseTable(c.text, c.vars, table, error)) << error.Message;
        EXPECT_EQ(error.Fault, TParseFault::pfNone);
        if (c.cells) {
            EXPECT_EQ(CellsText(table), c.cells);
        }
    }
    TParsedTable table;
    TParseError error;
    ASSERT_TRUE(ParseTable("m(0,255)", 8, table, error));
    EXPECT_EQ(table.NumVars, 8);
    EXPECT_EQ(table.Cells[0], cvTrue);
    EXPECT_EQ(table.Cells[255], cvTrue);
    EXPECT_EQ(table.Cells[128], cvFalse);
}

TEST(TableParse, SaysWhereAndWhatIsWrong) {
    struct Case {
        std::string text;
        int vars;
        TParseFault fault;
        std::size_t column;
        const char *says;  // part of the message
    };
    const Case cases[] = {
        {"0101z111", 0, TParseFault::pfBadCharacter, 5, "'z' is not a value"},
        {"01_0\x01", 0, TParseFault::pfBadCharacter, 5, "byte \\x01"},
        {std::string("01\0" "1", 4), 0, TParseFault::pfBadCharacter, 3, "byte \\x00"},
        {"\xc3\xa9" "0", 0, TParseFault::pfBadCharacter, 1, "byte \\xc3"},
        {"0101011", 0, TParseFault::pfLength, 0, "7 values"},
        {"0x1X-?", 0, TParseFault::pfLength, 0, "6 values"},
        {"", 0, TParseFault::pfLength, 0, "0 values"},
        {"1", 0, TParseFault::pfLength, 0, "1 value;"},
        {std::string(512, '0'), 0, TParseFault::pfLength, 0, "512 values"},
        {std::string(100000, '1'), 0, TParseFault::pfLength, 0, "100000 values"},
        {"0101", 3, TParseFault::pfLengthForVars, 0, "3 variables need 8"},
        {"m(1)", 0, TParseFault::pfNeedsVars, 1, "needs the number of variables"},
        {"m(8)", 3, TParseFault::pfOutOfRange, 3, "minterm 8 is out of range"},
        {"m(1) d(4294967296)", 3, TParseFault::pfOutOfRange, 8, "out of range"},
        {"m(" + std::string(5000, '9') + ")", 8, TParseFault::pfOutOfRange, 3, "9999999999..."},
        {"m(1,2) d(2)", 2, TParseFault::pfInBoth, 10, "minterm 2 is both"},
        {"m(1,,2)", 3, TParseFault::pfSyntax, 5, "expected a minterm number, found ','"},
        {"m1,2", 3, TParseFault::pfSyntax, 2, "expected '('"},
        {"m(1,2", 3, TParseFault::pfSyntax, 6, "found the end"},
        {"m(1) x", 3, TParseFault::pfSyntax, 6, "'x'"},
        {"m(1) +", 3, TParseFault::pfSyntax, 7, "'d(' after '+'"},
        {"m(-1)", 3, TParseFault::pfSyntax, 3, "'-'"},
        {"m(1)d(2)d(3)", 3, TParseFault::pfSyntax, 9, "the end of the list"},
        {"0101", 9, TParseFault::pfLengthForVars, 0, "1 to 8"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        TParsedTable table;
        TParseError error;
        ASSERT_FALSE(ParseTable(c.text, c.vars, table, error));
        EXPECT_EQ(error.Fault, c.fault);
        EXPECT_EQ(error.Column, c.column);
        EXPECT_NE(error.Message.find(c.says), std::string::npos) << error.Message;
    }
}
