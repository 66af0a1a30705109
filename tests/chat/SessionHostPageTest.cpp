// What an open chat's page does when the chat services reach it as its session host: the
// call buttons follow a meeting starting and ending, a file handed over from the compose box
// and the other sends handed to the page go as its panel sends them, the dock button shows
// where the chat is, and a page whose window goes out of sight holds its recording.

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "duilib/AccProxyObject.h"
#include "duilib/ButtonUI.h"
#include "MessagePanelFixture.h"
#include "module/ResourceText.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "support/platform/PictureFixtures.h"
#include "win32/Path.h"
#include "win32/Utf.h"
#include "support/chat/ChatMsgPanelTestApi.h"
#include "support/module/ChatMsgControllerTestApi.h"

namespace {

// Drives one open chat page through its controller, its panel or the chat manager, then reads the
// outcome from named controls and from the simulated host. A step that can leave work queued is
// followed by Pump before anything is checked. The messenger's request log keeps growing through a
// test, so sends are counted as the difference from a size taken just before. Table rows run in
// order on the same chat, and some rely on the state the row before left behind.
constexpr char16_t kHostPageAlex[] = u"alex@sim.local";

class SessionHostPageTest : public pt::test::MessagePanelFixture {
 protected:
  static std::u16string Text(UINT id) { return module_res::Text(id).GetString(); }
  // A file under the data root; the path the module sees.
  std::u16string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::string native = DataRootPath() + "/" + name;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the path goes to the module. Binary mode keeps the PNG bytes unchanged.
    std::ofstream(native, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return pt::FromNativePath(native);
  }
  // The meet button's accessible name: it starts a meeting or joins the running one.
  static std::u16string MeetName(CChatMsgPanel* panel) {
    DuiLib::CControlUI* meet = Find(panel, u"btn_meet");
    DuiLib::CAccProxyObject* acc = meet ? meet->GetAccProxyObject() : nullptr;
    return acc ? std::u16string(acc->GetDisplayName().GetData()) : std::u16string();
  }
  // False means hidden or not found at all, so a test expecting false must first have seen true.
  static bool MeetOptionShown(CChatMsgPanel* panel) {
    DuiLib::CControlUI* option = Find(panel, u"btn_meet_option");
    return option && option->IsVisible();
  }
  static std::u16string DockImage(CChatMsgPanel* panel) {
    // Find gives a plain control, while the image is a button's. A missing control, another
    // control type and a null image all come back as an empty string, since building a string from
    // null is undefined.
    auto* dock = dynamic_cast<DuiLib::CButtonUI*>(Find(panel, u"btn_dock_in_out"));
    return dock && dock->GetForeImage() ? std::u16string(dock->GetForeImage()) : std::u16string();
  }
  static std::u16string DockTip(CChatMsgPanel* panel) {
    DuiLib::CControlUI* dock = Find(panel, u"btn_dock_in_out");
    return dock ? std::u16string(dock->GetToolTip().GetData()) : std::u16string();
  }
};

TEST_F(SessionHostPageTest, TheCallButtonsFollowAMeetingStartingAndEnding) {
  CChatMsgController* page = OpenPage(kHostPageAlex);
  ASSERT_NE(page, nullptr);
  CChatMsgPanel* panel = page->GetPanel();
  ASSERT_NE(panel, nullptr);
  // Shows that the option exists and starts visible; without this, the rows expecting it hidden
  // would also pass on a panel that lacks it.
  ASSERT_TRUE(MeetOptionShown(panel));
  ASSERT_EQ(MeetName(panel), Text(chat_res::kStringAccStartMeeting));
  struct Row {
    const char* name;
    int meeting;
    bool optionShown;
    UINT meetName;
  } rows[] = {
      {"a meeting starts: the button joins it", 1, false, chat_res::kStringAccJoinMeeting},
      {"it runs", 2, false, chat_res::kStringAccJoinMeeting},
      {"it ends: the button starts one again", 0, true, chat_res::kStringAccStartMeeting},
  };
  // The order matters: the last row proves the option comes back only because the first two hid
  // it.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Host().Script().MeetingStateChanged(row.meeting);
    Pump();
    EXPECT_EQ(MeetOptionShown(panel), row.optionShown);
    EXPECT_EQ(MeetName(panel), Text(row.meetName));
    EXPECT_EQ(page->GetMeetingStateStamp(), 0) << "the chat manager's pushes carry stamp 0";
  }
}

