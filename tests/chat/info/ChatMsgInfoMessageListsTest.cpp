// The starred-message and pin-history rows of the chat info panel on the signed-in sim: the
// items they hold, the height that follows them, what they refuse, the pin history's pages,
// and clicks that stay inside the messages.

#include <gtest/gtest.h>
#include <json/json.h>

#include <string>

#include "InfoRowsFixture.h"
#include "chat/ResourceIds.h"
#include "chat/info/items/ChatMsgInfoMessageLists.h"
#include "chat/items/MessageItemBase.h"
#include "chat/items/MessageItemWithHeaderAndAvatar.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "controls/ListUIEx.h"
#include "duilib/AccProxyObject.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "sim/messenger/SimMessenger.h"
#include "sim/messenger/SimSession.h"
#include "support/chat/MessageItemHeaderTestApi.h"
#include "controls/ListUIExTestApi.h"
#include "support/chat/ChatMsgInfoStarredMessagesListTestApi.h"

namespace {

constexpr char kListsTeam[] = "design-team@groups.sim.local";
constexpr WCHAR kListsTeamW[] = u"design-team@groups.sim.local";
constexpr long long kListsBase = 1700200000000000;
constexpr int kListsMessages = 15;

std::u16string ListsId(int i) { return u"info-m-" + pt::Utf8ToUtf16(std::to_string(i)); }

class ChatMsgInfoMessageListsTest : public info_rows_test::InfoRowsFixture {
 protected:
  // Fifteen messages of the team chat, one second apart.
  bool EditDataSet(Json::Value& root) override {
    for (int i = 0; i < kListsMessages; ++i) {
      Json::Value m;
      m["session"] = kListsTeam;
      m["id"] = "info-m-" + std::to_string(i);
      m["sender"] = "bo@sim.local";
      m["body"] = "message " + std::to_string(i);
      m["time"] = static_cast<Json::Int64>(kListsBase + i * 1000000LL);
      root["messages"].append(m);
    }
    return true;
  }
  ChatMessageInfo Record(int i) {
    ChatMessageInfo record;
    ns_kavo_messager::IMessengerSession* session = Host().Messenger().GetSessionById(kListsTeamW);
    EXPECT_NE(session, nullptr);
    ns_kavo_messager::IMessengerMessage* message =
        session ? session->GetMessageById(ListsId(i).c_str()) : nullptr;
    EXPECT_NE(message, nullptr);
    if (message) GetChatSessionService()->FillMessageRecord(record, message);
    return record;
  }
  template <class Row>
  Row* AddList() {
    auto* row = AddRow<Row>(9, 0);
    row->SetSessionId(kListsTeamW);
    return row;
  }
  // The items' heights with their padding and the inner list's inset.
  static int ItemsHeight(CChatMsgInfoStarredMessagesList* row) {
    int height = 0;
    for (int i = 0; i < row->GetMessageCount(); ++i) {
      DuiLib::CControlUI* item = row->GetMessageItem(i);
      height += item->GetFixedHeight(true) + item->GetPadding().top + item->GetPadding().bottom;
    }
    const RECT inset = ChatMsgInfoStarredMessagesListTestApi::GetInnerList(*row)->GetInset();
    return height + inset.top + inset.bottom;
  }
};

}  // namespace

TEST_F(ChatMsgInfoMessageListsTest, StarredMessagesComeAndGoAndTheRowIsAsTallAsThey) {
  auto* row = AddList<CChatMsgInfoStarredMessagesList>();
  ASSERT_NE(ChatMsgInfoStarredMessagesListTestApi::GetInnerList(*row), nullptr);
  EXPECT_TRUE(
      CListUIExTestApi::IsIgnoreKeys(*ChatMsgInfoStarredMessagesListTestApi::GetInnerList(*row)));
  EXPECT_EQ(row->GetMessageCount(), 0);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(row->AddMessage(Record(i)));
  Layout();
  Layout();
  ASSERT_EQ(row->GetMessageCount(), 3);
  EXPECT_GT(ItemsHeight(row), 0);
  EXPECT_EQ(row->GetFixedHeight(true), ItemsHeight(row));
  EXPECT_EQ(ChatMsgInfoStarredMessagesListTestApi::GetInnerList(*row)->GetFixedHeight(true),
            ItemsHeight(row));

  CMessageItemBase* item = row->GetMessageItem(0);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(RowsU8(item->GetAccProxyObject()->GetSuffixName()),
            pt::Utf16ToUtf8(module_res::Text(chat_res::kStringStarredMessageAcc).GetString()));
  auto* header = dynamic_cast<CMessageItemWithHeaderAndAvatar*>(item);
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(MessageItemHeaderTestApi::GetOuterList(*header),
            static_cast<DuiLib::CControlUI*>(list));
  ASSERT_NE(header->GetMenuContainer(), nullptr);
  EXPECT_FALSE(header->GetMenuContainer()->IsVisible());
  EXPECT_EQ(row->GetMessageItem(3), nullptr);
  EXPECT_EQ(row->GetMessageItem(-1), nullptr);

  // Withdrawn or unavailable messages make no item.
  ChatMessageInfo withdrawn = Record(5);
  withdrawn.withdrawnMark = 1;
  ChatMessageInfo gone = Record(6);
  gone.unavailableMark = 1;
  EXPECT_FALSE(row->AddMessage(withdrawn));
  EXPECT_FALSE(row->AddMessage(gone));
  EXPECT_EQ(row->GetMessageCount(), 3);

  // An unknown time removes nothing; a known one takes its item and the height follows.
  EXPECT_FALSE(row->RemoveMessage(12345));
  EXPECT_EQ(row->GetMessageCount(), 3);
  const int before = row->GetFixedHeight(true);
  const int64_t time = row->GetMessageItem(1)->GetServerTime();
  EXPECT_TRUE(row->RemoveMessage(time));
  EXPECT_FALSE(row->RemoveMessage(time));
  Layout();
  Layout();
  EXPECT_EQ(row->GetMessageCount(), 2);
  EXPECT_LT(row->GetFixedHeight(true), before);
  EXPECT_EQ(row->GetFixedHeight(true), ItemsHeight(row));
}

