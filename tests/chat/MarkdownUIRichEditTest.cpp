// The markdown view and the text-link edit in a window built through the module's common
// builder after a sign-in: which window message a link click or a keyboard activation
// posts to the host, which addresses are never handed on, the pointer's enter and leave
// notifications over adjacent links, the tooltip's cut and the segment bookkeeping.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ChatRecordsFixture.h"
#include "chat/input/MarkdownUIRichEdit.h"
#include "chat/input/TextLinkUIRichEdit.h"
#include "platform/duilib/RichEditTestWindow.h"
#include "support/module/LayoutTestWindow.h"

namespace {

using pt::test::ChatRecordsFixture;

// What of the two link messages reached the host window past the edits' own filters.
class LinkMessageRecorder : public DuiLib::IMessageFilterUI {
 public:
  struct Posted {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
  };
  // Leaves every message unhandled, so recording never keeps one from the filters and the window
  // procedure that follow.
  LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& handled) override {
    handled = false;
    if (uMsg == CMarkdownUIRichEdit::kMsgSegmentAction || uMsg == CMarkdownUIRichEdit::kMsgOpenLink)
      posted.push_back({uMsg, wParam, lParam});
    return 0;
  }
  std::vector<Posted> posted;
};

class MarkdownUIRichEditTest : public ChatRecordsFixture {
 protected:
  void SetUp() override {
    ChatRecordsFixture::SetUp();
    if (HasFatalFailure()) return;
    window = std::make_unique<pt::test::CRichEditTestWindow>(
        u"<Window><VerticalLayout><MarkdownRichEdit name=\"md\" height=\"50\" multiline=\"true\"/>"
        u"<TextLinkRichEdit name=\"tl\" height=\"50\"/></VerticalLayout></Window>",
        &controls);
    hwnd = window->Open();
    ASSERT_NE(hwnd, nullptr);
    md = window->Find<CMarkdownUIRichEdit>(u"md");
    tl = window->Find<CTextLinkUIRichEdit>(u"tl");
    ASSERT_NE(md, nullptr);
    ASSERT_NE(tl, nullptr);
    // After the edits' own filters, as the host window's handler is.
    window->pm.AddMessageFilter(&recorder);
  }
  void TearDown() override {
    // The window goes first, while the object that holds its paint manager still exists; only then
    // is that object released. The recorder is taken out before either.
    if (hwnd) {
      window->pm.RemoveMessageFilter(&recorder);
      DestroyWindow(hwnd);
    }
    window.reset();
    ChatRecordsFixture::TearDown();
  }

  // Hands the edit the notification a rich edit sends for a link, so a test needs neither real
  // mouse input nor link detection. The range runs from start up to but not including end.
  static void TellLink(DuiLib::CRichEditUI* edit, UINT msg, long start, long end) {
    ENLINK link = {};
    link.nmhdr.code = EN_LINK;
    link.msg = msg;
    link.chrg = {LONG(start), LONG(end)};
    edit->OnTxNotify(EN_LINK, &link);
  }
  // The pointer comes over the link before the button is released, the same order as with a real
  // mouse.
  static void Click(DuiLib::CRichEditUI* edit, long start, long end) {
    TellLink(edit, WM_SETCURSOR, start, end);
    TellLink(edit, WM_LBUTTONUP, start, end);
  }
  void Event(DuiLib::CControlUI* control, int type) {
    DuiLib::TEventUI event;
    event.Type = type;
    event.pSender = control;
    control->DoEvent(event);
  }
  // Counts exact matches over the whole log, so the result accumulates until a test clears the
  // log.
  int Count(const std::string& entry) const {
    return int(std::count(window->log.begin(), window->log.end(), entry));
  }

  pt::test::CCommonControlsCallback controls;
  std::unique_ptr<pt::test::CRichEditTestWindow> window;
  HWND hwnd = nullptr;
  CMarkdownUIRichEdit* md = nullptr;
  CTextLinkUIRichEdit* tl = nullptr;
  LinkMessageRecorder recorder;
};

