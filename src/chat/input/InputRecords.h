#pragma once
// The records the compose box's input code hands between its parts.

#include <cstdint>

#include "vadorar/StringT.h"

// One mention in a compose text: a member (kind 1) or a channel (kind 3); other kinds are
// kept as given. The end is the position of the mention's last character.
struct MentionRangeInfo {
  Vrel::CStringW id;
  int32_t start = 0;
  int32_t end = 0;
  int32_t kind = 0;
};
