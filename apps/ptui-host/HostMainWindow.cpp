/*
 * Drives the main window as a user would and prints what its controls then show. ShowMainWindow
 * runs the tour: it lets the timers pass, reports the window and its tabs, visits the home and
 * chat tabs, then tries a key shortcut, minimise and restore. The message panel printers look the
 * window up afresh by class, reach the open chat through FindShownMessagePanel and read it partly
 * from named sub-controls, partly from the panel's IMessagePanelFacts. Many of them return false
 * when the chat is not in view, so a caller can tell that from a printed result. PrintPinnedBar
 * alone keeps state between calls.
 */
#include "HostMainWindow.h"

#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "HostDockout.h"
#include "HostHomeCard.h"
#include "HostHomePage.h"
#include "HostNewMeetingMenu.h"
#include "HostReport.h"
#include "HostSessionMenus.h"
#include "HostUi.h"
#include "chat/list/ChatListRowFacts.h"
#include "chat/messages/panel/MessagePanelFacts.h"
#include "duilib/BubbleOptionUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/UIlib.h"
#include "skarn/NewAvatarUI.h"
#include "skarn/DrawMenu.h"
#include "testing/Desktop.h"
#include "testing/DrawMenus.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace host {

namespace {

constexpr char16_t kMainWindowClass[] = u"TKPTMainFrmWndClassEx";
constexpr char16_t kDockedSession[] = u"launch@groups.sim.local";
// These waits are spent in steps of 100 on the test clock: 1100 makes 11 steps, which carries the
// clock past the one-second badge timer, and 5100 makes 51, past the home card's fifth second. The
// extra 100 is the margin beyond the timer itself.
constexpr int kBadgeWaitMs = 1100;
constexpr int kHomeCardWaitMs = 5100;
constexpr int kChatListWaitMs = 2500;
// Narrow enough for the one-column layout, in which the list shows alone with its times.
constexpr int kNarrowWidth = 420;
// A row's click opens its chat at once; the list's own timers run out within this.
constexpr int kClickSettleMs = 600;
// The tab buttons of pages 1 to 5.
constexpr const char16_t* kTabs[] = {u"tbtn_home", u"tbtn_chats", u"tbtn_sipcall",
                                     u"tbtn_mymeeting", u"tbtn_contacts"};

std::string Utf8(const DuiLib::CDuiString& text) { return pt::Utf16ToUtf8(text.GetData()); }
// The image's name in an image attribute text: what follows "res='"; "none" without one.
std::string ImageResName(LPCTSTR attribute) {
  // A null attribute is read as an empty text and so gives "none". For "file='a' res='b.png'" the
  // mark is found at 9, the name starts at 14 and the closing quote stands at 19, so substr(14, 5)
  // gives "b.png".
  const std::string image = pt::Utf16ToUtf8(attribute ? attribute : u"");
  const size_t at = image.find("res='");
  return at == std::string::npos ? "none" : image.substr(at + 5, image.find('\'', at + 5) - at - 5);
}

// The page of the selected tab button, 0 when none is.
int SelectedPage(HWND hwnd) {
  // Pages count from 1 while the array counts from 0, hence i + 1. A button that is missing or of
  // another class is passed over, and the first selected one wins.
  for (int i = 0; i < 5; ++i)
    if (auto* tab = dynamic_cast<DuiLib::COptionUI*>(FindNamed(hwnd, kTabs[i])))
      if (tab->IsSelected()) return i + 1;
  return 0;
}

// Wide while the tab bar sits in the top bar, narrow while it sits in the bottom container.
const char* LayoutMode(HWND hwnd) {
  // Judged by the tab bar's parent and not by the window's width, so the answer tells what the
  // layout really did after a resize. A parent with another name gives plain "unknown".
  DuiLib::CControlUI* bar = FindNamed(hwnd, u"panel_tab_bar");
  DuiLib::CControlUI* parent = bar ? bar->GetParent() : nullptr;
  if (!parent) return "unknown (no tab bar)";
  const DuiLib::CDuiString name = parent->GetName();
  if (name == u"tabbar_container_top") return "wide";
  if (name == u"tabbar_container_bottom") return "narrow";
  return "unknown";
}

// The first of a row's named parts that is shown, null when none is.
DuiLib::CControlUI* ShownControl(DuiLib::CContainerUI* row,
                                 std::initializer_list<const char16_t*> names) {
  // The order of the names is a priority: when two of the parts are visible, the earlier name is
  // returned. A name the row does not have is skipped.
  for (const char16_t* name : names) {
    DuiLib::CControlUI* part = row->FindSubControl(name);
    if (part && part->IsVisible()) return part;
  }
  return nullptr;
}

std::string ShownText(DuiLib::CContainerUI* row, std::initializer_list<const char16_t*> names) {
  // An empty result means either that no part is shown or that the shown part has no text.
  // PrintChatListRows treats both alike: it prints "0" for an empty badge and leaves out an empty
  // tag or mention.
  DuiLib::CControlUI* part = ShownControl(row, names);
  return part ? Utf8(part->GetText()) : std::string();
}

void PrintState(HWND hwnd, const char* step) {
  const int page = SelectedPage(hwnd);
  const char* state = IsIconic(hwnd) ? "minimised" : IsZoomed(hwnd) ? "maximised" : "normal";
  // Page 0 stands for no selected tab and must not reach the array, since kTabs[page - 1] would
  // then read before its start.
  std::printf("main window after %s: page %d (%s), %s, %s, %s\n", step, page,
              page ? pt::Utf16ToUtf8(kTabs[page - 1]).c_str() : "no tab selected", state,
              IsWindowVisible(hwnd) ? "visible" : "hidden",
              GetActiveWindow() == hwnd ? "active" : "not active");
}

void PrintWindow(HWND hwnd) {
  WCHAR title[256] = {};
  // The 255 includes the terminator, so a longer title is cut after 254 characters. The zeroed
  // buffer leaves an empty title if the call fails.
  GetWindowTextW(hwnd, title, 255);
  RECT rc{};
  GetWindowRect(hwnd, &rc);
  // The strings behind these c_str() calls are temporaries that live until printf returns. Keeping
  // one of the pointers in a variable for a later call would leave it dangling.
  std::printf("main window %s \"%s\" at (%ld,%ld) %ldx%ld, %s layout, page %d\n",
              pt::Utf16ToUtf8(kMainWindowClass).c_str(), pt::Utf16ToUtf8(title).c_str(),
              static_cast<long>(rc.left), static_cast<long>(rc.top),
              static_cast<long>(rc.right - rc.left), static_cast<long>(rc.bottom - rc.top),
              LayoutMode(hwnd), SelectedPage(hwnd));
  for (int i = 0; i < 5; ++i) {
    // The cast asks for the bubble class because the bubble text and the dot are read below. A
    // button of another class is therefore printed as missing, just like an absent one, and the
    // loop goes on with the next tab.
    auto* tab = dynamic_cast<DuiLib::CBubbleOptionUI*>(FindNamed(hwnd, kTabs[i]));
    if (!tab) {
      std::printf("  tab %d %-14s missing\n", i + 1, pt::Utf16ToUtf8(kTabs[i]).c_str());
      continue;
    }
    std::printf("  tab %d %-14s \"%s\", %s, bubble \"%s\"%s\n", i + 1,
                pt::Utf16ToUtf8(kTabs[i]).c_str(), Utf8(tab->GetText()).c_str(),
                tab->IsVisible() ? "shown" : "hidden", Utf8(tab->GetBubbleText()).c_str(),
                tab->IsShowDot() ? ", dot" : "");
  }
}

// The rows of a chat page's message list, top to bottom: each row's class and the one line
// it shows (a message row's display text, any other row's own text).
void PrintMessageList(HWND hwnd, DuiLib::CControlUI* page) {
  // The search starts at the page and not at the window's root: the container can hold several
  // chat pages, and the list must be the one of the page passed in.
  DuiLib::CPaintManagerUI* pm = PaintManagerOf(hwnd);
  auto* list = pm ? dynamic_cast<DuiLib::CListUI*>(
                        pm->FindSubControlByName(page, u"chat_msg_panel_msg_list"))
                  : nullptr;
  if (!list) {
    std::printf("  (no message list)\n");
    return;
  }
  if (list->GetCount() == 0) std::printf("  (no entries)\n");
  for (int i = 0; i < list->GetCount(); ++i) {
    DuiLib::CControlUI* row = list->GetItemAt(i);
    if (!row) continue;
    // What the row shows is its line label's text: a message's line, a notice's text (in its
    // plain or its link label, whichever shows), a link's or the outdated-messages sentence; a
    // row without one shows its own text.
    auto* container = dynamic_cast<DuiLib::CContainerUI*>(row);
    DuiLib::CControlUI* line = nullptr;
    for (const WCHAR* name : {u"lb_item_line", u"lb_systemMsg", u"link_sys_msg", u"lb_systemlink",
                              u"lb_outdated_info"}) {
      DuiLib::CControlUI* found = container ? container->FindSubControl(name) : nullptr;
      // The first label found is kept unless it is hidden and a later one is visible. With
      // lb_systemMsg hidden and link_sys_msg shown, the link label replaces it; with both hidden,
      // the first stays and its text is still printed.
      if (found && (!line || (!line->IsVisible() && found->IsVisible()))) line = found;
    }
    std::string label = Utf8(line ? line->GetText() : row->GetText());
    // A row with its own header names the sender and the time there, the line the rest.
    DuiLib::CControlUI* name = container ? container->FindSubControl(u"lb_sendername") : nullptr;
    DuiLib::CControlUI* time = container ? container->FindSubControl(u"lb_msgtime") : nullptr;
    // The header is added just when the row has all three labels, and hidden or empty header parts
    // are left out. A sender "Ann", a time "10:02" and a line "Hi" give "Ann · 10:02 · Hi"; if
    // both header labels are hidden, "Hi" stays as it is. The bytes C2 B7 are the UTF-8 form of
    // the middle dot.
    if (name && time && line) {
      std::string head;
      for (DuiLib::CControlUI* part : {name, time}) {
        if (!part->IsVisible() || part->GetText().IsEmpty()) continue;
        head += (head.empty() ? "" : " \xC2\xB7 ") + Utf8(part->GetText());
      }
      if (!head.empty()) label = head + (label.empty() ? "" : " \xC2\xB7 " + label);
    }
    std::printf("  %s \"%s\"\n", pt::Utf16ToUtf8(row->GetClass()).c_str(), label.c_str());
  }
}

// What a row's body shows of its emoji: the pictures it embeds, and the missing marks that
// stand in for emoji whose picture could not be drawn; empty for a body without emoji.
std::string EmojiOfBody(DuiLib::CControlUI* body) {
  auto* edit = dynamic_cast<DuiLib::CRichEditUI*>(body);
  if (!edit) return {};
  long pictures = 0;
  // The interface comes with a reference of its own, so it must be released here, or the edit
  // control's OLE object would be held on to. Without the interface the picture count stays 0.
  if (IRichEditOle* ole = edit->GetRichEditOle()) {
    pictures = ole->GetObjectCount();
    ole->Release();
  }
  long missing = 0;
  const std::u16string shown(edit->GetText().GetData());
  for (char16_t c : shown)
    if (c == u'\u2BF0') ++missing;
  // Two pictures and one missing mark give ", emoji pictures 2, missing emoji 1". The picture
  // count is printed even when it is 0 and just marks were found; the missing part is left out
  // when there are none.
  if (pictures == 0 && missing == 0) return {};
  std::string text = ", emoji pictures " + std::to_string(pictures);
  if (missing) text += ", missing emoji " + std::to_string(missing);
  return text;
}

// The message rows of a chat page's list, read from their controls: each row's sender and
// time, whether it continues the row before (its header hidden), is pinned or failed, its
// bubble's image and its body's text.
// One line per text row of a message list: sender, time, marks, bubble and the shown text.
std::vector<std::string> MessageRowLines(DuiLib::CListUI* list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list->GetCount(); ++i) {
    auto* row = dynamic_cast<DuiLib::CContainerUI*>(list->GetItemAt(i));
    // The edit_msg control is what makes a row a text row. Notices, dividers and other rows
    // without it are skipped, so the numbers PrintRowLines gives count text rows and not list
    // positions: a notice followed by two messages prints as rows 1 and 2.
    DuiLib::CControlUI* body = row ? row->FindSubControl(u"edit_msg") : nullptr;
    if (!body) continue;
    // Both helpers accept a name the row does not have: it reads as hidden, or as an empty text.
    // So a row that has no win_msgheader at all is also told as merged.
    auto shown = [row](const char16_t* name) {
      DuiLib::CControlUI* control = row->FindSubControl(name);
      return control && control->IsVisible();
    };
    auto text = [row](const char16_t* name) {
      DuiLib::CControlUI* control = row->FindSubControl(name);
      return control ? Utf8(control->GetText()) : std::string();
    };
    // The bubble is the background image of the body control, so its name tells which bubble style
    // the row was given.
    const std::string image = ImageResName(body->GetBkImage());
    std::string line = '"' + text(u"lb_sendername") + "\" " + text(u"lb_msgtime");
    // The avatar: its picture, else the initials it draws.
    DuiLib::CControlUI* avatarControl = row->FindSubControl(u"avatar");
    if (auto* avatar = avatarControl ? static_cast<Skarn::CNewAvatarUI*>(
                                           avatarControl->GetInterface(u"NewAvatar"))
                                     : nullptr)
      line += avatar->IsAvatarImageShown() ? ", avatar picture"
                                           : ", avatar \"" + Utf8(avatar->GetInitials()) + "\"";
    if (!shown(u"win_msgheader")) line += ", merged";
    if (shown(u"msg_pin_area")) line += ", pinned";
    if (shown(u"btn_resend_msg")) line += ", failed";
    // One line per row: the body's line breaks are written as "\n".
    std::string shownText;
    // A body "a\r\nb" becomes a, a backslash, n and b: the carriage return is dropped and the line
    // feed is spelled out. Without this a message of several lines would break the rule of one
    // output line per row.
    for (char ch : Utf8(body->GetText())) {
      if (ch == '\r') continue;
      shownText += ch == '\n' ? std::string("\\n") : std::string(1, ch);
    }
    line += ", bubble " + image + ", \"" + shownText + "\"";
    line += EmojiOfBody(body);
    lines.push_back(line);
  }
  return lines;
}

