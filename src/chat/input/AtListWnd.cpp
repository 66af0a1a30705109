/*
 * Shows a popup of members or channels to mention above a given point and reports the chosen one
 * to a sink. UpdateMembers or UpdateChannels fills the list, reusing its row controls and hiding
 * the surplus, and ShowAt then sizes and places the window by the visible rows. Keys and the
 * pointer move one highlight, kept in step with the list's selection. Delayed timers request data
 * for the members in view, and hub notifications refresh the rows. InitWindow must bind the list
 * before any filling; OnDestroy lets go of the list, the sink and the timers.
 */
#include "chat/input/AtListWnd.h"

#include <algorithm>

#include "chat/ResourceIds.h"
#include "chat/input/ComposePopup.h"
#include "chat/input/IAtListWndSink.h"
#include "chat/input/KavoAtListItemUI.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/ISessionService.h"
#include "controls/ControlBinding.h"
#include "controls/LayeredWndFrame.h"
#include "duilib/UIlib.h"
#include "host/IKavoMessenger.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/SinkRecords.h"
#include "skarn/NewAvatarUI.h"
#include "skarn/ScreenInfo.h"
#include "skarn/TKUIToolTip.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

namespace {

// The mark the message controller leaves when the text after "@" is empty: the popup then
// takes the point it is shown at as its anchor.
constexpr WCHAR kAtListEmptyTextKey[] = u"is_at_text_empty";
constexpr int kAtListEmptyTextKind = 0;
// The popup moves up this much more when the screen's edge moved it.
constexpr int kAtListRestrictedLift = 2;
constexpr int kAtListFrameMargin = 10;
// The constructor subscribes to each id here and OnNotify has a case for each, so a new id needs
// both. RemoveHandler takes no id and needs no change.
constexpr UINT kAtListHubIds[] = {kNotifyPresenceCollect, kNotifyBuddyPresenceChanged,
                                  kNotifyBuddyInfoRefreshed};

// Ids match without regard to case; the length test comes first and settles a mismatch without
// comparing text.
bool AtListSameId(const Vrel::CStringW& a, const std::u16string& b) {
  return static_cast<size_t>(a.GetLength()) == b.size() && a.CompareNoCase(b.c_str()) == 0;
}

}  // namespace

// Only stores the request and subscribes to the hub; the list is bound later, in InitWindow. The
// source, sink and owner are borrowed and are not released by the destructor.
CAtListWnd::CAtListWnd(const Vrel::CStringW& sessionId, int mode, ISessionService* source,
                       IAtListWndSink* sink, HWND owner, INT_PTR further)
    : CPopupWindow(false, chat_res::kLayoutAtListWnd),
      m_pSink(sink),
      m_pDataSource(source),
      m_sessionId(sessionId),
      m_nMode(mode),
      m_hOwner(owner),
      m_nFurther(further) {
  if (CNotificationCenter* hub = CNotificationCenter::GetInstance())
    for (UINT id : kAtListHubIds) hub->AddHandler(id, this);
}

// The alive flag goes false first: a ChooseCurrent still on the stack holds its own share of it
// and learns that the window is gone. The hub and the timers are then detached, so that neither
// calls into a destroyed object.
CAtListWnd::~CAtListWnd() {
  *m_pAlive = false;
  if (CNotificationCenter* hub = CNotificationCenter::GetInstance()) hub->RemoveHandler(this);
  m_dataRequestTimer.Kill();
  m_avatarTimer.Kill();
  DetachListEvents();
  DestroyComposePopupFrame(m_pFrame);
}

LPCTSTR CAtListWnd::GetWindowClassName() const { return u"TKAtListWndClass"; }

UINT CAtListWnd::GetSkinRes() { return chat_res::kLayoutAtListWnd; }

SIZE CAtListWnd::GetContentSize() { return {0, 0}; }

