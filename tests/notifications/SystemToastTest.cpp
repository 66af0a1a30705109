// The system toast notifier over the toast library beside the executable, the toast image
// files, and the light-theme test.

#include <gtest/gtest.h>

#include <string>

#include "host/IMessengerBuddy.h"
#include "module/ModuleAccessors.h"
#include "notifications/toasts/ToastImages.h"
#include "notifications/toasts/ToasterMgr.h"
#include "notifications/toasts/Win10ToastNotifier.h"
#include "sim/SimHost.h"
#include "sim/SimScript.h"
#include "sim/messenger/SimBuddy.h"
#include "sim/messenger/SimMessenger.h"
#include "support/module/ModuleFixture.h"
#include "support/module/ToasterTestApi.h"
#include "testing/Process.h"
#include "testing/Registry.h"
#include "testing/ToastLibrary.h"
#include "win32/Win32.h"

namespace {

constexpr char16_t kToastLibrary[] = u"kToastNotification.dll";
constexpr char16_t kThemeKey[] =
    u"HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";

// Records what the notifier hands on.
class SystemRecordingToastHandler final : public CToastHandler {
 public:
  void OnActivate(const Vrel::CStringW& launch) override {
    calls.push_back(u"activate " + std::u16string(launch.GetString()));
  }
  void OnDismiss(const Vrel::CStringW& id, const Vrel::CStringW&, const Vrel::CStringW&,
                 int reason) override {
    calls.push_back(u"dismiss " + std::u16string(id.GetString()) + u" " +
                    std::u16string(1, static_cast<char16_t>(u'0' + reason)));
  }
  void OnFail(const tagToastData& record, HRESULT error, int type) override {
    failed = record;
    failError = error;
    failType = type;
  }
  void OnRemove(const tagToastData&) override {}
  std::vector<std::u16string> calls;
  tagToastData failed;
  HRESULT failError = 0;
  int failType = 0;
};

class SystemToastTest : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    ModuleFixture::SetUp();
    Host().Script().SignIn(0);
    Pump();
    pt::testing::ClearToastLibraryCalls();
    CToasterTestApi::InstallNotifier(nullptr);
  }
  void TearDown() override {
    CToasterTestApi::InstallNotifier(nullptr);
    pt::testing::RestoreLibraryExports();
    pt::testing::SetToastLibraryInitializeResult(0);
    pt::testing::SetToastLibraryShowResult(0);
    ModuleFixture::TearDown();
  }
  int CallsNamed(const char* name) {
    int n = 0;
    for (const auto& call : pt::testing::ToastLibraryCalls()) n += call.name == name;
    return n;
  }
  CToasterMgr* Toaster() { return CToasterMgr::GetInstance(); }
};

TEST_F(SystemToastTest, TheLibraryShowsTheRecordAndHandsItsCallbacksOn) {
  Toaster()->Init(1);
  ASSERT_EQ(1, Toaster()->GetNotifierType());
  const auto calls = pt::testing::ToastLibraryCalls();
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ("Initialize", calls[0].name);
  EXPECT_NE(std::u16string::npos, calls[0].text.find(u"\\Ostrel\\Ostrel.lnk"));
  EXPECT_TRUE(pt::testing::HasToastLibraryActivator());

  tagToastData record;
  record.id = u"c1";
  record.group = u"ConfInvite";
  record.scenario = 3;
  record.title = u"Design review";
  record.firstLine = u"line";
  record.button2Param = u"b2";
  record.cropCircle = true;
  record.expiration = 30;
  EXPECT_TRUE(Toaster()->GetNotifier()->ShowToast(record));
  const auto shown = pt::testing::ToastLibraryCalls().back();
  EXPECT_EQ("ShowToastEx", shown.name);
  EXPECT_EQ(u"c1", shown.id);
  EXPECT_EQ(30u, shown.expiration);
  EXPECT_EQ(3, shown.content.scenario);
  EXPECT_EQ(u"Design review", shown.content.title);
  EXPECT_EQ(u"b2", shown.content.button2Param);
  EXPECT_TRUE(shown.content.cropCircle);

  SystemRecordingToastHandler handler;
  Toaster()->GetNotifier()->SetHandler(&handler);
  pt::testing::PlayToastActivated(u"Action=OpenChat");
  pt::testing::PlayToastDismissed(u"c1", u"ConfInvite", u"", 1);
  pt::testing::PlayToastDismissed(u"c1", u"ConfInvite", u"", 7);
  const std::vector<std::u16string> expected = {u"activate Action=OpenChat", u"dismiss c1 1",
                                                u"dismiss c1 0"};
  EXPECT_EQ(expected, handler.calls);
  pt::testing::PlayToastFailed(u"c1", u"ConfInvite", static_cast<HRESULT>(0x803E0114));
  EXPECT_EQ(u"Design review", std::u16string(handler.failed.title.GetString()));
  EXPECT_EQ(30u, handler.failed.expiration);
  EXPECT_EQ(1, handler.failType);
  EXPECT_EQ(static_cast<HRESULT>(0x803E0114), handler.failError);

  pt::testing::SetToastLibraryShowResult(5);
  EXPECT_FALSE(Toaster()->GetNotifier()->ShowToast(record));
  CToasterTestApi::InstallNotifier(nullptr);
  EXPECT_FALSE(pt::testing::HasToastLibraryActivator());
}

