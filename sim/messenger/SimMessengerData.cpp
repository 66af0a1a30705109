#include "sim/messenger/SimMessengerData.h"

#include "win32/Utf.h"

#include <map>
#include <set>
#include <utility>

namespace sim {
namespace {

// Reads one member of an object; absent optional members keep their default.
class Reader {
 public:
  Reader(const Json::Value& object, std::string place, std::string& error)
      : object_(object), place_(std::move(place)), error_(error) {}

  bool Text(const char* key, std::u16string& out, bool required) {
    const Json::Value& v = object_[key];
    if (v.isNull()) return required ? Fail(key, "missing") : true;
    if (!v.isString()) return Fail(key, "expected a string");
    out = pt::Utf8ToUtf16(v.asString());
    if (required && out.empty()) return Fail(key, "must not be empty");
    return true;
  }

  bool Int(const char* key, int& out) {
    const Json::Value& v = object_[key];
    if (v.isNull()) return true;
    if (!v.isInt()) return Fail(key, "expected an integer");
    out = v.asInt();
    return true;
  }

  bool Int64(const char* key, long long& out) {
    const Json::Value& v = object_[key];
    if (v.isNull()) return true;
    if (!v.isInt64()) return Fail(key, "expected an integer");
    out = v.asInt64();
    return true;
  }

  // An optional array of non-empty texts.
  bool TextList(const char* key, std::vector<std::u16string>& out) {
    const Json::Value& v = object_[key];
    if (v.isNull()) return true;
    if (!v.isArray()) return Fail(key, "expected an array");
    for (Json::ArrayIndex i = 0; i < v.size(); ++i) {
      std::string at = std::string(key) + "[" + std::to_string(i) + "]";
      if (!v[i].isString()) return Fail(at.c_str(), "expected a string");
      out.push_back(pt::Utf8ToUtf16(v[i].asString()));
      if (out.back().empty()) return Fail(at.c_str(), "must not be empty");
    }
    return true;
  }

  bool Bool(const char* key, bool& out) {
    const Json::Value& v = object_[key];
    if (v.isNull()) return true;
    if (!v.isBool()) return Fail(key, "expected true or false");
    out = v.asBool();
    return true;
  }

  bool Fail(const char* key, const std::string& why) {
    error_ = place_ + "." + key + ": " + why;
    return false;
  }

 private:
  const Json::Value& object_;
  std::string place_;
  std::string& error_;
};

// Calls read(element, place) for each object of the array `key`; an absent key is empty.
template <typename F>
bool EachObject(const Json::Value& root, const char* key, std::string& error, F read) {
  const Json::Value& list = root[key];
  if (list.isNull()) return true;
  if (!list.isArray()) {
    error = std::string(key) + ": expected an array";
    return false;
  }
  for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
    std::string place = std::string(key) + "[" + std::to_string(i) + "]";
    if (!list[i].isObject()) {
      error = place + ": expected an object";
      return false;
    }
    if (!read(list[i], place)) return false;
  }
  return true;
}

}  // namespace

