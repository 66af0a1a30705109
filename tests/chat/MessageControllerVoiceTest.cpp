// A message page's voice recording on the signed-in sim: the recording bar the page keeps
// current, the minute's limit, the three ways a recording stops, and the voice message it
// sends or the notice it shows when the messenger takes none; then the bar itself.

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MessagePanelFixture.h"
#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "controls/AudioWaveDiagramProgressUI.h"
#include "duilib/UIlib.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "sim/SimHost.h"
#include "support/platform/UiInput.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "support/chat/ChatMsgPanelTestApi.h"
#include "support/module/ChatUIManagerTestApi.h"
#include "support/module/ChatMsgControllerTestApi.h"
#include "support/controls/AudioWaveDiagramProgressUITestApi.h"

namespace {

constexpr WCHAR kRecDesign[] = u"design-team@groups.sim.local";
constexpr WCHAR kRecAlex[] = u"alex@sim.local";
constexpr WCHAR kRecGreyBar[] = u"record_voice_wave_bar.svg|:#FF747487";
constexpr WCHAR kRecBlueBar[] = u"record_voice_wave_bar.svg|:#FF0E71EB";

bool RecFileExists(const Vrel::CStringW& path) {
  return !path.IsEmpty() && GetFileAttributesW(path.GetString()) != INVALID_FILE_ATTRIBUTES;
}

class MessageControllerVoiceTest : public pt::test::MessagePanelFixture {
 protected:
  using Audio = sim::SimConfModule::AudioDeviceService;

