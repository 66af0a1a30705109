#pragma once
// The orderings the chat views sort buddies, members and sessions with, each a strict test
// whether a comes before b; names compare without case. Also the keyword split of the
// member searches and the masked form of an invited address.

#include <functional>
#include <string>
#include <vector>

#include "chat/services/ISessionService.h"
#include "vadorar/StringT.h"

// A session member as the member lists keep it: the name may be missing until asked for.
struct SessionMember {
  Vrel::CStringW id;
  Vrel::CStringW name;
  // Fills the name when it is empty (may leave it empty).
  std::function<void(SessionMember&)> fillName;
};

// Screen name, else second name field, else JID; a missing buddy after every buddy.
bool CompareBuddiesByName(const ns_kavo_messager::IMessengerBuddy* a,
                          const ns_kavo_messager::IMessengerBuddy* b);
// Both looked up with the messenger's direct lookup, then compared by name.
bool CompareJidsByName(ns_kavo_messager::IKavoMessenger* messenger, const WCHAR* a, const WCHAR* b);
// Newer last message of the one-to-one session first; equal times by name.
bool CompareBuddiesByRecency(ns_kavo_messager::IKavoMessenger* messenger,
                             const ns_kavo_messager::IMessengerBuddy* a,
                             const ns_kavo_messager::IMessengerBuddy* b);
// Without case; an empty text after every other.
bool CompareNonEmptyTexts(const Vrel::CStringW& a, const Vrel::CStringW& b);
// By name (filled on demand), then by id.
bool CompareMembersByName(SessionMember& a, SessionMember& b);
// Older last message first; a missing session or last message counts as the oldest.
bool CompareSessionsByLastMessage(ns_kavo_messager::IKavoMessenger* messenger, const WCHAR* a,
                                  const WCHAR* b);
// Moves the session with the newest last message (the first of equal ones) to the front,
// the others keeping their order.
void MoveLatestSessionFirst(ns_kavo_messager::IKavoMessenger* messenger, SessionIdList& ids);
// The keyword lower-cased and split at spaces; trimmed, non-empty parts appended in order.
void SplitKeywordWords(const Vrel::CStringW& keyword, std::vector<std::u16string>& words);

// The name a buddy sorts by: screen name, else second name field, else JID.
Vrel::CStringW BuddySortName(const ns_kavo_messager::IMessengerBuddy* buddy);
// The same name as the buddy holds it, without a copy (empty for no buddy).
const WCHAR* BuddySortNameText(const ns_kavo_messager::IMessengerBuddy* buddy);
