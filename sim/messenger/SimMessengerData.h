#pragma once

// The messenger's part of the simulated data set: keys "buddies", "sessions", "messages",
// "pendingRequests", and the messenger's state "messengerState" (an integer, 1 when absent).
// A group session may list its members and have a name and option bits ("name", "flags");
// any session may have a subject line ("subject") and starred messages ("starred"); a message may
// be a comment in the thread of an earlier message of its session (its "thread" names that
// message).

#include <json/value.h>

#include "host/MessengerRecords.h"

#include <string>
#include <vector>

namespace sim {

struct SimBuddyData {
  std::u16string jid;
  std::u16string name;
  std::u16string email;
  std::u16string picturePath;
  int presence = 0;
  int accountStatus = 0;
  bool self = false;    // the signed-in user: the buddy whose jid is the user's
  bool contact = true;  // "contact": false for someone the user has not added yet

  // "secondStore": known only to the messenger's second buddy store.
  bool secondStore = false;
};

struct SimSessionData {
  std::u16string id;  // a one-to-one session is named after the peer's JID
  bool group = false;
  std::vector<std::u16string> members;  // a group's members, buddies of the data set
  std::u16string name;                  // a group's name
  long long flags = 0;                  // a group's option bits
  std::u16string subject;               // the session's second text; empty: none
  bool starred = false;                 // the session holds starred messages

  // A group anyone may find by the public channel search and join ("public").
  bool isPublic = false;

  // "muted": the session's unread messages show only as a dot.
  bool muted = false;
};

struct SimMessageData {
  std::u16string session;
  std::u16string id;
  std::u16string sender;
  std::u16string body;
  long long time = 0;  // µs
  bool read = true;
  std::u16string thread;  // the message whose thread this one comments on; empty: none
};

// An address the messenger can download ("downloads"): a file of sim/data/files, or a
// failure code or an abort in its place.
struct SimDownloadData {
  std::u16string address;
  std::u16string file;  // a plain file name in sim/data/files
  int failure = 0;      // the finish's result instead of a file
  bool abort = false;   // the download is aborted instead
};

struct SimMessengerData {
  std::vector<SimBuddyData> buddies;
  std::vector<SimSessionData> sessions;
  std::vector<SimMessageData> messages;
  int state = 1;  // "messengerState": 1 usable, 2 chat unavailable

  // The addresses downloads may fetch.
  std::vector<SimDownloadData> downloads;

  // The devices signed in to the account ("devices"): "name", "id" (required, unique),
  // "resource", "resType", "current" (true for this client's own session, at most one),
  // "canSignOut", "presence", "subPresence".
  std::vector<ns_kavo_messager::kDeviceInfo> devices;

  // The pending request items ("pendingRequests"): "kind", "state", "firstId" (required),
  // "secondId", "owner", in order.
  std::vector<ns_kavo_messager::tagPendingRequestItem> pendingRequests;
};

// Reads the messenger's keys of a parsed data set; the buddy named `selfJid` (the user's
// jid) is the user. False with `error` naming the place (for example
// "messages[2].session: unknown session") when a value is malformed or the values do not
// agree: a member who is no buddy, a sender outside the group that lists its members, a
// thread that is not an earlier message of the same session or is itself a comment.
bool ReadSimMessengerData(const Json::Value& root, const std::u16string& selfJid,
                          SimMessengerData& out, std::string& error);

}  // namespace sim
