#include "controls/DialogParts.h"

#include <iterator>
#include <string>
#include <string_view>

void SetDialogAccTitle(Skarn::CKUIWindowBaseImpl& dialog, const DuiLib::CControlUI& headline,
                       const DuiLib::CControlUI& description, DialogAccTitleRule rule) {
  constexpr int kCaptionBuffer = 512;
  WCHAR caption[kCaptionBuffer] = {};
  const HWND hwnd = dialog.GetHWND();
  if (hwnd && ::IsWindow(hwnd)) ::GetWindowTextW(hwnd, caption, kCaptionBuffer);
  // Copies: views of the controls' temporary strings would not outlive this line.
  const std::u16string headlineText(headline.GetText().View());
  const std::u16string descriptionText(description.GetAccText().View());
  const std::u16string_view parts[] = {caption, headlineText, descriptionText};
  const bool between = rule == DialogAccTitleRule::kCommaBetween;
  std::u16string title;
  for (size_t i = 0; i < std::size(parts); ++i) {
    if (parts[i].empty()) continue;
    if (between && !title.empty()) title += u',';
    title += parts[i];
    if (!between && i + 1 < std::size(parts)) title += u',';
  }
  if (between || !title.empty()) dialog.SetCustomAccWindowTitle(title.c_str());
}
