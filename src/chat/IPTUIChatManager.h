#pragma once
// The chat manager as the rest of the module reaches it. Ids are session ids; a host is the
// page of one session (ISessionHost), null while no page of it is open.

#include <vector>

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

class IPTUIIMPresenceManager;
class ISessionService;
class IPTUIChatDataManager;
class IPTUIChatFileTransferManager;
class IPTUIChatCallbackManager;
class ISessionHost;
namespace ns_kavo_messager {
class IMessengerMessage;
class IMessengerUnreadState;
}  // namespace ns_kavo_messager
struct ChatMessageInfo;

class IPTUIChatManager {
 public:
  virtual ~IPTUIChatManager() = default;
  // Null while the chat services are not there.
  virtual IPTUIIMPresenceManager* GetIMPresenceManager() = 0;
  virtual ISessionService* GetSessionService() = 0;
  virtual IPTUIChatDataManager* GetChatDataManager() = 0;
  // The holder of the download services the chat views share.
  virtual IPTUIChatFileTransferManager* GetFileTransferManager() { return nullptr; }
  virtual IPTUIChatCallbackManager* GetCallbackManager() { return nullptr; }

  // ---- the sessions the chat views show ----
  virtual bool IsCurrentSession(const WCHAR* /*sessionId*/) { return false; }
  virtual bool IsSessionDockedOut(const WCHAR* /*sessionId*/) { return false; }
  // A page of the session is open on the chat page, or it is docked out.
  virtual bool IsSessionOpen(const WCHAR* /*sessionId*/) { return false; }
  virtual bool IsSessionInChatList(const WCHAR* /*sessionId*/) { return false; }
  // Puts the session into the messenger's chat list and adds its row; false when the session
  // may not be listed.
  virtual bool AddSessionToChatList(const WCHAR* /*sessionId*/, int /*select*/) { return false; }
  // The host of the session's docked-out window, else of its open chat page.
  virtual ISessionHost* GetSessionHost(const WCHAR* /*sessionId*/) { return nullptr; }
  virtual ISessionHost* ShowChatSession(const WCHAR* /*sessionId*/) { return nullptr; }
  // Shows the chat page of the session and makes it the current one.
  virtual ISessionHost* OpenChatSession(const WCHAR* /*sessionId*/, int /*show*/, int /*visit*/) {
    return nullptr;
  }
  virtual ISessionHost* GetCurrentSessionHost() { return nullptr; }
  virtual Vrel::CStringW GetCurrentSessionId() { return Vrel::CStringW(); }
  // The open page ids, then every docked-out id.
  virtual void GetOpenSessionIds(std::vector<Vrel::CStringW>& /*ids*/) {}
  virtual void GetChatListSessionIds(std::vector<Vrel::CStringW>& /*ids*/) {}
  // Passes a change code of the session to its row and its page; false when there is no
  // page controller or session service.
  virtual bool NotifySessionChanged(const WCHAR* /*sessionId*/, int /*code*/) { return false; }
  virtual bool IsContactRequestSession(const WCHAR* /*sessionId*/) { return false; }
  virtual bool UpdateSystemNotificationRowPlace(const WCHAR* /*sessionId*/, int /*kind*/) {
    return false;
  }
  // The chat list loads all its rows again, dropping those whose session left the lists.
  virtual void ReloadChatList() {}
  virtual int NotifyAllSessionsChanged(int /*code*/) { return 1; }
  virtual bool CloseSession(const WCHAR* /*sessionId*/) { return false; }
  // Removes the session's row and closes its page and docked-out window.
  virtual void RemoveSession(const WCHAR* /*sessionId*/, int /*listFlag*/, int /*backendFlag*/) {}
  virtual bool HasChatPage() { return false; }
  virtual bool FlashDockoutWindow(const WCHAR* /*sessionId*/) { return false; }
  // Moves the session's page out of the chat tab into a window of its own (selectNext: the
  // chat list selects the next row), and back into the tab.
  virtual void DockOutSession(const WCHAR* /*sessionId*/, int /*selectNext*/) {}
  virtual bool DockInSession(const WCHAR* /*sessionId*/) { return false; }
  // The host of the docked-out window that is active, else of the chat tab's current page.
  virtual ISessionHost* GetActiveSessionHost() { return nullptr; }

