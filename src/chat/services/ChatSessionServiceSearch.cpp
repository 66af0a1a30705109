// The messenger's message and file searches for the search views, and people's names
// joined into one line for headers and notices.

#include "chat/ResourceIds.h"
#include "chat/input/ChatFileNames.h"
#include "chat/services/ChatNameOrdering.h"
#include "chat/services/ChatSessionService.h"
#include "host/ContentSearchRequest.h"
#include "host/IKavoMessenger.h"
#include "module/ResourceText.h"

namespace {

using ns_kavo_messager::ContentSearchRequest;
using ns_kavo_messager::IdList;
using ns_kavo_messager::IKavoMessenger;

// The longest keyword the messenger takes, in UTF-16 units.
constexpr int kKeywordLimit = 256;

// The messenger's search bits.
constexpr uint64_t kSearchStart = 12;
constexpr uint64_t kSearchOneSessionAll = 1032;
constexpr uint64_t kSearchOneSessionNarrow = 8;
constexpr uint64_t kSearchFirstAdd = 2;
constexpr uint64_t kSearchWithExtra = 0x200;
constexpr uint64_t kSearchWithoutExtra = 0x100;
constexpr uint64_t kFileSearch = 0x50;

// The first kKeywordLimit units, never half a character.
std::u16string CutKeyword(const Vrel::CStringW& keyword) {
  return std::u16string(module_res::TextHead(keyword, kKeywordLimit).GetString());
}

}  // namespace

int CChatSessionService::SearchMessages(const Vrel::CStringW& keyword, int first, int second,
                                        int third, const SessionIdList& ids,
                                        const IdList& callerIds, int restrict,
                                        const IdList& extraIds, int valueA, int valueB) {
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger || keyword.IsEmpty()) return 0;
  ContentSearchRequest request;
  request.callerIds = callerIds;
  for (const Vrel::CStringW& id : ids) {
    if (messenger->GetGroupById(id)) request.groupIds.emplace_back(id.GetString());
    else request.peopleIds.emplace_back(id.GetString());
  }
  request.keyword = CutKeyword(keyword);
  uint64_t flags = kSearchStart;
  if (second == 1) flags = third == 0 ? kSearchOneSessionAll : kSearchOneSessionNarrow;
  if (first == 1) flags += kSearchFirstAdd;
  if (!restrict) {
    if (!extraIds.empty()) {
      flags += kSearchWithExtra;
      request.extraIds = extraIds;
    } else {
      flags += kSearchWithoutExtra;
    }
  }
  request.flags = flags;
  std::u16string requestId;
  return messenger->StartContentSearch(request, valueA, valueB, requestId);
}

int CChatSessionService::SearchNoop(const ContentSearchRequest&) { return 0; }

int CChatSessionService::SearchFiles(const Vrel::CStringW& keyword, int, const IdList& groupIds,
                                     const IdList& peopleIds, int valueA, int valueB,
                                     Vrel::CStringW& requestId) {
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger) return 0;
  ContentSearchRequest request;
  request.groupIds = groupIds;
  request.peopleIds = peopleIds;
  request.keyword = CutKeyword(keyword);
  request.flags = kFileSearch;
  std::u16string id;
  const int answer = messenger->StartContentSearch(request, valueA, valueB, id);
  if (!id.empty()) requestId = id.c_str();
  return answer;
}

void CChatSessionService::JoinNamesShort(Vrel::CStringW& text, const SessionIdList& jids) {
  const bool shortened = jids.size() > 3;
  // The separator goes between names, so a skipped empty id first leaves no ", " in front.
  bool appended = false;
  for (size_t i = 0; i < jids.size(); ++i) {
    if (shortened && i > 1) break;
    if (jids[i].IsEmpty()) continue;
    Vrel::CStringW name;
    int isSelf = 0;
    // Someone the messenger does not know is shown by id rather than as a blank.
    if (!GetScreenNameByJid(jids[i], name, isSelf) || name.IsEmpty()) name = jids[i];
    if (appended) text += u", ";
    text += name;
    appended = true;
  }
  if (shortened) text += module_res::Text(chat_res::kStringMoreNames);
}

void CChatSessionService::JoinNames(Vrel::CStringW& text, const SessionIdList& jids,
                                    const SessionIdList& emails) {
  if (jids.empty()) return;
  if (jids.size() >= 3 || emails.empty()) {
    JoinNamesShort(text, jids);
    return;
  }
  const Vrel::CStringW more = module_res::Text(chat_res::kStringMoreNames);
  const Vrel::CStringW first = MaskEmailAddress(emails[0]);
  auto nameOf = [this](const Vrel::CStringW& jid, int& isSelf) {
    Vrel::CStringW name;
    isSelf = 0;
    if (!GetScreenNameByJid(jid, name, isSelf) || name.IsEmpty()) name = jid;
    return name;
  };
  int isSelf = 0;
  if (jids.size() == 1) {
    text += nameOf(jids[0], isSelf);
    if (emails.size() == 1) {
      text += u" & ";
      text += first;
    } else if (emails.size() == 2) {
      text += u", ";
      text += first;
      text += u" & ";
      text += MaskEmailAddress(emails[1]);
    } else {
      text += u", ";
      text += first;
      text += more;
    }
    return;
  }
  int firstSelf = 0, secondSelf = 0;
  const Vrel::CStringW nameA = nameOf(jids[0], firstSelf);
  const Vrel::CStringW nameB = nameOf(jids[1], secondSelf);
  if (firstSelf == secondSelf) {
    // Neither (or both) the user's own: the two names, then the addresses as for one.
    text += nameA;
    text += u", ";
    text += nameB;
    text += u", ";
    text += first;
    if (emails.size() > 1) text += more;
    return;
  }
  const Vrel::CStringW& own = firstSelf ? nameA : nameB;
  const Vrel::CStringW& other = firstSelf ? nameB : nameA;
  text += other;
  text += u", ";
  text += first;
  if (emails.size() == 1) {
    text += u" & ";
    text += own;
  } else {
    text += more;
  }
}
