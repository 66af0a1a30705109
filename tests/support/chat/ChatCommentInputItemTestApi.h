#pragma once
// The reply box's state a test reads and the steps it drives directly.

#include "chat/threads/ChatCommentInputItem.h"
#include "duilib/ContainerUI.h"

class ChatCommentInputItemTestApi {
 public:
  static DuiLib::CContainerUI* EditRow(CChatCommentInputItem& item) { return item.m_pEditRow; }
  static DuiLib::CContainerUI* FileContainer(CChatCommentInputItem& item) {
    return item.m_pFileContainer;
  }
  static DuiLib::CContainerUI* RecordPanel(CChatCommentInputItem& item) {
    return item.m_pWinRecordVoice;
  }
  static DuiLib::CContainerUI* WinInput(CChatCommentInputItem& item) { return item.m_pWinInput; }
  static DuiLib::CContainerUI* InputLayout(CChatCommentInputItem& item) {
    return item.m_pInputLayout;
  }
  static bool KillFocusTimerRunning(CChatCommentInputItem& item) {
    return item.m_killFocusTimer.IsRunning();
  }
  static bool TextChangeTimerRunning(CChatCommentInputItem& item) {
    return item.m_textChangeTimer.IsRunning();
  }
  static bool VoiceTickRunning(CChatCommentInputItem& item) {
    return item.m_voiceTickTimer.IsRunning();
  }
  static bool ToolDialogOpen(CChatCommentInputItem& item) { return item.m_toolDialogOpen != 0; }
  static const Vrel::CStringW& RecordingPath(CChatCommentInputItem& item) {
    return item.m_recordingPath;
  }
  static int64_t Elapsed(CChatCommentInputItem& item) { return item.m_recordElapsedMs; }
  static void SetStart(CChatCommentInputItem& item, int64_t startMs) {
    item.m_recordStartMs = startMs;
  }
  static void AdjustHeight(CChatCommentInputItem& item) { item.AdjustHeight(); }
  static bool PressReturn(CChatCommentInputItem& item) { return item.OnReturnPressed(); }
  static void Tick(CChatCommentInputItem& item) { item.OnVoiceRecordTick(); }
  static bool IsEditorShown(const CChatCommentInputItem& item) { return item.IsEditorShown(); }
  static const Vrel::CStringW& GetPendingCheckId(const CChatCommentInputItem& item) {
    return item.GetPendingCheckId();
  }
  static bool IsRecording(const CChatCommentInputItem& item) { return item.IsRecording(); }
};
