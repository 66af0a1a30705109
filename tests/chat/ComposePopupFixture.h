#pragma once
// The module fixture with the window a compose box's popups belong to: a shown DirectUI
// window at (300, 300) that is the active and foreground window, and the window container
// that shows the popups over it.

#include "duilib/UIlib.h"
#include "module/YLWndContainer.h"
#include "support/module/LayoutTestWindow.h"
#include "support/module/ModuleFixture.h"
#include "win32/Win32.h"

class ComposePopupFixture : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    pt::test::ModuleFixture::SetUp();
    owner_ = pt::test::CLayoutTestWindow::Open(
        u"<Window size=\"400,300\"><VerticalLayout><RichEdit name=\"edit\"/></VerticalLayout>"
        u"</Window>",
        {300, 300, 700, 600}, WS_POPUP);
    ASSERT_NE(owner_, nullptr);
    ownerHwnd_ = owner_->GetHWND();
    ShowWindow(ownerHwnd_, SW_SHOW);
    SetForegroundWindow(ownerHwnd_);
    Pump();
  }
  void TearDown() override {
    // The container's popups go with the module; the owner window is the test's.
    if (ownerHwnd_ && IsWindow(ownerHwnd_)) DestroyWindow(ownerHwnd_);
    owner_ = nullptr;
    pt::test::ModuleFixture::TearDown();
  }
  DuiLib::CPaintManagerUI* OwnerManager() const { return &owner_->pm; }

  CYLWndContainer* container = CYLWndContainer::GetInstance();
  pt::test::CLayoutTestWindow* owner_ = nullptr;  // deletes itself with its window
  HWND ownerHwnd_ = nullptr;
};
