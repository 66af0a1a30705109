// The module through the host's entry points, on the simulated backend.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "host/IYLPTAppSink.h"
#include "host/MessengerRecords.h"
#include "module/MethodInvokeManager.h"
#include "module/ModuleEntry.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "notifications/NotifyIconMgr.h"
#include "skarn/LoadResString.h"
#include "skarn/Skarn.h"
#include "support/module/HubRecorder.h"
#include "support/module/ModuleFixture.h"
#include "testing/Process.h"
#include "testing/Shell.h"
#include "testing/Trust.h"
#include "vadorar/AppContext.h"
#include "vadorar/ModuleMessages.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "support/platform/BuildPaths.h"

namespace fs = std::filesystem;

namespace {

// Follows the module from InitModule to TermModule and checks what each stage leaves in the host,
// the shell and the windows. The fixtures differ in when the module starts: some start it before
// the test body, some leave that to the test, and some set the command line first. Events are
// caused through Host().Script() and mostly take effect on the next Pump. HubRecorder lists the
// notification ids in the order they arrive, so it has to exist before the step it watches.
constexpr WCHAR kAppId[] = u"Ostrel.Ostrel Meetings";
constexpr WCHAR kSignInClass[] = u"TKFTEWndClass";

// A buddy of the sample data who is not the user.
std::u16string FirstBuddy(sim::SimHost& host) {
  for (const auto& buddy : host.Data().Messenger().buddies)
    if (!buddy.self) return buddy.jid;
  // Reached when the list holds nobody but the user; the tests below count on a real buddy.
  return {};
}

// ---- loading the resource library ---------------------------------------------------

class InitModuleTest : public pt::test::ModuleFixture {
 protected:
  // The tests call InitModule themselves, after they have prepared the library's folder.
  bool StartsModule() const override { return false; }
  // The executable's folder becomes a folder of the test's own with a copy of the library.
  fs::path CopyLibrary(bool withSignature) {
    fs::path folder = fs::path(pt::DataRoot()) / "host";
    fs::create_directories(folder);
    // Overwriting gives each row an unchanged library again, whatever the row before did to its
    // copy.
    fs::copy_file(fs::path(pt::test::BinDir()) / "kWinRes.dll", folder / "kWinRes.dll",
                  fs::copy_options::overwrite_existing);
    if (withSignature)
      fs::copy_file(fs::path(pt::test::BinDir()) / "kWinRes.dll.p7s", folder / "kWinRes.dll.p7s",
                    fs::copy_options::overwrite_existing);
    pt::testing::SetExecutablePath((folder / "ptui-host").string());
    return folder / "kWinRes.dll";
  }
};

TEST_F(InitModuleTest, RefusedResourceLibrariesGiveNoModule) {
  struct Row {
    const char* name;
    bool signature;
    bool tamper;
    bool otherPublisher;
  };
  // CopyLibrary does not delete a signature that an earlier call copied, so the unsigned row has
  // to stay ahead of the row that copies one.
  const Row rows[] = {
      {"unsigned", false, false, false},
      {"tampered", true, true, false},
      {"another publisher", false, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    fs::path library = CopyLibrary(row.signature);
    if (row.tamper) {
      // Opening for both reading and writing keeps the content, so one byte at offset 64 changes
      // and the size stays. The stream closes with this block, which writes the byte out before
      // InitModule reads the file.
      std::fstream f(library, std::ios::in | std::ios::out | std::ios::binary);
      f.seekp(64);
      f.put('\x33');
    }
    if (row.otherPublisher) {
      auto root = pt::testing::MakeRootCert({"Other Root", "", ""});
      auto leaf = pt::testing::MakeLeafCert({"Other Publisher", "", ""}, root);
      // The other root is accepted as a root here, so that the refusal has to come from the
      // publisher and not from a broken certificate chain.
      ASSERT_TRUE(pt::testing::TrustRoot(pt::DataRoot(), root, "other-root.pem"));
      ASSERT_TRUE(pt::testing::SignFile(library.string(), leaf, {&root}));
    }
    // Cleared so that the error read below comes from InitModule and not from the copying or the
    // previous row.
    SetLastError(0);
    EXPECT_EQ(InitModule(), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_IMAGE_HASH));
    EXPECT_EQ(TermModule(nullptr), -1);
  }
}

TEST_F(InitModuleTest, SignedLibraryGivesTheModuleObject) {
  CopyLibrary(true);
  Vrel::IVrelMessageQueueClient* module = InitModule();
  ASSERT_NE(module, nullptr);
  EXPECT_STREQ(module->GetModuleId(), "com.Yalder.module.PTUI");
  // Casts across from one interface to another, which works only if the same object implements
  // both.
  EXPECT_NE(dynamic_cast<Vrel::IYLUIProvider*>(module), nullptr);
  // The same answer as for a null module above, so -1 does not signal a failed shutdown.
  EXPECT_EQ(TermModule(module), -1);
}

// ---- start-up ---------------------------------------------------------------------

class ModuleInitTest : public pt::test::ModuleFixture {};

TEST_F(ModuleInitTest, InitConnectsTheBackendsAndBuildsTheStartUpState) {
  CYLPTUI* ui = GetYLPTUI();
  ASSERT_NE(ui, nullptr);
  // The cast gives the address of the sink base within the object, which is the pointer the host
  // holds.
  EXPECT_EQ(Host().App().Sink(), static_cast<IYLPTAppSink*>(ui));
  EXPECT_EQ(Host().Conf().DeviceUI(), static_cast<IVrelDeviceUIAPI*>(ui));
  // The filter is in the host's loop: taking it out succeeds once.
  EXPECT_TRUE(Host().MessageLoop()->RemoveMessageFilter(ui));
  // The second removal fails, so the filter had been added just once.
  EXPECT_FALSE(Host().MessageLoop()->RemoveMessageFilter(ui));
  // Put back so that the shutdown finds the loop as start-up left it.
  Host().MessageLoop()->AddMessageFilter(ui);

  ASSERT_NE(ui->GetTrayIcon(), nullptr);
  EXPECT_EQ(ui->GetTrayIcon()->GetCurrentIcon(), 4014u);
  auto icons = pt::testing::NotifyIcons();
  ASSERT_EQ(icons.size(), 1u);
  // The tip is compared with the loaded string and not with a literal, so the check holds in any
  // interface language.
  EXPECT_EQ(icons[0].tip, std::u16string(pt::WideView(Skarn::LoadResStringEx(12000, -1))));

  HWND signIn = FindWindowOfClass(kSignInClass);
  EXPECT_TRUE(IsWindow(signIn));
  // Start-up makes the sign-in window but does not show it yet.
  EXPECT_FALSE(IsWindowVisible(signIn));

  auto list = pt::testing::FindJumpList(kAppId);
  ASSERT_TRUE(list.has_value());
  ASSERT_EQ(list->userTasks.size(), 1u);
  EXPECT_EQ(list->userTasks[0].arguments, u"--initparam=exit");
  // A negative icon index names a resource id in the shell's convention: -4013 stands for resource
  // 4013.
  EXPECT_EQ(list->userTasks[0].iconIndex, -4013);
  // The process must carry the same id as the jump list, or the taskbar would not match the list
  // to its windows.
  EXPECT_EQ(pt::testing::AppUserModelId(), kAppId);
}

class ModuleLanguageTest : public pt::test::ModuleFixture {
 protected:
  bool StartsModule() const override { return false; }
};

TEST_F(ModuleLanguageTest, StoredAndUserLanguages) {
  struct Row {
    const char* name;
    int stored;
    LANGID user;
    LCID expected;
  };
  // A stored language goes ahead of the user's: 1041 is not offered and gives English, not the
  // user's 2052. With nothing stored, 1028 is mapped to 3076.
  const Row rows[] = {
      {"stored language not offered", 1041, 2052, 1033},
      {"Chinese (Taiwan) user", 0, 1028, 3076},
      {"stored simplified Chinese", 2052, 1033, 2052},
  };
  // Filled by the first row and compared in the last. Without an English row before the simplified
  // Chinese one, the comparison would be with an empty string and prove nothing.
  std::u16string english;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // 0 stands for no stored language; the property is then removed, as the row before may have
    // left one.
    if (row.stored)
      Vrel::GetAppContext()->SetIntProperty(u"com.kavo.client.langid", row.stored, u"OstrelChat");
    else Vrel::GetAppContext()->RemoveProperty(u"com.kavo.client.langid", u"OstrelChat");
    pt::testing::SetUserDefaultUILanguage(row.user);
    ASSERT_TRUE(StartModule());
    EXPECT_EQ(GetYLPTUI()->GetLanguageId(), row.expected);
    EXPECT_EQ(Host().App().Language(),
              std::u16string(pt::WideView(Skarn::GetLanguageSID(row.expected))));
    // The language's table is loaded: string 12000 has a simplified Chinese text.
    std::u16string text(pt::WideView(Skarn::LoadResStringEx(12000, -1)));
    if (row.expected == 1033) english = text;
    if (row.expected == 2052) {
      EXPECT_NE(text, english);
    }
    // Each row needs a fresh start, because the language is chosen while the module starts.
    StopModule();
  }
}

