/*
 * Turns the faults, places and renamings that core's readers report into sentences for the user,
 * in the language of the translators installed at the time of the call. ReadErrorMessage works in
 * two layers: FaultMessageTemplate gives the sentence for the fault, which is filled with the
 * error's arguments and then becomes an argument itself of a second template that adds the place
 * and a quoted piece of the text. The other two messages need one layer. Nothing is kept between
 * calls, so a change of language shows from the next message on.
 */
#include "ReadMessage.h"

#include <QCoreApplication>
#include <QString>

using core::TReadFault;

namespace {

// A QString holds UTF-16; toStdString encodes it as UTF-8, so a translation with letters beyond
// ASCII survives in the plain strings given to core.
std::string Utf8(const QString &Text) { return Text.toStdString(); }

}  // namespace

// The template comes back with its placeholders unfilled. Their numbers follow the order of the
// error's arguments, not of the words, so a translation may move them about the sentence.
std::string FaultMessageTemplate(TReadFault Fault) {
    // Each text is the one core::FaultTemplate gives, so that English
    // needs no translation and the translation tools find every one here.
    switch (Fault) {
    case TReadFault::rfNone: return "";
    case TReadFault::rfNotAMark: return Utf8(QCoreApplication::translate("ReadError", "%1 is not 0, 1 or a don't-care (?, x, X, -)"));
    case TReadFault::rfValueCount: return Utf8(QCoreApplication::translate("ReadError", "a table has 2, 4, 8, 16, 32, 64, 128 or 256 values, not %1"));
    case TReadFault::rfTooManyValues: return Utf8(QCoreApplication::translate("ReadError", "more than 256 values: a table has 2, 4, 8, 16, 32, 64, 128 or 256"));
    // For three variables and six values given this reads "N = 3 needs 8 values, not 6": %1 is the
    // count found, %2 is N and %3 what N calls for.
    case TReadFault::rfValuesForVars: return Utf8(QCoreApplication::translate("ReadError", "N = %2 needs %3 values, not %1"));
    case TReadFault::rfRowOutputs: return Utf8(QCoreApplication::translate("ReadError", "a row ends in one output, not %1"));
    case TReadFault::rfRowTwice: return Utf8(QCoreApplication::translate("ReadError", "row %1 is given twice, in lines %2 and %3"));
    case TReadFault::rfRowCount: return Utf8(QCoreApplication::translate("ReadError", "a table of N = %2 has %3 rows, not %1"));
    case TReadFault::rfRowsForVars: return Utf8(QCoreApplication::translate("ReadError", "these rows make a table of N = %1, not N = %2"));
    case TReadFault::rfExpectedOpen: return Utf8(QCoreApplication::translate("ReadError", "expected '(', found %1"));
    case TReadFault::rfExpectedIndex: return Utf8(QCoreApplication::translate("ReadError", "expected a row number, found %1"));
    case TReadFault::rfExpectedComma: return Utf8(QCoreApplication::translate("ReadError", "expected ',' or ')', found %1"));
    case TReadFault::rfExpectedListEnd: return Utf8(QCoreApplication::translate("ReadError", "expected d(...) or the end, found %1"));
    case TReadFault::rfIndexOutOfRange: return Utf8(QCoreApplication::translate("ReadError", "row %1 is out of range: N = %2 has the rows 0 to %3"));
    case TReadFault::rfInBoth: return Utf8(QCoreApplication::translate("ReadError", "row %1 is both in the list and in d(...)"));
    case TReadFault::rfEmpty: return Utf8(QCoreApplication::translate("ReadError", "there is nothing to read"));
    case TReadFault::rfExpectedOperand: return Utf8(QCoreApplication::translate("ReadError", "expected a letter, 0, 1, a complement or '(', found %1"));
    // An unopened and an unclosed bracket share this text; only the arguments tell them apart.
    case TReadFault::rfUnopened: return Utf8(QCoreApplication::translate("ReadError", "%1 without %2"));
    case TReadFault::rfUnclosed: return Utf8(QCoreApplication::translate("ReadError", "%1 without %2"));
    case TReadFault::rfNotInExpression: return Utf8(QCoreApplication::translate("ReadError", "%1 has no meaning in an expression"));
    case TReadFault::rfBadConstant: return Utf8(QCoreApplication::translate("ReadError", "%1 is not a constant: the constants are 0 and 1"));
    case TReadFault::rfUnknownCommand: return Utf8(QCoreApplication::translate("ReadError", "%1 is not a LaTeX command the reader knows"));
    case TReadFault::rfNotAName: return Utf8(QCoreApplication::translate("ReadError", "%1 is not one of the header's names (%2)"));
    case TReadFault::rfTooManyNames: return Utf8(QCoreApplication::translate("ReadError", "more than 8 names: a function has at most 8 variables"));
    case TReadFault::rfBeyondVars: return Utf8(QCoreApplication::translate("ReadError", "%1 is beyond N = %2"));
    case TReadFault::rfTooDeep: return Utf8(QCoreApplication::translate("ReadError", "brackets nested more than %1 deep"));
    case TReadFault::rfTooLong: return Utf8(QCoreApplication::translate("ReadError", "the text is longer than %1 bytes"));
    case TReadFault::rfExpectedEnd: return Utf8(QCoreApplication::translate("ReadError", "expected the end, found %1"));
    case TReadFault::rfHeaderName: return Utf8(QCoreApplication::translate("ReadError", "expected a name in the header, found %1"));
    case TReadFault::rfHeaderTwice: return Utf8(QCoreApplication::translate("ReadError", "%1 is named twice in the header"));
    case TReadFault::rfHeaderVars: return Utf8(QCoreApplication::translate("ReadError", "the header names %1 variables, more than N = %2"));
    case TReadFault::rfVarsRange: return Utf8(QCoreApplication::translate("ReadError", "N must be 1 to 8, not %1"));
    }
    // A value with no case gets an empty template. The switch has no default, so a compiler can
    // warn about an enumerator that is left out.
    return "";
}

