/*
 * Reads a Boolean expression from text and fills a table of cells, the names of its variables and
 * a list of expression nodes. The parser pulls tokens from the lexer one ahead and appends each
 * node after its operands, so the list is in postfix order and needs no tree walk. The lexer
 * numbers names as it meets them; only when the whole text is parsed are those numbers turned into
 * letters, and the nodes must be rewritten to letters before they are evaluated. Evaluation works
 * on sets of rows, all rows of 8 variables at once, and the result is then narrowed to the
 * variables in use. The first error stops the reading and is handed up from lexer to parser to
 * caller.
 */
#include "ExpressionReader.h"

#include "CellSet.h"
#include "ListReader.h"
#include "ReadText.h"

#include <algorithm>
#include <array>

namespace core::read {

namespace {

enum class TTokenKind : std::uint8_t {
    tkEnd,
    tkName,      // Value: the name's number
    tkConstant,  // Value: 0 or 1
    tkNot,       // before its operand
    tkPostNot,   // after its operand
    tkAnd,
    tkOr,
    tkXor,
    tkXnor,
    tkOpen,      // Bracket: ( [ {
    tkNotOpen,   // \overline{ or \bar{, closed by }
    tkClose,     // Bracket: ) ] }
    tkError,     // the lexer's error is set
};

// 12 bytes: the lexer makes one a character or two.
struct TToken {
    TTokenKind Kind = TTokenKind::tkEnd;
    char Bracket = 0;
    std::uint8_t Value = 0;
    // Byte offsets into the whole text, not into the expression; End is one past the last byte.
    std::uint32_t Begin = 0, End = 0;  // an expression is at most MaxExpressionBytes
};

// Whether the run is the word, case aside (the word in lower case).
bool SameLetters(std::string_view run, std::string_view word) {
    if (run.size() != word.size())
        return false;
    for (std::size_t i = 0; i < run.size(); ++i) {
        if (Lower(run[i]) != word[i])
            return false;
    }
    return true;
}

// -1 marks a letter not met yet, since 0 is the number of the first name.
std::array<int, 26> MakeLetterNames() {
    std::array<int, 26> numbers;
    numbers.fill(-1);
    return numbers;
}

// Whatever is not a round or square bracket counts as a brace, which also serves the \overline{
// token: it carries '{' as its Bracket and so is closed by '}'.
char Closing(char open) { return open == '(' ? ')' : open == '[' ? ']' : '}'; }
char Opening(char close) { return close == ')' ? '(' : close == ']' ? '[' : '{'; }

// Folded is the key for comparing; Written is the spelling at the first use, kept for messages and
// for the names handed back. Without a header a name's number is its index in the lexer's list.
// With a header the list still holds the names in order of first use, but their number is the
// place in the header.
struct TName {
    std::string Folded, Written;
    std::size_t Begin, End;  // its first place
};

// Value counts only for constants. The words below are matched whatever their case, the LaTeX
// commands exactly as written.
struct TWord {
    std::string_view Text;
    TTokenKind Kind;
    int Value;
};

// Words that are operators or constants, whatever their case.
constexpr TWord Words[] = {
    {"and", TTokenKind::tkAnd, 0},   {"or", TTokenKind::tkOr, 0},          {"not", TTokenKind::tkNot, 0},
    {"xor", TTokenKind::tkXor, 0},   {"xnor", TTokenKind::tkXnor, 0},      {"true", TTokenKind::tkConstant, 1},
    {"false", TTokenKind::tkConstant, 0},
};

// LaTeX's commands for the operators; \overline and \bar are read apart.
constexpr TWord Commands[] = {
    {"neg", TTokenKind::tkNot, 0},   {"lnot", TTokenKind::tkNot, 0},   {"land", TTokenKind::tkAnd, 0},
    {"wedge", TTokenKind::tkAnd, 0}, {"cdot", TTokenKind::tkAnd, 0},   {"lor", TTokenKind::tkOr, 0},
    {"vee", TTokenKind::tkOr, 0},    {"oplus", TTokenKind::tkXor, 0},  {"veebar", TTokenKind::tkXor, 0},
    {"odot", TTokenKind::tkXnor, 0},
};
// LaTeX's commands that only space or size what follows.
constexpr std::string_view Spacing[] = {"left", "right", "quad", "qquad", "big", "Big", "bigl", "bigr", "Bigl", "Bigr"};

struct TSymbol {
    std::uint32_t Code;
    TTokenKind Kind;
};

constexpr TSymbol Symbols[] = {
    {0xAC, TTokenKind::tkNot},       // ¬
    {0x2227, TTokenKind::tkAnd},     // ∧
    {0xB7, TTokenKind::tkAnd},       // ·
    {0x22C5, TTokenKind::tkAnd},     // ⋅
    {0x2219, TTokenKind::tkAnd},     // ∙
    {0x2228, TTokenKind::tkOr},      // ∨
    {0x2295, TTokenKind::tkXor},     // ⊕
    {0x22BB, TTokenKind::tkXor},     // ⊻
    {0x2299, TTokenKind::tkXnor},    // ⊙
    {0x305, TTokenKind::tkPostNot},  // combining overline
    {0x304, TTokenKind::tkPostNot},  // combining macron
    {0x2019, TTokenKind::tkPostNot}, // ’ as word processors write '
    {0x2032, TTokenKind::tkPostNot}, // ′ prime
};

// Spaces a pasted text may hold besides ASCII's: no-break and thin ones.
bool IsWideSpace(std::uint32_t code) { return code == 0xA0 || code == 0x2009 || code == 0x202F || code == 0x200B; }

// Splits the text into tokens, one ahead, and numbers the names it meets.
class TLexer {
public:
    // The text and the header are kept by view and by reference, so both must outlive the lexer.
    // The header's names are folded once here because every run of letters is compared with them.
    TLexer(std::string_view text, std::size_t begin, const THeader &header)
        : FText(text), FAt(begin), FHeader(header) {
        for (const std::string &name : header.Names)
            FHeaderFolded.push_back(Folded(name));
    }

