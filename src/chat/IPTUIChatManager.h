#pragma once
// The chat manager as the rest of the module reaches it.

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
};
