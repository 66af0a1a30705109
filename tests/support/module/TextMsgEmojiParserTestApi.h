#pragma once
// The message parser's inner steps, for tests that hand them records no text can make.

#include "chat/input/TextMsgEmojiParser.h"

class TextMsgEmojiParserTestApi {
 public:
  static bool CollapseEmojiRanges(CTextMsgEmojiParser& parser,
                                  ITextMsgEmojiParser::EmojiRangeList& records) {
    return parser.CollapseEmojiRanges(records);
  }
  static Vrel::CStringW RemoveEmojiTexts(CTextMsgEmojiParser& parser, const Vrel::CStringW& text,
                                         const std::vector<Vrel::CStringW>& texts) {
    return parser.RemoveEmojiTexts(text, texts);
  }
};
