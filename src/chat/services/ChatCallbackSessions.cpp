#include "chat/services/ChatCallbackManager.h"

#include "chat/ChatUIManager.h"
#include "mainframe/MainFrameController.h"
#include "module/ModuleAccessors.h"

void CChatCallbackManager::OnSignInFinished(WPARAM value1, LPARAM) {
  if (static_cast<int>(static_cast<INT_PTR>(value1)) != 0) return;
  if (CChatUIManager* chat = GetChatUIManager()) {
    chat->OnMessengerReady();
    chat->ReplayUnsupportedMessageTimes();
  }
  m_threadPolicyValue = ReadThreadPolicyValue();
}

void CChatCallbackManager::OnSignedOutEvent(WPARAM, LPARAM) {
  if (CChatUIManager* chat = GetChatUIManager()) chat->OnMessengerGone();
  // The next badge refresh redraws whatever it counts.
  if (CMainFrameController* frame = GetMainFrameController()) frame->ResetLastBadgeTotal();
}
void CChatCallbackManager::OnBeforeSignOut(WPARAM, LPARAM) {}
void CChatCallbackManager::OnConnectionStateChanged(WPARAM, LPARAM) {}
void CChatCallbackManager::OnOwnBuddyChanged(WPARAM, LPARAM) {}
void CChatCallbackManager::OnOwnDataChanged(WPARAM, LPARAM) {}
void CChatCallbackManager::OnOwnPresenceTextChanged(WPARAM, LPARAM) {}
void CChatCallbackManager::OnPresenceChanged(WPARAM, LPARAM) {}
void CChatCallbackManager::OnSessionDataChanged(WPARAM, LPARAM) {}
void CChatCallbackManager::OnChatListReload(WPARAM, LPARAM) {}
void CChatCallbackManager::OnChatListRefresh(WPARAM, LPARAM) {}
void CChatCallbackManager::OnCurrentSessionRefresh(WPARAM, LPARAM) {}
void CChatCallbackManager::OnSessionHeaderChanged(WPARAM, LPARAM) {}
void CChatCallbackManager::OnGroupDataChanged(WPARAM, LPARAM) {}
void CChatCallbackManager::OnSessionChanged(WPARAM, LPARAM) {}
void CChatCallbackManager::OnUnreadStateChanged(WPARAM, LPARAM) {}
void CChatCallbackManager::OnSessionMembersChanged(WPARAM, LPARAM) {}
void CChatCallbackManager::OnSessionPresenceLineChanged(WPARAM, LPARAM) {}
void CChatCallbackManager::OnNotifySettingsChanged(WPARAM, LPARAM) {}
void CChatCallbackManager::OnWaitingRequestEnded(WPARAM, LPARAM) {}
void CChatCallbackManager::OnRequestResult(WPARAM, LPARAM) {}
void CChatCallbackManager::OnSessionValue(WPARAM, LPARAM) {}
void CChatCallbackManager::OnRedrawAllPages(WPARAM, LPARAM) {}
void CChatCallbackManager::OnRedrawPage(WPARAM, LPARAM) {}
void CChatCallbackManager::OnPageThreadDataEvent(WPARAM, LPARAM) {}
void CChatCallbackManager::OnMainPageChanged(WPARAM, LPARAM) {}
void CChatCallbackManager::OnClosePagesNotShown(WPARAM, LPARAM) {}
void CChatCallbackManager::OnRemoveSessionRequest(WPARAM, LPARAM) {}
void CChatCallbackManager::OnMembershipEnded(WPARAM, LPARAM) {}
void CChatCallbackManager::OnMemberRemoved(WPARAM, LPARAM) {}
void CChatCallbackManager::OnSessionsRemoved(WPARAM, LPARAM) {}
void CChatCallbackManager::OnSessionBuddyChanged(WPARAM, LPARAM) {}
void CChatCallbackManager::OnSessionStarChanged(WPARAM, LPARAM) {}
void CChatCallbackManager::OnSessionListChanged(WPARAM, LPARAM) {}
void CChatCallbackManager::OnContactRequestAlert(WPARAM, LPARAM) {}
void CChatCallbackManager::OnNoticeToast(WPARAM, LPARAM) {}
void CChatCallbackManager::OnSyncFlagEvent(WPARAM, LPARAM) {}
void CChatCallbackManager::OnShareTargetEvent(WPARAM, LPARAM) {}
void CChatCallbackManager::OnWaitingBuddiesChanged() {}
