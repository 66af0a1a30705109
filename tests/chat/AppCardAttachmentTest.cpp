// The attachments and the footer of app cards in an open chat on the signed-in sim: runs of
// attachments under a header that counts and folds them, each tile's name, description and
// size in safe label markup, its preview fitted into the box, its hover look and its link;
// the footer's text, local time, styled form, icon and height.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppCardFixture.h"
#include "chat/input/MarkdownUIRichEdit.h"
#include "chat/items/AppTemplateMsgItemUI.h"
#include "chat/items/cards/AppTemplateAttachmentItem.h"
#include "chat/items/cards/AppTemplateElementBase.h"
#include "chat/items/cards/AppTemplateFooterItem.h"
#include "chat/items/cards/AppTemplateSubBody.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "duilib/AccProxyObject.h"
#include "duilib/HtmlText.h"
#include "platform/CentralEuropeanZone.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "skarn/ClickGuard.h"
#include "support/chat/AppTemplateAttachmentOverallItemTestApi.h"
#include "support/chat/AppTemplateFooterItemTestApi.h"
#include "support/module/AppCardTestApi.h"
#include "testing/Accessibility.h"
#include "testing/Desktop.h"
#include "testing/Shell.h"

namespace {

// 2021-03-05 13:07 UTC: 02:07 PM in the fixture's Central European zone.
constexpr long long kWinterTime = 1614949620000;
// 2021-07-05 12:07 UTC: 02:07 PM there in summer time.
constexpr long long kSummerTime = 1625486820000;

// The cards by id, as the tests ask for them. Type 4 is an attachment and type 1 a text. The tests
// address tiles and sections by position, so a new entry in the middle of a body shifts the
// expected rows. The footers repeat the two time constants above as literals, since a raw string
// can't take them in.
constexpr const char* kFileCards = R"({
  "runs": {"head": {"text": "Runs"}, "body": [
    {"type": 4, "file": {"title": {"text": "release-notes"},
     "description": {"text": "Highlights and known issues"}}, "extension": "pdf", "size": 12288},
    {"type": 4, "file": {"title": {"text": "checksums.txt"}}, "extension": "txt", "size": 2048},
    {"type": 4, "file": {"title": {"text": "build"}}, "extension": "log", "size": 1048576},
    {"type": 1, "text": "QA signed off."},
    {"type": 4, "file": {"title": {"text": "setup"}}, "extension": "zip", "size": 73400320},
    {"type": 4, "file": {"title": {"text": "Release.PDF"}}, "extension": "pdf", "size": 524288}]},
  "one-file": {"head": {"text": "One"}, "body": [
    {"type": 4, "file": {"title": {"text": "report"}}, "extension": "pdf", "size": 12288,
     "link": "https://files.example.com/report.pdf"}]},
  "names": {"head": {"text": "Names"}, "body": [
    {"type": 4, "file": {"title": {"text": "report"}, "description": {"text": "Q1 <b>"}},
     "extension": "pdf"},
    {"type": 4, "file": {"title": {"text": "Report.PDF"}}, "extension": "pdf"},
    {"type": 4, "file": {"title": {"text": "{i}x{a y}"}}},
    {"type": 4, "file": {"title": {"text": "closer", "style": {"color": "{/c}", "italic": true}}}},
    {"type": 4, "file": {"title": {"text": "bad hex", "style": {"color": "#12345G", "bold": true}}}},
    {"type": 4, "file": {"title": {"text": "alpha", "style": {"color": "#80112233"}}}},
    {"type": 4, "size": 5},
    {"type": 4, "file": {"title": {"text": ""}}}]},
  "previews": {"head": {"text": "Previews"}, "body": [
    {"type": 4, "file": {"title": {"text": "whole"}},
     "preview": "https://files.example.com/release-preview.png"},
    {"type": 4, "file": {"title": {"text": "wide"}},
     "preview": "https://files.example.com/release-banner.png"},
    {"type": 4, "file": {"title": {"text": "missing"}},
     "preview": "https://files.example.com/missing.png"},
    {"type": 4, "file": {"title": {"text": "none"}}}]},
  "footers": {"head": {"text": "Footers"}, "sideBar": {"mode": 1, "color": "#0E71EB"}, "body": [
    {"elements": [{"type": 1, "text": "a"}], "footer": {"text": "text", "time": 1614949620000}},
    {"elements": [{"type": 1, "text": "b"}], "footer": {"time": 1614949620000}},
    {"elements": [{"type": 1, "text": "c"}], "footer": {"text": "text"}},
    {"elements": [{"type": 1, "text": "d"}], "footer": {"text": "summer", "time": 1625486820000}},
    {"elements": [{"type": 1, "text": "e"}], "footer": {"text": "styled", "time": 1614949620000,
      "segments": [{"text": "Styled", "bold": true}, {"text": " footer"}]}},
    {"elements": [{"type": 1, "text": "f"}], "footer": {"text": "far", "time": 4611686018427387904}},
    {"elements": [{"type": 1, "text": "g"}], "footer": {"text": "with icon",
      "icon": "https://files.example.com/release-bot.png"}},
    {"elements": [{"type": 1, "text": "h"}]}]}
})";

