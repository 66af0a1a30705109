// New messages in the open chat on the signed-in sim: the jump targets an unread mention
// leaves, the list following the newest message, the picture count, the typing label, the
// items' unread marks kept in line with the session's, a changed message and a sent message
// delivered while its chat is on screen.

#include <gtest/gtest.h>

#include <json/json.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MessagePanelFixture.h"
#include "chat/IPTUIChatManager.h"
#include "chat/ResourceIds.h"
#include "chat/items/MessageItemBase.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/messages/AddMessageHandler.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ISessionService.h"
#include "controls/ListUIEx.h"
#include "duilib/LabelUI.h"
#include "host/IKavoMessengerUI.h"
#include "host/MessengerRecords.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "sim/messenger/SimMessenger.h"
#include "sim/messenger/SimSession.h"
#include "support/chat/TextMsgItemTestApi.h"
#include "support/module/ChatMsgControllerTestApi.h"
#include "support/module/HubRecorder.h"
#include "support/platform/UiRead.h"
#include "win32/Utf.h"
#include "win32/WinUser.h"
#include "support/chat/ChatMsgPanelTestApi.h"

namespace {

// Drives the message list of an open chat page and checks what new, changed or refused messages do
// to its items, scroll position, jump targets, labels and unread marks. OpenPage keeps the chat's
// loaded messages and the list's own handler, while OpenRecorded empties the list and installs a
// handler that records what it is asked to do. Messages come in either as scripted deliveries
// through the simulated host or as records handed straight to the page's AddMessage. A scripted
// delivery needs Pump before its item can be looked up, and a scroll that waits for the list needs
// LayOut as well. Changes made directly on the simulated session stay unknown to the list until
// something makes the panel look again.
constexpr WCHAR kArrAlex[] = u"alex@sim.local";
constexpr WCHAR kArrLab[] = u"media-lab@groups.sim.local";
// The signed-in user's own address. It serves as a mention target and also as the id of a chat the
// user has with themselves.
constexpr WCHAR kArrSelf[] = u"ada.quill@sim.local";
// A buddy whose name reads as a link where a label shows markup.
constexpr WCHAR kArrCurly[] = u"curly@sim.local";
constexpr char kArrCurlyName[] = "{a x}y";
// A chat whose messages carry second ids, so the session keeps marks of them.
constexpr WCHAR kArrMarks[] = u"marks@sim.local";
// In microseconds, as the steps added to it show: message i is sent i * 1000000 later, so "mk-2"
// falls exactly two seconds after this time.
constexpr long long kArrMarksTimeUs = 1700200000000000;

// The recording handler that also counts the items it was asked to place in order.
class ArrivalsRecordingHandler : public pt::test::RecordingMessageHandler {
 public:
  // Only counts the request and does not pass it on, so the item stays where it was added.
  void RepositionItem(DuiLib::CControlUI*, CMessageItemBase*, bool, bool) override {
    ++repositioned;
  }
  // Runs on for the whole test. A test that adds several records compares it with a value taken
  // just before each one.
  int repositioned = 0;
};

class MessagePanelArrivalsTest : public pt::test::MessagePanelFixture {
 protected:
  // Extends the sample data with the chats and messages these tests refer to by id. An id changed
  // here has to change in the tests too, since they repeat the literals.
  bool EditDataSet(Json::Value& root) override {
    for (const char* jid : {"curly@sim.local", "marks@sim.local"}) {
      Json::Value buddy;
      buddy["jid"] = jid;
      // Only the first buddy gets the name with braces; the other has a plain name.
      buddy["name"] = std::string(jid) == "curly@sim.local" ? kArrCurlyName : "Mark Keeper";
      root["buddies"].append(buddy);
    }
    for (const char* id : {"curly@sim.local", "marks@sim.local", "ada.quill@sim.local"}) {
      Json::Value session;
      session["id"] = id;
      // The mark names the linked id "k-0", not the message id "mk-0". The session keeps its marks
      // by linked id, and loading the chat has to match it to the message that carries it.
      if (std::string(id) == "marks@sim.local") session["markedUnread"].append("k-0");
      root["sessions"].append(session);
    }
    // A mention of the user that is already read. It gives the jump target test a record that
    // differs from a real target in its read state.
    Json::Value read;
    read["session"] = "media-lab@groups.sim.local";
    read["id"] = "lab-read";
    read["sender"] = "bo@sim.local";
    read["body"] = "@Ada seen";
    read["time"] = Json::Int64(kArrMarksTimeUs);
    read["read"] = true;
    read["mentions"][0]["jid"] = "ada.quill@sim.local";
    // The range covers the four characters of "@Ada" at the start of the body: start 0, end 4.
    read["mentions"][0]["start"] = 0;
    read["mentions"][0]["end"] = 4;
    read["mentions"][0]["type"] = 1;
    root["messages"].append(read);
    // Three messages one second apart, so their time order is fixed. Message "mk-1" links to "k-1"
    // and so on, which lets a test mark one of them through the session alone.
    for (int i = 0; i < 3; ++i) {
      Json::Value m;
      m["session"] = "marks@sim.local";
      m["id"] = "mk-" + std::to_string(i);
      m["sender"] = "marks@sim.local";
      m["body"] = "marked " + std::to_string(i);
      m["time"] = Json::Int64(kArrMarksTimeUs + i * 1000000LL);
      m["linkedId"] = "k-" + std::to_string(i);
      root["messages"].append(m);
    }
    return true;
  }
  // The base teardown comes last because the loop still works on the panels. The fixture does not
  // own those pointers, so they must not be used once the pages are gone.
  void TearDown() override {
    // The recording rows go with the recording handler, before the list's own comes back.
    for (CChatMsgPanel* panel : recorded) {
      panel->ResetMessageList();
      ChatMsgControllerTestApi::SetHandler(*panel, nullptr);
    }
    MessagePanelFixture::TearDown();
  }

