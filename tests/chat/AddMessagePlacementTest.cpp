// Where the add-message handler puts rows and what it does to a list that holds them: the
// order with its tie-breaks, the binary search over long lists, date lines asked of the view
// and taken away with a day's last message, the grouping of a sender's rows under one header,
// the last-replyable mark among the last fifty entries, and, on the running module with the
// simulated backend, replies placed into their root's row and messages the backend lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "chat/SessionServiceDataSet.h"
#include "chat/items/SystemMsgItemUI.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/messages/AddMessageHandler.h"
#include "chat/messages/NewMessageHintItem.h"
#include "chat/services/FileMessageActions.h"
#include "duilib/ListUI.h"
#include "support/chat/AddMessageHandlerTestApi.h"
#include "win32/Utf.h"
#include "win32/WideCrt.h"

namespace {

using PlacementApi = AddMessageHandlerTestApi;

constexpr WCHAR kPlacementSession[] = u"pat@sim.local";

// Seconds of a local time in the process's zone, so that days are the zone's days.
int64_t PlacementLocalSeconds(int day, int hour, int minute, int second) {
  struct tm fields {};
  fields.tm_year = 2023 - 1900;
  fields.tm_mon = 10;  // November
  fields.tm_mday = day;
  fields.tm_hour = hour;
  fields.tm_min = minute;
  fields.tm_sec = second;
  fields.tm_isdst = -1;
  return _mktime64(&fields);
}

ChatMessageInfo PlacementRecord(const char* id, const char* sender, int64_t seconds, int64_t ms = 0,
                                bool failed = false) {
  ChatMessageInfo record;
  record.sessionId = kPlacementSession;
  record.messageId = Vrel::CStringW(pt::Utf8ToUtf16(id).c_str());
  record.senderJid = Vrel::CStringW(pt::Utf8ToUtf16(sender).c_str());
  record.sendTime = seconds;
  record.sortTime = ms;
  record.state = failed ? 4 : 0;
  return record;
}

// A text row as the text builder leaves it; it may be told to take replies.
class CPlacementRow : public CTextMsgItemUI {
 public:
  explicit CPlacementRow(const ChatMessageInfo& record)
      : CTextMsgItemUI(nullptr, nullptr, nullptr) {
    SetSenderJid(record.senderJid);
    SetSessionId(record.sessionId);
    SetTimes(record.sendTime, record.sortTime);
    SetMessageRecord(record);
    // A row whose send failed carries the failed message type.
    if (IsMessageFailed(record)) SetMessageType(kMessageTypeSendFailed);
  }
  bool IsReplyable() const override { return replyable; }
  bool replyable = false;
};

// The view's side: each day asked for becomes a date line placed as the message panel places
// it, and each removed entry is recorded.
class CPlacementDateLineSink : public IAddMessageHandlerSink {
 public:
  IMessageContextMenuSink* GetContextMenuSink() override { return nullptr; }
  bool InsertDateLine(int64_t day, DuiLib::CControlUI* list) override {
    days.push_back(day);
    ChatMessageInfo record;
    record.sessionId = kPlacementSession;
    record.sendTime = day;
    record.isSpecialKind = 1;
    record.noticeKind = 4;
    auto* line = new CSystemMsgItemUI();
    line->SetTimes(day, 0);
    line->ApplyNoticeStyle(0, 4);
    struct tm fields {};
    const __time64_t value = day;
    _localtime64_s(&fields, &value);
    line->SetText(pt::Utf8ToUtf16("--" + std::to_string(fields.tm_mday)).c_str());
    if (PlacementApi::PlaceNewItem(*handler, record, static_cast<DuiLib::CListUI*>(list), line,
                                   true, true) >= 0)
      return true;
    delete line;
    return false;
  }
  void OnItemRemoved(CMessageItemBase* item, DuiLib::CControlUI*) override {
    removed.push_back(pt::Utf16ToUtf8(item->GetMessageText().GetString()));
  }

