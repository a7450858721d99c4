// Writes a picture of the main window with a result, as scripts/
// screenshot-desktops.sh asks: window_shot OUTPUT.png [--dark]. With
// --dark the colour scheme turns dark after the window has opened, as when
// the desktop's scheme changes while the program runs. Fonts and scale
// come from the environment (FONTCONFIG_FILE, QT_SCALE_FACTOR).
#include "WindowProbe.h"

#include <QApplication>
#include <QPalette>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [--dark]\n", argv[0]);
        return 2;
    }
    core::ClearTable();
    TFrmBoolean form;
    form.Show();
    if (!QTest::qWaitForWindowExposed(form.Widget()))
        return 1;
    QListWidget *list = probe::List(form);
    for (int row : {1, 3, 5, 6, 7})
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    probe::Press(form.ButtonGo);
    if (argc > 2 && std::strcmp(argv[2], "--dark") == 0) {
        QPalette dark;
        for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base, QPalette::AlternateBase})
            dark.setColor(role, QColor(0x30, 0x30, 0x30));
        for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            dark.setColor(role, QColor(0xee, 0xee, 0xee));
        dark.setColor(QPalette::Highlight, QColor(0x3d, 0x6e, 0xa8));
        QApplication::setPalette(dark);
        QCoreApplication::processEvents();
    }
    if (!form.Widget()->grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
