/*
 * Runs a shortcut menu as a nested message loop on the calling thread's queue and returns the
 * command picked. Run takes one message at a time and hands keys to OnKey and OnChar and mouse
 * input to OnMouse; these work on open_, a stack of open menus whose last level has the keyboard.
 * Input that picks or dismisses sets done_, and a pick leaves its command in chosen_. Once the
 * queue is dry, ApplyPick walks a scripted choice through the same Select, OpenSelected and
 * ChooseSelected steps. The stack is then unwound, innermost menu first.
 */
#include "win32/menu/MenuLoop.h"

#include <cwctype>

#include "win32/WinMenu.h"
#include "win32/WinUser.h"

namespace pt::menu {
namespace {

// Where the items sit on screen, for the mouse: a column of fixed rows from the point the
// menu was shown at, a sub-menu beside the item that opens it.
constexpr int kItemWidth = 200;
constexpr int kItemHeight = 20;
constexpr int kSeparatorHeight = 8;

// WM_MENUSELECT reports a closed menu by 0xFFFF in the high word together with a null menu in
// lParam.
constexpr WPARAM kMenuClosed = MAKEWPARAM(0, 0xFFFF);

bool IsKeyboardMessage(UINT msg) { return msg >= WM_KEYFIRST && msg <= WM_KEYLAST; }
bool IsMouseMessage(UINT msg) { return msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST; }

}  // namespace

MenuLoop::MenuLoop(HMENU menu, HWND owner, POINT at, UINT flags)
    : owner_(owner), flags_(flags), notify_(!(flags & TPM_NONOTIFY)) {
  // The root level, with -1 for nothing selected. CloseTop leaves it in place, so the handlers use
  // open_.back() without a check; Run removes it at the end, which makes an object good for one
  // Run.
  open_.push_back(Level{menu, -1, at});
}

UINT MenuLoop::Run(const TakePick& takePick, const Cancelled& cancelled) {
  while (!done_) {
    // Tested before each message, since a handler run by the last one may have cancelled the menu
    // or destroyed the owner or the menu. chosen_ is still 0 on this way out.
    if (cancelled() || !IsWindow(owner_) || !IsMenu(open_.front().menu)) break;
    MSG msg;
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      // Nothing left for the menu: the user's choice is what a script had for it.
      std::optional<UINT> pick = takePick();
      // A pick of 0 counts as none. The loop ends either way, so a pick that is greyed or not in
      // the menu gives 0.
      if (pick && *pick) ApplyPick(*pick);
      break;
    }
    if (msg.message == WM_QUIT) {
      // The menu ends and the quit stays for the thread's own loop.
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (IsKeyboardMessage(msg.message)) {
      if (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN) {
        // Queues the WM_CHAR for this key, which a later pass hands to OnChar; without it the
        // marked letters would not work.
        TranslateMessage(&msg);
        OnKey(static_cast<UINT>(msg.wParam));
      } else if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) {
        OnChar(static_cast<char16_t>(msg.wParam));
      }
      // Key messages stop here, releases included, so the owner's window procedure does not see
      // them.
      continue;
    }
    if (IsMouseMessage(msg.message)) {
      OnMouse(msg);
      continue;
    }
    DispatchMessageW(&msg);
  }
  bool ownerLives = IsWindow(owner_) != FALSE;
  if (ownerLives) Notify(WM_MENUSELECT, kMenuClosed, 0);
  while (!open_.empty()) {
    HMENU menu = open_.back().menu;
    open_.pop_back();
    if (ownerLives) Notify(WM_UNINITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
  }
  return ownerLives ? chosen_ : 0;
}

MenuLoop::Item MenuLoop::ItemAt(HMENU menu, int pos) const {
  Item item;
  UINT state = GetMenuState(menu, static_cast<UINT>(pos), MF_BYPOSITION);
  if (state == static_cast<UINT>(-1)) return item;
  item.sub = GetSubMenu(menu, pos);
  // For a sub-menu GetMenuState puts the item count above the low byte. Eight items would give
  // 0x800, the value of MF_SEPARATOR, so the count is cut off before the flags are tested.
  item.state = item.sub ? (state & 0xFF) | MF_POPUP : state;
  item.separator = !item.sub && (state & MF_SEPARATOR);
  item.id = item.sub ? 0 : GetMenuItemID(menu, pos);
  return item;
}

void MenuLoop::Notify(UINT msg, WPARAM wp, LPARAM lp) {
  // The send runs the owner's procedure before it returns, and that may destroy the window, hence
  // the test before each one.
  if (notify_ && IsWindow(owner_)) SendMessageW(owner_, msg, wp, lp);
}

void MenuLoop::Select(int pos, bool byMouse) {
  Level& top = open_.back();
  // Repeated mouse moves over one item send a single WM_MENUSELECT.
  if (top.selected == pos) return;
  top.selected = pos;
  Item item = ItemAt(top.menu, pos);
  // A sub-menu's item is named by its position, a command by its id.
  UINT code = item.sub ? static_cast<UINT>(pos) : item.id;
  UINT state = (item.state & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP)) | MF_HILITE;
  if (byMouse) state |= MF_MOUSESELECT;
  Notify(WM_MENUSELECT, MAKEWPARAM(code, state), reinterpret_cast<LPARAM>(top.menu));
}

