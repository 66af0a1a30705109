// What an open message page shows after the hub notifications and session changes that
// refresh a part of it: the name in its header, its message rows, the compose tools and the
// compose box's height; and that the same events for a session without a page change
// nothing on the page that is open.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chat/MessagePanelFixture.h"
#include "chat/items/MessageItemBase.h"
#include "chat/services/ChatDataManager.h"
#include "host/IKavoMessenger.h"
#include "module/NotificationIds.h"
#include "sim/SimHost.h"
#include "sim/messenger/SimBuddy.h"
#include "sim/messenger/SimMessenger.h"
#include "sim/messenger/SimSession.h"
#include "support/platform/StringPrinters.h"
#include "support/chat/ChatMsgPanelTestApi.h"

namespace {

constexpr WCHAR kRowsAlex[] = u"alex@sim.local";
constexpr WCHAR kRowsBo[] = u"bo@sim.local";
constexpr WCHAR kRowsDesign[] = u"design-team@groups.sim.local";
constexpr WCHAR kRowsMessage[] = u"dt-plain-client";
constexpr char16_t kRowsRenamed[] = u"Alexandra Rivera";
constexpr char16_t kRowsChanged[] = u"Changed while nobody told the page";

class MessageControllerHubRowsTest : public pt::test::MessagePanelFixture {
 protected:
  sim::SimMessenger& Messenger() { return Host().Messenger(); }
  static std::u16string NameShown(CChatMsgPanel* panel) {
    DuiLib::CControlUI* name = Find(panel, u"btn_session_group_name");
    return name ? std::u16string(Vrel::CStringW(name->GetText()).GetString()) : u"(none)";
  }
  // What the row says after its header (time and sender).
  static std::u16string RowText(CChatMsgPanel* panel, const WCHAR* messageId) {
    CMessageItemBase* row = panel->FindMessageItem(messageId);
    if (!row) return u"(no row)";
    const std::u16string shown(row->GetDisplayText().GetString());
    const size_t dot = shown.find(u"\u00B7 ");
    return dot == std::u16string::npos ? shown : shown.substr(dot + 2);
  }
  static bool RecordButtonShown(CChatMsgPanel* panel) {
    DuiLib::CControlUI* button = Find(panel, u"btn_record_voice");
    return button && button->IsVisible();
  }
  // The peer's name changes in the backend without an event of its own.
  void RenameAlexQuietly() { Messenger().EditBuddy(kRowsAlex)->screenName = kRowsRenamed; }
  // The message's text changes in the backend without an event of its own.
  void ChangeRowQuietly() {
    sim::SimSession* group = Messenger().EditGroup(kRowsDesign);
    ASSERT_NE(group, nullptr);
    sim::SimMessage* message = group->Find(kRowsMessage);
    ASSERT_NE(message, nullptr);
    message->body = kRowsChanged;
  }
};

TEST_F(MessageControllerHubRowsTest, PresenceAndSessionChangesRefreshTheName) {
  struct Row {
    const char* name;
    std::function<void(CChatMsgController*)> event;
    bool renamed;
  };
  const Row rows[] = {
      {"108 the user's presence", [](CChatMsgController*) { SendHub<kNotifyMyPresenceChanged>(); },
       true},
      {"198 the peer's presence",
       [](CChatMsgController*) { SendHub<kNotifyBuddyPresenceChanged>(kRowsAlex, 0); }, true},
      {"198 another contact's presence",
       [](CChatMsgController*) { SendHub<kNotifyBuddyPresenceChanged>(kRowsBo, 0); }, false},
      {"reason 0 (the peer)", [](CChatMsgController* p) { p->OnSessionChanged(0); }, true},
      {"reason 2", [](CChatMsgController* p) { p->OnSessionChanged(2); }, true},
      {"reason 7", [](CChatMsgController* p) { p->OnSessionChanged(7); }, true},
      {"reason 8", [](CChatMsgController* p) { p->OnSessionChanged(8); }, true},
      {"reason 9", [](CChatMsgController* p) { p->OnSessionChanged(9); }, true},
      {"reason 4 (a new message)", [](CChatMsgController* p) { p->OnSessionChanged(4); }, false},
  };
  CChatMsgController* page = OpenPage(kRowsAlex);
  ASSERT_NE(page, nullptr);
  CChatMsgPanel* panel = page->GetPanel();
  const std::u16string before = NameShown(panel);
  ASSERT_NE(before.find(u"Alex Rivera"), std::u16string::npos);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Messenger().EditBuddy(kRowsAlex)->screenName = u"Alex Rivera";
    panel->UpdateSessionName();
    ASSERT_EQ(NameShown(panel), before);
    RenameAlexQuietly();
    row.event(page);
    Pump();
    EXPECT_EQ(NameShown(panel).find(kRowsRenamed) != std::u16string::npos, row.renamed);
  }
}

