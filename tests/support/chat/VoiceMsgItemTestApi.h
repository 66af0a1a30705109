#pragma once
// Reads back what a voice row shows: whether its clip plays, its icon's picture and whether
// its waiting mark shows.

#include "chat/items/VoiceMsgItemUI.h"

class VoiceMsgItemTestApi {
 public:
  static bool IsVoiceActive(const CVoiceMsgItemUI& row) { return row.IsVoiceActive(); }
  static Vrel::CStringW GetVoiceIconImage(const CVoiceMsgItemUI& row) {
    return row.GetVoiceIconImage();
  }
  static bool IsWaitingShown(const CVoiceMsgItemUI& row) { return row.IsWaitingShown(); }
};
