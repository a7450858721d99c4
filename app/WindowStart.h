#pragma once

// The window is a program of its own, installed beside the command under the
// libexec folder, so that the command line loads no Qt library at all: the
// command hands the process over to it when there is a window to open.
namespace app {

// Replaces this process with the window's program, passing argv as it is
// (argv[0] too, so Qt names the window's class and its messages after the
// command). Returns only when that program cannot be started, with the exit
// status after a message on standard error.
int StartWindow(char *argv[]);

}  // namespace app
