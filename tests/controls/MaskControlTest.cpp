// The mask layer: made by the layout class name, floating over the whole client area of its
// window in its colour, its attributes, its size, and Escape told to its listener only
// while it is visible.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlsTestHelpers.h"
#include "controls/ControlFactory.h"
#include "controls/MaskControl.h"
#include "controls/PopupWindowMaskView.h"
#include "duilib/UIlib.h"
#include "support/platform/DesktopFixture.h"
#include "win32/Win32.h"

using namespace DuiLib;

namespace {

using controls_test::R;

// Keeps each mask that reported, in order, so a test can check both how often it was told and by
// which mask.
class CRecordingListener : public IMaskControlListener {
 public:
  void OnMaskControlNotify(CMaskControl* mask) override { told.push_back(mask); }
  std::vector<CMaskControl*> told;
};

// A window built from a layout text with the common controls' classes.
class CMaskWindow : public CWindowWnd, public IDialogBuilderCallback {
 public:
  explicit CMaskWindow(std::u16string layout) : m_layout(std::move(layout)) {}
  LPCTSTR GetWindowClassName() const override { return u"MaskTestWindow"; }
  CControlUI* CreateControl(LPCTSTR pstrClass) override { return CreateCommonControl(pstrClass); }
  CControlUI* CreateControlEx(LPCTSTR pstrClass, CPaintManagerUI*) override {
    return CreateControl(pstrClass);
  }
  // Builds the tree into the window as it stands; the owner's layout passes come later.
  bool Build() {
    CDialogBuilder builder;
    // Passing this as the callback lets the builder ask CreateControlEx for classes it doesn't
    // know itself, which is how PopupWindowMaskView gets made.
    CControlUI* root = builder.Create(m_layout.c_str(), nullptr, this, &pm);
    return root && pm.AttachDialog(root);
  }
  CMaskControl* Mask() { return dynamic_cast<CMaskControl*>(pm.FindControl(u"mask")); }
  CPaintManagerUI pm;

 protected:
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override {
    // The manager is bound to the window during creation, so Build can attach a tree as soon as
    // Create returns.
    if (uMsg == WM_CREATE) {
      pm.Init(m_hWnd);
      return 0;
    }
    LRESULT lRes = 0;
    // The manager sees each later message first; only those it doesn't settle go on to the base
    // class.
    if (pm.MessageHandler(uMsg, wParam, lParam, lRes)) return lRes;
    return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
  }

