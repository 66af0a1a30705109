#include "chat/services/GroupSessionOrder.h"

#include <string>

#include "host/IMessengerGroup.h"
#include "host/IMessengerSession.h"
#include "win32/WideCrt.h"

namespace {

std::u16string GroupName(ns_kavo_messager::IMessengerSession* session) {
  ns_kavo_messager::IMessengerGroup* group = session->GetGroup();
  if (!group) return {};
  const WCHAR* name = group->GetGroupName();
  if (name && *name) return name;
  const WCHAR* fallback = group->GetFallbackName();
  return fallback ? fallback : u"";
}

std::u16string SecondText(ns_kavo_messager::IMessengerSession* session) {
  std::u16string text;
  if (!session->QuerySecondText(text)) text.clear();
  return text;
}

}  // namespace

bool CompareGroupSessions(ns_kavo_messager::IMessengerSession* a,
                          ns_kavo_messager::IMessengerSession* b) {
  if (!a || !b) return false;
  const int byName = _wcsicmp(GroupName(a).c_str(), GroupName(b).c_str());
  if (byName != 0) return byName < 0;
  return _wcsicmp(SecondText(a).c_str(), SecondText(b).c_str()) < 0;
}
