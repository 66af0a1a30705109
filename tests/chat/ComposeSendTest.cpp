// What the compose box of an open chat hands the send operations: the attachment tiles as
// ranges and a message type, style and mention ranges moved back once a part of the text
// went out, mentions cut to a message's text, emoji objects as emoji spans, and the end of
// the typing notice.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "chat/ChatUIManager.h"
#include "ChatInputBoxHelperTestApi.h"
#include "chat/input/ChatInputBoxHelper.h"
#include "chat/input/InputItemBase.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatMessageInfo.h"
#include "duilib/ContainerUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "emoji/EmojiHelper.h"
#include "emoji/EmojiItem.h"
#include "emoji/IEmojiItem.h"
#include "MessagePanelFixture.h"
#include "testing/Desktop.h"

namespace {

// An attachment tile with the size and picture size of a file the test does not write.
class ComposeSendTile : public CInputItemBase {
 public:
  ComposeSendTile(int kind, const Vrel::CStringW& path, UINT size, SIZE picture)
      : m_picture(picture) {
    SetKind(kind);
    SetLocalPath(path);
    m_size = size;
  }
  SIZE GetImageSize() override { return m_picture; }

 private:
  SIZE m_picture;
};

using ComposeBounds = std::vector<std::pair<int32_t, int32_t>>;

ComposeBounds ComposeBoundsOf(const std::vector<FontStyleRange>& ranges) {
  ComposeBounds out;
  for (const FontStyleRange& range : ranges) out.emplace_back(range.rangeStart, range.rangeEnd);
  return out;
}

FontStyleRange ComposeRange(int32_t start, int32_t end) {
  FontStyleRange range;
  SetStyleRangeBounds(range, start, end);
  return range;
}

class ComposeSendTest : public pt::test::MessagePanelFixture {
 protected:
  void SetUp() override {
    MessagePanelFixture::SetUp();
    if (HasFatalFailure()) return;
    panel = Open(u"alex@sim.local");
    ASSERT_NE(panel, nullptr);
    helper = &panel->GetInputBoxHelper();
    ASSERT_TRUE(helper->IsAttached());
    handler = CChatInputBoxHelperTestApi::GetInputHandler(*helper);
    files = helper->GetFilesContainer();
    ASSERT_NE(files, nullptr);
    // Long enough for every range below: the handler keeps no mention outside its text.
    CChatInputBoxHelperTestApi::GetEdit(*helper)->SetText(std::u16string(40, u'x').c_str());
    Pump();
  }

