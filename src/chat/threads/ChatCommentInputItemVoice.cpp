// A voice reply: the chat manager records, the box drives the recording, shows its panel and
// sends, keeps or deletes the file.

#include "chat/ChatUIManager.h"
#include "chat/IPTUIChatManager.h"
#include "chat/messages/ISessionHost.h"
#include "chat/threads/ChatCommentInputItem.h"
#include "chat/threads/MessageThreadItem.h"
#include "controls/AudioWaveDiagramProgressUI.h"
#include "controls/ListUIEx.h"
#include "duilib/LabelUI.h"
#include "module/ModuleAccessors.h"
#include "vadorar/Time.h"

namespace {

// The live and the stopped wave differ only in the bar colour; UpdateVoiceRecordView picks one by
// its stopped flag.
constexpr WCHAR kReplyWaveLive[] =
    u"res='record_voice_wave_bar.svg|:#FF0E71EB' restype='TKIMGRES' corner='0,2,0,2' ";
constexpr WCHAR kReplyWaveStopped[] =
    u"res='record_voice_wave_bar.svg|:#FF747487' restype='TKIMGRES' corner='0,2,0,2' ";
constexpr int kReplyNarrowList = 513;
constexpr int kReplyNarrowPadding = 64;
constexpr int kReplyWidePadding = 80;

}  // namespace

// The path is also the mark that a recording is held: StopVoiceRecording does nothing while
// m_recordingPath is empty. A refused start returns before any member changes, so the box stays as
// it was.
bool CChatCommentInputItem::StartVoiceRecording() {
  CChatUIManager* chat = GetChatUIManager();
  if (!chat) return false;
  Vrel::CStringW path;
  if (!chat->StartVoiceRecording(m_sessionId.GetString(), path, m_threadId) || path.IsEmpty())
    return false;
  m_recordingPath = path;
  // Ticks measure from this moment instead of counting themselves, so a late tick does not falsify
  // the time.
  m_recordStartMs = Vrel::Time::NowMs();
  m_recordElapsedMs = 0;
  m_voiceTickTimer.Start(kVoiceTickMs, &m_timerSink, true);
  UpdateVoiceRecordView(true, false, 0, 0);
  return true;
}

void CChatCommentInputItem::OnVoiceRecordTick() {
  CChatUIManager* chat = GetChatUIManager();
  if (!chat) return;
  m_recordElapsedMs = Vrel::Time::NowMs() - m_recordStartMs;
  UpdateVoiceRecordView(true, false, m_recordElapsedMs, chat->GetRecordingLevel());
  // A clock that has not moved, or moved back, tells nothing yet.
  if (m_recordElapsedMs <= 0) return;
  // Reaching kMaxRecordMs, or scrolling the row wholly out of view, ends the recording but keeps
  // it for a send or a cancel. If the manager refuses the stop, the timer has not been stopped and
  // a later tick can try again.
  if (m_recordElapsedMs < kMaxRecordMs && IsVisibleInList()) return;
  StopVoiceRecording(kStopKeep);
}

// The comparisons are strict: in a view from 100 to 500, a row whose bottom is 100 or whose top is
// 500 counts as out. Without an owner or a list the answer is false, which makes the tick stop the
// recording.
bool CChatCommentInputItem::IsVisibleInList() const {
  CListUIEx* list = m_pOwner ? m_pOwner->GetOwnerList() : nullptr;
  if (!list) return false;
  const RECT item = GetPos();
  const RECT view = list->GetPos();
  return item.bottom > view.top && item.top < view.bottom;
}

