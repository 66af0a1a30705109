// The tab indicator placed by a window's factory: nothing of its own before it has a target,
// a bar as wide as the target and as high as itself that follows the target when it moves,
// clipped to what is painted, and a colour that repaints only when it changes.

#include <gtest/gtest.h>

#include <vector>

#include "search/widgets/IndicatorUI.h"
#include "support/platform/DesktopFixture.h"
#include "support/module/IndicatorUITestApi.h"
#include "testing/Drawing.h"
#include "PopupWidgetsWindow.h"
#include "win32/Win32.h"

namespace {

using pt::test::CPopupWidgetsWindow;
using pt::test::R;

// Two tabs of 100 and 150 px over a 4 px indicator at y 40.
constexpr const char16_t* kLayout =
    u"<Window size=\"400,100\"><VerticalLayout>"
    u"<HorizontalLayout name=\"tabs\" height=\"40\"><Option name=\"tab1\" width=\"100\"/>"
    u"<Option name=\"tab2\" width=\"150\"/><Control/></HorizontalLayout>"
    u"<Indicator name=\"ind\" height=\"4\" indicatorcolor=\"#FF0E71EB\"/><Control/>"
    u"</VerticalLayout></Window>";

constexpr COLORREF kBarColor = RGB(0x0E, 0x71, 0xEB);

struct Fill {
  RECT rect;
  COLORREF color;
};

std::vector<Fill> Paint(CIndicatorUI* indicator, const RECT& paint) {
  HDC dc = pt::CreateRecordingDC(400, 100, 96);
  indicator->DoPaint(dc, paint);
  std::vector<Fill> fills;
  for (const pt::DisplayItem& item : pt::testing::DisplayList(dc))
    if (item.kind == pt::DisplayKind::FillRect) fills.push_back({item.rect, item.color});
  DeleteDC(dc);
  return fills;
}

class IndicatorUITest : public pt::testing::DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    window = CPopupWidgetsWindow::Open(kLayout, {0, 0, 400, 100});
    ASSERT_NE(window, nullptr);
    indicator = dynamic_cast<CIndicatorUI*>(window->Find(u"ind"));
    ASSERT_NE(indicator, nullptr);
  }
  void TearDown() override {
    if (window) DestroyWindow(window->GetHWND());
    DesktopFixture::TearDown();
  }
  CPopupWidgetsWindow* window = nullptr;
  CIndicatorUI* indicator = nullptr;
};

TEST_F(IndicatorUITest, WithoutATargetOnlyThePlainControlIsDrawn) {
  EXPECT_TRUE(Paint(indicator, {0, 0, 400, 100}).empty());
  indicator->SetBkColor(0xFF102030);
  std::vector<Fill> fills = Paint(indicator, {0, 0, 400, 100});
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(R(fills[0].rect), R(indicator->GetPos()));
  EXPECT_EQ(fills[0].color, RGB(0x10, 0x20, 0x30));
}

TEST_F(IndicatorUITest, TheBarSpansTheTargetAtTheIndicatorsOwnHeight) {
  struct Row {
    const char* name;
    const char16_t* color;  // "indicatorcolor", or null to keep the layout's
    RECT paint;
    std::vector<LONG> bar;  // empty: no bar
    COLORREF expected;
  } rows[] = {
      {"the whole window painted", nullptr, {0, 0, 400, 100}, {100, 40, 250, 44}, kBarColor},
      {"clipped to the painted area", nullptr, {0, 0, 180, 42}, {100, 40, 180, 42}, kBarColor},
      {"painted area beside the bar", nullptr, {260, 0, 400, 100}, {}, 0},
      {"a transparent colour is still drawn opaque",
       u"#000E71EB",
       {0, 0, 400, 100},
       {100, 40, 250, 44},
       kBarColor},
      {"the attribute's name in any case",
       u"#FF00FF00",
       {0, 0, 400, 100},
       {100, 40, 250, 44},
       RGB(0, 0xFF, 0)},
  };
  indicator->SetTarget(window->Find(u"tab2"));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.color) indicator->SetAttribute(u"IndicatorColor", row.color);
    std::vector<Fill> fills = Paint(indicator, row.paint);
    if (row.bar.empty()) {
      EXPECT_TRUE(fills.empty());
      continue;
    }
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(R(fills[0].rect), row.bar);
    EXPECT_EQ(fills[0].color, row.expected);
  }
}

TEST_F(IndicatorUITest, TheBarFollowsAMovedTargetAndStaysWhereAGoneTargetLeftIt) {
  indicator->SetTarget(window->Find(u"tab2"));
  ASSERT_EQ(Paint(indicator, {0, 0, 400, 100}).size(), 1u);

  window->Find(u"tab1")->SetFixedWidth(180);
  window->Layout();
  std::vector<Fill> fills = Paint(indicator, {0, 0, 400, 100});
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(R(fills[0].rect), (std::vector<LONG>{180, 40, 330, 44}));

  // The tab goes while the indicator points at it: the last band is kept and nothing of the
  // freed tab is read.
  auto* tabs = static_cast<DuiLib::CContainerUI*>(window->Find(u"tabs"));
  ASSERT_TRUE(tabs->Remove(window->Find(u"tab2")));
  window->Layout();
  fills = Paint(indicator, {0, 0, 400, 100});
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(R(fills[0].rect), (std::vector<LONG>{180, 40, 330, 44}));
}

TEST_F(IndicatorUITest, OnlyAChangedColourRepaints) {
  HWND hwnd = window->GetHWND();
  struct Row {
    const char* name;
    const char16_t* value;
    bool repaints;
    DWORD color;
  } rows[] = {
      {"the same colour", u"#FF0E71EB", false, 0xFF0E71EB},
      {"the same colour written another way", u"0xFF0E71EB", false, 0xFF0E71EB},
      {"a value that is no colour", u"#blue", false, 0xFF0E71EB},
      {"another colour", u"#FF123456", true, 0xFF123456},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ValidateRect(hwnd, nullptr);
    indicator->SetAttribute(u"indicatorcolor", row.value);
    RECT update = {0, 0, 0, 0};
    EXPECT_EQ(GetUpdateRect(hwnd, &update, FALSE) != FALSE, row.repaints);
    EXPECT_EQ(CIndicatorUITestApi::GetIndicatorColor(*indicator), row.color);
  }
}

}  // namespace
