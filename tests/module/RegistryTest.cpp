// The manager registry and the accessor family, driven as the module class drives them:
// created, given the app module at Init, told that the module comes up and goes down, and
// deleted.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "chat/services/ChatSessionService.h"
#include "mainframe/MainFrameController.h"
#include "mainframe/home/HomeUpcomingMeetingDataModel.h"
#include "mainframe/menus/MainMenuController.h"
#include "mainframe/menus/PTMenuController.h"
#include "chat/services/ChatDataManager.h"
#include "module/IPTUIControllerManager.h"
#include "module/IPTUIDataModelManager.h"
#include "module/ModuleAccessors.h"
#include "module/ptui_plugin_manager.h"
#include "phone/ptui_sipcall_plugin_manager.h"
#include "support/module/PluginManagerTestApi.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/PTUIManager.h"
#include "search/SearchWindowController.h"
#include "testing/Desktop.h"
#include "vadorar/MessageQueue.h"

namespace {

using ptui_test::FakeAppAPI;

class ModuleUpDownRecorder : public INotifcationHandler {
 public:
  ModuleUpDownRecorder() { RegisterNotifications(); }
  void RegisterNotifications() override {
    for (UINT id = kNotifyModuleInit1; id <= kNotifyModuleUninit3; ++id)
      CNotificationCenter::GetInstance()->AddHandler(id, this);
  }
  void OnNotify(UINT id, WPARAM v1, LPARAM v2) override {
    ids.push_back(id);
    // Handlers of the up notifications rely on the app module being set, those of the down
    // notifications on it still being set.
    appSeen.push_back(GetPTAppAPI() != nullptr);
    EXPECT_EQ(0u, v1);
    EXPECT_EQ(0, v2);
  }
  std::vector<UINT> ids;
  std::vector<bool> appSeen;
};

// The registry in the state the module class gives it: created after the hub opened, and
// deleted before the hub closes, whatever an earlier test of the process left in the hub.
class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pt::testing::ResetDesktop();
    ASSERT_TRUE(CNotificationCenter::GetInstance()->CreateHubWindow(nullptr));
    ASSERT_NE(nullptr, CreatePTUIManagerIfNeeded());
  }
  void TearDown() override {
    DeletePTUIManager();
    ResetWebServiceAPI();
    VrelMQ_SetService(nullptr);
    CNotificationCenter::GetInstance()->Close();
    pt::testing::ResetDesktop();
  }
  FakeAppAPI app;
};

TEST_F(RegistryTest, CreateIfNeededKeepsThePublishedRegistry) {
  IPTUIManager* first = GetPTUIManager();
  EXPECT_EQ(first, CreatePTUIManagerIfNeeded());
}

TEST_F(RegistryTest, BeforeInitTheManagersAnswerButTheBackendDoesNot) {
  ptui_test::FakeMessenger messenger;
  ptui_test::FakeUserProfile profile(u"u1");
  app.messenger = &messenger;
  app.profile = &profile;

  // The app module is known only from Init on.
  EXPECT_EQ(nullptr, GetPTAppAPI());
  EXPECT_EQ(nullptr, GetKavoMessenger());
  EXPECT_EQ(nullptr, GetPTUserProfile());
  EXPECT_EQ(nullptr, GetMeetingItemMgr());
  EXPECT_EQ(nullptr, GetFileContentMgr());
  EXPECT_EQ(nullptr, GetPTSearchMgr());

  IPTUIManager* registry = GetPTUIManager();
  struct Row {
    const char* name;
    const void* accessor;
    const void* registry;
  };
  const Row rows[] = {
      {"controllers", GetPTUIControllerMgr(), registry->GetControllerManager()},
      {"data models", GetPTUIDataModelMgr(), registry->GetDataModelManager()},
      {"chat", GetPTUIChatManager(), registry->GetChatManager()},
      {"phone", GetPTUIPhoneManager(), registry->GetPhoneManager()},
      {"meetings", GetPTUIMeetingManager(), registry->GetMeetingManager()},
      {"contacts", GetPTUIContactsManager(), registry->GetContactsManager()},
      {"account", GetPTUIAccountManager(), registry->GetAccountManager()},
      {"outlook", GetOutlookPluginUIManager(), registry->GetOutlookPluginManager()},
      {"search", GetPTUISearchManager(), registry->GetSearchManager()},
      {"plug-ins", GetPTUIPluginManager(), registry->GetPluginManager()},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_NE(nullptr, row.accessor);
    EXPECT_EQ(row.registry, row.accessor);
  }
  EXPECT_NE(nullptr, registry->GetCallInvitationManager());
}

