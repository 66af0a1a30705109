#pragma once
// What the view of a directory contact's page keeps to itself, for tests: its list and its
// call button. The product reaches neither through the view.

#include "chat/list/ChatGlobalDirectoryPanel.h"
#include "controls/ListUIEx.h"
#include "duilib/ButtonUI.h"

class ChatGlobalDirectoryPanelTestApi {
 public:
  static CListUIEx* GetList(const CChatGlobalDirectoryPanel& panel) { return panel.GetList(); }
  static DuiLib::CButtonUI* GetCallButton(const CChatGlobalDirectoryPanel& panel) {
    return panel.GetCallButton();
  }
};
