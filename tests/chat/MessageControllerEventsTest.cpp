// How an open message page stays current on the signed-in module: the hub notifications for
// its session and for others, the session change reasons, the typing state handed to the
// peer, marking read, the posting right and the blocked contact, the local notices about
// its contact, and the records that arrive null.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "chat/MessagePanelFixture.h"
#include "chat/ResourceIds.h"
#include "chat/input/ChatInputBoxHelper.h"
#include "chat/messages/AttachFileRequest.h"
#include "chat/services/ChatMessageInfo.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "sim/messenger/SimBuddy.h"
#include "sim/messenger/SimMessenger.h"
#include "support/module/ChatMsgControllerTestApi.h"
#include "support/module/HubRecorder.h"
#include "support/platform/StringPrinters.h"
#include "win32/Path.h"
#include "support/chat/ChatMsgPanelTestApi.h"

namespace {

constexpr WCHAR kMceAlex[] = u"alex@sim.local";
constexpr WCHAR kBo[] = u"bo@sim.local";
constexpr WCHAR kNews[] = u"news@channels.sim.local";
constexpr WCHAR kAnnounce[] = u"announce@channels.sim.local";

// The tests open a real page over the sim messenger, send it hub notifications or call its
// controller directly, then read the effect from the panel, from a hub recorder or from the
// messenger's call log. Opening a page can add to that log too, so several tests take a count
// first and compare against it.
class MessageControllerEventsTest : public pt::test::MessagePanelFixture {
 protected:
  CChatMsgController* Page(CChatMsgPanel* panel) {
    return panel ? panel->GetMsgController() : nullptr;
  }
  // Log lines have the form Op(arg,arg,...). Matching the name together with its bracket at
  // position 0 keeps out longer names that merely begin the same way, and the copies returned stay
  // valid when later events add to the log.
  std::vector<std::string> CallsNamed(const std::string& op) {
    std::vector<std::string> out;
    for (const std::string& line : Host().Messenger().Calls().Lines())
      if (line.rfind(op + "(", 0) == 0) out.push_back(line);
    return out;
  }
  // The text of the newest local notice the page stored.
  std::string LastNoticeText() {
    const std::vector<std::string> calls = CallsNamed("AddLocalSystemMessage");
    if (calls.empty()) return "(none)";
    // AddLocalSystemMessage(session,session,text,...): the text is the third value.
    const std::string& line = calls.back();
    // For AddLocalSystemMessage(a,a,Hi,88,1) the first search stops after the first a, the second
    // just before Hi and the third just after it, so the result is Hi. A comma is the only mark of
    // the end, so this suits texts that hold none.
    size_t at = line.find(',');
    at = line.find(',', at + 1);
    const size_t end = line.find(',', at + 1);
    return line.substr(at + 1, end - at - 1);
  }
  static std::string Utf8(const Vrel::CStringW& text) {
    return pt::Utf16ToUtf8(std::u16string(text.GetString()));
  }
};

TEST_F(MessageControllerEventsTest, NotificationsForAnotherSessionLeaveThePageAlone) {
  CChatMsgPanel* panel = Open(kMceAlex);
  ASSERT_NE(Page(panel), nullptr);
  Host().Messenger().Calls();
  const size_t before = Host().Messenger().Calls().Lines().size();
  pt::test::HubRecorder hub({kNotifySessionReset});
  SendHub<kNotifyPinStateChanged>(kBo, 1);
  SendHub<kNotifyBuddyNotice>(kBo, 9);
  SendHub<kNotifyPinStateChanged>(u"ALEX@sim.local", 1);
  // Only the page's own session, compared without case, answers 203 with 205.
  ASSERT_EQ(hub.Events().size(), 1u);
  // The answer names the session in the notification's spelling, capitals included, although the
  // page was opened in lower case; value1 carries that text as a pointer.
  EXPECT_EQ(std::u16string(reinterpret_cast<const WCHAR*>(hub.Events()[0].value1)),
            std::u16string(u"ALEX@sim.local"));
  EXPECT_EQ(hub.Events()[0].value2, 7);
  EXPECT_TRUE(CallsNamed("AddLocalSystemMessage").empty());
  EXPECT_GE(Host().Messenger().Calls().Lines().size(), before);
}

TEST_F(MessageControllerEventsTest, TypingStatesBelowFiveReachThePeerOnceEach) {
  CChatMsgPanel* panel = Open(kMceAlex);
  CChatMsgController* page = Page(panel);
  ASSERT_NE(page, nullptr);
  Host().Messenger().Calls();
  struct Row {
    int state;
    int stored;
    bool sent;
  };
  // The rows share one page and depend on their order. The second 3 equals the stored state and is
  // not sent, 5 and 7 leave the stored 2 alone, and 4 then counts as a change from 2. Zero is an
  // ordinary state and goes out too.
  const Row rows[] = {{3, 3, true},  {3, 3, false}, {2, 2, true}, {5, 2, false},
                      {7, 2, false}, {4, 4, true},  {0, 0, true}};
  size_t sent = CallsNamed("SendTypingState").size();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.state);
    page->OnAsyncOperation(u"asyncop_userinputchanage", row.state, 0);
    EXPECT_EQ(ChatMsgControllerTestApi::GetUserTypingState(*page), row.stored);
    const std::vector<std::string> calls = CallsNamed("SendTypingState");
    EXPECT_EQ(calls.size(), sent + (row.sent ? 1 : 0));
    if (row.sent) {
      EXPECT_EQ(calls.back(), "SendTypingState(alex@sim.local," + std::to_string(row.state) + ")");
    }
    sent = calls.size();
  }
}

