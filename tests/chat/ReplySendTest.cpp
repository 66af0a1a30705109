// Sending from the reply box of a thread in the design team's chat on the signed-in sim: the
// text goes as a reply of the thread through the content check, the sim counts it in its
// thread, and voice replies record, stop, send and cancel.

#include <gtest/gtest.h>

#include <string>

#include "MessagePanelFixture.h"
#include "chat/ChatUIManager.h"
#include "chat/threads/ChatCommentInputItem.h"
#include "chat/threads/MessageThreadItem.h"
#include "duilib/RichEditUI.h"
#include "module/NotificationIds.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "sim/messenger/SimMessage.h"
#include "sim/messenger/SimMessenger.h"
#include "sim/messenger/SimSession.h"
#include "support/chat/ChatCommentInputItemTestApi.h"
#include "support/module/HubRecorder.h"
#include "vadorar/Time.h"
#include "win32/Win32.h"
#include "win32/WinUser.h"
#include "support/module/ChatUIManagerTestApi.h"

namespace {

using InputApi = ChatCommentInputItemTestApi;
constexpr WCHAR kSendDesign[] = u"design-team@groups.sim.local";

// The empty path is ruled out first, so a box without a recording counts as having no file. A
// directory would count as existing too.
bool SendFileExists(const Vrel::CStringW& path) {
  return !path.IsEmpty() && GetFileAttributesW(path.GetString()) != INVALID_FILE_ATTRIBUTES;
}

// The pointers belong to the panel and its rows, not to the fixture. `input` must not be used once
// the thread has collapsed.
class ReplySendTest : public pt::test::MessagePanelFixture {
 protected:
  void SetUp() override {
    pt::test::MessagePanelFixture::SetUp();
    if (HasFatalFailure()) return;
    panel = Open(kSendDesign);
    ASSERT_NE(panel, nullptr);
    Advance(USER_TIMER_MINIMUM);
    thread = dynamic_cast<CMessageThreadItem*>(panel->FindMessageItem(u"m-5"));
    ASSERT_NE(thread, nullptr);
    ASSERT_TRUE(thread->OpenReplyInput(false));
    input = thread->GetReplyInput();
    ASSERT_NE(input, nullptr);
    // Last in SetUp, so the call log starts with what the test itself causes. Requests and content
    // reports are instead compared with counts taken inside the tests.
    Messenger().ClearCalls();
  }
  sim::SimMessenger& Messenger() { return Host().Messenger(); }
  // The message as the sim holds it, not the panel's row, so a count read here shows what arrived.
  // Null if the chat or the message is not found.
  sim::SimMessage* Root() {
    auto* session = dynamic_cast<sim::SimSession*>(Messenger().GetSessionById(kSendDesign));
    return session ? session->Find(u"m-5") : nullptr;
  }
  // Counts by reply target, so a request that went to the chat itself would not pass for a reply.
  size_t ReplySends() {
    size_t n = 0;
    for (const auto& request : Messenger().Requests())
      n += request.replyTarget.threadMessageId == u"m-5" ? 1 : 0;
    return n;
  }
  std::u16string EditText() { return std::u16string(input->GetEdit()->GetText()); }
  // Replaces whatever the edit holds, then presses Return. The tests with a refused send judge by
  // the requests and the remaining text instead of the result.
  bool Return(const WCHAR* text) {
    input->GetEdit()->SetText(text);
    return InputApi::PressReturn(*input);
  }

