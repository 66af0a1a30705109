// The meeting feedback windows after a sign-in on the simulated backend: the conference's
// request and its version rule, the question's answers and timer, what the what-went-wrong
// window sends for its boxes and comment, the drag areas, and the meeting results that
// defer to the windows.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "account/FeedbackWndTestApi.h"
#include "account/dialogs/BadExperienceWnd.h"
#include "account/dialogs/FeedbackWnd.h"
#include "account/dialogs/LeaveMsgWnd.h"
#include "duilib/UIlib.h"
#include "host/MeetingResultRecord.h"
#include "module/YLWndContainer.h"
#include "sim/SimAppModule.h"
#include "skarn/ClickGuard.h"
#include "skarn/MessageDlgEx.h"
#include "support/module/ModuleFixture.h"
#include "support/module/WndContainerTestApi.h"
#include "support/platform/UiInput.h"
#include "support/platform/UiRead.h"
#include "support/platform/UiSnapshot.h"
#include "win32/Win32.h"

namespace {

// The key that Ask sends. The first test also tries its neighbours, since the rule goes by the
// key's beginning and not by this exact word.
constexpr char16_t kFeedbackKey[] = u"com.kavo.ipc.conf.event.quickfeedback";

// Every test starts signed in at the main window. The helpers return a handle only for a window
// that is on screen, so a null handle covers a window not created, destroyed or hidden.
class FeedbackWndTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so without this check the
    // sign-in would run on a fixture that is half built.
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    Pump();
    SignInToMainWindow();
    Pump();
    // The sign-in may have clicked something; forgetting that click keeps it from counting against
    // the first click of the test.
    Skarn::ForgetLastClick();
  }
  CYLWndContainer* Container() { return CYLWndContainer::GetInstance(); }
  HWND FeedbackHwnd() {
    CFeedbackWnd* window = Container()->GetFeedbackWnd();
    // The container can hold a window object whose handle is gone or hidden, so the object alone
    // doesn't prove that a question is on screen.
    HWND hwnd = window ? window->GetHWND() : nullptr;
    return hwnd && IsWindow(hwnd) && IsWindowVisible(hwnd) ? hwnd : nullptr;
  }
  HWND BadHwnd() {
    CBadExperienceWnd* window = CYLWndContainerTestApi::GetBadExperienceWnd(*Container());
    HWND hwnd = window ? window->GetHWND() : nullptr;
    return hwnd && IsWindow(hwnd) && IsWindowVisible(hwnd) ? hwnd : nullptr;
  }
  // Clears the client version first, because the question stays away when there is a real one. The
  // empty version remains set for the rest of the test.
  void Ask(const char16_t* meeting = u"Weekly sync") {
    Host().Script().SetClientVersion(u"");
    Host().Script().ConferenceMessage(kFeedbackKey, meeting);
    Pump();
  }
  // Forgets the previous click so that clicks in quick succession each count, which the tests that
  // tick several boxes need. The ASSERT leaves only this helper: the calling test goes on after a
  // failed click.
  void Click(HWND hwnd, const char16_t* name) {
    Skarn::ForgetLastClick();
    ASSERT_TRUE(pt::test::UiClick(hwnd, name));
    Pump();
  }
  // Also false when the button can't be read, so the tests assert that the window is open before
  // they expect a disabled button.
  bool SubmitEnabled() {
    auto state = pt::test::UiState(BadHwnd(), u"btn_submit");
    return state && state->enabled;
  }
  // The list grows through the whole test. Loops that submit more than once compare its size with
  // the size before.
  const std::vector<sim::SimAppModule::Feedback>& Sent() { return Host().App().FeedbackSent(); }
  // Opens the what-went-wrong window from a fresh question.
  HWND OpenBad(const char16_t* meeting = u"Weekly sync") {
    Ask(meeting);
    HWND feedback = FeedbackHwnd();
    if (!feedback) return nullptr;
    // This click closes the question and opens the second window but sends nothing yet; an answer
    // goes out only on submit.
    Click(feedback, u"btn_bad");
    return BadHwnd();
  }
};

