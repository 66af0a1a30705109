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
#include <utility>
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

// A buddy group by type code; the messenger owns its members. A custom group (type 500) has
// a key and a name.
class SimBuddyGroup final : public ns_kavo_messager::IKavoBuddyGroup {
 public:
  explicit SimBuddyGroup(int type, std::u16string key = {}, std::u16string name = {})
      : type_(type), key_(std::move(key)), name_(std::move(name)) {}
  void GetGroupKeyOut(std::u16string& key) const override { key = key_; }
  const WCHAR* GetName() const override { return name_.c_str(); }
  const std::u16string& Key() const { return key_; }
  void SetName(std::u16string name) { name_ = std::move(name); }
  // Looked up by its index of folded JIDs, as HasBuddy is.
  bool HasBuddyNoCase(const WCHAR* jid) const override {
    return jid && folded_.count(Fold(jid)) != 0;
  }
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
    folded_.insert(Fold(buddy->jid));
  }
  void Remove(SimBuddy* buddy) {
    std::erase(members_, buddy);
    jids_.erase(buddy->jid);
    folded_.erase(Fold(buddy->jid));
  }

 private:
  static std::u16string Fold(std::u16string_view jid) {
    std::u16string folded(jid);
    for (char16_t& c : folded)
      if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    return folded;
  }

  int type_;
  std::u16string key_;
  std::u16string name_;
  std::set<std::u16string, std::less<>> folded_;
  std::vector<SimBuddy*> members_;
  std::set<std::u16string, std::less<>> jids_;
};

}  // namespace sim
