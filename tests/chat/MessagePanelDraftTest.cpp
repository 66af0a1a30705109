// The compose text of an open chat as its draft: the draft's style items built from the box
// (font styles fitted to the trimmed text, one record per attachment), the box's reaction to
// its changes, the draft saved with the session when the module quits and put back when the
// chat first shows, the lookup of list items, the sends held for a new chat, a scale change
// of a hidden panel, and the add-new-line shortcut.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MessagePanelFixture.h"
#include "chat/input/ChatInputBoxHelper.h"
#include "chat/input/FontStyleRanges.h"
#include "chat/input/InputItemBase.h"
#include "chat/input/SessionEditInputHandler.h"
#include "chat/services/ChatDataManager.h"
#include "controls/ListUIEx.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "mainframe/MainFrameDataModel.h"
#include "module/NotificationIds.h"
#include "module/ShortcutMgr.h"
#include "sim/SimHost.h"
#include "sim/messenger/SimSession.h"
#include "support/platform/PictureFixtures.h"
#include "testing/Desktop.h"
#include "testing/ImageFiles.h"
#include "vadorar/Time.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "support/chat/ChatMsgPanelTestApi.h"

namespace {

constexpr char16_t kDraftPeer[] = u"alex@sim.local";
constexpr char16_t kDraftOther[] = u"rui@sim.local";
constexpr WORD kDraftAddNewLineShortcut = 257;

class MessagePanelDraftTest : public pt::test::MessagePanelFixture {
 protected:
  CChatMsgPanel* OpenChat(const char16_t* id) {
    page = OpenPage(id);
    CChatMsgPanel* panel = page ? page->GetPanel() : nullptr;
    if (!panel || !panel->GetInput()) return nullptr;
    panel->GetInput()->SetFocus();
    Pump();
    return panel;
  }
  void Type(CChatMsgPanel* panel, const std::u16string& text) {
    pt::testing::TypeText(panel->GetManager()->GetPaintWindow(), text);
    Pump();
  }
  std::string Native(const std::string& name) const { return DataRootPath() + "/" + name; }
  Vrel::CStringW Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    EXPECT_TRUE(pt::testing::WriteBytes(Native(name), bytes));
    return Vrel::CStringW(pt::FromNativePath(Native(name)));
  }
  Vrel::CStringW WritePng(const std::string& name) { return Write(name, pt::test::SolidPng(4, 4)); }
  Vrel::CStringW WriteText(const std::string& name) {
    return Write(name, std::vector<uint8_t>(40, 'x'));
  }
  static void Attach(CChatMsgPanel* panel, const Vrel::CStringW& path, int inlineFlag = 0) {
    CChatInputBoxHelper& helper = panel->GetInputBoxHelper();
    helper.AddFileItem(path, helper.GetSessionId(), Vrel::CStringW(), Vrel::CStringW(), inlineFlag,
                       0, 0, 1);
  }
  static int TileCount(CChatMsgPanel* panel) {
    DuiLib::CContainerUI* files = panel->GetInputBoxHelper().GetFilesContainer();
    return files ? files->GetCount() : 0;
  }
  sim::SimSession* Session(const char16_t* id) {
    return dynamic_cast<sim::SimSession*>(Host().Messenger().GetSessionById(id));
  }
  size_t CallsNamed(const std::string& name) {
    size_t count = 0;
    for (const std::string& line : Host().Messenger().Calls().Lines())
      if (line.rfind(name + "(", 0) == 0) ++count;
    return count;
  }

  CChatMsgController* page = nullptr;
};

