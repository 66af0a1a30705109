/*
 * Only the destructor is defined here; parsing is inherited from CTextMsgEmojiParser.
 */
#include "chat/items/cards/AppTemplateMsgParser.h"

CAppTemplateMsgParser::~CAppTemplateMsgParser() = default;
