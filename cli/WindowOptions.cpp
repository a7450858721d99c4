#include "WindowOptions.h"

#include <iterator>

namespace cli {

namespace {

using enum TValueForm;

// Qt 6.4's own names, as its libraries spell them; -geometry, -title and
// -icon are the X11 names of -qwindowgeometry, -qwindowtitle, -qwindowicon.
constexpr TWindowOption Options[] = {
    {"platform", vfNext, true},
    {"display", vfNext, true},
    {"platformpluginpath", vfNext, false},
    {"platformtheme", vfNext, false},
    {"plugin", vfNext, false},
    {"qwindowgeometry", vfNext, false},
    {"geometry", vfNext, false},
    {"qwindowtitle", vfNext, false},
    {"title", vfNext, false},
    {"qwindowicon", vfNext, false},
    {"icon", vfNext, false},
    {"session", vfNext, false},
    {"style", vfNext, false},
    {"stylesheet", vfNext, false},
    {"name", vfNext, false},
    {"visual", vfNext, false},
    {"qmljsdebugger", vfEquals, false},
    {"reverse", vfNone, false},
    {"widgetcount", vfNone, false},
    {"nograb", vfNone, false},
    {"dograb", vfNone, false},
    {"testability", vfNone, false},
    // The X toolkit's, read by Qt before version 5.
    {"fn", vfNext, false},
    {"font", vfNext, false},
    {"bg", vfNext, false},
    {"background", vfNext, false},
    {"fg", vfNext, false},
    {"foreground", vfNext, false},
    {"btn", vfNext, false},
    {"button", vfNext, false},
    {"ncols", vfNext, false},
    {"im", vfNext, false},
    {"inputstyle", vfNext, false},
    {"cmap", vfNone, false},
    {"sync", vfNone, false},
};

// The option an argument names, or nullptr; `inlineValue` tells whether it
// carries its value after '='.
const TWindowOption *Find(std::string_view arg, bool &inlineValue) {
    inlineValue = false;
    if (arg.substr(0, 2) == "--")
        arg.remove_prefix(2);
    else if (arg.substr(0, 1) == "-")
        arg.remove_prefix(1);
    else
        return nullptr;
    const std::size_t equals = arg.find('=');
    const std::string_view name = arg.substr(0, equals);
    for (const TWindowOption &option : Options) {
        if (option.Name != name)
            continue;
        inlineValue = equals != std::string_view::npos;
        if (inlineValue ? option.Value == vfNone : option.Value == vfEquals)
            return nullptr;
        return &option;
    }
    return nullptr;
}

}  // namespace

std::span<const TWindowOption> WindowOptions() { return Options; }

bool OnlyWindowOptions(int argc, const char *const argv[]) {
    for (int i = 1; i < argc; ++i) {
        bool inlineValue = false;
        const TWindowOption *option = Find(argv[i] ? argv[i] : "", inlineValue);
        if (!option)
            return false;
        if (option->Value == vfNext && !inlineValue)
            ++i;  // its value, whatever it is
    }
    return true;
}

bool ChoosesPlatform(int argc, const char *const argv[]) {
    for (int i = 1; i < argc; ++i) {
        bool inlineValue = false;
        const TWindowOption *option = Find(argv[i] ? argv[i] : "", inlineValue);
        if (option && option->ChoosesPlatform)
            return true;
        if (option && option->Value == vfNext && !inlineValue)
            ++i;
    }
    return false;
}

}  // namespace cli
