#include "chat/list/ChatPageController.h"

#include "chat/list/ChatPagePanel.h"

CChatPageController::CChatPageController(CPTUIControllerBase* owner)
    : CPTUIControllerBase(owner, kControllerId) {}

CChatPageController::~CChatPageController() {
  if (!m_pPanel) return;
  m_pPanel->SetController(nullptr);
  m_pPanel->SetEventHandler(nullptr);
  m_pPanel->SetDataSource(nullptr);
}

CPTUIControllerBase* CChatPageController::GetOrCreateChildController(UINT controllerId) {
  return FindChildController(controllerId);
}

CPTUIViewBase* CChatPageController::CreateView(DuiLib::CPaintManagerUI*) {
  if (!m_pPanel) {
    m_pPanel = new CChatPagePanel();
    m_bViewReady = false;
  }
  m_pPanel->SetController(this);
  m_pPanel->SetEventHandler(this);
  m_pPanel->SetDataSource(this);
  return m_pPanel;
}

CPTUIViewBase* CChatPageController::GetView() { return m_pPanel; }

DuiLib::CControlUI* CChatPageController::CreatePanel(DuiLib::CPaintManagerUI* pManager) {
  CreateView(pManager);
  return m_pPanel;
}

void CChatPageController::OnUIEvent(int code, WPARAM, LPARAM, LRESULT*) {
  if (code == 0) {
    m_bViewReady = m_pPanel != nullptr;
  } else if (code == 1) {
    m_pPanel = nullptr;
    m_bViewReady = false;
  }
}