DuiLib::CControlUI* CAtListWnd::CreateControl(LPCTSTR pstrClass) {
  // The avatar is a control class of the client's own, so it is created here; other class names go
  // to the base.
  if (pstrClass && DuiLib::CDuiString(pstrClass) == Skarn::NewAvatarClassName())
    return new Skarn::CNewAvatarUI();
  return CPopupWindow::CreateControl(pstrClass);
}

// True when a popup made for one request can serve another. Session ids are compared without case;
// the mode, pointers, owner and further value must be identical.
bool CAtListWnd::IsSameRequest(const Vrel::CStringW& sessionId, int mode, ISessionService* source,
                               IAtListWndSink* sink, HWND owner, INT_PTR further) const {
  return m_sessionId.CompareNoCase(sessionId) == 0 && m_nMode == mode && m_pDataSource == source &&
         m_pSink == sink && m_hOwner == owner && m_nFurther == further;
}

// ---- the window ----

void CAtListWnd::InitWindow() {
  PrepareComposePopupWindow(*this);
  // Takes the delegates off the previously bound list, if there is one, before m_pList is
  // replaced; afterwards the old list could no longer be reached.
  DetachListEvents();
  m_pList = BindControl<DuiLib::CListUI>(&m_pm, u"list_at", u"List");
  AttachListEvents();
  // Lets MessageHandler see key messages before they are dispatched, which matters because ShowAt
  // shows the popup without activating it. OnDestroy removes the filter again.
  m_pm.AddPreMessageFilter(this);
}

void CAtListWnd::InitControls() { InitWindow(); }

LRESULT CAtListWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  // The shared popup routing gets each message first and calls OnDestroy and OnKeyDown itself;
  // what it does not handle goes to the base window.
  if (RouteComposePopupMessage(*this, uMsg, wParam, lParam, result, &CAtListWnd::OnDestroy,
                               &CAtListWnd::OnKeyDown))
    return result;
  return CPopupWindow::HandleMessage(uMsg, wParam, lParam);
}

LRESULT CAtListWnd::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM, bool& bHandled) {
  // bHandled is set only for a key the popup used and is otherwise left alone, so that other keys
  // travel on.
  if (uMsg == WM_KEYDOWN && OnKeyDown(wParam)) bHandled = true;
  return 0;
}

void CAtListWnd::OnDestroy() {
  *m_pAlive = false;
  // The object can outlive its window. Holders of the old flag keep seeing false, while later
  // choices get a fresh one.
  m_pAlive = std::make_shared<bool>(true);
  m_dataRequestTimer.Kill();
  m_avatarTimer.Kill();
  DestroyComposePopupFrame(m_pFrame);
  // Must run before m_pList is cleared below, since it reaches the list through that pointer.
  DetachListEvents();
  m_pm.RemovePreMessageFilter(this);
  m_pList = nullptr;
  // Nothing reports once the window is gone: the compose box it served may go next.
  m_pSink = nullptr;
  Skarn::RemoveMagicWindowProperty(m_hWnd);
}

void CAtListWnd::AttachListEvents() {
  if (!m_pList) return;
  m_pList->OnNotify += DuiLib::MakeDelegate(this, &CAtListWnd::OnListNotify);
  // The scroll bar is remembered so that DetachListEvents can take the delegate off the same
  // object.
  m_pScrollBar = m_pList->GetVerticalScrollBar();
  if (m_pScrollBar)
    m_pScrollBar->OnNotify += DuiLib::MakeDelegate(this, &CAtListWnd::OnScrollNotify);
}

// Clears the scroll bar pointer but leaves m_pList set; a caller that gives up the list clears it
// afterwards.
void CAtListWnd::DetachListEvents() {
  if (m_pList) m_pList->OnNotify -= DuiLib::MakeDelegate(this, &CAtListWnd::OnListNotify);
  if (m_pScrollBar)
    m_pScrollBar->OnNotify -= DuiLib::MakeDelegate(this, &CAtListWnd::OnScrollNotify);
  m_pScrollBar = nullptr;
}