TEST_F(SystemToastTest, AnIncompleteOrFailingLibraryIsNotUsed) {
  pt::testing::HideLibraryExport(kToastLibrary, "UpdateToastData");
  Toaster()->Init(1);
  EXPECT_NE(1, Toaster()->GetNotifierType());
  EXPECT_EQ(0, CallsNamed("Initialize"));
  pt::testing::RestoreLibraryExports();

  CToasterTestApi::InstallNotifier(nullptr);
  pt::testing::SetToastLibraryInitializeResult(1);
  Toaster()->Init(1);
  EXPECT_NE(1, Toaster()->GetNotifierType());
  EXPECT_EQ(1, CallsNamed("Initialize"));
}

TEST_F(SystemToastTest, AResourceImageIsWrittenOnceUnderItsDigest) {
  Vrel::CStringW first;
  Vrel::CStringW second;
  ASSERT_TRUE(GetResourceImageFile(u"HOME_UPCOMING_MEETING_HEADER.png", first));
  const std::u16string path = first.GetString();
  const size_t slash = path.rfind(u'\\');
  ASSERT_NE(std::u16string::npos, slash);
  EXPECT_EQ(64u, path.size() - slash - 1);  // SHA-256 in hexadecimal
  EXPECT_NE(std::u16string::npos, path.find(u"\\NotificationAvatar\\"));
  ASSERT_TRUE(DeleteFileW(first.GetString()));
  // Answered from memory: the file is not written again.
  ASSERT_TRUE(GetResourceImageFile(u"HOME_UPCOMING_MEETING_HEADER.png", second));
  EXPECT_EQ(path, std::u16string(second.GetString()));
  EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(second.GetString()));
  Vrel::CStringW none;
  EXPECT_FALSE(GetResourceImageFile(u"no_such_image.png", none));
}

TEST_F(SystemToastTest, AJidThatWouldLeaveTheDataFolderWritesNoImage) {
  auto* me = static_cast<sim::SimBuddy*>(GetKavoMessenger()->GetMyself());
  ASSERT_NE(nullptr, me);
  const std::u16string saved = me->jid;
  for (const char16_t* jid : {u"..", u"a\\b", u"a/b", u"c:x", u"a\nb", u""}) {
    me->jid = jid;
    Vrel::CStringW folder;
    EXPECT_FALSE(GetNotificationAvatarFolder(folder));
  }
  me->jid = saved;
  Vrel::CStringW folder;
  EXPECT_TRUE(GetNotificationAvatarFolder(folder));
}

TEST_F(SystemToastTest, TheThemeIsLightOnlyWhenTheSystemSaysSo) {
  EXPECT_FALSE(IsSystemLightTheme());
  pt::testing::SetRegistryDword(kThemeKey, u"SystemUsesLightTheme", 1);
  EXPECT_TRUE(IsSystemLightTheme());
  pt::testing::SetRegistryDword(kThemeKey, u"systemuseslighttheme", 0);
  EXPECT_FALSE(IsSystemLightTheme());
  pt::testing::SetRegistryString(kThemeKey, u"SystemUsesLightTheme", u"1");
  EXPECT_FALSE(IsSystemLightTheme());
  pt::testing::DeleteRegistryValue(kThemeKey, u"SystemUsesLightTheme");
  EXPECT_FALSE(IsSystemLightTheme());
}

}  // namespace
