// The slider: where its thumb is drawn, how the value follows a press, a drag and the keys,
// which of those changes are told as "valuechanged", and its layout attributes.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "support/platform/ResourceWindowFixture.h"
#include "support/platform/UiInput.h"
#include "win32/Utf.h"
#include "win32/Win32.h"
#include "win32/WinCore.h"

using namespace DuiLib;

namespace {

// Drives a slider in three ways and compares what it ends up with: directly through its setters,
// through layout text, and through mouse and key messages sent to a real window. The first way
// needs no window; thumb positions are read back after SetPos. For input, a small window class
// builds its slider on WM_CREATE, offers messages to the paint manager first and records the
// slider's value at each change notification. The parameterised tests take their rows from tables,
// so a new case is usually a new row whose numbers follow from the 100 pixels of travel.
struct ThumbRow {
  const char* name;
  bool horizontal;
  int min, max, value;
  RECT expected;
};

// The bar is 110 x 20 (20 x 110 upright) with a 10 x 10 thumb: 100 pixels of travel.
class SliderThumb : public ::testing::TestWithParam<ThumbRow> {};

// The thumb's near edge is the share of the range covered, times the travel, and it is centred
// across the bar: (20 - 10) / 2 = 5.
TEST_P(SliderThumb, SitsOnTheValuesPointOfTheBar) {
  const ThumbRow& row = GetParam();
  CSliderUI slider;
  slider.SetHorizontal(row.horizontal);
  slider.SetThumbSize({10, 10});
  slider.SetMinValue(row.min);
  slider.SetMaxValue(row.max);
  slider.SetValue(row.value);
  // The position is set last, when range, value and thumb size are already known.
  slider.SetPos(row.horizontal ? RECT{0, 0, 110, 20} : RECT{0, 0, 20, 110});
  RECT thumb = slider.GetThumbRect();
  EXPECT_EQ(thumb.left, row.expected.left);
  EXPECT_EQ(thumb.top, row.expected.top);
  EXPECT_EQ(thumb.right, row.expected.right);
  EXPECT_EQ(thumb.bottom, row.expected.bottom);
}

// From -50 to 50 the value 0 is half way, so the left edge is 50. With minimum and maximum both 10
// the span is zero and cannot be a divisor; the thumb must stay at the start. The huge range spans
// 4000000000, more than a 32-bit int holds, and must still give 50. Upright bars count from the
// bottom: value 0 puts the top edge at 100, the maximum at 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, SliderThumb,
    ::testing::Values(
        ThumbRow{"AtTheMinimum", true, 0, 100, 0, {0, 5, 10, 15}},
        ThumbRow{"HalfWay", true, 0, 100, 50, {50, 5, 60, 15}},
        ThumbRow{"AtTheMaximum", true, 0, 100, 100, {100, 5, 110, 15}},
        ThumbRow{"NegativeMinimum", true, -50, 50, 0, {50, 5, 60, 15}},
        ThumbRow{"EmptyRangeAtTheStart", true, 10, 10, 10, {0, 5, 10, 15}},
        ThumbRow{"HugeRangeDoesNotOverflow", true, -2000000000, 2000000000, 0, {50, 5, 60, 15}},
        ThumbRow{"UprightStartsAtTheBottom", false, 0, 100, 0, {5, 100, 15, 110}},
        ThumbRow{"UprightMaximumAtTheTop", false, 0, 100, 100, {5, 0, 15, 10}}),
    [](const ::testing::TestParamInfo<ThumbRow>& info) { return std::string(info.param.name); });

// With the range 10 to 20, 25 ends as 20 and -3 as 10. The notifier logs the type of whatever
// reaches it, so an empty list rules out every kind of notification, not just a value change.
TEST(Slider, ValueSetByTheProgramIsClampedAndNotTold) {
  CPaintManagerUI pm;
  std::vector<std::string> told;
  struct Notifier : INotifyUI {
    std::vector<std::string>* told;
    void Notify(TNotifyUI& msg) override { told->push_back(pt::Utf16ToUtf8(msg.sType.View())); }
  } notifier;
  notifier.told = &told;
  pm.AddNotifier(&notifier);
  auto* slider = new CSliderUI;
  pm.AttachDialog(slider);
  slider->SetMinValue(10);
  slider->SetMaxValue(20);
  slider->SetValue(25);
  EXPECT_EQ(slider->GetValue(), 20);
  slider->SetValue(-3);
  EXPECT_EQ(slider->GetValue(), 10);
  EXPECT_TRUE(told.empty());
}