TEST_F(MessageControllerEventsTest, MarkingReadSendsFortyThreeUnlessAJumpWaits) {
  // Before the first load the jump target waits for its page.
  auto* page =
      dynamic_cast<CChatMsgController*>(GetChatUIManager()->OpenChatSession(kMceAlex, 1, 1));
  ASSERT_NE(page, nullptr);
  // The manager opened the page directly, and the armed timer shows that the load has not run yet;
  // the load would use up the jump target set below.
  ASSERT_TRUE(page->IsFirstLoadTimerArmed());
  pt::test::HubRecorder hub({kNotifyUnreadCountsChanged});
  ChatMessageInfo target;
  target.sessionId = kMceAlex;
  target.jumpTime = 1699990000000000;
  page->SetJumpTarget(target, 0);
  ASSERT_NE(ChatMsgControllerTestApi::JumpTarget(*page).jumpTime, 0);
  EXPECT_EQ(page->MarkSessionRead(), 0);
  EXPECT_EQ(page->MarkMessageRead(u"m-1"), 0);
  EXPECT_EQ(hub.Count(kNotifyUnreadCountsChanged), 0);

  // The load runs from a timer: the clock has to pass its delay before the pump can deliver it.
  // Afterwards the jump time is 0 and marking works again.
  Advance(CChatMsgController::kFirstLoadDelayMs);
  Pump();
  ASSERT_EQ(ChatMsgControllerTestApi::JumpTarget(*page).jumpTime, 0);
  // Drops whatever the load itself sent, so the counts below start at 0: one for the session's
  // mark, then two more for marking all, which makes 3.
  hub.Clear();
  EXPECT_EQ(page->MarkSessionRead(), 1);
  EXPECT_EQ(hub.Count(kNotifyUnreadCountsChanged), 1);
  // Both the session's mark and the whole session's send one each.
  EXPECT_EQ(page->MarkAllRead(), 1);
  EXPECT_EQ(hub.Count(kNotifyUnreadCountsChanged), 3);
  EXPECT_EQ(page->MarkMessageRead(u"no-such-message"), 0);
}

TEST_F(MessageControllerEventsTest, ReasonFourRefreshesOnlyTheTipsAndThePeerValue) {
  CChatMsgPanel* panel = Open(kMceAlex);
  CChatMsgController* page = Page(panel);
  ASSERT_NE(page, nullptr);
  // The value changes in the backend alone, so the page can report 6 only by asking again when
  // reason 4 arrives.
  Host().Messenger().SetPeerValue(kMceAlex, 6);
  Host().Messenger().Calls();
  const size_t before = Host().Messenger().Calls().Lines().size();
  EXPECT_EQ(page->OnSessionChanged(4), 1);
  EXPECT_EQ(page->GetPeerValue(), 6);
  const std::vector<std::string>& lines = Host().Messenger().Calls().Lines();
  // Starting at the old length limits the check to calls made since then. Lookups beginning with
  // Get, Is or Find may pass; a send, a refresh or a mark would fail.
  for (size_t i = before; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i]);
    EXPECT_TRUE(lines[i].rfind("GetPeerValue(", 0) == 0 || lines[i].rfind("Get", 0) == 0 ||
                lines[i].rfind("Is", 0) == 0 || lines[i].rfind("Find", 0) == 0);
  }
  // A group has no one-to-one value.
  CChatMsgController* group = Page(Open(kAnnounce));
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->OnSessionChanged(4), 1);
  EXPECT_EQ(group->GetPeerValue(), 0);
}

