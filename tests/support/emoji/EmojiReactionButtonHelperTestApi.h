#pragma once
// What the reaction button helper keeps to itself, for tests: its button and whether its
// quick picker shows.

#include "emoji/EmojiReactionButtonHelper.h"

class CEmojiReactionButtonHelperTestApi {
 public:
  static DuiLib::CControlUI* GetReactionButton(const CEmojiReactionButtonHelper& helper) {
    return helper.GetReactionButton();
  }
  static bool IsReactionSelectWndShown(const CEmojiReactionButtonHelper& helper) {
    return helper.IsReactionSelectWndShown();
  }
};
