#pragma once

// A chat session: a one-to-one chat (its id is the peer's JID) or a group.

#include <string>
#include <utility>
#include <vector>

#include "host/MessageItemRecords.h"
#include "host/MessengerRecords.h"
#include "host/ThreadUnreadRecords.h"
#include "win32/WinTypes.h"

namespace ns_kavo_messager {

class IMessengerBuddy;
class IMessengerGroup;
class IMessengerMessage;

// A page of a session's messages as QueryMessages answers it, oldest first. The session
// keeps it until its next query.
class IMessengerMessagePage {
 public:
  virtual int GetCount() const = 0;
  // Null outside [0, GetCount()).
  virtual IMessengerMessage* GetAt(int index) const = 0;

 protected:
  ~IMessengerMessagePage() = default;
};

class IMessengerSession {
 public:
  virtual const WCHAR* GetSessionId() const = 0;
  virtual bool IsGroup() const = 0;
  // Null for a group.
  virtual IMessengerBuddy* GetPeerBuddy() const = 0;
  virtual int GetMessageCount() const = 0;
  // Oldest first; null outside [0, GetMessageCount()).
  virtual IMessengerMessage* GetMessageAt(int index) const = 0;
  virtual IMessengerMessage* GetMessageById(const WCHAR* messageId) const = 0;
  virtual IMessengerMessage* GetLastMessage() const = 0;
  virtual int GetUnreadCount() const = 0;
  // Marks every message read; the messenger then reports the session as updated.
  virtual bool MarkAllRead() = 0;
  // False once the user has left the session (a group); a one-to-one session answers true.
  virtual bool IsMember() const = 0;
  // The session's second text (its subject line); false when it has none.
  virtual bool QuerySecondText(std::u16string& text) const = 0;
  // True for a muted session, whose unread messages show only as a dot, never as a count
  // (role name).
  virtual bool IsUnreadDotOnly() const { return false; }

  // What the chat services read and change of a session.
  // The session's second unread counter (role name); with GetUnreadCount the two counters
  // a chat-list row sums.
  virtual int GetSecondUnreadCount() const { return 0; }
  // Clears what is left of the unread state after MarkAllRead.
  virtual void ClearUnreadState() {}
  // Makes the session the most recently active one at that server time (µs).
  virtual void SetActiveTime(LONGLONG /*serverTime*/) {}
  // A value of the session (role name), as the notification views hand it.
  virtual void SetSessionValue(int /*value*/) {}
  // The number of messages linked to a message's second id (role name).
  virtual int GetLinkedCount(const WCHAR* /*linkedId*/) const { return 0; }
  // The id of the pinned message; empty when none is pinned.
  virtual const WCHAR* GetPinnedMessageId() const { return u""; }

  // ---- member records (role names) ----
  // The session's membership test for a JID; flag chooses the test.
  virtual bool TestMember(const WCHAR* /*jid*/, int /*flag*/) const { return false; }
  // The session's member records, each a key and the member's JID; the read stays open
  // until EndMemberRecordRead.
  virtual bool ReadMemberRecords(std::vector<std::pair<std::u16string, std::u16string>>& records) {
    records.clear();
    return false;
  }
  virtual void EndMemberRecordRead() {}
  // The session's per-record operation with a value.
  virtual void ApplyToMemberRecord(const WCHAR* /*key*/, const WCHAR* /*jid*/, int /*value*/) {}
  // The session's second message lookup (role name): a message by an id of the messenger's
  // own; null when there is none.
  virtual IMessengerMessage* FindMessageBySecondId(const WCHAR* /*id*/) const { return nullptr; }
  // Pinned messages. The record of the pinned message; false when the session has none.
  virtual bool GetPinnedMessageInfo(PinnedMessageRecord& /*record*/) const { return false; }
  // Pin, unpin and take out of the pin history the message of that server time, and clear
  // the history: nonzero when the server took the request; its outcome follows as the
  // sink's pin events.
  virtual int PinMessage(LONGLONG /*serverTime*/) { return 0; }
  virtual int UnpinMessage(LONGLONG /*serverTime*/) { return 0; }
  virtual int RemovePinHistoryEntry(LONGLONG /*serverTime*/) { return 0; }
  virtual int ClearPinHistory() { return 0; }
  // True while the server still owes the session's pin data (role name: the pending-pin
  // datum).
  virtual bool HasPendingPinData() const { return false; }
  // The number of earlier pins the server counts, and whether there are any.
  virtual int GetPinHistoryCount() const { return 0; }
  virtual bool HasPinHistory() const { return false; }
  // The user hid the session's pinned message (role names): it stays hidden until a message
  // is pinned again.
  virtual bool IsPinnedMessageHidden() const { return false; }
  virtual bool HidePinnedMessage() { return false; }
  // Asks for the preview of a message's file that is not on disk yet (the file reference
  // as the message hands it out): true when the request went out. The file's arrival
  // reaches the UI sink as the message's file result.
  virtual bool RequestFilePreview(const WCHAR* /*messageId*/, const WCHAR* /*reference*/) {
    return false;
  }

