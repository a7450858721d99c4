#pragma once

#include <string>

namespace forms {

enum class TMsgDlgType { mtInformation, mtWarning, mtError };

// A message with an OK button over the active window, which waits until the
// user closes it. Caption is the box's title; empty takes the window's.
void MessageDlg(const std::string &Msg, TMsgDlgType DlgType, const std::string &Caption = "");
inline void ShowMessage(const std::string &Msg) { MessageDlg(Msg, TMsgDlgType::mtInformation); }

}  // namespace forms
