#include "TApplication.h"

#include "TForm.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace forms {

namespace {

const char *ProgramName(char **argv) { return argv && argv[0] ? argv[0] : "program"; }

bool Set(const char *variable) {
    const char *value = std::getenv(variable);
    return value && *value;
}

std::string programForMessage;

void SayNoDisplay(const char *why) {
    std::fprintf(stderr,
                 "%s: cannot open a window: %s. Run it on a desktop, or without one under a "
                 "virtual display: xvfb-run %s\n",
                 programForMessage.c_str(), why, programForMessage.c_str());
}

// Qt ends the process with abort() when no platform plugin can start (a
// DISPLAY that names no X server, say). While the application object is
// being made, turn that into the same plain message and a clean exit.
void FatalAtStart(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (type == QtFatalMsg) {
        SayNoDisplay("the display could not be opened");
        std::_Exit(EXIT_FAILURE);
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

TApplication::TApplication(int &argc, char **argv) : FArgc(argc), FArgv(argv) {}

TApplication::~TApplication() {
    FForms.clear();
    FApp.reset();
}

void TApplication::SetApplicationId(const std::string &Id) { FId = Id; }

bool TApplication::Initialize() {
    programForMessage = ProgramName(FArgv);
    if (!Set("QT_QPA_PLATFORM") && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) {
        SayNoDisplay("no display is set (neither DISPLAY nor WAYLAND_DISPLAY)");
        return false;
    }
    const QtMessageHandler previous = qInstallMessageHandler(FatalAtStart);
    FApp = std::make_unique<QApplication>(FArgc, FArgv);
    qInstallMessageHandler(previous);
    if (!FId.empty())
        QGuiApplication::setDesktopFileName(QString::fromStdString(FId));
    return true;
}

int TApplication::Run() {
    if (!FApp)
        return EXIT_FAILURE;
    if (!FForms.empty())
        FForms.front()->Show();
    return FApp->exec();
}

}  // namespace forms
