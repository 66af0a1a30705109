/*
 * Stamps a page's activation and deactivation in seconds and answers from those stamps, the
 * current session and the kept paint manager.
 */
#include "chat/list/NoComposeSessionHost.h"

#include "chat/IPTUIChatManager.h"
#include "duilib/PaintManagerUI.h"
#include "module/ModuleAccessors.h"
#include "vadorar/Time.h"

namespace {

LONGLONG NowSeconds() { return Vrel::Time::ToTimeT(Vrel::Time::Now()); }

}  // namespace

// The chat's current session counts as viewed right now; any other answers its last deactivation,
// -1 before the first. An empty id never counts as current.
LONGLONG CNoComposeSessionHost::GetLastViewTime() {
  IPTUIChatManager* chat = GetPTUIChatManager();
  const bool current = chat && !m_strSessionId.IsEmpty() &&
                       chat->GetCurrentSessionId().CompareNoCase(m_strSessionId) == 0;
  return current ? NowSeconds() : m_deactivateTime;
}

HWND CNoComposeSessionHost::GetHostWindow() {
  return m_pPaintManager ? m_pPaintManager->GetPaintWindow() : nullptr;
}

DuiLib::CPaintManagerUI* CNoComposeSessionHost::KeepPaintManager(
    DuiLib::CPaintManagerUI* pManager) {
  if (!m_pPaintManager) m_pPaintManager = pManager;
  return m_pPaintManager;
}

void CNoComposeSessionHost::NoteActivated() { m_activateTime = NowSeconds(); }

void CNoComposeSessionHost::NoteDeactivated() { m_deactivateTime = NowSeconds(); }
