#pragma once
// Looks up which row of a list holds a link's preview.

#include "chat/items/TextMsgItemListContext.h"

class TextMsgItemListContextTestApi {
 public:
  static CTextMsgItemUI* Find(const CTextMsgItemListContext& context, const Vrel::CStringW& link,
                              bool& known) {
    return context.Find(link, known);
  }
};
