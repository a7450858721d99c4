#include "WindowStart.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#ifndef BOOLEAN_WINDOW_PATH
#error "BOOLEAN_WINDOW_PATH: the window's program, relative to the command's folder"
#endif

namespace app {

namespace {

// The folder of the running program: the link /proc/self/exe names it
// wherever it was started from; without /proc, argv[0] when it is a path.
std::string OwnFolder(const char *argv0) {
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    std::string self = length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
    if (self.empty() && argv0 && std::strchr(argv0, '/'))
        self = argv0;
    const std::size_t slash = self.rfind('/');
    return slash == std::string::npos ? std::string(".") : self.substr(0, slash);
}

}  // namespace

int StartWindow(char *argv[]) {
    const std::string window = OwnFolder(argv[0]) + "/" + BOOLEAN_WINDOW_PATH;
    execv(window.c_str(), argv);
    const int error = errno;
    std::fprintf(stderr, "%s: cannot start the window, %s: %s\n", argv[0] ? argv[0] : "boolean-simplifier",
                 window.c_str(), std::strerror(error));
    return 1;
}

}  // namespace app
