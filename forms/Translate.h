#pragma once

#include <string>

namespace forms {

// Text in the user's language: the translation of Text in Context from the
// translations the application loaded for the system's locale, or Text
// itself when there is none. Context and Text are the literal strings the
// translation files are keyed by, so pass them as literals; the translation
// tools find the calls by this function's name.
std::string Tr(const char *Context, const char *Text);

}  // namespace forms
