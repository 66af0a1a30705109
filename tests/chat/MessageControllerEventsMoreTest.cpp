// The rest of how open message pages stay current: a refresh without a session id reaching
// every page, a closed warning releasing a held scroll, the compose box rebuilt or reset by
// its session's notices, a file attached by the page of its own session only, the stored
// outgoing requests by mode, the mute mark and the records that arrive null.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "chat/MessagePanelFixture.h"
#include "chat/ResourceIds.h"
#include "chat/input/ChatInputBoxHelper.h"
#include "chat/messages/AttachFileRequest.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatDataRecords.h"
#include "duilib/RichEditUI.h"
#include "host/IKavoMessenger.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "sim/SimScript.h"
#include "sim/messenger/SimMessenger.h"
#include "support/module/HubRecorder.h"
#include "support/platform/StringPrinters.h"
#include "win32/Path.h"
#include "win32/Win32.h"
#include "support/chat/ChatMsgPanelTestApi.h"

namespace {

// Two sessions are enough to tell a notice meant for one page from a notice meant for all: a test
// opens both, or sends a notice for Bo while only Alex's page is open.
constexpr WCHAR kMoreAlex[] = u"alex@sim.local";
constexpr WCHAR kMoreBo[] = u"bo@sim.local";

// Each test opens pages, sends a notice through the hub and reads the outcome from the panel, the
// data manager or the messenger's call log. Mostly the notice is followed directly by the checks,
// so the pages must act while it is being sent. Where work is posted, the test advances the clock
// and pumps first.
class MessageControllerEventsMoreTest : public pt::test::MessagePanelFixture {
 protected:
  // Counts log lines of one operation. The "(" belongs to the search text, so an operation whose
  // name merely starts the same way is not counted.
  size_t CallCount(const std::string& op) {
    size_t count = 0;
    for (const std::string& line : Host().Messenger().Calls().Lines())
      if (line.rfind(op + "(", 0) == 0) ++count;
    return count;
  }
  // Also answers false when the panel has no such button.
  static bool ScreenshotShown(CChatMsgPanel* panel) {
    DuiLib::CControlUI* button = Find(panel, u"btn_screen_shot");
    return button && button->IsNativeVisible();
  }
  // The compose box's text made bold throughout, with a stale prompt.
  static void StyleComposeBox(DuiLib::CRichEditUI* edit) {
    // The prompt serves as a marker: if it still reads "stale" later, nobody has rebuilt it.
    edit->SetPromptText(u"stale");
    edit->SetText(u"draft");
    // The format goes to the selection, so the whole text has to be selected before it is set.
    edit->SetSelAll();
    CHARFORMAT2W styled = {};
    // The rich edit tells the versions of this structure apart by its size, so cbSize must be set
    // before the call. The mask limits the change to bold.
    styled.cbSize = sizeof(styled);
    styled.dwMask = CFM_BOLD;
    styled.dwEffects = CFE_BOLD;
    edit->SetSelectionCharFormat(styled);
    // "draft" has five characters, so this puts the caret at the end with nothing selected.
    edit->SetSel(5, 5);
  }
  // Reads the format by selecting the first character, so the selection changes for a moment. The
  // caret is put back behind the five characters of "draft" afterwards, which ties this helper to
  // the text set by StyleComposeBox.
  static bool FirstCharBold(DuiLib::CRichEditUI* edit) {
    edit->SetSel(0, 1);
    CHARFORMAT2W cf = {};
    cf.cbSize = sizeof(cf);
    edit->GetSelectionCharFormat(cf);
    edit->SetSel(5, 5);
    return (cf.dwEffects & CFE_BOLD) != 0;
  }
};

TEST_F(MessageControllerEventsMoreTest, ARefreshWithoutASessionIdReachesEveryPage) {
  CChatMsgPanel* alex = Open(kMoreAlex);
  CChatMsgPanel* bo = Open(kMoreBo);
  ASSERT_NE(alex, nullptr);
  ASSERT_NE(bo, nullptr);
  // One row is one notice, with the session id it carries and the pages that must refresh on it.
  struct Row {
    const char* name;
    const WCHAR* session;
    bool alexRefreshed;
    bool boRefreshed;
  };
  const Row rows[] = {
      {"no id", nullptr, true, true},
      {"alex's id, other case", u"ALEX@sim.local", true, false},
      {"a session without a page", u"kim@sim.local", false, false},
      {"no id again", nullptr, true, true},
  };
  // The screenshot buttons follow the messenger's switch only when the page refreshes.
  bool shown = ScreenshotShown(alex);
  // Both buttons must start alike, as one variable stands for the messenger's switch in the loop.
  ASSERT_EQ(ScreenshotShown(bo), shown);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each page's own state is kept, because after a notice for Alex alone the two buttons differ
    // and stay so until the next notice without an id.
    const bool alexBefore = ScreenshotShown(alex);
    const bool boBefore = ScreenshotShown(bo);
    // The switch flips in every turn, so a page that misses a refresh shows the old state. If the
    // buttons start shown, the first row hides both, the second shows only Alex's, the third
    // changes neither, and the last brings Bo's back.
    shown = !shown;
    Host().Script().SetMessengerValue(ns_kavo_messager::IKavoMessenger::Value_Screenshot,
                                      shown ? 1 : 0);
    SendHub<kNotifyPinHistoryCleared>(row.session, 0);
    EXPECT_EQ(ScreenshotShown(alex), row.alexRefreshed ? shown : alexBefore);
    EXPECT_EQ(ScreenshotShown(bo), row.boRefreshed ? shown : boBefore);
  }
}

