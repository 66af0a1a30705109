#pragma once
// The chat manager as the rest of the module reaches it.

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

class IPTUIIMPresenceManager;
class ISessionService;
class IPTUIChatDataManager;
class IPTUIChatFileTransferManager;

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

  // Shows the chat page of the session and makes it the current one; nothing while there
  // are no chat pages to open.
  virtual void OpenChatSession(const WCHAR* /*sessionId*/, int /*show*/, int /*activate*/) {}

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