TEST_F(RegistryTest, InitSetsTheAppModuleAndUninitLeavesItToTheCaller) {
  ptui_test::FakeMessenger messenger;
  ptui_test::FakeUserProfile profile(u"u1");
  char meetings = 0, files = 0, search = 0;
  app.messenger = &messenger;
  app.profile = &profile;
  app.meetingItemMgr = reinterpret_cast<IMeetingItemMgr*>(&meetings);
  app.fileContentMgr = reinterpret_cast<IFileContentMgr*>(&files);
  app.searchMgr = reinterpret_cast<IPTSearchMgr*>(&search);

  GetPTUIManager()->SetPTAppAPI(&app);
  EXPECT_EQ(&app, GetPTAppAPI());
  EXPECT_EQ(&messenger, GetKavoMessenger());
  EXPECT_EQ(&profile, GetPTUserProfile());
  EXPECT_EQ(app.meetingItemMgr, GetMeetingItemMgr());
  EXPECT_EQ(app.fileContentMgr, GetFileContentMgr());
  EXPECT_EQ(app.searchMgr, GetPTSearchMgr());

  // A missing link in the middle of a chain answers null.
  app.messenger = nullptr;
  EXPECT_EQ(nullptr, GetBuddyFromMessenger(u"b@x"));
  app.profile = nullptr;
  Vrel::CStringW id(u"stale");
  GetCurrentUserId(id);
  EXPECT_TRUE(id.IsEmpty());

  GetPTUIManager()->SetPTAppAPI(nullptr);
  EXPECT_EQ(nullptr, GetPTAppAPI());
  EXPECT_NE(nullptr, GetPTUIChatManager());
}

TEST_F(RegistryTest, UserIdAndBuddyLookupGoThroughTheAppModule) {
  ptui_test::FakeMessenger messenger;
  ptui_test::FakeBuddy buddy(u"b@x");
  ptui_test::FakeUserProfile profile(u"u-42");
  messenger.buddy = &buddy;
  app.messenger = &messenger;
  app.profile = &profile;
  GetPTUIManager()->SetPTAppAPI(&app);

  Vrel::CStringW id;
  GetCurrentUserId(id);
  EXPECT_EQ(Vrel::CStringW(u"u-42"), id);

  EXPECT_EQ(&buddy, GetBuddyFromMessenger(u"b@x"));
  ASSERT_EQ(1u, messenger.lookups.size());
  EXPECT_EQ(u"b@x", messenger.lookups[0].jid);
  EXPECT_EQ(0, messenger.lookups[0].flag);
  EXPECT_EQ(0, messenger.lookups[0].includeNonContacts);
}

TEST_F(RegistryTest, SubObjectsOfUnbuiltSubsystemsAnswerNull) {
  struct Row {
    const char* name;
    const void* object;
  };
  const Row rows[] = {
      {"meeting schedule", GetMeetingScheduleUIManager()},
      {"record control", GetRecordControlUIManager()},
      {"sip-call plug-in", GetSipcallPluginManager()},
      {"main menu before the menu exists", GetMainMenuController()},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(nullptr, row.object);
  }
  // The meeting manager makes its control and list managers.
  EXPECT_NE(GetMeetingControlUIManager(), nullptr);
  EXPECT_NE(GetMeetingListUIManager(), nullptr);
  // Without a plug-in controller the forwarding has nothing to reach.
  GetPTUIPluginManager()->ForwardInitModuleEx(1, 2, 3, 4);

  // The account manager brings its device-list manager with it, and the chat manager its
  // session service, which the checked accessor hands out as the service class.
  EXPECT_NE(GetDeviceListManager(), nullptr);
  ISessionService* sessions = GetSessionService();
  ASSERT_NE(sessions, nullptr);
  EXPECT_EQ(GetChatSessionService(), sessions);
  EXPECT_NE(GetPTUIChatDataManager(), nullptr);
  EXPECT_EQ(GetChatDataManager(), GetPTUIChatDataManager());
}