TEST_F(MessageControllerEventsTest, PostingRightByGroupAndBuddy) {
  struct Row {
    const char* name;
    const WCHAR* session;
    bool allowed;
  };
  const Row rows[] = {
      {"broadcast, plain member", kNews, false},
      {"broadcast, flag E", kAnnounce, true},
      {"one-to-one", kMceAlex, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CChatMsgPanel* panel = Open(row.session);
    CChatMsgController* page = Page(panel);
    ASSERT_NE(page, nullptr);
    // The first activation shows the right; notification 320 reads it again.
    EXPECT_EQ(
        (ChatMsgPanelTestApi::GetInputAllowedMask(*panel) & CChatMsgPanel::kAllowPosting) != 0,
        row.allowed);
    SendHub<kNotifySessionPending>(0, 0);
    EXPECT_EQ(
        (ChatMsgPanelTestApi::GetInputAllowedMask(*panel) & CChatMsgPanel::kAllowPosting) != 0,
        row.allowed);
  }
  CChatMsgPanel* news = Open(kNews);
  ASSERT_NE(news, nullptr);
  auto* notice = Find(news, u"lb_limited_broadcast");
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->IsVisible() || notice->GetParent());
  EXPECT_EQ(Utf8(Vrel::CStringW(notice->GetText().GetData())),
            Utf8(module_res::Text(chat_res::kStringPostingRestricted)));
}

TEST_F(MessageControllerEventsTest, ABlockedContactShowsReasonAInPlaceOfTheComposeArea) {
  sim::SimBuddy* alex = Host().Messenger().EditBuddy(kMceAlex);
  ASSERT_NE(alex, nullptr);
  // Set before the page opens. The sim hands out its live record, so the change further down
  // through the same pointer reaches the messenger as well.
  alex->barred = true;
  CChatMsgPanel* panel = Open(kMceAlex);
  CChatMsgController* page = Page(panel);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->OnSessionChanged(12), 1);
  // The two masks move in opposite directions: the notice bit is set in one while the matching bit
  // is cleared in the other. Lifting the block and repeating reason 12 clears the notice bit
  // again.
  EXPECT_NE(ChatMsgPanelTestApi::GetFakeInputMask(*panel) & CChatMsgPanel::kNoticeReasonA, 0);
  EXPECT_EQ(ChatMsgPanelTestApi::GetInputAllowedMask(*panel) & CChatMsgPanel::kAllowReasonA, 0);
  alex->barred = false;
  page->OnSessionChanged(12);
  EXPECT_EQ(ChatMsgPanelTestApi::GetFakeInputMask(*panel) & CChatMsgPanel::kNoticeReasonA, 0);
}

TEST_F(MessageControllerEventsTest, EachLocalNoticeReasonStoresItsText) {
  CChatMsgPanel* panel = Open(kMceAlex);
  ASSERT_NE(Page(panel), nullptr);
  const Vrel::CStringW name = u"Alex Rivera";
  struct Row {
    int reason;
    Vrel::CStringW text;
  };
  // Reasons 1 and 3 share one text, and 2, 5 and 11 need no name. 42 has no text of its own, yet a
  // notice is still stored and shown for it.
  const Row rows[] = {
      {1, module_res::Formatted(chat_res::kStringNoticeContactAdded, name.GetString())},
      {2, module_res::Text(chat_res::kStringNoticeRequestSent)},
      {3, module_res::Formatted(chat_res::kStringNoticeContactAdded, name.GetString())},
      {4, module_res::Formatted(chat_res::kStringNoticeRequestDeclined, name.GetString())},
      {5, module_res::Text(chat_res::kStringNoticeContactGone)},
      {9, module_res::Formatted(chat_res::kStringNoticeJoinedDirectory, name.GetString())},
      {10, module_res::Formatted(chat_res::kStringNoticeContactRemoved, name.GetString())},
      {11, module_res::Text(chat_res::kStringNoticeChatRestricted)},
      {13, module_res::Formatted(chat_res::kStringFileRefusedByNames, name.GetString())},
      {42, Vrel::CStringW()},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.reason);
    const int before = panel->GetItemCount();
    SendHub<kNotifyBuddyNotice>(kMceAlex, row.reason);
    EXPECT_EQ(LastNoticeText(), Utf8(row.text));
    // Stored with kind 88 and flag 1, then shown on the page.
    const std::string call = CallsNamed("AddLocalSystemMessage").back();
    EXPECT_NE(call.find(",88,1,"), std::string::npos) << call;
    EXPECT_GT(panel->GetItemCount(), before);
  }
  EXPECT_FALSE(CallsNamed("RefreshBuddyInfo").empty());
}

