// Slash commands of command-carrying buddies, the pending share records the chat data
// manager keeps under GUIDs, and the remaining single-purpose operations: the apps tooltip
// counter and the app-value service's two values.

#include <vector>

#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatSessionService.h"
#include "host/IAppValueService.h"
#include "host/IKavoMessenger.h"
#include "host/IMeetingItemMgr.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerGroup.h"
#include "host/IMessengerSession.h"
#include "host/IYLPTAppAPI.h"
#include "meetings/IMeetingControlUIManager.h"
#include "module/ModuleAccessors.h"
#include "vadorar/AppPropData.h"
#include "vadorar/Guid.h"
#include "vadorar/Time.h"

namespace {

using ns_kavo_messager::IKavoMessenger;
using ns_kavo_messager::IMessengerBuddy;

constexpr const WCHAR* kAppPropSection = u"KavoChat";
constexpr int kOpenPersonalMeetingSetUp = 6;
constexpr const WCHAR* kTooltipCountKey = u"client.app.marketplace.tooltips.display.count";

Vrel::CStringW Lowered(const Vrel::CStringW& text) {
  Vrel::CStringW out = text;
  out.MakeLower();
  return out;
}

Vrel::CStringW WithoutTrailingBlanks(Vrel::CStringW text) {
  text.TrimRight(u' ');
  return text;
}

// The state a pending record starts in for its source's kind.
UINT StateForKind(int kind) {
  switch (kind) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 4;
    default: return 0;
  }
}

ns_kavo_messager::tagShareReplayRecord ToReplayRecord(const PendingShareRecord& record) {
  ns_kavo_messager::tagShareReplayRecord out;
  out.reserved = record.reserved.View();
  out.sourceText = record.sourceText.View();
  out.messageId = record.messageId.View();
  out.displayName = record.displayName.View();
  out.sourceTextB = record.sourceTextB.View();
  out.sourceTextC = record.sourceTextC.View();
  out.state = record.state;
  out.createdMs = record.createdMs;
  out.sessionId = record.sessionId.View();
  out.chatType = record.chatType.View();
  out.value = record.value;
  return out;
}

IAppValueObject* AppValueObject(int first, int second) {
  IYLPTAppAPI* app = GetPTAppAPI();
  IAppValueService* service = app ? app->GetAppValueService() : nullptr;
  return service ? service->FindObject(first, second) : nullptr;
}

}  // namespace

// ---- slash commands ----

bool CChatSessionService::IsCommandMatch(const Vrel::CStringW& prefix, const Vrel::CStringW& word,
                                         const Vrel::CStringW& typed, int exact, int prefixMode) {
  if (typed.IsEmpty()) return true;
  const Vrel::CStringW combined = prefix + u" " + word;
  if (exact) return WithoutTrailingBlanks(combined).CompareNoCase(typed.GetString()) == 0;
  const Vrel::CStringW haystack = WithoutTrailingBlanks(Lowered(combined));
  const Vrel::CStringW needle = WithoutTrailingBlanks(Lowered(typed));
  // The search starts past the combined text's first character, so a typed text that only
  // matches at its very start (the prefix's first letter alone) is not a match by itself.
  if (haystack.Find(needle.GetString(), 1) >= 0) return true;
  if (!prefixMode) return false;
  return Lowered(word).Find(needle.GetString()) == 0;
}

void CChatSessionService::MatchBuddyCommands(SlashCommandList& commands, IMessengerBuddy* buddy,
                                             const Vrel::CStringW& typed, int exact,
                                             int prefixMode) {
  if (!buddy || IsNullOrEmpty(buddy->GetCommandPrefix())) return;
  const Vrel::CStringW prefix(buddy->GetCommandPrefix());
  SlashCommandList offered;
  buddy->GetSlashCommands(offered);
  for (const tagSlashCommand& command : offered)
    if (IsCommandMatch(prefix, Vrel::CStringW(command.word), typed, exact, prefixMode))
      commands.push_back(command);
}

