// Shows the main window and the Karnaugh map for a given table, for the
// screenshot script: karnaugh_show N CELLS [pos] [minimal] [dark] [smallest]
// [size=WxH] [hover=K] [grab=FILE]. CELLS holds one 0, 1 or ? per row from
// row 0; rows it leaves out stay 0. "smallest" opens the map at its minimum
// size, size=WxH at that size (as if the user had resized it),
// hover=K points at the K-th term of the list (1 the first), grab=FILE
// writes a picture of the map window a moment after it opens and exits (for
// a look without a window manager). The language comes from the system's
// locale, as at the program's start.
#include "DarkPalette.h"
#include "MapWindow.h"
#include "TApplication.h"
#include "TruthTable.h"
#include "UBoolean.h"

#include <QApplication>
#include <QComboBox>
#include <QListView>
#include <QPalette>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Keeps a term's tooltip from covering the picture while the pointer rests
// on the term.
class NoToolTips : public QObject {
protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        return event->type() == QEvent::ToolTip || QObject::eventFilter(watched, event);
    }
};

}  // namespace

int main(int argc, char **argv) {
    forms::TApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s N CELLS [pos] [minimal] [dark] [smallest] [size=WxH] [hover=K] [grab=FILE]\n",
                     argv[0]);
        return 2;
    }
    if (!application.Initialize())
        return 1;
    bool pos = false, minimal = false, dark = false, smallest = false;
    int hover = 0;
    QSize size;
    QString grab;
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        pos = pos || arg == "pos";
        minimal = minimal || arg == "minimal";
        dark = dark || arg == "dark";
        smallest = smallest || arg == "smallest";
        if (arg.rfind("hover=", 0) == 0)
            hover = std::atoi(arg.c_str() + 6);
        if (arg.rfind("size=", 0) == 0)
            std::sscanf(arg.c_str() + 5, "%dx%d", &size.rwidth(), &size.rheight());
        if (arg.rfind("grab=", 0) == 0)
            grab = QString::fromLocal8Bit(arg.c_str() + 5);
    }
    if (dark) {
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        QApplication::setPalette(DarkPalette());
    }
    TFrmBoolean *form = application.CreateForm<TFrmBoolean>();  // starts with a clear table
    const char *cells = argv[2];
    for (int row = 0; cells[row] && row < core::TableSize; ++row)
        core::Table[row] = cells[row] == '1' ? core::cvTrue : cells[row] == '?' ? core::cvDontCare : core::cvFalse;
    form->SetNumVars(std::atoi(argv[1]));
    QTimer::singleShot(0, [=] {
        form->ShowKarnaughMap();
        auto *map = dynamic_cast<windows::MapWindow *>(form->KarnaughMap());
        map->formBox()->setCurrentIndex(pos ? 1 : 0);
        map->resultBox()->setCurrentIndex(minimal ? 1 : 0);
        if (smallest)
            map->resize(map->minimumSizeHint());
        if (size.isValid()) {
            map->resize(size);
            map->move(20, 20);  // all of it on the screen
        }
        if (hover > 0 && QTest::qWaitForWindowExposed(map)) {
            // Once the window is on the screen: a move before that is lost.
            QListView *list = map->termList();
            auto *noToolTips = new NoToolTips;
            noToolTips->setParent(list);
            list->viewport()->installEventFilter(noToolTips);
            QTest::mouseMove(list->viewport(), list->visualRect(list->model()->index(hover - 1, 0)).center());
        }
        if (!grab.isEmpty()) {
            QTimer::singleShot(1500, [=] {
                const bool saved = map->grab().save(grab);
                std::fprintf(stderr, saved ? "wrote %s\n" : "cannot write %s\n", qPrintable(grab));
                QApplication::exit(saved ? 0 : 1);
            });
        }
    });
    return application.Run();
}
