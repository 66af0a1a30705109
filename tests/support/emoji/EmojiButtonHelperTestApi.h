#pragma once
// What the emoji button helper keeps to itself, for tests: whether its picker shows, and a
// function to call when the picker closes.

#include "emoji/EmojiButtonHelper.h"

class CEmojiButtonHelperTestApi {
 public:
  static bool IsEmojiSelectWndShown(const CEmojiButtonHelper& helper) {
    return helper.IsEmojiSelectWndShown();
  }
  static void SetClosedCallback(CEmojiButtonHelper& helper,
                                CEmojiButtonHelper::ClosedCallback callback, void* context) {
    helper.SetClosedCallback(callback, context);
  }
};
