#pragma once
// What the skin-tone window keeps to itself, for tests: the pointer capture, the hide timer
// and its tone buttons.

#include "emoji/picker/UnicodeEmojiSkintoneSelectWindow.h"

class CUnicodeEmojiSkintoneSelectWindowTestApi {
 public:
  static bool IsMouseCaptured(const CUnicodeEmojiSkintoneSelectWindow& window) {
    return window.IsMouseCaptured();
  }
  static const Vrel::CTimerID& GetHideTimer(const CUnicodeEmojiSkintoneSelectWindow& window) {
    return window.GetHideTimer();
  }
  static CEmojiGifImageUI* GetButton(const CUnicodeEmojiSkintoneSelectWindow& window, int index) {
    return window.GetButton(index);
  }
};
