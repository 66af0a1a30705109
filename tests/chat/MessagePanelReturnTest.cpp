// What Return in an open chat's compose box does before anything is sent: the two built-in
// slash commands, the session's refusal, the new-chat page and the backend's content check.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chat/ChatUIManager.h"
#include "chat/input/SessionEditInputHandler.h"
#include "account/dialogs/SimpleMessageDialog.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/services/ChatDataManager.h"
#include "duilib/RichEditUI.h"
#include "emoji/EmojiHelper.h"
#include "meetings/IMeetingControlUIManager.h"
#include "meetings/IPTUIMeetingManager.h"
#include "meetings/MeetingOptionDataModel.h"
#include "module/PTUIManager.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "support/module/PTUIManagerTestApi.h"
#include "support/module/PluginManagerTestApi.h"
#include "support/module/SipcallPluginManagerDouble.h"
#include "support/platform/SolidBitmap.h"
#include "support/platform/UiInput.h"
#include "support/platform/UiRead.h"
#include "win32/Utf.h"
#include "MessagePanelFixture.h"
#include "support/chat/ChatMsgPanelTestApi.h"

namespace {

using pt::test::MessagePanelFixture;

// Puts text and mentions into the compose box of one open chat page, triggers the slash-command
// handler or the whole Return path, and judges the outcome from recorded calls. Doubles of the
// meeting and SIP managers are swapped in through test APIs and write each request down as a line
// of text. Everything that reaches the messenger is read from its shared call log, counted from a
// mark, so a test calls MarkCalls before Return and Pump before it counts. Managers that were
// swapped out must be back in place before the base fixture is torn down.
constexpr const WCHAR* kReturnChat = u"alex@sim.local";
constexpr const WCHAR* kReturnRoom = u"room-7@sim.local";

// A null pointer becomes an empty string, so the doubles can record an argument that was not
// given.
std::string ReturnU8(const WCHAR* text) { return pt::Utf16ToUtf8(text ? text : u""); }

// The meeting controls, recording each request as one line.
class ReturnMeetingControlDouble : public IMeetingControlUIManager {
 public:
  std::vector<std::string> calls;
  BOOL StartMeetingByNumber(LONGLONG) override { return FALSE; }
  void Prepare() override {}
  void Open(int) override {}
  BOOL CallRoomSystem(const WCHAR* jid, int mode, int a, int b) override {
    calls.push_back("room " + ReturnU8(jid) + " " + std::to_string(mode) + " " + std::to_string(a) +
                    " " + std::to_string(b));
    return TRUE;
  }
  BOOL StartMeetingWithBuddy(const WCHAR* jid, int flag, int video) override {
    calls.push_back("meet " + ReturnU8(jid) + " " + std::to_string(flag) + " " +
                    std::to_string(video));
    return TRUE;
  }
  BOOL GetVideoPreference(const WCHAR*) override { return FALSE; }
  BOOL StartMeetingWithSession(const WCHAR*, int, BOOL) override { return FALSE; }
};

// Offers nothing but the meeting controls; the other managers are null. The control is borrowed,
// not owned, so it has to outlive this object, which is why the fixture holds it as a member.
class ReturnMeetingManagerDouble : public IPTUIMeetingManager {
 public:
  explicit ReturnMeetingManagerDouble(IMeetingControlUIManager* control) : m_control(control) {}
  IDirectShareUIManager* GetDirectShareUIManager() override { return nullptr; }
  IMeetingControlUIManager* GetMeetingControlUIManager() override { return m_control; }
  IMeetingListUIManager* GetMeetingListUIManager() override { return nullptr; }
  IMeetingScheduleUIManager* GetMeetingScheduleUIManager() override { return nullptr; }
  IRecordControlUIManager* GetRecordControlUIManager() override { return nullptr; }

