// The edition's module class through the app module's sink on the simulated backend: the
// invitation request that may close the invitation window, the update text, and the
// edition notices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "module/NotificationCenter.h"
#include "module/YLPTUI.h"
#include "module/YLPTUIQel.h"
#include "sim/SinkSlot.h"
#include "sim/SinkTable.h"
#include "support/module/ModuleFixture.h"
#include "support/module/YLPTUITestApi.h"
#include "win32/Win32.h"

namespace {

// Plays backend calls into the edition's module class and checks what the class keeps and what it
// passes on to the notification hub. Host().Script() makes the call, Watcher records the hub
// notices in order of arrival, and the test API reads the kept invitation and update text. Each
// notice is also marked as sent during the backend's call or posted for later, so a Pump() comes
// before the records are compared.
constexpr UINT kShowInvitation = 72;
constexpr UINT kEditionNotices[] = {402, 403, 404};

// A hub notification and whether it was sent inside the backend's call (else it was posted
// and arrived after the call returned).
struct QelSeen {
  UINT id;
  WPARAM value1;
  LPARAM value2;
  bool insideBackendCall;
  // Takes in insideBackendCall, so a notice with the right values that is sent instead of posted
  // still fails the comparison.
  bool operator==(const QelSeen&) const = default;
  friend void PrintTo(const QelSeen& s, std::ostream* os) {
    *os << "{" << s.id << ", " << s.value1 << ", " << s.value2
        << (s.insideBackendCall ? ", sent}" : ", posted}");
  }
};

class Watcher : public INotifcationHandler {
 public:
  Watcher() {
    CNotificationCenter::GetInstance()->AddHandler(kShowInvitation, this);
    for (UINT id : kEditionNotices) CNotificationCenter::GetInstance()->AddHandler(id, this);
  }
  // One call takes the handler off all four ids. It has to happen before the object is gone, since
  // the hub was given a bare pointer.
  ~Watcher() { CNotificationCenter::GetInstance()->RemoveHandler(this); }
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override {
    // Read at the moment of delivery: a posted notice comes out of Pump(), after the backend's
    // call has returned, and gets false.
    seen.push_back({id, value1, value2, sim::InsideSinkCall()});
  }
  std::vector<QelSeen> seen;
};

class YLPTUIQelTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    // Done after the module's start, so sink calls made during it don't upset the tests that
    // compare the whole list.
    sim::SimHost::ClearSinkCalls();
  }
  static CYLPTUIQel* Edition() { return dynamic_cast<CYLPTUIQel*>(GetYLPTUI()); }
  // A window of the module's: the sign-in window, there from Init on.
  static HWND AWindow() { return FindWindowOfClass(u"TKFTEWndClass"); }
  // A value that names no window.
  static constexpr LPARAM kNoWindow = 0x7FFF0123;
};

TEST_F(YLPTUIQelTest, TheModuleClassIsTheEditionsAndTheAppModuleCallsIt) {
  ASSERT_NE(Edition(), nullptr);
  // The cast picks the sink base of the object, whose address can differ from that of the object
  // itself.
  EXPECT_EQ(Host().App().Sink(), static_cast<IYLPTAppSink*>(Edition()));
}

struct InvitationRow {
  const char* name;
  bool valueIsAWindow;
  int codeField;
  bool posts72;
  friend void PrintTo(const InvitationRow& row, std::ostream* os) { *os << row.name; }
};

class InvitationRequestTest : public YLPTUIQelTest,
                              public ::testing::WithParamInterface<InvitationRow> {};

