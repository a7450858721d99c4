#include "AnswerCheck.h"
#include "ExactMinimizer.h"
#include "Minimizer.h"
#include "Notation.h"
#include "RandomTable.h"
#include "TableText.h"
#include "TruthTable.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace core;

namespace {

// The cells of a table written "01?1".
std::vector<std::uint8_t> CellsOf(const std::string &marks) {
    std::vector<std::uint8_t> cells;
    for (const char c : marks)
        cells.push_back(c == '0' ? cvFalse : c == '1' ? cvTrue : cvDontCare);
    return cells;
}

int VarsOf(const std::string &marks) {
    int n = 0;
    while ((1u << n) < marks.size())
        ++n;
    return n;
}

// A term's verdict in a few words: "" when nothing is wrong, else
// "covers 4", "grows ab", "redundant", "nothing", joined by ", ".
std::string Summary(const TTermVerdict &verdict, int n, TAnswerForm form) {
    std::vector<std::string> words;
    const TResultForm written = form == TAnswerForm::afProductOfSums ? TResultForm::rfProductOfSums : TResultForm::rfSumOfProducts;
    if (verdict.CoversNothing)
        words.push_back("nothing");
    else if (verdict.WrongRow >= 0)
        words.push_back("covers " + std::to_string(verdict.WrongRow));
    else if (!verdict.Prime)
        words.push_back("grows " + (verdict.GrowsInto.Mask == 0
                                        ? std::string(form == TAnswerForm::afProductOfSums ? "0" : "1")
                                        : WriteExpression(&verdict.GrowsInto, 1, n, written, true, TNotation::nPlain)));
    if (verdict.Redundant && !verdict.CoversNothing)
        words.push_back("redundant");
    std::string text;
    for (const std::string &word : words)
        text += (text.empty() ? "" : ", ") + word;
    return text;
}

TAnswerCheck Checked(const std::string &marks, const std::string &answer) {
    const std::vector<std::uint8_t> cells = CellsOf(marks);
    TAnswerCheck check;
    TReadError error;
    EXPECT_TRUE(CheckAnswer(answer, cells.data(), VarsOf(marks), check, error)) << ReadErrorText(error, answer);
    return check;
}

}  // namespace