  CAddMessageHandler* handler = nullptr;
  std::vector<int64_t> days;
  std::vector<std::string> removed;
};

// A list, its handler and the view's sink; rows are placed as a builder places them.
class PlacementList {
 public:
  PlacementList() : list(std::make_unique<DuiLib::CListUI>()), handler(nullptr, nullptr, &sink) {
    sink.handler = &handler;
  }

  CPlacementRow* Add(const ChatMessageInfo& record, bool fromTop = false) {
    auto* row = new CPlacementRow(record);
    if (PlacementApi::Place(handler, record, list.get(), row, fromTop) >= 0) return row;
    delete row;
    ADD_FAILURE() << "not placed: " << pt::Utf16ToUtf8(record.messageId.GetString());
    return nullptr;
  }
  // A message whose precise time is its second.
  CPlacementRow* AddTimed(const char* id, const char* sender, int64_t seconds,
                          bool fromTop = false) {
    return Add(PlacementRecord(id, sender, seconds, seconds * 1000), fromTop);
  }
  CMessageItemBase* At(int index) {
    return dynamic_cast<CMessageItemBase*>(list->GetItemAt(index));
  }
  // Each entry: its id, "+id" while merged under the row before, a date line by its text.
  std::vector<std::string> Order() {
    std::vector<std::string> out;
    for (int i = 0; i < list->GetCount(); ++i) {
      CMessageItemBase* item = At(i);
      if (auto* notice = dynamic_cast<CSystemMsgItemUI*>(item)) {
        out.push_back(pt::Utf16ToUtf8(notice->GetMessageText().GetString()));
        continue;
      }
      std::string id = item ? pt::Utf16ToUtf8(item->GetMessageId().GetString()) : "?";
      out.push_back(item && item->IsMergedWithPrevious() ? "+" + id : id);
    }
    return out;
  }
  DuiLib::CListUI* List() { return list.get(); }

