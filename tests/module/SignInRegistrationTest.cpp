// The sign-in result through the simulated backend: which of the module's callback faces it
// hands to the backend, the notifications around it, the global state event, and the
// module's destruction taking every face back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/IPTUIAccountManager.h"
#include "host/AsynReadGroupMemberUICallback.h"
#include "host/IKavoMessengerUI.h"
#include "host/SearchMgrUICallBack.h"
#include "host/ThreadDataUI.h"
#include "module/ModuleAccessors.h"
#include "module/PTUIManager.h"
#include "module/YLPTUI.h"
#include "sim/SinkTable.h"
#include "sim/UiPoster.h"
#include "support/module/GlobalStateEvent.h"
#include "support/module/HubRecorder.h"
#include "support/module/ModuleFixture.h"
#include "support/module/PTUIManagerTestApi.h"
#include "win32/Win32.h"

namespace {

using ns_kavo_messager::AsynReadGroupMemberUICallback;
using ns_kavo_messager::IKavoMessengerUI;
using ns_kavo_messager::SearchMgrUICallBack;
using ns_kavo_messager::ThreadDataUI;

using pt::test::kGlobalEventName;

constexpr WCHAR kGroup[] = u"design-team@groups.sim.local";

// The four faces the backend holds for the module after a sign-in.
struct Faces {
  IKavoMessengerUI* messenger = nullptr;
  ThreadDataUI* threads = nullptr;
  SearchMgrUICallBack* search = nullptr;
  AsynReadGroupMemberUICallback* groups = nullptr;
  bool operator==(const Faces&) const = default;
  friend void PrintTo(const Faces& f, std::ostream* os) {
    *os << "{messenger " << f.messenger << ", threads " << f.threads << ", search " << f.search
        << ", groups " << f.groups << "}";
  }
};

class SignInRegistrationTest : public pt::test::ModuleFixture {
 protected:
  Faces Registered() {
    return {Host().Messenger().Sink(), Host().Messenger().Threads().Callback(),
            Host().App().SearchMgr().Callback(), Host().App().GroupMembers().Callback()};
  }
  static Faces ModuleFaces() {
    CYLPTUI* ui = GetYLPTUI();
    return {ui, ui, ui, ui};
  }
  // The global state event, opened by name as another process of the client would.
  static HANDLE OpenGlobalEvent() { return OpenEventW(EVENT_ALL_ACCESS, FALSE, kGlobalEventName); }
  static bool IsSet(HANDLE event) { return WaitForSingleObject(event, 0) == WAIT_OBJECT_0; }
};

TEST_F(SignInRegistrationTest, ASuccessfulSignInHandsOutEveryFaceAndTheBackendReachesThem) {
  EXPECT_EQ(Registered(), Faces{}) << "nothing is registered before the sign-in";
  pt::test::HubRecorder recorder({294, 2, 295});
  Host().Script().SignIn(0);
  Pump();
  EXPECT_EQ(recorder.Events(),
            (std::vector<pt::test::HubEvent>{{294, 0, 0}, {2, 0, 0}, {295, 0, 0}}));
  EXPECT_EQ(Registered(), ModuleFaces());

  // Each object's answers reach the module's face on the next pump.
  sim::SimHost::ClearSinkCalls();
  EXPECT_TRUE(Host().App().SearchMgr().SearchBuddies(u"q1", u"alex"));
  EXPECT_GT(Host().App().GroupMembers().ReadMembers(kGroup), 0);
  EXPECT_GT(Host().Messenger().Threads().SyncComments(kGroup, u"m-4"), 0);
  Pump();
  EXPECT_EQ(
      sim::SimHost::SinkCalls(),
      sim::SinkOpsForAll({"search.SearchBuddies", "groups.ReadMembers", "threads.SyncComments"}));
}

TEST_F(SignInRegistrationTest, AFailedSignInSendsItsNotificationsButHandsOutNoFace) {
  pt::test::HubRecorder recorder({294, 2, 295});
  Host().Script().SignIn(5);
  Pump();
  EXPECT_EQ(recorder.Events(),
            (std::vector<pt::test::HubEvent>{{294, 5, 0}, {2, 5, 0}, {295, 5, 0}}));
  EXPECT_EQ(Registered(), Faces{});
  // A later successful one does.
  Host().Script().SignIn(0);
  Pump();
  EXPECT_EQ(Registered(), ModuleFaces());
}

TEST_F(SignInRegistrationTest, WithoutAnAccountManagerTheFacesAreHandedOutButNothingIsSent) {
  auto* registry = static_cast<CPTUIManager*>(GetPTUIManager());
  ASSERT_NE(registry, nullptr);
  std::unique_ptr<IPTUIAccountManager> account =
      PTUIManagerTestApi::ReplaceAccountManager(registry, nullptr);
  GetYLPTUI()->CacheManagers();
  ASSERT_EQ(GetYLPTUI()->GetAccountManager(), nullptr);

  pt::test::HubRecorder recorder({294, 2, 295});
  Host().Script().SignIn(0);
  Pump();
  EXPECT_TRUE(recorder.Events().empty());
  EXPECT_EQ(Registered(), ModuleFaces());

  PTUIManagerTestApi::ReplaceAccountManager(registry, std::move(account));
  GetYLPTUI()->CacheManagers();
}

struct SignInResultRow {
  const char* name;
  int result;
  bool accountManager;
  friend void PrintTo(const SignInResultRow& row, std::ostream* os) { *os << row.name; }
};

class SignInEventResetTest : public SignInRegistrationTest,
                             public ::testing::WithParamInterface<SignInResultRow> {};

// Whatever the result, the global state event is reset once the result has been handled.
TEST_P(SignInEventResetTest, TheResultResetsTheGlobalEvent) {
  const SignInResultRow& row = GetParam();
  auto* registry = static_cast<CPTUIManager*>(GetPTUIManager());
  std::unique_ptr<IPTUIAccountManager> account;
  if (!row.accountManager) {
    account = PTUIManagerTestApi::ReplaceAccountManager(registry, nullptr);
    GetYLPTUI()->CacheManagers();
  }
  HANDLE event = OpenGlobalEvent();
  ASSERT_NE(event, nullptr);
  ASSERT_TRUE(SetEvent(event));
  Host().Script().SignIn(row.result);
  EXPECT_TRUE(IsSet(event)) << "reset before the result arrived";
  Pump();
  EXPECT_FALSE(IsSet(event));
  CloseHandle(event);
  if (account) {
    PTUIManagerTestApi::ReplaceAccountManager(registry, std::move(account));
    GetYLPTUI()->CacheManagers();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Results, SignInEventResetTest,
    ::testing::Values(SignInResultRow{"SignedIn", 0, true}, SignInResultRow{"Refused", 5, true},
                      SignInResultRow{"NegativeCode", -1, true},
                      SignInResultRow{"SignedInWithoutAccountManager", 0, false},
                      SignInResultRow{"RefusedWithoutAccountManager", 5, false}),
    [](const ::testing::TestParamInfo<SignInResultRow>& info) {
      return std::string(info.param.name);
    });

TEST_F(SignInRegistrationTest, TheModulesDestructionTakesEveryFaceBack) {
  Host().Script().SignIn(0);
  Pump();
  ASSERT_EQ(Registered(), ModuleFaces());
  // Answers on their way while the module goes: delivered before it unregisters, or
  // dropped after; never made on a face taken back (the fixture checks).
  EXPECT_TRUE(Host().App().SearchMgr().SearchBuddies(u"late", u"bo"));
  EXPECT_GT(Host().App().GroupMembers().ReadMembers(kGroup), 0);
  EXPECT_GT(Host().Messenger().Threads().SyncThreads(kGroup), 0);
  StopModule();
  EXPECT_EQ(Registered(), Faces{});
  EXPECT_EQ(Host().App().Sink(), nullptr);
  Pump();

  // With nobody registered a request answers nobody.
  const size_t pending = sim::UiPoster::PendingCount();
  EXPECT_TRUE(Host().App().SearchMgr().SearchBuddies(u"after", u"bo"));
  EXPECT_GT(Host().Messenger().Threads().SyncComments(kGroup, u"m-4"), 0);
  EXPECT_EQ(sim::UiPoster::PendingCount(), pending);
}

}  // namespace
