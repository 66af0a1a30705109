// High contrast in the library: the mode over the system's switch and the library's support,
// the palette, controls that opt out, the focus-frame settings, and what a window's controls
// and notifiers hear when the system's colours change.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "support/platform/DesktopFixture.h"
#include "testing/Desktop.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

using namespace DuiLib;

namespace {

std::vector<std::string>* gHeard = nullptr;

// A control that writes down each colour change it hears of, by name.
class CListeningUI : public CControlUI {
 public:
  void OnSysColorChanged() override {
    if (gHeard) gHeard->push_back("colours " + pt::Utf16ToUtf8(GetName().View()));
    CControlUI::OnSysColorChanged();
  }
};

class CListeningLayoutUI : public CHorizontalLayoutUI {
 public:
  void OnSysColorChanged() override {
    if (gHeard) gHeard->push_back("colours " + pt::Utf16ToUtf8(GetName().View()));
    CHorizontalLayoutUI::OnSysColorChanged();
  }
};

// A window whose tree is a layout with two children; notifications are recorded after the
// controls' own calls, so the order shows who heard first.
class CColourWindow : public CWindowWnd, public INotifyUI {
 public:
  LPCTSTR GetWindowClassName() const override { return u"DuiHighContrastWindow"; }
  void Notify(TNotifyUI& msg) override {
    if (msg.sType != DUI_MSGTYPE_HIGHCONTRASTCHANGED || !gHeard) return;
    gHeard->push_back("notify " + pt::Utf16ToUtf8(msg.pSender->GetName().View()) + " " +
                      std::to_string(msg.wParam));
  }
  CPaintManagerUI pm;

 protected:
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override {
    if (uMsg == WM_CREATE) {
      pm.Init(m_hWnd);
      auto* root = new CListeningLayoutUI;
      root->SetName(u"root");
      for (const char16_t* name : {u"first", u"second"}) {
        auto* child = new CListeningUI;
        child->SetName(name);
        root->Add(child);
      }
      pm.AttachDialog(root);
      pm.AddNotifier(this);
      return 0;
    }
    LRESULT lRes = 0;
    if (pm.MessageHandler(uMsg, wParam, lParam, lRes)) return lRes;
    return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
  }
};

class HighContrast : public pt::testing::DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    gHeard = &heard_;
  }
  void TearDown() override {
    gHeard = nullptr;
    HighContrastSetSupport(true);
    DesktopFixture::TearDown();
  }
  std::vector<std::string> heard_;
};

TEST_F(HighContrast, TheLibraryDrawsForItOnlyWhenItSupportsItAndTheSystemIsInIt) {
  struct Row {
    const char* name;
    bool mode, support, expected;
  } rows[] = {
      {"mode on, supported", true, true, true},
      {"mode on, support turned off", true, false, false},
      {"mode off, supported", false, true, false},
      {"mode off, unsupported", false, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    pt::testing::SetHighContrast(row.mode);
    HighContrastSetSupport(row.support);
    EXPECT_EQ(HighContrastSupportAndModeON(), row.expected);
    EXPECT_EQ(CHighContrast::IsModeOn(), row.mode) << "the system's mode is the system's";
    CControlUI control;
    EXPECT_EQ(control.HighContrastIsUsing(), row.expected);
    control.SetAttribute(u"highcontrast", u"false");
    EXPECT_FALSE(control.HighContrastIsUsing()) << "a control that opted out never uses it";
  }
}

TEST_F(HighContrast, PaletteColoursAndTheirConversions) {
  // The indices callers use all have colours of their own; readable text on the background.
  EXPECT_NE(HighContrastGetColor(kHcText), HighContrastGetColor(kHcBackground));
  EXPECT_NE(HighContrastGetColor(kHcSelectedText), HighContrastGetColor(kHcSelected));
  EXPECT_NE(HighContrastGetColor(kHcDisabledText), HighContrastGetColor(kHcText));
  for (int index : {0, 1, 2, 3, 5, 6, 7, 8}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(HighContrastGetColor(index) >> 24, 0xFFu) << "palette colours are opaque";
  }
  struct Row {
    const char* name;
    int index;
  } outside[] = {{"negative", -1}, {"past the end", 9}, {"far past", 1000}};
  for (const Row& row : outside) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(HighContrastGetColor(row.index), HighContrastGetColor(kHcText));
  }
  // Cyan in ARGB is 0xFF1AEBFF; the theme keeps it with red and blue swapped.
  EXPECT_EQ(CHighContrast::GetThemeColor(kHcSelected), 0xFFFFEB1Au);
  EXPECT_EQ(CHighContrast::ArgbFromAbgr(CHighContrast::GetThemeColor(kHcSelected)),
            HighContrastGetColor(kHcSelected));
  EXPECT_EQ(CHighContrast::RgbFromAbgr(0x80332211u), static_cast<COLORREF>(0x00332211u))
      << "a COLORREF keeps blue, green, red in place and loses the alpha";
  EXPECT_EQ(CHighContrast::ArgbFromAbgr(0x80332211u), 0x80112233u);
}

