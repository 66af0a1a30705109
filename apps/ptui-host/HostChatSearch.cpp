#include "HostChatSearch.h"

#include <cstdio>
#include <string>

#include "HostUi.h"
#include "chat/list/ChatListRowFacts.h"
#include "duilib/UIlib.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace host {

namespace {

constexpr char16_t kSearchWindowClass[] = u"TKPTMainFrmWndClassEx";

bool Shown(HWND hwnd, const char16_t* name) {
  DuiLib::CControlUI* control = FindNamed(hwnd, name);
  for (DuiLib::CControlUI* up = control; up; up = up->GetParent())
    if (!up->IsVisible()) return false;
  return control != nullptr;
}

}  // namespace

void PrintChatListSearch() {
  HWND hwnd = FindWindowW(kSearchWindowClass, nullptr);
  DuiLib::CControlUI* box = hwnd ? FindNamed(hwnd, u"edit_chat_list_searchbox") : nullptr;
  auto* results = hwnd ? dynamic_cast<DuiLib::CListUI*>(static_cast<DuiLib::CControlUI*>(
                             FindNamed(hwnd, u"list_searchedcontacts")))
                       : nullptr;
  const IChatListPanelFacts* facts = ChatListPanelFactsOf(box);
  if (!box || !facts) {
    std::printf("chat list search: no search box shown\n");
    return;
  }
  const std::string text = ControlText(box);
  if (results && Shown(hwnd, u"win_searchlist")) {
    std::string rows;
    int count = 0;
    for (int i = 0; i < results->GetCount(); ++i) {
      const std::u16string id = facts->GetSearchRowSessionId(i);
      if (id.empty()) continue;
      DuiLib::CControlUI* row = results->GetItemAt(i);
      auto* rowFacts = static_cast<const IChatListRowFacts*>(row->GetInterface(kChatListRowFacts));
      auto* container = dynamic_cast<DuiLib::CContainerUI*>(row);
      DuiLib::CControlUI* name = container ? container->FindSubControl(u"lb_name") : nullptr;
      rows += (count++ ? "; " : "") + pt::Utf16ToUtf8(id) + " kind " +
              std::to_string(rowFacts ? rowFacts->GetRowKind() : 0) + " \"" + ControlText(name) +
              "\"";
    }
    std::printf("chat list search \"%s\": %d results: %s\n", text.c_str(), count, rows.c_str());
  } else if (!text.empty()) {
    std::printf("chat list search: results hidden\n");
  } else {
    std::printf("chat list search: box empty, session list %s\n",
                Shown(hwnd, u"win_sessionlist") ? "shown" : "hidden");
  }
}

void PrintChatListHistory() {
  HWND hwnd = FindWindowW(kSearchWindowClass, nullptr);
  DuiLib::CControlUI* back = hwnd ? FindShownNamed(hwnd, u"btn_previous") : nullptr;
  DuiLib::CControlUI* forward = hwnd ? FindShownNamed(hwnd, u"btn_next") : nullptr;
  const IChatListPanelFacts* facts = ChatListPanelFactsOf(back);
  if (!back || !forward || !facts) {
    std::printf("chat list history: the buttons are not shown\n");
    return;
  }
  auto state = [facts](DuiLib::CControlUI* button, bool isBack) {
    if (!button->IsEnabled()) return std::string("off");
    return "on (" + pt::Utf16ToUtf8(facts->GetHistoryStepId(isBack)) + ")";
  };
  const std::u16string current = facts->GetCurrentSessionId();
  std::printf("chat list history: current %s; back %s, forward %s\n",
              current.empty() ? "(none)" : pt::Utf16ToUtf8(current).c_str(),
              state(back, true).c_str(), state(forward, false).c_str());
}

}  // namespace host
