// Meetings from chat on the running module: who a session meeting invites and how the
// messenger is asked, what stops a start (no members, a repeated click, the SIP path), the
// result's dialogs, the running meeting brought back, the conference face's state, command
// and query, and the ringing-call notices.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chat/SessionServiceOperationsData.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "sim/SimConfModule.h"
#include "sim/SimScript.h"
#include "skarn/ClickGuard.h"
#include "skarn/MessageDlgEx.h"
#include "support/module/HubRecorder.h"
#include "support/module/WndContainerTestApi.h"
#include "support/platform/UiRead.h"
#include "win32/Utf.h"

namespace {

// Runs the service's meeting calls against the simulated messenger and conference module, then
// reads back what each one recorded. Messenger starts are read from the recorded call lines and
// conference requests from the module's own list, so a test takes a count first and looks only at
// what came after. Scripted meeting states, start results and the repeat guard's clock carry over
// within a test, so the order of its steps matters.
class SessionServiceMeetingsTest : public pt::test::SessionOperationsFixture {
 protected:
  void SetUp() override {
    SessionOperationsFixture::SetUp();
    // The guard's interval has to pass here too, so that a test's first start counts as a fresh
    // click.
    NextClick();
  }
  // Moves past the repeat guard so the next start counts as a fresh click.
  void NextClick() { Advance(Skarn::kButtonRepeatIntervalMs); }
  std::vector<std::string> MeetingStarts(size_t before) {
    std::vector<std::string> starts;
    // Other recorded calls are skipped, so an empty result means that no start was asked for, not
    // that the messenger stayed silent.
    for (const std::string& line : CallsSince(before))
      if (line.rfind("StartSessionMeeting(", 0) == 0) starts.push_back(line);
    return starts;
  }
  // The text of the library's message dialog; empty when none is shown.
  std::u16string MessageText() {
    Skarn::CMessageDlgEx* dialog = CYLWndContainerTestApi::MessageDialog();
    HWND hwnd = dialog ? dialog->GetHWND() : nullptr;
    // Empty also stands for a dialog object whose window is gone and for a dialog without the
    // lb_info text, since both fall through to the empty string.
    return hwnd && IsWindow(hwnd) ? pt::test::UiText(hwnd, u"lb_info").value_or(u"") : u"";
  }
};

TEST_F(SessionServiceMeetingsTest, ASessionMeetingAsksTheMessengerWithTheGroupTextAndMode) {
  struct Row {
    const char* name;
    const WCHAR* sessionId;
    bool modeA;
    int expected;
    std::vector<std::string> starts;
  };
  // A start returns 0 and a start that is held back returns 11. The call's first field is the
  // group id, left empty for a one-to-one session, and its last is 3 from StartSessionMeetingA and
  // 4 from StartSessionMeetingB.
  const Row rows[] = {
      {.name = "one-to-one, mode 3: no group text",
       .sessionId = u"pat@sim.local",
       .modeA = true,
       .expected = 0,
       .starts = {"StartSessionMeeting(,pat@sim.local,0,0,3)"}},
      {.name = "group, mode 4: the group's id",
       .sessionId = u"posting-0@groups.sim.local",
       .modeA = false,
       .expected = 0,
       .starts =
           {"StartSessionMeeting(posting-0@groups.sim.local,posting-0@groups.sim.local,0,0,4)"}},
      {.name = "a group without members starts nothing",
       .sessionId = u"empty@groups.sim.local",
       .modeA = true,
       .expected = 11,
       .starts = {}},
      {.name = "an unknown session starts nothing",
       .sessionId = u"nobody@sim.local",
       .modeA = true,
       .expected = 11,
       .starts = {}},
      {.name = "an empty id starts nothing",
       .sessionId = u"",
       .modeA = false,
       .expected = 11,
       .starts = {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // 11 is also the answer to a repeated click, so each row needs a fresh one; without it the
    // rows expecting 11 could pass for the wrong reason.
    NextClick();
    const size_t before = CallCount();
    const int code = row.modeA ? service->StartSessionMeetingA(row.sessionId)
                               : service->StartSessionMeetingB(row.sessionId);
    EXPECT_EQ(code, row.expected);
    EXPECT_EQ(MeetingStarts(before), row.starts);
  }
}

TEST_F(SessionServiceMeetingsTest, ARepeatedClickStartsNothing) {
  const size_t before = CallCount();
  EXPECT_EQ(service->StartSessionMeetingA(u"pat@sim.local"), 0);
  EXPECT_EQ(service->StartSessionMeetingA(u"pat@sim.local"), 11) << "a double click";
  EXPECT_EQ(MeetingStarts(before).size(), 1u);
}

TEST_F(SessionServiceMeetingsTest, TheMessengersCodeIsAnsweredAndShown) {
  struct Row {
    const char* name;
    int code;
    std::u16string shown;
  };
  // The row that expects no text comes first, before the other row puts up a dialog that
  // MessageText could still find.
  const Row rows[] = {
      {"0: nothing shown", 0, u""},
      {"14: the notice", 14,
       std::u16string(module_res::Text(module_res::kStringMeetingNotice4).GetString())},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    NextClick();
    Host().Script().SetMeetingStartResult(row.code);
    EXPECT_EQ(service->StartSessionMeetingB(u"pat@sim.local"), row.code);
    EXPECT_EQ(MessageText(), row.shown);
  }
}

TEST_F(SessionServiceMeetingsTest, ShowCallErrorShowsTheDialogOfTheCode) {
  service->ShowCallError(0);
  EXPECT_EQ(CYLWndContainerTestApi::MessageDialog(), nullptr) << "0 shows nothing";
  service->ShowCallError(14);
  EXPECT_EQ(MessageText(), module_res::Text(module_res::kStringMeetingNotice4).GetString());
  service->ShowCallError(3005);
  EXPECT_NE(MessageText().find(u"3005"), std::u16string::npos) << "the error-code dialog";
}

TEST_F(SessionServiceMeetingsTest, WhileAMeetingRunsABuddyMeetingBringsItBack) {
  // Either state counts as a running meeting: the call sends one ReturnToConf request to the
  // conference module, asks the messenger for no start and returns 0.
  for (int state : {1, 2}) {
    SCOPED_TRACE(state);
    Host().Script().SetMeeting(state, u"m-1", 123456789);
    NextClick();
    const size_t before = CallCount();
    const size_t requests = Host().Conf().Requests().size();
    EXPECT_EQ(service->StartMeetingWithBuddy(u"pat@sim.local", 1), 0);
    EXPECT_TRUE(MeetingStarts(before).empty());
    // Fatal because back() on an empty list is undefined; the exact count also shows that the
    // return is asked for once.
    ASSERT_EQ(Host().Conf().Requests().size(), requests + 1);
    const sim::SimConfModule::Request& back = Host().Conf().Requests().back();
    EXPECT_EQ(back.name, "ReturnToConf");
    EXPECT_EQ(back.text, u"");
    EXPECT_EQ(back.text2, u"Return to conference from context menu.");
  }
  Host().Script().SetMeeting(0);
  NextClick();
  // The answer here is a yes or no, the reverse of StartSessionMeetingA's code: 1 once the meeting
  // has started, 0 for an empty jid or for a refusal such as the scripted 5.
  EXPECT_EQ(service->StartMeetingWithBuddy(u"pat@sim.local", 0), 1) << "started: 1";
  NextClick();
  EXPECT_EQ(service->StartMeetingWithBuddy(u"", 1), 0);
  Host().Script().SetMeetingStartResult(5);
  NextClick();
  EXPECT_EQ(service->StartMeetingWithBuddy(u"pat@sim.local", 1), 0) << "refused: 0";
}

TEST_F(SessionServiceMeetingsTest, TheMeetingStateMapsTheConferenceState) {
  struct Row {
    const char* name;
    UINT raw;
    int state;
  };
  // In these rows 0, 1 and 2 pass through as they are and all ones becomes -1; a value outside
  // those, such as 7, reads as no meeting.
  const Row rows[] = {
      {"none", 0, 0},          {"preparing", 1, 1},
      {"in a meeting", 2, 2},  {"all ones", 0xFFFFFFFFu, -1},
      {"anything else", 7, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Host().Conf().ScriptSetConfState(row.raw, 1700000000123LL);
    int state = 99;
    LONGLONG time = 0;
    EXPECT_TRUE(service->GetMeetingState(state, time));
    EXPECT_EQ(state, row.state);
    EXPECT_EQ(time, 1700000000123LL);
  }
}

TEST_F(SessionServiceMeetingsTest, AMeetingInASessionGoesToTheMeetingFace) {
  ASSERT_EQ(service->StartMeetingInSession(u"posting-1@groups.sim.local"), 1);
  const sim::SimConfModule::Request& start = Host().Conf().Requests().back();
  EXPECT_EQ(start.name, "StartSessionMeeting");
  EXPECT_EQ(start.text, u"posting-1@groups.sim.local");
  const std::u16string startText(
      module_res::Text(module_res::kStringDefaultDisplayText).GetString());
  // Split at the bars this is seven fields: [], empty, 0, 0, the default text, empty, 1. The empty
  // ones must stay, or the fields after them would shift.
  EXPECT_EQ(start.text2, u"[]||0|0|" + startText + u"||1");
  const size_t requests = Host().Conf().Requests().size();
  EXPECT_EQ(service->StartMeetingInSession(u"posting-1@groups.sim.local"), 0) << "a repeat";
  EXPECT_EQ(Host().Conf().Requests().size(), requests);
}

TEST_F(SessionServiceMeetingsTest, TheConferenceCommandQueryAndStartTest) {
  const size_t requests = Host().Conf().Requests().size();
  EXPECT_FALSE(service->ConferenceQueryB(u""));
  EXPECT_EQ(Host().Conf().Requests().size(), requests) << "an empty text asks nothing";
  EXPECT_TRUE(service->ConferenceQueryB(u"topic"));
  EXPECT_EQ(Host().Conf().Requests().back().text2, u"1");
  EXPECT_EQ(service->ConferenceCommandA(Vrel::CStringW(u"raise")), 1);
  EXPECT_EQ(Host().Conf().Requests().back().name, "RunConfCommand");

  EXPECT_EQ(service->CanStartMeeting(), 1) << "signed in, no meeting";
  Host().Script().SetMeeting(2, u"m-1", 1);
  EXPECT_EQ(service->CanStartMeeting(), 0) << "a meeting runs";
}

TEST_F(SessionServiceMeetingsTest, TheRingingCallNoticesCarryTheIdHalves) {
  struct Capture : INotifcationHandler {
    Capture() {
      CNotificationCenter::GetInstance()->AddHandler(65, this);
      CNotificationCenter::GetInstance()->AddHandler(66, this);
    }
    // The centre was given a plain pointer to this local object, so it has to be taken off before
    // the object goes away, on an early return as well.
    ~Capture() { CNotificationCenter::GetInstance()->RemoveHandler(this); }
    void OnNotify(UINT id, WPARAM value1, LPARAM value2) override {
      const auto* call = reinterpret_cast<const tagRingingCallId*>(value2);
      // The halves are copied while the notice is being handled, because value2 is only a pointer
      // to the record that holds them.
      seen.push_back({id, value1, call->low, call->high});
    }
    struct Seen {
      UINT id;
      WPARAM value1;
      uint32_t low;
      uint32_t high;
      bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> seen;
  } capture;
  EXPECT_EQ(service->SendHub65(0x11111111u, 0x22222222u), 1);
  EXPECT_EQ(service->SendHub66(5, 6), 1);
  EXPECT_EQ(capture.seen,
            (std::vector<Capture::Seen>{{65, 0, 0x11111111u, 0x22222222u}, {66, 0, 5, 6}}));
}

}  // namespace
