#pragma once
// Reads back what a picture tile holds: its picture state, its natural size, its percent and
// whether its picture is on hand.

#include "chat/items/ChatImageItem.h"

class CChatImageItemTestApi {
 public:
  static int GetImageStateValue(const CChatImageItem& tile) { return tile.GetImageStateValue(); }
  static SIZE GetNaturalSize(const CChatImageItem& tile) { return tile.GetNaturalSize(); }
  static int GetProgress(const CChatImageItem& tile) { return tile.GetProgress(); }
  static bool IsPictureOnHand(const CChatImageItem& tile) { return tile.IsPictureOnHand(); }
};
