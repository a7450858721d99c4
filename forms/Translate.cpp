#include "Translate.h"

#include <QCoreApplication>
#include <QString>

namespace forms {

std::string Tr(const char *Context, const char *Text) {
    return QCoreApplication::translate(Context, Text).toStdString();
}

}  // namespace forms
