// The voice recording bar of the compose area and the notices a page adds to its own list.
// The page's controller records; the bar only shows what it is given and hands the clicks
// on its buttons back to the controller.

#include "chat/items/SystemMsgItemUI.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "controls/AudioWaveDiagramProgressUI.h"
#include "controls/ListUIEx.h"
#include "duilib/ControlUI.h"

namespace {

constexpr WCHAR kRecordWaveBarLive[] =
    u"res='record_voice_wave_bar.svg|:#FF0E71EB' restype='TKIMGRES' corner='0,2,0,2' ";
constexpr WCHAR kRecordWaveBarStopped[] =
    u"res='record_voice_wave_bar.svg|:#FF747487' restype='TKIMGRES' corner='0,2,0,2' ";
// The page's own notices share one kind, whether the backend keeps them or only the list.
constexpr UINT kPanelNoticeKind = 88;

}  // namespace

void CChatMsgPanel::ShowVoiceRecordBar(bool show, bool stopped, ULONGLONG elapsedMs, int level) {
  if (!m_pRecordVoiceBar || !m_pNormalInput) return;
  const bool wasShown = m_pRecordVoiceBar->IsVisible();
  m_pRecordVoiceBar->SetVisible(show);
  m_pNormalInput->SetVisible(!show);
  if (wasShown != m_pRecordVoiceBar->IsVisible() && m_pBtnRecordVoiceCancel &&
      m_pBtnRecordVoiceCancel->IsVisible())
    m_pBtnRecordVoiceCancel->SetFocus();
  if (!show) return;

  auto* wave = dynamic_cast<CAudioWaveDiagramProgressUI*>(m_pRecordVoiceProgress);
  if (wave) {
    // The wave's range is the longest recording, so a position is the time itself; the
    // scaling runs in double so that long times keep their last millisecond.
    const float position =
        static_cast<float>(static_cast<double>(static_cast<float>(elapsedMs)) * 60000.0 / 60000.0);
    wave->m_mapSamples[position] = level;
    wave->SetValue(static_cast<int>(position));
  }
  if (m_pLbRecordVoiceTime) {
    const ULONGLONG seconds = elapsedMs / 1000;
    Vrel::CStringW text;
    text.Format(u"%d:%02d", static_cast<int>(seconds / 60), static_cast<int>(seconds % 60));
    m_pLbRecordVoiceTime->SetText(text.GetString());
  }
  if (wave) {
    wave->SetAttribute(u"wavebarimage", stopped ? kRecordWaveBarStopped : kRecordWaveBarLive);
    wave->Invalidate();
  }
}

bool CChatMsgPanel::IsVoiceRecordBarShown() const {
  return m_pRecordVoiceBar && m_pRecordVoiceBar->IsVisible();
}

int CChatMsgPanel::RecordBarPaddingFor(int barWidth) {
  if (barWidth < 641) return 80;
  if (barWidth < 961) return 144;
  return 280;
}

bool CChatMsgPanel::OnRecordBarSize(void*) {
  if (!m_pRecordVoiceBar || !m_pRecordVoiceLeftPad || !m_pRecordVoiceRightPad) return true;
  if (!m_pRecordVoiceBar->IsVisible()) return true;
  const int padding = RecordBarPaddingFor(m_pRecordVoiceBar->GetWidth());
  // Fixed widths in layout units would grow again with the scale; the padding is pixels.
  m_pRecordVoiceLeftPad->SetFixedWidth(padding, true);
  m_pRecordVoiceRightPad->SetFixedWidth(padding, true);
  return true;
}

bool CChatMsgPanel::OnRecordBarClick(DuiLib::CControlUI* sender) {
  if (!sender) return false;
  CChatMsgController* page = GetMsgController();
  if (sender == m_pBtnRecordVoice) {
    // The new-chat page records for its composer, which checks the recipients first; the
    // button waits for that composer there.
    if (page && !page->IsNewChatMode()) page->StartVoiceRecording();
    return true;
  }
  // Once the recording is over the compose box takes the focus back.
  if (sender == m_pBtnRecordVoiceCancel) {
    if (page) page->StopVoiceRecording(CChatMsgController::kVoiceStopDiscard);
    if (m_pPaintManager) SetPanelTimer(kFocusInputTimerId, kFocusInputDelayMs);
    return true;
  }
  if (sender == m_pBtnRecordVoiceSend) {
    if (page) page->StopVoiceRecording(CChatMsgController::kVoiceStopSend);
    if (m_pPaintManager) SetPanelTimer(kFocusInputTimerId, kFocusInputDelayMs);
    return true;
  }
  return false;
}

CSystemMsgItemUI* CChatMsgPanel::AddLocalNotice(const Vrel::CStringW& text, int64_t time) {
  ChatMessageInfo record;
  record.sessionId = m_strSessionId;
  record.bodyText = text;
  record.isSpecialKind = 1;
  record.noticeKind = kPanelNoticeKind;
  record.localNoticeA = 1;
  record.localNoticeB = 2;
  record.sendTime = time;
  if (!m_pMsgList || !Handler()) return nullptr;
  return dynamic_cast<CSystemMsgItemUI*>(Handler()->AddMessage(record, m_pMsgList, false));
}
