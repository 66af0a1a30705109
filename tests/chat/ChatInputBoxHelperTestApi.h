#pragma once
// What the compose box's tests read of its helper's timers, its edit and input handler, its
// slash origin and the shared menu's holders, and the typing states its panel hears.

#include <vector>

#include "chat/input/ChatInputBoxHelper.h"
#include "duilib/NotifyUI.h"

class CChatInputBoxHelperTestApi {
 public:
  static bool TypingArmed(const CChatInputBoxHelper& h) { return h.m_typingTimer.IsRunning(); }
  static bool FormatBarArmed(const CChatInputBoxHelper& h) {
    return h.m_formatBarTimer.IsRunning();
  }
  static DuiLib::CRichEditUI* GetEdit(const CChatInputBoxHelper& h) { return h.GetEdit(); }
  static ISessionEditInputHandler* GetInputHandler(const CChatInputBoxHelper& h) {
    return h.GetInputHandler();
  }
  static bool IsSlashFromHandler(const CChatInputBoxHelper& h) { return h.IsSlashFromHandler(); }
  static int GetSharedMenuUsers() { return CChatInputBoxHelper::GetSharedMenuUsers(); }
};

struct CInputBoxTypingRecorder : DuiLib::INotifyUI {
  void Notify(DuiLib::TNotifyUI& msg) override {
    if (msg.sType == u"asyncop_userinputchanage") states.push_back(static_cast<int>(msg.wParam));
  }
  std::vector<int> states;
};
