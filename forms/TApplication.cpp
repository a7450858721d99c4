#include "TApplication.h"

#include "TForm.h"
#include "WindowOptions.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

namespace forms {

namespace {

const char *ProgramName(char **argv) { return argv && argv[0] ? argv[0] : "program"; }

bool Set(const char *variable) {
    const char *value = std::getenv(variable);
    return value && *value;
}

// The translations are loaded before Qt starts, so that a start-up failure
// is reported in the user's language too.
QTranslator *startTranslator = nullptr;
std::string programForMessage;

QString Translated(const char *text) {
    const QString translated = startTranslator ? startTranslator->translate("TApplication", text) : QString();
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

void SayCannotOpen(const QString &why) {
    const QString program = QString::fromLocal8Bit(programForMessage.c_str());
    //: %1 is why no window could be opened, %2 the program's name.
    const QString line = Translated(QT_TRANSLATE_NOOP(
        "TApplication", "%2: cannot open a window: %1. Run it on a desktop, or without one under a "
                        "virtual display: xvfb-run %2"));
    std::fprintf(stderr, "%s\n", qPrintable(line.arg(why, program)));
}

// Qt ends the process with abort() when no platform plugin can start (a
// DISPLAY that names no X server, a plugin or a library missing). While the
// application object is being made, print Qt's own reason, add what to do,
// and exit cleanly.
void FatalAtStart(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    if (type == QtFatalMsg) {
        SayCannotOpen(Translated(QT_TRANSLATE_NOOP("TApplication", "Qt could not start (its reason is above)")));
        std::_Exit(EXIT_FAILURE);
    }
}

}  // namespace

TApplication::TApplication(int &argc, char **argv) : FArgc(argc), FArgv(argv) {}

TApplication::~TApplication() {
    FForms.clear();
    FApp.reset();
    startTranslator = nullptr;
}

void TApplication::SetApplicationId(const std::string &Id) { FId = Id; }

bool TApplication::Initialize() {
    programForMessage = ProgramName(FArgv);
    FTranslator = std::make_unique<QTranslator>();
    if (FTranslator->load(QLocale::system(), "boolean-simplifier", "_", ":/i18n"))
        startTranslator = FTranslator.get();
    if (!Set("QT_QPA_PLATFORM") && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !cli::ChoosesPlatform(FArgc, FArgv)) {
        SayCannotOpen(Translated(
            QT_TRANSLATE_NOOP("TApplication", "no display is set (neither DISPLAY nor WAYLAND_DISPLAY)")));
        return false;
    }
    const QtMessageHandler previous = qInstallMessageHandler(FatalAtStart);
    FApp = std::make_unique<QApplication>(FArgc, FArgv);
    qInstallMessageHandler(previous);
    if (startTranslator)
        QCoreApplication::installTranslator(FTranslator.get());
    FQtTranslator = std::make_unique<QTranslator>();
    if (FQtTranslator->load(QLocale::system(), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(FQtTranslator.get());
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
