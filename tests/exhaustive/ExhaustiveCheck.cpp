// Checks every table of 3 and of 4 variables, don't-cares included (3^8 and
// 3^16 tables), in both forms: the term list must be a sound irredundant
// cover of prime implicants, the product of sums must leave the table as it
// was, and both texts must read back as the table's function. The tables are
// shared out among one process per core, since the core's state is global.
// Then the exact minimizer, on every table of 3 variables and every table
// of 4 without don't-cares, in both forms: a sound cover of primes, proven,
// never more terms than the greedy cover, nor more literals at equal terms,
// and the brute-force minimum's own cover and count of covers.
// Prints the counts and exits 1 when any table failed.
#include "ExactMinimizer.h"
#include "ExactReference.h"
#include "ExpressionParse.h"
#include "ExpressionWriter.h"
#include "Minimizer.h"
#include "TableText.h"
#include "TruthTable.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <thread>
#include <utility>
#include <vector>

using namespace core;

namespace {

struct Counts {
    std::uint64_t checked = 0;
    std::uint64_t failed = 0;
};

// A cover check on 16-bit row sets, written apart from the minimizer.
// `one` and `zero` are the rows that must and must not be covered.
bool SoundCover(int n, std::uint32_t one, std::uint32_t zero) {
    const int rows = 1 << n;
    const std::uint32_t full = static_cast<std::uint32_t>(rows - 1);
    if (zero == 0)
        return TermCount == 0;
    auto cellsOf = [&](std::uint32_t mask, std::uint32_t value) {
        std::uint32_t cells = 0;
        for (int row = 0; row < rows; ++row)
            cells |= static_cast<std::uint32_t>((row & mask) == value) << row;
        return cells;
    };
    std::uint32_t cells[64];
    if (TermCount > 64)
        return false;  // no table of 4 variables has that many primes
    std::uint32_t covered = 0;
    for (int i = 0; i < TermCount; ++i) {
        const TTerm t = Terms[i];
        if (t.Mask == 0 || (t.Mask & ~full) || (t.Value & ~t.Mask))
            return false;
        cells[i] = cellsOf(t.Mask, t.Value);
        if (cells[i] & zero)
            return false;
        for (std::uint32_t bit = 1; bit <= full; bit <<= 1) {
            if ((t.Mask & bit) && !(cellsOf(t.Mask & ~bit, t.Value & ~bit) & zero))
                return false;  // a literal could go: not prime
        }
        covered |= cells[i];
    }
    if ((one & ~covered) != 0)
        return false;
    for (int i = 0; i < TermCount; ++i) {
        std::uint32_t others = 0;
        for (int j = 0; j < TermCount; ++j)
            others |= j == i ? 0 : cells[j];
        if ((cells[i] & one & ~others) == 0)
            return false;  // term i could be dropped
    }
    return true;
}

void Report(int n) {
    static int reported = 0;
    if (reported++ < 10)
        std::fprintf(stderr, "failed: N = %d, table %s\n", n, reference::TableCells(n).c_str());
}

bool CheckTable(int n) {
    const int rows = 1 << n;
    std::uint32_t ones = 0, zeros = 0;
    for (int row = 0; row < rows; ++row) {
        ones |= static_cast<std::uint32_t>(Table[row] == cvTrue) << row;
        zeros |= static_cast<std::uint32_t>(Table[row] == cvFalse) << row;
    }
    std::uint8_t before[TableSize];
    std::copy(std::begin(Table), std::end(Table), before);

    Simplify(n);
    bool good = SoundCover(n, ones, zeros);
    WriteSumOfProducts(n);
    good = good && reference::CheckText(ResultText, n, false).empty();

    SimplifyProductOfSums(n);
    good = good && std::equal(std::begin(Table), std::end(Table), before);
    good = good && SoundCover(n, zeros, ones);
    WriteProductOfSums(n);
    good = good && reference::CheckText(ResultText, n, true).empty();
    return good;
}

// Checks the tables with codes first .. last - 1, a code being the table's
// cells as base-3 digits, row 0 lowest.
Counts CheckRange(int n, std::uint64_t first, std::uint64_t last) {
    Counts counts;
    ClearTable();
    std::uint64_t code = first;
    for (int row = 0; row < (1 << n); ++row, code /= 3)
        Table[row] = static_cast<std::uint8_t>(code % 3);
    for (std::uint64_t c = first; c < last; ++c) {
        ++counts.checked;
        if (!CheckTable(n)) {
            ++counts.failed;
            Report(n);
        }
        for (int row = 0; row < (1 << n); ++row) {  // next code
            if (++Table[row] < 3)
                break;
            Table[row] = 0;
        }
    }
    return counts;
}

Counts CheckAllInParallel(int n, int workers) {
    std::uint64_t tables = 1;
    for (int row = 0; row < (1 << n); ++row)
        tables *= 3;
    std::vector<int> pipes;
    std::vector<pid_t> children;
    for (int w = 0; w < workers; ++w) {
        int fds[2];
        if (pipe(fds) != 0) {
            std::perror("pipe");
            std::exit(2);
        }
        const pid_t pid = fork();
        if (pid < 0) {
            std::perror("fork");
            std::exit(2);
        }
        if (pid == 0) {
            close(fds[0]);
            const Counts counts = CheckRange(n, tables * w / workers, tables * (w + 1) / workers);
            const bool written = write(fds[1], &counts, sizeof counts) == static_cast<ssize_t>(sizeof counts);
            _exit(written ? 0 : 2);
        }
        close(fds[1]);
        pipes.push_back(fds[0]);
        children.push_back(pid);
    }
    Counts total;
    for (int w = 0; w < workers; ++w) {
        Counts counts;
        int status = 0;
        const bool read_ok = read(pipes[w], &counts, sizeof counts) == static_cast<ssize_t>(sizeof counts);
        close(pipes[w]);
        waitpid(children[w], &status, 0);
        if (!read_ok || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "worker %d of N = %d did not finish\n", w, n);
            counts.failed += 1;
        }
        total.checked += counts.checked;
        total.failed += counts.failed;
    }
    return total;
}

