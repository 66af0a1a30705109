#pragma once

// The messenger: buddies, presence, sessions and messages. Getters answer at once;
// requests answer "accepted" or "refused" at once and report their outcome later through
// the registered IKavoMessengerUI, on the UI thread, never inside the request's call.

#include "host/MessengerRecords.h"
#include "win32/WinTypes.h"

namespace ns_kavo_messager {

class IKavoMessengerUI;
class IKavoPublicRoomSearch;
class IMessengerBuddy;
class IMessengerSession;
class IThreadDataService;

// Answers of SendChatMessage.
enum SendChatResult : int {
  SendChat_Accepted = 0,
  SendChat_NoSession = 1,
  SendChat_NotConnected = 2,
  SendChat_Empty = 3,
};

class IKavoMessenger {
 public:
  // The host owns its messenger and deletes it through this interface.
  virtual ~IKavoMessenger() = default;
  // Null unregisters; the messenger calls no sink afterwards.
  virtual void SetUISink(IKavoMessengerUI* sink) = 0;
  // The signed-in user; null before sign-in.
  virtual IMessengerBuddy* GetMyself() = 0;
  // flag and includeNonContacts are 0 for the plain lookup of a contact.
  virtual IMessengerBuddy* GetBuddyWithJid(const WCHAR* jid, int flag, int includeNonContacts) = 0;
  virtual IMessengerSession* GetSessionById(const WCHAR* sessionId) = 0;
  // SendChat_Accepted, or why it was refused. On acceptance result.messageId names the
  // new message, already in its session in the sending state.
  virtual int SendChatMessage(const SendMessageRequest& request, SendMessageResult& result) = 0;
  // Asks the backend for a buddy's data again; force skips the cache.
  virtual bool RefreshBuddyInfo(const WCHAR* jid, int force) = 0;
  virtual IThreadDataService* GetThreadDataService() = 0;
  virtual IKavoPublicRoomSearch* GetPublicRoomSearch() = 0;
  // The buddies whose availability the user asked to be alerted about.
  virtual bool GetAlertWatchList(IdSet& jids) = 0;
  virtual bool IsConnected() = 0;
};

}  // namespace ns_kavo_messager
