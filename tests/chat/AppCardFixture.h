#pragma once
// An open chat with Alex on the signed-in sim whose data set holds the test's own cards
// beside the sample's (an object of cards by id, in the data set's form): the fixture of the
// app card tests, which deliver a card and read the row that shows it.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "MessagePanelFixture.h"
#include "chat/items/AppTemplateMsgItemUI.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"

namespace pt::test {

inline constexpr WCHAR kAppCardChat[] = u"alex@sim.local";

class AppCardFixture : public MessagePanelFixture {
 protected:
  explicit AppCardFixture(const char* cards) : m_cards(cards) {}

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
  // The row of a card message the buddy just sent, after `pumps` pumps (a download of a
  // picture takes several); null when the list shows none.
  CAppTemplateMsgItemUI* Deliver(const WCHAR* cardId, int pumps = 1) {
    const std::u16string messageId = Host().Script().DeliverCard(kAppCardChat, cardId);
    EXPECT_FALSE(messageId.empty()) << "the sim delivers the card";
    for (int i = 0; i < pumps; ++i) Pump();
    return dynamic_cast<CAppTemplateMsgItemUI*>(
        panel->GetListHelper().FindMessageItem(messageId.c_str()));
  }

  CChatMsgPanel* panel = nullptr;

 private:
  const char* m_cards;
};

}  // namespace pt::test
