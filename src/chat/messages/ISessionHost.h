#pragma once
// The page of one chat session as the chat services see it: the message view of an open
// chat page or of a docked-out chat window. The chat manager answers a session's host while
// such a page is open and null otherwise; callers skip their step without one.

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

struct ChatMessageInfo;
class ThreadUnreadTracker;

class ISessionHost {
 public:
  // Shows one message on the page's list.
  virtual void AddMessage(const ChatMessageInfo& record) = 0;
  virtual void RemoveMessageItem(const WCHAR* messageId) = 0;
  // Clears the list and its load counters.
  virtual void ResetMessages() = 0;
  // When idle, shrinks the loaded list to its newest 160 items; answers 1.
  virtual int TrimMessageList(int flag) = 0;
  // Told after the backend refused to revoke a message.
  virtual void SetRevokeFailed(int failed) = 0;
  // A number of a session event for the page.
  virtual void ApplySessionValue(int value) = 0;
  // The user's own presence class: 0, 1 or 2.
  virtual void SetOwnPresenceClass(int presenceClass, int first, int second) = 0;
  virtual void RefreshView() = 0;
  virtual void OnThreadDataEvent(WPARAM value1, LPARAM value2) = 0;
  // Null when the page keeps no thread counts.
  virtual ThreadUnreadTracker* GetThreadUnreadTracker() = 0;
  // Marks the open page's messages read.
  virtual void MarkMessagesRead() = 0;
  // A change code of the session (the chat manager's codes) for the page.
  virtual void OnSessionChanged(int code) = 0;

 protected:
  ~ISessionHost() = default;
};
