#include "Arguments.h"
#include "WindowOptions.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

using namespace cli;
using core::TNotation;
using core::TResultForm;

namespace {

bool Parse(std::initializer_list<const char *> words, TOptions &options, std::string &error) {
    std::vector<const char *> argv = {"boolean-simplifier"};
    argv.insert(argv.end(), words.begin(), words.end());
    return ParseArguments(static_cast<int>(argv.size()), argv.data(), options, error);
}

// The tables in order, an expression marked "-e:".
std::string Joined(const std::vector<TTableArgument> &tables) {
    std::string text;
    for (const TTableArgument &t : tables)
        text += (text.empty() ? "" : " ") + (t.Expression ? "-e:" + t.Text : t.Text);
    return text;
}

}  // namespace

TEST(Arguments, ReadsTheFileAndNameOptions) {
    TOptions options;
    std::string error;
    ASSERT_TRUE(Parse({"--format=pla", "f.pla", "--output-format", "csv", "--names", "x1,y,a[0]"}, options, error))
        << error;
    EXPECT_EQ(options.InputFormat, TInputFormat::ifPla);
    EXPECT_EQ(options.OutputFormat, TOutputFormat::ofCsv);
    EXPECT_EQ(options.Names, (std::vector<std::string>{"x1", "y", "a[0]"}));
    EXPECT_EQ(Joined(options.Tables), "f.pla");
    EXPECT_FALSE(options.Shared);
    ASSERT_TRUE(Parse({"f.pla", "--shared", "--budget", "50"}, options, error)) << error;
    EXPECT_TRUE(options.Shared);
    EXPECT_FALSE(options.Minimal);
    EXPECT_EQ(options.Budget, 50);
    ASSERT_TRUE(Parse({"--format", "table", "--output-format=expression", "--notation", "vhdl", "-"}, options, error));
    EXPECT_EQ(options.InputFormat, TInputFormat::ifTable);
    EXPECT_EQ(options.OutputFormat, TOutputFormat::ofExpression);
    EXPECT_EQ(options.Notation, TNotation::nVhdl);
    EXPECT_TRUE(options.Names.empty());
}

