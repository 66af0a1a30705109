// A page's voice messages: the recording the chat manager makes for it, shown on the panel's
// recording bar every 100 ms, stopped by itself after a minute and then held until the user
// sends or discards it; and the send of a recorded file.

#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/ISessionService.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "vadorar/Time.h"

namespace {

// The session change the chat manager hears of when a page out of sight drops its recording.
constexpr int kRecordingDroppedReason = 14;

}  // namespace

bool CChatMsgController::AddSentMessage(const Vrel::CStringW& messageId) {
  ISessionService* service = GetSessionService();
  CChatSessionService* records = GetChatSessionService();
  ns_kavo_messager::IMessengerMessage* message =
      service ? service->GetMessage(m_strSessionId, messageId) : nullptr;
  if (!message || !records) return false;
  ChatMessageInfo record;
  records->FillMessageRecord(record, message);
  AddMessage(record);
  return true;
}

int CChatMsgController::SendVoiceMessage(const WCHAR* filePath, int seconds,
                                         const WCHAR* threadId) {
  // The new-chat page sends through its composer, which this page does not have yet.
  if (m_strSessionId.IsEmpty() && m_bNewChatMode) return 0;
  ISessionService* service = GetSessionService();
  if (!service || !m_pPanel) return 0;
  const Vrel::CStringW thread(threadId ? threadId : u"");
  if (!service->CanSendVoiceMessage(m_strSessionId.GetString())) {
    m_pPanel->AddLocalNotice(module_res::Text(chat_res::kStringVoiceMessageRefused),
                             Vrel::Time::ToTimeT(Vrel::Time::Now()));
    if (thread.IsEmpty()) ScrollToLatest();
    return 0;
  }
  Vrel::CStringW messageId;
  int code = 0;
  const bool sent = service->SendVoiceMessage(m_strSessionId.GetString(),
                                              Vrel::CStringW(filePath ? filePath : u""), seconds,
                                              messageId, code, thread);
  if (sent && AddSentMessage(messageId)) {
    if (!thread.IsEmpty()) ShowThread(thread);
    else ScrollToLatest();
  }
  return sent ? 1 : 0;
}

bool CChatMsgController::StartVoiceRecording() {
  CChatUIManager* chat = GetChatUIManager();
  // A recording this page still holds ends through the manager's notice (334, discard)
  // before the new one starts.
  if (!chat || !m_pPanel) return false;
  Vrel::CStringW path;
  if (!chat->StartVoiceRecording(m_strSessionId.GetString(), path, Vrel::CStringW())) return false;
  m_strRecordingPath = path;
  m_nRecordStartMs = Vrel::Time::NowMs();
  m_nRecordElapsedMs = 0;
  m_voiceRecordTimer.Start(kVoiceTickMs, this, true);
  m_pPanel->ShowVoiceRecordBar(true, false, 0, 0);
  return true;
}

void CChatMsgController::OnVoiceRecordTick() {
  CChatUIManager* chat = GetChatUIManager();
  if (!chat || !m_pPanel) return;
  const int64_t elapsed = Vrel::Time::NowMs() - m_nRecordStartMs;
  m_nRecordElapsedMs = elapsed > 0 ? static_cast<ULONGLONG>(elapsed) : 0;
  m_pPanel->ShowVoiceRecordBar(true, false, m_nRecordElapsedMs, chat->GetRecordingLevel());
  if (m_nRecordElapsedMs >= kVoiceMaxRecordMs) StopVoiceRecording(kVoiceStopHold);
}

int CChatMsgController::StopVoiceRecording(int mode) {
  CChatUIManager* chat = GetChatUIManager();
  if (!chat || m_strRecordingPath.IsEmpty() || !m_pPanel) return 0;
  if (!chat->StopVoiceRecording()) return 0;
  m_voiceRecordTimer.Stop();
  switch (mode) {
    case kVoiceStopDiscard: {
      // Only the file the manager named for this recording goes; the manager refuses others.
      chat->DeleteRecordingFile(m_strRecordingPath);
      ForgetRecording();
      const bool shown = chat->IsCurrentSession(m_strSessionId.GetString()) ||
                         chat->IsSessionDockedOut(m_strSessionId.GetString());
      if (!shown) chat->NotifySessionChanged(m_strSessionId.GetString(), kRecordingDroppedReason);
      return 1;
    }
    case kVoiceStopSend: {
      const Vrel::CStringW path = m_strRecordingPath;
      const int seconds = static_cast<int>(m_nRecordElapsedMs / 1000);
      if (!SendVoiceMessage(path.GetString(), seconds, u"")) {
        // The recording stays for another try or a discard, and the bar says it is stopped.
        if (m_pPanel && m_strRecordingPath == path)
          m_pPanel->ShowVoiceRecordBar(true, true, m_nRecordElapsedMs, 0);
        return 0;
      }
      ForgetRecording();
      return 1;
    }
    default:
      m_pPanel->ShowVoiceRecordBar(true, true, m_nRecordElapsedMs, 0);
      // A held recording is a draft of the chat, as of now.
      m_pPanel->SetLastEditTime(Vrel::Time::MM_Svr_Now());
      return 1;
  }
}

void CChatMsgController::ForgetRecording() {
  m_strRecordingPath.Empty();
  m_nRecordElapsedMs = 0;
  if (m_pPanel) m_pPanel->ShowVoiceRecordBar(false, false, 0, 0);
  if (CChatUIManager* chat = GetChatUIManager()) chat->ClearRecordingState();
}

// A recording held already stays as it is.
void CChatMsgController::HoldVoiceRecording() {
  if (m_voiceRecordTimer.IsRunning()) StopVoiceRecording(kVoiceStopHold);
}

void CChatMsgController::OnRecordingNotice(const Vrel::CStringW* sessionId, int mode) {
  CChatUIManager* chat = GetChatUIManager();
  // A reply's recording belongs to its thread's reply box, not to the page.
  if (!sessionId || !chat || !chat->GetRecordingContext().IsEmpty()) return;
  if (m_strSessionId.IsEmpty() || m_strSessionId.CompareNoCase(*sessionId) != 0) return;
  StopVoiceRecording(mode);
}