  // ---- unread counts and badges ----
  // The sum of every session's unread count (GetSessionUnreadCount); skipDocked non-zero
  // leaves out the sessions docked out in their own window.
  virtual int GetTotalUnreadCount(int /*mode*/, int /*skipDocked*/) { return 0; }
  // A session's unread messages that ask for the user, plus (mode 0) those its badge counts
  // or (mode non-zero) every unread one; a muted session adds only a mention of the user,
  // and only in mode non-zero.
  virtual int GetSessionUnreadCount(const WCHAR* /*sessionId*/, int /*mode*/) { return 0; }
  // A badge's text for a count: the number up to 99, "99+" above; answers the count the
  // badge shows. For 0 (or less) the text is left as it was.
  virtual int FormatUnreadBadge(int /*count*/, Vrel::CStringW& /*text*/) { return 0; }
  // flag non-zero: the user's own open pending requests; 0: the messenger's own count.
  virtual int GetContactRequestCount(int /*flag*/) { return 0; }
  // The contact requests still waiting for the user; 0 lets their toasts go.
  virtual int GetPendingRequestCount(int flag) { return GetContactRequestCount(flag); }
  // Opens the session's chat page and answers its host (null when none opened).
  virtual ISessionHost* OpenSessionPage(const WCHAR* sessionId) {
    return OpenChatSession(sessionId, 1, 1);
  }

  // ---- the special pages ----
  virtual bool OpenNewChatPage(int /*showMain*/) { return false; }
  virtual bool CloseNewChatPage() { return false; }
  virtual bool OpenStarredMessagesPage(int /*showMain*/, int /*visit*/) { return false; }
  virtual bool OpenAllFilesPage(int /*showMain*/, int /*visit*/) { return false; }
  virtual bool OpenSystemNotificationPage(int /*showMain*/, int /*visit*/) { return false; }
  virtual bool CloseSystemNotificationPage() { return false; }
  virtual bool CloseSystemNotificationView() { return false; }
  virtual bool RefreshSystemNotificationRow() { return false; }

  // Asks the messenger to reset its unread state; answers that object, null when the
  // messenger hands none out (nothing done).
  virtual ns_kavo_messager::IMessengerUnreadState* ResetUnreadState() { return nullptr; }
  // Whether the session's chat is on screen now.
  virtual bool IsSessionVisible(const WCHAR* /*sessionId*/) { return false; }
  // True without a messenger and while the messenger reports chat unavailable.
  virtual bool IsChatUnavailable() { return true; }
  // 1 usable, 2 restricted (the chat tab shows, disabled), 3 unavailable (no chat tab).
  virtual int GetChatConnectionState() { return 3; }
  // The app module's chat option; true while it cannot be asked.
  virtual bool GetAppChatOption() { return true; }
  // Opens the message's session and jumps to the message.
  virtual bool OpenChatSessionAtMessage(const ChatMessageInfo& /*record*/) { return false; }
  virtual void OnUnusedChatEvent(int /*first*/, int /*second*/, int /*third*/) {}
  // ---- voice messages ----
  // Plays the voice message through the audio service, stopping the one playing before.
  virtual bool PlayVoiceMessage(const WCHAR* /*sessionId*/, const WCHAR* /*messageId*/) {
    return false;
  }
  // Stops the playing message when either id is its own.
  virtual bool StopVoiceMessage(const WCHAR* /*sessionId*/, const WCHAR* /*messageId*/) {
    return false;
  }
  // A report of the audio service; true when it ended the playing message.
  virtual bool OnVoicePlaybackEvent(int /*error*/, int /*event*/, UINT /*handle*/) { return false; }
  // Stops the playing message, if any, as another player takes the audio device.
  virtual void StopVoicePlayback() {}
  // The new-message sound, at most once a second; PlaySoundW's result, 0 when it kept quiet.
  virtual int PlayMessageSound() { return 0; }
  // The signed-in user's profile's chat option; false while it cannot be asked.
  virtual bool GetProfileChatOption() { return false; }

  // The chat font commands (49290 enlarge, 49291 reduce); non-zero when handled.
  virtual BOOL HandleCommand(int command) = 0;
  // Whether the meeting the two join addresses name can be joined without leaving the one
  // running; no while the chat services cannot tell.
  virtual BOOL CanJoinMeetingDirectly(const WCHAR* /*first*/, const WCHAR* /*second*/) {
    return FALSE;
  }
  // Copies of the sessions the user went through, newest first: the history that back and
  // forward step through, and the list of the recently used ones.
  virtual std::vector<Vrel::CStringW> GetVisitHistory() { return {}; }
  virtual std::vector<Vrel::CStringW> GetRecentSessionIds() { return {}; }
};
