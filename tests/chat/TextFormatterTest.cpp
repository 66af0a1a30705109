// The message text formatter on a text-link edit in a window after a sign-in, so the session
// service answers names, groups and the user's JID from the sample data: which parts of a
// text become links, with which look and which segment, what the hover shows, and texts
// from other clients built to be slow or to walk off a link.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ChatRecordsFixture.h"
#include "chat/input/TextLinkUIRichEdit.h"
#include "chat/input/TextMsgEmojiParser.h"
#include "chat/items/TextFormatter.h"
#include "module/ResourceText.h"
#include "platform/duilib/RichEditTestWindow.h"
#include "skarn/Skarn.h"
#include "support/chat/MarkedRangeSetTestApi.h"
#include "support/chat/TextLinkUIRichEditTestApi.h"
#include "support/module/LayoutTestWindow.h"
#include "support/module/SipcallPluginManagerDouble.h"
#include "testing/Clipboard.h"
#include "testing/Desktop.h"

namespace {

using pt::test::ChatRecordsFixture;

// Runs the formatter's three passes over a real edit and reads the result back from that edit.
// Most tests go through Format, which resets the edit's links and segments and the fixture's sets,
// then marks mentions, web addresses and phone numbers in that order with one shared parameter
// block. Links, Segments and FormatAt then report what was marked and how it looks, and PointAt
// drives the hover. The order of the passes shows in the results, since links are listed as they
// were added. The last two tests check the range set and the keyword search alone, without a
// window.
constexpr const char16_t* kFormatterSession = u"design-team@groups.sim.local";

// A phone plug-in that runs and grants calling, so the wider number pattern is on.
class CCallingPluginDouble : public pt::test::CSipcallPluginManagerDouble {
 public:
  CCallingPluginDouble() { sipCallAvailable = 1; }
  bool HasCallingCapabilityA() override { return true; }
};

class ScopedCallingPlugin {
 public:
  // Puts the double in place and keeps the manager it replaced, so that calling is available
  // exactly as long as this object lives.
  ScopedCallingPlugin()
      : m_plugins(GetPTUIPluginManager()),
        m_old(PluginManagerTestApi::ReplaceSipcallPluginManager(m_plugins, &m_double)) {}
  // Runs on every way out of a test, including a failed assertion, and puts the old manager back
  // before the double is destroyed, so the plug-in manager is not left pointing at a dead object.
  ~ScopedCallingPlugin() { PluginManagerTestApi::ReplaceSipcallPluginManager(m_plugins, m_old); }

 private:
  // The order of these members matters: the double must be built before its address is handed
  // over, and m_plugins must be set before m_old's initializer uses it.
  CCallingPluginDouble m_double;
  ptui_plugin_manager* m_plugins;
  ptui_sipcall_plugin_manager* m_old;
};

class TextFormatterTest : public ChatRecordsFixture {
 protected:
  void SetUp() override {
    ChatRecordsFixture::SetUp();
    if (HasFatalFailure()) return;
    window = std::make_unique<pt::test::CRichEditTestWindow>(
        u"<Window><VerticalLayout><TextLinkRichEdit name=\"re\" height=\"100\" "
        u"multiline=\"true\"/><Button name=\"next\" height=\"10\"/></VerticalLayout></Window>",
        &controls);
    hwnd = window->Open();
    ASSERT_NE(hwnd, nullptr);
    edit = window->Find<CTextLinkUIRichEdit>(u"re");
    ASSERT_NE(edit, nullptr);
  }
  // The Control key is released here as well, because a test that stops between pressing and
  // releasing it would leave it down for the tests that follow.
  void TearDown() override {
    if (hwnd) DestroyWindow(hwnd);
    window.reset();
    pt::testing::SetKeyState(VK_CONTROL, false);
    ChatRecordsFixture::TearDown();
  }

