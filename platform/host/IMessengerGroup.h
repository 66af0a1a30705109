#pragma once

// A group the messenger knows: a chat group or channel. Texts stay valid while the
// messenger keeps the group.

#include "host/MessengerRecords.h"
#include "win32/WinTypes.h"

namespace ns_kavo_messager {

class IMessengerBuddy;

class IMessengerGroup {
 public:
  virtual const WCHAR* GetGroupId() const = 0;
  virtual const WCHAR* GetGroupName() const = 0;
  // The name the group goes by while it has none of its own (its members' names, as the
  // messenger joins them); empty when the messenger gives none.
  virtual const WCHAR* GetFallbackName() const { return u""; }
  // The members' JIDs in the messenger's order.
  // (The member count is the size of this list.)
  virtual const IdList& GetMembers() const = 0;
  // The group's option bits as the server keeps them.
  virtual ULONGLONG GetOptionFlags() const = 0;

  // What the chat services read of a group. Flags without a known meaning carry role names
  // (A to G, in the order the chat views test them; G comes in two, chosen by whether the
  // group has admins).
  virtual bool GetFlagA() const { return false; }
  virtual bool GetFlagB() const { return false; }
  virtual bool GetFlagC() const { return false; }
  virtual bool GetFlagD() const { return false; }
  virtual bool GetFlagE() const { return false; }
  virtual bool GetFlagF() const { return false; }
  virtual bool GetFlagGWithAdmins() const { return false; }
  virtual bool GetFlagGWithoutAdmins() const { return false; }
  // The group's mark (role name): a marked group takes no thread replies.
  virtual bool GetMarkFlag() const { return false; }
  // Only some may post (a restricted channel).
  virtual bool IsPostingRestricted() const { return false; }
  // 0 everyone may post; 1 owners and admins; 2 owners, admins and members.
  virtual int GetPostingCode() const { return 0; }
  // The group holds restricted content.
  virtual bool IsContentRestricted() const { return false; }
  virtual const WCHAR* GetOwnerJid() const { return u""; }
  virtual const IdList& GetAdminJids() const {
    static const IdList none;
    return none;
  }
  // The text the group shows to a member who has just joined it; empty when it has none.
  virtual const WCHAR* GetJoinText() const { return u""; }
  // A group query with a value, passed through (role name).
  virtual int GetValueFor(int /*value*/) const { return 0; }

  // The member-state query: of one member, and of the user.
  virtual bool QueryMemberState(const WCHAR* /*jid*/) const { return false; }
  virtual bool QueryOwnMemberState() const { return false; }
  // Set for a group whose members the buddy search collects (role name).
  virtual bool IsBuddySearchGroup() const { return false; }

  // The group's marks the chat list shows: a channel (any group that is no channel is a group
  // chat), a broadcast group (only its managers post; the others read), and the public mark
  // of a group anyone in the organisation may find and join.
  virtual bool IsChannel() const { return false; }
  virtual bool IsGroupChat() const { return !IsChannel(); }
  virtual bool IsBroadcast() const { return false; }
  virtual bool HasPublicMark() const { return false; }

  // The mention list and the encryption icon: the member at an index of GetMembers (null
  // outside it, or for a member the messenger does not know), the member count, the members
  // whose names match a text, and whether the group's messages are encrypted end to end.
  virtual int GetMemberCount() const { return static_cast<int>(GetMembers().size()); }
  virtual IMessengerBuddy* GetMemberAt(int /*index*/) const { return nullptr; }
  virtual void SearchMembers(const WCHAR* /*text*/, IdList& out) const { out.clear(); }
  virtual bool IsEncrypted() const { return false; }

  // The group's kind (role name): nonzero for the groups that the encryption tip words as a
  // group.
  virtual int GetGroupKind() const { return 0; }

  // The group's description as its managers wrote it; empty when it has none.
  virtual const WCHAR* GetDescription() const { return u""; }
  // Fills the record with the group's properties as the messenger holds them, ready to be
  // changed and handed to IKavoMessenger::ModifyGroupProperty.
  virtual void GetPropertyRecord(GroupPropertyRecord& record) const {
    record = GroupPropertyRecord{};
    record.groupId = GetGroupId();
  }

 protected:
  ~IMessengerGroup() = default;
};

}  // namespace ns_kavo_messager
