#include "FontMapping.h"

#include <QStringList>

namespace forms {

namespace {

QStringList LookAlikes(const std::string &name) {
    if (name == "Courier")
        return {"Courier", "Nimbus Mono PS", "Liberation Mono", "DejaVu Sans Mono", "monospace"};
    if (name == "MS Sans Serif")
        return {"Nimbus Sans", "Liberation Sans", "Arimo", "DejaVu Sans", "sans-serif"};
    return {QString::fromStdString(name)};
}

}  // namespace

QFont ToQFont(const TFont &Font) {
    QFont font;
    font.setFamilies(LookAlikes(Font.Name));
    font.setStyleHint(Font.Name == "Courier" ? QFont::TypeWriter : QFont::SansSerif);
    // A cell height includes the line's leading, about a fifth of it.
    const int pixels = Font.Height > 0 ? (Font.Height * 13 + 8) / 16 : -Font.Height;
    font.setPixelSize(pixels > 0 ? pixels : 1);
    return font;
}

}  // namespace forms