class CrashDumpActionTest : public pt::test::ModuleFixture {
 protected:
  // The action must be on the command line before the module is built, as start-up decides by it
  // what to create.
  void BeforeInitModule() override {
    pt::testing::SetCommandLine(u"ptui-host.exe --action=uploadCrashDump");
  }
};

TEST_F(CrashDumpActionTest, BackendsAndRegistryButNoTrayWindowOrJumpList) {
  // 287 to 289 went out during SetUp; the registry is live.
  EXPECT_NE(GetYLPTUI()->GetAppAPI(), nullptr);
  EXPECT_EQ(GetYLPTUI()->GetTrayIcon(), nullptr);
  EXPECT_TRUE(pt::testing::NotifyIcons().empty());
  EXPECT_EQ(FindWindowOfClass(kSignInClass), nullptr);
  EXPECT_FALSE(pt::testing::FindJumpList(kAppId).has_value());
}

class OtherActionTest : public pt::test::ModuleFixture {
 protected:
  void BeforeInitModule() override {
    pt::testing::SetCommandLine(u"ptui-host.exe --action=other");
    // A list left by an earlier run: a client started with an action leaves it alone.
    BuildEarlierJumpList();
  }
  static void BuildEarlierJumpList();
};

TEST_F(OtherActionTest, NoJumpListIsBuiltOrDeleted) {
  auto list = pt::testing::FindJumpList(kAppId);
  ASSERT_TRUE(list.has_value());
  // The earlier list was committed without tasks, while a normal start-up builds one task; an
  // empty list therefore shows that it was not rebuilt.
  EXPECT_TRUE(list->userTasks.empty());
  EXPECT_TRUE(IsWindow(FindWindowOfClass(kSignInClass)));
  StopModule();
  // Asked again after the stop, since shutdown must not delete the list either.
  EXPECT_TRUE(pt::testing::FindJumpList(kAppId).has_value());
}

