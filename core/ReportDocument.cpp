#include "ReportDocument.h"

#include "KarnaughMap.h"
#include "TruthTable.h"

#include <algorithm>
#include <iterator>

namespace core {

namespace {

constexpr const char *FormatNames[] = {"text", "markdown", "latex", "html"};

// ---- plain text and Markdown ----

// Marks a space inside an expression, so that wrapping keeps the
// expression on one line; Wrapped turns it back into a space.
constexpr char KeepTogether = '\x01';

std::string PlainRun(const TRun &run, bool markdown, bool wrapping = false) {
    std::string text;
    for (const TSpan &span : run) {
        if (!markdown || span.Kind == TSpan::TKind::skText) {
            if (!markdown) {
                std::string part = span.Text;
                if (wrapping && span.Kind != TSpan::TKind::skText)
                    std::replace(part.begin(), part.end(), ' ', KeepTogether);
                text += part;
                continue;
            }
            // Markdown: the characters that would start emphasis, a table
            // cell or a link are escaped.
            for (const char c : span.Text) {
                if (std::string_view("\\`*_|[]<>#").find(c) != std::string_view::npos)
                    text += '\\';
                text += c;
            }
        } else {
            text += '`' + span.Text + '`';
        }
    }
    return text;
}

std::string CellText(const TReportCell &cell, bool markdown) {
    switch (cell.Mark) {
    case TReportCell::TMark::mkCover:
        return "x";
    case TReportCell::TMark::mkEssential:
        return markdown ? "**(x)**" : "(x)";
    case TReportCell::TMark::mkNone:
        break;
    }
    const std::string text = PlainRun(cell.Content, markdown);
    return markdown && cell.Strong && !text.empty() ? "**" + text + "**" : text;
}

// UTF-8 characters, for lining up columns (the reports' texts are ASCII
// but for a few signs).
std::size_t Width(const std::string &text) {
    std::size_t width = 0;
    for (const char c : text)
        width += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return width;
}

std::string Wrapped(const std::string &text, std::size_t width) {
    std::string out, line;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(' ', at);
        if (end == std::string::npos)
            end = text.size();
        const std::string word = text.substr(at, end - at);
        if (!line.empty() && Width(line) + 1 + Width(word) > width) {
            out += line + '\n';
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        at = end + 1;
    }
    out += line + '\n';
    std::replace(out.begin(), out.end(), KeepTogether, ' ');
    return out;
}

std::string PlainTable(const TReportTable &table, bool markdown) {
    const std::size_t columns = table.Header.size();
    std::vector<std::vector<std::string>> cells;
    cells.emplace_back();
    for (const TReportCell &cell : table.Header)
        cells.back().push_back(CellText(cell, markdown));
    for (const auto &row : table.Rows) {
        cells.emplace_back();
        for (std::size_t c = 0; c < columns; ++c)
            cells.back().push_back(c < row.size() ? CellText(row[c], markdown) : "");
    }
    std::vector<std::size_t> widths(columns, markdown ? 3 : 1);
    for (const auto &row : cells) {
        for (std::size_t c = 0; c < columns; ++c)
            widths[c] = std::max(widths[c], Width(row[c]));
    }
    auto padded = [&](const std::string &text, std::size_t c) {
        const std::string fill(widths[c] - Width(text), ' ');
        const char align = c < table.Align.size() ? table.Align[c] : 'l';
        return align == 'r' ? fill + text : text + fill;
    };
    std::string out;
    for (std::size_t r = 0; r < cells.size(); ++r) {
        std::string line = markdown ? "|" : "";
        for (std::size_t c = 0; c < columns; ++c)
            line += (markdown ? " " : c == 0 ? "" : "  ") + padded(cells[r][c], c) + (markdown ? " |" : "");
        while (!markdown && !line.empty() && line.back() == ' ')
            line.pop_back();
        out += line + '\n';
        if (r == 0) {
            std::string rule = markdown ? "|" : "";
            for (std::size_t c = 0; c < columns; ++c) {
                const char align = c < table.Align.size() ? table.Align[c] : 'l';
                if (markdown)
                    rule += " " + std::string(widths[c] - 1, '-') + (align == 'r' ? ":" : "-") + " |";
                else
                    rule += (c == 0 ? "" : "  ") + std::string(widths[c], '-');
            }
            out += rule + '\n';
        }
    }
    return out;
}

// The map as a grid of values, one grid a sub-map, for the formats that
// have no picture; each cell shows the numbers of the loops around it.
std::vector<TReportTable> MapGrids(const TReportMap &map, std::vector<std::string> &captions) {
    const int n = ClampNumVars(map.NumVars);
    const TMapLayout layout = MapLayout(n);
    std::vector<TReportTable> grids;
    for (int mapRow = 0; mapRow < layout.MapRows; ++mapRow) {
        for (int mapCol = 0; mapCol < layout.MapCols; ++mapCol) {
            TReportTable grid;
            const std::string corner = layout.RowVars + (layout.RowVars.empty() ? "" : "\\") + layout.ColVars;
            grid.Header.push_back({{Code(corner)}});
            grid.Align = "l";
            for (int col = 0; col < layout.CellCols; ++col) {
                grid.Header.push_back({{Code(GrayHeader(col, static_cast<int>(layout.ColVars.size())))}});
                grid.Align += 'c';
            }
            for (int row = 0; row < layout.CellRows; ++row) {
                std::vector<TReportCell> line;
                line.push_back({{Code(layout.RowVars.empty() ? "" : GrayHeader(row, static_cast<int>(layout.RowVars.size())))}});
                for (int col = 0; col < layout.CellCols; ++col) {
                    const int at = RowAtPlace({mapCol, mapRow, col, row}, n);
                    const std::uint8_t cell = at >= 0 && at < static_cast<int>(map.Cells.size()) ? map.Cells[at] : 0;
                    std::string text = cell == cvTrue ? "1" : cell == cvFalse ? "0" : "-";
                    std::string loops;
                    for (std::size_t i = 0; i < map.Loops.size(); ++i) {
                        if (((static_cast<std::uint32_t>(at) ^ map.Loops[i].Value) & map.Loops[i].Mask) != 0)
                            continue;
                        if (!loops.empty())
                            loops += ',';
                        loops += std::to_string(i + 1);
                    }
                    if (!loops.empty()) {
                        text += " (";
                        text += loops;
                        text += ')';
                    }
                    line.push_back({{Words(text)}});
                }
                grid.Rows.push_back(std::move(line));
            }
            captions.push_back(MapCaption(mapCol, mapRow, n));
            grids.push_back(std::move(grid));
        }
    }
    return grids;
}

std::string PlainReport(const TReportDocument &document, bool markdown) {
    std::string out;
    if (markdown)
        out += "# " + document.Title + "\n";
    else
        out += document.Title + "\n" + std::string(Width(document.Title), '=') + "\n";
    for (const TReportBlock &block : document.Blocks) {
        out += '\n';
        switch (block.Kind) {
        case TReportBlock::TKind::bkHeading: {
            const std::string text = PlainRun(block.Text, markdown);
            if (markdown)
                out += std::string(block.Level + 1, '#') + " " + text + "\n";
            else
                out += text + "\n" + std::string(Width(text), block.Level == 1 ? '-' : '.') + "\n";
            break;
        }
        case TReportBlock::TKind::bkParagraph:
            out += markdown ? PlainRun(block.Text, true) + "\n" : Wrapped(PlainRun(block.Text, false, true), 78);
            break;
        case TReportBlock::TKind::bkList:
            for (const TRun &item : block.Items) {
                const std::string text = PlainRun(item, markdown, !markdown);
                if (markdown) {
                    out += "- " + text + "\n";
                } else {
                    std::string wrapped = Wrapped(text, 76);
                    for (std::size_t at = 0; (at = wrapped.find('\n', at)) != std::string::npos && at + 1 < wrapped.size();)
                        wrapped.insert(at += 1, "  ");
                    out += "- " + wrapped;
                }
            }
            break;
        case TReportBlock::TKind::bkTable:
            out += PlainTable(block.Table, markdown);
            break;
        case TReportBlock::TKind::bkMap: {
            std::vector<std::string> captions;
            const std::vector<TReportTable> grids = MapGrids(block.Map, captions);
            for (std::size_t i = 0; i < grids.size(); ++i) {
                if (i > 0)
                    out += '\n';
                if (!captions[i].empty())
                    out += (markdown ? "`" + captions[i] + "`" : captions[i]) + "\n\n";
                out += PlainTable(grids[i], markdown);
            }
            break;
        }
        }
    }
    return out;
}

// ---- LaTeX ----

std::string LatexText(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '\\': out += "\\textbackslash{}"; break;
        case '{': out += "\\{"; break;
        case '}': out += "\\}"; break;
        case '$': out += "\\$"; break;
        case '&': out += "\\&"; break;
        case '#': out += "\\#"; break;
        case '%': out += "\\%"; break;
        case '_': out += "\\_"; break;
        case '^': out += "\\^{}"; break;
        case '~': out += "\\~{}"; break;
        case '<': out += "\\textless{}"; break;
        case '>': out += "\\textgreater{}"; break;
        case '|': out += "\\textbar{}"; break;
        // A hyphen alone, not the start of a dash ligature.
        case '-': out += "-{}"; break;
        default: out += c;
        }
    }
    return out;
}

