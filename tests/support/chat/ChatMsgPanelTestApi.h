#pragma once
// What the message panel keeps to itself, for tests: the states behind its header icons, the
// pinned bar, the new-messages separator, the day dividers, the capture request, the compose
// masks and height, the send's bookkeeping, the menus, the tips and jumps, and the timers
// armed by its own steps. The product reaches none of these through the panel.

#include "chat/messages/panel/ChatMsgPanel.h"

class ChatMsgPanelTestApi {
 public:
  static bool IsEncryptionIconShown(const CChatMsgPanel& panel) {
    return panel.IsEncryptionIconShown();
  }
  static const Vrel::CStringW& GetEncryptionTip(const CChatMsgPanel& panel) {
    return panel.GetEncryptionTip();
  }
  static CAddMessageHandler* GetAddMessageHandler(const CChatMsgPanel& panel) {
    return panel.GetAddMessageHandler();
  }
  static void SetPinnedTexts(CChatMsgPanel& panel, const Vrel::CStringW& snippetName,
                             const Vrel::CStringW& text) {
    panel.SetPinnedTexts(snippetName, text);
  }
  static const Vrel::CStringW& GetPinnedMessageId(const CChatMsgPanel& panel) {
    return panel.GetPinnedMessageId();
  }
  static const Vrel::CStringW& GetPinnedSnippetLine(const CChatMsgPanel& panel) {
    return panel.GetPinnedSnippetLine();
  }
  static bool IsPinnedSnippetLonger(const CChatMsgPanel& panel) {
    return panel.IsPinnedSnippetLonger();
  }
  static bool IsHintShown(const CChatMsgPanel& panel) { return panel.IsHintShown(); }
  static bool IsHintAbove(const CChatMsgPanel& panel) { return panel.IsHintAbove(); }
  static int64_t GetHintTime(const CChatMsgPanel& panel) { return panel.GetHintTime(); }
  static bool IsScrollToHintPending(const CChatMsgPanel& panel) {
    return panel.IsScrollToHintPending();
  }
  static CSystemMsgItemUI* GetTodayDivider(const CChatMsgPanel& panel) {
    return panel.GetTodayDivider();
  }
  static CSystemMsgItemUI* GetYesterdayDivider(const CChatMsgPanel& panel) {
    return panel.GetYesterdayDivider();
  }
  static const Vrel::CStringW& GetCaptureText(const CChatMsgPanel& panel) {
    return panel.GetCaptureText();
  }
  static int GetCaptureFlag(const CChatMsgPanel& panel) { return panel.GetCaptureFlag(); }
  static int GetInputAllowedMask(const CChatMsgPanel& panel) { return panel.GetInputAllowedMask(); }
  static int GetFakeInputMask(const CChatMsgPanel& panel) { return panel.GetFakeInputMask(); }
  static int GetInputHeight(const CChatMsgPanel& panel) { return panel.GetInputHeight(); }
  static bool IsSendAfterCreatePending(const CChatMsgPanel& panel) {
    return panel.IsSendAfterCreatePending();
  }
  static int GetCommandMode(const CChatMsgPanel& panel) { return panel.GetCommandMode(); }
  static void SetContentCheckId(CChatMsgPanel& panel, const Vrel::CStringW& id) {
    panel.SetContentCheckId(id);
  }
  static const Vrel::CStringW& GetContentCheckId(const CChatMsgPanel& panel) {
    return panel.GetContentCheckId();
  }
  static bool IsScrollAfterSendPending(const CChatMsgPanel& panel) {
    return panel.IsScrollAfterSendPending();
  }
  static bool IsEncryptedSendTipArmed(const CChatMsgPanel& panel) {
    return panel.IsEncryptedSendTipArmed();
  }
  static int GetAddedDelegateCount(const CChatMsgPanel& panel) {
    return panel.GetAddedDelegateCount();
  }
  static bool CountsForSharedMenus(const CChatMsgPanel& panel) {
    return panel.CountsForSharedMenus();
  }
  static bool IsMeetWithVideo(const CChatMsgPanel& panel) { return panel.IsMeetWithVideo(); }
  static int GetToolbarFullWidth(const CChatMsgPanel& panel) { return panel.GetToolbarFullWidth(); }
  static const Vrel::CStringW& GetPendingSnippet(const CChatMsgPanel& panel) {
    return panel.GetPendingSnippet();
  }
  static bool IsCaptureBusy(const CChatMsgPanel& panel) { return panel.IsCaptureBusy(); }
  static void SetUploadThreadId(CChatMsgPanel& panel, const Vrel::CStringW& threadId) {
    panel.SetUploadThreadId(threadId);
  }
  static const Vrel::CStringW& GetUploadThreadId(const CChatMsgPanel& panel) {
    return panel.GetUploadThreadId();
  }
  static bool IsScrollPending(const CChatMsgPanel& panel) { return panel.IsScrollPending(); }
  static bool IsMutedMarkShown(const CChatMsgPanel& panel) { return panel.IsMutedMarkShown(); }
  static bool IsVoiceRecordBarShown(const CChatMsgPanel& panel) {
    return panel.IsVoiceRecordBarShown();
  }
  static bool IsScrollToLatestPending(const CChatMsgPanel& panel) {
    return panel.IsScrollToLatestPending();
  }
  static int GetTypingState(const CChatMsgPanel& panel) { return panel.GetTypingState(); }
  static const JumpTargetSet& GetPendingJumpTargets(const CChatMsgPanel& panel) {
    return panel.GetPendingJumpTargets();
  }
  static bool IsSessionEventTimerArmed(const CChatMsgPanel& panel) {
    return panel.IsSessionEventTimerArmed();
  }
  static bool IsVisibleTipDismissed(const CChatMsgPanel& panel) {
    return panel.IsVisibleTipDismissed();
  }
  static const Vrel::CStringW& GetVisibleTipText(const CChatMsgPanel& panel) {
    return panel.GetVisibleTipText();
  }
  static const Vrel::CStringW& GetNewMsgTipText(const CChatMsgPanel& panel) {
    return panel.GetNewMsgTipText();
  }
  static bool IsTipUpdatePending(const CChatMsgPanel& panel) { return panel.IsTipUpdatePending(); }
  static const ChatMessageInfo& GetHighlightTarget(const CChatMsgPanel& panel) {
    return panel.GetHighlightTarget();
  }
  static bool IsHighlightPending(const CChatMsgPanel& panel) { return panel.IsHighlightPending(); }
  static void ClearSeenPending(CChatMsgPanel& panel) { panel.ClearSeenPending(); }
  static bool IsJumpByKeyboard(const CChatMsgPanel& panel) { return panel.IsJumpByKeyboard(); }
};
