/*
 * Builds the popup below a combo out of the combo's own item controls and runs it in a nested
 * message loop. Init places and creates the window, OnCreate fills it inside that call, and
 * RunLoop then takes messages until m_bClosing is set, the window is gone or its owner loses the
 * foreground. The items are lent: RefreshList moves them from the combo into m_pList, and
 * ReleaseItems must take them out again before m_pOwner is cleared.
 */
#include "search/widgets/ComboDropDownWindow.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "module/NotificationIds.h"
#include "search/ResourceIds.h"
#include "search/widgets/CustomizableItemComboUI.h"
#include "win32/Win32.h"

using namespace DuiLib;

namespace {

// ComputeRect does not read these insets: 16 above and 20 below are repeated as the 36 of
// kChromeHeight, and kEditHeight's 28 makes it 64. Change them together, or the list gets too
// little or too much room.
constexpr RECT kRootInset = {8, 16, 8, 20};
constexpr int kEditHeight = 28;
constexpr int kEditLimit = 256;
constexpr int kFooterHeight = 80;
// The root's insets with and without the search edit (its 28 included).
constexpr int kChromeHeight = 36;
constexpr int kChromeHeightWithEdit = 64;
constexpr int kWaitMs = 10;

HWND TopMostParent(HWND hwnd) {
  while (HWND parent = ::GetParent(hwnd)) hwnd = parent;
  return hwnd;
}

}  // namespace

CComboDropDownWindow::CComboDropDownWindow() {
  CNotificationCenter::GetInstance()->AddHandler(kNotifyQuitting, this);
}

