// The chat manager's notices and buddy actions through the running module on the simulated
// backend: the new-message sound and its gap, availability alerts with their toast and tip
// and when they keep quiet, the tips' link actions, the minutes texts, failed file sends and
// transfers, calls to a buddy, and the requests kept pending for GIF ids.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "account/dialogs/SimpleMessageDialog.h"
#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "chat/SessionServiceDataSet.h"
#include "chat/list/ChatPageController.h"
#include "chat/list/ChatPagePanel.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatSessionService.h"
#include "controls/AutoCloseTooltipWithXWnd.h"
#include "controls/TipXWndMgr.h"
#include "meetings/IMeetingControlUIManager.h"
#include "module/ModuleAccessors.h"
#include "module/ModuleEntry.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/PTUIManager.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "sim/SimScript.h"
#include "skarn/MessageDlgEx.h"
#include "support/module/ChatPageControllerTestApi.h"
#include "support/module/ChatPagePanelTestApi.h"
#include "support/module/HubRecorder.h"
#include "support/module/ManagerDoubles.h"
#include "support/module/SessionHostDouble.h"
#include "support/module/ToasterTestApi.h"
#include "support/module/WndContainerTestApi.h"
#include "support/platform/UiRead.h"
#include "testing/Sound.h"
#include "vadorar/Time.h"
#include "win32/Utf.h"
#include "support/module/ChatUIManagerTestApi.h"

namespace {

using module_res::Formatted;
using module_res::MarkupEscaped;
using module_res::Text;
using NoticeCalls = std::vector<std::string>;

// The name has braces like the `{a}go{/a}` markup of a tip, so the tests can tell an escaped name
// from a raw one.
constexpr char16_t kNoticeMarkupJid[] = u"markup@sim.local";
constexpr char16_t kNoticeMarkupName[] = u"{a x}y";
constexpr char16_t kNoticeRoomJid[] = u"room-7@sim.local";

std::u16string NoticeU(const Vrel::CStringW& text) { return std::u16string(text.GetString()); }
// A null text becomes an empty string, so a call made with a null jid or number still gives a log
// line.
std::string NoticeU8(const WCHAR* text) { return pt::Utf16ToUtf8(text ? text : u""); }

// The meeting controls, recording each call; `accept` is what the calls answer.
class NoticeMeetingControls : public IMeetingControlUIManager {
 public:
  // The test that changes this answer sets it again for each row, because the double is a fixture
  // member and keeps its value between rows.
  BOOL accept = TRUE;
  NoticeCalls calls;
  // The methods that only answer FALSE or do nothing leave no line in `calls`, so a call that
  // lands on one of them does not show in the log.
  BOOL StartMeetingByNumber(LONGLONG) override { return FALSE; }
  void Prepare() override {}
  void Open(int) override {}
  BOOL CallRoomSystem(const WCHAR*, int, int, int) override { return FALSE; }
  BOOL GetVideoPreference(const WCHAR*) override { return FALSE; }
  BOOL StartMeetingWithSession(const WCHAR*, int, BOOL) override { return FALSE; }
  BOOL StartMeetingWithBuddy(const WCHAR* jid, int flag, int video) override {
    calls.push_back("meet " + NoticeU8(jid) + " " + std::to_string(flag) + " " +
                    std::to_string(video));
    return accept;
  }
  // The first word, `meet`, `call` or `number`, tells which method was reached. The tests compare
  // whole lines, so a change of wording or spacing here breaks their expected values.
  BOOL CallBuddyByJid(const WCHAR* jid, int option) override {
    calls.push_back("call " + NoticeU8(jid) + " " + std::to_string(option));
    return accept;
  }
  BOOL CallNumber(const WCHAR* number, int kind) override {
    calls.push_back("number " + NoticeU8(number) + " " + std::to_string(kind));
    return accept;
  }
};

class ChatManagerNoticesTest : public pt::test::SessionServiceFixture {
 protected:
  // The base class edits the data set first and the three buddies are appended, so the entries
  // already in `root` stay.
  bool EditDataSet(Json::Value& root) override {
    SessionServiceFixture::EditDataSet(root);
    Json::Value markup;
    markup["jid"] = pt::Utf16ToUtf8(kNoticeMarkupJid);
    markup["name"] = pt::Utf16ToUtf8(kNoticeMarkupName);
    root["buddies"].append(markup);
    // The calling test expects this buddy to be dialled by its `phone`, as `number +1 555 0107 3`,
    // and not by its jid.
    Json::Value room;
    room["jid"] = pt::Utf16ToUtf8(kNoticeRoomJid);
    room["name"] = "Room Seven";
    room["roomSystem"] = true;
    room["phone"] = "+1 555 0107";
    root["buddies"].append(room);
    // With `contact` false, a call to this buddy ends in error 10001, the same code as for a jid
    // that is in no list.
    Json::Value stranger;
    stranger["jid"] = "stranger@sim.local";
    stranger["name"] = "Stan Stranger";
    stranger["contact"] = false;
    root["buddies"].append(stranger);
    return true;
  }
  void SetUp() override {
    SessionServiceFixture::SetUp();
    // A failed ASSERT in the base SetUp returns only from that function, so without this check the
    // rest would run on a half-built fixture.
    if (HasFatalFailure()) return;
    // The frame is opened before the managers are fetched, and its window handle is asserted below
    // because tips are shown on it.
    container->OpenMainFrame();
    Pump();
    chat = GetChatUIManager();
    data = GetChatDataManager();
    ASSERT_NE(chat, nullptr);
    ASSERT_NE(data, nullptr);
    ASSERT_NE(container->GetMainFrameHwnd(), nullptr);
    // Done last, so that a sound played while the frame opened is not counted. The tests compare
    // exact numbers of sounds.
    pt::testing::ClearPlayedSounds();
  }
  void TearDown() override {
    // Tips and pages belong to managers that the fixture only looks up, so they are taken down
    // here, before the base class ends its own part.
    tips->DestroyAll();
    if (CChatPageController* pages = GetChatPageController())
      ChatPageControllerTestApi::CloseAll(*pages);
    SessionServiceFixture::TearDown();
  }