bool CChatSessionService::FindSlashCommands(const WCHAR* sessionId, SlashCommandList& commands,
                                            const Vrel::CStringW& typed, int exact) {
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger) return false;
  const size_t before = commands.size();
  const Vrel::CStringW lowered = Lowered(typed);
  const WCHAR* id = sessionId ? sessionId : u"";
  if (IsBuddy(id) && IsBuddyFlagE(id)) {
    MatchBuddyCommands(commands, messenger->GetBuddyWithJid(id, 0, 0), lowered, exact, 1);
  } else {
    std::vector<IMessengerBuddy*> buddies;
    messenger->GetCommandBuddies(id, buddies);
    for (IMessengerBuddy* buddy : buddies) MatchBuddyCommands(commands, buddy, lowered, exact, 0);
  }
  return commands.size() > before;
}

bool CChatSessionService::FindSlashCommand(const WCHAR* id, const Vrel::CStringW& typed,
                                           tagSlashCommand& command) {
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger) return false;
  Vrel::CStringW text = typed;
  text.TrimLeft(u'/');
  std::vector<IMessengerBuddy*> buddies;
  messenger->GetCommandBuddies(id ? id : u"", buddies);
  for (IMessengerBuddy* buddy : buddies) {
    SlashCommandList matched;
    MatchBuddyCommands(matched, buddy, text, 0, 0);
    // The command that matched, not merely the buddy's first one.
    if (!matched.empty()) {
      command = matched.front();
      return true;
    }
  }
  return false;
}

// ---- pending share records ----

bool CChatSessionService::CreatePendingShareRecord(Vrel::CStringW& guid, const WCHAR* sessionId,
                                                   const WCHAR* messageId,
                                                   const PendingShareSource& source) {
  CChatDataManager* data = GetChatDataManager();
  if (!data) return false;
  guid = Vrel::CmmGUID::GetStr();
  const WCHAR* id = sessionId ? sessionId : u"";

  Vrel::CStringW displayName;
  if (IMessengerBuddy* buddy = IsBuddy(id) ? GetBuddyByJid(id) : nullptr) {
    displayName = buddy->GetScreenName();
    if (!IsNullOrEmpty(buddy->GetSecondName())) {
      displayName += u"(";
      displayName += buddy->GetSecondName();
      displayName += u")";
    }
  } else {
    GetSessionDisplayName(id, displayName, 0);
  }

  PendingShareRecord record;
  record.sourceText = source.sourceText;
  record.sourceTextB = source.sourceTextB;
  record.sourceTextC = source.sourceTextC;
  record.displayName = displayName;
  record.createdMs = Vrel::Time::NowMs();
  record.sessionId = id;
  record.messageId = messageId ? messageId : u"";
  record.chatType = IsGroupFlagB(id) ? u"groupchat" : u"chat";
  record.value = 0.0;
  record.state = StateForKind(source.kind);
  data->AddPendingShareRecord(guid, record);
  return true;
}

void CChatSessionService::SetPendingShareState(const WCHAR* guid, UINT state) {
  CChatDataManager* data = GetChatDataManager();
  if (IsNullOrEmpty(guid) || !data) return;
  PendingShareRecord record;
  if (!data->GetPendingShareRecord(guid, record)) return;
  record.state = state;
  data->AddPendingShareRecord(guid, record);
}

void CChatSessionService::ReplayPendingShareRecord(const WCHAR* guid, const WCHAR* messageId) {
  if (IsNullOrEmpty(guid)) return;
  CChatDataManager* data = GetChatDataManager();
  IKavoMessenger* messenger = GetMessenger();
  if (!data || !messenger) return;
  PendingShareRecord record;
  if (!data->GetPendingShareRecord(guid, record) || record.sourceText.IsEmpty()) return;
  record.messageId = messageId ? messageId : u"";
  std::u16string answer;
  (void)messenger->ReplayShare(ToReplayRecord(record), answer);
}

void CChatSessionService::RemovePendingShareRecord(const WCHAR* guid) {
  CChatDataManager* data = GetChatDataManager();
  if (IsNullOrEmpty(guid) || !data) return;
  (void)data->RemovePendingShareRecord(guid);
}

