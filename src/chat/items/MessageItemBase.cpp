#include "chat/items/MessageItemBase.h"

#include <algorithm>

#include "chat/services/ISessionService.h"
#include "controls/ListUIEx.h"
#include "duilib/HighContrast.h"
#include "duilib/LabelUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "host/IMessengerMessage.h"
#include "host/IThreadDataService.h"
#include "module/ModuleAccessors.h"
#include "win32/WinGdi.h"

namespace {

// The height of a row's one line, so the list can lay the row out before its own look exists.
constexpr int kMessageItemLineInset = 20;
constexpr int kMessageItemLineHeight = 24;
constexpr DWORD kMessageItemLineTextColor = 0xFF232333;
// How much of a row must show to count as seen: past the list's top edge, and above its
// bottom edge (logical pixels).
constexpr int kMessageItemShownAtTop = 20;
constexpr int kMessageItemShownAtBottom = 60;
// The focus frame keeps clear of the list's edges by this many pixels.
constexpr int kMessageItemFocusInset = 4;

bool MessageItemRectsMeet(const RECT& a, const RECT& b) {
  return std::max(a.left, b.left) < std::min(a.right, b.right) &&
         std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

// The list has the keyboard focus when it or a control inside it (a row it selected with
// focus) has.
bool MessageItemFocusInside(DuiLib::CControlUI* list) {
  DuiLib::CPaintManagerUI* manager = list->GetManager();
  for (DuiLib::CControlUI* c = manager ? manager->GetFocus() : nullptr; c; c = c->GetParent())
    if (c == list) return true;
  return false;
}

}  // namespace

LPVOID CMessageItemBase::GetInterface(LPCTSTR name) {
  if (name && Vrel::CStringW(name) == u"MessageItemBase") return this;
  return DuiLib::CListContainerElementUI::GetInterface(name);
}

void CMessageItemBase::SetManager(DuiLib::CPaintManagerUI* manager, DuiLib::CControlUI* parent,
                                  bool init) {
  DuiLib::CListContainerElementUI::SetManager(manager, parent, init);
  if (manager) {
    UpdateActiveState();
    return;
  }
  // Leaving the window: the row is told whatever it was, so it lets go of what it showed.
  OnActiveChanged(false);
  if (m_active) RefreshThreadUnread(false);
  m_active = 0;
}

void CMessageItemBase::SetPos(RECT rc, bool needInvalidate) {
  // Rectangles of this library's SetPos are pixels whatever the second argument says.
  bool wasOut = false;
  bool willBeOut = false;
  if (CListUIEx* list = GetOwnerList()) {
    const RECT& view = list->GetPos();
    wasOut = !MessageItemRectsMeet(GetPos(), view);
    willBeOut = !MessageItemRectsMeet(rc, view);
  }
  const RECT& current = GetPos();
  const bool currentEmpty = current.right <= current.left || current.bottom <= current.top;
  if (!m_keepFullLayout && !m_forceFullLayout && wasOut && willBeOut && !currentEmpty) {
    PlaceOnly(rc, needInvalidate);
    OnLayoutDeferred(true);
    OnItemPositioned(1);
  } else {
    DuiLib::CListContainerElementUI::SetPos(rc, needInvalidate);
    OnLayoutDeferred(false);
    m_forceFullLayout = false;
    OnItemPositioned(0);
  }
  UpdateActiveState();
  if (m_ensureVisibleArmed) {
    m_ensureVisibleArmed = 0;
    const RECT& placed = GetPos();
    if (placed.bottom - placed.top > m_ensureVisibleHeight) {
      if (CListUIEx* list = GetOwnerList())
        list->AnchorToIndex(GetIndex(), CListUIEx::kAnchorIntoView, false, 0);
    }
    m_ensureVisibleHeight = 0;
  }
}

void CMessageItemBase::SetVisible(bool visible) {
  if (m_bVisible == visible) return;
  DuiLib::CListContainerElementUI::SetVisible(visible);
  UpdateActiveState();
}

void CMessageItemBase::SetInternVisible(bool visible) {
  if (m_bInternVisible == visible) return;
  DuiLib::CListContainerElementUI::SetInternVisible(visible);
  UpdateActiveState();
}

void CMessageItemBase::DoEvent(DuiLib::TEventUI& event) {
  // The list tracks hovering and drag selection across rows from the pointer moves, presses
  // and releases over them. The element already hands presses and releases on to its list,
  // and a move it does not take goes up through the list's body to the list, so each
  // reaches the list once; handing them on again here would make the list see them twice.
  DuiLib::CListContainerElementUI::DoEvent(event);
}

void CMessageItemBase::DoPaint(HDC hDC, const RECT& rcPaint) {
  const RECT& rc = GetPos();
  if (!MessageItemRectsMeet(rc, rcPaint)) return;
  DuiLib::CListContainerElementUI::DoPaint(hDC, rcPaint);
  if (!IsSelected() || !IsEnabled()) return;
  auto* list = dynamic_cast<DuiLib::CListUI*>(m_pOwner);
  if (!list || !MessageItemFocusInside(list) || !list->IsLatestSelectByKeyboard()) return;
  const RECT frame{rc.left + kMessageItemFocusInset, rc.top, rc.right - kMessageItemFocusInset,
                   rc.bottom};
  const DWORD color =
      DuiLib::HighContrastSupportAndModeON() ? GetHighContrastFocusFrameColor() : GetFocusColor();
  DuiLib::CRenderEngine::DrawFocusIndicator(hDC, frame, color);
}

void CMessageItemBase::SetTimes(int64_t sentTime, int64_t serverTime) {
  m_sentTime = sentTime;
  m_serverTime = serverTime;
}

int64_t CMessageItemBase::GetSortTime() const {
  return m_serverTime != 0 ? m_serverTime : m_sentTime * 1000;
}

void CMessageItemBase::RelayoutItem() {
  SetForceFullLayout(true);
  NeedParentUpdate();
}

void CMessageItemBase::EnsureVisibleAfterLayout(int height) {
  SetEnsureVisibleAfterLayout(true);
  m_ensureVisibleHeight = height;
}

bool CMessageItemBase::IsSending() const {
  ISessionService* service = GetSessionService();
  if (!service) return false;
  const Vrel::CStringW sessionId = GetSessionId();
  const Vrel::CStringW messageId = GetMessageId();
  ns_kavo_messager::IMessengerMessage* message =
      messageId.IsEmpty() ? nullptr
                          : service->GetMessage(sessionId.GetString(), messageId.GetString());
  return message && message->IsSending();
}

int64_t CMessageItemBase::GetServerTime() const {
  ISessionService* service = GetSessionService();
  if (!service) return 0;
  const Vrel::CStringW sessionId = GetSessionId();
  const Vrel::CStringW messageId = GetMessageId();
  if (ns_kavo_messager::IMessengerMessage* message =
          service->GetMessage(sessionId.GetString(), messageId.GetString())) {
    // The backend's times are microseconds.
    if (const LONGLONG server = message->GetServerTime()) return server / 1000;
  }
  return m_sentTime * 1000;
}

int64_t CMessageItemBase::GetThreadTime() const {
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IThreadDataService* threads = service ? service->GetThreadDataMgr() : nullptr;
  if (!threads) return 0;
  const Vrel::CStringW sessionId = GetSessionId();
  const Vrel::CStringW messageId = GetMessageId();
  int64_t threadTime = 0;
  // The service keeps the time by message, so the row finds its message first.
  if (ns_kavo_messager::IMessengerMessage* message =
          service->GetMessage(sessionId.GetString(), messageId.GetString()))
    threadTime = threads->GetMessageThreadTime(message) / 1000;
  return threadTime != 0 ? threadTime : m_sentTime * 1000;
}

int64_t CMessageItemBase::GetMessageSortTime() const {
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IThreadDataService* threads = service ? service->GetThreadDataMgr() : nullptr;
  if (!threads) return 0;
  const Vrel::CStringW sessionId = GetSessionId();
  const Vrel::CStringW messageId = GetMessageId();
  return threads->GetSortTime(sessionId.GetString(), messageId.GetString());
}

void CMessageItemBase::SetMergedWithPrevious(bool merged) {
  if (m_merged == merged) return;
  m_merged = merged;
  NeedUpdate();
}

void CMessageItemBase::SetPinned(bool pinned, bool, bool) { m_pinned = pinned ? 1 : 0; }

// The header rows take their highlighted look off again by themselves.
void CMessageItemBase::ApplyJumpMark() {
  if (m_jumpMark == 0) return;
  m_jumpMark = 0;
  SetHighlighted(true);
}

void CMessageItemBase::ApplyItemOptions(int, int, int kept) { m_keptOption = kept; }

void CMessageItemBase::SetSecondValue(int value) {
  m_secondValue = value;
  m_intValue = 1;
}

bool CMessageItemBase::IsInListViewport() const {
  CListUIEx* list = GetOwnerList();
  return list && IsVisible() && MessageItemRectsMeet(GetPos(), list->GetPos());
}

void CMessageItemBase::UpdateActiveState() {
  const bool inView = IsInListViewport();
  if (inView && !m_active) {
    OnActiveChanged(true);
    m_active = 1;
    RefreshThreadUnread(true);
  } else if (!inView && m_active) {
    OnActiveChanged(false);
    m_active = 0;
    RefreshThreadUnread(false);
  }
}

bool CMessageItemBase::IsShownEnough() const {
  CListUIEx* list = GetOwnerList();
  if (!m_active || !list) return false;
  const RECT& view = list->GetPos();
  const RECT& row = GetPos();
  if (row.top < view.top) {
    if (row.bottom - view.top > ToPixel(kMessageItemShownAtTop)) return true;
    if (row.bottom <= view.bottom) return false;
  } else if (row.bottom <= view.bottom) {
    return true;
  }
  return view.bottom - row.top > ToPixel(kMessageItemShownAtBottom);
}

CListUIEx* CMessageItemBase::GetOwnerList() const {
  CMessageItemBase* host = const_cast<CMessageItemBase*>(this)->GetThreadItem();
  if (!host) return nullptr;
  return dynamic_cast<CListUIEx*>(host->GetOwner());
}

void CMessageItemBase::EnsureVisible(int mode, bool update, int offset) {
  CListUIEx* list = GetOwnerList();
  CMessageItemBase* host = list ? GetThreadItem() : nullptr;
  if (!host) return;
  if (host != this) {
    // A reply inside a thread row: the thread row lays out its replies on its next pass, so
    // the anchor finds this row placed.
    host->SetForceFullLayout(true);
    list->AnchorToControl(this, mode, update, offset);
  } else {
    list->AnchorToIndex(GetIndex(), mode, update, offset);
  }
}

void CMessageItemBase::RefreshNextItem() {
  auto* list = dynamic_cast<DuiLib::CListUI*>(m_pOwner);
  const int index = GetIndex();
  DuiLib::CControlUI* next = list && index >= 0 ? list->GetItemAt(index + 1) : nullptr;
  auto* item =
      next ? static_cast<CMessageItemBase*>(next->GetInterface(u"MessageItemBase")) : nullptr;
  if (!item) return;
  item->ResetMergedWithPrevious();
  // The row shows its header again whether or not its flag changed.
  item->NeedUpdate();
}

void CMessageItemBase::SetListSelectionToItem(bool flag) {
  CMessageItemBase* row = this;
  while (row) {
    auto* list = dynamic_cast<CListUIEx*>(row->GetOwner());
    if (!list) return;
    list->SetContentSelectionToItem(row->GetIndex(), flag);
    CMessageItemBase* host = row->GetThreadItem();
    if (host == row) return;
    row = host;
  }
}

void CMessageItemBase::ShowLine(const Vrel::CStringW& text) {
  if (!m_pLine) {
    auto* label = new DuiLib::CLabelUI;
    label->SetName(u"lb_item_line");
    label->SetFixedHeight(kMessageItemLineHeight);
    label->SetTextColor(kMessageItemLineTextColor);
    label->SetTextStyle(DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    label->SetMouseEnabled(false);
    // Clear of the list's edges, as the rows' own looks will be.
    label->SetTextPadding(RECT{kMessageItemLineInset, 0, kMessageItemLineInset, 0});
    // First among the row's children, so the parts a row adds stand below its line.
    if (!AddAt(label, 0)) {
      delete label;
      return;
    }
    m_pLine = label;
  }
  m_pLine->SetText(text.GetString());
}
