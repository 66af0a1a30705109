#pragma once
// Reads back what a link preview is: a wrapper of an unfurled card or not, and whether it
// shows a picture.

#include "chat/items/TextMsgLinkPreviewUI.h"

class TextMsgLinkPreviewTestApi {
 public:
  static bool IsWrapper(const CTextMsgLinkPreviewUI& preview) { return preview.IsWrapper(); }
  static bool HasImage(const CTextMsgLinkPreviewUI& preview) { return preview.HasImage(); }
};
