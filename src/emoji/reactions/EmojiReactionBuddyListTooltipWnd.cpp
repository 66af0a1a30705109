/*
 * Fills and places a tooltip with the names behind one reaction chip, and takes it away again when
 * the pointer leaves or the owner window is used. Show ties the window to the chip's manager, puts
 * a message filter on the owner's paint manager, fills the list and then places the popup. Every
 * way of hiding goes through HidePopup, which stops the timer and breaks the tie to the manager.
 * The show-more button hands manager and emoji on to the full list window.
 */
#include "emoji/reactions/EmojiReactionBuddyListTooltipWnd.h"

#include <algorithm>

#include "chat/services/ChatSessionService.h"
#include "chat/items/MessageEmojiReactionLayoutUI.h"
#include "controls/ControlBinding.h"
#include "emoji/EmojiReactionManager.h"
#include "emoji/ResourceIds.h"
#include "emoji/reactions/EmojiReactionFullBuddyListWnd.h"
#include "module/ModuleAccessors.h"
#include "module/YLWndContainer.h"
#include "skarn/LoadResString.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

namespace {

constexpr const WCHAR* kBuddyListItemAttributes =
    u"automaxwidth=\"true\" height=\"19\" endellipsis=\"true\" align=\"left,singleline\" "
    u"textpadding=\"2,0,2,0\" textcolor=\"#FFFFFFFF\" font=\"2\" autotooltip=\"true\" ";
constexpr DWORD kBuddyListTooltipColor = 0xFF39394D;
constexpr RECT kBuddyListTooltipMargins = {8, 6, 8, 8};
constexpr int kBuddyListTooltipArrow = 10;
constexpr float kBuddyListTooltipAlign = 0.5f;

}  // namespace

CEmojiReactionBuddyListItem::CEmojiReactionBuddyListItem() {
  ApplyAttributeList(kBuddyListItemAttributes);
  // The label takes its text's width; the tooltip's width bounds it, cutting a long name.
  SetAutoWidth(true);
}

void CEmojiReactionBuddyListItem::SetJid(const Vrel::CStringW& jid) {
  CChatSessionService* service = GetChatSessionService();
  if (!service) return;
  SetText(service->GetBuddyDisplayNameByJid(jid.GetString()).GetString());
}

CEmojiReactionBuddyListTooltipWnd::CEmojiReactionBuddyListTooltipWnd()
    : CPopupWindow(kBuddyListTooltipColor, kBuddyListTooltipMargins, kBuddyListTooltipArrow,
                   kLayoutEmojiReactionBuddyListTooltip) {}

CEmojiReactionBuddyListTooltipWnd::~CEmojiReactionBuddyListTooltipWnd() {
  // No owner keeps a filter that points here, and no row a pointer to a dead tooltip.
  RemoveFilters();
  // Takes this window out of the manager, if the manager still names it.
  ForgetManager();
}

LPCTSTR CEmojiReactionBuddyListTooltipWnd::GetWindowClassName() const {
  return u"TKEmojiReactionBuddyListTooltipClass";
}

HWND CEmojiReactionBuddyListTooltipWnd::CreatePopup(HWND hParent, LPCWSTR pstrName,
                                                    UINT uScaleFactor) {
  // Never activated: the chat keeps its focus while the pointer rests on a chip.
  return CreateDuiWindow(hParent, pstrName, kPopupStyle, kPopupExStyle | WS_EX_NOACTIVATE,
                         static_cast<int>(uScaleFactor), hParent, FALSE);
}

void CEmojiReactionBuddyListTooltipWnd::InitControls() {
  m_pList = BindControl<DuiLib::CContainerUI>(&m_pm, u"win_all");
  m_pShowMore = BindControl<DuiLib::CButtonUI>(&m_pm, u"btn_showmore");
  Skarn::SetMagicWindowProperty(m_hWnd);
}

bool CEmojiReactionBuddyListTooltipWnd::IsShown() const {
  return m_hWnd && ::IsWindow(m_hWnd) && ::IsWindowVisible(m_hWnd);
}

void CEmojiReactionBuddyListTooltipWnd::ForgetManager() {
  // The manager may point to another tooltip by now; that pointer must stay, so it is cleared only
  // when it names this window.
  if (m_pManager && m_pManager->GetTooltipWindow() == this) m_pManager->SetTooltipWindow(nullptr);
  m_pManager = nullptr;
  m_emoji.Empty();
}