 private:
  std::u16string m_layout;
};

std::u16string LayoutWithMask(const std::u16string& attrs) {
  // The 40 px control comes before the mask in a vertical layout, so a mask that took part in the
  // flow would start at y = 40 and not at 0.
  return u"<Window size=\"400,300\"><VerticalLayout><Control name=\"content\" height=\"40\"/>"
         u"<PopupWindowMaskView name=\"mask\" " +
         attrs + u"/></VerticalLayout></Window>";
}

class MaskControlTest : public pt::testing::DesktopFixture {};

TEST_F(MaskControlTest, ALayoutsMaskFloatsOverTheWholeWindowInItsColour) {
  struct Row {
    const char* name;
    std::u16string attrs;
    DWORD color;
  } rows[] = {
      {"no colour: white at a quarter", u"", CMaskControl::kDefaultMaskColor},
      {"a half-transparent black", u"maskcolor=\"#80000000\"", 0x80000000},
      {"the name in any case", u"MaskColor=\"#80000000\"", 0x80000000},
      {"a colour that is no number leaves the default", u"maskcolor=\"#dark\"",
       CMaskControl::kDefaultMaskColor},
      {"float false is ignored", u"float=\"false\" maskcolor=\"#40102030\"", 0x40102030},
      {"bkcolor is the same field", u"bkcolor=\"#20FFFFFF\"", 0x20FFFFFF},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CMaskWindow w(LayoutWithMask(row.attrs));
    // A popup without a border has a client area as large as the window, hence the 400 by 300
    // expected below. It is never shown, so the position can't come from a paint.
    HWND hwnd = w.Create(nullptr, u"mask", WS_POPUP, 0, 0, 0, 400, 300);
    ASSERT_NE(hwnd, nullptr);
    ASSERT_TRUE(w.Build());
    CMaskControl* mask = w.Mask();
    ASSERT_NE(mask, nullptr);
    EXPECT_NE(dynamic_cast<CPopupWindowMaskView*>(mask), nullptr);
    // Holds for the row with float="false" too: the attribute must not bring the mask back into
    // the flow.
    EXPECT_TRUE(mask->IsFloat());
    EXPECT_EQ(mask->GetBkColor(), row.color);
    EXPECT_EQ(R(mask->GetPos()), (std::vector<LONG>{0, 0, 400, 300}));
    // Destroyed while w is still alive, because the messages sent during destruction are handled
    // by w and its manager.
    DestroyWindow(hwnd);
  }
}

TEST_F(MaskControlTest, OtherAttributesGoToTheContainerAndTheSizeIsSetDirectly) {
  // This mask stands alone, with no window, manager or parent, so what is checked comes from the
  // control itself.
  CMaskControl mask;
  mask.SetAttribute(u"name", u"veil");
  mask.SetAttribute(u"visible", u"false");
  mask.SetAttribute(u"childpadding", u"4");
  mask.SetAttribute(u"somethingelse", u"kept");
  EXPECT_EQ(mask.GetName(), CDuiString(u"veil"));
  EXPECT_FALSE(mask.IsVisible());
  // An attribute that no class knows isn't lost: it can be read back as a custom attribute under
  // its name.
  EXPECT_EQ(mask.GetCustomAttribute(u"somethingelse"), CDuiString(u"kept"));
  // Called by hand, as there is no manager here to initialise the control.
  mask.DoInit();
  EXPECT_TRUE(mask.IsFloat()) << "floating without a manager too";
  EXPECT_EQ(mask.GetBkColor(), CMaskControl::kDefaultMaskColor);
  // Takes a width and a height and places the mask at the origin, so 640 by 480 gives the
  // rectangle 0, 0, 640, 480.
  mask.SetMaskSize(640, 480);
  EXPECT_EQ(R(mask.GetPos()), (std::vector<LONG>{0, 0, 640, 480}));
}

// Being consumed and being told are separate results: visibility and the key decide the first,
// while the second also needs a listener. That is why the last row expects true with nothing told.
TEST_F(MaskControlTest, EscapeIsToldAndConsumedOnlyWhileTheMaskIsVisible) {
  struct Row {
    const char* name;
    bool visible, listener;
    UINT key;
    bool consumed;
    size_t told;
  } rows[] = {
      {"Escape on a visible mask", true, true, VK_ESCAPE, true, 1},
      {"Escape on a hidden mask", false, true, VK_ESCAPE, false, 0},
      {"another key on a visible mask", true, true, VK_RETURN, false, 0},
      {"Escape without a listener is still consumed", true, false, VK_ESCAPE, true, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CMaskControl mask;
    CRecordingListener listener;
    mask.SetVisible(row.visible);
    if (row.listener) mask.SetListener(&listener);
    EXPECT_EQ(mask.HandleEscapeKey(row.key), row.consumed);
    // An assertion that stops the test, since the check below reads the first entry and needs it
    // to exist.
    ASSERT_EQ(listener.told.size(), row.told);
    if (row.told) {
      EXPECT_EQ(listener.told[0], &mask);
    }
  }
  CMaskControl mask;
  CRecordingListener listener;
  mask.SetListener(&listener);
  // Null takes the listener off again. The key is still consumed afterwards, just as for a mask
  // that never had one.
  mask.SetListener(nullptr);
  EXPECT_TRUE(mask.HandleEscapeKey(VK_ESCAPE));
  EXPECT_TRUE(listener.told.empty()) << "a listener reset is told nothing";
}

}  // namespace
