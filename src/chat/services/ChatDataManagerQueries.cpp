// The chat data manager's answers from the backend and the administrator: the messenger's
// options and counts, the app module's switches, the policies, the notification settings
// it hands on and the tip on messages that are no longer kept. Everything is asked afresh.

#include "chat/services/ChatDataManager.h"

#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "chat/services/ChatCallbackManager.h"
#include "chat/services/ChatDataText.h"
#include "chat/services/ISessionService.h"
#include "host/IEmailMasker.h"
#include "host/IFileContentMgr.h"
#include "host/IKavoMessenger.h"
#include "host/IThreadDataService.h"
#include "host/IUserProfile.h"
#include "host/IYLPTAppAPI.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/YLPTUI.h"
#include "notifications/toasts/ToasterMgr.h"
#include "notifications/settings/NotificationSettingsHelper.h"
#include "vadorar/Policy.h"

namespace {

using KavoMessenger = ns_kavo_messager::IKavoMessenger;

constexpr int kPolicyNoLinkPreviews = 91;
constexpr int kPolicy184 = 184;
// The administrator may turn code snippets and voice messages off for chats.
constexpr int kPolicyCodeSnippets = 192;
constexpr int kPolicyVoiceMessages = 193;
constexpr int kPolicy186 = 186;
// The retention mode whose tip leaves out the "learn more" link.
constexpr int kRetentionModeWithoutLink = 2;

bool IsPolicyOn(int id, bool unset = false) {
  bool on = unset;
  QueryBooleanPolicyValueFromMemory(id, on);
  return on;
}

}  // namespace

ns_kavo_messager::IKavoMessenger* CChatDataManager::Messenger() const {
  ISessionService* service = GetSessionService();
  return service ? service->GetMessenger() : nullptr;
}

int CChatDataManager::MessengerValue(int which) const {
  KavoMessenger* messenger = Messenger();
  return messenger ? messenger->GetChatValue(which) : 0;
}

// ---- the app module ----

bool CChatDataManager::IsEmailOptionOn(int checkToaster) {
  if (checkToaster && CToasterMgr::GetInstance()->GetNotifierType() == 1) return false;
  IYLPTAppAPI* app = GetPTAppAPI();
  IEmailMasker* masker = app ? app->GetEmailMasker() : nullptr;
  return masker && masker->IsMaskingOn();
}

bool CChatDataManager::IsFileContentOptionOn() {
  CYLPTUI* ui = GetYLPTUI();
  IFileContentMgr* files = ui ? ui->GetFileContentMgr() : nullptr;
  return files && files->GetContentOption() == 1;
}

int CChatDataManager::GetAppValueC() {
  IYLPTAppAPI* app = GetPTAppAPI();
  return app ? app->GetAppValueC() : 0;
}

bool CChatDataManager::IsAllFilesEnabled() {
  IFileContentMgr* files = GetFileContentMgr();
  return files && files->IsAllFilesEnabled();
}

bool CChatDataManager::IsMessengerStateTwo() {
  KavoMessenger* messenger = Messenger();
  return messenger && messenger->GetMessengerState() == 2;
}

bool CChatDataManager::IsFileSharingBlocked() {
  IYLPTAppAPI* app = GetPTAppAPI();
  return app && app->IsFileSharingBlocked();
}

bool CChatDataManager::IsFileReceiveRestricted() {
  KavoMessenger* messenger = Messenger();
  return messenger && messenger->GetFileMode() == 2;
}

bool CChatDataManager::CanPauseFileTransfer(const WCHAR* sessionId) {
  KavoMessenger* messenger = Messenger();
  return messenger && messenger->IsFileResumeSupported(sessionId ? sessionId : u"");
}

// ---- the messenger ----

bool CChatDataManager::IsMessengerOptionA() {
  return MessengerValue(KavoMessenger::Value_OptionA) == 1;
}
bool CChatDataManager::IsMessengerOptionB() {
  return MessengerValue(KavoMessenger::Value_OptionB) == 1;
}

bool CChatDataManager::IsMessageSoundWanted(bool checkToaster) {
  if (checkToaster && CToasterMgr::GetInstance()->GetNotifierType() == 1) return false;
  return QueryMessengerOptionC(1) != 0;
}

int CChatDataManager::QueryMessengerOptionC(int value) {
  KavoMessenger* messenger = Messenger();
  return messenger ? messenger->QueryChatOptionC(value) : 0;
}

bool CChatDataManager::IsMessengerOptionD() {
  return MessengerValue(KavoMessenger::Value_OptionD) == 2;
}
bool CChatDataManager::IsMessengerOptionE() {
  return MessengerValue(KavoMessenger::Value_OptionE) == 2;
}
bool CChatDataManager::IsMessengerOptionF() {
  return MessengerValue(KavoMessenger::Value_OptionF) == 1;
}
int CChatDataManager::GetMessengerOptionG() { return MessengerValue(KavoMessenger::Value_OptionG); }
bool CChatDataManager::IsMessengerOptionH() {
  return MessengerValue(KavoMessenger::Value_OptionH) == 1;
}
bool CChatDataManager::IsMessengerOptionI() {
  return MessengerValue(KavoMessenger::Value_OptionI) == 2;
}

bool CChatDataManager::IsScreenshotEnabled() {
  return MessengerValue(KavoMessenger::Value_Screenshot) == 1;
}

bool CChatDataManager::IsFileTransferDisabled() { return IsFileSharingBlocked(); }

bool CChatDataManager::IsCodeSnippetEnabled() {
  return MessengerValue(KavoMessenger::Value_CodeSnippet) == 1;
}