  std::unique_ptr<DuiLib::CListUI> list;
  CPlacementDateLineSink sink;
  CAddMessageHandler handler;
};

using PlacementOrder = std::vector<std::string>;

// ---- order ----

struct PlacementOrderCase {
  const char* name;
  std::vector<ChatMessageInfo> existing;
  ChatMessageInfo added;
  bool fromTop;
  PlacementOrder expected;
};

TEST(AddMessagePlacement, NewRowsTakeTheirPlaceByTimeWithTheTieBreaks) {
  const int64_t ten = PlacementLocalSeconds(14, 10, 0, 0);
  const std::vector<PlacementOrderCase> cases = {
      {.name = "equal precise times from the top go before",
       .existing = {PlacementRecord("a", "bo", ten, ten * 1000 + 5)},
       .added = PlacementRecord("b", "kim", ten, ten * 1000 + 5),
       .fromTop = true,
       .expected = {"b", "a"}},
      {.name = "equal precise times otherwise go after",
       .existing = {PlacementRecord("a", "bo", ten, ten * 1000 + 5)},
       .added = PlacementRecord("b", "kim", ten, ten * 1000 + 5),
       .fromTop = false,
       .expected = {"a", "b"}},
      {.name = "milliseconds order one second",
       .existing = {PlacementRecord("a", "bo", ten, ten * 1000 + 100),
                    PlacementRecord("c", "bo", ten, ten * 1000 + 900)},
       .added = PlacementRecord("b", "kim", ten, ten * 1000 + 500),
       .fromTop = false,
       .expected = {"a", "b", "c"}},
      {.name = "a message sent after a failed one goes below it",
       .existing = {PlacementRecord("f", "ada", ten - 3600, 0, true),
                    PlacementRecord("a", "bo", ten)},
       .added = PlacementRecord("b", "kim", ten + 60),
       .fromTop = false,
       .expected = {"f", "a", "b"}},
      {.name = "a sent message from the top goes below an older failed one",
       .existing = {PlacementRecord("f", "ada", ten - 3600, 0, true),
                    PlacementRecord("a", "bo", ten)},
       .added = PlacementRecord("b", "kim", ten + 60),
       .fromTop = true,
       .expected = {"f", "a", "b"}},
      {.name = "a failed message takes its place in time among the sent ones",
       .existing = {PlacementRecord("a", "bo", ten), PlacementRecord("b", "kim", ten + 60)},
       .added = PlacementRecord("f", "ada", ten + 30, 0, true),
       .fromTop = true,
       .expected = {"a", "f", "b"}},
      {.name = "time -1 with sort time 0 is appended",
       .existing = {PlacementRecord("a", "bo", ten), PlacementRecord("b", "kim", ten + 60)},
       .added = PlacementRecord("x", "ada", -1, 0),
       .fromTop = true,
       .expected = {"a", "b", "x"}},
      {.name = "an older message from the top goes first",
       .existing = {PlacementRecord("a", "bo", ten), PlacementRecord("b", "kim", ten + 60)},
       .added = PlacementRecord("o", "ada", ten - 60),
       .fromTop = true,
       .expected = {"o", "a", "b"}},
  };
  for (const PlacementOrderCase& c : cases) {
    SCOPED_TRACE(c.name);
    PlacementList list;
    list.handler.SetGroupingEnabled(false);
    for (const ChatMessageInfo& record : c.existing) list.Add(record);
    list.Add(c.added, c.fromTop);
    EXPECT_EQ(list.Order(), c.expected);
  }
}

TEST(AddMessagePlacement, ShuffledArrivalsOfALongListEndInTimeOrder) {
  const int64_t start = PlacementLocalSeconds(14, 8, 0, 0);
  std::vector<int> minutes(300);
  for (int i = 0; i < 300; ++i) minutes[static_cast<size_t>(i)] = i;
  std::mt19937 shuffle(41);
  std::shuffle(minutes.begin(), minutes.end(), shuffle);
  for (bool fromTop : {false, true}) {
    SCOPED_TRACE(fromTop ? "from the top" : "at the bottom");
    PlacementList list;
    for (int m : minutes) {
      const std::string id = "m" + std::to_string(m);
      list.AddTimed(id.c_str(), "bo", start + m * 60, fromTop);
    }
    ASSERT_EQ(list.List()->GetCount(), 300);
    for (int i = 1; i < 300; ++i)
      ASSERT_LT(list.At(i - 1)->GetSortTime(), list.At(i)->GetSortTime()) << "at " << i;
  }
}

TEST(AddMessagePlacement, KeysPassOverOtherEntriesAndTheHintWhenAsked) {
  PlacementList list;
  const int64_t ten = PlacementLocalSeconds(14, 10, 0, 0);
  list.AddTimed("a", "bo", ten);
  auto* hint = new CNewMessageHintItem(nullptr, nullptr);
  hint->SetTimes(ten + 60, 0);
  list.List()->Add(hint);
  list.List()->Add(new DuiLib::CListContainerElementUI());  // a loading row, say
  const PlacementApi::Key skipping = PlacementApi::KeyAtIndex(list.handler, list.List(), 2, true);
  const PlacementApi::Key seeing = PlacementApi::KeyAtIndex(list.handler, list.List(), 2, false);
  EXPECT_EQ(skipping.preciseTime, ten * 1000);
  EXPECT_EQ(seeing.time, ten + 60);
  EXPECT_FALSE(
      PlacementApi::IsValid(PlacementApi::KeyAtIndex(list.handler, list.List(), -1, true)));
  // The hint's own time does not hold a new message above it.
  list.AddTimed("b", "bo", ten + 30);
  EXPECT_EQ(list.Order(), (PlacementOrder{"a", "", "?", "b"}));
}

TEST(AddMessagePlacement, OrderingComparesSigned64BitTimes) {
  CAddMessageHandler handler(nullptr, nullptr, nullptr);
  const int64_t big = int64_t{1} << 40;
  struct Row {
    const char* name;
    PlacementApi::Key a;
    PlacementApi::Key b;
    bool before;
  };
  const std::vector<Row> rows = {
      {"precise times beyond 32 bits", PlacementApi::MakeKey(5, big, true),
       PlacementApi::MakeKey(5, big + 1, true), true},
      {"only a's precise time: in seconds against b's time", PlacementApi::MakeKey(0, 2000, true),
       PlacementApi::MakeKey(3, 0, true), true},
      {"only b's precise time: a's time against it in seconds", PlacementApi::MakeKey(3, 0, true),
       PlacementApi::MakeKey(0, 2000, true), false},
      {"equal precise times compare the times", PlacementApi::MakeKey(4, 7000, true),
       PlacementApi::MakeKey(5, 7000, true), true},
      {"imprecise keys: equal times by precise times", PlacementApi::MakeKey(5, 100, false),
       PlacementApi::MakeKey(5, 200, false), true},
      {"imprecise keys: a missing precise time decides nothing", PlacementApi::MakeKey(5, 0, false),
       PlacementApi::MakeKey(5, 200, false), false},
      {"a negative time comes first", PlacementApi::MakeKey(-5, 0, false),
       PlacementApi::MakeKey(5, 0, false), true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(PlacementApi::RanksBefore(handler, row.a, row.b), row.before);
  }
  handler.SetSortMode(2);
  EXPECT_FALSE(PlacementApi::RanksBefore(handler, rows[0].a, rows[0].b));
  EXPECT_TRUE(PlacementApi::RanksBefore(handler, rows[0].b, rows[0].a));
  handler.SetSortMode(5);
  EXPECT_FALSE(PlacementApi::RanksBefore(handler, rows[0].a, rows[0].b));
  EXPECT_FALSE(PlacementApi::RanksBefore(handler, rows[0].b, rows[0].a));
}

// ---- grouping ----

TEST(AddMessagePlacement, ASendersRowsMergeWithinFiveMinutesOfTheirHead) {
  struct Step {
    const char* id;
    const char* sender;
    int minute;
    int second;
  };
  struct PlacementGroupCase {
    const char* name;
    std::vector<Step> steps;
    PlacementOrder expected;
  };
  const std::vector<PlacementGroupCase> cases = {
      {"10:00:00, 10:04:00 and 10:06:00",
       {{"a", "bo", 0, 0}, {"b", "bo", 4, 0}, {"c", "bo", 6, 0}},
       {"a", "+b", "c"}},
      {"two in one second", {{"a", "bo", 0, 0}, {"b", "bo", 0, 0}}, {"a", "b"}},
      {"exactly five minutes after the head", {{"a", "bo", 0, 0}, {"b", "bo", 5, 0}}, {"a", "+b"}},
      {"another sender breaks the run",
       {{"a", "bo", 0, 0}, {"b", "kim", 1, 0}, {"c", "bo", 2, 0}},
       {"a", "b", "c"}},
      {"senders compare without case",
       {{"a", "bo@sim.local", 0, 0}, {"b", "BO@sim.local", 1, 0}},
       {"a", "+b"}},
      {"an older row placed above a run heads it",
       {{"b", "bo", 2, 0}, {"c", "bo", 3, 0}, {"a", "bo", 0, 0}},
       {"a", "+b", "+c"}},
  };
  const int64_t ten = PlacementLocalSeconds(14, 10, 0, 0);
  for (const PlacementGroupCase& c : cases) {
    SCOPED_TRACE(c.name);
    PlacementList list;
    for (const Step& step : c.steps) {
      const int64_t seconds = ten + step.minute * 60 + step.second;
      list.AddTimed(step.id, step.sender, seconds);
    }
    EXPECT_EQ(list.Order(), c.expected);
  }
}

TEST(AddMessagePlacement, ARowThatMayNotMergeKeepsItsHeader) {
  PlacementList list;
  const int64_t ten = PlacementLocalSeconds(14, 10, 0, 0);
  list.AddTimed("a", "bo", ten);
  CPlacementRow* b = list.AddTimed("b", "bo", ten + 60);
  ASSERT_TRUE(b->IsMergedWithPrevious());
  b->SetMenusEnabled(false);
  PlacementApi::Regroup(list.handler, list.List(), 1);
  EXPECT_EQ(list.Order(), (PlacementOrder{"a", "b"}));
}

// ---- date lines and removal ----

TEST(AddMessagePlacement, DateLinesHeadEachDayAndLeaveWithItsLastMessage) {
  PlacementList list;
  list.handler.SetDateLinesEnabled(true);
  list.AddTimed("a", "bo", PlacementLocalSeconds(14, 10, 0, 0));
  list.AddTimed("b", "bo", PlacementLocalSeconds(14, 10, 2, 0));
  list.AddTimed("c", "kim", PlacementLocalSeconds(15, 9, 0, 0));
  EXPECT_EQ(list.Order(), (PlacementOrder{"--14", "a", "+b", "--15", "c"}));
  EXPECT_EQ(list.sink.days, (std::vector<int64_t>{PlacementLocalSeconds(14, 0, 0, 0),
                                                  PlacementLocalSeconds(15, 0, 0, 0)}));

  // An older page from the top brings its own day above the others.
  list.AddTimed("o", "kim", PlacementLocalSeconds(13, 23, 59, 59), true);
  EXPECT_EQ(list.Order(), (PlacementOrder{"--13", "o", "--14", "a", "+b", "--15", "c"}));

  // The head leaves: the row it led shows the header; the day keeps its line.
  EXPECT_TRUE(list.handler.RemoveItem(list.List(), list.At(3)));
  EXPECT_EQ(list.Order(), (PlacementOrder{"--13", "o", "--14", "b", "--15", "c"}));
  EXPECT_TRUE(list.sink.removed.empty());
  // The last message of a day takes its date line along, and the view hears of it.
  EXPECT_TRUE(list.handler.RemoveItem(list.List(), list.At(5)));
  EXPECT_EQ(list.Order(), (PlacementOrder{"--13", "o", "--14", "b"}));
  EXPECT_EQ(list.sink.removed, (std::vector<std::string>{"--15"}));
  EXPECT_FALSE(PlacementApi::IsIndexed(list.handler, u"c"));

  // Trimming the oldest two: the date line of the emptied day counts toward them.
  EXPECT_TRUE(list.handler.TrimOldestItems(list.List(), 2));
  EXPECT_EQ(list.Order(), (PlacementOrder{"--14", "b"}));
  EXPECT_FALSE(PlacementApi::IsIndexed(list.handler, u"o"));
}

// The first entries removed in one step leave the list, the merges, the last-replyable mark,
// the index and the view's record as removing the top entry that many times leaves them:
// with and without grouping, the cut anywhere in runs of one sender across two days.
TEST(AddMessagePlacement, LeadingEntriesRemovedAtOnceLeaveWhatOneByOneLeaves) {
  struct Spec {
    const char* id;
    const char* sender;
    int day;
    int minute;
    bool replyable;
  };
  const Spec specs[] = {
      {.id = "a", .sender = "bo", .day = 14, .minute = 0, .replyable = false},
      {.id = "b", .sender = "bo", .day = 14, .minute = 1, .replyable = true},
      {.id = "c", .sender = "bo", .day = 14, .minute = 2, .replyable = false},
      {.id = "d", .sender = "kim", .day = 14, .minute = 3, .replyable = false},
      {.id = "e", .sender = "kim", .day = 14, .minute = 4, .replyable = true},
      {.id = "f", .sender = "bo", .day = 15, .minute = 0, .replyable = false},
      {.id = "g", .sender = "bo", .day = 15, .minute = 1, .replyable = false},
      {.id = "h", .sender = "bo", .day = 15, .minute = 2, .replyable = false},
      {.id = "i", .sender = "kim", .day = 15, .minute = 3, .replyable = false},
  };
  struct State {
    PlacementOrder order;
    std::vector<std::string> marked;
    std::vector<std::string> indexed;
    std::vector<std::string> removed;
    bool operator==(const State&) const = default;
  };
  auto fill = [&](PlacementList& list, bool grouping) {
    list.handler.SetDateLinesEnabled(true);
    list.handler.SetGroupingEnabled(grouping);
    for (const Spec& spec : specs) {
      CPlacementRow* row =
          list.AddTimed(spec.id, spec.sender, PlacementLocalSeconds(spec.day, 10, spec.minute, 0));
      if (row) row->replyable = spec.replyable;
    }
    PlacementApi::Guarded(list.handler, list.List(), [] {});
  };
  auto state = [&](PlacementList& list) {
    State out{list.Order(), {}, {}, list.sink.removed};
    for (int i = 0; i < list.List()->GetCount(); ++i)
      if (auto* item = dynamic_cast<CPlacementRow*>(list.At(i)); item && item->IsLastReplyable())
        out.marked.push_back(pt::Utf16ToUtf8(item->GetMessageId().GetString()));
    for (const Spec& spec : specs)
      if (PlacementApi::IsIndexed(list.handler, pt::Utf8ToUtf16(spec.id).c_str()))
        out.indexed.push_back(spec.id);
    return out;
  };
  for (bool grouping : {false, true}) {
    PlacementList probe;
    fill(probe, grouping);
    const int entries = probe.List()->GetCount();
    for (int cut = 0; cut <= entries; ++cut) {
      SCOPED_TRACE((grouping ? "grouping, cut " : "no grouping, cut ") + std::to_string(cut));
      PlacementList atOnce;
      PlacementList oneByOne;
      fill(atOnce, grouping);
      fill(oneByOne, grouping);
      ASSERT_TRUE(atOnce.handler.RemoveLeadingItems(atOnce.List(), cut));
      for (int i = 0; i < cut; ++i)
        ASSERT_TRUE(oneByOne.handler.RemoveItem(oneByOne.List(), oneByOne.At(0)));
      const State expected = state(oneByOne);
      const State got = state(atOnce);
      EXPECT_EQ(got.order, expected.order);
      EXPECT_EQ(got.marked, expected.marked);
      EXPECT_EQ(got.indexed, expected.indexed);
      EXPECT_EQ(got.removed, expected.removed);
    }
    EXPECT_FALSE(probe.handler.RemoveLeadingItems(probe.List(), entries + 1));
    EXPECT_FALSE(probe.handler.RemoveLeadingItems(probe.List(), -1));
    EXPECT_EQ(probe.List()->GetCount(), entries);
  }
}

TEST(AddMessagePlacement, NewestFirstHasNoDateLinesAndNoGrouping) {
  PlacementList list;
  list.handler.SetDateLinesEnabled(true);
  list.handler.SetSortMode(2);
  list.handler.SetGroupingEnabled(true);
  EXPECT_FALSE(AddMessageHandlerTestApi::IsGroupingEnabled(list.handler));
  list.AddTimed("a", "bo", PlacementLocalSeconds(14, 10, 0, 0));
  list.AddTimed("c", "bo", PlacementLocalSeconds(15, 10, 0, 0));
  list.AddTimed("b", "bo", PlacementLocalSeconds(14, 10, 1, 0));
  EXPECT_EQ(list.Order(), (PlacementOrder{"c", "b", "a"}));
  EXPECT_TRUE(list.sink.days.empty());
  EXPECT_EQ(list.handler.GetOldestMessageId(list.List()), Vrel::CStringW(u"a"));
}

TEST(AddMessagePlacement, TheOldestRowAndTheLastSentOneIgnoreDateLinesAndFailures) {
  PlacementList list;
  list.handler.SetDateLinesEnabled(true);
  const int64_t a = PlacementLocalSeconds(14, 10, 0, 0);
  list.Add(PlacementRecord("a", "bo", a, a * 1000 + 250));
  list.AddTimed("b", "kim", a + 60);
  list.Add(PlacementRecord("f", "ada", a + 120, 0, true));
  ASSERT_EQ(list.Order(), (PlacementOrder{"--14", "a", "b", "f"}));
  EXPECT_EQ(list.handler.GetOldestMessageId(list.List()), Vrel::CStringW(u"a"));
  // The oldest row's sort time is its message's in the thread-data service: none here.
  EXPECT_EQ(list.handler.GetOldestSortTime(list.List()), 0);
  EXPECT_EQ(list.handler.GetLastSentItemIndex(list.List()), 2);
}

// A send that failed one day stays under that day's line; what is sent the next day comes
// below it under its own line, the newest row at the end.
TEST(AddMessagePlacement, AFailedSendStaysUnderItsOwnDaysLine) {
  PlacementList list;
  list.handler.SetDateLinesEnabled(true);
  list.Add(PlacementRecord("f", "ada", PlacementLocalSeconds(14, 19, 0, 0), 0, true));
  list.AddTimed("s", "ada", PlacementLocalSeconds(15, 9, 0, 0));
  EXPECT_EQ(list.Order(), (PlacementOrder{"--14", "f", "--15", "s"}));
  EXPECT_EQ(list.handler.GetLastSentItemIndex(list.List()), 3);
}

// ---- the last-replyable mark ----

TEST(AddMessagePlacement, TheLastReplyableMarkIsLookedForAmongTheLastFiftyEntries) {
  PlacementList list;
  list.handler.SetGroupingEnabled(false);
  const int64_t start = PlacementLocalSeconds(14, 8, 0, 0);
  std::vector<CPlacementRow*> rows;
  for (int i = 0; i < 60; ++i) {
    const std::string id = "r" + std::to_string(i);
    rows.push_back(list.AddTimed(id.c_str(), "bo", start + i * 60));
  }
  rows[5]->replyable = true;
  EXPECT_EQ(PlacementApi::FindLastReplyable(list.handler, list.List()), nullptr);
  rows[10]->replyable = true;
  rows[20]->replyable = true;
  EXPECT_EQ(PlacementApi::FindLastReplyable(list.handler, list.List()), rows[20]);

  // The guard hands the mark on when a later replyable row comes in.
  PlacementApi::Guarded(list.handler, list.List(), [] {});
  EXPECT_FALSE(rows[20]->IsLastReplyable()) << "unchanged without force";
  rows[20]->SetLastReplyable(true);
  PlacementApi::Guarded(list.handler, list.List(), [&] { rows[30]->replyable = true; });
  EXPECT_FALSE(rows[20]->IsLastReplyable());
  EXPECT_TRUE(rows[30]->IsLastReplyable());

  // Removing the marked row passes the mark to the one before it.
  EXPECT_TRUE(list.handler.RemoveItem(list.List(), rows[30]));
  EXPECT_TRUE(rows[20]->IsLastReplyable());
}

// ---- on the running module ----

constexpr WCHAR kPlacementDesignTeam[] = u"design-team@groups.sim.local";

// The session service's data with the sample's design-team messages kept: root m-4 with its
// replies m-6 and m-7, held in the session as replies that arrived are, and m-5.
class AddMessageListOnBackend : public pt::test::SessionServiceFixture {
 protected:
  bool EditDataSet(Json::Value& root) override {
    Json::Value kept(Json::arrayValue);
    for (const Json::Value& message : root["messages"]) {
      if (message["session"].asString() != pt::Utf16ToUtf8(kPlacementDesignTeam)) continue;
      kept.append(message);
      if (message.isMember("thread")) kept[kept.size() - 1]["threadReply"] = true;
    }
    SessionServiceFixture::EditDataSet(root);
    for (const Json::Value& message : kept) root["messages"].append(message);
    return true;
  }
  void SetUp() override {
    SessionServiceFixture::SetUp();
    if (HasFatalFailure()) return;
    messages = std::make_unique<PlacementList>();
  }
  void TearDown() override {
    messages.reset();
    SessionServiceFixture::TearDown();
  }

  ChatMessageInfo Backend(const WCHAR* id) {
    ChatMessageInfo record;
    EXPECT_TRUE(service->GetMessageRecord(kPlacementDesignTeam, id, record)) << pt::Utf16ToUtf8(id);
    return record;
  }

  std::unique_ptr<PlacementList> messages;
};

TEST_F(AddMessageListOnBackend, RepliesGoToTheirRootsRowWhichShowsNoThreadOutsideAChatPanel) {
  CPlacementRow* root = messages->Add(Backend(u"m-4"));
  messages->Add(Backend(u"m-5"));
  ASSERT_NE(root, nullptr);
  root->replyable = true;
  const ChatMessageInfo m6 = Backend(u"m-6");
  ASSERT_TRUE(m6.threadReply);
  ASSERT_EQ(m6.threadId, Vrel::CStringW(u"m-4"));
  // The list is neither a chat panel's message list nor its context list: the root cannot
  // expand, so it takes no comment rows, and no row of its own is added for the reply.
  EXPECT_EQ(PlacementApi::AddReply(messages->handler, m6, messages->List(), false), nullptr);
  EXPECT_EQ(messages->Order(), (PlacementOrder{"m-4", "m-5"}));
  EXPECT_FALSE(root->IsExpanded());
  EXPECT_EQ(root->GetCommentItemCount(), 0);
}

TEST_F(AddMessageListOnBackend, ARepliesRootIsNotLoadedIntoANewestFirstList) {
  messages->handler.SetSortMode(2);
  messages->Add(Backend(u"m-5"));
  EXPECT_EQ(PlacementApi::AddReply(messages->handler, Backend(u"m-6"), messages->List(), false),
            nullptr);
  EXPECT_EQ(messages->Order(), (PlacementOrder{"m-5"}));
  messages->handler.SetCommentListMode(true);
  messages->handler.SetSortMode(0);
  EXPECT_EQ(PlacementApi::AddReply(messages->handler, Backend(u"m-6"), messages->List(), false),
            nullptr);
}

TEST_F(AddMessageListOnBackend, RemovingFindsRowsByIdWhenTheBackendLostTheMessage) {
  const int64_t ten = PlacementLocalSeconds(14, 10, 0, 0);
  messages->Add(Backend(u"m-4"));
  messages->AddTimed("lost-1", "kim@sim.local", ten);
  messages->AddTimed("lost-2", "kim@sim.local", ten + 900);
  messages->Add(Backend(u"m-5"));
  ASSERT_EQ(messages->Order(), (PlacementOrder{"lost-1", "lost-2", "m-4", "m-5"}));
  // Lost by the backend, so scanned for by id without case.
  EXPECT_EQ(messages->handler.RemoveMessage(messages->List(), u"LOST-2", kPlacementDesignTeam), 1);
  EXPECT_EQ(messages->handler.RemoveMessage(messages->List(), u"never-there", kPlacementDesignTeam),
            0);
  // Known to the backend, so found through the index.
  EXPECT_EQ(messages->handler.FindItem(kPlacementDesignTeam, u"M-5", messages->List()),
            messages->At(2));
  EXPECT_EQ(messages->handler.RemoveMessage(messages->List(), u"m-5", kPlacementDesignTeam), 1);
  EXPECT_EQ(messages->Order(), (PlacementOrder{"lost-1", "m-4"}));
  EXPECT_FALSE(PlacementApi::IsIndexed(messages->handler, u"lost-2"));
  EXPECT_EQ(messages->handler.RemoveMessage(messages->List(), u"", kPlacementDesignTeam), 0);
}

}  // namespace