bool CAtListWnd::OnListNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  // The list has changed its own selection, and the highlight follows. HighlightRow selects only
  // when the index differs, so this does not feed itself.
  if (msg && msg->sType == DUI_MSGTYPE_ITEMSELECT) HighlightRow(GetHighlightedRow());
  return true;
}

bool CAtListWnd::OnScrollNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  // Each scroll step starts the delays over, so data is requested once scrolling pauses, not for
  // every row passing by.
  if (msg && msg->sType == u"listscroll") RestartRefreshTimers();
  return true;
}

// ---- the rows ----

CKavoAtListItemUI* CAtListWnd::RowAt(int index) const {
  DuiLib::CControlUI* item = m_pList ? m_pList->GetItemAt(index) : nullptr;
  return item ? static_cast<CKavoAtListItemUI*>(item->GetInterface(u"KavoAtListItemUI")) : nullptr;
}

std::vector<CKavoAtListItemUI*> CAtListWnd::GetRows() const {
  std::vector<CKavoAtListItemUI*> rows;
  const int count = m_pList ? m_pList->GetCount() : 0;
  for (int i = 0; i < count; ++i)
    if (CKavoAtListItemUI* row = RowAt(i)) rows.push_back(row);
  return rows;
}

// Visible means not hidden by HideRowsFrom; a row scrolled out of view still counts.
std::vector<CKavoAtListItemUI*> CAtListWnd::GetVisibleRows() const {
  std::vector<CKavoAtListItemUI*> rows;
  const int count = m_pList ? m_pList->GetCount() : 0;
  for (int i = 0; i < count; ++i) {
    CKavoAtListItemUI* row = RowAt(i);
    if (row && row->IsVisible()) rows.push_back(row);
  }
  return rows;
}

CKavoAtListItemUI* CAtListWnd::GetHighlightedRow() const {
  if (!m_pList) return nullptr;
  // A selection left from a longer list may name a hidden row: it is no highlight.
  const int index = m_pList->GetCurSel();
  CKavoAtListItemUI* row = index >= 0 && index < m_pList->GetCount() ? RowAt(index) : nullptr;
  return row && row->IsVisible() ? row : nullptr;
}

// Reuses the control at this index or appends a new one, so callers must ask for indexes in order
// from 0. With three rows in the list, index 3 finds none and adds the fourth.
CKavoAtListItemUI* CAtListWnd::TakeRow(int index) {
  if (CKavoAtListItemUI* row = RowAt(index)) return row;
  auto* row = new CKavoAtListItemUI(&m_pm, m_pDataSource, this);
  if (!m_pList->Add(row)) {
    // The list owns a row only after a successful Add; until then it has to be deleted here.
    delete row;
    return nullptr;
  }
  return row;
}

// Surplus rows are hidden, not removed, so that the next filling can reuse them. The highlight is
// cleared as well, or a reused row would come back highlighted.
void CAtListWnd::HideRowsFrom(int index) {
  const int count = m_pList ? m_pList->GetCount() : 0;
  for (int i = index; i < count; ++i) {
    CKavoAtListItemUI* row = RowAt(i);
    if (!row || !row->IsVisible()) continue;
    row->SetHighlighted(false);
    row->SetVisible(false);
  }
}

void CAtListWnd::UpdateMembers(const ns_kavo_messager::IdList& ids) {
  if (!m_pList || !m_pDataSource) return;
  m_bChannelMode = false;
  // The deactivated test exists on this concrete service only; with another source no member is
  // left out on that ground.
  auto* service = dynamic_cast<CChatSessionService*>(m_pDataSource);
  int filled = 0;
  // The session's own id stands for everyone and takes row 0 wherever it occurs in the list. Ids
  // {A, session, B} give the rows everyone, A, B; the loop below skips the id so that it does not
  // appear twice.
  const bool everyone = std::any_of(ids.begin(), ids.end(), [this](const std::u16string& id) {
    return AtListSameId(m_sessionId, id);
  });
  if (everyone) {
    if (CKavoAtListItemUI* row = TakeRow(0)) {
      row->SetRow(m_sessionId, CKavoAtListItemUI::kKindEveryone);
      row->Refresh();
      ++filled;
    }
  }
  for (const std::u16string& id : ids) {
    // The limit counts filled rows, the everyone row included. Skipped ids do not use it up.
    if (filled >= kMaxFilledRows) break;
    if (AtListSameId(m_sessionId, id)) continue;
    if (service && service->IsBuddyDeactivated(id.c_str())) continue;
    CKavoAtListItemUI* row = TakeRow(filled);
    if (!row) break;
    row->SetRow(id.c_str(), CKavoAtListItemUI::kKindMember);
    row->Refresh();
    ++filled;
  }
  // Hides leftovers before the highlight is chosen. If nothing was filled, every row is hidden and
  // no highlight remains, instead of one on a row from the previous filling.
  HideRowsFrom(filled);
  RestartRefreshTimers();
  HighlightFirstVisible();
}

