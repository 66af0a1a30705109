// Emoji codes typed in a window's rich edit after a sign-in, with the real input handler, a
// compose-box helper as its delegate and the chat data manager: the code followed while it is
// typed, the emoji put in place of a known code when a space closes it, and the conversion
// of every code of the text at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chat/ChatUIManager.h"
#include "chat/input/ChatInputBoxHelper.h"
#include "chat/input/SessionEditInputHandler.h"
#include "chat/services/ChatDataManager.h"
#include "emoji/EmojiHelper.h"
#include "support/chat/ComposeEditFixture.h"
#include "support/chat/SessionEditInputEmojiTestApi.h"
#include "support/chat/StateMachineTestApi.h"
#include "support/module/EmojiHelperTestApi.h"
#include "support/platform/SolidBitmap.h"
#include "testing/Desktop.h"
#include "testing/Drawing.h"
#include "win32/Path.h"
#include "win32/Utf.h"

namespace {

class SessionEditInputEmojiCodesTest : public pt::test::ComposeEditFixture {
 protected:
  SessionEditInputEmojiCodesTest() : ComposeEditFixture(&helper) {}
  void SetUp() override {
    ComposeEditFixture::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_NE(emoji, nullptr);
    // The codes these tests type are measured against the built-in short cuts alone: the
    // catalogue the sign-in's emoji pack loaded goes, and with it the loaded state.
    EmojiHelperTestApi::ClearCatalogue(*emoji);
    EmojiHelperTestApi::SetLoaded(*emoji, false);
  }

  void Picture() {
    ASSERT_TRUE(pt::test::InsertSolidPicture(edit, 900, 16, 0xFF3366CC));
    Pump();
  }
  long Caret() const {
    long start = 0, end = 0;
    edit->GetSel(start, end);
    return end;
  }
  // The built-in position of the inline emoji with the id, -1 when the id is none.
  int EmojiPosition(UINT id) {
    EmojiObjectRecord record;
    if (!handler->GetEmojiObject(id, record) || record.type != 2) return -1;
    return int(record.value);
  }

