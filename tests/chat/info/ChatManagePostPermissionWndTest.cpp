// The channel posting permission window on a signed-in module over the simulated backend,
// opened through the window container for the sample's "Crew Board" channel (owned by the
// user; bo, kim and rui members; posting mode 2 with rui chosen): what it shows at opening,
// when Save is enabled, what a save writes, and a refused save.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <json/json.h>

#include "contacts/pickers/BuddySelectBoxElementUI.h"
#include "contacts/pickers/BuddySelectBoxUI.h"
#include "duilib/UIlib.h"
#include "host/IMessengerGroup.h"
#include "module/YLWndContainer.h"
#include "sim/SimHost.h"
#include "sim/messenger/SimMessenger.h"
#include "support/module/ModuleFixture.h"
#include "support/platform/UiFind.h"
#include "support/platform/UiInput.h"
#include "support/platform/UiRead.h"
#include "win32/Win32.h"
#include "support/contacts/BuddySelectBoxUITestApi.h"

namespace {

constexpr WCHAR kMppClass[] = u"TKManagePostPermissionWndClass";
// EditDataSet spells the same id as a narrow string. The two must stay equal, or a derived
// fixture's edits would land on no session while Open shows the unchanged channel.
constexpr WCHAR kCrewBoard[] = u"crew-board@channels.sim.local";

// The helpers take the window handle on every call and keep none, because a successful save or a
// second opening destroys the window. They find controls by layout name, so a renamed control
// makes them report its absence and not a stale state.
class ChatManagePostPermissionWndTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // A fatal assertion in the base SetUp only returns from that function. Without this check the
    // sign-in would go on over a module that did not start.
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    Pump();
  }
  // The data set's Crew Board, changed by the test before the module starts.
  bool EditDataSet(Json::Value& root) override {
    // Bound by reference, so the edit lands in the data set itself. A copy would be changed and
    // thrown away.
    for (Json::Value& session : root["sessions"])
      if (session["id"].asString() == "crew-board@channels.sim.local") EditCrewBoard(session);
    return true;
  }
  // Does nothing by default. Derived fixtures override it to change this one session and leave the
  // search for it to EditDataSet.
  virtual void EditCrewBoard(Json::Value& /*session*/) {}

  // Finds the window by class and not through the container, so a window that failed to open comes
  // back as null. Tests assert on that before they read any control.
  HWND Open() {
    CYLWndContainer::GetInstance()->ShowManagePostPermissionWnd(nullptr, kCrewBoard);
    Pump();
    return FindWindowOfClass(kMppClass);
  }
  // The cast is valid only because the control itself answers to the interface name. A missing
  // control gives null, which callers have to expect.
  static CBuddySelectBoxUI* Box(HWND hwnd) {
    DuiLib::CControlUI* control = pt::test::UiFindControl(hwnd, u"permission_member_box");
    return control ? static_cast<CBuddySelectBoxUI*>(control->GetInterface(u"BuddySelectBox"))
                   : nullptr;
  }
  // Gives the display names in token order. Without a box the loop condition fails at once and the
  // list is empty, just as for a box with no tokens.
  static std::vector<std::u16string> TokenNames(HWND hwnd) {
    std::vector<std::u16string> names;
    CBuddySelectBoxUI* box = Box(hwnd);
    for (int i = 0; box && i < box->GetTokenCount(); ++i)
      names.emplace_back(box->GetTokenAt(i)->GetText().View());
    return names;
  }
  static bool Selected(HWND hwnd, const WCHAR* name) {
    DuiLib::CControlUI* control = pt::test::UiFindControl(hwnd, name);
    auto* option =
        control ? static_cast<DuiLib::COptionUI*>(control->GetInterface(u"Option")) : nullptr;
    return option && option->IsSelected();
  }
  // A button that cannot be found counts as disabled, so a true result also proves that the button
  // exists.
  static bool SaveEnabled(HWND hwnd) {
    auto state = pt::test::UiState(hwnd, u"button_save");
    return state && state->enabled;
  }
  static bool BoxVisible(HWND hwnd) {
    auto state = pt::test::UiState(hwnd, u"permission_member_box");
    return state && state->visible;
  }
  // Measures the whole window, frame included. Tests compare only differences between two heights,
  // so the absolute size does not matter.
  static int Height(HWND hwnd) {
    RECT rc = {};
    ::GetWindowRect(hwnd, &rc);
    return rc.bottom - rc.top;
  }
  // Returns void because ASSERT_TRUE needs it. A failed click ends only this helper, and the
  // calling test goes on to its next line.
  void Click(HWND hwnd, const WCHAR* name) {
    ASSERT_TRUE(pt::test::UiClick(hwnd, name)) << pt::Utf16ToUtf8(name);
    Pump();
  }
  ns_kavo_messager::IMessengerGroup* Channel() {
    return Host().Messenger().GetGroupById(kCrewBoard);
  }
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. The
  // log also holds calls the tests make themselves and calls the backend refused, and both count
  // in the sizes checked below.
  std::vector<std::string> Writes() {
    std::vector<std::string> out;
    for (const std::string& line : Host().Messenger().Calls().Lines())
      if (line.rfind("ModifyGroupProperty", 0) == 0) out.push_back(line);
    return out;
  }
};

