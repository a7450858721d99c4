// Times the Karnaugh map window at 8 variables on Qt's offscreen platform:
// a full repaint with every loop of the result drawn, the same after a
// change of size (the map fitted again and its ground, kept as a picture
// between repaints, painted anew), and a click on a cell from the press to
// the map painted again.
#include "BenchFunctions.h"
#include "MapView.h"
#include "MapWindow.h"
#include "TruthTable.h"
#include "UBoolean.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<TFrmBoolean> form;

const BenchFunction &Function(const std::string &name) {
    for (const BenchFunction &function : BenchFunctions()) {
        if (function.name == name)
            return function;
    }
    return BenchFunctions().front();
}

// At a size where the whole map of 8 variables is in view.
windows::MapWindow *ShowMap(const BenchFunction &function) {
    LoadFunction(function);
    form->SetNumVars(8);
    form->ShowKarnaughMap();
    auto *map = dynamic_cast<windows::MapWindow *>(form->KarnaughMap());
    map->resize(1280, 900);
    if (!QTest::qWaitForWindowExposed(map))
        qWarning("the map was not shown; the figures may leave out painting");
    return map;
}

void Repaint(benchmark::State &state, const char *name) {
    windows::MapWindow *map = ShowMap(Function(name));
    QWidget *box = map->mapView();
    for (auto _ : state)
        box->repaint();
    state.counters["loops"] = static_cast<double>(map->loopTerms().size());
    state.counters["cell"] = map->mapView()->geometry().Cell;
}

// The window a pixel wider, then back: every repaint fits the map and
// paints its ground again.
void ResizeToRepaint(benchmark::State &state, const char *name) {
    windows::MapWindow *map = ShowMap(Function(name));
    QWidget *box = map->mapView();
    int step = 0;
    for (auto _ : state) {
        map->resize(1280 + (step++ & 1), 900);
        QCoreApplication::processEvents();
        box->repaint();
    }
    state.counters["cell"] = map->mapView()->geometry().Cell;
}

// Each click toggles the cell, so the table alternates between two states.
void EditToRepaint(benchmark::State &state, const char *name) {
    windows::MapWindow *map = ShowMap(Function(name));
    QWidget *box = map->mapView();
    const QPoint at = map->cellRect(0x5A).center();
    for (auto _ : state) {
        QTest::mouseClick(box, Qt::LeftButton, {}, at);
        box->repaint();
    }
    state.counters["loops"] = static_cast<double>(map->loopTerms().size());
}

}  // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    form = std::make_unique<TFrmBoolean>();
    form->Show();

    for (const char *name : {"sym345", "random00", "parity8"}) {
        benchmark::RegisterBenchmark((std::string("Karnaugh/Repaint/") + name).c_str(), Repaint, name)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("Karnaugh/ResizeToRepaint/") + name).c_str(), ResizeToRepaint, name)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("Karnaugh/EditToRepaint/") + name).c_str(), EditToRepaint, name)
            ->Unit(benchmark::kMillisecond);
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    form.reset();
    return 0;
}