  CChatInputBoxHelper helper;
};

TEST_F(SessionEditInputEmojiCodesTest, AnEmoticonAndASpaceBecomeItsEmoji) {
  Type(u"ok :) ");
  // The emoticon is one inline emoji now; the caret stays after it and the space.
  EXPECT_EQ(Text().size(), 5u);
  EXPECT_EQ(Text().substr(0, 3), u"ok ");
  EXPECT_EQ(Text().substr(4), u" ");
  EXPECT_EQ(Caret(), 5);
  EXPECT_EQ(EmojiPosition(1), 0) << "the smile";
  EXPECT_EQ(StateMachineTestApi::GetCurrentState(*handler), kInputStateDone);
  EXPECT_FALSE(SessionEditInputEmojiTestApi::Provider(*handler)->HasSearched());
  // Typing goes on after the space.
  Type(u"x");
  EXPECT_EQ(Text().substr(4), u" x");
  EXPECT_EQ(Caret(), 6);
}

// The test on the handler's own copy of the text: the last ":" before the caret opens a code
// no longer than the longest known one (":cold_sweat:", 12 units) with no object after it.
TEST_F(SessionEditInputEmojiCodesTest, ACodeIsOpenFromTheLastColonWithinTheLongestCode) {
  struct Row {
    const char* name;
    std::function<void()> act;
    bool open;
  };
  const Row rows[] = {
      {"a colon just typed", [&] { Type(u"hi :"); }, true},
      {"a name being typed", [&] { Type(u":cold_swe"); }, true},
      {"as long as the longest code", [&] { Type(u"a :abcdefghijk"); }, true},
      {"one longer", [&] { Type(u"a :abcdefghijkl"); }, false},
      {"the last colon decides", [&] { Type(u":abcdefghijklmnop:x"); }, true},
      {"no colon", [&] { Type(u"smile"); }, false},
      {"a picture after the colon",
       [&] {
         Type(u":");
         Picture();
         Type(u"x");
       },
       false},
      {"a picture before the colon",
       [&] {
         Picture();
         Type(u":x");
       },
       true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    edit->SetText(u"");
    Pump();
    row.act();
    EXPECT_EQ(SessionEditInputEmojiTestApi::IsEmojiCodeOpen(*handler), row.open);
  }
}

TEST_F(SessionEditInputEmojiCodesTest, ACodeLongerThanAnyKnownOneNeverSearches) {
  Type(u":abcdefghijklmn ");
  EXPECT_FALSE(SessionEditInputEmojiTestApi::Provider(*handler)->HasSearched());
  EXPECT_EQ(Text(), u":abcdefghijklmn ");
  EXPECT_EQ(Caret(), 16);
}

TEST_F(SessionEditInputEmojiCodesTest, APictureBetweenTheColonAndTheCaretLeavesTheCodeClosed) {
  Type(u":");
  Picture();
  Type(u") ");
  EXPECT_FALSE(SessionEditInputEmojiTestApi::Provider(*handler)->HasSearched());
  EXPECT_EQ(Text().size(), 4u);
  EXPECT_EQ(Text().substr(2), u") ");
}

// Both codes go, the later first, so that the earlier one's place still holds; the mention
// after the first code moves back by what it lost.
TEST_F(SessionEditInputEmojiCodesTest, ConvertEmojiCodesReplacesEveryCodeTheLaterFirst) {
  Type(u":D, ");
  handler->InsertMention(u"ann", u"@Ann", 1);
  Type(u" :(");
  ASSERT_EQ(Text(), u":D, @Ann :(");
  ASSERT_EQ(Mentions(), "ann 4-7");
  handler->ConvertEmojiCodes();
  Pump();
  EXPECT_EQ(Text().size(), 9u);
  EXPECT_EQ(Text().substr(1, 7), u", @Ann ");
  EXPECT_EQ(EmojiPosition(1), 5) << "the sad face, inserted first";
  EXPECT_EQ(EmojiPosition(2), 2) << "the laugh";
  EXPECT_EQ(Mentions(), "ann 3-6");
  EXPECT_EQ(StateMachineTestApi::GetCurrentState(*handler), kInputStateDone);
  EXPECT_FALSE(SessionEditInputEmojiTestApi::Provider(*handler)->HasSearched());
}

// A catalogue code whose emoji has no picture file cannot be put in: the code stays as it was
// typed, the caret after the space, and nothing is recorded.
TEST_F(SessionEditInputEmojiCodesTest, ACodeWhoseEmojiCannotBeInsertedStaysAsTyped) {
  // An emoji the installed pack draws no picture of.
  IEmojiItem* nazar = EmojiHelperTestApi::AddCatalogueEmoji(*emoji, "1f9ff", {}, u"nazar");
  EmojiHelperTestApi::AddShortName(*emoji, u":nazar:", nazar);
  EmojiHelperTestApi::SetLoaded(*emoji, true);
  Type(u"so :nazar: ");
  EXPECT_EQ(Text(), u"so :nazar: ");
  EXPECT_EQ(Caret(), 11);
  EmojiObjectRecord record;
  EXPECT_FALSE(handler->GetEmojiObject(1, record));
  EXPECT_EQ(StateMachineTestApi::GetCurrentState(*handler), kInputStateDone);
}

// A match the provider kept from another text names a place where the edit holds no such code:
// nothing there is taken away.
TEST_F(SessionEditInputEmojiCodesTest, AMatchOfAnotherTextLeavesTheEditAlone) {
  SessionEditInputEmojiTestApi::Provider(*handler)->Search({u":D", 0, 1});
  Type(u"xy :) ");
  EXPECT_EQ(Text().substr(0, 3), u"xy ");
  for (UINT id = 1; id <= 2; ++id) EXPECT_NE(EmojiPosition(id), 2) << "no laugh";
}

// The catalogue's shortcode gives the emoji in the tone the user chose, when the catalogue
// holds that variant.
TEST_F(SessionEditInputEmojiCodesTest, ACatalogueCodeIsPutInInTheChosenSkinTone) {
  IEmojiItem* thumbs = EmojiHelperTestApi::AddCatalogueEmoji(*emoji, "1f44d", {}, u"thumbsup");
  IEmojiItem* light = EmojiHelperTestApi::AddCatalogueEmoji(*emoji, "1f44d-1f3fb");
  light->SetDiversity(u"1f3fb");
  thumbs->AddDiversity(light->GetText());
  EmojiHelperTestApi::AddShortName(*emoji, u":thumbsup:", thumbs);
  EmojiHelperTestApi::SetSkinTone(*emoji, u"1f3fb");
  EmojiHelperTestApi::SetLoaded(*emoji, true);
  // The variant's picture, where the catalogue looks for it.
  const std::string png =
      pt::ToNativePath(emoji->GetResourceFolder().View()) + "Emojis/1f44d-1f3fb.png";
  std::filesystem::create_directories(std::filesystem::path(png).parent_path());
  HBITMAP picture = pt::test::SolidBitmap(24, 24, 0xFFE0B080);
  ASSERT_TRUE(pt::testing::WritePng(picture, png));
  DeleteObject(picture);

  Type(u":thumbsup: ");
  EXPECT_EQ(Text().size(), 2u);
  EXPECT_EQ(Caret(), 2);
  EmojiObjectRecord record;
  ASSERT_TRUE(handler->GetEmojiObject(1, record));
  EXPECT_EQ(record.type, 8u);
  EXPECT_EQ(record.value, reinterpret_cast<UINT_PTR>(light));
}

}  // namespace
