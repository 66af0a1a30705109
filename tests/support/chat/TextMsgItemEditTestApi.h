#pragma once
// Reads back what a message's editor holds: whether its error row shows, whether its
// buttons take clicks and the content check it waits for.

#include "chat/items/TextMsgItemEditUI.h"

class TextMsgItemEditTestApi {
 public:
  static bool IsErrorRowShown(const CTextMsgItemEditUI& editor) { return editor.IsErrorRowShown(); }
  static bool AreButtonsEnabled(const CTextMsgItemEditUI& editor) {
    return editor.AreButtonsEnabled();
  }
  static const Vrel::CStringW& GetContentCheckId(const CTextMsgItemEditUI& editor) {
    return editor.GetContentCheckId();
  }
};