  // The chat's page with the recording handler in place of the list's own, holding `rows`
  // rows, laid out in the window.
  CChatMsgController* OpenRecorded(const WCHAR* sessionId, int rows) {
    // Returns null when the page or its panel is missing, before anything is replaced, so a caller
    // has to check the result before using it.
    CChatMsgController* page = OpenPage(sessionId);
    if (!page || !page->GetPanel()) return nullptr;
    CChatMsgPanel* panel = page->GetPanel();
    // The loaded items leave through the list's own handler, which indexes them.
    panel->ResetMessageList();
    // Has to follow the reset above and precede Fill, so that rows are added and later removed
    // under the same handler.
    ChatMsgControllerTestApi::SetHandler(*panel, &handler);
    // Remembered so that TearDown can undo the replacement. A panel left out here would keep
    // pointing at a handler that belongs to the fixture.
    recorded.push_back(panel);
    handler.Fill(panel->GetMessageList(), sessionId, rows);
    Pump();
    // The filled rows need a layout before the scroll range and the bottom position mean anything
    // to the tests.
    LayOut(panel);
    return page;
  }
  // Lays the list out again where the window put it.
  static void LayOut(CChatMsgPanel* panel) {
    CListUIEx* list = panel->GetMessageList();
    // Setting the position the list already has moves nothing, but runs its layout and with it any
    // scroll that waits for one.
    list->SetPos(list->GetPos());
  }
  sim::SimMessenger& Messenger() { return Host().Messenger(); }
  sim::SimSession* Session(const WCHAR* id) {
    // The cast gives null for an id without a session as well as for a session of another class.
    return dynamic_cast<sim::SimSession*>(Messenger().GetSessionById(id));
  }
  size_t CallsNamed(const std::string& name) {
    const auto& lines = Messenger().Calls().Lines();
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
      // Matches at the start of the line only and includes the opening bracket.
      // "MarkMessageUnread" therefore counts neither "UnmarkMessageUnread(" nor a longer name that
      // begins the same way.
      return l.rfind(name + "(", 0) == 0;
    }));
  }
  static CMessageItemBase* ItemOf(CChatMsgPanel* panel, const WCHAR* messageId) {
    return panel->FindMessageItem(messageId);
  }

  ArrivalsRecordingHandler handler;
  std::vector<CChatMsgPanel*> recorded;
};

// ---- jump targets ----

