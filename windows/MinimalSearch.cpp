#include "MinimalSearch.h"

#include "CoverSearch.h"
#include "TruthTable.h"

#include <QFutureWatcher>
#include <QObject>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>
#include <condition_variable>
#include <mutex>

namespace windows {

namespace {

// What a search shares between the window's thread and its worker: the
// minimizer, its own copy of the cells, and the gate a test holds it at.
struct TWork {
    explicit TWork(std::int64_t budget) : Minimizer(budget) {}

    core::TExactMinimizer Minimizer;
    std::array<std::uint8_t, core::TableSize> Cells{};
    int NumVars = 1;
    core::TResultForm Form = core::TResultForm::rfSumOfProducts;
    std::int64_t HoldAt = -1;

    std::mutex Lock;  // guards the three below
    std::condition_variable Wake;
    bool Held = false;
    bool Released = false;

    core::TMinimalProgress Reported;  // the worker's own: what it last reported

    void Release() {
        {
            std::lock_guard<std::mutex> lock(Lock);
            Released = true;
        }
        Wake.notify_all();
    }

    // Before each step, on the worker: report a better cover or bound, and
    // wait here if a test holds the search at this step.
    template <class TReport>
    void Stepped(std::int64_t steps, const TReport &report) {
        const core::TMinimalProgress now = Minimizer.Progress();
        if (now.BestTerms != Reported.BestTerms || now.BestLiterals != Reported.BestLiterals ||
            now.LowerBound != Reported.LowerBound) {
            Reported = now;
            report();
        }
        if (steps != HoldAt)
            return;
        std::unique_lock<std::mutex> lock(Lock);
        Held = true;
        Wake.wait(lock, [this] { return Released; });
        Held = false;
    }
};

}  // namespace

// Receives the workers' reports on the thread that made the search.
class TMinimalSearch::TEvents : public QObject {};

// One search as the window's thread sees it: the work and the watcher of
// its future.
struct TMinimalSearch::TRun {
    std::shared_ptr<TWork> Work;
    QFutureWatcher<core::TMinimalResult> Watcher;
};

TMinimalSearch::TMinimalSearch() : FEvents(std::make_unique<TEvents>()) {}

TMinimalSearch::~TMinimalSearch() {
    OnProgress = nullptr;
    OnFinished = nullptr;
    if (FRun)
        FStopped.push_back(std::move(FRun));
    for (const auto &run : FStopped) {
        run->Work->Minimizer.Cancel();
        run->Work->Release();
    }
    for (const auto &run : FStopped)
        run->Watcher.waitForFinished();
    FStopped.clear();
    FEvents.reset();  // drops the reports still queued
}

void TMinimalSearch::Start(const std::uint8_t *Cells, int N, core::TResultForm Form, std::int64_t Budget) {
    Stop();
    FNumVars = core::ClampNumVars(N);
    FForm = Form;
    FCells.fill(core::cvFalse);
    std::copy(Cells, Cells + core::RowCount(FNumVars), FCells.begin());

    auto run = std::make_unique<TRun>();
    auto work = std::make_shared<TWork>(Budget);
    work->Cells = FCells;
    work->NumVars = FNumVars;
    work->Form = Form;
    work->HoldAt = FHoldAt;
    run->Work = work;

    TRun *const runId = run.get();
    QObject::connect(&run->Watcher, &QFutureWatcherBase::finished, FEvents.get(), [this, runId] { Finished(runId); });
    TEvents *const events = FEvents.get();
    const TWork *const workId = work.get();
    // The worker touches only its work; the reports reach this thread as
    // queued calls, which die with the events object.
    run->Watcher.setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [work, events, workId, this] {
        const auto report = [events, workId, this] {
            QMetaObject::invokeMethod(
                events,
                [this, workId] {
                    if (FRun && FRun->Work.get() == workId && OnProgress)
                        OnProgress();
                },
                Qt::QueuedConnection);
        };
        const core::TSearchLimits::TStepWatch watch = [&work, &report](std::int64_t steps) {
            work->Stepped(steps, report);
        };
        core::TSearchLimits::ThreadStepWatch = &watch;
        core::TMinimalResult result = work->Minimizer.Minimize(work->Cells.data(), work->NumVars, work->Form);
        core::TSearchLimits::ThreadStepWatch = nullptr;
        return result;
    }));
    FRun = std::move(run);
}

core::TMinimalResult TMinimalSearch::Stop() {
    // Runs stopped before, and ended since, can go now: no signal of theirs
    // is on its way.
    FStopped.erase(std::remove_if(FStopped.begin(), FStopped.end(),
                                  [](const std::unique_ptr<TRun> &run) { return run->Watcher.isFinished(); }),
                   FStopped.end());
    if (!FRun)
        return {};
    core::TMinimalResult best = FRun->Work->Minimizer.BestSoFar();
    FRun->Work->Minimizer.Cancel();
    FRun->Work->Release();
    FStopped.push_back(std::move(FRun));
    return best;
}

void TMinimalSearch::Finished(TRun *Run) {
    if (!FRun || FRun.get() != Run)
        return;  // stopped before it ended
    const core::TMinimalResult result = FRun->Watcher.result();
    // The watcher is the sender of this call: kept until the next Start or
    // Stop rather than deleted under it.
    FStopped.push_back(std::move(FRun));
    if (OnFinished)
        OnFinished(result);
}

core::TMinimalProgress TMinimalSearch::Progress() const {
    return FRun ? FRun->Work->Minimizer.Progress() : core::TMinimalProgress{};
}

core::TMinimalResult TMinimalSearch::BestSoFar() const {
    return FRun ? FRun->Work->Minimizer.BestSoFar() : core::TMinimalResult{};
}

bool TMinimalSearch::Held() const {
    if (!FRun)
        return false;
    std::lock_guard<std::mutex> lock(FRun->Work->Lock);
    return FRun->Work->Held;
}

void TMinimalSearch::ReleaseHold() {
    FHoldAt = -1;
    if (FRun)
        FRun->Work->Release();
}

}  // namespace windows