void OtherActionTest::BuildEarlierJumpList() {
  ICustomDestinationList* list = nullptr;
  ASSERT_TRUE(
      SUCCEEDED(CoCreateInstance(CLSID_DestinationList, nullptr, CLSCTX_INPROC_SERVER,
                                 IID_ICustomDestinationList, reinterpret_cast<void**>(&list))));
  // The id has to be set before BeginList, which opens the list that belongs to it.
  list->SetAppID(kAppId);
  UINT slots = 0;
  IObjectArray* removed = nullptr;
  list->BeginList(&slots, IID_IObjectArray, reinterpret_cast<void**>(&removed));
  // BeginList hands over a reference to the removed items; they are not needed here, but the
  // reference must be released.
  if (removed) removed->Release();
  // Nothing is stored until the commit, and with nothing added the stored list is empty.
  list->CommitList();
  list->Release();
}

TEST_F(ModuleLanguageTest, ModuleInitAndUninitAreSentOnce) {
  // Uses the fixture that does not start the module, because ids 287 to 289 go out during the
  // start and a later recorder would miss them.
  pt::test::HubRecorder recorder({287, 288, 289, 290, 291, 292});
  ASSERT_TRUE(StartModule());
  EXPECT_EQ(recorder.Ids(), (std::vector<UINT>{287, 288, 289}));
  recorder.Clear();
  Provider()->Uninit(0);
  // The second call must send nothing: the three ids below are expected once, not twice.
  Provider()->Uninit(0);
  EXPECT_EQ(recorder.Ids(), (std::vector<UINT>{290, 291, 292}));
}

// ---- module messages --------------------------------------------------------------

