// The page's part in the unread threads: when its tracker loads, refreshes and stops.

#include "chat/messages/ChatMsgController.h"
#include "chat/services/ChatDataManager.h"
#include "module/ModuleAccessors.h"

void CChatMsgController::StartThreadTrackerOnActivate() {
  CChatDataManager* data = GetChatDataManager();
  // Before the thread data is synced the messenger's report is not worth loading;
  // kNotifyThreadSyncAvailable starts the tracker then. A page shown again picks up what arrived
  // while it was away.
  if (data && data->GetReloadFlag() != 0) m_threadTracker.Start(false);
  else m_threadTracker.Refresh(false);
}
