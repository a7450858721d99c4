#pragma once

#include <QString>

namespace windows {

// "1 term" or "%1 terms" filled with count, as every window writes counts.
inline QString Counted(qint64 count, const QString &one, const QString &many) {
    return count == 1 ? one : many.arg(count);
}

}  // namespace windows
