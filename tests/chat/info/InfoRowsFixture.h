#pragma once
// The chat info rows on the signed-in simulated backend: a shown test window holding an
// extended list (400 x 300 at (100, 100)), rows built with that window's paint manager and
// the common controls' builder, and one recorder that stands for the panel's controller
// behind all the rows' sinks.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "chat/info/items/ChatMsgInfoItemBase.h"
#include "chat/info/items/ChatMsgInfoItemSinks.h"
#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"
#include "support/module/LayoutTestWindow.h"
#include "support/module/ModuleFixture.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace info_rows_test {

inline std::string RowsU8(const DuiLib::CDuiString& text) { return pt::Utf16ToUtf8(text.View()); }

// What the rows told the controller, in order ("tag 4", "viewall 6", "key 40 2", "field 1").
class CInfoRowsRecorder final : public IChatMsgInfoClassifiedTagItemSink,
                                public IChatMsgInfoViewAllItemSink,
                                public IChatMsgInfoAccEventSink {
 public:
  void OnClassifiedTagClicked(int sectionId) override {
    calls.push_back("tag " + std::to_string(sectionId));
  }
  void OnViewAllClicked(int sectionId) override {
    calls.push_back("viewall " + std::to_string(sectionId));
  }
  int OnItemKeyDown(int keyCode, int itemIndex) override {
    calls.push_back("key " + std::to_string(keyCode) + " " + std::to_string(itemIndex));
    return 0;
  }
  void OnItemFieldFocused(int value) override { calls.push_back("field " + std::to_string(value)); }

  std::vector<std::string> calls;
};

class InfoRowsFixture : public pt::test::ModuleFixture {
 protected:
  void SetUp() override {
    pt::test::ModuleFixture::SetUp();
    if (HasFatalFailure()) return;
    Host().Script().SignIn(0);
    Pump();
    window = pt::test::CLayoutTestWindow::Open(
        u"<Window size=\"400,300\"><VerticalLayout name=\"root\">"
        u"<ListEx name=\"rows\" vscrollbar=\"true\"/></VerticalLayout></Window>",
        {100, 100, 500, 400}, WS_POPUP | WS_VISIBLE);
    ASSERT_NE(window, nullptr);
    list = static_cast<CListUIEx*>(window->Find(u"rows"));
    ASSERT_NE(list, nullptr);
  }
  void TearDown() override {
    if (window && IsWindow(window->GetHWND())) DestroyWindow(window->GetHWND());
    window = nullptr;
    pt::test::ModuleFixture::TearDown();
  }

  // A row of the class made as the controller makes it (the window's paint manager and the
  // builder callback, then any further arguments), added at the list's end in the section
  // and of the kind, and laid out.
  template <class Row, class... Args>
  Row* AddRow(int section, int kind, Args&&... args) {
    auto* row = new Row(&window->pm, &callback, std::forward<Args>(args)...);
    EXPECT_TRUE(list->Add(row));
    row->SetSectionId(section);
    row->SetItemKind(kind);
    Layout();
    return row;
  }
  // Lays the window out as its next paint would, and delivers what that posted.
  void Layout() {
    window->Layout();
    Pump();
  }
  HWND Hwnd() const { return window->GetHWND(); }
  DuiLib::CListBodyUI* Body() const { return list->GetList(); }

  // A key-down event as the window hands it to the control.
  static void KeyDown(DuiLib::CControlUI* control, WCHAR key) {
    DuiLib::TEventUI event;
    event.Type = DuiLib::UIEVENT_KEYDOWN;
    event.pSender = control;
    event.chKey = key;
    control->Event(event);
  }
  // A notification as the window sends it to the control's notify handlers.
  static void NotifyFrom(DuiLib::CControlUI* control, LPCTSTR type, WPARAM wParam = 0,
                         LPARAM lParam = 0) {
    DuiLib::TNotifyUI msg;
    msg.sType = type;
    msg.pSender = control;
    msg.wParam = wParam;
    msg.lParam = lParam;
    control->OnNotify(&msg);
  }

  pt::test::CCommonControlsCallback callback;
  CInfoRowsRecorder recorder;
  pt::test::CLayoutTestWindow* window = nullptr;  // deletes itself with its window
  CListUIEx* list = nullptr;                      // owned by the window's tree
};

}  // namespace info_rows_test
