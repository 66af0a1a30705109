// A session's threads with replies the UI has not acknowledged yet.

#include <limits>

#include "sim/CallLog.h"
#include "sim/messenger/SimSession.h"
#include "vadorar/StringT.h"

namespace sim {

bool SimMessage::HasThreadSupport() const {
  return owner && owner->IsGroup() && Read().threadId.empty();
}

void SimSession::GetUnreadThreads(ns_kavo_messager::ThreadUnreadMap& threads) const {
  threads = unreadThreads;
}

void SimSession::SetThreadRead(LONGLONG threadKey) {
  if (log_) log_->Add("SetThreadRead", id_, threadKey);
  unreadThreads.erase(threadKey);
}

void SimSession::CountThreadReply(LONGLONG rootTime, LONGLONG replyTime) {
  auto [entry, added] = unreadThreads.try_emplace(rootTime);
  // The first reply since the last acknowledgement is where the unread ones start.
  if (added) entry->second.readTime = replyTime - 1;
  if (entry->second.unreadCount < std::numeric_limits<LONGLONG>::max()) ++entry->second.unreadCount;
}

}  // namespace sim

namespace sim {

bool SimMessage::MentionsMe() const {
  if (!owner || owner->SelfJid().empty()) return false;
  for (const ns_kavo_messager::MentionItem& mention : Read().mentions)
    if (Vrel::CStringW(mention.jid).CompareNoCase(owner->SelfJid().c_str()) == 0) return true;
  return false;
}

bool SimMessage::MentionsAll() const {
  for (const ns_kavo_messager::MentionItem& mention : Read().mentions)
    if (mention.type == 2 && Vrel::CStringW(mention.jid).CompareNoCase(sessionId.c_str()) == 0)
      return true;
  return false;
}

}  // namespace sim