// Serves a running recording and also one already stopped with kStopKeep, whose path stays set so
// that a later send or cancel gets through. 0 means that nothing could be stopped or that the send
// failed; cancel and keep give 1, and a send gives the host's result.
int CChatCommentInputItem::StopVoiceRecording(int mode) {
  CChatUIManager* chat = GetChatUIManager();
  if (!chat || m_recordingPath.IsEmpty()) return 0;
  // The manager answers true also when nothing records any more (a recording stopped before).
  if (!chat->StopVoiceRecording()) return 0;
  m_voiceTickTimer.Stop();
  if (mode == kStopCancel) {
    // Only the file the manager made for this recording goes; it refuses any other path.
    chat->DeleteRecordingFile(m_recordingPath);
    // This comes after the delete because it empties the path the delete needs.
    ForgetRecording();
    return 1;
  }
  if (mode == kStopSend) return SendVoiceReply();
  UpdateVoiceRecordView(true, true, m_recordElapsedMs, 0);
  return 1;
}

int CChatCommentInputItem::SendVoiceReply() {
  IPTUIChatManager* chat = GetPTUIChatManager();
  ISessionHost* host = chat ? chat->GetSessionHost(m_sessionId.GetString()) : nullptr;
  if (!host) return 0;
  // Whole seconds, rounded down, from the time of the last tick: 9990 ms is sent as 9.
  const int seconds = static_cast<int>(m_recordElapsedMs / 1000);
  const int result =
      host->SendVoiceMessage(m_recordingPath.GetString(), seconds, m_threadId.GetString());
  // A refused send keeps the file, the time and the panel for another try or a cancel.
  if (result == 0) {
    UpdateVoiceRecordView(true, true, m_recordElapsedMs, 0);
    return 0;
  }
  ForgetRecording();
  return result;
}

void CChatCommentInputItem::ForgetRecording() {
  m_recordingPath.Empty();
  m_recordElapsedMs = 0;
  UpdateVoiceRecordView(false, false, 0, 0);
  if (CChatUIManager* chat = GetChatUIManager()) chat->ClearRecordingState();
}

// Runs on each tick as well as on start, stop and end, so the focus and the row height are touched
// only when the panel's visibility has really changed. Otherwise each tick would pull the focus
// back to the cancel button.
void CChatCommentInputItem::UpdateVoiceRecordView(bool show, bool stopped, int64_t elapsedMs,
                                                  int level) {
  if (!m_pWinRecordVoice || !m_pWinInput) return;
  const bool wasShown = m_pWinRecordVoice->IsVisible();
  m_pWinRecordVoice->SetVisible(show);
  m_pWinInput->SetVisible(!show);
  const bool changed = wasShown != m_pWinRecordVoice->IsVisible();
  if (changed && m_pBtnRecordCancel && m_pBtnRecordCancel->IsVisible())
    m_pBtnRecordCancel->SetFocus();
  if (show) {
    const int64_t shown = elapsedMs > 0 ? elapsedMs : 0;
    if (m_pRecordProgress) {
      // Samples are keyed by the elapsed time, so a second call with the same time replaces the
      // level there.
      m_pRecordProgress->m_mapSamples[static_cast<float>(shown)] = level;
      m_pRecordProgress->SetValue(static_cast<int>(shown));
    }
    if (m_pLbRecordTime) {
      const int64_t seconds = shown / 1000;
      Vrel::CStringW text;
      // 75400 ms is 75 seconds and reads 1:15; minutes simply run on past 59.
      text.Format(u"%d:%02d", static_cast<int>(seconds / 60), static_cast<int>(seconds % 60));
      m_pLbRecordTime->SetText(text.GetString());
    }
    if (m_pRecordProgress) {
      m_pRecordProgress->SetAttribute(u"wavebarimage",
                                      stopped ? kReplyWaveStopped : kReplyWaveLive);
      m_pRecordProgress->Invalidate();
    }
  }
  if (changed) AdjustHeight();
}

bool CChatCommentInputItem::OnRecordPanelSize(void*) {
  CListUIEx* list = m_pOwner ? m_pOwner->GetOwnerList() : nullptr;
  if (!list || !m_pRecordRightPadding) return true;
  const RECT view = list->GetPos();
  const int width = view.right - view.left;
  // The limit itself counts as wide: a list 512 wide gets 64, one 513 wide gets 80.
  m_pRecordRightPadding->SetFixedWidth(width < kReplyNarrowList ? kReplyNarrowPadding
                                                                : kReplyWidePadding);
  return true;
}