// The lines of MessageRowLines as every printer of rows writes them, numbered from 1.
void PrintRowLines(const std::vector<std::string>& lines) {
  for (size_t k = 0; k < lines.size(); ++k) std::printf("  row %zu: %s\n", k + 1, lines[k].c_str());
}

void PrintMessageRows(HWND hwnd, DuiLib::CControlUI* page, const std::string& session) {
  DuiLib::CPaintManagerUI* pm = PaintManagerOf(hwnd);
  auto* list = pm ? dynamic_cast<DuiLib::CListUI*>(
                        pm->FindSubControlByName(page, u"chat_msg_panel_msg_list"))
                  : nullptr;
  // Silent on purpose of the output: PrintChatPage has already called PrintMessageList, which says
  // when the page has no list, so a second line about it is not needed.
  if (!list) return;
  const std::vector<std::string> lines = MessageRowLines(list);
  if (lines.empty()) return;
  std::printf("message rows of %s: %zu\n", session.c_str(), lines.size());
  PrintRowLines(lines);
}

}  // namespace

void PrintChatListRows() {
  HWND hwnd = FindWindowW(kMainWindowClass, nullptr);
  auto* list = hwnd ? dynamic_cast<DuiLib::CListUI*>(FindNamed(hwnd, u"chat_list")) : nullptr;
  if (!list) {
    std::printf("chat list: not shown\n");
    return;
  }
  std::printf("chat list rows:\n");
  for (int i = 0; i < list->GetCount(); ++i) {
    auto* row = dynamic_cast<DuiLib::CContainerUI*>(list->GetItemAt(i));
    // Hidden rows are skipped but the printed number is the position in the list, so the numbers
    // can have gaps: with row 1 hidden, the output goes from row 0 to row 2.
    if (!row || !row->IsVisible()) continue;
    const auto* facts = static_cast<const IChatListRowFacts*>(row->GetInterface(kChatListRowFacts));
    // Kind 1 is a category header, which keeps its title in a label of another name. A row that
    // gives no facts is treated as an ordinary one and prints category 0 and kind 0.
    const bool header = facts && facts->GetRowKind() == 1;
    const std::string title = ShownText(row, {header ? u"lb_category_name" : u"lb_name"});
    const std::string time = ShownText(row, {u"lb_time"});
    // A row has two variants of its badge and of its dot under different names, and whichever is
    // visible is taken. The badge and the dot are read apart, so a row with just a dot prints
    // "badge 0, dot".
    const std::string badge = ShownText(row, {u"lb_unread_msg", u"lb_unreadmsg_in_all"});
    const bool dot = ShownControl(row, {u"lb_unreadmsg_dot", u"lb_unreadmsg_dot_in_all"});
    // What the user reads after the counts: the last-message line, the time and the marks.
    const std::string line = ShownText(row, {u"lb_latest_msg"});
    std::string marks;
    if (ShownControl(row, {u"lb_draft_portrait", u"lb_drafts"})) marks += ", draft";
    if (ShownControl(row, {u"lb_available_alert_bell"})) marks += ", bell";
    const std::string tag = ShownText(row, {u"icon_deactivated"});
    if (!tag.empty()) marks += ", tag \"" + tag + "\"";
    const std::string mention = ShownText(row, {u"lb_mentioned"});
    if (!mention.empty()) marks += ", mention \"" + mention + "\"";
    std::printf(
        "  row %d: category %d, kind %d, \"%s\", time \"%s\", badge %s%s | \"%s\" | \"%s\"%s\n", i,
        facts ? facts->GetRowCategory() : 0, facts ? facts->GetRowKind() : 0, title.c_str(),
        time.c_str(), badge.empty() ? "0" : badge.c_str(), dot ? ", dot" : "", line.c_str(),
        time.c_str(), marks.c_str());
  }
}