  Audio& audio() { return Host().Conf().Audio(); }
  sim::SimMessenger& Messenger() { return Host().Messenger(); }
  size_t VoiceSends() {
    size_t n = 0;
    for (const auto& request : Messenger().Requests()) n += request.kind == 7 ? 1 : 0;
    return n;
  }
  static Vrel::CStringW TimeShown(CChatMsgPanel* panel) {
    DuiLib::CControlUI* label = Find(panel, u"lb_record_voice_time");
    return label ? Vrel::CStringW(label->GetText()) : Vrel::CStringW(u"(none)");
  }
  static CAudioWaveDiagramProgressUI* Wave(CChatMsgPanel* panel) {
    return dynamic_cast<CAudioWaveDiagramProgressUI*>(Find(panel, u"record_voice_progress"));
  }
  static bool WaveIsGrey(CChatMsgPanel* panel) {
    CAudioWaveDiagramProgressUI* wave = Wave(panel);
    return wave && Vrel::CStringW(CAudioWaveDiagramProgressUITestApi::GetWaveBarImage(*wave))
                           .Find(kRecGreyBar) >= 0;
  }
  static bool ComposeShown(CChatMsgPanel* panel) {
    DuiLib::CControlUI* input = Find(panel, u"chat_msg_panel_normal_input");
    return input && input->IsVisible();
  }
  // A page of the session with a recording of the given length running.
  CChatMsgController* Recording(const WCHAR* sessionId, unsigned ms) {
    CChatMsgController* page = OpenPage(sessionId);
    if (!page || !page->StartVoiceRecording()) return nullptr;
    Advance(ms);
    Pump();
    return page;
  }
};

TEST_F(MessageControllerVoiceTest, TheBarFollowsTheRecordingEveryTenthOfASecond) {
  CChatMsgController* page = OpenPage(kRecDesign);
  ASSERT_NE(page, nullptr);
  CChatMsgPanel* panel = page->GetPanel();
  ASSERT_TRUE(page->StartVoiceRecording());
  EXPECT_TRUE(ChatMsgPanelTestApi::IsVoiceRecordBarShown(*panel));
  EXPECT_FALSE(ComposeShown(panel));
  EXPECT_EQ(TimeShown(panel), u"0:00");
  EXPECT_TRUE(RecFileExists(ChatMsgControllerTestApi::GetRecordingPath(*page)));
  EXPECT_EQ(ChatMsgControllerTestApi::GetRecordingPath(*page),
            Vrel::CStringW(audio().RecordingPath().c_str()));

  Advance(1500);
  Pump();
  EXPECT_EQ(ChatMsgControllerTestApi::GetRecordingElapsedMs(*page), 1500u);
  EXPECT_EQ(TimeShown(panel), u"0:01");
  CAudioWaveDiagramProgressUI* wave = Wave(panel);
  ASSERT_NE(wave, nullptr);
  EXPECT_EQ(wave->GetValue(), 1500);
  // Silence at the start, then one level a tick, each as the recorder answered it.
  ASSERT_EQ(wave->m_mapSamples.size(), 16u);
  EXPECT_EQ(wave->m_mapSamples.begin()->second, 0);
  for (const auto& [position, level] : wave->m_mapSamples) {
    if (position == 0) continue;
    EXPECT_NE(std::find(std::begin(Audio::kLevels), std::end(Audio::kLevels), level),
              std::end(Audio::kLevels))
        << position;
  }
  EXPECT_FALSE(WaveIsGrey(panel));
}

TEST_F(MessageControllerVoiceTest, AMinuteStopsTheRecordingAndHoldsItForReview) {
  CChatMsgController* page = Recording(kRecDesign, 59900);
  ASSERT_NE(page, nullptr);
  CChatMsgPanel* panel = page->GetPanel();
  EXPECT_TRUE(audio().IsRecording());
  Advance(100);
  Pump();
  EXPECT_FALSE(audio().IsRecording());
  EXPECT_FALSE(ChatMsgControllerTestApi::IsRecordingTimerArmed(*page));
  EXPECT_EQ(ChatMsgControllerTestApi::GetRecordingElapsedMs(*page), 60000u);
  EXPECT_TRUE(ChatMsgPanelTestApi::IsVoiceRecordBarShown(*panel));
  EXPECT_TRUE(WaveIsGrey(panel));
  EXPECT_EQ(TimeShown(panel), u"1:00");
  EXPECT_TRUE(RecFileExists(ChatMsgControllerTestApi::GetRecordingPath(*page)));
  EXPECT_EQ(VoiceSends(), 0u);
  // Held: time goes on without the bar.
  Advance(5000);
  Pump();
  EXPECT_EQ(TimeShown(panel), u"1:00");
}

TEST_F(MessageControllerVoiceTest, EachStopModeEndsTheRecordingItsOwnWay) {
  struct Row {
    const char* name;
    int mode;
    bool barShown;
    bool fileKept;
    size_t sends;
  };
  const Row rows[] = {
      {.name = "hold for review",
       .mode = CChatMsgController::kVoiceStopHold,
       .barShown = true,
       .fileKept = true,
       .sends = 0},
      {.name = "an unknown mode holds too",
       .mode = 7,
       .barShown = true,
       .fileKept = true,
       .sends = 0},
      {.name = "discard",
       .mode = CChatMsgController::kVoiceStopDiscard,
       .barShown = false,
       .fileKept = false,
       .sends = 0},
      {.name = "send",
       .mode = CChatMsgController::kVoiceStopSend,
       .barShown = false,
       .fileKept = true,
       .sends = 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const size_t sendsBefore = VoiceSends();
    CChatMsgController* page = Recording(kRecDesign, 2000);
    ASSERT_NE(page, nullptr);
    CChatMsgPanel* panel = page->GetPanel();
    const Vrel::CStringW path = ChatMsgControllerTestApi::GetRecordingPath(*page);
    const int itemsBefore = panel->GetItemCount();
    EXPECT_EQ(page->StopVoiceRecording(row.mode), 1);
    EXPECT_FALSE(audio().IsRecording());
    EXPECT_FALSE(ChatMsgControllerTestApi::IsRecordingTimerArmed(*page));
    EXPECT_EQ(ChatMsgPanelTestApi::IsVoiceRecordBarShown(*panel), row.barShown);
    EXPECT_EQ(ComposeShown(panel), !row.barShown);
    EXPECT_EQ(RecFileExists(path), row.fileKept);
    EXPECT_EQ(VoiceSends() - sendsBefore, row.sends);
    EXPECT_EQ(ChatMsgControllerTestApi::GetRecordingPath(*page).IsEmpty(), !row.barShown);
    if (row.barShown) {
      EXPECT_TRUE(WaveIsGrey(panel));
      EXPECT_EQ(TimeShown(panel), u"0:02");
      EXPECT_EQ(ChatUIManagerTestApi::GetRecordingSessionId(*GetChatUIManager()), kRecDesign);
      // A held recording ends with a discard before the next.
      EXPECT_EQ(page->StopVoiceRecording(CChatMsgController::kVoiceStopDiscard), 1);
    } else {
      EXPECT_TRUE(ChatUIManagerTestApi::GetRecordingSessionId(*GetChatUIManager()).IsEmpty());
    }
    if (row.sends) {
      EXPECT_EQ(Messenger().LastRequest().filePath, std::u16string(path.GetString()));
      const sim::SimSession* session = Messenger().EditGroup(kRecDesign);
      ASSERT_NE(session, nullptr);
      const Vrel::CStringW sentId(session->Messages().back()->id.c_str());
      EXPECT_NE(panel->FindMessageItem(sentId), nullptr) << "the sent message is listed";
      EXPECT_GT(panel->GetItemCount(), itemsBefore);
    }
  }
  // Without a recording a stop does nothing.
  CChatMsgController* page = OpenPage(kRecDesign);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->StopVoiceRecording(CChatMsgController::kVoiceStopSend), 0);
}

TEST_F(MessageControllerVoiceTest, TheSecondsSentAreTheWholeSecondsRecorded) {
  struct Row {
    unsigned ms;
    unsigned seconds;
  };
  // The ticks come every 100 ms: after 2,999 ms the page last measured 2,900.
  const Row rows[] = {{2999, 2}, {3000, 3}, {59999, 59}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.ms);
    CChatMsgController* page = Recording(kRecDesign, row.ms);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->StopVoiceRecording(CChatMsgController::kVoiceStopSend), 1);
    EXPECT_EQ(Messenger().LastRequest().kind, 7u);
    EXPECT_EQ(Messenger().LastRequest().voiceValue, row.seconds);
  }
}