std::string LatexRun(const TRun &run) {
    std::string out;
    for (const TSpan &span : run) {
        switch (span.Kind) {
        case TSpan::TKind::skText: out += LatexText(span.Text); break;
        case TSpan::TKind::skCode: out += "\\texttt{" + LatexText(span.Text) + "}"; break;
        case TSpan::TKind::skMath: out += "$" + span.Latex + "$"; break;
        }
    }
    return out;
}

std::string LatexCell(const TReportCell &cell) {
    switch (cell.Mark) {
    case TReportCell::TMark::mkCover:
        return "$\\times$";
    case TReportCell::TMark::mkEssential:
        return "$\\otimes$";
    case TReportCell::TMark::mkNone:
        break;
    }
    const std::string text = LatexRun(cell.Content);
    return cell.Strong && !text.empty() ? "\\textbf{" + text + "}" : text;
}

// A table that may run over pages, its header repeated on each. A 'p'
// column whose text runs long wraps within a share of the line; a short
// one stays as narrow as its text.
std::string LatexTable(const TReportTable &table) {
    constexpr std::size_t LongText = 40;
    const std::size_t columns = table.Header.size();
    std::vector<bool> wraps(columns, false);
    int wrapping = 0;
    for (std::size_t c = 0; c < columns; ++c) {
        if (c >= table.Align.size() || table.Align[c] != 'p')
            continue;
        for (const auto &row : table.Rows) {
            if (c < row.size() && PlainRun(row[c].Content, false).size() > LongText)
                wraps[c] = true;
        }
        wrapping += wraps[c];
    }
    const std::string share = wrapping > 1 ? "0.3" : "0.4";
    std::string layout;
    for (std::size_t c = 0; c < columns; ++c) {
        const char align = c < table.Align.size() ? table.Align[c] : 'l';
        layout += wraps[c] ? ">{\\raggedright\\arraybackslash}p{" + share + "\\linewidth}"
                         : std::string(1, align == 'p' ? 'l' : align);
    }
    std::string header;
    for (std::size_t c = 0; c < columns; ++c)
        header += (c == 0 ? "" : " & ") + LatexCell(table.Header[c]);
    std::string out = "\\begin{longtable}{" + layout + "}\n\\hline\n" + header + " \\\\\n\\hline\n\\endhead\n";
    for (const auto &row : table.Rows) {
        std::string line;
        for (std::size_t c = 0; c < columns; ++c)
            line += (c == 0 ? "" : " & ") + (c < row.size() ? LatexCell(row[c]) : "");
        out += line + " \\\\\n";
    }
    return out + "\\hline\n\\end{longtable}\n";
}

