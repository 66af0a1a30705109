#pragma once
// What the shared file row keeps to itself, for tests: the time line and icon markup as shown,
// the runs a search matched, the download's percent and which host shows the row. The hosts
// reach none of these through the row.

#include <cstdint>

#include "chat/info/ChatMsgInfoSharedFileItem.h"
#include "vadorar/StringT.h"

class ChatMsgInfoSharedFileItemTestApi {
 public:
  static Vrel::CStringW GetTimeText(const CChatMsgInfoSharedFileItem& row) {
    return row.GetTimeText();
  }
  static Vrel::CStringW GetIconImage(const CChatMsgInfoSharedFileItem& row) {
    return row.GetIconImage();
  }
  static const SharedFileHighlights& GetHighlightRanges(const CChatMsgInfoSharedFileItem& row) {
    return row.GetHighlightRanges();
  }
  static int GetProgress(const CChatMsgInfoSharedFileItem& row) { return row.GetProgress(); }
  static int GetOriginCode(const CChatMsgInfoSharedFileItem& row) { return row.GetOriginCode(); }
};