void CAtListWnd::UpdateChannels(const ns_kavo_messager::IdList& ids) {
  if (!m_pList || !m_pDataSource) return;
  m_bChannelMode = true;
  int filled = 0;
  for (const std::u16string& id : ids) {
    if (filled >= kMaxFilledRows) break;
    // Ids the source does not accept as a group are passed over without taking a row.
    if (!m_pDataSource->TestGroup(id.c_str())) continue;
    CKavoAtListItemUI* row = TakeRow(filled);
    if (!row) break;
    row->SetRow(id.c_str(), CKavoAtListItemUI::kKindChannel);
    row->Refresh();
    ++filled;
  }
  // Unlike UpdateMembers, this starts no refresh timers: the data request covers member rows only.
  HideRowsFrom(filled);
  HighlightFirstVisible();
}

// Clears the other rows first, so that two are not highlighted at once, then brings selection,
// highlight and scroll position to this row. Null only clears.
void CAtListWnd::HighlightRow(CKavoAtListItemUI* row) {
  for (CKavoAtListItemUI* each : GetVisibleRows())
    if (each != row && each->IsHighlighted()) each->SetHighlighted(false);
  if (!row || !m_pList) return;
  const int index = m_pList->GetItemIndex(row);
  if (m_pList->GetCurSel() != index) m_pList->SelectItem(index, false, false, false);
  if (!row->IsHighlighted()) row->SetHighlighted(true);
  m_pList->EnsureVisible(index);
}

void CAtListWnd::HighlightFirstVisible() {
  const std::vector<CKavoAtListItemUI*> rows = GetVisibleRows();
  HighlightRow(rows.empty() ? nullptr : rows.front());
}

// ---- showing and hiding ----

int CAtListWnd::GetListHeight() const {
  if (!m_pList) return 0;
  const std::vector<CKavoAtListItemUI*> rows = GetVisibleRows();
  int height = 0;
  // From kVisibleRowsShown rows on, the height stops growing and the rest is reached by scrolling;
  // row 0's height stands for each of them. Below that the rows are summed: two rows of 28 with an
  // inset of 4 above and below give 64 at 100% scale.
  if (static_cast<int>(rows.size()) >= kVisibleRowsShown) {
    const CKavoAtListItemUI* first = RowAt(0);
    height = kVisibleRowsShown * m_pm.ToPixel(first ? first->GetFixedHeight() : 0);
  } else {
    for (const CKavoAtListItemUI* row : rows) height += m_pm.ToPixel(row->GetFixedHeight());
  }
  const RECT inset = m_pList->GetInset();
  return height + m_pm.ToPixel(inset.top) + m_pm.ToPixel(inset.bottom);
}

