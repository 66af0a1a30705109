// The messenger's session commands, contact-request answers, meeting starts from chat,
// command-carrying buddies and share replays. Each answers at once, as the server's first
// reply would, and is logged with its arguments.

#include "sim/messenger/SimMessenger.h"

#include <algorithm>
#include <string>

#include "win32/Utf.h"

namespace sim {

using ns_kavo_messager::IMessengerBuddy;

// The sum makes the result depend on each argument: 1, 2, 3, 4, 5, 6 give 21. It cannot show their
// order, but the log entry does.
int SimMessenger::QueryValuesD(int a, int b, int c, int d, int e, int f) {
  calls_.Add("QueryValuesD", a, b, c, d, e, f);
  return a + b + c + d + e + f;
}

int SimMessenger::QueryValuesE(int a, int b, int c, int d) {
  calls_.Add("QueryValuesE", a, b, c, d);
  return a + b + c + d;
}

// The command is not carried out. The result only says whether the session is known and holds that
// message; an unknown session gives 0 before Find is reached.
int SimMessenger::RunMessageCommand(const WCHAR* sessionId, const WCHAR* messageId, int c, int d,
                                    const WCHAR* fallbackText, int e) {
  calls_.Add("RunMessageCommand", pt::WideString(sessionId), pt::WideString(messageId), c, d,
             pt::WideString(fallbackText), e);
  SimSession* session = FindSimSession(pt::WideString(sessionId));
  return session && session->Find(pt::WideString(messageId)) ? 1 : 0;
}

// Answers by the same lookup as RunMessageCommand; value, code and extra reach the log but do not
// change the result.
int SimMessenger::RunMessageOperation(const WCHAR* sessionId, const WCHAR* messageId,
                                      LONGLONG value, int code, int extra) {
  calls_.Add("RunMessageOperation", pt::WideString(sessionId), pt::WideString(messageId), value,
             code, extra);
  SimSession* session = FindSimSession(pt::WideString(sessionId));
  return session && session->Find(pt::WideString(messageId)) ? 1 : 0;
}

int SimMessenger::QueryValuesG(int a, int b) {
  calls_.Add("QueryValuesG", a, b);
  return a + b;
}

int SimMessenger::QueryValueH(int a) {
  calls_.Add("QueryValueH", a);
  return a;
}

int SimMessenger::QueryValuesI(int a, int b) {
  calls_.Add("QueryValuesI", a, b);
  return a + b;
}

int SimMessenger::AnswerContactRequest(const WCHAR* jid, const WCHAR* textA, const WCHAR* textB,
                                       const ns_kavo_messager::tagContactRequestNames& names) {
  calls_.Add("AnswerContactRequest", pt::WideString(jid), pt::WideString(textA),
             pt::WideString(textB), names.name, names.secondName);
  // An unknown JID gets 0 and leaves answeredRequests_ as it was. There is no test for repeats, so
  // answering one JID twice records it twice.
  if (!FindBuddy(pt::WideString(jid))) return 0;
  answeredRequests_.push_back(pt::WideString(jid));
  return 1;
}

int SimMessenger::StartSessionMeeting(const WCHAR* groupId, const WCHAR* sessionId, int a, int b,
                                      int mode) {
  calls_.Add("StartSessionMeeting", pt::WideString(groupId), pt::WideString(sessionId), a, b, mode);
  // The result is held ready in meetingStartResult_ and does not depend on the arguments.
  return meetingStartResult_;
}

void SimMessenger::GetCloudUploadUrl(int source, const WCHAR* sessionId, const WCHAR* threadId,
                                     std::u16string& address) {
  calls_.Add("GetCloudUploadUrl", source, pt::WideString(sessionId), pt::WideString(threadId));
  // A configured address replaces the built one whole; the arguments then show only in the log.
  if (cloudUploadUrl_) {
    address = *cloudUploadUrl_;
    return;
  }
  // Source 2, session s1 and thread t1 give a path and query of "/upload/2?session=s1&thread=t1".
  address = u"https://cloud.sim.local/upload/" + pt::Utf8ToUtf16(std::to_string(source)) +
            u"?session=" + pt::WideString(sessionId) + u"&thread=" + pt::WideString(threadId);
}

// The id may be a buddy's own JID or a group's key. The list is emptied first, and the pointers
// put in it still belong to buddies_.
void SimMessenger::GetCommandBuddies(const WCHAR* id, std::vector<IMessengerBuddy*>& buddies) {
  buddies.clear();
  const std::u16string key = pt::WideString(id);
  const SimSession* group = FindGroup(key.c_str());
  for (const auto& [jid, buddy] : buddies_) {
    if (buddy->commandPrefix.empty()) continue;
    // When the id names no group, member stays false and the JID comparison alone decides.
    const bool member = group && std::find(group->members.begin(), group->members.end(), jid) !=
                                     group->members.end();
    if (jid == key || member) buddies.push_back(buddy.get());
  }
}

int SimMessenger::ReplayShare(const ns_kavo_messager::tagShareReplayRecord& record,
                              std::u16string& text) {
  calls_.Add("ReplayShare", record.sessionId, record.messageId, record.sourceText);
  // The text is set even for an unknown session; only the return value tells the two cases apart.
  text = u"replayed";
  return FindSimSession(record.sessionId) ? 1 : 0;
}

}  // namespace sim