std::string LatexReport(const TReportDocument &document) {
    std::string out =
        "% A complete document: pdflatex FILE (twice, so that the long tables\n"
        "% settle their column widths).\n"
        "\\documentclass[a4paper,11pt]{article}\n"
        "\\usepackage[margin=2cm]{geometry}\n"
        "\\usepackage{array}\n"
        "\\usepackage{longtable}\n"
        "\\usepackage{karnaugh-map}\n"
        "\\setlength{\\parindent}{0pt}\n"
        "\\setlength{\\tabcolsep}{4pt}\n"
        "\\setlength{\\parskip}{0.6em}\n"
        "\\title{" + LatexText(document.Title) + "}\n"
        "\\date{}\n"
        "\\begin{document}\n"
        "\\maketitle\n"
        "\\raggedright\n";
    for (const TReportBlock &block : document.Blocks) {
        switch (block.Kind) {
        case TReportBlock::TKind::bkHeading:
            out += std::string(block.Level == 1 ? "\\section*{" : "\\subsection*{") + LatexRun(block.Text) + "}\n";
            break;
        case TReportBlock::TKind::bkParagraph:
            out += LatexRun(block.Text) + "\n\n";
            break;
        case TReportBlock::TKind::bkList:
            if (block.Items.empty())
                break;
            out += "\\begin{itemize}\n";
            for (const TRun &item : block.Items)
                out += "\\item " + LatexRun(item) + "\n";
            out += "\\end{itemize}\n";
            break;
        case TReportBlock::TKind::bkTable:
            out += "{\\small\n" + LatexTable(block.Table) + "}\n";
            break;
        case TReportBlock::TKind::bkMap:
            out += "\\begin{center}\n" + LatexMap(block.Map) + "\\end{center}\n";
            break;
        }
    }
    return out + "\\end{document}\n";
}