void CAtListWnd::ShowAt(POINT pt) {
  if (!m_hWnd || !::IsWindow(m_hWnd) || !m_pList) return;
  m_nWidth = m_bChannelMode ? kChannelWidth : kMemberWidth;
  const int height = GetListHeight();
  CChatDataManager* data = GetChatDataManager();
  // The mark makes this point the new anchor and is cleared at once, so it counts for one show.
  // Without it, a stored anchor replaces the given point and the popup stays put from one show to
  // the next. An anchor of {0, 0} means none is stored.
  if (data && data->IsPending(kAtListEmptyTextKey, kAtListEmptyTextKind)) {
    data->ClearPending(kAtListEmptyTextKey, kAtListEmptyTextKind);
    m_ptAnchor = pt;
  } else if (m_ptAnchor.x != 0 || m_ptAnchor.y != 0) {
    pt = m_ptAnchor;
  }
  const CKavoAtListItemUI* first = RowAt(0);
  const int rowHeight = m_pm.ToPixel(first ? first->GetFixedHeight() : 0);
  RECT rc;
  rc.left = pt.x;
  rc.right = pt.x + m_pm.ToPixel(m_nWidth);
  // The popup ends one row height above the point and grows upward. For y = 500, rows of 28 and a
  // list height of 148, bottom is 472 and top is 324.
  rc.bottom = pt.y - rowHeight;
  rc.top = rc.bottom - height;
  if (Skarn::CScreenInfo::RistrictRectInScreen(rc, TRUE, TRUE))
    ::OffsetRect(&rc, 0, -m_pm.ToPixel(kAtListRestrictedLift));
  ::SetWindowPos(m_hWnd, nullptr, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
  ::ShowWindow(m_hWnd, SW_SHOWNOACTIVATE);
  ShowComposePopupFrame(m_pFrame, m_hWnd, m_pm, rc, kAtListFrameMargin);
  // Done after the resize, because which rows fit in view depends on the new height.
  if (CKavoAtListItemUI* row = GetHighlightedRow())
    m_pList->EnsureVisible(m_pList->GetItemIndex(row));
}

bool CAtListWnd::HidePopup() {
  // Forgetting the anchor lets the next show start from its own point.
  m_ptAnchor = {0, 0};
  Skarn::CTKUIToolTip::Default().DestroyToolTip();
  return HideComposePopup(m_hWnd, m_pFrame);
}

// ---- keys and choices ----

bool CAtListWnd::OnKeyDown(WPARAM key) {
  // A hidden or destroyed popup claims no key, so Enter and the arrows keep their usual work.
  if (!m_hWnd || !::IsWindow(m_hWnd) || !::IsWindowVisible(m_hWnd)) return false;
  switch (key) {
    // Enter counts as used even when no row was highlighted and nothing was chosen; the result of
    // ChooseCurrent is not looked at.
    case VK_RETURN: ChooseCurrent(); return true;
    case VK_ESCAPE: HidePopup(); return true;
    case VK_UP:
    case VK_DOWN:
    case VK_LEFT:
    case VK_RIGHT: OnNavigationKey(key); return true;
    default: return false;
  }
}

bool CAtListWnd::OnNavigationKey(WPARAM key) {
  const bool wrap = m_pList && m_pList->IsWrapAround();
  switch (key) {
    case VK_UP: return MoveHighlight(false, wrap);
    case VK_DOWN: return MoveHighlight(true, wrap);
    case VK_TAB: return OnTab();
    // Left and right are consumed but do not move the highlight.
    case VK_LEFT:
    case VK_RIGHT: return true;
    default: return false;
  }
}

// Works on visible rows only. With A, B, C and C highlighted, down goes to A when wrapping and
// otherwise stays on C. The result is true whenever there are rows, so the key is consumed even if
// nothing moves.
bool CAtListWnd::MoveHighlight(bool down, bool wrap) {
  const std::vector<CKavoAtListItemUI*> rows = GetVisibleRows();
  if (rows.empty()) return false;
  CKavoAtListItemUI* current = GetHighlightedRow();
  const auto at = std::find(rows.begin(), rows.end(), current);
  CKavoAtListItemUI* next = nullptr;
  // No row is highlighted: wrapping enters at the near end, the first row for down and the last
  // for up; without wrapping nothing is picked.
  if (at == rows.end()) {
    if (wrap) next = down ? rows.front() : rows.back();
  } else if (down) {
    next = at + 1 != rows.end() ? *(at + 1) : (wrap ? rows.front() : nullptr);
  } else {
    next = at != rows.begin() ? *(at - 1) : (wrap ? rows.back() : nullptr);
  }
  if (next) HighlightRow(next);
  return true;
}

bool CAtListWnd::OnTab() {
  const std::vector<CKavoAtListItemUI*> rows = GetVisibleRows();
  if (rows.empty()) return false;
  // GetKeyState is negative while the key is held, so Shift+Tab moves backwards.
  const bool back = ::GetKeyState(VK_SHIFT) < 0;
  const bool wrap = m_pList && m_pList->IsWrapAround();
  CKavoAtListItemUI* chosen = nullptr;
  // Tab chooses at once when only one real candidate is left: a single row, or the other row
  // beside everyone. Rows {everyone, A} choose A; {everyone, A, B} only move the highlight.
  if (rows.size() == 1) {
    chosen = rows.front();
  } else if (rows.size() == 2 && (rows[0]->IsEveryoneRow() || rows[1]->IsEveryoneRow())) {
    chosen = rows[0]->IsEveryoneRow() ? rows[1] : rows[0];
  }
  if (!chosen) return MoveHighlight(!back, wrap);
  // Chosen by Tab, the popup stays until the compose box leaves the mention.
  if (IAtListWndSink* sink = m_pSink) {
    const Vrel::CStringW id = chosen->GetItemId();
    const Vrel::CStringW name = chosen->GetItemName();
    sink->OnAtListChoose(id, name, chosen->GetKind());
  }
  return true;
}

void CAtListWnd::ReportChoice(CKavoAtListItemUI* row) {
  // Copied before anything is called, because the calls below may lead to the rows being refilled
  // or destroyed.
  const Vrel::CStringW id = row->GetItemId();
  const Vrel::CStringW name = row->GetItemName();
  const int kind = row->GetKind();
  if (ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger())
    messenger->RefreshBuddyInfo(id, 1);
  if (m_pSink) m_pSink->OnAtListChoose(id, name, kind);
}

bool CAtListWnd::ChooseCurrent() {
  CKavoAtListItemUI* row = GetHighlightedRow();
  if (!row) return false;
  // The sink may destroy this window during the report. The local share of the flag outlives the
  // object, and HidePopup runs only if the window is still there.
  const std::shared_ptr<bool> alive = m_pAlive;
  ReportChoice(row);
  if (*alive) HidePopup();
  return true;
}

// The reported arguments are ignored: the highlighted row is chosen, and OnItemHover moves the
// highlight to the row under the pointer.
void CAtListWnd::OnItemClick(const Vrel::CStringW&, const Vrel::CStringW&, int) { ChooseCurrent(); }

void CAtListWnd::OnItemHover(const Vrel::CStringW& id, const Vrel::CStringW& tooltip) {
  for (CKavoAtListItemUI* row : GetVisibleRows()) {
    if (row->GetItemId() != id) continue;
    HighlightRow(row);
    break;
  }
  // Set even when no visible row matched the id.
  Skarn::CTKUIToolTip::Default().SetToolTip(m_hWnd, tooltip);
}

void CAtListWnd::OnItemLeave(const Vrel::CStringW&) {
  Skarn::CTKUIToolTip::Default().DestroyToolTip();
}

// ---- the members' data ----

void CAtListWnd::RestartRefreshTimers() {
  // Killing before starting makes both delays count from the latest filling or scroll.
  m_avatarTimer.Kill();
  m_avatarTimer.Start(kAvatarDelayMs, this, false);
  m_dataRequestTimer.Kill();
  m_dataRequestTimer.Start(kDataRequestDelayMs, this, false);
}

void CAtListWnd::OnTimer(Vrel::CTimerID* timer) {
  if (!timer) return;
  // Killed on its first tick, so each start gives one run. The timer's address then tells which
  // work is due.
  timer->Kill();
  if (timer == &m_avatarTimer) RefreshVisibleAvatars();
  else if (timer == &m_dataRequestTimer) RequestVisibleMemberInfo();
}

void CAtListWnd::RequestVisibleMemberInfo() {
  if (!m_pList) return;
  // The rows in view; before the list was laid out, the rows it shows first.
  int first = -1;
  int last = -1;
  m_pList->GetVisibleItemsRange(first, last);
  ns_kavo_messager::IdList visible;
  const std::vector<CKavoAtListItemUI*> rows = GetVisibleRows();
  for (CKavoAtListItemUI* row : rows) {
    const int index = m_pList->GetItemIndex(row);
    // With a range of 2 to 6, rows 2 to 6 qualify. Without a range, rows qualify until
    // kVisibleRowsShown members are collected; the everyone row is not added and uses up no place.
    const bool inView = first >= 0 ? index >= first && index <= last
                                   : static_cast<int>(visible.size()) < kVisibleRowsShown;
    if (inView && row->GetKind() == CKavoAtListItemUI::kKindMember)
      visible.push_back(row->GetItemId().Str());
  }
  // A request goes out only if some id in view was not in the last one. After {A, B, C}, a view of
  // {B, C} asks nothing, while {C, D} replaces the set and asks for both. An empty view asks
  // nothing either.
  const bool fresh = std::any_of(visible.begin(), visible.end(), [this](const std::u16string& id) {
    return std::find(m_requestedIds.begin(), m_requestedIds.end(), id) == m_requestedIds.end();
  });
  if (!fresh) return;
  m_requestedIds = visible;
  SendHub<kNotifyPresenceWanted>(&m_requestedIds, 1);
  if (ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger())
    messenger->RequestBuddiesData(m_requestedIds, 0);
}

void CAtListWnd::RefreshVisibleAvatars() {
  for (CKavoAtListItemUI* row : GetVisibleRows()) {
    row->UpdateAvatar();
    row->UpdatePresence();
  }
}

// Ids match without case, and the loop does not stop at the first match, so each visible row with
// this id is refreshed. Hidden rows are skipped; filling sets them up anew.
void CAtListWnd::RefreshRowsOf(const Vrel::CStringW& id) {
  if (id.IsEmpty()) return;
  for (CKavoAtListItemUI* row : GetVisibleRows()) {
    if (row->GetItemId().CompareNoCase(id) != 0) continue;
    row->UpdateNameAndAvatar();
    row->UpdateAvatar();
    row->UpdatePresence();
  }
}

void CAtListWnd::OnNotify(UINT id, WPARAM value1, LPARAM value2) {
  switch (id) {
    case kNotifyPresenceCollect: {
      const auto values = HubRead<kNotifyPresenceCollect>(value1, value2);
      if (!values.value1 || m_requestedIds.empty()) break;
      const ns_kavo_messager::IdList& arrived = *values.value1;
      // Drops the ids that have arrived and asks again for the rest: with {A, B, C} outstanding
      // and {B} arrived, {A, C} is requested.
      const auto gone = std::remove_if(
          m_requestedIds.begin(), m_requestedIds.end(), [&arrived](const std::u16string& jid) {
            return std::find(arrived.begin(), arrived.end(), jid) != arrived.end();
          });
      // None of the arrived ids was awaited here, so the request is not repeated.
      if (gone == m_requestedIds.end()) break;
      m_requestedIds.erase(gone, m_requestedIds.end());
      if (m_requestedIds.empty()) break;
      if (ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger())
        messenger->RequestBuddiesData(m_requestedIds, 0);
      break;
    }
    case kNotifyBuddyPresenceChanged:
      if (const WCHAR* jid = HubValue1<kNotifyBuddyPresenceChanged>(value1)) RefreshRowsOf(jid);
      break;
    case kNotifyBuddyInfoRefreshed:
      // The first string of the record is the id whose rows are refreshed.
      if (const tagStringQuad* quad = HubValue2<kNotifyBuddyInfoRefreshed>(value2))
        RefreshRowsOf(quad->first);
      break;
    default: break;
  }
}
