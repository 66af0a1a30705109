// Message text in rich edits after a sign-in, with catalogue emojis the test adds: a text
// shown with its emoji as pictures, web links and phone numbers given the link format, and
// positions moved between the message text and the display. Remote text may be anything:
// the passes finish, and the edit's text stays as it was.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "chat/ChatUIManager.h"
#include "chat/input/RichTextMarking.h"
#include "duilib/UIlib.h"
#include "emoji/EmojiHelper.h"
#include "platform/duilib/RichEditTestWindow.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "support/module/EmojiHelperTestApi.h"
#include "support/module/ModuleFixture.h"
#include "vadorar/FileName.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "win32/WinDataObject.h"

namespace rich_text_marking_test {

using DuiLib::CRichEditUI;
using Ranges = std::vector<std::pair<int, int>>;

const std::u16string kGrin = u"\U0001F600";
const std::u16string kSmile = u"\U0001F642";

std::string Narrow(const std::u16string& text) { return pt::Utf16ToUtf8(text); }

class RichTextMarkingTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    Pump();
    CChatUIManager* chat = GetChatUIManager();
    ASSERT_NE(chat, nullptr);
    helper = chat->GetEmojiHelper();
    ASSERT_NE(helper, nullptr);
    grin = EmojiHelperTestApi::AddCatalogueEmoji(*helper, "1f600", {}, u":grinning:");
    smile = EmojiHelperTestApi::AddCatalogueEmoji(*helper, "1f642", {}, u":slightly_smiling:");
    // The sign-in installed the emoji pack; the grin is to have no picture, nor a cached one.
    helper->ReleaseImageCache();
    std::filesystem::remove(pt::ToNativePath(grin->GetImagePath().View()));
    window = std::make_unique<pt::test::CRichEditTestWindow>(
        u"<Window><VerticalLayout><RichEdit name=\"re\" height=\"60\"/></VerticalLayout>"
        u"</Window>");
    hwnd = window->Open();
    ASSERT_NE(hwnd, nullptr);
    edit = window->Find<CRichEditUI>(u"re");
    ASSERT_NE(edit, nullptr);
  }
  void TearDown() override {
    if (hwnd) DestroyWindow(hwnd);
    window.reset();
    ModuleFixture::TearDown();
  }

  // The smile's picture file, where the catalogue looks for it: a 64 x 64 SVG.
  void WriteSmilePicture() {
    const Vrel::CStringW path = smile->GetImagePath();
    const std::string file = pt::ToNativePath(path.View());
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\">"
                           "<circle cx=\"32\" cy=\"32\" r=\"30\" fill=\"#FFCC00\"/></svg>";
  }

  // Each embedded object's position and the size of its bitmap.
  struct Shown {
    LONG cp;
    SIZE size;
  };
  std::vector<Shown> Objects() {
    std::vector<Shown> shown;
    for (const pt::test::EmbeddedPicture& p : pt::test::EmbeddedPictures(edit)) {
      EXPECT_EQ(p.user, 0u);
      shown.push_back({p.cp, p.size});
    }
    return shown;
  }

  // The stretches of linked characters, each checked for the link colour.
  Ranges Links() {
    Ranges links;
    const long length = edit->GetTextLength();
    for (long i = 0; i < length; ++i) {
      edit->SetSel(i, i + 1);
      CHARFORMAT2W cf = {};
      cf.cbSize = sizeof(cf);
      edit->GetSelectionCharFormat(cf);
      if (!(cf.dwEffects & CFE_LINK)) continue;
      EXPECT_EQ(cf.crTextColor, kRichTextLinkColor) << "at " << i;
      if (!links.empty() && links.back().second == i) {
        ++links.back().second;
      } else {
        links.emplace_back(static_cast<int>(i), static_cast<int>(i + 1));
      }
    }
    edit->SetSelNone();
    return links;
  }

  CEmojiHelper* helper = nullptr;
  IEmojiItem* grin = nullptr;
  IEmojiItem* smile = nullptr;
  std::unique_ptr<pt::test::CRichEditTestWindow> window;
  HWND hwnd = nullptr;
  CRichEditUI* edit = nullptr;
};

