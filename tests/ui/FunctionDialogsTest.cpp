// Drives the "Function..." and "Check an answer..." dialogs through their
// real widgets, with the main window they set and check, on Qt's offscreen
// platform.
#include "AnswerCheckDialog.h"
#include "FunctionEntryDialog.h"
#include "WindowProbe.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QScreen>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>

#include <memory>

namespace {

// Sends key and mouse events to the two dialogs and compares what their labels and lists then
// show, and what reached the table. A test opens a dialog with its shortcut in the main window,
// enters a text in its line and reads the result back from the dialog, the window or core::Table.
// That table is shared by the whole program, so a test starts from a new window and sets up the
// rows it needs. The accessors give null until a dialog is first opened, so the opening helpers
// have to run before a dialog is used. After a dialog closes, the main window must be made active
// again before it is sent a shortcut.
QString Cells(int n) {
    QString text;
    for (int row = 0; row < (1 << n); ++row)
        text += core::CellMark(core::Table[row]);
    return text;
}

// The texts keep the list's order, so a comparison checks the order too. An empty list gives an
// empty QStringList, which the data rows write as QStringList{}.
QStringList Items(const QListWidget *list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

}  // namespace

// Qt Test runs the private slots as tests, apart from init, cleanup and those ending in _data. The
// helpers therefore stay above that section: a helper without parameters, such as OpenEntry, would
// otherwise run as a test of its own.
class FunctionDialogsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TFrmBoolean> form;

    // Null before the first opening. After closing it still gives the dialog, now hidden, so ask
    // isVisible() whether it is open and not whether the pointer is set.
    windows::FunctionEntryDialog *Entry() const {
        return dynamic_cast<windows::FunctionEntryDialog *>(form->FunctionEntry());
    }
    windows::AnswerCheckDialog *Checker() const { return dynamic_cast<windows::AnswerCheckDialog *>(form->AnswerCheck()); }

    void Activate() {
        // The offscreen platform leaves no window active after one closes.
        // A dialog of the window that is active makes the window count as
        // active too: wait for the window itself.
        form->Widget()->activateWindow();
        // Polls while events are handled, since activation may arrive some time after the request.
        QTRY_COMPARE(QApplication::activeWindow(), form->Widget());
    }

    // Ctrl+E in the main window, as a user opens it.
    void OpenEntry() {
        Activate();
        QTest::keyClick(form->Widget(), Qt::Key_E, Qt::ControlModifier);
        // The shortcut creates the dialog, so this check comes before the lines that dereference
        // it.
        QVERIFY(Entry());
        // Keys and clicks sent after this reach a window that is on the screen and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(Entry()));
        QVERIFY(Entry()->isVisible());
    }