    // The next token; it stays valid until the next Peek or Take.
    const TToken &Peek() {
        // Scanning waits until a token is asked for. That lets the parser take an operator, look
        // at the raw text behind it and move on with MoveTo before anything there is scanned.
        if (!FHasNext) {
            Scan();
            FHasNext = true;
        }
        return FNext;
    }
    const TToken &Take() {
        Peek();
        FHasNext = false;
        return FNext;
    }
    // Reading goes on from At (after the don't-cares, read apart).
    void MoveTo(std::size_t at) {
        // Drops a token already peeked, which would belong to the old place. Names numbered so far
        // stay.
        FAt = at;
        FHasNext = false;
    }

    const TReadError &Error() const { return FError; }
    const std::vector<TName> &Names() const { return FNames; }
    std::string Shown(const TToken &token) const {
        return token.Kind == TTokenKind::tkEnd ? "" : Quoted(FText.substr(token.Begin, token.End - token.Begin));
    }

private:
    // Each scanning step ends in one of these two, which set the next token.
    bool Token(TTokenKind kind, std::size_t end, int value = 0, char bracket = 0) {
        // The token begins at FAt, so FAt may move only after FNext is built.
        FNext = {kind, bracket, static_cast<std::uint8_t>(value), static_cast<std::uint32_t>(FAt),
                 static_cast<std::uint32_t>(end)};
        FAt = end;
        return true;
    }
    // FAt stays put, so asking again gives the same error. Peek ignores the returned bool; the
    // parser learns of the failure from the tkError kind.
    bool Fail(TReadError error) {
        FError = std::move(error);
        FNext = {TTokenKind::tkError, 0, 0, static_cast<std::uint32_t>(FError.Offset),
                 static_cast<std::uint32_t>(FError.Offset + FError.Length)};
        return false;
    }

    // Skips blanks, '$' and LaTeX's spacing, so that "$\left(a\right)$" reads as "(a)". Each kind
    // skipped goes round the loop again, since they may follow each other in any mix; the first
    // thing that is none of them ends it.
    void SkipSpaces() {
        while (FAt < FText.size()) {
            const char c = FText[FAt];
            if (static_cast<unsigned char>(c) < 0x80 && !IsSpace(c) && c != '$' && c != '\\')
                return;  // most characters: nothing to skip
            if (IsSpace(c) || c == '$') {
                ++FAt;
                continue;
            }
            if (const TCharacter wide = CharacterAt(FText, FAt); IsWideSpace(wide.Code)) {
                FAt += wide.Length;
                continue;
            }
            // A backslash with one of these characters is a LaTeX space of two bytes; it has to go
            // here, since Command refuses a backslash without letters after it.
            if (c == '\\' && FAt + 1 < FText.size() && std::string_view(",;:! ").find(FText[FAt + 1]) != std::string_view::npos) {
                FAt += 2;
                continue;
            }
            if (c == '\\') {
                const std::string_view command = CommandAt(FAt);
                if (std::find(std::begin(Spacing), std::end(Spacing), command) != std::end(Spacing)) {
                    FAt += 1 + command.size();
                    continue;
                }
            }
            return;
        }
    }

