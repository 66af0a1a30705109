// The conference face's calls of the chat services: bringing the conference back, its
// state, a command and a query by text, and a meeting started in a chat session.

#include "sim/SimConfModule.h"

#include <string>

#include "win32/Utf.h"

namespace sim {

namespace {
std::u16string NumberText(long long value) { return pt::Utf8ToUtf16(std::to_string(value)); }
}  // namespace

void SimConfModule::ReturnToConf(const WCHAR* text, const WCHAR* reason) {
  requests_.push_back({"ReturnToConf", pt::WideString(text), pt::WideString(reason)});
}

void SimConfModule::QueryConfState(UINT& state, LONGLONG& time) {
  state = hasConfState_ ? confState_ : static_cast<UINT>(meetingState_);
  time = confTime_;
}

int SimConfModule::RunConfCommand(const WCHAR* text) {
  requests_.push_back({"RunConfCommand", pt::WideString(text), u""});
  return pt::WideString(text).empty() ? 0 : 1;
}

BOOL SimConfModule::QueryConfText(const WCHAR* text, int flag) {
  requests_.push_back({"QueryConfText", pt::WideString(text), NumberText(flag)});
  return pt::WideString(text).empty() ? FALSE : TRUE;
}

int SimConfModule::StartSessionMeeting(const WCHAR* sessionId,
                                       const std::vector<std::u16string>& members,
                                       const WCHAR* text, int a, int b, const WCHAR* startText,
                                       const WCHAR* text2, int flag) {
  std::u16string details = u"[";
  for (size_t i = 0; i < members.size(); ++i) details += (i ? u"," : u"") + members[i];
  details += u"]|" + pt::WideString(text) + u"|" + NumberText(a) + u"|" + NumberText(b) + u"|" +
             pt::WideString(startText) + u"|" + pt::WideString(text2) + u"|" + NumberText(flag);
  requests_.push_back({"StartSessionMeeting", pt::WideString(sessionId), details});
  return 1;
}

void SimConfModule::JoinRunningMeeting(const std::vector<std::u16string>& ids) {
  std::u16string joined;
  for (size_t i = 0; i < ids.size(); ++i) joined += (i ? u"," : u"") + ids[i];
  requests_.push_back({"JoinRunningMeeting", joined, u""});
}

}  // namespace sim