    void OpenChecker() {
        Activate();
        QTest::keyClick(form->Widget(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(Checker());
        QVERIFY(QTest::qWaitForWindowExposed(Checker()));
    }

    // The table set as a paste sets it.
    void SetTable(const char *text) {
        // A text that cannot be read fails here and never reaches the form. The tests pass eight
        // marks, which make a table of N = 3.
        core::TReadFunction read;
        core::TReadError error;
        QVERIFY(core::ReadFunction(text, {}, read, error));
        form->SetFunction(read);
    }

    // Needs the checker open. The old answer is deleted first, so a second call replaces the text
    // instead of adding to it, and the last comparison catches a key that the line did not take.
    void TypeAnswer(const QString &answer) {
        QLineEdit *line = Checker()->answerLine();
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Delete);
        QTest::keyClicks(line, answer);
        QCOMPARE(line->text(), answer);
    }

private slots:
    void init() {
        // The form is empty here, as cleanup has reset it, and has to be set before the test goes
        // on.
        QVERIFY(probe::ShowActive(form));
        // The clipboard outlives the form, so a text copied by one test would still be there in
        // the next.
        QApplication::clipboard()->clear();
    }
    // Runs after each test and each data row, failed ones included. Dropping the form is what lets
    // a test begin with no dialog created yet.
    void cleanup() { form.reset(); }

    // ---- Function... ------------------------------------------------------

    void entryOpensWithItsKeyOnAnEmptyLine() {
        // The dialog does not exist until its shortcut is first used.
        QVERIFY(!Entry());
        OpenEntry();
        QCOMPARE(Entry()->windowTitle(), "Function");
        QCOMPARE(Entry()->line()->text(), "");
        QVERIFY(!Entry()->okButton()->isEnabled());
        QCOMPARE(Entry()->feedback()->text(), "Nothing typed yet.");
        // The user can type at once, without a click into the line.
        QCOMPARE(QApplication::focusWidget(), Entry()->line());
        // In the form's menu, beside the map.
        QCOMPARE(form->MenuFunction->Enabled(), true);
    }

    // What was read, as it is typed (or pasted, for the texts that are not
    // ASCII or hold lines), with the window at N = 3.
    void entrySaysWhatWasRead_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QString>("feedback");
        // Also tells good texts from bad ones: -1 means that nothing is marked and that OK must be
        // enabled.
        QTest::addColumn<int>("markStart");   // the fault's place in the line, UTF-16
        QTest::addColumn<int>("markLength");
        // Eight marks are 2^3 rows, hence N = 3. The 1s are at rows 1, 3, 5, 6 and 7.
        QTest::newRow("column") << "01010111" << false
                                << "An output column of N = 3, the letters a, b, c.\n5 ones, 0 don't-cares and 3 zeros."
                                << -1 << 0;
        // z gives the four odd rows and x'y adds row 2 (010), which makes 5 ones. The letters
        // follow the order of the names in the header.
        QTest::newRow("header renames") << "f(x,y,z) = x'y + z" << false
                                        << "An expression of N = 3, the letters a, b, c.\n"
                                           "Names read as letters: x is a, y is b, z is c.\n"
                                           "5 ones, 0 don't-cares and 3 zeros."
                                        << -1 << 0;
        // The highest index, 3, would fit in two variables. The window's N decides instead, so the
        // count is over 8 rows: 1 and 3 are ones, 0 is free and 5 are left as zeros.
        QTest::newRow("list takes the window's N")
            << "m(1,3) d(0)" << false
            << "An index list of N = 3, the letters a, b, c.\n2 ones, 1 don't-care and 5 zeros." << -1 << 0;
        // c is not named but still counts: a + b is 0 at rows 0 and 1 alone, which leaves 6 ones
        // of 8.
        QTest::newRow("expression takes the window's N")
            << "a + b" << false << "An expression of N = 3, the letters a, b, c.\n6 ones, 0 don't-cares and 2 zeros."
            << -1 << 0;
        // A column carries its own N, here 4 marks for N = 2. As that differs from the window's,
        // the feedback gains a line saying what OK will change.
        QTest::newRow("column of another N") << "0110" << false
                                             << "An output column of N = 2, the letters a, b.\n"
                                                "2 ones, 0 don't-cares and 2 zeros.\nOK sets N to 2 (it is 3 now)."
                                             << -1 << 0;
        // Pasted because the text holds a line break, and Enter in the line would press OK instead
        // of adding one.
        QTest::newRow("pasted rows") << "0 1\n1 ?" << true
                                     << "Rows of a table of N = 1, the letter a.\n1 one, 1 don't-care and 0 zeros.\n"
                                        "OK sets N to 1 (it is 3 now)."
                                     << -1 << 0;
        // The message counts columns from 1 and the mark from 0, so column 5 is start 4.
        QTest::newRow("unclosed bracket") << "a + (b" << false << "column 5: '(' without ')' in \"a + (b\"" << 4 << 1;
        QTest::newRow("not a mark") << "01z1" << false
                                    << "column 3: 'z' is not 0, 1 or a don't-care (?, x, X, -) in \"01z1\"" << 2 << 1;
        // ¬ is two bytes of UTF-8 and one unit of UTF-16: the mark is on the bracket.
        QTest::newRow("after a character of two bytes")
            << QString::fromUtf8("¬a + (b") << true << QString::fromUtf8("column 6: '(' without ')' in \"¬a + (b\"")
            << 5 << 1;
    }
    void entrySaysWhatWasRead() {
        QFETCH(QString, text);
        QFETCH(bool, paste);
        QFETCH(QString, feedback);
        QFETCH(int, markStart);
        QFETCH(int, markLength);
        OpenEntry();
        if (paste) {
            // Goes through the line's own Ctrl+V, so the paste takes the user's path and not a
            // call to setText.
            QApplication::clipboard()->setText(text);
            QTest::keyClick(Entry()->line(), Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(Entry()->line(), text);
        }
        // The line keeps the text unchanged, line breaks included, so the mark's offsets can be
        // applied to it.
        QCOMPARE(Entry()->line()->text(), text);
        QCOMPARE(Entry()->feedback()->text(), feedback);
        QCOMPARE(Entry()->okButton()->isEnabled(), markStart < 0);
        // For "¬a + (b" the bracket is at byte 6 but at unit 5. A mark placed by bytes would fall
        // on the b.
        QCOMPARE(Entry()->markedSpan().start, markStart);
        QCOMPARE(Entry()->markedSpan().length, markLength);
        // The marked part has to be the faulty character itself. The header row holds a z as well,
        // but it has no mark and does not get here.
        if (markStart >= 0)
            QCOMPARE(Entry()->line()->text().mid(markStart, markLength), text.contains('z') ? "z" : "(");
        // The same words are set on the line, where a screen reader finds them while the focus
        // stays there.
        QCOMPARE(Entry()->line()->accessibleDescription(), feedback);
    }

    // Enter sets the table and N as one step, which one Ctrl+Z takes back.
    void enterSetsTheTableAndOneUndoTakesItBack() {
        form->EditRow(5, false);  // a table of its own before: row 5 is 1
        // Kept to show that the second undo brings back the earlier table and not merely a clear
        // one.
        const probe::Cells before = probe::TableNow();
        OpenEntry();
        QTest::keyClicks(Entry()->line(), "m(1,2) d(0)");
        QCOMPARE(Entry()->line()->text(), "m(1,2) d(0)");
        // At N = 3, the window's: rows 1 and 2 of 8.
        QTest::keyClick(Entry()->line(), Qt::Key_Return);
        QVERIFY(!Entry()->isVisible());
        QCOMPARE(form->NumVars(), 3);
        // Row 0 is the d index and rows 1 and 2 are the m indexes; the other five are 0.
        QCOMPARE(Cells(3), "?1100000");

        OpenEntry();  // on an empty line again
        QCOMPARE(Entry()->line()->text(), "");
        QTest::keyClicks(Entry()->line(), "0110");
        // The first text was set with Enter in the line, this one with the button, so both ways
        // are covered.
        QTest::keyClick(Entry()->okButton(), Qt::Key_Space);  // the OK button, pressed
        QVERIFY(!Entry()->isVisible());
        QCOMPARE(form->NumVars(), 2);
        QCOMPARE(probe::NumVarsShown(*form), "2");
        QCOMPARE(Cells(2), "0110");
        QCOMPARE(probe::Rows(*form), (QStringList{"00 0", "01 1", "10 1", "11 0"}));

        // The dialog has just closed and may have left no window active, and the shortcuts below
        // need the main window active.
        Activate();
        QTest::keyClick(form->Widget(), Qt::Key_Z, Qt::ControlModifier);
        // One Ctrl+Z brings back both N = 3 and the eight cells. If N and the table were two
        // steps, one of these two comparisons would fail.
        QCOMPARE(form->NumVars(), 3);
        QCOMPARE(Cells(3), "?1100000");
        QTest::keyClick(form->Widget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(probe::TableNow(), before);
        QCOMPARE(Cells(3), "00000100");
        // Two redos replay both entries, ending at the table and the N of the second.
        QTest::keyClick(form->Widget(), Qt::Key_Y, Qt::ControlModifier);
        QTest::keyClick(form->Widget(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(form->NumVars(), 2);
        QCOMPARE(Cells(2), "0110");
    }

    // Esc and Cancel change nothing, and leave no undo step.
    void escapeAndCancelChangeNothing_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Esc") << true;
        QTest::newRow("Cancel") << false;
    }
    void escapeAndCancelChangeNothing() {
        QFETCH(bool, escape);
        // Gives the undo list a step from before the dialog, which the last lines use to detect an
        // extra one.
        form->EditRow(2, false);
        const probe::Cells before = probe::TableNow();
        const bool couldUndo = form->MenuUndo->Enabled();
        OpenEntry();
        // A text that could be set, and of another N, so that if it were set by mistake both N and
        // the table would show it.
        QTest::keyClicks(Entry()->line(), "0110");
        if (escape) {
            QTest::keyClick(Entry()->line(), Qt::Key_Escape);
        } else {
            // Found by its caption, so this depends on the dialog's English text.
            QPushButton *cancel = nullptr;
            for (QPushButton *button : Entry()->findChildren<QPushButton *>())
                if (button->text() == "Cancel")
                    cancel = button;
            QVERIFY(cancel);
            QTest::mouseClick(cancel, Qt::LeftButton);
        }
        QVERIFY(!Entry()->isVisible());
        QCOMPARE(form->NumVars(), 3);
        QCOMPARE(probe::TableNow(), before);
        QCOMPARE(form->MenuUndo->Enabled(), couldUndo);
        Activate();
        QTest::keyClick(form->Widget(), Qt::Key_Z, Qt::ControlModifier);  // undoes the click, not the entry
        // Had the dialog left a step of its own, this undo would have taken that one back and row
        // 2 would still be 1.
        QCOMPARE(Cells(3), "00000000");
    }

    // OK stays disabled while the text is bad, and Enter does nothing then.
    void aBadTextCannotBeSet() {
        OpenEntry();
        QTest::keyClicks(Entry()->line(), "a + (b");
        QVERIFY(!Entry()->okButton()->isEnabled());
        QTest::keyClick(Entry()->line(), Qt::Key_Return);
        QVERIFY(Entry()->isVisible());
        QCOMPARE(Cells(3), "00000000");
        // The bracket completes the text to a + (b), which has to enable OK and remove the mark
        // without reopening the dialog.
        QTest::keyClicks(Entry()->line(), ")");
        QVERIFY(Entry()->okButton()->isEnabled());
        QCOMPARE(Entry()->markedSpan().start, -1);
        QTest::keyClick(Entry()->line(), Qt::Key_Return);
        QVERIFY(!Entry()->isVisible());
        // a + b over three letters: 0 at rows 0 and 1, 1 from row 2 on.
        QCOMPARE(Cells(3), "00111111");
    }

    // Up and Down walk the texts set before, newest first, and back to the
    // line being typed.
    void upAndDownWalkTheHistory() {
        // The first text is set again at the end, to show that a repeated text moves to the newest
        // place instead of being listed twice.
        for (const char *text : {"0110", "m(1)", "0110"}) {
            OpenEntry();
            QTest::keyClicks(Entry()->line(), text);
            QTest::keyClick(Entry()->line(), Qt::Key_Return);
            QVERIFY(!Entry()->isVisible());
        }
        QCOMPARE(Entry()->history(), (QStringList{"m(1)", "0110"}));  // each once, the last set last
        OpenEntry();
        QLineEdit *line = Entry()->line();
        QCOMPARE(line->text(), "");
        // An unfinished line. The first Up has to keep it aside so that Down can bring it back.
        QTest::keyClicks(line, "ab");
        QTest::keyClick(line, Qt::Key_Up);
        QCOMPARE(line->text(), "0110");
        // A text brought back is read like a typed one, so the feedback follows it.
        QVERIFY(Entry()->feedback()->text().startsWith("An output column of N = 2"));
        QTest::keyClick(line, Qt::Key_Up);
        QCOMPARE(line->text(), "m(1)");
        QTest::keyClick(line, Qt::Key_Up);
        // The walk stops at the oldest text and does not wrap round.
        QCOMPARE(line->text(), "m(1)");  // the oldest
        QTest::keyClick(line, Qt::Key_Down);
        QCOMPARE(line->text(), "0110");
        QTest::keyClick(line, Qt::Key_Down);
        QCOMPARE(line->text(), "ab");  // the line as it was typed
        QTest::keyClick(line, Qt::Key_Down);
        QCOMPARE(line->text(), "ab");
        QTest::keyClick(line, Qt::Key_Escape);
    }

    // ---- Check an answer... -----------------------------------------------

    void checkOpensWithItsKey() {
        QVERIFY(!Checker());
        OpenChecker();
        QCOMPARE(Checker()->windowTitle(), "Check an answer");
        QCOMPARE(Checker()->verdictLabel()->text(), "Nothing typed yet.");
        QVERIFY(form->MenuCheckAnswer->Enabled());
    }

    // Each verdict, and the cost against the minimum once its search ended.
    void checkSaysWhatIsWrong_data() {
        // A row gives the table, the answer and what the dialog must then show: verdict, differing
        // rows, remarks on the terms and cost.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("terms");
        QTest::addColumn<QString>("cost");
        const QString equal = "Equal to the table on every 0 and 1 row (the don't-care rows are free).";
        // c covers rows 1, 3, 5 and 7, and ab covers 6 and 7: together the five 1s, with 1 + 2
        // literals.
        QTest::newRow("equal") << "01010111" << "c + ab" << equal << QStringList{}
                               << QStringList{"Every term is a prime implicant and none is redundant."}
                               << "yours: 2 terms, 3 literals; the minimum: 2 terms, 3 literals";
        // The same table, whose minimum is 4 literals here and not 3: the answer is measured
        // against the minimum of its own form. a+c is 0 at rows 0 and 2, b+c at rows 0 and 4,
        // which are the three 0s.
        QTest::newRow("equal, product of sums")
            << "01010111" << "(a+c)(b+c)" << equal << QStringList{}
            << QStringList{"Every sum is a prime implicate and none is redundant."}
            << "yours: 2 terms, 4 literals; the minimum: 2 terms, 4 literals";
        // The free row 4 lets a cover rows 4 to 7, so one literal does where the table above needs
        // ab.
        QTest::newRow("don't-cares are free") << "0101?111" << "c + a" << equal << QStringList{}
                                              << QStringList{"Every term is a prime implicant and none is redundant."}
                                              << "yours: 2 terms, 2 literals; the minimum: 2 terms, 2 literals";
        // a covers rows 4 to 7, and row 4 is a 0. The answer costs less than the minimum because
        // it is not equal to the table.
        QTest::newRow("not an implicant")
            << "01010111" << "c + a"
            << "Not equal to the table: 1 row differs. A click on it selects it in the table."
            << QStringList{"row 4 (100): yours gives 1, the table says 0"}
            << QStringList{"term 2, a: not an implicant: it covers row 4 (100), where the table says 0"}
            << "yours: 2 terms, 2 literals; the minimum: 2 terms, 3 literals";
        // The terms are judged apart from the verdict: ab misses three 1s, yet it covers no 0 and
        // cannot grow, so it gets no complaint.
        QTest::newRow("rows missing")
            << "01010111" << "ab"
            << "Not equal to the table: 3 rows differ. A click on one selects it in the table."
            << QStringList{"row 1 (001): yours gives 0, the table says 1", "row 3 (011): yours gives 0, the table says 1",
                           "row 5 (101): yours gives 0, the table says 1"}
            << QStringList{"Every term is a prime implicant and none is redundant."}
            << "yours: 1 term, 2 literals; the minimum: 2 terms, 3 literals";
        // ab/c covers row 6 alone. Without /c it takes in row 7 too, which is also a 1, so it can
        // grow.
        QTest::newRow("not prime") << "01010111" << "c + ab/c" << equal << QStringList{}
                                   << QStringList{"term 2, ab/c: not prime: it grows into ab"}
                                   << "yours: 2 terms, 4 literals; the minimum: 2 terms, 3 literals";
        // ab + a'c: bc, their consensus, is prime but redundant.
        QTest::newRow("redundant") << "01010011" << "ab + /ac + bc" << equal << QStringList{}
                                   << QStringList{"term 3, bc: redundant: the other terms cover all the 1s it covers"}
                                   << "yours: 3 terms, 6 literals; the minimum: 2 terms, 4 literals";
        // No two 1s of a parity table differ in one letter, so none can be joined: four terms of
        // three literals. An xor has no list of terms to judge, hence the empty list.
        QTest::newRow("renamed, any expression")
            << "01101001" << "x xor y xor z"
            << equal + " Names read as letters: x is a, y is b, z is c." << QStringList{} << QStringList{}
            << "Neither a sum of products nor a product of sums, so its terms are not checked. The minimal sum of "
               "products: 4 terms, 12 literals.";
    }
    void checkSaysWhatIsWrong() {
        QFETCH(QString, table);
        QFETCH(QString, answer);
        QFETCH(QString, verdict);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, terms);
        QFETCH(QString, cost);
        SetTable(table.toUtf8().constData());
        OpenChecker();
        TypeAnswer(answer);
        // Compared without waiting: verdict, rows and terms do not depend on the search.
        QCOMPARE(Checker()->verdictLabel()->text(), verdict);
        QCOMPARE(Items(Checker()->rowList()), rows);
        QCOMPARE(Items(Checker()->termList()), terms);
        // The minimum comes from a search off the window's thread.
        QTRY_VERIFY(!Checker()->searching());
        // The cost has its final wording once the minimum is known, so this is checked before the
        // text.
        QVERIFY(Checker()->check() && Checker()->check()->HasMinimum);
        QCOMPARE(Checker()->costLabel()->text(), cost);
    }

    // "searching…" until the search ends; the window answers meanwhile.
    void theMinimumIsSearchedBesideTheWindow() {
        SetTable("01010111");
        OpenChecker();
        // Has to come before the typing that starts the search. For a table this small the search
        // could otherwise end before the next lines look at it.
        Checker()->search().HoldAtStep(0);
        TypeAnswer("c + a");
        QVERIFY(Checker()->searching());
        QCOMPARE(Checker()->costLabel()->text(), "yours: 2 terms, 2 literals; the minimum: searching…");
        QCOMPARE(Checker()->rowList()->count(), 1);  // the rest is there already
        Checker()->search().ReleaseHold();
        QTRY_VERIFY(!Checker()->searching());
        QTRY_COMPARE(Checker()->costLabel()->text(), "yours: 2 terms, 2 literals; the minimum: 2 terms, 3 literals");
    }

    // A click on a differing row, or on a term's wrong row, selects that row
    // in the main window's list and changes nothing.
    void aClickOnARowSelectsItInTheList() {
        SetTable("01010111");
        OpenChecker();
        TypeAnswer("c + a + /a/b/c");
        // /a/b/c covers row 0 and a covers row 4, both of them 0 in the table.
        QCOMPARE(Items(Checker()->rowList()),
                 (QStringList{"row 0 (000): yours gives 1, the table says 0", "row 4 (100): yours gives 1, the table says 0"}));
        QListWidget *rowList = Checker()->rowList();
        // The event goes to the viewport, the widget in which the list's items take their clicks.
        QTest::mouseClick(rowList->viewport(), Qt::LeftButton, {}, rowList->visualItemRect(rowList->item(1)).center());
        QCOMPARE(form->LBoxTable->ItemIndex(), 4);
        QTest::mouseClick(rowList->viewport(), Qt::LeftButton, {}, rowList->visualItemRect(rowList->item(0)).center());
        // Leaves the selection on row 0, so the click on the term below has to move it back to 4
        // to pass.
        QCOMPARE(form->LBoxTable->ItemIndex(), 0);
        QListWidget *termList = Checker()->termList();
        // The first item is term 2: term 1, c, has no fault and gets no line, so an item's index
        // is not its term's number.
        QCOMPARE(termList->item(0)->text(), "term 2, a: not an implicant: it covers row 4 (100), where the table says 0");
        QTest::mouseClick(termList->viewport(), Qt::LeftButton, {}, termList->visualItemRect(termList->item(0)).center());
        QCOMPARE(form->LBoxTable->ItemIndex(), 4);
        QCOMPARE(Cells(3), "01010111");
    }

    // An edit of the table while it is open checks the answer again.
    void itFollowsEditsOfTheTable() {
        SetTable("01010111");
        OpenChecker();
        TypeAnswer("c + ab");
        QCOMPARE(Checker()->rowList()->count(), 0);
        form->EditRow(0, false);  // row 0 becomes 1
        // Compared at once: the answer is checked again during the edit itself, and only the
        // minimum has to be waited for.
        QCOMPARE(Items(Checker()->rowList()), QStringList{"row 0 (000): yours gives 0, the table says 1"});
        QTRY_VERIFY(!Checker()->searching());
        // Row 0 needs a third term, such as /a/b for rows 0 and 1: c + ab + /a/b has 5 literals.
        QCOMPARE(Checker()->costLabel()->text(), "yours: 2 terms, 3 literals; the minimum: 3 terms, 5 literals");
        Activate();
        QTest::keyClick(form->Widget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Cells(3), "01010111");
        QCOMPARE(Checker()->rowList()->count(), 0);
        // A change of N too: the answer is now over 4 letters.
        probe::Press(form->Button1);
        QCOMPARE(form->NumVars(), 4);
        QVERIFY(Checker()->rowList()->count() > 0);
        // Four digits in the brackets show that the rows are named over the new N and are not left
        // from N = 3.
        QVERIFY(QRegularExpression("^row \\d+ \\([01]{4}\\): ").match(Checker()->rowList()->item(0)->text()).hasMatch());
    }

    // Both open within the screen's room, a small one at scale 2 too, with
    // their texts unclipped: each label as high as its wrapped text needs.
    void theDialogsFitTheScreen() {
        SetTable("01010111");
        OpenChecker();
        // Wrong at rows 0 and 4 and with faulty terms too, so that the labels and both lists have
        // something to show.
        TypeAnswer("c + a + /a/b/c + ab/c");
        const QRect room = Checker()->screen()->availableGeometry();
        // The null stands for the entry dialog, which is opened on the second pass, after the
        // checker has closed.
        for (QDialog *dialog : {static_cast<QDialog *>(Checker()), static_cast<QDialog *>(nullptr)}) {
            if (!dialog) {
                Checker()->close();
                OpenEntry();
                QTest::keyClicks(Entry()->line(), "f(x,y,z) = x'y + z");
                dialog = Entry();
            }
            QVERIFY(dialog->isVisible());
            // A window's layout keeps it from shrinking below this size, so a hint larger than the
            // room could not be made to fit by resizing.
            QVERIFY2(dialog->minimumSizeHint().width() <= room.width() &&
                         dialog->minimumSizeHint().height() <= room.height(),
                     qPrintable(QString("%1x%2 in %3x%4")
                                    .arg(dialog->minimumSizeHint().width())
                                    .arg(dialog->minimumSizeHint().height())
                                    .arg(room.width())
                                    .arg(room.height())));
            QVERIFY(dialog->width() <= room.width() && dialog->height() <= room.height());
            for (QLabel *label : dialog->findChildren<QLabel *>()) {
                if (!label->isVisible() || label->text().isEmpty())
                    continue;
                // Asks for the height that the text needs when wrapped at the label's present
                // width; a lower label would cut off its last lines.
                QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(label->text()));
            }
        }
    }

    void aBadAnswerIsMarked() {
        OpenChecker();
        TypeAnswer("c + (ab");
        QCOMPARE(Checker()->verdictLabel()->text(), "column 5: '(' without ')' in \"c + (ab\"");
        // Column 5 in the message is start 4 in the line, one character long.
        QCOMPARE(Checker()->markedSpan(), (windows::TextSpan{4, 1}));
        // On the way the line read "c", an answer that can be checked. Its results must not stay
        // once the text is bad.
        QCOMPARE(Checker()->rowList()->count(), 0);
        QCOMPARE(Checker()->termList()->count(), 0);
        QCOMPARE(Checker()->costLabel()->text(), "");
    }
};

// Supplies a main() that creates the QApplication the widgets need and runs the slots above.
QTEST_MAIN(FunctionDialogsTest)
#include "FunctionDialogsTest.moc"