void MenuLoop::OpenSelected(bool selectFirst) {
  const Level& top = open_.back();
  if (top.selected < 0) return;
  Item item = ItemAt(top.menu, top.selected);
  if (!item.sub || (item.state & (MF_GRAYED | MF_DISABLED))) return;
  // The rows above are summed with the heights HitTest uses, and the two must agree. With item 3
  // selected and a separator at 2, the sub-menu starts 20 + 20 + 8 = 48 below the top.
  int y = top.at.y;
  for (int pos = 0; pos < top.selected; ++pos)
    y += ItemAt(top.menu, pos).separator ? kSeparatorHeight : kItemHeight;
  Notify(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(item.sub), MAKELPARAM(top.selected, FALSE));
  // The push may move the levels in memory, so `top` must not be read after it. Move below works
  // on the new level.
  open_.push_back(Level{item.sub, -1, POINT{top.at.x + kItemWidth, y}});
  if (selectFirst) Move(1);
}

void MenuLoop::CloseTop() {
  if (open_.size() < 2) return;
  HMENU menu = open_.back().menu;
  open_.pop_back();
  Notify(WM_UNINITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
}

void MenuLoop::ChooseSelected() {
  const Level& top = open_.back();
  if (top.selected < 0) return;
  Item item = ItemAt(top.menu, top.selected);
  if (item.sub) {
    OpenSelected(true);
    return;
  }
  // A greyed command or a separator leaves the menu up with nothing chosen.
  if (item.separator || (item.state & (MF_GRAYED | MF_DISABLED))) return;
  chosen_ = item.id;
  done_ = true;
}

void MenuLoop::Move(int step) {
  const Level& top = open_.back();
  int count = GetMenuItemCount(top.menu);
  if (count <= 0) return;
  int pos = top.selected;
  for (int tried = 0; tried < count; ++tried) {
    // With nothing selected, down starts at the first item and up at the last; otherwise the
    // position wraps, so up from 0 of 3 gives (0 - 1 + 3) % 3 = 2. Trying at most `count`
    // positions ends the search in a menu of separators only.
    pos = pos < 0 ? (step > 0 ? 0 : count - 1) : (pos + step + count) % count;
    if (!ItemAt(top.menu, pos).separator) {
      Select(pos, false);
      return;
    }
  }
}

void MenuLoop::OnKey(UINT vk) {
  switch (vk) {
    case VK_DOWN: Move(1); break;
    case VK_UP: Move(-1); break;
    case VK_RIGHT: OpenSelected(true); break;
    case VK_LEFT: CloseTop(); break;
    case VK_RETURN: ChooseSelected(); break;
    case VK_ESCAPE:
      if (open_.size() > 1) CloseTop();
      else done_ = true;
      break;
    case VK_MENU:
    case VK_F10: done_ = true; break;
    default: break;
  }
}

void MenuLoop::OnChar(char16_t ch) {
  // The item whose text marks this letter with '&'; with several, the next one is selected.
  const Level& top = open_.back();
  int count = GetMenuItemCount(top.menu);
  std::vector<int> matches;
  for (int pos = 0; pos < count; ++pos) {
    WCHAR text[256] = {};
    int n = GetMenuStringW(top.menu, static_cast<UINT>(pos), text, 256, MF_BYPOSITION);
    // In "Mi&nimize" the mark is at 2 and the letter compared is at 3. Stopping one short of the
    // end means a trailing '&' marks nothing.
    for (int i = 0; i + 1 < n; ++i) {
      if (text[i] != u'&') continue;
      if (text[i + 1] != u'&' && std::towlower(text[i + 1]) == std::towlower(ch))
        matches.push_back(pos);
      break;
    }
  }
  if (matches.empty()) return;
  if (matches.size() == 1) {
    Select(matches.front(), false);
    ChooseSelected();
    return;
  }
  // With matches at 1 and 4, a selection at 1 moves to 4, and one at 4 falls through to 1 again.
  for (int pos : matches) {
    if (pos > top.selected) {
      Select(pos, false);
      return;
    }
  }
  Select(matches.front(), false);
}

bool MenuLoop::HitTest(POINT screen, size_t* level, int* pos) const {
  for (size_t l = open_.size(); l-- > 0;) {
    const Level& at = open_[l];
    if (screen.x < at.at.x || screen.x >= at.at.x + kItemWidth) continue;
    int y = at.at.y;
    int count = GetMenuItemCount(at.menu);
    for (int p = 0; p < count; ++p) {
      int height = ItemAt(at.menu, p).separator ? kSeparatorHeight : kItemHeight;
      if (screen.y >= y && screen.y < y + height) {
        *level = l;
        *pos = p;
        return true;
      }
      y += height;
    }
  }
  return false;
}

void MenuLoop::OnMouse(const MSG& msg) {
  POINT screen{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
  // Positions in a window's message are relative to its client area, while the levels are kept in
  // screen coordinates. A message without a window is taken as screen coordinates already.
  if (msg.hwnd) ClientToScreen(msg.hwnd, &screen);
  size_t level = 0;
  int pos = -1;
  bool over = HitTest(screen, &level, &pos);
  bool press = msg.message == WM_LBUTTONDOWN || msg.message == WM_RBUTTONDOWN ||
               msg.message == WM_MBUTTONDOWN;
  if (!over) {
    // A press away from the menu dismisses it.
    if (press) done_ = true;
    return;
  }
  // The sub-menu an item already opened stays open while the pointer is on that item.
  if (open_.size() > level + 1 && open_[level].selected == pos) {
    while (open_.size() > level + 2) CloseTop();
    return;
  }
  while (open_.size() > level + 1) CloseTop();
  if (msg.message == WM_MOUSEMOVE || press) {
    Select(pos, true);
    if (ItemAt(open_.back().menu, pos).sub) OpenSelected(false);
    return;
  }
  bool chooses =
      msg.message == WM_LBUTTONUP || (msg.message == WM_RBUTTONUP && (flags_ & TPM_RIGHTBUTTON));
  if (!chooses) return;
  // The release may come without a move before it, and ChooseSelected reads the selection, so it
  // is set first.
  Select(pos, true);
  if (!ItemAt(open_.back().menu, pos).sub) ChooseSelected();
}

bool MenuLoop::FindPath(HMENU menu, UINT command, std::vector<int>* path) const {
  int count = GetMenuItemCount(menu);
  for (int pos = 0; pos < count; ++pos) {
    Item item = ItemAt(menu, pos);
    path->push_back(pos);
    // Depth first, so the first of several items with this id wins. On success `path` keeps the
    // position at each level, such as {2, 0} for the first item of the sub-menu at 2; on failure
    // it is left as it came.
    if (item.sub ? FindPath(item.sub, command, path) : (!item.separator && item.id == command))
      return true;
    path->pop_back();
  }
  return false;
}

void MenuLoop::ApplyPick(UINT command) {
  // The scripted user moves to the item through the sub-menus that hold it, as a mouse would.
  std::vector<int> path;
  if (!FindPath(open_.front().menu, command, &path)) return;
  while (open_.size() > 1) CloseTop();
  for (size_t i = 0; i < path.size(); ++i) {
    Select(path[i], true);
    if (i + 1 < path.size()) {
      size_t before = open_.size();
      OpenSelected(false);
      if (open_.size() == before) return;  // a greyed sub-menu does not open
    }
  }
  ChooseSelected();
}

}  // namespace pt::menu
