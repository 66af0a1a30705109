// The meeting control and list managers on the sample data set after a sign-in: join links,
// joins by address, the pending pair of the request operations, the running-meeting test,
// the delete question, the upcoming list's end test and the calendar sync's repeats.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meetings/IMeetingControlUIManager.h"
#include "meetings/IMeetingListUIManager.h"
#include "meetings/MeetingListUIManager.h"
#include "meetings/ResourceIds.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "account/dialogs/SimpleMessageDialog.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/UiInput.h"
#include "support/platform/UiRead.h"
#include "testing/Desktop.h"

namespace {

// The sample meeting that the tests below mostly act on. 81234567890 is above 4294967295, so a
// step that cut a meeting number down to 32 bits would fail these comparisons.
constexpr LONGLONG kWeeklySync = 81234567890;

class MeetingManagersTest : public pt::test::ModuleFixture {
 protected:
  // The sign-in is delivered by the pump, so the managers are fetched after it. A failed ASSERT
  // here makes gtest skip the test body, which is why the tests use both pointers without checking
  // them again.
  void SetUp() override {
    ModuleFixture::SetUp();
    Host().Script().SignIn(0);
    Pump();
    control_ = GetMeetingControlUIManager();
    list_ = GetMeetingListUIManager();
    ASSERT_NE(control_, nullptr);
    ASSERT_NE(list_, nullptr);
  }
  // The log keeps growing through a test. A caller that wants to show that nothing was called
  // takes the size before the step and compares it afterwards.
  const std::vector<std::string>& ConfCalls() { return Host().Conf().MeetingCalls().Lines(); }
  const std::vector<std::string>& ItemCalls() {
    return Host().App().MeetingItems().Calls().Lines();
  }
  IMeetingControlUIManager* control_ = nullptr;
  IMeetingListUIManager* list_ = nullptr;
};

TEST_F(MeetingManagersTest, JoinLinksHaveOneSlashAndThePasscodeOnlyWhenGiven) {
  struct Row {
    const char16_t* domain;
    LONGLONG number;
    const char16_t* passcode;
    int answer;
    const char* logged;  // empty: nothing opened
  };
  // Number 0 is refused even with a passcode. The other rows give one slash before "j" whether the
  // domain ends in none, one or two, and "p w" goes into the link as typed, with its space
  // unescaped.
  const Row rows[] = {
      {.domain = u"https://a.example", .number = 0, .passcode = u"x", .answer = 0, .logged = ""},
      {.domain = u"https://a.example",
       .number = 42,
       .passcode = u"",
       .answer = 1,
       .logged = "OpenMeetingLink(https://a.example/j/42,1)"},
      {.domain = u"https://a.example/",
       .number = 42,
       .passcode = u"p w",
       .answer = 1,
       .logged = "OpenMeetingLink(https://a.example/j/42?pwd=p w,1)"},
      {.domain = u"https://a.example//",
       .number = 7,
       .passcode = u"",
       .answer = 1,
       .logged = "OpenMeetingLink(https://a.example/j/7,1)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::PrintToString(std::u16string(row.domain)));
    Host().Script().SetWebDomain(row.domain);
    const size_t before = ConfCalls().size();
    EXPECT_EQ(control_->LaunchJoinMeetingLink(row.number, row.passcode), row.answer);
    if (*row.logged) {
      // Fatal on purpose: back() on the next line needs an entry, and without a new one it would
      // compare the previous row's link.
      ASSERT_EQ(ConfCalls().size(), before + 1);
      EXPECT_EQ(ConfCalls().back(), row.logged);
    } else {
      EXPECT_EQ(ConfCalls().size(), before);
    }
  }
  // A join by address goes to the conference as JoinMeeting, with the address and the passcode as
  // separate values, not as an opened link with "?pwd=" added.
  EXPECT_EQ(control_->JoinMeetingByUrl(u"https://a.example/j/9", u"123"), 1);
  EXPECT_EQ(ConfCalls().back(), "JoinMeeting(https://a.example/j/9,123)");
}

TEST_F(MeetingManagersTest, RequestsRememberTheNumberAndThePendingPairClears) {
  EXPECT_EQ(control_->RequestMeetingForEdit(5), 0);  // no such item: nothing asked
  EXPECT_EQ(control_->GetPendingMeetingNumber(), 0);
  EXPECT_EQ(control_->RequestMeetingForEdit(kWeeklySync), 1);
  // The setter answers with the value it was given. The next line still finds the detail request
  // last in the log, so setting the action asks the backend nothing.
  EXPECT_EQ(control_->SetPendingAction(7), 7);
  EXPECT_EQ(ItemCalls().back(), "RequestMeetingDetail(81234567890,)");
  EXPECT_EQ(control_->GetPendingAction(), 7);
  EXPECT_EQ(control_->GetPendingMeetingNumber(), kWeeklySync);
  // A second request replaces the pending number: 81234567890 gives way to 92345678901 without a
  // ClearPending in between.
  EXPECT_EQ(control_->RequestMeetingInfo(92345678901), 1);
  EXPECT_EQ(ItemCalls().back(), "RequestMeetingInvitation(92345678901,)");
  EXPECT_EQ(control_->GetPendingMeetingNumber(), 92345678901);
  EXPECT_EQ(control_->ClearPending(), 0);
  EXPECT_EQ(control_->GetPendingAction(), 0);
  EXPECT_EQ(control_->GetPendingMeetingNumber(), 0);
}

TEST_F(MeetingManagersTest, OnlyTheRunningMeetingIsInProgress) {
  EXPECT_FALSE(control_->IsMeetingInProgress(kWeeklySync));
  Host().Script().SetMeeting(2, u"m-1", kWeeklySync);
  EXPECT_TRUE(control_->IsMeetingInProgress(kWeeklySync));
  EXPECT_FALSE(control_->IsMeetingInProgress(92345678901));
  // Checked while a meeting runs, so 0 is refused as a number and not merely because nothing is in
  // progress.
  EXPECT_FALSE(control_->IsMeetingInProgress(0));
}

TEST_F(MeetingManagersTest, TheDeleteQuestionDeletesOnlyWhenConfirmed) {
  EXPECT_EQ(control_->ConfirmDeleteMeeting(5), 0);  // no item: no question
  // An answer of 1 means that the question was put, not that the meeting is gone: the item is
  // still listed until the button is clicked and the events are pumped.
  ASSERT_EQ(control_->ConfirmDeleteMeeting(kWeeklySync), 1);
  Pump();
  CSimpleMessageDialog* dialog = CYLWndContainer::GetInstance()->GetSimpleMessageDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(list_->HasMeetingItem(kWeeklySync));
  ASSERT_TRUE(pt::test::UiClick(dialog->GetHWND(), u"btn_ok"));
  Pump();
  EXPECT_FALSE(list_->HasMeetingItem(kWeeklySync));
  EXPECT_TRUE(list_->HasMeetingItem(92345678901));
}

// Meetings of other hosts and recurring ones, for the delete question's wording.
class DeleteQuestionTest : public MeetingManagersTest {
 protected:
  static constexpr LONGLONG kOthers = 700000001;
  static constexpr LONGLONG kNoName = 700000002;
  static constexpr LONGLONG kMineRecurring = 700000003;
  static constexpr LONGLONG kOthersRecurring = 700000004;
  bool EditDataSet(Json::Value& root) override {
    // The host id decides whose meeting it is: rows with "u_7Qm2Lx" expect no sentence about
    // another host, those with "u_Ch81sM" do. The blanks around one name and the name made of
    // blanks alone are there for the trimming.
    auto add = [&](LONGLONG number, const char* hostId, const char* host, bool recurring) {
      Json::Value meeting;
      meeting["number"] = Json::Int64(number);
      meeting["topic"] = "Delete me";
      meeting["start"] = "2026-01-05T10:00:00Z";
      meeting["hostId"] = hostId;
      meeting["host"] = host;
      meeting["recurring"] = recurring;
      root["meetings"].append(meeting);
    };
    add(kOthers, "u_Ch81sM", " Chris {b}M{/b} ", false);
    add(kNoName, "u_Ch81sM", "  ", false);
    add(kMineRecurring, "u_7Qm2Lx", "Ada Quill", true);
    add(kOthersRecurring, "u_Ch81sM", "Chris", true);
    return true;
  }
  // Asks the question and reads the text on the dialog. The bracketed answers match no expected
  // text, so a failing row shows in its message which step gave nothing.
  std::u16string Question(LONGLONG number) {
    if (control_->ConfirmDeleteMeeting(number) != 1) return u"(no question)";
    Pump();
    CSimpleMessageDialog* dialog = CYLWndContainer::GetInstance()->GetSimpleMessageDialog();
    if (!dialog) return u"(no dialog)";
    return pt::test::UiText(dialog->GetHWND(), u"lb_msg_desc").value_or(u"(no text)");
  }
};

TEST_F(DeleteQuestionTest, TheQuestionNamesTheHostAndTheSeries) {
  // The expected texts are built from the same string resources as the dialog's, so the test
  // checks which sentences are chosen and their order, not their wording.
  auto text = [](UINT id) { return std::u16string(module_res::Text(id).GetString()); };
  auto others = [](const char16_t* host) {
    return std::u16string(module_res::Formatted(meetings_res::kStringDeleteOthersMeeting, host,
                                                u"https://sim.local/meetings/trash")
                              .GetString());
  };
  const std::u16string notice(
      module_res::Formatted(meetings_res::kStringDeleteMeetingNotice, u"").GetString());
  const std::u16string series = text(meetings_res::kStringDeleteRecurringSeries);
  const std::u16string occurrence = text(meetings_res::kStringDeleteRecurringOccurrence);
  struct Row {
    const char* name;
    LONGLONG number;
    int optionFlags;
    std::u16string expected;
  };
  // The parts come in a fixed order: the recurring sentence, the other host's sentence, then the
  // notice. Another host's recurring meeting with flags 0 gives occurrence + others + notice;
  // flags 2 on the user's own turns occurrence into series.
  const Row rows[] = {
      {"mine", kWeeklySync, 0, notice},
      // The host's name is trimmed and shown as text, never as markup.
      {"another host's", kOthers, 0,
       others(module_res::MarkupEscaped(u"Chris {b}M{/b}").GetString()) + notice},
      {"a host without a name: the schedule-for host's account", kNoName, 0,
       others(u"chris.moreau@example.com") + notice},
      {"mine, recurring", kMineRecurring, 0, occurrence + notice},
      {"mine, recurring, the series option", kMineRecurring, 2, series + notice},
      {"another host's, recurring", kOthersRecurring, 0, occurrence + others(u"Chris") + notice},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Set for each row, because the flags outlast a question: the row with 2 is followed by one
    // that needs 0 again.
    Host().Script().SetMeetingOptionFlags(row.optionFlags);
    EXPECT_EQ(Question(row.number), row.expected);
  }
}

TEST_F(MeetingManagersTest, UpcomingMeetingsEndAtTheirLastSecond) {
  std::vector<IMeetingItem*> out;
  ASSERT_EQ(list_->GetUpcomingMeetings(out), 1);
  ASSERT_EQ(out.size(), 2u);
  // "Weekly sync" ends at 09:55: kept through that second, gone one second later.
  pt::testing::AdvanceClock(55 * 60 * 1000);
  // The vector is passed again without being cleared. A size of 2 and not 4 shows that the call
  // replaces the contents instead of appending.
  list_->GetUpcomingMeetings(out);
  EXPECT_EQ(out.size(), 2u);
  pt::testing::AdvanceClock(1000);
  list_->GetUpcomingMeetings(out);
  EXPECT_EQ(out.size(), 1u);
}

TEST_F(MeetingManagersTest, TheListRequestWaitsWhileLoading) {
  EXPECT_EQ(list_->RequestMeetingList(1), 1);
  EXPECT_TRUE(list_->IsMeetingListLoading());
  EXPECT_EQ(list_->RequestMeetingList(1), 1);  // still loading: not asked again
  Pump();
  EXPECT_FALSE(list_->IsMeetingListLoading());
  int asked = 0;
  // Each comparison adds 0 or 1. The exact line is counted over the whole log, so a second request
  // made while loading would give 2.
  for (const std::string& line : ItemCalls()) asked += line == "RequestMeetingList(1)";
  EXPECT_EQ(asked, 1);
}

// The argument is the total number of syncs, the first made at once. With 3 they come at 0, 15 and
// 30 seconds, so the count goes from 1 to 2, 3 and 4 and then stays.
TEST_F(MeetingManagersTest, TheCalendarSyncRepeatsEvery15Seconds) {
  auto syncs = [this] {
    int n = 0;
    // rfind with position 0 can match only at the start of the line, which makes it a prefix test
    // that ignores the logged arguments.
    for (const std::string& line : Host().App().Calls().Lines())
      n += line.rfind("SyncCalendarEvents", 0) == 0;
    return n;
  };
  list_->SyncCalendarEvents(1);
  EXPECT_EQ(syncs(), 1);
  pt::testing::AdvanceClock(60000);
  EXPECT_EQ(syncs(), 1);  // one call, no timer
  list_->SyncCalendarEvents(3);
  EXPECT_EQ(syncs(), 2);
  pt::testing::AdvanceClock(15000);
  EXPECT_EQ(syncs(), 3);
  pt::testing::AdvanceClock(15000);
  EXPECT_EQ(syncs(), 4);
  // Four more periods pass without another call, so the repeat has ended after its third sync.
  pt::testing::AdvanceClock(60000);
  EXPECT_EQ(syncs(), 4);
}

}  // namespace
