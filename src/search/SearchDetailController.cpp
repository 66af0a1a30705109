#include "search/SearchDetailController.h"

#include "search/SearchDetailPanel.h"

CSearchDetailController::CSearchDetailController(CPTUIControllerBase* owner)
    : CPTUIControllerBase(owner, kControllerId) {}

CSearchDetailController::~CSearchDetailController() {
  if (!m_pPanel) return;
  m_pPanel->SetController(nullptr);
  m_pPanel->SetEventHandler(nullptr);
  m_pPanel->SetDataSource(nullptr);
}

CPTUIControllerBase* CSearchDetailController::GetOrCreateChildController(UINT controllerId) {
  return FindChildController(controllerId);
}

CPTUIViewBase* CSearchDetailController::CreateView(DuiLib::CPaintManagerUI*) {
  if (!m_pPanel) {
    m_pPanel = new CSearchDetailPanel();
    m_bViewReady = false;
  }
  m_pPanel->SetController(this);
  m_pPanel->SetEventHandler(this);
  m_pPanel->SetDataSource(this);
  return m_pPanel;
}

CPTUIViewBase* CSearchDetailController::GetView() { return m_pPanel; }

DuiLib::CControlUI* CSearchDetailController::CreatePanel(DuiLib::CPaintManagerUI* pManager) {
  CreateView(pManager);
  return m_pPanel;
}

void CSearchDetailController::OnUIEvent(int code, WPARAM, LPARAM, LRESULT*) {
  if (code == 0) {
    m_bViewReady = m_pPanel != nullptr;
  } else if (code == 1) {
    m_pPanel = nullptr;
    m_bViewReady = false;
  }
}

void CSearchDetailController::ResetKeyword() {
  if (m_pPanel) m_pPanel->SetKeyword(u"", false);
}

void CSearchDetailController::PrepareView() {
  if (m_pPanel) m_pPanel->ResetToStart();
}
