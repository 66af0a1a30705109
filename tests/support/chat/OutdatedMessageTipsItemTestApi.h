#pragma once
// Reaches the outdated-messages row's sentence label and its info button.

#include "chat/items/OutdatedMessageTipsItemUI.h"
#include "duilib/UIlib.h"

class OutdatedMessageTipsItemTestApi {
 public:
  static DuiLib::CLabelUI* GetTextLabel(const COutdatedMessageTipsItemUI& row) {
    return row.GetTextLabel();
  }
  static DuiLib::CButtonUI* GetInfoButton(const COutdatedMessageTipsItemUI& row) {
    return row.GetInfoButton();
  }
};