bool CChatDataManager::IsVoiceMessageEnabled() {
  return MessengerValue(KavoMessenger::Value_VoiceMessage) == 1;
}

bool CChatDataManager::IsJumpButtonEnabled() {
  return MessengerValue(KavoMessenger::Value_JumpButtonsHidden) == 0;
}

bool CChatDataManager::IsCopyAllowed() { return MessengerValue(KavoMessenger::Value_Copy) == 1; }

bool CChatDataManager::IsCodeSnippetPolicyOn() { return IsPolicyOn(kPolicyCodeSnippets, true); }

bool CChatDataManager::IsVoiceMessagePolicyOn() { return IsPolicyOn(kPolicyVoiceMessages, true); }

bool CChatDataManager::IsMessengerCountZeroA() {
  return !Messenger() || MessengerValue(KavoMessenger::Value_CountA) <= 0;
}

bool CChatDataManager::IsMessengerCountZeroB() {
  return !Messenger() || MessengerValue(KavoMessenger::Value_CountB) <= 0;
}

bool CChatDataManager::HasThreadData() {
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IThreadDataService* threads = service ? service->GetThreadDataMgr() : nullptr;
  return threads && threads->GetThreadCount() > 0;
}

// ---- policies ----

bool CChatDataManager::IsLinkPreviewEnabled() {
  IUserProfile* profile = GetPTUserProfile();
  return profile && profile->IsLinkPreviewEnabled() && !IsPolicyOn(kPolicyNoLinkPreviews);
}

bool CChatDataManager::IsPolicy186On() { return IsPolicyOn(kPolicy186); }

void CChatDataManager::SetPolicy186On() {
  // Named as the writer, the chat policies' observer does not announce this write again.
  CChatCallbackManager* callbacks = GetChatCallbackManager();
  Vrel::UpdateUserSettingAsBoolean(kPolicy186, true, 1,
                                   callbacks ? callbacks->GetPolicyObserver() : nullptr);
  PostHub<kNotifyPolicy186Changed>(1, 0);
}

bool CChatDataManager::IsPolicy184On() { return IsPolicyOn(kPolicy184); }

int CChatDataManager::GetPolicy267Flag() { return static_cast<int>(policy267Flag); }

// ---- notification settings ----

bool CChatDataManager::SetGlobalNotifyKind(int kind) {
  ISessionService* service = GetSessionService();
  if (!service) return false;
  if (kind < 0 || kind > 2) kind = 0;
  if (!service->SetGlobalNotifyKind(kind)) return false;
  // The conference process keeps its own copy of the settings.
  CNotificationSettingsHelper::GetInstance()->SyncSettings();
  return true;
}

bool CChatDataManager::ApplyDoNotDisturbText(const WCHAR* text) {
  ISessionService* service = GetSessionService();
  if (!service) return false;
  DoNotDisturbText schedule;
  // The text comes from the conference process: quiet hours that no clock shows are not
  // passed on.
  if (!ParseDoNotDisturbText(Vrel::CStringW(text), schedule)) return false;
  return service->SetDoNotDisturbSchedule(schedule.flag ? 0 : 1, schedule.startHour,
                                          schedule.startMinute, schedule.endHour,
                                          schedule.endMinute, 1);
}

bool CChatDataManager::SetNotifyOptionB(int value) {
  ISessionService* service = GetSessionService();
  return service && service->SetNotifyOptionB(value);
}

// ---- retention of old messages ----

bool CChatDataManager::GetOutdatedMessageLimit(int64_t& limit) {
  KavoMessenger* messenger = Messenger();
  if (!messenger) return false;
  ns_kavo_messager::RetentionRecord record;
  if (!messenger->GetRetentionRecord(record)) return false;
  bool any = false;
  for (int64_t value : record.values) any = any || value != 0;
  if (!any) return false;
  limit = record.values[7];
  return true;
}

void CChatDataManager::BuildOutdatedMessagesTip(Vrel::CStringW& text, bool& shown) {
  text.Empty();
  KavoMessenger* messenger = Messenger();
  if (!messenger) return;
  const bool withLearnMore = messenger->GetRetentionMode() != kRetentionModeWithoutLink;
  ns_kavo_messager::RetentionPeriod period;
  if (!messenger->GetRetentionPeriod(period)) {
    shown = false;
    return;
  }
  if (period.a != 0) return;
  Vrel::CStringW periodText;
  if (period.b == 1) {
    periodText = module_res::Text(chat_res::kStringRetentionOneMonth);
  } else if (period.c == 1) {
    periodText = module_res::Text(chat_res::kStringRetentionOneDay);
  } else if (period.c >= 2 && period.c <= 30) {
    periodText = module_res::Formatted(chat_res::kStringRetentionDays, static_cast<int>(period.c));
  } else {
    return;
  }
  shown = true;

  auto link = [](UINT id) {
    const Vrel::CStringW label = module_res::Text(id);
    return u"{a " + label + u"}{c #deaa00}" + label + u"{/c}{/a}";
  };
  text = periodText;
  text += u"{f 2}";
  text += u" ";
  text += link(chat_res::kStringRetentionPrivacy);
  if (withLearnMore) {
    text += u" ";
    text += module_res::Text(chat_res::kStringRetentionLinkSeparator);
    text += u" ";
    text += link(chat_res::kStringRetentionLearnMore);
  }
  text += u".{/f}";
}

bool CChatDataManager::IsStickerRestricted() {
  IYLPTAppAPI* app = GetPTAppAPI();
  return app && app->IsPrivateStickerRestricted();
}

bool CChatDataManager::IsGiphyEnabled() {
  ns_kavo_messager::IKavoMessenger* messenger = Messenger();
  return messenger && messenger->GetGiphyState() == 1;
}
