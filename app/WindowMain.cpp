#include "TApplication.h"
#include "UBoolean.h"

// The window's program, started by the command (app/main.cpp) with the
// command's own arguments: none, or Qt's options, which Qt reads.
int main(int argc, char *argv[]) {
    forms::TApplication Application(argc, argv);
    Application.SetApplicationId("io.github.boolsimp.booleansimplifier");
    if (!Application.Initialize())
        return 1;
    Application.CreateForm<TFrmBoolean>();
    return Application.Run();
}
