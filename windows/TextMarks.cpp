#include "TextMarks.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTextCharFormat>

#include <algorithm>

namespace windows {

WrappedLabel::WrappedLabel(const QString &text, int floor) : QLabel(text), m_floor(floor) {
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fit();
}

void WrappedLabel::setWrappedText(const QString &text) {
    setText(text);
    fit();
}

void WrappedLabel::resizeEvent(QResizeEvent *event) {
    QLabel::resizeEvent(event);
    fit();
}

void WrappedLabel::fit() {
    const int height = std::max(m_floor, text().isEmpty() ? 0 : heightForWidth(std::max(width(), 1)));
    if (height != minimumHeight())
        setMinimumHeight(height);
}

TextSpan Utf16Span(const QString &text, std::size_t offset, std::size_t length) {
    const QByteArray bytes = text.toUtf8();
    const auto size = static_cast<std::size_t>(bytes.size());
    offset = std::min(offset, size);
    length = std::min(length, size - offset);
    // The reader's places fall between whole characters of the text it read.
    const int start = static_cast<int>(QString::fromUtf8(bytes.constData(), static_cast<qsizetype>(offset)).size());
    const int span = static_cast<int>(
        QString::fromUtf8(bytes.constData() + offset, static_cast<qsizetype>(length)).size());
    return {start, span};
}

void MarkSpan(QLineEdit *line, const TextSpan &span) {
    // A line edit formats its text only as an input method's: an event with
    // no text to insert or compose, only formats, sets them and nothing else.
    // Their places count from the cursor.
    QList<QInputMethodEvent::Attribute> attributes;
    if (span.start >= 0 && span.length > 0) {
        QTextCharFormat format;
        format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        const QColor fault(0xd0, 0x10, 0x10);
        format.setUnderlineColor(fault);
        format.setForeground(fault);
        format.setFontWeight(QFont::Bold);
        attributes << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, span.start - line->cursorPosition(),
                                                   span.length, format);
    }
    QInputMethodEvent event(QString(), attributes);
    QCoreApplication::sendEvent(line, &event);
}

}  // namespace windows
