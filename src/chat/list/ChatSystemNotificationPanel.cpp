/*
 * Connects the controls of the system-notification page to the session service and to the rows its
 * owner adds. The constructor builds the layout and joins the manager's message filters; DoInit
 * then finds the controls and subscribes to them, and until that has happened the control pointers
 * are null, which is why the public methods check them. A star click goes to the session service,
 * and RefreshStar brings its answer back. Rows live both in the list control and in m_rows, which
 * must keep the same order, since one index serves both.
 */
#include "chat/list/ChatSystemNotificationPanel.h"

#include "chat/ResourceIds.h"
#include "chat/list/ChatSystemNotificationItem.h"
#include "chat/services/ISessionService.h"
#include "controls/ControlBinding.h"
#include "controls/DebugLine.h"
#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "win32/Win32.h"

namespace {

const WCHAR kNoticePanelContactRequestId[] = u"ContactRequestSessionID";

void LogNoticePanel(const char16_t* what) { WriteDebugLine(u"CChatSystemNotificationPanel", what); }

}  // namespace

CChatSystemNotificationPanel::CChatSystemNotificationPanel(
    DuiLib::CPaintManagerUI* pManager, DuiLib::IDialogBuilderCallback* callback,
    CChatSystemNotificationEventHandler* rowHandler)
    : m_pPaintManager(pManager), m_pCallback(callback), m_pRowHandler(rowHandler) {
  DuiLib::CDialogBuilder builder;
  if (!builder.Create(DuiLib::STRINGorID(chat_res::kLayoutSystemNotificationPanel), u"XML",
                      callback, pManager, this))
    LogNoticePanel(u"the page's layout is not built; the page stays empty");
  if (m_pPaintManager) m_pPaintManager->AddMessageFilter(this);
}

// The filter and the delegates hold pointers to this panel, so both are withdrawn before its
// members go; otherwise the next window message or control notification would call a destroyed
// object.
CChatSystemNotificationPanel::~CChatSystemNotificationPanel() {
  SubscribeControls(false);
  if (m_pPaintManager) m_pPaintManager->RemoveMessageFilter(this);
}

LPCTSTR CChatSystemNotificationPanel::GetClass() const { return u"ChatSystemNotificationPanel"; }

void CChatSystemNotificationPanel::DoInit() {
  BindControls();
  CPTUIPagePanel::DoInit();
}

void CChatSystemNotificationPanel::BindControls() {
  // Detaches the controls of an earlier binding before the pointers are replaced, so binding again
  // does not attach a second handler. On the first call both pointers are null and nothing
  // happens.
  SubscribeControls(false);
  m_pStar = BindControl<DuiLib::CCheckBoxUI>(this, u"chkbox_star", u"CheckBox");
  m_pList = BindControl<CListUIEx>(this, u"notification_list", u"ListEx");
  m_pEmptyView = BindControl<DuiLib::CControlUI>(this, u"ver_no_notification");
  if (DuiLib::CControlUI* tip = FindSubControl(u"lb_tip"))
    tip->SetText(module_res::Text(chat_res::kStringNoticeEmpty));
  if (DuiLib::CControlUI* title = FindSubControl(u"lb_header_name"))
    title->SetText(module_res::Text(chat_res::kStringRowSystemNotifications));
  SubscribeControls(true);
  RefreshStar();
}

void CChatSystemNotificationPanel::SubscribeControls(bool subscribe) {
  const auto notify = DuiLib::MakeDelegate(this, &CChatSystemNotificationPanel::OnControlNotify);
  for (DuiLib::CControlUI* control :
       {static_cast<DuiLib::CControlUI*>(m_pStar), static_cast<DuiLib::CControlUI*>(m_pList)}) {
    if (!control) continue;
    if (subscribe) control->OnNotify += notify;
    else control->OnNotify -= notify;
  }
}

bool CChatSystemNotificationPanel::OnControlNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg) return true;
  if (m_pStar && msg->pSender == m_pStar && msg->sType == DUI_MSGTYPE_SELECTCHANGED)
    OnStarChanged();
  else if (m_pList && msg->pSender == m_pList && msg->sType == u"listupdated") OnListUpdated();
  // True lets the event source go on to its other delegates, whether or not this panel used the
  // notification.
  return true;
}

// The box follows the session service's answer (303 brings it back), not the click.
void CChatSystemNotificationPanel::OnStarChanged() {
  ISessionService* sessions = GetSessionService();
  if (!sessions) return;
  if (!sessions->IsSessionStarred(kNoticePanelContactRequestId))
    sessions->StarSession(kNoticePanelContactRequestId);
  else sessions->UnstarSession(kNoticePanelContactRequestId, 0);
}

// One SetScrollToEnd request is served once: the flag is cleared here, so later list updates leave
// the user's scroll position alone.
void CChatSystemNotificationPanel::OnListUpdated() {
  if (!m_scrollToEnd || !m_pList) return;
  m_pList->EndDown();
  m_pList->NeedUpdate();
  m_scrollToEnd = false;
  m_pList->EndDown();
}