CComboDropDownWindow::~CComboDropDownWindow() {
  CNotificationCenter::GetInstance()->RemoveHandler(this);
  if (m_hWnd && ::IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
}

int CComboDropDownWindow::GetScaleFactor() const { return m_pm.GetScale(); }
int CComboDropDownWindow::GetDpi() const { return m_pm.GetDPI(); }
void CComboDropDownWindow::SetScaleFactor(int scale) {
  CWindowWnd::SetScaleFactor(scale);
  // The scale is in percent and the manager wants DPI: 150 becomes 150 * 96 / 100 = 144.
  m_pm.SetDPI(scale * 96 / 100);
}
void CComboDropDownWindow::SetDpi(int dpi) {
  CWindowWnd::SetDpi(dpi);
  m_pm.SetDPI(dpi);
}

UINT CComboDropDownWindow::GetClassStyle() const {
  return CWindowWnd::GetClassStyle() | CS_DBLCLKS;
}

bool CComboDropDownWindow::Init(CCustomizableItemComboUI* combo, int selection) {
  if (!combo) return false;
  CPaintManagerUI* owner = combo->GetManager();
  if (owner) SetDpi(owner->GetDPI());
  // Set before Create, because WM_CREATE arrives inside that call and both ComputeRect and
  // OnCreate read the combo.
  m_pOwner = combo;
  m_iInitialSel = selection;
  m_pRoot = nullptr;
  m_pList = nullptr;
  m_pEdit = nullptr;
  m_pFooter = nullptr;
  RECT rc = ComputeRect();
  // Reposition adds the same offset after ComputeRect; the two must agree or the popup would jump
  // sideways on the next refresh.
  rc.left += combo->GetDropDownXOffset();
  rc.right += combo->GetDropDownXOffset();
  HWND parent = owner && owner->GetPaintWindow() ? TopMostParent(owner->GetPaintWindow()) : nullptr;
  Create(parent, u"", WS_POPUP, WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, rc);
  if (!m_hWnd || !::IsWindow(m_hWnd)) return false;
  ::ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
  ::UpdateWindow(m_hWnd);
  EnsureVisible(selection, true);
  if (m_pEdit) m_pEdit->NotifyGotAccFocus();
  return true;
}

RECT CComboDropDownWindow::ComputeRect() const {
  RECT rc = {0, 0, 0, 0};
  if (!m_pOwner) return rc;
  const RECT combo = m_pOwner->GetPos();
  const SIZE box = m_pOwner->GetDropBoxSizePixels();
  const int width = box.cx < 1 ? RectWidth(combo) : box.cx;
  const int limit = box.cy;
  int64_t content = 0;
  for (int i = 0; i < m_pOwner->GetCount(); ++i) {
    CControlUI* item = m_pOwner->GetItemAt(i);
    if (item->IsVisible()) content += item->EstimateSize({width, limit}).cy;
  }
  // When no item is visible the first one's height still counts, so the popup keeps room for a
  // row.
  if (content == 0 && m_pOwner->GetCount() > 0)
    content = m_pOwner->GetItemAt(0)->EstimateSize({width, limit}).cy;
  CPaintManagerUI* pm = m_pOwner->GetManager();
  auto px = [&](int logical) { return pm ? pm->ToPixel(logical) : logical; };
  const int chrome = px(m_pOwner->IsPopupEdit() ? kChromeHeightWithEdit : kChromeHeight);
  // The limit caps list and chrome, not the footer, which is added on top: content 400 with chrome
  // 36 and limit 300 gives 300, and a visible footer makes it 380 at 100% scale.
  int64_t height = std::min<int64_t>(content + chrome, limit);
  if (m_pOwner->IsFooterVisible()) height += px(kFooterHeight);

  POINT origin = {0, 0};
  if (pm && pm->GetPaintWindow()) ::ClientToScreen(pm->GetPaintWindow(), &origin);
  rc.left = origin.x + combo.left;
  rc.top = origin.y + combo.bottom + 1;
  rc.right = rc.left + width;
  rc.bottom = SaturateLong(rc.top + height);

  MONITORINFO mi = {};
  mi.cbSize = sizeof(mi);
  HMONITOR monitor = ::MonitorFromPoint(POINT{rc.left, rc.top}, MONITOR_DEFAULTTONEAREST);
  if (monitor && ::GetMonitorInfoW(monitor, &mi)) {
    // The popup is pushed back from the work area's edge: a right edge of 2000 against 1920 moves
    // it 80 to the left. At the bottom it slides up in the same way.
    if (rc.right > mi.rcWork.right) ::OffsetRect(&rc, mi.rcWork.right - rc.right, 0);
    if (rc.bottom > mi.rcWork.bottom) ::OffsetRect(&rc, 0, mi.rcWork.bottom - rc.bottom);
  }
  return rc;
}

void CComboDropDownWindow::Reposition() {
  if (!m_hWnd || !::IsWindow(m_hWnd) || !m_pOwner) return;
  RECT rc = ComputeRect();
  rc.left += m_pOwner->GetDropDownXOffset();
  rc.right += m_pOwner->GetDropDownXOffset();
  ::SetWindowPos(m_hWnd, nullptr, rc.left, rc.top, RectWidth(rc), RectHeight(rc),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void CComboDropDownWindow::RefreshList() {
  if (!m_pOwner || !m_pList) return;
  ReleaseItems();
  for (int i = 0; i < m_pOwner->GetCount(); ++i) {
    CControlUI* item = m_pOwner->GetItemAt(i);
    // The item leaves the combo's window for this one; the list holds it without owning it.
    item->DetachFromManager();
    m_pList->AttachControl(item);
  }
  m_bHoldsItems = true;
  Reposition();
}

void CComboDropDownWindow::ReleaseItems() {
  if (!m_pList) return;
  // The entries and the combo's current items are both noted before the list is emptied. An entry
  // the combo no longer has is deleted below; with m_pOwner null that would hit each entry, so the
  // release has to come before the pointer is cleared.
  std::vector<CControlUI*> entries;
  entries.reserve(static_cast<size_t>(m_pList->GetCount()));
  for (int i = 0; i < m_pList->GetCount(); ++i) entries.push_back(m_pList->GetItemAt(i));
  std::unordered_set<CControlUI*> held;
  if (m_pOwner) {
    held.reserve(static_cast<size_t>(m_pOwner->GetCount()));
    for (int i = 0; i < m_pOwner->GetCount(); ++i) held.insert(m_pOwner->GetItemAt(i));
  }
  // The list never destroys what it is emptied of; emptied at once, from its end, it costs
  // one step per entry however long it is.
  m_pList->RemoveAll();
  for (CControlUI* entry : entries) {
    entry->DetachFromManager();
    if (held.count(entry) == 0) delete entry;
  }
  m_bHoldsItems = false;
}

void CComboDropDownWindow::OwnerGone() {
  // Needs the combo, so it runs first. With m_pOwner then null, HandleMessage passes WM_DESTROY
  // straight to the base class and OnDropDownClosed is not called on the dying combo.
  ReleaseItems();
  m_pOwner = nullptr;
  m_bClosing = true;
  if (m_hWnd && ::IsWindow(m_hWnd)) ::DestroyWindow(m_hWnd);
}

void CComboDropDownWindow::UpdateFooter() {
  if (m_pFooter && m_pOwner) m_pFooter->SetVisible(m_pOwner->IsFooterVisible());
  Reposition();
}

void CComboDropDownWindow::EnsureVisible(int index, bool alignTop) {
  if (!m_pList || index < 0 || index >= m_pList->GetCount()) return;
  CControlUI* item = m_pList->GetItemAt(index);
  // The positions read below come from the last layout, so it is brought up to date first. They
  // already reflect the current scroll, which is why the differences are added to it.
  m_pm.UpdateLayout();
  const RECT band = m_pList->GetPos();
  const RECT rc = item->GetPos();
  SIZE pos = m_pList->GetScrollPos();
  if (alignTop) {
    // With the list's top at 100, an item at 340, no inset and no scroll, the position becomes 240
    // and the item moves to the top.
    pos.cy += rc.top - band.top - m_pm.ToPixel(m_pList->GetInset().top);
    pos.cx = 0;
  } else if (rc.top >= band.top && rc.bottom <= band.bottom) {
    return;
  } else if (rc.top < band.top) {
    pos.cy -= band.top - rc.top;
  } else {
    pos.cy += rc.bottom - band.bottom;
  }
  m_pList->SetScrollPos(pos);
}

void CComboDropDownWindow::ScrollList(int notches) {
  if (!m_pList || notches == 0) return;
  SIZE pos = m_pList->GetScrollPos();
  // Multiplied out before the division by 3, so small line counts are not rounded away: one notch
  // at 3 lines is 32 pixels at 100% scale, one at 1 line is 10.
  pos.cy -= notches * m_pm.ToPixel(32) * std::max(1, m_pm.GetWheelScrollLines()) / 3;
  m_pList->SetScrollPos(pos);
}

CDuiString CComboDropDownWindow::GetEditText() const {
  return m_pEdit ? m_pEdit->GetText() : CDuiString();
}

void CComboDropDownWindow::Notify(TNotifyUI& msg) {
  if (msg.sType == DUI_MSGTYPE_TEXTCHANGED && msg.pSender && m_pOwner)
    m_pOwner->SetEditText(msg.pSender->GetText());
}

void CComboDropDownWindow::OnNotify(UINT id, WPARAM, LPARAM) {
  // Only the flag is set; RunLoop notices it on its next turn and destroys the window.
  if (id == kNotifyQuitting) m_bClosing = true;
}

LRESULT CComboDropDownWindow::OnCreate() {
  CPaintManagerUI* owner = m_pOwner->GetManager();
  auto root = std::make_unique<CVerticalLayoutUI>();
  auto list = std::make_unique<CVerticalLayoutUI>();
  if (!root || !list) return -1;
  m_pm.Init(m_hWnd);
  m_pm.SetTransparentBackground(true);
  m_pm.SetUseParentResource(owner);
  m_pm.SetNoWindowFocus(true);
  m_pRoot = root.release();
  m_pList = list.release();
  m_pRoot->SetManager(&m_pm, nullptr, false);

  LPCTSTR defaults = owner ? owner->GetDefaultAttributeList(u"VerticalLayout") : nullptr;
  if (defaults) m_pRoot->ApplyAttributeList(defaults);
  m_pRoot->SetInset(kRootInset);
  m_pRoot->SetBkImage(u"restype='TKIMGRES' res='search_main_bg.png' corner='20,20,20,20'");
  m_pRoot->SetHighContrastBorder(true);

  if (m_pOwner->IsPopupEdit()) {
    m_pEdit = new CRichEditUI;
    m_pEdit->SetBkImage(
        u"restype='TKIMGRES' res='g_search.svg' dest='12,6,24,18' "
        u"highcontrast_coloradaptive='true'");
    m_pEdit->SetPromptText(CControlUI::ResolveText(u"#2321"));
    m_pEdit->SetFixedHeight(kEditHeight);
    m_pEdit->SetFont(1);
    m_pEdit->SetTextColor(0xFF010101);
    m_pEdit->SetAttribute(u"multiline", u"false");
    m_pEdit->SetAttribute(u"autohscroll", u"true");
    m_pEdit->SetAttribute(u"wanttab", u"true");
    m_pEdit->SetAttribute(u"rich", u"false");
    m_pEdit->SetAttribute(u"textpadding", u"5,5,0,0");
    m_pEdit->SetAttribute(u"wantreturn", u"false");
    // A rich edit has one room around its text, which both "inset" and "textpadding" set:
    // the inset comes last so typed text starts right of the search icon, never over it.
    m_pEdit->SetAttribute(u"inset", u"30,4,10,0");
    m_pEdit->SetEventMask(m_pEdit->GetEventMask() | ENM_CHANGE | ENM_KEYEVENTS);
    m_pEdit->SetLimitText(kEditLimit);
    m_pEdit->SetText(m_pOwner->GetStoredEditText());
    // Reached by the keyboard like the module's other focusable controls.
    m_pEdit->SetKeyboardEnabled(true);
    m_pRoot->Add(m_pEdit);
  }

  if (defaults) m_pList->ApplyAttributeList(defaults);
  // Later attributes win: the combo's own list overrides the window defaults, and the scroll bar
  // settings after it hold whatever either list says.
  const CDuiString dropBox = m_pOwner->GetDropBoxAttributeList();
  if (!dropBox.IsEmpty()) m_pList->ApplyAttributeList(dropBox);
  m_pList->SetAttribute(u"vscrollbar", u"true");
  m_pList->SetAttribute(u"hscrollbar", u"false");
  m_pList->SetAutoDestroy(false);
  m_pRoot->Add(m_pList);

  // Made even while hidden, so UpdateFooter can show it later without rebuilding the window.
  if (m_pOwner->IsFooterEnabled()) {
    m_pFooter = new CLabelUI;
    m_pFooter->SetVisible(m_pOwner->IsFooterVisible());
    m_pFooter->SetEnabled(false);
    m_pFooter->SetTextColor(0xFF747487);
    m_pFooter->SetDisabledTextColor(0xFF747487);
    m_pFooter->SetFixedHeight(kFooterHeight);
    m_pFooter->ApplyAttributeList(
        u"inset=\"1,1,1,1\" font=\"2\" textpadding=\"10,0,10,0\" align=\"center,multiline\" "
        u"valign=\"center\"");
    m_pFooter->SetText(m_pOwner->GetFooterText());
    m_pRoot->Add(m_pFooter);
  }

  RefreshList();
  m_pm.AttachDialog(m_pRoot);
  m_pm.AddNotifier(this);
  if (CControlUI* item = m_pList->GetItemAt(m_iInitialSel)) {
    if (auto* listItem = static_cast<IListItemUI*>(item->GetInterface(u"ListItem")))
      listItem->HoverItem(true);
  }
  if (m_pEdit) m_pm.SetFocus(m_pEdit);
  return 0;
}

LRESULT CComboDropDownWindow::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  // After WM_DESTROY has cleared m_pOwner, WM_NCDESTROY still comes through here and must reach
  // the base class. WM_CREATE needs only the combo, not its manager.
  if (!m_pOwner || (uMsg != WM_CREATE && !m_pOwner->GetManager())) {
    if (uMsg == WM_NCCREATE || uMsg == WM_NCDESTROY || uMsg == WM_DESTROY)
      return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
    return -1;
  }
  switch (uMsg) {
    case WM_CREATE: return OnCreate();
    // An activation would take the foreground from the owner, and RunLoop ends as soon as that
    // happens.
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_DESTROY: {
      m_pm.RemoveNotifier(this);
      // The items go back while the combo is still known, and m_pOwner is cleared before the combo
      // hears of the closing, so a call it makes back into this window then finds no combo.
      ReleaseItems();
      CCustomizableItemComboUI* owner = m_pOwner;
      m_pOwner = nullptr;
      owner->OnDropDownClosed();
      m_bClosing = true;
      break;
    }
    case WM_CANCELMODE: m_bClosing = true; break;
    default: break;
  }
  LRESULT result = 0;
  if (m_pm.MessageHandler(uMsg, wParam, lParam, result)) return result;
  return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
}

void CComboDropDownWindow::RunLoop() {
  m_bClosing = false;
  HWND self = m_hWnd;
  HWND owner = ::GetWindow(self, GW_OWNER);
  MSG msg = {};
  while (::IsWindow(self) && ::GetForegroundWindow() == owner && !m_bClosing) {
    // The wait ends after kWaitMs even without input, so a flag set elsewhere or a lost foreground
    // is noticed soon.
    if (!::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      ::MsgWaitForMultipleObjectsEx(0, nullptr, kWaitMs, QS_ALLINPUT | QS_POINTER | QS_TOUCH,
                                    MWMO_INPUTAVAILABLE);
      continue;
    }
    bool deliver = true;
    switch (msg.message) {
      // The popup does not take the activation, so wheel messages can arrive addressed to another
      // window; they are turned to this one.
      case WM_MOUSEWHEEL: msg.hwnd = self; break;
      case WM_LBUTTONDOWN:
      case WM_RBUTTONDOWN:
      case WM_NCLBUTTONDOWN:
      case WM_NCRBUTTONDOWN:
        // A press outside the popup closes it and is swallowed, so it does not also press what
        // lies there.
        if (msg.hwnd != self && !::IsChild(self, msg.hwnd)) {
          m_bClosing = true;
          deliver = false;
        }
        break;
      case WM_CANCELMODE:
        m_bClosing = true;
        deliver = false;
        break;
      // Posted again for the outer loop, which would otherwise not learn that the program is to
      // end.
      case WM_QUIT:
        m_bClosing = true;
        deliver = false;
        ::PostQuitMessage(static_cast<int>(msg.wParam));
        break;
      case WM_KEYDOWN:
        if (msg.wParam == VK_TAB) deliver = false;
        if (msg.wParam == VK_ESCAPE) {
          m_bClosing = true;
          deliver = false;
        }
        break;
      default: break;
    }
    if (deliver) {
      // With the activation left to the owner, keys can be addressed to another window, so the
      // edit is handed each delivered message directly.
      if (m_pEdit) {
        bool handled = false;
        m_pEdit->MessageHandler(msg.message, msg.wParam, msg.lParam, handled);
      }
      if (!CPaintManagerUI::TranslateMessage(&msg)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
      }
    }
    if (m_bClosing) break;
  }
  // WM_DESTROY, sent from inside this call, takes the items out of the list and tells the combo of
  // the closing.
  if (::IsWindow(self)) ::DestroyWindow(self);
}
