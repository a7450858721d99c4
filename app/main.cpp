#include "CommandLine.h"
#include "WindowStart.h"

// The installed command, plain C++ with no Qt: started with arguments it is
// the command line, which answers without loading any GUI library, so it
// needs no display and starts in about a millisecond. Without arguments, or
// with Qt's own window options alone ("-platform offscreen"), it hands over
// to the window's program.
int main(int argc, char *argv[]) {
    if (cli::WantsCommandLine(argc, argv))
        return cli::Main(argc, argv);
    return app::StartWindow(argv);
}
