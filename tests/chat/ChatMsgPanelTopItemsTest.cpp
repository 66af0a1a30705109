// The message panel's service items at the top of its list and its toggle of a message's
// unread mark, on the running module over the simulated backend.
#include <gtest/gtest.h>

#include <json/json.h>

#include <memory>
#include <string>
#include <vector>

#include "chat/SessionPagesFixture.h"
#include "chat/items/LinkActionItem.h"
#include "chat/items/OutdatedMessageTipsItemUI.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/MsgLoadingItem.h"
#include "chat/services/ChatMessageInfo.h"
#include "controls/ListUIEx.h"
#include "duilib/ContainerUI.h"
#include "duilib/AccProxyObject.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "module/ResourceText.h"
#include "module/NotificationIds.h"
#include "sim/messenger/SimMessenger.h"
#include "support/module/ChatMsgControllerTestApi.h"
#include "support/module/HubRecorder.h"
#include "support/module/PTUIPageControllerTestApi.h"
#include "support/platform/StringPrinters.h"
#include "win32/Utf.h"
#include "support/chat/ChatMsgPanelTestApi.h"

namespace {

// Its own name: a test file of the same batch may have a U8 of its own.
std::string TopU8(const Vrel::CStringW& text) { return pt::Utf16ToUtf8(text.View()); }

constexpr char kTopPeer[] = "tops@sim.local";
constexpr char kSelfJid[] = "ada.quill@sim.local";
constexpr long long kTopBaseTimeUs = 1700100000000000;

// The data set's retention record: its last value is the limit; all zero is no limit.
struct PanelTopItemsData {
  std::vector<long long> record;
  bool retained = true;
  bool markedBefore = false;
};

class ChatMsgPanelTopItemsFixture : public pt::test::SessionPagesFixture {
 protected:
  virtual PanelTopItemsData Data() const { return {}; }
  bool EditDataSet(Json::Value& root) override {
    SessionPagesFixture::EditDataSet(root);
    const PanelTopItemsData data = Data();
    Json::Value buddy;
    buddy["jid"] = kTopPeer;
    root["buddies"].append(buddy);
    Json::Value session;
    session["id"] = kTopPeer;
    if (data.markedBefore) session["markedUnread"].append("k-0");
    root["sessions"].append(session);
    // m-0 and m-1 carry second ids; m-2 has none, so the session refuses a mark of it.
    for (int i = 0; i < 3; ++i) {
      Json::Value m;
      m["session"] = kTopPeer;
      m["id"] = "m-" + std::to_string(i);
      m["sender"] = kTopPeer;
      m["body"] = "message " + std::to_string(i);
      m["time"] = Json::Int64(kTopBaseTimeUs + i * 1000000LL);
      if (i < 2) m["linkedId"] = "k-" + std::to_string(i);
      if (i == 0) m["retained"] = data.retained;
      root["messages"].append(m);
    }
    Json::Value& retention = root["messenger"]["retention"];
    retention = Json::Value(Json::objectValue);
    Json::Value record(Json::arrayValue);
    for (int i = 0; i < 8; ++i)
      record.append(Json::Int64(i < static_cast<int>(data.record.size()) ? data.record[i] : 0));
    retention["record"] = record;
    Json::Value period(Json::arrayValue);
    for (int v : {0, 0, 7}) period.append(v);
    retention["period"] = period;
    return true;
  }
  void SetUp() override {
    SessionPagesFixture::SetUp();
    tree = std::make_unique<DuiLib::CContainerUI>();
  }
  void TearDown() override {
    page.reset();
    tree.reset();
    SessionPagesFixture::TearDown();
  }

  CChatMsgPanel& NewPanel(const char* sessionId) {
    page = std::make_unique<CChatMsgController>(nullptr, CChatMsgController::kFirstControllerId);
    page->SetSessionId(pt::Utf8ToUtf16(sessionId).c_str());
    DuiLib::CControlUI* panel = CPTUIPageControllerTestApi::CreatePanel(*page, &pm);
    EXPECT_NE(panel, nullptr);
    tree->Add(panel);
    pm.InitControls(panel, tree.get());
    CChatMsgPanel& result = *page->GetPanel();
    result.SetSession(pt::Utf8ToUtf16(sessionId).c_str());
    EXPECT_NE(result.GetMessageList(), nullptr);
    return result;
  }
  CMessageItemBase* AddMessage(CChatMsgPanel& panel, const char* messageId) {
    ChatMessageInfo record;
    EXPECT_TRUE(service->GetMessageRecord(pt::Utf8ToUtf16(kTopPeer).c_str(),
                                          pt::Utf8ToUtf16(messageId).c_str(), record));
    return panel.AddMessageToList(record);
  }
  // The list's items from the top: L loading, R the retry link, O the outdated tip, M any
  // other row.
  static std::string Shape(const CChatMsgPanel& panel) {
    std::string shape;
    CListUIEx* list = panel.GetMessageList();
    for (int i = 0; list && i < list->GetCount(); ++i) {
      DuiLib::CControlUI* item = list->GetItemAt(i);
      auto* link = dynamic_cast<CLinkActionItem*>(item);
      shape += dynamic_cast<CMsgLoadingItem*>(item)              ? 'L'
               : link && link->GetKind() == 3                    ? 'R'
               : dynamic_cast<COutdatedMessageTipsItemUI*>(item) ? 'O'
                                                                 : 'M';
    }
    return shape;
  }

