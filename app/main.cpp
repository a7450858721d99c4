#include "TApplication.h"
#include "UBoolean.h"

int main(int argc, char *argv[]) {
    forms::TApplication Application(argc, argv);
    Application.SetApplicationId("io.github.boolsimp.booleansimplifier");
    if (!Application.Initialize())
        return 1;
    Application.CreateForm<TFrmBoolean>();
    return Application.Run();
}
