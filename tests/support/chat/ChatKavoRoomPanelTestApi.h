#pragma once
// What the room page keeps to itself, for tests: its message list, its meet and call buttons,
// the handler that adds its messages, its list helper and the room pages' shared menu. The
// product reaches none of these through the page.

#include "chat/list/ChatKavoRoomPanel.h"

class ChatKavoRoomPanelTestApi {
 public:
  static CListUIEx* GetList(const CChatKavoRoomPanel& page) { return page.GetList(); }
  static DuiLib::CButtonUI* GetMeetButton(const CChatKavoRoomPanel& page) {
    return page.GetMeetButton();
  }
  static DuiLib::CButtonUI* GetCallButton(const CChatKavoRoomPanel& page) {
    return page.GetCallButton();
  }
  static CAddMessageHandler* GetAddMessageHandler(const CChatKavoRoomPanel& page) {
    return page.GetAddMessageHandler();
  }
  static CChatMessageListHelper& GetListHelper(CChatKavoRoomPanel& page) {
    return page.GetListHelper();
  }
  static Skarn::CSafeDrawMenu* GetSharedMenu() { return CChatKavoRoomPanel::GetSharedMenu(); }
};