 private:
  IMeetingControlUIManager* m_control;
};

// A running SIP-call plug-in that records the numbers it is asked to dial.
class ReturnSipDouble : public pt::test::CSipcallPluginManagerDouble {
 public:
  std::vector<std::string> dialled;
  // Number and name are joined by " | ", so one string comparison covers both, as in "+1 555 0100
  // | Alex Rivera".
  int CallNumber(const WCHAR* number, const WCHAR* name) override {
    dialled.push_back(ReturnU8(number) + " | " + ReturnU8(name));
    return 1;
  }
};

class MessagePanelReturnTest : public MessagePanelFixture {
 protected:
  // Prepares the data the rows rely on: Alex gets a phone number, while the added room system gets
  // none, which is what keeps "/call @Room Seven" from dialling.
  bool EditDataSet(Json::Value& root) override {
    for (Json::Value& buddy : root["buddies"])
      if (buddy["jid"].asString() == "alex@sim.local") buddy["phone"] = "+1 555 0100";
    Json::Value room;
    room["jid"] = "room-7@sim.local";
    room["name"] = "Room Seven";
    room["roomSystem"] = true;
    root["buddies"].append(room);
    // The numbers are the verdicts the content test expects to see: 1 sends and reports, 2 warns
    // with a cancel button, 3 blocks. Changing one here changes which row's expectations hold.
    root["messenger"]["contentCheck"]["forbidden"] = 2;
    root["messenger"]["contentCheck"]["flagged"] = 1;
    root["messenger"]["contentCheck"]["banned"] = 3;
    return true;
  }
  void SetUp() override {
    MessagePanelFixture::SetUp();
    // A fatal assertion in the base SetUp leaves only that function, so without this check the
    // code below would go on with a fixture that is half built.
    if (HasFatalFailure()) return;
    page = OpenPage(kReturnChat);
    ASSERT_NE(page, nullptr);
    panel = page->GetPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->GetInput(), nullptr);
    ASSERT_NE(panel->GetInputHandler(), nullptr);
  }
  void TearDown() override {
    // A test that stopped at an assertion may have left its dialog open. It goes first, and the
    // pump then handles what its closing queued while the page still exists.
    if (HWND dialog = Dialog()) DestroyWindow(dialog);
    Pump();
    UninstallMeetingControls();
    // The plug-in manager holds a plain pointer to a member of this fixture, so the original has
    // to be back before the fixture is destroyed. Both uninstall steps do nothing when nothing was
    // installed.
    UninstallSip();
    MessagePanelFixture::TearDown();
  }

  // The compose box holds the text, with a mention of the buddy from its sixth character to
  // its end (the mention's end is its last character).
  void Compose(const std::u16string& text, const WCHAR* mentioned = nullptr) {
    panel->GetInput()->SetText(text.c_str());
    std::vector<MentionRangeInfo> mentions;
    // Positions count from zero, the "@" standing at 6 behind the command and its blank. "/meet
    // @Alex Rivera" has 18 characters, so its mention runs from 6 to 17.
    if (mentioned) mentions.push_back({mentioned, 6, static_cast<int>(text.size()) - 1, 1});
    // The list is handed over even when it is empty, so that a row without a mention says so
    // explicitly instead of relying on what the row before it left.
    panel->GetInputHandler()->SetMentions(mentions);
  }
  // The placeholder keeps a missing button from crashing the test: the expected line becomes one
  // that no real name matches, and the comparison fails with a readable text.
  std::string HeaderName() const {
    DuiLib::CControlUI* name = Find(panel, u"btn_session_group_name");
    return name ? pt::Utf16ToUtf8(name->GetText().Str()) : std::string("<no name button>");
  }
  std::u16string ComposeText() const { return panel->GetInput()->GetText().Str(); }
  size_t MentionCount() const {
    std::vector<MentionRangeInfo> mentions;
    panel->GetInputHandler()->GetMentions(mentions);
    return mentions.size();
  }

  // The replaced manager is kept in m_originalMeetings. Uninstall has to come before a second
  // install, or the stored original would be overwritten by the double.
  void InstallMeetingControls() {
    auto* registry = static_cast<CPTUIManager*>(GetPTUIManager());
    ASSERT_NE(registry, nullptr);
    m_originalMeetings = PTUIManagerTestApi::ReplaceMeetingManager(
        registry, std::make_unique<ReturnMeetingManagerDouble>(&meetings));
    m_meetingsInstalled = true;
  }
  void UninstallMeetingControls() {
    auto* registry = static_cast<CPTUIManager*>(GetPTUIManager());
    // The flag decides, not the stored pointer. A row that installed nothing also comes through
    // here, and without the flag it would put an empty pointer in place of the real manager.
    if (m_meetingsInstalled && registry)
      PTUIManagerTestApi::ReplaceMeetingManager(registry, std::move(m_originalMeetings));
    m_meetingsInstalled = false;
  }
  // The plug-in manager owns what it holds: the test keeps its own double and takes it back
  // before the module goes.
  void InstallSip(bool available) {
    // Availability is set before the swap, so the double already gives the right answer when the
    // panel first asks it.
    sip.sipCallAvailable = available ? 1 : 0;
    m_originalSip = PluginManagerTestApi::ReplaceSipcallPluginManager(GetPTUIPluginManager(), &sip);
    m_sipInstalled = true;
  }
  void UninstallSip() {
    if (m_sipInstalled && GetPTUIPluginManager())
      PluginManagerTestApi::ReplaceSipcallPluginManager(GetPTUIPluginManager(), m_originalSip);
    m_sipInstalled = false;
  }

