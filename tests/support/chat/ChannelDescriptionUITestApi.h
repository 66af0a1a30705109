#pragma once
// What the channel description row keeps to itself, for tests: whether it is in edit mode.
// The panel only hands it the chat and lets it load.

#include "chat/info/items/ChannelDescriptionUI.h"

class ChannelDescriptionUITestApi {
 public:
  static bool IsEditing(const CChannelDescriptionUI& row) { return row.IsEditing(); }
};