// The key has to begin with the family's stem including its last dot: "event." alone passes, while
// "eventx" has no dot there and fails. With a matching key the version decides, and
// "5.5.50150.0424" keeps the question away where an empty one lets it show.
TEST_F(FeedbackWndTest, TheConferencesRequestShowsTheQuestionOnlyWithoutARealClientVersion) {
  struct Row {
    const char* name;
    const char16_t* key;
    const char16_t* version;
    bool shown;
  };
  const std::vector<Row> rows = {
      {"the quick feedback event, no version", kFeedbackKey, u"", true},
      {"another event word", u"com.kavo.ipc.conf.event.other", u"", true},
      {"a real version", kFeedbackKey, u"5.5.50150.0424", false},
      {"the family's stem alone", u"com.kavo.ipc.conf.event.", u"", true},
      {"a key outside the family", u"com.kavo.ipc.conf.eventx", u"", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row starts without windows; otherwise a question left by the row before would be taken
    // for this row's.
    Container()->DestroyAll();
    Host().Script().SetClientVersion(row.version);
    Host().Script().ConferenceMessage(row.key, u"Standup");
    Pump();
    EXPECT_EQ(FeedbackHwnd() != nullptr, row.shown);
  }
  // Asking again while a question is open must not leave two on screen. The check below accepts
  // either a reused window or a new one in place of the first, and fails only if the first is
  // still visible beside another.
  Ask(u"Second");
  HWND first = FeedbackHwnd();
  Ask(u"Third");
  ASSERT_NE(FeedbackHwnd(), nullptr);
  EXPECT_FALSE(IsWindow(first) && IsWindowVisible(first) && first != FeedbackHwnd());
  // Whichever window is used, it has to carry the text of the latest request, because that text
  // ends the answer.
  EXPECT_EQ(CFeedbackWndTestApi::GetMeetingText(*Container()->GetFeedbackWnd()),
            Vrel::CStringW(u"Third"));
}

// Simulated time tests both sides of the limit without waiting: at 29999 ms the question is still
// open, and one more millisecond makes 30000 and closes it.
TEST_F(FeedbackWndTest, WithoutAnAnswerTheQuestionClosesAfterThirtySecondsAndSendsNothing) {
  Ask();
  ASSERT_NE(FeedbackHwnd(), nullptr);
  Advance(29999);
  Pump();
  EXPECT_NE(FeedbackHwnd(), nullptr);
  Advance(1);
  Pump();
  EXPECT_EQ(FeedbackHwnd(), nullptr);
  EXPECT_TRUE(Sent().empty());
}

// Enter must not act as a press on one of the answer buttons: like Escape, it closes the question
// and sends nothing.
TEST_F(FeedbackWndTest, EnterEscapeAndTheCloseBoxCloseTheQuestionWithoutAnAnswer) {
  for (UINT key : {UINT(VK_RETURN), UINT(VK_ESCAPE)}) {
    SCOPED_TRACE(key);
    Ask();
    ASSERT_NE(FeedbackHwnd(), nullptr);
    pt::test::UiPressKey(FeedbackHwnd(), key);
    Pump();
    EXPECT_EQ(FeedbackHwnd(), nullptr);
  }
  Ask();
  Click(FeedbackHwnd(), u"btn_close");
  EXPECT_EQ(FeedbackHwnd(), nullptr);
  // The close box isn't a bad answer either, so the second window must stay closed.
  EXPECT_EQ(BadHwnd(), nullptr);
  EXPECT_TRUE(Sent().empty());
}

// The meeting text holds "%2" on purpose: if it were used as a format string, the sequence would
// be replaced or lost. The sent text is the answer, two spaces, a line break and then the meeting
// text unchanged.
TEST_F(FeedbackWndTest, GoodSendsTheAnswerWithTheMeetingTextAndTheUsersEmail) {
  Ask(u"Design review %2");
  Click(FeedbackHwnd(), u"btn_good");
  EXPECT_EQ(FeedbackHwnd(), nullptr);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0].text, u"GOOD  \r\nDesign review %2");
  EXPECT_EQ(Sent()[0].kind, 1);
  ASSERT_EQ(Sent()[0].fields.count("quality"), 1u);
  EXPECT_EQ(Sent()[0].fields.at("quality"), u"GOOD");
  ASSERT_EQ(Sent()[0].fields.count("email"), 1u);
  EXPECT_FALSE(Sent()[0].fields.at("email").empty());
  // A good answer has no comment, and the field is left out rather than sent empty.
  EXPECT_EQ(Sent()[0].fields.count("addComments"), 0u);
}