    // The letters after the backslash at `at`.
    std::string_view CommandAt(std::size_t at) const {
        // Takes the longest run of letters, so "\cdot b" gives "cdot" but "\cdotb" gives "cdotb",
        // which is no known command. Empty when no letter follows the backslash.
        std::size_t end = at + 1;
        while (end < FText.size() && IsLetter(FText[end]))
            ++end;
        return FText.substr(at + 1, end - at - 1);
    }

    bool Scan() {
        // Inside a run being split, each letter is a name and nothing else is tried. Without this
        // test "aor" would give the name a and then the operator "or", in place of the three names
        // a, o and r.
        if (FAt < FSplitEnd)
            return Letter();
        SkipSpaces();
        if (FAt >= FText.size())
            return Token(TTokenKind::tkEnd, FText.size());
        const char c = FText[FAt];
        if (IsLetter(c))
            return Word();
        if (IsDigit(c)) {
            // The whole run of digits is one token, so "10" is an error and not 1 AND 0.
            std::size_t end = FAt;
            while (end < FText.size() && IsDigit(FText[end]))
                ++end;
            const std::string_view digits = FText.substr(FAt, end - FAt);
            if (digits == "0" || digits == "1")
                return Token(TTokenKind::tkConstant, end, digits[0] - '0');
            return Fail(read::Error(TReadFault::rfBadConstant, FText, FAt, end - FAt, {Quoted(digits)}));
        }
        // The end of an operator that may be written doubled: "&&" and "&" give the same token,
        // one byte longer or shorter.
        const auto twice = [&](char d) { return FAt + 1 < FText.size() && FText[FAt + 1] == d ? FAt + 2 : FAt + 1; };
        switch (c) {
        case '/': case '~': case '!': return Token(TTokenKind::tkNot, FAt + 1);
        case '\'': return Token(TTokenKind::tkPostNot, FAt + 1);
        case '*': case '.': return Token(TTokenKind::tkAnd, FAt + 1);
        case '&': return Token(TTokenKind::tkAnd, twice('&'));
        case '+': return Token(TTokenKind::tkOr, FAt + 1);
        case '|': return Token(TTokenKind::tkOr, twice('|'));
        case '^': return Token(TTokenKind::tkXor, FAt + 1);
        case '(': case '[': case '{': return Token(TTokenKind::tkOpen, FAt + 1, 0, c);
        case ')': case ']': case '}': return Token(TTokenKind::tkClose, FAt + 1, 0, c);
        case '\\': return Command();
        default: break;
        }
        // Reached by characters outside ASCII and by ASCII ones with no meaning here; the former
        // are looked up by code point, however many bytes they take.
        const TCharacter character = CharacterAt(FText, FAt);
        for (const TSymbol &symbol : Symbols) {
            if (symbol.Code == character.Code)
                return Token(symbol.Kind, FAt + character.Length);
        }
        return Fail(read::Error(TReadFault::rfNotInExpression, FText, FAt, character.Length, {Found(FText, FAt)}));
    }

    bool Command() {
        const std::string_view command = CommandAt(FAt);
        const std::size_t end = FAt + 1 + command.size();
        if (command.empty())
            return Fail(read::Error(TReadFault::rfNotInExpression, FText, FAt, 1, {Found(FText, FAt)}));
        // With a brace the bar covers everything up to the matching '}'. Without one it is an
        // ordinary prefix complement and takes a single operand: "\bar ab" is (NOT a) AND b.
        if (command == "overline" || command == "bar") {
            std::size_t brace = end;
            while (brace < FText.size() && IsSpace(FText[brace]))
                ++brace;
            if (brace < FText.size() && FText[brace] == '{')
                return Token(TTokenKind::tkNotOpen, brace + 1, 0, '{');
            return Token(TTokenKind::tkNot, end);
        }
        for (const TWord &word : Commands) {
            if (word.Text == command)
                return Token(word.Kind, end, word.Value);
        }
        return Fail(read::Error(TReadFault::rfUnknownCommand, FText, FAt, end - FAt, {Quoted(FText.substr(FAt, end - FAt))}));
    }

