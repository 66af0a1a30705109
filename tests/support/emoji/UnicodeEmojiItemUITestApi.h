#pragma once
// What an emoji cell keeps to itself, for tests: its hover look and its picture control.

#include "emoji/picker/UnicodeEmojiItemUI.h"

class CUnicodeEmojiItemUITestApi {
 public:
  static bool IsHovered(const CUnicodeEmojiItemUI& cell) { return cell.IsHovered(); }
  static CEmojiGifImageUI* GetImage(const CUnicodeEmojiItemUI& cell) { return cell.GetImage(); }
};
