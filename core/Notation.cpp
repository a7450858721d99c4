#include "Notation.h"

#include "TruthTable.h"

#include <algorithm>
#include <bit>
#include <iterator>

namespace core {

namespace {

// How one notation spells the parts of an expression. "Inner" joins the
// literals of one term, "outer" joins the terms; both depend on the form.
struct TSpelling {
    // string_view: the lengths are known, so writing never measures them.
    std::string_view name;
    std::string_view notBefore, notAfter;  // around a complemented letter
    std::string_view andInner, orOuter;    // a sum of products
    std::string_view orInner, andOuter;    // a product of sums
    std::string_view zero, one;
    // Whether a product of sums puts a lone literal in parentheses too, as
    // the window does: (a) (b).
    bool parenthesiseLoneLiteral;
    // Whether a sum of products puts its products in parentheses when there
    // are several (C compilers warn about & inside | otherwise, and VHDL
    // refuses "and" beside "or" without them).
    bool parenthesiseProducts;
    // Whether two complemented letters written side by side need a thin
    // space, so their bars do not join into one bar over both.
    bool spaceBetweenBars;
    // The operators of a product and of a product of sums when names of
    // more than one character cannot stand side by side.
    std::string_view explicitAndInner, explicitAndOuter;
};

const TSpelling Spellings[] = {
    {"plain", "/", "", "", " + ", "+", " ", "0", "1", true, false, false, "*", " * "},
    {"unicode", "\u00ac", "", "\u2227", " \u2228 ", "\u2228", " \u2227 ", "0", "1", false, false, false, "\u2227",
     " \u2227 "},
    {"latex", "\\overline{", "}", "", " + ", " + ", "", "0", "1", false, false, true, " \\cdot ", " \\cdot "},
    {"c", "~", "", " & ", " | ", " | ", " & ", "0", "1", false, true, false, " & ", " & "},
    {"python", "not ", "", " and ", " or ", " or ", " and ", "False", "True", false, false, false, " and ", " and "},
    {"verilog", "~", "", " & ", " | ", " | ", " & ", "1'b0", "1'b1", false, true, false, " & ", " & "},
    {"vhdl", "not ", "", " and ", " or ", " or ", " and ", "'0'", "'1'", false, true, false, " and ", " and "},
};

const TSpelling &SpellingOf(TNotation Notation) {
    const auto index = static_cast<std::size_t>(Notation);
    return index < std::size(Spellings) ? Spellings[index] : Spellings[0];
}

// The literals written of a term of N variables: bits above N are not.
int WrittenLiterals(const TTerm &term, int n) {
    return LiteralCount({term.Mask & ((1u << n) - 1), 0});
}

// The name of the variable at `bit`: the given one, else its letter.
std::string_view NameAt(std::span<const std::string> names, int n, int bit, char &letter) {
    const int index = n - 1 - bit;
    if (index < static_cast<int>(names.size()))
        return names[static_cast<std::size_t>(index)];
    letter = static_cast<char>('a' + index);
    return {&letter, 1};
}

// Appends the literals of one term joined by `join`. `complementWhen` is the
// Value bit that makes a literal complemented: 0 for a product, 1 for a sum
// written from a term of the inverted table.
void AppendTerm(std::string &text, const TTerm &term, int n, std::string_view join,
                std::uint32_t complementWhen, const TSpelling &s, std::span<const std::string> names) {
    bool first = true, lastBarred = false;
    for (int bit = n - 1; bit >= 0; --bit) {
        if (!(term.Mask >> bit & 1))
            continue;
        const bool barred = (term.Value >> bit & 1) == complementWhen;
        if (!first) {
            text += join;
            if (s.spaceBetweenBars && join.empty() && lastBarred && barred)
                text += "\\,";
        }
        if (barred)
            text += s.notBefore;
        char letter;
        text += NameAt(names, n, bit, letter);
        if (barred)
            text += s.notAfter;
        first = false;
        lastBarred = barred;
    }
}

bool StartsBarred(const TTerm &term, int n, std::uint32_t complementWhen) {
    for (int bit = n - 1; bit >= 0; --bit) {
        if (term.Mask >> bit & 1)
            return (term.Value >> bit & 1) == complementWhen;
    }
    return false;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// [A-Za-z_][A-Za-z0-9_]*, with `more` also allowed after the first.
bool IsIdentifier(std::string_view name, std::string_view more = {}) {
    if (name.empty() || !(IsLetter(name[0]) || name[0] == '_'))
        return false;
    return std::all_of(name.begin(), name.end(), [more](char c) {
        return IsLetter(c) || IsDigit(c) || c == '_' || more.find(c) != std::string_view::npos;
    });
}

bool IsOneOf(std::string_view name, std::span<const std::string_view> words) {
    return std::find(words.begin(), words.end(), name) != words.end();
}

constexpr std::string_view CKeywords[] = {
    "alignas", "alignof", "auto", "bool", "break", "case", "char", "const", "constexpr", "continue",
    "default", "do", "double", "else", "enum", "extern", "false", "float", "for", "goto", "if",
    "inline", "int", "long", "nullptr", "register", "restrict", "return", "short", "signed", "sizeof",
    "static", "static_assert", "struct", "switch", "thread_local", "true", "typedef", "typeof",
    "typeof_unqual", "union", "unsigned", "void", "volatile", "while", "_Alignas", "_Alignof",
    "_Atomic", "_BitInt", "_Bool", "_Complex", "_Decimal128", "_Decimal32", "_Decimal64", "_Generic",
    "_Imaginary", "_Noreturn", "_Static_assert", "_Thread_local",
};
constexpr std::string_view PythonKeywords[] = {
    "False", "None", "True", "and", "as", "assert", "async", "await", "break", "class", "continue",
    "def", "del", "elif", "else", "except", "finally", "for", "from", "global", "if", "import", "in",
    "is", "lambda", "nonlocal", "not", "or", "pass", "raise", "return", "try", "while", "with", "yield",
};
// Verilog-2005's keywords and SystemVerilog's, so a module compiles as
// either.
constexpr std::string_view VerilogKeywords[] = {
    "accept_on", "alias", "always", "always_comb", "always_ff", "always_latch", "and", "assert",
    "assign", "assume", "automatic", "before", "begin", "bind", "bins", "binsof", "bit", "break",
    "buf", "bufif0", "bufif1", "byte", "case", "casex", "casez", "cell", "chandle", "checker",
    "class", "clocking", "cmos", "config", "const", "constraint", "context", "continue", "cover",
    "covergroup", "coverpoint", "cross", "deassign", "default", "defparam", "design", "disable",
    "dist", "do", "edge", "else", "end", "endcase", "endchecker", "endclass", "endclocking",
    "endconfig", "endfunction", "endgenerate", "endgroup", "endinterface", "endmodule", "endpackage",
    "endprimitive", "endprogram", "endproperty", "endsequence", "endspecify", "endtable", "endtask",
    "enum", "event", "eventually", "expect", "export", "extends", "extern", "final", "first_match",
    "for", "force", "foreach", "forever", "fork", "forkjoin", "function", "generate", "genvar",
    "global", "highz0", "highz1", "if", "iff", "ifnone", "ignore_bins", "illegal_bins",
    "implements", "implies", "import", "incdir", "include", "initial", "inout", "input", "inside",
    "instance", "int", "integer", "interconnect", "interface", "intersect", "join", "join_any",
    "join_none", "large", "let", "liblist", "library", "local", "localparam", "logic", "longint",
    "macromodule", "matches", "medium", "modport", "module", "nand", "negedge", "nettype", "new",
    "nexttime", "nmos", "nor", "noshowcancelled", "not", "notif0", "notif1", "null", "or",
    "output", "package", "packed", "parameter", "pmos", "posedge", "primitive", "priority",
    "program", "property", "protected", "pull0", "pull1", "pulldown", "pullup",
    "pulsestyle_ondetect", "pulsestyle_onevent", "pure", "rand", "randc", "randcase", "randsequence",
    "rcmos", "real", "realtime", "ref", "reg", "reject_on", "release", "repeat", "restrict",
    "return", "rnmos", "rpmos", "rtran", "rtranif0", "rtranif1", "s_always", "s_eventually",
    "s_nexttime", "s_until", "s_until_with", "scalared", "sequence", "shortint", "shortreal",
    "showcancelled", "signed", "small", "soft", "solve", "specify", "specparam", "static", "string",
    "strong", "strong0", "strong1", "struct", "super", "supply0", "supply1", "sync_accept_on",
    "sync_reject_on", "table", "tagged", "task", "this", "throughout", "time", "timeprecision",
    "timeunit", "tran", "tranif0", "tranif1", "tri", "tri0", "tri1", "triand", "trior", "trireg",
    "type", "typedef", "union", "unique", "unique0", "unsigned", "until", "until_with", "untyped",
    "use", "uwire", "var", "vectored", "virtual", "void", "wait", "wait_order", "wand", "weak",
    "weak0", "weak1", "while", "wildcard", "wire", "with", "within", "wor", "xnor", "xor",
};
// VHDL-2008's reserved words; VHDL does not tell case apart.
constexpr std::string_view VhdlKeywords[] = {
    "abs", "access", "after", "alias", "all", "and", "architecture", "array", "assert", "assume",
    "assume_guarantee", "attribute", "begin", "block", "body", "buffer", "bus", "case", "component",
    "configuration", "constant", "context", "cover", "default", "disconnect", "downto", "else",
    "elsif", "end", "entity", "exit", "fairness", "file", "for", "force", "function", "generate",
    "generic", "group", "guarded", "if", "impure", "in", "inertial", "inout", "is", "label",
    "library", "linkage", "literal", "loop", "map", "mod", "nand", "new", "next", "nor", "not",
    "null", "of", "on", "open", "or", "others", "out", "package", "parameter", "port", "postponed",
    "procedure", "process", "property", "protected", "pure", "range", "record", "register",
    "reject", "release", "rem", "report", "restrict", "restrict_guarantee", "return", "rol", "ror",
    "select", "sequence", "severity", "shared", "signal", "sla", "sll", "sra", "srl", "strong",
    "subtype", "then", "to", "transport", "type", "unaffected", "units", "until", "use", "variable",
    "vmode", "vprop", "vunit", "wait", "when", "while", "with", "xnor", "xor",
    // Not reserved, but a port of that name would hide what the entity uses.
    "ieee", "std", "std_logic", "std_logic_1164", "work",
};

std::string Lowered(std::string_view name) {
    std::string low(name);
    for (char &c : low) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return low;
}

// A VHDL basic identifier: a letter, then letters and digits with single
// underscores between them, and no reserved word.
bool IsVhdlIdentifier(std::string_view name) {
    if (name.empty() || !IsLetter(name.front()) || name.back() == '_' || name.find("__") != std::string_view::npos)
        return false;
    return IsIdentifier(name) && !IsOneOf(Lowered(name), VhdlKeywords);
}

bool AnyLongName(std::span<const std::string> names) {
    return std::any_of(names.begin(), names.end(), [](const std::string &name) { return name.size() > 1; });
}

}  // namespace

const char *NotationName(TNotation Notation) { return SpellingOf(Notation).name.data(); }

bool NotationFromName(std::string_view Name, TNotation &Notation) {
    for (std::size_t i = 0; i < std::size(Spellings); ++i) {
        if (Name == Spellings[i].name) {
            Notation = static_cast<TNotation>(i);
            return true;
        }
    }
    return false;
}

bool IsHardwareNotation(TNotation Notation) {
    return Notation == TNotation::nVerilog || Notation == TNotation::nVhdl;
}

std::string DefaultInputName(int Index) {
    return std::string(1, static_cast<char>('a' + std::clamp(Index, 0, MaxVars - 1)));
}

std::string NameFault(std::string_view Name) {
    constexpr std::size_t Longest = 64;
    if (Name.empty())
        return "a name is empty";
    if (Name.size() > Longest)
        return "a name is longer than " + std::to_string(Longest) + " characters";
    if (!IsLetter(Name[0]) && Name[0] != '_')
        return "a name starts with a letter or '_'";
    if (!IsIdentifier(Name, ".[]"))
        return "a name holds only letters, digits, '_', '.', '[' and ']'";
    return "";
}

bool NameFitsNotation(std::string_view Name, TNotation Notation) {
    switch (Notation) {
    case TNotation::nC:
        return IsIdentifier(Name) && !IsOneOf(Name, CKeywords);
    case TNotation::nPython:
        return IsIdentifier(Name) && !IsOneOf(Name, PythonKeywords);
    default:
        return true;
    }
}

std::string SpelledName(std::string_view Name, TNotation Notation, bool Escape) {
    switch (Notation) {
    case TNotation::nLatex: {
        if (Name.size() == 1 && IsLetter(Name[0]))
            return std::string(Name);
        std::string text = "\\mathit{";
        for (const char c : Name) {
            if (c == '_')
                text += '\\';
            text += c;
        }
        return text + "}";
    }
    case TNotation::nVerilog:
        // An escaped identifier ends at the first blank, so one follows it.
        if (Escape || !IsIdentifier(Name, "$") || IsOneOf(Name, VerilogKeywords))
            return std::string(1, '\\').append(Name).append(" ");
        return std::string(Name);
    case TNotation::nVhdl:
        if (Escape || !IsVhdlIdentifier(Name))
            return std::string(1, '\\').append(Name).append("\\");
        return std::string(Name);
    default:
        return std::string(Name);
    }
}

std::string WriteSpelledExpression(const TTerm *Terms, int Count, int N, TResultForm Form, bool ConstantOne,
                                   TNotation Notation, std::span<const std::string> Spelled, bool ExplicitAnd) {
    const TSpelling &s = SpellingOf(Notation);
    const int n = ClampNumVars(N);
    if (Terms == nullptr || Count <= 0)
        return std::string(ConstantOne ? s.one : s.zero);
    const std::string_view andInner = ExplicitAnd ? s.explicitAndInner : s.andInner;
    const std::string_view andOuter = ExplicitAnd ? s.explicitAndOuter : s.andOuter;

    std::string text;
    text.reserve(static_cast<std::size_t>(Count) * (n + 1) * 4);
    if (Form == TResultForm::rfSumOfProducts) {
        for (int i = 0; i < Count; ++i) {
            const bool parenthesised = s.parenthesiseProducts && Count > 1 && WrittenLiterals(Terms[i], n) > 1;
            if (i > 0)
                text += s.orOuter;
            if (parenthesised)
                text += '(';
            AppendTerm(text, Terms[i], n, andInner, 0, s, Spelled);
            if (parenthesised)
                text += ')';
        }
        return text;
    }

    bool lastWasBarredLiteral = false;
    for (int i = 0; i < Count; ++i) {
        const bool lone = WrittenLiterals(Terms[i], n) == 1;
        const bool parenthesised = Count > 1 && (s.parenthesiseLoneLiteral || !lone);
        if (i > 0) {
            text += andOuter;
            if (s.spaceBetweenBars && andOuter.empty() && lastWasBarredLiteral && lone &&
                StartsBarred(Terms[i], n, 1))
                text += "\\,";
        }
        if (parenthesised)
            text += '(';
        AppendTerm(text, Terms[i], n, s.orInner, 1, s, Spelled);
        if (parenthesised)
            text += ')';
        lastWasBarredLiteral = lone && !parenthesised && StartsBarred(Terms[i], n, 1);
    }
    return text;
}

std::string WriteExpression(const TTerm *Terms, int Count, int N, TResultForm Form, bool ConstantOne,
                            TNotation Notation, std::span<const std::string> Names) {
    if (Names.empty())
        return WriteSpelledExpression(Terms, Count, N, Form, ConstantOne, Notation, {}, false);
    // VHDL does not tell "A" from "a": two such names are both escaped.
    bool escape = false;
    if (Notation == TNotation::nVhdl) {
        for (std::size_t i = 0; i < Names.size() && !escape; ++i) {
            for (std::size_t j = i + 1; j < Names.size() && !escape; ++j)
                escape = Lowered(Names[i]) == Lowered(Names[j]);
        }
    }
    std::vector<std::string> spelled;
    spelled.reserve(Names.size());
    for (const std::string &name : Names)
        spelled.push_back(SpelledName(name, Notation, escape));
    return WriteSpelledExpression(Terms, Count, N, Form, ConstantOne, Notation, spelled, AnyLongName(Names));
}

std::string WriteExpression(const std::vector<TTerm> &Terms, int N, TResultForm Form, bool ConstantOne,
                            TNotation Notation, std::span<const std::string> Names) {
    return WriteExpression(Terms.data(), static_cast<int>(Terms.size()), N, Form, ConstantOne, Notation, Names);
}

}  // namespace core
