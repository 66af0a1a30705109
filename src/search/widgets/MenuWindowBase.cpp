#include "search/widgets/MenuWindowBase.h"

#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "skarn/ScreenInfo.h"
#include "win32/Win32.h"

namespace {

// How far the popup reaches left of the edit, so its content lines up with the edit's
// text rather than with the edit's frame.
constexpr int kLeftOverhang = 8;

}  // namespace

CMenuWindowBase::CMenuWindowBase() = default;

CMenuWindowBase::~CMenuWindowBase() {
  if (!m_pEdit) return;
  m_pEdit->OnNotify -= DuiLib::MakeDelegate(this, &CMenuWindowBase::OnEditNotify);
  m_pEdit->OnDestroy -= DuiLib::MakeDelegate(this, &CMenuWindowBase::OnEditDestroy);
}

void CMenuWindowBase::ShowForText(LPCTSTR text) {
  DuiLib::CDuiString wanted(text ? text : u"");
  if (IsMenuVisible() && wanted == m_strCurText) return;
  if (UpdateForText(wanted)) ShowUnderOwner();
  else if (wanted.IsEmpty()) HideMenu();
}

void CMenuWindowBase::HideMenu() {
  if (!IsMenuVisible()) return;
  ::NotifyWinEvent(EVENT_SYSTEM_MENUPOPUPEND, m_hWnd, OBJID_CLIENT, CHILDID_SELF);
  ::ShowWindow(m_hWnd, SW_HIDE);
  OnMenuShown(false);
}

bool CMenuWindowBase::IsMenuVisible() const { return HasWindow() && ::IsWindowVisible(m_hWnd); }

bool CMenuWindowBase::IsCursorInMenu() const {
  if (!IsMenuVisible()) return false;
  POINT cursor = {0, 0};
  RECT window = {0, 0, 0, 0};
  if (!::GetCursorPos(&cursor) || !::GetWindowRect(m_hWnd, &window)) return false;
  return ::PtInRect(&window, cursor) != FALSE;
}

bool CMenuWindowBase::OnOwnerKeyDown(WPARAM, LPARAM) { return false; }
bool CMenuWindowBase::OnOwnerMouseDown(POINT) { return false; }

void CMenuWindowBase::ReleaseOwnerFocus() {
  DuiLib::CPaintManagerUI* manager = m_pEdit ? m_pEdit->GetManager() : nullptr;
  // Only the edit's focus goes: another control of the window that holds it keeps it.
  if (manager && manager->GetFocus() == m_pEdit) manager->SetFocus(nullptr);
  HideMenu();
}

void CMenuWindowBase::SetFollowOwnerText(bool follow) { m_bFollowOwnerText = follow; }
bool CMenuWindowBase::GetFollowOwnerText() const { return m_bFollowOwnerText; }
void CMenuWindowBase::OnMenuClosing() {}
void CMenuWindowBase::OnMenuShown(bool) {}

void CMenuWindowBase::Create(HWND parent, DuiLib::CRichEditUI* edit) {
  if (!edit || HasWindow()) return;
  DuiLib::CPaintManagerUI* manager = edit->GetManager();
  const int scale = manager ? manager->GetScale() : 0;
  CreateDuiWindow(parent, u"", WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                  WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE, scale);
  if (!HasWindow()) return;
  m_pEdit = edit;
  m_pEdit->SetEventMask(m_pEdit->GetEventMask() | ENM_CHANGE | ENM_KEYEVENTS);
  m_pEdit->OnNotify += DuiLib::MakeDelegate(this, &CMenuWindowBase::OnEditNotify);
  m_pEdit->OnDestroy += DuiLib::MakeDelegate(this, &CMenuWindowBase::OnEditDestroy);
}

void CMenuWindowBase::ShowUnderOwner() {
  POINT at = {0, 0};
  if (!HasWindow() || !PointBelowEdit(at)) return;
  RECT client = {0, 0, 0, 0};
  ::GetClientRect(m_hWnd, &client);
  RECT rc = {at.x, at.y, at.x + client.right - client.left, at.y + client.bottom - client.top};
  Skarn::CScreenInfo::RistrictRectInScreen(rc, TRUE, TRUE);
  ::SetWindowPos(m_hWnd, nullptr, rc.left, rc.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  ::NotifyWinEvent(EVENT_SYSTEM_MENUPOPUPSTART, m_hWnd, OBJID_CLIENT, CHILDID_SELF);
  ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  OnMenuShown(true);
}

void CMenuWindowBase::RepositionBelowEdit() {
  POINT at = {0, 0};
  if (!HasWindow() || !PointBelowEdit(at)) return;
  ::SetWindowPos(m_hWnd, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

bool CMenuWindowBase::OnEditNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || !m_pEdit || msg->pSender != m_pEdit) return true;
  if (msg->sType == DUI_MSGTYPE_SETFOCUS) {
    if (msg->wParam == 0 && m_bFollowOwnerText) ShowForText(m_pEdit->GetText());
  } else if (msg->sType == DUI_MSGTYPE_KILLFOCUS) {
    // A zero second value is the focus leaving without a new control (the owner released
    // it on purpose): whoever did that decides about the popup.
    if (msg->lParam != 0) {
      OnMenuClosing();
      HideMenu();
    }
  }
  return true;
}

bool CMenuWindowBase::OnEditDestroy(void*) {
  m_pEdit = nullptr;
  return true;
}

bool CMenuWindowBase::PointBelowEdit(POINT& pt) const {
  DuiLib::CPaintManagerUI* manager = m_pEdit ? m_pEdit->GetManager() : nullptr;
  HWND owner = manager ? manager->GetPaintWindow() : nullptr;
  if (!owner || !::IsWindow(owner)) return false;
  const RECT& edit = m_pEdit->GetPos();
  pt = {edit.left - manager->ToPixel(kLeftOverhang), edit.bottom};
  return ::ClientToScreen(owner, &pt) != FALSE;
}

bool CMenuWindowBase::HasWindow() const { return m_hWnd && ::IsWindow(m_hWnd); }
