#include "CommandLine.h"
#include "TApplication.h"
#include "UBoolean.h"

int main(int argc, char *argv[]) {
    // With arguments the program is a command: it answers before, and
    // without, any window or GUI application object, so it needs no display.
    // Qt's own window options alone ("-platform offscreen") start the window.
    if (cli::WantsCommandLine(argc, argv))
        return cli::Main(argc, argv);

    forms::TApplication Application(argc, argv);
    Application.SetApplicationId("io.github.boolsimp.booleansimplifier");
    if (!Application.Initialize())
        return 1;
    Application.CreateForm<TFrmBoolean>();
    return Application.Run();
}
