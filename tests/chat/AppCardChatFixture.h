#pragma once
// The module signed in to its main window with alex's chat open, the data set's cards joined
// by the cards of a JSON text: the fixture of the app card tests that deliver cards into the
// open chat and read their rows.

#include <json/json.h>

#include <sstream>
#include <string>

#include "MessagePanelFixture.h"
#include "chat/items/AppTemplateMsgItemUI.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"

namespace pt::test {

class AppCardChatFixture : public MessagePanelFixture {
 protected:
  static constexpr WCHAR kAppCardChat[] = u"alex@sim.local";

  // The cards, an object of card id to card, added to the data set's.
  explicit AppCardChatFixture(const char* cards) : m_cards(cards) {}

  bool EditDataSet(Json::Value& root) override {
    Json::Value cards;
    std::istringstream in(m_cards);
    std::string errors;
    if (!Json::parseFromStream(Json::CharReaderBuilder(), in, &cards, &errors)) return false;
    for (const std::string& id : cards.getMemberNames()) root["cards"][id] = cards[id];
    return true;
  }
  void SetUp() override {
    MessagePanelFixture::SetUp();
    if (HasFatalFailure()) return;
    panel = Open(kAppCardChat);
    ASSERT_NE(panel, nullptr);
  }
  // The row of a card message the buddy just sent; null when the list shows none.
  CAppTemplateMsgItemUI* Deliver(const WCHAR* cardId) {
    const std::u16string messageId = Host().Script().DeliverCard(kAppCardChat, cardId);
    EXPECT_FALSE(messageId.empty()) << "the sim delivers the card";
    Pump();
    return dynamic_cast<CAppTemplateMsgItemUI*>(
        panel->GetListHelper().FindMessageItem(messageId.c_str()));
  }

  CChatMsgPanel* panel = nullptr;

 private:
  const char* m_cards;
};

}  // namespace pt::test
