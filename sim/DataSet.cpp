#include "sim/DataSet.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <set>
#include <sstream>

#include "sim/SimDiskFiles.h"
#include "win32/Utf.h"

#ifndef PTUI_SIM_DATA_DIR
#define PTUI_SIM_DATA_DIR "sim/data"
#endif

namespace sim {
namespace {

// jsoncpp reports "* Line N, Column M\n  message"; keep it on one line after the file.
std::string OneLine(const std::string& errs) {
  std::string out;
  for (char c : errs) {
    if (c == '\n') {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else if (!(c == '*' && out.empty())) {
      out += c;
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  while (!out.empty() && out.front() == ' ') out.erase(out.begin());
  return out;
}

class DataSetReader {
 public:
  DataSetReader(const std::string& source, std::string* error) : source_(source), error_(error) {}

  bool Fail(const std::string& path, const char* what) {
    if (error_) *error_ = source_ + ": " + path + ": " + what;
    return false;
  }

  // An optional member: absent is fine; present must be an object.
  bool Object(const Json::Value& parent, const char* key, const std::string& path,
              const Json::Value** out) {
    *out = nullptr;
    if (!parent.isMember(key)) return true;
    const Json::Value& v = parent[key];
    if (!v.isObject()) return Fail(path, "expected an object");
    *out = &v;
    return true;
  }

  bool Text(const Json::Value& parent, const char* key, const std::string& path,
            std::u16string* out) {
    if (!parent.isMember(key)) return true;
    const Json::Value& v = parent[key];
    if (!v.isString()) return Fail(path, "expected a string");
    *out = pt::Utf8ToUtf16(v.asString());
    return true;
  }

  bool Bool(const Json::Value& parent, const char* key, const std::string& path, bool* out) {
    if (!parent.isMember(key)) return true;
    const Json::Value& v = parent[key];
    if (!v.isBool()) return Fail(path, "expected true or false");
    *out = v.asBool();
    return true;
  }

  bool Int(const Json::Value& parent, const char* key, const std::string& path, int* out) {
    if (!parent.isMember(key)) return true;
    const Json::Value& v = parent[key];
    if (!v.isInt()) return Fail(path, "expected an integer");
    *out = v.asInt();
    return true;
  }

  bool Int64(const Json::Value& parent, const char* key, const std::string& path, long long* out) {
    if (!parent.isMember(key)) return true;
    const Json::Value& v = parent[key];
    if (!v.isInt64()) return Fail(path, "expected an integer");
    *out = v.asInt64();
    return true;
  }

  // An optional array of names, each one of `allowed`.
  bool Names(const Json::Value& parent, const char* key, const std::string& path,
             std::initializer_list<const char*> allowed, std::vector<std::string>* out) {
    if (!parent.isMember(key)) return true;
    const Json::Value& v = parent[key];
    if (!v.isArray()) return Fail(path, "expected an array");
    for (Json::ArrayIndex i = 0; i < v.size(); ++i) {
      const std::string place = path + "[" + std::to_string(i) + "]";
      if (!v[i].isString()) return Fail(place, "expected a string");
      const std::string name = v[i].asString();
      bool known = false;
      for (const char* a : allowed) known = known || name == a;
      if (!known) return Fail(place, "not a known name");
      out->push_back(name);
    }
    return true;
  }

  bool UInt64(const Json::Value& parent, const char* key, const std::string& path,
              unsigned long long* out) {
    if (!parent.isMember(key)) return true;
    const Json::Value& v = parent[key];
    if (!v.isUInt64()) return Fail(path, "expected an integer of at least 0");
    *out = v.asUInt64();
    return true;
  }

 private:
  const std::string& source_;
  std::string* error_;
};

// "secondFactor" of a user or an SSO company; absent leaves *out asking for nothing.
bool ReadSecondFactor(DataSetReader& r, const Json::Value& parent, const std::string& path,
                      SimSecondFactorConfig* out) {
  const Json::Value* f = nullptr;
  if (!r.Object(parent, "secondFactor", path, &f)) return false;
  if (!f) return true;
  SimSecondFactorConfig& c = *out;
  std::u16string phone, code, codes, address;
  if (!(r.Int(*f, "app", path + ".app", &c.app) && r.Int(*f, "sms", path + ".sms", &c.sms) &&
        r.Int(*f, "call", path + ".call", &c.call) &&
        r.Int(*f, "recovery", path + ".recovery", &c.recovery) &&
        r.Int(*f, "web", path + ".web", &c.web) &&
        r.Text(*f, "phoneText", path + ".phoneText", &phone) &&
        r.Text(*f, "authenticatorCode", path + ".authenticatorCode", &code) &&
        r.Text(*f, "recoveryCodes", path + ".recoveryCodes", &codes) &&
        r.Text(*f, "webAddress", path + ".webAddress", &address)))
    return false;
  c.phoneText = phone.c_str();
  c.authenticatorCode = code.c_str();
  c.recoveryCodes = codes.c_str();
  c.webAddress = address.c_str();
  return true;
}

// Calls read(object, place) for each element of the optional array `key` of `parent`, whose
// path is `path`; an element that is no object is refused.
template <class F>
bool EachRow(DataSetReader& r, const Json::Value& parent, const char* key, const std::string& path,
             F read) {
  if (!parent.isMember(key)) return true;
  const Json::Value& list = parent[key];
  if (!list.isArray()) return r.Fail(path, "expected an array");
  for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
    std::string place = path + "[" + std::to_string(i) + "]";
    if (!list[i].isObject()) return r.Fail(place, "expected an object");
    if (!read(list[i], place)) return false;
  }
  return true;
}

// An optional object of "app" (`name`) of decimal index to address text.
bool ReadIndexedAddresses(DataSetReader& r, const Json::Value& app, const char* name,
                          std::map<int, std::u16string>* out) {
  const Json::Value* object = nullptr;
  const std::string place = std::string("app.") + name;
  if (!r.Object(app, name, place, &object)) return false;
  if (!object) return true;
  for (const std::string& key : object->getMemberNames()) {
    const std::string path = place + "." + key;
    // Plain decimal digits without a leading zero, small enough for an int.
    bool decimal = !key.empty() && key.size() <= 9 && (key == "0" || key[0] != '0');
    int index = 0;
    for (char c : key) {
      decimal = decimal && c >= '0' && c <= '9';
      if (decimal) index = index * 10 + (c - '0');
    }
    if (!decimal) return r.Fail(path, "the key must be a decimal index");
    std::u16string address;
    if (!r.Text(*object, key.c_str(), path, &address)) return false;
    (*out)[index] = std::move(address);
  }
  return true;
}

// "app.blockedExtensions": an optional array of file extensions, each with its leading dot.
bool ReadBlockedExtensions(DataSetReader& r, const Json::Value& app,
                           std::vector<std::u16string>* out) {
  if (!app.isMember("blockedExtensions")) return true;
  const Json::Value& list = app["blockedExtensions"];
  if (!list.isArray()) return r.Fail("app.blockedExtensions", "expected an array");
  for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
    const std::string place = "app.blockedExtensions[" + std::to_string(i) + "]";
    if (!list[i].isString()) return r.Fail(place, "expected a string");
    std::u16string extension = pt::Utf8ToUtf16(list[i].asString());
    if (extension.size() < 2 || extension[0] != u'.' ||
        extension.find_first_of(u".\\/", 1) != std::u16string::npos)
      return r.Fail(place, "expected an extension with its leading dot");
    out->push_back(std::move(extension));
  }
  return true;
}

// "linkPreviews": an optional array of {"url" (distinct, not empty), "siteTag", "title",
// "text4", "description", "imagePath", "iconPath"}.
bool ReadLinkPreviews(DataSetReader& r, const Json::Value& root,
                      std::vector<ns_kavo_messager::LinkPreviewData>* out) {
  std::set<std::u16string> urls;
  return EachRow(r, root, "linkPreviews", "linkPreviews",
                 [&](const Json::Value& row, const std::string& place) {
                   ns_kavo_messager::LinkPreviewData preview;
                   if (!(r.Text(row, "url", place + ".url", &preview.url) &&
                         r.Text(row, "siteTag", place + ".siteTag", &preview.siteTag) &&
                         r.Text(row, "title", place + ".title", &preview.title) &&
                         r.Text(row, "text4", place + ".text4", &preview.text4) &&
                         r.Text(row, "description", place + ".description", &preview.description) &&
                         r.Text(row, "imagePath", place + ".imagePath", &preview.pictureFile) &&
                         r.Text(row, "iconPath", place + ".iconPath", &preview.iconFile)))
                     return false;
                   if (preview.url.empty()) return r.Fail(place + ".url", "expected an address");
                   if (!urls.insert(preview.url).second) return r.Fail(place + ".url", "duplicate");
                   out->push_back(std::move(preview));
                   return true;
                 });
}

// "app.fileRestrictions": an optional array of {"path", "restricted", "secondary"}.
bool ReadFileRestrictions(DataSetReader& r, const Json::Value& app,
                          std::vector<SimFileRestriction>* out) {
  return EachRow(r, app, "fileRestrictions", "app.fileRestrictions",
                 [&](const Json::Value& row, const std::string& place) {
                   SimFileRestriction rule;
                   if (!(r.Text(row, "path", place + ".path", &rule.path) &&
                         r.Bool(row, "restricted", place + ".restricted", &rule.restricted) &&
                         r.Bool(row, "secondary", place + ".secondary", &rule.secondary)))
                     return false;
                   if (rule.path.empty()) return r.Fail(place + ".path", "expected a path");
                   out->push_back(std::move(rule));
                   return true;
                 });
}

// "app.callQueues": an optional object {"flags" (queue flags, bit 1 member of queues, bit 0
// the all-queues switch), "queues": [{"id" (not empty), "name", "extra", "opted"}]}.
bool ReadCallQueues(DataSetReader& r, const Json::Value& app, SimAppSettings* out) {
  const Json::Value* queues = nullptr;
  if (!r.Object(app, "callQueues", "app.callQueues", &queues)) return false;
  if (!queues) return true;
  if (!r.UInt64(*queues, "flags", "app.callQueues.flags", &out->queueFlags)) return false;
  return EachRow(r, *queues, "queues", "app.callQueues.queues",
                 [&](const Json::Value& row, const std::string& place) {
                   tagQueueOptOutItem item;
                   bool opted = false;
                   if (!(r.Text(row, "id", place + ".id", &item.id) &&
                         r.Text(row, "name", place + ".name", &item.name) &&
                         r.Text(row, "extra", place + ".extra", &item.extra) &&
                         r.Bool(row, "opted", place + ".opted", &opted)))
                     return false;
                   if (item.id.empty()) return r.Fail(place + ".id", "expected an id");
                   item.opted = opted ? 1 : 0;
                   out->queues.push_back(std::move(item));
                   return true;
                 });
}

// "scheduleForHosts": an optional array of {"account", "id" (not empty), "firstName",
// "lastName"}.
bool ReadScheduleForHosts(DataSetReader& r, const Json::Value& app,
                          std::vector<tagScheduleForHostInfo>* out) {
  return EachRow(r, app, "scheduleForHosts", "app.scheduleForHosts",
                 [&](const Json::Value& row, const std::string& place) {
                   tagScheduleForHostInfo host;
                   if (!(r.Text(row, "account", place + ".account", &host.account) &&
                         r.Text(row, "id", place + ".id", &host.hostId) &&
                         r.Text(row, "firstName", place + ".firstName", &host.firstName) &&
                         r.Text(row, "lastName", place + ".lastName", &host.lastName)))
                     return false;
                   if (host.hostId.empty()) return r.Fail(place + ".id", "expected an id");
                   out->push_back(std::move(host));
                   return true;
                 });
}

}  // namespace

// "2026-01-05T09:25:00Z" as seconds since 1970; false for any other form.
bool SimUtcSeconds(const std::u16string& text, long long* out) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
  char z = 0, end = 0;
  const std::string narrow = pt::Utf16ToUtf8(text);
  if (std::sscanf(narrow.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c%c", &y, &mo, &d, &h, &mi, &se, &z,
                  &end) != 7 ||
      z != 'Z' || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || se > 59)
    return false;
  // Days from 1970-01-01 (the civil-calendar count).
  const int yy = y - (mo <= 2);
  const int era = yy / 400;
  const int yoe = yy - era * 400;
  const int doy = (153 * (mo > 2 ? mo - 3 : mo + 9) + 2) / 5 + d - 1;
  const long long days = era * 146097LL + yoe * 365 + yoe / 4 - yoe / 100 + doy - 719468;
  *out = days * 86400 + h * 3600 + mi * 60 + se;
  return true;
}

namespace {

// "meetings": an optional array of {"number" (positive, distinct), "topic", "start" (UTC),
// "duration" (minutes, 60 when left out), "target", "hostId", "host", "password", "pmi",
// "listed", "noFixedTime", "idLabel", "web", "idLine", "webDetails", "f1", "f2", "joinUrl",
// "recurring", "hostVideoOff", "invitation"}.
bool ReadMeetings(DataSetReader& r, const Json::Value& root, std::vector<SimMeetingData>* out) {
  return EachRow(
      r, root, "meetings", "meetings", [&](const Json::Value& row, const std::string& place) {
        SimMeetingData meeting;
        const Json::Value& number = row["number"];
        if (!number.isInt64() || number.asInt64() <= 0)
          return r.Fail(place + ".number", "expected a positive integer");
        meeting.number = number.asInt64();
        std::u16string start;
        if (!r.Text(row, "topic", place + ".topic", &meeting.topic) ||
            !r.Text(row, "start", place + ".start", &start) ||
            !r.Int(row, "duration", place + ".duration", &meeting.duration) ||
            !r.Int64(row, "target", place + ".target", &meeting.targetNumber) ||
            !r.Text(row, "hostId", place + ".hostId", &meeting.hostId) ||
            !r.Text(row, "host", place + ".host", &meeting.host) ||
            !r.Text(row, "password", place + ".password", &meeting.password) ||
            !r.Bool(row, "pmi", place + ".pmi", &meeting.pmi) ||
            !r.Bool(row, "listed", place + ".listed", &meeting.listed) ||
            !r.Bool(row, "noFixedTime", place + ".noFixedTime", &meeting.noFixedTime) ||
            !r.Bool(row, "idLabel", place + ".idLabel", &meeting.idLabel) ||
            !r.Bool(row, "web", place + ".web", &meeting.webMeeting) ||
            !r.Bool(row, "idLine", place + ".idLine", &meeting.idLine) ||
            !r.Text(row, "webDetails", place + ".webDetails", &meeting.webDetails) ||
            !r.Bool(row, "f1", place + ".f1", &meeting.f1) ||
            !r.Bool(row, "f2", place + ".f2", &meeting.f2) ||
            !r.Text(row, "joinUrl", place + ".joinUrl", &meeting.joinUrl) ||
            !r.Bool(row, "recurring", place + ".recurring", &meeting.recurring) ||
            !r.Bool(row, "hostVideoOff", place + ".hostVideoOff", &meeting.hostVideoOff) ||
            !r.Text(row, "invitation", place + ".invitation", &meeting.invitation))
          return false;
        if (!start.empty() && !SimUtcSeconds(start, &meeting.start))
          return r.Fail(place + ".start", "expected YYYY-MM-DDTHH:MM:SSZ");
        if (meeting.duration < 0) return r.Fail(place + ".duration", "expected minutes");
        for (const SimMeetingData& m : *out)
          if (m.number == meeting.number) return r.Fail(place + ".number", "duplicate");
        out->push_back(std::move(meeting));
        return true;
      });
}

bool KnownSession(const SimMessengerData& messenger, const std::u16string& id) {
  for (const SimSessionData& s : messenger.sessions)
    if (s.id == id) return true;
  return false;
}

// An optional array of exactly `count` integers of type T at `path`.
template <class T>
bool IntArray(DataSetReader& r, const Json::Value& parent, const char* key, const std::string& path,
              T* out, size_t count, bool* present) {
  *present = parent.isMember(key);
  if (!*present) return true;
  const Json::Value& v = parent[key];
  if (!v.isArray() || v.size() != count)
    return r.Fail(path, count == 3   ? "expected an array of 3 integers"
                        : count == 6 ? "expected an array of 6 integers"
                                     : "expected an array of integers");
  for (Json::ArrayIndex i = 0; i < count; ++i) {
    if (!(sizeof(T) > 4 ? v[i].isInt64() : v[i].isInt()))
      return r.Fail(path + "[" + std::to_string(i) + "]", "expected an integer");
    out[i] = static_cast<T>(v[i].asInt64());
  }
  return true;
}

// An optional array of texts at `path`; with `sessions`, each must name a session.
bool TextArray(DataSetReader& r, const Json::Value& parent, const char* key,
               const std::string& path, std::vector<std::u16string>* out,
               const SimMessengerData* sessions) {
  if (!parent.isMember(key)) return true;
  const Json::Value& v = parent[key];
  if (!v.isArray()) return r.Fail(path, "expected an array");
  for (Json::ArrayIndex i = 0; i < v.size(); ++i) {
    const std::string at = path + "[" + std::to_string(i) + "]";
    if (!v[i].isString()) return r.Fail(at, "expected a string");
    std::u16string text = pt::Utf8ToUtf16(v[i].asString());
    if (sessions && !KnownSession(*sessions, text)) return r.Fail(at, "unknown session");
    out->push_back(std::move(text));
  }
  return true;
}

// "notificationSettings": the notification-settings service's values.
bool ReadNotificationSettings(DataSetReader& r, const Json::Value& root,
                              const SimMessengerData& messenger, SimNotificationData* out) {
  const Json::Value* n = nullptr;
  if (!r.Object(root, "notificationSettings", "notificationSettings", &n)) return false;
  if (!n) return true;
  const std::string base = "notificationSettings.";
  bool present = false;
  int kind[3] = {0, 0, 0};
  if (!IntArray(r, *n, "globalKind", base + "globalKind", kind, 3, &present)) return false;
  if (present) out->globalKind = NotifyGlobalKindRecord{kind[0], kind[1], kind[2]};
  int quiet[6] = {0, 0, 0, 0, 0, 0};
  if (!IntArray(r, *n, "quietHours", base + "quietHours", quiet, 6, &present)) return false;
  if (present)
    out->quietHours =
        NotifyScheduleRecord{quiet[0], quiet[1], quiet[2], quiet[3], quiet[4], quiet[5]};
  int64_t snooze[3] = {0, 0, 0};
  if (!IntArray(r, *n, "snooze", base + "snooze", snooze, 3, &present)) return false;
  if (present) out->snooze = NotifySnoozeState{snooze[0], snooze[1], snooze[2]};
  for (const char* key : {"optionA", "optionC"}) {
    if (!n->isMember(key)) continue;
    int value = 0;
    if (!r.Int(*n, key, base + key, &value)) return false;
    (std::string(key) == "optionA" ? out->optionA : out->optionC) = value;
  }
  if (!(r.Int(*n, "settingA", base + "settingA", &out->settingA) &&
        r.Int(*n, "settingB", base + "settingB", &out->settingB) &&
        r.Int(*n, "channelStartPosition", base + "channelStartPosition",
              &out->channelStartPosition) &&
        TextArray(r, *n, "exceptions", base + "exceptions", &out->exceptions, &messenger) &&
        TextArray(r, *n, "contactExceptions", base + "contactExceptions", &out->contactExceptions,
                  nullptr) &&
        TextArray(r, *n, "keywords", base + "keywords", &out->keywords, nullptr) &&
        TextArray(r, *n, "muted", base + "muted", &out->muted, &messenger)))
    return false;
  const Json::Value* lists = nullptr;
  if (!r.Object(*n, "lists", base + "lists", &lists)) return false;
  for (const std::string& key : lists ? lists->getMemberNames() : std::vector<std::string>{}) {
    const std::string path = base + "lists." + key;
    if (key != "1" && key != "2" && key != "3") return r.Fail(path, "the key must be 1, 2 or 3");
    std::vector<std::u16string> ids;
    if (!TextArray(r, *lists, key.c_str(), path, &ids, &messenger)) return false;
    for (size_t i = 0; i < ids.size(); ++i) {
      for (const NotifySessionEntry& e : out->lists)
        if (e.sessionId == ids[i])
          return r.Fail(path + "[" + std::to_string(i) + "]", "a session has one kind");
      out->lists.push_back({ids[i], key[0] - '0'});
    }
  }
  const Json::Value* settings = nullptr;
  if (!r.Object(*n, "sessionSettings", base + "sessionSettings", &settings)) return false;
  for (const std::string& key :
       settings ? settings->getMemberNames() : std::vector<std::string>{}) {
    const std::string path = base + "sessionSettings." + key;
    const std::u16string id = pt::Utf8ToUtf16(key);
    if (!KnownSession(messenger, id)) return r.Fail(path, "unknown session");
    int value = 0;
    if (!r.Int(*settings, key.c_str(), path, &value)) return false;
    out->sessionSettings[id] = value;
  }
  return true;
}

// "files": an optional array of {"id" (distinct), "path", "sessions" (ids of sessions),
// "name", "localPath", "session", "linkedId", "size", "type", "owner" (any jid: a file may
// come from someone the messenger does not know), "time", "emojiKey", "dataFile" (a plain
// file name of sim/data/files), "onDisk" (needs dataFile), "state", "statusFlag", "webId",
// "hidden" (kept out of the lists of shared files), "typeCode" (the file search's type code,
// 2 to 8; by default by type and extension, see SimFileData::SearchTypeCode) and "shares"
// ([{"session" (any id: a peer's share is recorded under the user's JID), "time" (needed)}],
// in the backend's order), "extension" (what the store reports; by default the name's, after
// its last dot), "unusable" (a state the store cannot hand the file out in) and "whiteboard"
// (the file is a whiteboard)}.
bool ReadFileShares(DataSetReader& r, const Json::Value& row, const std::string& place,
                    SimFileData* file) {
  const Json::Value& shares = row["shares"];
  if (shares.isNull()) return true;
  if (!shares.isArray()) return r.Fail(place + ".shares", "expected an array");
  file->hasShareList = true;
  for (Json::ArrayIndex k = 0; k < shares.size(); ++k) {
    const std::string at = place + ".shares[" + std::to_string(k) + "]";
    if (!shares[k].isObject()) return r.Fail(at, "expected an object");
    std::u16string session;
    long long time = 0;
    if (!(r.Text(shares[k], "session", at + ".session", &session) &&
          r.Int64(shares[k], "time", at + ".time", &time)))
      return false;
    if (!shares[k].isMember("time")) return r.Fail(at + ".time", "expected a share time");
    if (session.empty()) return r.Fail(at + ".session", "expected a session id");
    file->shares.emplace_back(std::move(session), time);
  }
  return true;
}

bool ReadFiles(DataSetReader& r, const Json::Value& root, const SimMessengerData& messenger,
               std::vector<SimFileData>* out) {
  return EachRow(r, root, "files", "files", [&](const Json::Value& row, const std::string& place) {
    SimFileData file;
    if (!(r.Text(row, "id", place + ".id", &file.id) &&
          r.Text(row, "path", place + ".path", &file.path)))
      return false;
    if (file.id.empty()) return r.Fail(place + ".id", "expected an id");
    for (const SimFileData& f : *out)
      if (f.id == file.id) return r.Fail(place + ".id", "duplicate");
    if (!(r.Text(row, "name", place + ".name", &file.name) &&
          r.Text(row, "localPath", place + ".localPath", &file.localPath) &&
          r.Text(row, "session", place + ".session", &file.session) &&
          r.Text(row, "linkedId", place + ".linkedId", &file.linkedId) &&
          r.Int64(row, "size", place + ".size", &file.size) &&
          r.Int(row, "type", place + ".type", &file.fileType) &&
          r.Text(row, "owner", place + ".owner", &file.owner) &&
          r.Int64(row, "time", place + ".time", &file.time) &&
          r.Text(row, "emojiKey", place + ".emojiKey", &file.emojiKey) &&
          r.Text(row, "dataFile", place + ".dataFile", &file.dataFile) &&
          r.Bool(row, "onDisk", place + ".onDisk", &file.onDisk) &&
          r.Int(row, "state", place + ".state", &file.state) &&
          r.Bool(row, "statusFlag", place + ".statusFlag", &file.statusFlag) &&
          r.Text(row, "webId", place + ".webId", &file.webId) &&
          r.Bool(row, "hidden", place + ".hidden", &file.hidden) &&
          r.Int(row, "typeCode", place + ".typeCode", &file.typeCode) &&
          r.Text(row, "extension", place + ".extension", &file.extension) &&
          r.Bool(row, "unusable", place + ".unusable", &file.unusable) &&
          r.Bool(row, "whiteboard", place + ".whiteboard", &file.whiteboard) &&
          ReadFileShares(r, row, place, &file)))
      return false;
    if (file.typeCode != 0 && (file.typeCode < 2 || file.typeCode > 8))
      return r.Fail(place + ".typeCode", "expected 2 to 8");
    if (!file.dataFile.empty() && !IsPlainFileName(file.dataFile))
      return r.Fail(place + ".dataFile", "must be a plain file name");
    if (file.onDisk && file.dataFile.empty())
      return r.Fail(place + ".onDisk", "a file on disk needs its dataFile");
    if (!file.session.empty() && !KnownSession(messenger, file.session))
      return r.Fail(place + ".session", "unknown session");
    const Json::Value& sessions = row["sessions"];
    if (!sessions.isNull() && !sessions.isArray())
      return r.Fail(place + ".sessions", "expected an array");
    for (Json::ArrayIndex k = 0; !sessions.isNull() && k < sessions.size(); ++k) {
      std::string at = place + ".sessions[" + std::to_string(k) + "]";
      if (!sessions[k].isString()) return r.Fail(at, "expected a string");
      std::u16string id = pt::Utf8ToUtf16(sessions[k].asString());
      if (!KnownSession(messenger, id)) return r.Fail(at, "unknown session");
      file.sessions.push_back(std::move(id));
    }
    out->push_back(std::move(file));
    return true;
  });
}

}  // namespace

std::string DataSet::DataDir() { return PTUI_SIM_DATA_DIR; }

std::string DataSet::DefaultPath() { return DataDir() + "/sample.json"; }

bool DataSet::LoadFile(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = path + ": cannot be opened";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return LoadText(text.str(), path, error);
}

bool DataSet::LoadText(std::string_view text, const std::string& source, std::string* error) {
  // Strict: data sets are written by hand, and a trailing comma or a comment that one
  // reader accepts and another refuses should be caught here.
  Json::CharReaderBuilder builder;
  Json::CharReaderBuilder::strictMode(&builder.settings_);
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value root;
  std::string errs;
  bool parsed = false;
  // The reader throws instead of answering false on some input (nesting deeper than its
  // limit): that is one more malformed file, not a reason to end the process.
  try {
    parsed = reader->parse(text.data(), text.data() + text.size(), &root, &errs);
  } catch (const std::exception& e) {
    errs = std::string("cannot be read as JSON: ") + e.what();
  }
  if (!parsed) {
    if (error) *error = source + ": " + OneLine(errs);
    return false;
  }
  DataSetReader r(source, error);
  if (!root.isObject()) return r.Fail("(top level)", "expected an object");

  SimUser user;
  SimAppSettings app;
  const Json::Value* u = nullptr;
  const Json::Value* a = nullptr;
  if (!r.Object(root, "user", "user", &u)) return false;
  if (u &&
      !(r.Text(*u, "id", "user.id", &user.id) && r.Text(*u, "email", "user.email", &user.email) &&
        r.Text(*u, "phone", "user.phone", &user.phone) &&
        r.Text(*u, "displayName", "user.displayName", &user.displayName) &&
        r.Text(*u, "jid", "user.jid", &user.jid) &&
        r.Text(*u, "meetingTopic", "user.meetingTopic", &user.meetingTopic) &&
        r.Bool(*u, "externalLinkNotice", "user.externalLinkNotice", &user.externalLinkNotice) &&
        r.Text(*u, "picture", "user.picture", &user.picturePath) &&
        r.Int(*u, "sessionTimeLimit", "user.sessionTimeLimit", &user.sessionTimeLimit) &&
        r.Int64(*u, "sessionReferenceTime", "user.sessionReferenceTime",
                &user.sessionReferenceTime) &&
        r.UInt64(*u, "profileOptions", "user.profileOptions", &user.profileOptions) &&
        r.Bool(*u, "linkPreview", "user.linkPreview", &user.linkPreview) &&
        r.Text(*u, "signInAccountText", "user.signInAccountText", &user.signInAccountText) &&
        r.Names(*u, "linkedAccounts", "user.linkedAccounts",
                {"google", "facebook", "wechat", "qq", "alipay"}, &user.linkedAccounts)))
    return false;
  if (user.sessionTimeLimit < 0) return r.Fail("user.sessionTimeLimit", "must not be negative");
  if (u && !ReadSecondFactor(r, *u, "user.secondFactor", &user.secondFactor)) return false;
  if (!r.Object(root, "app", "app", &a)) return false;
  if (a && !(r.Text(*a, "clientVersion", "app.clientVersion", &app.clientVersion) &&
             r.Text(*a, "ssoDomain", "app.ssoDomain", &app.ssoDomain) &&
             r.Bool(*a, "chatEnabled", "app.chatEnabled", &app.chatEnabled) &&
             r.Bool(*a, "autoAcceptOption", "app.autoAcceptOption", &app.autoAcceptOption) &&
             r.Int(*a, "editionFlag", "app.editionFlag", &app.editionFlag) &&
             r.Int(*a, "editionMenuFlag", "app.editionMenuFlag", &app.editionMenuFlag) &&
             r.Text(*a, "editionNoticeText", "app.editionNoticeText", &app.editionNoticeText) &&
             r.Text(*a, "robotLink", "app.robotLink", &app.robotLink)))
    return false;
  const Json::Value* es = nullptr;
  if (a && !r.Object(*a, "editionSettings", "app.editionSettings", &es)) return false;
  if (es) {
    SimEditionSettings settings;
    if (!(r.Int(*es, "value", "app.editionSettings.value", &settings.value) &&
          r.Int(*es, "type", "app.editionSettings.type", &settings.type)))
      return false;
    app.editionSettings = settings;
  }
  if (a && !ReadFileRestrictions(r, *a, &app.fileRestrictions)) return false;

  // The client identifier of the single-sign-on page.
  if (a && !r.Text(*a, "clientId", "app.clientId", &app.clientId)) return false;
  if (a && !r.Int(*a, "minimumAge", "app.minimumAge", &app.minimumAge)) return false;
  if (a && !ReadIndexedAddresses(r, *a, "webAddresses", &app.webAddresses)) return false;
  if (a && !ReadIndexedAddresses(r, *a, "openSourceNotices", &app.openSourceNotices)) return false;
  // The utility object's environment and component addresses, and the file types that may
  // not be sent.
  if (a && !(r.Text(*a, "environment", "app.environment", &app.environment) &&
             ReadIndexedAddresses(r, *a, "componentUrls", &app.componentUrls) &&
             ReadBlockedExtensions(r, *a, &app.blockedExtensions)))
    return false;
  if (a && !r.Text(*a, "webServerAddress", "app.webServerAddress", &app.webServerAddress))
    return false;
  // The module class's accessors: the update's version text, the required version, the
  // schedule-for hosts and the share-after-convert choice.
  if (a && !(r.Text(*a, "updateVersionText", "app.updateVersionText", &app.updateVersionText) &&
             r.Text(*a, "requiredVersion", "app.requiredVersion", &app.requiredVersion) &&
             ReadScheduleForHosts(r, *a, &app.scheduleForHosts)))
    return false;
  if (a && a->isMember("shareAfterConvert")) {
    int share = 0;
    if (!r.Int(*a, "shareAfterConvert", "app.shareAfterConvert", &share)) return false;
    app.shareAfterConvert = share;
  }
  // The chat services' reads of the app module.
  if (a && a->isMember("emailMasking")) {
    bool masking = false;
    if (!r.Bool(*a, "emailMasking", "app.emailMasking", &masking)) return false;
    app.emailMasking = masking;
  }
  if (a && !ReadCallQueues(r, *a, &app)) return false;
  // The main menu's user header.
  if (a && !(r.Bool(*a, "accountFlagA0", "app.accountFlagA0", &app.accountFlagA0) &&
             r.Bool(*a, "accountFlagA1", "app.accountFlagA1", &app.accountFlagA1) &&
             r.Bool(*a, "accountFlagB", "app.accountFlagB", &app.accountFlagB) &&
             r.Int(*a, "badgeFlag", "app.badgeFlag", &app.badgeFlag) &&
             r.Bool(*a, "chatModeration", "app.chatModeration", &app.chatModeration) &&
             r.Text(*a, "vanityAddress", "app.vanityAddress", &app.vanityAddress)))
    return false;
  // The home page's buttons.
  if (a && !(r.Bool(*a, "canHostMeeting", "app.canHostMeeting", &app.canHostMeeting) &&
             r.Bool(*a, "roomSystemCall", "app.roomSystemCall", &app.roomSystemCall)))
    return false;
  if (a && !(r.Int(*a, "appValueC", "app.appValueC", &app.appValueC) &&
             r.Int(*a, "contentOption", "app.contentOption", &app.contentOption) &&
             r.Bool(*a, "allFiles", "app.allFiles", &app.allFilesEnabled) &&
             r.Bool(*a, "privateStickerRestricted", "app.privateStickerRestricted",
                    &app.privateStickerRestricted)))
    return false;
  const Json::Value* policies = nullptr;
  if (a && !r.Object(*a, "fileTypePolicy", "app.fileTypePolicy", &policies)) return false;
  if (policies) {
    for (const std::string& extension : policies->getMemberNames()) {
      int policy = 1;
      if (!r.Int(*policies, extension.c_str(), "app.fileTypePolicy", &policy)) return false;
      if (policy < 0 || policy > 2)
        return r.Fail("app.fileTypePolicy", "expected 0, 1 or 2 for each extension");
      app.fileTypePolicy[pt::Utf8ToUtf16(extension)] = policy;
    }
  }
  // The e-mail sign-in's salted password digest and allowed domains.
  const Json::Value* signIn = nullptr;
  if (a && !r.Object(*a, "signIn", "app.signIn", &signIn)) return false;
  if (signIn) {
    std::u16string salt, digest;
    if (!(r.Text(*signIn, "passwordSalt", "app.signIn.passwordSalt", &salt) &&
          r.Text(*signIn, "passwordSha256", "app.signIn.passwordSha256", &digest) &&
          r.Text(*signIn, "allowedDomains", "app.signIn.allowedDomains", &app.allowedDomains)))
      return false;
    app.passwordSalt = pt::Utf16ToUtf8(salt);
    app.passwordSha256 = pt::Utf16ToUtf8(digest);
  }
  if (signIn && !r.Int(*signIn, "captchaAfterFailures", "app.signIn.captchaAfterFailures",
                       &app.captchaAfterFailures))
    return false;
  if (app.captchaAfterFailures < 0)
    return r.Fail("app.signIn.captchaAfterFailures", "expected a count of at least 0");
  if (root.isMember("captchas")) {
    const Json::Value& list = root["captchas"];
    if (!list.isArray()) return r.Fail("captchas", "expected a list");
    for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
      const std::string place = "captchas[" + std::to_string(i) + "]";
      if (!list[i].isObject()) return r.Fail(place, "expected an object");
      SimCaptcha captcha;
      if (!(r.Text(list[i], "picture", place + ".picture", &captcha.picture) &&
            r.Text(list[i], "sound", place + ".sound", &captcha.sound) &&
            r.Text(list[i], "answer", place + ".answer", &captcha.answer)))
        return false;
      if (!IsPlainFileName(captcha.picture) || !IsPlainFileName(captcha.sound))
        return r.Fail(place, "expected plain file names of the data folder");
      if (captcha.answer.empty()) return r.Fail(place + ".answer", "expected characters");
      app.captchas.push_back(std::move(captcha));
    }
  }
  const Json::Value* sso = nullptr;
  if (!r.Object(root, "sso", "sso", &sso)) return false;
  if (sso) {
    const auto texts = [&](const Json::Value& parent, const char* key, const std::string& path,
                           std::vector<std::u16string>* out) {
      if (!parent.isMember(key)) return true;
      const Json::Value& list = parent[key];
      if (!list.isArray()) return r.Fail(path, "expected a list");
      for (const Json::Value& v : list) {
        if (!v.isString()) return r.Fail(path, "expected texts");
        out->push_back(pt::Utf8ToUtf16(v.asString()));
      }
      return true;
    };
    if (!(texts(*sso, "suffixes", "sso.suffixes", &app.sso.suffixes) &&
          r.Bool(*sso, "choiceOffered", "sso.choiceOffered", &app.sso.choiceOffered) &&
          r.Bool(*sso, "domainFixed", "sso.domainFixed", &app.sso.domainFixed)))
      return false;
    if (sso->isMember("companies")) {
      const Json::Value& list = (*sso)["companies"];
      if (!list.isArray()) return r.Fail("sso.companies", "expected a list");
      for (const Json::Value& c : list) {
        if (!c.isObject()) return r.Fail("sso.companies", "expected objects");
        SimSsoCompany company;
        if (!(r.Text(c, "address", "sso.companies.address", &company.address) &&
              texts(c, "users", "sso.companies.users", &company.users) &&
              texts(c, "emailDomains", "sso.companies.emailDomains", &company.emailDomains) &&
              ReadSecondFactor(r, c, "sso.companies.secondFactor", &company.secondFactor)))
          return false;
        app.sso.companies.push_back(std::move(company));
      }
    }
  }
  SimMessengerData messenger;
  std::string place;
  if (!ReadSimMessengerData(root, user.jid, messenger, place)) {
    if (error) *error = source + ": " + place;
    return false;
  }
  std::vector<SimMeetingData> meetings;
  std::vector<SimFileData> files;
  SimNotificationData notifications;
  std::vector<ns_kavo_messager::LinkPreviewData> linkPreviews;
  if (!ReadLinkPreviews(r, root, &linkPreviews) || !ReadMeetings(r, root, &meetings) ||
      !ReadFiles(r, root, messenger, &files) ||
      !ReadNotificationSettings(r, root, messenger, &notifications))
    return false;
  SimCardSet cards;
  std::string cardError;
  if (!ReadSimCards(root, &cards, &cardError)) return r.Fail("cards", cardError.c_str());

  root_ = std::move(root);
  user_ = std::move(user);
  app_ = std::move(app);
  messenger_ = std::move(messenger);
  meetings_ = std::move(meetings);
  files_ = std::move(files);
  notifications_ = std::move(notifications);
  linkPreviews_ = std::move(linkPreviews);
  cards_ = std::move(cards);
  return true;
}

}  // namespace sim
