#include "FontMapping.h"

#include <QFontMetrics>
#include <QRect>
#include <QStringList>

#include <algorithm>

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

int TextOverflow(const QFontMetrics &Metrics, const QString &Text, const QRect &Room) {
    if (Text.isEmpty())
        return 0;
    if (Text.contains('\n')) {
        // Several lines: the widest against the width, the block of lines,
        // one line spacing apart, against the height.
        const QStringList lines = Text.split('\n');
        int widest = 0;
        for (const QString &line : lines)
            widest = std::max(widest, Metrics.horizontalAdvance(line));
        const int block = Metrics.lineSpacing() * static_cast<int>(lines.size() - 1) + Metrics.height();
        return std::max(widest - Room.width(), block - Room.height());
    }
    const int baseline = Room.top() + (Room.height() - Metrics.height()) / 2 + Metrics.ascent();
    const QRect ink = Metrics.tightBoundingRect(Text).translated(0, baseline);
    const int across = std::max(Metrics.horizontalAdvance(Text), ink.width()) - Room.width();
    return std::max({across, Room.top() - ink.top(), ink.bottom() - Room.bottom()});
}

}  // namespace forms
