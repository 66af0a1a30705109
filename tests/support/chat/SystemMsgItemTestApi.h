#pragma once
// Reads back what a notice row holds: its style, its notice type, whether it is in link mode
// and whether its text is selected.

#include "chat/items/SystemMsgItemUI.h"

class SystemMsgItemTestApi {
 public:
  static int GetStyleKind(const CSystemMsgItemUI& row) { return row.GetStyleKind(); }
  static int GetNoticeType(const CSystemMsgItemUI& row) { return row.GetNoticeType(); }
  static bool IsLinkMode(const CSystemMsgItemUI& row) { return row.IsLinkMode(); }
  static bool IsTextSelected(const CSystemMsgItemUI& row) { return row.IsTextSelected(); }
};
