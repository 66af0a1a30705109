// The file cards of a text-and-files row in Open Studio: the display state each backend
// state gives with its badge, texts and buttons, what a click asks of the view, the name's
// lines and tooltip, the size line on a narrow card, and whether the content may be opened.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MessagePanelFixture.h"
#include "chat/ResourceIds.h"
#include "chat/items/ChatFileItem.h"
#include "chat/items/TextAndFileMsgItemUI.h"
#include "chat/services/SaveFileHelpers.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "module/ResourceText.h"
#include "sim/SimScript.h"
#include "sim/messenger/SimMessage.h"
#include "sim/messenger/SimMessenger.h"
#include "support/chat/TextAndFileMsgItemTestApi.h"
#include "support/module/ChatFileItemTestApi.h"
#include "testing/Drawing.h"

namespace {

constexpr const WCHAR* kCardStudio = u"open-studio@groups.sim.local";
constexpr int kFileMask = 0x2000000;

struct Attachment {
  int key;
  const char* name;
  unsigned size;
  int state;
  int reason;
  bool downloaded;
  const char* fileId;
};

// The user's own message: a file on disk and on the server that the backend reports with a
// failure reason. Kim's message: a paused download, one the backend counts as done but not
// on disk, one coming in, one on disk that the store holds.
const Attachment kOwn[] = {{.key = 10,
                            .name = "report.pdf",
                            .size = 2048,
                            .state = 0,
                            .reason = 24,
                            .downloaded = true,
                            .fileId = ""}};
const Attachment kReceived[] = {
    {.key = 20,
     .name = "archive.zip",
     .size = 4096,
     .state = 12,
     .reason = 0,
     .downloaded = false,
     .fileId = ""},
    {.key = 30,
     .name = "notes.txt",
     .size = 100,
     .state = 13,
     .reason = 0,
     .downloaded = false,
     .fileId = ""},
    {.key = 40,
     .name = "movie.mp4",
     .size = 900000,
     .state = 10,
     .reason = 0,
     .downloaded = false,
     .fileId = ""},
    {.key = 50,
     .name = "budget.xlsx",
     .size = 5000,
     .state = 0,
     .reason = 0,
     .downloaded = true,
     .fileId = "f-budget"},
};

Json::Value CardMessage(const char* id, const char* sender, long long time,
                        const Attachment* attachments, size_t count) {
  Json::Value m;
  m["session"] = "open-studio@groups.sim.local";
  m["id"] = id;
  m["linkedId"] = std::string(id) + "-2";
  m["sender"] = sender;
  m["kind"] = 17;
  m["body"] = "";
  m["time"] = static_cast<Json::Int64>(time);
  Json::Value& ranges = m["styleRanges"][std::to_string(kFileMask)];
  for (size_t i = 0; i < count; ++i) {
    const Attachment& a = attachments[i];
    Json::Value range;
    range["start"] = a.key;
    range["end"] = a.key + 1;
    range["textB"] = a.name;
    range["values"].append(0);
    range["values"].append(0);
    range["values"].append(a.size);
    ranges.append(range);
    Json::Value at;
    at["key"] = a.key;
    at["name"] = a.name;
    at["size"] = a.size;
    at["state"] = a.state;
    at["reason"] = a.reason;
    at["downloaded"] = a.downloaded;
    if (a.downloaded) at["localPath"] = std::string("C:\\files\\") + a.name;
    if (*a.fileId) at["fileId"] = a.fileId;
    m["attachments"].append(at);
  }
  return m;
}

// What the view was asked: file commands and menus.
class RecordingSink : public IFileTransferItemSink {
 public:
  void OnFileAction(const Vrel::CStringW&, const Vrel::CStringW&, int64_t key,
                    int32_t code) override {
    actions.push_back({key, code});
  }
  bool ResetContextMenu() override { return true; }
  bool ShowAttachmentMenu(CMsgContainerElementBase*, const Vrel::CStringW&, int mode,
                          CMsgContainerElementBase*, int) override {
    menus.push_back(mode);
    return false;
  }
  std::vector<std::pair<int64_t, int>> actions;
  std::vector<int> menus;
};

class ChatFileCardTest : public pt::test::MessagePanelFixture {
 protected:
  bool EditDataSet(Json::Value& root) override {
    const std::string me = root["user"]["jid"].asString();
    // The messenger can't pause and resume transfers here.
    root["messenger"]["fileResume"] = false;
    root["messages"].append(CardMessage("os-own", me.c_str(), 1700000400000000, kOwn, 1));
    root["messages"].append(
        CardMessage("os-recv", "kim@sim.local", 1700000410000000, kReceived, 4));
    Json::Value file;
    file["id"] = "f-budget";
    file["name"] = "budget.xlsx";
    root["files"].append(file);
    return true;
  }
  void SetUp() override {
    MessagePanelFixture::SetUp();
    if (HasFatalFailure()) return;
    panel = Open(kCardStudio);
    ASSERT_NE(panel, nullptr);
  }
  CTextAndFileMsgItemUI* Row(const WCHAR* id) {
    return dynamic_cast<CTextAndFileMsgItemUI*>(panel->GetListHelper().FindMessageItem(id));
  }
  // The row's own card of the attachment.
  CChatFileItem* CardOf(const WCHAR* messageId, int key) {
    CTextAndFileMsgItemUI* row = Row(messageId);
    DuiLib::CContainerUI* files = row ? TextAndFileMsgItemTestApi::GetFileContainer(*row) : nullptr;
    for (int i = 0; files && i < files->GetCount(); ++i) {
      auto* card = dynamic_cast<CChatFileItem*>(files->GetItemAt(i));
      if (card && card->GetAttachmentKey() == key) return card;
    }
    return nullptr;
  }
  // A card of the attachment that tells a recording view what it is asked, made as the
  // attachment handler makes one.
  std::unique_ptr<CChatFileItem> RecordedCard(const WCHAR* messageId, int key) {
    CChatFileItem* shown = CardOf(messageId, key);
    if (!shown) return nullptr;
    auto card = std::make_unique<CChatFileItem>(shown->GetManager(), nullptr, &sink);
    card->SetKind(CMsgContainerElementBase::kKindFile);
    card->SetSessionId(kCardStudio);
    card->SetMessageId(messageId);
    card->SetStyleItem(shown->GetStyleItem());
    card->SetOwnerItem(Row(messageId));
    card->UpdateFromMessage();
    return card;
  }
  sim::SimAttachment* Backend(const WCHAR* messageId, int key) {
    ns_kavo_messager::IMessengerSession* session = Host().Messenger().GetSessionById(kCardStudio);
    auto* message =
        session ? static_cast<sim::SimMessage*>(session->GetMessageById(messageId)) : nullptr;
    return message ? message->FindAttachment(key) : nullptr;
  }