namespace {

// A user's click on the session's row; then what the chat page shows and how the row looks.
void ClickChatListRow(HWND hwnd, const char16_t* sessionId) {
  auto* list = dynamic_cast<DuiLib::CListUI*>(FindNamed(hwnd, u"chat_list"));
  const IChatListPanelFacts* facts = ChatListPanelFactsOf(list);
  if (!list || !facts) {
    std::printf("chat list click: no list\n");
    return;
  }
  int index = -1;
  // The loop ends at the first row of the session, and an index still at -1 means there was none.
  // The comparison is by content, since GetRowSessionId's result is compared with the text behind
  // the pointer.
  for (int i = 0; i < list->GetCount() && index < 0; ++i)
    if (facts->GetRowSessionId(i) == sessionId) index = i;
  // The index is tested first, so that GetItemAt is not asked for item -1. A click that could not
  // be made is reported in the same words as a missing row.
  if (index < 0 || !ClickControl(hwnd, list->GetItemAt(index))) {
    std::printf("chat list click: no row of %s shown\n", pt::Utf16ToUtf8(sessionId).c_str());
    return;
  }
  pt::testing::PumpUntilIdle();
  // What the click starts settles within the list's short timers.
  for (int ms = 0; ms < kClickSettleMs; ms += 10) pt::testing::AdvanceClock(10);
  pt::testing::PumpUntilIdle();
  // Three views of the click are put side by side: the session the panel calls current, the row
  // the list has selected, and whether the row itself is marked current. If they disagree, the
  // line shows it.
  const std::u16string current = facts->GetCurrentSessionId();
  std::printf("chat list click: current session %s, row %sselected and %scurrent\n",
              current.empty() ? "(none)" : pt::Utf16ToUtf8(current).c_str(),
              list->GetCurSel() == index ? "" : "not ", facts->IsRowCurrent(index) ? "" : "not ");
}

}  // namespace