// The value 7 is no step of 5 away from the minimum 5, yet it is kept: the step does not round a
// value given in the layout.
TEST(Slider, LayoutAttributes) {
  CSliderUI slider;
  slider.ApplyAttributeList(
      u"min=\"5\" max=\"50\" value=\"7\" step=\"5\" thumbsize=\"12,14\" sendmove=\"false\" "
      u"thumbimage=\"thumb.png\" thumbhotimage=\"thumb_hot.png\" hor=\"false\"");
  EXPECT_EQ(slider.GetMinValue(), 5);
  EXPECT_EQ(slider.GetMaxValue(), 50);
  EXPECT_EQ(slider.GetValue(), 7);
  EXPECT_EQ(slider.GetChangeStep(), 5);
  EXPECT_EQ(slider.GetThumbSize().cx, 12);
  EXPECT_EQ(slider.GetThumbSize().cy, 14);
  EXPECT_FALSE(slider.IsSendMove());
  EXPECT_FALSE(slider.IsHorizontal());
  EXPECT_EQ(CDuiString(slider.GetThumbImage()), u"thumb.png");
  EXPECT_EQ(CDuiString(slider.GetThumbHotImage()), u"thumb_hot.png");
  EXPECT_NE(slider.GetInterface(u"Slider"), nullptr);
  EXPECT_NE(slider.GetInterface(u"Progress"), nullptr);  // still a progress bar
}

// A window with one slider 110 x 20 at its top-left (thumb 10 x 10, range 0..100), built
// from layout text through the builder's own "Slider" class.
class SliderWindow : public CWindowWnd, public INotifyUI {
 public:
  explicit SliderWindow(std::u16string attributes) : m_attributes(std::move(attributes)) {}
  LPCTSTR GetWindowClassName() const override { return u"SliderTestWindow"; }
  // The value is read from the slider while the notification is handled, so the list holds what a
  // listener would see at that moment.
  void Notify(TNotifyUI& msg) override {
    if (msg.sType == DUI_MSGTYPE_VALUECHANGED && msg.pSender == slider)
      values.push_back(slider->GetValue());
  }
  CPaintManagerUI pm;
  CSliderUI* slider = nullptr;
  std::vector<int> values;  // the value at each "valuechanged"

 protected:
  // The slider pointer is set only during WM_CREATE, so tests may use it only once Create has
  // succeeded.
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override {
    if (uMsg == WM_CREATE) {
      pm.Init(m_hWnd);
      std::u16string xml =
          u"<Window size=\"320,200\"><VerticalLayout><Slider name=\"slider\" width=\"110\" "
          u"height=\"20\" thumbsize=\"10,10\" " +
          m_attributes + u"/><Control/></VerticalLayout></Window>";
      CDialogBuilder builder;
      CControlUI* root = builder.Create(xml.c_str(), nullptr, nullptr, &pm);
      // Answering -1 to WM_CREATE makes the window creation fail, so a layout that cannot be built
      // shows up as a null handle in the test.
      if (!root) return -1;
      pm.AttachDialog(root);
      pm.AddNotifier(this);
      slider = static_cast<CSliderUI*>(pm.FindControl(u"slider")->GetInterface(u"Slider"));
      return 0;
    }
    LRESULT lRes = 0;
    // The paint manager comes first; what it does not handle goes on to the window class.
    if (pm.MessageHandler(uMsg, wParam, lParam, lRes)) return lRes;
    return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
  }

 private:
  std::u16string m_attributes;
};

enum class Act { kDown, kMove, kUp, kLoseCapture };
struct Step {
  Act act;
  // Client x of the mouse; not read for kLoseCapture.
  int x;
};

struct DragRow {
  const char* name;
  const char16_t* attributes;
  std::vector<Step> steps;
  // The complete list of expected notifications, in order; an extra or repeated one fails the row.
  std::vector<int> told;
  int finalValue;
};

class SliderDrag : public pt::test::ResourceWindowFixture,
                   public ::testing::WithParamInterface<DragRow> {};
using SliderKeys = pt::test::ResourceWindowFixture;

