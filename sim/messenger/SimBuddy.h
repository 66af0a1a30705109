#pragma once

#include "host/IMessengerBuddy.h"

#include <string>
#include <vector>

namespace sim {

// A buddy of the simulated messenger; plain data behind the interface.
class SimBuddy final : public ns_kavo_messager::IMessengerBuddy {
 public:
  std::u16string jid;
  std::u16string screenName;
  std::u16string secondName;
  std::u16string thirdName;
  std::u16string email;
  std::u16string picturePath;
  int accountStatus = ns_kavo_messager::BuddyAccount_Active;
  int presence = ns_kavo_messager::BuddyPresence_Offline;
  bool contact = true;  // among the user's contacts
  // In the messenger's "AutoAccept" group.
  bool autoAccepted = false;
  // The session menus' facts of the buddy.
  bool removalOffered = false;
  bool removalOnly = false;
  bool alertAllowed = false;
  bool presenceFlagB = false;
  int titleStyleFlag = 0;
  bool barred = false;  // the messenger bars the user from writing to the buddy

  // What the chat services read; the flags A to E by index.
  int kindCode = 0;
  bool flags[5] = {};
  bool chatBlock = false;
  bool listExcluded = false;
  bool restricted = false;
  bool jidExcluded = false;  // answered by the messenger's IsJidExcluded
  // Listed in the blocked buddies' group (61). Beside the two above: a count of contact
  // exceptions asks all three of every buddy, and one cache line then answers them.
  bool blocked = false;
  bool alertOn = false;
  bool external = false;
  bool crossAccount = false;
  bool chatAllowed = true;
  std::u16string buddyText;
  int contentMode = 0;  // QueryContentMode's answer, whatever mode is asked
  // Active unless listed as inactive.
  bool membershipActive = true;
  // The messenger's own answers about the buddy: QueryChatPermission and IsPeerRefused.
  bool chatPermission = false;
  bool refused = false;
  // The contact record and status the chat views show, and the flag they test over a
  // session's peers.
  std::u16string contactTexts[3];
  int contactValue = 0;
  int contactStates[4] = {};
  int statusNumber = 0;
  int statusFlags[2] = {};
  bool peerFlag = false;
  // A command-carrying buddy's prefix and commands.
  std::u16string commandPrefix;
  std::vector<ns_kavo_messager::tagSlashCommand> commands;
  // The waiting-buddy check's state code and flag (the script's).
  int stateCode = 0;
  bool stateFlag = false;
  // A meeting-room contact; a robot, and whether the messenger lists and offers its
  // session (a robot is ready once its session was opened).
  bool meetingRoom = false;
  bool robot = false;
  bool robotReady = false;
  bool hiddenFromChat = false;  // no chat-list row shows its session
  // The mention list and the encryption icon: a group's service account, a buddy who asked
  // not to be mentioned, the two further name fields, the encryption state (any mode).
  bool specialMember = false;
  bool mentionExcluded = false;
  std::u16string nameField5;
  std::u16string nameField6;
  int encryptionState = 0;
  // Calls from a chat: a room system, and the number the buddy is called at.
  bool roomSystem = false;
  std::u16string phoneNumber;
  // What the presence manager reads: the note, the busy detail of code 2, a special
  // contact, the contact actions, the two device flags, the client kind.
  std::u16string personalNote;
  int busyDetail = 0;
  bool specialContact = false;
  bool selectable = true;
  bool deviceFlags[2] = {};
  int clientKind = 0;
  // With presence state 3, the buddy can be reached now (what an availability alert waits for).
  bool availableForAlert = false;
  // The contact profile: department, job title, location, mobile and profile numbers, the
  // region the numbers are written for; the phone system's extension (and whether others
  // may see it), direct numbers and internal number.
  std::u16string department;
  std::u16string jobTitle;
  std::u16string location;
  std::u16string mobileNumber;
  std::u16string profilePhoneNumber;
  std::u16string regionCode;
  std::u16string extensionNumber;
  bool extensionShown = true;
  std::vector<std::u16string> directNumbers;
  std::u16string internalNumber;

  const WCHAR* GetJid() const override { return jid.c_str(); }
  const WCHAR* GetScreenName() const override { return screenName.c_str(); }
  const WCHAR* GetSecondName() const override { return secondName.c_str(); }
  const WCHAR* GetThirdName() const override { return thirdName.c_str(); }
  const WCHAR* GetEmail() const override { return email.c_str(); }
  bool HasPicture() const override { return !picturePath.empty(); }
  const WCHAR* GetLocalPicturePath() const override { return picturePath.c_str(); }
  int GetAccountStatus() const override { return accountStatus; }
  int GetPresenceState() const override { return presence; }

