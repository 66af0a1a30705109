#pragma once
// The chat manager as the rest of the module reaches it.

#include <vector>

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

class IPTUIIMPresenceManager;
class ISessionService;
class IPTUIChatDataManager;
class IPTUIChatFileTransferManager;
class ISessionHost;
namespace ns_kavo_messager {
class IMessengerMessage;
}
struct ChatMessageInfo;

class IPTUIChatManager {
 public:
  virtual ~IPTUIChatManager() = default;
  // Null while the chat services are not there.
  virtual IPTUIIMPresenceManager* GetIMPresenceManager() = 0;
  virtual ISessionService* GetSessionService() = 0;
  virtual IPTUIChatDataManager* GetChatDataManager() = 0;
  // The chat font commands (49290 enlarge, 49291 reduce); non-zero when handled.
  virtual BOOL HandleCommand(int command) = 0;

  // Whether the meeting the two join addresses name can be joined without leaving the one
  // running; no while the chat services cannot tell.
  virtual BOOL CanJoinMeetingDirectly(const WCHAR* /*first*/, const WCHAR* /*second*/) {
    return FALSE;
  }

  // Shows the chat page of the session and makes it the current one; answers the page's
  // host, null while no page of it is open.
  virtual ISessionHost* OpenChatSession(const WCHAR* /*sessionId*/, int /*show*/, int /*visit*/) {
    return nullptr;
  }

  // ---- the sessions the chat views show ----
  virtual bool IsCurrentSession(const WCHAR* /*sessionId*/) { return false; }
  virtual bool IsSessionDockedOut(const WCHAR* /*sessionId*/) { return false; }
  virtual bool IsSessionInChatList(const WCHAR* /*sessionId*/) { return false; }
  // Puts the session into the messenger's chat list and adds its row; false when the session
  // may not be listed.
  virtual bool AddSessionToChatList(const WCHAR* /*sessionId*/, int /*select*/) { return false; }
  // The host of the session's docked-out window, else of its open chat page; null when none.
  virtual ISessionHost* GetSessionHost(const WCHAR* /*sessionId*/) { return nullptr; }
  virtual ISessionHost* GetCurrentSessionHost() { return nullptr; }
  virtual Vrel::CStringW GetCurrentSessionId() { return Vrel::CStringW(); }
  // The open page ids, then every docked-out id.
  virtual void GetOpenSessionIds(std::vector<Vrel::CStringW>& /*ids*/) {}
  // Passes a change code of the session to its row and its page; false when there is no
  // page controller or session service.
  virtual bool NotifySessionChanged(const WCHAR* /*sessionId*/, int /*code*/) { return false; }
  virtual int NotifyAllSessionsChanged(int /*code*/) { return 1; }
  // Removes the session's row and closes its page and docked-out window.
  virtual void RemoveSession(const WCHAR* /*sessionId*/, int /*listFlag*/, int /*backendFlag*/) {}
  virtual bool FlashDockoutWindow(const WCHAR* /*sessionId*/) { return false; }
  // Whether the session's chat is on screen now.
  virtual bool IsSessionVisible(const WCHAR* /*sessionId*/) { return false; }
  // The attention an arriving message draws: the main window comes up without activation
  // unless the message asks for none.
  virtual bool ShowNewMessageAlert(const ChatMessageInfo& /*record*/,
                                   ns_kavo_messager::IMessengerMessage* /*message*/) {
    return false;
  }

  // The holder of the download services the chat views share; null while there is none.
  virtual IPTUIChatFileTransferManager* GetChatFileTransferManager() { return nullptr; }

  // The main window's chat tab and badges, each asked of the messenger at the time.
  // 1 usable, 2 restricted (the chat tab shows, disabled), 3 unavailable (no chat tab).
  virtual int GetMessengerUIState() { return 3; }
  // True without a messenger and while the messenger reports chat unavailable.
  virtual bool IsChatUnavailable() { return true; }
  // The unread messages of the sessions that show only a dot (dotOnly non-zero) or a count
  // (dotOnly 0); skipDocked non-zero leaves out the sessions docked out in their own window.
  virtual int GetUnreadCount(int /*dotOnly*/, int /*skipDocked*/) { return 0; }
  // flag non-zero: the user's own open pending requests; 0: the messenger's own count.
  virtual int GetRequestCount(int /*flag*/) { return 0; }
  // A badge's text for a count: empty for 0, the number up to 99, "99+" above.
  virtual void FormatBadgeText(int /*count*/, Vrel::CStringW& text) { text.Empty(); }
};
