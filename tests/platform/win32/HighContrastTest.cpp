// The high-contrast switch: what SPI_GETHIGHCONTRAST answers and which windows hear of a change.

#include <string>
#include <vector>

#include "support/platform/DesktopFixture.h"

namespace pt::testing {
namespace {

struct Heard {
  HWND hwnd;
  UINT msg;
};
std::vector<Heard>* gHeard = nullptr;
HWND gDestroyOnColourChange = nullptr;

LRESULT CALLBACK RecordingProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_SYSCOLORCHANGE || m == WM_SETTINGCHANGE) {
    if (gHeard) gHeard->push_back({h, m});
    if (m == WM_SYSCOLORCHANGE && gDestroyOnColourChange) {
      HWND victim = gDestroyOnColourChange;
      gDestroyOnColourChange = nullptr;
      DestroyWindow(victim);
    }
  }
  return DefWindowProcW(h, m, w, l);
}

bool RegisterRecordingClass() {
  static const bool registered = [] {
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = RecordingProc;
    wc.lpszClassName = u"HighContrastRecorder";
    return RegisterClassExW(&wc) != 0;
  }();
  return registered;
}

HWND MakeRecorder(HWND parent, DWORD style) {
  return CreateWindowExW(0, u"HighContrastRecorder", u"", style, 10, 10, 100, 80, parent, nullptr,
                         nullptr, nullptr);
}

bool HighContrastOn() {
  HIGHCONTRASTW hc = {};
  hc.cbSize = sizeof(hc);
  if (!SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(hc), &hc, 0)) return false;
  return (hc.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

class HighContrastTest : public DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    ASSERT_TRUE(RegisterRecordingClass());
    gHeard = &heard_;
  }
  void TearDown() override {
    gHeard = nullptr;
    gDestroyOnColourChange = nullptr;
    DesktopFixture::TearDown();
  }
  std::vector<Heard> heard_;
};

TEST_F(HighContrastTest, QueryAnswersTheSwitchAndChecksTheStructureSize) {
  HIGHCONTRASTW hc = {};
  hc.cbSize = sizeof(hc);
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(hc), &hc, 0));
  EXPECT_EQ(hc.dwFlags & HCF_HIGHCONTRASTON, 0u);
  EXPECT_NE(hc.dwFlags & HCF_AVAILABLE, 0u);
  SetHighContrast(true);
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(hc), &hc, 0));
  EXPECT_NE(hc.dwFlags & HCF_HIGHCONTRASTON, 0u);
  EXPECT_EQ(hc.lpszDefaultScheme, nullptr);

  HIGHCONTRASTW wrong = {};
  wrong.cbSize = sizeof(wrong) - 1;
  wrong.dwFlags = 0x5A5A;
  EXPECT_FALSE(SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof(wrong), &wrong, 0));
  EXPECT_EQ(wrong.dwFlags, 0x5A5Au) << "a refused query writes nothing";
  EXPECT_FALSE(SystemParametersInfoW(SPI_GETHIGHCONTRAST, 0, nullptr, 0));

  ResetDesktop();
  EXPECT_FALSE(HighContrastOn()) << "a reset desktop starts with the mode off";
}

struct SwitchRow {
  const char* name;
  std::vector<bool> switches;
  std::vector<char> heard;  // 'A'/'B' per WM_SYSCOLORCHANGE, in order
  bool finallyOn;
};

// Only top-level windows hear of it (children and message-only windows do not), each once
// per change, top of the z-order first; a switch to the value it has is no change.
TEST_F(HighContrastTest, ASwitchTellsEveryTopLevelWindowOncePerChange) {
  const SwitchRow rows[] = {
      {"switched on", {true}, {'B', 'A'}, true},
      {"on then off", {true, false}, {'B', 'A', 'B', 'A'}, false},
      {"on twice is one change", {true, true}, {'B', 'A'}, true},
      {"off while off is no change", {false}, {}, false},
  };
  for (const SwitchRow& row : rows) {
    SCOPED_TRACE(row.name);
    ResetDesktop();
    UseManualClock();
    HWND a = MakeRecorder(nullptr, WS_POPUP | WS_VISIBLE);
    HWND b = MakeRecorder(nullptr, WS_POPUP);  // hidden windows are told too
    HWND child = MakeRecorder(a, WS_CHILD | WS_VISIBLE);
    HWND messageOnly = MakeRecorder(HWND_MESSAGE, 0);
    ASSERT_TRUE(a && b && child && messageOnly);
    PumpUntilIdle();  // the windows' own paints
    heard_.clear();
    for (bool on : row.switches) SetHighContrast(on);
    std::vector<char> got;
    for (const Heard& h : heard_) {
      EXPECT_EQ(h.msg, static_cast<UINT>(WM_SYSCOLORCHANGE));
      got.push_back(h.hwnd == a ? 'A' : h.hwnd == b ? 'B' : '?');
    }
    EXPECT_EQ(got, row.heard);
    EXPECT_EQ(HighContrastOn(), row.finallyOn);
    EXPECT_EQ(PumpUntilIdle(), 0) << "the message is sent, never posted";
    ResetDesktop();
  }
}

TEST_F(HighContrastTest, AWindowDestroyedByAnEarlierHandlerIsSkipped) {
  HWND a = MakeRecorder(nullptr, WS_POPUP | WS_VISIBLE);
  HWND b = MakeRecorder(nullptr, WS_POPUP | WS_VISIBLE);
  ASSERT_TRUE(a && b);
  gDestroyOnColourChange = a;  // b is on top and hears first, then destroys a
  SetHighContrast(true);
  ASSERT_EQ(heard_.size(), 1u);
  EXPECT_EQ(heard_[0].hwnd, b);
  EXPECT_FALSE(IsWindow(a));
  DestroyWindow(b);
}

}  // namespace
}  // namespace pt::testing
