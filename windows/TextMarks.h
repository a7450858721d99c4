#pragma once

#include <QLabel>
#include <QString>

#include <cstddef>

class QLineEdit;

// What the function and answer dialogs share: the place of a reader's fault
// in the line the user typed, and the line's mark on it.
namespace windows {

// A span of a QString, in UTF-16 code units, as Qt counts.
struct TextSpan {
    int start = -1;  // -1: nothing marked
    int length = 0;
    bool operator==(const TextSpan &other) const { return start == other.start && length == other.length; }
};

// The bytes Offset .. Offset + Length of Text's UTF-8 (as core::TReadError
// gives them) as a span of Text.
TextSpan Utf16Span(const QString &text, std::size_t offset, std::size_t length);

// Underlines the span of the line's text with a wavy line in the palette's
// colour for faults, and colours it; an empty span (start -1) takes the mark
// away. The line's text, cursor and selection stay as they are.
void MarkSpan(QLineEdit *line, const TextSpan &span);

// A label whose words wrap, never cut: it asks the layout for the height
// its text takes at its width (a plain wrapping label in a window of a
// given size is squeezed below it when the rest asks for room). Floor is
// the least height it keeps, so that a window does not jump as it changes.
class WrappedLabel : public QLabel {
public:
    explicit WrappedLabel(const QString &text = {}, int floor = 0);
    void setWrappedText(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fit();
    int m_floor;
};

}  // namespace windows