    // A run of letters, digits and '_' from a letter: a word, a name, or
    // letters read one at a time.
    bool Word() {
        std::size_t end = FAt;
        bool lettersOnly = true;
        while (end < FText.size() && IsNameCharacter(FText[end])) {
            lettersOnly = lettersOnly && IsLetter(FText[end]);
            ++end;
        }
        const std::string_view run = FText.substr(FAt, end - FAt);
        // Words are tried before names, so a run spelled like an operator or a constant is never
        // taken for a name or split into letters.
        for (const TWord &word : Words) {
            if (SameLetters(run, word.Text))
                return Token(word.Kind, end, word.Value);
        }
        // With a header the whole run is tried as a name first, and split only if each of its
        // letters is a name too. With the names a, b and ab, "ab" is the one name and "ba" is b
        // AND a; a run that fits neither way is an error that lists the names allowed.
        if (FHeader.Given) {
            const std::string folded = Folded(run);
            const auto named = std::find(FHeaderFolded.begin(), FHeaderFolded.end(), folded);
            if (named != FHeaderFolded.end())
                return Name(end);
            const bool everyLetterNamed = lettersOnly && std::all_of(folded.begin(), folded.end(), [&](char c) {
                return std::find(FHeaderFolded.begin(), FHeaderFolded.end(), std::string(1, c)) != FHeaderFolded.end();
            });
            if (!everyLetterNamed) {
                std::string names;
                for (const std::string &name : FHeader.Names)
                    names += (names.empty() ? "" : ", ") + ShownText(name);
                return Fail(read::Error(TReadFault::rfNotAName, FText, FAt, end - FAt, {Quoted(run), names}));
            }
        } else if (!lettersOnly || run.size() == 1) {
            // Without a header a digit or '_' makes the run one name: "x1" is a name, while "xy"
            // is x AND y.
            return Name(end);
        }
        // FAt is still at the start of the run: Letter takes the first letter now, and Scan the
        // others, one a call, until FAt reaches FSplitEnd.
        FSplitEnd = end;
        return Letter();
    }

    bool Letter() { return Name(FAt + 1); }

    // The name FText[FAt .. end), numbered: its place in the header, or the
    // order in which the text first uses it.
    bool Name(std::size_t end) {
        const std::string_view written = FText.substr(FAt, end - FAt);
        // Most names are one letter: those are looked up without a copy.
        const bool letter = written.size() == 1;
        if (letter && !FHeader.Given) {
            // Hit from the second use of a letter on; the first use finds -1 and goes the long way
            // below, which fills the entry in.
            if (const int number = FLetterNames[Lower(written[0]) - 'a']; number >= 0)
                return Token(TTokenKind::tkName, end, number);
        }
        const std::string folded = Folded(written);
        if (FHeader.Given) {
            // The search always finds a place: Word comes here only for a run that is in the
            // header, or for letters it has checked one by one.
            const auto at = std::find(FHeaderFolded.begin(), FHeaderFolded.end(), folded);
            const int number = static_cast<int>(at - FHeaderFolded.begin());
            if (std::none_of(FNames.begin(), FNames.end(), [&](const TName &n) { return n.Folded == folded; }))
                FNames.push_back({folded, std::string(written), FAt, end});
            return Token(TTokenKind::tkName, end, number);
        }
        for (std::size_t i = 0; i < FNames.size(); ++i) {
            if (FNames[i].Folded == folded)
                return Token(TTokenKind::tkName, end, static_cast<int>(i));
        }
        // Only a new name can fail here; names already numbered were returned above. The limit
        // also ensures that LettersOf has a letter for each name.
        if (FNames.size() == static_cast<std::size_t>(MaxVars))
            return Fail(read::Error(TReadFault::rfTooManyNames, FText, FAt, end - FAt));
        FNames.push_back({folded, std::string(written), FAt, end});
        if (letter)
            FLetterNames[folded[0] - 'a'] = static_cast<int>(FNames.size() - 1);
        return Token(TTokenKind::tkName, end, static_cast<int>(FNames.size() - 1));
    }

    std::string_view FText;
    std::size_t FAt;
    std::size_t FSplitEnd = 0;  // reading letters one at a time up to here
    const THeader &FHeader;
    std::vector<std::string> FHeaderFolded;
    std::vector<TName> FNames;
    std::array<int, 26> FLetterNames = MakeLetterNames();  // the number of each one-letter name, or -1
    TToken FNext;
    bool FHasNext = false;
    TReadError FError;
};

// Recursive descent, one function a precedence level; only brackets recurse,
// and no deeper than MaxNesting.
class TParser {
public:
    TParser(std::string_view text, std::size_t begin, const THeader &header) : FText(text), FLexer(text, begin, header) {
        // The reserve is only an estimate to save regrowth; the vector may still grow, so nodes
        // refer to each other by index and not by pointer.
        FNodes.reserve((text.size() - begin) / 2 + 1);  // about one node a token, a token about two characters
    }