bool ReadSimMessengerData(const Json::Value& root, const std::u16string& selfJid,
                          SimMessengerData& out, std::string& error) {
  out = SimMessengerData{};
  if (!root.isObject()) {
    error = "top level: expected an object";
    return false;
  }
  const Json::Value& state = root["messengerState"];
  if (!state.isNull() && !state.isInt()) {
    error = "messengerState: expected an integer";
    return false;
  }
  if (state.isInt()) out.state = state.asInt();
  std::set<std::u16string> buddyIds, sessionIds;
  // Each message read so far: its session and whether it is a comment.
  std::map<std::u16string, std::pair<std::u16string, bool>> messageIds;
  bool ok = EachObject(root, "buddies", error, [&](const Json::Value& v, const std::string& place) {
    Reader r(v, place, error);
    SimBuddyData b;
    if (!r.Text("jid", b.jid, true) || !r.Text("name", b.name, false) ||
        !r.Text("email", b.email, false) || !r.Text("picture", b.picturePath, false) ||
        !r.Int("presence", b.presence) || !r.Int("accountStatus", b.accountStatus) ||
        !r.Bool("contact", b.contact) || !r.Bool("secondStore", b.secondStore))
      return false;
    b.self = !selfJid.empty() && b.jid == selfJid;
    if (!buddyIds.insert(b.jid).second) return r.Fail("jid", "duplicate");
    out.buddies.push_back(std::move(b));
    return true;
  });
  if (ok && !selfJid.empty() && !out.buddies.empty() && !buddyIds.count(selfJid)) {
    error = "user.jid: not among the buddies";
    return false;
  }
  ok = ok &&
       EachObject(root, "sessions", error, [&](const Json::Value& v, const std::string& place) {
         Reader r(v, place, error);
         SimSessionData s;
         if (!r.Text("id", s.id, true) || !r.Bool("group", s.group) ||
             !r.TextList("members", s.members) || !r.Text("name", s.name, false) ||
             !r.Int64("flags", s.flags) || !r.Text("subject", s.subject, false) ||
             !r.Bool("starred", s.starred))
           return false;
         if (!r.Bool("public", s.isPublic) || !r.Bool("muted", s.muted)) return false;
         if (!s.group && s.isPublic) return r.Fail("public", "only a group can be public");
         if (!s.group && !buddyIds.count(s.id))
           return r.Fail("id", "a one-to-one session must name a buddy");
         if (!s.group && !s.members.empty()) return r.Fail("members", "only a group has members");
         if (!s.group && !s.name.empty()) return r.Fail("name", "only a group has a name");
         if (!s.group && s.flags != 0) return r.Fail("flags", "only a group has option bits");
         if (s.flags < 0) return r.Fail("flags", "must not be negative");
         std::set<std::u16string> members;
         for (size_t i = 0; i < s.members.size(); ++i) {
           std::string at = "members[" + std::to_string(i) + "]";
           if (!buddyIds.count(s.members[i])) return r.Fail(at.c_str(), "unknown buddy");
           if (!members.insert(s.members[i]).second) return r.Fail(at.c_str(), "duplicate");
         }
         if (!sessionIds.insert(s.id).second) return r.Fail("id", "duplicate");
         out.sessions.push_back(std::move(s));
         return true;
       });
  ok = ok &&
       EachObject(root, "messages", error, [&](const Json::Value& v, const std::string& place) {
         Reader r(v, place, error);
         SimMessageData m;
         if (!r.Text("session", m.session, true) || !r.Text("id", m.id, true) ||
             !r.Text("sender", m.sender, true) || !r.Text("body", m.body, false) ||
             !r.Int64("time", m.time) || !r.Bool("read", m.read) ||
             !r.Text("thread", m.thread, false))
           return false;
         if (!sessionIds.count(m.session)) return r.Fail("session", "unknown session");
         if (!buddyIds.count(m.sender)) return r.Fail("sender", "unknown buddy");
         for (const SimSessionData& s : out.sessions) {
           if (s.id != m.session || s.members.empty()) continue;
           bool member = false;
           for (const std::u16string& jid : s.members) member = member || jid == m.sender;
           if (!member) return r.Fail("sender", "not a member of the group");
         }
         if (!m.thread.empty()) {
           auto parent = messageIds.find(m.thread);
           if (parent == messageIds.end()) return r.Fail("thread", "not an earlier message");
           if (parent->second.first != m.session)
             return r.Fail("thread", "a message of another session");
           if (parent->second.second) return r.Fail("thread", "a comment has no thread of its own");
         }
         if (!messageIds.emplace(m.id, std::make_pair(m.session, !m.thread.empty())).second)
           return r.Fail("id", "duplicate");
         out.messages.push_back(std::move(m));
         return true;
       });
  std::set<std::u16string> addresses;
  ok = ok &&
       EachObject(root, "downloads", error, [&](const Json::Value& v, const std::string& place) {
         Reader r(v, place, error);
         SimDownloadData d;
         if (!r.Text("address", d.address, true) || !r.Text("file", d.file, false) ||
             !r.Int("failure", d.failure) || !r.Bool("abort", d.abort))
           return false;
         if (d.file.find_first_of(u"/\\") != std::u16string::npos || d.file == u"..")
           return r.Fail("file", "must be a plain file name");
         if (d.file.empty() == (d.failure == 0 && !d.abort))
           return r.Fail("file", "give a file, or a failure or an abort instead");
         if (!addresses.insert(d.address).second) return r.Fail("address", "duplicate");
         out.downloads.push_back(std::move(d));
         return true;
       });
  std::set<std::u16string> deviceIds;
  bool currentSeen = false;
  ok =
      ok && EachObject(root, "devices", error, [&](const Json::Value& v, const std::string& place) {
        Reader r(v, place, error);
        ns_kavo_messager::kDeviceInfo d;
        bool current = false;
        bool canSignOut = false;
        if (!r.Text("name", d.deviceName, false) || !r.Text("id", d.deviceId, true) ||
            !r.Text("resource", d.resource, false) || !r.Int("resType", d.resType) ||
            !r.Bool("current", current) || !r.Bool("canSignOut", canSignOut) ||
            !r.Int("presence", d.presenceStatus) || !r.Int("subPresence", d.presenceSubStatus))
          return false;
        if (!deviceIds.insert(d.deviceId).second) return r.Fail("id", "duplicate");
        if (current && currentSeen) return r.Fail("current", "only one device is this client");
        currentSeen = currentSeen || current;
        d.isCurrentSession = current ? 1 : 0;
        d.isSupportedSignOut = canSignOut ? 1 : 0;
        out.devices.push_back(std::move(d));
        return true;
      });
  ok = ok &&
       EachObject(
           root, "pendingRequests", error, [&](const Json::Value& v, const std::string& place) {
             Reader r(v, place, error);
             ns_kavo_messager::tagPendingRequestItem item;
             if (!r.Int("kind", item.kind) || !r.Int("state", item.state) ||
                 !r.Text("firstId", item.firstId, true) ||
                 !r.Text("secondId", item.secondId, false) || !r.Text("owner", item.owner, false))
               return false;
             out.pendingRequests.push_back(std::move(item));
             return true;
           });
  return ok;
}

}  // namespace sim
