#pragma once
// What the chat info panel keeps to itself, for tests: its close button, and the member whose
// menu is open, which a test sets to stand for a member's open menu.

#include "chat/info/ChatMsgInfoPanel.h"
#include "duilib/UIlib.h"
#include "vadorar/StringT.h"

class ChatMsgInfoPanelTestApi {
 public:
  static DuiLib::CButtonUI* GetCloseButton(const CChatMsgInfoPanel& panel) {
    return panel.GetCloseButton();
  }
  static void SetMenuMemberJid(CChatMsgInfoPanel& panel, const Vrel::CStringW& jid) {
    panel.SetMenuMemberJid(jid);
  }
};
