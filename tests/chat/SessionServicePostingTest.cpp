// The session service's posting rules and send gates over the simulated messenger, with the
// main window open: the posting codes of groups, restricted channels, one-to-one peers, the
// content mode, the messenger's send block with its tip and its dialog (whose button signs
// the user out), and the file-size limit's notice.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "support/module/AutoCloseTooltipTestApi.h"
#include "account/dialogs/SimpleMessageDialog.h"
#include "chat/ChatTestText.h"
#include "chat/SessionServiceDataSet.h"
#include "chat/services/ChatSessionService.h"
#include "controls/AutoCloseTooltipWithXWnd.h"
#include "controls/TipXWndMgr.h"
#include "module/YLWndContainer.h"
#include "sim/SimAppModule.h"
#include "skarn/LoadResString.h"
#include "support/platform/UiInput.h"
#include "support/platform/UiRead.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace {

using pt::test::Res;

// The LONGLONG type matters as much as the value: 4096 * kMiB is then worked out in 64 bits, where
// an int product would overflow at 4294967296.
constexpr LONGLONG kMiB = 1048576;

// The shared data with the main window open, so that notices have their owner.
class PostingFixture : public pt::test::SessionServiceFixture {
 protected:
  // A fatal failure in the base SetUp leaves only that function, so it has to be asked for here
  // before the container is touched. The closing ASSERT keeps a test from running without the
  // owner window that its notices are compared with.
  void SetUp() override {
    SessionServiceFixture::SetUp();
    if (HasFatalFailure()) return;
    container->OpenMainFrame();
    Pump();
    mainWindow = container->GetMainFrameHwnd();
    ASSERT_NE(mainWindow, nullptr);
  }
  // gtest also calls this after a failed SetUp, which works because tips is set by its member
  // initialiser. The tips go before the module does: notice tips do not close by themselves, and
  // one left in the shared manager would upset the next test that expects none.
  void TearDown() override {
    tips->DestroyAll();
    ModuleFixture::TearDown();
  }

  // The one tip shown; null when there is none or several.
  CAutoCloseTooltipWithXWnd* OnlyTip() const {
    // Null also stands for several tips, so an unexpected second notice fails the caller's check
    // instead of being passed over.
    return tips->GetShownTips().size() == 1 ? tips->GetShownTips().front() : nullptr;
  }
  // The notice tips stay until closed, on the main window, with the side colour of kind 2.
  void ExpectNoticeTip(const std::u16string& text) {
    // The ASSERT below leaves only this helper, not the test that called it. It is there to stop
    // the reads that follow from going through a null tip.
    CAutoCloseTooltipWithXWnd* tip = OnlyTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(std::u16string(tip->GetTipText().GetString()), text);
    EXPECT_EQ(AutoCloseTooltipTestApi::GetTipType(*tip), 2);
    EXPECT_FALSE(AutoCloseTooltipTestApi::GetAutoCloseTimer(*tip).IsRunning())
        << "stays until closed";
    EXPECT_EQ(tip->GetOwnerWindow(), mainWindow);
  }
  // A dialog counts only if the object exists, has a window and that window is visible. Null
  // therefore covers "never made", "destroyed" and "hidden" alike, and the tests use it to mean
  // that the user sees no dialog.
  HWND Dialog() const {
    CSimpleMessageDialog* dialog = container->GetSimpleMessageDialog();
    HWND hwnd = dialog ? dialog->GetHWND() : nullptr;
    return hwnd && IsWindowVisible(hwnd) ? hwnd : nullptr;
  }
  // A missing control and a hidden one both give nullopt, which differs from every string, the
  // empty one included. Comparing the result with a text thus checks visibility and wording in one
  // step.
  static std::optional<std::u16string> Visible(HWND hwnd, LPCWSTR name) {
    auto state = pt::test::UiState(hwnd, name);
    if (!state || !state->visible) return std::nullopt;
    return pt::test::UiText(hwnd, name);
  }

  // Both pointers are fetched while the fixture object is built, before SetUp runs, so these
  // instances have to stay the same ones through the start of the module.
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  CNewTipXWndMgr* tips = CNewTipXWndMgr::GetInstance();
  HWND mainWindow = nullptr;
};

class SessionServicePostingTest : public PostingFixture {};

// ---- who may post ----

