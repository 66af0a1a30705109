#include "host/IMessengerBuddy.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IUserProfile.h"
#include "host/IVrelConfMgrAPI.h"
#include "host/IYLPTAppAPI.h"
#include "host/IYLWebServiceAPI.h"
#include "tests/sim/SimHostFixture.h"
#include "vadorar/MessageQueue.h"

namespace {

using ServiceContentTest = SimHostTest;

TEST_F(ServiceContentTest, AnswersTheThreeModulesByIdAndNullOtherwise) {
  Vrel::IVrelMessageQueueService* service = VrelMQ_GetService();
  ASSERT_EQ(service, &host_->Service());
  EXPECT_EQ(service->QueryModule(kModuleId_PTApp), &host_->App());
  EXPECT_EQ(service->QueryModule(kModuleId_ConfApp), &host_->Conf());
  EXPECT_EQ(service->QueryModule(kModuleId_WebService), &host_->Web());
  for (const char* id :
       {"com.kavous.module.Unknown", "com.kavous.module.ptapp", "", kModuleId_PTUI}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(service->QueryModule(id), nullptr);
  }
  EXPECT_EQ(service->QueryModule(nullptr), nullptr);
}

TEST_F(ServiceContentTest, ModulesHandOutTheirFacesByClassOnly) {
  auto* service = VrelMQ_GetService();
  EXPECT_EQ(Vrel::QueryModuleClass<IYLPTAppAPI>(service, kModuleId_PTApp, kClassId_IYLPTAppAPI),
            static_cast<IYLPTAppAPI*>(&host_->App()));
  EXPECT_EQ(
      Vrel::QueryModuleClass<IVrelConfMgrAPI>(service, kModuleId_ConfApp, kClassId_IVrelConfMgrAPI),
      static_cast<IVrelConfMgrAPI*>(&host_->Conf()));
  EXPECT_EQ(Vrel::QueryModuleClass<IYLWebServiceAPI>(service, kModuleId_WebService,
                                                     kClassId_IYLWebServiceAPI),
            static_cast<IYLWebServiceAPI*>(&host_->Web()));
  // A class of another module, or none at all, is not handed out.
  EXPECT_EQ(
      Vrel::QueryModuleClass<IYLWebServiceAPI>(service, kModuleId_PTApp, kClassId_IYLWebServiceAPI),
      nullptr);
  EXPECT_EQ(host_->App().QueryClass(nullptr), nullptr);
}

TEST_F(ServiceContentTest, TheAppModuleAnswersTheMessengerOfTheDataSet) {
  auto* app = Vrel::QueryModuleClass<IYLPTAppAPI>(VrelMQ_GetService(), kModuleId_PTApp,
                                                  kClassId_IYLPTAppAPI);
  ASSERT_NE(app, nullptr);
  ns_kavo_messager::IKavoMessenger* messenger = app->GetMessenger();
  ASSERT_NE(messenger, nullptr);
  host_->Script().SetSignInState(sim::SimAppModule::kStateSignedIn);
  ns_kavo_messager::IMessengerBuddy* me = messenger->GetMyself();
  ASSERT_NE(me, nullptr);
  EXPECT_EQ(std::u16string(me->GetJid()), host_->Data().User().jid);
  EXPECT_EQ(std::u16string(me->GetEmail()), std::u16string(app->GetUserProfile()->GetEmail()));
  ns_kavo_messager::IMessengerSession* session = messenger->GetSessionById(u"alex@sim.local");
  ASSERT_NE(session, nullptr);
  EXPECT_EQ(session->GetMessageCount(), 8);  // three texts and five images
  EXPECT_EQ(session->GetUnreadCount(), 1);
  EXPECT_EQ(session->GetMessageById(u"m-2")->GetSendState(), ns_kavo_messager::MessageSend_Sent);
  EXPECT_EQ(messenger->GetBuddyWithJid(u"old@sim.local", 0, 0)->GetAccountStatus(),
            ns_kavo_messager::BuddyAccount_Disabled);
  EXPECT_EQ(messenger->GetBuddyWithJid(u"nobody@sim.local", 0, 0), nullptr);
}

// The messenger knows the user while the app module is signed in, and only then.
TEST_F(ServiceContentTest, TheMessengerKnowsTheUserOnlyWhileSignedIn) {
  auto* app = Vrel::QueryModuleClass<IYLPTAppAPI>(VrelMQ_GetService(), kModuleId_PTApp,
                                                  kClassId_IYLPTAppAPI);
  ASSERT_NE(app, nullptr);
  ns_kavo_messager::IKavoMessenger* messenger = app->GetMessenger();
  ASSERT_NE(messenger, nullptr);
  EXPECT_EQ(messenger->GetMyself(), nullptr) << "before sign-in";
  host_->Script().SetSignInState(sim::SimAppModule::kStateSignedIn);
  ns_kavo_messager::IMessengerBuddy* me = messenger->GetMyself();
  ASSERT_NE(me, nullptr);
  EXPECT_EQ(std::u16string(me->GetJid()), host_->Data().User().jid);
  host_->Script().SetSignInState(sim::SimAppModule::kStateSignedOut);
  EXPECT_EQ(messenger->GetMyself(), nullptr) << "after sign-out";
  EXPECT_NE(messenger->GetBuddyWithJid(me->GetJid(), 0, 0), nullptr)
      << "the user's buddy stays known by its JID";
}

TEST_F(ServiceContentTest, UninstallRemovesTheServiceAndAnotherServiceIsLeftAlone) {
  host_->Uninstall();
  EXPECT_EQ(VrelMQ_GetService(), nullptr);
  EXPECT_EQ(Vrel::QueryModuleClass<IYLPTAppAPI>(VrelMQ_GetService(), kModuleId_PTApp,
                                                kClassId_IYLPTAppAPI),
            nullptr);

  sim::SimServiceContent other;
  VrelMQ_SetService(&other);
  ASSERT_TRUE(host_->Install());
  host_->Uninstall();
  // Installing replaced it; uninstalling does not put it back, and never clears a
  // service that is not the host's own.
  EXPECT_EQ(VrelMQ_GetService(), nullptr);
  VrelMQ_SetService(&other);
  sim::SimHost second(host_->Data());
  second.Uninstall();
  EXPECT_EQ(VrelMQ_GetService(), &other);
  VrelMQ_SetService(nullptr);
}

}  // namespace