  CChatMsgPanel* panel = nullptr;
  CMessageThreadItem* thread = nullptr;
  CChatCommentInputItem* input = nullptr;
};

TEST_F(ReplySendTest, ReturnSendsTheTextIntoTheThreadAndEmptiesTheBox) {
  // Recording starts before the send, and the ids are compared as a list, so order and repetitions
  // both matter.
  pt::test::HubRecorder hub({kNotifyPanelMessageAdded, kNotifyListThreadReply});
  const int before = Root()->GetCommentCount();
  const size_t requests = Messenger().Requests().size();
  EXPECT_TRUE(Return(u"On my way"));
  Pump();
  ASSERT_EQ(Messenger().Requests().size(), requests + 1);
  const auto& sent = Messenger().Requests().back();
  EXPECT_EQ(sent.bodyText, u"On my way");
  EXPECT_EQ(sent.replyTarget.threadMessageId, u"m-5");
  EXPECT_EQ(Root()->GetCommentCount(), before + 1);
  EXPECT_EQ(EditText(), u"");
  // m-5 starts without comments, so the one item is the reply just sent.
  EXPECT_EQ(thread->GetCommentItemCount(), 1);
  // The text reply is announced, then the thread's replies.
  EXPECT_EQ(hub.Ids(), (std::vector<UINT>{kNotifyPanelMessageAdded, kNotifyListThreadReply}));
  bool logged = false;
  // rfind with position 0 tests for a prefix. The chat id, the text and the closing thread id are
  // matched, while the arguments between them are left open.
  for (const std::string& line : Messenger().Calls().Lines())
    logged = logged || (line.rfind("SendChatMessage(design-team@groups.sim.local,0,", 0) == 0 &&
                        line.find("On my way") != std::string::npos &&
                        line.find(",m-5)") != std::string::npos);
  EXPECT_TRUE(logged);
}

TEST_F(ReplySendTest, AVerticalTabReachesTheMessageAsACarriageReturn) {
  // A vertical tab is how a rich edit stores a soft line break, one that does not start a new
  // paragraph.
  EXPECT_TRUE(Return(u"one\vtwo"));
  EXPECT_EQ(Messenger().Requests().back().bodyText, u"one\rtwo");
}

// `sent` drives two checks: the number of replies and whether the edit is emptied.
struct VerdictRow {
  const char* name;
  int code;
  bool sent;
};

TEST_F(ReplySendTest, TheContentCheckSendsOrKeepsTheReply) {
  const VerdictRow rows[] = {
      {"nothing applies", 0, true},
      {"passes, the check kept and reported", 1, true},
      {"warned: the dialog, the reply kept", 2, false},
      {"blocked: the dialog, the reply kept", 3, false},
  };
  // The rows share one box, so the counts are taken afresh in each pass and the edit is cleared at
  // its end.
  for (const VerdictRow& row : rows) {
    SCOPED_TRACE(row.name);
    Host().Script().SetContentPolicy(row.code, u"details");
    const size_t sends = ReplySends();
    const size_t reports = Messenger().ContentReports().size();
    Return(u"checked words");
    EXPECT_EQ(ReplySends(), sends + (row.sent ? 1 : 0));
    EXPECT_EQ(EditText(), row.sent ? u"" : u"checked words");
    // Only code 1 adds a report; code 0 sends as well but reports nothing.
    EXPECT_EQ(Messenger().ContentReports().size(), reports + (row.code == 1 ? 1 : 0));
    // A sent reply never leaves its check kept.
    if (row.sent) {
      EXPECT_TRUE(ChatCommentInputItemTestApi::GetPendingCheckId(*input).IsEmpty());
    }
    input->GetEdit()->SetText(u"");
  }
}

TEST_F(ReplySendTest, WhileTheMessengerIsNotReadyNothingIsSentAndTheReplyStays) {
  // Dropped after SetUp has opened the box, so it is the send that meets the missing connection,
  // not the opening.
  Host().Script().DropConnection();
  const size_t sends = ReplySends();
  Return(u"later");
  EXPECT_EQ(ReplySends(), sends);
  EXPECT_EQ(EditText(), u"later");
}

TEST_F(ReplySendTest, ALongReplyGoesWhole) {
  const std::u16string text(100000, u'a');
  EXPECT_TRUE(Return(text.c_str()));
  // Sizes are compared instead of texts, which keeps a failure from printing 100,000 characters.
  EXPECT_EQ(Messenger().Requests().back().bodyText.size(), text.size());
  EXPECT_EQ(EditText(), u"");
}

TEST_F(ReplySendTest, ARecordingStopsAtSixtySecondsAndWaitsToBeSent) {
  ASSERT_TRUE(input->StartVoiceRecording());
  EXPECT_TRUE(InputApi::RecordPanel(*input)->IsVisible());
  // In view the recording runs its full minute.
  panel->ShowMessageAtTop(u"m-5");
  Pump();
  ASSERT_TRUE(input->IsVisibleInList());
  // 59,000 ms is still short of the limit, so the tick must be running. The next 1,100 ms bring
  // the total to 60,100, just past the minute.
  Advance(59000);
  EXPECT_TRUE(InputApi::VoiceTickRunning(*input));
  Advance(1100);
  EXPECT_FALSE(InputApi::VoiceTickRunning(*input));
  EXPECT_TRUE(InputApi::RecordPanel(*input)->IsVisible());
  // The limit is noticed on a tick, so the elapsed time may run a little past it; hence not an
  // equality.
  EXPECT_GE(InputApi::Elapsed(*input), CChatCommentInputItem::kMaxRecordMs);
  const size_t sends = ReplySends();
  // The recording has already stopped by itself, and this call still finds it and sends it.
  // Nonzero means success.
  EXPECT_NE(input->StopVoiceRecording(CChatCommentInputItem::kStopSend), 0);
  EXPECT_EQ(ReplySends(), sends + 1);
  EXPECT_EQ(Messenger().Requests().back().kind, 7u);
  EXPECT_FALSE(InputApi::RecordPanel(*input)->IsVisible());
  EXPECT_FALSE(ChatCommentInputItemTestApi::IsRecording(*input));
}

TEST_F(ReplySendTest, ARecordingOutOfViewStopsAtTheNextTick) {
  ASSERT_TRUE(input->StartVoiceRecording());
  panel->ShowMessageAtTop(u"m-5");
  Pump();
  ASSERT_TRUE(input->IsVisibleInList());
  // The list scrolled the box below its bottom.
  const RECT list = thread->GetOwnerList()->GetPos();
  // Only the box is moved, to 10 pixels below the list's bottom edge.
  input->SetPos(RECT{list.left, list.bottom + 10, list.right, list.bottom + 40}, false);
  ASSERT_FALSE(input->IsVisibleInList());
  // Half a second is a positive elapsed time far below the limit, so if the tick stops it must be
  // because the box is out of view.
  InputApi::SetStart(*input, Vrel::Time::NowMs() - 500);
  InputApi::Tick(*input);
  EXPECT_FALSE(InputApi::VoiceTickRunning(*input));
  // A stopped recording still counts as recording until it is sent or cancelled.
  EXPECT_TRUE(ChatCommentInputItemTestApi::IsRecording(*input));
}

TEST_F(ReplySendTest, CancelDeletesTheRecordingsFile) {
  ASSERT_TRUE(input->StartVoiceRecording());
  Advance(1000);
  // Taken before the cancel and checked to exist, so that its absence afterwards means it was
  // deleted.
  const Vrel::CStringW path = InputApi::RecordingPath(*input);
  ASSERT_TRUE(SendFileExists(path));
  EXPECT_NE(input->StopVoiceRecording(CChatCommentInputItem::kStopCancel), 0);
  EXPECT_FALSE(SendFileExists(path));
  EXPECT_FALSE(ChatCommentInputItemTestApi::IsRecording(*input));
  EXPECT_FALSE(InputApi::RecordPanel(*input)->IsVisible());
}

TEST_F(ReplySendTest, AnUnknownStopModeKeepsTheRecordingAsModeZeroDoes) {
  ASSERT_TRUE(input->StartVoiceRecording());
  Advance(1000);
  EXPECT_NE(input->StopVoiceRecording(7), 0);
  EXPECT_FALSE(InputApi::VoiceTickRunning(*input));
  EXPECT_TRUE(ChatCommentInputItemTestApi::IsRecording(*input));
  EXPECT_TRUE(InputApi::RecordPanel(*input)->IsVisible());
  EXPECT_TRUE(SendFileExists(InputApi::RecordingPath(*input)));
}

TEST_F(ReplySendTest, ARefusedVoiceSendKeepsTheFileAndThePanel) {
  ASSERT_TRUE(input->StartVoiceRecording());
  Advance(1000);
  // Dropped only once something is recorded, so the refusal falls on the send. The result 0 then
  // goes with file, panel and recording all left in place.
  Host().Script().DropConnection();
  EXPECT_EQ(input->StopVoiceRecording(CChatCommentInputItem::kStopSend), 0);
  EXPECT_TRUE(ChatCommentInputItemTestApi::IsRecording(*input));
  EXPECT_TRUE(SendFileExists(InputApi::RecordingPath(*input)));
  EXPECT_TRUE(InputApi::RecordPanel(*input)->IsVisible());
}

TEST_F(ReplySendTest, ATickBeforeTheClockMovedDoesNothingMore) {
  ASSERT_TRUE(input->StartVoiceRecording());
  // A start in the future gives a negative elapsed time, the same instant 0: neither stops.
  for (int64_t ahead : {int64_t{0}, int64_t{5000}}) {
    SCOPED_TRACE(ahead);
    // The start is set anew in each pass; 5,000 ahead makes the elapsed time about -5,000 ms.
    InputApi::SetStart(*input, Vrel::Time::NowMs() + ahead);
    InputApi::Tick(*input);
    EXPECT_TRUE(InputApi::VoiceTickRunning(*input));
  }
  // Cancelling removes the file, so the test leaves no recording behind.
  input->StopVoiceRecording(CChatCommentInputItem::kStopCancel);
}

TEST_F(ReplySendTest, TheBoxGoingAwayStopsItsRecordingAndKeepsTheFile) {
  ASSERT_TRUE(input->StartVoiceRecording());
  Advance(1000);
  // Copied before the collapse, which takes the box away. From there on the chat UI manager is
  // asked about the recording, not the box.
  const Vrel::CStringW path = InputApi::RecordingPath(*input);
  thread->Collapse();
  EXPECT_FALSE(ChatUIManagerTestApi::IsRecordingVoice(*GetChatUIManager()));
  EXPECT_TRUE(SendFileExists(path));
}

}  // namespace
