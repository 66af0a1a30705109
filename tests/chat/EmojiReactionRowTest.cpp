// The reaction chips of the design team's messages on the signed-in sim: what the data set
// shows, the user's toggle through the backend, the count text and its saturation, the
// merge of an answer into the chips and their order, the batched count refreshes and their
// retries, the add button's hover, and answers the row must not trust.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "MessagePanelFixture.h"
#include "chat/items/MessageEmojiReactionLayoutUI.h"
#include "chat/items/MessageItemWithHeaderAndAvatar.h"
#include "duilib/ButtonUI.h"
#include "duilib/UIlib.h"
#include "emoji/EmojiReactionManager.h"
#include "emoji/reactions/EmojiReactionCountInfoSyncMgr.h"
#include "emoji/reactions/EmojiReactionItem.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/SinkRecords.h"
#include "sim/messenger/SimMessenger.h"
#include "sim/messenger/SimThreadDataService.h"
#include "support/chat/MessageItemHeaderTestApi.h"
#include "support/emoji/EmojiReactionItemTestApi.h"
#include "support/emoji/EmojiReactionCountInfoSyncMgrTestApi.h"
#include "support/emoji/EmojiReactionManagerTestApi.h"

namespace {

// The tests drive the reaction managers of rows in an opened design team chat and compare three
// things: the chips, the call log of the simulated thread service and the state of timers. A
// toggle or a peer's reaction goes through the service, and its chips are read after Pump has
// delivered the answer. Count refreshes instead collect in one shared sync object and leave on its
// timer, so those tests move the clock with Advance. Merging is tested by handing a manager a
// complete answer directly. The count text and the list of reactors are tested without a panel.
constexpr WCHAR kReactDesign[] = u"design-team@groups.sim.local";
constexpr WCHAR kReactThumbs[] = u"\U0001F44D";
constexpr WCHAR kReactParty[] = u"\U0001F389";

// The time decides a chip's place in the row and the count whether there is a chip at all, so the
// tests choose both on purpose. The own flag is kept as 1 or 0.
ns_kavo_messager::EmojiReactionInfo ReactInfo(LONGLONG count, LONGLONG time, bool own = false) {
  ns_kavo_messager::EmojiReactionInfo info;
  info.count = count;
  info.firstTime = time;
  info.own = own ? 1 : 0;
  return info;
}

class EmojiReactionRowTest : public pt::test::MessagePanelFixture {
 protected:
  void SetUp() override {
    pt::test::MessagePanelFixture::SetUp();
    // A failed ASSERT in the base SetUp returns from that function only, so the failure has to be
    // checked here before the panel is opened.
    if (HasFatalFailure()) return;
    panel = Open(kReactDesign);
    ASSERT_NE(panel, nullptr);
    // Opening the chat already queues a count refresh for a message marked stale. Letting its
    // timer run and its answer arrive here gives the tests a settled row and a call log that
    // already holds that one request.
    Advance(USER_TIMER_MINIMUM);
    Pump();
  }
  // Null both for an unknown message id and for an item of another class, so callers assert the
  // result before using it.
  CMessageItemWithHeaderAndAvatar* Row(const WCHAR* id) {
    return dynamic_cast<CMessageItemWithHeaderAndAvatar*>(panel->FindMessageItem(id));
  }
  CEmojiReactionManager* Manager(const WCHAR* id) {
    CMessageItemWithHeaderAndAvatar* row = Row(id);
    return row ? row->GetReactionManager() : nullptr;
  }
  sim::SimThreadDataService& Threads() { return Host().Messenger().Threads(); }
  // Counts over the whole log, including calls made while the chat was opened. A prefix may stop
  // in the middle of the arguments to leave the rest open, as the toggle test does with the emoji.
  int CallsStartingWith(const std::string& prefix) {
    int n = 0;
    // With a start position of 0, rfind can match only at the beginning of the line, so a name
    // that appears later in a line is not counted.
    for (const std::string& line : Threads().Calls().Lines())
      if (line.rfind(prefix, 0) == 0) ++n;
    return n;
  }
  // The chips as "emoji count own|other", in the row's order.
  static std::vector<std::u16string> Chips(CMessageEmojiReactionLayoutUI* layout) {
    std::vector<std::u16string> out;
    // A row without a layout reads the same as one without chips; tests that need the difference
    // check the layout pointer themselves.
    if (!layout) return out;
    // The displayed text is used rather than the number, so a count of 1000 would read "999+"
    // here.
    for (const ReactionChipFact& chip : layout->GetReactionChips())
      out.push_back(chip.emoji + u" " + chip.countText + (chip.own ? u" own" : u" other"));
    return out;
  }

