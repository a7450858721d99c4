// libFuzzer target for the core. An input is a sequence of operations, each
// a byte followed by its arguments, run against the program-wide table as a
// user's session would. After each operation it checks what must always
// hold: cells are 0, 1 or 2; a term list is a sound irredundant cover of
// prime implicants; the product of sums leaves the table as it was; the
// texts read back as the table's function. The first simplification of an
// input also runs the exact search, budget-limited so an input stays fast:
// its cover is sound, in the prime order, no worse than the greedy one, and
// the same every time. The shared minimizer runs then too, on the table as
// one output and as its two halves (the rows with the first variable 0, and
// with it 1) as two outputs of one variable fewer: each output's sum is
// right, the result the same every time, and one output's proven cover the
// exact minimizer's.
#include "CoverCheck.h"
#include "ExactMinimizer.h"
#include "ExactReference.h"
#include "ExpressionParse.h"
#include "ExpressionWriter.h"
#include "Minimizer.h"
#include "SharedMinimizer.h"
#include "TableText.h"
#include "TruthTable.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

using namespace core;

namespace {

class Reader {
public:
    Reader(const std::uint8_t *data, std::size_t size) : data(data), size(size) {}
    bool Done() const { return at >= size; }
    std::uint8_t Byte() { return at < size ? data[at++] : 0; }
    int SignedByte() { return static_cast<std::int8_t>(Byte()); }  // any N, -128..127
    int Index() {  // any row index, -32768..32767
        const int low = Byte();
        return static_cast<std::int16_t>(low | Byte() << 8);
    }

private:
    const std::uint8_t *data;
    std::size_t size;
    std::size_t at = 0;
};

[[noreturn]] void Fail(const std::string &what, int n) {
    std::fprintf(stderr, "%s (N = %d, table %s)\n", what.c_str(), n, reference::TableCells(n).c_str());
    std::abort();
}

void Expect(const std::string &problem, int n) {
    if (!problem.empty())
        Fail(problem, n);
}

void SumOfProducts(int N) {
    const int n = ClampNumVars(N);
    Simplify(N);
    Expect(reference::CheckCover(n, Terms, TermCount), n);
    WriteSumOfProducts(N);
    Expect(reference::CheckText(ResultText, n, false), n);
}

void ProductOfSums(int N) {
    const int n = ClampNumVars(N);
    std::uint8_t before[TableSize];
    std::copy(std::begin(Table), std::end(Table), before);
    SimplifyProductOfSums(N);
    if (!std::equal(std::begin(Table), std::end(Table), before))
        Fail("the product of sums changed the table", n);
    InvertTable();
    Expect(reference::CheckCover(n, Terms, TermCount), n);  // the inverted table's cover
    InvertTable();
    WriteProductOfSums(N);
    Expect(reference::CheckText(ResultText, n, true), n);
}

// The exact search costs far more than the greedy pass (under the fuzzer's
// instrumentation a few milliseconds a table), so only one input in sixteen
// (its first byte a multiple of 16) runs it, on its first simplification,
// with a small budget: the greedy path keeps most of the fuzzer's time.
constexpr std::int64_t FuzzBudget = 200;
constexpr int ExactSearchesPerInput = 1;
int exactSearchesLeft = 0;

bool SameResult(const TMinimalResult &a, const TMinimalResult &b) {
    return a.Terms == b.Terms && a.Literals == b.Literals && a.Proven == b.Proven &&
           a.LowerBound == b.LowerBound && a.Solutions == b.Solutions &&
           a.MoreSolutions == b.MoreSolutions && a.Cancelled == b.Cancelled && a.Steps == b.Steps;
}

bool SameResult(const TSharedResult &a, const TSharedResult &b) {
    return a.Terms == b.Terms && a.OutputTerms == b.OutputTerms && a.Literals == b.Literals &&
           a.Proven == b.Proven && a.LowerBound == b.LowerBound && a.Cancelled == b.Cancelled && a.Steps == b.Steps;
}

// The shared minimizer on Outputs blocks of 2^n cells, each output's sum
// checked row by row; Exact, when given, is the exact minimizer's result for
// the one output.
void SharedSearch(const std::uint8_t *cells, int n, int outputs, const TMinimalResult *exact) {
    TSharedMinimizer first(FuzzBudget), second(FuzzBudget);
    const TSharedResult result = first.Minimize(cells, n, outputs);
    if (!SameResult(result, second.Minimize(cells, n, outputs)))
        Fail("two shared searches of one table differ", n);
    if (static_cast<int>(result.OutputTerms.size()) != outputs)
        Fail("the shared result has the wrong number of outputs", n);
    int literals = 0;
    for (const TTerm &t : result.Terms)
        literals += reference::LiteralCount(t);
    if (literals != result.Literals || result.LowerBound > static_cast<int>(result.Terms.size()) ||
        (result.Proven && result.LowerBound != static_cast<int>(result.Terms.size())) || result.Cancelled)
        Fail("the shared result's literals, bound or flags are wrong", n);
    if (!std::is_sorted(result.Terms.begin(), result.Terms.end(), reference::PrimeOrderBefore))
        Fail("the shared products are not in the prime order", n);
    for (int k = 0; k < outputs; ++k) {
        const std::uint8_t *output = cells + (k << n);
        for (const int i : result.OutputTerms[k]) {
            if (i < 0 || i >= static_cast<int>(result.Terms.size()))
                Fail("an output takes a product that is not there", n);
        }
        const bool constant = std::none_of(output, output + (1 << n), [](std::uint8_t c) { return c == cvFalse; }) ||
                              std::none_of(output, output + (1 << n), [](std::uint8_t c) { return c == cvTrue; });
        for (int row = 0; row < (1 << n) && !constant; ++row) {
            const bool covered = std::any_of(result.OutputTerms[k].begin(), result.OutputTerms[k].end(), [&](int i) {
                return (static_cast<std::uint32_t>(row) & result.Terms[i].Mask) == result.Terms[i].Value;
            });
            if ((output[row] == cvTrue && !covered) || (output[row] == cvFalse && covered))
                Fail("a shared output's sum is wrong on row " + std::to_string(row), n);
        }
    }
    if (exact != nullptr && exact->Proven && result.Proven &&
        (result.Terms != exact->Terms || result.Literals != exact->Literals))
        Fail("the shared cover of one output is not the exact minimizer's", n);
}

// Called right after the greedy path of the same form, whose terms are
// still in the globals.
void ExactSearch(int N, TResultForm form) {
    if (exactSearchesLeft == 0)
        return;
    --exactSearchesLeft;
    const int n = ClampNumVars(N);
    const bool productOfSums = form == TResultForm::rfProductOfSums;
    const int greedyTerms = TermCount;
    int greedyLiterals = 0;
    for (int i = 0; i < TermCount; ++i)
        greedyLiterals += reference::LiteralCount(Terms[i]);

    TExactMinimizer first(FuzzBudget), second(FuzzBudget);
    const TMinimalResult result = first.Minimize(Table, N, form);
    if (!SameResult(result, second.Minimize(Table, N, form)))
        Fail("two exact searches of one table differ", n);
    const int terms = static_cast<int>(result.Terms.size());
    int literals = 0;
    for (const TTerm &t : result.Terms)
        literals += reference::LiteralCount(t);
    if (literals != result.Literals)
        Fail("the exact result's literal count is wrong", n);
    if (terms > greedyTerms || (terms == greedyTerms && literals > greedyLiterals))
        Fail("the exact result is worse than the greedy one", n);
    if (result.LowerBound > terms || (result.Proven && result.LowerBound != terms) || result.Cancelled)
        Fail("the exact result's bound or flags are wrong", n);
    if (!std::is_sorted(result.Terms.begin(), result.Terms.end(), reference::PrimeOrderBefore))
        Fail("the exact result is not in the prime order", n);
    if (productOfSums)
        InvertTable();
    const std::string problem = reference::CheckCover(n, result.Terms.data(), terms);
    if (productOfSums)
        InvertTable();
    Expect(problem, n);
    if (!productOfSums) {
        SharedSearch(Table, n, 1, &result);
        if (n >= 2)
            SharedSearch(Table, n - 1, 2, nullptr);
    }
    LoadTerms(result);
    productOfSums ? WriteProductOfSums(N) : WriteSumOfProducts(N);
    Expect(reference::CheckText(ResultText, n, productOfSums), n);
}

// Simplify and the writers told different N: any text, but only the
// writer's characters and no fault.
void MismatchedWriters(int simplifyN, int writeN) {
    Simplify(simplifyN);
    for (bool productOfSums : {false, true}) {
        productOfSums ? WriteProductOfSums(writeN) : WriteSumOfProducts(writeN);
        if (ResultText.find_first_not_of("abcdefgh/+() 01") != std::string::npos)
            Fail("unexpected character in \"" + ResultText + "\"", ClampNumVars(writeN));
    }
}

void RowTextOf(int index, int N) {
    const std::string text = RowText(index, N);
    const bool inside = index >= 0 && index < TableSize;
    const std::size_t length = inside ? static_cast<std::size_t>(ClampNumVars(N)) + 2 : 0;
    if (text.size() != length)
        Fail("row text \"" + text + "\" for index " + std::to_string(index), ClampNumVars(N));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    ClearTable();  // each input starts as the program does
    exactSearchesLeft = size > 0 && data[0] % 16 == 0 ? ExactSearchesPerInput : 0;
    Reader input(data, size);
    while (!input.Done()) {
        switch (input.Byte() % 8) {
        case 0: ClearTable(); break;
        case 1: InvertTable(); break;
        case 2: {
            const int index = input.Index();
            CycleCell(index, input.Byte() & 1);
            break;
        }
        case 3: {
            const int n = input.SignedByte();
            SumOfProducts(n);
            ExactSearch(n, TResultForm::rfSumOfProducts);
            break;
        }
        case 4: {
            const int n = input.SignedByte();
            ProductOfSums(n);
            ExactSearch(n, TResultForm::rfProductOfSums);
            break;
        }
        case 5: {
            const int simplifyN = input.SignedByte();
            MismatchedWriters(simplifyN, input.SignedByte());
            break;
        }
        case 6: {
            const int index = input.Index();
            RowTextOf(index, input.SignedByte());
            break;
        }
        case 7: {  // set a run of rows, as many clicks would
            const int first = input.Byte();
            const int count = input.Byte();
            for (int row = first; row < std::min(TableSize, first + count) && !input.Done(); ++row)
                Table[row] = input.Byte() % 3;
            break;
        }
        }
        for (std::uint8_t cell : Table) {
            if (cell > cvDontCare)
                Fail("a cell holds " + std::to_string(cell), 8);
        }
    }
    return 0;
}
