#pragma once
// The page of one chat session as the chat services see it: the message view of an open
// chat page or of a docked-out chat window. The chat manager answers a session's host while
// such a page is open and null otherwise; callers skip their step without one.
//
// The operations keep their order: hosts are called through this table. An operation with a
// body is one a host may leave as it is; the others every host answers for its own page.

#include <vector>

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

struct ChatMessageInfo;
class ThreadUnreadTracker;
class CMessageItemBase;
class CMessageLastReplyableItemOptions;
class IAtListWndSink;

class ISessionHost {
 public:
  virtual ~ISessionHost() = default;

  // ---- the session and the page's visibility ----
  // A non-empty id ends the new-chat mode of a page.
  virtual void SetSessionId(const WCHAR* sessionId) = 0;
  virtual Vrel::CStringW GetSessionId() = 0;
  virtual void OnActivate() = 0;
  virtual void OnDeactivate() = 0;
  // Seconds since 1970; -1 before the first activation.
  virtual LONGLONG GetActivateTime() = 0;
  // Seconds since 1970: now while the session is the chat manager's current one, else when
  // the page was last hidden; -1 before that.
  virtual LONGLONG GetLastViewTime() = 0;
  virtual void OnDockStateChanged() {}
  virtual void OnSessionFocused(bool /*scrollIfUnread*/) {}
  // Stops a voice recording in progress and keeps it for review.
  virtual void HoldVoiceRecording() {}
  virtual void PausePage() {}
  virtual void OnHostNotify() {}
  virtual void PausePageAlt() {}
  // Told 1 after the backend refused to revoke a message.
  virtual void OnHostNotifyArg(int /*value*/) {}
  // Null while the page has no window.
  virtual HWND GetHostWindow() = 0;

  // ---- the message list ----
  // Shows one message on the page's list; 0 when the page held it back.
  virtual int AddMessage(const ChatMessageInfo& record) = 0;
  virtual int RemoveMessage(const WCHAR* messageId) = 0;
  // Keeps a copy of the record as the message to jump to, and jumps when it can.
  virtual int SetJumpTarget(const ChatMessageInfo& record, int flag) = 0;
  // Clears the list and its load counters.
  virtual int ClearMessages() = 0;
  // When idle, shrinks the loaded list to its newest 160 items; answers 1.
  virtual int TrimMessages(int /*force*/) { return 1; }
  // Marks the list for a new layout; non-zero also brings it back from a side view.
  virtual void RequestRelayout(int restoreList) = 0;
  virtual int IsScrolledToBottom() = 0;
  virtual void ArmListTimer() = 0;

  // ---- the compose box and the page's state ----
  virtual bool IsInputFocused() = 0;
  // Gives the compose box the focus once the current input has been handled.
  virtual void FocusInputLater() {}
  virtual void SetInputText(const WCHAR* text) = 0;
  // A number of a session event for the page.
  virtual void SetPanelMode(int mode) = 0;
  // Marks the open page's messages read.
  virtual int MarkAllRead() = 0;
  // The peer's typing notice: 3 shows it; 0, 1, 2 and 4 hide it.
  virtual int SetTypingState(int state) = 0;
  // The app module's meeting state for the call buttons (0 none, 1 or 2 a meeting runs)
  // with its stamp; callers pass stamp 0 or the one stored before.
  virtual int SetMeetingState(int state, LONGLONG stamp) = 0;
  virtual LONGLONG GetMeetingStateStamp() = 0;
  // A change code of the session (the chat manager's codes) for the page.
  virtual int OnSessionChanged(int reason) = 0;

  // ---- sending ----
  // Sends the text the way the compose box does, with the ids of the objects it carries.
  virtual void SendTextMessage(const WCHAR* text, const std::vector<UINT>& objectIds) = 0;
  virtual void SendFiles(const WCHAR* /*filePath*/, int /*value*/) {}
  virtual int SendFilesEx(const WCHAR* /*filePath*/, int /*value*/) { return 0; }
  virtual int SendTextIfAllowed(const WCHAR* /*text*/, int /*value*/) { return 0; }
  virtual void RestartInputTimer() {}
  virtual void AttachImageFiles(const WCHAR* /*filePath*/, int /*value*/) {}
  virtual int SendGif(const WCHAR* /*gifId*/, int /*unused*/, const WCHAR* /*threadId*/) {
    return 0;
  }
  virtual int AttachImageFilesEx(const WCHAR* /*filePath*/, int /*value*/, int /*mode*/,
                                 int /*flag*/) {
    return 0;
  }
  virtual int SendVoiceMessage(const WCHAR* /*filePath*/, int /*seconds*/,
                               const WCHAR* /*threadId*/) {
    return 0;
  }
  virtual void UpdateEncryptionIcon() = 0;
  virtual void OnHostNotifyPair(WPARAM value1, LPARAM value2) = 0;
  // The mention list for the text typed so far, and for a key; the owner hears the choice.
  virtual void UpdateAtList(const WCHAR* text, IAtListWndSink* owner) = 0;
  virtual void ShowAtListFor(const WCHAR* key, IAtListWndSink* owner) = 0;
  virtual void SendPlainText(Vrel::CStringW /*text*/) {}

  // ---- items, threads and effects ----
  virtual CMessageItemBase* FindMessageItem(const WCHAR* /*messageId*/) { return nullptr; }
  virtual void ScrollToLatest() = 0;
  virtual void Reload() {}
  // Null when the page keeps no thread counts.
  virtual ThreadUnreadTracker* GetThreadUnreadTracker() { return nullptr; }
  virtual void ShowThread(const WCHAR* /*threadId*/) {}
  virtual void PlayEffect(int /*flags*/) {}
  virtual CMessageLastReplyableItemOptions* GetLastReplyableItemOptions() { return nullptr; }
  // Unread marks set before this time (the marks' own unit, seconds since 1970) count as
  // stale; -1 until the page sets one.
  virtual LONGLONG GetMarkClearTime() { return -1; }
  // A message of the session changed (edited, its counts or files): the page shows it anew;
  // nonzero when its list changed.
  virtual int OnMessageChanged(const WCHAR* /*messageId*/) { return 0; }
  // The message panel refreshes its list shortly (its timer 5103, 100 ms).
  virtual void RefreshPanelSoon() {}
  // Sends a local picture file into the session, or into the thread of that message; nonzero
  // when it went.
  virtual int SendImageFile(const WCHAR* /*path*/, const WCHAR* /*threadId*/) { return 0; }
  // Reopens the reply box of that message's thread.
  virtual void OpenThreadReply(const WCHAR* /*threadId*/) {}
};
