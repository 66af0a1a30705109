// The floating aids over an open chat's list on the signed-in sim: the mark-as-unread count
// button (marks off screen, fresh marks on screen, marks of deleted messages, the refresh that
// waits for the list's update, a burst of refreshes), and the main window's tip about visible
// messages this client cannot show (the peer's name shown as written, once per text, gone for
// good once closed).

#include <gtest/gtest.h>

#include <json/json.h>

#include <string>
#include <vector>

#include "MessagePanelFixture.h"
#include "chat/ResourceIds.h"
#include "chat/items/MessageItemBase.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "controls/AutoCloseTooltipWithXWnd.h"
#include "controls/ListUIEx.h"
#include "controls/TipXWndMgr.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "support/chat/ChatMsgPanelTestApi.h"

namespace {

constexpr long long kTipsTimeUs = 1700300000000000;
constexpr int kTipsMessages = 30;
// The first page holds the newest 20 messages: those from 10 on.
constexpr int kTipsFirstLoaded = 10;
constexpr int kTipsOldUpTo = 13;
// Chats of 30 read messages with second ids "<prefix>k-<n>", marked as named.
struct TipsChat {
  const char* jid;
  const char* name;
  const char* prefix;
  std::vector<int> marked;
  int state;     // the messages' state; -1 leaves it to the sim
  int oldState;  // the state of the oldest messages of the first page; -1: as the others
};
const TipsChat kTipsChats[] = {
    {.jid = "tips-one@sim.local",
     .name = "Tip One",
     .prefix = "t1",
     .marked = {0},
     .state = -1,
     .oldState = -1},
    {.jid = "tips-three@sim.local",
     .name = "Tip Three",
     .prefix = "t3",
     .marked = {0, 1, 2},
     .state = -1,
     .oldState = -1},
    {.jid = "tips-seen@sim.local",
     .name = "Tip Seen",
     .prefix = "ts",
     .marked = {kTipsMessages - 1},
     .state = -1,
     .oldState = -1},
    // A peer whose name reads as markup and as a format; its messages need its client updated.
    {.jid = "tips-curly@sim.local",
     .name = "{a x}y%s",
     .prefix = "tc",
     .marked = {},
     .state = 13,
     .oldState = -1},
    // Messages that need this client updated, the oldest ones the peer's as well.
    {.jid = "tips-old@sim.local",
     .name = "Tip Old",
     .prefix = "to",
     .marked = {},
     .state = 11,
     .oldState = 13},
};

std::u16string TipsId(const char* prefix, const char* kind, int n) {
  std::string id = std::string(prefix) + kind + std::to_string(n);
  return std::u16string(id.begin(), id.end());
}

class MessagePanelTipsTest : public pt::test::MessagePanelFixture {
 protected:
  bool EditDataSet(Json::Value& root) override {
    for (const TipsChat& chat : kTipsChats) {
      Json::Value buddy;
      buddy["jid"] = chat.jid;
      buddy["name"] = chat.name;
      root["buddies"].append(buddy);
      Json::Value session;
      session["id"] = chat.jid;
      for (int n : chat.marked)
        session["markedUnread"].append(std::string(chat.prefix) + "k-" + std::to_string(n));
      root["sessions"].append(session);
      for (int i = 0; i < kTipsMessages; ++i) {
        Json::Value m;
        m["session"] = chat.jid;
        m["id"] = std::string(chat.prefix) + "-" + std::to_string(i);
        m["sender"] = chat.jid;
        m["body"] = "message " + std::to_string(i);
        m["time"] = Json::Int64(kTipsTimeUs + i * 1000000LL);
        m["linkedId"] = std::string(chat.prefix) + "k-" + std::to_string(i);
        m["read"] = true;
        const int state = i < kTipsOldUpTo && chat.oldState >= 0 ? chat.oldState : chat.state;
        if (state >= 0) m["state"] = state;
        root["messages"].append(m);
      }
    }
    return true;
  }