int LiteralsOf(const TTerm *terms, int count) {
    int literals = 0;
    for (int i = 0; i < count; ++i)
        literals += __builtin_popcount(terms[i].Mask);
    return literals;
}

bool CheckExactTable(int n) {
    const int rows = 1 << n;
    std::uint32_t ones = 0, zeros = 0;
    for (int row = 0; row < rows; ++row) {
        ones |= static_cast<std::uint32_t>(Table[row] == cvTrue) << row;
        zeros |= static_cast<std::uint32_t>(Table[row] == cvFalse) << row;
    }
    bool good = true;
    for (const bool productOfSums : {false, true}) {
        productOfSums ? SimplifyProductOfSums(n) : SimplifySumOfProducts(n);
        const int greedyTerms = TermCount, greedyLiterals = LiteralsOf(Terms, TermCount);
        TExactMinimizer exact;
        const TMinimalResult result = exact.Minimize(
            Table, n, productOfSums ? TResultForm::rfProductOfSums : TResultForm::rfSumOfProducts);
        LoadTerms(result);
        const int literals = LiteralsOf(Terms, TermCount);
        good = good && result.Proven && result.Literals == literals &&
               (TermCount < greedyTerms || (TermCount == greedyTerms && literals <= greedyLiterals));
        good = good && (productOfSums ? SoundCover(n, zeros, ones) : SoundCover(n, ones, zeros));
        // Small enough for the brute-force minimum: the same cover and count.
        const reference::ExactCover want = reference::ExactMinimum(Table, n, productOfSums);
        const bool more = want.Solutions > TExactMinimizer::MaxSolutions;
        good = good && result.Terms == want.Terms && result.MoreSolutions == more &&
               (more || result.Solutions == want.Solutions);
    }
    return good;
}

// Codes count in base 3 with don't-cares, else in base 2.
Counts CheckExactAll(int n, bool dontCares) {
    Counts counts;
    ClearTable();
    const int base = dontCares ? 3 : 2;
    std::uint64_t tables = 1;
    for (int row = 0; row < (1 << n); ++row)
        tables *= base;
    for (std::uint64_t c = 0; c < tables; ++c) {
        ++counts.checked;
        if (!CheckExactTable(n)) {
            ++counts.failed;
            Report(n);
        }
        for (int row = 0; row < (1 << n); ++row) {  // next code
            if (++Table[row] < base)
                break;
            Table[row] = 0;
        }
    }
    return counts;
}

}  // namespace

int main() {
    const int workers = static_cast<int>(std::max(2u, std::thread::hardware_concurrency()));
    std::uint64_t failed = 0;
    for (int n : {3, 4}) {
        const Counts counts = CheckAllInParallel(n, workers);
        std::printf("N = %d: %llu tables checked in both forms, %llu failed\n", n,
                    static_cast<unsigned long long>(counts.checked), static_cast<unsigned long long>(counts.failed));
        failed += counts.failed;
    }
    for (const auto &[n, dontCares] : {std::pair{3, true}, std::pair{4, false}}) {
        const Counts counts = CheckExactAll(n, dontCares);
        std::printf("N = %d%s: %llu tables given their exact minimum in both forms, %llu failed\n", n,
                    dontCares ? "" : " without don't-cares", static_cast<unsigned long long>(counts.checked),
                    static_cast<unsigned long long>(counts.failed));
        failed += counts.failed;
    }
    return failed == 0 ? 0 : 1;
}