TEST_F(ChatMsgInfoMessageListsTest, ClicksInsideTheMessagesLeaveThePanelsSelectionAlone) {
  auto* first = AddList<CChatMsgInfoStarredMessagesList>();
  auto* row = AddList<CChatMsgInfoStarredMessagesList>();
  ASSERT_TRUE(row->AddMessage(Record(0)));
  Layout();
  Layout();
  list->SelectItem(list->GetItemIndex(first));
  const RECT at = row->GetPos();
  for (auto type :
       {DuiLib::UIEVENT_BUTTONDOWN, DuiLib::UIEVENT_BUTTONUP, DuiLib::UIEVENT_RBUTTONDOWN}) {
    DuiLib::TEventUI event;
    event.Type = type;
    event.pSender = row;
    event.ptMouse = {at.left + 5, at.top + 5};
    row->Event(event);
  }
  EXPECT_EQ(list->GetCurSel(), list->GetItemIndex(first));
  EXPECT_FALSE(row->IsSelected());
}

TEST_F(ChatMsgInfoMessageListsTest, ThePinHistoryLoadsAPageOfTheMessagesTheSessionHolds) {
  sim::SimSession* team = Host().Messenger().EditGroup(kListsTeamW);
  ASSERT_NE(team, nullptr);
  team->pinHistory.clear();
  for (int i = 0; i < kListsMessages; ++i) team->pinHistory.push_back(ListsId(i));
  auto* row = AddList<CChatMsgInfoPinHistoryList>();
  EXPECT_TRUE(row->LoadPinnedMessages(false));
  Layout();
  Layout();
  EXPECT_EQ(row->GetMessageCount(), 10);  // one page of the fifteen
  EXPECT_EQ(row->GetFixedHeight(true), ItemsHeight(row));
  CMessageItemBase* item = row->GetMessageItem(0);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(RowsU8(item->GetAccProxyObject()->GetSuffixName()),
            pt::Utf16ToUtf8(module_res::Text(chat_res::kStringPinnedMessageAcc).GetString()));
  auto* header = dynamic_cast<CMessageItemWithHeaderAndAvatar*>(item);
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(MessageItemHeaderTestApi::GetDisplayMode(*header), 4);

  EXPECT_FALSE(row->RemovePinnedMessage(u"info-m-unknown"));
  EXPECT_TRUE(row->RemovePinnedMessage(ListsId(3).c_str()));
  EXPECT_EQ(row->GetMessageCount(), 9);

  // A pinned message the session no longer holds is passed over.
  team->pinHistory.insert(team->pinHistory.begin(), u"info-m-missing");
  auto* gaps = AddList<CChatMsgInfoPinHistoryList>();
  EXPECT_TRUE(gaps->LoadPinnedMessages(false));
  EXPECT_EQ(gaps->GetMessageCount(), 9);

  // Without history, or for a session the messenger lacks, nothing more is loaded.
  team->pinHistory.clear();
  EXPECT_FALSE(row->LoadPinnedMessages(false));
  auto* lost = AddList<CChatMsgInfoPinHistoryList>();
  lost->SetSessionId(u"nobody@groups.sim.local");
  EXPECT_FALSE(lost->LoadPinnedMessages(false));
  EXPECT_EQ(lost->GetMessageCount(), 0);
}
