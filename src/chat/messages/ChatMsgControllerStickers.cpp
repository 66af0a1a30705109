#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"

void CChatMsgController::RefreshPanelSoon() {
  if (m_pPanel)
    m_pPanel->SetPanelTimer(CChatMsgPanel::kFocusInputTimerId, CChatMsgPanel::kFocusInputDelayMs);
}

int CChatMsgController::SendImageFile(const WCHAR* path, const WCHAR* threadId) {
  if (!m_pPanel || !path || !*path) return 0;
  const Vrel::CStringW file(path);
  const int type = CChatMsgPanel::GetImageTypeByName(file);
  if (type == 0) return 0;
  return m_pPanel->SendImageFile(file, type, 0, Vrel::CStringW(threadId ? threadId : u""), true);
}

void CChatMsgController::OpenThreadReply(const WCHAR* threadId) {
  if (m_pPanel && threadId && *threadId) m_pPanel->OpenThreadReply(Vrel::CStringW(threadId));
}
