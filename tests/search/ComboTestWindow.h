#pragma once
// A window whose layout places the search widgets by their class names ("TCombo",
// "ComboListItem", "FilterView"), recording the combo's notifications, and a way to act from inside
// the drop-down's nested loop: a thread timer that runs once while the loop waits.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "search/widgets/ComboListItemUI.h"
#include "search/widgets/CustomizableItemComboUI.h"
#include "search/widgets/FilterViewUI.h"

namespace combo_test {

class CComboTestWindow : public DuiLib::CWindowWnd,
                         public DuiLib::INotifyUI,
                         public DuiLib::IDialogBuilderCallback {
 public:
  // Creates and shows the window at the rectangle and makes it the foreground window.
  static CComboTestWindow* Open(std::u16string layout, const RECT& rect);

  DuiLib::CPaintManagerUI pm;
  // The combo's notifications, in order: "type wParam lParam".
  std::vector<std::string> notes;
  // Clicks on any button of the layout, by name.
  std::vector<std::string> clicks;

  CCustomizableItemComboUI* Combo(LPCTSTR name = u"cb");
  void Layout();

  void Notify(DuiLib::TNotifyUI& msg) override;
  DuiLib::CControlUI* CreateControl(LPCTSTR className) override;
  DuiLib::CControlUI* CreateControlEx(LPCTSTR className, DuiLib::CPaintManagerUI*) override {
    return CreateControl(className);
  }

 protected:
  explicit CComboTestWindow(std::u16string layout) : m_layout(std::move(layout)) {}
  LPCTSTR GetWindowClassName() const override { return u"PtComboTestWindow"; }
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnFinalMessage(HWND) override { delete this; }

 private:
  std::u16string m_layout;
  std::shared_ptr<char> m_alive = std::make_shared<char>();
};

// Runs each action once, in order, each time the thread's loop next waits (the drop-down's
// loop waits 10 ms on the manual clock between messages).
void DuringLoop(std::vector<std::function<void()>> actions);
// Queues a click at the centre of a control of a window (no pumping).
void QueueClick(HWND hwnd, DuiLib::CControlUI* control);
HWND DropDownWindow();
// A window layout of the size ("w,h") with the fonts 0 to 2 the widgets use, around the body.
std::u16string WindowWithFonts(const char16_t* size, std::u16string_view body);
// Clicks a combo of the window and runs the actions inside its loop, then presses Escape to
// end a loop the actions left open; returns whether that last Escape found it open.
bool ClickAndRun(HWND hwnd, DuiLib::CControlUI* combo, std::vector<std::function<void()>> actions);

}  // namespace combo_test
