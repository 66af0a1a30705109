// The simulated messenger's pinned and starred messages and link previews, and the data
// set's "pins" that fill them.

#include "sim/messenger/SimMessenger.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <set>

#include "win32/Utf.h"

namespace sim {

using namespace ns_kavo_messager;

namespace {

// Returns false in every case, so a reader can set the error and leave in one statement. The text
// is the place, a colon and the reason, as in "pins.mode: expected an integer".
bool Fail(std::string& error, const std::string& place, const char* why) {
  error = place + ": " + why;
  return false;
}

// A key that is absent or null succeeds and leaves out as it was, so the value the caller's struct
// started with stays in force; only a value of the wrong type fails. ReadInt and ReadBool keep the
// same rule. The parent must be an object or null, since JsonCpp does not allow a lookup by key on
// other kinds of value.
bool ReadText(const Json::Value& v, const char* key, const std::string& place, std::u16string& out,
              std::string& error) {
  const Json::Value& x = v[key];
  if (x.isNull()) return true;
  if (!x.isString()) return Fail(error, place + "." + key, "expected a string");
  out = pt::Utf8ToUtf16(x.asString());
  return true;
}

bool ReadInt(const Json::Value& v, const char* key, const std::string& place, int& out,
             std::string& error) {
  const Json::Value& x = v[key];
  if (x.isNull()) return true;
  // JsonCpp also takes a real number without a fraction here, so 2.0 passes as 2, while 2.5 or a
  // number beyond the range of int is refused.
  if (!x.isInt()) return Fail(error, place + "." + key, "expected an integer");
  out = x.asInt();
  return true;
}

bool ReadBool(const Json::Value& v, const char* key, const std::string& place, bool& out,
              std::string& error) {
  const Json::Value& x = v[key];
  if (x.isNull()) return true;
  if (!x.isBool()) return Fail(error, place + "." + key, "expected true or false");
  out = x.asBool();
  return true;
}

// Hands back a pointer into the JSON tree, valid only as long as the root is. An absent array
// succeeds with a null pointer, which is why the loops over the result test the pointer before the
// size.
bool ReadArray(const Json::Value& v, const char* key, const std::string& place,
               const Json::Value*& out, std::string& error) {
  const Json::Value& x = v[key];
  out = nullptr;
  if (x.isNull()) return true;
  if (!x.isArray()) return Fail(error, place + "." + key, "expected an array");
  out = &x;
  return true;
}

}  // namespace

// Checks "pins" against the sessions and messages already read, so those must be filled in data
// first. It stops at the first error, and by then out may hold the entries that came before it; a
// caller that gets false should not apply them. A data set without "pins" succeeds and leaves out
// untouched.
bool ReadSimPinData(const Json::Value& root, const SimMessengerData& data, SimPinData& out,
                    std::string& error) {
  const Json::Value& pins = root["pins"];
  if (pins.isNull()) return true;
  if (!pins.isObject()) return Fail(error, "pins", "expected an object");
  std::set<std::u16string> sessionIds;
  for (const SimSessionData& s : data.sessions) sessionIds.insert(s.id);
  std::map<std::u16string, std::u16string> messageSession;
  // Maps each message to its session, so that one lookup answers both whether the message exists
  // and whether it belongs where an entry puts it.
  for (const SimMessageData& m : data.messages) messageSession[m.id] = m.session;
  if (!ReadInt(pins, "mode", "pins", out.mode, error) ||
      !ReadInt(pins, "noticeCount", "pins", out.noticeCount, error) ||
      !ReadBool(pins, "refuse", "pins", out.refuse, error))
    return false;
  const Json::Value* list = nullptr;
  if (!ReadArray(pins, "sessions", "pins", list, error)) return false;
  for (Json::ArrayIndex i = 0; list && i < list->size(); ++i) {
    const std::string place = "pins.sessions[" + std::to_string(i) + "]";
    const Json::Value& v = (*list)[i];
    SimPinSessionData s;
    const Json::Value* history = nullptr;
    // Has to come before the readers below, which look up keys in v.
    if (!v.isObject()) return Fail(error, place, "expected an object");
    if (!ReadText(v, "id", place, s.id, error) || !ReadText(v, "pinner", place, s.pinner, error) ||
        !ReadBool(v, "pending", place, s.pending, error) ||
        !ReadArray(v, "history", place, history, error))
      return false;
    // ReadText accepts an entry without an id, so this lookup is what catches it, along with ids
    // that name no session.
    if (!sessionIds.count(s.id)) return Fail(error, place + ".id", "unknown session");
    for (Json::ArrayIndex k = 0; history && k < history->size(); ++k) {
      const std::string at = place + ".history[" + std::to_string(k) + "]";
      if (!(*history)[k].isString()) return Fail(error, at, "expected a string");
      std::u16string id = pt::Utf8ToUtf16((*history)[k].asString());
      // The message must be of this very session. If m1 belongs to session A, naming it third in
      // the history of the first entry, which is for session B, fails at
      // "pins.sessions[0].history[2]".
      auto found = messageSession.find(id);
      if (found == messageSession.end() || found->second != s.id)
        return Fail(error, at, "not a message of the session");
      s.history.push_back(std::move(id));
    }
    out.sessions.push_back(std::move(s));
  }
  // ReadArray sets list to null first, so an absent "starred" gives an empty loop and not a second
  // pass over the sessions.
  if (!ReadArray(pins, "starred", "pins", list, error)) return false;
  for (Json::ArrayIndex i = 0; list && i < list->size(); ++i) {
    const std::string place = "pins.starred[" + std::to_string(i) + "]";
    std::u16string session;
    std::u16string msg;
    if (!(*list)[i].isObject()) return Fail(error, place, "expected an object");
    if (!ReadText((*list)[i], "session", place, session, error) ||
        !ReadText((*list)[i], "msg", place, msg, error))
      return false;
    // The pair is checked as a whole: a known message under the wrong session is refused just like
    // an unknown message.
    auto found = messageSession.find(msg);
    if (found == messageSession.end() || found->second != session)
      return Fail(error, place + ".msg", "not a message of the session");
    out.starred.emplace_back(std::move(session), std::move(msg));
  }
  if (!ReadArray(pins, "messages", "pins", list, error)) return false;
  for (Json::ArrayIndex i = 0; list && i < list->size(); ++i) {
    const std::string place = "pins.messages[" + std::to_string(i) + "]";
    const Json::Value& v = (*list)[i];
    SimMessageMarksData m;
    if (!v.isObject()) return Fail(error, place, "expected an object");
    if (!ReadText(v, "id", place, m.id, error) ||
        !ReadBool(v, "stateChecked", place, m.stateChecked, error) ||
        !ReadInt(v, "pinBlock", place, m.pinBlock, error) ||
        !ReadBool(v, "available", place, m.available, error) ||
        !ReadInt(v, "actionBlock", place, m.actionBlock, error) ||
        !ReadText(v, "linkText", place, m.linkText, error) ||
        !ReadInt(v, "fileState", place, m.fileState, error) ||
        !ReadInt(v, "fileFlag", place, m.fileFlag, error))
      return false;
    // Marks carry no session, so it is enough that the message exists in some session.
    if (!messageSession.count(m.id)) return Fail(error, place + ".id", "unknown message");
    out.messages.push_back(std::move(m));
  }
  return true;
}

// Writes the checked data into the live objects. The sessions and their messages must have been
// created before, because entries that find no session or message are passed over silently.
void SimMessenger::ApplyPinData(const SimPinData& pins) {
  pinMode_ = pins.mode;
  pinNoticeCount_ = pins.noticeCount;
  refusePins_ = pins.refuse;
  // Each session holds its own copy of the flag for stars, while pin requests test refusePins_. A
  // session added after this loop does not get the flag here.
  for (const auto& entry : sessions_) entry.second->refuseStars = pins.refuse;
  for (const SimPinSessionData& s : pins.sessions) {
    SimSession* session = FindAnySession(s.id);
    if (!session) continue;
    // Replaces the history as a whole, so of two entries for one session the later one wins.
    session->pinHistory = s.history;
    session->pinner = s.pinner;
    session->pinPending = s.pending;
  }
  // Indexes the marks by message id to go through the messages once. The pointers refer to
  // pins.messages, which outlives this map; for a repeated id the last entry counts.
  std::map<std::u16string, const SimMessageMarksData*> marks;
  for (const SimMessageMarksData& m : pins.messages) marks[m.id] = &m;
  for (const auto& entry : sessions_) {
    for (const auto& message : entry.second->Messages()) {
      auto found = marks.find(message->id);
      if (found == marks.end()) continue;
      const SimMessageMarksData& m = *found->second;
      SimMessage::Details& d = message->Edit();
      // Every mark is copied, including those the data set left out, so an entry that names only
      // linkText also resets the other fields to the defaults of SimMessageMarksData.
      d.stateChecked = m.stateChecked;
      d.pinBlock = m.pinBlock;
      d.availableForActions = m.available;
      d.actionBlock = m.actionBlock;
      d.linkText = m.linkText;
      // File marks apply only to a message that already has file details; for others they are
      // dropped.
      if (d.file) {
        d.file->state = m.fileState;
        d.file->flag = m.fileFlag;
      }
    }
  }
  for (const auto& star : pins.starred)
    if (SimSession* session = FindAnySession(star.first))
      if (SimMessage* message = session->Find(star.second)) message->Edit().starred = true;
}

// Fills the event shared by the pin, unpin and remove reports. The user is named as the actor in
// each case, and the name is left at its default if the user's own buddy is not found. The notice
// time is the server time divided by 1000 with the rest dropped, so 5999 becomes 5, while the
// pinned entry keeps the undivided 5999.
PinEventRecord SimMessenger::PinEventOf(const SimSession& session,
                                        const SimMessage& message) const {
  PinEventRecord event;
  event.sessionId = session.GetSessionId();
  event.actorJid = selfJid_;
  if (SimBuddy* self = FindBuddy(selfJid_)) event.actorName = self->screenName;
  event.noticeMessageId = message.id;
  event.noticeTime = message.serverTime / 1000;
  event.pinned.push_back({message.serverTime, message.senderJid});
  return event;
}

// Returns 1 once a change is posted and 0 if pins are refused or no message has that server time.
// Nothing in the session changes during the call: the posted step makes the change, and the report
// to the UI follows it. The steps hold ids and look the session up again, so one that has gone by
// then is skipped.
int SimMessenger::HandlePinRequest(SimSession& session, SimSession::PinAction action,
                                   LONGLONG serverTime) {
  static const char* const kOps[] = {"PinMessage", "UnpinMessage", "RemovePinHistoryEntry",
                                     "ClearPinHistory"};
  // The action is used as the index, so the names must stay in the order of the PinAction values.
  // The call is logged before the refusal, so refused requests show up too.
  calls_.Add(kOps[action], session.GetSessionId(), serverTime);
  if (refusePins_) return 0;
  const std::u16string sessionId = session.GetSessionId();
  // Handled before the message lookup because clearing concerns the whole history and needs no
  // matching server time.
  if (action == SimSession::Pin_Clear) {
    Post(
        [this, sessionId] {
          if (SimSession* s = FindAnySession(sessionId)) s->pinHistory.clear();
        },
        {{"IKavoMessengerUI::OnPinStatesChanged", [sessionId](IKavoMessengerUI* ui) {
            ui->OnPinStatesChanged(0, 0, {{sessionId, std::u16string()}});
          }}});
    return 1;
  }
  SimMessage* message = session.FindByServerTime(serverTime);
  if (!message) return 0;
  const std::u16string messageId = message->id;
  auto event = std::make_shared<PinEventRecord>(PinEventOf(session, *message));
  auto inSession = [this, sessionId]() { return FindAnySession(sessionId); };
  switch (action) {
    case SimSession::Pin_Pin:
      Post(
          [this, inSession, messageId] {
            SimSession* s = inSession();
            if (!s) return;
            s->pinned = messageId;
            s->pinner = selfJid_;
            s->pinHidden = false;
            auto& h = s->pinHistory;
            // Taking the message out before putting it in front keeps each message in the history
            // once, newest pin first: pinning c in [a, b, c] gives [c, a, b].
            h.erase(std::remove(h.begin(), h.end(), messageId), h.end());
            h.insert(h.begin(), messageId);
          },
          {{"IKavoMessengerUI::OnMessagePinned",
            [event](IKavoMessengerUI* ui) { ui->OnMessagePinned(*event); }}});
      break;
    case SimSession::Pin_Unpin:
      Post(
          [inSession, messageId] {
            SimSession* s = inSession();
            // Unpinning a message that is not the current pin leaves the current one in place. The
            // history keeps its entry either way, and the report goes out in both cases.
            if (s && s->pinned == messageId) s->pinned.clear(), s->pinner.clear();
          },
          {{"IKavoMessengerUI::OnMessageUnpinned",
            [event](IKavoMessengerUI* ui) { ui->OnMessageUnpinned(*event); }}});
      break;
    default:
      // Has to be worked out before the step below, which clears pinned; by the time the report
      // runs the comparison could no longer tell.
      event->alsoUnpinned = session.pinned == messageId ? 1 : 0;
      Post(
          [inSession, messageId] {
            SimSession* s = inSession();
            if (!s) return;
            auto& h = s->pinHistory;
            h.erase(std::remove(h.begin(), h.end(), messageId), h.end());
            if (s->pinned == messageId) s->pinned.clear(), s->pinner.clear();
          },
          {{"IKavoMessengerUI::OnPinRemoved",
            [event](IKavoMessengerUI* ui) { ui->OnPinRemoved(*event); }}});
      break;
  }
  return 1;
}

// Each id is logged, but only known sessions go into fetched and into the report. With none known
// it returns false and posts nothing.
bool SimMessenger::FetchPinData(const IdList& sessionIds, IdList& fetched) {
  fetched.clear();
  for (const std::u16string& id : sessionIds) {
    calls_.Add("FetchPinData", id);
    if (FindAnySession(id)) fetched.push_back(id);
  }
  if (fetched.empty()) return false;
  // Shared between the step and the report: the step fills in the pins as they stand when it runs,
  // and the report then reads them. A session that has gone meanwhile keeps the empty string set
  // here.
  auto states = std::make_shared<std::map<std::u16string, std::u16string>>();
  for (const std::u16string& id : fetched) (*states)[id] = std::u16string();
  Post(
      [this, states] {
        for (auto& entry : *states)
          if (SimSession* s = FindAnySession(entry.first)) {
            s->pinPending = false;
            entry.second = s->pinned;
          }
      },
      {{"IKavoMessengerUI::OnPinStatesChanged",
        [states](IKavoMessengerUI* ui) { ui->OnPinStatesChanged(0, 1, *states); }}});
  return true;
}

// Answers at once from what the session holds, in history order. An entry whose message is not in
// the session is still listed, with the record's default server time.
void SimMessenger::GetPinHistory(const WCHAR* sessionId, std::vector<PinHistoryRecord>& records) {
  records.clear();
  SimSession* session = sessionId ? FindAnySession(sessionId) : nullptr;
  if (!session) return;
  for (const std::u16string& id : session->pinHistory) {
    PinHistoryRecord record;
    record.messageId = id;
    if (SimMessage* message = session->Find(id)) record.serverTime = message->serverTime;
    records.push_back(std::move(record));
  }
}

namespace {
constexpr size_t kSimPinFetchPage = 10;
}  // namespace

// Moves the next page of serverPinHistory to the end of pinHistory. The anchor and value arguments
// are only logged; where the page starts depends on what earlier fetches have already taken.
bool SimMessenger::FetchPinHistory(const WCHAR* sessionId, LONGLONG anchor, int value,
                                   int maxCount) {
  calls_.Add("FetchPinHistory", sessionId ? sessionId : u"", anchor, value, maxCount);
  if (!sessionId || !FindAnySession(sessionId)) return false;
  const std::u16string id = sessionId;
  // The page moves in with the report; the anchor is the oldest message fetched, -1 once the
  // server holds no more.
  auto next = std::make_shared<LONGLONG>(-1);
  // A count of zero or less asks for the default page.
  const size_t page = maxCount > 0 ? static_cast<size_t>(maxCount) : kSimPinFetchPage;
  Post(
      [this, id, page, next] {
        SimSession* s = FindAnySession(id);
        if (!s) return;
        auto& owed = s->serverPinHistory;
        // With 25 entries owed and a page of 10, three fetches take 10, 10 and 5. The first two
        // report the server time of the last entry found, the third reports -1.
        const size_t take = std::min(page, owed.size());
        for (size_t i = 0; i < take; ++i) {
          s->pinHistory.push_back(owed[i]);
          if (SimMessage* message = s->Find(owed[i])) *next = message->serverTime;
        }
        owed.erase(owed.begin(), owed.begin() + static_cast<std::ptrdiff_t>(take));
        // Also covers a fetch that found nothing owed to begin with.
        if (owed.empty()) *next = -1;
      },
      {{"IKavoMessengerUI::OnPinHistorySynced",
        [id, next](IKavoMessengerUI* ui) { ui->OnPinHistorySynced(0, 0, id.c_str(), 0, *next); }}});
  return true;
}

// Counts on from the data set's noticeCount.
void SimMessenger::MarkPinNoticeShown() {
  calls_.Add("MarkPinNoticeShown");
  ++pinNoticeCount_;
}

// An unknown session or message counts as not starred.
bool SimMessenger::IsMessageStarred(const WCHAR* sessionId, LONGLONG serverTime) {
  SimSession* session = sessionId ? FindAnySession(sessionId) : nullptr;
  SimMessage* message = session ? session->FindByServerTime(serverTime) : nullptr;
  return message && message->Read().starred;
}

// Answers 0 with a filled record, or 1 with the record left untouched. The link itself serves as
// the title; nothing is fetched.
int SimMessenger::QueryLinkPreview(const LinkPreviewRequest& request, LinkPreviewRecord& record) {
  calls_.Add("QueryLinkPreview", request.link, request.text);
  const std::u16string& link = request.link;
  if (link.rfind(u"http://", 0) != 0 && link.rfind(u"https://", 0) != 0) return 1;
  record = {};
  record.title = link;
  record.state = 1;
  return 0;
}

}  // namespace sim
