#pragma once

// A chat session: a one-to-one chat (its id is the peer's JID) or a group.

#include <string>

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

 protected:
  ~IMessengerSession() = default;
};

}  // namespace ns_kavo_messager