TEST_F(MessagePanelArrivalsTest, AnUnreadMentionWaitsForTheJumpButtonsWhileScrolledAway) {
  // Fifty rows make the list taller than its view, which the scroll range check confirms. Without
  // a range, position 0 would also be the bottom and the list would not be scrolled away.
  CChatMsgController* page = OpenRecorded(kArrLab, 50);
  ASSERT_NE(page, nullptr);
  CChatMsgPanel* panel = page->GetPanel();
  CListUIEx* list = panel->GetMessageList();
  ASSERT_GT(list->GetScrollRange().cy, 0);
  list->SetScrollPos({0, 0});
  struct Row {
    const char* name;
    const WCHAR* mentioned;  // null: no mention
    bool sameSecond;         // within the second of the row before
    bool target;
  };
  // Targets are told apart by their sort and message times (seconds): a mention within the
  // second of the one before is that one's target.
  const Row rows[] = {
      {"a mention of the user", kArrSelf, false, true},
      {"a mention of everyone", kArrLab, false, true},
      {"no mention", nullptr, false, false},
      {"a mention of another member", u"rui@sim.local", false, false},
      {"a mention of the user in the same second", kArrSelf, false, true},
      {"and another", kArrSelf, true, false},
  };
  // Holds the ids of the rows that should become targets, in delivery order: the first, second and
  // fifth. The sixth row joins the list but falls in the fifth's second, so its id is left out.
  std::vector<Vrel::CStringW> expected;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Moves the clock to a new second before each row, except the one that must share a second
    // with the row before it.
    if (!row.sameSecond) Advance(1000);
    const std::u16string id =
        row.mentioned
            ? Host().Script().DeliverMention(kArrLab, u"bo@sim.local", row.mentioned, u"look")
            : Host().Script().DeliverSessionMessage(kArrLab, u"bo@sim.local", u"look");
    ASSERT_FALSE(id.empty());
    Pump();
    ASSERT_NE(ItemOf(panel, id.c_str()), nullptr) << "the message joins the list";
    if (row.target) expected.emplace_back(id.c_str());
  }
  EXPECT_EQ(list->GetScrollPos().cy, 0) << "the list stays where the user reads";
  // A mention the user has read already is no target.
  ChatMessageInfo read;
  ASSERT_TRUE(GetSessionService()->GetMessageRecord(kArrLab, u"lab-read", read));
  // The record is accepted as a new item because OpenRecorded removed the loaded ones. That shows
  // it is the read state, not a refusal, that keeps it out of the targets.
  EXPECT_EQ(page->AddMessage(read), 1);

  const JumpTargetSet& targets = ChatMsgPanelTestApi::GetPendingJumpTargets(*panel);
  std::vector<Vrel::CStringW> ids;
  // Copied in the set's own order, so the comparison below checks the ordering as well as which
  // messages are in it.
  for (const JumpTarget& target : targets) ids.push_back(target.messageId);
  EXPECT_EQ(ids, expected) << "earliest first";
  ASSERT_FALSE(targets.empty());
  // The target carries the record's times: the message time orders it.
  ChatMessageInfo record;
  ASSERT_TRUE(GetSessionService()->GetMessageRecord(kArrLab, expected[0].GetString(), record));
  const JumpTarget& first = *targets.begin();
  EXPECT_EQ(first.kind, 0);
  EXPECT_EQ(first.secondTime, record.sendTime);
  EXPECT_EQ(first.thirdTime, record.serverTime);
  EXPECT_EQ(first.recordTime, record.threadKey);
}

