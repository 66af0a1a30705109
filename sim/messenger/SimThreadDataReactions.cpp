// The thread-data service's emoji reactions: a store per message, answered at once, with
// the server's confirmations on the next pump.

#include <algorithm>

#include "sim/messenger/SimSession.h"
#include "sim/messenger/SimThreadDataService.h"
#include "vadorar/Time.h"
#include "win32/Utf.h"

namespace sim {

using ns_kavo_messager::ThreadDataUI;

namespace {

// Emoji reactions are kept per session id and message id, each emoji mapping to a list of jid and
// time pairs. A change is made only for a message its session holds; it edits the list, writes the
// new total to the message through CountReactions and then raises a ThreadDataUI event. Queries
// read the store directly, while refresh and sync calls hand out an id numbered from lastRequest_
// and answer through an event. The event callbacks capture their strings by value because they run
// after the call has returned.
std::u16string ReactionIdList(const ns_kavo_messager::IdList& ids) {
  std::u16string out = u"[";
  for (size_t i = 0; i < ids.size(); ++i) {
    if (i) out += u"|";
    out += ids[i];
  }
  return out + u"]";
}

}  // namespace

SimMessage* SimThreadDataService::FindSessionMessage(const std::u16string& sessionId,
                                                     const std::u16string& messageId) const {
  // An unset look-up function, an unknown session and an unknown message all give null, so callers
  // need only one check.
  SimSession* session = findSession_ ? findSession_(sessionId) : nullptr;
  return session ? session->Find(messageId) : nullptr;
}

void SimThreadDataService::CountReactions(const std::u16string& sessionId,
                                          const std::u16string& messageId) {
  SimMessage* message = FindSessionMessage(sessionId, messageId);
  if (!message) return;
  // The total is over all emojis, so three reactors on one and two on another make 5. Without a
  // store entry, 0 is written, which clears an older total.
  LONGLONG total = 0;
  auto found = reactions_.find({sessionId, messageId});
  if (found != reactions_.end())
    for (const auto& [emoji, reactors] : found->second.reactors)
      total += static_cast<LONGLONG>(reactors.size());
  message->SetEmojiReactionCount(total);
}

const ns_kavo_messager::EmojiReactorMap* SimThreadDataService::FindReactions(
    const std::u16string& sessionId, const std::u16string& messageId) const {
  auto found = reactions_.find({sessionId, messageId});
  // The pointer leads into the store itself, not to a copy, so later changes show through it.
  return found == reactions_.end() ? nullptr : &found->second.reactors;
}

int SimThreadDataService::NeedSyncEmojiCountInfo(const WCHAR* sessionId, const WCHAR* messageId) {
  auto found = reactions_.find({pt::WideString(sessionId), pt::WideString(messageId)});
  // A message with no entry has nothing to sync and gives 0.
  return found != reactions_.end() && found->second.stale ? 1 : 0;
}

bool SimThreadDataService::GetEmojiReactions(int, const WCHAR* sessionId, const WCHAR* messageId,
                                             ns_kavo_messager::EmojiReactionMap& reactions,
                                             std::u16string& text) {
  reactions.clear();
  text.clear();
  const ns_kavo_messager::EmojiReactorMap* store =
      FindReactions(pt::WideString(sessionId), pt::WideString(messageId));
  // False means no reactions were ever stored for the message. Once an entry exists the result is
  // true, even with an empty map after the last reaction was removed.
  if (!store) return false;
  for (const auto& [emoji, reactors] : *store) {
    if (reactors.empty()) continue;
    ns_kavo_messager::EmojiReactionInfo& info = reactions[emoji];
    info.emoji = emoji;
    info.count = static_cast<LONGLONG>(reactors.size());
    // The first entry seeds the minimum, so the earliest time is found whatever the order of the
    // list.
    info.firstTime = reactors.front().second;
    for (const auto& [jid, time] : reactors) {
      info.firstTime = std::min(info.firstTime, time);
      // With no jid set for the user, nothing is taken as the user's own reaction.
      if (!selfJid_.empty() && jid == selfJid_) info.own = 1;
    }
  }
  return true;
}

bool SimThreadDataService::GetEmojiReactionBuddies(int refresh, const WCHAR* sessionId,
                                                   const WCHAR* messageId, const WCHAR* emoji,
                                                   ns_kavo_messager::EmojiReactorMap& reactors,
                                                   std::u16string& requestId) {
  reactors.clear();
  requestId.clear();
  const std::u16string session = pt::WideString(sessionId);
  const std::u16string message = pt::WideString(messageId);
  const std::u16string key = pt::WideString(emoji);
  calls_.Add("GetEmojiReactionBuddies", refresh, session, message, key);
  const ns_kavo_messager::EmojiReactorMap* store = FindReactions(session, message);
  // A refresh leaves reactors empty: the caller gets a request id, waits for the event and then
  // asks again with refresh 0 to read the list.
  if (refresh != 0) {
    if (key.empty() || !FindSessionMessage(session, message)) return false;
    requestId = u"reactors-" + pt::Utf8ToUtf16(std::to_string(++lastRequest_));
    Raise("ThreadDataUI::OnThreadInfoChanged", [session, message, key](ThreadDataUI* ui) {
      ui->OnThreadInfoChanged(u"", session.c_str(), message.c_str(), key.c_str(), 1);
    });
    return true;
  }
  if (!store) return false;
  auto found = store->find(key);
  // An emoji without reactors leaves the output empty, yet the call still succeeds because the
  // message has a store.
  if (found != store->end() && !found->second.empty()) reactors[key] = found->second;
  return true;
}

void SimThreadDataService::RaiseCountsSynced(const std::u16string& sessionId,
                                             const std::u16string& messageId) {
  Raise("ThreadDataUI::OnCommentsChanged", [sessionId, messageId](ThreadDataUI* ui) {
    // The session id travels as a pointer cast to an integer. It points into the captured string,
    // so a receiver that needs it after the call must copy the text.
    ui->OnCommentsChanged(0, reinterpret_cast<INT_PTR>(sessionId.c_str()), {messageId}, 1);
  });
}

bool SimThreadDataService::ChangeOwnReaction(const char* op, const WCHAR* sessionId,
                                             const WCHAR* messageId, const WCHAR* emoji, bool add,
                                             std::u16string& requestId) {
  requestId.clear();
  const std::u16string session = pt::WideString(sessionId);
  const std::u16string message = pt::WideString(messageId);
  const std::u16string key = pt::WideString(emoji);
  calls_.Add(op, session, message, key);
  // These checks come before the store is indexed, since indexing creates an entry and a refused
  // call should leave none.
  if (key.empty() || selfJid_.empty() || !FindSessionMessage(session, message)) return false;
  ns_kavo_messager::EmojiReactorMap& store = reactions_[{session, message}].reactors;
  ns_kavo_messager::EmojiReactorList& list = store[key];
  auto mine = std::find_if(list.begin(), list.end(),
                           [this](const auto& entry) { return entry.first == selfJid_; });
  // Adding a reaction that is already there keeps its first time, and removing one that is absent
  // changes nothing; both still succeed and raise the event.
  if (add && mine == list.end()) list.emplace_back(selfJid_, Vrel::Time::NowMs());
  if (!add && mine != list.end()) list.erase(mine);
  // Looking up store[key] creates an empty list even for a removal, so this drops that one as well
  // as a list just emptied. The reference list must not be used afterwards.
  if (list.empty()) store.erase(key);
  // The total is set before the event is raised, so a receiver reads the new count.
  CountReactions(session, message);
  RaiseCountsSynced(session, message);
  return true;
}

bool SimThreadDataService::AddEmojiReaction(const WCHAR* sessionId, const WCHAR* messageId,
                                            const WCHAR* emoji, std::u16string& requestId) {
  return ChangeOwnReaction("AddEmojiReaction", sessionId, messageId, emoji, true, requestId);
}

bool SimThreadDataService::RemoveEmojiReaction(const WCHAR* sessionId, const WCHAR* messageId,
                                               const WCHAR* emoji, std::u16string& requestId) {
  return ChangeOwnReaction("RemoveEmojiReaction", sessionId, messageId, emoji, false, requestId);
}

bool SimThreadDataService::SyncEmojiCountInfo(const WCHAR* sessionId,
                                              const ns_kavo_messager::IdList& messageIds,
                                              std::u16string& requestId) {
  requestId.clear();
  const std::u16string session = pt::WideString(sessionId);
  calls_.Add("SyncEmojiCountInfo", session, ReactionIdList(messageIds));
  if (messageIds.empty() || !findSession_ || !findSession_(session)) return false;
  requestId = u"reaction-counts-" + pt::Utf8ToUtf16(std::to_string(++lastRequest_));
  Raise("ThreadDataUI::OnCommentsChanged", [this, session, messageIds](ThreadDataUI* ui) {
    for (const std::u16string& id : messageIds) {
      auto found = reactions_.find({session, id});
      // The stale flag is cleared before the receiver is told, so NeedSyncEmojiCountInfo already
      // gives 0 if it is asked from within the event. Each id gets its own call, so three ids make
      // three.
      if (found != reactions_.end()) found->second.stale = false;
      ui->OnCommentsChanged(0, reinterpret_cast<INT_PTR>(session.c_str()), {id}, 1);
    }
  });
  return true;
}

bool SimThreadDataService::AddPeerReaction(const std::u16string& sessionId,
                                           const std::u16string& messageId,
                                           const std::u16string& jid,
                                           const std::u16string& emoji) {
  if (jid.empty() || emoji.empty() || !FindSessionMessage(sessionId, messageId)) return false;
  ns_kavo_messager::EmojiReactorList& list = reactions_[{sessionId, messageId}].reactors[emoji];
  // A repeated reaction is refused with false and no event, unlike the user's own, which succeeds.
  // The same jid may still react with another emoji.
  for (const auto& entry : list)
    if (entry.first == jid) return false;
  list.emplace_back(jid, Vrel::Time::NowMs());
  CountReactions(sessionId, messageId);
  Raise("ThreadDataUI::OnThreadMessageUpdated", [sessionId, messageId](ThreadDataUI* ui) {
    ui->OnThreadMessageUpdated(sessionId.c_str(), messageId.c_str());
  });
  return true;
}

}  // namespace sim
