#pragma once
// What a row of the slash-command popup keeps to itself, for tests: the label that shows the
// command's prefix. The product reaches it only inside the row.

#include "chat/input/ChatSlashCommandItem.h"
#include "duilib/UIlib.h"

class ChatSlashCommandItemTestApi {
 public:
  static DuiLib::CLabelUI* GetPrefixLabel(const CChatSlashCommandItem& row) {
    return row.GetPrefixLabel();
  }
};