TEST_F(SessionServicePostingTest, ThePostingCodeDecidesForMembersAndAdmins) {
  // One expected answer for each role. The four flags are alike in type, which is why the rows
  // below name their fields: two swapped values would still compile.
  struct Row {
    const char* name;
    const WCHAR* group;
    bool member;    // alex@
    bool admin;     // kim@
    bool owner;     // bo@
    bool outsider;  // dana@
  };
  // Neighbouring codes differ in few columns, and those are the ones that tell them apart. Code 2
  // differs from code 0 only for the outsider, and code 1 differs from code 2 only for the plain
  // member.
  const Row rows[] = {
      {.name = "code 0: everyone",
       .group = u"posting-0@groups.sim.local",
       .member = true,
       .admin = true,
       .owner = true,
       .outsider = true},
      {.name = "code 1: owners and admins",
       .group = u"posting-1@groups.sim.local",
       .member = false,
       .admin = true,
       .owner = true,
       .outsider = false},
      {.name = "code 2: and members",
       .group = u"posting-2@groups.sim.local",
       .member = true,
       .admin = true,
       .owner = true,
       .outsider = false},
      {.name = "code 3: nobody",
       .group = u"posting-3@groups.sim.local",
       .member = false,
       .admin = false,
       .owner = false,
       .outsider = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(service->CanPostAs(row.group, u"alex@sim.local"), row.member);
    EXPECT_EQ(service->CanPostAs(row.group, u"kim@sim.local"), row.admin);
    EXPECT_EQ(service->CanPostAs(row.group, u"bo@sim.local"), row.owner);
    EXPECT_EQ(service->CanPostAs(row.group, u"dana@sim.local"), row.outsider);
    // The user is a plain member of these groups; replying does not ask the code.
    EXPECT_EQ(service->CanPostInSession(row.group), row.member);
    // True for code 3 as well, where nobody may post, so a reply must not be routed through
    // CanPostInSession.
    EXPECT_TRUE(service->CanReplyInSession(row.group));
  }
  EXPECT_TRUE(service->CanPostInSession(u"ada-admin@groups.sim.local")) << "code 1, the user admin";
  // A session that is no group: posting as anyone needs the session's buddy.
  EXPECT_TRUE(service->CanPostAs(u"bo@sim.local", u"nobody@sim.local"));
  // Dana is found only in the second store, so the buddy lookup behind this answer has to cover
  // both stores.
  EXPECT_TRUE(service->CanPostAs(u"dana@sim.local", u"ada.quill@sim.local")) << "second store";
  // The session id causes the refusal, not the poster: the same poster is accepted for dana@ one
  // line above.
  EXPECT_FALSE(service->CanPostAs(u"nobody@sim.local", u"ada.quill@sim.local"));
}

// Here the flags decide for posting and replying together, so one expected value serves both. That
// differs from the ordinary groups above, where a reply was granted even when posting was not.
TEST_F(SessionServicePostingTest, ARestrictedChannelRefusesPostingEvenWithCodeZero) {
  struct Row {
    const char* name;
    const WCHAR* group;
    bool expected;
  };
  const Row rows[] = {
      {"neither flag: refused", u"restricted@groups.sim.local", false},
      {"flag E: allowed", u"restricted-e@groups.sim.local", true},
      {"flag G of a group with admins: allowed", u"restricted-ga@groups.sim.local", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(service->CanPostInSession(row.group), row.expected);
    EXPECT_EQ(service->CanReplyInSession(row.group), row.expected);
    // Also true for the channel with neither flag, where CanPostInSession has just answered false.
    // The two questions are not interchangeable: this one does not bring in the channel's
    // restriction as a refusal.
    EXPECT_TRUE(service->CanPostAs(row.group, u"alex@sim.local")) << "restricted: at once";
  }
}

TEST_F(SessionServicePostingTest, AOneToOnePeerIsRefusedOnlyForItsOwnReasons) {
  struct Row {
    const char* name;
    const WCHAR* id;
    bool expected;
  };
  // The two peers known only to the second store, dana@ and farpeer@, get opposite answers. Being
  // unknown to the messenger is thus no reason to refuse, while the messenger's own refusal is.
  const Row rows[] = {
      {"a plain buddy", u"bo@sim.local", true},
      {"a peer the messenger itself does not know", u"dana@sim.local", true},
      {"the same, refused by the messenger", u"farpeer@sim.local", false},
      {"refused by the messenger", u"refuser@sim.local", false},
      {"chat not allowed and deactivated", u"local@sim.local", false},
      {"disabled", u"old@sim.local", false},
      {"nobody", u"nobody@sim.local", false},
      {"empty", u"", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(service->CanPostInSession(row.id), row.expected);
    // Replying is compared only for ids that are buddies; nobody@ and the empty id are left out of
    // it. The first character is tested first, so IsBuddy is not asked about the empty id here.
    if (row.id[0] != 0 && service->IsBuddy(row.id)) {
      EXPECT_EQ(service->CanReplyInSession(row.id), row.expected);
    }
  }
}

// ---- content mode ----

struct ContentRow {
  const char* name;
  int contentMode;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of ContentRow.
// Without it a failure would print the row as raw bytes.
void PrintTo(const ContentRow& row, std::ostream* os) { *os << row.name; }

// gtest sets the parameter before it builds the fixture, so EditMessenger can already read it
// while the data is being prepared.
class ContentModeTest : public PostingFixture, public ::testing::WithParamInterface<ContentRow> {
 protected:
  void EditMessenger(Json::Value& messenger) override {
    messenger["contentMode"] = GetParam().contentMode;
  }
};

TEST_P(ContentModeTest, BuddiesAndGroupsAnswerByTheirOwnModeAndTheMessengers) {
  // Only mode 2 changes an outcome. Modes 0 and 1 expect the same answers: bo@ is unrestricted
  // under both and restricted under 2, while mild@ is restricted under all three by its own
  // answer.
  const bool strict = GetParam().contentMode == 2;
  struct Row {
    const char* name;
    const WCHAR* id;
    bool expected;
  };
  // The rows with a fixed false hold even in the strictest mode: the user's own session, a
  // restricted channel and an unknown id are exempt from the messenger's setting.
  const Row rows[] = {
      {"the user's own session", u"ada.quill@sim.local", false},
      {"a buddy answering 0", u"bo@sim.local", strict},
      {"a buddy answering 1", u"mild@sim.local", true},
      {"a buddy answering 2", u"strict@sim.local", true},
      {"a group with restricted content", u"content@groups.sim.local", true},
      {"a plain group", u"posting-0@groups.sim.local", strict},
      {"a restricted channel", u"restricted@groups.sim.local", false},
      {"nothing the messenger knows", u"nobody@sim.local", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(service->IsSessionRestrictedMode(row.id), row.expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, ContentModeTest,
                         ::testing::Values(ContentRow{"Open", 0}, ContentRow{"Middle", 1},
                                           ContentRow{"Strictest", 2}),
                         [](const ::testing::TestParamInfo<ContentRow>& info) {
                           // gtest accepts only letters, digits and underscores in these names and
                           // wants them unique within the suite, which is why the rows are named
                           // without blanks.
                           return std::string(info.param.name);
                         });

// ---- the send gate ----

enum class Notice { None, Tip, Dialog };

// The answer and the notice are separate columns because states 1 and 2 both stop the send and
// differ only in what the user is shown.
struct GateRow {
  const char* name;
  int state;
  bool queryFails;
  bool sendGoesOn;
  Notice notice;
};

void PrintTo(const GateRow& row, std::ostream* os) { *os << row.name; }

class SendGateTest : public PostingFixture, public ::testing::WithParamInterface<GateRow> {
 protected:
  void EditMessenger(Json::Value& messenger) override {
    messenger["sendBlockState"] = GetParam().state;
    messenger["sendBlockQueryFails"] = GetParam().queryFails;
  }
};

TEST_P(SendGateTest, TheBlockStateStopsTheSendWithItsNotice) {
  // These never consult the block.
  for (const WCHAR* id :
       {u"ADA.QUILL@sim.local", u"local@sim.local", u"restricted@groups.sim.local"}) {
    // These ids run before bo@ because a blocked state may leave a tip that stays open, and the
    // checks for an empty screen would then fail.
    SCOPED_TRACE(pt::Utf16ToUtf8(id));
    // True even for local@ and the restricted channel, which CanPostInSession refuses. This gate
    // answers only for the send block, so a caller needs the posting check as well. The user's own
    // id is written in capitals to show that it is recognised in any case.
    EXPECT_TRUE(service->CheckSendAllowedOrAlert(id));
    EXPECT_TRUE(tips->GetShownTips().empty());
    EXPECT_EQ(Dialog(), nullptr);
  }

  EXPECT_EQ(service->CheckSendAllowedOrAlert(u"bo@sim.local"), GetParam().sendGoesOn);
  switch (GetParam().notice) {
    case Notice::None:
      EXPECT_TRUE(tips->GetShownTips().empty());
      EXPECT_EQ(Dialog(), nullptr);
      break;
    case Notice::Tip:
      ExpectNoticeTip(Res(13701));
      EXPECT_EQ(Dialog(), nullptr);
      break;
    case Notice::Dialog: {
      EXPECT_TRUE(tips->GetShownTips().empty());
      HWND dialog = Dialog();
      // The checks below need a real window, so a missing dialog ends the test here.
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(GetWindow(dialog, GW_OWNER), mainWindow);
      WCHAR caption[256] = {};
      // The size counts the terminating null, so at most 255 characters of the caption are
      // compared.
      GetWindowTextW(dialog, caption, 256);
      EXPECT_EQ(std::u16string(caption), Res(2033));
      EXPECT_EQ(Visible(dialog, u"lb_msg_title"), Res(13702));
      EXPECT_EQ(Visible(dialog, u"lb_msg_desc"), Res(13703));
      EXPECT_EQ(Visible(dialog, u"btn_ok"), Res(2249));
      EXPECT_EQ(Visible(dialog, u"btn_cancel"), Res(2024));
      // Its button runs the module's command 39: the account signs the user out.
      const size_t signOuts = Host().App().SignOuts().size();
      // The count taken just before makes the later check cover this click alone, whatever
      // sign-outs came earlier.
      ASSERT_TRUE(pt::test::UiClick(dialog, u"btn_ok"));
      Pump();
      EXPECT_EQ(Host().App().SignOuts().size(), signOuts + 1);
      EXPECT_EQ(Dialog(), nullptr);
      break;
    }
  }
}

// States 1 and 2 are the only ones that block; 5 stands for the rest. A failed query lets the send
// go on whatever state comes with it: state 2 gives the dialog when the query works and nothing
// when it fails.
INSTANTIATE_TEST_SUITE_P(
    States, SendGateTest,
    ::testing::Values(GateRow{"NotBlocked", 0, false, true, Notice::None},
                      GateRow{"BlockedWithANotice", 1, false, false, Notice::Tip},
                      GateRow{"BlockedWithADialog", 2, false, false, Notice::Dialog},
                      GateRow{"AnyOtherStateIsNoBlock", 5, false, true, Notice::None},
                      GateRow{"AFailedQueryLetsTheSendGoOn", 0, true, true, Notice::None},
                      GateRow{"AFailedQueryOutweighsItsState", 2, true, true, Notice::None}),
    [](const ::testing::TestParamInfo<GateRow>& info) { return std::string(info.param.name); });

// ---- the file-size limit ----

TEST_F(SessionServicePostingTest, AFileOverTheLimitShowsTheLimitInMegabytes) {
  // The limit is 4096 MiB: exactly 2^32 bytes, which a 32-bit size would lose.
  const LONGLONG limit = 4096 * kMiB;
  // True means "too large" here, the opposite sense of CheckSendAllowedOrAlert, where true lets
  // the send go on.
  EXPECT_FALSE(service->CheckFileSizeLimit(0));
  EXPECT_FALSE(service->CheckFileSizeLimit(limit)) << "as large as the limit";
  EXPECT_TRUE(tips->GetShownTips().empty());
  // One byte over is enough. Cut to 32 bits, limit + 1 would become 1 and pass as a tiny file.
  EXPECT_TRUE(service->CheckFileSizeLimit(limit + 1));
  // The number is the limit divided by 1048576, so 4294967296 bytes read as 4096. The sentence is
  // written out rather than read through Res, so the inserted number is checked too.
  ExpectNoticeTip(u"Files larger than 4096 MB can't be sent.");
}

class NoFileLimitTest : public PostingFixture {
 protected:
  // Zero means that there is no limit, not a limit of zero bytes.
  void EditMessenger(Json::Value& messenger) override { messenger["maxFileSize"] = 0; }
};

TEST_F(NoFileLimitTest, WithoutALimitNoFileIsTooLarge) {
  // One byte is the smallest size that would exceed a limit of 0 taken literally; the largest
  // possible size follows as the other end.
  EXPECT_FALSE(service->CheckFileSizeLimit(1));
  EXPECT_FALSE(service->CheckFileSizeLimit(INT64_MAX));
  EXPECT_TRUE(tips->GetShownTips().empty());
}

// ---- the messenger's mode ----

struct ModeRow {
  const char* name;
  int featureSwitch;
  int mode;
  bool expected;
};

void PrintTo(const ModeRow& row, std::ostream* os) { *os << row.name; }

class MessengerModeTest : public PostingFixture, public ::testing::WithParamInterface<ModeRow> {
 protected:
  void EditMessenger(Json::Value& messenger) override {
    // Indexing a Json::Value object creates a member that is absent, so this works whether or not
    // the shared data already has the switch.
    messenger["values"]["FeatureSwitch"] = GetParam().featureSwitch;
    messenger["mode"] = GetParam().mode;
  }
};

// Both conditions are needed. Mode 1 with the switch at 0 is false, and with the switch at 1 the
// modes 0 and 2 are false too.
TEST_P(MessengerModeTest, ModeOneNeedsTheFeatureSwitch) {
  EXPECT_EQ(service->IsMessengerModeOne(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, MessengerModeTest,
                         ::testing::Values(ModeRow{"SwitchOnModeOne", 1, 1, true},
                                           ModeRow{"SwitchOffModeOne", 0, 1, false},
                                           ModeRow{"SwitchOnModeTwo", 1, 2, false},
                                           ModeRow{"SwitchOnModeZero", 1, 0, false}),
                         [](const ::testing::TestParamInfo<ModeRow>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