TEST_F(MessageControllerEventsTest, AScreenNameInANoticeShowsAsWritten) {
  sim::SimBuddy* bo = Host().Messenger().EditBuddy(kBo);
  ASSERT_NE(bo, nullptr);
  // The braces could be read as markup and %s as a format directive, so this one name tests both
  // ways a text could be altered.
  bo->screenName = u"{a x}y%s";
  ASSERT_NE(Page(Open(kBo)), nullptr);
  SendHub<kNotifyBuddyNotice>(kBo, 9);
  const Vrel::CStringW escaped = module_res::MarkupEscaped(u"{a x}y%s");
  const std::string expected =
      Utf8(module_res::Formatted(chat_res::kStringNoticeJoinedDirectory, escaped.GetString()));
  EXPECT_EQ(LastNoticeText(), expected);
  // Guards the expected text itself: had formatting swallowed the %s on both sides, the comparison
  // above would still agree.
  EXPECT_NE(expected.find("%s"), std::string::npos);
}

TEST_F(MessageControllerEventsTest, AFileAttachRecordAddsTheFileOnlyForItsOwnSession) {
  CChatMsgPanel* alex = Open(kMceAlex);
  ASSERT_NE(alex, nullptr);
  const std::string native = DataRootPath() + "/report.txt";
  {
    // The inner block closes the stream, which writes the text out before the page is handed the
    // path.
    std::ofstream out(native);
    out << "quarterly";
  }
  const Vrel::CStringW path(pt::FromNativePath(native));
  struct Row {
    const char* name;
    const WCHAR* session;
    bool withHelper;
    int added;
  };
  // Each of the first two rows breaks one condition and keeps the other: the first names another
  // session but carries this page's helper, the second has the right session without a helper.
  // Only the third meets both.
  const Row rows[] = {{"another session", kBo, true, 0},
                      {"no helper", kMceAlex, false, 0},
                      {"own session", kMceAlex, true, 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const int before = alex->GetInputBoxHelper().GetAttachmentCount();
    AttachFileRequest record;
    record.sessionId = row.session;
    record.inputHelper = row.withHelper ? &alex->GetInputBoxHelper() : nullptr;
    record.filePath = path;
    // The record is a local passed by address, so it has to be used before the send returns; the
    // count is read right after, with no pump between.
    SendHub<kNotifyComposeFileAttach>(&record, 0);
    EXPECT_EQ(alex->GetInputBoxHelper().GetAttachmentCount(), before + row.added);
  }
}

TEST_F(MessageControllerEventsTest, NullRecordsDoNothing) {
  CChatMsgPanel* panel = Open(kMceAlex);
  ASSERT_NE(Page(panel), nullptr);
  // Each id whose record may be missing, sent with none.
  for (UINT id : {131u, 178u, 245u, 325u, 334u, 358u, 368u, 391u, 392u}) {
    SCOPED_TRACE(id);
    // SendHub takes the id as a template argument, which a loop variable cannot be, so these go to
    // the notification center directly. No state is compared afterwards: getting to the end
    // without a crash is the whole check.
    CNotificationCenter::GetInstance()->SendNotification(id, 0, 0);
  }
  SendHub<kNotifyPinHistoryCleared>(nullptr, 0);
  SUCCEED();
}

}  // namespace

namespace {

TEST_F(MessageControllerEventsTest, ReasonsOneAndSevenAskTheMessengerOnce) {
  struct Row {
    const char* name;
    const WCHAR* session;
    int reason;
    const char* call;
    size_t afterTwo;  // the calls after the reason came twice
  };
  const Row rows[] = {
      {.name = "a buddy's data once per session",
       .session = kMceAlex,
       .reason = 1,
       .call = "RefreshBuddies",
       .afterTwo = 1},
      {.name = "the shown group opened again",
       .session = u"design-team@groups.sim.local",
       .reason = 7,
       .call = "ReopenGroupSession",
       .afterTwo = 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CChatMsgController* page = Page(Open(row.session));
    ASSERT_NE(page, nullptr);
    const size_t before = CallsNamed(row.call).size();
    // Both calls answer 1 even when the second asks for nothing, so the result alone cannot tell
    // the two rows apart; the log does. Reason 1 leaves one call after two rounds, reason 7 leaves
    // two.
    EXPECT_EQ(page->OnSessionChanged(row.reason), 1);
    EXPECT_EQ(page->OnSessionChanged(row.reason), 1);
    EXPECT_EQ(CallsNamed(row.call).size() - before, row.afterTwo);
  }
}

}  // namespace
