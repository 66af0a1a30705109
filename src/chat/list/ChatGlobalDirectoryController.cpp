#include "chat/list/ChatGlobalDirectoryController.h"

#include <new>
#include <string_view>

#include "controls/ListUIEx.h"
#include "skarn/NewAvatarUI.h"

CChatGlobalDirectoryController::CChatGlobalDirectoryController(CPTUIControllerBase* owner,
                                                               UINT controllerId)
    : CPTUIPageController(owner, controllerId) {}

CChatGlobalDirectoryController::~CChatGlobalDirectoryController() = default;

DuiLib::CControlUI* CChatGlobalDirectoryController::CreateControl(LPCTSTR pstrClass) {
  if (!pstrClass) return nullptr;
  const std::u16string_view name(pstrClass);
  if (name == u"ListEx") return new (std::nothrow) CListUIEx();
  if (name == u"NewAvatarUI") return new (std::nothrow) Skarn::CNewAvatarUI();
  return nullptr;
}

CPTUIViewBase* CChatGlobalDirectoryController::CreateView(DuiLib::CPaintManagerUI* pManager) {
  return CPTUIPageController::CreateView(KeepPaintManager(pManager));
}

CChatGlobalDirectoryPanel* CChatGlobalDirectoryController::MakePanel(
    DuiLib::CPaintManagerUI* pManager) {
  return new (std::nothrow) CChatGlobalDirectoryPanel(pManager, this);
}

void CChatGlobalDirectoryController::OnUIEvent(int code, WPARAM value1, LPARAM value2,
                                               LRESULT* result) {
  CPTUIPageController::OnUIEvent(code, value1, value2, result);
  if (code != 0 || !m_pPanel) return;
  m_pPanel->BindControls();
  m_pPanel->SetSessionId(m_strSessionId);
}

void CChatGlobalDirectoryController::SetSessionId(const WCHAR* sessionId) {
  StoreSessionId(sessionId);
  if (m_pPanel) m_pPanel->SetSessionId(m_strSessionId);
}

void CChatGlobalDirectoryController::OnActivate() {
  if (m_strSessionId.IsEmpty()) return;
  NoteActivated();
  if (m_pPanel) m_pPanel->UpdateCallButton();
}

void CChatGlobalDirectoryController::OnDeactivate() { NoteDeactivated(); }