// ---- HTML ----

std::string HtmlText(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string HtmlRun(const TRun &run) {
    std::string out;
    for (const TSpan &span : run) {
        if (span.Kind == TSpan::TKind::skText)
            out += HtmlText(span.Text);
        else
            out += "<code>" + HtmlText(span.Text) + "</code>";
    }
    return out;
}

std::string HtmlCell(const TReportCell &cell, const char *tag) {
    std::string open = std::string("<") + tag;
    std::string content;
    switch (cell.Mark) {
    case TReportCell::TMark::mkCover:
        content = "\u00d7";
        open += " class=\"mark\"";
        break;
    case TReportCell::TMark::mkEssential:
        content = "\u2297";
        open += " class=\"mark essential\"";
        break;
    case TReportCell::TMark::mkNone:
        content = HtmlRun(cell.Content);
        if (cell.Strong)
            open += " class=\"strong\"";
        break;
    }
    return open + ">" + content + "</" + tag + ">";
}

std::string HtmlTable(const TReportTable &table, const std::string &caption = {}) {
    std::string out = "<table>\n";
    if (!caption.empty())
        out += "<caption>" + HtmlText(caption) + "</caption>\n";
    out += "<thead><tr>";
    for (const TReportCell &cell : table.Header)
        out += HtmlCell(cell, "th");
    out += "</tr></thead>\n<tbody>\n";
    for (const auto &row : table.Rows) {
        out += "<tr>";
        for (std::size_t c = 0; c < table.Header.size(); ++c)
            out += c < row.size() ? HtmlCell(row[c], "td") : "<td></td>";
        out += "</tr>\n";
    }
    return out + "</tbody>\n</table>\n";
}

std::string HtmlReport(const TReportDocument &document) {
    std::string out =
        "<!DOCTYPE html>\n"
        "<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"en\">\n"
        "<head>\n<meta charset=\"utf-8\" />\n"
        "<title>" + HtmlText(document.Title) + "</title>\n"
        "<style>\n"
        "body { font-family: sans-serif; max-width: 60em; margin: 2em auto; padding: 0 1em; line-height: 1.4; }\n"
        "code { font-family: monospace; }\n"
        "table { border-collapse: collapse; margin: 0.5em 0 1em; }\n"
        "th, td { border: 1px solid #999; padding: 0.15em 0.5em; text-align: left; }\n"
        "th { background: #eee; }\n"
        ".mark { text-align: center; }\n"
        ".essential, .strong { font-weight: bold; background: #fde9a9; }\n"
        "caption { text-align: left; font-family: monospace; }\n"
        "</style>\n</head>\n<body>\n"
        "<h1>" + HtmlText(document.Title) + "</h1>\n";
    for (const TReportBlock &block : document.Blocks) {
        switch (block.Kind) {
        case TReportBlock::TKind::bkHeading: {
            const std::string tag = block.Level == 1 ? "h2" : "h3";
            out += "<" + tag + ">" + HtmlRun(block.Text) + "</" + tag + ">\n";
            break;
        }
        case TReportBlock::TKind::bkParagraph:
            out += "<p>" + HtmlRun(block.Text) + "</p>\n";
            break;
        case TReportBlock::TKind::bkList:
            if (block.Items.empty())
                break;
            out += "<ul>\n";
            for (const TRun &item : block.Items)
                out += "<li>" + HtmlRun(item) + "</li>\n";
            out += "</ul>\n";
            break;
        case TReportBlock::TKind::bkTable:
            out += HtmlTable(block.Table);
            break;
        case TReportBlock::TKind::bkMap: {
            std::vector<std::string> captions;
            const std::vector<TReportTable> grids = MapGrids(block.Map, captions);
            for (std::size_t i = 0; i < grids.size(); ++i)
                out += HtmlTable(grids[i], captions[i]);
            break;
        }
        }
    }
    return out + "</body>\n</html>\n";
}

}  // namespace