TEST_F(HighContrast, FocusFrameSettingsComeFromAttributes) {
  struct Row {
    const char* name;
    const char16_t* attr;
    const char16_t* value;
    DWORD color;
    RECT padding;
  } rows[] = {
      {"defaults", u"userdata", u"", 0xFF0E71EB, {0, 0, 0, 0}},
      {"a colour with #", u"focuscolor", u"#FF112233", 0xFF112233, {0, 0, 0, 0}},
      {"a colour without #", u"focuscolor", u"80AABBCC", 0x80AABBCC, {0, 0, 0, 0}},
      {"a colour that is no number is refused", u"focuscolor", u"#blue", 0xFF0E71EB, {}},
      {"padding", u"focuspadding", u"1,2,3,4", 0xFF0E71EB, {1, 2, 3, 4}},
      {"padding that is no rectangle is refused", u"focuspadding", u"1,x", 0xFF0E71EB, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CControlUI control;
    control.SetAttribute(row.attr, row.value);
    EXPECT_EQ(control.GetFocusColor(), row.color);
    RECT p = control.GetFocusPadding();
    EXPECT_EQ((std::vector<LONG>{p.left, p.top, p.right, p.bottom}),
              (std::vector<LONG>{row.padding.left, row.padding.top, row.padding.right,
                                 row.padding.bottom}));
  }
  CControlUI control;
  EXPECT_EQ(control.GetHighContrastFocusFrameColor(), HighContrastGetColor(kHcSelected));
}

TEST_F(HighContrast, EveryControlHearsAColourChangeAndNotifiersHearAModeChange) {
  CColourWindow w;
  HWND hwnd = w.Create(nullptr, u"colours", WS_POPUP, 0, 0, 0, 200, 100);
  ASSERT_NE(hwnd, nullptr);
  EXPECT_FALSE(w.pm.IsHighContrastMode());

  pt::testing::SetHighContrast(true);
  EXPECT_EQ(heard_, (std::vector<std::string>{"colours root", "colours first", "colours second",
                                              "notify root 1"}));
  EXPECT_TRUE(w.pm.IsHighContrastMode());

  heard_.clear();
  SendMessageW(hwnd, WM_SYSCOLORCHANGE, 0, 0);
  EXPECT_EQ(heard_, (std::vector<std::string>{"colours root", "colours first", "colours second"}))
      << "other colours changed, the mode did not";

  heard_.clear();
  HighContrastSetSupport(false);
  SendMessageW(hwnd, WM_SYSCOLORCHANGE, 0, 0);
  EXPECT_EQ(heard_, (std::vector<std::string>{"colours root", "colours first", "colours second",
                                              "notify root 0"}))
      << "without the library's support the window no longer draws for it";

  heard_.clear();
  HighContrastSetSupport(true);
  pt::testing::SetHighContrast(false);
  EXPECT_EQ(heard_, (std::vector<std::string>{"colours root", "colours first", "colours second"}))
      << "the system's mode went off while the window had already left it";
  DestroyWindow(hwnd);
}

TEST_F(HighContrast, AWindowAttachedInTheModeStartsInIt) {
  pt::testing::SetHighContrast(true);
  CColourWindow w;
  HWND hwnd = w.Create(nullptr, u"colours", WS_POPUP, 0, 0, 0, 200, 100);
  ASSERT_NE(hwnd, nullptr);
  EXPECT_TRUE(w.pm.IsHighContrastMode());
  pt::testing::SetHighContrast(false);
  EXPECT_EQ(heard_.back(), "notify root 0");
  DestroyWindow(hwnd);
}

}  // namespace
