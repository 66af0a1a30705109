// What an open chat's page does when the chat services reach it as its session host: the
// call buttons follow a meeting starting and ending, a file handed over from the compose box
// goes as a message of its own, and the dock button shows where the chat is.

#include <fstream>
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
#include "win32/Path.h"
#include "win32/Utf.h"

namespace {

constexpr char16_t kHostPageAlex[] = u"alex@sim.local";

class SessionHostPageTest : public pt::test::MessagePanelFixture {
 protected:
  static std::u16string Text(UINT id) { return module_res::Text(id).GetString(); }
  // The meet button's accessible name: it starts a meeting or joins the running one.
  static std::u16string MeetName(CChatMsgPanel* panel) {
    DuiLib::CControlUI* meet = Find(panel, u"btn_meet");
    DuiLib::CAccProxyObject* acc = meet ? meet->GetAccProxyObject() : nullptr;
    return acc ? std::u16string(acc->GetDisplayName().GetData()) : std::u16string();
  }
  static bool MeetOptionShown(CChatMsgPanel* panel) {
    DuiLib::CControlUI* option = Find(panel, u"btn_meet_option");
    return option && option->IsVisible();
  }
  static std::u16string DockImage(CChatMsgPanel* panel) {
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
  EXPECT_EQ(page->SetMeetingState(2, 42), 1);
  EXPECT_EQ(page->GetMeetingStateStamp(), 42);
  // A value-only update with the stored stamp while a meeting runs is no change.
  EXPECT_EQ(page->SetMeetingState(-1, 42), 0);
  EXPECT_EQ(page->SetMeetingState(0, 42), 1);
  EXPECT_EQ(page->GetPanel()->GetMeetButtonState(), 0);
}

TEST_F(SessionHostPageTest, AFileFromTheComposeBoxGoesAsAMessageOfItsOwn) {
  CChatMsgPanel* panel = Open(kHostPageAlex);
  ASSERT_NE(panel, nullptr);
  const std::string native = DataRootPath() + "/pasted-notes.txt";
  std::ofstream(native) << "notes";
  const std::u16string path = pt::FromNativePath(native);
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
    ASSERT_EQ(requests.size() - before, row.sent);
    if (row.sent) {
      EXPECT_EQ(requests.back().filePath, path);
      EXPECT_NE(panel->GetNewestItemText().find(u"pasted-notes.txt"), std::u16string::npos);
    }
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
    ASSERT_EQ(GetChatUIManager()->IsSessionDockedOut(kHostPageAlex), row.dockOut);
    page->OnDockStateChanged();
    EXPECT_NE(DockImage(panel).find(row.picture), std::u16string::npos)
        << pt::Utf16ToUtf8(DockImage(panel));
    EXPECT_EQ(DockTip(panel), Text(row.tip));
  }
}

}  // namespace