// Plays the row's steps as window messages, then compares the recorded values, the final value and
// the drag state.
TEST_P(SliderDrag, TellsTheValuesTheUserMovedTo) {
  const DragRow& row = GetParam();
  SliderWindow w(row.attributes);
  HWND hwnd = w.Create(nullptr, u"slider", WS_POPUP, 0, 0, 0, 320, 200);
  ASSERT_NE(hwnd, nullptr);
  w.ShowWindow(true);
  pt::test::UiPump();
  ASSERT_NE(w.slider, nullptr);
  for (const Step& step : row.steps) {
    // The y of 10 is the middle of the 20 pixel bar. A negative x such as -40 is packed into the
    // low 16 bits and comes back as -40 when read as a signed short.
    LPARAM at = MAKELPARAM(step.x, 10);
    switch (step.act) {
      case Act::kDown: SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, at); break;
      case Act::kMove: SendMessageW(hwnd, WM_MOUSEMOVE, MK_LBUTTON, at); break;
      case Act::kUp: SendMessageW(hwnd, WM_LBUTTONUP, 0, at); break;
      case Act::kLoseCapture: ReleaseCapture(); break;
    }
  }
  pt::test::UiPump();
  EXPECT_EQ(w.values, row.told);
  EXPECT_EQ(w.slider->GetValue(), row.finalValue);
  // Holds for the row that never sends a button release too: losing the capture has to end the
  // drag.
  EXPECT_FALSE(w.slider->IsDragging());
  DestroyWindow(hwnd);
}

// A press beside the thumb centres it on the mouse, so the value is x minus half the thumb: 30
// gives 25, 65 gives 60, and 500 stops at 100. With a step of 10, x 39 means 34 and becomes 30, x
// 41 means 36 and becomes 40. Without sendmove the release tells a value only if it differs from
// the one before the press: 0 to 25 and back to 0 tells nothing.
INSTANTIATE_TEST_SUITE_P(
    Rows, SliderDrag,
    ::testing::Values(
        DragRow{"PressBesideTheThumbJumpsThenDragsToTheEnd",
                u"",
                {{Act::kDown, 30}, {Act::kMove, 65}, {Act::kMove, 500}, {Act::kUp, 500}},
                {25, 60, 100},
                100},
        DragRow{"PressOnTheThumbAloneChangesNothing", u"", {{Act::kDown, 5}, {Act::kUp, 5}}, {}, 0},
        DragRow{"DragBackPastTheStartStopsAtTheMinimum",
                u"value=\"50\"",
                {{Act::kDown, 55}, {Act::kMove, -40}, {Act::kUp, -40}},
                {0},
                0},
        DragRow{"WithoutSendMoveOnlyTheReleaseTells",
                u"sendmove=\"false\"",
                {{Act::kDown, 30}, {Act::kMove, 65}, {Act::kMove, 45}, {Act::kUp, 45}},
                {40},
                40},
        DragRow{"WithoutSendMoveADragBackToTheStartTellsNothing",
                u"sendmove=\"false\"",
                {{Act::kDown, 30}, {Act::kMove, 5}, {Act::kUp, 5}},
                {},
                0},
        DragRow{"StepsRoundToTheNearestStep",
                u"step=\"10\"",
                {{Act::kDown, 39}, {Act::kMove, 41}, {Act::kUp, 41}},
                {30, 40},
                40},
        DragRow{"LostCaptureEndsTheDragWhereItWas",
                u"",
                {{Act::kDown, 30}, {Act::kMove, 45}, {Act::kLoseCapture, 0}, {Act::kMove, 90}},
                {25, 40},
                40},
        DragRow{"DisabledIgnoresThePress",
                u"enabled=\"false\"",
                {{Act::kDown, 30}, {Act::kUp, 30}},
                {},
                0}),
    [](const ::testing::TestParamInfo<DragRow>& info) { return std::string(info.param.name); });

// Starting at 50 with a step of 5, right gives 55, left twice gives 50 and 45, and End jumps to
// 100.
TEST_F(SliderKeys, ArrowKeysStepAndTell) {
  SliderWindow w(u"step=\"5\" value=\"50\"");
  HWND hwnd = w.Create(nullptr, u"slider", WS_POPUP, 0, 0, 0, 320, 200);
  ASSERT_NE(hwnd, nullptr);
  w.ShowWindow(true);
  pt::test::UiPump();
  // The keys are sent to the window, so the slider needs the focus to receive them.
  w.slider->SetFocus();
  pt::test::UiPressKey(hwnd, VK_RIGHT);
  pt::test::UiPressKey(hwnd, VK_LEFT);
  pt::test::UiPressKey(hwnd, VK_LEFT);
  pt::test::UiPressKey(hwnd, VK_END);
  pt::test::UiPressKey(hwnd, VK_RIGHT);  // already at the end: nothing to tell
  EXPECT_EQ(w.values, (std::vector<int>{55, 50, 45, 100}));
  DestroyWindow(hwnd);
}

}  // namespace
