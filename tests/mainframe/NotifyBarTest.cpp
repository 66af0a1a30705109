// The notification bars: of the bars that want to show and suit the main window's page and
// layout mode, only the one of the highest priority is visible, chosen again on every wish,
// page change and layout change.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mainframe/MainFrameDataModel.h"
#include "mainframe/NotifyBarContainerUI.h"
#include "mainframe/NotifyBarManager.h"
#include "module/ModuleAccessors.h"
#include "module/PTUIManager.h"
#include "support/platform/DesktopFixture.h"

namespace {

constexpr int kHome = 1, kChat = 2, kMeetings = 4;
constexpr int kHomeBit = 1, kChatBit = 2;
constexpr int kWideBit = 1, kNarrowBit = 2;

class NotifyBarTest : public pt::testing::DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    SetPTUIManager(new CPTUIManager());
  }
  void TearDown() override {
    bars.clear();
    DeletePTUIManager();
    DesktopFixture::TearDown();
  }
  CNotifyBarContainerUI* Add(int priority, int pageMask = CNotifyBarContainerUI::kAllPages,
                             int layoutMask = CNotifyBarContainerUI::kAllLayouts) {
    bars.push_back(std::make_unique<CNotifyBarContainerUI>());
    CNotifyBarContainerUI* bar = bars.back().get();
    bar->SetPriority(priority);
    bar->SetPageMask(pageMask);
    bar->SetLayoutMask(layoutMask);
    return bar;
  }
  // "-" for no bar shown, else the index of each visible bar.
  std::string Visible() const {
    std::string shown;
    for (size_t i = 0; i < bars.size(); ++i)
      if (bars[i]->IsVisible()) shown += std::to_string(i);
    return shown.empty() ? "-" : shown;
  }

  std::vector<std::unique_ptr<CNotifyBarContainerUI>> bars;
};

TEST_F(NotifyBarTest, TheHigherPriorityWinsAndTheOtherTakesOverAtOnce) {
  CNotifyBarContainerUI* common = Add(3);
  CNotifyBarContainerUI* pbx = Add(2);
  pbx->SetWantShown(true);
  EXPECT_EQ(Visible(), "1");
  common->SetWantShown(true);
  EXPECT_EQ(Visible(), "0");
  common->SetWantShown(false);
  EXPECT_EQ(Visible(), "1");
  pbx->SetWantShown(false);
  EXPECT_EQ(Visible(), "-");
}

TEST_F(NotifyBarTest, EqualPrioritiesKeepTheEarlierBar) {
  Add(1)->SetWantShown(true);
  Add(1)->SetWantShown(true);
  Add(0)->SetWantShown(true);
  EXPECT_EQ(Visible(), "0");
}

TEST_F(NotifyBarTest, PageAndLayoutChangesChooseAgainThroughTheHub) {
  struct Step {
    const char* name;
    int page;
    int landscape;
    const char* visible;
  };
  // Bar 0: home page, narrow only (priority 1). Bar 1: chat page, any layout (priority 0).
  CNotifyBarContainerUI* homeNarrow = Add(1, kHomeBit, kNarrowBit);
  CNotifyBarContainerUI* chat = Add(0, kChatBit);
  homeNarrow->SetWantShown(true);
  chat->SetWantShown(true);
  EXPECT_EQ(Visible(), "-") << "home page, wide layout: neither suits";
  const Step steps[] = {
      {"narrow on the home page", kHome, 0, "0"},
      {"the chat page", kChat, 0, "1"},
      {"the meetings page", kMeetings, 0, "-"},
      {"back home", kHome, 0, "0"},
      {"wide again", kHome, 1, "-"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    SetMainFramePage(step.page);
    SetMainFrameLandscapeMode(step.landscape);
    EXPECT_EQ(Visible(), step.visible);
  }
}

TEST_F(NotifyBarTest, NoDataModelShowsNoBarAndAGoneBarIsNotTouched) {
  Add(1, CNotifyBarContainerUI::kAllPages, kWideBit)->SetWantShown(true);
  EXPECT_EQ(Visible(), "0");
  bars.push_back(std::make_unique<CNotifyBarContainerUI>());
  bars.back()->SetWantShown(true);
  bars.pop_back();  // destroyed: it leaves the manager at once
  CNotifyBarManager::GetInstance().Refresh();
  EXPECT_EQ(Visible(), "0");

  DeletePTUIManager();
  CNotifyBarManager::GetInstance().Refresh();
  EXPECT_EQ(Visible(), "-");
}

}  // namespace