std::string ReadErrorMessage(const core::TReadError &Error, std::string_view Text) {
    // Only this call passes words for the end of the text; the calls that add a place fill in
    // finished strings and pass an empty one.
    const std::string message =
        core::FillIn(FaultMessageTemplate(Error.Fault), Error.Arguments, Utf8(QCoreApplication::translate("ReadError", "the end of the text")));
    std::string context(1, '"');
    context += core::ErrorContext(Error, Text);
    context += '"';
    if (core::HasLines(Text))
        return core::FillIn(Utf8(QCoreApplication::translate("ReadError", "line %1, column %2: %3 in %4")),
                            {std::to_string(Error.Line), std::to_string(Error.Column), message, context}, "");
    return core::FillIn(Utf8(QCoreApplication::translate("ReadError", "column %1: %2 in %3")), {std::to_string(Error.Column), message, context}, "");
}

std::string RenamingMessage(const core::TReadFunction &Function) {
    std::string text;
    for (const auto &[name, letter] : core::Renamings(Function))
        text += (text.empty() ? "" : ", ") +
                core::FillIn(Utf8(QCoreApplication::translate("ReadError", "%1 is %2")), {core::ShownText(name), std::string(1, letter)}, "");
    return text;
}

std::string TextErrorMessage(const core::TTextError &Error) {
    if (Error.Line == 0)
        return Error.Message;
    if (Error.Column == 0)
        return core::FillIn(Utf8(QCoreApplication::translate("ReadError", "line %1: %2")),
                            {std::to_string(Error.Line), Error.Message}, "");
    return core::FillIn(Utf8(QCoreApplication::translate("ReadError", "line %1, column %2: %3")),
                        {std::to_string(Error.Line), std::to_string(Error.Column), Error.Message}, "");
}