// ---- other operations ----

bool CChatSessionService::IncrementAppTooltipCount() {
  CChatDataManager* data = GetChatDataManager();
  if (!data) return false;
  data->SetTooltipCountLoaded(1);
  const UINT next = data->GetTooltipDisplayCount() + 1;
  // The manager keeps the new count only once the store holds it.
  if (Vrel::IKavoAppPropData* store = Vrel::GetKavoAppPropData())
    if (store->SetIntProperty(kTooltipCountKey, static_cast<int>(next), kAppPropSection))
      data->SetTooltipDisplayCount(next);
  return true;
}

int CChatSessionService::GetAppValueA(int first, int second) {
  IAppValueObject* object = AppValueObject(first, second);
  return object ? object->GetFirstValue() : 0;
}

int CChatSessionService::GetAppValueB(int first, int second) {
  IAppValueObject* object = AppValueObject(first, second);
  return object ? object->GetSecondValue() : 0;
}

bool CChatSessionService::StartPersonalMeeting() {
  IMeetingControlUIManager* control = GetMeetingControlUIManager();
  IMeetingItemMgr* items = GetMeetingItemMgr();
  if (!control || !items) return false;
  const LONGLONG number = items->GetPersonalMeetingNumber();
  std::u16string text;
  if (!items->GetMeetingItemText(number, text)) return false;
  if (text.empty()) {
    // The personal meeting is not set up yet: its set-up opens instead of a start.
    control->Prepare();
    control->Open(kOpenPersonalMeetingSetUp);
    return false;
  }
  return control->StartMeetingByNumber(number) != FALSE;
}

// ---- the compose box's send: bots, apps' commands, encryption ----

void CChatSessionService::GetBotCommand(Vrel::CStringW& text, const WCHAR* sessionId) {
  text.Empty();
  if (!IsBotSession(sessionId)) return;
  IMessengerBuddy* bot = GetBuddyByJid(sessionId);
  const WCHAR* word = bot ? bot->GetCommandPrefix() : nullptr;
  if (word) text = word;
}

bool CChatSessionService::SendSlashCommand(const WCHAR* sessionId, const Vrel::CStringW& command,
                                           Vrel::CStringW& answer, const WCHAR* targetId) {
  answer.Empty();
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger || IsNullOrEmpty(sessionId) || command.IsEmpty()) return false;
  std::u16string reply;
  const bool taken =
      messenger->SendSlashCommand(sessionId, command.GetString(), reply, targetId ? targetId : u"");
  answer = reply.c_str();
  return taken;
}

bool CChatSessionService::SendRobotCommand(const WCHAR* sessionId, const Vrel::CStringW& text,
                                           const Vrel::CStringW& secondText, const WCHAR* botJid) {
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger || IsNullOrEmpty(sessionId)) return false;
  ns_kavo_messager::IMessengerSession* session = messenger->GetSessionById(sessionId);
  if (!session) return false;
  session->SendRobotCommand(text.GetString(), secondText.GetString(), botJid ? botJid : u"");
  return true;
}

bool CChatSessionService::IsEncryptedSession(const WCHAR* sessionId) {
  IKavoMessenger* messenger = GetMessenger();
  if (!messenger || IsNullOrEmpty(sessionId)) return false;
  // The chat with oneself is never encrypted, whatever the record says.
  const Vrel::CStringW myJid = GetMyJid();
  if (!myJid.IsEmpty() && myJid.CompareNoCase(sessionId) == 0) return false;
  ns_kavo_messager::SessionEncryptionRecord record;
  return messenger->GetSessionRecord(sessionId, record) && record.encrypted;
}

int CChatSessionService::GetGroupKind(const WCHAR* sessionId) {
  if (IsNullOrEmpty(sessionId)) return 0;
  // A group session's id is its group's.
  ns_kavo_messager::IMessengerGroup* group = GetGroupById(sessionId);
  return group ? group->GetGroupKind() : 0;
}