void CEmojiReactionBuddyListTooltipWnd::Show(DuiLib::CPaintManagerUI* owner, const RECT& anchor,
                                             const std::vector<Vrel::CStringW>& jids,
                                             CEmojiReactionManager* manager,
                                             const Vrel::CStringW& emoji) {
  if (jids.empty() || !manager || !owner) return;
  // Comes before the new values are stored, because it empties m_pManager and m_emoji. It also
  // frees the earlier chip's manager from this window.
  ForgetManager();
  m_pManager = manager;
  m_emoji = emoji;
  manager->SetTooltipWindow(this);
  // Readable beside the names for what reads the tooltip from outside.
  if (m_pList) m_pList->SetUserData(EmojiReactionShortName(emoji).GetString());
  AdoptOwner(owner);
  // Filled before the popup is placed, so that the size asked of GetContentSize is that of the new
  // names.
  FillList(jids);
  if (!m_hWnd || !::IsWindow(m_hWnd)) return;
  ShowPopup(anchor, kAboveAnchor, kBuddyListTooltipAlign, 0, true);
  ::ShowWindow(m_hWnd, SW_SHOWNA);
  RefreshLayout();
  // A timer still running from the chip the pointer left before would otherwise hide the tooltip
  // just shown.
  StopHideTimer();
}

// Takes over the owner's scale and moves the message filter to it. One owner is filtered at a
// time, and showing again for the same owner adds no second filter.
void CEmojiReactionBuddyListTooltipWnd::AdoptOwner(DuiLib::CPaintManagerUI* owner) {
  if (m_hWnd && owner->GetDPI() != m_pm.GetDPI()) {
    SetDpi(owner->GetDPI());
    m_pm.SetDPI(owner->GetDPI());
    m_pm.NeedUpdate();
  }
  if (m_pOwnerManager != owner) {
    // The stored window stands for the life of the old paint manager: the pointer is used only
    // while that window exists.
    if (m_pOwnerManager && m_hOwner && ::IsWindow(m_hOwner))
      m_pOwnerManager->RemoveMessageFilter(this);
    m_pOwnerManager = owner;
    m_hOwner = owner->GetPaintWindow();
    owner->AddMessageFilter(this);
  }
}

void CEmojiReactionBuddyListTooltipWnd::RemoveFilters() {
  if (m_pOwnerManager && m_hOwner && ::IsWindow(m_hOwner))
    m_pOwnerManager->RemoveMessageFilter(this);
  m_pOwnerManager = nullptr;
  m_hOwner = nullptr;
}

void CEmojiReactionBuddyListTooltipWnd::FillList(const std::vector<Vrel::CStringW>& jids) {
  if (!m_pList) return;
  // With 15 JIDs the list shows 12 names and the button's text gets 15 - 12 = 3; with 12 or fewer
  // the button is hidden.
  const size_t shown = std::min<size_t>(jids.size(), kMaxNames);
  size_t next = 0;
  // Labels of an earlier list are reused in order; the ones not needed are hidden.
  for (int i = 0, n = m_pList->GetCount(); i < n; ++i) {
    auto* label = dynamic_cast<CEmojiReactionBuddyListItem*>(m_pList->GetItemAt(i));
    // Items that are no name labels, such as the show-more button, are passed over and keep their
    // visibility here.
    if (!label) continue;
    if (next < shown) {
      label->SetJid(jids[next++]);
      label->SetVisible(true);
    } else {
      label->SetVisible(false);
    }
  }
  for (; next < shown; ++next) {
    auto* label = new CEmojiReactionBuddyListItem();
    label->SetJid(jids[next]);
    m_pList->Add(label);
    label->SetVisible(true);
  }
  if (!m_pShowMore) return;
  const bool more = jids.size() > static_cast<size_t>(kMaxNames);
  m_pShowMore->SetVisible(more);
  if (more) {
    Vrel::CStringW text;
    text.Format(Skarn::LoadResStringEx(kStringEmojiReactionShowMore),
                static_cast<int>(jids.size() - kMaxNames));
    m_pShowMore->SetText(text.GetString());
  }
  // New labels were added at the end, behind the button, so the button is moved back to the last
  // place.
  const int last = m_pList->GetCount() - 1;
  if (m_pList->GetItemIndex(m_pShowMore) != last) m_pList->SetItemIndex(m_pShowMore, last);
}

