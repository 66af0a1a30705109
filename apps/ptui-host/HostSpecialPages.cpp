#include "HostSpecialPages.h"

#include <cstdio>
#include <vector>

#include "HostUi.h"
#include "chat/list/AllFilesPageFacts.h"
#include "chat/list/SessionPageFacts.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/UIlib.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace host {

namespace {

constexpr char16_t kPagesWindowClass[] = u"TKPTMainFrmWndClassEx";

std::string PageText(DuiLib::CControlUI* control) {
  if (!control) return std::string();
  std::string text;
  for (char ch : pt::Utf16ToUtf8(control->GetText().GetData())) {
    if (ch == '\r') continue;
    text += ch == '\n' ? std::string(" ") : std::string(1, ch);
  }
  return text;
}

DuiLib::CControlUI* Sub(DuiLib::CControlUI* row, const char16_t* name) {
  auto* container = dynamic_cast<DuiLib::CContainerUI*>(row);
  return container ? container->FindSubControl(name) : nullptr;
}

bool Visible(DuiLib::CControlUI* control) { return control && control->IsVisible(); }

// What a button of a page tells: hidden, or shown and whether it works.
std::string ButtonState(DuiLib::CControlUI* button) {
  if (!Visible(button)) return "hidden";
  return button->IsEnabled() ? "shown, enabled" : "shown, disabled";
}

}  // namespace

void PrintStarredPage() {
  HWND hwnd = FindWindowW(kPagesWindowClass, nullptr);
  auto* list = hwnd ? dynamic_cast<DuiLib::CListUI*>(FindShownNamed(hwnd, u"msg_list")) : nullptr;
  if (!list) {
    std::printf("starred page: not shown\n");
    return;
  }
  std::string summaries;
  int count = 0;
  for (int i = 0; i < list->GetCount(); ++i) {
    DuiLib::CControlUI* row = list->GetItemAt(i);
    // A message row names its sender; the load-more link and the date lines do not.
    if (!row || !Sub(row, u"lb_sendername")) continue;
    DuiLib::CControlUI* body = Sub(row, u"edit_msg");
    if (!body) body = Sub(row, u"lb_item_line");
    summaries += (count++ ? "; " : "") + PageText(body);
  }
  std::printf("starred page: %d messages: %s\n", count, summaries.c_str());
}

void PrintSystemNotifications() {
  HWND hwnd = FindWindowW(kPagesWindowClass, nullptr);
  auto* list =
      hwnd ? dynamic_cast<DuiLib::CListUI*>(FindShownNamed(hwnd, u"notification_list")) : nullptr;
  if (!list) {
    std::printf("system notifications: not shown\n");
    return;
  }
  std::vector<std::string> lines;
  for (int i = 0; i < list->GetCount(); ++i) {
    DuiLib::CControlUI* row = list->GetItemAt(i);
    if (!row || !row->IsVisible() || !Sub(row, u"lb_user_name")) continue;
    std::string buttons;
    for (auto [name, label] :
         {std::pair{u"btn_acceptrequest", "accept"}, std::pair{u"btn_declinerequest", "decline"},
          std::pair{u"btn_openchat", "open chat"}}) {
      DuiLib::CControlUI* button = Sub(row, name);
      if (!Visible(button)) continue;
      buttons += std::string(buttons.empty() ? "" : ", ") + label +
                 (button->IsEnabled() ? "" : " (disabled)");
    }
    lines.push_back("\"" + PageText(Sub(row, u"lb_user_name")) + "\" \"" +
                    PageText(Sub(row, u"lb_request_info")) + "\" [" + buttons + "]");
  }
  std::printf("system notifications: %zu requests:\n", lines.size());
  for (const std::string& line : lines) std::printf("  %s\n", line.c_str());
}

bool PrintSessionPage(const std::u16string& sessionId) {
  HWND hwnd = FindWindowW(kPagesWindowClass, nullptr);
  DuiLib::CPaintManagerUI* pm = hwnd ? PaintManagerOf(hwnd) : nullptr;
  if (!pm || !pm->GetRoot()) return false;
  struct Found {
    const std::u16string* id;
    DuiLib::CControlUI* page = nullptr;
    const ISessionPageFacts* facts = nullptr;
  } found{&sessionId};
  pm->GetRoot()->FindControl(
      [](DuiLib::CControlUI* control, LPVOID data) -> DuiLib::CControlUI* {
        auto* found = static_cast<Found*>(data);
        auto* facts =
            static_cast<const ISessionPageFacts*>(control->GetInterface(kSessionPageFacts));
        if (!found->page && facts && control->IsVisible() &&
            facts->GetPageSessionId() == *found->id) {
          found->page = control;
          found->facts = facts;
        }
        return nullptr;
      },
      &found, UIFIND_ALL);
  if (!found.page) return false;
  const std::string id = pt::Utf16ToUtf8(sessionId);
  const unsigned controller = found.facts->GetPageControllerId();
  DuiLib::CControlUI* call = Sub(found.page, u"btn_call");
  if (DuiLib::CControlUI* meet = Sub(found.page, u"btn_meet")) {
    std::printf("room page %s (controller %u): meet %s; call %s\n", id.c_str(), controller,
                ButtonState(meet).c_str(), ButtonState(call).c_str());
  } else {
    std::printf("directory page %s (controller %u): call %s\n", id.c_str(), controller,
                call && call->IsEnabled() ? "enabled" : "disabled");
  }
  return true;
}

void PrintAllFilesPage() {
  HWND hwnd = FindWindowW(kPagesWindowClass, nullptr);
  // The page is the container around its tab bar that answers the page's facts.
  DuiLib::CControlUI* control = hwnd ? FindShownNamed(hwnd, u"tab_bar") : nullptr;
  IAllFilesPageFacts* facts = nullptr;
  for (; control && !facts; control = control->GetParent())
    facts = static_cast<IAllFilesPageFacts*>(control->GetInterface(kAllFilesPageFacts));
  if (!facts) {
    std::printf("all files: not shown\n");
    return;
  }
  const std::string keyword = pt::Utf16ToUtf8(facts->GetSearchKeyword());
  const std::vector<IAllFilesPageFacts::Row> rows = facts->GetShownRows();
  std::string listed;
  for (const IAllFilesPageFacts::Row& row : rows) {
    listed += (listed.empty() ? "" : "; ") + pt::Utf16ToUtf8(row.name);
    if (keyword.empty()) listed += " (" + pt::Utf16ToUtf8(row.owner) + ")";
  }
  std::string shown = pt::Utf16ToUtf8(facts->GetTabName());
  if (!keyword.empty()) shown += ", \"" + keyword + "\"";
  std::printf("all files (%s): %zu %s: %s", shown.c_str(), rows.size(),
              rows.size() == 1 ? "file" : "files", listed.empty() ? "none" : listed.c_str());
  if (!keyword.empty())
    std::printf("; announced \"%s\"", pt::Utf16ToUtf8(facts->GetLastAnnouncedText()).c_str());
  std::printf("\n");
  // What each row of a search's answer shows.
  if (keyword.empty()) return;
  for (const IAllFilesPageFacts::Row& row : rows)
    std::printf("  file row: %s, %s, %s%s%s\n", pt::Utf16ToUtf8(row.name).c_str(),
                pt::Utf16ToUtf8(row.size).c_str(), pt::Utf16ToUtf8(row.owner).c_str(),
                row.chats.empty() ? "" : ", ", pt::Utf16ToUtf8(row.chats).c_str());
}

}  // namespace host
