/*
 * Builds the markup of system notices and hands a finished notice to the messenger, the open page
 * and the chat list. The format functions only write text; it reaches InsertLocalNotice in a
 * LocalNotice, which is then stored, placed and followed by a refresh, in that order. IsMyId
 * settles whether the signed-in user is meant, for both ActorNameMarkup and FormatMemberList. No
 * state is kept between calls: messenger, services and chat manager are fetched each time and may
 * be null.
 */
#include "chat/services/ChatNoticeFormat.h"

#include <algorithm>
#include <string_view>

#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "chat/messages/ISessionHost.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "vadorar/Time.h"

using namespace chat_res;
using module_res::MarkupEscaped;
using module_res::Text;
using ns_kavo_messager::GroupMemberEntry;

namespace chat_notice {

namespace {

Vrel::CStringW Escaped(const std::u16string& text) {
  return MarkupEscaped(Vrel::CStringW(text.c_str()));
}

}  // namespace

bool IsMyId(const WCHAR* jid) {
  if (!jid || !*jid) return false;
  ISessionService* sessions = GetSessionService();
  if (!sessions) return false;
  const Vrel::CStringW mine = sessions->GetMyJid();
  // While the user's own JID is empty, no id counts as the user's.
  return !mine.IsEmpty() && mine.CompareNoCase(jid) == 0;
}

Vrel::CStringW ActorNameMarkup(const WCHAR* actorId, const WCHAR* actorName) {
  if (IsMyId(actorId)) return Text(kStringNoticeYou);
  const Vrel::CStringW name(actorName ? actorName : u"");
  const Vrel::CStringW escaped = MarkupEscaped(name);
  Vrel::CStringW out(u"{b}");
  // An escape equal to the name means that nothing in it had to change: "Ann" becomes
  // {b}{r}Ann{/r}{/b}.
  if (escaped == name) {
    // A plain name goes raw as it is.
    out += u"{r}";
    out += name;
    out += u"{/r}";
  } else {
    // The escape is a raw section of its own, with any "{/r}" of the name made harmless; a
    // second raw wrap would end at the name's first "{/r}".
    out += escaped;
  }
  out += u"{/b}";
  return out;
}

bool StoreLocalNotice(const LocalNotice& notice) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  return messenger && messenger->AddLocalSystemMessage(
                          notice.sessionId.GetString(), notice.secondId.GetString(),
                          notice.text.GetString(), notice.time, notice.kind, 1,
                          notice.messageId.GetString(), notice.valueA, notice.valueB);
}

// The record carries only what a page draws; secondId, valueA and valueB go to the messenger
// alone. The kind keeps the record's default unless kindInRecord is set.
ChatMessageInfo NoticeRecord(const LocalNotice& notice) {
  ChatMessageInfo record;
  record.sessionId = notice.sessionId;
  record.messageId = notice.messageId;
  record.bodyText = notice.text;
  record.sendTime = Vrel::Time::ToTimeT(notice.time);
  if (notice.kindInRecord) record.kind = static_cast<UINT>(notice.kind);
  record.isSpecialKind = 1;
  record.specialKindSeen = 1;
  return record;
}

bool InsertLocalNotice(const LocalNotice& notice) {
  // The store call must stay on the left of the &&: it has to run for every notice, while its
  // failure stops only those with testAnswer.
  if (!StoreLocalNotice(notice) && notice.testAnswer) return false;
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (!chat) return false;
  if (!notice.skipPlacement) {
    if (ISessionHost* host = chat->GetSessionHost(notice.sessionId.GetString())) {
      // Clearing comes before adding, or the new notice would be wiped with the old messages.
      if (notice.resetPage) host->ClearMessages();
      host->AddMessage(NoticeRecord(notice));
    } else {
      chat->AddSessionToChatList(notice.sessionId.GetString(), 0);
    }
  }
  if (notice.refreshCode != 0)
    chat->NotifySessionChanged(notice.sessionId.GetString(), notice.refreshCode);
  // True means that the chat manager was reached. It does not prove that the notice was stored
  // unless testAnswer was set, and with skipPlacement no page or chat list was touched.
  return true;
}