// Width of the widest visible item and the sum of the visible heights. Hidden labels kept for
// reuse take no room.
SIZE CEmojiReactionBuddyListTooltipWnd::GetContentSize() {
  if (!m_pList) return {0, 0};
  const SIZE available = {m_pm.ToPixel(kMaxWidth), 0x7FFF};
  LONG width = 0;
  LONG height = 0;
  for (int i = 0, n = m_pList->GetCount(); i < n; ++i) {
    DuiLib::CControlUI* item = m_pList->GetItemAt(i);
    if (!item || !item->IsVisible()) continue;
    const SIZE size = item->EstimateSize(available);
    const RECT padding = item->GetPadding();
    // The estimate is added as it comes, while the padding is scaled to pixels here.
    width = std::max<LONG>(width, size.cx + m_pm.ToPixel(padding.left + padding.right));
    height += size.cy + m_pm.ToPixel(padding.top + padding.bottom);
  }
  // At a scale of 100% a name 420 wide gives 300, and one 10 wide gives 25.
  width = std::clamp<LONG>(width, m_pm.ToPixel(kMinWidth), m_pm.ToPixel(kMaxWidth));
  return {width, height};
}

bool CEmojiReactionBuddyListTooltipWnd::HidePopup() {
  StopHideTimer();
  ForgetManager();
  return CPopupWindow::HidePopup();
}

// SetTimer with the same id replaces a running timer, so each call starts the full kHideMs anew.
void CEmojiReactionBuddyListTooltipWnd::StartHideTimer() {
  if (m_hWnd && ::IsWindow(m_hWnd)) ::SetTimer(m_hWnd, kHideTimerId, kHideMs, nullptr);
}

void CEmojiReactionBuddyListTooltipWnd::StopHideTimer() {
  if (m_hWnd && ::IsWindow(m_hWnd)) ::KillTimer(m_hWnd, kHideTimerId);
}

void CEmojiReactionBuddyListTooltipWnd::OnNotify(DuiLib::TNotifyUI& msg) {
  if (msg.sType != DUI_MSGTYPE_CLICK || !msg.pSender || msg.pSender != m_pShowMore) return;
  // Manager, emoji and row are fetched before HidePopup, which clears both members. The emoji is a
  // copy for the same reason.
  CEmojiReactionManager* manager = m_pManager;
  const Vrel::CStringW emoji = m_emoji;
  CMessageEmojiReactionLayoutUI* row = manager ? manager->GetLayout() : nullptr;
  HidePopup();
  if (row && row->GetManager())
    CYLWndContainer::GetInstance()->ShowEmojiReactionFullBuddyListWnd(row->GetManager(), manager,
                                                                      emoji);
}

LRESULT CEmojiReactionBuddyListTooltipWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
    // The click still reaches the button, but the tooltip does not become the active window.
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    case WM_MOUSEMOVE:
      // Windows reports one WM_MOUSELEAVE per TrackMouseEvent request, so the flag asks once per
      // entry and is reset on leaving. Without the reset the second leave would go unnoticed and
      // the tooltip would stay.
      if (!m_bPointerInside) {
        m_bPointerInside = true;
        TRACKMOUSEEVENT track = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, m_hWnd, 0};
        ::TrackMouseEvent(&track);
        ::PostMessageW(m_hWnd, kPointerInsideMessage, 0, 0);
      }
      break;
    case WM_MOUSELEAVE:
      m_bPointerInside = false;
      StartHideTimer();
      break;
    case kPointerInsideMessage: StopHideTimer(); return 0;
    case WM_TIMER:
      // Timers with other ids go on to the base class.
      if (wParam == kHideTimerId) {
        HidePopup();
        return 0;
      }
      break;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        // For WA_INACTIVE lParam is the window being activated. Null or a window outside this one
        // closes the tooltip; a child of its own does not.
        HWND to = reinterpret_cast<HWND>(lParam);
        if (!to || !::IsChild(m_hWnd, to)) HidePopup();
      }
      break;
    // Keys belong to the chat under the tooltip; a new DPI comes from the owner.
    case WM_KEYDOWN:
    case WM_DPICHANGED: return 0;
    case WM_DESTROY:
      // The window handle still exists during WM_DESTROY, so the timer and the owner's filter can
      // be taken back here. The control pointers are cleared so that FillList and GetContentSize
      // return early afterwards.
      StopHideTimer();
      RemoveFilters();
      m_pList = nullptr;
      m_pShowMore = nullptr;
      m_bPointerInside = false;
      Skarn::RemoveMagicWindowProperty(m_hWnd);
      break;
    default: break;
  }
  return CPopupWindow::HandleMessage(uMsg, wParam, lParam);
}

LRESULT CEmojiReactionBuddyListTooltipWnd::MessageHandler(UINT uMsg, WPARAM, LPARAM,
                                                          bool& bHandled) {
  // The filter watches and never consumes: the owner handles the message as usual.
  bHandled = false;
  switch (uMsg) {
    case WM_MOVE:
    case WM_SIZE:
    case WM_KEYDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
      // The filter stays installed after hiding, so messages also arrive while nothing is shown.
      if (IsShown()) HidePopup();
      break;
    default: break;
  }
  return 0;
}
