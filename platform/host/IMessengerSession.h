#pragma once

// A chat session: a one-to-one chat (its id is the peer's JID) or a group.

#include <string>
#include <utility>
#include <vector>

#include "win32/WinTypes.h"

namespace ns_kavo_messager {

class IMessengerBuddy;
class IMessengerMessage;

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

 protected:
  ~IMessengerSession() = default;
};

}  // namespace ns_kavo_messager
