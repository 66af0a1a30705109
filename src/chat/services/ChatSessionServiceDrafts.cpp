// The chat list's two answers beside the messenger's own: which sessions hold messages that
// failed to send, and the drafts the compose box saved per session.

#include "chat/services/ChatSessionService.h"
#include "chat/services/FileMessageActions.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"

// While at least one pass is alive, GetFailedMessageMap reads the messenger once and answers later
// calls from the copy. Passes may nest, as the service counts them. A null service makes the pass
// do nothing.
CChatSessionService::FailedMapPass::FailedMapPass(CChatSessionService* service)
    : m_service(service) {
  if (m_service) ++m_service->m_failedMapPasses;
}

CChatSessionService::FailedMapPass::~FailedMapPass() {
  // The last pass to end drops the copy: with two nested passes the count goes from 2 to 1 and the
  // copy stays, then from 1 to 0 and it is cleared. The service must outlive the pass, because it
  // is used here.
  if (!m_service || --m_service->m_failedMapPasses > 0) return;
  m_service->m_failedMapRead = false;
  m_service->m_failedMapCopy.clear();
}

bool CChatSessionService::GetFailedMessageMap(FailedMessageMap& map) {
  // A failed read is remembered too: the stored answer goes back together with the copy, so the
  // messenger is not asked again within the pass.
  if (m_failedMapPasses > 0 && m_failedMapRead) {
    map = m_failedMapCopy;
    return m_failedMapAnswer;
  }
  const bool answer = ReadFailedMessageMap(map);
  if (m_failedMapPasses > 0) {
    m_failedMapRead = true;
    m_failedMapAnswer = answer;
    m_failedMapCopy = map;
  }
  return answer;
}

bool CChatSessionService::ReadFailedMessageMap(FailedMessageMap& map) {
  // Cleared first, so a failed read gives an empty map and not the caller's old entries.
  map.clear();
  ns_kavo_messager::IKavoMessenger* messenger = GetMessenger();
  std::map<std::u16string, ns_kavo_messager::IdList> failed;
  if (!messenger || !messenger->GetFailedMessageMap(failed)) return false;
  // The messenger's map lags behind a resend or a removal; a message counts only while its
  // record still says it failed.
  for (const auto& [sessionId, messageIds] : failed) {
    SessionIdList kept;
    for (const std::u16string& messageId : messageIds) {
      ns_kavo_messager::IMessengerMessage* message =
          GetMessage(sessionId.c_str(), messageId.c_str());
      // An id in the messenger's map may belong to a message that is gone; it is passed over.
      if (!message) continue;
      ChatMessageInfo record;
      FillMessageRecord(record, message);
      if (IsMessageFailed(record)) kept.emplace_back(messageId);
    }
    // A session is entered only with at least one message still failed, so finding a key is enough
    // to know the session has one. If both of its two listed messages were resent, it gets no
    // entry.
    if (!kept.empty()) map.emplace(Vrel::CStringW(sessionId.c_str()), std::move(kept));
  }
  return true;
}

// On false, text and seconds keep the values the caller gave them.
bool CChatSessionService::GetSavedDraft(const WCHAR* sessionId, Vrel::CStringW& text,
                                        LONGLONG& seconds) {
  if (IsNullOrEmpty(sessionId)) return false;
  auto it = m_savedDrafts.find(Vrel::CStringW(sessionId));
  if (it == m_savedDrafts.end()) return false;
  text = it->second.text;
  seconds = it->second.seconds;
  return true;
}

// A stored entry has a text, because SaveDraft erases the entry when the text is empty; testing
// for the key is therefore enough.
bool CChatSessionService::HasStoredDraft(const WCHAR* sessionId) {
  return !IsNullOrEmpty(sessionId) && m_savedDrafts.count(Vrel::CStringW(sessionId)) != 0;
}

void CChatSessionService::SaveDraft(const WCHAR* sessionId, const Vrel::CStringW& text,
                                    LONGLONG seconds) {
  if (IsNullOrEmpty(sessionId)) return;
  // Saving an empty text is how a draft is removed, and its time goes with it.
  if (text.IsEmpty()) {
    m_savedDrafts.erase(Vrel::CStringW(sessionId));
    return;
  }
  SavedDraft& draft = m_savedDrafts[Vrel::CStringW(sessionId)];
  draft.text = text;
  draft.seconds = seconds;
}