namespace {

class RecordingSipcallPluginManager : public ptui_sipcall_plugin_manager {
 public:
  explicit RecordingSipcallPluginManager(std::vector<std::vector<WPARAM>>& calls)
      : m_calls(calls) {}
  void OnBuddyChanged(const WCHAR*) override {}
  void OnBuddySearchResult(const WCHAR*, int) override {}
  void OnPhoneSearchResult(const WCHAR*, int) override {}
  void InitModuleEx(WPARAM a, WPARAM b, WPARAM c, WPARAM d) override {
    m_calls.push_back({a, b, c, d});
  }
  std::u16string GetActiveCallId() override { return u""; }
  bool TransferCall(const tagCallTransferRequest&) override { return false; }

 private:
  std::vector<std::vector<WPARAM>>& m_calls;
};

}  // namespace

TEST_F(RegistryTest, ForwardInitModuleExReachesTheSipcallPluginManagerOnlyWhileItExists) {
  std::vector<std::vector<WPARAM>> calls;
  ptui_plugin_manager* plugins = GetPTUIPluginManager();
  ASSERT_NE(nullptr, plugins);
  auto* sipcall = new RecordingSipcallPluginManager(calls);
  ASSERT_EQ(nullptr, PluginManagerTestApi::ReplaceSipcallPluginManager(plugins, sipcall));
  EXPECT_EQ(sipcall, GetSipcallPluginManager());
  plugins->ForwardInitModuleEx(1, 2, 3, 4);
  plugins->ForwardInitModuleEx(static_cast<WPARAM>(-1), 0, 0, 9);
  const std::vector<std::vector<WPARAM>> want = {{1, 2, 3, 4}, {static_cast<WPARAM>(-1), 0, 0, 9}};
  EXPECT_EQ(want, calls) << "the four values, unchanged and in order";

  ASSERT_EQ(sipcall, PluginManagerTestApi::ReplaceSipcallPluginManager(plugins, nullptr));
  delete sipcall;
  plugins->ForwardInitModuleEx(5, 6, 7, 8);
  EXPECT_EQ(want, calls);
}

TEST_F(RegistryTest, RootControllersAndTheMainMenu) {
  IPTUIControllerManager* controllers = GetPTUIControllerMgr();
  ASSERT_NE(nullptr, controllers);
  struct Row {
    const char* name;
    CPTUIControllerBase* controller;
    UINT id;
  };
  const Row rows[] = {
      {"main frame", controllers->GetMainFrameController(), 1},
      {"menus", controllers->GetPTMenuController(), 10821},
      {"search window", controllers->GetSearchWindowController(), 10832},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_NE(nullptr, row.controller);
    EXPECT_EQ(row.id, row.controller->GetControllerId());
    EXPECT_EQ(nullptr, row.controller->GetOwner());
  }
  EXPECT_EQ(controllers->GetMainFrameController(), GetMainFrameController());
  EXPECT_EQ(controllers->GetPTMenuController(), GetPTMenuController());

  CPTUIControllerBase* menu = GetPTMenuController()->GetOrCreateChildController(10823);
  ASSERT_NE(nullptr, menu);
  EXPECT_EQ(menu, GetPTMenuController()->GetOrCreateChildController(10823));
  EXPECT_EQ(menu, GetMainMenuController());
  EXPECT_EQ(GetPTMenuController(), menu->GetOwner());
  EXPECT_EQ(nullptr, GetPTMenuController()->GetOrCreateChildController(4711));
}

TEST_F(RegistryTest, MainWindowQueriesBeforeTheMainWindowExists) {
  EXPECT_EQ(nullptr, GetMainFrameHwnd());
  EXPECT_EQ(-1, GetMainFrameScaleFactor());
}

TEST_F(RegistryTest, DataModels) {
  IPTUIDataModelManager* models = GetPTUIDataModelMgr();
  ASSERT_NE(nullptr, models);
  EXPECT_EQ(nullptr, models->GetReservedDataModel());
  EXPECT_NE(nullptr, GetMainFrameDataModel());
  EXPECT_NE(nullptr, GetMeetingOptionDataModel());
  EXPECT_NE(nullptr, GetShareOptionDataModel());

  // The face, not the object's start: a caller holding the face must not see the model base.
  IPTHomeUpcomingMeetingDataModel* face = GetHomeUpcomingMeetingDataModel();
  ASSERT_NE(nullptr, face);
  auto* model = dynamic_cast<CHomeUpcomingMeetingDataModel*>(face);
  ASSERT_NE(nullptr, model);
  EXPECT_NE(static_cast<const void*>(model), static_cast<const void*>(face));
  EXPECT_EQ(static_cast<IPTHomeUpcomingMeetingDataModel*>(model), face);
}