TEST_F(MarkdownUIRichEditTest, AClickPostsTheSegmentsActionOrOpensOnlyWebAndMailAddresses) {
  struct Row {
    const char* name;
    // With kind 0 the markdown view treats the segment as an address to open; the row with kind 2
    // posts the segment action instead. The text-link edit posts for both.
    int kind;
    std::u16string text;
    UINT markdownPosts;  // 0: nothing reaches the host
    bool textLinkOpens;
  };
  const Row rows[] = {
      {.name = "a plain web link opens",
       .kind = 0,
       .text = u"https://example.com/a",
       .markdownPosts = CMarkdownUIRichEdit::kMsgOpenLink,
       .textLinkOpens = true},
      {.name = "mail opens",
       .kind = 0,
       .text = u"mailto:ada@example.com",
       .markdownPosts = CMarkdownUIRichEdit::kMsgOpenLink,
       .textLinkOpens = true},
      {.name = "a bare host is left to the opener",
       .kind = 0,
       .text = u"www.example.com",
       .markdownPosts = CMarkdownUIRichEdit::kMsgOpenLink,
       .textLinkOpens = true},
      {.name = "a channel is the row's",
       .kind = 2,
       .text = u"#design",
       .markdownPosts = CMarkdownUIRichEdit::kMsgSegmentAction,
       .textLinkOpens = true},
      {.name = "script opens nothing",
       .kind = 0,
       .text = u"javascript:alert(1)",
       .markdownPosts = 0,
       .textLinkOpens = false},
      {.name = "a local file opens nothing",
       .kind = 0,
       .text = u"file:///C:/Windows/calc.exe",
       .markdownPosts = 0,
       .textLinkOpens = false},
      {.name = "a scheme in capitals opens nothing",
       .kind = 0,
       .text = u"FILE:C:/x",
       .markdownPosts = 0,
       .textLinkOpens = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const long length = long(row.text.size());
    // Text and address are reset in both edits, so an address left by the previous row can't pass
    // for this row's result.
    for (DuiLib::CRichEditUI* edit :
         {static_cast<DuiLib::CRichEditUI*>(md), static_cast<DuiLib::CRichEditUI*>(tl)}) {
      edit->SetText(row.text.c_str());
      edit->ClearActionLinkerURL();
    }
    md->ClearSegments();
    // The segment covers the whole text, and its link differs from its text on purpose: the
    // address checked below must be the text, not "target".
    md->AddSegment({row.kind, 0, int(length), row.text.c_str(), u"target"});
    tl->ClearSegments();
    tl->AddSegment({row.kind, 0, int(length), row.text.c_str(), u"target"});
    recorder.posted.clear();
    Click(md, 0, length);
    Click(tl, 0, length);
    // The edits post their messages rather than send them, so nothing is recorded until the queue
    // is pumped.
    Pump();

    std::vector<LinkMessageRecorder::Posted> fromMd, fromTl;
    for (const auto& p : recorder.posted) {
      EXPECT_EQ(p.lParam, 0) << "a click carries only the control";
      (p.wParam == reinterpret_cast<WPARAM>(md) ? fromMd : fromTl).push_back(p);
    }
    if (row.markdownPosts) {
      ASSERT_EQ(fromMd.size(), 1u);
      EXPECT_EQ(fromMd[0].message, row.markdownPosts);
    } else {
      EXPECT_TRUE(fromMd.empty());
    }
    if (row.markdownPosts == CMarkdownUIRichEdit::kMsgOpenLink) {
      EXPECT_EQ(md->GetActionLinkerURL().View(), row.text);
    }
    // A refused address must not be stored either, or a later reader of the property could still
    // pick it up.
    if (!row.markdownPosts) {
      EXPECT_TRUE(md->GetActionLinkerURL().IsEmpty());
    }
    EXPECT_EQ(fromTl.size(), row.textLinkOpens ? 1u : 0u);
    if (!row.textLinkOpens) {
      EXPECT_TRUE(tl->GetActionLinkerURL().IsEmpty());
    }
  }

  // A preset address stands for the link's own text, and is held to the same rule.
  md->SetText(u"here");
  md->ClearSegments();
  md->AddSegment({0, 0, 4, u"here", u""});
  // The segment's link is empty and its text "here" is no address, so the address found after the
  // click can only be the preset one.
  md->SetPresetLinkAddress(u"https://example.com/preset");
  recorder.posted.clear();
  Click(md, 0, 4);
  Pump();
  ASSERT_EQ(recorder.posted.size(), 1u);
  EXPECT_EQ(md->GetActionLinkerURL().View(), u"https://example.com/preset");
  md->SetPresetLinkAddress(u"file:///etc/passwd");
  recorder.posted.clear();
  Click(md, 0, 4);
  Pump();
  EXPECT_TRUE(recorder.posted.empty());
}

TEST_F(MarkdownUIRichEditTest, ReturnOnATabbedLinkActsAsTheSegmentOrOpensIt) {
  md->SetText(u"@ada and https://example.com");
  md->AddSegment({1, 0, 4, u"@ada", u"ada@sim.local"});
  // "@ada" takes 0 to 4 and " and " 4 to 9, so the 19 characters of the address run from 9 to 28.
  md->AddSegment({0, 9, 28, u"https://example.com", u""});
  EXPECT_TRUE(md->IsURLTabKeyNavigate()) << "a segment switches the link walk on";
  ASSERT_EQ(md->GetLinks().size(), 2u);
  // The focus items are built from the segments, so this follows the adding and comes before the
  // first walk. The focus makes the edit the one that acts on Return.
  md->RebuildFocusItems();
  md->SetFocus();

  // The message sink hears the segment action before the host does.
  LinkMessageRecorder sink;
  md->SetMessageSink(&sink);
  // The first walk forward lands on "@ada", the second one below on the web address.
  ASSERT_TRUE(md->WalkFocusLink(true));
  recorder.posted.clear();
  SendMessageW(hwnd, WM_KEYDOWN, VK_RETURN, 0);
  Pump();
  ASSERT_EQ(recorder.posted.size(), 1u) << "the open-link message became the segment's action";
  EXPECT_EQ(recorder.posted[0].message, CMarkdownUIRichEdit::kMsgSegmentAction);
  EXPECT_EQ(recorder.posted[0].wParam, reinterpret_cast<WPARAM>(md));
  // A key press carries 1 in lParam where a mouse click carries 0, even for a segment with a kind,
  // as the click test shows.
  EXPECT_EQ(recorder.posted[0].lParam, 1);
  // The sink gets its own copy of the action; the host received it as well, so the sink doesn't
  // use it up.
  ASSERT_EQ(sink.posted.size(), 1u);
  EXPECT_EQ(sink.posted[0].lParam, 1);

  // This segment has kind 0, so the open-link message stays as it is and the address comes from
  // the segment's text, its link being empty.
  ASSERT_TRUE(md->WalkFocusLink(true));
  recorder.posted.clear();
  SendMessageW(hwnd, WM_KEYDOWN, VK_RETURN, 0);
  Pump();
  ASSERT_EQ(recorder.posted.size(), 1u);
  EXPECT_EQ(recorder.posted[0].message, CMarkdownUIRichEdit::kMsgOpenLink);
  EXPECT_EQ(md->GetActionLinkerURL().View(), u"https://example.com");

  // A message that names another control, or none, is left alone.
  recorder.posted.clear();
  PostMessageW(hwnd, CMarkdownUIRichEdit::kMsgOpenLink, 0x1234, 0);
  Pump();
  EXPECT_EQ(recorder.posted.size(), 1u);

  md->ClearSegments();
  EXPECT_FALSE(md->IsURLTabKeyNavigate());
  EXPECT_TRUE(md->GetLinks().empty());
  // The sink is a local of this test while the edit lives until TearDown, so the edit must let go
  // of it here.
  md->SetMessageSink(nullptr);
}

TEST_F(MarkdownUIRichEditTest, TheNextOfAdjacentLinksIsEnteredOnlyWhenBothEndsDiffer) {
  md->SetText(u"aaaabbbbcccc");
  md->AddSegment({0, 0, 4, u"aaaa", u""});
  // Overlaps the first segment from the same start, which gives the second step a link that
  // differs from the first in its end only.
  md->AddSegment({0, 0, 6, u"aaaabb", u""});
  md->AddSegment({0, 4, 8, u"bbbb", u""});
  Event(md, DuiLib::UIEVENT_MOUSEENTER);
  struct Step {
    const char* name;
    long start, end;
    // The log is cleared once before the loop, so this is a running total: 0-4 is entered, 0-6
    // shares its start and adds nothing, and 4-8 differs in both ends and brings the count to 2.
    int enters;  // "mouseenterlink" so far
  };
  const Step steps[] = {
      {"the first link", 0, 4, 1},
      {"one sharing its start", 0, 6, 1},
      {"the next, both ends new", 4, 8, 2},
  };
  window->log.clear();
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    TellLink(md, WM_SETCURSOR, step.start, step.end);
    EXPECT_TRUE(md->IsHovering());
    Event(md, DuiLib::UIEVENT_MOUSEMOVE);
    EXPECT_EQ(Count("mouseenterlink md 0"), step.enters);
  }
  Event(md, DuiLib::UIEVENT_MOUSELEAVE);
  // Two links were entered but only one leave is logged: passing straight from one link to the
  // next sends none, and the pointer leaving the control sends the single one.
  EXPECT_EQ(Count("mouseleavelink md 0"), 1);
  EXPECT_FALSE(md->IsHovering());
  EXPECT_EQ(md->GetHighlightRange().cpMin, -1);
}

