#pragma once
// The backend data the session service's tests share: the sample data set's buddies and
// sessions plus people, groups and marks that each test names, and no messages but the
// unread ones below. The user is ada.quill@sim.local.

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <json/json.h>

#include "chat/services/ChatSessionService.h"
#include "module/ModuleAccessors.h"
#include "module/YLPTUI.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/StringPrinters.h"
#include "support/module/YLPTUITestApi.h"

namespace pt::test {

inline constexpr char kSessionServiceData[] = R"json({
  "buddies": [
    {"jid": "pat@sim.local", "thirdName": "Patricia"},
    {"jid": "quinn@sim.local", "secondName": "Q. Lee", "thirdName": "Quinn"},
    {"jid": "nameless@sim.local"},
    {"jid": "local@sim.local", "name": "Lou Local", "accountStatus": 1, "kind": 8,
     "flags": ["A", "B", "C", "D", "E"], "listExcluded": true, "external": true,
     "chatAllowed": false, "buddyText": "desk 4"},
    {"jid": "remote@sim.local", "name": "Remy Remote", "secondStore": true, "accountStatus": 1,
     "kind": 8, "flags": ["A", "B", "C", "D", "E"], "listExcluded": true, "external": true,
     "chatAllowed": false, "buddyText": "desk 9"},
    {"jid": "blocky@sim.local", "name": "Blake Block", "blocked": true},
    {"jid": "gone@sim.local", "name": "Gwen Gone", "blockedInactive": true},
    {"jid": "excluded@sim.local", "name": "Ezra Excluded", "listExcluded": true},
    {"jid": "chatty@sim.local", "name": "Cara Chat", "chatPermission": true},
    {"jid": "muzzled@sim.local", "name": "Max Muzzled", "chatPermission": true,
     "chatBlock": true},
    {"jid": "farpeer@sim.local", "name": "Farah Peer", "secondStore": true, "refused": true},
    {"jid": "refuser@sim.local", "name": "Rhea Refuses", "refused": true},
    {"jid": "mild@sim.local", "name": "Mila Mild", "contentMode": 1},
    {"jid": "strict@sim.local", "name": "Stu Strict", "contentMode": 2},
    {"jid": "ContactRequestSessionID", "name": "Contact requests"}
  ],
  "sessions": [
    {"id": "ada.quill@sim.local", "starMark": 1},
    {"id": "pat@sim.local"},
    {"id": "quinn@sim.local", "chatList": true},
    {"id": "nameless@sim.local", "secondUnread": 2},
    {"id": "chatty@sim.local", "starMark": 1, "chatList": true},
    {"id": "blocky@sim.local"},
    {"id": "excluded@sim.local", "starMark": 1},
    {"id": "old@sim.local", "starMark": 1},
    {"id": "ContactRequestSessionID", "starMark": 1},
    {"id": "posting-0@groups.sim.local", "group": true, "name": "Code 0", "postingCode": 0,
     "owner": "bo@sim.local", "admins": ["kim@sim.local"],
     "members": ["ada.quill@sim.local", "alex@sim.local", "bo@sim.local", "kim@sim.local"]},
    {"id": "posting-1@groups.sim.local", "group": true, "name": "Code 1", "postingCode": 1,
     "owner": "bo@sim.local", "admins": ["kim@sim.local"],
     "members": ["ada.quill@sim.local", "alex@sim.local", "bo@sim.local", "kim@sim.local"]},
    {"id": "posting-2@groups.sim.local", "group": true, "name": "Code 2", "postingCode": 2,
     "owner": "bo@sim.local", "admins": ["kim@sim.local"],
     "members": ["ada.quill@sim.local", "alex@sim.local", "bo@sim.local", "kim@sim.local"]},
    {"id": "posting-3@groups.sim.local", "group": true, "name": "Code 3", "postingCode": 3,
     "owner": "bo@sim.local", "admins": ["kim@sim.local"],
     "members": ["ada.quill@sim.local", "alex@sim.local", "bo@sim.local", "kim@sim.local"]},
    {"id": "ada-admin@groups.sim.local", "group": true, "name": "Ada admins", "postingCode": 1,
     "owner": "bo@sim.local", "admins": ["ada.quill@sim.local"],
     "members": ["ada.quill@sim.local", "bo@sim.local"]},
    {"id": "owner-only@groups.sim.local", "group": true, "name": "Owner only",
     "owner": "bo@sim.local", "members": ["ada.quill@sim.local", "bo@sim.local"]},
    {"id": "restricted@groups.sim.local", "group": true, "name": "Announcements",
     "postingRestricted": true, "postingCode": 0, "owner": "bo@sim.local",
     "members": ["ada.quill@sim.local", "bo@sim.local"]},
    {"id": "restricted-e@groups.sim.local", "group": true, "name": "Big room",
     "postingRestricted": true, "groupFlags": ["E"],
     "members": ["ada.quill@sim.local", "bo@sim.local"]},
    {"id": "restricted-ga@groups.sim.local", "group": true, "name": "Admins post",
     "postingRestricted": true, "admins": ["bo@sim.local"], "groupFlags": ["GA"],
     "members": ["ada.quill@sim.local", "bo@sim.local"]},
    {"id": "ga-only@groups.sim.local", "group": true, "name": "No admins",
     "groupFlags": ["GA"], "members": ["ada.quill@sim.local", "bo@sim.local"]},
    {"id": "flags@groups.sim.local", "group": true, "name": "Flags",
     "groupFlags": ["A", "B", "D", "E", "GN"], "groupOption": true, "valueFor": 7,
     "members": ["ada.quill@sim.local", "bo@sim.local"]},
    {"id": "flags-c@groups.sim.local", "group": true, "name": "Flags with C",
     "groupFlags": ["B", "C", "D", "GN"], "postingRestricted": true,
     "members": ["ada.quill@sim.local", "kim@sim.local"]},
    {"id": "content@groups.sim.local", "group": true, "name": "Restricted content",
     "contentRestricted": true, "members": ["ada.quill@sim.local", "kim@sim.local"]},
    {"id": "empty@groups.sim.local", "group": true, "name": "Nobody yet"}
  ],
  "messages": [
    {"session": "pat@sim.local", "id": "u-1", "sender": "pat@sim.local", "body": "hello",
     "time": 1700000000000000, "read": false},
    {"session": "quinn@sim.local", "id": "u-2", "sender": "quinn@sim.local", "body": "ping",
     "time": 1700000010000000, "read": false},
    {"session": "blocky@sim.local", "id": "u-3", "sender": "blocky@sim.local", "body": "hey",
     "time": 1700000020000000, "read": false},
    {"session": "chatty@sim.local", "id": "u-4", "sender": "chatty@sim.local", "body": "yo",
     "time": 1700000030000000, "read": false}
  ],
  "messenger": {
    "mode": 1,
    "maxFileSize": 4096,
    "values": {"CountA": 3, "CountB": 4, "FlagC": 1, "ContactRequestTexts": 1,
               "FeatureSwitch": 1},
    "knownIds": ["known@sim.local"],
    "memberPairs": ["bo@sim.local", "empty@groups.sim.local"],
    "chatList": ["quinn@sim.local", "blocky@sim.local", "excluded@sim.local",
                 "chatty@sim.local"],
    "listEntries": [{"id": "quinn@sim.local", "flagged": false},
                    {"id": "ContactRequestSessionID", "flagged": true}]
  }
})json";