  // Puts the text in the edit and runs the row's three passes over it, as the row does.
  bool Format(const std::u16string& text, std::vector<Vrel::CStringW> mentionTexts = {},
              std::vector<MentionRangeInfo> mentions = {}, bool highContrast = false) {
    edit->SetText(text.c_str());
    // Format is called repeatedly on one edit, so the segments and links of the text before must
    // go first; otherwise Links would apply old positions to the new text.
    edit->ClearSegments();
    edit->ClearLinks();
    // The parameter block holds pointers, so the lists are moved into members that live as long as
    // it does rather than left in this call's arguments.
    texts = std::move(mentionTexts);
    ranges = std::move(mentions);
    marked = CMarkedRangeSet();
    rowMentions.clear();
    links.clear();
    param = tagTextFormatParam();
    param.richEdit = edit;
    param.parser = &parser;
    param.markedRanges = &marked;
    param.mentionTexts = &texts;
    param.mentionRanges = &ranges;
    param.rowMentionRanges = &rowMentions;
    param.linksFound = &links;
    param.displayedText = Vrel::CStringW(text);
    param.sessionId = kFormatterSession;
    param.highContrast = highContrast;
    bool any = FormatterMarkMentions(param);
    // |= does not short-circuit as || would, so the later passes run even when an earlier one has
    // marked something.
    any |= FormatterMarkLinks(param);
    any |= FormatterMarkPhoneNumbers(param);
    return any;
  }