// These overloads bring the UI's string types to one standard type, so that expectations can
// compare them with u"" literals. A null pointer becomes an empty string.
std::u16string CardStr(const DuiLib::CDuiString& text) { return std::u16string(text.View()); }
std::u16string CardStr(const Vrel::CStringW& text) { return std::u16string(text.View()); }
std::u16string CardStr(LPCTSTR text) { return text ? std::u16string(text) : std::u16string(); }

// The column's items that are a T, in display order. The cast accepts derived classes too, so
// asking for the element base gives headers, tiles and texts alike, while a concrete class picks
// out just its own. A section without a column gives an empty list.
template <class T>
std::vector<T*> CardItemsOf(CAppTemplateSubBody* section) {
  std::vector<T*> items;
  CAppTemplateContentUI* column = AppCardTestApi::Column(section);
  for (int i = 0; column && i < column->GetCount(); ++i)
    if (auto* item = dynamic_cast<T*>(column->GetItemAt(i))) items.push_back(item);
  return items;
}

// Null when the item has no child of that name or when the child is not a label.
DuiLib::CLabelUI* TileLabel(DuiLib::CContainerUI* item, const WCHAR* name) {
  return dynamic_cast<DuiLib::CLabelUI*>(item->FindSubControl(name));
}

class AppCardAttachmentTest : public pt::test::AppCardFixture {
 protected:
  AppCardAttachmentTest() : AppCardFixture(kFileCards) {}
  // The downloads of the card's pictures run in a few pumps.
  static constexpr int kDownloadPumps = 20;

  // Delivers a new card on each call and gives its topmost section, or null when the card did not
  // appear or has no sections. The tests check for null before they look inside.
  CAppTemplateSubBody* FirstSection(const WCHAR* cardId) {
    // The extra pumps let preview and icon downloads finish before a test looks at the tiles.
    CAppTemplateMsgItemUI* card = Deliver(cardId, kDownloadPumps);
    if (!card) return nullptr;
    const auto sections = AppCardTestApi(card).Sections();
    return sections.empty() ? nullptr : sections[0];
  }
  // Sends the click notification straight to the control's manager, so the control needs neither
  // the pointer nor to be visible. Forgetting the last click first makes every call count as a
  // fresh press, even right after another. It does not pump; a test that waits for a result has
  // to.
  void Click(DuiLib::CControlUI* control) {
    Skarn::ForgetLastClick();
    control->GetManager()->SendNotify(control, DUI_MSGTYPE_CLICK);
  }
};

