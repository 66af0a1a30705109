// The simulated messenger's presence list: the people whose presence it reports, grown by
// the batches the client hands over and shrunk by its releases.

#include "sim/messenger/SimMessenger.h"
#include "win32/Utf.h"

namespace sim {

namespace {

// "[a:3|b:1]", as the request log shows a batch.
std::string PresenceModesText(const ns_kavo_messager::PresenceModeList& modes) {
  // The separator goes before every entry but the first, so an empty batch gives "[]".
  std::string text = "[";
  for (size_t i = 0; i < modes.size(); ++i) {
    if (i) text += '|';
    text += pt::Utf16ToUtf8(modes[i].first);
    text += ':';
    text += std::to_string(modes[i].second);
  }
  text += ']';
  return text;
}

}  // namespace

// Logs the batch and accepts it if it is not empty, without adding to the presence list; only
// SubmitPresenceModes does that.
bool SimMessenger::SubmitPresenceList(const ns_kavo_messager::IdList& jids, int flag) {
  calls_.Add("SubmitPresenceList", jids, flag);
  return !jids.empty();
}

bool SimMessenger::SubmitPresenceListNow(const ns_kavo_messager::IdList& jids) {
  calls_.Add("SubmitPresenceListNow", jids);
  return !jids.empty();
}

bool SimMessenger::IsPresenceListDirect() {
  calls_.Add("IsPresenceListDirect");
  return presenceListDirect;
}

// Gives a copy, in the order in which the jids first came in. Like the other queries here it is
// logged.
void SimMessenger::GetPresenceJidList(ns_kavo_messager::IdList& jids) {
  calls_.Add("GetPresenceJidList");
  jids = presenceJids_;
}

bool SimMessenger::HasPresenceJid(const WCHAR* jid) {
  calls_.Add("HasPresenceJid", jid);
  return jid && presenceJidSet_.find(pt::WideView(jid)) != presenceJidSet_.end();
}

// Returns 0 when the batch was taken and 1 when it was refused. With two refusals set, the first
// two calls return 1 and change nothing, and the third is taken.
int SimMessenger::SubmitPresenceModes(const ns_kavo_messager::PresenceModeList& modes) {
  calls_.Add("SubmitPresenceModes", PresenceModesText(modes));
  if (presenceModeRefusals_ > 0) {
    --presenceModeRefusals_;
    return 1;
  }
  presenceJidSet_.reserve(presenceJidSet_.size() + modes.size());
  presenceJids_.reserve(presenceJids_.size() + modes.size());
  // The set decides whether a jid is new and the vector keeps the order, so both hold the same
  // jids. The mode is only logged: a jid sent again with another mode changes nothing here.
  for (const auto& [jid, mode] : modes)
    if (presenceJidSet_.insert(jid).second) presenceJids_.push_back(jid);
  return 0;
}

// A jid that is unknown or given twice adds 0 to the count; false means that nothing was on the
// list.
bool SimMessenger::ReleasePresenceList(const ns_kavo_messager::IdList& jids) {
  calls_.Add("ReleasePresenceList", jids);
  size_t released = 0;
  for (const std::u16string& jid : jids) released += presenceJidSet_.erase(jid);
  if (released == 0) return false;
  // Needs the set already shrunk: whatever is missing from it leaves the vector, in one pass that
  // keeps the order of the rest.
  std::erase_if(presenceJids_,
                [this](const std::u16string& jid) { return presenceJidSet_.count(jid) == 0; });
  return true;
}

}  // namespace sim
