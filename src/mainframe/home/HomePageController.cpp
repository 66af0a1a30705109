#include "mainframe/home/HomePageController.h"

#include "mainframe/home/HomePagePanel.h"

CHomePageController::CHomePageController(CPTUIControllerBase* owner)
    : CPTUIControllerBase(owner, kControllerId) {}

CHomePageController::~CHomePageController() {
  if (!m_pPanel) return;
  m_pPanel->SetController(nullptr);
  m_pPanel->SetEventHandler(nullptr);
  m_pPanel->SetDataSource(nullptr);
}

CPTUIControllerBase* CHomePageController::GetOrCreateChildController(UINT controllerId) {
  return FindChildController(controllerId);
}

CPTUIViewBase* CHomePageController::CreateView(DuiLib::CPaintManagerUI*) {
  if (!m_pPanel) {
    m_pPanel = new CHomePagePanel();
    m_bViewReady = false;
  }
  m_pPanel->SetController(this);
  m_pPanel->SetEventHandler(this);
  m_pPanel->SetDataSource(this);
  return m_pPanel;
}

CPTUIViewBase* CHomePageController::GetView() { return m_pPanel; }

DuiLib::CControlUI* CHomePageController::CreatePanel(DuiLib::CPaintManagerUI* pManager) {
  CreateView(pManager);
  return m_pPanel;
}

void CHomePageController::OnUIEvent(int code, WPARAM, LPARAM, LRESULT*) {
  if (code == 0) {
    m_bViewReady = m_pPanel != nullptr;
  } else if (code == 1) {
    m_pPanel = nullptr;
    m_bViewReady = false;
  }
}
