// The voice message row in alex's open chat, its rows delivered the way the backend brings
// them: the clip's length, play and stop through the list and the chat manager, the wait
// for a clip still on the server, the icon's animation, the bubble and the failed row.

#include <gtest/gtest.h>

#include <string>

#include "MessagePanelFixture.h"
#include "chat/ResourceIds.h"
#include "chat/items/VoiceMsgItemUI.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "duilib/ButtonUI.h"
#include "duilib/ContainerUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/UIDefine.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "sim/ScriptFile.h"
#include "support/chat/VoiceMsgItemTestApi.h"
#include "win32/Utf.h"

namespace {

// Deliver spells this same id out inside its script line, while LastId and the panel use the
// constant. The two must stay equal, or a delivered message would land in a chat that nobody looks
// at.
constexpr WCHAR kVoiceChat[] = u"alex@sim.local";

// Each test puts a message into the open chat with Deliver, drives the returned row with Press,
// Tick or a hub notification, and then reads the row's look or the simulated host's call logs. The
// logs are never cleared here, so every count covers the whole test up to that point.
class VoiceMsgItemTest : public pt::test::MessagePanelFixture {
 protected:
  void SetUp() override {
    MessagePanelFixture::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so without this check the
    // panel would be opened on a half-built fixture.
    if (HasFatalFailure()) return;
    m_panel = Open(kVoiceChat);
    ASSERT_NE(m_panel, nullptr);
  }
  // Delivers one message written as a script's record and answers its row.
  CVoiceMsgItemUI* Deliver(const std::string& fields) {
    // The last message id before and after the delivery tells whether anything arrived. If it is
    // unchanged the answer is null and m_id keeps its old value. Null also comes back when the new
    // message's row is not a voice row, but then m_id has already moved on.
    const std::u16string before = LastId();
    sim::ScriptFile file;
    std::string error;
    const std::string line = "messenger.DeliverSessionRecord \"alex@sim.local\" {" + fields + "}";
    EXPECT_TRUE(file.Parse(line, &error)) << error;
    file.Run(Host().Script(), {});
    Pump();
    const std::u16string id = LastId();
    if (id == before) return nullptr;
    m_id = Vrel::CStringW(id.c_str());
    return dynamic_cast<CVoiceMsgItemUI*>(m_panel->GetListHelper().FindMessageItem(m_id));
  }
  // An empty string stands for no session or no message, so the first message of an empty chat
  // still counts as a change in Deliver.
  std::u16string LastId() {
    ns_kavo_messager::IMessengerSession* session = Host().Messenger().GetSessionById(kVoiceChat);
    ns_kavo_messager::IMessengerMessage* last = session ? session->GetLastMessage() : nullptr;
    return last ? std::u16string(last->GetMessageId()) : std::u16string();
  }
  // Matches by prefix, so "StartPlay(" counts every clip started while "StartPlay(memo.opus)"
  // counts only that one.
  size_t AudioCalls(const std::string& start) {
    size_t count = 0;
    for (const std::string& line : Host().Conf().Audio().Calls().Lines())
      if (line.rfind(start, 0) == 0) ++count;
    return count;
  }
  size_t MessengerCalls(const std::string& start) {
    size_t count = 0;
    for (const std::string& line : Host().Messenger().Calls().Lines())
      if (line.rfind(start, 0) == 0) ++count;
    return count;
  }
  // The click is sent through the row's paint manager as a notification, with no mouse position
  // involved. The assertion for a missing button leaves only this helper, and the calling test
  // runs on.
  static void Press(CVoiceMsgItemUI& row) {
    auto* button = static_cast<DuiLib::CButtonUI*>(row.FindSubControl(u"btn_playvoice"));
    ASSERT_NE(button, nullptr);
    row.GetManager()->SendNotify(button, DUI_MSGTYPE_CLICK);
  }
  // Hands the row its timer event directly, so one call is one tick and the animation tests need
  // no real time. The timer id in wParam names the animation timer.
  static void Tick(CVoiceMsgItemUI& row) {
    DuiLib::TEventUI tick{};
    tick.Type = DuiLib::UIEVENT_TIMER;
    tick.pSender = &row;
    tick.wParam = CVoiceMsgItemUI::kVoiceAnimationTimer;
    row.DoEvent(tick);
  }
  // A missing bubble gives an empty string, so a search for an image name fails the expectation
  // instead of dereferencing null.
  static std::u16string BubbleImage(CVoiceMsgItemUI& row) {
    DuiLib::CControlUI* bubble = row.FindSubControl(u"win_msgbk");
    return bubble ? std::u16string(bubble->GetBkImage()) : std::u16string();
  }

