#include "TableHistory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace core;

namespace {

// A state named by a letter: N and cell 0 tell the states apart.
TTableState State(char name, int n = 3) {
    TTableState state;
    state.NumVars = n;
    state.Cells[0] = static_cast<std::uint8_t>(name);
    return state;
}

char Name(const TTableState &state) { return static_cast<char>(state.Cells[0]); }

}  // namespace

// Each script is a run of operations on a history over states named by
// letters: a letter edits from the current state to that one, u undoes and
// r redoes. After each operation the current state's name is expected.
TEST(TableHistory, Scripts) {
    struct Case { const char *name; const char *script; const char *current; std::size_t limit; };
    const Case cases[] = {
        {"undo and redo one step", "Burr", "BAB" "B", 1000},
        {"undo past the start stays", "Buu", "BAA", 1000},
        {"redo with nothing undone stays", "Brr", "BBB", 1000},
        {"undo walks back in order", "BCDuuu", "BCDCBA", 1000},
        {"redo walks forward again", "BCDuuurrr", "BCDCBABCD", 1000},
        {"an edit drops the redo", "BCuuDr", "BCBADD", 1000},
        {"an edit to the same state is no step", "BBu", "BBA", 1000},
        {"the limit forgets the oldest", "BCDuuu", "BCDCBB", 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TTableHistory history(c.limit);
        TTableState current = State('A');
        std::string seen;
        for (const char *op = c.script; *op; ++op) {
            if (*op == 'u')
                history.Undo(current);
            else if (*op == 'r')
                history.Redo(current);
            else {
                const TTableState after = State(*op);
                history.Record(current, after);
                current = after;
            }
            seen += Name(current);
        }
        EXPECT_EQ(seen, std::string(c.current));
    }
}

TEST(TableHistory, StepsKeepNAndEveryCell) {
    TTableHistory history;
    TTableState before = State('A', 3);
    before.Cells[255] = cvDontCare;  // a cell above the rows shown
    TTableState after = before;
    after.NumVars = 8;
    history.Record(before, after);
    TTableState current = after;
    ASSERT_TRUE(history.Undo(current));
    EXPECT_EQ(current, before);
    EXPECT_FALSE(history.CanUndo());
    ASSERT_TRUE(history.Redo(current));
    EXPECT_EQ(current.NumVars, 8);
    EXPECT_EQ(current.Cells[255], cvDontCare);
}

TEST(TableHistory, KeepsAThousandSteps) {
    TTableHistory history;
    TTableState current = State('A', 1);
    std::vector<TTableState> states{current};
    for (int step = 1; step <= 1200; ++step) {
        TTableState next = current;
        next.Cells[step % TableSize] ^= 1;
        next.NumVars = 1 + step % 8;
        history.Record(current, next);
        current = next;
        states.push_back(current);
    }
    EXPECT_EQ(history.UndoCount(), TTableHistory::DefaultLimit);
    for (int back = 1; back <= 1000; ++back) {
        ASSERT_TRUE(history.Undo(current));
        ASSERT_EQ(current, states[states.size() - 1 - back]) << "undo " << back;
    }
    EXPECT_FALSE(history.Undo(current));
    EXPECT_EQ(history.RedoCount(), 1000u);
}

TEST(TableHistory, StateOfTheTableRoundTrips) {
    ClearTable();
    Table[0] = cvTrue;
    Table[200] = cvDontCare;
    const TTableState saved = CurrentTableState(5);
    ClearTable();
    EXPECT_EQ(RestoreTableState(saved), 5);
    EXPECT_EQ(Table[0], cvTrue);
    EXPECT_EQ(Table[200], cvDontCare);
    EXPECT_EQ(CurrentTableState(99).NumVars, 8);
}