  // The meeting controls are the double while the returned scope lives.
  std::unique_ptr<pt::test::MeetingManagersInstall> InstallMeetingControls() {
    // Only the fourth manager is replaced. The caller has to keep the result in a variable,
    // because a dropped result ends the scope at once. `meetings` is a fixture member and so
    // outlives a scope held in a test's local variable.
    return std::make_unique<pt::test::MeetingManagersInstall>(nullptr, nullptr, nullptr, &meetings);
  }

  std::vector<pt::testing::PlayedSound> Sounds() const { return pt::testing::PlayedSounds(); }
  // The texts of the tips shown now, in order.
  std::vector<std::u16string> TipTexts() const {
    std::vector<std::u16string> out;
    for (CAutoCloseTooltipWithXWnd* tip : tips->GetShownTips())
      out.push_back(NoticeU(tip->GetTipText()));
    return out;
  }
  // An empty list can mean three things: there is no page controller, its view is not a
  // CChatPagePanel, or the panel has no warnings.
  std::vector<std::u16string> Warnings() const {
    CChatPageController* pages = GetChatPageController();
    auto* panel = pages ? dynamic_cast<CChatPagePanel*>(pages->GetView()) : nullptr;
    return panel ? ChatPagePanelTestApi::WarningTexts(*panel) : std::vector<std::u16string>{};
  }
  // The error dialog's text, empty when it does not show.
  std::u16string ErrorText() const {
    Skarn::CMessageDlgEx* dialog = CYLWndContainerTestApi::MessageDialog();
    HWND hwnd = dialog ? dialog->GetHWND() : nullptr;
    // The dialog object alone does not prove that an error shows, so its window must also exist
    // and be visible before the label is read.
    if (!hwnd || !IsWindow(hwnd) || !IsWindowVisible(hwnd)) return {};
    return pt::test::UiText(hwnd, u"lb_info").value_or(u"");
  }
  // Does nothing to a dialog that is absent or already closed, so it can follow rows that show no
  // error. The pump runs either way, before the next row starts.
  void CloseErrorDialog() {
    Skarn::CMessageDlgEx* dialog = CYLWndContainerTestApi::MessageDialog();
    if (HWND hwnd = dialog ? dialog->GetHWND() : nullptr; hwnd && IsWindow(hwnd))
      SendMessageW(hwnd, WM_CLOSE, 0, 0);
    Pump();
  }
  // The code is turned into text before it goes into the string: 10001 is passed as `10001`, not
  // as a number.
  std::u16string ErrorFor(int code) const {
    return NoticeU(Formatted(module_res::kStringFormatted12099,
                             Vrel::CStringW(std::to_string(code).c_str()).GetString()));
  }