// The text between the files ends the first run, so the same card has two headers, each counting
// its own run: three and two, not five. The kinds are read in column order to prove that each
// header stands directly before its tiles.
TEST_F(AppCardAttachmentTest, RunsOfAttachmentsStandUnderHeadersThatCountThem) {
  CAppTemplateSubBody* section = FirstSection(u"runs");
  ASSERT_NE(section, nullptr);
  std::vector<int> kinds;
  for (auto* element : CardItemsOf<CAppTemplateElementBase>(section))
    kinds.push_back(element->m_nKind);
  using E = AppTemplateElementType;
  EXPECT_EQ(kinds, (std::vector<int>{
                       E::AppTemplateElement_AttachmentGroup, E::AppTemplateElement_Attachment,
                       E::AppTemplateElement_Attachment, E::AppTemplateElement_Attachment,
                       E::AppTemplateElement_Message, E::AppTemplateElement_AttachmentGroup,
                       E::AppTemplateElement_Attachment, E::AppTemplateElement_Attachment}));
  const auto headers = CardItemsOf<CAppTemplateAttachmentOverallItem>(section);
  ASSERT_EQ(headers.size(), 2u);
  EXPECT_EQ(CardStr(headers[0]->GetHeaderText()), u"3 attachments");
  EXPECT_EQ(CardStr(headers[1]->GetHeaderText()), u"2 attachments");
  // A tile keeps its own width in the column; the header spans it.
  for (auto* tile : CardItemsOf<CAppTemplateAttachmentItem>(section))
    EXPECT_EQ(tile->GetPos().right - tile->GetPos().left, 278);
  EXPECT_GT(headers[0]->GetPos().right - headers[0]->GetPos().left, 278);
  // The copy text takes the header, then each tile's name, description and size.
  const std::u16string copy = CardStr(section->GetCopyText());
  // The cut at the second file's name leaves the header and the first tile. The name has gained
  // its extension, and 12288 bytes read as 12 KB. If the second name were missing, the whole text
  // would be compared and the check would fail.
  EXPECT_EQ(copy.substr(0, copy.find(u"checksums.txt")),
            u"3 attachments\r\nrelease-notes.pdf\r\nHighlights and known issues\r\n12 KB\r\n");

  // A lone attachment has a header as well, and its count takes the singular.
  CAppTemplateSubBody* one = FirstSection(u"one-file");
  ASSERT_NE(one, nullptr);
  const auto single = CardItemsOf<CAppTemplateAttachmentOverallItem>(one);
  ASSERT_EQ(single.size(), 1u);
  EXPECT_EQ(CardStr(single[0]->GetHeaderText()), u"1 attachment");
}

// Clicks the first header's button twice and compares the visibility of the whole column each
// time, so that a fold reaching into the text or the second run would show up.
TEST_F(AppCardAttachmentTest, FoldingHidesOnlyItsOwnRunAndTellsTheState) {
  CAppTemplateSubBody* section = FirstSection(u"runs");
  ASSERT_NE(section, nullptr);
  CAppTemplateContentUI* column = AppCardTestApi::Column(section);
  const auto headers = CardItemsOf<CAppTemplateAttachmentOverallItem>(section);
  ASSERT_EQ(headers.size(), 2u);
  auto* button = headers[0]->FindSubControl(u"button_attachments_collapse");
  ASSERT_NE(button, nullptr);
  // Reads the column afresh on each call, one flag per item: header, three tiles, text, header,
  // two tiles.
  auto visibility = [&] {
    std::vector<bool> shown;
    for (int i = 0; i < column->GetCount(); ++i) shown.push_back(column->GetItemAt(i)->IsVisible());
    return shown;
  };
  pt::testing::SetScreenReaderRunning(true);
  // Drops earlier announcements, so that the list compared below holds just those of the next two
  // clicks.
  pt::testing::ClearAccAnnouncements();
  Click(button);
  EXPECT_TRUE(AppTemplateAttachmentOverallItemTestApi::IsCollapsed(*headers[0]));
  // Items 1 to 3 are the first run's tiles. The header at 0 stays, or there would be nothing left
  // to unfold with, and items 4 to 7 are untouched.
  EXPECT_EQ(visibility(), (std::vector<bool>{true, false, false, false, true, true, true, true}));
  // The button's accessible suffix tells the state after the click, and it must agree with what is
  // announced.
  EXPECT_EQ(CardStr(button->GetAccProxyObject()->GetSuffixName()), u"Collapsed");
  Click(button);
  EXPECT_FALSE(AppTemplateAttachmentOverallItemTestApi::IsCollapsed(*headers[0]));
  EXPECT_EQ(visibility(), std::vector<bool>(8, true));
  EXPECT_EQ(CardStr(button->GetAccProxyObject()->GetSuffixName()), u"Expanded");
  std::vector<std::u16string> heard;
  for (const auto& said : pt::testing::AccAnnouncements()) heard.push_back(said.text);
  EXPECT_EQ(heard, (std::vector<std::u16string>{u"Collapsed", u"Expanded"}));
  // The checks since the reader was turned on are all EXPECTs, which carry on after a failure, so
  // this line is reached and the setting does not stay on for later tests.
  pt::testing::SetScreenReaderRunning(false);
  // A click that repeats one just taken folds nothing.
  Click(button);
  // Sent directly, without forgetting the click before it, so the guard takes it for a repeat. Had
  // it counted, the run would be unfolded again and the next check would fail.
  button->GetManager()->SendNotify(button, DUI_MSGTYPE_CLICK);
  EXPECT_TRUE(AppTemplateAttachmentOverallItemTestApi::IsCollapsed(*headers[0]));
}

