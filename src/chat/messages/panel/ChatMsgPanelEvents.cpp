// The delegates the panel puts on its controls. Each answers true so the control goes on with
// its own handling; what a handler does grows with the features that need it.

#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ISessionService.h"
#include "module/ModuleAccessors.h"
#include "module/PTUIControllerBase.h"
#include "controls/ListUIEx.h"
#include "duilib/ButtonUI.h"
#include "duilib/NotifyUI.h"
#include "duilib/RichEditUI.h"
#include "win32/Win32.h"

namespace {

constexpr DWORD kEditableNameHoverColor = 0xFFF2F2F7;
// The page's child controller of the chat info view.
constexpr UINT kInfoControllerId = 10017;

}  // namespace

void CChatMsgPanel::SetPos(RECT rc, bool needInvalidate) {
  CPTUIPagePanel::SetPos(rc, needInvalidate);
  UpdateComposeMaxHeight();
  FollowInfoPanelWidth();
}

bool CChatMsgPanel::OnNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || !m_pPaintManager) return true;
  if (msg->pSender && msg->sType == DUI_MSGTYPE_CLICK && OnRecordBarClick(msg->pSender))
    return true;
  return RouteNotify(*msg);
}

// The dock button shows while the pointer is over the header; an editable name lights up.
bool CChatMsgPanel::OnGroupHeaderEvent(void* param) {
  auto* event = static_cast<DuiLib::TEventUI*>(param);
  if (!event) return true;
  const bool enter = event->Type == DuiLib::UIEVENT_MOUSEENTER;
  const bool leave = event->Type == DuiLib::UIEVENT_MOUSELEAVE;
  if (!enter && !leave) return true;
  // Moving from one part of the header to another leaves one and enters the other.
  const bool inside =
      enter || (m_pGroupHeader && ::PtInRect(&m_pGroupHeader->GetPos(), event->ptMouse));
  ShowDockButton(inside);
  // Only the name itself lights up, and only when it can be edited: lit from elsewhere in the
  // header it would look like an edit field.
  if (m_pBtnGroupName && event->pSender == m_pBtnGroupName) {
    const bool lit = enter && CanEditSessionName();
    m_pBtnGroupName->SetBkColor(lit ? kEditableNameHoverColor : 0);
  }
  return true;
}

// A chat whose posting is restricted keeps its name; otherwise either group right allows
// renaming it.
bool CChatMsgPanel::CanEditSessionName() const {
  ISessionService* service = GetSessionService();
  if (!service || service->IsPostingRestricted(m_strSessionId)) return false;
  return service->IsGroupFlagG(m_strSessionId) || service->IsGroupFlagE(m_strSessionId);
}

// A new size of the name button or of the header centres the name again and tells whether
// it is cut.
bool CChatMsgPanel::OnGroupNameSize(void*) {
  LayoutSessionName();
  FitSessionName();
  return true;
}

// Space or Return on the name would open the chat's edit window, which the client does not
// have yet: the key goes on to the button.
bool CChatMsgPanel::OnGroupNameKey(void*) { return true; }

DuiLib::CControlUI* CChatMsgPanel::GetInfoPanelView() const {
  CPTUIControllerBase* controller = GetController();
  CPTUIControllerBase* info =
      controller ? controller->FindChildController(kInfoControllerId) : nullptr;
  return info ? dynamic_cast<DuiLib::CControlUI*>(info->GetView()) : nullptr;
}

// The input area's relayout: the compose box follows what it holds.
bool CChatMsgPanel::OnInputAreaSize(void*) {
  FitComposeHeight();
  return true;
}

// The text has its place once the box stands at its height: the formatting bar follows it.
bool CChatMsgPanel::OnInputSize(void*) {
  if (m_pWholeInput && m_pWholeInput->GetHeight() == m_pWholeInput->GetFixedHeight(true))
    m_inputBoxHelper.FollowLayoutWithFormatBar();
  return true;
}
