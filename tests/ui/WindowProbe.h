#pragma once

// What the window tests read from and do to the real widgets behind the
// main window's controls.
#include "TruthTable.h"
#include "UBoolean.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>

namespace probe {

using Cells = std::array<std::uint8_t, core::TableSize>;

inline Cells TableNow() {
    Cells cells;
    std::copy(std::begin(core::Table), std::end(core::Table), cells.begin());
    return cells;
}

inline QListWidget *List(const TFrmBoolean &form) { return static_cast<QListWidget *>(form.LBoxTable->Widget()); }

inline QStringList Rows(const TFrmBoolean &form) {
    QStringList rows;
    for (int r = 0; r < List(form)->count(); ++r)
        rows << List(form)->item(r)->text();
    return rows;
}

inline QString NumVarsShown(const TFrmBoolean &form) {
    return static_cast<QLabel *>(form.LblNumVars->Widget())->text();
}

inline QString Memo(const TFrmBoolean &form) {
    return static_cast<QPlainTextEdit *>(form.MemoResult->Widget())->toPlainText();
}

// A new main window on a clear table, as at program start, shown and made
// the active window so that keys and shortcuts reach it. False when the
// platform never showed or activated it.
inline bool ShowActive(std::unique_ptr<TFrmBoolean> &form) {
    core::ClearTable();
    form = std::make_unique<TFrmBoolean>();
    form->Show();
    if (!QTest::qWaitForWindowExposed(form->Widget()))
        return false;
    form->Widget()->activateWindow();
    return QTest::qWaitForWindowActive(form->Widget());
}

// A real left click on the button's widget.
inline void Press(forms::TButton *button) {
    QTest::mouseClick(static_cast<QAbstractButton *>(button->Widget()), Qt::LeftButton);
}

}  // namespace probe