TEST_F(MessagePanelDraftTest, AttachmentsBecomeRecordsPastTheUntrimmedText) {
  CChatMsgPanel* panel = OpenChat(kDraftPeer);
  ASSERT_NE(panel, nullptr);
  Attach(panel, WritePng("shot.png"));
  Attach(panel, WriteText("notes.pdf"));
  ASSERT_EQ(TileCount(panel), 2);

  ns_kavo_messager::StyleRangeMap items;
  panel->BuildComposeStyleItems(u"hi ", items);
  struct Row {
    int64_t kind;
    int32_t position;
    const char* file;
  } rows[] = {{0x800000, 3, "shot.png"}, {0x2000000, 4, "notes.pdf"}};
  ASSERT_EQ(items.size(), 2u);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.file);
    ASSERT_EQ(items.count(row.kind), 1u);
    ASSERT_EQ(items[row.kind].size(), 1u);
    const FontStyleRange& record = items[row.kind][0];
    EXPECT_EQ(record.rangeStart, row.position);
    EXPECT_EQ(record.rangeEnd, row.position);
    EXPECT_TRUE(record.rangeTextA.empty());
    EXPECT_TRUE(pt::Utf16ToUtf8(record.rangeTextB).ends_with(row.file));
  }
  EXPECT_EQ(items[0x800000][0].numbers[3], 4u) << "a picture's width";
  EXPECT_EQ(items[0x2000000][0].numbers[2], 40u) << "a file's size";
}

TEST_F(MessagePanelDraftTest, AnInlinePictureIsKeptUnderItsExtensionsKind) {
  struct Row {
    const char* name;
    std::string file;
    int64_t kind;
  } rows[] = {
      {"JPEG in capitals", "SHOT.JPG", 0x20100000},
      {"jpeg", "scan.jpeg", 0x20100000},
      {"png", "shot.png", 0x20800000},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CChatMsgPanel* panel = OpenChat(kDraftPeer);
    ASSERT_NE(panel, nullptr);
    panel->GetInputBoxHelper().ClearAttachments();
    Attach(panel, WritePng(row.file), 1);
    ASSERT_EQ(TileCount(panel), 1);
    auto* tile =
        dynamic_cast<CInputItemBase*>(panel->GetInputBoxHelper().GetFilesContainer()->GetItemAt(0));
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->GetKind(), kInputItemInlinePicture);
    ns_kavo_messager::StyleRangeMap items;
    panel->BuildComposeStyleItems(u"", items);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items.begin()->first, row.kind);
    EXPECT_EQ(items.begin()->second[0].rangeStart, 0);
  }
}

TEST_F(MessagePanelDraftTest, ABoldRangeIsFittedToTheTrimmedText) {
  CChatMsgPanel* panel = OpenChat(kDraftPeer);
  ASSERT_NE(panel, nullptr);
  const Vrel::CStringW text = u"  hi there  ";  // the words are 2 to 9, inclusive ends
  FontStyleRangeMap bold;
  FontStyleRange range;
  SetStyleRangeBounds(range, 2, 9);
  bold[kFontStyleBold].push_back(range);
  panel->GetInputHandler()->SetStyleRanges(bold);

  ns_kavo_messager::StyleRangeMap items;
  panel->BuildComposeStyleItems(text, items);
  EXPECT_EQ(text, u"  hi there  ") << "the caller's text stays";
  ASSERT_EQ(items.count(FontStyleKindMask(kFontStyleBold)), 1u);
  const auto& ranges = items[FontStyleKindMask(kFontStyleBold)];
  ASSERT_EQ(ranges.size(), 1u);
  EXPECT_EQ(ranges[0].rangeStart, 0);
  EXPECT_LE(ranges[0].rangeEnd, 8) << "within \"hi there\"";
  EXPECT_GE(ranges[0].rangeEnd, 7);
}

TEST_F(MessagePanelDraftTest, AnEmptyStyleMapChangesNeitherStylesNorAttachments) {
  CChatMsgPanel* panel = OpenChat(kDraftPeer);
  ASSERT_NE(panel, nullptr);
  Attach(panel, WriteText("notes.pdf"));
  ns_kavo_messager::StyleRangeMap items;
  // An empty map changes neither styles nor attachments.
  panel->ApplyStyleItemsToCompose(items);
  EXPECT_EQ(TileCount(panel), 1);
  panel->BuildComposeStyleItems(u"", items);
  EXPECT_EQ(items.size(), 1u);
}