TEST(Arguments, ReadsOptionsAnywhereAndKeepsTablesInOrder) {
    struct Case {
        std::initializer_list<const char *> words;
        const char *tables;
        TResultForm form;
        TNotation notation;
        int vars;
        bool minimal;
        std::int64_t budget;
    };
    const auto sop = TResultForm::rfSumOfProducts, pos = TResultForm::rfProductOfSums;
    const auto plain = TNotation::nPlain;
    const Case cases[] = {
        {{"01010111"}, "01010111", sop, plain, 0, false, 0},
        {{"0101", "--pos", "0001"}, "0101 0001", pos, plain, 0, false, 0},
        {{"--pos", "--sop", "01"}, "01", sop, plain, 0, false, 0},
        {{"--notation", "latex", "01"}, "01", sop, TNotation::nLatex, 0, false, 0},
        {{"--notation=python", "01"}, "01", sop, TNotation::nPython, 0, false, 0},
        {{"--notation=c", "--notation", "unicode", "01"}, "01", sop, TNotation::nUnicode, 0, false, 0},
        {{"--vars", "3", "m(1,3)"}, "m(1,3)", sop, plain, 3, false, 0},
        {{"--vars=8", "-"}, "-", sop, plain, 8, false, 0},
        {{"--minimal", "--budget", "1000", "01"}, "01", sop, plain, 0, true, 1000},
        {{"--budget=4503599627370496", "01"}, "01", sop, plain, 0, false, MaxBudget},
        // After "--" everything is a table, even what looks like an option.
        {{"--", "-1-1", "--pos"}, "-1-1 --pos", sop, plain, 0, false, 0},
        {{"-", "01", "-"}, "- 01 -", sop, plain, 0, false, 0},
        {{""}, "", sop, plain, 0, false, 0},
        {{"-e", "1", "0110", "--expr", "x y", "--expr=-"}, "-e:1 0110 -e:x y -e:-", sop, plain, 0, false, 0},
        // -e takes the next argument whatever it is; after "--" it is a table itself.
        {{"-e", "--pos", "--", "-e", "-x"}, "-e:--pos -e -x", sop, plain, 0, false, 0},
    };
    for (const Case &c : cases) {
        std::string words;
        for (const char *w : c.words)
            words += std::string(words.empty() ? "" : " ") + w;
        SCOPED_TRACE(words);
        TOptions options;
        std::string error;
        ASSERT_TRUE(Parse(c.words, options, error)) << error;
        EXPECT_EQ(Joined(options.Tables), c.tables);
        EXPECT_EQ(options.Form, c.form);
        EXPECT_EQ(options.Notation, c.notation);
        EXPECT_EQ(options.NumVars, c.vars);
        EXPECT_EQ(options.Minimal, c.minimal);
        EXPECT_EQ(options.Budget, c.budget);
        EXPECT_FALSE(options.Help || options.Version);
    }

    TOptions options;
    std::string error;
    ASSERT_TRUE(Parse({"-h"}, options, error));
    EXPECT_TRUE(options.Help);
    ASSERT_TRUE(Parse({"--steps", "--help"}, options, error));
    EXPECT_TRUE(options.Help);
    ASSERT_TRUE(Parse({"01", "--version"}, options, error));
    EXPECT_TRUE(options.Version);
    ASSERT_TRUE(Parse({"--budget", "9", "--check", "a'b + ab'", "0110", "--notation", "c"}, options, error)) << error;
    EXPECT_TRUE(options.Check);
    EXPECT_EQ(options.CheckAnswer, "a'b + ab'");
    EXPECT_EQ(options.CheckTable, "0110");
    EXPECT_TRUE(options.Tables.empty());
    EXPECT_EQ(options.Notation, TNotation::nC);
    EXPECT_EQ(options.Budget, 9);
}

