#pragma once
// The one place where the chat views learn what the messenger did. The module object turns
// each backend event into a hub notification; this manager handles 105 of those ids, on the
// UI thread while the sender waits, and drives the chat manager, the session pages, or
// re-sends a narrower id for the message lists. It is also the chat policies' observer.
// The chat manager makes it in its constructor and deletes it in its destructor; nobody
// calls it directly.

#include <cstdint>

#include "chat/services/IPTUIChatCallbackManager.h"
#include "module/NotificationCenter.h"
#include "vadorar/PolicyUpdateObserver.h"
#include "win32/WinTypes.h"

class CChatCallbackManager : public IPTUIChatCallbackManager,
                             public INotifcationHandler,
                             public kpref::IPolicyUpdateObserver {
 public:
  CChatCallbackManager();
  ~CChatCallbackManager() override;

  CChatCallbackManager(const CChatCallbackManager&) = delete;
  CChatCallbackManager& operator=(const CChatCallbackManager&) = delete;

  // ---- INotifcationHandler ----
  void RegisterNotifications() override;
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;

  // ---- kpref::IPolicyUpdateObserver ----
  void OnPolicyUpdated(const kpref::PolicyChangeSet& changes) override;

  kpref::IPolicyUpdateObserver* GetPolicyObserver() { return this; }

  // The ids the manager is registered for, in registration order.
  static const UINT kSubscribedIds[105];

  // ---- arriving messages and their results ----
  void OnMessageArrived(WPARAM value1, LPARAM value2);
  void OnMessageUpdated(WPARAM value1, LPARAM value2);
  void OnMessageResult(WPARAM value1, LPARAM value2);
  void OnMessageRefreshed(WPARAM value1, LPARAM value2);

  // ---- local notices ----
  void OnPinMessage(WPARAM value1, LPARAM value2);
  void OnUnpinMessage(WPARAM value1, LPARAM value2);
  void OnGroupCreated(WPARAM value1, LPARAM value2);
  // The setting's notice, then the group's row refreshed with code 2.
  void OnGroupSettingEvent(WPARAM value1, LPARAM value2);
  void OnChannelJoined(WPARAM value1, LPARAM value2);
  void OnChatReset(WPARAM value1, LPARAM value2);

  // ---- group membership notices ----
  void OnGroupMembersChanged(WPARAM value1, LPARAM value2);
  void OnGroupInvitation(WPARAM value1, LPARAM value2);
  void OnGroupMemberLeft(WPARAM value1, LPARAM value2);
  void OnGroupAdminsChanged(WPARAM value1, LPARAM value2);
  void OnMembersJoinedByLink(WPARAM value1, LPARAM value2);
  void OnMembersMoved(WPARAM value1, LPARAM value2);
  void OnChannelNotice(WPARAM value1, LPARAM value2);

  // ---- message-list events ----
  void OnMessageDeleted(WPARAM value1, LPARAM value2);
  void OnMessageRevoked(WPARAM value1, LPARAM value2);
  void OnFileTransferResult(WPARAM value1, LPARAM value2);
  void OnFileProgress(WPARAM value1, LPARAM value2);
  void OnFileStateChanged(WPARAM value1, LPARAM value2);
  void OnMessageCountsChanged(WPARAM value1, LPARAM value2);
  void OnMessageFilesChanged(WPARAM value1, LPARAM value2);
  void OnFileShared(WPARAM value1, LPARAM value2);
  void OnMessageEdited(WPARAM value1, LPARAM value2);
  void OnFilesOutdated(WPARAM value1, LPARAM value2);
  void OnUnsupportedMessageResolved(WPARAM value1, LPARAM value2);
  void OnUrlDownloadFinished(WPARAM value1, LPARAM value2);

  // ---- session and chat-list events ----
  void OnSignInFinished(WPARAM value1, LPARAM value2);
  void OnSignedOutEvent(WPARAM value1, LPARAM value2);
  void OnBeforeSignOut(WPARAM value1, LPARAM value2);
  void OnConnectionStateChanged(WPARAM value1, LPARAM value2);
  void OnOwnBuddyChanged(WPARAM value1, LPARAM value2);
  void OnOwnDataChanged(WPARAM value1, LPARAM value2);
  void OnOwnPresenceTextChanged(WPARAM value1, LPARAM value2);
  void OnMeetingStateChanged(WPARAM value1, LPARAM value2);
  void OnSessionDataChanged(WPARAM value1, LPARAM value2);
  void OnChatListRefresh(WPARAM value1, LPARAM value2);
  void OnCurrentSessionRefresh(WPARAM value1, LPARAM value2);
  void OnSessionHeaderChanged(WPARAM value1, LPARAM value2);
  void OnGroupDataChanged(WPARAM value1, LPARAM value2);
  void OnSessionChanged(WPARAM value1, LPARAM value2);
  void OnUnreadStateChanged(WPARAM value1, LPARAM value2);
  void OnSessionMembersChanged(WPARAM value1, LPARAM value2);
  void OnSessionPresenceLineChanged(WPARAM value1, LPARAM value2);
  void OnNotifySettingsChanged(WPARAM value1, LPARAM value2);
  void OnWaitingRequestEnded(WPARAM value1, LPARAM value2);
  void OnSessionValue(WPARAM value1, LPARAM value2);
  void OnRedrawAllPages(WPARAM value1, LPARAM value2);
  void OnRedrawPage(WPARAM value1, LPARAM value2);
  void OnPageThreadDataEvent(WPARAM value1, LPARAM value2);
  void OnClosePagesNotShown(WPARAM value1, LPARAM value2);
  void OnRemoveSessionRequest(WPARAM value1, LPARAM value2);
  void OnMembershipEnded(WPARAM value1, LPARAM value2);
  void OnMemberRemoved(WPARAM value1, LPARAM value2);
  void OnSessionsRemoved(WPARAM value1, LPARAM value2);
  void OnSessionBuddyChanged(WPARAM value1, LPARAM value2);
  void OnSessionStarChanged(WPARAM value1, LPARAM value2);
  void OnSessionListChanged(WPARAM value1, LPARAM value2);
  void OnWaitingBuddiesChanged();
  void OnSyncFlagEvent(WPARAM value1, LPARAM value2);
  void OnShareTargetEvent(WPARAM value1, LPARAM value2);

  // ---- prompts and requests ----
  void OnRemovedFromGroup(WPARAM value1, LPARAM value2);
  void OnChatReenabled(WPARAM value1, LPARAM value2);
  void OnPolicyPrompt(WPARAM value1, LPARAM value2);
  void OnMeetingChatEvent(WPARAM value1, LPARAM value2);
  void OnContactNotice(WPARAM value1, LPARAM value2);
  void OnMessengerStateChanged(WPARAM value1, LPARAM value2);
  void OnOutlookRequest(WPARAM value1, LPARAM value2);
  // The main window shows another page: leaving the chat page ends the recording notice,
  // then the current page hears of the page.
  void OnMainPageChanged(WPARAM value1, LPARAM value2);

  // The thread-data object's pair of flags: bit 16 its first answer, bit 0 its second
  // answer when the second query succeeds, else the first again; 0 without the object.
  static uint32_t ReadThreadPolicyValue();
  // Reads the pair again into the kept value (after the thread policy was stored).
  void RefreshThreadPolicyValue() { m_threadPolicyValue = ReadThreadPolicyValue(); }

 private:
  friend class ChatCallbackManagerTestApi;

  // 1 while chat counts as disconnected.
  int32_t m_offline = 1;
  // The thread-data pair as last seen: read at sign-in, compared by the policy prompt.
  uint32_t m_threadPolicyValue = 0;
};