TEST_F(FeedbackWndTest, WithoutAUserProfileTheAnswersCarryNoEmail) {
  Ask(u"Standup");
  // The profile goes away while the question is already open, so the good answer depends on what
  // is there when it is sent. It stays away through the second window's answer as well, which
  // covers both senders.
  Host().App().SetUserProfileAbsent(true);
  Click(FeedbackHwnd(), u"btn_good");
  HWND bad = OpenBad(u"Standup");
  ASSERT_NE(bad, nullptr);
  Click(bad, u"chk_poor_video");
  Click(bad, u"btn_submit");
  Host().App().SetUserProfileAbsent(false);
  ASSERT_EQ(Sent().size(), 2u);
  // The missing email must not stop the answer: both are sent, each with its quality and without
  // an email field.
  for (const auto& sent : Sent()) {
    EXPECT_EQ(sent.fields.count("email"), 0u);
    EXPECT_EQ(sent.fields.count("quality"), 1u);
  }
}

TEST_F(FeedbackWndTest, AQuestionTooWideForOneLineGetsASecondLineAndTheWindowGrows) {
  Ask();
  CFeedbackWnd* window = Container()->GetFeedbackWnd();
  ASSERT_NE(FeedbackHwnd(), nullptr);
  // GetInterface returns an untyped pointer, so the name asked for and the type cast to have to
  // agree; u"Label" goes with CLabelUI.
  auto* title = static_cast<DuiLib::CLabelUI*>(
      window->GetPaintManager()->FindControl(u"text_title")->GetInterface(u"Label"));
  ASSERT_NE(title, nullptr);
  RECT before{};
  GetWindowRect(FeedbackHwnd(), &before);
  // The height of one line, and the measure for both checks below: the label goes from one such
  // height to two, and the window grows by exactly one.
  const int height = title->GetFixedHeight();
  // The question of the resources fits: fitting again changes nothing.
  window->FitQuestion();
  EXPECT_EQ(title->GetFixedHeight(), height);
  title->SetText(u"How was your meeting today, with everyone who joined from every office?");
  window->FitQuestion();
  EXPECT_EQ(title->GetFixedHeight(), height * 2);
  RECT after{};
  GetWindowRect(FeedbackHwnd(), &after);
  EXPECT_EQ(after.bottom - after.top, before.bottom - before.top + height);
  // Only the height may change; a wider window would make the second line pointless.
  EXPECT_EQ(after.right - after.left, before.right - before.left);
}

