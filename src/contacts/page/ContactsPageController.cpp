#include "contacts/page/ContactsPageController.h"

#include "contacts/page/ContactsPagePanel.h"

CContactsPageController::CContactsPageController(CPTUIControllerBase* owner)
    : CPTUIControllerBase(owner, kControllerId) {}

CContactsPageController::~CContactsPageController() {
  if (!m_pPanel) return;
  m_pPanel->SetController(nullptr);
  m_pPanel->SetEventHandler(nullptr);
  m_pPanel->SetDataSource(nullptr);
}

CPTUIControllerBase* CContactsPageController::GetOrCreateChildController(UINT controllerId) {
  return FindChildController(controllerId);
}

CPTUIViewBase* CContactsPageController::CreateView(DuiLib::CPaintManagerUI*) {
  if (!m_pPanel) {
    m_pPanel = new CContactsPagePanel();
    m_bViewReady = false;
  }
  m_pPanel->SetController(this);
  m_pPanel->SetEventHandler(this);
  m_pPanel->SetDataSource(this);
  return m_pPanel;
}

CPTUIViewBase* CContactsPageController::GetView() { return m_pPanel; }

DuiLib::CControlUI* CContactsPageController::CreatePanel(DuiLib::CPaintManagerUI* pManager) {
  CreateView(pManager);
  return m_pPanel;
}

void CContactsPageController::OnUIEvent(int code, WPARAM, LPARAM, LRESULT*) {
  if (code == 0) {
    m_bViewReady = m_pPanel != nullptr;
  } else if (code == 1) {
    m_pPanel = nullptr;
    m_bViewReady = false;
  }
}