void FormatMemberList(bool ownFirst, int limit, const std::vector<GroupMemberEntry>& members,
                      int total, Vrel::CStringW& out) {
  out.Empty();
  std::vector<Vrel::CStringW> names;
  bool ownWalked = false;
  // A limit of 0 or less walks nobody; cast to size_t, a negative limit would turn into a huge
  // count.
  const size_t walk = limit > 0 ? std::min(members.size(), static_cast<size_t>(limit)) : 0;
  for (size_t i = 0; i < walk; ++i) {
    if (IsMyId(members[i].jid.c_str())) {
      // Inserted at the front wherever the user stands in the list; a second entry for the user is
      // passed over.
      if (!ownWalked) names.insert(names.begin(), Text(kStringNoticeMemberYou));
      ownWalked = true;
    } else {
      names.push_back(Escaped(members[i].name));
    }
  }
  // The user was beyond the walked part, so the last name gives up its place to keep the count:
  // with limit 3 and A, B, C, user, the list becomes You, A, B.
  if (ownFirst && !ownWalked && !names.empty()) {
    names.pop_back();
    names.insert(names.begin(), Text(kStringNoticeMemberYou));
  }
  if (names.empty()) return;
  if (names.size() == 1) {
    out = names.front();
    return;
  }
  Vrel::CStringW head;
  for (size_t i = 0; i + 1 < names.size(); ++i) {
    if (i > 0) head += u", ";
    head += names[i];
  }
  const int shown = static_cast<int>(names.size());
  Vrel::CStringW last = names.back();
  // The last shown name is replaced by the count and so is counted in it: with total 10 and 3
  // names, head keeps 2 and the count is 10 - 3 + 1 = 8.
  if (total > shown) last = module_res::Formatted(kStringNameListOthers, total - shown + 1);
  // The names go in after the template's own placeholders are found, so a name that reads
  // "%b" stays a name.
  Vrel::CStringW templ = Text(kStringNameListTail);
  Vrel::CStringW result;
  const std::u16string_view view(templ.GetString(), static_cast<size_t>(templ.GetLength()));
  for (size_t i = 0; i < view.size(); ++i) {
    // Only %a and %b are placeholders; any other percent sign, also one at the very end, is copied
    // as it is. The extra step of i skips the letter.
    if (view[i] == u'%' && i + 1 < view.size() && (view[i + 1] == u'a' || view[i + 1] == u'b')) {
      result += view[i + 1] == u'a' ? head : last;
      ++i;
    } else {
      result += static_cast<WCHAR>(view[i]);
    }
  }
  out = result;
}

void FormatSpecialActorName(const WCHAR* actorId, const WCHAR* actorName, Vrel::CStringW& out) {
  CChatSessionService* sessions = GetChatSessionService();
  // A null id is asked as an empty one, and without the service the name counts as showable.
  const bool hidden = sessions && sessions->IsBuddyFlagD(actorId ? actorId : u"");
  if (!hidden && actorName && *actorName) {
    out = module_res::Formatted(kStringSpecialActorNamed,
                                MarkupEscaped(Vrel::CStringW(actorName)).GetString());
  } else {
    out = Text(kStringSpecialActor);
  }
}

// Appends to out and does not clear it, unlike FormatMemberList. With no members, no messenger or
// no known member, out stays as it was.
void FormatMemberSentence(int noticeKind, const std::vector<GroupMemberEntry>& members,
                          int memberType, Vrel::CStringW& out, bool firstFlag, bool secondFlag) {
  if (members.empty()) return;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger) return;
  Vrel::CStringW names;
  for (const GroupMemberEntry& member : members) {
    ns_kavo_messager::IMessengerBuddy* buddy = messenger->GetBuddyWithJid(member.jid.c_str(), 0, 0);
    if (!buddy) continue;
    // Joined only between names that were found, so an unknown last member leaves no
    // trailing separator.
    if (!names.IsEmpty()) names += u", ";
    const WCHAR* screenName = buddy->GetScreenName();
    names += MarkupEscaped(Vrel::CStringW(screenName ? screenName : u""));
  }
  if (names.IsEmpty()) return;
  out += names;
  if (noticeKind != 20 && noticeKind != 21) return;
  // Counts the entries handed in, including those the messenger does not know.
  const bool several = members.size() > 1;
  // Adds a second line on the history guests can see. Only secondFlag decides it; the text without
  // history is the same for one guest or several.
  auto guestHistory = [&] {
    out += u"\r\n";
    if (secondFlag) out += Text(several ? kStringGuestsHistory : kStringGuestHistory);
    else out += Text(kStringGuestsNoHistory);
  };
  // firstFlag matters only for type 1 and secondFlag only for 2, 4 and 5. Types without a case of
  // their own, such as 3, take the plain added text.
  switch (memberType) {
    case 1: out += Text(firstFlag ? kStringMemberJoinedAgain : kStringMemberJoined); break;
    case 2:
      out += Text(several ? kStringMembersGuests : kStringMemberGuest);
      guestHistory();
      break;
    case 4:
    case 5:
      out += Text(several ? kStringMembersExternal : kStringMemberExternal);
      guestHistory();
      break;
    default: out += Text(several ? kStringMembersAdded : kStringMemberAdded); break;
  }
}

}  // namespace chat_notice