TEST_F(FeedbackWndTest, TheCheckBoxesTakeTheHeightOfTheirText) {
  HWND bad = OpenBad();
  ASSERT_NE(bad, nullptr);
  DuiLib::CPaintManagerUI* pm =
      CYLWndContainerTestApi::GetBadExperienceWnd(*Container())->GetPaintManager();
  DuiLib::CControlUI* shortBox = pm->FindControl(u"chk_poor_audio");
  DuiLib::CControlUI* longBox = pm->FindControl(u"chk_poor_video");
  ASSERT_TRUE(shortBox && longBox);
  // The short box gives the height of one line. It must keep that height at the end, which shows
  // that each box is fitted to its own text and not to the tallest one.
  const int oneLine = shortBox->GetFixedHeight();
  EXPECT_GT(oneLine, 0);
  longBox->SetText(
      u"Poor video quality: the picture froze, went blurry and fell behind the sound for most "
      u"of the meeting, then came back only after everyone turned their cameras off");
  // A new width lays the column out again, and fits its boxes.
  RECT rc{};
  GetWindowRect(bad, &rc);
  // Narrows the window by 40 pixels. SWP_NOMOVE makes the two zeros for the position count for
  // nothing, so only the size changes.
  SetWindowPos(bad, nullptr, 0, 0, rc.right - rc.left - 40, rc.bottom - rc.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  Pump();
  EXPECT_GT(longBox->GetFixedHeight(), oneLine);
  EXPECT_EQ(shortBox->GetFixedHeight(), oneLine);
}

TEST_F(FeedbackWndTest, BadOpensTheSecondWindowAtTheQuestionsCornerWithItsOwnSize) {
  Ask();
  HWND feedback = FeedbackHwnd();
  ASSERT_NE(feedback, nullptr);
  // Measured before OpenBad, which asks again and then closes the question. The second question
  // appears at the same corner, so this rectangle serves for the comparison.
  RECT question{};
  GetWindowRect(feedback, &question);
  HWND bad = OpenBad();
  ASSERT_NE(bad, nullptr);
  EXPECT_EQ(FeedbackHwnd(), nullptr);
  RECT rc{};
  GetWindowRect(bad, &rc);
  EXPECT_EQ(rc.left, question.left);
  EXPECT_EQ(rc.top, question.top);
  // A different height shows that the second window takes over the corner but not the question's
  // size.
  EXPECT_NE(rc.bottom - rc.top, question.bottom - question.top);
  EXPECT_TRUE(GetWindowLongPtrW(bad, GWL_EXSTYLE) & WS_EX_TOPMOST);
  // The container counts the second window as feedback too, though the question itself is already
  // gone.
  EXPECT_TRUE(Container()->IsFeedbackOrSurveyVisible());
  EXPECT_FALSE(SubmitEnabled());
  EXPECT_TRUE(Sent().empty());
}

// Both windows float over whatever is behind them, often a white chat: each paints its own
// white face inside a one-pixel frame on all four sides.
TEST_F(FeedbackWndTest, BothWindowsPaintTheirOwnFaceInsideAFrame) {
  constexpr uint32_t kFrame = 0xFFDFE3E8;
  constexpr uint32_t kFace = 0xFFFFFFFF;
  // The checks sit in a lambda so that a failed ASSERT leaves only this window's check and the
  // other window is still examined.
  auto check = [](HWND hwnd) {
    ASSERT_NE(hwnd, nullptr);
    const pt::Image image = pt::test::UiImage(hwnd);
    const int w = image.Width(), h = image.Height();
    // The points below reach as far in as x = 4 and up to h - 2, so a smaller image would put them
    // outside it or on the wrong edge.
    ASSERT_GT(w, 4);
    ASSERT_GT(h, 4);
    // Neighbouring points fix the frame at one pixel: x = 0 is frame and x = 1 is face on the
    // left, h - 1 is frame and h - 2 is face at the bottom.
    const struct {
      const char* where;
      int x, y;
      uint32_t color;
    } points[] = {
        {"top left", 0, 0, kFrame},
        {"top", w / 2, 0, kFrame},
        {"left", 0, h / 2, kFrame},
        {"right", w - 1, h / 2, kFrame},
        {"bottom", w / 2, h - 1, kFrame},
        {"bottom right", w - 1, h - 1, kFrame},
        {"inside the frame", 1, h / 2, kFace},
        {"inside the bottom", 4, h - 2, kFace},
    };
    for (const auto& point : points) {
      SCOPED_TRACE(point.where);
      EXPECT_EQ(image.Pixel(point.x, point.y), point.color);
    }
  };
  Ask();
  {
    SCOPED_TRACE("the question");
    check(FeedbackHwnd());
  }
  SCOPED_TRACE("what went wrong");
  check(OpenBad());
}

// The codes follow the table, not the order of the clicks: video is clicked first but its 1 comes
// last. The comma belongs to a code and not to the gap between two, so audio alone gives "2," with
// its comma, while video, the last in the table, gives a bare "1".
TEST_F(FeedbackWndTest, TheCheckedBoxesGiveTheirCodesInTheTablesOrder) {
  struct Row {
    const char* name;
    std::vector<const char16_t*> clicks;
    std::u16string quality;
  };
  const std::vector<Row> rows = {
      {"all six, checked backwards",
       {u"chk_poor_video", u"chk_poor_audio", u"chk_I_cannot_see", u"chk_Others_cannot_see",
        u"chk_I_cannot_hear", u"chk_others_cannot_hear"},
       u"NOT GOOD|8,9,10,11,2,1"},
      {"poor audio alone", {u"chk_poor_audio"}, u"NOT GOOD|2,"},
      {"one box checked twice and one left on",
       {u"chk_I_cannot_see", u"chk_poor_video", u"chk_I_cannot_see"},
       u"NOT GOOD|1"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Answers of earlier rows stay in the list, so each row checks that exactly one was added.
    const size_t before = Sent().size();
    HWND bad = OpenBad(u"Retro");
    ASSERT_NE(bad, nullptr);
    for (const char16_t* box : row.clicks) Click(bad, box);
    EXPECT_TRUE(SubmitEnabled());
    Click(bad, u"btn_submit");
    EXPECT_EQ(BadHwnd(), nullptr);
    ASSERT_EQ(Sent().size(), before + 1);
    const auto& sent = Sent().back();
    EXPECT_EQ(sent.fields.at("quality"), row.quality);
    // The same codes go out twice: in the quality field, and at the start of the text before the
    // meeting's name.
    EXPECT_EQ(sent.text, row.quality + u"  \r\nRetro");
    EXPECT_EQ(sent.kind, 1);
    // An untouched comment box adds no field.
    EXPECT_EQ(sent.fields.count("addComments"), 0u);
  }
}

// The comment is trimmed before it counts: four spaces leave nothing and the button stays
// disabled, while "  echo on my side  " enables it and is sent without its outer spaces.
TEST_F(FeedbackWndTest, ACommentOfSpacesEnablesNothingAndATrimmedCommentIsSentAlone) {
  HWND bad = OpenBad(u"Planning");
  ASSERT_NE(bad, nullptr);
  ASSERT_TRUE(pt::test::UiType(bad, u"rich_comment", u"    "));
  Pump();
  EXPECT_FALSE(SubmitEnabled());
  // Escape closes without sending.
  pt::test::UiPressKey(bad, VK_ESCAPE);
  Pump();
  EXPECT_EQ(BadHwnd(), nullptr);
  EXPECT_TRUE(Sent().empty());

  bad = OpenBad(u"Planning");
  ASSERT_TRUE(pt::test::UiType(bad, u"rich_comment", u"  echo on my side  "));
  Pump();
  EXPECT_TRUE(SubmitEnabled());
  Click(bad, u"btn_submit");
  ASSERT_EQ(Sent().size(), 1u);
  // With no box checked nothing follows the bar, but the bar itself stays.
  EXPECT_EQ(Sent()[0].fields.at("quality"), u"NOT GOOD|");
  EXPECT_EQ(Sent()[0].fields.at("addComments"), u"echo on my side");
  // The comment travels only in its own field; the text keeps to the quality and the meeting.
  EXPECT_EQ(Sent()[0].text, u"NOT GOOD|  \r\nPlanning");
}

TEST_F(FeedbackWndTest, OnlyPressesOutsideTheInteractiveControlsMoveTheWindows) {
  Ask();
  CFeedbackWnd* feedback = Container()->GetFeedbackWnd();
  ASSERT_NE(FeedbackHwnd(), nullptr);
  // Takes the middle of a control's rectangle in the window's own coordinates, which is the form
  // StartsDrag expects. A name that isn't found gives the point 0,0.
  auto centre = [](DuiLib::CPaintManagerUI* pm, const char16_t* name) {
    DuiLib::CControlUI* control = pm->FindControl(name);
    const RECT rc = control ? control->GetPos() : RECT{};
    return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
  };
  struct Row {
    const char16_t* name;
    bool drags;
  };
  for (const Row& row : std::vector<Row>{{u"btn_good", false},
                                         {u"btn_bad", false},
                                         {u"btn_close", false},
                                         {u"text_title", true}}) {
    // The trace prints the length of the control's name, since a UTF-16 name doesn't print as
    // text: 8 stands for btn_good.
    SCOPED_TRACE(std::u16string(row.name).size());
    EXPECT_EQ(feedback->StartsDrag(centre(feedback->GetPaintManager(), row.name)), row.drags);
  }
  HWND badHwnd = OpenBad();
  ASSERT_NE(badHwnd, nullptr);
  CBadExperienceWnd* bad = CYLWndContainerTestApi::GetBadExperienceWnd(*Container());
  // The title and the centre of the buttons' container drag the window; the boxes, the comment and
  // the buttons keep their presses to themselves.
  for (const Row& row : std::vector<Row>{{u"btn_submit", false},
                                         {u"btn_close", false},
                                         {u"rich_comment", false},
                                         {u"chk_poor_video", false},
                                         {u"chk_others_cannot_hear", false},
                                         {u"text_title", true},
                                         {u"vl_btns", true}}) {
    SCOPED_TRACE(std::u16string(row.name).size());
    EXPECT_EQ(bad->StartsDrag(centre(bad->GetPaintManager(), row.name)), row.drags);
  }
}

TEST_F(FeedbackWndTest, SignOutKeepsTheFeedbackWindowsAndShutdownDestroysThem) {
  HWND bad = OpenBad();
  ASSERT_NE(bad, nullptr);
  // The container holds both windows at once: a new question doesn't close the what-went-wrong
  // window of the meeting before.
  Ask();
  HWND feedback = FeedbackHwnd();
  ASSERT_NE(feedback, nullptr);
  // The sign-out path, which must spare both windows so that the user can still answer. DestroyAll
  // further down spares neither.
  Container()->DestroyAllExcept();
  Pump();
  EXPECT_TRUE(IsWindow(feedback) && IsWindow(bad));
  EXPECT_TRUE(Container()->IsFeedbackOrSurveyVisible());
  Container()->DestroyAll();
  Pump();
  EXPECT_FALSE(IsWindow(feedback) || IsWindow(bad));
  // After the windows are gone the container must hold null and not pointers to destroyed objects.
  EXPECT_EQ(Container()->GetFeedbackWnd(), nullptr);
  EXPECT_EQ(CYLWndContainerTestApi::GetBadExperienceWnd(*Container()), nullptr);
  EXPECT_FALSE(Container()->IsFeedbackOrSurveyVisible());
}

// The result code travels as text, u"37" and not a number; the fields not set here keep the
// record's defaults.
tagMeetingResultRecord ResultRecord(const char16_t* text) {
  tagMeetingResultRecord record;
  record.resultText = text;
  record.valid = 1;
  return record;
}

// Each result is tried with and without the question. The message in the "alone" rows proves that
// its absence in the others comes from the question and not from the result.
TEST_F(FeedbackWndTest, ResultsThirtySevenAndFortyStayQuietWhileAFeedbackWindowAsks) {
  // The dialog object can exist without being on screen, so its window is checked as well.
  auto messageShown = [] {
    Skarn::CMessageDlgEx* dialog = CYLWndContainerTestApi::MessageDialog();
    HWND hwnd = dialog ? dialog->GetHWND() : nullptr;
    return hwnd && IsWindow(hwnd) && IsWindowVisible(hwnd);
  };
  struct Row {
    const char* name;
    const char16_t* result;
    bool feedbackShown;
    bool message;
  };
  const std::vector<Row> rows = {
      {"37 alone", u"37", false, true},
      {"37 with the question", u"37", true, false},
      {"40 alone", u"40", false, true},
      {"40 with the question", u"40", true, false},
  };
  // A client without a version has no update window to show the result in.
  Host().Script().SetClientVersion(u"");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Takes down what the row before left; the message shown for "37 alone" would otherwise still
    // be there in the next row, which expects none.
    Container()->DestroyAll();
    Pump();
    if (row.feedbackShown) Ask();
    Host().Script().MeetingResult(ResultRecord(row.result));
    Pump();
    EXPECT_EQ(messageShown(), row.message);
  }
}

}  // namespace

