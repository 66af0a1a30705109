#pragma once
// Test windows that host the image viewer as a chat window does: a layout given as text
// whose builder answers "ImageViewer" with the single viewer, and a fixture that runs the
// module and opens such windows.

#include <string>
#include <vector>

#include "controls/ImageViewerUI.h"
#include "duilib/UIlib.h"
#include "support/module/ModuleFixture.h"

namespace pt {
class Image;
}

namespace viewer_test {

// The chat area holds the chat panel (with its message list) and the viewer.
extern const char16_t kHostWithViewer[];
// A host without a viewer element: its area is registered as the viewer's host.
extern const char16_t kHostWithoutViewer[];

// The open viewer's sub-control of the name, or null.
DuiLib::CControlUI* Sub(const char16_t* name);
// Any pixel differs from the first one.
bool NotBlank(const pt::Image& image);

class CViewerHost : public DuiLib::CWindowWnd, public DuiLib::IDialogBuilderCallback {
 public:
  explicit CViewerHost(std::u16string layout) : m_layout(std::move(layout)) {}

  DuiLib::CPaintManagerUI pm;
  DuiLib::CControlUI* Find(LPCTSTR name) { return pm.FindControl(name); }
  DuiLib::CContainerUI* Area() {
    return static_cast<DuiLib::CContainerUI*>(Find(u"chat_area")->GetInterface(u"Container"));
  }
  DuiLib::CControlUI* ChatPanel() { return Find(u"chat_panel"); }
  void Layout();

  DuiLib::CControlUI* CreateControl(LPCTSTR className) override;
  DuiLib::CControlUI* CreateControlEx(LPCTSTR, DuiLib::CPaintManagerUI*) override {
    return nullptr;
  }

 protected:
  LPCTSTR GetWindowClassName() const override { return u"PtViewerHostWindow"; }
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnFinalMessage(HWND) override { delete this; }

 private:
  std::u16string m_layout;
};

class ViewerFixture : public pt::test::ModuleFixture {
 protected:
  void TearDown() override;

  // A shown host window at the rectangle, laid out; registers its area as the host.
  CViewerHost* OpenHost(const char16_t* layout, const RECT& rect, bool registerArea = true);
  // Message items "m0".."m<count-1>" of session "s", index 0.
  static void AddMessageItems(int count);
  void Send(UINT id, WPARAM value1, LPARAM value2);
  // Lays out every open host and delivers what is pending.
  void LayoutAll();

  std::vector<HWND> m_hosts;
};

}  // namespace viewer_test