const char *ReportFormatName(TReportFormat Format) {
    const auto index = static_cast<std::size_t>(Format);
    return index < std::size(FormatNames) ? FormatNames[index] : FormatNames[0];
}

bool ReportFormatFromName(std::string_view Name, TReportFormat &Format) {
    for (std::size_t i = 0; i < std::size(FormatNames); ++i) {
        if (Name == FormatNames[i]) {
            Format = static_cast<TReportFormat>(i);
            return true;
        }
    }
    return false;
}

TSpan Words(std::string Text) { return {TSpan::TKind::skText, std::move(Text), {}}; }
TSpan Code(std::string Text) { return {TSpan::TKind::skCode, std::move(Text), {}}; }
TSpan Math(std::string Text, std::string Latex) { return {TSpan::TKind::skMath, std::move(Text), std::move(Latex)}; }

void TReportDocument::Heading(int Level, std::string Text) {
    TReportBlock block;
    block.Kind = TReportBlock::TKind::bkHeading;
    block.Level = Level;
    block.Text = {Words(std::move(Text))};
    Blocks.push_back(std::move(block));
}

void TReportDocument::Paragraph(TRun Text) {
    TReportBlock block;
    block.Kind = TReportBlock::TKind::bkParagraph;
    block.Text = std::move(Text);
    Blocks.push_back(std::move(block));
}

void TReportDocument::List(std::vector<TRun> Items) {
    TReportBlock block;
    block.Kind = TReportBlock::TKind::bkList;
    block.Items = std::move(Items);
    Blocks.push_back(std::move(block));
}

void TReportDocument::Table(TReportTable Table) {
    TReportBlock block;
    block.Kind = TReportBlock::TKind::bkTable;
    block.Table = std::move(Table);
    Blocks.push_back(std::move(block));
}

void TReportDocument::Map(TReportMap Map) {
    TReportBlock block;
    block.Kind = TReportBlock::TKind::bkMap;
    block.Map = std::move(Map);
    Blocks.push_back(std::move(block));
}

std::string WriteReport(const TReportDocument &Document, TReportFormat Format) {
    switch (Format) {
    case TReportFormat::rpMarkdown: return PlainReport(Document, true);
    case TReportFormat::rpLatex: return LatexReport(Document);
    case TReportFormat::rpHtml: return HtmlReport(Document);
    case TReportFormat::rpText: break;
    }
    return PlainReport(Document, false);
}