  CChatMsgPanel* m_panel = nullptr;
  // Id of the message delivered last; a second Deliver in the same test replaces it.
  Vrel::CStringW m_id;
};

TEST_F(VoiceMsgItemTest, TheLabelShowsTheClipsMinutesAndSeconds) {
  struct Row {
    const char* seconds;
    const char16_t* shown;
  };
  // Minutes are not carried into hours, and seconds take two digits: 65 is 1 * 60 + 5, shown as
  // 1:05, and 2147483647 is 35791394 * 60 + 7, shown as 35791394:07. Negative lengths show as
  // zero.
  const Row rows[] = {{"65", u" 1:05"},
                      {"0", u" 0:00"},
                      {"-5", u" 0:00"},
                      {"-1", u" 0:00"},
                      {"2147483647", u" 35791394:07"}};
  const Vrel::CStringW name = module_res::Text(chat_res::kStringVoiceMessage);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.seconds);
    CVoiceMsgItemUI* row =
        Deliver(std::string("sender=\"alex@sim.local\" kind=7 voiceValue=") + r.seconds);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetDurationText(), name + r.shown);
    DuiLib::CControlUI* label = row->FindSubControl(u"lb_voicemsg");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(Vrel::CStringW(label->GetText().GetData()), name + r.shown);
  }
  // What a screen reader hears ends in the clip's name and its seconds.
  CVoiceMsgItemUI* row = Deliver("sender=\"alex@sim.local\" kind=7 voiceValue=65");
  ASSERT_NE(row, nullptr);
  const std::u16string text(row->GetText().GetData());
  // Here the length is the undivided 65, not 1:05. The search leaves open what comes before the
  // name.
  EXPECT_NE(text.find(std::u16string((name + u"\r\n" +
                                      module_res::Formatted(chat_res::kStringVoiceSeconds, 65))
                                         .GetString()) +
                      u"\r\n"),
            std::u16string::npos)
      << pt::Utf16ToUtf8(text);
}

TEST_F(VoiceMsgItemTest, PlayingAClipOnDiskReachesThePlayerAndAnimatesTheIcon) {
  CVoiceMsgItemUI* row =
      Deliver("sender=\"alex@sim.local\" kind=7 voiceValue=65 voiceFile=\"memo.opus\"");
  ASSERT_NE(row, nullptr);
  // A press plays at once only when the file is ready; otherwise it would start a fetch, as the
  // next test shows.
  ASSERT_TRUE(row->IsVoiceFileReady());
  EXPECT_FALSE(row->ShowsStopLook());
  Press(*row);
  EXPECT_EQ(AudioCalls("StartPlay(memo.opus)"), 1u);
  EXPECT_TRUE(VoiceMsgItemTestApi::IsVoiceActive(*row));
  EXPECT_TRUE(row->ShowsStopLook());
  EXPECT_FALSE(VoiceMsgItemTestApi::IsWaitingShown(*row));
  // The first tick after the start shows the second frame, then the third, then the first.
  const char16_t* frames[] = {u"voice_message_icon2.svg", u"voice_message_icon3.svg",
                              u"voice_message_icon1.svg", u"voice_message_icon2.svg"};
  for (const char16_t* frame : frames) {
    Tick(*row);
    EXPECT_NE(std::u16string(VoiceMsgItemTestApi::GetVoiceIconImage(*row).GetString()).find(frame),
              std::u16string::npos)
        << pt::Utf16ToUtf8(frame);
  }
  // Pressed again: the chat manager stops the clip and the row is idle.
  Press(*row);
  EXPECT_EQ(AudioCalls("StopPlay("), 1u);
  EXPECT_FALSE(row->ShowsStopLook());
  // The last tick left the second frame showing, so finding the third one proves that stopping
  // resets the icon and does not just freeze it.
  EXPECT_NE(std::u16string(VoiceMsgItemTestApi::GetVoiceIconImage(*row).GetString())
                .find(u"voice_message_icon3.svg"),
            std::u16string::npos);
}

TEST_F(VoiceMsgItemTest, AClipOnTheServerIsFetchedThenPlaysAndAPressWhileWaitingCancels) {
  CVoiceMsgItemUI* row = Deliver(
      "sender=\"alex@sim.local\" kind=7 voiceValue=3 voiceFile=\"memo.opus\" voiceOnServer=true");
  ASSERT_NE(row, nullptr);
  ASSERT_FALSE(row->IsVoiceFileReady());
  Press(*row);
  EXPECT_EQ(MessengerCalls("DownloadMessageFile("), 1u);
  // While fetching, the row is already active but shows the waiting sign, not the stop look.
  EXPECT_TRUE(VoiceMsgItemTestApi::IsVoiceActive(*row));
  EXPECT_TRUE(VoiceMsgItemTestApi::IsWaitingShown(*row));
  EXPECT_FALSE(row->ShowsStopLook());
  // Pressed while waiting: the wait ends without another request.
  Press(*row);
  EXPECT_FALSE(VoiceMsgItemTestApi::IsVoiceActive(*row));
  EXPECT_FALSE(VoiceMsgItemTestApi::IsWaitingShown(*row));
  EXPECT_EQ(MessengerCalls("DownloadMessageFile("), 1u);
  // No pump runs between the two presses, so the fetch is cancelled before the clip can start.
  EXPECT_EQ(AudioCalls("StartPlay("), 0u);

  // Asked again and left to wait: the clip lands, the list tells the row, and it plays.
  Press(*row);
  Pump();
  // Looked up again by id, so the checks do not depend on the row pointer surviving the pump.
  row = dynamic_cast<CVoiceMsgItemUI*>(m_panel->GetListHelper().FindMessageItem(m_id));
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->IsVoiceFileReady());
  EXPECT_EQ(AudioCalls("StartPlay(memo.opus)"), 1u);
  EXPECT_TRUE(row->ShowsStopLook());
}