TEST_F(RichTextMarkingTest, AnEmojiAloneIsLargerThanOneAmongWordsAtEveryDpi) {
  WriteSmilePicture();
  struct Row {
    const char* name;
    std::u16string text;
    int dpi;
    std::u16string shown;
    LONG cp;
    LONG size;
  };
  const Row rows[] = {
      {.name = "alone", .text = kSmile, .dpi = 96, .shown = u"\uFFFC", .cp = 0, .size = 32},
      {.name = "alone with white space",
       .text = u" " + kSmile + u" ",
       .dpi = 96,
       .shown = u" \uFFFC ",
       .cp = 1,
       .size = 32},
      {.name = "among words",
       .text = u"hi " + kSmile + u" there",
       .dpi = 96,
       .shown = u"hi \uFFFC there",
       .cp = 3,
       .size = 20},
      {.name = "alone at 150 %",
       .text = kSmile,
       .dpi = 144,
       .shown = u"\uFFFC",
       .cp = 0,
       .size = 48},
      {.name = "among words at 150 %",
       .text = u"hi " + kSmile,
       .dpi = 144,
       .shown = u"hi \uFFFC",
       .cp = 3,
       .size = 30},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    window->pm.GetDPIObj()->SetDPI(row.dpi);
    InsertTextWithEmojiImages(edit, row.text);
    EXPECT_EQ(Narrow(edit->GetText().Str()), Narrow(row.shown));
    const std::vector<Shown> shown = Objects();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].cp, row.cp);
    EXPECT_EQ(shown[0].size.cx, row.size);
    EXPECT_EQ(shown[0].size.cy, row.size);
  }
}

