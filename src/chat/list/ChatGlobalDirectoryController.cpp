#include "chat/list/ChatGlobalDirectoryController.h"

#include <new>
#include <string_view>

#include "chat/IPTUIChatManager.h"
#include "controls/ListUIEx.h"
#include "duilib/PaintManagerUI.h"
#include "module/ModuleAccessors.h"
#include "skarn/NewAvatarUI.h"
#include "vadorar/Time.h"

namespace {

LONGLONG DirectoryNowSeconds() { return Vrel::Time::ToTimeT(Vrel::Time::Now()); }

}  // namespace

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
  if (!m_pPaintManager) m_pPaintManager = pManager;
  return CPTUIPageController::CreateView(m_pPaintManager);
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
  m_strSessionId = sessionId ? sessionId : u"";
  if (m_pPanel) m_pPanel->SetSessionId(m_strSessionId);
}

void CChatGlobalDirectoryController::OnActivate() {
  if (m_strSessionId.IsEmpty()) return;
  m_activateTime = DirectoryNowSeconds();
  if (m_pPanel) m_pPanel->UpdateCallButton();
}

void CChatGlobalDirectoryController::OnDeactivate() { m_deactivateTime = DirectoryNowSeconds(); }

LONGLONG CChatGlobalDirectoryController::GetLastViewTime() {
  IPTUIChatManager* chat = GetPTUIChatManager();
  const bool current = chat && !m_strSessionId.IsEmpty() &&
                       chat->GetCurrentSessionId().CompareNoCase(m_strSessionId) == 0;
  return current ? DirectoryNowSeconds() : m_deactivateTime;
}

HWND CChatGlobalDirectoryController::GetHostWindow() {
  return m_pPaintManager ? m_pPaintManager->GetPaintWindow() : nullptr;
}