// Starts from an empty list with a single message that has older ones before it, then adds that
// same message again under different conditions. The link appears only when the refused record is
// a comment and the thread data state is 1.
TEST_F(MessagePanelArrivalsTest, ACommentTheListRefusesOffersTheLinkToOlderMessages) {
  CChatMsgController* page = OpenRecorded(kArrLab, 0);
  ASSERT_NE(page, nullptr);
  CChatMsgPanel* panel = page->GetPanel();
  // The list's oldest message has older ones in the session.
  ChatMessageInfo loaded;
  ASSERT_TRUE(GetSessionService()->GetMessageRecord(kArrLab, u"ml-5", loaded));
  ASSERT_EQ(page->AddMessage(loaded), 1);
  ASSERT_TRUE(page->NeedsLoadRetryLink());
  struct Row {
    const char* name;
    bool comment;
    int threadDataState;
    bool link;
  };
  const Row rows[] = {
      {"a comment, thread data ready", true, 1, true},
      {"a comment, thread data not ready", true, 0, false},
      {"not a comment", false, 1, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Clears the link the row before may have left, so that each row is judged by its own refusal.
    panel->RemoveLoadRetryLink();
    Messenger().Threads().SetThreadDataState(row.threadDataState);
    // The list holds the message already: the handler refuses it.
    ChatMessageInfo again = loaded;
    // A nonzero threadReply is what makes the record a comment. The message id stays the same, so
    // the handler refuses it in every row.
    again.threadReply = row.comment ? 1 : 0;
    EXPECT_EQ(page->AddMessage(again), 0);
    EXPECT_EQ(ChatMsgControllerTestApi::ViewMoreItem(*panel) != nullptr, row.link);
  }
}

// ---- following the newest message ----

TEST_F(MessagePanelArrivalsTest, TheListFollowsTheNewestMessageOnlyAtItsBottomAndOnScreen) {
  // Following needs three things at once: the list at its bottom, the chat on screen and no item
  // being kept in view. Each of the last three rows breaks exactly one of them. The second row
  // leaves the scroll position alone to show that a followed message puts the list back in a state
  // where it follows the next.
  struct Row {
    const char* name;
    bool untouched;  // the list stays where the row before left it
    bool scrolledUp;
    bool windowHidden;
    bool anchoredIntoView;
    bool follows;
  };
  const Row rows[] = {
      {.name = "at the bottom, on screen",
       .untouched = false,
       .scrolledUp = false,
       .windowHidden = false,
       .anchoredIntoView = false,
       .follows = true},
      {.name = "where the list followed the one before",
       .untouched = true,
       .scrolledUp = false,
       .windowHidden = false,
       .anchoredIntoView = false,
       .follows = true},
      {.name = "scrolled up, on screen",
       .untouched = false,
       .scrolledUp = true,
       .windowHidden = false,
       .anchoredIntoView = false,
       .follows = false},
      {.name = "at the bottom, the window hidden",
       .untouched = false,
       .scrolledUp = false,
       .windowHidden = true,
       .anchoredIntoView = false,
       .follows = false},
      {.name = "at the bottom, an item kept in view",
       .untouched = false,
       .scrolledUp = false,
       .windowHidden = false,
       .anchoredIntoView = true,
       .follows = false},
  };
  CChatMsgController* page = OpenRecorded(kArrAlex, 50);
  ASSERT_NE(page, nullptr);
  CChatMsgPanel* panel = page->GetPanel();
  CListUIEx* list = panel->GetMessageList();
  HWND main = CYLWndContainer::GetInstance()->GetMainFrameHwnd();
  // Confirms that the chat counts as visible at the start, so that hiding the main window is what
  // changes the outcome later.
  ASSERT_TRUE(GetPTUIChatManager()->IsSessionVisible(kArrAlex));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    LayOut(panel);
    // The end of the scroll range is the bottom. The layout just before brings that range up to
    // date with the message the last row added.
    if (!row.untouched) list->SetScrollPos({0, row.scrolledUp ? 0 : list->GetScrollRange().cy});
    if (row.anchoredIntoView)
      list->AnchorToIndex(list->GetCount() - 10, CListUIEx::kAnchorIntoView, false, 0);
    // Holds for the anchored row too: keeping an item in view leaves the list at its bottom, so
    // the anchor alone explains why it does not follow.
    ASSERT_EQ(panel->IsAtBottom(), !row.scrolledUp);
    const int before = list->GetScrollPos().cy;
    // Hidden after the position is taken and before delivery, so the message arrives while its
    // chat is off screen.
    if (row.windowHidden) ::ShowWindow(main, SW_HIDE);
    const std::u16string id = Host().Script().DeliverMessage(kArrAlex, u"are you there?");
    ASSERT_FALSE(id.empty());
    Pump();
    ASSERT_NE(ItemOf(panel, id.c_str()), nullptr);
    // The list's next layout runs the scroll that waits for it.
    LayOut(panel);
    // Checked for every row: after a layout no scroll may be left waiting, or it would move the
    // list during a later row.
    EXPECT_FALSE(ChatMsgPanelTestApi::IsScrollToLatestPending(*panel));
    if (row.follows) {
      EXPECT_TRUE(panel->IsAtBottom());
      EXPECT_TRUE(panel->IsMessageVisible(id.c_str()));
    } else if (!row.anchoredIntoView) {
      // The row with an anchor is left out here because the anchor may place the list itself. For
      // the others that do not follow, the position must be exactly the same.
      EXPECT_EQ(list->GetScrollPos().cy, before);
    }
    // Shown again so that the next row starts with the chat on screen.
    if (row.windowHidden) ::ShowWindow(main, SW_SHOW);
  }
}

// Takes one loaded message out of the list and adds it again while an anchor stops the list from
// following. The tip is hidden beforehand, so finding it visible after its delay proves that this
// arrival refreshed it.
TEST_F(MessagePanelArrivalsTest, AMessageTheListDoesNotFollowRefreshesTheTipOverIt) {
  CChatMsgController* page = OpenPage(kArrMarks);
  ASSERT_NE(page, nullptr);
  CChatMsgPanel* panel = page->GetPanel();
  CListUIEx* list = panel->GetMessageList();
  DuiLib::CControlUI* tip = Find(panel, u"btn_mark_as_unread");
  ASSERT_NE(tip, nullptr);
  Advance(1000);
  // Two marks came behind the list's back.
  Session(kArrMarks)->markedUnread.insert(u"k-1");
  Session(kArrMarks)->markedUnread.insert(u"k-2");
  tip->SetVisible(false);
  // Its message arrives again while the list keeps an item in view.
  ChatMessageInfo record;
  ASSERT_TRUE(GetSessionService()->GetMessageRecord(kArrMarks, u"mk-2", record));
  // The message was already loaded, so it has to leave the list before it can arrive again. The
  // result 1 confirms that an item was really removed.
  ASSERT_EQ(
      ChatMsgPanelTestApi::GetAddMessageHandler(*panel)->RemoveMessage(list, u"mk-2", kArrMarks),
      1);
  LayOut(panel);
  list->AnchorToIndex(0, CListUIEx::kAnchorIntoView, false, 0);
  ASSERT_EQ(page->AddMessage(record), 1);
  LayOut(panel);
  // The tip is refreshed on a delay, so the clock has to pass it before the tip's visibility and
  // text are read.
  Advance(CChatMsgPanel::kNewMsgTipDelayMs);
  EXPECT_TRUE(tip->IsVisible());
  EXPECT_EQ(std::u16string(tip->GetText().Str()),
            u"2 " + std::u16string(module_res::Text(chat_res::kStringMarkedUnreadTip).View()));
}

