// The open chat's panel timers on the manual clock: the timed buttons show once, 200 ms after
// the last start; the encryption icon's tip is offered once per user and counted as shown
// whether or not the icon could show it; the typing label's timer does nothing; the session
// event reaches hub 245 after 5000 ms and an accepted contact request starts it again; the
// read report waits for the seen timer; the compose box takes the focus 100 ms after asked.

#include <gtest/gtest.h>

#include <json/json.h>

#include <string>
#include <vector>

#include "MessagePanelFixture.h"
#include "chat/ResourceIds.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatSessionService.h"
#include "controls/ListUIEx.h"
#include "duilib/Delegate.h"
#include "duilib/LabelUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "host/MessengerRecords.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "support/module/MessagePanelTimersTestApi.h"
#include "support/platform/UiFind.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "support/chat/ChatMsgPanelTestApi.h"

namespace {

// EditDataSet below appends the cipher and vault sessions but nothing for alex, so that chat has
// to come from the base data set. The NotEncrypted row also relies on it being a plain chat.
constexpr WCHAR kTimersAlex[] = u"alex@sim.local";
constexpr WCHAR kTimersCipher[] = u"cipher@sim.local";
constexpr WCHAR kTimersVault[] = u"vault@groups.sim.local";

// The session records hub 245 carried, read while each send runs.
class TimersSessionEvents : public INotifcationHandler {
 public:
  // The hub is handed this object's own pointer, so the destructor has to take it out again;
  // otherwise a later send would reach a collector that has gone out of scope.
  TimersSessionEvents() {
    CNotificationCenter::GetInstance()->AddHandler(kNotifySessionNotice, this);
  }
  ~TimersSessionEvents() { CNotificationCenter::GetInstance()->RemoveHandler(this); }
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override {
    const auto values = HubRead<kNotifySessionNotice>(value1, value2);
    // The record pointer may be null and is tested before its session id is read. The id is
    // converted into a string of its own, so the list stays usable after the send has returned.
    if (id == kNotifySessionNotice && values.value2)
      sessions.push_back(pt::Utf16ToUtf8(values.value2->sessionId));
  }
  std::vector<std::string> sessions;
};

// The sessions hub 43 reported read, read while each send runs.
class TimersReadReports : public INotifcationHandler {
 public:
  TimersReadReports() {
    CNotificationCenter::GetInstance()->AddHandler(kNotifyUnreadCountsChanged, this);
  }
  ~TimersReadReports() { CNotificationCenter::GetInstance()->RemoveHandler(this); }
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override {
    const WCHAR* session = HubRead<kNotifyUnreadCountsChanged>(value1, value2).value1;
    // A null session is kept as an empty entry instead of being dropped, so a report without a
    // session still makes the list differ from the expected one.
    if (id == kNotifyUnreadCountsChanged)
      sessions.push_back(session ? pt::Utf16ToUtf8(session) : "");
  }
  std::vector<std::string> sessions;
};

class MessagePanelTimersTest : public pt::test::MessagePanelFixture {
 protected:
  // An encrypted one-to-one chat and an encrypted group whose kind words the tip as a group's.
  bool EditDataSet(Json::Value& root) override {
    // The one-to-one chat needs two entries under the same jid, a buddy and a session. The group
    // further down is a session alone, with its members listed inside it.
    Json::Value buddy;
    buddy["jid"] = pt::Utf16ToUtf8(kTimersCipher);
    buddy["name"] = "Cy Pher";
    root["buddies"].append(buddy);
    Json::Value cipher;
    cipher["id"] = buddy["jid"];
    cipher["encrypted"] = true;
    root["sessions"].append(cipher);
    Json::Value vault;
    vault["id"] = pt::Utf16ToUtf8(kTimersVault);
    vault["group"] = true;
    vault["name"] = "Vault";
    vault["members"].append("ada.quill@sim.local");
    vault["members"].append("bo@sim.local");
    vault["encrypted"] = true;
    vault["groupKind"] = 1;
    root["sessions"].append(vault);
    return true;
  }
  static std::u16string MixedNoticeKey() {
    WCHAR buffer[16] = {};
    const Vrel::CStringW path = GetChatDataManager()->GetUserClientConfigPath();
    const DWORD read = GetPrivateProfileStringW(u"chat.recent", u"chat.mixed.msg.send.e2e.", u"",
                                                buffer, 16, path);
    // GetPrivateProfileStringW returns the number of characters copied without the terminator, so
    // that count is the string's length. The buffer has room for 15 characters and the terminator.
    return std::u16string(buffer, read);
  }
  // The shared tooltip's text while it shows; empty when it does not.
  std::u16string ShownTooltip() {
    // The window is looked up by class, not through the panel. No window, a hidden window and a
    // window without the text label all give the same empty result, so an empty answer does not
    // tell which of them it was.
    HWND tooltip = FindWindowOfClass(u"TKNewTooltipWndClass");
    if (!tooltip || !IsWindowVisible(tooltip)) return std::u16string();
    auto* text = dynamic_cast<DuiLib::CLabelUI*>(pt::test::UiFindControl(tooltip, u"text"));
    return text ? std::u16string(text->GetText().Str()) : std::u16string();
  }
};

TEST_F(MessagePanelTimersTest, ATimedButtonShowsOnce200MsAfterItsLastStart) {
  CChatMsgPanel* panel = Open(kTimersAlex);
  ASSERT_NE(panel, nullptr);
  // The texts belong to the up arrow, the down arrow and the count button, in the order of the
  // rows below, which expect to read them back from the buttons.
  MessagePanelTimersTestApi::SetButtonTexts(*panel, u"2 above", u"3 below", u"1 unread");
  // Without the new-messages separator: where it lies refreshes the tip, which would hide
  // the count of marks the session does not hold.
  panel->RemoveNewMessageHint();
  // Off the list's foot for the same reason: a shown button's strip takes the list's room, and
  // a list at its foot keeps it by scrolling, whose at-the-foot news refreshes the tip too.
  CListUIEx* list = panel->GetMessageList();
  ASSERT_NE(list, nullptr);
  // Halving the range must give a place off both ends: a range of 2 gives 1, while a range of 1
  // would give 0, the top.
  ASSERT_GT(list->GetScrollRange().cy, 1);
  list->SetScrollPos({0, list->GetScrollRange().cy / 2});
  Pump();
  struct Row {
    const char* name;
    const WCHAR* button;
    // A plain function pointer takes only lambdas without captures, which is why each row is
    // handed the panel as an argument.
    void (*start)(CChatMsgPanel&);
    const char16_t* text;
  };
  const Row rows[] = {
      {"the unread arrow up", u"btn_unread_msg_up",
       [](CChatMsgPanel& p) { p.RestartUnreadUpTimer(); }, u"2 above"},
      {"the unread arrow down", u"btn_unread_msg_down",
       [](CChatMsgPanel& p) { p.RestartUnreadDownTimer(); }, u"3 below"},
      {"the count of marked messages", u"btn_mark_as_unread",
       [](CChatMsgPanel& p) { MessagePanelTimersTestApi::StartNewMsgTipTimer(p); }, u"1 unread"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DuiLib::CControlUI* button = Find(panel, row.button);
    ASSERT_NE(button, nullptr);
    // Hidden by hand first, so that the timer alone can account for the button being visible
    // later.
    button->SetVisible(false);
    row.start(*panel);
    Advance(100);
    // The second start at 100 ms moves the end from 200 to 300. The next wait reaches 299, where a
    // timer that had kept its first start would already have shown the button.
    row.start(*panel);
    Advance(199);
    EXPECT_FALSE(button->IsVisible());
    Advance(1);
    EXPECT_TRUE(button->IsVisible());
    EXPECT_EQ(std::u16string(button->GetText().Str()), row.text);
    // Hidden again before five more periods of 200 ms pass; a repeating timer would bring the
    // button back.
    button->SetVisible(false);
    Advance(1000);
    EXPECT_FALSE(button->IsVisible()) << "one show";
  }
}

struct TimersTipRow {
  const char* name;
  const WCHAR* session;
  bool iconShown;
  UINT text;  // 0: no tip shows
};

class MessagePanelEncryptionTipTest : public MessagePanelTimersTest,
                                      public ::testing::WithParamInterface<TimersTipRow> {};

TEST_P(MessagePanelEncryptionTipTest, TheTipIsOfferedOnceAndCountedAsShownEitherWay) {
  const TimersTipRow& row = GetParam();
  CChatMsgPanel* panel = Open(row.session);
  ASSERT_NE(panel, nullptr);
  // The icon is set by hand, whatever the session is. That lets one row hide it on an encrypted
  // chat and another show it on a plain one; neither may give a tip.
  panel->SetEncryptionIcon(row.iconShown, Vrel::CStringW(u"encrypted"));
  Pump();
  // The row is meaningful only if the tip has not been offered yet, so a value left in the profile
  // stops it here.
  ASSERT_EQ(MixedNoticeKey(), u"");
  panel->ScheduleEncryptedSendTip();
  ASSERT_TRUE(ChatMsgPanelTestApi::IsEncryptedSendTipArmed(*panel));
  Advance(199);
  EXPECT_EQ(ShownTooltip(), u"");
  Advance(1);
  // Checked in each row, also in those that expect no tip: the offer is used up when the timer
  // fires, not when the tip appears.
  EXPECT_EQ(MixedNoticeKey(), u"1");
  const std::u16string expected =
      row.text ? std::u16string(module_res::Text(row.text).GetString()) : std::u16string();
  EXPECT_EQ(ShownTooltip(), expected);
  // ShownTooltip finds the window by class, so a tooltip left up could be read by another row's
  // check at 199 ms.
  CYLWndContainer::GetInstance()->HideNewTooltip();
  panel->ScheduleEncryptedSendTip();
  EXPECT_FALSE(ChatMsgPanelTestApi::IsEncryptedSendTipArmed(*panel)) << "once per user";
}

INSTANTIATE_TEST_SUITE_P(Rows, MessagePanelEncryptionTipTest,
                         ::testing::Values(TimersTipRow{"EncryptedChat", kTimersCipher, true,
                                                        chat_res::kStringEncryptionIconTipChat},
                                           TimersTipRow{"EncryptedGroupOfAKind", kTimersVault, true,
                                                        chat_res::kStringEncryptionIconTipGroup},
                                           TimersTipRow{"IconHidden", kTimersCipher, false, 0},
                                           TimersTipRow{"NotEncrypted", kTimersAlex, true, 0}),
                         [](const ::testing::TestParamInfo<TimersTipRow>& info) {
                           // This becomes part of the test's name, where gtest takes only letters,
                           // digits and underscores and wants no duplicates. The names of these
                           // rows therefore have no blanks, unlike those used for SCOPED_TRACE.
                           return std::string(info.param.name);
                         });

TEST_F(MessagePanelTimersTest, TheTypingLabelsTimerFiresEveryTenSecondsAndChangesNothing) {
  CChatMsgPanel* panel = Open(kTimersAlex);
  ASSERT_NE(panel, nullptr);
  pt::test::PanelTimerCounter counter(panel, CChatMsgPanel::kTypingTimerId, false);
  ASSERT_EQ(panel->SetTypingState(3), 1);
  DuiLib::CControlUI* label = Find(panel, u"lb_inputstate");
  ASSERT_NE(label, nullptr);
  // Text and visibility are taken after the state is set and before time moves, so the later
  // comparison covers the ticks alone.
  const std::u16string text(label->GetText().Str());
  const bool shown = label->IsVisible();
  // The ticks fall at 10000, 20000 and 30000 ms; the third lands exactly on the end of this wait
  // and is counted.
  Advance(30000);
  EXPECT_EQ(counter.fired, 3);
  EXPECT_EQ(ChatMsgPanelTestApi::GetTypingState(*panel), 3);
  EXPECT_EQ(std::u16string(label->GetText().Str()), text);
  EXPECT_EQ(label->IsVisible(), shown);
}

TEST_F(MessagePanelTimersTest, TheSessionEventReachesTheHubAfterItsPeriodAndAnAcceptRestartsIt) {
  CChatMsgPanel* panel = Open(kTimersAlex);
  ASSERT_NE(panel, nullptr);
  // Created after the chat is open, so records sent during opening are not collected.
  TimersSessionEvents events;
  panel->SetSessionEventTimer(true);
  Advance(4999);
  EXPECT_TRUE(events.sessions.empty());
  Advance(1);
  EXPECT_EQ(events.sessions, std::vector<std::string>{"alex@sim.local"});
  // Two further periods pass; a repeating timer would have raised the count to 3.
  Advance(10000);
  EXPECT_EQ(events.sessions.size(), 1u) << "one-shot";

  // The user accepts the peer's contact request 3 s into the period: it starts again.
  events.sessions.clear();
  panel->SetSessionEventTimer(true);
  Advance(3000);
  auto* service = dynamic_cast<CChatSessionService*>(GetSessionService());
  ASSERT_NE(service, nullptr);
  service->AcceptContactRequest(kTimersAlex);
  // Without the restart the event would come 2000 ms after the accept, well within this wait. With
  // it the event is due 5000 ms after the accept, 8000 ms after the timer was first set.
  Advance(4999);
  EXPECT_TRUE(events.sessions.empty());
  Advance(1);
  EXPECT_EQ(events.sessions, std::vector<std::string>{"alex@sim.local"});

  panel->SetSessionEventTimer(true);
  panel->SetSessionEventTimer(false);
  EXPECT_FALSE(ChatMsgPanelTestApi::IsSessionEventTimerArmed(*panel));
  Advance(6000);
  // The one entry is the record from the accept above, as the list was not cleared; a timer still
  // running would have added a second.
  EXPECT_EQ(events.sessions.size(), 1u) << "stopped";
}

TEST_F(MessagePanelTimersTest, TheReadReportWaitsForTheSeenTimerAndOnlyWhenSomethingWasSeen) {
  CChatMsgPanel* panel = Open(kTimersAlex);
  ASSERT_NE(panel, nullptr);
  DuiLib::CPaintManagerUI* pm = panel->GetManager();
  CListUIEx* list = panel->GetMessageList();
  struct Row {
    const char* name;
    bool seen;
    int reports;
  };
  const Row rows[] = {{"visible messages were reported read", true, 1},
                      {"nothing was reported", false, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Only the first row sets the flag. The second relies on the first report having cleared it,
    // which the end of each pass checks.
    if (row.seen) MessagePanelTimersTestApi::SetSeenPending(*panel);
    // A new collector for each row starts with an empty list and leaves the hub at the end of the
    // pass.
    TimersReadReports hub;
    pm->SendNotify(list->GetVerticalScrollBar(), u"listscroll", 3);
    Advance(300);
    // A second scroll while the timer runs does not put the report off.
    pm->SendNotify(list->GetVerticalScrollBar(), u"listscroll", 3);
    // The first scroll started the timer, so 300 + 199 is 499 ms and the report comes at 500. Had
    // the second scroll restarted it, the report would come at 800.
    Advance(199);
    EXPECT_TRUE(hub.sessions.empty());
    Advance(1);
    // A count of 1 gives a list with one entry for alex, a count of 0 an empty list, so one
    // comparison serves both rows.
    EXPECT_EQ(hub.sessions,
              std::vector<std::string>(static_cast<size_t>(row.reports), "alex@sim.local"));
    EXPECT_FALSE(MessagePanelTimersTestApi::IsSeenPending(*panel));
    EXPECT_FALSE(MessagePanelTimersTestApi::IsMarkSeenTimerRunning(*panel));
  }
}

TEST_F(MessagePanelTimersTest, TheComposeBoxTakesTheFocus100MsAfterItWasAsked) {
  CChatMsgPanel* panel = Open(kTimersAlex);
  ASSERT_NE(panel, nullptr);
  DuiLib::CPaintManagerUI* pm = panel->GetManager();
  DuiLib::CControlUI* other = panel->GetMessageList();
  struct Row {
    const char* name;
    void (*ask)(CChatMsgPanel&);
  };
  // The second row goes through the controller's ArmListTimer, which despite its name has to end
  // in the same focus change after the same wait.
  const Row rows[] = {
      {"the panel", [](CChatMsgPanel& p) { p.FocusInput(true); }},
      {"the session host", [](CChatMsgPanel& p) { p.GetMsgController()->ArmListTimer(); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The first row leaves the focus in the compose box, so it is moved to the list again;
    // otherwise the second row would have nothing to show.
    pm->SetFocus(other);
    ASSERT_EQ(pm->GetFocus(), other);
    row.ask(*panel);
    Advance(99);
    EXPECT_EQ(pm->GetFocus(), other);
    Advance(1);
    EXPECT_EQ(pm->GetFocus(), panel->GetInput());
  }
}

}  // namespace