TEST_F(SessionHostPageTest, TheStampOfTheMeetingStateIsKeptAndAnUnchangedOneChangesNothing) {
  CChatMsgController* page = OpenPage(kHostPageAlex);
  ASSERT_NE(page, nullptr);
  // Answer 1 means the call changed something. It leaves state 2 and stamp 42 for the calls below
  // to work against.
  EXPECT_EQ(page->SetMeetingState(2, 42), 1);
  EXPECT_EQ(page->GetMeetingStateStamp(), 42);
  // A value-only update with the stored stamp while a meeting runs is no change.
  EXPECT_EQ(page->SetMeetingState(-1, 42), 0);
  // The same stamp does not make a call a no-op by itself: with 42 still stored, -1 was answered 0
  // but an explicit 0 is answered 1 and resets the button.
  EXPECT_EQ(page->SetMeetingState(0, 42), 1);
  EXPECT_EQ(page->GetPanel()->GetMeetButtonState(), 0);
}

TEST_F(SessionHostPageTest, AFileFromTheComposeBoxGoesAsAMessageOfItsOwn) {
  CChatMsgPanel* panel = Open(kHostPageAlex);
  ASSERT_NE(panel, nullptr);
  // The parentheses matter: they give five bytes of 'x', where braces would give two bytes, 5 and
  // 'x'.
  const std::u16string path = Write("pasted-notes.txt", std::vector<uint8_t>(5, 'x'));
  struct Row {
    const char* name;
    std::u16string path;
    size_t sent;
  } rows[] = {
      {"a file is sent", path, 1},
      {"an empty path sends nothing", u"", 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const size_t before = Host().Messenger().Requests().size();
    panel->GetInputBoxHelper().OnFilePasted(Vrel::CStringW(row.path.c_str()));
    Pump();
    const auto& requests = Host().Messenger().Requests();
    // Fatal, because back() below needs an entry. If the log stood at n before the first row it
    // must be n + 1 after it, and still n + 1 after the empty path.
    ASSERT_EQ(requests.size() - before, row.sent);
    if (row.sent) {
      EXPECT_EQ(requests.back().filePath, path);
      EXPECT_NE(panel->GetNewestItemText().find(u"pasted-notes.txt"), std::u16string::npos);
    }
  }
}

TEST_F(SessionHostPageTest, TheSendsHandedToThePageGoAsItsPanelSendsThem) {
  CChatMsgController* page = OpenPage(kHostPageAlex);
  ASSERT_NE(page, nullptr);
  const std::u16string file = Write("handed-report.txt", std::vector<uint8_t>(5, 'x'));
  const std::u16string picture = Write("handed-photo.png", pt::test::SolidPng(20, 20));
  ISessionHost* host = page;
  struct Row {
    const char* name;
    // The lambdas capture by reference, so host, file and picture must be declared before the
    // table and outlive it.
    std::function<int()> send;
    // For the sends without a result the lambda itself returns 0, so there the 0 says nothing
    // about success; the request count does.
    int answer;
    // What the messenger is asked for: the text, or the end of the file's name.
    std::u16string body;
    // The picture rows give only the extension, so a request naming the picture differently still
    // passes; the report must keep its full name.
    std::u16string fileEnd;
  } rows[] = {
      {"a text with its objects",
       [&] {
         host->SendTextMessage(u"handed text", {});
         return 0;
       },
       0, u"handed text", u""},
      {"a plain text",
       [&] {
         host->SendPlainText(Vrel::CStringW(u"plain words"));
         return 0;
       },
       0, u"plain words", u""},
      {"a file", [&] { return host->SendFilesEx(file.c_str(), 0); }, 1, u"", u"handed-report.txt"},
      {"a picture file the session takes",
       [&] { return host->SendTextIfAllowed(picture.c_str(), 0); }, 1, u"", u".png"},
      {"a picture by its path",
       [&] {
         host->AttachImageFiles(picture.c_str(), 0);
         return 0;
       },
       0, u"", u".png"},
      {"a picture as an attachment",
       [&] { return host->AttachImageFilesEx(picture.c_str(), 0, 0, 1); }, 1, u"", u".png"},
      {"an empty path sends nothing", [&] { return host->SendFilesEx(u"", 0); }, 0, u"", u""},
      {"an empty picture path sends nothing",
       [&] { return host->AttachImageFilesEx(u"", 0, 0, 1); }, 0, u"", u""},
      {"an empty text sends nothing", [&] { return host->SendTextIfAllowed(u"", 0); }, 0, u"", u""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const size_t before = Host().Messenger().Requests().size();
    EXPECT_EQ(row.send(), row.answer);
    Pump();
    const auto& requests = Host().Messenger().Requests();
    // A row with neither a body nor a file end expects no request: "handed text" gives 1, the
    // empty path gives 0.
    const bool sends = !row.body.empty() || !row.fileEnd.empty();
    ASSERT_EQ(requests.size() - before, sends ? 1u : 0u);
    // Without a new request, back() would still be the one from an earlier row.
    if (!sends) continue;
    EXPECT_EQ(requests.back().bodyText, row.body);
    // Any path ends with an empty string, so this checks nothing for the text rows. The body check
    // above does work for both kinds: file rows must carry no text.
    EXPECT_TRUE(requests.back().filePath.ends_with(row.fileEnd))
        << pt::Utf16ToUtf8(requests.back().filePath);
  }
}

TEST_F(SessionHostPageTest, TheDockButtonShowsWhereTheChatIsWhenTheDockStateChanges) {
  CChatMsgController* page = OpenPage(kHostPageAlex);
  ASSERT_NE(page, nullptr);
  CChatMsgPanel* panel = page->GetPanel();
  ASSERT_NE(panel, nullptr);
  struct Row {
    const char* name;
    bool dockOut;
    const char16_t* picture;
    UINT tip;
  } rows[] = {
      // Docked out by the chat manager, not by the button: the button still offers to dock
      // out until the page hears of the change.
      {"docked out", true, u"chat_dock_in.svg", chat_res::kStringDockInTip},
      {"back in the chat tab", false, u"chat_dock_out.svg", chat_res::kStringDockOutTip},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.dockOut) GetChatUIManager()->DockOutSession(kHostPageAlex, 0);
    else ASSERT_TRUE(GetChatUIManager()->DockInSession(kHostPageAlex));
    Pump();
    // The page's notification carries no state, so the manager must already hold the new one
    // before the page is told.
    ASSERT_EQ(GetChatUIManager()->IsSessionDockedOut(kHostPageAlex), row.dockOut);
    page->OnDockStateChanged();
    // The picture shows what a click would do, not where the chat is: docked out shows the dock-in
    // image. Only part of the string is matched, so a folder in front of the file name does not
    // matter.
    EXPECT_NE(DockImage(panel).find(row.picture), std::u16string::npos)
        << pt::Utf16ToUtf8(DockImage(panel));
    EXPECT_EQ(DockTip(panel), Text(row.tip));
  }
}

TEST_F(SessionHostPageTest, MinimisingOrClosingTheMainWindowHoldsTheRecordingOfTheShownChat) {
  struct Row {
    const char* name;
    WPARAM command;
  } rows[] = {{"minimised", SC_MINIMIZE}, {"closed", SC_CLOSE}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The page is fetched again for each row, because the row before minimised or closed the main
    // window.
    CChatMsgController* page = OpenPage(kHostPageAlex);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->StartVoiceRecording());
    // If recording had never begun, the check below that the microphone is free would prove
    // nothing.
    ASSERT_TRUE(Host().Conf().Audio().IsRecording());
    HWND main = FindWindowOfClass(pt::test::kMainFrameClass);
    ASSERT_NE(main, nullptr);
    // SendMessageW returns only once the window has handled the command; Pump then runs whatever
    // that handling posted.
    SendMessageW(main, WM_SYSCOMMAND, row.command, 0);
    Pump();
    // The microphone is free and the recording waits for the user to send or discard it.
    EXPECT_FALSE(Host().Conf().Audio().IsRecording());
    EXPECT_FALSE(ChatMsgControllerTestApi::IsRecordingTimerArmed(*page));
    // The kept path separates a held recording from a discarded one, as the microphone and the
    // timer are stopped in both cases.
    EXPECT_FALSE(ChatMsgControllerTestApi::GetRecordingPath(*page).IsEmpty());
    EXPECT_TRUE(ChatMsgPanelTestApi::IsVoiceRecordBarShown(*page->GetPanel()));
    // Discarding the held recording and restoring the window lets the next row start a new
    // recording in a visible window.
    page->StopVoiceRecording(CChatMsgController::kVoiceStopDiscard);
    ShowWindow(main, SW_RESTORE);
    Pump();
  }
}

}  // namespace
