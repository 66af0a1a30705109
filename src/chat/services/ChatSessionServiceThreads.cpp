// Thread helpers of the session service: whether a message must wait for its thread's data,
// the thread-data object's lists and records, and the thread option kept as user setting 187.

#include <algorithm>
#include <limits>

#include "chat/ChatUIManager.h"
#include "chat/services/ChatCallbackManager.h"
#include "chat/services/ChatSessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IThreadDataService.h"
#include "module/ModuleAccessors.h"
#include "vadorar/Policy.h"

namespace {

// The user setting that keeps the thread option in both 16-bit halves.
constexpr int kThreadPolicySetting = 187;
// The message kind that never waits for its own thread's data.
constexpr int kKindNeverWaits = 17;

}  // namespace

bool CChatSessionService::NeedsThreadData(ns_kavo_messager::IMessengerMessage* message) {
  if (!message) return true;
  if (message->IsThreadReply()) {
    if (message->IsThreadKnown() && message->GetThreadState() == 1) return false;
    return GetMessage(message->GetConversationJid(), message->GetThreadId()) == nullptr;
  }
  return message->HasThreadDataFlag() && IsNullOrEmpty(message->GetBody()) &&
         message->GetMessageType() != kKindNeverWaits && !message->IsThreadRoot() &&
         !message->GetThreadFlagB();
}

bool CChatSessionService::IsThreadReplyMessage(const WCHAR* sessionId, const WCHAR* messageId) {
  ns_kavo_messager::IMessengerMessage* message = GetMessage(sessionId, messageId);
  return message && message->IsThreadReply();
}

void CChatSessionService::GetThreadIdOfMessage(Vrel::CStringW& threadId, const WCHAR* sessionId,
                                               const WCHAR* messageId) {
  ns_kavo_messager::IMessengerMessage* message = GetMessage(sessionId, messageId);
  threadId = message ? Vrel::CStringW(message->GetThreadId()) : Vrel::CStringW();
}

bool CChatSessionService::CollectNonReplyMessages(std::map<Vrel::CStringW, SessionIdList>& lists) {
  lists.clear();
  ns_kavo_messager::IKavoMessenger* messenger = GetMessenger();
  if (!messenger) return false;
  std::map<std::u16string, ns_kavo_messager::IdList> raw;
  const bool answer = messenger->GetPendingMessageLists(raw);
  for (auto& [sessionId, ids] : raw) {
    SessionIdList kept;
    for (const std::u16string& id : ids)
      if (!IsThreadReplyMessage(sessionId.c_str(), id.c_str())) kept.emplace_back(id.c_str());
    if (!kept.empty()) lists.emplace(Vrel::CStringW(sessionId.c_str()), std::move(kept));
  }
  return answer;
}

bool CChatSessionService::GetThreadList(const WCHAR* sessionId) {
  ns_kavo_messager::IThreadDataService* threads = GetThreadDataMgr();
  if (!threads) return false;
  ns_kavo_messager::ThreadList list;
  return threads->GetThreadList(sessionId, list);
}

void CChatSessionService::GetLatestThreadTime(const WCHAR* sessionId, int64_t& time) {
  ns_kavo_messager::IThreadDataService* threads = GetThreadDataMgr();
  if (!threads) return;
  ns_kavo_messager::ThreadList list;
  threads->GetThreadList(sessionId, list);
  bool found = false;
  int64_t latest = std::numeric_limits<int64_t>::min();
  for (const ns_kavo_messager::ThreadListRecord& row : list) {
    ns_kavo_messager::ThreadRecord record;
    if (!threads->GetThreadRecord(row.recordKey.c_str(), record)) continue;
    found = true;
    latest = std::max<int64_t>(latest, record.time);
  }
  if (found) time = latest;
}

bool CChatSessionService::ApplyToOtherMemberRecords(const WCHAR* sessionId, const WCHAR* jid,
                                                    int value) {
  ns_kavo_messager::IMessengerSession* session = GetSession(sessionId, 0);
  if (!session) return false;
  if (const bool member = session->TestMember(jid, 0)) return member;
  std::vector<std::pair<std::u16string, std::u16string>> records;
  session->ReadMemberRecords(records);
  session->EndMemberRecordRead();
  const Vrel::CStringW own(jid ? jid : u"");
  for (const auto& [key, memberJid] : records)
    if (own.CompareNoCase(memberJid.c_str()) != 0)
      session->ApplyToMemberRecord(key.c_str(), memberJid.c_str(), value);
  return true;
}

bool CChatSessionService::ForwardThreadPair(INT_PTR first, INT_PTR second) {
  ns_kavo_messager::IThreadDataService* threads = GetThreadDataMgr();
  return threads && threads->ForwardPair(first, second);
}

void CChatSessionService::ApplyThreadPolicy() {
  ns_kavo_messager::IThreadDataService* threads = GetThreadDataMgr();
  if (!threads) return;
  int value = 0;
  Vrel::QueryInt32PolicyValueFromMemory(kThreadPolicySetting, value, nullptr, nullptr);
  threads->SetThreadOption(static_cast<uint32_t>(value) >= 0x10000u);
}

void CChatSessionService::StoreThreadPolicy() {
  ns_kavo_messager::IThreadDataService* threads = GetThreadDataMgr();
  if (!threads) return;
  const bool on = threads->GetThreadOption();
  threads->SetThreadOption(on);
  CChatCallbackManager* callbacks = GetChatCallbackManager();
  const int value = on ? 0x10001 : 0;
  Vrel::UpdateUserSettingAsInt32(kThreadPolicySetting, value, 1,
                                 callbacks ? callbacks->GetPolicyObserver() : nullptr);
  if (callbacks) callbacks->RefreshThreadPolicyValue();
}