TEST_P(InvitationRequestTest, PostsTheInvitationNoticeWhenAWindowIsGivenOrTheCodeCloses) {
  const InvitationRow& row = GetParam();
  const LPARAM value = row.valueIsAWindow ? reinterpret_cast<LPARAM>(AWindow()) : kNoWindow;
  // Guards the premise of the row: the sign-in window must be alive, and the made-up value must
  // not happen to name a window.
  ASSERT_EQ(IsWindow(reinterpret_cast<HWND>(value)) != FALSE, row.valueIsAWindow);
  Watcher watcher;
  Host().Script().InvitationRequest(value, u"Join the weekly review", 11, 22, row.codeField);
  Pump();

  const auto& kept = CYLPTUITestApi::Invitation(Edition());
  if (row.posts72) {
    // The value goes on unchanged even when it names no window: CloseCodeWithoutAWindow expects
    // {72, 0x7FFF0123, 0, posted}.
    EXPECT_EQ(watcher.seen,
              (std::vector<QelSeen>{{kShowInvitation, static_cast<WPARAM>(value), 0, false}}));
    EXPECT_EQ(kept.text, u"Join the weekly review");
    EXPECT_EQ(kept.valueA, 11);
    EXPECT_EQ(kept.valueB, 22);
    EXPECT_EQ(kept.kind, row.codeField);
  } else {
    EXPECT_TRUE(watcher.seen.empty());
    // A refused request leaves the record at its defaults, so nothing of the text or the code may
    // be stored before the decision.
    EXPECT_EQ(kept.text, u"");
    EXPECT_EQ(kept.kind, 0);
  }
  EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsFor("app.InvitationRequest"));
}

// A live window or code 99 is enough by itself, so of the four combinations just "no window, code
// 5" is refused.
INSTANTIATE_TEST_SUITE_P(
    Requests, InvitationRequestTest,
    ::testing::Values(InvitationRow{"CloseCodeWithoutAWindow", false, 99, true},
                      InvitationRow{"CloseCodeWithAWindow", true, 99, true},
                      InvitationRow{"OtherCodeWithAWindow", true, 5, true},
                      InvitationRow{"OtherCodeWithoutAWindow", false, 5, false}),
    [](const ::testing::TestParamInfo<InvitationRow>& info) {
      return std::string(info.param.name);
    });

TEST_F(YLPTUIQelTest, RequestsWithoutDataOfCodeZeroOrElevenDoNothing) {
  Watcher watcher;
  // A live window is passed on purpose: with an invitation it would be enough for the notice, so
  // here it must be the request itself that is ignored.
  Host().Script().AppRequest(0, reinterpret_cast<LPARAM>(AWindow()));
  Host().Script().AppRequest(11, reinterpret_cast<LPARAM>(AWindow()));
  Pump();
  EXPECT_TRUE(watcher.seen.empty());
  EXPECT_EQ(CYLPTUITestApi::Invitation(Edition()).text, u"");
  // Both calls did reach the sink, so the silence above is the class's own choice.
  EXPECT_EQ(sim::SimHost::SinkCalls(), sim::SinkOpsForAll({"app.AppRequest", "app.AppRequest"}));
}

TEST_F(YLPTUIQelTest, AnInvitationRequestReplacesTheKeptRecord) {
  // Both requests come in before the pump, so the second overwrites the record while the first
  // one's notice is still waiting.
  Host().Script().InvitationRequest(kNoWindow, u"first", 1, 2, 99);
  Host().Script().InvitationRequest(kNoWindow, u"second", 3, 4, 99);
  Pump();
  const auto& kept = CYLPTUITestApi::Invitation(Edition());
  EXPECT_EQ(kept.text, u"second");
  EXPECT_EQ(kept.valueA, 3);
  EXPECT_EQ(kept.valueB, 4);
}

TEST_F(YLPTUIQelTest, TheUpdateTextIsKept) {
  Host().Script().UpdateText(u"Version 5.6 is ready");
  Pump();
  EXPECT_EQ(CYLPTUITestApi::GetUpdateText(*Edition()), u"Version 5.6 is ready");
}

TEST_F(YLPTUIQelTest, EditionNoticesAreSentWithTheirValues) {
  Watcher watcher;
  Host().Script().EditionNotice(7, 8);
  Host().Script().EditionNoticeA(9);
  Host().Script().EditionNoticeB(-1);
  Pump();
  // Notice 402 carries two values; 403 and 404 put their single value second and leave the first
  // 0. The -1 has to arrive sign-extended to the full width of LPARAM.
  EXPECT_EQ(watcher.seen,
            (std::vector<QelSeen>{
                {402, 7, 8, true}, {403, 0, 9, true}, {404, 0, static_cast<LPARAM>(-1), true}}));
}

}  // namespace
