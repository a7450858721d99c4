// Shows the main window and the Steps window for a given table, for a look
// and for the README's picture: steps_show N CELLS [pos] [minimal] [dark]
// [open=SECTIONS] [size=WxH] [grab=FILE]. CELLS holds one 0, 1 or ? per row
// from row 0; rows it leaves out stay 0. open=SECTIONS opens the sections
// whose first letters it holds (c cells, p primes, t combination table, h
// chart, g greedy pass, r reductions, k cyclic core, s solutions) and
// folds the others; grab=FILE writes a picture of the window a moment after
// it opens and exits. The language comes from the system's locale.
#include "DarkPalette.h"
#include "StepsWindow.h"
#include "TApplication.h"
#include "TruthTable.h"
#include "UBoolean.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char **argv) {
    forms::TApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s N CELLS [pos] [minimal] [dark] [open=SECTIONS] [size=WxH] [grab=FILE]\n", argv[0]);
        return 2;
    }
    if (!application.Initialize())
        return 1;
    bool pos = false, minimal = false, dark = false;
    QString open, grab;
    QSize size;
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        pos = pos || arg == "pos";
        minimal = minimal || arg == "minimal";
        dark = dark || arg == "dark";
        if (arg.rfind("open=", 0) == 0)
            open = QString::fromLocal8Bit(arg.c_str() + 5);
        if (arg.rfind("size=", 0) == 0)
            std::sscanf(arg.c_str() + 5, "%dx%d", &size.rwidth(), &size.rheight());
        if (arg.rfind("grab=", 0) == 0)
            grab = QString::fromLocal8Bit(arg.c_str() + 5);
    }
    if (dark) {
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        QApplication::setPalette(DarkPalette());
    }
    TFrmBoolean *form = application.CreateForm<TFrmBoolean>();
    const char *cells = argv[2];
    for (int row = 0; cells[row] && row < core::TableSize; ++row)
        core::Table[row] = cells[row] == '1' ? core::cvTrue : cells[row] == '?' ? core::cvDontCare : core::cvFalse;
    form->SetNumVars(std::atoi(argv[1]));
    QTimer::singleShot(0, [=] {
        form->ShowSteps();
        auto *steps = dynamic_cast<windows::StepsWindow *>(form->StepsWindow());
        steps->Open(windows::TResultKind{pos ? core::TResultForm::rfProductOfSums : core::TResultForm::rfSumOfProducts,
                                         minimal});
        if (!open.isEmpty()) {
            const std::pair<QChar, QWidget *> pages[] = {
                {'c', steps->cellsPage()},  {'p', steps->primesPage()},    {'t', steps->combinationPage()},
                {'h', steps->chartPage()},  {'g', steps->trialsPage()},    {'r', steps->reductionsPage()},
                {'k', steps->corePage()},   {'s', steps->solutionsPage()},
            };
            for (const auto &[letter, page] : pages)
                steps->setSectionOpen(page, open.contains(letter));
        }
        if (size.isValid())
            steps->resize(size);
        if (!grab.isEmpty()) {
            QTimer::singleShot(1500, [=] {
                const bool saved = steps->grab().save(grab);
                std::fprintf(stderr, saved ? "wrote %s\n" : "cannot write %s\n", qPrintable(grab));
                QApplication::exit(saved ? 0 : 1);
            });
        }
    });
    return application.Run();
}
