/*
 * Prints the quick reaction picker's visible entries on one line, in the order of its container.
 * The control's name decides how an entry is read: emoji by their tooltip, the more button as a
 * fixed word.
 */
#include "HostQuickReactions.h"

#include <cstdio>
#include <string>

#include "HostUi.h"
#include "duilib/UIlib.h"
#include "win32/Utf.h"

namespace host {

void PrintQuickReactions() {
  HWND hwnd = ShownWindow(u"TKEmojiReactionSelectWndClass");
  DuiLib::CPaintManagerUI* manager = hwnd ? PaintManagerOf(hwnd) : nullptr;
  auto* row = manager
                  ? dynamic_cast<DuiLib::CContainerUI*>(manager->FindControl(u"emoji_container"))
                  : nullptr;
  // Covers a hidden picker and a missing container alike.
  if (!row) return;
  std::string line;
  for (int i = 0; i < row->GetCount(); ++i) {
    DuiLib::CControlUI* child = row->GetItemAt(i);
    if (!child || !child->IsVisible()) continue;
    std::string entry;
    if (child->GetName() == DuiLib::CDuiString(u"emoji_reaction_item")) {
      entry = pt::Utf16ToUtf8(std::u16string(child->GetToolTip().GetData()));
      // An emoji without a tooltip keeps its place in the line.
      if (entry.empty()) entry = "(no picture)";
    } else if (child->GetName() == DuiLib::CDuiString(u"btn_emoji_reaction_more")) {
      entry = "more";
    } else {
      // Other children add neither text nor a comma.
      continue;
    }
    if (!line.empty()) line += ", ";
    line += entry;
  }
  std::printf("quick reactions: %s\n", line.c_str());
}

}  // namespace host