void PrintChatListNarrow(const char* snapshots) {
  HWND hwnd = FindWindowW(kMainWindowClass, nullptr);
  // The size before the change is kept so that the last step can put it back. A window of 1000 by
  // 700 goes to 420 by 700 and returns to 1000 by 700; its place on the screen is not touched.
  RECT wide{};
  if (!hwnd || !GetWindowRect(hwnd, &wide)) {
    std::printf("chat list: not shown\n");
    return;
  }
  // As a user's drag of the window's edge: the size changes between the two size-move reports.
  auto resize = [hwnd](int width, int height) {
    SendMessageW(hwnd, WM_ENTERSIZEMOVE, 0, 0);
    // The flags keep the position, the stacking order and the activation as they are, so the two
    // zeros are not used as a position and nothing but the size changes.
    SetWindowPos(hwnd, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(hwnd, WM_EXITSIZEMOVE, 0, 0);
    pt::testing::PumpUntilIdle();
  };
  const int height = wide.bottom - wide.top;
  resize(kNarrowWidth, height);
  // The rows refresh a second after the layout changed.
  for (int ms = 0; ms < kBadgeWaitMs; ms += 100) pt::testing::AdvanceClock(100);
  pt::testing::PumpUntilIdle();
  PrintChatListRows();
  // Pictured while the window is still narrow: the resize below brings the old layout back, and
  // the picture would then show another list than the rows just printed.
  if (snapshots) WriteDesktopPicture(snapshots, "chat-list");
  resize(wide.right - wide.left, height);
}

void PrintChatBadge() {
  HWND hwnd = FindWindowW(kMainWindowClass, nullptr);
  auto* tab =
      hwnd ? dynamic_cast<DuiLib::CBubbleOptionUI*>(FindNamed(hwnd, u"tbtn_chats")) : nullptr;
  if (!tab) {
    std::printf("chat tab: not shown\n");
    return;
  }
  std::printf("chat tab badge \"%s\"%s\n", Utf8(tab->GetBubbleText()).c_str(),
              tab->IsShowDot() ? ", dot" : "");
}

// Returns false just when the window is absent, hidden or unreadable. A home or chat tab that
// cannot be clicked skips its part of the tour and the result is still true. The steps build on
// each other: the chat opened last in the chat part is the one the later printers find in view.
bool ShowMainWindow(const std::string& snapshots) {
  // The tab badges are counted on a timer a second after the sign-in.
  for (int ms = 0; ms < kBadgeWaitMs; ms += 100) pt::testing::AdvanceClock(100);
  pt::testing::PumpUntilIdle();
  // Looked up after the clock has moved and the messages are pumped, so a window that appears
  // during the wait is found too.
  HWND hwnd = FindWindowW(kMainWindowClass, nullptr);
  if (!hwnd || !IsWindowVisible(hwnd)) {
    std::printf("main window: not shown after the sign-in\n");
    return false;
  }
  // Checked once before the tour, because everything after it reads the window's controls through
  // its paint manager.
  if (!PaintManagerOf(hwnd)) {
    std::printf("main window: its content cannot be read\n");
    return false;
  }
  PrintWindow(hwnd);
  if (snapshots.empty())
    std::printf("picture of the main window not written: no --snapshot folder\n");
  else WriteWindowPicture(hwnd, snapshots);
  // The home tab shows the meeting card, which loads its meetings on its fifth second.
  if (ClickControl(hwnd, FindNamed(hwnd, u"tbtn_home"))) {
    pt::testing::PumpUntilIdle();
    for (int ms = 0; ms < kHomeCardWaitMs; ms += 100) pt::testing::AdvanceClock(100);
    pt::testing::PumpUntilIdle();
    PrintHomeCard(hwnd);
    // This opens the card's menu and dismisses it again before it returns, so the home page is
    // read and the next menu opened without one in the way.
    ShowHomeCardMenu(hwnd, snapshots);
    PrintHomePage(hwnd);
    ShowNewMeetingMenu(hwnd, snapshots);
  }

  if (ClickControl(hwnd, FindNamed(hwnd, u"tbtn_chats"))) {
    pt::testing::PumpUntilIdle();
    PrintState(hwnd, "a click on the chat tab");
    // An empty text means that the messenger was asked nothing worth telling, and the bracket
    // about it is left out. This look comes before a row is clicked, to show how the tab starts.
    PrintChatPage(std::string());
    if (!snapshots.empty()) WriteDesktopPicture(snapshots, "chat-start");
    // The list loads on its reload timer and refreshes its rows a second later.
    for (int ms = 0; ms < kChatListWaitMs; ms += 100) pt::testing::AdvanceClock(100);
    pt::testing::PumpUntilIdle();
    PrintChatListNarrow(snapshots.empty() ? nullptr : snapshots.c_str());
    // The launch crew's chat goes into a window of its own first: alex's chat, opened next,
    // stays the chat tab's current one for what follows.
    ClickChatListRow(hwnd, kDockedSession);
    // Works on the chat in view, so the click on its row must come before it. The same session
    // constant is used in both calls to keep them on one chat.
    DockOutShownChat(hwnd, kDockedSession, snapshots);
    ClickChatListRow(hwnd, u"alex@sim.local");
    ShowSessionMenus(hwnd);
  } else {
    std::printf("main window: the chat tab is not shown\n");
  }

  // Control goes down before Tab and comes up after it, so it is held during the whole Tab press.
  // The messages are pumped before the state is read, otherwise the old page could still be
  // reported.
  pt::testing::SendKey(hwnd, VK_CONTROL, true);
  pt::testing::SendKey(hwnd, VK_TAB, true);
  pt::testing::SendKey(hwnd, VK_TAB, false);
  pt::testing::SendKey(hwnd, VK_CONTROL, false);
  pt::testing::PumpUntilIdle();
  PrintState(hwnd, "Ctrl+Tab");

  // The system command is the message that the window's own minimise button sends, so the window's
  // usual handling runs. Restore is sent the same way, and the state is read after the pump each
  // time.
  SendMessageW(hwnd, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  pt::testing::PumpUntilIdle();
  PrintState(hwnd, "minimise");

  SendMessageW(hwnd, WM_SYSCOMMAND, SC_RESTORE, 0);
  pt::testing::PumpUntilIdle();
  PrintState(hwnd, "restore");
  return true;
}

void PrintChatPage(const std::string& asked, const std::string& session) {
  HWND hwnd = FindWindowW(kMainWindowClass, nullptr);
  auto* pages =
      hwnd ? dynamic_cast<DuiLib::CContainerUI*>(FindNamed(hwnd, u"containerui_chat_panel_msg"))
           : nullptr;
  DuiLib::CControlUI* placeholder = hwnd ? FindNamed(hwnd, u"lb_indicate_start_chat") : nullptr;
  // The container and the placeholder are both needed: the first gives the pages to count, the
  // second decides how the line is worded. If either is missing the whole page is told as not
  // shown.
  if (!pages || !placeholder) {
    std::printf("chat page: not shown\n");
    return;
  }
  // The container's one lasting item is the start-chat area; every other item is a page.
  int shown = 0;
  DuiLib::CControlUI* shownPage = nullptr;
  for (int i = 0; i < pages->GetCount(); ++i) {
    DuiLib::CControlUI* item = pages->GetItemAt(i);
    if (!item || item->GetName() == u"vertical_start_chat" || !item->IsVisible()) continue;
    ++shown;
    // The first visible page is kept for the message list, while the count goes on. If two pages
    // were visible at once, the line would say 2 and the rows would still be those of the first.
    if (!shownPage) shownPage = item;
  }
  const bool placeholderShown = placeholder->IsVisible();
  const std::string text = Utf8(placeholder->GetText());
  // The placeholder's text is printed just when no page is shown. With a page in view, its
  // visibility alone is told.
  if (shown == 0) {
    std::printf("chat page: start-chat placeholder \"%s\" %s, 0 pages", text.c_str(),
                placeholderShown ? "shown" : "hidden");
  } else {
    std::printf("chat page: %d page%s shown, start-chat placeholder %s", shown,
                shown == 1 ? "" : "s", placeholderShown ? "shown" : "hidden");
  }
  if (!asked.empty()) std::printf(" (messenger asked: %s)", asked.c_str());
  std::printf("\n");
  // The list is printed whenever a page is shown. The detailed rows follow just when the caller
  // names a session, and that name serves as the heading and does not choose the page.
  if (shownPage) PrintMessageList(hwnd, shownPage);
  if (shownPage && !session.empty()) PrintMessageRows(hwnd, shownPage, session);
}

namespace {

// The shown message panel of the session (null: of any session), with its report face; null
// when it is not shown.
DuiLib::CContainerUI* FindShownMessagePanel(const std::u16string* sessionId,
                                            IMessagePanelFacts** facts) {
  HWND hwnd = FindWindowW(kMainWindowClass, nullptr);
  auto* pages =
      hwnd ? dynamic_cast<DuiLib::CContainerUI*>(FindNamed(hwnd, u"containerui_chat_panel_msg"))
           : nullptr;
  // The container can be null when the window or the chat tab is not there; the loop then does not
  // run and the result is null.
  for (int i = 0; pages && i < pages->GetCount(); ++i) {
    DuiLib::CControlUI* item = pages->GetItemAt(i);
    auto* found = item && item->IsVisible()
                      ? static_cast<IMessagePanelFacts*>(item->GetInterface(kMessagePanelFacts))
                      : nullptr;
    // `facts` is written just on a match, which is why callers start it at null and use it only
    // after a panel came back. A null session id accepts the first visible panel, whatever chat it
    // shows.
    if (found && (!sessionId || found->GetPanelSessionId() == *sessionId)) {
      *facts = found;
      // The cast is unchecked: it relies on a control that answers to kMessagePanelFacts being a
      // container.
      return static_cast<DuiLib::CContainerUI*>(item);
    }
  }
  return nullptr;
}

}  // namespace

// HostLinks.cpp declares this function for itself instead of including a header, so a change to
// the signature must be made there as well. The same holds for ShownMessagePanel below and
// HostHoverBar.cpp.
DuiLib::CContainerUI* AnyShownMessagePanel(IMessagePanelFacts** facts) {
  return FindShownMessagePanel(nullptr, facts);
}

// The shown message panel of the session, with its report face; null when it is not shown.
DuiLib::CContainerUI* ShownMessagePanel(const std::u16string& sessionId,
                                        IMessagePanelFacts** facts) {
  return FindShownMessagePanel(&sessionId, facts);
}

// Declared ahead because printers above its definition use it. It accepts null, so the result of
// ShownMessagePanel can be handed on without a test, and a null list then covers both a missing
// panel and a missing list.
DuiLib::CListUI* MessageListOf(DuiLib::CContainerUI* panel);

void PrintShownPanelMeetState() {
  IMessagePanelFacts* facts = nullptr;
  DuiLib::CContainerUI* panel = AnyShownMessagePanel(&facts);
  if (!panel) {
    std::printf("meet state not told: no chat is shown\n");
    return;
  }
  DuiLib::CControlUI* meet = panel->FindSubControl(u"btn_meet");
  DuiLib::CControlUI* option = panel->FindSubControl(u"btn_meet_option");
  // The state number comes from the panel's facts, the rest from the buttons. An absent option
  // button prints as hidden and an absent meet button as an empty tooltip.
  std::printf("message panel %s: meet state %d, meet option %s, tooltip \"%s\"\n",
              pt::Utf16ToUtf8(facts->GetPanelSessionId()).c_str(), facts->GetMeetButtonState(),
              option && option->IsVisible() ? "shown" : "hidden",
              meet ? Utf8(meet->GetToolTip()).c_str() : "");
}

void PrintDrawMenusShown(size_t from, bool upload) {
  const std::vector<pt::testing::DrawMenuShowing> showings = pt::testing::DrawMenuShowings();
  // `from` is the number of showings the caller already knows, so just the newer ones are printed.
  // With 3 known and 5 recorded, entries 3 and 4 appear; with none newer nothing is printed.
  for (size_t i = from; i < showings.size(); ++i) {
    std::printf("draw menu shown:\n");
    for (const Skarn::CDrawMenuItem& item : showings[i].items)
      std::printf("  %u \"%s\" %s, %s\n", item.nID, Utf8(item.strText).c_str(),
                  item.bEnabled ? "enabled" : "disabled", item.bChecked ? "checked" : "unchecked");
    IMessagePanelFacts* facts = nullptr;
    // The height belongs to the panel and not to the recorded menu, so it is asked for just for
    // the upload menu and while a chat is in view.
    if (upload && AnyShownMessagePanel(&facts))
      std::printf("  height %d\n", facts->GetUploadMenuHeight());
  }
}

bool PrintMessagePanel(const std::u16string& sessionId, const std::string& snapshots) {
  IMessagePanelFacts* facts = nullptr;
  DuiLib::CContainerUI* panel = ShownMessagePanel(sessionId, &facts);
  if (!panel) return false;
  DuiLib::CContainerUI* container = panel;
  auto shown = [container](const WCHAR* name) {
    DuiLib::CControlUI* control = container->FindSubControl(name);
    return control && control->IsVisible();
  };
  auto* input =
      dynamic_cast<DuiLib::CRichEditUI*>(container->FindSubControl(u"chat_msg_panel_input"));
  auto* list =
      dynamic_cast<DuiLib::CListUI*>(container->FindSubControl(u"chat_msg_panel_msg_list"));
  // Parts that are missing do not stop the line: without an input the prompt is empty, and without
  // a list the item count is 0. The two masks are printed as plain numbers beside what is visible,
  // so both can be compared.
  std::printf(
      "message panel %s: compose %s, mask %d; notice %s, mask %d; prompt \"%s\"; %d items, "
      "first item kind %d\n",
      pt::Utf16ToUtf8(sessionId).c_str(), shown(u"chat_msg_panel_whole_input") ? "shown" : "hidden",
      facts->GetComposeAllowMask(), shown(u"fake_edit_input") ? "shown" : "hidden",
      facts->GetNoticeMask(), input ? Utf8(input->GetPromptText()).c_str() : "",
      list ? list->GetCount() : 0, facts->GetFirstItemKind());
  std::string menu;
  // No texts at all print as "(not built)", so an empty list can be told from a menu with items.
  for (const std::u16string& text : facts->GetUploadMenuTexts()) {
    if (!menu.empty()) menu += ", ";
    menu += '"' + pt::Utf16ToUtf8(text) + '"';
  }
  std::printf("  upload menu: %s, height %d\n", menu.empty() ? "(not built)" : menu.c_str(),
              facts->GetUploadMenuHeight());
  if (!snapshots.empty()) WriteDesktopPicture(snapshots, "message-panel");
  return true;
}

void PrintPinnedBar(const std::u16string& sessionId, bool opened) {
  // The chat last opened, and whether its bar showed at the last look.
  static std::u16string tracked;
  static bool wasShown = false;
  // Just an opening changes the tracked chat; on other calls `sessionId` is not looked at. The
  // remembered state is reset with the chat, so that a bar seen in the chat before is not reported
  // as hidden in this one.
  if (opened && sessionId != tracked) {
    tracked = sessionId;
    wasShown = false;
  }
  if (tracked.empty()) return;
  IMessagePanelFacts* facts = nullptr;
  // A chat no longer in view takes its bar along: nothing more to report of it.
  if (!ShownMessagePanel(tracked, &facts)) {
    // Forgetting the chat here prints nothing. The old `wasShown` does no harm, since opening a
    // chat differs from the empty id and resets it.
    tracked.clear();
    return;
  }
  const bool shown = facts->IsPinnedBarShown();
  const std::string session = pt::Utf16ToUtf8(tracked);
  // Opening a chat with a bar prints "shown" with its text; a later look that finds it gone prints
  // "hidden" once, and the look after that prints nothing. A bar that first appears at a later
  // look is not printed but is remembered, so its hiding will be.
  if (shown && opened)
    std::printf("message panel %s: pinned bar shown, \"%s\"\n", session.c_str(),
                pt::Utf16ToUtf8(facts->GetPinnedBarText()).c_str());
  else if (!shown && wasShown)
    std::printf("message panel %s: pinned bar hidden\n", session.c_str());
  wasShown = shown;
}

namespace {

// The text rows of the session's shown message panel once the row of topMessageId is at its
// top (the picture that follows starts there); none when that panel is not shown.
std::optional<std::vector<std::string>> ShownRowsFrom(const std::u16string& sessionId,
                                                      const std::u16string& topMessageId) {
  IMessagePanelFacts* facts = nullptr;
  DuiLib::CContainerUI* panel = ShownMessagePanel(sessionId, &facts);
  DuiLib::CListUI* list = MessageListOf(panel);
  // A list implies that the panel was found, so `facts` is set from here on.
  if (!list) return std::nullopt;
  // The move to the top must come before the read: the pump lets the list settle, and the lines
  // then describe the same state as the picture.
  facts->ShowMessageAtTop(topMessageId);
  pt::testing::PumpUntilIdle();
  return MessageRowLines(list);
}

}  // namespace

std::u16string PrintInPlaceEdit(const std::u16string& sessionId) {
  const std::string session = pt::Utf16ToUtf8(sessionId);
  IMessagePanelFacts* facts = nullptr;
  if (!ShownMessagePanel(sessionId, &facts)) {
    std::printf("in-place edit in %s not told: the chat is not shown\n", session.c_str());
    return {};
  }
  // Just the 20 newest messages are searched, and the first one with a visible edit box is taken.
  // An editor open in an older message is therefore reported as none.
  for (const std::u16string& id : facts->GetNewestMessageIds(20)) {
    auto* row = dynamic_cast<DuiLib::CContainerUI*>(facts->GetMessageRow(id));
    DuiLib::CControlUI* edit = row ? row->FindSubControl(u"textmsg_edit_input") : nullptr;
    if (!edit || !edit->IsVisible()) continue;
    auto text = [row](const char16_t* name) {
      DuiLib::CControlUI* control = row->FindSubControl(name);
      return control ? Utf8(control->GetText()) : std::string("<none>");
    };
    std::printf("in-place edit in %s of %s: \"%s\", buttons \"%s\", \"%s\"%s\n", session.c_str(),
                pt::Utf16ToUtf8(id).c_str(), Utf8(edit->GetText()).c_str(),
                text(u"textmsg_btn_cancel_edit").c_str(), text(u"textmsg_btn_save_edit").c_str(),
                edit->IsFocused() ? ", focused" : "");
    // The id goes back to the caller because PrintRowAfterEdit needs it to find the same row
    // again. Without an open editor the result is empty, which that method accepts and reports as
    // no row.
    return id;
  }
  std::printf("in-place edit in %s: none is open\n", session.c_str());
  return {};
}

void PrintRowAfterEdit(const std::u16string& sessionId, const std::u16string& messageId) {
  const std::string session = pt::Utf16ToUtf8(sessionId);
  IMessagePanelFacts* facts = nullptr;
  // The panel must be asked for first, since that call fills `facts`; the right-hand side is
  // reached just when both tests hold.
  auto* row = ShownMessagePanel(sessionId, &facts) && !messageId.empty()
                  ? dynamic_cast<DuiLib::CContainerUI*>(facts->GetMessageRow(messageId))
                  : nullptr;
  DuiLib::CControlUI* body = row ? row->FindSubControl(u"edit_msg") : nullptr;
  if (!body) {
    std::printf("message panel %s after the edit: no row of the edited message\n", session.c_str());
    return;
  }
  DuiLib::CControlUI* time = row->FindSubControl(u"lb_msgtime");
  // The mere presence of the edit box in the row counts as still editing, whether or not it is
  // visible.
  DuiLib::CControlUI* editor = row->FindSubControl(u"textmsg_edit_input");
  std::printf("message panel %s after the edit: %s \"%s\", time \"%s\"%s\n", session.c_str(),
              pt::Utf16ToUtf8(messageId).c_str(), Utf8(body->GetText()).c_str(),
              time ? Utf8(time->GetText()).c_str() : "", editor ? ", still editing" : "");
}

bool PrintLinkPreviews(const std::u16string& sessionId) {
  IMessagePanelFacts* facts = nullptr;
  DuiLib::CContainerUI* panel = ShownMessagePanel(sessionId, &facts);
  DuiLib::CListUI* list = MessageListOf(panel);
  if (!list) return false;
  std::string entries;
  for (int i = 0; i < list->GetCount(); ++i) {
    auto* row = dynamic_cast<DuiLib::CContainerUI*>(list->GetItemAt(i));
    auto* box = row ? dynamic_cast<DuiLib::CContainerUI*>(
                          row->FindSubControl(u"win_link_preview_container"))
                    : nullptr;
    DuiLib::CControlUI* body = row ? row->FindSubControl(u"edit_msg") : nullptr;
    // Rows without a preview box, without a text body or with an empty box are left out before
    // their cards are looked at.
    if (!box || !body || box->GetCount() == 0) continue;
    std::string cards;
    for (int k = 0; k < box->GetCount(); ++k) {
      auto* card = dynamic_cast<DuiLib::CContainerUI*>(box->GetItemAt(k));
      if (!card) continue;
      std::string one;
      // The title control marks a web card, with a fixed width of 325 told as narrow and another
      // width as wide. Without a title, the class of the card's first child decides whether it is
      // an unfurled card. A card that is neither is not listed.
      if (DuiLib::CControlUI* title = card->FindSubControl(u"link_preview_title")) {
        DuiLib::CControlUI* picture = card->FindSubControl(u"link_preview_img_container");
        one = "web \"" + Utf8(title->GetText()) + "\" " +
              (card->GetFixedWidth() == 325 ? "narrow" : "wide") +
              (picture && picture->IsVisible() ? " with picture" : "");
      } else if (card->GetCount() > 0 && card->GetItemAt(0) &&
                 std::u16string(card->GetItemAt(0)->GetClass()) == u"LinkUnfurlingPreviewItemUI") {
        one = "unfurled card";
      } else {
        continue;
      }
      cards += (cards.empty() ? "" : ", ") + one;
    }
    if (cards.empty()) continue;
    // Cards are joined by commas and messages by semicolons. A message "see this" with two cards
    // gives "see this": web "News" narrow, unfurled card. The mark "(hidden)" speaks of the whole
    // box, not of a single card.
    entries += (entries.empty() ? "" : "; ") + std::string("\"") + Utf8(body->GetText()) +
               "\": " + cards + (box->IsVisible() ? "" : " (hidden)");
  }
  std::printf("link previews in %s: %s\n", pt::Utf16ToUtf8(sessionId).c_str(),
              entries.empty() ? "none" : entries.c_str());
  return true;
}

bool PrintMessageRowsAfterChanges(const std::u16string& sessionId,
                                  const std::u16string& topMessageId) {
  // No value means the panel is not in view, and nothing is printed. An empty list of lines is a
  // result of its own: the heading is printed without rows and the method returns true.
  const auto lines = ShownRowsFrom(sessionId, topMessageId);
  if (!lines) return false;
  std::printf("message panel %s after the changes:\n", pt::Utf16ToUtf8(sessionId).c_str());
  PrintRowLines(*lines);
  return true;
}

bool PrintMessageRowsAfterBackendEvents(const std::u16string& sessionId,
                                        const std::u16string& topMessageId) {
  // The same rows as in PrintMessageRowsAfterChanges, under a heading that also gives their
  // number. Both move the list to the wanted message as a side effect.
  const auto lines = ShownRowsFrom(sessionId, topMessageId);
  if (!lines) return false;
  std::printf("message rows of %s after the backend events: %zu\n",
              pt::Utf16ToUtf8(sessionId).c_str(), lines->size());
  PrintRowLines(*lines);
  return true;
}

bool PrintThread(const std::u16string& sessionId, const std::u16string& messageId) {
  IMessagePanelFacts* facts = nullptr;
  if (!ShownMessagePanel(sessionId, &facts)) return false;
  auto* row = dynamic_cast<DuiLib::CContainerUI*>(facts->GetMessageRow(messageId));
  // The message may have no row in the shown list; the method then prints nothing and returns
  // false, just as for a chat not in view.
  if (!row) return false;
  DuiLib::CControlUI* button = row->FindSubControl(u"btn_x_replies");
  auto* comments = dynamic_cast<DuiLib::CListUI*>(row->FindSubControl(u"thread_comments_list"));
  // Whether the thread is expanded is told from the comment list being in the row at all. A
  // collapsed thread has none, prints 0 comments and skips the loop below. A hidden replies button
  // prints as an empty text.
  std::printf("thread %s of %s: button \"%s\", %s, %d comments\n",
              pt::Utf16ToUtf8(messageId).c_str(), pt::Utf16ToUtf8(sessionId).c_str(),
              button && button->IsVisible() ? Utf8(button->GetText()).c_str() : "",
              comments ? "expanded" : "collapsed", comments ? comments->GetCount() : 0);
  for (int k = 0; comments && k < comments->GetCount(); ++k) {
    auto* comment = dynamic_cast<DuiLib::CContainerUI*>(comments->GetItemAt(k));
    // The helper also covers a comment that is no container: both texts are then empty and the
    // numbering stays in step with the list.
    auto text = [comment](const char16_t* name) {
      DuiLib::CControlUI* control = comment ? comment->FindSubControl(name) : nullptr;
      return control ? Utf8(control->GetText()) : std::string();
    };
    std::printf("  comment %d: \"%s\" \"%s\"\n", k + 1, text(u"lb_sendername").c_str(),
                text(u"edit_msg").c_str());
  }
  return true;
}

bool PrintNotLoadableRow(const std::u16string& sessionId, const std::u16string& messageId) {
  IMessagePanelFacts* facts = nullptr;
  if (!ShownMessagePanel(sessionId, &facts)) return false;
  auto* row = dynamic_cast<DuiLib::CContainerUI*>(facts->GetMessageRow(messageId));
  // The notice is found just when the row exists, so the test of the notice on the next statement
  // also guards the use of `row` there.
  DuiLib::CControlUI* notice = row ? row->FindSubControl(u"lb_msg") : nullptr;
  // The row of a thread whose first message is gone shows its placeholder avatar.
  const bool placeholder = notice && row->FindSubControl(u"fake_avatar");
  auto* comments =
      row ? dynamic_cast<DuiLib::CListUI*>(row->FindSubControl(u"thread_comments_list")) : nullptr;
  std::printf("message row %s of %s: %s, \"%s\", %d comments\n", pt::Utf16ToUtf8(messageId).c_str(),
              pt::Utf16ToUtf8(sessionId).c_str(),
              !row          ? "not shown"
              : placeholder ? "not loadable"
                            : "loadable",
              notice ? Utf8(notice->GetText()).c_str() : "", comments ? comments->GetCount() : 0);
  // The line is printed even without a row, as "not shown", but the result is then false. A chat
  // out of view also returns false and prints nothing, so the output tells the two cases apart.
  return row != nullptr;
}

// "kind:[start,end]" of each style range the compose box's handler keeps, or "none".
std::string ComposeStylesText(const IMessagePanelFacts& facts) {
  std::string styles;
  for (const IMessagePanelFacts::ComposeStyle& style : facts.GetComposeStyles()) {
    if (!styles.empty()) styles += ' ';
    // Two ranges, kind 1 from 0 to 4 and kind 2 from 5 to 9, give "1:[0,4] 2:[5,9]". The order is
    // the one the panel hands over.
    styles += std::to_string(style.kind) + ":[" + std::to_string(style.start) + "," +
              std::to_string(style.end) + "]";
  }
  return styles.empty() ? "none" : styles;
}

bool PrintComposeBox(const std::u16string& sessionId) {
  IMessagePanelFacts* facts = nullptr;
  DuiLib::CContainerUI* panel = ShownMessagePanel(sessionId, &facts);
  if (!panel) return false;
  auto* input = dynamic_cast<DuiLib::CRichEditUI*>(panel->FindSubControl(u"chat_msg_panel_input"));
  const std::string styles = ComposeStylesText(*facts);
  // The formatting bar is a window of its own; its bold button tells the bold state.
  HWND bar = FindWindowW(u"TKFontSizeWndClass", nullptr);
  // Hidden is the starting answer, and it also stands when the window does not exist. FindWindowW
  // finds hidden windows too, hence the separate visibility test.
  std::string barState = "formatting bar hidden";
  if (bar && IsWindowVisible(bar)) {
    auto* bold = dynamic_cast<DuiLib::COptionUI*>(FindNamed(bar, u"btn_bold"));
    barState = std::string("formatting bar shown (bold ") +
               (bold && bold->IsSelected() ? "on" : "off") + ")";
  }
  auto* files =
      dynamic_cast<DuiLib::CContainerUI*>(panel->FindSubControl(u"chat_msg_panel_files_container"));
  std::string tiles;
  int count = 0;
  // Items that are no containers are not counted, so the number printed always equals the number
  // of tiles listed after it.
  for (int i = 0; files && i < files->GetCount(); ++i) {
    auto* tile = dynamic_cast<DuiLib::CContainerUI*>(files->GetItemAt(i));
    if (!tile) continue;
    ++count;
    DuiLib::CControlUI* name = tile->FindSubControl(u"lb_file_name");
    DuiLib::CControlUI* tips = tile->FindSubControl(u"lb_tips");
    if (!tiles.empty()) tiles += "; ";
    tiles += '"';
    // A tile without a file name label is a picture tile. A file prints its name and its tip,
    // while a picture without either label prints as "(picture)" picture.
    tiles += name ? Utf8(name->GetText()) : std::string("(picture)");
    tiles += '"';
    tiles += ' ';
    tiles += tips ? Utf8(tips->GetText()) : std::string("picture");
  }
  std::printf("compose box of %s: \"%s\", styles %s, %s, %d attachments: %s\n",
              pt::Utf16ToUtf8(sessionId).c_str(), input ? Utf8(input->GetText()).c_str() : "",
              styles.c_str(), barState.c_str(), count, tiles.empty() ? "none" : tiles.c_str());
  return true;
}

bool PrintComposeObjects(const std::u16string& sessionId) {
  IMessagePanelFacts* facts = nullptr;
  if (!ShownMessagePanel(sessionId, &facts)) return false;
  // The text is taken from the panel's facts and not from the input control as in PrintComposeBox,
  // because here the inline objects are counted apart from the plain text.
  const IMessagePanelFacts::ComposeObjects objects = facts->GetComposeObjects();
  std::printf("compose box of %s with objects: \"%s\", %d inline emoji, %d pictures, styles %s\n",
              pt::Utf16ToUtf8(sessionId).c_str(), pt::Utf16ToUtf8(objects.plainText).c_str(),
              objects.emoji, objects.pictures, ComposeStylesText(*facts).c_str());
  return true;
}

bool PrintLocalNotice(const std::u16string& sessionId) {
  IMessagePanelFacts* facts = nullptr;
  if (!ShownMessagePanel(sessionId, &facts)) return false;
  // Prints whatever the newest item of the list says. The caller must ask right after the notice
  // was added, since a later message would be printed in its place.
  std::printf("message page %s: local notice \"%s\"\n", pt::Utf16ToUtf8(sessionId).c_str(),
              pt::Utf16ToUtf8(facts->GetNewestItemText()).c_str());
  return true;
}

bool PrintNewMessageHint(const std::u16string& sessionId) {
  IMessagePanelFacts* facts = nullptr;
  if (!ShownMessagePanel(sessionId, &facts)) return false;
  // An empty id means there is no separator, and then nothing is printed. The result is still
  // true, as it tells just that the chat is in view.
  const std::u16string below = facts->GetMessageBelowNewMessageHint();
  if (!below.empty())
    std::printf("message panel %s: separator above %s\n", pt::Utf16ToUtf8(sessionId).c_str(),
                pt::Utf16ToUtf8(below).c_str());
  return true;
}

bool PrintUnreadMarks(const std::u16string& sessionId, const std::string& stage,
                      const std::u16string& markedId) {
  IMessagePanelFacts* facts = nullptr;
  DuiLib::CContainerUI* panel = ShownMessagePanel(sessionId, &facts);
  if (!panel) return false;
  const std::string session = pt::Utf16ToUtf8(sessionId);
  DuiLib::CControlUI* button = panel->FindSubControl(u"btn_mark_as_unread");
  const bool shown = button && button->IsVisible();
  // "jump" asks where the marked message stands, "cleared" tells the button and the number of
  // marks left, and another text, the empty one included, prints the button with its label.
  // `markedId` is used in the jump stage alone.
  if (stage == "jump") {
    const int place = facts->GetMessageViewPlace(markedId);
    std::printf("message panel %s after the marked-unread jump: %s %s\n", session.c_str(),
                pt::Utf16ToUtf8(markedId).c_str(),
                place == 2   ? "in view (context list)"
                : place == 1 ? "in view"
                             : "not in view");
  } else if (stage == "cleared") {
    std::printf("message panel %s after the mark cleared: mark-as-unread button %s, marks %d\n",
                session.c_str(), shown ? "shown" : "hidden", facts->GetMarkedUnreadCount());
  } else {
    std::printf("message panel %s: mark-as-unread button \"%s\" %s\n", session.c_str(),
                button ? Utf8(button->GetText()).c_str() : "", shown ? "shown" : "hidden");
  }
  return true;
}

// Prints just when posting is not allowed. An allow mask of 5 contains the bit 4, so the method
// returns true without a line; a mask of 3 does not contain it, and the notice and the encryption
// icon are printed.
bool PrintPostingState(const std::u16string& sessionId) {
  IMessagePanelFacts* facts = nullptr;
  DuiLib::CContainerUI* panel = ShownMessagePanel(sessionId, &facts);
  if (!panel) return false;
  // The posting bit of the allow mask is 4.
  if (facts->GetComposeAllowMask() & 4) return true;
  DuiLib::CControlUI* notice = panel->FindSubControl(u"lb_limited_broadcast");
  DuiLib::CControlUI* icon = panel->FindSubControl(u"chat_msg_panel_encryption_icon");
  std::printf(
      "message page %s: posting not allowed, limited-broadcast notice \"%s\", "
      "encryption icon %s\n",
      pt::Utf16ToUtf8(sessionId).c_str(), notice ? Utf8(notice->GetText()).c_str() : "",
      icon && icon->IsVisible() ? "shown" : "hidden");
  return true;
}

bool PrintVoiceRecording(const std::u16string& sessionId, int sentSeconds) {
  IMessagePanelFacts* facts = nullptr;
  DuiLib::CContainerUI* panel = ShownMessagePanel(sessionId, &facts);
  if (!panel) return false;
  DuiLib::CControlUI* bar = panel->FindSubControl(u"win_record_voice");
  DuiLib::CControlUI* time = panel->FindSubControl(u"lb_record_voice_time");
  const std::string session = pt::Utf16ToUtf8(sessionId);
  // A visible bar decides first, so `sentSeconds` is ignored while the recording runs. After that
  // a negative number means that nothing was sent, while 0 already counts as a sent message of 0
  // seconds.
  if (bar && bar->IsVisible()) {
    std::printf("message page %s: recording bar shown, time \"%s\"\n", session.c_str(),
                time ? Utf8(time->GetText()).c_str() : "");
  } else if (sentSeconds >= 0) {
    std::printf("message page %s: recording bar hidden, voice message of %d seconds sent\n",
                session.c_str(), sentSeconds);
  } else {
    std::printf("message page %s: recording bar hidden, nothing sent\n", session.c_str());
  }
  return true;
}

// ---- the user's message sent from the open chat ----

// A shown panel's message list; null without a panel.
DuiLib::CListUI* MessageListOf(DuiLib::CContainerUI* panel) {
  return panel ? dynamic_cast<DuiLib::CListUI*>(panel->FindSubControl(u"chat_msg_panel_msg_list"))
               : nullptr;
}

// The newest row with a message body; its header names the sender even under a merged one.
void NewestMessageRow(DuiLib::CListUI& list, std::string& sender, std::string& text) {
  // Runs from the end and stops at the first body that has text. A row without a body or with an
  // empty one does not end the search. If no row has text, `text` comes back empty.
  for (int i = list.GetCount() - 1; i >= 0 && text.empty(); --i) {
    auto* row = dynamic_cast<DuiLib::CContainerUI*>(list.GetItemAt(i));
    DuiLib::CControlUI* body = row ? row->FindSubControl(u"edit_msg") : nullptr;
    if (!body) continue;
    DuiLib::CControlUI* name = row->FindSubControl(u"lb_sendername");
    sender = name ? Utf8(name->GetText()) : std::string();
    text = Utf8(body->GetText());
  }
}

bool PrintPanelAfterSend(const std::u16string& sessionId, const std::u16string& messageId,
                         const std::u16string& sentText) {
  IMessagePanelFacts* facts = nullptr;
  DuiLib::CContainerUI* panel = ShownMessagePanel(sessionId, &facts);
  DuiLib::CListUI* list = MessageListOf(panel);
  if (!list) return false;
  std::string sender;
  std::string text;
  NewestMessageRow(*list, sender, text);
  // A body whose emoji show as pictures holds one object mark per picture: the text the
  // message went out with says which emoji they are.
  if (text.find("\xEF\xBF\xBC") != std::string::npos && !sentText.empty() &&
      sentText.find(u'\uFFFC') == std::u16string::npos)
    text = pt::Utf16ToUtf8(sentText);
  // The list was found, so the panel is not null here. An input that is missing reads as an empty
  // compose box.
  DuiLib::CControlUI* input = panel->FindSubControl(u"chat_msg_panel_input");
  const std::string left = input ? Utf8(input->GetText()) : std::string();
  std::printf(
      "message panel %s after the send: newest \"%s\" from \"%s\", message id %s; compose box "
      "%s\n",
      pt::Utf16ToUtf8(sessionId).c_str(), text.c_str(), sender.c_str(),
      messageId.empty() ? "(none)" : pt::Utf16ToUtf8(messageId).c_str(),
      left.empty() ? "empty" : ("\"" + left + "\"").c_str());
  return true;
}

// ---- files dropped on the open chat ----

bool PrintDroppedFiles(const std::u16string& sessionId) {
  IMessagePanelFacts* facts = nullptr;
  DuiLib::CContainerUI* panel = ShownMessagePanel(sessionId, &facts);
  if (!panel) return false;
  // The names come from the panel's facts, so the count and the list are printed even if the
  // tiles' container is not found; just the icon lines are then left out.
  const std::vector<std::u16string> names = facts->GetAttachmentNames();
  std::string listed;
  for (const std::u16string& name : names)
    listed += (listed.empty() ? "" : ", ") + pt::Utf16ToUtf8(name);
  std::printf("message panel %s after the drop: %zu attachments: %s\n",
              pt::Utf16ToUtf8(sessionId).c_str(), names.size(),
              listed.empty() ? "none" : listed.c_str());
  // Each tile's icon as the compose box's file helper chose it for the name (the names come
  // in the tiles' order); a picture tile shows the picture itself and has no icon.
  auto* files =
      dynamic_cast<DuiLib::CContainerUI*>(panel->FindSubControl(u"chat_msg_panel_files_container"));
  // Bounded by both the tiles and the names, because tile i is paired with name i. With 3 tiles
  // and 2 names, two lines are printed and the third tile is not read.
  for (int i = 0; files && i < files->GetCount() && size_t(i) < names.size(); ++i) {
    auto* tile = dynamic_cast<DuiLib::CContainerUI*>(files->GetItemAt(i));
    DuiLib::CControlUI* icon = tile ? tile->FindSubControl(u"file_icon") : nullptr;
    std::printf("attachment icon \"%s\": %s\n", pt::Utf16ToUtf8(names[size_t(i)]).c_str(),
                icon ? ImageResName(icon->GetBkImage()).c_str() : "none (the picture itself)");
  }
  return true;
}

std::vector<std::u16string> NewestPanelMessageIds(const std::u16string& sessionId, int count,
                                                  bool* composeEmpty) {
  IMessagePanelFacts* facts = nullptr;
  DuiLib::CContainerUI* panel = ShownMessagePanel(sessionId, &facts);
  // On this path `composeEmpty` is left as it was, so a caller that passes it must set a starting
  // value.
  if (!panel) return {};
  DuiLib::CControlUI* input = panel->FindSubControl(u"chat_msg_panel_input");
  // The pointer may be null when the caller wants just the ids. Empty means no text and no
  // attachments: one attached file with no text gives false. A missing input counts as having no
  // text.
  if (composeEmpty)
    *composeEmpty = (!input || input->GetText().IsEmpty()) && facts->GetAttachmentNames().empty();
  return facts->GetNewestMessageIds(count);
}

// ---- a new message in the open chat ----

bool PrintPanelAfterMessage(const std::u16string& sessionId) {
  IMessagePanelFacts* facts = nullptr;
  DuiLib::CContainerUI* panel = ShownMessagePanel(sessionId, &facts);
  DuiLib::CListUI* list = MessageListOf(panel);
  if (!list) return false;
  std::string sender;
  std::string text;
  // Fills both texts from the newest row that has a body text, which need not be the last item: a
  // notice after the message is passed over, though it is part of the item count printed below.
  NewestMessageRow(*list, sender, text);
  std::string dividers;
  for (const std::u16string& label : facts->GetDayDividerLabels()) {
    if (!dividers.empty()) dividers += ", ";
    dividers += '"' + pt::Utf16ToUtf8(label) + '"';
  }
  std::printf(
      "message panel %s after the buddy's message: %d items, newest from \"%s\": \"%s\"; "
      "day dividers: %s\n",
      pt::Utf16ToUtf8(sessionId).c_str(), list->GetCount(), sender.c_str(), text.c_str(),
      dividers.empty() ? "none" : dividers.c_str());
  return true;
}

}  // namespace host