  // The messenger's log from the mark on.
  void MarkCalls() { m_callMark = Host().Messenger().Calls().Lines().size(); }
  size_t Logged(const std::string& op) {
    size_t count = 0;
    const auto& lines = Host().Messenger().Calls().Lines();
    // The opening bracket belongs to the match, so an operation whose name merely begins with the
    // same letters is not counted. Searching backwards from position 0 tests the start of the line
    // only, and each match adds one.
    for (size_t i = m_callMark; i < lines.size(); ++i) count += lines[i].rfind(op + "(", 0) == 0;
    return count;
  }
  // The last logged line of the operation; empty when there is none.
  std::string LastLogged(const std::string& op) {
    const auto& lines = Host().Messenger().Calls().Lines();
    // The counter stands one above the line it looks at, so the unsigned value never has to drop
    // below zero. With no lines after the mark, the loop does not run.
    for (size_t i = lines.size(); i > m_callMark; --i)
      if (lines[i - 1].rfind(op + "(", 0) == 0) return lines[i - 1];
    return std::string();
  }
  // This is the newest request of the whole run and knows nothing of the mark. Tests therefore
  // also check that exactly one message was logged, or an older body could pass for a new one.
  std::u16string LastBody() {
    const auto& requests = Host().Messenger().Requests();
    return requests.empty() ? std::u16string() : requests.back().bodyText;
  }
  // The shown dialog of the window container; null when none is visible.
  static HWND Dialog() {
    CSimpleMessageDialog* dialog = CYLWndContainer::GetInstance()->GetSimpleMessageDialog();
    HWND hwnd = dialog ? dialog->GetHWND() : nullptr;
    // The container can hand back a dialog whose window is hidden, so visibility decides whether
    // the user is being asked something.
    return hwnd && IsWindowVisible(hwnd) ? hwnd : nullptr;
  }
  static std::u16string Res(UINT id) { return module_res::Text(id).GetString(); }
  // Swaps the first percent sign and the character after it for the value: "say %s now" filled
  // with "x" gives "say x now". A text without a percent sign comes back unchanged.
  static std::u16string Filled(UINT id, const std::u16string& value) {
    std::u16string text = Res(id);
    const size_t at = text.find(u'%');
    if (at != std::u16string::npos) text.replace(at, 2, value);
    return text;
  }

  CChatMsgController* page = nullptr;
  CChatMsgPanel* panel = nullptr;
  ReturnMeetingControlDouble meetings;
  ReturnSipDouble sip;

 private:
  // Holds the real meeting manager for as long as the double is in its place; putting it back
  // moves it out again.
  std::unique_ptr<IPTUIMeetingManager> m_originalMeetings;
  bool m_meetingsInstalled = false;
  // A plain pointer that is only remembered for the way back and never deleted here.
  ptui_sipcall_plugin_manager* m_originalSip = nullptr;
  bool m_sipInstalled = false;
  size_t m_callMark = 0;
};