TEST(Arguments, RejectsWhatItDoesNotKnow) {
    struct Case {
        std::initializer_list<const char *> words;
        const char *says;
    };
    const Case cases[] = {
        {{"-x"}, "unknown option '-x'"},
        {{"-1-1"}, "goes after --"},
        {{"--posix"}, "unknown option '--posix'"},
        {{"--version=2"}, "takes no value"},
        {{"--pos=1", "01"}, "--pos takes no value"},
        {{"--notation"}, "--notation needs a value"},
        {{"--notation", "rust", "01"}, "unknown notation 'rust'"},
        {{"--notation="}, "unknown notation ''"},
        {{"--vars", "9"}, "1 to 8"},
        {{"--vars", "0"}, "1 to 8"},
        {{"--vars", "-3"}, "1 to 8"},
        {{"--vars", "3x"}, "'3x'"},
        {{"--vars", "99999999999999999999999999999999999999"}, "1 to 8"},
        {{"--budget", "0"}, "--budget takes"},
        {{"--budget", "4503599627370497"}, "--budget takes"},
        {{"--budget", "1e6"}, "'1e6'"},
        {{"--budget"}, "needs a value"},
        {{"--\x01\xff"}, "'--\\x01\\xff'"},
        {{"--steps", "--format", "pdf", "01"}, "unknown format 'pdf'"},
        {{"--format", "latex", "01"}, "--format latex is for --steps"},
        {{"--steps", "01", "10"}, "--steps takes one TABLE"},
        {{"--steps", "-"}, "--steps takes one TABLE"},
        {{"--steps"}, "--steps takes one TABLE"},
        {{"--steps", "decoder.PLA"}, "--steps takes one TABLE, without a file's format"},
        {{"--steps", "--names", "x,y", "0110"}, "--steps takes one TABLE, without a file's format, --names"},
        {{"--names", "x,,y", "01"}, "'': a name is empty"},
        {{"--names", "a,b,c,d,e,f,g,h,i", "01"}, "more than 8 inputs"},
        {{"--names"}, "needs a value"},
        {{"--format", "PLA", "x"}, "unknown format 'PLA' (table, pla or csv; for --steps"},
        {{"--output-format=verilog", "x"}, "unknown output format 'verilog'"},
        {{"--output-format", "pla", "--pos", "01"}, "--pos cannot be written as a PLA"},
        {{"--shared", "--pos", "f.pla"}, "--shared writes sums of products that share their products, not --pos"},
        {{"--steps", "--shared", "01"}, "--steps shows the working of one output's own cover, not --shared"},
        {{"--output-format", "csv", "--notation", "plain", "01"}, "--notation writes expressions"},
        {{"-e"}, "-e needs a value"},
        {{"--expr"}, "--expr needs a value"},
        {{"--check"}, "--check needs two values: --check EXPR TABLE"},
        {{"--check", "a"}, "--check needs two values"},
        {{"--check=a", "01"}, "--check needs two values"},
        {{"--check", "a", "01", "10"}, "--check EXPR TABLE takes no other TABLE"},
        {{"01", "--check", "a", "01"}, "takes no other TABLE"},
        {{"--check", "a", "01", "--check", "b", "10"}, "--check is given twice"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.says);
        TOptions options;
        std::string error;
        EXPECT_FALSE(Parse(c.words, options, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line";
    }
}

TEST(Arguments, StepsTakeAFormat) {
    TOptions options;
    std::string error;
    ASSERT_TRUE(Parse({"--format=html", "--minimal", "--steps", "01"}, options, error)) << error;
    EXPECT_TRUE(options.Steps);
    EXPECT_TRUE(options.Minimal);
    EXPECT_EQ(options.Format, core::TReportFormat::rpHtml);
    ASSERT_TRUE(Parse({"--steps", "01"}, options, error)) << error;
    EXPECT_EQ(options.Format, core::TReportFormat::rpText);
}

TEST(Arguments, QtsWindowOptionsAloneStartTheWindow) {
    struct Case {
        std::vector<const char *> words;
        bool window;
    };
    const Case cases[] = {
        {{}, true},
        {{"-platform", "offscreen"}, true},
        {{"--platform", "offscreen", "-reverse"}, true},
        {{"-style", "Fusion", "-stylesheet", "a.qss", "-widgetcount"}, true},
        {{"-platform"}, true},  // Qt says what is missing
        {{"-fn", "Courier", "-bg", "white", "--title", "x y"}, true},
        {{"-style=Fusion", "-qmljsdebugger=port:1234", "-display", ":1"}, true},
        {{"-qmljsdebugger", "port:1234"}, false},  // Qt takes it only with '='
        {{"-reverse=1"}, false},
        {{"01010111"}, false},
        {{"-platform", "offscreen", "01010111"}, false},
        {{"-"}, false},
        {{"--help"}, false},
        {{"-h"}, false},
        {{"--version"}, false},
        {{"-platformx"}, false},
        {{"---platform", "offscreen"}, false},
        {{""}, false},
    };
    for (const Case &c : cases) {
        std::vector<const char *> argv = {"boolean-simplifier"};
        argv.insert(argv.end(), c.words.begin(), c.words.end());
        std::string words;
        for (const char *w : c.words)
            words += std::string(" ") + w;
        EXPECT_EQ(OnlyWindowOptions(static_cast<int>(argv.size()), argv.data()), c.window) << words;
    }

    // The window's start asks the same list whether the platform is chosen;
    // a value is never taken for an option.
    const std::pair<std::vector<const char *>, bool> platforms[] = {
        {{"-platform", "offscreen"}, true},
        {{"--display=:1"}, true},
        {{"-style", "Fusion", "-reverse"}, false},
        {{"-title", "-platform"}, false},
        {{"-platformtheme", "gtk3"}, false},
    };
    for (const auto &[words, chooses] : platforms) {
        std::vector<const char *> argv = {"boolean-simplifier"};
        argv.insert(argv.end(), words.begin(), words.end());
        EXPECT_EQ(ChoosesPlatform(static_cast<int>(argv.size()), argv.data()), chooses) << words.front();
    }
}