TEST_F(ModuleInitTest, ModuleMessagesAnswerAsTheirPayloadParses) {
  Vrel::IVrelMessageQueueClient* module = Module();
  tagYLMBMessageData afterInit = MakeYLMBMessageData(kYLMBMsg_NotifyAfterInit);
  tagYLMBMessageData registry = MakeYLMBMessageData(kYLMBMsg_NotifyClientRegistry);
  // A missing message id is answered with 4; a known id whose payload is of another message gives
  // 7. Neither may tell the app module a region.
  EXPECT_EQ(module->OnMessage(nullptr, 0, &afterInit, 0), 4);
  EXPECT_EQ(module->OnMessage(kYLMBMsg_NotifyAfterInit, 0, &registry, 0), 7);
  EXPECT_FALSE(Host().App().ChinaRegion().has_value());
  // This spelling of the id is treated like an unknown message: the answer is 0, but no region is
  // told.
  EXPECT_EQ(module->OnMessage("com.kavo.app.mainboard.notifyafterinit", 0, &afterInit, 0), 0);
  EXPECT_FALSE(Host().App().ChinaRegion().has_value());
  EXPECT_EQ(module->OnMessage(kYLMBMsg_NotifyClientRegistry, 0, &registry, 0), 0);
  // An unknown id is answered before the payload matters, so a null payload does no harm.
  EXPECT_EQ(module->OnMessage("some.other.message", 0, nullptr, 0), 0);
  pt::testing::SetUserGeo(244, u"US");
  EXPECT_EQ(module->OnMessage(kYLMBMsg_NotifyAfterInit, 0, &afterInit, 0), 0);
  // The optional keeps "never told" apart from "told false"; it must hold a value before it is
  // read below.
  ASSERT_TRUE(Host().App().ChinaRegion().has_value());
  EXPECT_FALSE(*Host().App().ChinaRegion());
}

// ---- sign-in, messages, sign-out --------------------------------------------------

TEST_F(ModuleInitTest, SignInRegistersTheMessengerAndAMessageRaisesOne146) {
  pt::test::HubRecorder recorder({2, 146, 294, 295});
  Host().Script().SignIn(0);
  Pump();
  EXPECT_EQ(recorder.Ids(), (std::vector<UINT>{294, 2, 295}));
  EXPECT_EQ(Host().Messenger().Sink(),
            static_cast<ns_kavo_messager::IKavoMessengerUI*>(GetYLPTUI()));

  // Drops the sign-in ids, so that the empty list below speaks for the message alone.
  recorder.Clear();
  const std::u16string buddy = FirstBuddy(Host());
  std::u16string messageId = Host().Script().DeliverMessage(buddy, u"hello");
  EXPECT_TRUE(recorder.Events().empty());  // arrives on the next pump
  // The record lives for the send only: read it there.
  struct Arrival : INotifcationHandler {
    // Holds copies, because the pointer in value2 is no longer valid once the handler returns.
    std::vector<ns_kavo_messager::tagStringTriple> seen;
    void OnNotify(UINT, WPARAM, LPARAM value2) override {
      seen.push_back(*reinterpret_cast<ns_kavo_messager::tagStringTriple*>(value2));
    }
  } arrival;
  CNotificationCenter::GetInstance()->AddHandler(146, &arrival);
  Pump();
  ASSERT_EQ(recorder.Count(146), 1);
  ASSERT_EQ(arrival.seen.size(), 1u);
  EXPECT_FALSE(arrival.seen[0].first.empty());   // the session
  EXPECT_EQ(arrival.seen[0].second, messageId);  // the message
  EXPECT_EQ(arrival.seen[0].third, buddy);       // the second id: the sender
  // The handler is a local object, so it must leave the center before it goes out of scope, or the
  // center would keep a dangling pointer.
  CNotificationCenter::GetInstance()->RemoveHandler(&arrival);
}

TEST_F(ModuleInitTest, SignOutPostsSignedOutAndKeepsTheSignInWindow) {
  Host().Script().SignIn(0);
  Pump();
  pt::test::HubRecorder recorder({19, 296, 17, 297});
  Host().Script().SignOut();
  Pump();
  // 19 arrives last, after the whole group 296, 17, 297.
  EXPECT_EQ(recorder.Ids(), (std::vector<UINT>{296, 17, 297, 19}));
  EXPECT_TRUE(IsWindow(FindWindowOfClass(kSignInClass)));
}

// ---- shutdown ---------------------------------------------------------------------

TEST_F(ModuleInitTest, DestructionAfterTheQuitPathClosedTheHubAndRunner) {
  Host().Script().SignIn(0);
  Pump();
  // Both are closed while the module is still alive, so its destruction in StopModule has to cope
  // with a hub and a runner that are already shut.
  CMethodInvokeManager::GetInstance()->Close();
  CNotificationCenter::GetInstance()->Close();
  StopModule();
  // Nothing of the module is called after TermModule.
  Host().Script().DeliverMessage(FirstBuddy(Host()), u"late");
  Host().Script().SignOut();
  // A delivered message arrives on a pump, so without this one a late call into the ended module
  // could go unnoticed.
  Pump();
  EXPECT_EQ(sim::SimHost::ViolationCount(), 0);
}

}  // namespace