TEST_F(MarkdownUIRichEditTest, TooltipsAreCutAndASegmentWithAKindShowsItsLink) {
  struct Row {
    const char* name;
    size_t length;
    size_t shown;
  };
  // The limit of 512 includes the dots: 600 characters become 509 and "...", while a text of
  // exactly 512 stays whole.
  const Row rows[] = {{"600 characters", 600, 512}, {"exactly 512", 512, 512}, {"short", 20, 20}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::u16string text(row.length, u'x');
    md->SetToolTip(text.c_str());
    const std::u16string tip(md->GetToolTip().View());
    ASSERT_EQ(tip.size(), row.shown);
    if (row.length > 512) {
      EXPECT_EQ(tip, std::u16string(509, u'x') + u"...");
    }
  }

  // A pair of surrogates across the cut goes whole.
  std::u16string emoji(508, u'x');
  emoji += u"\U0001F600";
  emoji += std::u16string(100, u'y');
  md->SetToolTip(emoji.c_str());
  EXPECT_EQ(std::u16string(md->GetToolTip().View()), std::u16string(508, u'x') + u"...");

  md->SetText(u"@ada link");
  md->AddSegment({1, 0, 4, u"@ada", u"Ada Quill"});
  md->AddSegment({0, 5, 9, u"link", u"https://example.com"});
  TellLink(md, WM_SETCURSOR, 0, 4);
  EXPECT_EQ(md->GetToolTip().View(), u"Ada Quill");
  Event(md, DuiLib::UIEVENT_SETCURSOR);
  EXPECT_TRUE(md->GetToolTip().IsEmpty()) << "the pointer's next move clears it in segment mode";
  // The tip is already empty at this point, so the check proves that hovering a segment of kind 0
  // doesn't put its link there.
  TellLink(md, WM_SETCURSOR, 5, 9);
  EXPECT_TRUE(md->GetToolTip().IsEmpty()) << "a plain link shows no tip";
}

