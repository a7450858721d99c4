// Checks that simplifying and writing allocate nothing once the program is
// running: every result path works in fixed arrays and a string whose room
// is kept between calls.
#include "ExpressionWriter.h"
#include "Minimizer.h"
#include "TruthTable.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <random>

namespace {
std::atomic<long> allocations{0};
}

void *operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }

using namespace core;

namespace {

TGreedyCover cellsCover;  // static, as a caller of the pure pass keeps it

void RunEveryResultPath(int n) {
    Simplify(n);
    WriteSumOfProducts(n);
    SimplifyProductOfSums(n);
    WriteProductOfSums(n);
    Simplify(Table, n, TResultForm::rfProductOfSums, cellsCover);
}

}  // namespace

TEST(Allocation, ResultPathsAllocateNothingAfterTheFirstCall) {
    RunEveryResultPath(8);  // the first writer call reserves the text's room

    std::mt19937 random(7);
    long during = 0;
    for (int table = 0; table < 200; ++table) {
        for (auto &cell : Table)
            cell = static_cast<std::uint8_t>(random() % 3);
        const int n = 1 + table % 8;
        const long before = allocations.load();
        RunEveryResultPath(n);
        during += allocations.load() - before;
    }
    EXPECT_EQ(during, 0);
}
