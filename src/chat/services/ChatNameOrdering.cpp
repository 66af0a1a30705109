/*
 * Decides which of two buddies, members or sessions comes first, and splits search keywords into
 * words. Session ids and JIDs are looked up again at each comparison, so nothing is remembered
 * here except a member's name, which fillName writes into the member itself. The buddy tests share
 * one choice of name, BuddySortNameText. The session test runs from oldest to newest, and
 * MoveLatestSessionFirst uses it to find the maximum. A missing messenger or an unknown id leads
 * to a null object or a time of 0.
 */
#include "chat/services/ChatNameOrdering.h"

#include <algorithm>

#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "win32/CaseMap.h"

namespace {

using ns_kavo_messager::IKavoMessenger;
using ns_kavo_messager::IMessengerBuddy;
using ns_kavo_messager::IMessengerMessage;
using ns_kavo_messager::IMessengerSession;

bool IsSet(const WCHAR* text) { return text && *text; }

// The view borrows the string's buffer, so it may be used only while that string lives.
std::u16string_view View(const Vrel::CStringW& text) {
  return std::u16string_view(text.GetString(), static_cast<size_t>(text.GetLength()));
}

IMessengerBuddy* Direct(IKavoMessenger* messenger, const WCHAR* jid) {
  return messenger && IsSet(jid) ? messenger->GetBuddyWithJid(jid, 0, 0) : nullptr;
}

IMessengerMessage* LastMessageOf(IKavoMessenger* messenger, const WCHAR* sessionId) {
  IMessengerSession* session =
      messenger && IsSet(sessionId) ? messenger->GetSessionById(sessionId) : nullptr;
  return session ? session->GetLastMessage() : nullptr;
}

// Without a messenger, session or last message the time is 0, so such buddies tie with each other
// and are ordered by name.
LONGLONG LastMessageTime(IKavoMessenger* messenger, const WCHAR* sessionId) {
  IMessengerMessage* last = LastMessageOf(messenger, sessionId);
  return last ? last->GetServerTime() : 0;
}

}  // namespace

const WCHAR* BuddySortNameText(const IMessengerBuddy* buddy) {
  if (!buddy) return u"";
  if (IsSet(buddy->GetScreenName())) return buddy->GetScreenName();
  if (IsSet(buddy->GetSecondName())) return buddy->GetSecondName();
  const WCHAR* jid = buddy->GetJid();
  return jid ? jid : u"";
}

Vrel::CStringW BuddySortName(const IMessengerBuddy* buddy) {
  return Vrel::CStringW(BuddySortNameText(buddy));
}

bool CompareBuddiesByName(const IMessengerBuddy* a, const IMessengerBuddy* b) {
  // A missing buddy sorts after every buddy: were it equal to each, two buddies in order
  // would both equal it, which no sort may be given.
  if (!a || !b) return a && !b;
  // The temporary strings live until the end of this full expression, so both views stay valid
  // during the comparison. Keeping a view in a variable would leave it dangling.
  return pt::CompareNoCase(View(BuddySortName(a)), View(BuddySortName(b))) < 0;
}

// An id that is empty or not found becomes a missing buddy and sorts last by the rule above.
bool CompareJidsByName(IKavoMessenger* messenger, const WCHAR* a, const WCHAR* b) {
  return CompareBuddiesByName(Direct(messenger, a), Direct(messenger, b));
}

bool CompareBuddiesByRecency(IKavoMessenger* messenger, const IMessengerBuddy* a,
                             const IMessengerBuddy* b) {
  if (!a || !b) return false;
  const LONGLONG timeA = LastMessageTime(messenger, a->GetJid());
  const LONGLONG timeB = LastMessageTime(messenger, b->GetJid());
  // The greater time wins, which puts the newest first: 500 comes before 300, while 0 and 0 fall
  // through to the names.
  if (timeA != timeB) return timeA > timeB;
  return CompareBuddiesByName(a, b);
}

// Two empty texts give false both ways and so count as equal, as a strict ordering needs.
bool CompareNonEmptyTexts(const Vrel::CStringW& a, const Vrel::CStringW& b) {
  // An empty text sorts after every other, for the same reason as a missing buddy.
  if (a.IsEmpty() || b.IsEmpty()) return !a.IsEmpty() && b.IsEmpty();
  return pt::CompareNoCase(View(a), View(b)) < 0;
}

bool CompareMembersByName(SessionMember& a, SessionMember& b) {
  // The members are not const because a missing name is filled in place. Later comparisons find it
  // there; a name that stays empty is asked for again each time.
  for (SessionMember* member : {&a, &b})
    if (member->name.IsEmpty() && member->fillName) member->fillName(*member);
  const int byName = pt::CompareNoCase(View(a.name), View(b.name));
  // Names that differ only in case count as equal here, so the id settles a repeatable order. The
  // ids are compared by code unit, with case.
  if (byName != 0) return byName < 0;
  return View(a.id) < View(b.id);
}

bool CompareSessionsByLastMessage(IKavoMessenger* messenger, const WCHAR* a, const WCHAR* b) {
  IMessengerSession* sessionA = messenger && IsSet(a) ? messenger->GetSessionById(a) : nullptr;
  IMessengerSession* sessionB = messenger && IsSet(b) ? messenger->GetSessionById(b) : nullptr;
  // Two missing sessions are equal, so true needs the other one to exist. The messages below
  // follow the same pattern, giving the order: no session, session without a message, then by
  // time.
  if (!sessionA) return sessionB != nullptr;
  if (!sessionB) return false;
  IMessengerMessage* lastA = sessionA->GetLastMessage();
  IMessengerMessage* lastB = sessionB->GetLastMessage();
  if (!lastA) return lastB != nullptr;
  if (!lastB) return false;
  return lastA->GetServerTime() < lastB->GetServerTime();
}

void MoveLatestSessionFirst(IKavoMessenger* messenger, SessionIdList& ids) {
  if (ids.size() < 2) return;
  size_t latest = 0;
  for (size_t i = 1; i < ids.size(); ++i)
    if (CompareSessionsByLastMessage(messenger, ids[latest], ids[i])) latest = i;
  if (latest == 0) return;
  // Rotates just the part up to and including the latest: with latest = 2, s1 s2 s3 s4 becomes s3
  // s1 s2 s4, and ids behind it are not touched.
  std::rotate(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(latest),
              ids.begin() + static_cast<std::ptrdiff_t>(latest) + 1);
}

// Words are added to what the vector already holds; it is not cleared.
void SplitKeywordWords(const Vrel::CStringW& keyword, std::vector<std::u16string>& words) {
  const std::u16string lower = pt::LowerCase(View(keyword));
  size_t start = 0;
  // "Anna  Lee" with two spaces has length 9: the parts are "anna" (0 to 4), an empty one at 5
  // that is dropped, and "lee" (6 to 9). Then start is 10 and the loop ends. A start equal to the
  // length is still valid for substr and gives an empty part.
  while (start <= lower.size()) {
    size_t end = lower.find(u' ', start);
    if (end == std::u16string::npos) end = lower.size();
    Vrel::CStringW part(lower.substr(start, end - start).c_str());
    part.Trim();
    if (!part.IsEmpty()) words.emplace_back(part.GetString());
    start = end + 1;
  }
}