TEST_F(RichTextMarkingTest, EachPictureOrStandInMovesTheLaterPlacesOn) {
  WriteSmilePicture();  // the grin has no picture file
  struct Row {
    const char* name;
    std::u16string text;
    std::u16string shown;
    std::vector<LONG> objects;
  };
  const Row rows[] = {
      {"two pictures", u"a" + kSmile + u"b" + kSmile + u"c", u"a\uFFFCb\uFFFCc", {1, 3}},
      {"missing, then a picture", u"a" + kGrin + u"b" + kSmile + u"c", u"a\u2BF0b\uFFFCc", {3}},
      {"a picture, then missing", u"a" + kSmile + u"b" + kGrin + u"c", u"a\uFFFCb\u2BF0c", {1}},
      {"side by side", kGrin + kSmile + u"x", u"\u2BF0\uFFFCx", {1}},
      {"no emoji", u"plain", u"plain", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    InsertTextWithEmojiImages(edit, row.text);
    EXPECT_EQ(Narrow(edit->GetText().Str()), Narrow(row.shown));
    std::vector<LONG> cps;
    for (const Shown& s : Objects()) cps.push_back(s.cp);
    EXPECT_EQ(cps, row.objects);
  }
  InsertTextWithEmojiImages(nullptr, kSmile);  // no edit: nothing happens
}

TEST_F(RichTextMarkingTest, LinksLeaveOutTheSentencesPunctuation) {
  struct Row {
    const char* name;
    std::u16string text;
    Ranges links;
  };
  const Row rows[] = {
      {"a full stop before a space", u"see https://a.example/x. now", {{4, 23}}},
      {"a full stop at the end", u"https://a.example/x.", {{0, 19}}},
      {"before a non-ASCII character", u"https://a.example/x.\u4E2D", {{0, 19}}},
      {"before a semicolon", u"https://a.example/x.;", {{0, 19}}},
      {"before a comma", u"https://a.example/x., y", {{0, 19}}},
      {"a closing parenthesis that closes one", u"https://a.example/f(1) x", {{0, 22}}},
      {"a lone closing parenthesis", u"(https://a.example/x) x", {{1, 20}}},
      {"capitals", u"HTTPS://A.EXAMPLE/Y", {{0, 19}}},
      {"glued to letters", u"seehttp://a.example", {{3, 19}}},
      {"two links", u"http://a.example and https://b.example.", {{0, 16}, {21, 38}}},
      {"no scheme", u"www.example.com", {}},
      {"a scheme with nothing after it", u"http:/", {{0, 6}}},
      {"punctuation up to the scheme", u"x http://.?! y", {{2, 9}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    edit->SetText(row.text.c_str());
    MarkedRangeSet marked;
    MarkLinksInRichEdit(edit, marked);
    EXPECT_EQ(Links(), row.links);
    EXPECT_EQ(Narrow(edit->GetText().Str()), Narrow(row.text)) << "the text stays";
    long s = -1, e = -1;
    edit->GetSel(s, e);
    EXPECT_EQ(s, e) << "no selection left";
  }
  MarkedRangeSet marked;
  MarkLinksInRichEdit(nullptr, marked);
  edit->SetText(u"");
  MarkLinksInRichEdit(edit, marked);
  EXPECT_TRUE(marked.empty());
}

TEST_F(RichTextMarkingTest, AnOpenParenthesisCountsOnlyWhenNoneClosesItBeforeThePosition) {
  edit->SetText(u"ab(cd)ef(gh)");
  struct Row {
    int start, closing;
    bool unclosed;
  };
  const Row rows[] = {{0, 5, true}, {0, 8, false}, {0, 11, true}, {3, 5, false}, {9, 11, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.start << ", " << row.closing);
    EXPECT_EQ(HasUnclosedParenthesis(edit, row.start, row.closing), row.unclosed);
  }
  EXPECT_FALSE(HasUnclosedParenthesis(nullptr, 0, 5));
}

TEST_F(RichTextMarkingTest, PhoneNumbersByEitherPatternAreFormattedOnce) {
  struct Row {
    const char* name;
    std::u16string text;
    Ranges links;
    size_t marked;
  };
  const Row rows[] = {
      {"ten digits, both patterns", u"call 5550102345 now", {{5, 15}}, 1},
      {"grouped", u"call +1 (555) 010-2345", {{5, 22}}, 1},
      {"after a digit: refused by the first, taken by the second", u"1+5550102345", {{2, 12}}, 1},
      {"three groups", u"555 010 2345", {{0, 12}}, 1},
      {"before a slash", u"5550102345/1", {}, 0},
      {"after a letter: the grouped pattern only", u"x5550102345", {{1, 11}}, 1},
      {"too short", u"call 555", {}, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    edit->SetText(row.text.c_str());
    MarkedRangeSet marked;
    MarkPhoneNumbersInRichEdit(edit, marked);
    EXPECT_EQ(Links(), row.links);
    EXPECT_EQ(marked.size(), row.marked);
    EXPECT_EQ(Narrow(edit->GetText().Str()), Narrow(row.text));
  }
}

TEST_F(RichTextMarkingTest, TheSelectionCountsTheExtraLengthOfItsEmoji) {
  const std::u16string text = u"a" + kSmile + kGrin + u"b";
  edit->SetText(u"a\uFFFC\uFFFCb");
  struct Row {
    const char* name;
    long start, end;
    int extra;
  };
  const Row rows[] = {
      {"both emoji", 1, 3, 2},
      {"everything", 0, 4, 2},
      {"nothing selected", 2, 2, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    edit->SetSel(row.start, row.end);
    EXPECT_EQ(CountSelectedEmojiExtraLength(text, edit, {}), row.extra);
  }
  edit->SetSel(0, 4);
  EXPECT_EQ(CountSelectedEmojiExtraLength(u"", edit, {}), 0);
  EXPECT_EQ(CountSelectedEmojiExtraLength(text, nullptr, {}), 0);
  EXPECT_EQ(GetEmojiExtraLength(text, {}), 2);
  EXPECT_EQ(GetEmojiExtraLength(u"plain", {}), 0);
}

StyleRange Styled(int32_t start, int32_t end) {
  StyleRange range = {};
  SetStyleRangeBounds(range, start, end);
  return range;
}

Ranges Bounds(const FontStyleRangeMap& map, int32_t kind) {
  Ranges out;
  auto it = map.find(kind);
  if (it == map.end()) return out;
  for (const StyleRange& r : it->second) out.emplace_back(StyleRangeStart(r), StyleRangeEnd(r));
  return out;
}

// "ab" smile "cd": the smile is units 2 and 3 of the text, position 2 of the display.
TEST_F(RichTextMarkingTest, RangesMoveBothWaysAroundAnEmoji) {
  const std::u16string text = u"ab" + kSmile + u"cd";
  struct Row {
    const char* name;
    int direction;
    std::pair<int, int> from, to;
  };
  const Row mentions[] = {
      {"before, to the display", kEmojiShiftToDisplay, {0, 1}, {0, 1}},
      {"after, to the display", kEmojiShiftToDisplay, {4, 5}, {3, 4}},
      {"before, to the text", kEmojiShiftToText, {0, 1}, {0, 1}},
      {"after, to the text", kEmojiShiftToText, {3, 4}, {4, 5}},
  };
  for (const Row& row : mentions) {
    SCOPED_TRACE(row.name);
    std::vector<MentionRangeInfo> list(1);
    list[0].start = row.from.first;
    list[0].end = row.from.second;
    ShiftRangesForEmoji({}, list, text, row.direction);
    EXPECT_EQ(std::make_pair(list[0].start, list[0].end), row.to);
  }

  const Row styles[] = {
      {"before, to the display", kEmojiShiftToDisplay, {0, 1}, {0, 1}},
      {"over it, to the display", kEmojiShiftToDisplay, {1, 5}, {1, 4}},
      {"after, to the display", kEmojiShiftToDisplay, {4, 5}, {3, 4}},
      {"before, to the text", kEmojiShiftToText, {0, 1}, {0, 1}},
      {"over it, to the text", kEmojiShiftToText, {1, 3}, {1, 4}},
      {"after, to the text", kEmojiShiftToText, {3, 4}, {4, 5}},
  };
  for (const Row& row : styles) {
    SCOPED_TRACE(row.name);
    FontStyleRangeMap map;
    map[1] = {Styled(row.from.first, row.from.second)};
    ShiftStyleRangesForEmoji({}, map, text, row.direction);
    EXPECT_EQ(Bounds(map, 1), (Ranges{row.to}));
  }

  // A turned range comes out (-1, -1) and the fitting drops it; the kind goes with it.
  FontStyleRangeMap map;
  map[1] = {Styled(5, 2)};
  map[2] = {Styled(0, 1), Styled(5, 2)};
  ShiftStyleRangesForEmoji({}, map, text, kEmojiShiftToDisplay);
  EXPECT_EQ(map.count(1), 0u);
  EXPECT_EQ(Bounds(map, 2), (Ranges{{0, 1}}));
  // A range past the display's end is cut to its last position, not the text's.
  map[3] = {Styled(4, 6)};
  ShiftStyleRangesForEmoji({}, map, text, kEmojiShiftToDisplay);
  EXPECT_EQ(Bounds(map, 3), (Ranges{{3, 4}}));
}

// Remote text of any size: the passes finish in time linear in it and leave the text be.
TEST_F(RichTextMarkingTest, BadInputFinishesAndLeavesTheTextAsItWas) {
  struct Row {
    const char* name;
    std::u16string text;
    Ranges links;
  };
  const Row rows[] = {
      {"100,000 digits", std::u16string(100000, u'7'), {}},
      {"10,000 ( before a link's )",
       std::u16string(10000, u'(') + u" http://x.example/a) end",
       {{10001, 10019}}},
      {"10,000 ) after a link", u"http://x.example/a" + std::u16string(10000, u')'), {{0, 18}}},
      {"semicolons at the end", u"http://x.example;;;", {{0, 16}}},
      {"numbers and separators", std::u16string(20000, u'-') + u"5550102345", {{20000, 20010}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    edit->SetText(row.text.c_str());
    MarkedRangeSet marked;
    MarkLinksInRichEdit(edit, marked);
    MarkPhoneNumbersInRichEdit(edit, marked);
    EXPECT_EQ(Links(), row.links);
    EXPECT_EQ(edit->GetText().Str().size(), row.text.size());
    EXPECT_TRUE(edit->GetText().Str() == row.text);
  }
}

}  // namespace rich_text_marking_test
