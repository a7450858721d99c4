// Times the window at 8 variables on Qt's offscreen platform: rebuilding the
// list, a result button from the press to the text painted, a row click,
// and the Steps window on the minimal kind, from the change of the table to
// its working shown and painted (built off the window's thread).
#include "BenchFunctions.h"
#include "StepsWindow.h"
#include "TruthTable.h"
#include "UBoolean.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<TFrmBoolean> form;

void ShowFormAtEightVariables() {
    form->SetNumVars(8);
    form->Show();
    if (!QTest::qWaitForWindowExposed(form->Widget()))
        qWarning("the window was not shown; the figures may leave out painting");
}

void SetNumVarsToEight(benchmark::State &state) {
    LoadFunction(BenchFunctions()[3]);
    QWidget *list = form->LBoxTable->Widget();
    for (auto _ : state) {
        state.PauseTiming();
        form->SetNumVars(3);
        list->repaint();
        state.ResumeTiming();
        form->SetNumVars(8);
        list->repaint();
    }
}

void SumOfProductsClick(benchmark::State &state, const BenchFunction *function) {
    ShowFormAtEightVariables();
    LoadFunction(*function);
    auto *button = static_cast<QAbstractButton *>(form->ButtonGo->Widget());
    QWidget *memo = form->MemoResult->Widget();
    for (auto _ : state) {
        QTest::mouseClick(button, Qt::LeftButton);
        memo->repaint();
    }
}

void RowClick(benchmark::State &state) {
    ShowFormAtEightVariables();
    auto *list = static_cast<QListWidget *>(form->LBoxTable->Widget());
    const QPoint row5 = list->visualItemRect(list->item(5)).center();
    for (auto _ : state) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row5);
        list->viewport()->repaint();
    }
}

// From the table changed to the working built off the thread, every
// section filled and the window painted.
void StepsMinimal(benchmark::State &state, const BenchFunction *function) {
    ShowFormAtEightVariables();
    LoadFunction(*function);
    form->ShowSteps();
    auto *steps = dynamic_cast<windows::StepsWindow *>(form->StepsWindow());
    steps->Open(windows::TResultKind{core::TResultForm::rfSumOfProducts, true});
    if (!QTest::qWaitForWindowExposed(steps))
        qWarning("the Steps window was not shown; the figures may leave out painting");
    for (auto _ : state) {
        form->TableChanged();
        while (steps->building())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        steps->repaint();
    }
    steps->close();
}

}  // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    form = std::make_unique<TFrmBoolean>();
    ShowFormAtEightVariables();

    benchmark::RegisterBenchmark("Window/SetNumVars3to8", SetNumVarsToEight)->Unit(benchmark::kMicrosecond);
    for (const BenchFunction &function : BenchFunctions()) {
        if (function.name.rfind("random", 0) == 0)
            benchmark::RegisterBenchmark(("Window/SumOfProductsClick/" + function.name).c_str(),
                                         SumOfProductsClick, &function)
                ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("Window/RowClick", RowClick)->Unit(benchmark::kMicrosecond);
    for (const BenchFunction &function : BenchFunctions()) {
        if (function.name.rfind("random", 0) == 0)
            benchmark::RegisterBenchmark(("Window/StepsMinimal/" + function.name).c_str(), StepsMinimal, &function)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    form.reset();
    return 0;
}
