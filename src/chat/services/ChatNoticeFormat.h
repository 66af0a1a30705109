#pragma once
// Notices the chat services compose themselves and store in a chat as local system
// messages: a pin, a new group, a changed setting, members who joined or left. The helpers
// here build the shared parts of their texts (names and lists of names) and store a notice
// the one common way. Every text that comes from another user passes through
// module_res::MarkupEscaped before it goes into the notice's markup.

#include <cstdint>
#include <vector>

#include "host/MessengerRecords.h"
#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

struct ChatMessageInfo;

namespace chat_notice {

// What InsertLocalNotice stores and shows. Times are the common library's time values
// (microseconds since 1970).
struct LocalNotice {
  Vrel::CStringW sessionId;
  Vrel::CStringW secondId;
  Vrel::CStringW text;
  int64_t time = 0;
  int kind = 0;
  Vrel::CStringW messageId;
  int64_t valueA = 0;
  int64_t valueB = 0;
  // Stop when the messenger did not store the notice.
  bool testAnswer = false;
  // Whether the page's record carries the kind.
  bool kindInRecord = false;
  // 0: no refresh of the session's row afterwards.
  int refreshCode = 0;
  // Clear the open page before the notice goes on it (a chat that was reset).
  bool resetPage = false;
  // Leave out the page and chat-list steps (the caller puts the session forward itself).
  bool skipPlacement = false;
};

// The kind of the notice that the user joined a group or a channel, with the group's join
// text.
constexpr int kChannelJoinedKind = 27;

// Stores the notice through the messenger as a local system message; false without a
// messenger or when the messenger refused it.
bool StoreLocalNotice(const LocalNotice& notice);

// The notice as a page shows it, marked as a system notice.
ChatMessageInfo NoticeRecord(const LocalNotice& notice);

// Stores the notice through the messenger (skipped without one), then hands it to the
// session's open page, or, without a page, puts the session into the chat list; then the
// refresh. Answers false when nothing was shown.
bool InsertLocalNotice(const LocalNotice& notice);

// Whether the id is the signed-in user's (no case; never for an empty id).
bool IsMyId(const WCHAR* jid);

// The actor's name as a notice shows it: "You" (without markup) for the user, else the
// escaped display name in bold.
Vrel::CStringW ActorNameMarkup(const WCHAR* actorId, const WCHAR* actorName);

// Up to `limit` names of `members` in order, the user's own as "You" and first; with
// `ownFirst` the user leads even when not among the first `limit` (the caller sets it only
// when the user is a member). Several names end in "... and <last>", the last place
// counting the members left out when `total` exceeds the names shown. Names are escaped.
void FormatMemberList(bool ownFirst, int limit,
                      const std::vector<ns_kavo_messager::GroupMemberEntry>& members, int total,
                      Vrel::CStringW& out);

// The screen names of the members the messenger knows, joined with ", " (a member it does
// not know adds neither name nor separator), and for the notice kinds 20 and 21 a closing
// part chosen by the member type and the flags. Empty when no member is known.
void FormatMemberSentence(int noticeKind,
                          const std::vector<ns_kavo_messager::GroupMemberEntry>& members,
                          int memberType, Vrel::CStringW& out, bool firstFlag, bool secondFlag);

// An actor acting on behalf of the organization: "The administrator <name>", or
// "An administrator" without a name or for an actor whose name is not to be shown.
void FormatSpecialActorName(const WCHAR* actorId, const WCHAR* actorName, Vrel::CStringW& out);

// Joins two 32-bit halves (low, high) into the 64-bit value a record carries in two parts.
inline int64_t JoinHalves(int low, int high) {
  return static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(high)) << 32) |
                              static_cast<uint32_t>(low));
}

}  // namespace chat_notice
