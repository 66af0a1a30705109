#include "chat/input/EditMessageWatch.h"

CEditMessageWatch::~CEditMessageWatch() { Watch(nullptr); }

void CEditMessageWatch::Watch(DuiLib::CPaintManagerUI* manager) {
  if (manager == m_pManager) return;
  if (m_pManager) m_pManager->RemoveMessageFilter(this);
  m_pManager = manager && manager->AddMessageFilter(this) ? manager : nullptr;
}

LRESULT CEditMessageWatch::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& handled) {
  handled = false;
  if (!m_wants(m_edit, uMsg, wParam)) return 0;
  return m_edit->MessageHandler(uMsg, wParam, lParam, handled);
}
