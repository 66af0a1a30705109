// The copy-menu field: read-only, a right click asks the owner for its menu, and with
// automatic width it is as wide as its text.

#include <gtest/gtest.h>

#include <algorithm>

#include "duilib/UIlib.h"
#include "platform/duilib/RichEditTestWindow.h"
#include "skarn/RichEditWithCopyMenuUI.h"
#include "support/platform/DesktopFixture.h"
#include "support/platform/UiInput.h"
#include "win32/Utf.h"

using namespace DuiLib;

namespace {

struct CopyMenuBuilder : IDialogBuilderCallback {
  CControlUI* CreateControl(LPCTSTR cls) override {
    if (pt::WideView(cls) == pt::WideView(Skarn::RichEditWithCopyMenuClassName()))
      return new Skarn::CRichEditWithCopyMenuUI();
    return nullptr;
  }
  CControlUI* CreateControlEx(LPCTSTR, CPaintManagerUI*) override { return nullptr; }
};

class RichEditWithCopyMenu : public pt::testing::DesktopFixture {};

}  // namespace

TEST_F(RichEditWithCopyMenu, ARightClickAsksForTheMenuAndTypingChangesNothing) {
  CopyMenuBuilder callback;
  pt::test::CRichEditTestWindow w(
      u"<Window><VerticalLayout><RichEditWithCopyMenu name=\"field\" height=\"28\"/>"
      u"</VerticalLayout></Window>",
      &callback);
  HWND hwnd = w.Open();
  ASSERT_NE(hwnd, nullptr);
  pt::test::UiPump();
  auto* field = w.Find<Skarn::CRichEditWithCopyMenuUI>(u"field");
  ASSERT_NE(field, nullptr);
  EXPECT_NE(field->GetInterface(u"LabelRichEdit"), nullptr);
  EXPECT_TRUE(field->IsReadOnly());
  field->SetText(u"+1 555 0100");

  SendMessageW(hwnd, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(6, 12));
  SendMessageW(hwnd, WM_RBUTTONUP, 0, MAKELPARAM(6, 12));
  pt::test::UiPump();
  // The press and the context-menu message that follows it both ask; the owner shows one
  // menu at a time.
  EXPECT_GE(std::count(w.log.begin(), w.log.end(), "menu field 0"), 1);

  field->SetFocus();
  SendMessageW(hwnd, WM_CHAR, u'9', 0);
  pt::test::UiPump();
  EXPECT_EQ(field->GetText(), u"+1 555 0100");
  DestroyWindow(hwnd);
}

TEST_F(RichEditWithCopyMenu, AutomaticWidthFollowsTheText) {
  CopyMenuBuilder callback;
  pt::test::CRichEditTestWindow w(
      u"<Window><VerticalLayout><RichEditWithCopyMenu name=\"field\" height=\"28\"/>"
      u"</VerticalLayout></Window>",
      &callback);
  HWND hwnd = w.Open();
  ASSERT_NE(hwnd, nullptr);
  pt::test::UiPump();
  auto* field = w.Find<Skarn::CRichEditWithCopyMenuUI>(u"field");
  ASSERT_NE(field, nullptr);
  field->SetText(u"555 0100");
  const SIZE wide = field->EstimateSize({320, 120});
  EXPECT_EQ(wide.cx, 0) << "without automatic width the layout gives the field its width";

  field->SetAutoWidth(true);
  const SIZE shortText = field->EstimateSize({320, 120});
  field->SetText(u"555 0100 555 0100 555 0100");
  const SIZE longText = field->EstimateSize({320, 120});
  EXPECT_GT(shortText.cx, 0);
  EXPECT_GT(longText.cx, shortText.cx);
  EXPECT_LT(longText.cx, 320);
  DestroyWindow(hwnd);
}
