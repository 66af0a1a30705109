#pragma once
// What the message panel's routing and filter keep to themselves, for tests: the compose box's
// input handler, which a test replaces by one that records what the panel asks of it.

#include <string>
#include <vector>

#include "chat/input/SessionEditInputHandler.h"
#include "chat/messages/panel/ChatMsgPanel.h"

class MessagePanelRoutingTestApi {
 public:
  // Puts the handler in the panel's place and answers the one it held; the caller puts the
  // panel's own back before the panel goes, which deletes it.
  static CSessionEditInputHandler* SwapInputHandler(CChatMsgPanel& panel,
                                                    CSessionEditInputHandler* handler) {
    CSessionEditInputHandler* old = panel.m_pInputHandler;
    panel.m_pInputHandler = handler;
    return old;
  }
};

namespace pt::test {

// An input handler bound to no edit that records its two paste entry points, in call order.
class RecordingPasteHandler : public CSessionEditInputHandler {
 public:
  RecordingPasteHandler() : CSessionEditInputHandler(nullptr, nullptr, nullptr) {}
  bool PasteText() override {
    calls.push_back("PasteText");
    return false;
  }
  bool PasteObjects() override {
    calls.push_back("PasteObjects");
    return false;
  }
  std::vector<std::string> calls;
};

}  // namespace pt::test
