// Linked with the program's own main(): once the application object exists,
// closes every window a moment after the loop starts, as a user closing the
// main window would. The program must then end with status 0 and, under
// LeakSanitizer, nothing of its own left allocated.
#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>

namespace {

void CloseWindowsSoon() {
    QTimer::singleShot(200, [] {
        for (QWidget *window : QApplication::topLevelWidgets())
            window->close();
    });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(CloseWindowsSoon)
