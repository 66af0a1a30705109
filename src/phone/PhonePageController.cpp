#include "phone/PhonePageController.h"

#include "phone/PhonePagePanel.h"

CPhonePageController::CPhonePageController(CPTUIControllerBase* owner)
    : CPTUIControllerBase(owner, kControllerId) {}

CPhonePageController::~CPhonePageController() {
  if (!m_pPanel) return;
  m_pPanel->SetController(nullptr);
  m_pPanel->SetEventHandler(nullptr);
  m_pPanel->SetDataSource(nullptr);
}

CPTUIControllerBase* CPhonePageController::GetOrCreateChildController(UINT controllerId) {
  return FindChildController(controllerId);
}

CPTUIViewBase* CPhonePageController::CreateView(DuiLib::CPaintManagerUI*) {
  if (!m_pPanel) {
    m_pPanel = new CPhonePagePanel();
    m_bViewReady = false;
  }
  m_pPanel->SetController(this);
  m_pPanel->SetEventHandler(this);
  m_pPanel->SetDataSource(this);
  return m_pPanel;
}

CPTUIViewBase* CPhonePageController::GetView() { return m_pPanel; }

DuiLib::CControlUI* CPhonePageController::CreatePanel(DuiLib::CPaintManagerUI* pManager) {
  CreateView(pManager);
  return m_pPanel;
}

void CPhonePageController::OnUIEvent(int code, WPARAM, LPARAM, LRESULT*) {
  if (code == 0) {
    m_bViewReady = m_pPanel != nullptr;
  } else if (code == 1) {
    m_pPanel = nullptr;
    m_bViewReady = false;
  }
}
