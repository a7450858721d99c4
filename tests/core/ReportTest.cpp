#include "Notation.h"
#include "RandomTable.h"
#include "TruthTable.h"
#include "Working.h"
#include "WorkingReport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

using namespace core;

namespace {

struct Sample {
    const char *name;
    std::vector<std::uint8_t> cells;
    int n;
    TResultForm form;
    TWorkingKind kind;
};

std::vector<std::uint8_t> Cells(const std::string &text) {
    std::vector<std::uint8_t> cells;
    for (const char c : text)
        cells.push_back(c == '1' ? cvTrue : c == '0' ? cvFalse : cvDontCare);
    return cells;
}

// N = 2, 4, 6 and 8, both kinds and forms, don't-cares, and a constant.
std::vector<Sample> Samples() {
    std::mt19937 random(23);
    std::vector<std::uint8_t> six(64), eight(256);
    reference::FillRandomCells(random, six.data(), 64, 50, 10);
    reference::FillRandomCells(random, eight.data(), 256, 50, 10);
    return {
        {"two", Cells("0111"), 2, TResultForm::rfSumOfProducts, TWorkingKind::wkGreedy},
        {"four", Cells("1111111111100111"), 4, TResultForm::rfSumOfProducts, TWorkingKind::wkMinimal},
        {"four-pos", Cells("1?01110011101000"), 4, TResultForm::rfProductOfSums, TWorkingKind::wkGreedy},
        {"six", six, 6, TResultForm::rfSumOfProducts, TWorkingKind::wkMinimal},
        {"eight", eight, 8, TResultForm::rfProductOfSums, TWorkingKind::wkMinimal},
        {"constant", Cells("11111111"), 3, TResultForm::rfSumOfProducts, TWorkingKind::wkMinimal},
    };
}

TWorking Build(const Sample &s) {
    TWorkingBuilder builder;
    return builder.Build(s.cells.data(), s.n, s.form, s.kind);
}

// A fresh folder for one test's files.
std::filesystem::path Folder(const std::string &name) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("boolean-report-" + name + "-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    return folder;
}

void Write(const std::filesystem::path &path, const std::string &text) {
    std::ofstream(path, std::ios::binary) << text;
}

bool Have(const char *tool) {
    return std::system((std::string("command -v ") + tool + " > /dev/null 2>&1").c_str()) == 0;
}

std::string Expression(const TWorking &w, const std::vector<int> &primes, TNotation notation) {
    std::vector<TTerm> terms;
    for (const int p : primes)
        terms.push_back(w.Primes[p].Term);
    return WriteExpression(terms, w.NumVars, w.Form, w.ConstantOne, notation);
}

}  // namespace

// Every format says what the working holds: each prime, each essential
// row, each minimal solution and the result.
TEST(Report, EveryFormatCarriesTheWorking) {
    for (const Sample &s : Samples()) {
        SCOPED_TRACE(s.name);
        const TWorking w = Build(s);
        for (const TReportFormat format :
             {TReportFormat::rpText, TReportFormat::rpMarkdown, TReportFormat::rpLatex, TReportFormat::rpHtml}) {
            SCOPED_TRACE(ReportFormatName(format));
            const std::string report = WriteWorkingReport(w, format);
            const TNotation notation = format == TReportFormat::rpLatex ? TNotation::nLatex : TNotation::nPlain;
            for (std::size_t p = 0; p < w.Primes.size(); ++p)
                EXPECT_NE(report.find(PrimeName(static_cast<int>(p))), std::string::npos);
            for (const TEssentialPrime &e : w.Essentials)
                EXPECT_NE(report.find("only it covers row " + std::to_string(e.Row) + " ("), std::string::npos);
            for (const std::vector<int> &solution : w.Minimal.Solutions)
                EXPECT_NE(report.find(Expression(w, solution, notation)), std::string::npos);
            EXPECT_NE(report.find(Expression(w, w.Result, notation)), std::string::npos);
            if (s.n <= TWorking::MaxCombinationVars && !w.Constant) {
                EXPECT_NE(report.find("Column 1"), std::string::npos);
            }
        }
    }
}

// Every line of a Markdown table has as many cells as its header.
TEST(Report, MarkdownTablesKeepTheirColumns) {
    for (const Sample &s : Samples()) {
        SCOPED_TRACE(s.name);
        const std::string report = WriteWorkingReport(Build(s), TReportFormat::rpMarkdown);
        std::size_t at = 0, columns = 0, tables = 0;
        while (at < report.size()) {
            const std::size_t end = report.find('\n', at);
            const std::string line = report.substr(at, end - at);
            at = end == std::string::npos ? report.size() : end + 1;
            if (line.empty() || line[0] != '|') {
                columns = 0;
                continue;
            }
            std::size_t bars = 0;
            for (std::size_t i = 0; i < line.size(); ++i)
                bars += line[i] == '|' && (i == 0 || line[i - 1] != '\\');
            if (columns == 0) {
                columns = bars;
                ++tables;
            }
            EXPECT_EQ(bars, columns) << line;
        }
        EXPECT_GT(tables, 0u);
    }
}

TEST(Report, HtmlIsWellFormed) {
    if (!Have("xmllint"))
        GTEST_SKIP() << "xmllint is not installed (Debian's libxml2-utils): the HTML reports are not checked";
    const std::filesystem::path folder = Folder("html");
    for (const Sample &s : Samples()) {
        const std::filesystem::path file = folder / (std::string(s.name) + ".html");
        const std::string report = WriteWorkingReport(Build(s), TReportFormat::rpHtml);
        Write(file, report);
        EXPECT_EQ(report.find("http:", report.find("</html")), std::string::npos);
        EXPECT_EQ(report.find("src="), std::string::npos) << "no outside resources";
        EXPECT_EQ(std::system(("xmllint --noout " + file.string()).c_str()), 0) << file;
    }
    std::filesystem::remove_all(folder);
}

TEST(Report, LatexCompiles) {
    if (!Have("pdflatex"))
        GTEST_SKIP() << "pdflatex is not installed (Debian's texlive-latex-base, texlive-science, "
                        "texlive-pictures, texlive-latex-extra): the LaTeX reports are not compiled";
    const std::filesystem::path folder = Folder("latex");
    for (const Sample &s : Samples()) {
        SCOPED_TRACE(s.name);
        const std::string name = s.name;
        Write(folder / (name + ".tex"), WriteWorkingReport(Build(s), TReportFormat::rpLatex));
        const std::string command = "cd " + folder.string() +
                                    " && pdflatex -interaction=nonstopmode -halt-on-error -no-shell-escape " + name +
                                    ".tex > " + name + ".out 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << "see " << (folder / (name + ".log"));
        EXPECT_TRUE(std::filesystem::exists(folder / (name + ".pdf")));
    }
    if (!HasFailure())
        std::filesystem::remove_all(folder);
}
