#pragma once

#include "host/IMessengerGroup.h"
#include "host/IMessengerSession.h"
#include "sim/messenger/SimMessage.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sim {

class SimBuddy;

// A session of the simulated messenger; it owns its messages, oldest first. A group session
// is also the messenger's group of that id: its name, members and option bits.
class SimSession final : public ns_kavo_messager::IMessengerSession,
                         public ns_kavo_messager::IMessengerGroup {
 public:
  // Told when the user marked the session read, so the messenger can report it.
  using ReadHandler = std::function<void(SimSession&)>;

  SimSession(std::u16string id, bool group, SimBuddy* peer, ReadHandler onRead);

  SimMessage& Append(std::unique_ptr<SimMessage> message);
  SimMessage* Find(const std::u16string& messageId) const;

  const WCHAR* GetSessionId() const override { return id_.c_str(); }
  bool IsGroup() const override { return group_; }
  ns_kavo_messager::IMessengerBuddy* GetPeerBuddy() const override;
  int GetMessageCount() const override { return static_cast<int>(messages_.size()); }
  ns_kavo_messager::IMessengerMessage* GetMessageAt(int index) const override;
  ns_kavo_messager::IMessengerMessage* GetMessageById(const WCHAR* messageId) const override;
  ns_kavo_messager::IMessengerMessage* GetLastMessage() const override;
  int GetUnreadCount() const override;
  bool MarkAllRead() override;
  bool IsMember() const override { return !left; }
  bool QuerySecondText(std::u16string& text) const override;
  bool IsUnreadDotOnly() const override { return unreadDotOnly; }

  const WCHAR* GetGroupId() const override { return id_.c_str(); }
  const WCHAR* GetGroupName() const override { return name.c_str(); }
  const ns_kavo_messager::IdList& GetMembers() const override { return members; }
  ULONGLONG GetOptionFlags() const override { return flags; }

  // Plain data the messenger changes as the server would.
  ns_kavo_messager::IdList members;
  bool left = false;  // the user has left this group
  std::u16string name;
  ULONGLONG flags = 0;
  std::u16string subject;
  bool starred = false;
  bool unreadDotOnly = false;  // muted: its unread messages show only as a dot

 private:
  std::u16string id_;
  bool group_;
  SimBuddy* peer_;
  ReadHandler onRead_;
  std::vector<std::unique_ptr<SimMessage>> messages_;
};

}  // namespace sim
