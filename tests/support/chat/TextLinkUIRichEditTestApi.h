#pragma once
// What the edit with links keeps to itself, for tests: turning on the links' reach by the
// Tab key. The product does not turn it on through the edit.

#include "chat/input/TextLinkUIRichEdit.h"

class TextLinkUIRichEditTestApi {
 public:
  static void SetLinkTabNavigation(CTextLinkUIRichEdit& edit, bool on) {
    edit.SetLinkTabNavigation(on);
  }
};