TEST_F(MessageControllerEventsMoreTest, AClosedWarningReleasesOnlyTheScrollItHeld) {
  CChatMsgPanel* panel = Open(kMoreAlex);
  ASSERT_NE(panel, nullptr);
  // -1 stands for no held scroll, and the third row below depends on that.
  ASSERT_EQ(panel->GetPendingScrollKey(), -1);
  struct Row {
    const char* name;
    int64_t key;
    int closed;
    int64_t keyAfter;
    bool pending;
  };
  // In the last row the closed warning's number equals the mark for no held scroll. Comparing the
  // two keys alone would release a scroll that nobody held.
  const Row rows[] = {
      {.name = "another warning", .key = 7, .closed = 8, .keyAfter = 7, .pending = false},
      {.name = "its warning", .key = 7, .closed = 7, .keyAfter = -1, .pending = true},
      {.name = "no scroll held, warning -1",
       .key = -1,
       .closed = -1,
       .keyAfter = -1,
       .pending = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Both values are set in each turn, so no row starts with what the one before it left behind.
    panel->SetScrollPending(false);
    panel->SetPendingScrollKey(row.key);
    SendHub<kNotifyChatWarningClosed>(row.closed, 0);
    EXPECT_EQ(panel->GetPendingScrollKey(), row.keyAfter);
    EXPECT_EQ(ChatMsgPanelTestApi::IsScrollPending(*panel), row.pending);
  }
}

TEST_F(MessageControllerEventsMoreTest, TheComposeBoxIsRebuiltOrResetOnlyForItsSession) {
  CChatMsgPanel* panel = Open(kMoreAlex);
  ASSERT_NE(panel, nullptr);
  DuiLib::CRichEditUI* edit = panel->GetInput();
  ASSERT_NE(edit, nullptr);
  StyleComposeBox(edit);
  // Makes sure the styling works at all. Otherwise the later checks for lost bold could pass on
  // text that was never bold.
  ASSERT_TRUE(FirstCharBold(edit));
  // The pending-texts notice takes pointers to string objects and the format notice takes plain
  // characters, so the strings are kept here as objects that live through the loop.
  const Vrel::CStringW alex(kMoreAlex);
  const Vrel::CStringW bo(kMoreBo);
  const Vrel::CStringW noMessage;
  const Vrel::CStringW aMessage(u"m-edited");
  // The three results are separate because the effects come at different times: the prompt and the
  // immediate reset show as soon as the notice returns, the posted reset only after a timer.
  struct Row {
    const char* name;
    UINT id;
    const Vrel::CStringW* session;
    const Vrel::CStringW* messageId;
    bool promptRebuilt;
    bool resetAtOnce;
    bool resetLater;
  };
  const Row rows[] = {
      {.name = "pending texts, another session",
       .id = kNotifyPendingChatTexts,
       .session = &bo,
       .messageId = &noMessage,
       .promptRebuilt = false,
       .resetAtOnce = false,
       .resetLater = false},
      {.name = "pending texts, a message's editor",
       .id = kNotifyPendingChatTexts,
       .session = &alex,
       .messageId = &aMessage,
       .promptRebuilt = false,
       .resetAtOnce = false,
       .resetLater = false},
      {.name = "pending texts, the page's box",
       .id = kNotifyPendingChatTexts,
       .session = &alex,
       .messageId = &noMessage,
       .promptRebuilt = true,
       .resetAtOnce = false,
       .resetLater = true},
      {.name = "format reset, another session",
       .id = kNotifyComposeFormatReset,
       .session = &bo,
       .messageId = nullptr,
       .promptRebuilt = false,
       .resetAtOnce = false,
       .resetLater = false},
      {.name = "format reset, the page's box",
       .id = kNotifyComposeFormatReset,
       .session = &alex,
       .messageId = nullptr,
       .promptRebuilt = false,
       .resetAtOnce = true,
       .resetLater = true},
  };
  // The prompt of a rebuilt box names the other person of the chat, so it cannot be mistaken for
  // the marker.
  const std::u16string rebuilt =
      module_res::Formatted(chat_res::kStringPromptSession, u"Alex Rivera").GetString();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Styled again in each turn, because a row that resets the box leaves it without bold and with
    // a new prompt.
    StyleComposeBox(edit);
    // The two notices carry different parameters, so each needs its own typed call.
    if (row.id == kNotifyPendingChatTexts)
      SendHub<kNotifyPendingChatTexts>(row.session, row.messageId);
    else SendHub<kNotifyComposeFormatReset>(row.session->GetString(), 0);
    EXPECT_EQ(std::u16string(edit->GetPromptText().GetData()),
              row.promptRebuilt ? rebuilt : std::u16string(u"stale"));
    // The row with pending texts for the page's own box is still bold here and loses it only after
    // the timer below.
    EXPECT_EQ(FirstCharBold(edit), !row.resetAtOnce);
    // The posted reset waits for the system's shortest timer.
    Advance(USER_TIMER_MINIMUM);
    // Runs what the timer has posted. Rows that expect no reset go through the same wait, which
    // shows that nothing arrives late for them either.
    Pump();
    EXPECT_EQ(FirstCharBold(edit), !row.resetLater);
  }
}

