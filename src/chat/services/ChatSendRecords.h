#pragma once
// What the send operations build besides the messenger's request: the prepared text message
// and the span conversion.

#include <vector>

#include "chat/services/ChatMessageInfo.h"
#include "host/MessengerRecords.h"
#include "vadorar/StringT.h"

namespace ns_kavo_messager {
class IRichTextBuilder;
}

// Appended to an id that stands for every member of a group.
extern const Vrel::CStringW kAtAllSuffix;

// A text message made ready for a later send.
struct PreparedTextMessage {
  Vrel::CStringW textA;
  Vrel::CStringW textB;
  ns_kavo_messager::IRichTextBuilder* builder = nullptr;
  std::vector<Vrel::CStringW> texts;
  MentionList mentions;
  StyleRangeMap styleRanges;
  UINT mentionsAll = 0;
  Vrel::CStringW sessionId;
  int number = 0;
  Vrel::CStringW fallbackText;
};

// The four numbers in order; the span's textA becomes the messenger span's second text and
// textB its first.
ns_kavo_messager::StyleSpan ConvertSpanInfoToStyleSpan(const MessageSpanInfo& span);