  int GetKindCode() const override { return kindCode; }
  bool GetFlagA() const override { return flags[0]; }
  bool GetFlagB() const override { return flags[1]; }
  bool GetFlagC() const override { return flags[2]; }
  bool GetFlagD() const override { return flags[3]; }
  bool GetFlagE() const override { return flags[4]; }
  bool GetChatBlockFlag() const override { return chatBlock; }
  bool IsListExcluded() const override { return listExcluded; }
  bool IsRestricted() const override { return restricted; }
  bool IsAlertOn() const override { return alertOn; }
  bool IsExternal() const override { return external; }
  bool IsCrossAccount() const override { return crossAccount; }
  bool IsChatAllowed() const override { return chatAllowed; }
  const WCHAR* GetBuddyText() const override { return buddyText.c_str(); }
  bool IsMembershipActive() const override { return membershipActive; }
  int QueryContentMode(int /*contentMode*/) const override { return contentMode; }
  const WCHAR* GetContactTextA() const override { return contactTexts[0].c_str(); }
  const WCHAR* GetContactTextB() const override { return contactTexts[1].c_str(); }
  const WCHAR* GetContactTextC() const override { return contactTexts[2].c_str(); }
  int GetContactValue() const override { return contactValue; }
  int GetContactState(int which) const override {
    return which >= 0 && which < 4 ? contactStates[which] : 0;
  }
  int GetStatusNumber() const override { return statusNumber; }
  int GetStatusFlagA() const override { return statusFlags[0]; }
  int GetStatusFlagB() const override { return statusFlags[1]; }
  bool GetPeerFlag() const override { return peerFlag; }
  const WCHAR* GetCommandPrefix() const override { return commandPrefix.c_str(); }
  void GetSlashCommands(std::vector<ns_kavo_messager::tagSlashCommand>& out) const override {
    out = commands;
  }
  int GetStateCode() const override { return stateCode; }
  bool IsStateFlagSet() const override { return stateFlag; }
  bool IsMeetingRoom() const override { return meetingRoom; }
  bool IsRobot() const override { return robot; }
  bool IsHiddenFromChat() const override { return hiddenFromChat; }
  bool IsSpecialMember() const override { return specialMember; }
  bool IsExcludedFromMentions() const override { return mentionExcluded; }
  const WCHAR* GetNameField5() const override { return nameField5.c_str(); }
  const WCHAR* GetNameField6() const override { return nameField6.c_str(); }
  int GetEncryptionState(int /*mode*/) const override { return encryptionState; }
  bool IsRoomSystem() const override { return roomSystem; }
  const WCHAR* GetPhoneNumber() const override { return phoneNumber.c_str(); }
  bool IsAvailableForAlert() const override { return availableForAlert; }
  const WCHAR* GetPersonalNote() const override { return personalNote.c_str(); }
  int GetBusyDetail() const override { return busyDetail; }
  bool IsSpecialContact() const override { return specialContact; }
  bool IsSelectable() const override { return selectable; }
  bool GetDeviceFlagA() const override { return deviceFlags[0]; }
  bool GetDeviceFlagB() const override { return deviceFlags[1]; }
  void GetClientKind(int& kind) const override { kind = clientKind; }
  bool IsRemovalOnly() const override { return removalOnly; }
  bool IsPresenceFlagB() const override { return presenceFlagB; }
  int GetTitleStyleFlag() const override { return titleStyleFlag; }
  int GetContactFlag() const override { return contact ? 1 : 0; }
  const WCHAR* GetDepartment() const override { return department.c_str(); }
  const WCHAR* GetJobTitle() const override { return jobTitle.c_str(); }
  const WCHAR* GetLocation() const override { return location.c_str(); }
  const WCHAR* GetMobileNumber() const override { return mobileNumber.c_str(); }
  const WCHAR* GetProfilePhoneNumber() const override { return profilePhoneNumber.c_str(); }
  const WCHAR* GetRegionCode() const override { return regionCode.c_str(); }
  const WCHAR* GetExtensionNumber() const override { return extensionNumber.c_str(); }
  bool IsExtensionNumberShown() const override { return extensionShown; }
  void GetDirectNumbers(std::vector<std::u16string>& out) const override { out = directNumbers; }
  const WCHAR* GetInternalNumber() const override { return internalNumber.c_str(); }
  // The buddy's own chat page: a meeting can be started with anyone but a robot, a directory
  // contact or a disabled account, and only with an active one; the call button shows for a
  // buddy with a number (or a room system without one) and works when a number is there.
  bool DecideMeetButton(bool& shown, bool& enabled) const override {
    shown = !robot && kindCode != 8 && accountStatus != ns_kavo_messager::BuddyAccount_Disabled;
    enabled = shown && accountStatus == ns_kavo_messager::BuddyAccount_Active;
    return true;
  }
  bool DecideCallButton(bool& shown, bool& enabled) const override {
    shown = !phoneNumber.empty() || roomSystem;
    enabled = !phoneNumber.empty() && accountStatus == ns_kavo_messager::BuddyAccount_Active;
    return true;
  }
  // A member row's chat button: shown for anyone whose chats are not hidden, enabled while
  // the account is active and the user may chat with the buddy.
  bool DecideChatButton(bool& shown, bool& enabled) const override {
    shown = !hiddenFromChat;
    enabled = shown && chatAllowed && !chatBlock &&
              accountStatus == ns_kavo_messager::BuddyAccount_Active;
    return true;
  }
};

}  // namespace sim
