#pragma once

// A person the messenger knows. Texts stay valid while the messenger keeps the buddy.

#include <string>
#include <vector>

#include "host/ChatCommandRecords.h"
#include "win32/WinTypes.h"

namespace ns_kavo_messager {

enum BuddyAccountStatus : int {
  BuddyAccount_Active = 0,
  BuddyAccount_Deactivated = 1,
  BuddyAccount_Disabled = 2,
};

// The messenger's presence code of a person; with code 2 the busy detail tells more.
enum BuddyPresenceState : int {
  BuddyPresence_Offline = 0,
  BuddyPresence_Away = 1,
  BuddyPresence_Busy = 2,
  BuddyPresence_Available = 3,
  BuddyPresence_DoNotDisturb = 4,
};

class IMessengerBuddy {
 public:
  virtual const WCHAR* GetJid() const = 0;
  virtual const WCHAR* GetScreenName() const = 0;
  virtual const WCHAR* GetSecondName() const = 0;
  virtual const WCHAR* GetThirdName() const = 0;
  virtual const WCHAR* GetEmail() const = 0;
  virtual bool HasPicture() const = 0;
  // Empty when the buddy has no picture on disk.
  virtual const WCHAR* GetLocalPicturePath() const = 0;
  virtual int GetAccountStatus() const = 0;
  virtual int GetPresenceState() const = 0;
  // The user asked to be told when the buddy becomes available.
  virtual bool IsAlertOn() const { return false; }

  // What the chat services read of a buddy. Flags without a known meaning carry role names
  // (A to F, in the order the chat views test them).
  // The buddy's kind code (8 is a kind the chat views treat apart).
  virtual int GetKindCode() const { return 0; }
  virtual bool GetFlagA() const { return false; }
  virtual bool GetFlagB() const { return false; }
  virtual bool GetFlagC() const { return false; }
  virtual bool GetFlagD() const { return false; }
  virtual bool GetFlagE() const { return false; }
  // The flag that keeps a chat-enabled buddy from chatting (role name).
  virtual bool GetChatBlockFlag() const { return false; }
  // Such buddies' sessions stay out of the chat and starred lists.
  virtual bool IsListExcluded() const { return false; }
  // The buddy's account is restricted: it counts as no contact for notification settings.
  virtual bool IsRestricted() const { return false; }
  // The buddy belongs to another organisation; rows and headers show the external tag.
  virtual bool IsExternal() const { return false; }
  // The buddy is one of the user's own other accounts (role name: cross-account mark).
  virtual bool IsCrossAccount() const { return false; }
  // The user may chat with the buddy.
  virtual bool IsChatAllowed() const { return true; }
  // A further text of the buddy (role name).
  virtual const WCHAR* GetBuddyText() const { return u""; }
  // Set for a current member of the buddy group it is listed in (role name).
  virtual bool IsMembershipActive() const { return true; }
  // The buddy's own content-mode answer (0, 1 or 2) for the messenger-wide mode.
  virtual int QueryContentMode(int /*contentMode*/) const { return 0; }
  // The buddy's state as the waiting-buddy check reads it (role names): a code, and a flag
  // that with code 3 means the buddy can be reached now.
  virtual int GetStateCode() const { return 0; }
  virtual bool IsStateFlagSet() const { return false; }

  // The contact record and status the chat views show (role names).
  virtual const WCHAR* GetContactTextA() const { return u""; }
  virtual const WCHAR* GetContactTextB() const { return u""; }
  virtual const WCHAR* GetContactTextC() const { return u""; }
  virtual int GetContactValue() const { return 0; }
  // The four states of the contact record, A to D by index 0 to 3.
  virtual int GetContactState(int /*which*/) const { return 0; }
  // The status number and its two flags.
  virtual int GetStatusNumber() const { return 0; }
  virtual int GetStatusFlagA() const { return 0; }
  virtual int GetStatusFlagB() const { return 0; }
  // The flag the chat views test over a session's peers (role name).
  virtual bool GetPeerFlag() const { return false; }
  // A command-carrying buddy (a bot or an app): the prefix its commands go with (empty for
  // a buddy without commands) and its commands in its own order.
  virtual const WCHAR* GetCommandPrefix() const { return u""; }
  virtual void GetSlashCommands(std::vector<tagSlashCommand>& commands) const { commands.clear(); }
  // A meeting-room contact (a room's device), and a robot (the bot mark).
  virtual bool IsMeetingRoom() const { return false; }
  virtual bool IsRobot() const { return false; }
  // A buddy hidden from chat: no row of the chat list shows its session.
  virtual bool IsHiddenFromChat() const { return false; }

