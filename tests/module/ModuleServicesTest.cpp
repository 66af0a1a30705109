// Small services of the module class and the accessors, on a started module: the managers
// it caches from the registry, the main window's scale factor and the region it tells the
// app module.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "chat/IPTUIChatManager.h"
#include "mainframe/MainFrameController.h"
#include "module/ModuleAccessors.h"
#include "module/PTUIManager.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "support/module/ModuleFixture.h"
#include "support/module/PTUIManagerTestApi.h"
#include "testing/Desktop.h"
#include "testing/Process.h"
#include "win32/Win32.h"

namespace {

class ModuleServicesTest : public pt::test::ModuleFixture {};

struct OtherChatManager : IPTUIChatManager {
  IPTUIIMPresenceManager* GetIMPresenceManager() override { return nullptr; }
  ISessionService* GetSessionService() override { return nullptr; }
  IPTUIChatDataManager* GetChatDataManager() override { return nullptr; }
  BOOL HandleCommand(int) override { return FALSE; }
};

TEST_F(ModuleServicesTest, CacheManagersKeepsTheRegistrysManagers) {
  CYLPTUI* ui = GetYLPTUI();
  ASSERT_NE(ui, nullptr);
  // Cached at construction: the very objects the registry hands out.
  ASSERT_NE(GetPTUIChatManager(), nullptr);
  EXPECT_EQ(ui->GetChatManager(), GetPTUIChatManager());
  EXPECT_EQ(ui->GetAccountManager(), GetPTUIAccountManager());
  // Not all the meeting manager's sub-managers are part of this build: the caching says so.
  EXPECT_EQ(GetMeetingScheduleUIManager(), nullptr);
  EXPECT_FALSE(ui->CacheManagers());

  // A manager swapped in the registry is what the next caching keeps.
  auto* registry = static_cast<CPTUIManager*>(GetPTUIManager());
  auto* other = new OtherChatManager();
  std::unique_ptr<IPTUIChatManager> original =
      PTUIManagerTestApi::ReplaceChatManager(registry, std::unique_ptr<IPTUIChatManager>(other));
  EXPECT_FALSE(ui->CacheManagers());
  EXPECT_EQ(ui->GetChatManager(), other);
  EXPECT_EQ(ui->GetAccountManager(), GetPTUIAccountManager());

  // Without a chat manager the caching stops there.
  std::unique_ptr<IPTUIChatManager> swapped =
      PTUIManagerTestApi::ReplaceChatManager(registry, nullptr);
  EXPECT_FALSE(ui->CacheManagers());
  EXPECT_EQ(ui->GetChatManager(), nullptr);

  PTUIManagerTestApi::ReplaceChatManager(registry, std::move(original));
  EXPECT_FALSE(ui->CacheManagers());
  EXPECT_EQ(ui->GetChatManager(), GetPTUIChatManager());
}

TEST_F(ModuleServicesTest, MainFrameScaleFactorIsTheMainWindowsOwn) {
  struct Row {
    const char* name;
    UINT dpi;
    int scale;
  };
  const Row rows[] = {
      {"96 DPI", 96, 100},
      {"144 DPI", 144, 150},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(GetMainFrameScaleFactor(), -1);  // no main window yet
    pt::testing::SetScreenDpi(0, row.dpi);
    CYLWndContainer::GetInstance()->OpenMainFrame();
    Pump();
    ASSERT_NE(GetMainFrameHwnd(), nullptr);
    EXPECT_EQ(GetMainFrameScaleFactor(), row.scale);
    GetMainFrameController()->DestroyMainFrame();
    Pump();
    EXPECT_EQ(GetMainFrameScaleFactor(), -1);
  }
}

// The default geo name decides only from Windows 10 on; older systems answer the nation
// setting. The geo name and the nation disagree here so that the two ways can be told apart.
struct RegionRow {
  const char* name;
  DWORD major;
  DWORD minor;
  GEOID expected;
};

void PrintTo(const RegionRow& row, std::ostream* os) { *os << row.name; }

class RegionTest : public pt::test::ModuleFixture, public ::testing::WithParamInterface<RegionRow> {
 protected:
  void BeforeInitModule() override {
    pt::testing::SetOsVersion(GetParam().major, GetParam().minor);
    pt::testing::SetUserGeo(39, u"US");
  }
};

TEST_P(RegionTest, GeoNameOnlyFromWindows10) {
  CYLPTUI* ui = GetYLPTUI();
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(ui->GetRegion(), GetParam().expected);
  pt::testing::SetUserGeo(45, u"CN");
  EXPECT_EQ(ui->GetRegion(), GetParam().expected) << "the first answer is kept";
}

INSTANTIATE_TEST_SUITE_P(Systems, RegionTest,
                         ::testing::Values(RegionRow{"Windows10", 10, 0, 244},
                                           RegionRow{"Windows8_1", 6, 3, 39},
                                           RegionRow{"Windows7", 6, 1, 39}),
                         [](const ::testing::TestParamInfo<RegionRow>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