TEST_F(MessageControllerEventsMoreTest, AFileIsAttachedOnceByThePageOfItsSession) {
  CChatMsgPanel* alex = Open(kMoreAlex);
  CChatMsgPanel* bo = Open(kMoreBo);
  ASSERT_NE(alex, nullptr);
  ASSERT_NE(bo, nullptr);
  const std::string native = DataRootPath() + "/minutes.txt";
  {
    // The inner block closes the stream, so the text is written to disk before a page looks at the
    // file.
    std::ofstream out(native);
    out << "minutes";
  }
  struct Row {
    const char* name;
    CChatMsgPanel* sender;
    int alexAdded;
    int boAdded;
  };
  const Row rows[] = {{"bo's record", bo, 0, 1}, {"alex's record", alex, 1, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const int alexBefore = alex->GetInputBoxHelper().GetAttachmentCount();
    // Attachments stay in the boxes from one row to the next, so each row compares with the counts
    // taken just before its notice.
    const int boBefore = bo->GetInputBoxHelper().GetAttachmentCount();
    AttachFileRequest record;
    // The session id and the input helper come from the same panel. Both open pages receive the
    // notice, and only that page may take the file.
    record.sessionId = row.sender->GetSessionId();
    record.inputHelper = &row.sender->GetInputBoxHelper();
    record.filePath = pt::FromNativePath(native);
    // The notice carries the address of a local record, which is valid only until the end of this
    // turn.
    SendHub<kNotifyComposeFileAttach>(&record, 0);
    EXPECT_EQ(alex->GetInputBoxHelper().GetAttachmentCount(), alexBefore + row.alexAdded);
    EXPECT_EQ(bo->GetInputBoxHelper().GetAttachmentCount(), boBefore + row.boAdded);
  }
}

TEST_F(MessageControllerEventsMoreTest, AStoredRequestIsReplayedOrDroppedByModeOnItsOwnPage) {
  ASSERT_NE(Open(kMoreAlex), nullptr);
  CChatDataManager* data = GetChatDataManager();
  ASSERT_NE(data, nullptr);
  struct Row {
    // replays is the number of ReplayShare calls the notice must cause, and kept tells whether the
    // stored request must still be there afterwards.
    const WCHAR* session;
    int mode;
    size_t replays;
    bool kept;
  };
  // Bo's request has no page open: the dialog's command reaches alex's page only. A request
  // confirmed (mode 0) goes out once, then is dropped like the others.
  const Row rows[] = {{kMoreAlex, 0, 1, false}, {kMoreAlex, 1, 1, false}, {kMoreAlex, 2, 1, false},
                      {kMoreAlex, 3, 0, false}, {kMoreBo, 0, 0, true},    {kMoreBo, 1, 0, true},
                      {kMoreBo, 2, 0, true},    {kMoreBo, 3, 0, true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(pt::Utf16ToUtf8(row.session) + " mode " + std::to_string(row.mode));
    PendingShareRecord record;
    record.sessionId = row.session;
    record.sourceText = u"shared: the plan";
    // The same request id is used in every row, so a row depends on the one before having left
    // nothing under it.
    data->AddPendingShareRecord(u"req-392", record);
    // The call log runs on through all rows, so only the difference belongs to this one.
    const size_t before = CallCount("ReplayShare");
    SendHub<kNotifyMessageCommand0>(u"req-392", row.mode);
    EXPECT_EQ(CallCount("ReplayShare") - before, row.replays);
    PendingShareRecord left;
    // Mode 3 on Alex's page shows why both results are checked: nothing is replayed, yet the
    // request is gone.
    EXPECT_EQ(data->GetPendingShareRecord(u"req-392", left), row.kept);
    // Bo's requests survive the notice and are removed here, so the next row starts with its own
    // record only.
    data->RemovePendingShareRecord(u"req-392");
  }
}

TEST_F(MessageControllerEventsMoreTest, TheMuteMarkFollowsTheSettingOnReasonsTwoAndFifteen) {
  CChatMsgPanel* panel = Open(kMoreAlex);
  ASSERT_NE(panel, nullptr);
  CChatMsgController* page = panel->GetMsgController();
  ASSERT_NE(page, nullptr);
  ASSERT_FALSE(ChatMsgPanelTestApi::IsMutedMarkShown(*panel));
  struct Row {
    bool muted;
    int reason;
    bool shown;
  };
  // The rows build on each other, as the mark stays where the last one left it. The session is
  // already muted at reason 3, but the mark appears only at 15. It is unmuted at reason 4, and the
  // mark stays until reason 2 comes.
  const Row rows[] = {{true, 3, false},  {true, 15, true}, {false, 4, true},
                      {false, 2, false}, {true, 2, true},  {false, 15, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.reason) + (row.muted ? " muted" : " unmuted"));
    Host().Script().SetSessionMuted(kMoreAlex, row.muted);
    // The answer is 1 for each of these reasons, also for those that leave the mark alone, so it
    // does not tell whether the mark was updated.
    EXPECT_EQ(page->OnSessionChanged(row.reason), 1);
    EXPECT_EQ(ChatMsgPanelTestApi::IsMutedMarkShown(*panel), row.shown);
  }
}

TEST_F(MessageControllerEventsMoreTest, NullRecordsLeaveThePageAndTheBackendAlone) {
  CChatMsgPanel* panel = Open(kMoreAlex);
  ASSERT_NE(panel, nullptr);
  CChatDataManager* data = GetChatDataManager();
  ASSERT_NE(data, nullptr);
  // A request stored under the empty key is no request of a missing one.
  PendingShareRecord record;
  record.sessionId = kMoreAlex;
  record.sourceText = u"shared";
  // With a record under this key, a page that took a null id for an empty one would find something
  // to replay, and the test would notice.
  data->AddPendingShareRecord(u"", record);
  // What a page sends when it acts on one of these: a reset, a read mark, a playback's end.
  pt::test::HubRecorder hub(
      {kNotifySessionReset, kNotifyUnreadCountsChanged, kNotifyVoicePlaybackEnded});
  const int items = panel->GetItemCount();
  // Remembers the length of the log, so that only calls made after this point are judged.
  const size_t calls = Host().Messenger().Calls().Lines().size();
  // Both parameters are zero, so a handler that expects a record or a string gets a null pointer.
  // The scoped trace names the notice in a failure message.
  for (UINT id : {131u, 178u, 245u, 325u, 334u, 358u, 368u, 391u, 392u}) {
    SCOPED_TRACE(id);
    CNotificationCenter::GetInstance()->SendNotification(id, 0, 0);
  }
  // Mode 1 replays and drops a stored request in the test above. With an empty id it must do
  // neither, even though a record lies under that key.
  SendHub<kNotifyMessageCommand0>(u"", 1);
  // Posted work has to run before the checks, or an effect that comes later would go unnoticed.
  Pump();
  EXPECT_EQ(panel->GetItemCount(), items);
  EXPECT_TRUE(hub.Events().empty());
  const std::vector<std::string>& lines = Host().Messenger().Calls().Lines();
  // Pages may still ask the messenger for values, so the log need not stand still. Each new line
  // must begin with Get, Is or Find, and a call of another kind fails with its text in the trace.
  for (size_t i = calls; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i]);
    EXPECT_TRUE(lines[i].rfind("Get", 0) == 0 || lines[i].rfind("Is", 0) == 0 ||
                lines[i].rfind("Find", 0) == 0);
  }
  PendingShareRecord kept;
  // The stored request must have outlived both the null and the empty id. It is removed
  // afterwards, so that nothing stays behind under this key.
  EXPECT_TRUE(data->GetPendingShareRecord(u"", kept));
  data->RemovePendingShareRecord(u"");
}

}  // namespace