// Adds three records to a list that starts ten rows over the length it keeps. Only a comment with
// a nonzero thread position is placed in order, and only the plain message trims. The trimming row
// has to come last, because the earlier ones need a list that is still too long.
TEST_F(MessagePanelArrivalsTest, ACommentWithAPlaceIsPlacedInOrderAndOnlyMessagesTrimTheList) {
  CChatMsgController* page = OpenRecorded(kArrAlex, CChatMsgController::kTrimKeep + 10);
  ASSERT_NE(page, nullptr);
  CChatMsgPanel* panel = page->GetPanel();
  CListUIEx* list = panel->GetMessageList();
  struct Row {
    const char* name;
    bool comment;
    int64_t threadPosition;
    bool placed;
    bool trims;
  };
  const Row rows[] = {
      {.name = "a comment with a place in its thread",
       .comment = true,
       .threadPosition = 5,
       .placed = true,
       .trims = false},
      {.name = "a comment without one",
       .comment = true,
       .threadPosition = 0,
       .placed = false,
       .trims = false},
      {.name = "a message with a place",
       .comment = false,
       .threadPosition = 5,
       .placed = false,
       .trims = true},
  };
  int n = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // At the bottom of a list longer than it keeps.
    LayOut(panel);
    list->SetScrollPos({0, list->GetScrollRange().cy});
    ASSERT_GT(panel->GetItemCount(), CChatMsgController::kTrimKeep);
    ChatMessageInfo record;
    record.sessionId = kArrAlex;
    // The counter goes up here, before the next line reads it: the first record is "placed-0" with
    // server time 100001. Each record gets a new id, which the handler accepts, and a later time
    // than the one before.
    record.messageId = Vrel::CStringW(pt::Utf8ToUtf16("placed-" + std::to_string(n++)).c_str());
    record.serverTime = 100000 + n;
    record.threadReply = row.comment ? 1 : 0;
    record.threadId = row.comment ? u"row-3" : u"";
    record.threadPosition = row.threadPosition;
    const int placedBefore = handler.repositioned;
    const size_t trimsBefore = handler.trims.size();
    ASSERT_EQ(page->AddMessage(record), 1);
    // Compares with the counts taken just before the add, as the handler keeps its totals across
    // rows.
    EXPECT_EQ(handler.repositioned - placedBefore, row.placed ? 1 : 0);
    EXPECT_EQ(handler.trims.size() - trimsBefore, row.trims ? 1u : 0u);
  }
  // The two comments add to the surplus without trimming. The message then cuts the list back to
  // kTrimKeep in one go, not just by the row it added.
  EXPECT_EQ(panel->GetItemCount(), CChatMsgController::kTrimKeep);
}

// Checks the change in the panel's picture count for each kind, then that a refused record leaves
// it alone. The count may therefore rise only once the handler has accepted the record.
TEST_F(MessagePanelArrivalsTest, PicturesAndGifsCountAmongTheAddedItemsTextDoesNot) {
  CChatMsgController* page = OpenRecorded(kArrAlex, 0);
  ASSERT_NE(page, nullptr);
  CChatMsgPanel* panel = page->GetPanel();
  struct Row {
    const char* name;
    UINT kind;
    int added;
  };
  const Row rows[] = {
      {"text", ChatKind_Text, 0},
      {"picture", ChatKind_Picture, 1},
      {"picture B", ChatKind_PictureB, 1},
      {"picture C", ChatKind_PictureC, 1},
      {"GIF", ChatKind_Gif, 1},
  };
  int n = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ChatMessageInfo record;
    record.sessionId = kArrAlex;
    record.messageId = Vrel::CStringW(pt::Utf8ToUtf16("kind-" + std::to_string(n++)).c_str());
    record.kind = row.kind;
    record.serverTime = 1000 + n;
    const int before = panel->GetPictureCount();
    EXPECT_EQ(page->AddMessage(record), 1);
    EXPECT_EQ(panel->GetPictureCount() - before, row.added);
  }
  // A record the handler refuses adds no item and counts nothing.
  ChatMessageInfo again;
  again.sessionId = kArrAlex;
  // The id of the picture added as the second row. Its kind would count, so only the refusal can
  // keep the number where it is.
  again.messageId = u"kind-1";
  again.kind = ChatKind_Picture;
  const int before = panel->GetPictureCount();
  EXPECT_EQ(page->AddMessage(again), 0);
  EXPECT_EQ(panel->GetPictureCount(), before);
}

