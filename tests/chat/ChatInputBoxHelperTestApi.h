#pragma once
// What the compose box's tests read of its helper's timers, and the typing states its panel
// hears.

#include <vector>

#include "chat/input/ChatInputBoxHelper.h"
#include "duilib/NotifyUI.h"

class CChatInputBoxHelperTestApi {
 public:
  static bool TypingArmed(const CChatInputBoxHelper& h) { return h.m_typingTimer.IsRunning(); }
  static bool FormatBarArmed(const CChatInputBoxHelper& h) {
    return h.m_formatBarTimer.IsRunning();
  }
};

struct CInputBoxTypingRecorder : DuiLib::INotifyUI {
  void Notify(DuiLib::TNotifyUI& msg) override {
    if (msg.sType == u"asyncop_userinputchanage") states.push_back(static_cast<int>(msg.wParam));
  }
  std::vector<int> states;
};
