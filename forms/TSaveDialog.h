#pragma once

#include <string>

namespace forms {

class TForm;

// Asks the user where to save a file.
class TSaveDialog {
public:
    std::string Title;
    // "SVG picture (*.svg);;PNG image (*.png)": one choice per ";;".
    std::string Filter;
    std::string FileName;  // proposed before Execute, the chosen one after

    // False when the user cancelled.
    bool Execute(TForm &Owner);
};

}  // namespace forms