TEST_F(ChatManagePostPermissionWndTest, ModeTwoOpensWithItsTokensAndTheBoxShown) {
  HWND hwnd = Open();
  ASSERT_NE(hwnd, nullptr);
  EXPECT_TRUE(::IsWindowVisible(hwnd));
  EXPECT_EQ(pt::test::UiText(hwnd, u"label_title").value_or(u""), u"Posting permissions");
  EXPECT_EQ(pt::test::UiText(hwnd, u"edit_desc").value_or(u""),
            u"Choose who can post in \"Crew Board\".");
  EXPECT_TRUE(Selected(hwnd, u"opt_permission_Admin_plus_others"));
  EXPECT_TRUE(BoxVisible(hwnd));
  EXPECT_EQ(TokenNames(hwnd), std::vector<std::u16string>{u"Rui Tanaka"});
  // The tokens show names but the save works with ids, so the ids are checked apart from the
  // texts.
  std::set<Vrel::CStringW> ids;
  Box(hwnd)->GetSelectedIds(ids);
  EXPECT_EQ(ids, std::set<Vrel::CStringW>{u"rui@sim.local"});
  EXPECT_FALSE(SaveEnabled(hwnd));
}

TEST_F(ChatManagePostPermissionWndTest, SaveFollowsWhetherTheChoiceDiffersFromWhatWasRead) {
  HWND hwnd = Open();
  ASSERT_NE(hwnd, nullptr);
  // Taken while the member box shows, so it is the full height that the later steps are measured
  // against.
  const int tall = Height(hwnd);
  Click(hwnd, u"opt_permission_everyone");
  EXPECT_TRUE(SaveEnabled(hwnd));
  EXPECT_FALSE(BoxVisible(hwnd));
  // Hiding the box takes exactly 40 off the window. The next switch, between two modes without a
  // box, must not take it off again.
  EXPECT_EQ(Height(hwnd), tall - 40);
  Click(hwnd, u"opt_permission_Admin");
  EXPECT_TRUE(SaveEnabled(hwnd));
  EXPECT_EQ(Height(hwnd), tall - 40);  // already shorter
  Click(hwnd, u"opt_permission_Admin_plus_others");
  EXPECT_FALSE(SaveEnabled(hwnd));  // the same tokens as read
  EXPECT_TRUE(BoxVisible(hwnd));
  // The full height returns exactly, so shrinking and growing cancel out over repeated switches.
  EXPECT_EQ(Height(hwnd), tall);

  // One token swapped for another: the same count, yet another set.
  CBuddySelectBoxUI* box = Box(hwnd);
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(BuddySelectBoxUITestApi::RemoveToken(*box, box->GetTokenAt(0)));
  auto* bo = new CBuddySelectBoxElementUI();
  bo->SetId(u"bo@sim.local");
  bo->SetText(u"Bo Chen");
  ASSERT_TRUE(box->AddToken(bo));
  // The tokens were changed directly on the box. Clicking the option that is already selected
  // makes the window go through its choice handling again before Save is read.
  Click(hwnd, u"opt_permission_Admin_plus_others");
  // The sets are {rui} as read and {bo} now. A comparison by count alone, 1 against 1, would leave
  // Save disabled.
  EXPECT_TRUE(SaveEnabled(hwnd));
}

