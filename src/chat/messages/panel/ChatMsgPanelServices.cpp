// The small services of the panel that its send, drop, attach and picture paths share.

#include "chat/items/MessageItemBase.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ISessionService.h"
#include "chat/threads/MessageThreadItem.h"
#include "duilib/PaintManagerUI.h"
#include "host/IYLPTAppAPI.h"
#include "module/ModuleAccessors.h"
#include "vadorar/FileName.h"

HWND CChatMsgPanel::GetPanelHwnd() const {
  return m_pPaintManager ? m_pPaintManager->GetPaintWindow() : nullptr;
}

bool CChatMsgPanel::IsSessionEncrypted() const {
  ISessionService* service = GetSessionService();
  return service && service->IsEncryptedSession(m_strSessionId);
}

void CChatMsgPanel::OpenThreadReply(const Vrel::CStringW& messageId) {
  if (auto* thread = dynamic_cast<CMessageThreadItem*>(FindMessageItem(messageId)))
    thread->OpenReplyInput(false);
}

CMessageThreadItem* CChatMsgPanel::FindThreadItem(const Vrel::CStringW& sessionId,
                                                  const Vrel::CStringW& messageId) {
  if (!m_pMsgList || !Handler()) return nullptr;
  return dynamic_cast<CMessageThreadItem*>(Handler()->FindItem(sessionId, messageId, m_pMsgList));
}

bool CChatMsgPanel::IsFileTypeBlocked(const Vrel::CStringW& path) const {
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!app) return false;
  const Vrel::CStringW ext = Vrel::CFileName(path).GetExt(true);
  return app->IsFileExtensionAllowed(ext.GetString()) == 0;
}
