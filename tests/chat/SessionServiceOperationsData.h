#pragma once
// The shared session-service data plus what the operations' tests name: command-carrying
// buddies in a group and on their own, people whose names test the contact prompt's cut,
// and a capture of the contact notices (245) whose record lives only during the send.

#include <string>
#include <vector>

#include <json/json.h>

#include "chat/SessionServiceDataSet.h"
#include "host/MessengerRecords.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"

namespace pt::test {

inline constexpr char kOperationsData[] = R"json({
  "buddies": [
    {"jid": "helper@bots.sim.local", "name": "Helper", "commandPrefix": "@helper",
     "commands": [{"first": "Weather", "word": "weather", "third": "w"},
                  {"first": "Remind", "word": "remind", "third": "r"}]},
    {"jid": "notes@bots.sim.local", "name": "Notes", "commandPrefix": "@notes",
     "commands": [{"word": "note"}, {"word": "list"}]},
    {"jid": "mute@bots.sim.local", "name": "Mute Bot"},
    {"jid": "solo@bots.sim.local", "name": "Solo Bot", "flags": ["E"], "commandPrefix": "@solo",
     "commands": [{"word": "status"}, {"word": "start"}]},
    {"jid": "named@sim.local", "name": "Nia Named", "secondName": "NN"},
    {"jid": "cut20@sim.local", "name": "aaaaaaaaaaaaaaaaaaaa"},
    {"jid": "cut21@sim.local", "name": "bbbbbbbbbbbbbbbbbbbbb"},
    {"jid": "cutpair@sim.local", "name": "ccccccccccccccccccc\ud83d\ude00dd"}
  ],
  "sessions": [
    {"id": "bots@groups.sim.local", "group": true, "name": "Bots",
     "members": ["ada.quill@sim.local", "helper@bots.sim.local", "notes@bots.sim.local",
                 "mute@bots.sim.local"]},
    {"id": "solo@bots.sim.local"},
    {"id": "named@sim.local"}
  ]
})json";

inline void AddOperationsData(Json::Value& root) {
  Json::Value data;
  std::istringstream in(kOperationsData);
  std::string errors;
  if (!Json::parseFromStream(Json::CharReaderBuilder(), in, &data, &errors)) return;
  for (const char* list : {"buddies", "sessions"})
    for (const Json::Value& item : data[list]) root[list].append(item);
}

class SessionOperationsFixture : public SessionServiceFixture {
 protected:
  bool EditDataSet(Json::Value& root) override {
    SessionServiceFixture::EditDataSet(root);
    AddOperationsData(root);
    return true;
  }
};

// The contact notices (245): the first value and the record's session id, read during the
// send while the record lives.
class ContactNotices : public INotifcationHandler {
 public:
  struct Notice {
    WPARAM value;
    std::u16string sessionId;
    bool operator==(const Notice&) const = default;
  };
  ContactNotices() { CNotificationCenter::GetInstance()->AddHandler(kNotifySessionNotice, this); }
  ~ContactNotices() { CNotificationCenter::GetInstance()->RemoveHandler(this); }
  void OnNotify(UINT, WPARAM value1, LPARAM value2) override {
    const auto* record = reinterpret_cast<const ns_kavo_messager::tagSessionNotifyParam*>(value2);
    notices.push_back({value1, record ? record->sessionId : u"(none)"});
  }
  std::vector<Notice> notices;
};

}  // namespace pt::test