  DuiLib::CPaintManagerUI pm;
  std::unique_ptr<DuiLib::CContainerUI> tree;  // owns the panel
  std::unique_ptr<CChatMsgController> page;
};

// ---- the service items ----

struct PanelTopItemsRow {
  const char* name;
  // L ShowTopLoading, R ShowLoadRetryLink, O ShowOutdatedTip, M a message row put at the
  // top; l, r, o the three removals.
  const char* steps;
  const char* shape;
};

class PanelTopItemsTest : public ChatMsgPanelTopItemsFixture,
                          public ::testing::WithParamInterface<PanelTopItemsRow> {};

TEST_P(PanelTopItemsTest, KeepsOneOfEachKindAtTheTop) {
  CChatMsgPanel& panel = NewPanel(kTopPeer);
  for (const char* step = GetParam().steps; *step; ++step) {
    switch (*step) {
      case 'L': EXPECT_EQ(panel.ShowTopLoading(), 1); break;
      case 'R': EXPECT_EQ(panel.ShowLoadRetryLink(), 1); break;
      case 'O': panel.ShowOutdatedTip(); break;
      case 'M':
        panel.GetMessageList()->AddAt(new pt::test::RecordedMessageRow(u"s", u"x", 1), 0);
        break;
      case 'l': panel.RemoveTopLoading(); break;
      case 'r': panel.RemoveLoadRetryLink(); break;
      case 'o': panel.RemoveOutdatedTip(); break;
    }
  }
  EXPECT_EQ(Shape(panel), GetParam().shape);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PanelTopItemsTest,
    ::testing::Values(PanelTopItemsRow{"LoadingTwiceIsOneItem", "LL", "L"},
                      PanelTopItemsRow{"RetryLinkTwiceIsOneItem", "RR", "R"},
                      PanelTopItemsRow{"TipTwiceIsOneItem", "OO", "O"},
                      PanelTopItemsRow{"LoadingReplacesTheRetryLink", "RL", "L"},
                      PanelTopItemsRow{"RetryLinkReplacesTheLoading", "LR", "R"},
                      PanelTopItemsRow{"EachRemovedWhenFirst", "LlRrOo", ""},
                      PanelTopItemsRow{"ARemovalOfAnotherKindKeepsTheFirst", "LroRloOlr", "OR"},
                      PanelTopItemsRow{"LoadingNotFirstIsNeverRemoved", "LMlro", "ML"},
                      PanelTopItemsRow{"RetryLinkNotFirstIsNeverRemoved", "RMlro", "MR"},
                      PanelTopItemsRow{"TipNotFirstIsNeverRemoved", "OMlro", "MO"},
                      PanelTopItemsRow{"LoadingOverAnotherRowStaysOnTop", "MLL", "LM"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChatMsgPanelTopItemsFixture, TheRetryLinkIsAPushButtonWithItsText) {
  CChatMsgPanel& panel = NewPanel(kTopPeer);
  ASSERT_EQ(panel.ShowLoadRetryLink(), 1);
  auto* link = dynamic_cast<CLinkActionItem*>(panel.GetMessageList()->GetItemAt(0));
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(TopU8(link->GetDisplayText()), TopU8(module_res::Text(2114)));
  ASSERT_NE(link->GetLinkControl(), nullptr);
  EXPECT_EQ(link->GetLinkControl()->GetAccRole(), DuiLib::AccRoleFromName(u"pushbutton"));
}

// ---- the outdated-messages tip ----

struct PanelOutdatedRow {
  const char* name;
  PanelTopItemsData data;
  const char* session;
  bool withMessage;
  bool tip;
};

class PanelOutdatedTipTest : public ChatMsgPanelTopItemsFixture,
                             public ::testing::WithParamInterface<PanelOutdatedRow> {
 protected:
  PanelTopItemsData Data() const override { return GetParam().data; }
};

TEST_P(PanelOutdatedTipTest, ShowsWhenTheOldestMessageIsKeptWithinTheLimit) {
  const PanelOutdatedRow& row = GetParam();
  CChatMsgPanel& panel = NewPanel(row.session);
  if (row.withMessage) {
    ASSERT_NE(AddMessage(panel, "m-0"), nullptr);
  }
  const std::string before = Shape(panel);
  panel.UpdateOutdatedTip();
  EXPECT_EQ(Shape(panel), (row.tip ? "O" : "") + before);
  panel.UpdateOutdatedTip();  // a second update refreshes the tip in place
  EXPECT_EQ(Shape(panel), (row.tip ? "O" : "") + before);
}

constexpr long long kFarFutureLimit = 4000000000000000;
INSTANTIATE_TEST_SUITE_P(
    Rows, PanelOutdatedTipTest,
    ::testing::Values(
        PanelOutdatedRow{
            "AnEmptyListWithALimit", {{0, 0, 0, 0, 0, 0, 0, 1}}, kTopPeer, false, true},
        PanelOutdatedRow{
            "AKeptMessageAfterTheLimit", {{0, 0, 0, 0, 0, 0, 0, 1}}, kTopPeer, true, true},
        PanelOutdatedRow{"AMessageTheServerNoLongerKeeps",
                         {{0, 0, 0, 0, 0, 0, 0, 1}, false},
                         kTopPeer,
                         true,
                         false},
        PanelOutdatedRow{"AMessageBeforeTheLimit",
                         {{0, 0, 0, 0, 0, 0, 0, kFarFutureLimit}},
                         kTopPeer,
                         true,
                         false},
        PanelOutdatedRow{"NoLimit", {}, kTopPeer, false, false},
        PanelOutdatedRow{
            "TheSessionWithOneself", {{0, 0, 0, 0, 0, 0, 0, 1}}, kSelfJid, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the unread mark ----

struct PanelMarkRow {
  const char* name;
  bool markedBefore;
  const char* messageId;
  bool taken;
};

class PanelToggleMarkTest : public ChatMsgPanelTopItemsFixture,
                            public ::testing::WithParamInterface<PanelMarkRow> {
 protected:
  PanelTopItemsData Data() const override { return {{}, true, GetParam().markedBefore}; }
};

TEST_P(PanelToggleMarkTest, TheSessionDecidesAndTheHubHearsFortyFourThenFortyThree) {
  const PanelMarkRow& row = GetParam();
  CChatMsgPanel& panel = NewPanel(kTopPeer);
  CMessageItemBase* item = AddMessage(panel, row.messageId);
  ASSERT_NE(item, nullptr);
  item->SetMarkedUnread(row.markedBefore, 0, false);
  item->SetMarkedUnreadTime(0);
  auto* session = Host().Messenger().GetSessionById(pt::Utf8ToUtf16(kTopPeer).c_str());
  ASSERT_NE(session, nullptr);
  pt::test::HubRecorder hub({kNotifyMessageUnreadMarkChanged, kNotifyUnreadCountsChanged});

  panel.ToggleMarkUnread(panel.GetMessageList(), item, false);

  const bool now = row.taken ? !row.markedBefore : row.markedBefore;
  EXPECT_EQ(item->IsMarkedUnread(), now);
  EXPECT_EQ(session->IsMarkedUnread(item->GetItemId().GetString()), row.taken && now);
  EXPECT_EQ(item->GetMarkedUnreadTime() != 0, row.taken && now);
  const std::vector<UINT> expected =
      row.taken ? std::vector<UINT>{kNotifyMessageUnreadMarkChanged, kNotifyUnreadCountsChanged}
                : std::vector<UINT>{};
  EXPECT_EQ(hub.Ids(), expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, PanelToggleMarkTest,
                         ::testing::Values(PanelMarkRow{"MarkAMessage", false, "m-0", true},
                                           PanelMarkRow{"ClearAMark", true, "m-0", true},
                                           PanelMarkRow{"TheSessionRefuses", false, "m-2", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChatMsgPanelTopItemsFixture, ToggleWithoutListOrItemDoesNothing) {
  CChatMsgPanel& panel = NewPanel(kTopPeer);
  CMessageItemBase* item = AddMessage(panel, "m-0");
  ASSERT_NE(item, nullptr);
  pt::test::HubRecorder hub({kNotifyMessageUnreadMarkChanged, kNotifyUnreadCountsChanged});
  panel.ToggleMarkUnread(nullptr, item, false);
  panel.ToggleMarkUnread(panel.GetMessageList(), nullptr, false);
  EXPECT_FALSE(item->IsMarkedUnread());
  EXPECT_TRUE(hub.Events().empty());
}

// ---- the pinned bar ----

struct PinnedFitRow {
  const char* name;
  int panelWidth;
  // Nonzero: the rich edit is placed this wide, so only its line breaks end lines while the
  // narrow header gives the measured second line a width it wraps in.
  int editWidth;
  const char16_t* fileName;
  const char16_t* text;
  int textHeight;         // the rich edit's height less its insets
  const char16_t* shown;  // null: the text unchanged
};

class PinnedFitTest : public ChatMsgPanelTopItemsFixture,
                      public ::testing::WithParamInterface<PinnedFitRow> {};

TEST_P(PinnedFitTest, FitsTwoLinesAndSizesTheBar) {
  const PinnedFitRow& row = GetParam();
  CChatMsgPanel& panel = NewPanel(kTopPeer);
  auto* area = panel.FindSubControl(u"pin_content_area");
  auto* edit = dynamic_cast<DuiLib::CRichEditUI*>(panel.FindSubControl(u"pin_richedit"));
  ASSERT_NE(area, nullptr);
  ASSERT_NE(edit, nullptr);
  // The chat has no pin, so its first layout hides the bar: shown again at the header's
  // width, it keeps its place through the next one.
  panel.SetPos(RECT{0, 0, row.panelWidth, 600}, false);
  area->SetVisible(true);
  edit->SetVisible(true);
  area->SetFixedWidth(panel.FindSubControl(u"chat_options_bar")->GetWidth() - 18);
  panel.SetPos(RECT{0, 0, row.panelWidth, 600}, false);
  if (row.editWidth) edit->SetPos(RECT{0, 0, row.editWidth, 40}, false);
  ASSERT_GT(edit->GetWidth(), 0);
  ChatMsgPanelTestApi::SetPinnedTexts(panel, row.fileName, row.text);
  edit->SetText(row.text);

  panel.FitPinnedText();
  panel.FitPinnedBar();

  EXPECT_EQ(TopU8(Vrel::CStringW(edit->GetText().GetData())),
            TopU8(row.shown ? row.shown : row.text));
  const RECT inset = edit->GetInset();
  EXPECT_EQ(edit->GetFixedHeight() - inset.top - inset.bottom, row.textHeight);
  EXPECT_EQ(edit->GetMaxHeight(), edit->GetFixedHeight());
  EXPECT_EQ(area->GetFixedWidth(), panel.FindSubControl(u"chat_options_bar")->GetWidth() - 18);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PinnedFitTest,
    ::testing::Values(
        PinnedFitRow{"OneLine", 600, 0, u"", u"Short note", 18, nullptr},
        PinnedFitRow{"TwoLines", 600, 0, u"", u"first\nsecond", 36, nullptr},
        PinnedFitRow{"AFileWithAOneLineName", 600, 0, u"report.pdf", u"report.pdf", 36, nullptr},
        PinnedFitRow{"ThreeLinesShowTheStartOfTheSecond", 600, 0, u"", u"one\ntwo\nthree", 36,
                     u"one\ntwo..."},
        PinnedFitRow{"AWrappingSecondLineLosesSevenUnitsAndNoHalfCharacter", 120, 3000, u"",
                     u"one\ntwo is a long line \U0001F600abc\nthree", 36,
                     u"one\ntwo is a long line ..."},
        PinnedFitRow{"SevenUnitsOrFewerAreNotCut", 120, 3000, u"", u"one\nab c\nthree", 36,
                     u"one\nab c..."},
        PinnedFitRow{"AFileCutsItsLinesByFourUnits", 600, 0, u"quarterly-report.pdf",
                     u"quarterly\nnotes here\nend", 36, u"quart...\nnotes h..."},
        PinnedFitRow{"AFileCutNeverSplitsAPair", 600, 0, u"ab\U0001F600abc-long-name.txt",
                     u"ab\U0001F600abc\nx\ny", 36, u"ab...\nx\n"},
        PinnedFitRow{"FourUnitsOrFewerAreNotCut", 600, 0, u"abcdefgh.txt", u"abcd\nxy\nz", 36,
                     u"abcd\nxy\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChatMsgPanelTopItemsFixture, AHiddenPinnedBarIsLeftAsItIs) {
  CChatMsgPanel& panel = NewPanel(kTopPeer);
  auto* edit = dynamic_cast<DuiLib::CRichEditUI*>(panel.FindSubControl(u"pin_richedit"));
  ASSERT_NE(edit, nullptr);
  panel.SetPos(RECT{0, 0, 600, 600}, false);
  const int height = edit->GetFixedHeight();
  ChatMsgPanelTestApi::SetPinnedTexts(panel, u"", u"one\ntwo\nthree");
  edit->SetText(u"one\ntwo\nthree");
  panel.FitPinnedText();
  panel.FitPinnedBar();
  EXPECT_EQ(TopU8(Vrel::CStringW(edit->GetText().GetData())), "one\ntwo\nthree");
  EXPECT_EQ(edit->GetFixedHeight(), height);
}
}  // namespace