TEST_F(MessagePanelReturnTest, MeetStartsAMeetingWithTheMentionedContactAndEmptiesTheBox) {
  struct Row {
    const char* name;
    bool controls;
    const char16_t* text;
    const WCHAR* mentioned;
    std::vector<std::string> calls;
  };
  // Read from the option model rather than fixed, so the expected line follows whatever the option
  // is set to.
  const int video = GetMeetingOptionDataModel()->IsStartWithVideo();
  const Row rows[] = {
      {.name = "a colleague, video as the option says",
       .controls = true,
       .text = u"/meet @Alex Rivera",
       .mentioned = kReturnChat,
       .calls = {"meet alex@sim.local 1 " + std::to_string(video)}},
      {.name = "a room system is called in",
       .controls = true,
       .text = u"/meet @Room Seven",
       .mentioned = kReturnRoom,
       .calls = {"room room-7@sim.local 3 0 0"}},
      {.name = "plain words start nothing",
       .controls = true,
       .text = u"/meet  soon",
       .mentioned = nullptr,
       .calls = {}},
      {.name = "without the meeting controls nothing starts",
       .controls = false,
       .text = u"/meet @Alex Rivera",
       .mentioned = kReturnChat,
       .calls = {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    meetings.calls.clear();
    // A row without controls runs with the manager that was there before, because the previous row
    // has already taken its double out.
    if (row.controls) InstallMeetingControls();
    Compose(row.text, row.mentioned);
    // The answer is true even where no meeting starts: the text was recognised as the command and
    // used up, so it must not go on to be sent as a message.
    EXPECT_TRUE(panel->HandleMeetOrCallCommand());
    EXPECT_EQ(meetings.calls, row.calls);
    EXPECT_EQ(ComposeText(), u"");
    EXPECT_EQ(MentionCount(), 0u);
    // Undone inside the loop, so that the next install stores the real manager and not the double
    // of this row.
    UninstallMeetingControls();
  }
}

TEST_F(MessagePanelReturnTest, CallDialsTheMentionedContactOrATypedNumber) {
  struct Row {
    const char* name;
    const char16_t* text;
    const WCHAR* mentioned;
    std::vector<std::string> dialled;
  };
  // The typed number keeps its inner blank and is paired with the name in the header, since nobody
  // is mentioned. A mention supplies its own number and name instead.
  const Row rows[] = {
      {"a typed number, with the header's name",
       u"/call 0123 456",
       nullptr,
       {"0123 456 | " + HeaderName()}},
      {"letters that are no number only empty the box", u"/call abc", nullptr, {}},
      {"the mentioned contact's own number",
       u"/call @Alex Rivera",
       kReturnChat,
       {"+1 555 0100 | Alex Rivera"}},
      {"a room system without a number is not dialled", u"/call @Room Seven", kReturnRoom, {}},
  };
  InstallSip(true);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    sip.dialled.clear();
    Compose(row.text, row.mentioned);
    EXPECT_TRUE(panel->HandleMeetOrCallCommand());
    EXPECT_EQ(sip.dialled, row.dialled);
    EXPECT_EQ(ComposeText(), u"");
  }
}

TEST_F(MessagePanelReturnTest, TextsThatAreNoBuiltInCommandStayInTheBox) {
  struct Row {
    const char* name;
    bool sip;
    bool running;
    const char16_t* text;
  };
  // The rows differ in one condition at a time. Where no plug-in double is installed, the running
  // value has no effect.
  const Row rows[] = {
      {"meet without its blank", true, true, u"/meet"},
      {"meet followed by blanks only", true, true, u"/meet   "},
      {"call without the plug-in", false, false, u"/call 0123 456"},
      {"call while the plug-in does not run", true, false, u"/call 0123 456"},
      {"a slash and a blank", true, true, u"/ x"},
      {"ordinary words", true, true, u"see you"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.sip) InstallSip(row.running);
    Compose(row.text);
    // False together with an untouched box is what lets the caller go on and treat the text as an
    // ordinary message.
    EXPECT_FALSE(panel->HandleMeetOrCallCommand());
    EXPECT_EQ(ComposeText(), row.text);
    EXPECT_TRUE(sip.dialled.empty());
    UninstallSip();
  }
}

TEST_F(MessagePanelReturnTest, ASlashFollowedByABlankIsNoCommand) {
  // The value set beforehand shows that a failed parse leaves the caller's string alone; an empty
  // string could not tell that from a parse that cleared it.
  Vrel::CStringW command(u"unchanged");
  Compose(u"/ x");
  EXPECT_FALSE(panel->ParseSlashCommand(command));
  EXPECT_EQ(std::u16string(command.GetString()), u"unchanged");
  Compose(u"");
  EXPECT_FALSE(panel->ParseSlashCommand(command));
}

TEST_F(MessagePanelReturnTest, TextsThatAreNoBuiltInCommandAreSentAsMessages) {
  // No SIP double is installed in this test, which is why "/call 0123 456" goes out as text here
  // although another test dials it.
  const char16_t* texts[] = {u"/meet", u"/call 0123 456", u"/ x"};
  for (const char16_t* text : texts) {
    SCOPED_TRACE(pt::Utf16ToUtf8(text));
    MarkCalls();
    Compose(text);
    panel->OnInputReturn();
    Pump();
    EXPECT_EQ(Logged("SendChatMessage"), 1u);
    EXPECT_EQ(LastBody(), text);
    EXPECT_EQ(ComposeText(), u"");
  }
}

TEST_F(MessagePanelReturnTest, TheContentVerdictDecidesWhatIsSentAndReported) {
  struct Row {
    const char* name;
    const char16_t* text;
    const char16_t* word;  // the word the dialog names; null: no dialog
    // Whether the backend is told of the find through ReportContentPolicy, which happens only for
    // text that is sent all the same.
    bool reported;
    // The dialog's title, description and button texts; a blocked text offers no cancel.
    UINT title = 0;
    UINT description = 0;
    UINT ok = 0;
    bool cancel = false;
  };
  // The named word is spelled as the user typed it, not as the data set lists it: "The FORBIDDEN
  // plan" has to give "FORBIDDEN" in the dialog.
  const Row rows[] = {
      {.name = "nothing applies: sent",
       .text = u"see you at ten",
       .word = nullptr,
       .reported = false},
      {.name = "a flagged word: sent, reported and released",
       .text = u"a flagged plan",
       .word = nullptr,
       .reported = true},
      {.name = "a forbidden word: the warning, nothing sent",
       .text = u"the forbidden plan",
       .word = u"forbidden",
       .reported = false,
       .title = 14307,
       .description = 14308,
       .ok = 14309,
       .cancel = true},
      {.name = "the word in other letter case is still found",
       .text = u"The FORBIDDEN plan",
       .word = u"FORBIDDEN",
       .reported = false,
       .title = 14307,
       .description = 14308,
       .ok = 14309,
       .cancel = true},
      {.name = "a banned word: the block, nothing sent",
       .text = u"a banned plan",
       .word = u"banned",
       .reported = false,
       .title = 14310,
       .description = 14311,
       .ok = 2023,
       .cancel = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    MarkCalls();
    Compose(row.text);
    panel->OnInputReturn();
    Pump();
    EXPECT_EQ(Logged("CheckContentPolicy"), 1u);
    EXPECT_EQ(Logged("SendChatMessage"), row.word ? 0u : 1u);
    EXPECT_EQ(Logged("ReportContentPolicy"), row.reported ? 1u : 0u);
    // Taken before anything else happens, because the later Return empties the panel's id and the
    // test still needs it to look the check up.
    const Vrel::CStringW checkId = ChatMsgPanelTestApi::GetContentCheckId(*panel);
    HWND dialog = Dialog();
    // One comparison covers both directions, a missing dialog and an unexpected one. It is fatal
    // because the branches below depend on it.
    ASSERT_EQ(dialog != nullptr, row.word != nullptr);
    if (!dialog) {
      EXPECT_TRUE(checkId.IsEmpty()) << "a sent message's check is released";
      EXPECT_EQ(ComposeText(), u"");
      continue;
    }
    // Text that was held back stays in the box, so the user can change it instead of typing it
    // again.
    EXPECT_EQ(ComposeText(), row.text);
    EXPECT_NE(GetChatDataManager()->FindPendingContentCheck(checkId), nullptr);
    EXPECT_EQ(pt::test::UiText(dialog, u"lb_msg_title"), Res(row.title));
    EXPECT_EQ(pt::test::UiText(dialog, u"lb_msg_desc"), Filled(row.description, row.word));
    EXPECT_EQ(pt::test::UiText(dialog, u"btn_ok"), Res(row.ok));
    if (row.cancel) {
      EXPECT_EQ(pt::test::UiText(dialog, u"btn_cancel"), Res(2024));
    }
    // The window is destroyed without a button being pressed, so neither choice of the dialog has
    // released the check.
    DestroyWindow(dialog);
    Pump();
    // The next Return lets go of the check the closed dialog left behind.
    Compose(u"never mind");
    // "never mind" holds none of the listed words and is sent. Its own calls are logged before the
    // next row sets its mark, so they do not disturb that row's counts.
    panel->OnInputReturn();
    Pump();
    EXPECT_EQ(GetChatDataManager()->FindPendingContentCheck(checkId), nullptr);
    EXPECT_TRUE(ChatMsgPanelTestApi::GetContentCheckId(*panel).IsEmpty());
  }
}

TEST_F(MessagePanelReturnTest, TheCheckReadsEmojiAsTheirText) {
  constexpr UINT kBuiltinEmoji = 2;
  constexpr int kEmojiPosition = 3;
  Vrel::CStringW emoji;
  ASSERT_TRUE(GetChatUIManager()->GetEmojiHelper()->GetBuiltinEmojiText(kEmojiPosition, emoji));
  Compose(u"a ");
  // The caret goes behind "a ", so the picture lands at index 2 and takes up one position. That is
  // why the next selection is 3.
  panel->GetInput()->SetSel(2, 2);
  HBITMAP picture = pt::test::SolidBitmap(20, 20, 0xFFFFCC00);
  ASSERT_TRUE(panel->GetInput()->InsertBitmapWithID(picture, 41));
  DeleteObject(picture);
  // The number 41 has to equal the one given with the bitmap, since it ties the picture in the box
  // to the emoji it stands for.
  panel->GetInputHandler()->AddEmojiObject(41, static_cast<UINT_PTR>(kEmojiPosition),
                                           kBuiltinEmoji);
  panel->GetInput()->SetSel(3, 3);
  panel->GetInput()->ReplaceSel(u" b", false);
  EXPECT_EQ(std::u16string(panel->GetComposeTextForCheck().GetString()),
            u"a " + std::u16string(emoji.GetString()) + u" b");
  MarkCalls();
  panel->OnInputReturn();
  Pump();
  // Looks for the emoji's text followed by " b" in the logged line, so a check that dropped the
  // picture or sent a placeholder would fail.
  EXPECT_NE(LastLogged("CheckContentPolicy").find(pt::Utf16ToUtf8(emoji.GetString()) + " b"),
            std::string::npos)
      << LastLogged("CheckContentPolicy");
}

TEST_F(MessagePanelReturnTest, ARefusedSessionSendsNothingAndIsNotChecked) {
  // Set before Return. That no check is logged shows that the session's refusal is asked about
  // first and ends the send there.
  Host().Script().SetSendBlockState(1);
  MarkCalls();
  Compose(u"see you at ten");
  panel->OnInputReturn();
  Pump();
  EXPECT_EQ(Logged("CheckContentPolicy"), 0u);
  EXPECT_EQ(Logged("SendChatMessage"), 0u);
  EXPECT_EQ(ComposeText(), u"see you at ten");
}

TEST_F(MessagePanelReturnTest, TheNewChatPageOnlyMarksTheSendPending) {
  page->SetNewChatMode(true);
  MarkCalls();
  Compose(u"hello there");
  panel->OnInputReturn();
  Pump();
  // The text stays in the box while the send is pending, because there is no message yet that
  // could carry it.
  EXPECT_TRUE(ChatMsgPanelTestApi::IsSendAfterCreatePending(*panel));
  EXPECT_EQ(Logged("CheckContentPolicy"), 0u);
  EXPECT_EQ(Logged("SendChatMessage"), 0u);
  EXPECT_EQ(ComposeText(), u"hello there");
  page->SetNewChatMode(false);
}

TEST_F(MessagePanelReturnTest, ConfirmingAMentionOfEverybodySendsThePendingSession) {
  Compose(u"hello everybody");
  // The session has to be stored before the dialog opens: the button handler learns from it which
  // chat to send, and the text is still in that chat's box.
  GetChatDataManager()->SetPendingMentionAll(kReturnChat, Vrel::CStringW());
  ASSERT_TRUE(CYLWndContainer::GetInstance()->ShowMentionAllConfirm(1000));
  HWND dialog = Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(pt::test::UiText(dialog, u"lb_msg_desc"), Filled(13601, u"1000"));
  EXPECT_EQ(pt::test::UiText(dialog, u"btn_ok"), Res(13602));
  // Marked after the dialog is up, so the one message counted can only come from the click.
  MarkCalls();
  ASSERT_TRUE(pt::test::UiClick(dialog, u"btn_ok"));
  Pump();
  EXPECT_EQ(Logged("SendChatMessage"), 1u);
  EXPECT_EQ(LastBody(), u"hello everybody");
  EXPECT_TRUE(GetChatDataManager()->GetPendingMentionAllSession().IsEmpty());
}

}  // namespace