TEST_F(MessageControllerVoiceTest, ARefusedVoiceMessageShowsTheNoticeAndKeepsTheRecording) {
  CChatMsgController* page = Recording(kRecAlex, 4000);
  ASSERT_NE(page, nullptr);
  CChatMsgPanel* panel = page->GetPanel();
  const Vrel::CStringW path = ChatMsgControllerTestApi::GetRecordingPath(*page);
  Host().Script().SetCanSendVoice(0);
  EXPECT_EQ(page->StopVoiceRecording(CChatMsgController::kVoiceStopSend), 0);
  EXPECT_EQ(VoiceSends(), 0u);
  EXPECT_EQ(panel->GetNewestItemText(),
            std::u16string(module_res::Text(chat_res::kStringVoiceMessageRefused).GetString()));
  // The recording waits, stopped, for another try or a discard.
  EXPECT_TRUE(ChatMsgPanelTestApi::IsVoiceRecordBarShown(*panel));
  EXPECT_TRUE(WaveIsGrey(panel));
  EXPECT_EQ(TimeShown(panel), u"0:04");
  EXPECT_EQ(ChatMsgControllerTestApi::GetRecordingPath(*page), path);
  EXPECT_TRUE(RecFileExists(path));

  Host().Script().SetCanSendVoice(1);
  EXPECT_EQ(page->StopVoiceRecording(CChatMsgController::kVoiceStopSend), 1);
  EXPECT_EQ(VoiceSends(), 1u);
  EXPECT_EQ(Messenger().LastRequest().voiceValue, 4u);
  EXPECT_FALSE(ChatMsgPanelTestApi::IsVoiceRecordBarShown(*panel));
}

