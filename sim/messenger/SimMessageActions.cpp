// The simulated messenger's file actions, the marks of messages they test and the pending
// requests of links, and the data set's "messageActions" that fill them.

#include <map>

#include "sim/messenger/SimMessenger.h"
#include "win32/Utf.h"

namespace sim {

namespace {

// Sets the error text and returns false, so that a reader can fail in one return statement. The
// place "messageActions.messages[2].id" with the reason "unknown message" gives
// "messageActions.messages[2].id: unknown message".
bool ActionDataFail(std::string& error, const std::string& place, const char* why) {
  error = place + ": " + why;
  return false;
}

// An absent key leaves `out` as it is.
template <class T, class Test, class Take>
bool ActionDataRead(const Json::Value& v, const char* key, const std::string& place, T& out,
                    std::string& error, Test test, Take take, const char* expected) {
  // The const operator[] of jsoncpp answers a null value for a missing key, so an explicit null
  // counts as absent too. It needs `v` to be an object, which ActionDataEach checks before an
  // entry reaches its reader.
  const Json::Value& x = v[key];
  if (x.isNull()) return true;
  // `test` is a member function of Json::Value such as isInt, hence the call through `.*`. It has
  // to pass before `take` runs, because asInt and its like can throw on a value they cannot
  // convert.
  if (!(x.*test)()) return ActionDataFail(error, place + "." + key, expected);
  out = take(x);
  return true;
}

bool ActionDataText(const Json::Value& v, const char* key, const std::string& place,
                    std::u16string& out, std::string& error) {
  return ActionDataRead(
      v, key, place, out, error, &Json::Value::isString,
      [](const Json::Value& x) { return pt::Utf8ToUtf16(x.asString()); }, "expected a string");
}

bool ActionDataInt(const Json::Value& v, const char* key, const std::string& place, int& out,
                   std::string& error) {
  return ActionDataRead(
      v, key, place, out, error, &Json::Value::isInt,
      [](const Json::Value& x) { return x.asInt(); }, "expected an integer");
}

bool ActionDataBool(const Json::Value& v, const char* key, const std::string& place, bool& out,
                    std::string& error) {
  return ActionDataRead(
      v, key, place, out, error, &Json::Value::isBool,
      [](const Json::Value& x) { return x.asBool(); }, "expected true or false");
}

// Each object of the array `key` handed to `read` with its place; an absent key is none.
template <class Read>
bool ActionDataEach(const Json::Value& v, const char* key, const std::string& place,
                    std::string& error, Read read) {
  const Json::Value& list = v[key];
  if (list.isNull()) return true;
  if (!list.isArray()) return ActionDataFail(error, place + "." + key, "expected an array");
  for (Json::ArrayIndex i = 0; i < list.size(); ++i) {
    const std::string at = place + "." + key + "[" + std::to_string(i) + "]";
    if (!list[i].isObject()) return ActionDataFail(error, at, "expected an object");
    // `read` sets the error itself before it returns false. The loop stops at that entry, and
    // whatever earlier entries have added to the caller's lists stays there.
    if (!read(list[i], at)) return false;
  }
  return true;
}

// "name": [integers], exactly `count` of them when `count` is not 0.
bool ActionDataInts(const Json::Value& v, const char* key, const std::string& place,
                    std::vector<int>& out, size_t count, std::string& error) {
  const Json::Value& list = v[key];
  if (list.isNull()) return true;
  const std::string at = place + "." + key;
  if (!list.isArray()) return ActionDataFail(error, at, "expected an array");
  // An empty array fails here when a count is asked for. A caller that gets true and still has an
  // empty `out` therefore knows that the key was absent or null.
  if (count && list.size() != count) return ActionDataFail(error, at, "wrong number of values");
  for (const Json::Value& x : list) {
    if (!x.isInt()) return ActionDataFail(error, at, "expected integers");
    // Values are appended, not replaced, so the caller has to pass an empty vector to get just
    // this array.
    out.push_back(x.asInt());
  }
  return true;
}

}  // namespace

// Returns true with `out` untouched when the data set has no such block. On failure `error` names
// the first bad place, and `out` may already hold the entries read before it, so it should not be
// applied. The lists are joined by &&, which keeps a later list from overwriting the first error.
bool ReadSimMessageActionData(const Json::Value& root, const SimMessengerData& data,
                              SimMessageActionData& out, std::string& error) {
  const Json::Value& block = root["messageActions"];
  const std::string place = "messageActions";
  if (block.isNull()) return true;
  if (!block.isObject()) return ActionDataFail(error, place, "expected an object");
  std::map<std::u16string, bool> known;
  // The ids are gathered before the lists are read, so that marks for a message the data set does
  // not have can be refused.
  for (const SimMessageData& m : data.messages) known[m.id] = true;
  return ActionDataEach(block, "actions", place, error,
                        [&](const Json::Value& v, const std::string& at) {
                          ns_kavo_messager::FileActionEntry entry;
                          if (!ActionDataInt(v, "kind", at, entry.kind, error) ||
                              !ActionDataText(v, "handler", at, entry.handlerValue, error) ||
                              !ActionDataText(v, "name", at, entry.name, error))
                            return false;
                          out.actions.push_back(std::move(entry));
                          return true;
                        }) &&
         ActionDataEach(block, "messages", place, error,
                        [&](const Json::Value& v, const std::string& at) {
                          SimMessageActionMarks m;
                          std::vector<int> status;
                          if (!ActionDataText(v, "id", at, m.id, error) ||
                              !ActionDataBool(v, "withdrawn", at, m.withdrawn, error) ||
                              !ActionDataBool(v, "unavailable", at, m.unavailable, error) ||
                              !ActionDataBool(v, "notShareable", at, m.notShareable, error) ||
                              !ActionDataBool(v, "notResendable", at, m.notResendable, error) ||
                              !ActionDataInt(v, "notice", at, m.notice, error) ||
                              !ActionDataInts(v, "status", at, status, 5, error) ||
                              !ActionDataInts(v, "fileActions", at, m.fileActions, 0, error))
                            return false;
                          // ApplyMessageActionData walks the messages and looks up their marks, so
                          // a mistyped id would pass there without a word. It is refused here,
                          // where the place of the mistake is still known.
                          if (!known.count(m.id))
                            return ActionDataFail(error, at + ".id", "unknown message");
                          // ActionDataInts has let through five values or none, so the indexes 0
                          // to 4 exist. With no status given, the record keeps its default.
                          if (!status.empty())
                            m.status = ns_kavo_messager::MessageStatusRecord{
                                status[0], status[1], status[2], status[3], status[4]};
                          out.messages.push_back(std::move(m));
                          return true;
                        }) &&
         ActionDataEach(block, "pendingLinks", place, error,
                        [&](const Json::Value& v, const std::string& at) {
                          SimPendingLinkData link;
                          if (!ActionDataText(v, "link", at, link.link, error) ||
                              !ActionDataText(v, "earlier", at, link.record.earlierText, error) ||
                              !ActionDataText(v, "later", at, link.record.laterText, error) ||
                              !ActionDataInt(v, "runs", at, link.runs, error) ||
                              !ActionDataInt(v, "laterRuns", at, link.laterRuns, error))
                            return false;
                          // GetPendingRequest and RunPendingRequest compare this text with the one
                          // they are asked about, so an empty link would match an empty question.
                          if (link.link.empty())
                            return ActionDataFail(error, at + ".link", "must not be empty");
                          out.pendingLinks.push_back(std::move(link));
                          return true;
                        });
}

// Replaces the actions and pending links as a whole, but marks just the messages that the sessions
// hold at this moment. The sessions must be filled first; a message that arrives later gets no
// marks from here.
void SimMessenger::ApplyMessageActionData(const SimMessageActionData& data) {
  fileActions_ = data.actions;
  pendingLinks_ = data.pendingLinks;
  std::map<std::u16string, const SimMessageActionMarks*> marks;
  // The map points into `data`, which outlives it. When an id is listed twice, the later entry
  // wins.
  for (const SimMessageActionMarks& m : data.messages) marks[m.id] = &m;
  if (marks.empty()) return;
  for (const auto& entry : sessions_) {
    for (const auto& message : entry.second->Messages()) {
      // The lookup uses the message id alone, so messages with the same id in two sessions would
      // both be marked.
      auto found = marks.find(message->id);
      if (found == marks.end()) continue;
      const SimMessageActionMarks& m = *found->second;
      SimMessage::Details& d = message->Edit();
      // A marked message has all seven fields overwritten. A key left out of the data set sets the
      // default of SimMessageActionMarks and does not keep the earlier value.
      d.withdrawn = m.withdrawn;
      d.unavailable = m.unavailable;
      d.notShareable = m.notShareable;
      d.notResendable = m.notResendable;
      d.notice = m.notice;
      d.statusRecord = m.status;
      d.fileActionKinds = m.fileActions;
    }
  }
}

bool SimMessenger::GetFileActionList(ns_kavo_messager::FileActionList& actions) {
  // The caller's list is replaced even when there are no actions, in which case it ends up empty
  // and the answer is false.
  actions = fileActions_;
  return !actions.empty();
}

int SimMessenger::RunFileAction(const ns_kavo_messager::FileActionRequest& request,
                                const WCHAR* text) {
  // The call is recorded before the lookup, so a request that matches no action is still seen in
  // the record. A null text is recorded as an empty one.
  calls_.Add("RunFileAction", request.actionKind, request.sessionId, request.messageId,
             request.handlerValue, text ? text : u"");
  // Kind and handler must both match. An action of the right kind with another handler answers 0.
  for (const ns_kavo_messager::FileActionEntry& entry : fileActions_)
    if (entry.kind == request.actionKind && entry.handlerValue == request.handlerValue) return 1;
  return 0;
}

int SimMessenger::GetPendingRequest(const WCHAR* text,
                                    ns_kavo_messager::PendingRequestRecord& record) {
  if (!text) return 0;
  // Links come before GIFs, and the first of two equal links wins. `record` is left as it was when
  // the answer is 0.
  for (const SimPendingLinkData& link : pendingLinks_) {
    if (link.link != text) continue;
    record = link.record;
    return 1;
  }
  // A GIF the messenger holds a record of is ready to be sent by its id: its full file
  // first, its preview as the second choice.
  auto gif = gifs_.find(text);
  // A GIF counts once RequestGiphyInfo has set `known`; until then its id is answered like an
  // unknown text.
  if (gif == gifs_.end() || !gif->second.known) return 0;
  record = {};
  record.earlierText = gif->second.record.variantPaths[1];
  record.laterText = gif->second.record.variantPaths[0];
  return 1;
}

bool SimMessenger::DescribeRequestTarget(const WCHAR* requestId, std::u16string& secondId) {
  secondId.clear();
  ns_kavo_messager::PendingRequestRecord record;
  // A null id ends here as well, since GetPendingRequest answers 0 for it. `secondId` was cleared
  // above and so never keeps an old value on failure.
  if (!GetPendingRequest(requestId, record)) return false;
  secondId = record.laterText;
  return true;
}

int SimMessenger::RunPendingRequest(const WCHAR* text, int& flag) {
  calls_.Add("RunPendingRequest", text ? text : u"", flag);
  if (!text) return 0;
  // `laterRuns` counts for flag 1 unless it is negative. With runs 3 and laterRuns 7, flag 1
  // answers 7 and flag 0 answers 3; with laterRuns -1, both answer 3. GIF ids are not looked up
  // here, and `flag` is read but not changed.
  for (const SimPendingLinkData& link : pendingLinks_)
    if (link.link == text) return flag == 1 && link.laterRuns >= 0 ? link.laterRuns : link.runs;
  return 0;
}

}  // namespace sim
