#pragma once

// A small document model for the reports a user hands in, and its four
// writers: plain text, Markdown, a complete LaTeX document and one HTML
// file with no outside resources. The content is built once (WorkingReport)
// and each writer only lays it out, so every format says the same.
#include "ExactMinimizer.h"
#include "Minimizer.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace core {

enum class TReportFormat { rpText, rpMarkdown, rpLatex, rpHtml };

// The names the command line takes: text, markdown, latex, html.
const char *ReportFormatName(TReportFormat Format);
// False, leaving Format as it was, when Name names no format.
bool ReportFormatFromName(std::string_view Name, TReportFormat &Format);

// A run of a paragraph or a table cell.
struct TSpan {
    enum class TKind {
        skText,  // words
        skCode,  // a row pattern or binary digits, in a fixed-width font
        skMath,  // an expression: Text as the window writes it, Latex for math mode
    };
    TKind Kind = TKind::skText;
    std::string Text;
    std::string Latex;
};
using TRun = std::vector<TSpan>;

TSpan Words(std::string Text);
TSpan Code(std::string Text);
TSpan Math(std::string Text, std::string Latex);

struct TReportCell {
    enum class TMark {
        mkNone,
        mkCover,      // the prime covers the row
        mkEssential,  // the prime covers the row, and no other prime does
    };
    TRun Content;
    TMark Mark = TMark::mkNone;
    bool Strong = false;  // an essential prime's column, a row that makes one essential
};

struct TReportTable {
    std::vector<TReportCell> Header;
    std::vector<std::vector<TReportCell>> Rows;
    // One of 'l', 'r', 'c' per column, or 'p' for a long text that LaTeX
    // wraps (left-aligned elsewhere).
    std::string Align;
};

// A Karnaugh map of a table with the loops of a cover: for the LaTeX
// report, up to 6 variables.
struct TReportMap {
    int NumVars = 1;
    std::vector<std::uint8_t> Cells;  // the 2^N cells: 0, 1, or 2 for a don't-care
    std::vector<TTerm> Loops;         // terms of the cells covered (the 0 cells for a product of sums)
};

struct TReportBlock {
    enum class TKind { bkHeading, bkParagraph, bkList, bkTable, bkMap };
    TKind Kind = TKind::bkParagraph;
    int Level = 1;             // bkHeading: 1 a section, 2 a subsection
    TRun Text;                 // bkHeading, bkParagraph
    std::vector<TRun> Items;   // bkList
    TReportTable Table;        // bkTable
    TReportMap Map;            // bkMap
};

struct TReportDocument {
    std::string Title;
    std::vector<TReportBlock> Blocks;

    void Heading(int Level, std::string Text);
    void Paragraph(TRun Text);
    void List(std::vector<TRun> Items);
    void Table(TReportTable Table);
    void Map(TReportMap Map);
};

std::string WriteReport(const TReportDocument &Document, TReportFormat Format);

// The map's LaTeX alone (a karnaugh-map environment, or for one variable a
// tabular), for the tests and for callers that place it themselves.
std::string LatexMap(const TReportMap &Map);

}  // namespace core