  // These two are fetched when the fixture is constructed. `chat` and `data` stay null until SetUp
  // has opened the main frame, so member initializers must not use them.
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  CNewTipXWndMgr* tips = CNewTipXWndMgr::GetInstance();
  CChatUIManager* chat = nullptr;
  CChatDataManager* data = nullptr;
  NoticeMeetingControls meetings;
  CToasterTestApi toasts;
};

// ---- the sound ----

TEST_F(ChatManagerNoticesTest, NoticeToastsPlayTheMessageSoundAtMostOnceASecond) {
  // Two notices within a second: one sound.
  Host().Script().ToastRecord(0);
  Host().Script().ToastRecord(0);
  Pump();
  ASSERT_EQ(Sounds().size(), 1u);
  EXPECT_EQ(Sounds()[0].resourceId, chat_res::kSoundNewMessage);
  EXPECT_EQ(Sounds()[0].flags, 0x42017u);
  EXPECT_EQ(Sounds()[0].module, GetResourceInstance());
  // The refused try at 999 does not restart the gap. If it did, the toast at 1000 would come just
  // 1 after it and the count would stay at 1 instead of reaching 2.
  Advance(999);
  EXPECT_EQ(chat->PlayMessageSound(), 0);
  Advance(1);
  Host().Script().ToastRecord(0);
  Pump();
  EXPECT_EQ(Sounds().size(), 2u);
}

TEST_F(ChatManagerNoticesTest, AWithdrawnNoticeToastPlaysNoSound) {
  // The argument is the state of the record: 0 plays the sound in the test above, 1 plays none
  // here.
  Host().Script().ToastRecord(1);
  Pump();
  EXPECT_TRUE(Sounds().empty());
  // Neither a missing record nor another state's record that is gone changes anything.
  CNotificationCenter::GetInstance()->SendNotification(kNotifyAppData24, 0, 0);
  EXPECT_TRUE(Sounds().empty());
}

// ---- availability alerts ----

TEST_F(ChatManagerNoticesTest, AnAvailableWatchedBuddyGetsAToastTheSoundAndAnEscapedTip) {
  Host().Messenger().SetMessageSound(1);
  // The switch has to be on before the buddy becomes available, because that change is what sets
  // off the alert.
  ASSERT_TRUE(chat->SetBuddyAlert(kNoticeMarkupJid));
  ASSERT_TRUE(Host().Script().BuddyAvailable(kNoticeMarkupJid));
  Pump();
  ASSERT_EQ(toasts.Calls().size(), 1u);
  const ToastRequest& toast = toasts.Calls()[0].request;
  EXPECT_EQ(toast.kind, 3);
  EXPECT_EQ(NoticeU(toast.id), kNoticeMarkupJid);
  EXPECT_EQ(NoticeU(toast.session), kNoticeMarkupJid);
  // The toast carries the name raw, `{a x}y`; only the tip further down gets it escaped.
  EXPECT_EQ(NoticeU(toast.title), kNoticeMarkupName);
  EXPECT_EQ(NoticeU(toast.text), NoticeU(Text(chat_res::kStringBuddyAvailable)));
  EXPECT_EQ(Sounds().size(), 1u);
  // The name is another user's text: the tip's markup shows it as written.
  Vrel::CStringW expected = MarkupEscaped(kNoticeMarkupName);
  expected += u" ";
  expected += Text(chat_res::kStringBuddyAvailable);
  EXPECT_EQ(TipTexts(), std::vector<std::u16string>{NoticeU(expected)});
  ASSERT_EQ(tips->GetShownTips().size(), 1u);
  // Kind 0 is the link that opens a chat, and the key holds the jid to open, so a click on this
  // tip needs both to be right.
  EXPECT_EQ(tips->GetShownTips()[0]->GetActionKind(), 0);
  EXPECT_EQ(NoticeU(tips->GetShownTips()[0]->GetKey()), kNoticeMarkupJid);
  // The alert is used up: the switch turned on above is off again once the buddy is available, and
  // another alert needs a new SetBuddyAlert.
  EXPECT_FALSE(chat->IsBuddyAlertOn(kNoticeMarkupJid));
}

TEST_F(ChatManagerNoticesTest, AlertsKeepQuietByTheUsersSettings) {
  ISessionService* service = GetSessionService();
  ASSERT_NE(service, nullptr);
  // The settings live in shared objects and carry over from row to row, so whatever `set` changes,
  // `reset` must put back. Otherwise a quiet setting would silence the rows after it.
  struct Row {
    const char* name;
    std::function<void()> set;
    std::function<void()> reset;
    bool quiet;
  };
  // Read once, so that both ends of the snooze are built around the same moment. The window starts
  // 1000 before it and ends 3600000000 after it, and is therefore open when the alert is sent.
  const int64_t now = Vrel::Time::Now();
  const Row rows[] = {
      {"nothing set", [] {}, [] {}, false},
      {"notifications off", [&] { service->SetGlobalNotifyKind(0); },
       [&] { service->SetGlobalNotifyKind(2); }, true},
      {"snoozed",
       [&] {
         NotifySnoozeRecord snooze;
         snooze.values[0] = 1;
         snooze.values[1] = now - 1000;
         snooze.values[2] = now + INT64_C(3600000000);
         service->SetNotifySnooze(snooze);
       },
       [&] { service->SetNotifySnooze(NotifySnoozeRecord{}); }, true},
      {"the no-alert flag", [&] { data->SetFullScreenFlag(1); },
       [&] { data->SetFullScreenFlag(0); }, true},
      {"in a meeting, quiet when busy",
       [&] {
         // Quiet needs both halves here, the meeting in state 2 and option B at 1. The next two
         // rows set one half each and expect the toast to come through.
         Host().Script().MeetingStateChanged(2);
         service->SetNotifyOptionB(1);
       },
       [&] {
         Host().Script().MeetingStateChanged(0);
         service->SetNotifyOptionB(0);
       },
       true},
      {"in a meeting, alerts while busy", [&] { Host().Script().MeetingStateChanged(2); },
       [&] { Host().Script().MeetingStateChanged(0); }, false},
      {"quiet when busy, not busy", [&] { service->SetNotifyOptionB(1); },
       [&] { service->SetNotifyOptionB(0); }, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.set();
    Pump();
    EXPECT_EQ(chat->IsQuietForAlerts(), row.quiet);
    // Cleared after `set`, so that the count below, 0 when quiet and 1 when not, belongs to the
    // alert sent here.
    toasts.Clear();
    // Sent straight to the notification center, so pat needs no alert switch. The checks follow
    // without a pump, so the handlers must have finished by the time the send returns.
    CNotificationCenter::GetInstance()->SendNotification(
        kNotifyAlertBuddyAvailable, reinterpret_cast<WPARAM>(u"pat@sim.local"), 0);
    EXPECT_EQ(toasts.Calls().size(), row.quiet ? 0u : 1u);
    // The tip shows either way.
    EXPECT_FALSE(tips->GetShownTips().empty());
    tips->DestroyAll();
    row.reset();
    Pump();
  }
}

TEST_F(ChatManagerNoticesTest, TogglingTheAlertSaysSoAndAnAvailableBuddyOnlyGetsItsTip) {
  // Marks the place in the backend's call log. Later CallsSince gives what the two toggles added,
  // in order: one set, then one clear.
  const size_t before = CallCount();
  chat->ToggleBuddyAlert(kNoticeMarkupJid);
  EXPECT_TRUE(chat->IsBuddyAlertOn(kNoticeMarkupJid));
  EXPECT_EQ(TipTexts(),
            std::vector<std::u16string>{NoticeU(Formatted(
                chat_res::kStringBuddyAlertOn, MarkupEscaped(kNoticeMarkupName).GetString()))});
  // The texts are compared as a whole list, so the first toggle's tip has to go before the second
  // one's is checked.
  tips->DestroyAll();
  chat->ToggleBuddyAlert(kNoticeMarkupJid);
  EXPECT_FALSE(chat->IsBuddyAlertOn(kNoticeMarkupJid));
  EXPECT_EQ(TipTexts(),
            std::vector<std::u16string>{NoticeU(Formatted(
                chat_res::kStringBuddyAlertOff, MarkupEscaped(kNoticeMarkupName).GetString()))});
  EXPECT_EQ(CallsSince(before),
            (NoticeCalls{"SetBuddyAlert(markup@sim.local)", "ClearBuddyAlert(markup@sim.local)"}));
  tips->DestroyAll();
  // Already available: only the alert tip, and the switch stays off.
  ASSERT_TRUE(Host().Script().BuddyAvailable(u"pat@sim.local"));
  Pump();
  // Drops any tip that the change to available brought up, so the single tip found below comes
  // from the toggle.
  tips->DestroyAll();
  const size_t again = CallCount();
  chat->ToggleBuddyAlert(u"pat@sim.local");
  EXPECT_FALSE(chat->IsBuddyAlertOn(u"pat@sim.local"));
  ASSERT_EQ(tips->GetShownTips().size(), 1u);
  EXPECT_EQ(NoticeU(tips->GetShownTips()[0]->GetKey()), u"pat@sim.local");
  // `BuddyAlert(` is part of both `SetBuddyAlert(` and `ClearBuddyAlert(`, so one search proves
  // that neither reached the backend.
  for (const std::string& line : CallsSince(again))
    EXPECT_EQ(line.find("BuddyAlert("), std::string::npos) << line;
}

TEST_F(ChatManagerNoticesTest, ATipsLinkActsByItsKind) {
  // Kept in a named variable so that the double stays installed to the end of the test; the call
  // row is logged through it.
  const auto controls = InstallMeetingControls();
  struct Row {
    const char* name;
    int kind;
    const char16_t* jid;
    NoticeCalls backend;  // the messenger's calls of alerts and unblocking
    // The expected lines for the row, compared below with what the fixture's own `meetings` double
    // has logged.
    NoticeCalls meetings;
    bool opens;
  };
  const Row rows[] = {
      {.name = "0 chat",
       .kind = 0,
       .jid = u"pat@sim.local",
       .backend = {},
       .meetings = {},
       .opens = true},
      {.name = "1 call",
       .kind = 1,
       .jid = u"pat@sim.local",
       .backend = {},
       .meetings = {"meet pat@sim.local 1 1"},
       .opens = false},
      {.name = "2 alert",
       .kind = 2,
       .jid = u"pat@sim.local",
       .backend = {"SetBuddyAlert(pat@sim.local)"},
       .meetings = {},
       .opens = false},
      {.name = "4 unblock",
       .kind = 4,
       .jid = u"blocky@sim.local",
       .backend = {"UnblockBuddies([blocky@sim.local])"},
       .meetings = {},
       .opens = false},
      {.name = "3 nothing",
       .kind = 3,
       .jid = u"pat@sim.local",
       .backend = {},
       .meetings = {},
       .opens = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The log is emptied and a new recorder made for each row, so calls and list refreshes of one
    // row cannot count for the next.
    meetings.calls.clear();
    pt::test::HubRecorder hub({kNotifyChatListRefresh});
    tips->ShowTip(u"tip", container->GetMainFrameHwnd(), 100, 0, 0, u"{a}go{/a}", row.kind, chat,
                  row.jid, true, 0, false);
    ASSERT_EQ(tips->GetShownTips().size(), 1u);
    // Taken after the tip is up, so calls made by showing it are left out and just those of the
    // click are compared.
    const size_t before = CallCount();
    chat->OnTipLinkClicked(tips->GetShownTips()[0]);
    Pump();
    // Opening a chat may make other messenger calls, so only the lines about alerts and unblocking
    // are kept for the comparison.
    NoticeCalls backend;
    for (const std::string& line : CallsSince(before))
      if (line.find("BuddyAlert(") != std::string::npos ||
          line.find("Unblock") != std::string::npos)
        backend.push_back(line);
    EXPECT_EQ(backend, row.backend);
    EXPECT_EQ(meetings.calls, row.meetings);
    // An opened chat is checked at both ends: the manager names it as the current session, and the
    // list was told to refresh.
    if (row.opens) {
      EXPECT_EQ(NoticeU(chat->GetCurrentSessionId()), row.jid);
      EXPECT_GT(hub.Count(kNotifyChatListRefresh), 0);
    }
    tips->DestroyAll();
  }
}

// ---- texts ----

TEST_F(ChatManagerNoticesTest, MinutesReadAsMinutesHoursOrBoth) {
  struct Row {
    int minutes;
    std::u16string text;
  };
  // 90 is one hour with 30 minutes left over, so both parts show. 60 and 120 leave nothing over
  // and show hours alone, 59 stays in minutes, and 1 has a string of its own.
  const Row rows[] = {
      {1, NoticeU(Text(chat_res::kStringOneMinute))},
      {59, NoticeU(Formatted(chat_res::kStringMinutes, 59))},
      {60, NoticeU(Formatted(chat_res::kStringHours, 1))},
      {90, u"1 hr 30 min"},
      {120, NoticeU(Formatted(chat_res::kStringHours, 2))},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.minutes);
    Vrel::CStringW text;
    // The text comes back through the first parameter; each row passes a fresh, empty one.
    CChatUIManager::FormatMinutesText(text, row.minutes);
    EXPECT_EQ(NoticeU(text), row.text);
  }
}

// ---- files ----

TEST_F(ChatManagerNoticesTest, AFileThatWasNotSentIsToldOnTheChatPageOrAsTheSizeTip) {
  // The name has braces, so the expected warning holds its escaped form. A name put in raw would
  // fail the rows for 11 and 999.
  const std::u16string detail = u"{a x}y.pdf";
  const std::u16string named = NoticeU(
      Formatted(chat_res::kStringFileSendDetail, MarkupEscaped(detail.c_str()).GetString()));
  struct Row {
    const char* name;
    int code;
    std::vector<std::u16string> warnings;
    std::vector<std::u16string> tips;
  };
  // The code picks one of four outcomes: 48 is silent, 21 gives a tip with the messenger's own
  // size limit, 11 has its own text, and 999 falls to a general text with the number in it. Both
  // warnings go on with a space and the named file.
  const Row rows[] = {
      {"48 tells nothing", 48, {}, {}},
      {"21 only the size tip",
       21,
       {},
       {NoticeU(Formatted(module_res::kStringFileTooLarge, Host().Messenger().GetMaxFileSize()))}},
      {"11 a known reason", 11, {NoticeU(Text(chat_res::kStringFileMissing)) + u" " + named}, {}},
      {"999 the code",
       999,
       {NoticeU(Formatted(chat_res::kStringFileSendFailedCode, 999)) + u" " + named},
       {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Host().Script().FileSendError(row.code, detail);
    Pump();
    EXPECT_EQ(Warnings(), row.warnings);
    EXPECT_EQ(TipTexts(), row.tips);
    // Tips and warnings are both emptied before the next row. Left standing, the warning for 11
    // would also be found in the row for 999, whose list must hold one entry.
    tips->DestroyAll();
    CChatPageController* pages = GetChatPageController();
    if (auto* panel = pages ? dynamic_cast<CChatPagePanel*>(pages->GetView()) : nullptr)
      panel->ClearWarnings();
  }
}

TEST_F(ChatManagerNoticesTest, AFailedShareRemovalOrForwardShowsItsDialogAndAPeersRefusalABubble) {
  struct Row {
    const char* name;
    // The kind picks the strings: 4 for a share, 7 for a removal, 6 for a forward. With code 1
    // each of them leads to the dialog, while kind 6 with code 4306 leads to a bubble instead.
    int kind;
    int code;
    UINT title;
    UINT message;
  };
  const Row rows[] = {
      {.name = "share",
       .kind = 4,
       .code = 1,
       .title = chat_res::kStringShareFileFailedTitle,
       .message = chat_res::kStringShareFileFailed},
      {.name = "removal",
       .kind = 7,
       .code = 1,
       .title = chat_res::kStringRemoveFileFailedTitle,
       .message = chat_res::kStringRemoveFileFailed},
      {.name = "forward",
       .kind = 6,
       .code = 1,
       .title = chat_res::kStringForwardFileFailedTitle,
       .message = chat_res::kStringForwardFileFailed},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(
        Host().Script().FileTransferFailed(row.kind, row.code, u"pat@sim.local", u"file-2"));
    Pump();
    CSimpleMessageDialog* dialog = container->GetSimpleMessageDialog();
    HWND hwnd = dialog ? dialog->GetHWND() : nullptr;
    ASSERT_TRUE(hwnd && IsWindow(hwnd));
    EXPECT_EQ(pt::test::UiText(hwnd, u"lb_msg_title").value_or(u""), NoticeU(Text(row.title)));
    // The script was given just the id `file-2`, yet the message names `plan.pdf`, so the file's
    // name is looked up on the way to the dialog.
    EXPECT_EQ(pt::test::UiText(hwnd, u"lb_msg_desc").value_or(u""),
              NoticeU(Formatted(row.message, u"plan.pdf")));
    // Closed in each pass, so that the texts read in the next one cannot be left over from this
    // dialog.
    SendMessageW(hwnd, WM_CLOSE, 0, 0);
    Pump();
  }
  // A forward the peer refused names the peer, escaped, in a bubble.
  ASSERT_TRUE(Host().Script().FileTransferFailed(6, 4306, kNoticeMarkupJid, u"file-2"));
  Pump();
  // No tip is cleared in this test, so a list of exactly one entry also shows that the three
  // dialogs left no tip on show.
  EXPECT_EQ(TipTexts(), std::vector<std::u16string>{
                            NoticeU(Formatted(chat_res::kStringFileRefusedByNames,
                                              MarkupEscaped(kNoticeMarkupName).GetString()))});
  // The script answers false for kind 12, unlike the kinds 4, 6 and 7 asserted above.
  EXPECT_FALSE(Host().Script().FileTransferFailed(12, 1, u"pat@sim.local", u"file-2"));
}

// ---- calls ----

TEST_F(ChatManagerNoticesTest, CallingABuddyShowsWhyItCannotBePlaced) {
  // Error 10001 covers an unknown jid and a buddy who is no contact, 10003 a meeting in progress,
  // and 10004 both ways the controls can fail: not installed, or answering FALSE.
  struct Row {
    const char* name;
    const char16_t* jid;
    const char16_t* key;
    int meeting;
    bool controls;
    BOOL accept;
    int error;  // 0: none
    NoticeCalls calls;
  };
  const Row rows[] = {
      {.name = "unknown",
       .jid = u"nobody@sim.local",
       .key = u"",
       .meeting = 0,
       .controls = true,
       .accept = TRUE,
       .error = 10001,
       .calls = {}},
      {.name = "not a contact",
       .jid = u"stranger@sim.local",
       .key = u"",
       .meeting = 0,
       .controls = true,
       .accept = TRUE,
       .error = 10001,
       .calls = {}},
      {.name = "in a meeting",
       .jid = u"pat@sim.local",
       .key = u"",
       .meeting = 2,
       .controls = true,
       .accept = TRUE,
       .error = 10003,
       .calls = {}},
      {.name = "no meeting controls",
       .jid = u"pat@sim.local",
       .key = u"",
       .meeting = 0,
       .controls = false,
       .accept = TRUE,
       .error = 10004,
       .calls = {}},
      {.name = "refused",
       .jid = u"pat@sim.local",
       .key = u"",
       .meeting = 0,
       .controls = true,
       .accept = FALSE,
       .error = 10004,
       .calls = {"call pat@sim.local 1"}},
      {.name = "placed",
       .jid = u"pat@sim.local",
       .key = u"",
       .meeting = 0,
       .controls = true,
       .accept = TRUE,
       .error = 0,
       .calls = {"call pat@sim.local 1"}},
      {.name = "a room system by its number",
       .jid = kNoticeRoomJid,
       .key = u"",
       .meeting = 0,
       .controls = true,
       .accept = TRUE,
       .error = 0,
       .calls = {"number +1 555 0107 3"}},
      {.name = "found by its key",
       .jid = u"",
       .key = u"pat@sim",
       .meeting = 0,
       .controls = true,
       .accept = TRUE,
       .error = 0,
       .calls = {"call pat@sim.local 1"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A null scope leaves the double out for the row. The scope ends with each pass, so one row's
    // choice does not reach the next.
    const auto controls = row.controls ? InstallMeetingControls() : nullptr;
    meetings.calls.clear();
    meetings.accept = row.accept;
    if (row.meeting) Host().Script().MeetingStateChanged(row.meeting);
    Pump();
    // The jid travels in WPARAM and the key in LPARAM, both as bare pointers into the row, which
    // stays alive through the send and the pump after it.
    CNotificationCenter::GetInstance()->SendNotification(kNotifyPendingMeetingResult,
                                                         reinterpret_cast<WPARAM>(row.jid),
                                                         reinterpret_cast<LPARAM>(row.key));
    Pump();
    EXPECT_EQ(ErrorText(), row.error ? ErrorFor(row.error) : std::u16string());
    // The refused row expects a line here as well as error 10004, which shows that the controls
    // were asked. The rows that fail earlier expect an empty log.
    EXPECT_EQ(meetings.calls, row.calls);
    CloseErrorDialog();
    // Without the way back to 0, the rows after the one in a meeting would end in 10003 too.
    if (row.meeting) Host().Script().MeetingStateChanged(0);
    Pump();
  }
}

// ---- the requests pending for GIF ids ----

TEST_F(ChatManagerNoticesTest, PendingRequestsWaitInTheirMapsUntilTheirAnswerComes) {
  // The two numbers script the answers to the first run and to the run with the later text: 0
  // fails, 1 goes through. `later` is the text that a map keeps as the value under the id.
  auto pending = [&](const char16_t* id, const char16_t* later, int runs, int laterRuns) {
    ns_kavo_messager::PendingRequestRecord record;
    record.laterText = later;
    Host().Messenger().AddPendingRequest(id, record, runs, laterRuns);
  };
  pending(u"gif-a", u"sess-a", 0, -1);  // the first run fails: map A
  pending(u"gif-b", u"sess-b", 1, 0);   // the second run fails: map B
  pending(u"gif-c", u"sess-c", 1, 1);   // both run: kept nowhere
  using Map = std::map<Vrel::CStringW, Vrel::CStringW>;
  // Another request's answer, or a failed one, runs nothing.
  Host().Script().GifSearchResult(0, u"someone-else", {u"gif-a", u"gif-b"});
  Host().Script().GifSearchResult(1, u"", {u"gif-a", u"gif-b"});
  Pump();
  // Both maps have to be empty at this point, or the entries found after the next answer would not
  // prove that it created them.
  EXPECT_TRUE(ChatUIManagerTestApi::GetPendingRequestsA(*chat).empty());
  EXPECT_TRUE(ChatUIManagerTestApi::GetPendingRequestsB(*chat).empty());
  // This answer is the one that counts: gif-a lands in A with `sess-a`, gif-b in B with `sess-b`,
  // and gif-c in neither.
  Host().Script().GifSearchResult(0, u"", {u"gif-a", u"gif-b", u"gif-c"});
  Pump();
  EXPECT_EQ(ChatUIManagerTestApi::GetPendingRequestsA(*chat), (Map{{u"gif-a", u"sess-a"}}));
  EXPECT_EQ(ChatUIManagerTestApi::GetPendingRequestsB(*chat), (Map{{u"gif-b", u"sess-b"}}));
  // The same ids again keep one entry each.
  Host().Script().GifSearchResult(0, u"", {u"gif-a", u"gif-b"});
  Pump();
  EXPECT_EQ(ChatUIManagerTestApi::GetPendingRequestsA(*chat).size(), 1u);
  EXPECT_EQ(ChatUIManagerTestApi::GetPendingRequestsB(*chat).size(), 1u);
  // No record changes nothing.
  CNotificationCenter::GetInstance()->SendNotification(kNotifyGiphyFileDownloaded, 0, 0);
  CNotificationCenter::GetInstance()->SendNotification(kNotifyGiphySearchResult, 0, 0);
  EXPECT_EQ(ChatUIManagerTestApi::GetPendingRequestsA(*chat).size(), 1u);
  EXPECT_EQ(ChatUIManagerTestApi::GetPendingRequestsB(*chat).size(), 1u);
  // A's answer (ids compared without case) runs it with the later text; the same answer then
  // drops what B keeps for it. B's answer only drops its entry; another session's, nothing.
  pt::test::HubRecorder hub({kNotifyListWaitingRequestEnded});
  const size_t before = CallCount();
  Host().Script().GifDownloaded(0, u"GIF-A", u"SESS-A");
  Pump();
  // The rerun is logged as `gif-a`, the spelling the map keeps, although the answer said `GIF-A`.
  // Exactly one line is expected, so nothing is run for B.
  EXPECT_EQ(CallsSince(before), NoticeCalls{"RunPendingRequest(gif-a,1)"});
  EXPECT_TRUE(ChatUIManagerTestApi::GetPendingRequestsA(*chat).empty());
  EXPECT_EQ(ChatUIManagerTestApi::GetPendingRequestsB(*chat), (Map{{u"gif-b", u"sess-b"}}));
  // The id matches but the session does not, `other` against `sess-b`, so the entry stays. Both
  // have to match to drop it.
  Host().Script().GifDownloaded(0, u"gif-b", u"other");
  Pump();
  EXPECT_EQ(ChatUIManagerTestApi::GetPendingRequestsB(*chat), (Map{{u"gif-b", u"sess-b"}}));
  Host().Script().GifDownloaded(0, u"gif-b", u"sess-b");
  Pump();
  EXPECT_TRUE(ChatUIManagerTestApi::GetPendingRequestsB(*chat).empty());
  // The recorder has seen three download answers since it was made, and the count is 3 although
  // one of them matched no entry.
  EXPECT_EQ(hub.Count(kNotifyListWaitingRequestEnded), 3);
  // A failed answer drops A's entry without running it again.
  Host().Script().GifSearchResult(0, u"", {u"gif-a"});
  Pump();
  ASSERT_EQ(ChatUIManagerTestApi::GetPendingRequestsA(*chat).size(), 1u);
  const size_t failed = CallCount();
  // Any retry would show in the call log, which must stay empty after status 5 while the entry
  // goes.
  Host().Script().GifDownloaded(5, u"gif-a", u"sess-a");
  Pump();
  EXPECT_TRUE(CallsSince(failed).empty());
  EXPECT_TRUE(ChatUIManagerTestApi::GetPendingRequestsA(*chat).empty());
  // Both maps are empty by now, so they are filled again; otherwise the checks after Stop would
  // pass without it having done anything.
  Host().Script().GifSearchResult(0, u"", {u"gif-a", u"gif-b"});
  Pump();
  // Sign-out empties both.
  chat->Stop();
  EXPECT_TRUE(ChatUIManagerTestApi::GetPendingRequestsA(*chat).empty());
  EXPECT_TRUE(ChatUIManagerTestApi::GetPendingRequestsB(*chat).empty());
}

// ---- the meeting state ----

TEST_F(ChatManagerNoticesTest, EveryOpenPageHearsTheAppModulesMeetingState) {
  // The pages get plain pointers to these two doubles, so the pages are closed as the last step of
  // the test. Leaving that to TearDown would be too late, because the test's local variables are
  // gone by then.
  pt::test::SessionHostDouble first;
  pt::test::SessionHostDouble second;
  CChatPageController* pages = GetChatPageController();
  ASSERT_NE(pages, nullptr);
  ChatPageControllerTestApi::AddPage(*pages, u"pat@sim.local", &first);
  ChatPageControllerTestApi::AddPage(*pages, u"quinn@sim.local", &second);
  struct Row {
    int state;
    const char* shown;
  };
  // The pages know none, starting and running; any other state reads as none.
  const Row rows[] = {{2, "SetMeetingState(2,0)"},
                      {1, "SetMeetingState(1,0)"},
                      {7, "SetMeetingState(0,0)"},
                      {0, "SetMeetingState(0,0)"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.state);
    first.calls.clear();
    second.calls.clear();
    Host().Script().MeetingStateChanged(row.state);
    Pump();
    for (const pt::test::SessionHostDouble* host : {&first, &second}) {
      // The host's log can hold other calls as well, so only lines that begin with
      // `SetMeetingState` are kept; rfind with position 0 matches at the start alone.
      NoticeCalls states;
      for (const std::string& call : host->calls)
        if (call.rfind("SetMeetingState", 0) == 0) states.push_back(call);
      // Ending a meeting also closes its invitation, which pushes the state once more.
      ASSERT_FALSE(states.empty());
      for (const std::string& state : states) EXPECT_EQ(state, row.shown);
    }
  }
  ChatPageControllerTestApi::CloseAll(*pages);
}

}  // namespace

// ---- chats and calls asked for from outside the client ----

TEST_F(ChatManagerNoticesTest, ALaunchRequestFromOutsideTheClientOpensItsChat) {
  struct Row {
    const char* name;
    std::u16string jid;
    bool opens;
    bool waits;
  } rows[] = {
      {"a chat the messenger has", u"pat@sim.local", true, false},
      {"a contact without a chat yet", kNoticeMarkupJid, true, false},
      {"someone the messenger does not know yet waits", u"newcomer@sim.local", false, true},
  };
  int request = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Another chat is made current first, so finding the row's jid current means that this launch
    // opened it. In the waiting row quinn's chat is not replaced.
    ASSERT_TRUE(chat->OpenChatSession(u"quinn@sim.local", 1, 1));
    // Each launch gets an id of its own, `launch-1` to `launch-3`, so none can pass for a repeat
    // of an earlier request.
    const std::u16string id = u"launch-" + pt::Utf8ToUtf16(std::to_string(++request));
    Host().Script().LaunchChat(row.jid, id, u"");
    Pump();
    EXPECT_EQ(chat->IsCurrentSession(row.jid.c_str()), row.opens);
    EXPECT_EQ(ChatUIManagerTestApi::IsLaunchDeferred(*chat), row.waits);
  }

  // The connection comes back: the chat that waited opens, once.
  Host().Script().ConnectionState(0);
  Pump();
  Host().Script().ConnectionState(17);
  Pump();
  Host().Script().ConnectionState(0);
  Pump();
  // The chat that waited is now current and the deferred mark is gone, so nothing stays behind to
  // open at a later reconnection.
  EXPECT_TRUE(chat->IsCurrentSession(u"newcomer@sim.local"));
  EXPECT_FALSE(ChatUIManagerTestApi::IsLaunchDeferred(*chat));
}

TEST_F(ChatManagerNoticesTest, OnlyTheLaunchRequestTheAppStillHoldsIsServed) {
  ASSERT_TRUE(chat->OpenChatSession(u"quinn@sim.local", 1, 1));
  // From here the app holds the id `launch-new`. The records put in by hand below are judged
  // against it.
  Host().Script().LaunchChat(u"pat@sim.local", u"launch-new", u"");
  Pump();
  ASSERT_TRUE(chat->IsCurrentSession(u"pat@sim.local"));
  // A record of an earlier request, which the app module replaced: nothing opens.
  data->SetLaunchRecord({u"quinn@sim.local", u"launch-old", u"", 102, u""});
  chat->HandleLaunchChatRequest();
  EXPECT_TRUE(chat->IsCurrentSession(u"pat@sim.local"));
  // Now the id matches apart from case and only the number differs, 103 against 102.
  data->SetLaunchRecord({u"quinn@sim.local", u"LAUNCH-NEW", u"", 103, u""});
  chat->HandleLaunchChatRequest();
  EXPECT_TRUE(chat->IsCurrentSession(u"pat@sim.local")) << "another kind";
  // The record is taken with the first try: asking again serves nothing.
  data->SetLaunchRecord({u"quinn@sim.local", u"LAUNCH-NEW", u"", 102, u""});
  chat->HandleLaunchChatRequest();
  EXPECT_TRUE(chat->IsCurrentSession(u"quinn@sim.local")) << "the id compares without case";
  // Goes back to pat, so that serving quinn's record a second time would show as a change of the
  // current chat.
  ASSERT_TRUE(chat->OpenChatSession(u"pat@sim.local", 1, 1));
  chat->HandleLaunchChatRequest();
  EXPECT_TRUE(chat->IsCurrentSession(u"pat@sim.local"));
}

TEST_F(ChatManagerNoticesTest, ACallAskedForFromOutsideIsPlacedOnce) {
  // Has to stay installed through the sign-out and sign-in below, since the delayed call is logged
  // by the same double.
  const auto controls = InstallMeetingControls();
  meetings.calls.clear();
  Host().Script().LaunchCall(u"pat@sim.local", u"call-1", u"pat");
  Pump();
  EXPECT_EQ(meetings.calls, NoticeCalls{"call pat@sim.local 1"});
  // The request was used up by the first call, so there is nothing to resume and the log keeps its
  // one line.
  chat->ResumePendingCall();
  EXPECT_EQ(meetings.calls.size(), 1u) << "a request calls once";

  // A call that could not be placed yet (no messenger before the sign-in) is placed once the
  // user signs in.
  data->SetCallRequest({u"call-1", 102, u"pat@sim.local", u"pat"});
  Host().Script().SignOut();
  Pump();
  // Emptied after the sign-out, so the one line expected at the end can only come from the
  // sign-in.
  meetings.calls.clear();
  Host().Script().SignIn(0);
  Pump();
  EXPECT_EQ(meetings.calls, NoticeCalls{"call pat@sim.local 1"});
}