    // Or stops at the first token it cannot use, so success also needs the text to end there. In
    // "a)" that token is the ')', reported as having no '(' before it.
    bool Parse() {
        if (!Or())
            return false;
        const TToken &next = FLexer.Peek();
        if (next.Kind == TTokenKind::tkEnd)
            return true;
        if (next.Kind == TTokenKind::tkClose)
            return Fail(TReadFault::rfUnopened, next, {FLexer.Shown(next), Quoted(std::string(1, Opening(next.Bracket)))});
        if (next.Kind == TTokenKind::tkError)
            return Fail(FLexer.Error());
        return Fail(TReadFault::rfExpectedEnd, next, {FLexer.Shown(next)});
    }

    std::vector<TExprNode> &Nodes() { return FNodes; }
    const std::vector<TIndex> &DontCares() const { return FDontCares; }
    const std::vector<TName> &Names() const { return FLexer.Names(); }
    const TReadError &Error() const { return FError; }

private:
    bool Fail(TReadError error) {
        FError = std::move(error);
        return false;
    }
    bool Fail(TReadFault fault, const TToken &at, std::initializer_list<std::string> arguments) {
        return Fail(read::Error(fault, FText, at.Begin, at.End - at.Begin, arguments));
    }

    // The index of the node appended last. As operands come before their operator, it is the root
    // of the subexpression just parsed.
    std::int32_t Last() const { return static_cast<std::int32_t>(FNodes.size()) - 1; }

    // For a variable the value is the name's number from the lexer; ReadExpression replaces it by
    // a letter later.
    void Leaf(TExprOp op, int value, const TToken &token) {
        FNodes.push_back({op, static_cast<std::uint8_t>(value), -1, -1, static_cast<std::uint32_t>(token.Begin),
                          static_cast<std::uint32_t>(token.End)});
    }
    void Unary(std::size_t begin, std::size_t end) {
        const std::int32_t operand = Last();
        FNodes.push_back({TExprOp::eoNot, 0, operand, -1, static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(end)});
    }
    // The caller must note the left operand's index before it parses the right one, since by now
    // Last gives the right operand.
    void Binary(TExprOp op, std::int32_t left) {
        const std::int32_t right = Last();
        FNodes.push_back({op, 0, left, right, FNodes[static_cast<std::size_t>(left)].Begin,
                          FNodes[static_cast<std::size_t>(right)].End});
    }

    // Loops instead of recursing, so operators of one level group from the left: "a+b+c" gives the
    // nodes a, b, OR, c, OR.
    bool Or() {
        if (!Xor())
            return false;
        while (FLexer.Peek().Kind == TTokenKind::tkOr) {
            const std::int32_t left = Last();
            const std::size_t end = FLexer.Take().End;
            // A list of don't-cares is allowed only outside all brackets and as the last term. The
            // raw text is tested before the next Peek, because scanning the list as an expression
            // could number a name in it, and MoveTo would not take that back.
            if (FDepth == 0 && StartsDontCares(FText, read::SkipSpaces(FText, end))) {
                std::size_t at = end;
                if (!ReadDontCares(FText, at, FDontCares, FError))
                    return false;
                FLexer.MoveTo(at);
                const TToken &next = FLexer.Peek();
                // Only the end may follow the list. No OR node is made for it: the expression
                // stays what stood to the left, and the don't-cares are kept apart in FDontCares.
                if (next.Kind != TTokenKind::tkEnd)
                    return next.Kind == TTokenKind::tkError ? Fail(FLexer.Error())
                                                            : Fail(TReadFault::rfExpectedEnd, next, {FLexer.Shown(next)});
                return true;
            }
            if (!Xor())
                return false;
            Binary(TExprOp::eoOr, left);
        }
        return true;
    }

    bool Xor() {
        if (!And())
            return false;
        for (;;) {
            // Copied, since parsing the right operand overwrites the token. XOR and XNOR share one
            // level and group from the left: a XOR b XNOR c is (a XOR b) XNOR c.
            const TTokenKind kind = FLexer.Peek().Kind;
            if (kind != TTokenKind::tkXor && kind != TTokenKind::tkXnor)
                return true;
            const std::int32_t left = Last();
            FLexer.Take();
            if (!And())
                return false;
            Binary(kind == TTokenKind::tkXor ? TExprOp::eoXor : TExprOp::eoXnor, left);
        }
    }