TEST_F(MessageControllerVoiceTest, ADiscardDeletesOnlyTheFileTheManagerNamed) {
  CChatMsgController* page = Recording(kRecDesign, 1000);
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->StopVoiceRecording(CChatMsgController::kVoiceStopHold), 1);
  const Vrel::CStringW held = ChatMsgControllerTestApi::GetRecordingPath(*page);
  // Another recording of the folder, which no one named for this page.
  const Vrel::CStringW neighbour = held.Left(held.ReverseFind(u'\\') + 1) + u"kept.opus";
  HANDLE file = CreateFileW(neighbour.GetString(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  CloseHandle(file);

  // A reply elsewhere starts recording: the manager's notice discards the held one first.
  Vrel::CStringW reply;
  ASSERT_TRUE(GetChatUIManager()->StartVoiceRecording(kRecAlex, reply, u"reply-1"));
  EXPECT_FALSE(RecFileExists(held));
  EXPECT_TRUE(ChatMsgControllerTestApi::GetRecordingPath(*page).IsEmpty());
  EXPECT_FALSE(ChatMsgPanelTestApi::IsVoiceRecordBarShown(*page->GetPanel()));
  // The page has nothing left to discard; the reply's file and the neighbour stay.
  EXPECT_EQ(page->StopVoiceRecording(CChatMsgController::kVoiceStopDiscard), 0);
  EXPECT_TRUE(RecFileExists(reply));
  EXPECT_TRUE(RecFileExists(neighbour));
  EXPECT_TRUE(audio().IsRecording());
}

TEST_F(MessageControllerVoiceTest, LeavingTheWindowHoldsTheRecordingAndOnlyItsOwnNoticeEndsIt) {
  CChatMsgController* page = Recording(kRecDesign, 1000);
  ASSERT_NE(page, nullptr);
  // The main window losing the focus has the chat manager hold the current page's recording.
  ASSERT_TRUE(GetChatUIManager()->IsCurrentSession(kRecDesign));
  SendMessageW(page->GetPanel()->GetManager()->GetPaintWindow(), WM_ACTIVATE, WA_INACTIVE, 0);
  EXPECT_FALSE(audio().IsRecording());
  EXPECT_TRUE(WaveIsGrey(page->GetPanel()));
  // A notice of another session leaves the held one alone.
  const Vrel::CStringW other = kRecAlex;
  SendHub<kNotifyVoiceRecordingNotice>(&other, 1);
  EXPECT_FALSE(ChatMsgControllerTestApi::GetRecordingPath(*page).IsEmpty());
  const Vrel::CStringW mine = kRecDesign;
  SendHub<kNotifyVoiceRecordingNotice>(&mine, 1);
  EXPECT_TRUE(ChatMsgControllerTestApi::GetRecordingPath(*page).IsEmpty());
  EXPECT_FALSE(ChatMsgPanelTestApi::IsVoiceRecordBarShown(*page->GetPanel()));
}

TEST_F(MessageControllerVoiceTest, SwitchingChatsHoldsTheRecordingAndHidesThePopups) {
  CChatMsgController* page = Recording(kRecDesign, 2000);
  ASSERT_NE(page, nullptr);
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  container->ShowFontStyleWnd(kRecDesign, page->GetPanel()->GetManager(),
                              &page->GetPanel()->GetInputBoxHelper(), 100, POINT{400, 400});
  Pump();
  ASSERT_TRUE(container->IsFontStyleWndVisible());
  auto releases = [this] {
    const auto& lines = audio().Calls().Lines();
    return std::count(lines.begin(), lines.end(), std::string("ReleaseDevice()"));
  };
  const auto before = releases();
  ASSERT_TRUE(audio().IsRecording());
  ASSERT_NE(OpenPage(kRecAlex), nullptr);
  EXPECT_FALSE(audio().IsRecording());
  EXPECT_EQ(releases(), before + 1);
  EXPECT_FALSE(container->IsFontStyleWndVisible());
  EXPECT_FALSE(ChatMsgControllerTestApi::IsRecordingTimerArmed(*page));
  // Held, not sent and not lost: the minute's limit no longer runs for it.
  Advance(CChatMsgController::kVoiceMaxRecordMs);
  Pump();
  EXPECT_EQ(ChatMsgControllerTestApi::GetRecordingElapsedMs(*page), 2000u);
  EXPECT_TRUE(RecFileExists(ChatMsgControllerTestApi::GetRecordingPath(*page)));
  EXPECT_EQ(VoiceSends(), 0u);
  EXPECT_NE(page->GetPanel()->GetLastEditTime(), 0);
  // Back in the chat, the bar waits with the stopped recording for send or cancel.
  ASSERT_EQ(OpenPage(kRecDesign), page);
  EXPECT_TRUE(ChatMsgPanelTestApi::IsVoiceRecordBarShown(*page->GetPanel()));
  EXPECT_TRUE(WaveIsGrey(page->GetPanel()));
  EXPECT_EQ(TimeShown(page->GetPanel()), u"0:02");
  EXPECT_EQ(page->StopVoiceRecording(CChatMsgController::kVoiceStopSend), 1);
  EXPECT_EQ(VoiceSends(), 1u);
}

TEST_F(MessageControllerVoiceTest, TheBarsButtonsRecordSendAndCancel) {
  CChatMsgController* page = OpenPage(kRecDesign);
  ASSERT_NE(page, nullptr);
  CChatMsgPanel* panel = page->GetPanel();
  DuiLib::CControlUI* record = Find(panel, u"btn_record_voice");
  ASSERT_NE(record, nullptr);
  const HWND hwnd = panel->GetManager()->GetPaintWindow();
  struct Row {
    const char* name;
    const WCHAR* button;
    size_t sends;
  };
  const Row rows[] = {{"cancel", u"btn_record_voice_cancel", 0},
                      {"send", u"btn_record_voice_send", 1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const size_t before = VoiceSends();
    ASSERT_TRUE(record->IsVisible()) << "the data set's messenger takes voice messages";
    ASSERT_TRUE(pt::test::UiClick(hwnd, u"btn_record_voice"));
    ASSERT_TRUE(ChatMsgPanelTestApi::IsVoiceRecordBarShown(*panel));
    Advance(1200);
    Pump();
    ASSERT_TRUE(pt::test::UiClick(hwnd, row.button));
    EXPECT_FALSE(ChatMsgPanelTestApi::IsVoiceRecordBarShown(*panel));
    EXPECT_TRUE(ComposeShown(panel));
    EXPECT_EQ(VoiceSends() - before, row.sends);
    EXPECT_FALSE(audio().IsRecording());
  }
}

TEST_F(MessageControllerVoiceTest, TheBarShowsMinutesAndSecondsAndMovesTheFocusOnce) {
  CChatMsgPanel* panel = Open(kRecDesign);
  ASSERT_NE(panel, nullptr);
  struct Row {
    ULONGLONG ms;
    const WCHAR* shown;
  };
  const Row rows[] = {
      {0, u"0:00"}, {59999, u"0:59"}, {60000, u"1:00"}, {65432, u"1:05"}, {600000, u"10:00"}};
  for (const Row& row : rows) {
    panel->ShowVoiceRecordBar(true, false, row.ms, 30);
    EXPECT_EQ(TimeShown(panel), row.shown) << row.ms;
    EXPECT_EQ(Wave(panel)->GetValue(), static_cast<int>(row.ms));
  }
  // Stopping turns the wave grey and keeps the time; a smaller position drops later levels.
  panel->ShowVoiceRecordBar(true, true, 65432, 0);
  EXPECT_TRUE(WaveIsGrey(panel));
  EXPECT_EQ(TimeShown(panel), u"1:05");
  panel->ShowVoiceRecordBar(true, false, 1000, 60);
  EXPECT_NE(Vrel::CStringW(CAudioWaveDiagramProgressUITestApi::GetWaveBarImage(*Wave(panel)))
                .Find(kRecBlueBar),
            -1);
  EXPECT_EQ(Wave(panel)->m_mapSamples.rbegin()->first, 1000.0f);

  panel->ShowVoiceRecordBar(false, false, 0, 0);
  EXPECT_FALSE(ChatMsgPanelTestApi::IsVoiceRecordBarShown(*panel));
  EXPECT_TRUE(ComposeShown(panel));
  DuiLib::CPaintManagerUI* manager = panel->GetManager();
  DuiLib::CControlUI* cancel = Find(panel, u"btn_record_voice_cancel");
  DuiLib::CControlUI* send = Find(panel, u"btn_record_voice_send");
  ASSERT_NE(cancel, nullptr);
  ASSERT_NE(send, nullptr);
  panel->ShowVoiceRecordBar(true, false, 0, 0);
  EXPECT_EQ(manager->GetFocus(), cancel);
  send->SetFocus();
  panel->ShowVoiceRecordBar(true, false, 100, 5);
  EXPECT_EQ(manager->GetFocus(), send) << "shown already: the focus stays";
}

TEST_F(MessageControllerVoiceTest, TheBarsPaddingFollowsItsWidth) {
  struct Row {
    int width;
    int padding;
  };
  const Row rows[] = {{400, 80}, {640, 80}, {641, 144}, {960, 144}, {961, 280}, {2000, 280}};
  for (const Row& row : rows)
    EXPECT_EQ(CChatMsgPanel::RecordBarPaddingFor(row.width), row.padding) << row.width;

  CChatMsgPanel* panel = Open(kRecDesign);
  ASSERT_NE(panel, nullptr);
  panel->ShowVoiceRecordBar(true, false, 0, 0);
  DuiLib::CControlUI* bar = Find(panel, u"win_record_voice");
  panel->GetManager()->GetRoot()->NeedUpdate();
  Pump();
  ASSERT_GT(bar->GetWidth(), 0);
  const int expected = CChatMsgPanel::RecordBarPaddingFor(bar->GetWidth());
  EXPECT_EQ(Find(panel, u"record_voice_left_padding")->GetFixedWidth(true), expected);
  EXPECT_EQ(Find(panel, u"record_voice_right_padding")->GetFixedWidth(true), expected);
}

}  // namespace
