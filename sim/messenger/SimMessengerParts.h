#pragma once
// The small objects the simulated messenger hands out for the chat services: the collector
// of a message's style spans, the rows of its entry list and the buddy group of the blocked
// buddies.

#include "host/IKavoBuddyGroup.h"
#include "host/IMessengerListEntry.h"
#include "host/IRichTextBuilder.h"
#include "sim/CallLog.h"
#include "sim/messenger/SimBuddy.h"

#include <set>
#include <string>
#include <vector>

namespace sim {

// Collects the spans of the next message; the messenger takes them at the send and empties
// it after every send, accepted or not.
class SimRichTextBuilder final : public ns_kavo_messager::IRichTextBuilder {
 public:
  void AddStyleSpan(const ns_kavo_messager::StyleSpan& span) override { spans.push_back(span); }
  std::vector<ns_kavo_messager::StyleSpan> spans;
};

// One row of the entry list; the text the module hands it is logged in the messenger's
// requests as "SetListEntryText(id,text)" and kept.
class SimListEntry final : public ns_kavo_messager::IMessengerListEntry {
 public:
  SimListEntry(std::u16string id, bool flagged, CallLog& log)
      : id_(std::move(id)), flagged_(flagged), log_(log) {}
  const WCHAR* GetId() const override { return id_.c_str(); }
  bool IsFlagged() const override { return flagged_; }
  void SetText(const WCHAR* text) override {
    log_.Add("SetListEntryText", id_, text);
    text_ = text ? text : u"";
  }
  const std::u16string& Id() const { return id_; }
  const std::u16string& Text() const { return text_; }

 private:
  std::u16string id_;
  bool flagged_;
  std::u16string text_;
  CallLog& log_;
};

// A buddy group by type code; the messenger owns its members.
class SimBuddyGroup final : public ns_kavo_messager::IKavoBuddyGroup {
 public:
  explicit SimBuddyGroup(int type) : type_(type) {}
  int GetType() const override { return type_; }
  int GetMemberCount() const override { return static_cast<int>(members_.size()); }
  ns_kavo_messager::IMessengerBuddy* GetMemberAt(int index) const override {
    return index >= 0 && index < GetMemberCount() ? members_[static_cast<size_t>(index)] : nullptr;
  }
  // Looked up by its index: the chat list asks it once per session.
  bool HasBuddy(const WCHAR* jid) const override {
    return jid && jids_.count(std::u16string_view(jid)) != 0;
  }
  void Add(SimBuddy* buddy) {
    members_.push_back(buddy);
    jids_.insert(buddy->jid);
  }
  void Remove(SimBuddy* buddy) {
    std::erase(members_, buddy);
    jids_.erase(buddy->jid);
  }

 private:
  int type_;
  std::vector<SimBuddy*> members_;
  std::set<std::u16string, std::less<>> jids_;
};

}  // namespace sim