  CChatMsgPanel* panel = nullptr;
};

TEST_F(EmojiReactionRowTest, TheDataSetsReactionsShowAsChipsInFirstReactionOrder) {
  CMessageItemWithHeaderAndAvatar* row = Row(u"dt-follow-up");
  ASSERT_NE(row, nullptr);
  CMessageEmojiReactionLayoutUI* layout = MessageItemHeaderTestApi::GetReactionRow(*row);
  ASSERT_NE(layout, nullptr);
  EXPECT_TRUE(layout->IsVisible());
  // Later tests build on these values: the party popper's single reaction by someone else becomes
  // 2 when the user or a peer adds one.
  EXPECT_EQ(Chips(layout),
            (std::vector<std::u16string>{std::u16string(kReactThumbs) + u" 14 other",
                                         std::u16string(kReactParty) + u" 1 other"}));
  EXPECT_TRUE(row->HasReactions());
  CEmojiReactionManager* manager = row->GetReactionManager();
  ASSERT_NE(manager, nullptr);
  ASSERT_NE(manager->GetAddButton(), nullptr);
  EXPECT_EQ(manager->GetAddButton()->GetName(), u"btn_emoji_reaction_add");
  EXPECT_FALSE(manager->GetAddButton()->IsVisible()) << "only while the pointer is on the row";
  CEmojiReactionItem* thumbs = manager->FindChip(kReactThumbs);
  ASSERT_NE(thumbs, nullptr);
  EXPECT_EQ(thumbs->GetName(), u"emoji_reaction_chip");
  EXPECT_TRUE(thumbs->HasImage()) << "the catalogue knows the thumbs-up";
  EXPECT_FALSE(CEmojiReactionItemTestApi::GetAccessibleName(*thumbs).IsEmpty());
  // A message without reactions keeps its row hidden and answers none.
  CMessageItemWithHeaderAndAvatar* plain = Row(u"dt-emoji-only");
  ASSERT_NE(plain, nullptr);
  EXPECT_FALSE(plain->HasReactions());
  EXPECT_TRUE(Chips(MessageItemHeaderTestApi::GetReactionRow(*plain)).empty());
}

TEST_F(EmojiReactionRowTest, AToggleAddsWithoutTheOwnFlagAndRemovesWithIt) {
  CEmojiReactionManager* manager = Manager(u"dt-follow-up");
  ASSERT_NE(manager, nullptr);
  manager->ToggleReaction(kReactParty);
  // The request is in the log before Pump runs, so the toggle calls the service directly and only
  // the answer arrives later.
  EXPECT_EQ(CallsStartingWith("AddEmojiReaction(design-team@groups.sim.local,dt-follow-up,"), 1);
  // The list's answer to 346 read the row again at once; the server's word follows.
  Pump();
  CEmojiReactionItem* party = manager->FindChip(kReactParty);
  ASSERT_NE(party, nullptr);
  EXPECT_EQ(party->GetCount(), 2);
  EXPECT_TRUE(party->IsOwn());
  EXPECT_TRUE(manager->IsReactionEmojiSelected(kReactParty));
  manager->ToggleReaction(kReactParty);
  Pump();
  EXPECT_EQ(CallsStartingWith("RemoveEmojiReaction("), 1);
  // The chip is looked up again after each Pump instead of keeping a pointer across a merge, which
  // can remove chips.
  party = manager->FindChip(kReactParty);
  ASSERT_NE(party, nullptr);
  // The count goes from 1 to 2 with the user's reaction and back to 1. The chip stays because the
  // other person's reaction is still there; only the own flag is gone.
  EXPECT_EQ(party->GetCount(), 1);
  EXPECT_FALSE(party->IsOwn());
  // From a picker for an emoji without a chip: an add, and a chip of its own.
  manager->OnReactionEmojiSelected(u"\U0001F602");
  Pump();
  ASSERT_NE(manager->FindChip(u"\U0001F602"), nullptr);
  EXPECT_TRUE(manager->FindChip(u"\U0001F602")->IsOwn());
}

TEST_F(EmojiReactionRowTest, APeersReactionReachesTheRowThroughTheBackendsEvent) {
  CEmojiReactionManager* manager = Manager(u"dt-follow-up");
  ASSERT_NE(manager, nullptr);
  ASSERT_TRUE(
      Threads().AddPeerReaction(kReactDesign, u"dt-follow-up", u"kim@sim.local", kReactParty));
  EXPECT_FALSE(
      Threads().AddPeerReaction(kReactDesign, u"dt-follow-up", u"kim@sim.local", kReactParty))
      << "a peer reacts once per emoji";
  Pump();
  ASSERT_NE(manager->FindChip(kReactParty), nullptr);
  // One reaction from the data set plus one from Kim makes 2; the refused second call must not
  // raise it to 3.
  EXPECT_EQ(manager->FindChip(kReactParty)->GetCount(), 2);
}

TEST(EmojiReactionChipTest, CountsSaturateAboveNineHundredNinetyNine) {
  struct Case {
    LONGLONG count;
    const char16_t* text;
    // The number the chip holds, which is limited separately from its text: 1000 is kept exactly
    // although the text already reads "999+".
    int kept;
  };
  // The last count has 5 in its low 32 bits, so cutting it to an int would show "5". It has to be
  // limited while still 64 bits wide, which gives INT_MAX.
  const Case cases[] = {{1, u"1", 1},
                        {999, u"999", 999},
                        {1000, u"999+", 1000},
                        {(LONGLONG{1} << 32) + 5, u"999+", INT_MAX}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    CEmojiReactionItem chip;
    chip.SetCount(c.count);
    chip.UpdateCountText();
    EXPECT_EQ(chip.GetText(), c.text);
    EXPECT_EQ(chip.GetCount(), c.kept);
  }
}

TEST_F(EmojiReactionRowTest, AnAnswerMergesIntoTheChipsAndTheLastRemovalGivesTheBarBack) {
  CMessageItemWithHeaderAndAvatar* row = Row(u"dt-follow-up");
  ASSERT_NE(row, nullptr);
  CEmojiReactionManager* manager = row->GetReactionManager();
  CMessageEmojiReactionLayoutUI* layout = MessageItemHeaderTestApi::GetReactionRow(*row);
  // An answer is the complete state of the message, not a change to it: chips it names are updated
  // or added, and a chip it leaves out is removed.
  ns_kavo_messager::EmojiReactionMap answer;
  answer[kReactThumbs] = ReactInfo(15, 1700001000000, true);  // updated
  answer[u"\U0001F602"] = ReactInfo(3, 1700001000000);        // same time as the thumbs: after it
  answer[u"\u2764"] = ReactInfo(2, 0);                        // unknown time: last
  answer[u"\U0001F44F"] = ReactInfo(0, 5);                    // no count: no chip
  answer[u""] = ReactInfo(4, 5);                              // no emoji: no chip
  answer[u"\U0001F600"] = ReactInfo(-3, 5);                   // negative: no chip
  manager->ApplyReactions(answer);                            // the party popper: gone
  // Sorted by text, U+2764 would come before the surrogate pairs of the other two emojis, so its
  // last place shows that the unknown time decides.
  EXPECT_EQ(Chips(layout), (std::vector<std::u16string>{std::u16string(kReactThumbs) + u" 15 own",
                                                        u"\U0001F602 3 other", u"\u2764 2 other"}));
  // Two chips before, less the party popper, plus two new ones makes 3; the three entries without
  // a usable count or emoji add nothing.
  EXPECT_EQ(manager->GetChipCount(), 3);

  // An empty answer removes the remaining chips. The row then hides, so the reply bar must no
  // longer sit inside it.
  manager->ApplyReactions({});
  EXPECT_EQ(manager->GetChipCount(), 0);
  EXPECT_FALSE(layout->IsVisible());
  EXPECT_FALSE(MessageItemHeaderTestApi::IsReplyBarInReactionRow(*row));
}

TEST_F(EmojiReactionRowTest, AnEmojiTheCatalogueDoesNotKnowShowsItsCountWithoutAPicture) {
  CEmojiReactionManager* manager = Manager(u"dt-follow-up");
  ASSERT_NE(manager, nullptr);
  ns_kavo_messager::EmojiReactionMap answer;
  answer[u"\U0001FAE0"] = ReactInfo(7, 1);
  manager->ApplyReactions(answer);
  CEmojiReactionItem* chip = manager->FindChip(u"\U0001FAE0");
  ASSERT_NE(chip, nullptr);
  // The count comes from the answer, while picture and short name depend on the catalogue, so an
  // unknown emoji still gets a usable chip.
  EXPECT_EQ(chip->GetText(), u"7");
  EXPECT_FALSE(chip->HasImage());
  EXPECT_TRUE(chip->GetShortName().IsEmpty());
  EXPECT_TRUE(CEmojiReactionItemTestApi::GetAccessibleName(*chip).IsEmpty())
      << "no short name to tell";
}

TEST_F(EmojiReactionRowTest, CountRefreshesBatchPerSessionInKeyOrderWithinOneMillisecond) {
  CEmojiReactionCountInfoSyncMgr& sync = CEmojiReactionCountInfoSyncMgr::Instance();
  // The sync object is shared, so whatever is already queued is sent first; the log position taken
  // next then separates this test's calls from older ones.
  Advance(USER_TIMER_MINIMUM);
  const size_t before = Threads().Calls().Lines().size();
  // This session is queued first but expected second below, because the batches go out in the
  // order of the session keys and "design-team" sorts before "launch".
  sync.Queue(u"launch@groups.sim.local", u"m-8");
  sync.Queue(kReactDesign, u"dt-follow-up");
  sync.Queue(kReactDesign, u"dt-emoji-only");
  // A message queued twice stays twice in its batch; within a session the ids keep the order in
  // which they were queued.
  sync.Queue(kReactDesign, u"dt-follow-up");
  EXPECT_TRUE(CEmojiReactionCountInfoSyncMgrTestApi::IsTimerRunning(sync));
  // Windows raises shorter timer periods to USER_TIMER_MINIMUM, 10 ms, so this is the smallest
  // step that is sure to reach a timer set for one millisecond.
  Advance(USER_TIMER_MINIMUM);
  std::vector<std::string> syncs;
  const std::vector<std::string>& lines = Threads().Calls().Lines();
  for (size_t i = before; i < lines.size(); ++i)
    if (lines[i].rfind("SyncEmojiCountInfo(", 0) == 0) syncs.push_back(lines[i]);
  EXPECT_EQ(syncs,
            (std::vector<std::string>{
                "SyncEmojiCountInfo(design-team@groups.sim.local,[dt-follow-up|dt-emoji-only|"
                "dt-follow-up])",
                "SyncEmojiCountInfo(launch@groups.sim.local,[m-8])"}));
  EXPECT_TRUE(CEmojiReactionCountInfoSyncMgrTestApi::Pending(sync).empty());
}

TEST_F(EmojiReactionRowTest, AStaleMessageIsRetriedEveryTenSecondsAtMostFiveTimes) {
  CEmojiReactionManager* manager = Manager(u"dt-emoji-only");
  ASSERT_NE(manager, nullptr);
  // The closing bracket is part of the text, so only a batch holding this message alone is
  // counted.
  const std::string asked = "SyncEmojiCountInfo(design-team@groups.sim.local,[dt-emoji-only])";
  EXPECT_EQ(CallsStartingWith(asked), 1) << "the data set's stale mark asked once on opening";
  EXPECT_FALSE(CEmojiReactionManagerTestApi::IsCountSyncPending(*manager)) << "the server answered";
  // From now on the server never answers: the retry timer asks again, five times at most.
  Threads().HoldEmojiCountSync(true);
  Threads().MarkReactionsStale(kReactDesign, u"dt-emoji-only");
  manager->UpdateReactions(false);
  // The update only queues the request; it reaches the log when the sync timer fires, which makes
  // the second call after the one from opening the chat.
  Advance(USER_TIMER_MINIMUM);
  EXPECT_EQ(CallsStartingWith(asked), 2);
  EXPECT_TRUE(CEmojiReactionManagerTestApi::IsCountSyncPending(*manager));
  manager->UpdateReactions(false);  // pending: nothing more is queued
  Advance(USER_TIMER_MINIMUM);
  EXPECT_EQ(CallsStartingWith(asked), 2);
  // The two steps above took 20 ms since the update, and 10000 - 30 = 9970 more makes 9990, just
  // short of the retry.
  Advance(10000 - 3 * USER_TIMER_MINIMUM);
  EXPECT_EQ(CallsStartingWith(asked), 2) << "not before ten seconds";
  // Seven periods leave room for two more retries than allowed, so the total stays at 2 + 5 = 7
  // only if the limit stops them.
  for (int round = 0; round < 7; ++round) Advance(10000);
  EXPECT_EQ(CEmojiReactionManagerTestApi::GetRetryCount(*manager), 5);
  EXPECT_EQ(CallsStartingWith(asked), 2 + 5);
}

TEST_F(EmojiReactionRowTest, TheAddButtonShowsOnEnteringAndStaysUntilThePointerLeavesTheRow) {
  CEmojiReactionManager* manager = Manager(u"dt-follow-up");
  ASSERT_NE(manager, nullptr);
  CMessageEmojiReactionLayoutUI* layout = manager->GetLayout();
  DuiLib::CButtonUI* add = manager->GetAddButton();
  ASSERT_TRUE(layout && add);
  const RECT pos = layout->GetPos();
  // The newest message is the last replyable one; an earlier row is not.
  Row(u"dt-follow-up")->SetLastReplyable(false);
  // The events are made by hand and given straight to the manager, so the result does not depend
  // on where the real pointer is.
  DuiLib::TEventUI event{};
  event.Type = DuiLib::UIEVENT_MOUSEENTER;
  event.pSender = layout;
  manager->OnLayoutEvent(&event);
  EXPECT_TRUE(add->IsVisible());
  // Onto a chip: hover leaves the row as a control, not its rectangle.
  event.Type = DuiLib::UIEVENT_MOUSELEAVE;
  // One pixel inside the corner: a leave event with the pointer still within the row's rectangle
  // must not hide the button.
  event.ptMouse = POINT{pos.left + 1, pos.top + 1};
  manager->OnLayoutEvent(&event);
  EXPECT_TRUE(add->IsVisible());
  // Beyond the right and bottom edges the same leave event does hide it.
  event.ptMouse = POINT{pos.right + 5, pos.bottom + 5};
  manager->OnLayoutEvent(&event);
  EXPECT_FALSE(add->IsVisible());
  // The last replyable row never offers it.
  Row(u"dt-follow-up")->SetLastReplyable(true);
  event.Type = DuiLib::UIEVENT_MOUSEENTER;
  manager->OnLayoutEvent(&event);
  // The leave above had already hidden the button, so this shows that entering the last replyable
  // row does not bring it back.
  EXPECT_FALSE(add->IsVisible());
}

TEST(EmojiReactionBuddiesTest, TheRequestedEmojisReactorsOnlyByTimeThenJidEachOnce) {
  ns_kavo_messager::EmojiReactorMap reactors;
  reactors[u"\u2764"] = {{u"x@sim.local", 1}};
  // By time the list runs b 10, a and c at 20, b 30. The tie goes by jid, so a precedes c; the
  // second b is a repeat and the entry without a jid is dropped, which leaves b, a, c.
  reactors[kReactThumbs] = {{u"c@sim.local", 20},
                            {u"b@sim.local", 10},
                            {u"a@sim.local", 20},
                            {u"b@sim.local", 30},
                            {u"", 5}};
  std::vector<Vrel::CStringW> jids;
  CEmojiReactionManager::CollectReactionBuddies(reactors, kReactThumbs, jids);
  ASSERT_EQ(jids.size(), 3u);
  EXPECT_EQ(jids[0], u"b@sim.local");
  EXPECT_EQ(jids[1], u"a@sim.local");
  EXPECT_EQ(jids[2], u"c@sim.local");
  // The vector still holds the three jids of the call before, so this also checks that old results
  // are cleared.
  CEmojiReactionManager::CollectReactionBuddies(reactors, u"\U0001F602", jids);
  EXPECT_TRUE(jids.empty()) << "no entry for the emoji: nobody";

  // The names repeat after 26 entries, "pa" to "pz", so 10000 reactions have to shrink to 26
  // people.
  ns_kavo_messager::EmojiReactorList many;
  for (int i = 0; i < 10000; ++i)
    many.emplace_back(u"p" + std::u16string(1, static_cast<char16_t>(u'a' + i % 26)), i);
  reactors[kReactThumbs] = many;
  CEmojiReactionManager::CollectReactionBuddies(reactors, kReactThumbs, jids);
  EXPECT_EQ(jids.size(), 26u);
}

TEST_F(EmojiReactionRowTest, StrayReactorEventsChangeNothing) {
  CEmojiReactionManager* manager = Manager(u"dt-follow-up");
  ASSERT_NE(manager, nullptr);
  // The snapshot holds strings, not chip pointers, so the comparison at the end covers emoji,
  // count text, own flag and order.
  const std::vector<std::u16string> before = Chips(manager->GetLayout());
  // The record names the session, the message and the emoji in its second to fourth fields. This
  // one has a message that is not in the list; the next has a real message but an emoji without a
  // chip.
  tagStringQuad unlisted;
  unlisted.second = kReactDesign;
  unlisted.third = u"no-such-message";
  unlisted.fourth = kReactThumbs;
  SendHub<kNotifyListReactionCountChanged>(&unlisted, 0);
  tagStringQuad noChip;
  noChip.second = kReactDesign;
  noChip.third = u"dt-follow-up";
  noChip.fourth = u"\U0001F602";
  SendHub<kNotifyListReactionCountChanged>(&noChip, 0);
  manager->OnReactionBuddiesReady(u"");
  Pump();
  EXPECT_EQ(Chips(manager->GetLayout()), before);
  // A count change for an emoji without a chip must not create one.
  EXPECT_EQ(manager->FindChip(u"\U0001F602"), nullptr);
}

TEST_F(EmojiReactionRowTest, AsksForReactorsAgainWhenTheServerListArrives) {
  CEmojiReactionManager* manager = Manager(u"dt-follow-up");
  ASSERT_NE(manager, nullptr);
  CEmojiReactionItem* party = manager->FindChip(kReactParty);
  ASSERT_NE(party, nullptr);
  // The list of reactors arrives as an event, so until Pump runs the chip has to be waiting, with
  // its wait timer started.
  manager->ShowWhoReacted(kReactParty, true);
  EXPECT_TRUE(party->IsWaitingForBuddies());
  EXPECT_TRUE(CEmojiReactionItemTestApi::IsWaitTimerRunning(*party));
  Pump();  // the reactors-ready event: 348 clears the wait
  EXPECT_FALSE(party->IsWaitingForBuddies());
}

}  // namespace