std::string LatexMap(const TReportMap &Map) {
    const int n = ClampNumVars(Map.NumVars);
    auto value = [&](int row) {
        const std::uint8_t cell = row < static_cast<int>(Map.Cells.size()) ? Map.Cells[row] : cvFalse;
        return std::string(cell == cvTrue ? "1" : cell == cvFalse ? "0" : "-");
    };
    auto covered = [&](int row) {
        for (const TTerm &t : Map.Loops) {
            if (((static_cast<std::uint32_t>(row) ^ t.Value) & t.Mask) == 0)
                return true;
        }
        return false;
    };
    if (n == 1) {
        // The package has no map of one variable: two cells, those in a loop framed.
        std::string out = "\\begin{tabular}{c|c|c}\n$a$ & 0 & 1 \\\\\n\\hline\n &";
        for (int row = 0; row < 2; ++row)
            out += std::string(row == 0 ? " " : " & ") + (covered(row) ? "\\fbox{" + value(row) + "}" : value(row));
        return out + " \\\\\n\\end{tabular}\n";
    }
    if (n > 6)
        return {};
    // The package numbers a map's cells by their binary digits with its
    // first label as the lowest bit, so with the letters given from the
    // last one up its cell numbers are the table's rows, and its layout is
    // the map window's: rows ab, columns cd, sub-maps side by side for the
    // first variable or two.
    static const char *Sizes[] = {"", "", "[2][2][1]", "[4][2][1]", "[4][4][1]", "[4][4][2]", "[4][4][4]"};
    std::string out = "\\begin{karnaugh-map}(implicantcolors={red,green,blue,orange,magenta,cyan,violet,"
                      "olive,brown,teal,purple,lime,pink,gray})" +
                      std::string(Sizes[n]);
    for (int bit = 0; bit < n; ++bit)
        out += std::string("[$") + static_cast<char>('a' + (n - 1 - bit)) + "$]";
    out += "\n\\manualterms{";
    for (int row = 0; row < (1 << n); ++row)
        out += (row == 0 ? "" : ",") + value(row);
    out += "}\n";
    for (const TTerm &term : Map.Loops) {
        const std::vector<TLoopPiece> pieces = LoopPieces(term, n);
        if (pieces.empty())
            continue;
        // The same shape in every sub-map the term touches: the pieces of
        // the first one, drawn in all of them at once.
        std::vector<TLoopPiece> shape;
        std::vector<int> maps;
        for (const TLoopPiece &piece : pieces) {
            if (piece.MapCol == pieces[0].MapCol && piece.MapRow == pieces[0].MapRow)
                shape.push_back(piece);
            maps.push_back(RowAtPlace({piece.MapCol, piece.MapRow, 0, 0}, n) >> 4);
        }
        std::sort(maps.begin(), maps.end());
        maps.erase(std::unique(maps.begin(), maps.end()), maps.end());
        std::string where = "[";
        for (const int m : maps)
            where += (where.size() > 1 ? "," : "") + std::to_string(m);
        where += "]";
        auto cell = [&](int col, int row) { return std::to_string(RowAtPlace({0, 0, col, row}, n) & 15); };
        if (shape.size() == 1) {
            const TLoopPiece &p = shape[0];
            out += "\\implicant{" + cell(p.Col, p.Row) + "}{" + cell(p.Col + p.Width - 1, p.Row + p.Height - 1) +
                   "}" + where + "\n";
        } else if (shape.size() == 2) {
            // Cut at an edge: the piece the package draws open to the left
            // or to the top first, each from its top left cell to its
            // bottom right one.
            const bool acrossColumns = shape[0].OpenLeft || shape[0].OpenRight;
            const TLoopPiece &first = acrossColumns ? (shape[0].OpenLeft ? shape[0] : shape[1])
                                                    : (shape[0].OpenTop ? shape[0] : shape[1]);
            const TLoopPiece &second = &first == &shape[0] ? shape[1] : shape[0];
            out += "\\implicantedge";
            for (const TLoopPiece *p : {&first, &second})
                out += "{" + cell(p->Col, p->Row) + "}{" + cell(p->Col + p->Width - 1, p->Row + p->Height - 1) + "}";
            out += where + "\n";
        } else {
            out += "\\implicantcorner" + where + "\n";
        }
    }
    return out + "\\end{karnaugh-map}\n";
}

}  // namespace core
