#include "meetings/page/MeetingsPageController.h"

#include "meetings/page/MeetingsPagePanel.h"

CMeetingsPageController::CMeetingsPageController(CPTUIControllerBase* owner)
    : CPTUIControllerBase(owner, kControllerId) {}

CMeetingsPageController::~CMeetingsPageController() {
  if (!m_pPanel) return;
  m_pPanel->SetController(nullptr);
  m_pPanel->SetEventHandler(nullptr);
  m_pPanel->SetDataSource(nullptr);
}

CPTUIControllerBase* CMeetingsPageController::GetOrCreateChildController(UINT controllerId) {
  return FindChildController(controllerId);
}

CPTUIViewBase* CMeetingsPageController::CreateView(DuiLib::CPaintManagerUI*) {
  if (!m_pPanel) {
    m_pPanel = new CMeetingsPagePanel();
    m_bViewReady = false;
  }
  m_pPanel->SetController(this);
  m_pPanel->SetEventHandler(this);
  m_pPanel->SetDataSource(this);
  return m_pPanel;
}

CPTUIViewBase* CMeetingsPageController::GetView() { return m_pPanel; }

DuiLib::CControlUI* CMeetingsPageController::CreatePanel(DuiLib::CPaintManagerUI* pManager) {
  CreateView(pManager);
  return m_pPanel;
}

void CMeetingsPageController::OnUIEvent(int code, WPARAM, LPARAM, LRESULT*) {
  if (code == 0) {
    m_bViewReady = m_pPanel != nullptr;
  } else if (code == 1) {
    m_pPanel = nullptr;
    m_bViewReady = false;
  }
}