TEST_F(MessageControllerHubRowsTest, PolicyAndLayoutEventsRefreshTheirPartOfThePage) {
  CChatMsgController* page = OpenPage(kRowsDesign);
  ASSERT_NE(page, nullptr);
  CChatMsgPanel* panel = page->GetPanel();
  ASSERT_EQ(RowText(panel, kRowsMessage), u"Sent from an older client: no bold here");

  // 263: the rows are built again from what the backend holds now.
  ChangeRowQuietly();
  EXPECT_EQ(RowText(panel, kRowsMessage), u"Sent from an older client: no bold here");
  SendHub<kNotifyLinkPreviewPolicyChanged>(0, 0);
  EXPECT_EQ(RowText(panel, kRowsMessage), kRowsChanged);

  // 264 and 268: the compose tools follow what the messenger offers now.
  struct Row {
    const char* name;
    UINT id;
    int voice;
  };
  const Row rows[] = {{"264 off", kNotifyPolicy186Changed, 0},
                      {"264 on", kNotifyPolicy186Changed, 1},
                      {"268 off", kNotifyPolicy184Changed, 0},
                      {"268 on", kNotifyPolicy184Changed, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Host().Script().SetMessengerValue(ns_kavo_messager::IKavoMessenger::Value_VoiceMessage,
                                      row.voice);
    if (row.id == kNotifyPolicy186Changed) SendHub<kNotifyPolicy186Changed>(0, 0);
    else SendHub<kNotifyPolicy184Changed>(0, 0);
    EXPECT_EQ(RecordButtonShown(panel), row.voice == 1);
  }

  // 359: another page stored the compose box's height; this one takes it.
  CChatDataManager* data = GetChatDataManager();
  ASSERT_NE(data, nullptr);
  const int height = ChatMsgPanelTestApi::GetInputHeight(*panel) + 20;
  ASSERT_TRUE(data->SaveEditBoxHeight(height));
  SendHub<kNotifyEditBoxHeightSaved>(0, 0);
  EXPECT_EQ(ChatMsgPanelTestApi::GetInputHeight(*panel), height);
}

TEST_F(MessageControllerHubRowsTest, AResentMessagesRowTakesItsStateOnceTheClickIsOver) {
  CChatMsgController* page = OpenPage(kRowsDesign);
  ASSERT_NE(page, nullptr);
  CChatMsgPanel* panel = page->GetPanel();
  ChangeRowQuietly();
  struct Row {
    const char* name;
    const WCHAR* session;
    const WCHAR* message;
    bool refreshed;
  };
  // Without its page, without a message id, or for a row the list does not hold, nothing
  // changes on the open page.
  const Row rows[] = {{"another session", kRowsAlex, kRowsMessage, false},
                      {"no message id", kRowsDesign, u"", false},
                      {"no such row", kRowsDesign, u"dt-unknown", false},
                      {"its own row", kRowsDesign, kRowsMessage, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SendHub<kNotifyMessageResent>(row.session, row.message);
    // The row that sent the notice is still in its click: it changes on the next turn.
    EXPECT_EQ(RowText(panel, kRowsMessage), u"Sent from an older client: no bold here");
    Pump();
    EXPECT_EQ(RowText(panel, kRowsMessage) == kRowsChanged, row.refreshed);
  }
}

TEST_F(MessageControllerHubRowsTest, EventsForASessionWithoutAPageLeaveTheOpenOneAlone) {
  CChatMsgController* page = OpenPage(kRowsDesign);
  ASSERT_NE(page, nullptr);
  CChatMsgPanel* panel = page->GetPanel();
  const std::u16string name = NameShown(panel);
  ChangeRowQuietly();
  constexpr WCHAR kNoPage[] = u"nobody@sim.local";
  SendHub<kNotifyBuddyPresenceChanged>(kNoPage, 0);
  SendHub<kNotifyChatPageFontScaleApplied>(kNoPage, 0);
  SendHub<kNotifyMessageResent>(kNoPage, kRowsMessage);
  SendHub<kNotifyBuddyPresenceChanged>(nullptr, 0);
  SendHub<kNotifyChatPageFontScaleApplied>(nullptr, 0);
  SendHub<kNotifyMessageResent>(nullptr, nullptr);
  Pump();
  EXPECT_EQ(NameShown(panel), name);
  EXPECT_EQ(RowText(panel, kRowsMessage), u"Sent from an older client: no bold here");
}

}  // namespace
