// What the chat services ask of the page through its session host that the panel does: the
// meeting state of the call buttons, the sends handed to the page (a text, a file, a picture)
// and the pause of a page whose window went out of sight.

#include "chat/messages/ChatMsgController.h"

namespace {

bool IsEmptyHostText(const WCHAR* text) { return !text || !*text; }

}  // namespace

// ---- the meeting state ----

int CChatMsgController::SetMeetingState(int state, LONGLONG stamp) {
  return m_pPanel && m_pPanel->SetMeetingState(state, stamp) ? 1 : 0;
}

LONGLONG CChatMsgController::GetMeetingStateStamp() {
  return m_pPanel ? m_pPanel->GetMeetingStamp() : 0;
}

// ---- sends handed to the page ----

void CChatMsgController::SendTextMessage(const WCHAR* text, const std::vector<UINT>& objectIds) {
  if (m_pPanel && text) m_pPanel->SendTextMessage(Vrel::CStringW(text), objectIds, 0);
}

void CChatMsgController::SendPlainText(Vrel::CStringW text) {
  SendText(text.GetString(), 0, nullptr);
}

void CChatMsgController::SendFiles(const WCHAR* filePath, int value) {
  SendFilesEx(filePath, value);
}

// Nothing is sent for an empty path, so nothing is answered as sent.
int CChatMsgController::SendFilesEx(const WCHAR* filePath, int) {
  if (!m_pPanel || IsEmptyHostText(filePath)) return 0;
  return m_pPanel->CheckAndSendFile(Vrel::CStringW(filePath), Vrel::CStringW());
}

// A picture file of the page goes when the session takes pictures; else the panel says the
// file was not sent.
int CChatMsgController::SendTextIfAllowed(const WCHAR* text, int) {
  if (!m_pPanel || IsEmptyHostText(text)) return 0;
  return m_pPanel->SendPastedImageFile(Vrel::CStringW(text), Vrel::CStringW());
}

void CChatMsgController::AttachImageFiles(const WCHAR* filePath, int) {
  if (m_pPanel && !IsEmptyHostText(filePath))
    m_pPanel->SendImageByPath(Vrel::CStringW(filePath), Vrel::CStringW());
}

int CChatMsgController::AttachImageFilesEx(const WCHAR* filePath, int value, int, int flag) {
  if (!m_pPanel || IsEmptyHostText(filePath)) return 0;
  int reason = value;
  return m_pPanel->SendAttachmentAsImage(Vrel::CStringW(filePath), reason, Vrel::CStringW(),
                                         flag != 0);
}

// ---- the page out of sight ----

// A minimised window or a main window gone to the background keeps no microphone open, and
// its items stop moving.
void CChatMsgController::PausePage() {
  HoldVoiceRecording();
  if (m_pPanel) m_pPanel->SetVisibleItemsAnimation(false);
}

void CChatMsgController::PausePageAlt() { PausePage(); }