TEST_F(VoiceMsgItemTest, ThePlaybackEndingSetsThePlayLookBackOnlyOnItsOwnRow) {
  CVoiceMsgItemUI* row =
      Deliver("sender=\"alex@sim.local\" kind=7 voiceValue=9 voiceFile=\"memo.opus\"");
  ASSERT_NE(row, nullptr);
  Press(*row);
  ASSERT_TRUE(row->ShowsStopLook());
  const Vrel::CStringW session(kVoiceChat);
  const Vrel::CStringW other(u"another-message");
  const Vrel::CStringW otherChat(u"design-team@groups.sim.local");
  // Each of these two notifications has one half wrong: first the message, then the chat. The row
  // may react only when both match.
  SendHub<kNotifyVoicePlaybackEnded>(&session, &other);
  SendHub<kNotifyVoicePlaybackEnded>(&otherChat, &m_id);
  EXPECT_TRUE(row->ShowsStopLook());
  SendHub<kNotifyVoicePlaybackEnded>(&session, &m_id);
  EXPECT_FALSE(row->ShowsStopLook());
  EXPECT_FALSE(VoiceMsgItemTestApi::IsVoiceActive(*row));
}

TEST_F(VoiceMsgItemTest, APinnedOrHighlightedClipKeepsThePinnedBubbleWhateverItsOwner) {
  CVoiceMsgItemUI* row = Deliver("sender=\"alex@sim.local\" kind=7 voiceValue=4");
  ASSERT_NE(row, nullptr);
  row->SetBubbleMine(false);
  EXPECT_NE(BubbleImage(*row).find(u"msg_bubble_normal.svg"), std::u16string::npos);
  row->SetBubbleMine(true);
  EXPECT_NE(BubbleImage(*row).find(u"msg_bubble_sent_by_myself.svg"), std::u16string::npos);
  row->SetHighlighted(true);
  for (bool mine : {false, true}) {
    row->SetBubbleMine(mine);
    EXPECT_NE(BubbleImage(*row).find(u"msg_bubble_pinned.svg"), std::u16string::npos) << mine;
    EXPECT_TRUE(row->UpdateBubble());
  }
  // The loop ended with the bubble set to mine, so dropping the highlight must bring back the
  // own-message bubble. UpdateBubble answers true only while the pinned look applies.
  row->SetHighlighted(false);
  EXPECT_FALSE(row->UpdateBubble());
  EXPECT_NE(BubbleImage(*row).find(u"msg_bubble_sent_by_myself.svg"), std::u16string::npos);
}

TEST_F(VoiceMsgItemTest, AFailedOwnClipShowsTheFailedRowAndNoHandOnTheName) {
  CVoiceMsgItemUI* row = Deliver("sender=\"ada.quill@sim.local\" kind=7 voiceValue=2 state=4");
  ASSERT_NE(row, nullptr);
  EXPECT_NE(row->FindSubControl(u"lb_fail_to_send"), nullptr);
  auto* name = dynamic_cast<DuiLib::CButtonUI*>(row->FindSubControl(u"lb_sendername"));
  ASSERT_NE(name, nullptr);
  EXPECT_FALSE(name->HasHandCursor());
  // The counter-case, so the checks above cannot pass on every row alike. It differs from the
  // first row in both sender and state.
  CVoiceMsgItemUI* other = Deliver("sender=\"alex@sim.local\" kind=7 voiceValue=2");
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->FindSubControl(u"lb_fail_to_send"), nullptr);
  name = dynamic_cast<DuiLib::CButtonUI*>(other->FindSubControl(u"lb_sendername"));
  ASSERT_NE(name, nullptr);
  EXPECT_TRUE(name->HasHandCursor());
}

TEST_F(VoiceMsgItemTest, ARowThatGoesWhilePlayingStopsItsClip) {
  CVoiceMsgItemUI* row =
      Deliver("sender=\"alex@sim.local\" kind=7 voiceValue=9 voiceFile=\"memo.opus\"");
  ASSERT_NE(row, nullptr);
  Press(*row);
  // Nothing has stopped the clip yet, so the single stop counted at the end comes from the
  // removal.
  ASSERT_EQ(AudioCalls("StopPlay("), 0u);
  DuiLib::CContainerUI* list = dynamic_cast<DuiLib::CContainerUI*>(row->GetParent());
  ASSERT_NE(list, nullptr);
  list->Remove(row);
  Pump();  // a removed row may be destroyed on the window's next turn
  EXPECT_EQ(AudioCalls("StopPlay("), 1u);
}

}  // namespace
