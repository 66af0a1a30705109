#include <charconv>
#include <string>

#include "chat/ChatUIManager.h"
#include "emoji/EmojiHelper.h"
#include "chat/services/ChatCallbackManager.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatSessionService.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "vadorar/Policy.h"

namespace {

bool Changed(const kpref::PolicyChangeSet& changes, int id) {
  return changes.find(static_cast<kpref::kPolicyId>(id)) != changes.end();
}

bool BooleanPolicyOr(int id, bool fallback) {
  bool value = fallback;
  Vrel::QueryBooleanPolicyValueFromMemory(id, value);
  return value;
}

int Int32Policy(int id, int fallback) {
  int value = fallback;
  Vrel::QueryInt32PolicyValueFromMemory(id, value, nullptr, nullptr);
  return value;
}

// Policy 267 keeps only its lowest bit. A value that is no decimal number leaves the flag
// as it was rather than clearing it.
void ApplyPolicy267(const kpref::IPolicyItem* item) {
  const kpref::IPolicyValue* value = item ? item->GetValue() : nullptr;
  CChatDataManager* data = GetChatDataManager();
  if (!value || !data) return;
  const std::string text = value->GetStringValue();
  unsigned long long number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, 10);
  if (error != std::errc() || end == text.data()) return;
  data->SetPolicy267Flag(static_cast<UINT>(number & 1u));
}

}  // namespace

void CChatCallbackManager::OnPolicyUpdated(const kpref::PolicyChangeSet& changes) {
  // A policy may restrict posting in a session, which turns how its star mark reads.
  if (CChatSessionService* service = GetChatSessionService()) service->DropKeptChatList();
  if (GetSessionService() && GetKavoMessenger()) PostHub<kNotifyChatListRefresh>(0, 0);

  if (Changed(changes, 91)) {
    CChatDataManager* data = GetChatDataManager();
    PostHub<kNotifyLinkPreviewPolicyChanged>(data && data->IsLinkPreviewEnabled() ? 1 : 0, 0);
  }
  if (Changed(changes, 184))
    PostHub<kNotifyPolicy184Changed>(BooleanPolicyOr(184, false) ? 1 : 0, 0);
  if (Changed(changes, 186))
    PostHub<kNotifyPolicy186Changed>(BooleanPolicyOr(186, false) ? 1 : 0, 0);
  // 19 (meeting reminders off) would withdraw the toaster's reminder toasts; the toaster
  // holds no toasts yet, so there is nothing to withdraw.
  if (Changed(changes, 183)) PostHub<kNotifyPolicy183Changed>(Int32Policy(183, 0), 0);
  // The thread-policy prompt runs when this manager receives 274.
  if (Changed(changes, 187)) PostHub<kNotifyThreadPolicyChanged>(0, 0);
  // A tone chosen on another device: it is only applied here, never written back.
  if (Changed(changes, 169)) {
    CChatUIManager* chat = GetChatUIManager();
    if (CEmojiHelper* emoji = chat ? chat->GetEmojiHelper() : nullptr)
      emoji->SetSkinTone(CEmojiHelper::SkinToneFromSetting(Int32Policy(169, 0)), false);
  }
  if (Changed(changes, 49)) {
    if (CChatUIManager* chat = GetChatUIManager()) chat->ApplyRecordingPolicy();
  }
  if (Changed(changes, 267)) ApplyPolicy267(changes.at(static_cast<kpref::kPolicyId>(267)));
}
