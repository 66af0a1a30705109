#include "search/SearchDetailController.h"

CSearchDetailController::CSearchDetailController(CPTUIControllerBase* owner)
    : CPTUIPageController(owner, kControllerId) {}

void CSearchDetailController::ResetKeyword() {
  if (m_pPanel) m_pPanel->SetKeyword(u"", false);
}

void CSearchDetailController::PrepareView() {
  if (m_pPanel) m_pPanel->ResetToStart();
}
