#pragma once
// The text parser of one app card: its rich edits find their addresses with it.

#include "chat/input/TextMsgEmojiParser.h"

class CAppTemplateMsgParser : public CTextMsgEmojiParser {
 public:
  CAppTemplateMsgParser() = default;
  ~CAppTemplateMsgParser() override;
};
