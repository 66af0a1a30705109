#pragma once
// What the emoji picture control loaded and how it behaves, for its tests.

#include "emoji/picker/EmojiGifImageUI.h"

class EmojiGifImageTestApi {
 public:
  static bool IsSvgImage(const CEmojiGifImageUI& image) { return image.IsSvgImage(); }
  static SIZE GetImagePixelSize(const CEmojiGifImageUI& image) { return image.GetImagePixelSize(); }
  static bool HasButtonBehavior(const CEmojiGifImageUI& image) { return image.HasButtonBehavior(); }
  static bool IsReloadPending(const CEmojiGifImageUI& image) { return image.IsReloadPending(); }
};
