// The day dividers of an open chat: labelled today, yesterday or with their date, labelled
// again when a new day starts (a message of the new day, or the chat manager's day change),
// and forgotten when the handler takes one out of the panel's list.
#include <gtest/gtest.h>

#include <string>

#include "chat/MessagePanelFixture.h"
#include "chat/ResourceIds.h"
#include "chat/items/SystemMsgItemUI.h"
#include "chat/services/ChatMessageInfo.h"
#include "controls/ListUIEx.h"
#include "module/ResourceText.h"
#include "testing/Desktop.h"
#include "vadorar/Time.h"
#include "support/chat/ChatMsgPanelTestApi.h"

namespace {

constexpr WCHAR kDayRui[] = u"rui@sim.local";
// The manual clock starts on Monday 2026-01-05 at 10:00 in the desktop's zone (09:00 UTC).
constexpr int64_t kDaySundayNoon = 1767524400;     // 2026-01-04 12:00
constexpr int64_t kDayMondayMorning = 1767596400;  // 2026-01-05 08:00
constexpr int64_t kDayTuesdayMidnight = 1767654000;

class MessagePanelDayDividerTest : public pt::test::MessagePanelFixture {
 protected:
  // Rui's chat holds one message of Sunday and one of Monday morning.
  bool EditDataSet(Json::Value& root) override {
    Json::Value kept(Json::arrayValue);
    for (const Json::Value& m : root["messages"])
      if (m["session"].asString() != "rui@sim.local") kept.append(m);
    auto add = [&kept](const char* id, int64_t seconds, const char* body) {
      Json::Value m;
      m["session"] = "rui@sim.local";
      m["id"] = id;
      m["sender"] = "rui@sim.local";
      m["body"] = body;
      m["time"] = Json::Int64(seconds * 1000000);
      kept.append(m);
    };
    add("day-sunday", kDaySundayNoon, "on Sunday");
    add("day-monday", kDayMondayMorning, "on Monday");
    root["messages"] = kept;
    // The sample's unread marks name messages that are gone with them.
    for (Json::Value& session : root["sessions"]) session.removeMember("markedUnread");
    return true;
  }
  static std::u16string Label(CSystemMsgItemUI* divider) {
    return divider ? std::u16string(divider->GetMessageText().GetString()) : u"(none)";
  }
  static std::u16string Today() {
    return std::u16string(module_res::Text(chat_res::kStringToday).GetString());
  }
  static std::u16string Yesterday() {
    return std::u16string(module_res::Text(chat_res::kStringYesterday).GetString());
  }
  // The divider items of the list, oldest first.
  static std::vector<CSystemMsgItemUI*> Dividers(CChatMsgPanel* panel) {
    std::vector<CSystemMsgItemUI*> out;
    auto* list = dynamic_cast<CListUIEx*>(Find(panel, u"chat_msg_panel_msg_list"));
    for (int i = 0; list && i < list->GetCount(); ++i)
      if (auto* item = dynamic_cast<CSystemMsgItemUI*>(list->GetItemAt(i)))
        if (item->IsDateLine()) out.push_back(item);
    return out;
  }
  // Moves the clock to Tuesday 00:30 as a busy thread would: no timer runs on the way.
  static void ElapseToTuesday() {
    const int64_t now = Vrel::Time::NowMs();
    pt::testing::ElapseBusy(static_cast<ULONGLONG>((kDayTuesdayMidnight + 1800) * 1000 - now));
  }
};

TEST_F(MessagePanelDayDividerTest, EachDayOfTheChatGetsADividerWithItsLabel) {
  CChatMsgPanel* panel = Open(kDayRui);
  ASSERT_NE(panel, nullptr);
  const std::vector<CSystemMsgItemUI*> dividers = Dividers(panel);
  ASSERT_EQ(dividers.size(), 2u);
  EXPECT_EQ(Label(dividers[0]), Yesterday());
  EXPECT_EQ(Label(dividers[1]), Today());
  EXPECT_EQ(ChatMsgPanelTestApi::GetYesterdayDivider(*panel), dividers[0]);
  EXPECT_EQ(ChatMsgPanelTestApi::GetTodayDivider(*panel), dividers[1]);
  // The divider's time is the day's local midnight.
  EXPECT_EQ(dividers[1]->GetTimeRef(), kDayMondayMorning - 8 * 3600);
}

// A message of a new day, before any day change was told: its divider is today's, and the
// dividers remembered so far are labelled again for the new date.
TEST_F(MessagePanelDayDividerTest, AMessageOfANewDayLabelsTheOldDividersAgain) {
  CChatMsgPanel* panel = Open(kDayRui);
  ASSERT_NE(panel, nullptr);
  const std::vector<CSystemMsgItemUI*> before = Dividers(panel);
  ASSERT_EQ(before.size(), 2u);
  ElapseToTuesday();
  ChatMessageInfo record;
  record.sessionId = kDayRui;
  record.messageId = u"day-tuesday";
  record.senderJid = kDayRui;
  record.bodyText = u"after midnight";
  record.sendTime = kDayTuesdayMidnight + 1200;
  record.serverTime = record.sendTime * 1000;
  ASSERT_NE(panel->AddMessageToList(record), nullptr);

  const std::vector<CSystemMsgItemUI*> after = Dividers(panel);
  ASSERT_EQ(after.size(), 3u);
  EXPECT_EQ(Label(after[2]), Today());
  EXPECT_EQ(ChatMsgPanelTestApi::GetTodayDivider(*panel), after[2]);
  EXPECT_EQ(Label(before[1]), Yesterday()) << "Monday's divider is yesterday's now";
  EXPECT_EQ(ChatMsgPanelTestApi::GetYesterdayDivider(*panel), before[1]);
  EXPECT_EQ(Label(before[0]), u"01/04/26") << "Sunday's shows its date";
}

// After midnight the chat manager's housekeeping tells of the new day (hub 311): today's
// divider becomes yesterday's, yesterday's shows its date and is no longer remembered.
TEST_F(MessagePanelDayDividerTest, TheDayChangeLabelsTheDividersAgain) {
  CChatMsgPanel* panel = Open(kDayRui);
  ASSERT_NE(panel, nullptr);
  // One housekeeping tick on Monday, so the next one sees the day change.
  Advance(CChatUIManager::kHousekeepingMs);
  const std::vector<CSystemMsgItemUI*> dividers = Dividers(panel);
  ASSERT_EQ(dividers.size(), 2u);
  ASSERT_EQ(Label(dividers[1]), Today());

  ElapseToTuesday();
  Advance(CChatUIManager::kHousekeepingMs);
  Pump();
  EXPECT_EQ(Label(dividers[1]), Yesterday());
  EXPECT_EQ(Label(dividers[0]), u"01/04/26");
  EXPECT_EQ(ChatMsgPanelTestApi::GetYesterdayDivider(*panel), dividers[1]);
  EXPECT_EQ(ChatMsgPanelTestApi::GetTodayDivider(*panel), nullptr);
}

// A remembered divider the handler takes out of the panel's list is forgotten, so a later
// refresh leaves it alone; the same removal reported for another list changes nothing.
TEST_F(MessagePanelDayDividerTest, ARemovedDividerIsForgottenOnlyForThePanelsList) {
  CChatMsgPanel* panel = Open(kDayRui);
  ASSERT_NE(panel, nullptr);
  CSystemMsgItemUI* yesterday = ChatMsgPanelTestApi::GetYesterdayDivider(*panel);
  ASSERT_NE(yesterday, nullptr);

  DuiLib::CListUI other;
  IAddMessageHandlerSink* sink = panel;
  sink->OnItemRemoved(yesterday, &other);
  EXPECT_EQ(ChatMsgPanelTestApi::GetYesterdayDivider(*panel), yesterday);

  // Sunday loses its only message: its divider goes with it.
  EXPECT_EQ(panel->RemoveMessage(u"day-sunday"), 1);
  EXPECT_EQ(ChatMsgPanelTestApi::GetYesterdayDivider(*panel), nullptr);
  EXPECT_EQ(Dividers(panel).size(), 1u);
  panel->RefreshDayDividers();
  EXPECT_EQ(Label(ChatMsgPanelTestApi::GetTodayDivider(*panel)), Today());
  EXPECT_EQ(ChatMsgPanelTestApi::GetYesterdayDivider(*panel), nullptr);
}

}  // namespace