    // Tokens that, right after an operand, mean an AND left unwritten, as in "ab" or "a(b+c)". An
    // error counts as one so that And goes on to Operand, which reports it.
    static bool StartsOperand(TTokenKind kind) {
        return kind == TTokenKind::tkName || kind == TTokenKind::tkConstant || kind == TTokenKind::tkNot ||
               kind == TTokenKind::tkOpen || kind == TTokenKind::tkNotOpen || kind == TTokenKind::tkError;
    }

    bool And() {
        if (!Complemented())
            return false;
        for (;;) {
            const TTokenKind kind = FLexer.Peek().Kind;
            if (kind != TTokenKind::tkAnd && !StartsOperand(kind))
                return true;
            const std::int32_t left = Last();
            // An unwritten AND has no token of its own: the one peeked belongs to the next operand
            // and must be left for it.
            if (kind == TTokenKind::tkAnd)
                FLexer.Take();
            if (!Complemented())
                return false;
            Binary(TExprOp::eoAnd, left);
        }
    }

    // Prefix complements, an operand, postfix complements: /a' is /(a').
    bool Complemented() {
        // Prefixes are counted and applied after the operand, not by recursion, so a long row of
        // them does not deepen the stack.
        int prefixes = 0;
        std::size_t begin = 0;
        while (FLexer.Peek().Kind == TTokenKind::tkNot) {
            const std::size_t at = FLexer.Take().Begin;
            if (prefixes++ == 0)
                begin = at;
        }
        if (!Operand())
            return false;
        while (FLexer.Peek().Kind == TTokenKind::tkPostNot)
            Unary(FNodes.back().Begin, FLexer.Take().End);
        // Each prefix gets its own node, and all of these begin at the first prefix; "//a" is kept
        // as two complements, not cancelled.
        for (int i = 0; i < prefixes; ++i)
            Unary(begin, FNodes.back().End);
        return true;
    }

    bool Operand() {
        // A copy, because the lexer reuses its token at the next Peek, while Bracketed needs the
        // opening one until its bracket is closed.
        const TToken token = FLexer.Take();
        switch (token.Kind) {
        case TTokenKind::tkName: Leaf(TExprOp::eoVariable, token.Value, token); return true;
        case TTokenKind::tkConstant: Leaf(TExprOp::eoConstant, token.Value, token); return true;
        case TTokenKind::tkOpen:
        case TTokenKind::tkNotOpen: return Bracketed(token);
        case TTokenKind::tkError: return Fail(FLexer.Error());
        // Empty text, "a+" and "()" all end here: an operand was due, and the end or a closing
        // bracket came.
        default: return Fail(TReadFault::rfExpectedOperand, token, {FLexer.Shown(token)});
        }
    }

    bool Bracketed(const TToken &open) {
        // Each bracket costs a round of calls from Or down to here, so this limit is what bounds
        // the stack. \overline{ counts like any other bracket.
        if (FDepth == MaxNesting)
            return Fail(TReadFault::rfTooDeep, open, {std::to_string(MaxNesting)});
        ++FDepth;
        // On failure FDepth is left raised; that does no harm, since the parser is not used again
        // after an error.
        if (!Or())
            return false;
        --FDepth;
        const TToken &close = FLexer.Peek();
        if (close.Kind == TTokenKind::tkClose && close.Bracket == Closing(open.Bracket)) {
            const std::size_t end = FLexer.Take().End;
            // Plain brackets leave no node of their own, as the order of the nodes already holds
            // the grouping; only a bar adds one, a complement of all that is inside.
            if (open.Kind == TTokenKind::tkNotOpen)
                Unary(open.Begin, end);
            return true;
        }
        const std::string opening = Quoted(FText.substr(open.Begin, open.End - open.Begin));
        const std::string closing = Quoted(std::string(1, Closing(open.Bracket)));
        // With "(a]" the ']' is reported as never opened; with "(a" and then the end, it is the
        // '(' that is reported as not closed.
        switch (close.Kind) {
        case TTokenKind::tkClose:
            return Fail(TReadFault::rfUnopened, close, {FLexer.Shown(close), Quoted(std::string(1, Opening(close.Bracket)))});
        case TTokenKind::tkError: return Fail(FLexer.Error());
        default: return Fail(TReadFault::rfUnclosed, open, {opening, closing});
        }
    }

