// The result box's menu, the proven minimal results searched off the
// window's thread, and Copy as, driven with real mouse and key events on the
// offscreen platform.
#include "WindowProbe.h"

#include "ExactMinimizer.h"
#include "HardwareModule.h"
#include "Notation.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QWindow>

#include <bit>
#include <memory>
#include <utility>

using probe::Press;

namespace {

// Cells from marks, "01?1", row 0 first.
void LoadCells(const QString &marks) {
    for (int row = 0; row < marks.size(); ++row)
        core::Table[row] = marks[row] == '0' ? 0 : marks[row] == '1' ? 1 : 2;
}

QString Sym345() {
    QString marks;
    for (int row = 0; row < 256; ++row) {
        const int ones = std::popcount(static_cast<unsigned>(row));
        marks += ones >= 3 && ones <= 5 ? '1' : '0';
    }
    return marks;
}

// The slowest for the search of 6,400 seeded random tables, on its sum of
// products: a search of many steps, for a budget to run out on and for
// searches stopped at any point of their run.
const QString HardTable =
    "1110111111110111111111111101111111001111111011111111101111111011111111111111111111101111111111110111"
    "1110111111011111111111111111111111111111111111101101101110111110111011101111111101011011111111100110"
    "11111011101111111111111111101111111111011111111001111011";

int TermsIn(const QString &sumOfProducts) { return static_cast<int>(sumOfProducts.count(" + ")) + 1; }

}  // namespace

class MinimalResultTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TFrmBoolean> form;

    QPlainTextEdit *Memo() const { return static_cast<QPlainTextEdit *>(form->MemoResult->Widget()); }
    QString MemoText() const { return probe::Memo(*form); }
    QString Description() const {
        return QAccessible::queryAccessibleInterface(Memo())->text(QAccessible::Description);
    }
    QMenu *MemoMenu() const { return static_cast<QMenu *>(form->PopupMemo->Widget()); }

    // Through the window, as the desktop delivers a click.
    void WindowClick(QWidget *widget, Qt::MouseButton button, QPoint at) {
        QTest::mouseClick(form->Widget()->windowHandle(), button, {}, widget->mapTo(form->Widget(), at));
    }

    void Shortcut(Qt::KeyboardModifiers keys, Qt::Key key = Qt::Key_M) {
        // A menu closed last leaves no window active on the offscreen
        // platform, and shortcuts reach only an active one.
        form->Widget()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form->Widget()));
        QTest::keyClick(form->Widget()->windowHandle(), key, keys);
    }

    void WaitForResult() {
        QTRY_VERIFY_WITH_TIMEOUT(!form->Searching(), 20000);
        QVERIFY(!MemoText().contains("searching"));
    }

    // The entries as "caption shortcut", "-" for a line, "(off)" when disabled.
    static QStringList Entries(QMenu *menu) {
        QStringList entries;
        for (QAction *action : menu->actions())
            entries << (action->isSeparator()
                            ? "-"
                            : (action->text() + " " + action->shortcut().toString()).trimmed() +
                                  (action->isEnabled() ? "" : " (off)"));
        return entries;
    }

    // Opens the box's menu with a right click and chooses the entry named so.
    void ChooseInBoxMenu(const QString &caption) {
        WindowClick(Memo()->viewport(), Qt::RightButton, QPoint(20, 20));
        QTRY_VERIFY(MemoMenu()->isVisible());
        for (QAction *action : MemoMenu()->actions())
            if (action->text() == caption)
                QTest::mouseClick(MemoMenu(), Qt::LeftButton, {}, MemoMenu()->actionGeometry(action).center());
        QTRY_VERIFY(!MemoMenu()->isVisible());
    }

    // Opens the box's menu with a right click and chooses Copy as, then the
    // entry at Index of its submenu, with the mouse.
    void ChooseCopyAs(int index) {
        WindowClick(Memo()->viewport(), Qt::RightButton, QPoint(20, 20));
        QTRY_VERIFY(MemoMenu()->isVisible());
        QAction *copyAs = MemoMenu()->actions().last();
        QTest::mouseMove(MemoMenu(), MemoMenu()->actionGeometry(copyAs).center());
        QTest::mouseClick(MemoMenu(), Qt::LeftButton, {}, MemoMenu()->actionGeometry(copyAs).center());
        auto *sub = static_cast<QMenu *>(form->PopupCopyAs->Widget());
        QTRY_VERIFY(sub->isVisible());
        QAction *entry = sub->actions()[index];
        QTest::mouseClick(sub, Qt::LeftButton, {}, sub->actionGeometry(entry).center());
        QTRY_VERIFY(!MemoMenu()->isVisible());
    }

