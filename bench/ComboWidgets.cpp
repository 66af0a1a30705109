// A filter's options replaced with user data, then its drop-down opened (the list filled
// from the combo's rows and the rows' heights summed for the window's height) and closed by
// Escape, with 500 and with 5,000 options. Every step is linear in the options, so 5,000
// options should cost about ten times 500, and never more than twelve times.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "quarn/Quarn.h"
#include "search/widgets/CustomizableItemComboUI.h"
#include "search/widgets/FilterViewUI.h"
#include "support/platform/ResourceLibrary.h"
#include "testing/Desktop.h"
#include "win32/Win32.h"

using namespace DuiLib;

namespace {

constexpr const char16_t* kLayout =
    u"<Window size=\"600,400\"><Font id=\"0\" name=\"Segoe UI\" size=\"12\" bold=\"true\"/>"
    u"<Font id=\"1\" name=\"Segoe UI\" size=\"12\"/><VerticalLayout>"
    u"<HorizontalLayout height=\"32\"><FilterView name=\"filter\" width=\"400\" "
    u"info=\"Sent by\"/></HorizontalLayout><Control/></VerticalLayout></Window>";

class CBenchWindow : public CWindowWnd, public IDialogBuilderCallback {
 public:
  CPaintManagerUI pm;

  CControlUI* CreateControl(LPCTSTR className) override {
    std::u16string_view name(className);
    if (name == u"TCombo") return new CCustomizableItemComboUI;
    if (name == u"FilterView") return new CFilterViewUI(&pm, this);
    return nullptr;
  }
  CControlUI* CreateControlEx(LPCTSTR className, CPaintManagerUI*) override {
    return CreateControl(className);
  }

 protected:
  LPCTSTR GetWindowClassName() const override { return u"ComboWidgetsBenchWindow"; }
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_CREATE) {
      pm.Init(m_hWnd);
      CDialogBuilder builder;
      CControlUI* root = builder.Create(kLayout, nullptr, this, &pm);
      return root && pm.AttachDialog(root) ? 0 : -1;
    }
    LRESULT result = 0;
    if (pm.MessageHandler(message, wParam, lParam, result)) return result;
    return CWindowWnd::HandleMessage(message, wParam, lParam);
  }
};

class Scene {
 public:
  explicit Scene(int count) {
    pt::testing::ResetDesktop();
    pt::testing::UseManualClock();
    HMODULE module = pt::test::ResourceLibrary();
    if (!module || !QuarnStartup(module, 0)) return;
    CPaintManagerUI::SetResourceDll(reinterpret_cast<HINSTANCE>(module));
    hwnd = window.Create(nullptr, u"bench", WS_POPUP | WS_VISIBLE, 0, 100, 100, 600, 400);
    if (!hwnd) return;
    SetForegroundWindow(hwnd);
    filter = dynamic_cast<CFilterViewUI*>(window.pm.FindControl(u"filter"));
    for (int i = 0; i < count; ++i) {
      std::u16string text = u"Member of the channel ";
      text.append(static_cast<size_t>(1 + i % 7), static_cast<char16_t>(u'A' + i % 26));
      texts.push_back(CDuiString(text));
      std::u16string key = u"user";
      key += static_cast<char16_t>(u'a' + i % 26);
      key += static_cast<char16_t>(u'0' + i % 10);
      keys.push_back(key);
    }
    for (const std::u16string& key : keys) data.push_back(key.c_str());
    Pump();
  }
  ~Scene() {
    if (hwnd && IsWindow(hwnd)) DestroyWindow(hwnd);
    pt::testing::PumpUntilIdle();
    pt::testing::ResetDesktop();
  }
  bool Ready() const { return filter && filter->GetCombo(); }
  void Pump() {
    window.pm.UpdateLayout();
    pt::testing::PumpUntilIdle();
  }
  // A click on the combo with Escape queued behind it: the drop-down opens, fills and
  // sizes itself, then its loop takes the Escape and closes it.
  void OpenAndClose() {
    const RECT rc = filter->GetCombo()->GetPos();
    const int x = (rc.left + rc.right) / 2;
    const int y = (rc.top + rc.bottom) / 2;
    pt::testing::MoveMouse(hwnd, x, y);
    pt::testing::Click(hwnd, x, y);
    pt::testing::PressKey(hwnd, VK_ESCAPE);
    pt::testing::PumpUntilIdle();
  }

  CBenchWindow window;
  HWND hwnd = nullptr;
  CFilterViewUI* filter = nullptr;
  std::vector<CDuiString> texts;
  std::vector<std::u16string> keys;
  std::vector<LPCTSTR> data;
};

void BM_FilterOptionsThenDropDown(benchmark::State& state) {
  Scene s(static_cast<int>(state.range(0)));
  if (!s.Ready()) return state.SkipWithError("no filter");
  for (auto _ : state) {
    s.filter->SetOptionsWithData(s.texts, s.data);
    s.Pump();
    s.OpenAndClose();
  }
  if (s.filter->GetCombo()->GetCount() != state.range(0))
    state.SkipWithError("the options were not set");
  if (s.filter->GetCombo()->IsDropDownOpen()) state.SkipWithError("the drop-down stayed open");
}

}  // namespace

BENCHMARK(BM_FilterOptionsThenDropDown)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);