  // Starred messages: star and unstar the message of that server time (nonzero: taken).
  // Starts the download of a message's file (role name: the session's file download), with
  // the message's file reference and the message id; true when it started. Its end reaches
  // the UI sink as the message's send result (0, or the failure).
  virtual bool DownloadMessageFile(const WCHAR* /*reference*/, const WCHAR* /*messageId*/) {
    return false;
  }
  virtual int StarMessage(LONGLONG /*serverTime*/) { return 0; }
  virtual int UnstarMessage(LONGLONG /*serverTime*/) { return 0; }

  // The page of at most `count` messages older than the anchor server time (flags 0: the
  // plain query); null when the session cannot answer.
  virtual IMessengerMessagePage* QueryMessages(LONGLONG /*anchorTime*/, int /*count*/,
                                               int /*flags*/) {
    return nullptr;
  }
  // The session operations the chat services pass through (role names).
  // A query with a value.
  virtual int QueryValue(int /*value*/) { return 0; }
  // Sends a failed message again; the fallback text stands in for what cannot be sent.
  virtual int ResendMessage(const WCHAR* /*messageId*/, const WCHAR* /*fallbackText*/,
                            int /*flag*/) {
    return 0;
  }
  virtual int ResendMessageWithValues(const WCHAR* /*messageId*/, const WCHAR* /*fallbackText*/,
                                      int /*a*/, int /*b*/) {
    return 0;
  }
  // Sends a failed picture again with a thumbnail the client made (bytes, their count and a
  // flag; read during the call only).
  virtual int ResendMessageWithThumbnail(const WCHAR* /*messageId*/, const WCHAR* /*fallbackText*/,
                                         const BYTE* /*data*/, LONGLONG /*size*/, int /*dataFlag*/,
                                         int /*flag*/) {
    return 0;
  }
  // Sends a failed GIF message again.
  virtual int ResendGiphyMessage(const WCHAR* /*messageId*/) { return 0; }
  // Asks again for the file of a message whose download went silent (role name: the
  // message-file request); the file's arrival reaches the UI sink as its file result.
  virtual bool MessageFileRequest(const WCHAR* /*messageId*/, LONGLONG /*value*/, int /*value2*/,
                                  int /*mode*/) {
    return false;
  }
  // The session's text (the draft the views keep with it), and its two texts with values.
  virtual void SetText(const WCHAR* /*text*/) {}
  virtual void SetTexts(const WCHAR* /*textA*/, const WCHAR* /*textB*/, int /*a*/, int /*b*/) {}
  // A query with a text.
  virtual int QueryText(const WCHAR* /*text*/) { return 0; }
  // A flag of the session.
  virtual bool GetFlag() const { return false; }
  // Tells the session that the user has read it.
  virtual void SetReadByUser() {}
  // An operation with three values (role name: operation C).
  virtual int RunOperationC(int /*a*/, int /*b*/, int /*c*/) { return 0; }

  // The unread counts the chat list shows: the unread messages that ask for the user
  // (mentions of the user, and those that break through the session's mute), and whether
  // an unread one mentions the user.
  virtual int GetPriorityUnreadCount() const { return 0; }
  virtual bool HasUnreadAtMe() const { return false; }
  // An unread message mentions everyone in the session.
  virtual bool HasUnreadAtAll() const { return false; }
  // The message of that server time (µs); null when the session holds none.
  virtual IMessengerMessage* GetMessageByTime(LONGLONG /*serverTime*/) const { return nullptr; }

  // The file actions' requests. Sends or fetches a failed file message's file again (flag
  // 1), and downloads the file of the message with that key (its second id; flag 0): true
  // when the request went out. Their end reaches the UI sink as the message's send result.
  virtual bool RetryFileMessage(const WCHAR* /*messageId*/, int /*flag*/) { return false; }
  virtual int DownloadFile(const WCHAR* /*messageKey*/, int /*flag*/) { return 0; }

  // The server time (ms) up to which the user has read the session; 0 when nothing is read.
  virtual LONGLONG GetLastReadTime() const { return 0; }
  // The session's one draft. GetDraft fills the record (the draft time with GetDraftTime's)
  // and answers whether the session keeps a draft with text, spans or style items; SetDraft
  // replaces its text, second text, spans and style items (an empty record clears it) and
  // leaves the time alone, so a
  // page can take a draft, clear it and then read its time; SetDraftTime sets the time
  // (seconds, 0: none).
  virtual bool GetDraft(ChatDraftRecord& draft) const {
    draft = ChatDraftRecord();
    return false;
  }
  virtual void SetDraft(const ChatDraftRecord& /*draft*/) {}
  virtual LONGLONG GetDraftTime() const { return 0; }
  virtual void SetDraftTime(LONGLONG /*seconds*/) {}

