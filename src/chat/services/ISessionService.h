#pragma once
// The chat session service: sessions, buddies and messages over the messenger. Only the
// operations the module frame calls so far are declared here.

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

namespace ns_kavo_messager {
class IMessengerSession;
class IMessengerMessage;
}  // namespace ns_kavo_messager

class ISessionService {
 public:
  virtual ~ISessionService() = default;
  // Gives the flagged entry of the messenger the localised text of string id 12669.
  virtual void UpdateFlaggedEntryText() = 0;
  // The session with this id; null when the messenger does not know it.
  virtual ns_kavo_messager::IMessengerSession* GetSession(const WCHAR* sessionId, int flag) = 0;
  // The contact's display name (the user's own when the id is the user's, in any letter
  // case, with isSelf 1); false when the messenger knows no such contact.
  virtual bool GetScreenNameByJid(const WCHAR* jid, Vrel::CStringW& name, int& isSelf) = 0;
  // The messenger's option of the contact-request texts; nonzero when it is on.
  virtual int QueryMessengerJ() = 0;
  // Chat-list settings the conference process changes: notices for replies in threads,
  // unread sessions kept on top, the unread badge shown for channels.
  virtual void SetThreadReplyNotification(bool on) = 0;
  virtual void SetKeepUnreadOnTop(bool on) = 0;
  virtual void SetUnreadBadgeForChannels(bool on) = 0;

  // Channel and group results. Whether the group has the property that picks the channel
  // wording of a refused invitation; the id the service relates to the group (false and
  // empty when none); making the group's session known to the messenger before it opens.
  virtual bool IsGroupPropertySet(const WCHAR* /*groupId*/) { return false; }
  virtual bool GetGroupRelatedId(Vrel::CStringW& /*id*/, const WCHAR* /*groupId*/) { return false; }
  virtual void EnsureSession(const WCHAR* /*groupId*/) {}

  // New messages. The message of a session by its id (null when unknown; it belongs to the
  // service), and whether the user muted the session.
  virtual ns_kavo_messager::IMessengerMessage* GetMessage(const WCHAR* /*sessionId*/,
                                                          const WCHAR* /*messageId*/) {
    return nullptr;
  }
  virtual bool IsSessionMuted(const WCHAR* /*sessionId*/) { return false; }
};