TEST_F(RegistryTest, UpAndDownAreEachSentOncePerRound) {
  ModuleUpDownRecorder recorder;
  IPTUIManager* registry = GetPTUIManager();

  registry->OnModuleUninit();  // never up: nothing to tell
  registry->SetPTAppAPI(&app);
  EXPECT_EQ(1, registry->OnModuleInit());
  EXPECT_EQ(1, registry->OnModuleInit());
  registry->OnModuleUninit();
  registry->OnModuleUninit();
  registry->SetPTAppAPI(nullptr);

  const std::vector<UINT> expected = {287, 288, 289, 290, 291, 292};
  EXPECT_EQ(expected, recorder.ids);
  EXPECT_EQ(std::vector<bool>(6, true), recorder.appSeen);

  // A new round after the module went down is told again.
  recorder.ids.clear();
  registry->OnModuleInit();
  registry->OnModuleUninit();
  EXPECT_EQ(expected, recorder.ids);
}

TEST(RegistryLifetimeTest, WithoutARegistryEveryAccessorAnswersNull) {
  ASSERT_NE(nullptr, CreatePTUIManagerIfNeeded());
  DeletePTUIManager();
  EXPECT_EQ(nullptr, GetPTUIManager());
  EXPECT_EQ(nullptr, GetPTAppAPI());
  EXPECT_EQ(nullptr, GetPTUIChatManager());
  EXPECT_EQ(nullptr, GetPTUIControllerMgr());
  EXPECT_EQ(nullptr, GetMainFrameController());
  EXPECT_EQ(nullptr, GetHomeUpcomingMeetingDataModel());
  EXPECT_EQ(nullptr, GetSipcallPluginManager());
  EXPECT_EQ(nullptr, GetMainMenuController());
  EXPECT_EQ(nullptr, GetMainFrameHwnd());
  EXPECT_EQ(-1, GetMainFrameScaleFactor());
  Vrel::CStringW id(u"stale");
  GetCurrentUserId(id);
  EXPECT_TRUE(id.IsEmpty());
}

// The web service: keys go to the request in ascending order whatever order the caller
// built the map in, and the request is handed back to be sent.
class WebServiceTest : public RegistryTest {
 protected:
  void SetUp() override {
    RegistryTest::SetUp();
    service.modules.push_back(&web);
    VrelMQ_SetService(&service);
  }
  ptui_test::FakeMessageQueueService service;
  ptui_test::RecordingWebService web;
};

TEST_F(WebServiceTest, ParametersInAscendingKeyOrder) {
  std::map<int, Vrel::CStringW> params;
  params[3] = u"three";
  params[1] = u"one";
  EXPECT_EQ(1, SendWebServiceRequest(1, 5, 87, 112, params));
  const std::vector<std::string> expected = {"create", "header 1 5 87 112", "param 1 one",
                                             "param 3 three", "send request 0"};
  EXPECT_EQ(expected, web.log);
}

TEST_F(WebServiceTest, SimpleRequestHasTheFixedHeaderAndNoParameters) {
  EXPECT_EQ(1, SendWebServiceRequestSimple(7, 9));
  const std::vector<std::string> expected = {"create", "header 7 9 87 112", "send request 0"};
  EXPECT_EQ(expected, web.log);
}

TEST_F(WebServiceTest, MissingLinksAnswerZero) {
  web.makesRequests = false;
  EXPECT_EQ(0, SendWebServiceRequestSimple(1, 1));
  EXPECT_EQ(std::vector<std::string>{"create"}, web.log);

  web.hasFactory = false;
  EXPECT_EQ(0, SendWebServiceRequestSimple(1, 1));

  ResetWebServiceAPI();
  service.modules.clear();
  EXPECT_EQ(nullptr, GetWebServiceAPI());
  EXPECT_EQ(0, SendWebServiceRequestSimple(1, 1));
  VrelMQ_SetService(nullptr);
  EXPECT_EQ(0, SendWebServiceRequestSimple(1, 1));
}

TEST_F(WebServiceTest, TheApiIsLookedUpUntilFoundAndThenKept) {
  service.modules.clear();
  EXPECT_EQ(0, SendWebServiceRequestSimple(1, 1));
  service.modules.push_back(&web);  // the web service comes up later
  EXPECT_EQ(1, SendWebServiceRequestSimple(1, 1));
  service.modules.clear();  // the cached API goes on being used
  EXPECT_EQ(1, SendWebServiceRequestSimple(1, 1));
}

}  // namespace
