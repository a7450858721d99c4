// Shows the main window and the Karnaugh map for a given table, for the
// screenshot script: karnaugh_show N CELLS [pos] [minimal] [dark]. CELLS
// holds one 0, 1 or ? per row from row 0; rows it leaves out stay 0.
#include "TruthTable.h"
#include "UBoolean.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

QPalette DarkPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x2B, 0x2B, 0x2E));
    p.setColor(QPalette::WindowText, QColor(0xE6, 0xE6, 0xE6));
    p.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x20));
    p.setColor(QPalette::AlternateBase, QColor(0x2B, 0x2B, 0x2E));
    p.setColor(QPalette::Text, QColor(0xE6, 0xE6, 0xE6));
    p.setColor(QPalette::Button, QColor(0x3A, 0x3A, 0x3E));
    p.setColor(QPalette::ButtonText, QColor(0xE6, 0xE6, 0xE6));
    p.setColor(QPalette::Highlight, QColor(0x3D, 0x8E, 0xE6));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::PlaceholderText, QColor(0x90, 0x90, 0x90));
    return p;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s N CELLS [pos] [minimal] [dark]\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    bool pos = false, minimal = false, dark = false;
    for (int i = 3; i < argc; ++i) {
        pos = pos || std::strcmp(argv[i], "pos") == 0;
        minimal = minimal || std::strcmp(argv[i], "minimal") == 0;
        dark = dark || std::strcmp(argv[i], "dark") == 0;
    }
    if (dark) {
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        QApplication::setPalette(DarkPalette());
    }
    auto form = std::make_unique<TFrmBoolean>();  // starts with a clear table
    const char *cells = argv[2];
    for (int row = 0; cells[row] && row < core::TableSize; ++row)
        core::Table[row] = cells[row] == '1' ? core::cvTrue : cells[row] == '?' ? core::cvDontCare : core::cvFalse;
    form->SetNumVars(std::atoi(argv[1]));
    form->Show();
    form->ShowKarnaughMap();
    TFrmKarnaugh *map = form->KarnaughMap();
    map->CBoxForm->SetItemIndex(pos ? 1 : 0);
    map->CBoxResult->SetItemIndex(minimal ? 1 : 0);
    map->TableChanged(form->NumVars());
    return app.exec();
}