TEST_F(MessagePanelDraftTest, AnEmptiedBoxDropsItsMentionsAndStylesAndKeepsItsTime) {
  struct Row {
    const char* name;
    std::u16string typed;
    bool attachment;
    bool timeRenewed;
  } rows[] = {
      {"spaces only", u"   ", false, false},
      {"a word", u"hi", false, true},
      {"spaces with an attachment left", u"  ", true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CChatMsgPanel* panel = OpenChat(kDraftPeer);
    ASSERT_NE(panel, nullptr);
    panel->GetInput()->SetText(u"");
    panel->GetInputBoxHelper().ClearAttachments();
    if (row.attachment) Attach(panel, WriteText("left.pdf"));
    Pump();
    FontStyleRangeMap bold;
    FontStyleRange range;
    SetStyleRangeBounds(range, 0, 1);
    bold[kFontStyleBold].push_back(range);
    panel->GetInputHandler()->SetStyleRanges(bold);
    panel->SetLastEditTime(0);
    Advance(1000);

    Type(panel, row.typed);
    FontStyleRangeMap kept;
    panel->GetInputHandler()->GetStyleRanges(kept);
    EXPECT_EQ(kept.empty(), !row.typed.starts_with(u"h")) << "styles cleared when empty";
    if (row.timeRenewed) EXPECT_EQ(panel->GetLastEditTime(), Vrel::Time::MM_Svr_Now());
    else EXPECT_EQ(panel->GetLastEditTime(), 0);
  }
}

TEST_F(MessagePanelDraftTest, TheDraftIsSavedOnQuitAndPutBackAtTheFirstActivation) {
  CChatMsgPanel* panel = OpenChat(kDraftPeer);
  ASSERT_NE(panel, nullptr);
  Type(panel, u"see you ");
  Attach(panel, WriteText("agenda.pdf"));
  const int64_t editTime = panel->GetLastEditTime();
  ASSERT_GT(editTime, 0);
  page->OnNotify(kNotifyQuitting, 0, 0);
  ns_kavo_messager::ChatDraftRecord saved;
  ASSERT_TRUE(Session(kDraftPeer)->GetDraft(saved));
  EXPECT_EQ(saved.text, u"see you") << "trimmed";
  EXPECT_EQ(saved.draftTime, Vrel::Time::ToTimeT(editTime));
  ASSERT_EQ(saved.styleItems.count(0x2000000), 1u);
  EXPECT_EQ(saved.styleItems[0x2000000][0].rangeStart, 8) << "past the untrimmed text";

  // Another chat's page shows the draft its session keeps, with the draft's own time.
  sim::SimSession* other = Session(kDraftOther);
  ASSERT_NE(other, nullptr);
  saved.draftTime = 0;
  other->SetDraft(saved);
  other->SetDraftTime(1234);
  CChatMsgPanel* restored = OpenChat(kDraftOther);
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(std::u16string(restored->GetInput()->GetText().GetData()), u"see you");
  EXPECT_EQ(TileCount(restored), 1);
  EXPECT_EQ(restored->GetLastEditTime(), 1234 * INT64_C(1000000));
  ns_kavo_messager::ChatDraftRecord left;
  EXPECT_FALSE(other->GetDraft(left)) << "the draft moved into the box";
  EXPECT_EQ(other->GetDraftTime(), 0);
}

TEST_F(MessagePanelDraftTest, ItemsAreLookedUpOnlyInTheListsOfThePanel) {
  CChatMsgPanel* panel = OpenChat(kDraftPeer);
  ASSERT_NE(panel, nullptr);
  CListUIEx* list = panel->GetMessageList();
  ASSERT_NE(list, nullptr);
  ASSERT_GT(list->GetCount(), 0);
  const Vrel::CStringW id = panel->GetLastMessageId();
  ASSERT_FALSE(id.IsEmpty());
  CListUIEx foreign;
  EXPECT_EQ(panel->FindMessageItem(id, &foreign), nullptr);
  EXPECT_FALSE(panel->IsContextListShown());
  CMessageItemBase* item = panel->FindMessageItem(id);
  ASSERT_NE(item, nullptr) << "a hidden context list leaves the main list";
  EXPECT_EQ(item, panel->FindMessageItem(id, list));
}

TEST_F(MessagePanelDraftTest, HeldSendsGoOutOnceWhenTheChatExists) {
  CChatMsgPanel* panel = OpenChat(kDraftPeer);
  ASSERT_NE(panel, nullptr);
  const Vrel::CStringW snippet = WriteText("snippet.zip");
  page->SetNewChatMode(true);
  panel->SendSnippetWhenReady(snippet);
  panel->SendTextWhenReady(u"hello there", 1);
  EXPECT_EQ(ChatMsgPanelTestApi::GetPendingSnippet(*panel), snippet);
  EXPECT_EQ(panel->GetPendingText(), u"hello there");
  page->SetNewChatMode(false);
  const size_t before = CallsNamed("SendChatMessage");

  panel->SetSession(kDraftPeer);
  EXPECT_EQ(CallsNamed("SendChatMessage"), before + 1) << "only the snippet";
  EXPECT_TRUE(ChatMsgPanelTestApi::GetPendingSnippet(*panel).IsEmpty());
  EXPECT_TRUE(panel->GetPendingText().IsEmpty());
  panel->SetSession(kDraftPeer);
  EXPECT_EQ(CallsNamed("SendChatMessage"), before + 1) << "nothing twice";
}

TEST_F(MessagePanelDraftTest, AScaleChangeOfAHiddenPanelWaitsUntilItShows) {
  CChatMsgPanel* panel = OpenChat(kDraftPeer);
  ASSERT_NE(panel, nullptr);
  CChatDataManager* data = GetChatDataManager();
  ASSERT_NE(data, nullptr);
  const int height = ChatMsgPanelTestApi::GetInputHeight(*panel);
  panel->SetVisible(false);
  panel->ReLayout(100, 150);
  EXPECT_TRUE(data->IsPending(kDraftPeer, 4));
  EXPECT_EQ(ChatMsgPanelTestApi::GetInputHeight(*panel), height * 3 / 2);
  panel->SetVisible(true);
  data->ClearPending(kDraftPeer, 4);
  panel->ReLayout(150, 100);
  EXPECT_FALSE(data->IsPending(kDraftPeer, 4));
  EXPECT_EQ(ChatMsgPanelTestApi::GetInputHeight(*panel), height);
}

TEST_F(MessagePanelDraftTest, TheAddNewLineShortcutBreaksTheComposeLineOnlyWithItsFocus) {
  CChatMsgPanel* panel = OpenChat(kDraftPeer);
  ASSERT_NE(panel, nullptr);
  GetMainFrameDataModel()->SetPage(IPTMainFrameDataModel::kChatPage);
  Type(panel, u"ab");
  struct Row {
    const char* name;
    bool composeFocused;
    std::u16string text;
  } rows[] = {{"focus in the box", true, u"ab\r\n"}, {"focus on the list", false, u"ab\r\n"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.composeFocused) panel->GetInput()->SetFocus();
    else panel->GetMessageList()->SetFocus();
    Pump();
    CAcceleratorAcion::GetInstance()->OnShortcutCommand(kDraftAddNewLineShortcut);
    Pump();
    std::u16string text(panel->GetInput()->GetText().GetData());
    // The rich edit keeps a paragraph break as one character.
    if (text.ends_with(u"\r") && !text.ends_with(u"\r\n")) text += u"\n";
    EXPECT_EQ(text, row.text);
  }
}

}  // namespace