namespace {

// Whether `upper` comes before `lower` among the top-level windows (nearer the top).
bool IsAbove(HWND upper, HWND lower) {
  // Starts at the window just above `lower` and climbs until there is none left, so a window
  // doesn't count as above itself.
  for (HWND h = GetWindow(lower, GW_HWNDPREV); h; h = GetWindow(h, GW_HWNDPREV))
    if (h == upper) return true;
  return false;
}

// Activating the main window brings the window that waits for the user to the front: the
// meeting's question first, else a message being written.
TEST_F(FeedbackWndTest, ActivatingTheMainWindowRaisesTheQuestionThenAMessageBeingWritten) {
  HWND main = Container()->GetMainFrameHwnd();
  ASSERT_NE(main, nullptr);
  // This key opens the window for a message and not the question, so at first the message is the
  // only window waiting.
  Host().Script().ConferenceMessage(u"IPC_SendFeedback_Key", u"Weekly sync");
  Pump();
  CleaveMsgWnd* leave = CYLWndContainerTestApi::GetLeaveMsgWnd(*Container());
  ASSERT_NE(leave, nullptr);
  HWND message = leave->GetHWND();
  ASSERT_TRUE(Container()->IsLeaveMsgWndVisible());

  // Activates the main window as a user's click would. The activation is expected to move on to
  // the waiting window, so the active window is read only after the pump.
  SetActiveWindow(main);
  Pump();
  EXPECT_EQ(GetActiveWindow(), message) << "the message being written comes to the front";

  // The message stays open behind, so both windows now wait and the order between them is put to
  // the test.
  Ask();
  HWND question = FeedbackHwnd();
  ASSERT_NE(question, nullptr);
  SetActiveWindow(main);
  Pump();
  EXPECT_EQ(GetActiveWindow(), question) << "the question goes before the message";
  // Being active isn't enough: the question also has to lie above the main window, or it would be
  // covered.
  EXPECT_TRUE(IsAbove(question, main));
}

}  // namespace