  // The chat's panel laid out in the window and scrolled to its newest message.
  CChatMsgPanel* OpenLaidOut(const char* jid) {
    const std::u16string id(jid, jid + std::char_traits<char>::length(jid));
    CChatMsgPanel* panel = Open(id.c_str());
    if (!panel) return nullptr;
    CListUIEx* list = panel->GetMessageList();
    list->SetPos(list->GetPos());
    list->SetScrollPos({0, list->GetScrollRange().cy});
    list->SetPos(list->GetPos());
    return panel;
  }
  static DuiLib::CControlUI* CountButton(CChatMsgPanel* panel) {
    return Find(panel, u"btn_mark_as_unread");
  }
  static std::u16string ButtonText(CChatMsgPanel* panel) {
    return std::u16string(CountButton(panel)->GetText().GetData());
  }
  static std::u16string MarkedText() {
    return std::u16string(module_res::Text(chat_res::kStringMarkedUnreadTip).GetString());
  }
  // The tips the main window shows with the chat's key.
  static std::vector<std::u16string> TipsOf(const char16_t* key) {
    std::vector<std::u16string> texts;
    for (CAutoCloseTooltipWithXWnd* tip : CNewTipXWndMgr::GetInstance()->GetShownTips())
      if (tip->GetKey().CompareNoCase(key) == 0) texts.emplace_back(tip->GetTipText().GetString());
    return texts;
  }
  // Gives the visible text rows the encrypted look their messages' states call for.
  static void MarkRowsEncrypted(CChatMsgPanel* panel) {
    CListUIEx* list = panel->GetMessageList();
    for (int i = 0; i < list->GetCount(); ++i)
      if (auto* row = dynamic_cast<CTextMsgItemUI*>(list->GetItemAt(i))) row->SetRestrictionCode(1);
  }
};

// ---- the count button ----

TEST_F(MessagePanelTipsTest, TheCountButtonTellsHowManyMarkedMessagesAreOffScreen) {
  struct Row {
    const char* name;
    const char* jid;
    std::u16string text;
  };
  const Row rows[] = {
      {"one mark off screen: the text alone", "tips-one@sim.local", MarkedText()},
      {"three marks: the number and a blank first", "tips-three@sim.local", u"3 " + MarkedText()},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CChatMsgPanel* panel = OpenLaidOut(row.jid);
    ASSERT_NE(panel, nullptr);
    panel->UpdateNewMessagesTip(false);
    EXPECT_EQ(ChatMsgPanelTestApi::GetNewMsgTipText(*panel).GetString(), row.text);
    Advance(CChatMsgPanel::kNewMsgTipDelayMs);
    EXPECT_TRUE(CountButton(panel)->IsVisible());
    EXPECT_EQ(ButtonText(panel), row.text);
  }
}

TEST_F(MessagePanelTipsTest, ABurstOfRefreshesShowsTheButtonOnceAfterTheLast) {
  CChatMsgPanel* panel = OpenLaidOut("tips-one@sim.local");
  ASSERT_NE(panel, nullptr);
  panel->UpdateNewMessagesTip(false);
  Advance(100);
  panel->UpdateNewMessagesTip(false);
  Advance(CChatMsgPanel::kNewMsgTipDelayMs - 1);
  EXPECT_FALSE(CountButton(panel)->IsVisible()) << "the second refresh started the wait again";
  Advance(1);
  EXPECT_TRUE(CountButton(panel)->IsVisible());
  // Shown with the same text: a further refresh leaves it as it is.
  panel->UpdateNewMessagesTip(false);
  EXPECT_EQ(ButtonText(panel), MarkedText());
}

TEST_F(MessagePanelTipsTest, AFreshMarkOnScreenIsNotCountedAStaleOneIs) {
  CChatMsgPanel* panel = OpenLaidOut("tips-seen@sim.local");
  ASSERT_NE(panel, nullptr);
  const std::u16string newest = TipsId("ts", "-", kTipsMessages - 1);
  ASSERT_TRUE(panel->IsMessageVisible(newest.c_str())) << "the marked message is on screen";
  panel->SyncUnreadMarks(true);
  CMessageItemBase* item = panel->FindMessageItem(newest.c_str());
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(item->IsMarkedUnread());
  struct Row {
    const char* name;
    int64_t markTime;  // 0: the mark is stale
    bool shown;
  };
  const Row rows[] = {
      {"a fresh mark the user sees", item->GetMarkedUnreadTime(), false},
      {"a stale mark", 0, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    item->SetMarkedUnreadTime(row.markTime);
    panel->UpdateNewMessagesTip(false);
    Advance(CChatMsgPanel::kNewMsgTipDelayMs);
    EXPECT_EQ(CountButton(panel)->IsVisible(), row.shown);
    EXPECT_EQ(ButtonText(panel), row.shown ? MarkedText() : u"");
  }
}

TEST_F(MessagePanelTipsTest, AMarkOfADeletedMessageIsNotCounted) {
  CChatMsgPanel* panel = OpenLaidOut("tips-three@sim.local");
  ASSERT_NE(panel, nullptr);
  // Two of the marked messages go; the session keeps one mark.
  for (int n : {1, 2}) Host().Script().DeleteMessage(u"tips-three@sim.local", TipsId("t3", "-", n));
  Pump();
  panel->UpdateNewMessagesTip(false);
  Advance(CChatMsgPanel::kNewMsgTipDelayMs);
  EXPECT_EQ(ButtonText(panel), MarkedText());
  Host().Script().DeleteMessage(u"tips-three@sim.local", TipsId("t3", "-", 0));
  Pump();
  panel->UpdateNewMessagesTip(false);
  Advance(CChatMsgPanel::kNewMsgTipDelayMs);
  EXPECT_FALSE(CountButton(panel)->IsVisible());
  EXPECT_EQ(ButtonText(panel), u"");
}

TEST_F(MessagePanelTipsTest, ADeferredRefreshWaitsForTheListsUpdate) {
  CChatMsgPanel* panel = OpenLaidOut("tips-one@sim.local");
  ASSERT_NE(panel, nullptr);
  panel->UpdateNewMessagesTip(false);
  Advance(CChatMsgPanel::kNewMsgTipDelayMs);
  ASSERT_TRUE(CountButton(panel)->IsVisible());
  // The marked message goes; the refresh that would hide the button waits for the list.
  Host().Script().DeleteMessage(u"tips-one@sim.local", TipsId("t1", "-", 0));
  panel->UpdateNewMessagesTip(true);
  EXPECT_TRUE(ChatMsgPanelTestApi::IsTipUpdatePending(*panel));
  EXPECT_TRUE(CountButton(panel)->IsVisible()) << "nothing refreshed before the update";
  // The list lays its rows out with the window's next paint and says so.
  Pump();
  EXPECT_FALSE(ChatMsgPanelTestApi::IsTipUpdatePending(*panel));
  EXPECT_FALSE(CountButton(panel)->IsVisible());
  EXPECT_EQ(ButtonText(panel), u"");
}

// ---- the tip about messages this client cannot show ----

TEST_F(MessagePanelTipsTest, ThePeersNameIsShownAsWrittenOnceAndAClosedTipStaysClosed) {
  CChatMsgPanel* panel = OpenLaidOut("tips-curly@sim.local");
  ASSERT_NE(panel, nullptr);
  MarkRowsEncrypted(panel);
  panel->UpdateVisibleMessageTip(panel->GetMessageList());
  Pump();
  const std::u16string expected(module_res::Formatted(chat_res::kStringPeerNeedsUpdateTip,
                                                      module_res::MarkupEscaped(u"{a x}y%s"))
                                    .GetString());
  EXPECT_EQ(ChatMsgPanelTestApi::GetVisibleTipText(*panel).GetString(), expected);
  ASSERT_EQ(TipsOf(u"tips-curly@sim.local").size(), 1u);
  EXPECT_NE(expected.find(std::u16string(module_res::MarkupEscaped(u"{a x}y%s").GetString())),
            std::u16string::npos)
      << "the name filled in once, its braces and its %s as written";

  // The same text again shows nothing new.
  panel->UpdateVisibleMessageTip(panel->GetMessageList());
  Pump();
  EXPECT_EQ(TipsOf(u"tips-curly@sim.local").size(), 1u);

  // The user closes it: no such tip for this panel any more.
  CAutoCloseTooltipWithXWnd* tip = CNewTipXWndMgr::GetInstance()->GetShownTips().front();
  panel->OnTipCloseClicked(tip);
  EXPECT_TRUE(ChatMsgPanelTestApi::IsVisibleTipDismissed(*panel));
  EXPECT_TRUE(ChatMsgPanelTestApi::GetVisibleTipText(*panel).IsEmpty());
  tip->CloseTip();
  Pump();
  panel->UpdateVisibleMessageTip(panel->GetMessageList());
  Pump();
  EXPECT_TRUE(TipsOf(u"tips-curly@sim.local").empty());
  EXPECT_TRUE(ChatMsgPanelTestApi::GetVisibleTipText(*panel).IsEmpty());
}

TEST_F(MessagePanelTipsTest, AfterTheGenericTipOnlyTheGenericTextIsShown) {
  CChatMsgPanel* panel = OpenLaidOut("tips-old@sim.local");
  ASSERT_NE(panel, nullptr);
  MarkRowsEncrypted(panel);
  CListUIEx* list = panel->GetMessageList();
  const std::u16string generic(module_res::Text(chat_res::kStringNeedsUpdateTip).GetString());
  struct Row {
    const char* name;
    bool top;  // scrolled to the oldest messages, which need the peer's client updated too
  };
  const Row rows[] = {
      {"this client's messages at the bottom: the generic text", false},
      {"the peer's at the top: still the generic text", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    list->SetScrollPos({0, row.top ? 0 : list->GetScrollRange().cy});
    list->SetPos(list->GetPos());
    ASSERT_EQ(panel->IsMessageVisible(TipsId("to", "-", kTipsFirstLoaded).c_str()), row.top);
    ASSERT_EQ(panel->IsMessageVisible(TipsId("to", "-", kTipsOldUpTo - 1).c_str()), row.top);
    panel->UpdateVisibleMessageTip(list);
    Pump();
    EXPECT_EQ(ChatMsgPanelTestApi::GetVisibleTipText(*panel).GetString(), generic);
    EXPECT_EQ(TipsOf(u"tips-old@sim.local").size(), 1u) << "shown once";
  }
  panel->CloseVisibleMessageTip();
  Pump();
  EXPECT_TRUE(ChatMsgPanelTestApi::GetVisibleTipText(*panel).IsEmpty());
  EXPECT_TRUE(TipsOf(u"tips-old@sim.local").empty());
}

TEST_F(MessagePanelTipsTest, ATipOfAnotherKeyLeavesThePanelsTipAlone) {
  CChatMsgPanel* panel = OpenLaidOut("tips-curly@sim.local");
  ASSERT_NE(panel, nullptr);
  MarkRowsEncrypted(panel);
  panel->UpdateVisibleMessageTip(panel->GetMessageList());
  CYLWndContainer::GetInstance()->ShowTipOnMainFrame(u"other", 1, 0, u"", 0, nullptr, u"other-key",
                                                     false, 0, true);
  Pump();
  ASSERT_FALSE(ChatMsgPanelTestApi::GetVisibleTipText(*panel).IsEmpty());
  bool seen = false;
  for (CAutoCloseTooltipWithXWnd* tip : CNewTipXWndMgr::GetInstance()->GetShownTips()) {
    if (tip->GetKey() != u"other-key") continue;
    seen = true;
    panel->OnTipCloseClicked(tip);
  }
  EXPECT_TRUE(seen);
  EXPECT_FALSE(ChatMsgPanelTestApi::IsVisibleTipDismissed(*panel));
  EXPECT_FALSE(ChatMsgPanelTestApi::GetVisibleTipText(*panel).IsEmpty());
}

}  // namespace