// Names and descriptions come from the card's sender and end up in label markup. The rows check
// that their text can't act as tags, and which font, slant and colour the label gets.
TEST_F(AppCardAttachmentTest, NamesAndDescriptionsAreSafeMarkupInTheirLook) {
  CAppTemplateSubBody* section = FirstSection(u"names");
  ASSERT_NE(section, nullptr);
  const auto tiles = CardItemsOf<CAppTemplateAttachmentItem>(section);
  ASSERT_EQ(tiles.size(), 8u);
  struct Row {
    const char* name;
    std::u16string shown;   // the file name as shown
    std::u16string markup;  // the name label's
  };
  // Row i belongs to tile i of the card; the last two tiles are checked after the loop. {f 3}
  // appears where the title has no style or a bold one, {f 2} where a style is given without bold.
  // The colour #232333 stands in wherever the card's own is absent or not a valid hex colour:
  // "{/c}" would otherwise close the colour tag early.
  const Row rows[] = {
      {"the extension is added", u"report.pdf", u"{f 3}{c #232333}report.pdf{/c}{/f}"},
      {"an extension already there, in any case, is kept", u"Report.PDF",
       u"{f 3}{c #232333}Report.PDF{/c}{/f}"},
      {"tags in a name show as written", u"{i}x{a y}",
       u"{f 3}{c #232333}" + DuiLib::EscapeHtml(u"{i}x{a y}") + u"{/c}{/f}"},
      {"a colour that is a tag takes the default; the style's italic and regular weight show",
       u"closer", u"{f 2}{i}{c #232333}closer{/c}{/i}{/f}"},
      {"a colour with a digit that is none takes the default", u"bad hex",
       u"{f 3}{c #232333}bad hex{/c}{/f}"},
      {"a colour with alpha is used", u"alpha", u"{f 2}{c #80112233}alpha{/c}{/f}"},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].name);
    DuiLib::CLabelUI* name = TileLabel(tiles[i], u"txt_file_name");
    ASSERT_NE(name, nullptr);
    // The same name in three forms: the plain file name, the label's markup and the accessible
    // text, which must be free of tags.
    EXPECT_EQ(CardStr(tiles[i]->GetFileName()), rows[i].shown);
    EXPECT_EQ(CardStr(name->GetText()), rows[i].markup);
    EXPECT_EQ(CardStr(name->GetAccText()), rows[i].shown) << "a reader hears the name itself";
  }
  // The description has its own grey and the lighter font, and its "<b>" is escaped like the tags
  // in a name.
  DuiLib::CLabelUI* description = TileLabel(tiles[0], u"txt_file_description");
  EXPECT_TRUE(description->IsVisible());
  EXPECT_EQ(CardStr(description->GetText()),
            u"{f 2}{c #747487}" + DuiLib::EscapeHtml(u"Q1 <b>") + u"{/c}{/f}");
  EXPECT_FALSE(TileLabel(tiles[1], u"txt_file_description")->IsVisible()) << "no description";
  EXPECT_FALSE(TileLabel(tiles[0], u"txt_file_size")->IsVisible()) << "no readable size";
  // Without file info the labels keep the layout's look; an empty title hides the name.
  EXPECT_TRUE(TileLabel(tiles[6], u"txt_file_name")->IsVisible());
  // This tile has a size but no file object, so the size must show without depending on a title.
  EXPECT_EQ(CardStr(tiles[6]->GetSizeText()), u"5 bytes");
  EXPECT_FALSE(TileLabel(tiles[7], u"txt_file_name")->IsVisible());
  // Every tile has its file-type icon: the document's for a PDF.
  EXPECT_NE(CardStr(tiles[0]->FindSubControl(u"dattachment_icon")->GetBkImage()).find(u"pdf"),
            std::u16string::npos);
}