    std::string_view FText;
    TLexer FLexer;
    std::vector<TExprNode> FNodes;
    std::vector<TIndex> FDontCares;
    // Brackets open at this point; Or reads don't-cares only at 0.
    int FDepth = 0;
    TReadError FError;
};

// Rows of 8 variables where each letter is 1: a is the row's top bit.
constexpr std::array<CellSet, MaxVars> LetterRows = [] {
    std::array<CellSet, MaxVars> rows{};
    for (int letter = 0; letter < MaxVars; ++letter) {
        for (int row = 0; row < TableSize; ++row) {
            // Letter 0 tests bit 7, so a is 1 in rows 128 to 255, and letter 7 tests bit 0, so h
            // is 1 in the odd rows.
            if (row >> (MaxVars - 1 - letter) & 1)
                rows[static_cast<std::size_t>(letter)].Add(row);
        }
    }
    return rows;
}();

// The rows of 8 variables where the expression is 1, with a stack of
// values in place of recursion.
CellSet Evaluate(const std::vector<TExprNode> &nodes) {
    // Relies on the postfix order alone and does not follow the nodes' operand indices. For a+b'
    // the nodes are a, b, NOT, OR: two sets are pushed, the top one is complemented, then both are
    // joined into one. Variable nodes must hold letters by now, as the value indexes LetterRows.
    constexpr CellSet none{}, all = ~CellSet{};
    std::vector<CellSet> stack;
    stack.reserve(64);
    for (const TExprNode &node : nodes) {
        switch (node.Op) {
        case TExprOp::eoVariable: stack.push_back(LetterRows[node.Value]); continue;
        case TExprOp::eoConstant: stack.push_back(node.Value ? all : none); continue;
        case TExprOp::eoNot: stack.back() = ~stack.back(); continue;
        default: break;
        }
        // Copied before the pop that destroys it; the left operand then is the top and is
        // overwritten with the result.
        const CellSet right = stack.back();
        stack.pop_back();
        CellSet &left = stack.back();
        switch (node.Op) {
        case TExprOp::eoAnd: left = left & right; break;
        case TExprOp::eoOr: left = left | right; break;
        case TExprOp::eoXor: left = (left & ~right) | (~left & right); break;
        default: left = (left & right) | (~left & ~right); break;
        }
    }
    return stack.empty() ? none : stack.back();
}

// Each name's letter: the header's order; else a to h are themselves and
// the other names take the free letters in alphabetical order.
std::vector<int> LettersOf(const std::vector<TName> &names, const THeader &header) {
    // The result runs parallel to names, entry i being the letter of names[i], with 0 for a.
    std::vector<int> letters(names.size(), -1);
    if (header.Given) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            for (std::size_t h = 0; h < header.Names.size(); ++h) {
                if (Folded(header.Names[h]) == names[i].Folded)
                    letters[i] = static_cast<int>(h);
            }
        }
        return letters;
    }
    bool taken[MaxVars] = {};
    std::vector<std::size_t> others;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string &name = names[i].Folded;
        // These must all be placed before any other name gets a letter. With x, b and y, b keeps
        // letter 1, x takes 0 and y takes 2.
        if (name.size() == 1 && name[0] >= 'a' && name[0] < 'a' + MaxVars) {
            letters[i] = name[0] - 'a';
            taken[letters[i]] = true;
        } else {
            others.push_back(i);
        }
    }
    std::sort(others.begin(), others.end(),
              [&](std::size_t x, std::size_t y) { return NameBefore(names[x].Folded, names[y].Folded); });
    int free = 0;
    for (const std::size_t i : others) {
        // Stays within the array because the lexer admits at most MaxVars different names, so a
        // letter is free for each one still waiting.
        while (taken[free])
            ++free;
        letters[i] = free;
        taken[free] = true;
    }
    return letters;
}

}  // namespace

