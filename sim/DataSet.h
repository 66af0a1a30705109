#pragma once
// The simulated backend's data set: a JSON file under sim/data. The app module reads the
// "user" and "app" objects; the messenger gets "buddies", "sessions" and "messages" as
// Messenger(). A file that does not parse or has a wrong value gives an error naming the
// file and the place (line and column, or the key path), never a crash; a failed load
// keeps the data set as it was.

#include "host/IAppQueueSettings.h"
#include "host/MessageItemRecords.h"
#include "host/ScheduleForHostInfo.h"
#include "sim/SimFileContentMgr.h"
#include "sim/SimFileRestriction.h"
#include "sim/SimMeetingItemMgr.h"
#include "sim/SimNotificationSettings.h"
#include "sim/SimSecondFactor.h"
#include "sim/SimTemplateCards.h"
#include "sim/messenger/SimMessengerData.h"

#include <json/json.h>

#include <map>
#include <optional>
#include <vector>
#include <string>
#include <string_view>

namespace sim {

struct SimUser {
  std::u16string id;
  std::u16string email;
  // "phone": the number the phone-number sign-in knows (eleven digits), empty when none.
  std::u16string phone;
  std::u16string displayName;
  std::u16string jid;
  std::u16string meetingTopic;
  bool externalLinkNotice = false;
  // "picture": the local file of the user's picture (empty: none); "sessionTimeLimit" in
  // minutes (0: none) counted from "sessionReferenceTime" (ms since 1970); the option bits
  // "profileOptions".
  std::u16string picturePath;
  int sessionTimeLimit = 0;
  long long sessionReferenceTime = 0;
  unsigned long long profileOptions = 0;
  // "linkPreview": whether messages may show previews of their links.
  bool linkPreview = false;
  // "signInAccountText": the account text of a sign-in through another service (empty:
  // none), which the main menu shows for those sign-ins.
  std::u16string signInAccountText;
  // "secondFactor" {"app", "sms", "call", "recovery", "web" (0 or 1), "phoneText",
  // "authenticatorCode", "recoveryCodes" (comma-separated), "webAddress"}: what a sign-in of
  // the user must give after the password (absent: nothing).
  SimSecondFactorConfig secondFactor;
  // "linkedAccounts": the outside accounts the user has linked ("google", "facebook",
  // "wechat", "qq", "alipay"); a sign-in through one of them succeeds.
  std::vector<std::string> linkedAccounts;
};

// The edition's settings object of the app module's extension face.
struct SimEditionSettings {
  int value = 0;
  int type = 0;
};

// "app": besides its own values, the edition's answers ("editionFlag", "editionMenuFlag",
// "editionNoticeText" and the settings object "editionSettings" {"value", "type"}), and the
// robot link behind the add button of the chat list's robots ("robotLink").
// Single sign-on ("sso"): the domain suffixes offered ("suffixes"), whether the user may
// choose the suffix ("choiceOffered") or may not change the company domain ("domainFixed"),
// and the companies that sign people in ("companies": "address", "users", "emailDomains",
// and "secondFactor" as a user's: what a single sign-on there must give after the company's
// page).
struct SimSsoCompany {
  std::u16string address;
  std::vector<std::u16string> users;
  std::vector<std::u16string> emailDomains;
  SimSecondFactorConfig secondFactor;
};
struct SimSsoData {
  std::vector<std::u16string> suffixes;
  bool choiceOffered = false;
  bool domainFixed = false;
  std::vector<SimSsoCompany> companies;
};

// One captcha of the data set: its picture and sound (plain names of sim/data/files) and
// the characters they show.
struct SimCaptcha {
  std::u16string picture;
  std::u16string sound;
  std::u16string answer;
};

struct SimAppSettings {
  std::u16string clientVersion;
  std::u16string ssoDomain;
  SimSsoData sso;
  bool chatEnabled = true;
  // "autoAcceptOption": the auto-accept options are offered.
  bool autoAcceptOption = true;
  int editionFlag = 0;
  int editionMenuFlag = 0;
  std::u16string editionNoticeText;
  std::u16string robotLink;
  // Absent: the app module hands out no settings object.
  std::optional<SimEditionSettings> editionSettings;
  // "fileRestrictions": the file-transfer policy's answers per path.
  std::vector<SimFileRestriction> fileRestrictions;

  // "clientId": the client identifier the app module answers (empty: none).
  std::u16string clientId;

  // "minimumAge": the age in whole years a date of birth must reach to pass the age check.
  int minimumAge = 16;

  // "webAddresses": GetWebAddress's answers by index, an object of decimal index to address
  // ({"44": "https://..."}); any other index answers empty.
  std::map<int, std::u16string> webAddresses;
  // "openSourceNotices": the open-source notices page of each language index, an object
  // like "webAddresses"; any other index answers empty.
  std::map<int, std::u16string> openSourceNotices;

  // "updateVersionText": the version of the update on offer (newer than "clientVersion");
  // "requiredVersion": the version the backend requires of a client, which the update on
  // offer reaches; "scheduleForHosts":
  // [{"account", "id", "firstName", "lastName"}]; "shareAfterConvert": the stored choice to
  // share a converted recording (absent: nothing is stored).
  std::u16string updateVersionText;
  std::u16string requiredVersion;
  std::vector<tagScheduleForHostInfo> scheduleForHosts;
  std::optional<int> shareAfterConvert;

