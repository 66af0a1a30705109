#pragma once
// What a row of the mention list keeps to itself, for tests: its name label and its avatar.
// The product reaches neither through the row.

#include "chat/input/KavoAtListItemUI.h"
#include "duilib/UIlib.h"
#include "skarn/NewAvatarUI.h"

class KavoAtListItemUITestApi {
 public:
  static DuiLib::CLabelUI* GetNameLabel(const CKavoAtListItemUI& row) { return row.GetNameLabel(); }
  static Skarn::CNewAvatarUI* GetAvatar(const CKavoAtListItemUI& row) { return row.GetAvatar(); }
};