TEST_F(MarkdownUIRichEditTest, SegmentsFindAndRangesOverlapInclusively) {
  md->SetText(u"0123456789abcdefghijklmn");
  md->AddSegment({2, 10, 20, u"abcdefghij", u"first"});
  // Same range and same text as the one before: both are kept, and the lookup returns the one
  // added last.
  md->AddSegment({3, 10, 20, u"abcdefghij", u"second"});
  EXPECT_EQ(md->FindSegment(10, 20, u"abcdefghij").link.View(), u"second");
  // The text must match in case as well as the range. A miss returns an empty segment, and since
  // its kind 0 is also that of a plain link, a caller has to look at the text or link to recognise
  // it.
  const RichTextSegment none = md->FindSegment(10, 20, u"ABCDEFGHIJ");
  EXPECT_EQ(none.kind, 0);
  EXPECT_EQ(none.start, 0);
  EXPECT_TRUE(none.text.IsEmpty() && none.link.IsEmpty());

  struct Row {
    const char* name;
    int start, end;
    bool free;
  };
  // Both ends of the segments at 10 to 20 count as taken, so 5-10 and 20-25 collide on a single
  // position, while 5-9 and 21-30 just clear them.
  const Row rows[] = {
      {"touching the start", 5, 10, false},
      {"touching the end", 20, 25, false},
      {"inside", 12, 14, false},
      {"before", 5, 9, true},
      {"after", 21, 30, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(md->IsRangeFree(row.start, row.end), row.free);
  }

  // Markdown styling goes with a reset of the format.
  md->SetSel(0, 5);
  CHARFORMAT2W cf = {};
  // The rich edit recognises the structure by its size, so it has to be filled in before the call,
  // here and for the reading below.
  cf.cbSize = sizeof(cf);
  cf.dwMask = CFM_BOLD | CFM_UNDERLINE;
  cf.dwEffects = CFE_BOLD | CFE_UNDERLINE;
  md->SetSelectionCharFormat(cf);
  md->ResetCharFormat();
  // The reset drops the selection, so the same characters are selected again before their format
  // is read.
  md->SetSel(0, 5);
  CHARFORMAT2W after = {};
  after.cbSize = sizeof(after);
  md->GetSelectionCharFormat(after);
  EXPECT_EQ(after.dwEffects & (CFE_BOLD | CFE_UNDERLINE), 0u);
  long s = 0, e = 0;
  md->ResetCharFormat();
  md->GetSel(s, e);
  EXPECT_EQ(s, e) << "nothing stays selected";

  const SIZE natural = md->GetNaturalSize(200);
  EXPECT_GT(natural.cx, 0);
  EXPECT_GT(natural.cy, 0);
}

}  // namespace