  // The edit's links as their texts.
  std::vector<std::string> Links() {
    std::vector<std::string> out;
    // Cut from the edit's present text and not from the text passed to Format, because a pass may
    // have put a space into it.
    const std::u16string text(edit->GetText().View());
    for (const CHARRANGE& link : edit->GetLinks())
      out.push_back(
          pt::Utf16ToUtf8(text.substr(size_t(link.cpMin), size_t(link.cpMax - link.cpMin))));
    return out;
  }
  // "kind start end text link" per segment.
  std::vector<std::string> Segments() {
    // A segment without a link ends in a space, as in "0 32 39 @Nobody ".
    std::vector<std::string> out;
    for (const RichTextSegment& s : edit->GetSegments())
      out.push_back(std::to_string(s.kind) + " " + std::to_string(s.start) + " " +
                    std::to_string(s.end) + " " + pt::Utf16ToUtf8(s.text.View()) + " " +
                    pt::Utf16ToUtf8(s.link.View()));
    return out;
  }
  CHARFORMAT2W FormatAt(long cp) {
    edit->SetSel(cp, cp + 1);
    CHARFORMAT2W cf = {};
    // The edit control tells the versions of this structure apart by its size, so cbSize must be
    // filled in before the call.
    cf.cbSize = sizeof(cf);
    edit->GetSelectionCharFormat(cf);
    // Drops the selection made only to read the format, so it does not stay behind for later
    // steps.
    edit->SetSelNone();
    return cf;
  }
  // The pointer comes to rest over a character: it moves there, the cursor is set, it moves
  // on the spot, as the system sends them.
  void PointAt(long cp) {
    const POINT pt = edit->PosFromChar(cp);
    // PosFromChar gives the character's upper left corner; the small offsets move the pointer off
    // the edge and into the character.
    const LPARAM at = MAKELPARAM(pt.x + 1, pt.y + 2);
    SendMessageW(hwnd, WM_MOUSEMOVE, 0, at);
    SendMessageW(hwnd, WM_SETCURSOR, WPARAM(hwnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    SendMessageW(hwnd, WM_MOUSEMOVE, 0, at);
  }

  pt::test::CCommonControlsCallback controls;
  std::unique_ptr<pt::test::CRichEditTestWindow> window;
  HWND hwnd = nullptr;
  CTextLinkUIRichEdit* edit = nullptr;
  CTextMsgEmojiParser parser;
  std::vector<Vrel::CStringW> texts;
  std::vector<MentionRangeInfo> ranges;
  CMarkedRangeSet marked;
  MentionPositionSet rowMentions;
  LinkTextSet links;
  // Points into the members declared above it and is filled anew by each Format.
  tagTextFormatParam param;
};

TEST_F(TextFormatterTest, WebAddressesLoseTheSentencesPunctuationButNotTheirOwn) {
  struct Row {
    const char* name;
    std::u16string text;
    std::vector<std::string> links;
  };
  // Long runs of parentheses would show a search that rescans them for each character, since 10000
  // * 10000 steps are noticeable where 10000 are not.
  const std::u16string opens(10000, u'(');
  const std::u16string closes(10000, u')');
  // Trailing punctuation is cut, but a closing parenthesis stays when the address itself contains
  // an opening one: "f(1)" keeps it and "x)" loses it. Opening ones before the address do not
  // count, while in "many unclosed inside" a single one within it is enough to keep the last
  // character.
  const Row rows[] = {
      {"full stop and space", u"see https://a.example/x. next", {"https://a.example/x"}},
      {"inside parentheses", u"(https://a.example/x)", {"https://a.example/x"}},
      {"parenthesis of its own", u"call https://a.example/f(1) now", {"https://a.example/f(1)"}},
      {"lone closing parenthesis", u"x https://a.example/x) y", {"https://a.example/x"}},
      {"semicolons at the end", u"http://x.example;;;", {"http://x.example"}},
      {"comma", u"https://a.example/x, and", {"https://a.example/x"}},
      {"underscore kept", u"https://a.example/x_. ok", {"https://a.example/x_"}},
      {"capitals, case kept", u"Go HTTPS://A.example/Y now", {"HTTPS://A.example/Y"}},
      {"glued to letters before", u"xhttp://a.example", {"http://a.example"}},
      {"non-ASCII after", u"https://a.example/x\u00e9", {"https://a.example/x"}},
      {"tail all punctuation keeps the scheme", u"https://....", {"https://"}},
      {"nothing after the scheme", u"https://;;;", {"https://"}},
      {"one per word, https first",
       u"https://a.example http://b.example",
       {"https://a.example", "http://b.example"}},
      {"many opening before", opens + u"https://a.example/x)", {"https://a.example/x"}},
      {"many unclosed inside",
       u"https://a.example/" + opens + u"x)",
       {"https://a.example/" + std::string(10000, '(') + "x)"}},
      {"many closing after", u"https://a.example/x" + closes + u" z", {"https://a.example/x"}},
      {"no address", u"http:x and https:", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The texts hold no mentions or numbers, so the result is true exactly when an address was
    // marked.
    EXPECT_EQ(Format(row.text), !row.links.empty());
    EXPECT_EQ(Links(), row.links);
    EXPECT_EQ(std::u16string(edit->GetText().View()), row.text) << "the text is unchanged";
    for (const std::string& link : row.links) {
      EXPECT_TRUE(IsStringInSet(Vrel::CStringW(pt::Utf8ToUtf16(link)), links)) << link;
    }
  }
  // The look of an address: the row's link colour, underlined as a link.
  Format(u"see https://a.example/x");
  // The address begins at 4, so 6 lies inside it and 2, checked below, is still in "see".
  const CHARFORMAT2W cf = FormatAt(6);
  EXPECT_TRUE(cf.dwEffects & CFE_LINK);
  EXPECT_EQ(cf.crTextColor, RGB(12, 98, 206));
  EXPECT_EQ(cf.bUnderlineType, 2);
  EXPECT_FALSE(FormatAt(2).dwEffects & CFE_LINK);
}

TEST_F(TextFormatterTest, AnAddressGluedToAMentionFoundByTextIsPartedAndThePassEnds) {
  // The address takes units 0 to 17 and the mention starts at 18 with nothing between them. The
  // space goes in at 18, so everything from the mention on moves by one in the edit.
  const std::u16string text = u"https://a.example/@Alex Rivera hi";
  // A mention entry with zeros after its JID gives no position; such a mention is found by
  // searching for its text.
  const bool any = Format(text, {u"@Alex Rivera"}, {{kAlex, 0, 0, 0}});
  EXPECT_TRUE(any) << "the mention was marked";
  EXPECT_EQ(std::u16string(edit->GetText().View()), u"https://a.example/ @Alex Rivera hi");
  EXPECT_FALSE(rowMentions.empty()) << "the pass ended before emptying the row's mentions";
  // No address was recorded in this run, so the true result above comes from the mention alone.
  // The address becomes a link only when the parted text is formatted again, as below.
  EXPECT_TRUE(links.empty());

  // With a space already there, the address and the mention are both links.
  Format(u"https://a.example/ @Alex Rivera hi", {u"@Alex Rivera"}, {{kAlex, 0, 0, 0}});
  // The mention comes first although it stands later in the text, because the mention pass runs
  // before the pass for addresses.
  EXPECT_EQ(Links(), (std::vector<std::string>{"@Alex Rivera", "https://a.example/"}));
  EXPECT_TRUE(rowMentions.empty()) << "emptied after the last word";
}

TEST_F(TextFormatterTest, PhoneNumbersByPatternBAloneUntilCallingIsAvailable) {
  struct Row {
    const char* name;
    std::u16string text;
    std::vector<std::string> withoutCalling, withCalling;
  };
  // Pattern B needs a word boundary, so it finds nothing in "x5550102345", while pattern A starts
  // at the first digit. A number that B finds is widened to the match of A around it: in "+1 415
  // 555 0134" the country code is marked too, even without calling.
  const Row rows[] = {
      {"country code in parentheses and dashes",
       u"call +1 (555) 010-2345 now",
       {},
       {"+1 (555) 010-2345"}},
      {"ten digits", u"call 5550102345 now", {"5550102345"}, {"5550102345"}},
      {"three groups after a country code, marked whole",
       u"Call me on +1 415 555 0134 if the build breaks",
       {"+1 415 555 0134"},
       {"+1 415 555 0134"}},
      {"an area code in parentheses before three groups",
       u"ring (20) 555 010 2345",
       {"(20) 555 010 2345"},
       {"(20) 555 010 2345"}},
      {"eleven digits matched by both, marked once",
       u"15550102345",
       {"15550102345"},
       {"15550102345"}},
      {"three groups", u"555 010 2345.", {"555 010 2345"}, {"555 010 2345"}},
      {"followed by a slash", u"5550102345/7", {}, {}},
      {"glued to letters: only pattern A", u"x5550102345", {}, {"5550102345"}},
      {"pattern A's leftmost match follows a digit", std::u16string(30, u'1'), {}, {}},
      {"a run pattern A takes whole", std::u16string(23, u'1'), {}, {std::string(23, '1')}},
      {"short", u"call 12345", {}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Format(row.text);
    EXPECT_EQ(Links(), row.withoutCalling);
  }
  // Lives to the end of the test, so the second loop formats the same texts with the wider pattern
  // on.
  ScopedCallingPlugin calling;
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.name) + ", calling available");
    Format(row.text);
    EXPECT_EQ(Links(), row.withCalling);
    // Marking numbers changes only their format; unlike a glued address, they add no space to the
    // text.
    EXPECT_EQ(std::u16string(edit->GetText().View()), row.text);
  }
}

TEST_F(TextFormatterTest, LongDigitRunsFinishAndMarkNothing) {
  ScopedCallingPlugin calling;
  const std::u16string digits(100000, u'7');
  // No time is measured. A pattern that backtracks over 100000 digits would show as a test that
  // does not come to an end.
  EXPECT_FALSE(Format(digits));
  EXPECT_TRUE(Links().empty());
  EXPECT_EQ(edit->GetText().GetLength(), 100000);
  // A run of separators and digits that keeps every alternative of the patterns alive.
  std::u16string groups;
  for (int i = 0; i < 20000; ++i) groups += u"12 ";
  // 60000 units of short groups. Unlike the run of digits this text does yield links; only that
  // the pass finishes and marks something is checked.
  EXPECT_TRUE(Format(groups));
}

TEST_F(TextFormatterTest, MentionsFoundByTextTakeTheirLookFromWhoTheyName) {
  // Two mentions of one name, the user's own, everyone and a name nobody has, in that order.
  const std::u16string text = u"@Alex Rivera, @Ada Quill, @all, @Nobody and @Alex Rivera";
  // The entry for everyone is the session's id followed by ".atall", not the JID of a person.
  Vrel::CStringW atAll(kFormatterSession);
  atAll += u".atall";
  // Four texts but only three JIDs: "@Nobody" has no one to resolve to and still becomes a
  // segment, of kind 0 and without a link target.
  Format(text, {u"@Alex Rivera", u"@Ada Quill", u"@all", u"@Nobody"},
         {{kAlex, 0, 0, 0}, {kMyJid, 0, 0, 0}, {atAll, 0, 0, 0}});
  const std::string session = pt::Utf16ToUtf8(kFormatterSession);
  // Ordered by mention text and then by position, which is why the second "@Alex Rivera" at 44
  // comes before "@Ada Quill" at 14.
  EXPECT_EQ(Segments(), (std::vector<std::string>{
                            "1 0 12 @Alex Rivera alex@sim.local",
                            "1 44 56 @Alex Rivera alex@sim.local",
                            "1 14 24 @Ada Quill ada.quill@sim.local",
                            "3 26 30 @all " + session + ".atall",
                            "0 32 39 @Nobody ",
                        }));
  struct Look {
    const char* name;
    long at;
    COLORREF color;
    bool autoBack;
  };
  CHARFORMAT2W defaults = {};
  defaults.cbSize = sizeof(defaults);
  // The edit's own default colour is what an unresolved mention should have, so it is read here
  // instead of being written into the table.
  edit->GetDefaultCharFormat(defaults);
  // "@Nobody" is formatted right after "@all", so a white text colour or a background carried over
  // from the mention before would show in its row.
  const Look looks[] = {
      {"another person", 1, RGB(12, 98, 206), true},
      {"the user", 15, 0xFFFFFF, false},
      {"everyone", 27, 0xFFFFFF, false},
      {"nobody, after everyone's colours", 33, defaults.crTextColor, true},
      {"the second mention of one name", 45, RGB(12, 98, 206), true},
  };
  for (const Look& look : looks) {
    SCOPED_TRACE(look.name);
    const CHARFORMAT2W cf = FormatAt(look.at);
    EXPECT_TRUE(cf.dwEffects & CFE_LINK);
    EXPECT_TRUE(cf.dwEffects & CFE_BOLD);
    EXPECT_EQ(cf.crTextColor, look.color);
    EXPECT_EQ(bool(cf.dwEffects & CFE_AUTOBACKCOLOR), look.autoBack);
    if (!look.autoBack) {
      // A COLORREF is stored as 0x00BBGGRR, so this value is red 14, green 113 and blue 235.
      EXPECT_EQ(cf.crBackColor, COLORREF(0xEB710E));
    }
  }
  EXPECT_FALSE(FormatAt(12).dwEffects & CFE_LINK) << "the comma after a mention";
}

TEST_F(TextFormatterTest, InHighContrastTheUsersMentionIsABoldLinkWithoutBackground) {
  Format(u"hi @Ada Quill", {u"@Ada Quill"}, {{kMyJid, 0, 0, 0}}, true);
  CHARFORMAT2W cf = FormatAt(4);
  EXPECT_TRUE(cf.dwEffects & CFE_LINK);
  EXPECT_TRUE(cf.dwEffects & CFE_BOLD);
  // The automatic background flag means the mention sets no background of its own, where outside
  // high contrast the user's mention has a coloured one.
  EXPECT_TRUE(cf.dwEffects & CFE_AUTOBACKCOLOR);
  // Given by position, the same.
  Format(u"hi @Ada Quill", {u"@Ada Quill"}, {{kMyJid, 3, 12, 1}}, true);
  cf = FormatAt(4);
  EXPECT_TRUE(cf.dwEffects & CFE_BOLD);
  EXPECT_TRUE(cf.dwEffects & CFE_AUTOBACKCOLOR);
  // A mention's end position is its last unit, a segment's end is one past it: "@Ada Quill" is
  // given as 3 to 12 and stored as 3 to 13.
  EXPECT_EQ(Segments(), (std::vector<std::string>{"1 3 13 @Ada Quill ada.quill@sim.local"}));
}

TEST_F(TextFormatterTest, MentionsByPositionAndAChannelOnlyForAKnownGroup) {
  struct Row {
    const char* name;
    std::u16string text;
    std::vector<MentionRangeInfo> mentions;
    std::vector<std::string> segments;
  };
  // The last number of a mention is its kind, and segments number theirs differently: 1 stays 1, a
  // channel is 3 here and 2 in the segment, a group is 2 here and 3 in the segment. Kind 4 is
  // skipped. A range beyond the text, such as 0 to 11 in the three units of "@Al", or one starting
  // at -1, marks nothing.
  const Row rows[] = {
      {"known channel",
       u"see #Design Team",
       {{kDesignTeam, 4, 15, 3}},
       {"2 4 16 #Design Team design-team@groups.sim.local"}},
      {"unknown channel", u"see #Elsewhere", {{u"nope@groups.sim.local", 4, 13, 3}}, {}},
      {"person and group",
       u"@Alex Rivera @Team",
       {{kAlex, 0, 11, 1}, {u"team@sim.local", 13, 17, 2}},
       {"1 0 12 @Alex Rivera alex@sim.local", "3 13 18 @Team team@sim.local"}},
      {"overlapping, the first wins",
       u"@Alex Rivera",
       {{kAlex, 0, 11, 1}, {kAlex, 5, 11, 1}},
       {"1 0 12 @Alex Rivera alex@sim.local"}},
      {"past the text", u"@Al", {{kAlex, 0, 11, 1}, {kAlex, -1, 1, 1}}, {}},
      {"other kinds skipped", u"@Alex", {{kAlex, 0, 4, 4}}, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Format(row.text, {}, row.mentions);
    EXPECT_EQ(Segments(), row.segments);
    // Each segment has its link and there is none without a segment, so a refused mention leaves
    // no half-made link behind.
    EXPECT_EQ(Links().size(), row.segments.size());
  }
  Format(u"see #Design Team", {}, {{kDesignTeam, 4, 15, 3}});
  const CHARFORMAT2W cf = FormatAt(5);
  // A channel looks like another person's mention, with the link colour and no background, even
  // though its segment kind differs.
  EXPECT_EQ(cf.crTextColor, RGB(12, 98, 206));
  EXPECT_TRUE(cf.dwEffects & CFE_AUTOBACKCOLOR);
}

TEST_F(TextFormatterTest, ResolvingANameGoesThroughTheCandidatesInOrder) {
  Vrel::CStringW atAll(kFormatterSession);
  atAll += u".atall";
  struct Row {
    const char* name;
    std::vector<Vrel::CStringW> jids;
    const char16_t* mention;
    const char16_t* jid;
  };
  // The text for everyone resolves to the session's id without ".atall", but only if the ".atall"
  // entry is among the candidates. Otherwise nothing matches and the result is empty.
  const Row rows[] = {
      {"display name", {kMyJid, kAlex}, u"Alex Rivera", kAlex},
      {"exact case only", {kAlex}, u"alex rivera", u""},
      {"everyone text", {kAlex, atAll}, Skarn::g_strAll.c_str(), kFormatterSession},
      {"everyone needs the entry", {kAlex}, Skarn::g_strAll.c_str(), u""},
      {"no candidates", {}, u"Alex Rivera", u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ResolveMentionJid(row.jids, row.mention, kFormatterSession), Vrel::CStringW(row.jid));
  }
}

TEST_F(TextFormatterTest, HoverOverAChannelShowsItsTipAndElsewhereNone) {
  Format(u"see #Design Team and @Alex Rivera", {}, {{kDesignTeam, 4, 15, 3}, {kAlex, 21, 32, 1}});
  const Vrel::CStringW channelTip = module_res::Text(chat_res::kStringChannelMentionTip);
  // The steps tell a channel from a person by whether the tip is empty, so an empty resource text
  // would let them pass without showing anything.
  ASSERT_FALSE(channelTip.IsEmpty());

  struct Step {
    const char* name;
    long at;
    bool hovering;
    const char* notified;  // the last notification, or ""
    Vrel::CStringW tip;
  };
  // The pointer goes from the channel straight to the person with no plain text between, so the
  // person's empty tip shows that the channel's was removed and not just never set.
  const Step steps[] = {
      {.name = "channel",
       .at = 6,
       .hovering = true,
       .notified = "mouseentertextlink re 0",
       .tip = channelTip},
      {.name = "person",
       .at = 24,
       .hovering = true,
       .notified = "mouseentertextlink re 0",
       .tip = Vrel::CStringW()},
      {.name = "plain text",
       .at = 1,
       .hovering = false,
       .notified = "mouseleavetextlink re 0",
       .tip = Vrel::CStringW()},
      {.name = "channel again",
       .at = 8,
       .hovering = true,
       .notified = "mouseentertextlink re 0",
       .tip = channelTip},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    window->log.clear();
    PointAt(step.at);
    EXPECT_EQ(edit->IsHovering(), step.hovering);
    ASSERT_FALSE(window->log.empty());
    // Only the last entry is compared, as one move of the pointer may log more than one
    // notification.
    EXPECT_EQ(window->log.back(), step.notified);
    // The edit itself only notifies. The tip is set by this call, which the test makes in the
    // place of the edit's owner.
    OnFormattedLinkHover(edit, edit->IsHovering());
    EXPECT_EQ(Vrel::CStringW(edit->GetToolTip().View()), step.tip);
  }
  // Not hovering clears the tip whatever segment was last.
  OnFormattedLinkHover(edit, false);
  EXPECT_TRUE(edit->GetToolTip().IsEmpty());
}

// The edit's own bookkeeping and keys, without the formatter.
TEST_F(TextFormatterTest, TheEditFindsSegmentsAndTellsOfCopyAndTheRightButton) {
  edit->SetText(u"one two one");
  edit->AddSegment({1, 0, 3, u"one", u"first"});
  edit->AddSegment({2, 0, 3, u"one", u"second"});
  edit->AddSegment({3, 8, 11, u"one", u"third"});
  // Start, end and text must all match, the text with its case. When two segments match, the one
  // added later is returned, so a new segment takes the place of an old one at the same range.
  EXPECT_EQ(edit->FindSegment(0, 3, u"one").link.View(), u"second") << "the last that matches";
  EXPECT_EQ(edit->FindSegment(8, 11, u"one").kind, 3);
  const RichTextSegment none = edit->FindSegment(0, 3, u"One");
  // Without a match the result is an empty segment with zero positions, so callers can read it
  // without a test for null.
  EXPECT_EQ(none.kind, 0);
  EXPECT_EQ(none.start, 0);
  EXPECT_EQ(none.end, 0);
  EXPECT_TRUE(none.text.IsEmpty() && none.link.IsEmpty());
  edit->ClearSegments();
  EXPECT_TRUE(edit->GetSegments().empty());

  edit->SetFocus();
  // The copy needs a selection; "one" is what the clipboard must hold afterwards.
  edit->SetSel(0, 3);
  window->log.clear();
  pt::testing::SetKeyState(VK_CONTROL, true);
  SendMessageW(hwnd, WM_KEYDOWN, 'C', 0);
  pt::testing::SetKeyState(VK_CONTROL, false);
  EXPECT_NE(std::find(window->log.begin(), window->log.end(), "keydowncopyaction re 0"),
            window->log.end());
  EXPECT_EQ(pt::testing::ClipboardText(), u"one") << "and the base still copies";

  EXPECT_FALSE(edit->IsKeyboardActivation());
  SendMessageW(hwnd, WM_KEYDOWN, VK_SPACE, 0);
  EXPECT_FALSE(edit->IsKeyboardActivation()) << "links are not reached by the keyboard";
  // Space and Return count as activating a link only when the links can be reached with Tab. The
  // same edit therefore refuses Space above and accepts Return here.
  TextLinkUIRichEditTestApi::SetLinkTabNavigation(*edit, true);
  SendMessageW(hwnd, WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_TRUE(edit->IsKeyboardActivation());

  edit->SetMenuEnabled(true);
  window->log.clear();
  const POINT pt = edit->PosFromChar(1);
  SendMessageW(hwnd, WM_RBUTTONUP, 0, MAKELPARAM(pt.x + 1, pt.y + 2));
  EXPECT_NE(std::find(window->log.begin(), window->log.end(), "menu re 0"), window->log.end())
      << "the right button's release raised the context-menu event";
  window->log.clear();
  // 115 lies below both the edit, which is 100 high, and the button of 10 under it, so the release
  // is outside the edit and raises no menu event.
  SendMessageW(hwnd, WM_RBUTTONUP, 0, MAKELPARAM(300, 115));
  EXPECT_EQ(std::find(window->log.begin(), window->log.end(), "menu re 0"), window->log.end());

  // Tab still takes the focus on: the edit leaves the window's keys to its manager.
  edit->SetFocus();
  SendMessageW(hwnd, WM_KEYDOWN, VK_TAB, 0);
  EXPECT_EQ(window->pm.GetFocus(), window->Find<DuiLib::CControlUI>(u"next"));

  const SIZE pixels = edit->EstimateTextSize(200, true);
  // The exact size depends on the font, so the test asks only for a size that is not empty.
  EXPECT_GT(pixels.cx, 0);
  EXPECT_GT(pixels.cy, 0);
}

TEST_F(TextFormatterTest, PassesWithoutTheirPartsChangeNothing) {
  edit->SetText(u"https://a.example 5550102345");
  // A fresh block has none of its parts, so each pass must test its pointers before it touches
  // them. The edit and the text are added in a second step to reach the later tests.
  tagTextFormatParam empty;
  EXPECT_FALSE(FormatterMarkMentions(empty));
  EXPECT_FALSE(FormatterMarkLinks(empty));
  EXPECT_FALSE(FormatterMarkPhoneNumbers(empty));
  empty.richEdit = edit;
  empty.displayedText = u"https://a.example 5550102345";
  EXPECT_FALSE(FormatterMarkLinks(empty)) << "no parser or sets";
  EXPECT_FALSE(FormatterMarkPhoneNumbers(empty)) << "no set of marked ranges";
  EXPECT_TRUE(edit->GetLinks().empty());
  // There is no result to check; the call with a null edit only has to return.
  OnFormattedLinkHover(nullptr, true);
}

TEST(MarkedRangeSet, APairOverlappingAStoredOneIsRefused) {
  CMarkedRangeSet set;
  EXPECT_TRUE(set.Insert(10, 20));
  struct Row {
    int start, end;
    bool accepted;
  };
  // Both ends belong to a range: against 10 to 20, the pair 5 to 10 is refused because they share
  // 10, while 0 to 9 and 21 to 30 only touch it and go in. The rows build on one another, since 31
  // to 31 is tested against the 21 to 30 stored before it.
  const Row rows[] = {{15, 25, false}, {5, 10, false},  {20, 30, false}, {0, 9, true},
                      {21, 30, true},  {12, 12, false}, {31, 31, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.start) + "-" + std::to_string(row.end));
    EXPECT_EQ(set.Insert(row.start, row.end), row.accepted);
  }
  // The pairs come back ordered by start, not in the order they were inserted.
  EXPECT_EQ(MarkedRangeSetTestApi::Pairs(set),
            (std::vector<std::pair<int, int>>{{0, 9}, {10, 20}, {21, 30}, {31, 31}}));
}

TEST(MentionOccurrences, AsTheParsersKeywordSearchAnswers) {
  CTextMsgEmojiParser parser;
  struct Row {
    const char* name;
    std::u16string text;
    std::vector<Vrel::CStringW> keywords;
  };
  // The parser's own search supplies the expected answer, so these rows only have to be awkward.
  // Positions count UTF-16 units: each emoji takes two, so the "x" between them is at 2. An empty
  // keyword matches everywhere in principle and must not keep the search from moving on.
  const Row rows[] = {
      {"repeated and overlapping keywords",
       u"@Al @Alex @Alex @@Al",
       {u"@Alex", u"@Al", u"@Alex", u"@"}},
      {"keyword overlapping itself", u"aaaaa", {u"aa", u"a"}},
      {"empty keyword", u"abc", {u"", u"b"}},
      {"empty text", u"", {u"@x"}},
      {"at the very end", u"x @y", {u"@y", u"y"}},
      // A peer's keywords that share a long prefix, and keywords inside one another, where
      // the walk must fall back to a shorter suffix to find the next match.
      {"keywords sharing a prefix",
       u"@aaaa1 @aaaa2 @aaaa @aaaa3 @aaa",
       {u"@aaaa1", u"@aaaa2", u"@aaaa", u"@aaa", u"@aaaa9"}},
      {"a keyword inside another's tail", u"abcabd bcd cab", {u"abcd", u"bcd", u"cab", u"b"}},
      {"units outside the basic plane", u"\U0001F600x\U0001F600", {u"\U0001F600", u"x\U0001F600"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Declared inside the loop so that each row starts with an empty list and no result of the row
    // before is compared again.
    ITextMsgEmojiParser::RangeList expected;
    parser.FindKeywords(Vrel::CStringW(row.text), row.keywords, expected, true);
    EXPECT_EQ(FindMentionOccurrences(row.text, row.keywords), expected);
  }
}

}  // namespace