  CChatMsgPanel* panel = nullptr;
  CChatInputBoxHelper* helper = nullptr;
  ISessionEditInputHandler* handler = nullptr;
  DuiLib::CContainerUI* files = nullptr;
};

TEST_F(ComposeSendTest, AttachmentsBecomeRangesPastTheTextAndSetTheMessageType) {
  struct Tile {
    int kind;
    const char16_t* path;
  };
  struct Row {
    const char* name;
    const char16_t* text;
    std::vector<Tile> tiles;
    UINT type;
    std::vector<std::pair<int64_t, ComposeBounds>> masks;
  } rows[] = {
      {"text and a picture", u"hello", {{2, u"C:\\p\\a.png"}}, 17, {{0x800000, {{5, 5}}}}},
      {"a lone PNG", u"", {{2, u"C:\\p\\a.png"}}, 5, {{0x800000, {{0, 0}}}}},
      {"a lone JPEG", u"", {{1, u"C:\\p\\a.jpg"}}, 1, {{0x100000, {{0, 0}}}}},
      {"a lone GIF", u"", {{3, u"C:\\p\\a.gif"}}, 6, {{0x1000000, {{0, 0}}}}},
      {"a lone file", u"", {{5, u"C:\\p\\r.pdf"}}, 10, {{0x2000000, {{0, 0}}}}},
      {"two files",
       u"",
       {{5, u"C:\\p\\r.pdf"}, {5, u"C:\\p\\s.pdf"}},
       17,
       {{0x2000000, {{0, 0}, {1, 1}}}}},
      {"an inline JPG", u"", {{8, u"C:\\p.d\\A.JPG"}}, 5, {{0x20100000, {{0, 0}}}}},
      {"an inline JPEG", u"", {{8, u"C:\\p\\a.Jpeg"}}, 5, {{0x20100000, {{0, 0}}}}},
      {"an inline PNG", u"", {{8, u"C:\\p.jpg\\a.PNG"}}, 5, {{0x20800000, {{0, 0}}}}},
      // A tile of a kind that does not travel keeps its place among the others.
      {"an unknown kind",
       u"ab",
       {{7, u"C:\\p\\x"}, {3, u"C:\\p\\g.gif"}},
       17,
       {{0x1000000, {{3, 3}}}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    files->RemoveAll();
    files->SetVisible(true);
    for (const Tile& tile : row.tiles) files->Add(new ComposeSendTile(tile.kind, tile.path, 0, {}));
    ChatMessageInfo record;
    record.bodyText = row.text;
    helper->AddAttachmentsToMessage(record);
    EXPECT_EQ(record.kind, row.type);
    ASSERT_EQ(record.styleRanges.size(), row.masks.size());
    for (const auto& [mask, bounds] : row.masks)
      EXPECT_EQ(ComposeBoundsOf(record.styleRanges[mask]), bounds);
  }
}

TEST_F(ComposeSendTest, AnAttachmentRangeCarriesTheTilesFileAndPicture) {
  files->SetVisible(true);
  files->Add(new ComposeSendTile(2, u"C:\\p\\a.png", 4096, {640, 480}));
  ChatMessageInfo record;
  record.bodyText = u"hi";
  // A mask the text already has keeps its ranges.
  record.styleRanges[0x800000].push_back(ComposeRange(0, 1));
  helper->AddAttachmentsToMessage(record);
  const std::vector<FontStyleRange>& ranges = record.styleRanges[0x800000];
  ASSERT_EQ(ranges.size(), 2u);
  const FontStyleRange& range = ranges[1];
  EXPECT_EQ(range.rangeStart, 2);
  EXPECT_EQ(range.rangeEnd, 2);
  EXPECT_EQ(range.rangeTextA, u"");
  EXPECT_EQ(range.rangeTextB, u"C:\\p\\a.png");
  EXPECT_EQ(range.numbers[2], 4096u);
  EXPECT_EQ(range.numbers[3], 640u);
  EXPECT_EQ(range.numbers[4], 480u);
  EXPECT_EQ(range.rangeStateA, 1);
  EXPECT_EQ(range.rangeStateB, 0);

  // A hidden list, or no list at all, puts nothing into the message.
  files->SetVisible(false);
  ChatMessageInfo untouched;
  untouched.kind = 3;
  helper->AddAttachmentsToMessage(untouched);
  EXPECT_EQ(untouched.kind, 3u);
  EXPECT_TRUE(untouched.styleRanges.empty());
  CChatInputBoxHelper unbound;
  unbound.AddAttachmentsToMessage(untouched);
  EXPECT_TRUE(untouched.styleRanges.empty());
  EXPECT_EQ(unbound.GetAttachmentMessageType(), 0);
}

TEST_F(ComposeSendTest, StyleRangesBehindThePositionMoveBack) {
  struct Row {
    int count;
    ComposeBounds before;
    ComposeBounds after;
  } rows[] = {
      {3, {{4, 8}, {8, 12}, {10, 12}, {12, 15}}, {{4, 8}, {8, 12}, {7, 9}, {9, 12}}},
      // Moved before the text's start: the range goes, the ranges after it still move.
      {12, {{2, 5}, {10, 20}, {11, 12}, {25, 30}}, {{2, 5}, {13, 18}}},
      // Moved down to one character: the range goes; one that ends at the position stays.
      {3, {{10, 10}, {12, 12}, {12, 13}}, {{10, 10}, {9, 10}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.count);
    FontStyleRangeMap map;
    for (const auto& [start, end] : row.before) {
      map[kFontStyleBold].push_back(ComposeRange(start, end));
      map[kFontStyleItalic].push_back(ComposeRange(start, end));
    }
    CChatInputBoxHelper::ShiftFontStyleRanges(map, row.count, 10);
    EXPECT_EQ(ComposeBoundsOf(map[kFontStyleBold]), row.after);
    EXPECT_EQ(ComposeBoundsOf(map[kFontStyleItalic]), row.after);
  }
}

TEST_F(ComposeSendTest, MentionsBehindThePositionMoveOnceAndCutOnesGo) {
  const std::vector<MentionRangeInfo> before = {
      {u"a", 2, 5, 1},  {u"b", 8, 12, 1},  {u"c", 12, 15, 1},
      {u"d", 9, 11, 1}, {u"e", 16, 18, 3}, {u"f", 20, 21, 1},
  };
  std::vector<MentionRangeInfo> after = before;
  CChatInputBoxHelper::ShiftMentionRanges(after, 3, 10);
  ComposeBounds bounds;
  for (const MentionRangeInfo& mention : after) bounds.emplace_back(mention.start, mention.end);
  EXPECT_EQ(bounds, (ComposeBounds{{2, 5}, {9, 12}, {13, 15}, {17, 18}}));
  ASSERT_EQ(after.size(), 4u);
  EXPECT_EQ(after[2].id, u"e");
  EXPECT_EQ(after[2].kind, 3);

  // Moved before the text's start: the mention goes.
  CChatInputBoxHelper::ShiftMentionRanges(after, 14, 10);
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[0].id, u"a");
  EXPECT_EQ(after[1].id, u"f");
  EXPECT_EQ(after[1].start, 3);
  EXPECT_EQ(after[1].end, 4);
}

TEST_F(ComposeSendTest, MentionsOutsideAMessagesTextAreDropped) {
  std::vector<MentionRangeInfo> mentions = {
      {u"in", 0, 4, 1},   {u"at-end", 1, 5, 1}, {u"before", -1, 2, 1},
      {u"past", 5, 6, 1}, {u"last", 4, 4, 1},
  };
  CChatInputBoxHelper::DropMentionsOutsideText(u"hello", mentions);
  ASSERT_EQ(mentions.size(), 2u);
  EXPECT_EQ(mentions[0].id, u"in");
  EXPECT_EQ(mentions[1].id, u"last");
}

TEST_F(ComposeSendTest, EmojiObjectsWithinTheTextBecomeEmojiSpans) {
  CEmojiHelper* emoji = GetChatUIManager()->GetEmojiHelper();
  ASSERT_NE(emoji, nullptr);
  IEmojiItem* smile = emoji->GetEmojiItem(0, 3);
  ASSERT_NE(smile, nullptr);
  Vrel::CStringW smileText;
  ASSERT_TRUE(emoji->GetBuiltinEmojiText(3, smileText));
  const Vrel::CStringW text = u"ab" + smileText + u"c";
  const int32_t end = 2 + smileText.GetLength();
  const auto place = [&](UINT id, UINT type, UINT_PTR value, int32_t start, int32_t stop) {
    handler->AddEmojiObject(id, value, type);
    handler->UpdateEmojiObject({id, type, value, start, stop});
  };
  place(1, CEmojiItem::kTypeBuiltin, 3, 2, end);
  place(2, CEmojiItem::kTypeBuiltin, 3, end, text.GetLength() + 1);  // past the text
  place(3, CEmojiItem::kTypeCatalogue, 0, 0, 1);                     // in no emoji set
  place(4, CEmojiItem::kTypeBuiltin, 999, 0, 1);                     // no such emoji
  std::vector<MessageSpanInfo> spans(1);
  helper->CollectEmojiObjects({1, 2, 3, 4, 77}, spans, text);
  ASSERT_EQ(spans.size(), 1u);
  EXPECT_EQ(spans[0].start, 2u);
  EXPECT_EQ(spans[0].end, static_cast<UINT>(end));
  EXPECT_EQ(spans[0].styleKind, 0u);
  EXPECT_EQ(spans[0].styleValue, 3u);
  EXPECT_EQ(spans[0].textA, smileText);
  EXPECT_EQ(spans[0].textB, smile->GetImageName());

  // Without an input handler the vector is only emptied.
  CChatInputBoxHelper unbound;
  unbound.CollectEmojiObjects({1}, spans, text);
  EXPECT_TRUE(spans.empty());
}

TEST_F(ComposeSendTest, ASentMessageEndsTheTypingNotice) {
  CInputBoxTypingRecorder recorder;
  panel->GetManager()->AddNotifier(&recorder);
  CChatInputBoxHelperTestApi::GetEdit(*helper)->SetFocus();
  pt::testing::TypeText(panel->GetManager()->GetPaintWindow(), u"a");
  Pump();
  ASSERT_TRUE(CChatInputBoxHelperTestApi::TypingArmed(*helper));
  recorder.states.clear();
  helper->StopTypingNotice();
  EXPECT_FALSE(CChatInputBoxHelperTestApi::TypingArmed(*helper));
  // The panel hears it after the current message.
  EXPECT_TRUE(recorder.states.empty());
  Pump();
  EXPECT_EQ(recorder.states, (std::vector<int>{0}));
  panel->GetManager()->RemoveNotifier(&recorder);
}

}  // namespace
