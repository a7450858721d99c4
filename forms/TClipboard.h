#pragma once

#include <string>

namespace forms {

// The desktop's clipboard, as text in UTF-8.
class TClipboard {
public:
    std::string AsText() const;  // "" when it holds no text
    void SetAsText(const std::string &Text);
};

TClipboard *Clipboard();  // the one clipboard of the application

}  // namespace forms
