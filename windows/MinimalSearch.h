#pragma once

#include "ExactMinimizer.h"
#include "TruthTable.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace windows {

// The search for the proven minimum of a table, off the window's thread,
// as both windows run it: a copy of the cells, a thread of Qt's pool, a
// cancel that never waits, and the progress and the end reported on the
// thread that made the search, from its event loop. Plain C++ to its users,
// so the main window, which sees no Qt, runs it too.
class TMinimalSearch {
public:
    TMinimalSearch();
    // Cancels whatever still runs and waits for it: a cancelled search ends
    // at its next step.
    ~TMinimalSearch();
    TMinimalSearch(const TMinimalSearch &) = delete;
    TMinimalSearch &operator=(const TMinimalSearch &) = delete;

    // Searches Cells[0 .. 2^N - 1] as they are now. A search still running
    // is cancelled and left to end on its own thread, unheard.
    void Start(const std::uint8_t *Cells, int N, core::TResultForm Form,
               std::int64_t Budget = core::TExactMinimizer::DefaultBudget);
    // Cancels the running search and drops it: nothing of it is reported
    // after this. Returns the best it had found (empty terms before any).
    core::TMinimalResult Stop();

    bool Running() const { return FRun != nullptr; }
    // Of the running search, or the last one started.
    int NumVars() const { return FNumVars; }
    core::TResultForm Form() const { return FForm; }
    const std::array<std::uint8_t, core::TableSize> &Cells() const { return FCells; }
    core::TMinimalProgress Progress() const;
    core::TMinimalResult BestSoFar() const;

    // The running search found a better cover or a higher bound.
    std::function<void()> OnProgress;
    // It ended by itself, proven or at its budget: Result is its last word.
    std::function<void(const core::TMinimalResult &Result)> OnFinished;

    // For tests: each search started from now on waits before its step
    // Step (0: before its first) until ReleaseHold, so a test can look at a
    // search that is surely still running. -1 holds none.
    void HoldAtStep(std::int64_t Step) { FHoldAt = Step; }
    bool Held() const;  // the running search waits at its step
    void ReleaseHold();  // lets it go on, and holds no later search

private:
    struct TRun;
    class TEvents;
    void Finished(TRun *Run);

    std::unique_ptr<TRun> FRun;
    std::vector<std::unique_ptr<TRun>> FStopped;  // cancelled or ended, their watchers kept a while
    std::unique_ptr<TEvents> FEvents;  // brings the runs' reports to this thread
    std::array<std::uint8_t, core::TableSize> FCells{};
    int FNumVars = 1;
    core::TResultForm FForm = core::TResultForm::rfSumOfProducts;
    std::int64_t FHoldAt = -1;
};

}  // namespace windows
