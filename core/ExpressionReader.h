#pragma once

#include "FunctionReader.h"
#include "ReadError.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The function reader's part for expressions, in every notation the program
// writes and the common hand-written ones:
// - complement: /a ~a !a ¬a "not a" \neg a \lnot a \overline{a} \bar{a},
//   and after its operand a' a’ a′ and the combining overline a̅ (or macron);
// - AND: juxtaposition (ab, a(b+c)), * · ⋅ ∙ . & && ∧ "and" \land \wedge \cdot;
// - XOR: ^ ⊕ ⊻ "xor" \oplus; XNOR: ⊙ "xnor" \odot;
// - OR: + | || ∨ "or" \lor \vee;
// - constants 0 1 "true" "false"; brackets ( ) [ ] { }; LaTeX's spacing
//   (\, \; \quad, \left( and \right)) and $ are ignored.
// Precedence: NOT, then AND, then XOR and XNOR, then OR, each from the left.
// Words (and, or, not, xor, xnor, true, false) are read in any case.
//
// Names: without a header, a run of letters is one letter each ("ab" is a
// AND b) and a run with digits or '_' is one name ("x1", "in_0"); letters
// a to h in either case are themselves (A is a), and every other name takes,
// in alphabetical order (x2 before x10), the letters left free from a up. A
// header's names are its variables in order; a run of letters is one of
// them or, letter by letter, several. So names of more than one letter
// need operators between them.
namespace core::read {

// A header's names, as written: "f(x, y, z) =" gives x, y and z.
struct THeader {
    bool Given = false;  // a header with brackets, even empty ones
    std::vector<std::string> Names;
};

// Reads Text from byte Begin to its end as an expression, with an optional
// "+ d(...)" of don't-cares at its end. NumVars is the N the function must
// have, or 0 for its highest letter (at least the header's count).
bool ReadExpression(std::string_view Text, std::size_t Begin, const THeader &Header, int NumVars,
                    TReadFunction &Function, TReadError &Error);

// Names compared as a person sorts them: case aside, digits by their value.
bool NameBefore(std::string_view A, std::string_view B);

}  // namespace core::read
