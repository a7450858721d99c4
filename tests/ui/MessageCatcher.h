#pragma once

// Closes the message boxes the window opens while a catcher lives, keeping
// their texts, titles and icons, so that a test never waits on a modal box.
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace probe {

class MessageCatcher {
public:
    MessageCatcher() {
        // A zero interval runs once per pass of the box's own event loop.
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                texts << box->text();
                titles << box->windowTitle();
                icons << box->icon();
                box->accept();
            } else {
                texts << "(not a message box)";
                modal->close();
            }
        });
        timer.start();
    }

    QStringList texts;
    QStringList titles;
    QList<QMessageBox::Icon> icons;

    // The boxes that said something went wrong (as against only informing).
    int Errors() const { return static_cast<int>(icons.count(QMessageBox::Critical)); }

private:
    QTimer timer;
};

}  // namespace probe
