#include "ExactMinimizer.h"
#include "ExactReference.h"
#include "Minimizer.h"
#include "RandomTable.h"
#include "TableText.h"
#include "TruthTable.h"
#include "Working.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace core;

namespace {

constexpr TResultForm Sop = TResultForm::rfSumOfProducts;
constexpr TResultForm Pos = TResultForm::rfProductOfSums;

std::vector<std::uint8_t> Cells(const std::string &text) {
    std::vector<std::uint8_t> cells;
    for (const char c : text)
        cells.push_back(c == '1' ? cvTrue : c == '0' ? cvFalse : cvDontCare);
    return cells;
}

int VarsOf(const std::string &text) {
    int n = 1;
    while ((std::size_t{1} << n) < text.size())
        ++n;
    return n;
}

TWorking Build(const std::string &text, TResultForm form, TWorkingKind kind) {
    TWorkingBuilder builder;
    return builder.Build(Cells(text).data(), VarsOf(text), form, kind);
}

std::vector<std::string> PrimeTexts(const TWorking &w, const std::vector<int> &primes) {
    std::vector<std::string> texts;
    for (const int p : primes)
        texts.push_back(w.Primes[p].Text);
    return texts;
}

std::string Rows(const std::vector<int> &rows) {
    std::string text;
    for (const int r : rows) {
        if (!text.empty())
            text += ',';
        text += std::to_string(r);
    }
    return text;
}

}  // namespace