// Adds the shared data to the sample data set: its buddies and sessions after the sample's,
// its messages instead of the sample's, its messenger values. The sample's own sessions and
// buddies lose their chat-list, star, unread, unread-mark and block marks first, so the chat list,
// the starred ids and the blocked buddies hold what the data above marks and nothing the sample
// happens to mark.
inline void AddSessionServiceData(Json::Value& root) {
  Json::Value data;
  std::istringstream in(kSessionServiceData);
  std::string errors;
  if (!Json::parseFromStream(Json::CharReaderBuilder(), in, &data, &errors)) return;
  for (Json::Value& session : root["sessions"])
    for (const char* key : {"chatList", "starMark", "secondUnread", "markedUnread"})
      session.removeMember(key);
  for (Json::Value& buddy : root["buddies"])
    for (const char* key : {"blocked", "blockedInactive"}) buddy.removeMember(key);
  for (const char* list : {"buddies", "sessions"})
    for (const Json::Value& item : data[list]) root[list].append(item);
  root["messages"] = data["messages"];
  root["messenger"] = data["messenger"];
}

// The service the chat manager hands out, as the chat views reach it.
inline CChatSessionService* Service() { return GetChatSessionService(); }

// Without the app module, and so without a messenger, for the scope.
class NoMessenger {
 public:
  NoMessenger() : m_ui(GetYLPTUI()), m_app(CYLPTUITestApi::ReplaceAppAPI(m_ui, nullptr)) {}
  ~NoMessenger() { CYLPTUITestApi::ReplaceAppAPI(m_ui, m_app); }
  NoMessenger(const NoMessenger&) = delete;
  NoMessenger& operator=(const NoMessenger&) = delete;

 private:
  CYLPTUI* m_ui;
  IYLPTAppAPI* m_app;
};

// A started module over the shared data, signed in, with the service at hand. A test
// changes the messenger's values before the host is built through EditMessenger.
class SessionServiceFixture : public ModuleFixture {
 protected:
  bool EditDataSet(Json::Value& root) override {
    AddSessionServiceData(root);
    EditMessenger(root["messenger"]);
    return true;
  }
  virtual void EditMessenger(Json::Value& /*messenger*/) {}
  void SetUp() override {
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    Pump();
    service = Service();
    ASSERT_NE(service, nullptr);
  }

  size_t CallCount() { return Host().Messenger().Calls().Lines().size(); }
  // CallsSince without the requests that start with the prefix.
  std::vector<std::string> CallsOtherThan(size_t before, const std::string& prefix) {
    std::vector<std::string> calls = CallsSince(before);
    calls.erase(std::remove_if(calls.begin(), calls.end(),
                               [&](const std::string& call) { return call.rfind(prefix, 0) == 0; }),
                calls.end());
    return calls;
  }
  // The messenger's requests since CallCount answered `before`.
  std::vector<std::string> CallsSince(size_t before) {
    const auto& lines = Host().Messenger().Calls().Lines();
    return std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(before),
                                    lines.end());
  }

  CChatSessionService* service = nullptr;
};

}  // namespace pt::test
