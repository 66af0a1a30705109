#pragma once
// What the chat info controller keeps to itself, for tests: the model of the shown chat and
// whether the member list was asked for. The page and the panel reach neither through it.

#include "chat/info/ChatMsgInfoController.h"
#include "chat/info/ChatMsgInfoModel.h"

class ChatMsgInfoControllerTestApi {
 public:
  static CChatMsgInfoModel* GetModel(const CChatMsgInfoController& info) { return info.GetModel(); }
  static bool IsMembersRequested(const CChatMsgInfoController& info) {
    return info.IsMembersRequested();
  }
};
