#include "UReadMessage.h"

#include "Translate.h"

using forms::Tr;
using core::TReadFault;

std::string FaultMessageTemplate(TReadFault Fault) {
    // Each text is the one core::FaultTemplate gives, so that English
    // needs no translation and the translation tools find every one here.
    switch (Fault) {
    case TReadFault::rfNone: return "";
    case TReadFault::rfNotAMark: return Tr("ReadError", "%1 is not 0, 1 or a don't-care (?, x, X, -)");
    case TReadFault::rfValueCount: return Tr("ReadError", "a table has 2, 4, 8, 16, 32, 64, 128 or 256 values, not %1");
    case TReadFault::rfTooManyValues: return Tr("ReadError", "more than 256 values: a table has 2, 4, 8, 16, 32, 64, 128 or 256");
    case TReadFault::rfValuesForVars: return Tr("ReadError", "N = %2 needs %3 values, not %1");
    case TReadFault::rfRowOutputs: return Tr("ReadError", "a row ends in one output, not %1");
    case TReadFault::rfRowTwice: return Tr("ReadError", "row %1 is given twice, in lines %2 and %3");
    case TReadFault::rfRowCount: return Tr("ReadError", "a table of N = %2 has %3 rows, not %1");
    case TReadFault::rfRowsForVars: return Tr("ReadError", "these rows make a table of N = %1, not N = %2");
    case TReadFault::rfExpectedOpen: return Tr("ReadError", "expected '(', found %1");
    case TReadFault::rfExpectedIndex: return Tr("ReadError", "expected a row number, found %1");
    case TReadFault::rfExpectedComma: return Tr("ReadError", "expected ',' or ')', found %1");
    case TReadFault::rfExpectedListEnd: return Tr("ReadError", "expected d(...) or the end, found %1");
    case TReadFault::rfIndexOutOfRange: return Tr("ReadError", "row %1 is out of range: N = %2 has the rows 0 to %3");
    case TReadFault::rfInBoth: return Tr("ReadError", "row %1 is both in the list and in d(...)");
    case TReadFault::rfEmpty: return Tr("ReadError", "there is nothing to read");
    case TReadFault::rfExpectedOperand: return Tr("ReadError", "expected a letter, 0, 1, a complement or '(', found %1");
    case TReadFault::rfUnopened: return Tr("ReadError", "%1 without %2");
    case TReadFault::rfUnclosed: return Tr("ReadError", "%1 without %2");
    case TReadFault::rfNotInExpression: return Tr("ReadError", "%1 has no meaning in an expression");
    case TReadFault::rfBadConstant: return Tr("ReadError", "%1 is not a constant: the constants are 0 and 1");
    case TReadFault::rfUnknownCommand: return Tr("ReadError", "%1 is not a LaTeX command the reader knows");
    case TReadFault::rfNotAName: return Tr("ReadError", "%1 is not one of the header's names (%2)");
    case TReadFault::rfTooManyNames: return Tr("ReadError", "more than 8 names: a function has at most 8 variables");
    case TReadFault::rfBeyondVars: return Tr("ReadError", "%1 is beyond N = %2");
    case TReadFault::rfTooDeep: return Tr("ReadError", "brackets nested more than %1 deep");
    case TReadFault::rfTooLong: return Tr("ReadError", "the text is longer than %1 bytes");
    case TReadFault::rfExpectedEnd: return Tr("ReadError", "expected the end, found %1");
    case TReadFault::rfHeaderName: return Tr("ReadError", "expected a name in the header, found %1");
    case TReadFault::rfHeaderTwice: return Tr("ReadError", "%1 is named twice in the header");
    case TReadFault::rfHeaderVars: return Tr("ReadError", "the header names %1 variables, more than N = %2");
    case TReadFault::rfVarsRange: return Tr("ReadError", "N must be 1 to 8, not %1");
    }
    return "";
}

std::string ReadErrorMessage(const core::TReadError &Error, std::string_view Text) {
    const std::string message =
        core::FillIn(FaultMessageTemplate(Error.Fault), Error.Arguments, Tr("ReadError", "the end of the text"));
    std::string context(1, '"');
    context += core::ErrorContext(Error, Text);
    context += '"';
    if (core::HasLines(Text))
        return core::FillIn(Tr("ReadError", "line %1, column %2: %3 in %4"),
                            {std::to_string(Error.Line), std::to_string(Error.Column), message, context}, "");
    return core::FillIn(Tr("ReadError", "column %1: %2 in %3"), {std::to_string(Error.Column), message, context}, "");
}

std::string RenamingMessage(const core::TReadFunction &Function) {
    std::string text;
    for (const auto &[name, letter] : core::Renamings(Function))
        text += (text.empty() ? "" : ", ") +
                core::FillIn(Tr("ReadError", "%1 is %2"), {core::ShownText(name), std::string(1, letter)}, "");
    return text;
}
