#pragma once
// Records of the emoji catalogue that travel with its notifications.

#include <cstdint>

// The emoji pack download's progress, whose address kNotifyEmojiPackProgress carries.
struct EmojiPackProgress {
  // 1 while downloading; 0 once the download ended.
  int32_t state = 0;
  // 100 once the download ended.
  int32_t percent = 0;
  // The download manager's two further progress values, passed on.
  int32_t value1 = 0;
  int32_t value2 = 0;
  // 0 success, else the download manager's error code; read once state is 0.
  int32_t result = 0;
};