// Without a session service the star shows as not set. The false passed to SetCheck keeps the
// change from being notified; a notification would reach OnStarChanged and toggle the star as if
// the user had clicked.
void CChatSystemNotificationPanel::RefreshStar() {
  if (!m_pStar) return;
  ISessionService* sessions = GetSessionService();
  const bool starred = sessions && sessions->IsSessionStarred(kNoticePanelContactRequestId);
  m_pStar->SetCheck(starred, false);
  m_pStar->SetToolTip(
      module_res::Text(starred ? chat_res::kStringNoticeUnstar : chat_res::kStringNoticeStar));
}

// Rows are not counted here: after adding or removing rows the caller has to pass the new answer
// itself.
void CChatSystemNotificationPanel::ShowList(bool hasItems) {
  if (m_pList) m_pList->SetVisible(hasItems);
  if (m_pEmptyView) m_pEmptyView->SetVisible(!hasItems);
}

CChatSystemNotificationItem* CChatSystemNotificationPanel::AddRow() {
  if (!m_pList) return nullptr;
  auto* row = new CChatSystemNotificationItem(m_pPaintManager, m_pCallback, m_pRowHandler);
  // The list takes the row over only when Add succeeds; a refused row is still ours to delete and
  // never enters m_rows.
  if (!m_pList->Add(row)) {
    delete row;
    return nullptr;
  }
  m_rows.push_back(row);
  return row;
}

CChatSystemNotificationItem* CChatSystemNotificationPanel::GetRow(int index) const {
  return index >= 0 && index < GetRowCount() ? m_rows[static_cast<size_t>(index)] : nullptr;
}

void CChatSystemNotificationPanel::RemoveRow(int index) {
  if (!m_pList || index < 0 || index >= GetRowCount()) return;
  // The pointer leaves m_rows first, so the vector never keeps a row that the list has already let
  // go.
  m_rows.erase(m_rows.begin() + index);
  m_pList->RemoveAt(index);
}

int CChatSystemNotificationPanel::GetRowCount() const { return static_cast<int>(m_rows.size()); }

void CChatSystemNotificationPanel::UpdateListLayout() {
  if (m_pList) m_pList->NeedUpdate();
}

// ---- the arrow keys ----

LRESULT CChatSystemNotificationPanel::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM,
                                                     bool& bHandled) {
  // This check also guards the two helpers below, which use m_pList without testing it.
  if (uMsg != WM_KEYDOWN || (wParam != VK_UP && wParam != VK_DOWN) || !m_pList || !IsVisible())
    return 0;
  const int from = FindFocusedRow();
  if (from < 0) return 0;
  MoveSelection(wParam == VK_UP ? -1 : 1);
  // The key counts as handled even when the selection cannot move, such as Down on the last row of
  // a list that does not wrap.
  bHandled = true;
  return 0;
}

int CChatSystemNotificationPanel::FindFocusedRow() const {
  DuiLib::CControlUI* focus = m_pPaintManager ? m_pPaintManager->GetFocus() : nullptr;
  if (!focus) return -1;
  if (focus == m_pList) return m_pList->GetCurSel();
  for (int i = 0, n = m_pList->GetCount(); i < n; ++i) {
    DuiLib::CControlUI* row = m_pList->GetItemAt(i);
    if (!row || !row->IsEnabled() || !row->IsVisible()) continue;
    // Climbs from the focused control through its parents, so focus on a button inside row 2
    // answers 2.
    for (DuiLib::CControlUI* at = focus; at; at = at->GetParent())
      if (at == row) return i;
  }
  return -1;
}

void CChatSystemNotificationPanel::MoveSelection(int step) {
  const int current = FindFocusedRow();
  const int count = m_pList->GetCount();
  int index = current;
  // At most one try per row, so a wrapping list whose rows all refuse selection still ends the
  // loop.
  for (int tries = 0; tries < count; ++tries) {
    int next = index + step;
    // With 5 rows, Down from row 4 gives next 5: a list without wrap-around stops, a wrapping one
    // goes on at row 0.
    if (next < 0 || next >= count) {
      if (!m_pList->IsWrapAround()) return;
      next = next < 0 ? count - 1 : 0;
    }
    const int target = m_pList->FindSelectable(next, step > 0);
    if (target < 0) return;
    // The list's rule looks the other way when nothing is selectable ahead: no step back.
    if (step > 0 ? target < next : target > next) {
      if (!m_pList->IsWrapAround()) return;
      // Starts just outside the list so that the next try lands on its first or last row. With
      // rows 3 and 4 of 5 unselectable, Down from row 2 asks from 3 and gets 2 back; index becomes
      // -1 and the next try asks from 0.
      index = step > 0 ? -1 : count;
      continue;
    }
    // Focus can sit in a row other than the selected one. If row 3 is selected and a button in row
    // 2 has the focus, Down only moves the focus to row 3.
    if (target == m_pList->GetCurSel()) {
      if (DuiLib::CControlUI* row = m_pList->GetItemAt(target)) row->SetFocus();
      return;
    }
    if (m_pList->SelectItem(target, true, true, true)) return;
    // The list refused this row, so the search continues beyond it.
    index = target;
  }
}