TEST_F(ChatManagePostPermissionWndTest, SavingWritesTheModeWithItsListAndCloses) {
  struct Row {
    const char* name;
    const WCHAR* option;
    int mode;
    // The list expected after the save. It is empty in both rows although rui was allowed before,
    // so leaving mode 2 must also drop the old list.
    ns_kavo_messager::IdList posters;
  };
  const Row rows[] = {
      {"administrators only: an empty list", u"opt_permission_Admin", 1, {}},
      {"everyone: an empty list", u"opt_permission_everyone", 0, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ns_kavo_messager::GroupPropertyRecord record;
    // Read first so that the setup write changes only the mode and the list and hands the other
    // fields back untouched.
    Channel()->GetPropertyRecord(record);
    // Each row starts again from mode 2 with rui, because the save of the row before left another
    // mode and an empty list.
    record.postingMode = 2;
    record.allowedPosters = {u"rui@sim.local"};
    ASSERT_EQ(Host().Messenger().ModifyGroupProperty(kCrewBoard, record), 1);
    Pump();
    HWND hwnd = Open();
    ASSERT_NE(hwnd, nullptr);
    Click(hwnd, row.option);
    Advance(1000);
    Click(hwnd, u"button_save");
    EXPECT_FALSE(::IsWindow(hwnd));
    EXPECT_EQ(Channel()->GetPostingCode(), row.mode);
    EXPECT_EQ(Channel()->GetAllowedPosters(), row.posters);
    // The other fields go back as they were read.
    Channel()->GetPropertyRecord(record);
    EXPECT_EQ(record.description, u"Shift notes, rota swaps and the weekly crew briefing.");
    EXPECT_EQ(record.name, u"Crew Board");
  }
  // Two rows with one setup write and one save each make 4. A window that wrote twice for one
  // click would give more.
  EXPECT_EQ(Writes().size(), 4u);
}

TEST_F(ChatManagePostPermissionWndTest, ARefusedSaveKeepsTheWindowAndTheChoice) {
  HWND hwnd = Open();
  ASSERT_NE(hwnd, nullptr);
  Click(hwnd, u"opt_permission_everyone");
  // Set after the window is open and just before Save, so the refusal hits the save and no earlier
  // change.
  Host().Messenger().FailNextGroupChange();
  Advance(1000);
  Click(hwnd, u"button_save");
  // Fatal, because the checks below read controls through this handle.
  ASSERT_TRUE(::IsWindow(hwnd));
  EXPECT_TRUE(::IsWindowVisible(hwnd));
  EXPECT_TRUE(Selected(hwnd, u"opt_permission_everyone"));
  EXPECT_TRUE(SaveEnabled(hwnd));
  EXPECT_EQ(Channel()->GetPostingCode(), 2);
  // The refused call is logged too, so one write is counted although the mode is still 2.
  EXPECT_EQ(Writes().size(), 1u);
}

TEST_F(ChatManagePostPermissionWndTest, ASecondOpeningReplacesTheFirstWindow) {
  HWND first = Open();
  ASSERT_NE(first, nullptr);
  HWND second = Open();
  ASSERT_NE(second, nullptr);
  // Only one window of the class may remain, otherwise the lookup by class in Open could return
  // either of them.
  EXPECT_FALSE(::IsWindow(first));
  EXPECT_EQ(TokenNames(second), std::vector<std::u16string>{u"Rui Tanaka"});
}

TEST_F(ChatManagePostPermissionWndTest,
       AChannelTheMessengerDoesNotKnowLoadsNothingAndSavesNothing) {
  CYLWndContainer::GetInstance()->ShowManagePostPermissionWnd(nullptr, u"gone@channels.sim.local");
  Pump();
  HWND hwnd = FindWindowOfClass(kMppClass);
  ASSERT_NE(hwnd, nullptr);
  // With no record to read, the window falls back to the everyone option and an empty, hidden box.
  EXPECT_TRUE(Selected(hwnd, u"opt_permission_everyone"));
  EXPECT_FALSE(BoxVisible(hwnd));
  EXPECT_TRUE(TokenNames(hwnd).empty());
  Click(hwnd, u"opt_permission_Admin");
  EXPECT_TRUE(SaveEnabled(hwnd));
  Advance(1000);
  Click(hwnd, u"button_save");
  EXPECT_TRUE(::IsWindow(hwnd));
  // No call is logged at all, not even a refused one, so the save stops before it reaches the
  // messenger.
  EXPECT_TRUE(Writes().empty());
}

// The user and a deactivated member (lee) are never tokens, even when the channel lists them
// as chosen.
class PostPermissionChosenSelfTest : public ChatManagePostPermissionWndTest {
 protected:
  void EditCrewBoard(Json::Value& session) override {
    // lee has to be a member as well as chosen, so that the deactivated state is what keeps the
    // token out and not a missing membership.
    session["members"].append("lee@sim.local");
    session["allowedPosters"].append("ada.quill@sim.local");
    session["allowedPosters"].append("lee@sim.local");
  }
};

TEST_F(PostPermissionChosenSelfTest, NeitherTheUserNorADeactivatedMemberIsAToken) {
  HWND hwnd = Open();
  ASSERT_NE(hwnd, nullptr);
  EXPECT_EQ(TokenNames(hwnd), std::vector<std::u16string>{u"Rui Tanaka"});
  // What was read holds three; the box holds one, so the window reads as changed.
  EXPECT_TRUE(SaveEnabled(hwnd));
}

// The channel's name in the description: cut to 40 units (39 when the 40th is the first half
// of a surrogate pair) with "..." after it, inside double quotes.
struct NameRow {
  // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores and
  // must be unique.
  const char* name;
  std::u16string channelName;
  std::u16string shown;
};

class PostPermissionNameTest : public ChatManagePostPermissionWndTest,
                               public ::testing::WithParamInterface<NameRow> {
 protected:
  void EditCrewBoard(Json::Value& session) override {
    // The data set holds UTF-8. GetParam can be used here because the parameter is set before the
    // fixture is built.
    session["name"] = pt::Utf16ToUtf8(GetParam().channelName);
  }
};

TEST_P(PostPermissionNameTest, TheDescriptionQuotesTheNameCutShort) {
  HWND hwnd = Open();
  ASSERT_NE(hwnd, nullptr);
  EXPECT_EQ(pt::test::UiText(hwnd, u"edit_desc").value_or(u""),
            u"Choose who can post in \"" + GetParam().shown + u"\".");
}

// The longest name that is shown whole.
const std::u16string kForty(40, u'a');
// 40 units stay as they are; 41 units become the first 40 plus the dots. In the last row 39
// letters, a two-unit emoji and z make 42 units. A cut at 40 would leave half of the emoji, so
// only the 39 letters stay before the dots.
INSTANTIATE_TEST_SUITE_P(
    Names, PostPermissionNameTest,
    ::testing::Values(NameRow{"forty", kForty, kForty},
                      NameRow{"forty_one", kForty + u"b", kForty + u"..."},
                      NameRow{"pair_across_the_cut", std::u16string(39, u'a') + u"\U0001F600z",
                              std::u16string(39, u'a') + u"..."}),
    [](const ::testing::TestParamInfo<NameRow>& info) { return std::string(info.param.name); });

}  // namespace