  // What the message rows and the compose box ask of a session (GetMessageBySecondaryId and
  // FindMessageBySecondaryId are FindMessageBySecondId).
  // Starts the download of the message's attachment with the 64-bit key to the target path;
  // nonzero when it started.
  virtual BOOL DownloadAttachment(const WCHAR* /*messageId*/, const WCHAR* /*targetPath*/,
                                  LONGLONG /*key*/, int /*flag*/) {
    return FALSE;
  }
  // Edits a sent message in place; nonzero when accepted, the outcome arrives later.
  virtual BOOL EditMessage(const EditMessageRequest& /*request*/) { return FALSE; }
  // Sends a command line to a bot of the session.
  virtual void SendRobotCommand(const WCHAR* /*text*/, const WCHAR* /*secondText*/,
                                const WCHAR* /*botJid*/) {}
  // Deletions (role names): a message that failed to send and never reached the server,
  // and a message by its second id. True when the session held it; the deletion reaches the
  // UI sink as the message-deleted report.
  virtual bool DeleteFailedLocalMessage(const WCHAR* /*messageId*/) { return false; }
  virtual bool DeleteMessageBySecondId(const WCHAR* /*secondId*/) { return false; }

  // The chat list's counts and times.
  // The unread messages a badge counts, without the priority ones (GetPriorityUnreadCount):
  // a dot-only session counts its unread messages in GetUnreadCount only, never here.
  virtual int GetUnreadBadgeCount() const { return IsUnreadDotOnly() ? 0 : GetUnreadCount(); }
  // The session's activity time: the server time (µs) of its last message, or the later
  // time SetActiveTime gave it; 0 when it has neither.
  virtual LONGLONG GetActivityTime() const { return 0; }
  // The server's stamp of the session's last use (role name); 0 for a session never used.
  virtual LONGLONG GetSessionStamp() const { return 0; }
  // The user's unread mark on one message, named by the message's second id: the session
  // keeps the marks; mark and unmark answer false when the session refused the change.
  virtual bool MarkMessageUnread(const WCHAR* /*secondId*/) { return false; }
  virtual bool UnmarkMessageUnread(const WCHAR* /*secondId*/) { return false; }
  virtual bool IsMarkedUnread(const WCHAR* /*secondId*/) const { return false; }
  // Marks the session unread from that message on (role name: the unread mark from a
  // message): the message and every later one count as unread; false when refused.
  virtual bool MarkUnreadFromMessage(const WCHAR* /*messageId*/) { return false; }
  // Whether a meeting may be started with the session's members (role name: the meeting
  // permission of a group session).
  virtual bool IsMeetAllowed() const { return false; }
  // What the marks name: how many there are, the server times (µs) of the marked messages
  // and the marks' records, each in the order the session keeps the marks; false when the
  // session keeps none.
  virtual int GetMarkedUnreadCount() const { return 0; }
  virtual bool GetMarkedUnreadTimes(std::vector<LONGLONG>& times) const {
    times.clear();
    return false;
  }
  virtual bool GetMarkedUnreadRecords(std::vector<MarkedUnreadRecord>& records) const {
    records.clear();
    return false;
  }
  // The unread messages the jump arrows offer (those that mention the user or everyone),
  // oldest first; false when there are none.
  virtual bool GetJumpMessageIds(IdList& ids) const {
    ids.clear();
    return false;
  }
  // Whether the server still keeps the message of that id, as the outdated-message limit sees
  // it; false for a message the session does not hold.
  virtual bool IsMessageRetained(const WCHAR* /*messageId*/) const { return false; }

  // The encryption icon and the mention list: the group of a group session (null for a
  // one-to-one session).
  virtual IMessengerGroup* GetGroup() const { return nullptr; }

  // ---- unread threads ----
  // Fills the map with the threads whose unread comments the UI has not acknowledged yet.
  virtual void GetUnreadThreads(ThreadUnreadMap& threads) const { threads.clear(); }
  // Acknowledges the thread's unread comments: later reports hold only newer ones.
  virtual void SetThreadRead(LONGLONG /*threadKey*/) {}
  // ---- the transfer of a message's file (role names: pause, cancel, download or resume,
  // save as, the transfer's error) ----
  // Each names the file by its message and its 64-bit index. The transfer's progress and
  // end reach the sink later (OnFileTransferProgress, then the send result and the message
  // update, or OnFileTransferFailed).
  virtual bool PauseFileTransfer(const WCHAR* /*messageId*/, LONGLONG /*fileIndex*/) {
    return false;
  }
  virtual bool CancelFileTransfer(const WCHAR* /*messageId*/, LONGLONG /*fileIndex*/,
                                  int /*flag*/) {
    return false;
  }
  // Downloads the file to the messenger's download folder, from where a paused or failed
  // transfer stopped when resume is 1; `text` is shown with the transfer.
  virtual bool DownloadOrResumeFile(const WCHAR* /*messageId*/, LONGLONG /*fileIndex*/,
                                    int /*resume*/, const WCHAR* /*text*/) {
    return false;
  }
  // Copies the downloaded file to the path; the answer comes at once.
  virtual bool SaveFileAs(const WCHAR* /*messageId*/, const WCHAR* /*path*/,
                          LONGLONG /*fileIndex*/) {
    return false;
  }
  // The error code the last transfer of the file ended with; 0 when it did not fail.
  virtual int GetFileTransferError(const WCHAR* /*messageId*/, LONGLONG /*fileIndex*/) const {
    return 0;
  }

 protected:
  ~IMessengerSession() = default;
};

}  // namespace ns_kavo_messager