TEST(AnswerCheck, EqualityFormCostAndEachTerm) {
    const auto sop = TAnswerForm::afSumOfProducts, pos = TAnswerForm::afProductOfSums, other = TAnswerForm::afOther;
    struct Case {
        const char *table, *answer;
        std::vector<std::pair<int, int>> differences;  // row, what the answer gives there
        TAnswerForm form;
        int terms, literals;
        std::vector<std::string> verdicts;
    };
    const Case cases[] = {
        {"01010111", "c + ab", {}, sop, 2, 3, {"", ""}},
        {"01010111", "c + abc'", {}, sop, 2, 4, {"", "grows ab"}},
        {"01010111", "c + ab + bc", {}, sop, 3, 5, {"", "", "grows c, redundant"}},
        {"01010111", "c + a", {{4, 1}}, sop, 2, 2, {"", "covers 4"}},
        {"01010111", "ab", {{1, 0}, {3, 0}, {5, 0}}, sop, 1, 2, {""}},
        {"01010111", "c + ab + aa'", {}, sop, 3, 5, {"", "", "nothing"}},
        {"01010111", "c + ab + 0", {}, sop, 3, 3, {"", "", "nothing"}},
        {"01010111", "x'y + z", {{2, 1}, {6, 0}}, sop, 2, 3, {"covers 2, redundant", ""}},
        {"01010111", "(a+c)(b+c)", {}, pos, 2, 4, {"", ""}},
        {"01010111", "(a+c)(b+c)(a+b+c)", {}, pos, 3, 7, {"", "", "grows a+c, redundant"}},
        {"01010111", "(a+c) b", {{1, 0}, {5, 0}}, pos, 2, 3, {"", "covers 1"}},
        {"01010111", "(a + c)(b + c + 1)", {{4, 1}}, pos, 2, 4, {"", "nothing"}},
        {"01010111", "a ^ b", {{1, 0}, {2, 1}, {4, 1}, {6, 0}, {7, 0}}, other, 0, 0, {}},
        {"01010111", "/(/a + /b) + c", {}, other, 0, 0, {}},
        {"01010111", "m(1,3,5,6,7)", {}, other, 0, 0, {}},
        {"01010111", "1", {{0, 1}, {2, 1}, {4, 1}}, sop, 0, 0, {}},
        {"0101011?", "c", {{6, 0}}, sop, 1, 1, {""}},
        {"0101011?", "c + ab", {}, sop, 2, 3, {"", ""}},
        // A lone product and a lone sum are sums of products.
        {"0001", "ab", {}, sop, 1, 2, {""}},
        {"0111", "a + b", {}, sop, 2, 2, {"", ""}},
        {"1111", "a + /a", {}, sop, 2, 2, {"grows 1", "grows 1"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.table << ": " << c.answer);
        const TAnswerCheck check = Checked(c.table, c.answer);
        std::vector<std::pair<int, int>> differences;
        for (const TRowDifference &d : check.Differences)
            differences.emplace_back(d.Row, d.Yours);
        EXPECT_EQ(differences, c.differences);
        EXPECT_EQ(check.Equal(), c.differences.empty());
        EXPECT_EQ(check.Form, c.form);
        EXPECT_EQ(check.Terms, c.terms);
        EXPECT_EQ(check.Literals, c.literals);
        std::vector<std::string> verdicts;
        for (const TTermVerdict &verdict : check.Verdicts)
            verdicts.push_back(Summary(verdict, check.NumVars, check.Form));
        EXPECT_EQ(verdicts, c.verdicts);
    }
}

TEST(AnswerCheck, RefusesWhatCannotBeRead) {
    const std::vector<std::uint8_t> cells = CellsOf("0110");
    TAnswerCheck check;
    check.NumVars = 7;
    TReadError error;
    EXPECT_FALSE(CheckAnswer("a + c", cells.data(), 2, check, error));
    EXPECT_EQ(error.Fault, TReadFault::rfBeyondVars);
    EXPECT_FALSE(CheckAnswer("a + (b", cells.data(), 2, check, error));
    EXPECT_EQ(error.Fault, TReadFault::rfUnclosed);
    EXPECT_EQ(check.NumVars, 7);  // left as it was
}

TEST(AnswerCheck, WritesTheVerdictInEnglish) {
    struct Case {
        const char *table, *answer;
        TNotation notation;
        const char *says;
    };
    const Case cases[] = {
        {"01010111", "c + ab + bc", TNotation::nPlain,
         "equal to the table on every 0 and 1 row\n"
         "yours: 3 terms, 5 literals; the minimum: 2 terms, 3 literals\n"
         "term 3, bc: not prime: it grows into c; redundant: the other terms cover all the 1s it covers\n"},
        {"01010111", "x'y + z", TNotation::nPlain,
         "names: x is a, y is b, z is c\n"
         "not equal to the table: 2 rows differ\n"
         "row 2 (010): yours gives 1, the table says 0\n"
         "row 6 (110): yours gives 0, the table says 1\n"
         "yours: 2 terms, 3 literals; the minimum: 2 terms, 3 literals\n"
         "term 1, x'y: not an implicant: it covers row 2 (010), where the table says 0; redundant: the other "
         "terms cover all the 1s it covers\n"},
        {"01010111", "(a+c)(b+c)(a+b+c)", TNotation::nPython,
         "equal to the table on every 0 and 1 row\n"
         "yours: 3 terms, 7 literals; the minimum: 2 terms, 4 literals\n"
         "term 3, a+b+c: not prime: it grows into a or c; redundant: the other terms give all the 0s it gives\n"},
        {"01010111", "(a + 0) b + c", TNotation::nPlain,
         "equal to the table on every 0 and 1 row\n"
         "neither a sum of products nor a product of sums, so its terms are not checked; the minimal sum of "
         "products: 2 terms, 3 literals\n"},
        {"0110", "a/b + /ab + ab'", TNotation::nPlain,
         "equal to the table on every 0 and 1 row\n"
         "yours: 3 terms, 6 literals; the minimum: 2 terms, 4 literals\n"
         "term 1, a/b: redundant: the other terms cover all the 1s it covers\n"
         "term 3, ab': redundant: the other terms cover all the 1s it covers\n"},
    };
    for (const Case &c : cases) {
        TAnswerCheck check = Checked(c.table, c.answer);
        const std::vector<std::uint8_t> cells = CellsOf(c.table);
        TExactMinimizer minimizer;
        CompareWithMinimum(check, minimizer.Minimize(cells.data(), check.NumVars, MinimumForm(check)));
        EXPECT_EQ(AnswerCheckText(check, c.notation), c.says) << c.answer;
    }
}

// The program's own results pass the check at every N: the minimum and the
// buttons' greedy result are equal to the table, every term is a prime
// implicant and none is redundant, and the minimum costs what it says.
TEST(AnswerCheck, TheProgramsOwnResultsPass) {
    std::mt19937 random(15);
    for (int round = 0; round < 400; ++round) {
        const int n = 1 + round % 8;
        std::uint8_t cells[TableSize] = {};
        reference::FillRandomCells(random, cells, RowCount(n), static_cast<unsigned>(random() % 101), 10);
        const bool hasOne = std::find(cells, cells + RowCount(n), cvTrue) != cells + RowCount(n);
        for (TResultForm form : {TResultForm::rfSumOfProducts, TResultForm::rfProductOfSums}) {
            TExactMinimizer minimizer;
            const TMinimalResult minimal = minimizer.Minimize(cells, n, form);
            std::copy(cells, cells + RowCount(n), Table);
            form == TResultForm::rfSumOfProducts ? SimplifySumOfProducts(n) : SimplifyProductOfSums(n);
            const std::vector<TTerm> greedy(Terms, Terms + TermCount);
            for (const std::vector<TTerm> *terms : {&minimal.Terms, &greedy}) {
                const std::string text = WriteExpression(*terms, n, form, hasOne, TNotation::nPlain);
                SCOPED_TRACE(testing::Message() << reference::CellsText(cells, n) << ": " << text);
                TAnswerCheck check;
                TReadError error;
                ASSERT_TRUE(CheckAnswer(text, cells, n, check, error)) << ReadErrorText(error, text);
                EXPECT_TRUE(check.Equal());
                ASSERT_NE(check.Form, TAnswerForm::afOther);
                for (const TTermVerdict &verdict : check.Verdicts) {
                    EXPECT_FALSE(verdict.CoversNothing || verdict.WrongRow >= 0 || verdict.Redundant);
                    EXPECT_TRUE(verdict.Prime);
                }
                // A product of sums of one sum reads as a sum of products;
                // otherwise the form is the one written, and so is the cost.
                if (check.Form == (form == TResultForm::rfSumOfProducts ? TAnswerForm::afSumOfProducts
                                                                         : TAnswerForm::afProductOfSums)) {
                    EXPECT_EQ(check.Terms, static_cast<int>(terms->size()));
                    if (terms == &minimal.Terms) {
                        EXPECT_EQ(check.Literals, minimal.Literals);
                    }
                }
            }
        }
    }
}
