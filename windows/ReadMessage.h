#pragma once

#include "FunctionReader.h"
#include "PlaFile.h"
#include "ReadError.h"

#include <string>
#include <string_view>

// The function reader's messages in the window's language: the same
// templates and arguments as core/ReadError.h's English ones, translated in
// the context "ReadError". The main window's paste and the function and
// answer dialogs all say them with these; plain C++, so that the main
// window, which sees no Qt, uses them too.

// A fault's template, translated: "%1 without %2".
std::string FaultMessageTemplate(core::TReadFault Fault);

// "column 5: '(' without ')' in "a + (b"" in the window's language.
std::string ReadErrorMessage(const core::TReadError &Error, std::string_view Text);

// "x is a, y is b" in the window's language; empty when nothing was renamed.
std::string RenamingMessage(const core::TReadFunction &Function);

// A CSV or PLA reader's error with its place in the window's language:
// "line 4, column 7: ..." (the reader's own text after the place).
std::string TextErrorMessage(const core::TTextError &Error);