// ---- the typing label ----

TEST_F(MessagePanelArrivalsTest, TheTypingLabelShowsForState3AndHidesFor0To2And4) {
  // The states run on one page in sequence, so the order of the table matters. State 3 stands
  // between the hiding states because a label that is already hidden could not show that 0, 1 or 2
  // hides it.
  CChatMsgController* page = OpenPage(kArrAlex);
  ASSERT_NE(page, nullptr);
  CChatMsgPanel* panel = page->GetPanel();
  DuiLib::CControlUI* label = Find(panel, u"lb_inputstate");
  ASSERT_NE(label, nullptr);
  struct Row {
    int state;
    bool shown;
    bool timerArmed;
  };
  // In order: state 7 leaves the label as the state before it left it.
  const Row rows[] = {{3, true, true}, {7, true, false},  {4, false, false}, {7, false, false},
                      {3, true, true}, {0, false, false}, {3, true, true},   {1, false, false},
                      {3, true, true}, {2, false, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE("state " + std::to_string(row.state));
    EXPECT_EQ(page->SetTypingState(row.state), 1);
    // The panel stores each state it is given, even state 7, which does not touch the label.
    EXPECT_EQ(ChatMsgPanelTestApi::GetTypingState(*panel), row.state);
    EXPECT_EQ(label->IsVisible(), row.shown);
    if (row.shown) {
      EXPECT_EQ(std::u16string(label->GetText().GetData()), u"Alex Rivera");
    }
    // Killing the typing timer answers whether it ran.
    EXPECT_EQ(panel->KillPanelTimer(CChatMsgPanel::kTypingTimerId), row.timerArmed);
  }
}

// In a one-to-one chat the writer is the person shown as typing, so the message ends the label. In
// a group the same steps leave it visible.
TEST_F(MessagePanelArrivalsTest, ANewMessageEndsTheTypingLabelOfAOneToOneChatOnly) {
  struct Row {
    const char* name;
    const WCHAR* session;
    const WCHAR* groupSender;  // null: the peer of the one-to-one chat writes
    bool shownAfter;
  };
  const Row rows[] = {{"one-to-one", kArrAlex, nullptr, false},
                      {"group", kArrLab, u"bo@sim.local", true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CChatMsgController* page = OpenPage(row.session);
    ASSERT_NE(page, nullptr);
    DuiLib::CControlUI* label = Find(page->GetPanel(), u"lb_inputstate");
    ASSERT_NE(label, nullptr);
    page->SetTypingState(3);
    // The label has to be showing before the delivery, or its absence afterwards would prove
    // nothing.
    ASSERT_TRUE(label->IsVisible());
    Advance(1000);
    const std::u16string id =
        row.groupSender
            ? Host().Script().DeliverSessionMessage(row.session, row.groupSender, u"typed")
            : Host().Script().DeliverMessage(row.session, u"typed");
    ASSERT_FALSE(id.empty());
    Pump();
    EXPECT_EQ(label->IsVisible(), row.shownAfter);
  }
}

// Opens the user's own chat and the chat of the buddy named "{a x}y", the latter with the label in
// plain and in markup mode. The name must read the same in both modes and must not turn into a
// link.
TEST_F(MessagePanelArrivalsTest, TheTypingLabelNamesTheUserByString2031AndShowsNamesAsWritten) {
  struct Row {
    const char* name;
    const WCHAR* session;
    bool markup;
    std::u16string shown;  // what the user reads
  };
  const std::u16string curly = pt::Utf8ToUtf16(kArrCurlyName);
  const Row rows[] = {
      {"the user's own chat", kArrSelf, false,
       module_res::Text(chat_res::kStringSenderSelf).GetString()},
      {"a plain label", kArrCurly, false, curly},
      {"a markup label", kArrCurly, true, curly},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CChatMsgController* page = OpenPage(row.session);
    ASSERT_NE(page, nullptr);
    auto* label = dynamic_cast<DuiLib::CLabelUI*>(Find(page->GetPanel(), u"lb_inputstate"));
    ASSERT_NE(label, nullptr);
    // The mode is set before the typing state, since the text is written for the mode the label
    // has at that moment.
    label->SetShowHtml(row.markup);
    ASSERT_EQ(page->SetTypingState(3), 1);
    const std::u16string text(label->GetText().GetData());
    // In markup mode the label's raw text may hold escapes, so it is reduced to what the user
    // reads before comparing. In plain mode the raw text is already that.
    EXPECT_EQ(row.markup ? pt::test::UiPlainText(text) : text, row.shown);
    EXPECT_EQ(label->GetLinkCount(), 0);
    // Puts the label back to plain text before the next row.
    label->SetShowHtml(false);
  }
}

// ---- unread marks ----

TEST_F(MessagePanelArrivalsTest, SyncingMarksChangesOnlyTheItemsThatDifferFromTheSession) {
  // The session is the source here and the items follow it. The first sync finds both in line and
  // must be silent; the second finds two differences and must correct just those items.
  CChatMsgController* page = OpenPage(kArrMarks);
  ASSERT_NE(page, nullptr);
  CChatMsgPanel* panel = page->GetPanel();
  sim::SimSession* session = Session(kArrMarks);
  ASSERT_NE(session, nullptr);
  auto marked = [&](const WCHAR* id) {
    CMessageItemBase* item = ItemOf(panel, id);
    // False also when the item is missing, so the checks that expect no mark do not prove that the
    // item exists.
    return item && item->IsMarkedUnread();
  };
  // The load brought the session's mark onto its item.
  ASSERT_TRUE(marked(u"mk-0"));
  ASSERT_FALSE(marked(u"mk-1"));

  pt::test::HubRecorder hub({kNotifyMessageUnreadMarkChanged});
  // Taken before the sync so that calls made while the chat was loading do not count. The sync
  // must not ask the messenger to mark or unmark anything.
  const size_t asked = CallsNamed("MarkMessageUnread") + CallsNamed("UnmarkMessageUnread");
  panel->SyncUnreadMarks(true);
  EXPECT_EQ(hub.Count(kNotifyMessageUnreadMarkChanged), 0) << "marks that match change nothing";
  EXPECT_EQ(CallsNamed("MarkMessageUnread") + CallsNamed("UnmarkMessageUnread"), asked);

  // The session's marks changed behind the list: one mark more, one less.
  session->markedUnread.insert(u"k-1");
  session->markedUnread.erase(u"k-0");
  // Clears the time first, so that a value above 0 afterwards can only come from the sync.
  ItemOf(panel, u"mk-1")->SetMarkedUnreadTime(0);
  panel->SyncUnreadMarks(true);
  EXPECT_FALSE(marked(u"mk-0"));
  EXPECT_TRUE(marked(u"mk-1"));
  EXPECT_FALSE(marked(u"mk-2"));
  EXPECT_GT(ItemOf(panel, u"mk-1")->GetMarkedUnreadTime(), 0) << "a new mark is stamped";
  // Syncing goes one way: the marks set by hand on the session must still be there, not
  // overwritten by the items' former state.
  EXPECT_EQ(session->IsMarkedUnread(u"k-1"), true);
  EXPECT_EQ(session->IsMarkedUnread(u"k-0"), false);
}

// The scroll bar tells the two cases apart. When everything fits, the sync brings the session's
// unread count from 1 to 0; when there is more to scroll to, the count stays at 1.
TEST_F(MessagePanelArrivalsTest, SyncingMarksReadsAChatOnlyWhenNothingIsLeftToScroll) {
  struct Row {
    const char* name;
    const WCHAR* session;
    int rows;  // of a recorded list; 0: the chat's own messages
    bool read;
  };
  const Row rows[] = {
      {"a short chat: all of it is in view", kArrMarks, 0, true},
      {"a long chat: the user still has to scroll", kArrAlex, 50, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CChatMsgController* page =
        row.rows ? OpenRecorded(row.session, row.rows) : OpenPage(row.session);
    ASSERT_NE(page, nullptr);
    CChatMsgPanel* panel = page->GetPanel();
    Advance(1000);
    ASSERT_EQ(panel->GetMessageList()->GetVerticalScrollBar()->IsVisible(), !row.read);
    // The server counts a message unread that the list shows.
    sim::SimSession* session = Session(row.session);
    // Set after the page is open and the clock has moved on, so that opening the chat cannot
    // already have cleared the count.
    session->reported = sim::SimSession::ReportedCounts{1, 1, 0};
    panel->SyncUnreadMarks(false);
    EXPECT_EQ(session->GetUnreadCount(), row.read ? 0 : 1);
  }
}

// ---- the user's own mention ----

TEST_F(MessagePanelArrivalsTest, ARowMentioningTheUserCarriesTheUsersOwnMention) {
  // Checks a delivered mention first, then copies of its record that vary only in who is mentioned
  // and in the text option.
  CChatMsgController* page = OpenPage(kArrLab);
  ASSERT_NE(page, nullptr);
  CChatMsgPanel* panel = page->GetPanel();
  const std::u16string delivered =
      Host().Script().DeliverMention(kArrLab, u"bo@sim.local", kArrSelf, u"@Ada Quill look");
  ASSERT_FALSE(delivered.empty());
  Pump();
  auto* row = dynamic_cast<CTextMsgItemUI*>(ItemOf(panel, delivered.c_str()));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(TextMsgItemTestApi::SelfMention(*row), u"@Ada Quill");

  ChatMessageInfo base;
  ASSERT_TRUE(GetSessionService()->GetMessageRecord(kArrLab, delivered.c_str(), base));
  struct Row {
    const char* name;
    const WCHAR* mentioned;  // null: nobody
    UINT textOption;
    const WCHAR* marker;
    std::pair<bool, bool> options;
  };
  const Row rows[] = {
      {.name = "the user, with the text option",
       .mentioned = kArrSelf,
       .textOption = 1,
       .marker = u"@Ada Quill",
       .options = {true, false}},
      {.name = "the user, without it",
       .mentioned = kArrSelf,
       .textOption = 0,
       .marker = u"@Ada Quill",
       .options = {false, false}},
      {.name = "someone else, with the text option",
       .mentioned = u"bo@sim.local",
       .textOption = 1,
       .marker = u"",
       .options = {false, true}},
      {.name = "nobody",
       .mentioned = nullptr,
       .textOption = 0,
       .marker = u"",
       .options = {false, false}},
  };
  int n = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    ChatMessageInfo record = base;
    // The number goes up before it is used, giving "self-mention-1" onwards. A new id each time
    // keeps the record from being taken for one the list already holds.
    record.messageId.Format(u"self-mention-%d", ++n);
    record.mentions.clear();
    // The range 0 to 4 is shorter than the expected "@Ada Quill", so the marker is not simply the
    // text cut out by the range.
    if (r.mentioned) record.mentions.push_back({r.mentioned, 0, 4, 1});
    record.textOption = r.textOption;
    ASSERT_EQ(page->AddMessage(record), 1);
    auto* added = dynamic_cast<CTextMsgItemUI*>(ItemOf(panel, record.messageId.GetString()));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(TextMsgItemTestApi::SelfMention(*added), r.marker);
    // The first flag needs the text option and a mention of the user, the second the text option
    // and a mention of someone else. Without the option both stay false, even when the user is
    // mentioned.
    EXPECT_EQ(TextMsgItemTestApi::TextOptions(*added), r.options);
  }
}

// ---- changed and delivered messages ----

TEST_F(MessagePanelArrivalsTest, AChangedMessageRefreshesItsItem) {
  // The result tells whether the list holds an item for the id: nonzero for a loaded message, 0
  // for an unknown one, which is not an error.
  CChatMsgController* page = OpenPage(kArrAlex);
  ASSERT_NE(page, nullptr);
  CChatMsgPanel* panel = page->GetPanel();
  ASSERT_NE(ItemOf(panel, u"m-1"), nullptr);
  EXPECT_NE(panel->OnMessageChanged(u"m-1"), 0);
  EXPECT_EQ(panel->OnMessageChanged(u"no-such-message"), 0);
}

// Calls the messenger's sink directly, as a delivery report would. The list starts empty although
// the session still holds "m-2", so the page has to fetch the record by its id and add it.
TEST_F(MessagePanelArrivalsTest, ASentMessageDeliveredWhileItsChatIsOnScreenJoinsItsList) {
  CChatMsgController* page = OpenRecorded(kArrAlex, 0);
  ASSERT_NE(page, nullptr);
  ns_kavo_messager::IKavoMessengerUI* sink = Messenger().Sink();
  ASSERT_NE(sink, nullptr);
  ns_kavo_messager::SentMessageInfo info;
  info.sessionId = kArrAlex;
  info.messageId = u"m-2";
  sink->OnSentMessageDelivered(info, 0);
  // Compares the whole record of additions, so a second add of the same message would fail as
  // well.
  EXPECT_EQ(handler.added, std::vector<Vrel::CStringW>{u"m-2"});
  // An id the session does not hold adds nothing.
  info.messageId = u"no-such-message";
  sink->OnSentMessageDelivered(info, 0);
  // Still the one addition from before: the unknown id leaves the list as it was.
  EXPECT_EQ(handler.added.size(), 1u);
}

}  // namespace