  // The mention list and the encryption icon: a special member (a service account of a
  // group, never offered for a mention), a buddy who asked not to be mentioned, two further
  // name fields the mention filter matches (role names: name fields 5 and 6), and the
  // buddy's encryption state for the account's mode (1 and 2: end to end).
  virtual bool IsSpecialMember() const { return false; }
  virtual bool IsExcludedFromMentions() const { return false; }
  virtual const WCHAR* GetNameField5() const { return u""; }
  virtual const WCHAR* GetNameField6() const { return u""; }
  virtual int GetEncryptionState(int /*mode*/) const { return 0; }

  // Calls from a chat: a room system (a meeting room's video system that a meeting calls in),
  // and the number the buddy is called at (empty when it has none).
  virtual bool IsRoomSystem() const { return false; }
  virtual const WCHAR* GetPhoneNumber() const { return u""; }
  // The meet and call buttons of the buddy's own chat page (role names: the meet-button
  // decision and the call-button decision): whether each shows and whether it is enabled;
  // false, with both flags false, when the backend decides nothing for the buddy.
  virtual bool DecideMeetButton(bool& shown, bool& enabled) const {
    shown = enabled = false;
    return false;
  }
  virtual bool DecideCallButton(bool& shown, bool& enabled) const {
    shown = enabled = false;
    return false;
  }

  // The availability test of an alert: with presence state 3, true once the buddy can be
  // reached (the watched-buddy pass alerts then).
  virtual bool IsAvailableForAlert() const { return false; }
  // The buddy is one of the user's contacts (above 0) rather than only known to the messenger.
  virtual int GetContactFlag() const { return 0; }

  // What the presence manager reads. The personal note the person set (empty when none);
  // the busy detail that goes with presence code 2 (1 in a meeting, 3 on a phone call);
  // a special contact (role name), shown without presence; whether the user may act on
  // the person (its contact actions); the two device flags (the first alone: on a mobile
  // client only); the client kind (4 is a kind with its own presence states).
  virtual const WCHAR* GetPersonalNote() const { return u""; }
  virtual int GetBusyDetail() const { return 0; }
  virtual bool IsSpecialContact() const { return false; }
  virtual bool IsSelectable() const { return true; }
  virtual bool GetDeviceFlagA() const { return false; }
  virtual bool GetDeviceFlagB() const { return false; }
  virtual void GetClientKind(int& kind) const { kind = 0; }

  // ---- What the session menus ask of a buddy ----
  // The messenger offers only its removal for the buddy (role name: removal only).
  virtual bool IsRemovalOnly() const { return false; }
  // A presence flag beside the presence code (role name: presence flag B); with code 3 it
  // keeps an availability alert from being changed.
  virtual bool IsPresenceFlagB() const { return false; }

  // ---- What the toasts ask of a buddy ----
  // How a group message's toast names the sender: 0 in the title beside the group's name,
  // otherwise in the first line, the group's name alone being the title.
  virtual int GetTitleStyleFlag() const { return 0; }

  // ---- What the chat info panel's contact profile shows (empty when the buddy has none) ----
  virtual const WCHAR* GetDepartment() const { return u""; }
  virtual const WCHAR* GetJobTitle() const { return u""; }
  virtual const WCHAR* GetLocation() const { return u""; }
  virtual const WCHAR* GetMobileNumber() const { return u""; }
  // The phone number of the buddy's directory profile, which may repeat the mobile number.
  virtual const WCHAR* GetProfilePhoneNumber() const { return u""; }
  // The region the buddy's numbers are written for (a two-letter code such as "US").
  virtual const WCHAR* GetRegionCode() const { return u""; }
  // The buddy's numbers of the phone system: its extension, whether the backend's number
  // record lets others see that extension, its direct numbers in the record's order, and its
  // internal number.
  virtual const WCHAR* GetExtensionNumber() const { return u""; }
  virtual bool IsExtensionNumberShown() const { return false; }
  virtual void GetDirectNumbers(std::vector<std::u16string>& numbers) const { numbers.clear(); }
  virtual const WCHAR* GetInternalNumber() const { return u""; }

  // ---- What the member rows ask of a buddy ----
  // The chat button beside a person (role name: the chat-button decision): whether it shows
  // and whether it is enabled; false, with both flags false, when the backend decides nothing.
  virtual bool DecideChatButton(bool& shown, bool& enabled) const {
    shown = enabled = false;
    return false;
  }

 protected:
  ~IMessengerBuddy() = default;
};

}  // namespace ns_kavo_messager