// Calls the fitting function directly, with no card or download, so that sizes can be tried that
// no test picture has.
TEST_F(AppCardAttachmentTest, PreviewsAreFittedIntoTheBox) {
  struct Row {
    const char* name;
    int width, height;
    std::vector<LONG> source, dest;
  };
  // The box is 278 by 162. When both sides are larger, the picture is cropped to the box's ratio
  // and scaled: at 1000 by 200 the source is 200 * 278 / 162 = 343 wide and starts at (1000 - 343)
  // / 2 = 328. When just one side is larger, that side is cropped without scaling and the other is
  // centred: at 100 by 400 the source starts at (400 - 162) / 2 = 119 and the target at (278 -
  // 100) / 2 = 89. For the huge width, a product with the box's size would not fit in 32 bits.
  const Row rows[] = {
      {.name = "the box's own ratio is shown whole, scaled",
       .width = 556,
       .height = 324,
       .source = {0, 0, 556, 324},
       .dest = {0, 0, 278, 162}},
      {.name = "a small picture is centred unscaled",
       .width = 100,
       .height = 50,
       .source = {0, 0, 100, 50},
       .dest = {89, 56, 189, 106}},
      {.name = "a wide one shows its central part",
       .width = 1000,
       .height = 200,
       .source = {328, 0, 671, 200},
       .dest = {0, 0, 278, 162}},
      {.name = "a tall one shows its middle band",
       .width = 278,
       .height = 1000,
       .source = {0, 419, 278, 581},
       .dest = {0, 0, 278, 162}},
      {.name = "a narrow tall one is centred across",
       .width = 100,
       .height = 400,
       .source = {0, 119, 100, 281},
       .dest = {89, 0, 189, 162}},
      {.name = "a wide low one is centred down",
       .width = 600,
       .height = 100,
       .source = {161, 0, 439, 100},
       .dest = {0, 31, 278, 131}},
      {.name = "a huge one does not overflow",
       .width = 2000000000,
       .height = 1,
       .source = {999999861, 0, 1000000139, 1},
       .dest = {0, 80, 278, 81}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RECT source = {}, dest = {};
    ASSERT_TRUE(FitAttachmentPreview(row.width, row.height, source, dest));
    // RECT has no comparison of its own, so the four edges go into a vector, which also prints
    // them all on a failure.
    EXPECT_EQ((std::vector<LONG>{source.left, source.top, source.right, source.bottom}),
              row.source);
    EXPECT_EQ((std::vector<LONG>{dest.left, dest.top, dest.right, dest.bottom}), row.dest);
  }
  RECT source = {}, dest = {};
  // A zero or negative side makes the function return false, so the caller can't divide by it or
  // draw an empty picture.
  EXPECT_FALSE(FitAttachmentPreview(0, 0, source, dest)) << "no area, no preview";
  EXPECT_FALSE(FitAttachmentPreview(300, 0, source, dest));
  EXPECT_FALSE(FitAttachmentPreview(-3, 10, source, dest));
}

// Four tiles cover a picture that fits, one that is cropped, a download that fails and no preview
// at all. The last two must end up looking the same.
TEST_F(AppCardAttachmentTest, DownloadedPreviewsShowAndFailuresLeaveTheTileRound) {
  CAppTemplateSubBody* section = FirstSection(u"previews");
  ASSERT_NE(section, nullptr);
  const auto tiles = CardItemsOf<CAppTemplateAttachmentItem>(section);
  ASSERT_EQ(tiles.size(), 4u);
  auto preview = [](CAppTemplateAttachmentItem* tile) {
    return static_cast<DuiLib::CButtonUI*>(tile->FindSubControl(u"attachment_preview"));
  };
  // The body's background tells whether a preview sits above it: its corner setting changes when
  // one is shown.
  auto back = [](CAppTemplateAttachmentItem* tile) {
    return CardStr(tile->FindSubControl(u"container_attachment_body")->GetBkImage());
  };
  ASSERT_TRUE(tiles[0]->IsPreviewShown());
  const std::u16string whole = CardStr(preview(tiles[0])->GetNormalImage());
  // The fitted rectangles reach the button as part of its image string, with the same numbers as
  // the direct test of the fitting gives.
  EXPECT_NE(whole.find(u"source='0,0,556,324' dest='0,0,278,162'"), std::u16string::npos);
  EXPECT_NE(back(tiles[0]).find(u"corner='0,0,12,12'"), std::u16string::npos);
  // Both tiles have just a name, so the difference in height is exactly the preview box's 162.
  EXPECT_EQ(tiles[0]->EstimateSize({400, 0}).cy, tiles[3]->EstimateSize({400, 0}).cy + 162);
  ASSERT_TRUE(tiles[1]->IsPreviewShown());
  EXPECT_NE(CardStr(preview(tiles[1])->GetNormalImage()).find(u"source='328,0,671,200'"),
            std::u16string::npos);
  for (CAppTemplateAttachmentItem* tile : {tiles[2], tiles[3]}) {
    EXPECT_FALSE(tile->IsPreviewShown());
    EXPECT_EQ(back(tile).find(u"corner='0,0,12,12'"), std::u16string::npos);
  }
  // A second card of the same picture finds it downloaded already.
  CAppTemplateMsgItemUI* again = Deliver(u"previews");
  ASSERT_NE(again, nullptr);
  ASSERT_FALSE(AppCardTestApi(again).Sections().empty());
  EXPECT_TRUE(CardItemsOf<CAppTemplateAttachmentItem>(AppCardTestApi(again).Sections()[0])
                  .at(0)
                  ->IsPreviewShown());
}

// Hover events go straight to the tile first, then the link is opened in two ways: through the
// download button's notification and through a real mouse click on the name.
TEST_F(AppCardAttachmentTest, HoverShowsTheDownloadLookAndAClickOpensTheLinkAsALink) {
  CAppTemplateSubBody* section = FirstSection(u"one-file");
  ASSERT_NE(section, nullptr);
  const auto tiles = CardItemsOf<CAppTemplateAttachmentItem>(section);
  ASSERT_EQ(tiles.size(), 1u);
  CAppTemplateAttachmentItem* tile = tiles[0];
  DuiLib::CLabelUI* size = TileLabel(tile, u"txt_file_size");
  DuiLib::CControlUI* download = tile->FindSubControl(u"icon_ready_to_download");
  EXPECT_EQ(CardStr(size->GetText()), u"12 KB");
  EXPECT_FALSE(download->IsVisible());
  // Everything but the event type is zero: the tile's hover look depends on enter and leave, not
  // on a position.
  DuiLib::TEventUI event = {};
  event.Type = DuiLib::UIEVENT_MOUSEENTER;
  tile->DoEvent(event);
  EXPECT_EQ(CardStr(size->GetText()), u"12 KB - Download");
  EXPECT_TRUE(download->IsVisible());
  event.Type = DuiLib::UIEVENT_MOUSELEAVE;
  tile->DoEvent(event);
  EXPECT_EQ(CardStr(size->GetText()), u"12 KB");
  EXPECT_FALSE(download->IsVisible());

  // Launches are counted from here, so earlier entries in the list don't matter.
  const size_t before = pt::testing::ShellLaunches().size();
  // The button is hidden again after the mouse left, but a notification still reaches its handler.
  Click(download);
  Pump();
  ASSERT_EQ(pt::testing::ShellLaunches().size(), before + 1);
  EXPECT_EQ(pt::testing::ShellLaunches().back().file, u"https://files.example.com/report.pdf");
  Vrel::CStringW spoken;
  tile->GetAccessibleText(spoken);
  // With the pointer gone, the spoken size has no download hint.
  EXPECT_EQ(CardStr(spoken), u"report.pdf 12 KB .\r\n");
  // A click anywhere on the tile opens the link too.
  DuiLib::CControlUI* name = tile->FindSubControl(u"txt_file_name");
  const RECT at = name->GetPos();
  HWND hwnd = tile->GetManager()->GetPaintWindow();
  // The download click came just before; without this the guard could drop the mouse click as its
  // repeat.
  Skarn::ForgetLastClick();
  // The pointer is moved there before the press, and it stays, which is why the download look is
  // expected at the end.
  pt::testing::MoveMouse(hwnd, (at.left + at.right) / 2, (at.top + at.bottom) / 2);
  pt::testing::Click(hwnd, (at.left + at.right) / 2, (at.top + at.bottom) / 2);
  for (int i = 0; i < 3; ++i) Pump();
  ASSERT_EQ(pt::testing::ShellLaunches().size(), before + 2);
  EXPECT_EQ(pt::testing::ShellLaunches().back().file, u"https://files.example.com/report.pdf");
  EXPECT_TRUE(download->IsVisible()) << "the pointer rests over the tile";
}

// A plain test without the chat fixture: the formatter needs just a time zone.
TEST(AppCardFooterTime, IsThePlainLocalTimeOfTheInstant) {
  struct Row {
    const char* name;
    long long ms;
    std::u16string shown;
  };
  // Winter is UTC+1, so 13:07 becomes 02:07 PM; summer is UTC+2, so 12:07 does too. Using today's
  // offset for both would put one of them an hour off. Zero and negative times give an empty
  // string, and 2^62 checks that a nine-digit year is neither cut nor rejected.
  const Row rows[] = {
      {"winter", kWinterTime, u"03/05/2021 02:07 PM"},
      {"summer time shows the instant's own local time", kSummerTime, u"07/05/2021 02:07 PM"},
      {"no time", 0, u""},
      {"before 1970 counts as none", -60000, u""},
      {"2^62 ms, far beyond today", 4611686018427387904LL, u"04/24/146140482 04:36 PM"},
  };
  // Has to be alive while the rows are formatted, since the expected hours are in this zone.
  pt::test::CentralEuropeanZone zone;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(CardStr(FormatFooterTime(row.ms)), row.shown);
  }
}