  // "signIn": the user's e-mail password as a salted digest ("passwordSalt",
  // "passwordSha256": lower-case hex of SHA-256 over salt then password; the password itself
  // is never stored) and the domains an e-mail sign-in may use ("allowedDomains", joined by
  // "&"; empty: any).
  std::string passwordSalt;
  std::string passwordSha256;
  std::u16string allowedDomains;
  // "captchaAfterFailures": after this many wrong e-mail passwords in a row the app module
  // asks for a captcha before it takes another sign-in (0: never).
  int captchaAfterFailures = 0;
  // "captchas": [{"picture", "sound", "answer"}], plain names of sim/data/files; asked in
  // turn, the first again after the last.
  std::vector<SimCaptcha> captchas;

  // The chat services' reads: "emailMasking" (absent: the app module has no masker),
  // "appValueC" and the file-content store's "contentOption".
  std::optional<bool> emailMasking;
  int appValueC = 0;
  int contentOption = 0;
  // "allFiles": the file-content store offers the page of all the user's files.
  bool allFilesEnabled = false;
  // "privateStickerRestricted": the administrator keeps the user from own stickers.
  bool privateStickerRestricted = false;
  // "fileTypePolicy": {".exe": 0, ...}, what the policy answers for received files of each
  // extension (0 blocked, 1 allowed, 2 ask first); absent extensions are allowed.
  std::map<std::u16string, int> fileTypePolicy;

  // The utility object's "environment" (the text of kind 0) and "componentUrls" (the
  // download address of each component kind, an object like "webAddresses"), and the file
  // extensions the policy keeps from being sent ("blockedExtensions", each with its dot).
  std::u16string environment = u"production";
  std::map<int, std::u16string> componentUrls;
  std::vector<std::u16string> blockedExtensions;
  // "webServerAddress": the download server's base address the utility object gives
  // (GetWebServerAddress with 0), without a trailing "/"; empty: none.
  std::u16string webServerAddress;
  // "callQueues": {"flags", "queues": [{"id", "name", "extra", "opted"}]}.
  unsigned long long queueFlags = 0;
  std::vector<tagQueueOptOutItem> queues;
  // The main menu's user header: account flag A of kinds 0 and 1 ("accountFlagA0",
  // "accountFlagA1"), account flag B ("accountFlagB"), the badge flag ("badgeFlag"), chat
  // moderation ("chatModeration") and the personal web address ("vanityAddress", empty:
  // none).
  bool accountFlagA0 = false;
  bool accountFlagA1 = false;
  bool accountFlagB = false;
  int badgeFlag = 0;
  bool chatModeration = false;
  std::u16string vanityAddress;
  // The home page's buttons: the host right ("canHostMeeting") and the room-system switch
  // ("roomSystemCall"); both on unless the data set says otherwise.
  bool canHostMeeting = true;
  bool roomSystemCall = true;
};

class DataSet {
 public:
  // The folder of the sample data and its files, in the source tree.
  static std::string DataDir();
  // The sample data set shipped with the sim.
  static std::string DefaultPath();

  bool LoadFile(const std::string& path, std::string* error);
  // `source` names the text in errors (a file name for a file).
  bool LoadText(std::string_view text, const std::string& source, std::string* error);

  const SimUser& User() const { return user_; }
  const SimAppSettings& App() const { return app_; }
  const SimMessengerData& Messenger() const { return messenger_; }
  // "meetings": [{"number", "topic"}], numbers positive and distinct.
  const std::vector<SimMeetingData>& Meetings() const { return meetings_; }
  // "files": [{"id", "path", "sessions", "name", "localPath", "session", "linkedId", "size",
  // "type", "owner", "time", "emojiKey", "dataFile", "onDisk"}], ids distinct, sessions of
  // the data set, a file on disk with its bytes in sim/data/files.
  const std::vector<SimFileData>& Files() const { return files_; }
  // "notificationSettings", its sessions those of the data set.
  const SimNotificationData& NotificationSettings() const { return notifications_; }
  // "linkPreviews": [{"url", "siteTag", "title", "text4", "description", "imagePath",
  // "iconPath"}] (the two files a path, or a plain name of sim/data/files), addresses
  // distinct and not empty: the link service's previews.
  const std::vector<ns_kavo_messager::LinkPreviewData>& LinkPreviews() const {
    return linkPreviews_;
  }
  // "cards": the app cards by card id (SimTemplateCards.h).
  const SimCardSet& Cards() const { return cards_; }
  const Json::Value& Root() const { return root_; }

 private:
  Json::Value root_;
  SimUser user_;
  SimAppSettings app_;
  SimMessengerData messenger_;
  std::vector<SimMeetingData> meetings_;
  std::vector<SimFileData> files_;
  SimNotificationData notifications_;
  std::vector<ns_kavo_messager::LinkPreviewData> linkPreviews_;
  SimCardSet cards_;
};

// "2026-01-05T09:25:00Z" as seconds since 1970; false for any other form.
bool SimUtcSeconds(const std::u16string& text, long long* out);

}  // namespace sim