// Orders names case aside, with runs of digits compared as numbers: x2 comes before x10, though
// '1' sorts before '2'. Names that differ only in case or in leading zeros, such as x1 and x01,
// are equal, and neither comes before the other.
bool NameBefore(std::string_view A, std::string_view B) {
    std::size_t i = 0, j = 0;
    while (i < A.size() && j < B.size()) {
        if (IsDigit(A[i]) && IsDigit(B[j])) {
            std::size_t iEnd = i, jEnd = j;
            while (iEnd < A.size() && IsDigit(A[iEnd]))
                ++iEnd;
            while (jEnd < B.size() && IsDigit(B[jEnd]))
                ++jEnd;
            std::string_view x = A.substr(i, iEnd - i), y = B.substr(j, jEnd - j);
            // Leading zeros go, but the last digit stays, so "00" becomes "0". After that the
            // longer run is the larger number, and equal lengths compare as text; nothing is
            // converted, so no run of digits can overflow.
            while (x.size() > 1 && x[0] == '0')
                x.remove_prefix(1);
            while (y.size() > 1 && y[0] == '0')
                y.remove_prefix(1);
            if (x.size() != y.size())
                return x.size() < y.size();
            if (x != y)
                return x < y;
            i = iEnd;
            j = jEnd;
            continue;
        }
        if (Lower(A[i]) != Lower(B[j]))
            return Lower(A[i]) < Lower(B[j]);
        ++i;
        ++j;
    }
    // At least one name is used up here, so this puts the one that is the beginning of the other
    // first: x before x1.
    return A.size() - i < B.size() - j;
}

bool ReadExpression(std::string_view Text, std::size_t Begin, const THeader &Header, int NumVars,
                    TReadFunction &Function, TReadError &Error) {
    // Function is written only after the last check has passed, so on any failure it keeps what it
    // held and only Error is set.
    if (Text.size() - Begin > MaxExpressionBytes) {
        Error = read::Error(TReadFault::rfTooLong, Text, Begin + MaxExpressionBytes, 0,
                            {std::to_string(MaxExpressionBytes)});
        return false;
    }
    TParser parser(Text, Begin, Header);
    if (!parser.Parse()) {
        Error = parser.Error();
        return false;
    }

    const std::vector<TName> &names = parser.Names();
    const std::vector<int> letters = LettersOf(names, Header);
    // NumVars of 0 means no number was asked for. The table has to reach the highest letter used,
    // not just the count of names: "h" alone, without a header, needs 8 variables.
    int n = std::max({MinVars, NumVars, static_cast<int>(Header.Names.size())});
    for (int letter : letters)
        n = std::max(n, letter + 1);
    if (NumVars != 0 && n > NumVars) {
        // The first name, in the text's order, beyond the N asked for.
        const TName *beyond = nullptr;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (letters[i] >= NumVars && (!beyond || names[i].Begin < beyond->Begin))
                beyond = &names[i];
        }
        Error = read::Error(TReadFault::rfBeyondVars, Text, beyond->Begin, beyond->End - beyond->Begin,
                            {Quoted(beyond->Written), std::to_string(NumVars)});
        return false;
    }

    std::vector<TExprNode> &nodes = parser.Nodes();
    for (TExprNode &node : nodes) {
        // From name number to letter; with a header the number is already the place in the header,
        // which is the letter. It has to happen before Evaluate and only once, as the old number
        // is overwritten.
        if (node.Op == TExprOp::eoVariable)
            node.Value = static_cast<std::uint8_t>(Header.Given ? node.Value : letters[node.Value]);
    }
    const CellSet ones = Evaluate(nodes);
    std::array<std::uint8_t, TableSize> cells{};
    // The sets are over 8 variables with a as the top bit, so a row of n variables is shifted up,
    // its unused letters being 0. For n = 3, row 5 (a = 1, b = 0, c = 1) is looked up as row 160.
    for (int row = 0; row < RowCount(n); ++row)
        cells[static_cast<std::size_t>(row)] = ones.Has(row << (MaxVars - n)) ? cvTrue : cvFalse;
    // Comes after the cells are filled and n is settled, since it works on both.
    if (!MarkDontCares(Text, parser.DontCares(), n, cells.data(), Error))
        return false;

    Function.NumVars = n;
    Function.Cells = cells;
    Function.Kind = TReadKind::rkExpression;
    // Each variable gets a name, even one the expression does not use: the header's if there is
    // one, else its letter.
    Function.Names.assign(static_cast<std::size_t>(n), std::string());
    for (int letter = 0; letter < n; ++letter)
        Function.Names[static_cast<std::size_t>(letter)] =
            letter < static_cast<int>(Header.Names.size()) ? Header.Names[static_cast<std::size_t>(letter)]
                                                           : std::string(1, static_cast<char>('a' + letter));
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Without a header the spelling of the first use replaces the plain letter, so a name
        // given a free letter is still shown as it was written.
        if (!Header.Given)
            Function.Names[static_cast<std::size_t>(letters[i])] = names[i].Written;
    }
    // Handed over last, since the nodes were needed for Evaluate; they now carry letters and not
    // name numbers.
    Function.Expression = std::move(nodes);
    return true;
}

}  // namespace core::read