// Goes through the sections by index: seven with a footer of different parts, then one without.
TEST_F(AppCardAttachmentTest, FootersShowTextAndTimeStyledOrPlainWithTheirIcon) {
  CAppTemplateMsgItemUI* card = Deliver(u"footers", kDownloadPumps);
  ASSERT_NE(card, nullptr);
  const auto sections = AppCardTestApi(card).Sections();
  ASSERT_EQ(sections.size(), 8u);
  struct Row {
    const char* name;
    std::u16string text;
    bool styled;
  };
  // Row i is section i. The text is followed by a space and then the time, so a text alone keeps
  // its trailing space, while a time alone has none in front. Segments replace the plain text: the
  // styled row shows "Styled footer", not "styled".
  const Row rows[] = {
      {"text and time", u"text 03/05/2021 02:07 PM", false},
      {"time only", u"03/05/2021 02:07 PM", false},
      {"text only ends with a space", u"text ", false},
      {"a summer time shows the plain local time", u"summer 07/05/2021 02:07 PM", false},
      {"styled: its pieces, then a plain space and the time", u"Styled footer 03/05/2021 02:07 PM",
       true},
      {"a time far beyond today still shows", u"far 04/24/146140482 04:36 PM", false},
      {"an icon and a text", u"with icon ", false},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].name);
    const auto footers = CardItemsOf<CAppTemplateFooterItem>(sections[i]);
    ASSERT_EQ(footers.size(), 1u);
    auto* edit =
        dynamic_cast<CMarkdownUIRichEdit*>(footers[0]->FindSubControl(u"edit_footer_info"));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(AppTemplateFooterItemTestApi::IsStyled(*footers[0]), rows[i].styled);
    EXPECT_EQ(CardStr(edit->GetText()), rows[i].text);
    Vrel::CStringW spoken;
    footers[0]->GetAccessibleText(spoken);
    // A reader gets the shown text plus a full stop and a line break, with the trailing space of a
    // text-only footer kept before the stop.
    EXPECT_EQ(CardStr(spoken), rows[i].text + u".\r\n");
  }
  EXPECT_TRUE(CardItemsOf<CAppTemplateFooterItem>(sections[7]).empty()) << "no footer, no item";
  EXPECT_EQ(CardStr(sections[0]->GetCopyText()), u"a\r\ntext 03/05/2021 02:07 PM")
      << "the copy text ends with the footer's text and time";

  // The icon arrived: the footer is as tall as the taller of its text and its padded icon.
  CAppTemplateFooterItem* withIcon = CardItemsOf<CAppTemplateFooterItem>(sections[6])[0];
  DuiLib::CControlUI* icon = withIcon->FindSubControl(u"footer_icon");
  ASSERT_TRUE(icon->IsVisible());
  auto* edit = withIcon->FindSubControl(u"edit_footer_info");
  // The padding is in layout units and has to be scaled to pixels before it is added to the icon's
  // pixel height.
  const RECT pad = withIcon->GetManager()->GetDPIObj()->ToPixel(icon->GetPadding());
  const int height = withIcon->EstimateSize({300, 0}).cy;
  EXPECT_EQ(height, std::max(edit->GetFixedHeight(true),
                             icon->GetFixedHeight(true) + pad.top + pad.bottom));
  // The comparison above would also hold if both heights were zero; this rules that out.
  EXPECT_GT(height, 0);
}

}  // namespace
