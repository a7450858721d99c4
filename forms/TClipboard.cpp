/*
 * Passes text between the program's UTF-8 strings and Qt's clipboard. Clipboard() hands out one
 * shared object, made on first use; reading and writing need a running QGuiApplication.
 */
#include "TClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

namespace forms {

std::string TClipboard::AsText() const { return QGuiApplication::clipboard()->text().toStdString(); }

void TClipboard::SetAsText(const std::string &Text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(Text));
}

TClipboard *Clipboard() {
    static TClipboard clipboard;
    return &clipboard;
}

}  // namespace forms
