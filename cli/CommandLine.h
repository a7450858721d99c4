#pragma once

// The program run from a shell: simplifies the tables given as arguments or
// on standard input and prints one expression a line, or checks an answer
// against a table. Plain C++: it needs no display and starts no GUI.
namespace cli {

// What the program's exit status means (also in --help and the man page).
enum TExitStatus {
    esOk = 0,          // every table simplified (and, with --minimal, proven minimal)
    esBadTable = 1,    // some table could not be read; the others were printed
    esUsage = 2,       // an unknown option or a bad option value: nothing was done
    esNotProven = 3,   // --minimal: some minimum was not proven within the budget
    esInputOutput = 4, // standard input could not be read or the output not written
    esNotEqual = 5,    // --check: the answer differs from the table on some 0 or 1 row
};

// True when the program was started with arguments other than Qt's own
// window options ("-platform offscreen"), so the command line runs instead
// of the window.
bool WantsCommandLine(int argc, char *argv[]);

// Runs the command line and returns the exit status.
int Main(int argc, char *argv[]);

}  // namespace cli
