#pragma once
// What the contact profile row keeps to itself, for tests: the fields that take the focus in
// order, which of them was last found focused, and the copy menu. The panel reaches none of
// these through the row.

#include <vector>

#include "chat/info/items/ChatMsgInfoContactProfileItem.h"
#include "duilib/UIlib.h"
#include "skarn/DrawMenu.h"

class ChatMsgInfoContactProfileItemTestApi {
 public:
  static const std::vector<DuiLib::CRichEditUI*>& GetFocusList(
      const CChatMsgInfoContactProfileItem& row) {
    return row.GetFocusList();
  }
  static int GetFocusedFieldIndex(const CChatMsgInfoContactProfileItem& row) {
    return row.GetFocusedFieldIndex();
  }
  static Skarn::CSafeDrawMenu* GetCopyMenu(const CChatMsgInfoContactProfileItem& row) {
    return row.GetCopyMenu();
  }
};
