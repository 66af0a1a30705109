#pragma once
// What the more-options row keeps to itself, for tests: how it cuts a contact's name for a
// confirmation.

#include "chat/info/items/ChatMsgInfoMoreOptionItem.h"
#include "vadorar/StringT.h"

class ChatMsgInfoMoreOptionItemTestApi {
 public:
  static Vrel::CStringW CutConfirmName(const Vrel::CStringW& name) {
    return CChatMsgInfoMoreOptionItem::CutConfirmName(name);
  }
};