private slots:
    void init() {
        QVERIFY(probe::ShowActive(form));
    }
    void cleanup() { form.reset(); }

    void boxMenuHasItsEntriesAndCopyAsWaitsForAResult() {
        WindowClick(Memo()->viewport(), Qt::RightButton, QPoint(20, 20));
        QTRY_VERIFY(MemoMenu()->isVisible());
        QCOMPARE(Entries(MemoMenu()),
                 QStringList({"Copy Ctrl+C (off)", "Select All Ctrl+A (off)", "-", "Minimal sum of products Ctrl+M",
                              "Minimal product of sums Ctrl+Shift+M", "Karnaugh map... Ctrl+K", "Steps... Ctrl+T", "-",
                              "Copy as (off)"}));
        QCOMPARE(Entries(static_cast<QMenu *>(form->PopupCopyAs->Widget())),
                 QStringList({"Plain text", "Unicode", "LaTeX", "C", "Python", "Verilog", "VHDL"}));
        MemoMenu()->close();

        LoadCells("11100111");
        Press(form->ButtonGo);
        Memo()->setFocus(Qt::TabFocusReason);
        Memo()->selectAll();
        // The menu key, as the desktop's platform delivers it: a context menu
        // event of the keyboard's kind at the text cursor.
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, Memo()->cursorRect().center(),
                                  Memo()->viewport()->mapToGlobal(Memo()->cursorRect().center()));
        QApplication::sendEvent(Memo()->viewport(), &menuKey);
        QTRY_VERIFY(MemoMenu()->isVisible());
        QCOMPARE(Entries(MemoMenu()).first(), "Copy Ctrl+C");
        QCOMPARE(Entries(MemoMenu()).last(), "Copy as");
        MemoMenu()->close();
    }

    void formMenuShortcutsStartTheMinimalResults() {
        auto *menu = static_cast<QMenu *>(form->PopupMenu1->Widget());
        const QStringList entries = Entries(menu);
        QVERIFY(entries.contains("Minimal sum of products Ctrl+M"));
        QVERIFY(entries.contains("Minimal product of sums Ctrl+Shift+M"));

        LoadCells("11100111");
        probe::List(*form)->setFocus();
        Shortcut(Qt::ControlModifier);
        WaitForResult();
        QCOMPARE(MemoText(), "ab + /a/c + /bc");
        Memo()->setFocus(Qt::TabFocusReason);  // the box leaves the shortcuts to the form
        Shortcut(Qt::ControlModifier | Qt::ShiftModifier);
        WaitForResult();
        QCOMPARE(MemoText(), "(/a+b+c) (a+/b+/c)");
        QVERIFY(Description().startsWith("Minimal product of sums: 2 terms"));
    }

    // The box shows only the expression; the description and the tooltip
    // say what it is and what it costs.
    void minimalResultText_data() {
        QTest::addColumn<QString>("marks");
        QTest::addColumn<bool>("productOfSums");
        QTest::addColumn<int>("terms");
        QTest::addColumn<QString>("description");
        QTest::newRow("3 terms where the buttons give 4")
            << "11100111" << false << 3
            << "Minimal sum of products: 3 terms, 6 literals, proven; 2 minimal solutions";
        QTest::newRow("sym345") << Sym345() << false << 56
                                << "Minimal sum of products: 56 terms, 336 literals, proven; "
                                   "more than 100 minimal solutions";
        QTest::newRow("one term, one solution")
            << "00001111" << false << 1 << "Minimal sum of products: 1 term, 1 literal, proven; 1 minimal solution";
        QTest::newRow("constant one, product of sums")
            << "1?11" << true << 0 << "Minimal product of sums: the constant 1, proven";
    }
    void minimalResultText() {
        QFETCH(QString, marks);
        QFETCH(bool, productOfSums);
        QFETCH(int, terms);
        QFETCH(QString, description);
        int n = 0;
        while ((1 << n) < marks.size())
            ++n;
        LoadCells(marks);
        form->SetNumVars(n);
        Press(productOfSums ? form->Button3 : form->ButtonGo);
        const QString buttons = MemoText();

        const auto item = productOfSums ? form->MemoMinimalPos : form->MemoMinimalSop;
        item->Click();
        WaitForResult();
        QCOMPARE(Description(), description);
        QCOMPARE(Memo()->toolTip(), description);
        // Select All and Copy copy the expression alone.
        QGuiApplication::clipboard()->clear();
        ChooseInBoxMenu("Select All");
        ChooseInBoxMenu("Copy");
        QCOMPARE(QGuiApplication::clipboard()->text(), MemoText());
        if (terms == 0)
            QCOMPARE(MemoText(), "1");
        else
            QCOMPARE(TermsIn(MemoText()), terms);
        if (QTest::currentDataTag() == QByteArray("3 terms where the buttons give 4"))
            QCOMPARE(TermsIn(buttons), 4);

        // The buttons bring back the plain box.
        Press(productOfSums ? form->Button3 : form->ButtonGo);
        QCOMPARE(MemoText(), buttons);
        QVERIFY(Description().startsWith("The last result"));
        QVERIFY(Memo()->toolTip().isEmpty());
    }

    void budgetRunOutSaysNotProven() {
        LoadCells(HardTable);
        form->SetNumVars(8);
        form->SetMinimalBudget(2000);
        form->MenuMinimalSop->Click();
        WaitForResult();
        QVERIFY2(Description().contains(", not proven, at least "), qPrintable(Description()));
        QVERIFY(!MemoText().contains(':'));  // the expression alone
    }

    // While a search runs the window answers and the box shows how far it
    // got; an edit stops it and keeps its best cover, marked as stopped and
    // as the result of an earlier table. The search is held at its first
    // step, so it is surely still running when the test looks.
    void searchShowsProgressAndAnEditStopsIt() {
        LoadCells(HardTable);
        form->SetNumVars(8);
        form->MinimalSearch().HoldAtStep(0);
        probe::List(*form)->setFocus();
        Shortcut(Qt::ControlModifier);
        QVERIFY(form->Searching());
        QTRY_VERIFY(form->MinimalSearch().Held());
        QTRY_VERIFY(MemoText().contains(" terms found, at least "));
        QVERIFY(MemoText().endsWith("; searching"));
        QCOMPARE(Description(), MemoText());
        QVERIFY(!form->MemoCopyAs->Enabled());

        Press(form->Button2);  // an edit: one variable fewer
        QCOMPARE(form->NumVars(), 7);
        QVERIFY(!form->Searching());
        QVERIFY(!MemoText().contains("searching"));
        QVERIFY(!MemoText().isEmpty());
        QVERIFY2(Description().contains("search stopped by an edit"), qPrintable(Description()));
        QVERIFY(Description().contains(", not proven, at least "));
        QVERIFY2(Description().contains("the result of an earlier table"), qPrintable(Description()));
        QVERIFY(form->MemoCopyAs->Enabled());

        // Back to the table it was searched for: current again.
        Shortcut(Qt::ControlModifier, Qt::Key_Z);
        QCOMPARE(form->NumVars(), 8);
        QVERIFY2(!Description().contains("earlier table"), qPrintable(Description()));
        QVERIFY(Description().contains("search stopped by an edit"));
    }

    // The box keeps its text when the table changes, and says whose result
    // it is: its tooltip, its description and Copy as's entries.
    void aResultOfAnEarlierTableSaysSo() {
        LoadCells("01010111");
        Press(form->ButtonGo);
        const QString shown = MemoText();
        auto *copyAs = static_cast<QMenu *>(form->PopupCopyAs->Widget());
        QCOMPARE(Entries(copyAs).first(), "Plain text");
        QVERIFY(Memo()->toolTip().isEmpty());

        QTest::mouseClick(probe::List(*form)->viewport(), Qt::LeftButton, {},
                          probe::List(*form)->visualItemRect(probe::List(*form)->item(0)).center());
        QCOMPARE(MemoText(), shown);
        const QString note = "This is the result of an earlier table: the table has changed since.";
        QCOMPARE(Memo()->toolTip(), note);
        QVERIFY2(Description().startsWith("The last result") && Description().endsWith(note), qPrintable(Description()));
        QStringList earlier;
        for (const char *notation : {"Plain text", "Unicode", "LaTeX", "C", "Python", "Verilog", "VHDL"})
            earlier << QString(notation) + " (of an earlier table)";
        QCOMPARE(Entries(copyAs), earlier);
        ChooseCopyAs(0);
        QCOMPARE(QGuiApplication::clipboard()->text(), shown);  // still the result shown

        // Undo to its table makes it current again; a new result is current.
        Shortcut(Qt::ControlModifier, Qt::Key_Z);
        QVERIFY(Memo()->toolTip().isEmpty());
        QVERIFY(!Description().contains("earlier"));
        QCOMPARE(Entries(copyAs).first(), "Plain text");
        Press(form->Button3);
        Shortcut(Qt::ControlModifier, Qt::Key_Y);
        QCOMPARE(Memo()->toolTip(), note);
        form->MemoMinimalSop->Click();
        WaitForResult();
        QVERIFY(!Memo()->toolTip().contains("earlier"));
    }

    void resultButtonsSayTheyAreFastAndNameTheMinimalOnes() {
        const QString sop = form->ButtonGo->Widget()->toolTip(), pos = form->Button3->Widget()->toolTip();
        for (const QString &tip : {sop, pos})
            QVERIFY2(tip.contains("fast") && tip.contains("more terms than the minimum"), qPrintable(tip));
        QVERIFY(sop.contains("Ctrl+M") && !sop.contains("Ctrl+Shift+M"));
        QVERIFY(pos.contains("Ctrl+Shift+M"));
    }

    // Searches started and stopped in quick succession, at any point of their
    // run: each stop waits for its thread, and the last result stands.
    void searchesStartedAndStoppedInTurn() {
        LoadCells(HardTable);
        form->SetNumVars(8);
        for (int round = 0; round < 20; ++round) {
            form->MenuMinimalSop->Click();
            QTest::qWait(round % 4 * 30);
            form->EditRow(round, false);
            QVERIFY(!form->Searching());
        }
        LoadCells("11100111");
        form->SetNumVars(3);
        form->MenuMinimalSop->Click();
        WaitForResult();
        QCOMPARE(MemoText(), "ab + /a/c + /bc");
    }

    void closingDuringASearchDoesNotWait() {
        LoadCells(HardTable);
        form->SetNumVars(8);
        form->MinimalSearch().HoldAtStep(0);
        form->MenuMinimalPos->Click();
        form->MenuMinimalSop->Click();  // the first search is dropped for this one
        QVERIFY(form->Searching());
        QTRY_VERIFY(form->MinimalSearch().Held());
        QElapsedTimer clock;
        clock.start();
        form.reset();
        QVERIFY(clock.elapsed() < 2000);
    }

    void copyAsWritesTheShownResultInEachNotation() {
        LoadCells("11100111");
        form->MemoMinimalSop->Click();
        WaitForResult();
        core::TExactMinimizer minimizer;
        const std::vector<core::TTerm> minimal =
            minimizer.Minimize(core::Table, 3, core::TResultForm::rfSumOfProducts).Terms;
        QCOMPARE(static_cast<int>(minimal.size()), 3);
        const core::TNotation notations[] = {core::TNotation::nPlain, core::TNotation::nUnicode,
                                              core::TNotation::nLatex, core::TNotation::nC, core::TNotation::nPython};
        for (int i = 0; i < 5; ++i) {
            QGuiApplication::clipboard()->clear();
            ChooseCopyAs(i);
            QCOMPARE(QGuiApplication::clipboard()->text(),
                     QString::fromStdString(core::WriteExpression(minimal, 3, core::TResultForm::rfSumOfProducts,
                                                                  true, notations[i])));
        }
        QCOMPARE(QGuiApplication::clipboard()->text(), "a and b or not a and not c or not b and c");
        // The hardware languages copy a whole module of the result.
        core::TModule module;
        module.NumInputs = 3;
        module.Outputs.push_back({"y", minimal, true});
        for (const auto &[index, notation] : {std::pair{5, core::TNotation::nVerilog}, std::pair{6, core::TNotation::nVhdl}}) {
            QGuiApplication::clipboard()->clear();
            ChooseCopyAs(index);
            QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(core::WriteModule(module, notation)));
        }
        QVERIFY(QGuiApplication::clipboard()->text().contains("y <= (a and b) or (not a and not c) or (not b and c);"));

        // A button's result is copied as well; an edit leaves it as shown.
        Press(form->Button3);
        const QString shown = MemoText();
        probe::List(*form)->setFocus();
        QTest::mouseClick(probe::List(*form)->viewport(), Qt::LeftButton, {},
                          probe::List(*form)->visualItemRect(probe::List(*form)->item(0)).center());
        QCOMPARE(MemoText(), shown);
        ChooseCopyAs(0);
        QCOMPARE(QGuiApplication::clipboard()->text(), shown);
    }
};

QTEST_MAIN(MinimalResultTest)
#include "MinimalResultTest.moc"