// The 4-variable worked example: 1 everywhere but rows 11 and 12.
TEST(Working, WorkedExampleOfFourVariables) {
    const TWorking w = Build("1111111111100111", Sop, TWorkingKind::wkGreedy);
    EXPECT_EQ(Rows(w.Rows), "0,1,2,3,4,5,6,7,8,9,10,13,14,15");
    EXPECT_TRUE(w.DontCares.empty());
    EXPECT_EQ(PrimeTexts(w, {0, 1, 2, 3, 4, 5, 6}),
              (std::vector<std::string>{"/a", "bc", "/b/c", "bd", "/b/d", "c/d", "/cd"}));
    EXPECT_EQ(Rows(w.Primes[0].Rows), "0,1,2,3,4,5,6,7");

    // /a alone covers rows 3 and 4; the lower one is given.
    ASSERT_EQ(w.Essentials.size(), 1u);
    EXPECT_EQ(w.Essentials[0].Prime, 0);
    EXPECT_EQ(w.Essentials[0].Row, 3);

    // The textbook's table: 14 cells, 24 pairs, 12 quads, one octet; the
    // six quads that combine no further and the octet are the primes.
    ASSERT_TRUE(w.HasCombinationTable);
    ASSERT_EQ(w.Columns.size(), 4u);
    std::vector<std::size_t> sizes, combinations;
    for (const TCombinationColumn &c : w.Columns) {
        sizes.push_back(c.Implicants.size());
        combinations.push_back(c.Combinations.size());
    }
    EXPECT_EQ(sizes, (std::vector<std::size_t>{14, 24, 12, 1}));
    EXPECT_EQ(combinations, (std::vector<std::size_t>{24, 24, 3, 0}));
    std::vector<int> groups;
    for (const TImplicant &i : w.Columns[0].Implicants)
        groups.push_back(i.Ones);
    EXPECT_EQ(groups, (std::vector<int>{0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 4}));
    // Column 2 in order: 0,1,2,3 / 0,1,4,5 / 0,1,8,9 ... ; 0,1,8,9 (/b/c)
    // is prime, made from 0,1 + 8,9 and 0,8 + 1,9.
    const TCombinationColumn &quads = w.Columns[2];
    EXPECT_EQ(Rows(RowsOf(quads.Implicants[2].Term, 4)), "0,1,8,9");
    EXPECT_FALSE(quads.Implicants[2].Combined);
    EXPECT_EQ(quads.Implicants[2].Prime, 2);
    EXPECT_TRUE(quads.Implicants[0].Combined);
    std::vector<std::string> madeFrom;
    for (const TCombination &c : w.Columns[1].Combinations) {
        if (c.Into == 2)
            madeFrom.push_back(Rows(RowsOf(w.Columns[1].Implicants[c.First].Term, 4)) + "+" +
                               Rows(RowsOf(w.Columns[1].Implicants[c.Second].Term, 4)));
    }
    EXPECT_EQ(madeFrom, (std::vector<std::string>{"0,1+8,9", "0,8+1,9"}));
    EXPECT_EQ(w.Columns[3].Implicants[0].Prime, 0);

    // The greedy pass from the last prime to the first: /cd and c/d go,
    // the rest stay, each for a row that only it covers by then.
    std::vector<int> tried, onlyRows;
    std::vector<bool> kept;
    for (const TGreedyTrial &t : w.Trials) {
        tried.push_back(t.Prime);
        kept.push_back(t.Kept);
        onlyRows.push_back(t.OnlyRow);
    }
    EXPECT_EQ(tried, (std::vector<int>{6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(kept, (std::vector<bool>{false, false, true, true, true, true, true}));
    EXPECT_EQ(onlyRows, (std::vector<int>{-1, -1, 10, 13, 9, 14, 3}));
    std::string coveredBy;
    for (const TGreedyTrial::TCoveredRow &c : w.Trials[0].CoveredBy)
        coveredBy += std::to_string(c.Row) + ":" + std::to_string(c.By) + " ";
    EXPECT_EQ(coveredBy, "1:0 5:0 9:2 13:3 ");
    EXPECT_EQ(w.ResultText, "/a + bc + /b/c + bd + /b/d");

    // The minimum takes /a, and two covers of the cyclic rest tie.
    const TWorking m = Build("1111111111100111", Sop, TWorkingKind::wkMinimal);
    EXPECT_EQ(m.ResultText, "/a + bc + /b/d + /cd");
    ASSERT_FALSE(m.Minimal.Reductions.empty());
    EXPECT_EQ(m.Minimal.Reductions[0].Kind, TReduction::TKind::rkEssential);
    EXPECT_EQ(m.Minimal.Reductions[0].Prime, 0);
    ASSERT_EQ(m.Minimal.Solutions.size(), 2u);
    EXPECT_EQ(PrimeTexts(m, m.Minimal.Solutions[1]), (std::vector<std::string>{"/a", "/b/c", "bd", "c/d"}));
}

// The cyclic 3-variable example has no essential prime and two minima;
// the product of sums of c + ab covers the 0 cells with two essential sums.
TEST(Working, CyclicTableAndProductOfSums) {
    const TWorking cyclic = Build("11100111", Sop, TWorkingKind::wkMinimal);
    EXPECT_TRUE(cyclic.Essentials.empty());
    EXPECT_EQ(cyclic.Minimal.SolutionCount, 2);
    ASSERT_EQ(cyclic.Minimal.Solutions.size(), 2u);
    EXPECT_EQ(PrimeTexts(cyclic, cyclic.Minimal.Solutions[0]), (std::vector<std::string>{"ab", "/a/c", "/bc"}));
    EXPECT_EQ(PrimeTexts(cyclic, cyclic.Minimal.Solutions[1]), (std::vector<std::string>{"/a/b", "ac", "b/c"}));
    EXPECT_EQ(cyclic.Minimal.CoreRows.size(), 6u);

    const TWorking pos = Build("01010111", Pos, TWorkingKind::wkGreedy);
    EXPECT_EQ(Rows(pos.Rows), "0,2,4");
    EXPECT_EQ(PrimeTexts(pos, {0, 1}), (std::vector<std::string>{"a+c", "b+c"}));
    ASSERT_EQ(pos.Essentials.size(), 2u);
    EXPECT_EQ(pos.Essentials[0].Row, 2);
    EXPECT_EQ(pos.Essentials[1].Row, 4);
    EXPECT_EQ(pos.ResultText, "(a+c) (b+c)");
}

TEST(Working, ConstantsAndDontCares) {
    struct Case {
        const char *cells;
        TResultForm form;
        const char *result;
        std::size_t primes;
    };
    const Case cases[] = {
        {"11111111", Sop, "1", 0}, {"00000000", Sop, "0", 0}, {"????", Sop, "0", 0},
        {"00?00?00", Sop, "0", 2},  // primes of don't-cares alone, none needed
        {"11111111", Pos, "1", 0}, {"0?", Sop, "0", 1},    {"11", Sop, "1", 0},
    };
    for (const Case &c : cases) {
        for (const TWorkingKind kind : {TWorkingKind::wkGreedy, TWorkingKind::wkMinimal}) {
            SCOPED_TRACE(c.cells);
            const TWorking w = Build(c.cells, c.form, kind);
            EXPECT_TRUE(w.Constant);
            EXPECT_EQ(w.ResultText, c.result);
            EXPECT_TRUE(w.Result.empty());
            EXPECT_EQ(w.Primes.size(), c.primes);
            if (kind == TWorkingKind::wkMinimal) {
                EXPECT_TRUE(w.Minimal.Proven);
                EXPECT_EQ(w.Minimal.Solutions, (std::vector<std::vector<int>>{{}}));
            }
        }
    }
}

// What must hold of every working, on seeded random tables of 1 to 8
// variables in both forms.
TEST(Working, RandomTablesAgreeWithTheMinimizers) {
    std::mt19937 random(2323);
    for (int n = 1; n <= 8; ++n) {
        for (int table = 0; table < 12; ++table) {
            std::uint8_t cells[TableSize];
            reference::FillRandomCells(random, cells, 1 << n, random() % 101, random() % 31);
            for (const TResultForm form : {Sop, Pos}) {
                SCOPED_TRACE(testing::Message() << (form == Pos ? "product of sums of " : "sum of products of ")
                                                << reference::CellsText(cells, n));
                TWorkingBuilder greedyBuilder, minimalBuilder;
                const TWorking greedy = greedyBuilder.Build(cells, n, form, TWorkingKind::wkGreedy);
                const TWorking minimal = minimalBuilder.Build(cells, n, form, TWorkingKind::wkMinimal);

                // The greedy result is the buttons' own, term for term.
                std::copy(cells, cells + (1 << n), Table);
                if (form == Pos)
                    SimplifyProductOfSums(n);
                else
                    SimplifySumOfProducts(n);
                ASSERT_EQ(greedy.Result.size(), static_cast<std::size_t>(TermCount));
                for (int i = 0; i < TermCount; ++i)
                    EXPECT_EQ(greedy.Primes[greedy.Result[i]].Term, Terms[i]);
                ASSERT_EQ(greedy.Trials.size(), greedy.Primes.size());
                for (std::size_t i = 0; i < greedy.Trials.size(); ++i)
                    EXPECT_EQ(greedy.Trials[i].Prime, static_cast<int>(greedy.Primes.size() - 1 - i));

                // The combination table ends at exactly the primes.
                if (n <= TWorking::MaxCombinationVars && !greedy.Primes.empty()) {
                    std::vector<int> found;
                    for (const TCombinationColumn &column : greedy.Columns) {
                        for (const TImplicant &i : column.Implicants) {
                            if (!i.Combined) {
                                ASSERT_GE(i.Prime, 0);
                                EXPECT_EQ(greedy.Primes[i.Prime].Term, i.Term);
                                found.push_back(i.Prime);
                            }
                        }
                    }
                    std::sort(found.begin(), found.end());
                    std::vector<int> all(greedy.Primes.size());
                    for (std::size_t i = 0; i < all.size(); ++i)
                        all[i] = static_cast<int>(i);
                    EXPECT_EQ(found, all);
                }

                // Each essential prime is alone on its row.
                for (const TEssentialPrime &e : greedy.Essentials) {
                    for (std::size_t p = 0; p < greedy.Primes.size(); ++p) {
                        const std::vector<int> &rows = greedy.Primes[p].Rows;
                        EXPECT_EQ(std::binary_search(rows.begin(), rows.end(), e.Row), static_cast<int>(p) == e.Prime);
                    }
                }

                // The minimal solutions: covers by primes of the least cost,
                // distinct and in the tie-break order, the first the exact
                // minimizer's result, as many as it counts, each holding
                // every essential prime.
                TExactMinimizer exact;
                const TMinimalResult want = exact.Minimize(cells, n, form);
                const TMinimalSteps &m = minimal.Minimal;
                ASSERT_TRUE(m.Proven);
                ASSERT_FALSE(m.Solutions.empty());
                std::vector<TTerm> first;
                for (const int p : m.Solutions[0])
                    first.push_back(minimal.Primes[p].Term);
                EXPECT_EQ(first, want.Terms);
                EXPECT_EQ(m.Solutions[0], minimal.Result);
                EXPECT_EQ(m.SolutionCount, want.Solutions);
                EXPECT_EQ(m.MoreSolutions, want.MoreSolutions);
                EXPECT_EQ(m.Solutions.size(), static_cast<std::size_t>(m.MoreSolutions ? TExactMinimizer::MaxSolutions
                                                                                        : m.SolutionCount));
                for (std::size_t s = 0; s < m.Solutions.size(); ++s) {
                    const std::vector<int> &cover = m.Solutions[s];
                    ASSERT_TRUE(std::is_sorted(cover.begin(), cover.end()));
                    if (s > 0) {
                        EXPECT_LT(m.Solutions[s - 1], cover) << "solution " << s + 1 << " out of order";
                    }
                    EXPECT_EQ(cover.size(), want.Terms.size());
                    int literals = 0;
                    std::set<int> covered;
                    for (const int p : cover) {
                        ASSERT_TRUE(p >= 0 && p < static_cast<int>(minimal.Primes.size()));
                        literals += minimal.Primes[p].Literals;
                        covered.insert(minimal.Primes[p].Rows.begin(), minimal.Primes[p].Rows.end());
                    }
                    EXPECT_EQ(literals, want.Literals) << "solution " << s + 1;
                    if (!minimal.Constant) {
                        EXPECT_EQ(covered, std::set<int>(minimal.Rows.begin(), minimal.Rows.end()))
                            << "solution " << s + 1;
                    }
                    for (const TEssentialPrime &e : minimal.Essentials)
                        EXPECT_TRUE(std::binary_search(cover.begin(), cover.end(), e.Prime)) << "solution " << s + 1;
                }
                // Up to 5 variables the brute-force minimum counts them too.
                if (n <= 5) {
                    const reference::ExactCover brute = reference::ExactMinimum(cells, n, form == Pos);
                    EXPECT_EQ(static_cast<std::int64_t>(m.Solutions.size()),
                              std::min<std::int64_t>(brute.Solutions, TExactMinimizer::MaxSolutions));
                }
            }
        }
    }
}

// 1 when 3, 4 or 5 of 8 inputs are 1: 560 primes and more minimal covers
// than the list keeps.
std::vector<std::uint8_t> Sym345() {
    std::vector<std::uint8_t> cells(256);
    for (int row = 0; row < 256; ++row) {
        const int ones = __builtin_popcount(static_cast<unsigned>(row));
        cells[row] = ones >= 3 && ones <= 5 ? cvTrue : cvFalse;
    }
    return cells;
}

TEST(Working, ManyMinimalSolutionsStopAtTheCap) {
    TWorkingBuilder builder;
    const TWorking w = builder.Build(Sym345().data(), 8, Sop, TWorkingKind::wkMinimal);
    ASSERT_TRUE(w.Minimal.Proven);
    EXPECT_TRUE(w.Minimal.MoreSolutions);
    ASSERT_EQ(w.Minimal.Solutions.size(), static_cast<std::size_t>(TExactMinimizer::MaxSolutions));
    EXPECT_TRUE(std::is_sorted(w.Minimal.Solutions.begin(), w.Minimal.Solutions.end()));
    EXPECT_EQ(std::adjacent_find(w.Minimal.Solutions.begin(), w.Minimal.Solutions.end()), w.Minimal.Solutions.end());
    EXPECT_FALSE(w.HasCombinationTable);
}

// A cancelled build still ends at a cover, the best found, and says the
// minimum is not proven.
TEST(Working, CancelledBuildKeepsTheBestCover) {
    TWorkingBuilder builder;
    builder.Cancel();
    const TWorking w = builder.Build(Sym345().data(), 8, Sop, TWorkingKind::wkMinimal);
    EXPECT_FALSE(w.Minimal.Proven);
    EXPECT_TRUE(w.Minimal.Cancelled);
    EXPECT_TRUE(w.Minimal.Solutions.empty());
    EXPECT_FALSE(w.Result.empty());
    EXPECT_EQ(w.Primes.size(), 560u);
}