  CChatMsgPanel* panel = nullptr;
  RecordingSink sink;
};

TEST_F(ChatFileCardTest, EachBackendStateShowsItsStateBadgeAndTexts) {
  const Vrel::CStringW failed = module_res::Text(chat_res::kStringFileSendInterrupted);
  struct Row {
    const char* name;
    const WCHAR* message;
    int key;
    int state;
    int badge;
    const WCHAR* info;  // null: left as it was
    DWORD sizeColor;
    bool progress, cancel;
  } rows[] = {
      {"done with a reason is failed", u"os-own", 10, 4, 4, failed.GetString(), 0xFFE02828, false,
       false},
      {"paused without pause support is not on disk", u"os-recv", 20, 0, 0, nullptr, 0xFF747487,
       false, false},
      {"done but not on disk: state 0, the done badge", u"os-recv", 30, 0, 10, nullptr, 0xFF747487,
       false, false},
      {"downloading", u"os-recv", 40, 9, 9, nullptr, 0xFF747487, true, true},
      {"received on disk", u"os-recv", 50, 10, 10, nullptr, 0xFF747487, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CChatFileItem* card = CardOf(row.message, row.key);
    ASSERT_NE(card, nullptr);
    CChatFileItemTestApi api(card);
    EXPECT_EQ(card->GetTransferState(), row.state);
    ASSERT_NE(api.Badge(), nullptr);
    EXPECT_EQ(api.Badge()->GetState(), row.badge);
    if (row.info) {
      EXPECT_EQ(api.InfoLabel()->GetText(), row.info);
    }
    // The refresh leaves the plain size in the colour the state gave.
    EXPECT_EQ(api.SizeLabel()->GetText(), FormatFileSize(card->GetFileSize()).GetString());
    EXPECT_EQ(api.SizeLabel()->GetTextColor(), row.sizeColor);
    EXPECT_EQ(api.Progress()->IsVisible(), row.progress);
    EXPECT_EQ(api.CancelButton()->IsVisible(), row.cancel);
    EXPECT_FALSE(api.CancelButton()->IsEnabled()) << "the list runs no transfer command yet";
    EXPECT_FALSE(api.PauseButton()->IsVisible()) << "no pause support in the session";
  }
  EXPECT_EQ(CardOf(u"os-recv", 20)->GetDisplayName().View(), u"archive.zip");
}

TEST_F(ChatFileCardTest, AClickAsksForWhatTheStateCallsFor) {
  struct Row {
    const char* name;
    const WCHAR* message;
    int key;
    int command;  // 0: nothing asked
  } rows[] = {
      {"failed: retry", u"os-own", 10, CChatFileItem::kResume},
      {"paused, no pause support: download", u"os-recv", 20, CChatFileItem::kDownload},
      {"done but not on disk: download", u"os-recv", 30, CChatFileItem::kDownload},
      {"downloading: nothing", u"os-recv", 40, 0},
      {"on disk: open", u"os-recv", 50, CChatFileItem::kOpen},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    sink.actions.clear();
    std::unique_ptr<CChatFileItem> card = RecordedCard(row.message, row.key);
    ASSERT_NE(card, nullptr);
    CChatFileItemTestApi(card.get()).Click();
    std::vector<std::pair<int64_t, int>> expected;
    if (row.command) expected.push_back({row.key, row.command});
    EXPECT_EQ(sink.actions, expected);
  }
}

TEST_F(ChatFileCardTest, AClickSendsNothingWhenItsRefreshChangesTheStateOrTheRowFailedToSend) {
  std::unique_ptr<CChatFileItem> card = RecordedCard(u"os-recv", 20);
  ASSERT_NE(card, nullptr);
  ASSERT_EQ(card->GetTransferState(), 0);
  sim::SimAttachment* backend = Backend(u"os-recv", 20);
  ASSERT_NE(backend, nullptr);
  backend->transferState = 10;
  CChatFileItemTestApi(card.get()).Click();
  EXPECT_EQ(card->GetTransferState(), 9);
  EXPECT_TRUE(sink.actions.empty());

  backend->transferState = 0;
  card->UpdateFromMessage();
  CTextAndFileMsgItemUI* row = Row(u"os-recv");
  const int type = row->GetMessageType();
  row->SetMessageType(CMessageItemBase::kMessageTypeSendFailed);
  CChatFileItemTestApi(card.get()).Click();
  row->SetMessageType(type);
  EXPECT_TRUE(sink.actions.empty());
  CChatFileItemTestApi(card.get()).Click();
  EXPECT_EQ(sink.actions, (std::vector<std::pair<int64_t, int>>{{20, CChatFileItem::kDownload}}));
}

// A failed file shows its size in red without a suffix after a refresh; hovering adds the
// retry text and leaving the failure text.
TEST_F(ChatFileCardTest, HoverChangesTheSizeLineByState) {
  const Vrel::CStringW size = FormatFileSize(2048);
  CChatFileItem* failed = CardOf(u"os-own", 10);
  ASSERT_NE(failed, nullptr);
  CChatFileItemTestApi api(failed);
  failed->HoverItem(true);
  EXPECT_EQ(api.SizeLabel()->GetText(),
            (size + u" - " + module_res::Text(chat_res::kStringFileTransferRetry)).GetString());
  EXPECT_TRUE(api.MoreButton()->IsVisible());
  EXPECT_FALSE(api.MoreButton()->IsEnabled()) << "no attachment menu yet";
  failed->HoverItem(false);
  EXPECT_EQ(api.SizeLabel()->GetText(),
            (size + u" - " + module_res::Text(chat_res::kStringFileUploadFailed)).GetString());
  EXPECT_EQ(api.SizeLabel()->GetTextColor(), 0xFFE02828u);
  EXPECT_FALSE(api.MoreButton()->IsVisible());

  CChatFileItem* notOnDisk = CardOf(u"os-recv", 30);
  notOnDisk->HoverItem(true);
  EXPECT_EQ(
      CChatFileItemTestApi(notOnDisk).SizeLabel()->GetText(),
      (FormatFileSize(100) + u" - " + module_res::Text(chat_res::kStringFileDownload)).GetString());
  notOnDisk->HoverItem(false);
}

TEST_F(ChatFileCardTest, ANameOfMoreThanTwoLinesGetsATooltip) {
  pt::testing::ScopedFixedMetrics fixed;
  CChatFileItem* card = CardOf(u"os-recv", 50);
  ASSERT_NE(card, nullptr);
  CChatFileItemTestApi api(card);
  struct Row {
    const char* name;
    const WCHAR* fileName;
    bool twoLines;
    bool tooltip;
  } rows[] = {
      {"one line", u"short.txt", false, false},
      {"two lines", u"quarterly budget review for the studio.xlsx", true, false},
      {"more than two",
       u"quarterly budget review for the studio and the workshop with every team of the "
       u"year.xlsx",
       true, true},
  };
  int oneLine = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    api.SetFileName(row.fileName);
    card->SetCardWidth(300);
    card->ApplyCardLayout();
    EXPECT_EQ(card->GetFixedWidth(), 300);
    EXPECT_EQ(card->GetFixedHeight(), 72);
    const int height = api.NameLabel()->GetFixedHeight();
    if (!row.twoLines) oneLine = height;
    ASSERT_GT(oneLine, 0);
    EXPECT_EQ(height, row.twoLines ? 2 * oneLine : oneLine);
    EXPECT_EQ(api.NameLabel()->GetToolTip().IsEmpty(), !row.tooltip);
    // The name and the status line stand in the middle of the card.
    EXPECT_EQ(api.NameLabel()->GetPadding().top, (72 - 18 - height) / 2);
  }
}

TEST_F(ChatFileCardTest, TheSizeLineGivesWayOnANarrowCardOnlyDuringATransfer) {
  struct Row {
    const char* name;
    int key;
    int width;
    bool shown;
  } rows[] = {
      {"downloading, narrow", 40, 239, false},
      {"downloading, widened again", 40, 240, true},
      {"on disk, narrow", 50, 200, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CChatFileItem* card = CardOf(u"os-recv", row.key);
    ASSERT_NE(card, nullptr);
    CChatFileItemTestApi api(card);
    const RECT at = card->GetPos();
    const int scaled = api.Card()->GetManager()->ToPixel(row.width);
    card->SetPos({at.left, at.top, at.left + scaled, at.top + 72});
    EXPECT_EQ(api.SizeLabel()->IsVisible(), row.shown);
  }
}

TEST_F(ChatFileCardTest, ContentOpensOnlyForAFileTheStoreHoldsWhileNothingBlocksIt) {
  EXPECT_TRUE(CardOf(u"os-recv", 50)->CanOpenContent());
  EXPECT_FALSE(CardOf(u"os-recv", 40)->CanOpenContent()) << "no file of the store";
  // The messenger holding back others' files blocks it.
  Host().Script().SetFileMode(2);
  EXPECT_FALSE(CardOf(u"os-recv", 50)->CanOpenContent());
}

// The card's menu and the more button ask the view for the attachment's menu (mode 0 and
// 1).
TEST_F(ChatFileCardTest, TheCardAndItsMoreButtonAskForTheAttachmentMenu) {
  std::unique_ptr<CChatFileItem> card = RecordedCard(u"os-recv", 50);
  ASSERT_NE(card, nullptr);
  card->DoInit();
  CChatFileItemTestApi api(card.get());
  DuiLib::TNotifyUI menu;
  menu.sType = DUI_MSGTYPE_MENU;
  menu.pSender = api.Card();
  api.Card()->OnNotify(&menu);
  DuiLib::TNotifyUI click;
  click.sType = DUI_MSGTYPE_CLICK;
  click.pSender = api.MoreButton();
  api.MoreButton()->OnNotify(&click);
  EXPECT_EQ(sink.menus, (std::vector<int>{0, 1}));
}

// In the row's container, with the window's focus: Shift+F10 opens the file's menu only
// while the card is selected and focused, and activating it runs the card's action.
TEST_F(ChatFileCardTest, ShiftF10OpensTheMenuOnlyWhenSelectedAndFocusedAndActivateClicks) {
  std::unique_ptr<CChatFileItem> made = RecordedCard(u"os-recv", 50);
  ASSERT_NE(made, nullptr);
  CChatFileItem* card = made.get();
  ASSERT_TRUE(TextAndFileMsgItemTestApi::GetFileContainer(*Row(u"os-recv"))->Add(made.release()));
  DuiLib::TEventUI f10;
  f10.Type = DuiLib::UIEVENT_SYSKEY;
  f10.chKey = VK_F10;
  ::keybd_event(VK_SHIFT, 0, 0, 0);
  Pump();
  card->DoEvent(f10);
  EXPECT_TRUE(sink.menus.empty()) << "neither selected nor focused";
  card->Select(true);
  ASSERT_TRUE(card->IsFocused());
  card->DoEvent(f10);
  ::keybd_event(VK_SHIFT, 0, KEYEVENTF_KEYUP, 0);
  Pump();
  EXPECT_EQ(sink.menus, std::vector<int>{1});

  EXPECT_TRUE(card->Activate());
  EXPECT_EQ(sink.actions, (std::vector<std::pair<int64_t, int>>{{50, CChatFileItem::kOpen}}));
}

}  // namespace
