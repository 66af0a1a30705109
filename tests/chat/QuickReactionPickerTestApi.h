/*
 * Passes each call on to one getter of the quick picker or of one of its items, so a test can look
 * at their inner state but not change it through the const references it hands in. Nothing is
 * stored here. Returned references and pointers refer to objects owned elsewhere and last no
 * longer than those do.
 */
#pragma once
// The quick reaction picker's timers, owner, pending refill and buttons, and its items' looks,
// for its tests.

#include "emoji/reactions/EmojiReactionSelectWindow.h"

class QuickReactionPickerTestApi {
 public:
  static const Vrel::CStringW& GetSkinTonedText(const CEmojiReactionSelectItem& item) {
    return item.GetSkinTonedText();
  }
  static bool IsSelected(const CEmojiReactionSelectItem& item) { return item.IsSelected(); }
  static int GetImageInset(const CEmojiReactionSelectItem& item) { return item.GetImageInset(); }
  static const Vrel::CTimerID& GetTooltipTimer(const CEmojiReactionSelectItem& item) {
    return item.GetTooltipTimer();
  }

  static bool IsHideTimerRunning(const CEmojiReactionSelectWindow& picker) {
    return picker.IsHideTimerRunning();
  }
  static DuiLib::CPaintManagerUI* GetOwnerPaintManager(const CEmojiReactionSelectWindow& picker) {
    return picker.GetOwnerPaintManager();
  }
  static bool IsRefreshPending(const CEmojiReactionSelectWindow& picker) {
    return picker.IsRefreshPending();
  }
  static DuiLib::CButtonUI* GetMoreButton(const CEmojiReactionSelectWindow& picker) {
    return picker.GetMoreButton();
  }
};
