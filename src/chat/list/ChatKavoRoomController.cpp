/*
 * Runs the page of one room chat by building its custom controls and turning the host's calls into
 * calls on the panel. The session id can arrive before or after the view exists, so it is stored
 * first and handed to the panel either by SetSessionId or by the view-ready event. Deactivation
 * and activation work as a pair: leaving notes whether the list stood at its end, and the next
 * return uses that note. While there is no panel, the host calls do nothing or give a fixed
 * answer.
 */
#include "chat/list/ChatKavoRoomController.h"

#include <new>
#include <string_view>

#include "chat/items/IncomingCallMsgItemUI.h"
#include "chat/items/LinkActionItem.h"
#include "chat/items/SystemMsgItemUI.h"
#include "chat/services/ISessionService.h"
#include "controls/ListUIEx.h"
#include "module/ModuleAccessors.h"
#include "skarn/NewAvatarUI.h"

CChatKavoRoomController::CChatKavoRoomController(CPTUIControllerBase* owner, UINT controllerId)
    : CPTUIPageController(owner, controllerId) {}

CChatKavoRoomController::~CChatKavoRoomController() = default;

DuiLib::CControlUI* CChatKavoRoomController::CreateControl(LPCTSTR pstrClass) {
  if (!pstrClass) return nullptr;
  const std::u16string_view name(pstrClass);
  if (name == u"ListEx") return new (std::nothrow) CListUIEx();
  if (name == u"NewAvatarUI") return new (std::nothrow) Skarn::CNewAvatarUI();
  if (name == u"SystemMsgItem") return new (std::nothrow) CSystemMsgItemUI();
  if (name == u"IncomingCallMsgItem")
    return new (std::nothrow) CIncomingCallMsgItemUI(m_pPaintManager, this);
  return nullptr;
}

CPTUIViewBase* CChatKavoRoomController::CreateView(DuiLib::CPaintManagerUI* pManager) {
  return CPTUIPageController::CreateView(KeepPaintManager(pManager));
}

CChatKavoRoomPanel* CChatKavoRoomController::MakePanel(DuiLib::CPaintManagerUI* pManager) {
  return new (std::nothrow) CChatKavoRoomPanel(pManager, this);
}

void CChatKavoRoomController::OnUIEvent(int code, WPARAM value1, LPARAM value2, LRESULT* result) {
  // The click ends here and does not reach the base class. A null result pointer is allowed, and
  // the load-more answer is then not given.
  if (code == CChatKavoRoomPanel::kViewEventLinkClicked) {
    if (result && static_cast<int>(value1) == CLinkActionItem::kKindViewMore) *result = 1;
    return;
  }
  CPTUIPageController::OnUIEvent(code, value1, value2, result);
  if (code == 0 && m_pPanel) {
    // Controls are bound before the session is set, because SetSession attaches the list helper to
    // the list pointer that BindControls finds.
    m_pPanel->BindControls();
    if (!m_strSessionId.IsEmpty()) m_pPanel->SetSession(m_strSessionId);
  }
}

// ---- the session and the page's visibility ----

void CChatKavoRoomController::SetSessionId(const WCHAR* sessionId) {
  StoreSessionId(sessionId);
  if (m_pPanel) m_pPanel->SetSession(m_strSessionId);
}

void CChatKavoRoomController::OnActivate() {
  if (!m_pPanel || m_strSessionId.IsEmpty()) return;
  if (m_bFirstActivation) {
    m_bFirstActivation = false;
  } else {
    m_pPanel->RelabelDateLines();
    // This only arms the scroll; the panel makes it when the list next reports "listupdated",
    // after the relabelled lines are laid out.
    if (m_bLeftAtBottom) m_pPanel->ScrollToEndOnNextUpdate();
  }
  m_pPanel->UpdateButtons();
  NoteActivated();
}

void CChatKavoRoomController::OnDeactivate() {
  NoteDeactivated();
  // Read while the page is being left, for the next OnActivate; without a panel the answer is 0,
  // so no scroll follows.
  m_bLeftAtBottom = IsScrolledToBottom() != 0;
}

// ---- the message list ----

int CChatKavoRoomController::AddMessage(const ChatMessageInfo&) { return 1; }

int CChatKavoRoomController::RemoveMessage(const WCHAR* messageId) {
  return m_pPanel ? m_pPanel->RemoveMessage(messageId) : 0;
}

int CChatKavoRoomController::SetJumpTarget(const ChatMessageInfo&, int) { return 0; }

int CChatKavoRoomController::ClearMessages() {
  if (m_pPanel) m_pPanel->ClearMessages();
  return 0;
}

void CChatKavoRoomController::RequestRelayout(int) {
  if (m_pPanel) m_pPanel->ScrollToEndOnNextUpdate();
}

int CChatKavoRoomController::IsScrolledToBottom() {
  if (!m_pPanel) return 0;
  return m_pPanel->IsListAtBottom() ? 1 : 0;
}

int CChatKavoRoomController::OnSessionChanged(int reason) {
  if (!m_pPanel) return 0;
  if (reason == 1 || reason == 2) return 1;
  return GetSessionService() ? 0 : 1;
}
