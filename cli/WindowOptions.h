#pragma once

#include <span>
#include <string_view>

// Qt's own command-line options, in one list: the program start reads it to
// decide between the window and the command line, and the window's start to
// know whether the options choose the platform themselves. Plain C++: the
// command line never loads Qt to ask it.
namespace cli {

enum class TValueForm {
    vfNone,      // -reverse
    vfNext,      // -platform offscreen (also -platform=offscreen)
    vfEquals,    // -qmljsdebugger=port:1234 only
};

struct TWindowOption {
    std::string_view Name;  // without its dash
    TValueForm Value;
    bool ChoosesPlatform;   // names the platform or the display to open on
};

// Every option Qt 6 reads when the window starts (QGuiApplication,
// QApplication and the X11 platform plugin), and the X toolkit options
// older Qt read (-fn, -bg, ...), which desktop launchers still pass and Qt 6
// passes over. Each is taken with one dash or two.
std::span<const TWindowOption> WindowOptions();

// True when argv holds nothing but options of the list, each with its value,
// or nothing at all: the window starts and Qt reads them. Anything else is
// for the command line, whose options and tables never look like those.
bool OnlyWindowOptions(int argc, const char *const argv[]);

// True when argv names the platform or the display (-platform, -display).
bool ChoosesPlatform(int argc, const char *const argv[]);

}  // namespace cli
