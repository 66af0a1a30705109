#pragma once
// What the slash-command popup keeps to itself, for tests and benchmarks: how many of its
// made rows a fill uses and the list that holds them. The product reaches neither through
// the popup.

#include "chat/input/ChatSlashCommandWnd.h"
#include "duilib/UIlib.h"

class CChatSlashCommandWndTestApi {
 public:
  static int GetRowsInUse(const CChatSlashCommandWnd& popup) { return popup.GetRowsInUse(); }
  static DuiLib::CListUI* GetList(const CChatSlashCommandWnd& popup) { return popup.GetList(); }
};
