// The session's draft: what the compose box keeps when the user leaves the chat, kept by
// the session and put back when the page is first shown, and the draft mark of the chat
// list's row. The panel's edit time is the server clock's (microseconds); the session and
// the chat list keep seconds.

#include "chat/ChatUIManager.h"
#include "chat/input/SessionEditInputHandler.h"
#include "chat/list/ChatListController.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/services/ChatSessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerSession.h"
#include "module/ModuleAccessors.h"
#include "vadorar/Time.h"

#include "duilib/ContainerUI.h"

namespace {

ns_kavo_messager::IMessengerSession* DraftSession(const Vrel::CStringW& sessionId) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  return messenger && !sessionId.IsEmpty() ? messenger->GetSessionById(sessionId.GetString())
                                           : nullptr;
}

constexpr int64_t kDraftMicrosPerSecond = 1000000;
// The kind of the draft's spans that keep its mentions: the mentioned id as the span's first
// text, the mention's kind as its value, and its characters (the end inclusive) in the
// trimmed text.
constexpr uint32_t kDraftMentionSpanKind = u'@';

// The box's mentions, moved to the trimmed text that starts `leading` characters in and holds
// `length`; a mention that does not lie whole inside it is not kept.
void AddDraftMentions(CSessionEditInputHandler* handler, int32_t leading, int32_t length,
                      std::vector<ns_kavo_messager::StyleSpan>& spans) {
  if (!handler) return;
  std::vector<MentionRangeInfo> mentions;
  handler->GetMentions(mentions);
  for (const MentionRangeInfo& mention : mentions) {
    const int32_t start = mention.start - leading;
    const int32_t end = mention.end - leading;
    if (start < 0 || end < start || end >= length) continue;
    ns_kavo_messager::StyleSpan span;
    span.start = start;
    span.end = end;
    span.styleKind = kDraftMentionSpanKind;
    span.styleValue = static_cast<uint32_t>(mention.kind);
    span.firstText = mention.id.Str();
    spans.push_back(std::move(span));
  }
}

void RestoreDraftMentions(CSessionEditInputHandler* handler,
                          const std::vector<ns_kavo_messager::StyleSpan>& spans) {
  if (!handler) return;
  std::vector<MentionRangeInfo> mentions;
  for (const ns_kavo_messager::StyleSpan& span : spans) {
    if (span.styleKind != kDraftMentionSpanKind) continue;
    mentions.push_back({Vrel::CStringW(span.firstText.c_str()), span.start, span.end,
                        static_cast<int32_t>(span.styleValue)});
  }
  // The handler keeps only the mentions that lie in the text now in the box.
  if (!mentions.empty()) handler->SetMentions(mentions);
}

}  // namespace

bool CChatMsgController::HasDraftContent() {
  if (!m_pPanel) return false;
  if (!m_pPanel->GetComposeText().IsEmpty() || m_pPanel->GetInputObjectCount() > 0) return true;
  DuiLib::CContainerUI* files = m_pPanel->GetInputBoxHelper().GetFilesContainer();
  if ((files && files->GetCount() > 0) || !m_strRecordingPath.IsEmpty()) return true;
  CChatSessionService* service = GetChatSessionService();
  return service && service->HasStoredDraft(m_strSessionId.GetString());
}

void CChatMsgController::UpdateDraftMark() {
  if (!m_pPanel || m_strSessionId.IsEmpty()) return;
  const bool hasDraft = HasDraftContent();
  if (!hasDraft) m_pPanel->SetLastEditTime(0);
  if (CChatListController* list = GetChatListController())
    list->SetRowDraftTime(m_strSessionId.GetString(), hasDraft,
                          Vrel::Time::ToTimeT(m_pPanel->GetLastEditTime()));
}

void CChatMsgController::SaveDraft() {
  ns_kavo_messager::IMessengerSession* session = DraftSession(m_strSessionId);
  // A page that never showed has not taken the session's draft into its box yet: its empty
  // box would wipe that draft out.
  if (!m_pPanel || !session || m_bFirstActivationPending) return;
  Vrel::CStringW text = m_pPanel->GetComposeFullText();
  ns_kavo_messager::ChatDraftRecord draft;
  m_pPanel->BuildComposeStyleItems(text, draft.styleItems);
  Vrel::CStringW left = text;
  left.TrimLeft();
  const int32_t leading = text.GetLength() - left.GetLength();
  text.Trim();
  draft.text = text.Str();
  AddDraftMentions(m_pPanel->GetInputHandler(), leading, text.GetLength(), draft.spans);
  session->SetDraft(draft);
  session->SetDraftTime(Vrel::Time::ToTimeT(m_pPanel->GetLastEditTime()));
}

void CChatMsgController::RestoreDraft() {
  ns_kavo_messager::IMessengerSession* session = DraftSession(m_strSessionId);
  if (!m_pPanel || !session) return;
  // A box that already holds text (the new-chat page that became this chat) keeps it; the
  // session keeps its draft.
  if (!m_pPanel->GetComposeText().IsEmpty()) return;
  ns_kavo_messager::ChatDraftRecord draft;
  session->GetDraft(draft);
  // The draft moves into the compose box: the session keeps none meanwhile.
  session->SetDraft(ns_kavo_messager::ChatDraftRecord());
  const LONGLONG seconds = session->GetDraftTime();
  session->SetDraftTime(0);
  m_pPanel->SetLastEditTime(seconds * kDraftMicrosPerSecond);
  // The attachments coming back are changes of the box too: the draft's own time stays
  // through them as through the text.
  m_pPanel->SetRestoringDraft(true);
  if (!draft.text.empty()) m_pPanel->SetInputText(Vrel::CStringW(draft.text.c_str()));
  m_pPanel->ApplyStyleItemsToCompose(draft.styleItems);
  RestoreDraftMentions(m_pPanel->GetInputHandler(), draft.spans);
  m_pPanel->SetRestoringDraft(false);
}

void CChatMsgController::SendText(const WCHAR* text, int flag, const WCHAR*) {
  if (!m_pPanel || !text || !*text) return;
  if (m_strSessionId.IsEmpty()) {
    if (m_bNewChatMode) m_pPanel->SendTextWhenReady(Vrel::CStringW(text), flag);
    return;
  }
  m_pPanel->SendTextMessage(Vrel::CStringW(text), std::vector<UINT>(), 0);
}
