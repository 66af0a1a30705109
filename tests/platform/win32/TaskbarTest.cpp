// The taskbar: which windows get a button and hear "TaskbarButtonCreated" for it, the
// taskbar list object and the overlay icon it keeps per window, and icons made from bitmaps.

#include <functional>

#include "support/platform/DesktopFixture.h"
#include "support/platform/SolidBitmap.h"
#include "testing/Drawing.h"
#include "testing/Shell.h"
#include "testing/Taskbar.h"
#include "win32/Atl.h"

namespace pt::testing {
namespace {

// Resets the shell on both sides of a test, so that neither a stopped shell nor buttons and
// overlays carry over. The desktop is set up before the shell and taken down after it.
class TaskbarTest : public DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    ResetShell();
    // The number of a registered message is known only at run time, but the same name gives the
    // same number to whoever registers it. That lets the tests recognise what the taskbar posts.
    buttonCreated = RegisterWindowMessageW(u"TaskbarButtonCreated");
    ASSERT_NE(buttonCreated, 0u);
  }
  void TearDown() override {
    ResetShell();
    DesktopFixture::TearDown();
  }
  UINT buttonCreated = 0;
};

// Each row creates a hidden window, shows it, shows it again, hides it and shows it once more,
// checking the button and the message on the way. WS_EX_APPWINDOW outweighs both an owner and
// WS_EX_TOOLWINDOW, as the rows that ask for a button show.
TEST_F(TaskbarTest, AnUnownedWindowGetsAButtonWhenShownAndIsToldOfIt) {
  Recorder rec;
  // Stays hidden throughout, so it adds no button message of its own to the shared recorder.
  HWND owner = rec.Create(WS_POPUP);
  const struct {
    const char* name;
    DWORD style;
    DWORD exStyle;
    HWND parent;
    bool button;
  } rows[] = {
      {"an overlapped window", WS_OVERLAPPEDWINDOW, 0, nullptr, true},
      {"a pop-up", WS_POPUP, 0, nullptr, true},
      {"a tool window", WS_POPUP, WS_EX_TOOLWINDOW, nullptr, false},
      {"an owned window", WS_POPUP, 0, owner, false},
      {"a window that takes no activation", WS_POPUP, WS_EX_NOACTIVATE, nullptr, false},
      {"an owned window that asks for one", WS_POPUP, WS_EX_APPWINDOW, owner, true},
      {"a tool window that asks for one", WS_POPUP, WS_EX_TOOLWINDOW | WS_EX_APPWINDOW, nullptr,
       true},
      {"a child", WS_CHILD, 0, owner, false},
      {"a message-only window", WS_POPUP, 0, HWND_MESSAGE, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    HWND w = rec.Create(row.style, row.exStyle, row.parent, RECT{10, 10, 210, 110});
    ASSERT_NE(w, nullptr);
    // Called before the window is first shown, so the record holds the button message and nothing
    // of the window's creation.
    rec.Only({buttonCreated});
    PumpUntilIdle();
    EXPECT_FALSE(HasTaskbarButton(w)) << "not while hidden";
    std::vector<Expected> told;
    // The message is posted, not sent, so it turns up only once the queue has been pumped. Rows
    // without a button expect an empty record.
    if (row.button) told.push_back({buttonCreated, posted, 0, 0, w});

    ShowWindow(w, SW_SHOWNOACTIVATE);
    EXPECT_EQ(HasTaskbarButton(w), row.button);
    ShowWindow(w, SW_SHOWNA);  // shown already: the button is there
    PumpUntilIdle();
    // Two shows have gone by, yet one message at most is expected: showing a visible window again
    // must not announce a second button.
    ExpectSequence(rec.Messages(), told, __FILE__, __LINE__);

    // Hidden, the window loses its button; shown again, it gets a new one.
    rec.Only({buttonCreated});
    // The record starts anew just above, so the same single message is expected for the new button
    // and the earlier one is not counted twice.
    ShowWindow(w, SW_HIDE);
    EXPECT_FALSE(HasTaskbarButton(w));
    ShowWindow(w, SW_SHOWNOACTIVATE);
    PumpUntilIdle();
    ExpectSequence(rec.Messages(), told, __FILE__, __LINE__);
    DestroyWindow(w);
  }
}

TEST_F(TaskbarTest, AShellThatComesBackMakesItsButtonsAgain) {
  Recorder rec;
  HWND shown = rec.Create(WS_POPUP | WS_VISIBLE);
  HWND hidden = rec.Create(WS_POPUP);
  HWND tool = rec.Create(WS_POPUP | WS_VISIBLE, WS_EX_TOOLWINDOW);
  // Drains the message for the button that the first window got on creation; otherwise it would be
  // mistaken for one posted after the restart.
  PumpUntilIdle();
  rec.Only({buttonCreated});

  StopShell();
  EXPECT_FALSE(HasTaskbarButton(shown));
  // Shown while there is no taskbar, so it hears of a button for the first time when the shell
  // returns.
  HWND whileStopped = rec.Create(WS_POPUP | WS_VISIBLE);
  PumpUntilIdle();
  EXPECT_MESSAGES(rec, {});  // no taskbar, no button

  RestartShell();
  PumpUntilIdle();
  std::vector<HWND> told;
  for (const Recorded& m : rec.Messages()) told.push_back(m.hwnd);
  // The order in which the returning shell tells the windows is no part of the check, so both
  // lists are sorted before they are compared.
  std::sort(told.begin(), told.end());
  std::vector<HWND> expected{shown, whileStopped};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(told, expected);
  EXPECT_TRUE(HasTaskbarButton(whileStopped));
  EXPECT_FALSE(HasTaskbarButton(hidden));
  EXPECT_FALSE(HasTaskbarButton(tool));
}

// A frameless window's shadow, as the module's shadow frame makes it: a layered, disabled,
// see-through tool window owned by the window it follows, that keeps WM_CLOSE to itself.
class CShadowLike : public ATL::CWindowImpl<CShadowLike, ATL::CWindow, ATL::CNullTraits> {
 public:
  static LPCWSTR GetWndClassNameStatic() { return u"PtTestShadowLike"; }
  // Returning FALSE leaves a message to ATL's default handling, so WM_CREATE is counted and still
  // takes its normal course. WM_CLOSE is answered here with TRUE; passed on, it would reach the
  // default procedure, which destroys the window.
  BOOL ProcessWindowMessage(HWND, UINT uMsg, WPARAM, LPARAM, LRESULT& lResult,
                            DWORD dwMsgMapID) override {
    if (dwMsgMapID != 0) return FALSE;
    if (uMsg == WM_CREATE) ++creates;
    if (uMsg != WM_CLOSE) return FALSE;
    lResult = 0;
    return TRUE;
  }
  int creates = 0;
};

TEST_F(TaskbarTest, AShadowWindowImplementedWithAtlGetsNoButtonAndNoActivation) {
  Recorder rec;
  HWND owner = rec.Create(WS_POPUP | WS_VISIBLE, 0, nullptr, RECT{100, 100, 400, 300});
  ASSERT_EQ(GetActiveWindow(), owner);
  // The object handles the messages of its window and so has to outlive it. Destroying the owner
  // at the end of the test takes the window down while this object is still in scope.
  CShadowLike shadow;
  ASSERT_NE(shadow.Create(owner, RECT{90, 90, 410, 310}, u"KavoPTUIShadow", 0x8E000000, 0x080800A0),
            nullptr);
  EXPECT_EQ(shadow.creates, 1);
  EXPECT_EQ(GetWindow(shadow, GW_OWNER), owner);
  // Shows the window without activating it. The shadow reaches 10 px beyond its owner on each
  // side: the owner is 300 by 200 at (100, 100), the shadow 320 by 220 at (90, 90).
  shadow.SetWindowPos(nullptr, 90, 90, 320, 220, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  EXPECT_TRUE(shadow.IsWindowVisible());
  EXPECT_EQ(GetActiveWindow(), owner);
  EXPECT_FALSE(HasTaskbarButton(shadow));
  EXPECT_TRUE(HasTaskbarButton(owner));
  shadow.SendMessage(WM_CLOSE);
  EXPECT_TRUE(shadow.IsWindow()) << "the shadow goes with its owner, never on its own";
  DestroyWindow(owner);
  EXPECT_FALSE(shadow.IsWindow());
}

// An icon of one colour from a 32-bit bitmap with alpha, as badge icons are made.
HICON SolidIcon(int size, uint32_t argb) {
  // CreateIconIndirect copies both bitmaps, so they are deleted here whether or not it succeeded.
  // The icon returned belongs to the caller, who has to call DestroyIcon.
  ICONINFO info{};
  info.fIcon = TRUE;
  info.hbmColor = pt::test::SolidBitmap(size, size, argb);
  info.hbmMask = pt::test::SolidBitmap(size, size, 0xFF000000);
  HICON icon = CreateIconIndirect(&info);
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  return icon;
}

TEST_F(TaskbarTest, CreateIconIndirectTakesTheColoursAndTheMaskWhenTheyHaveNoAlpha) {
  // Icons are counted against this start value, so the test does not depend on how many exist
  // already. One more is expected after the first icon, and none extra at the end.
  const int liveBefore = LiveIcons();
  HICON opaque = SolidIcon(16, 0xFFFF0000);
  ASSERT_NE(opaque, nullptr);
  Image pixels = IconPixels(opaque);
  ASSERT_EQ(pixels.Width(), 16);
  ASSERT_EQ(pixels.Height(), 16);
  EXPECT_EQ(pixels.Pixel(7, 7), 0xFFFF0000u);
  EXPECT_EQ(LiveIcons(), liveBefore + 1);

  // Colours without alpha: the white half of the mask lets the picture through.
  HBITMAP colour = pt::test::SolidBitmap(4, 2, 0x000000FF);
  // Starts black all over; the fill below turns columns 2 and 3 white. Black keeps the colour and
  // makes it opaque, so (0, 0) becomes 0xFF0000FF, while (3, 1) lies in the white half and becomes
  // 0.
  HBITMAP mask = pt::test::SolidBitmap(4, 2, 0xFF000000);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, mask);
  RECT right{2, 0, 4, 2};
  HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
  FillRect(dc, &right, white);
  // The mask has to leave the device context before it is handed to CreateIconIndirect, and the
  // context must not be deleted with it still selected.
  SelectObject(dc, old);
  DeleteObject(white);
  DeleteDC(dc);
  // The mask comes before the colour bitmap in ICONINFO. Both are of type HBITMAP, so the compiler
  // would not notice them swapped.
  ICONINFO info{TRUE, 0, 0, mask, colour};
  HICON masked = CreateIconIndirect(&info);
  ASSERT_NE(masked, nullptr);
  Image maskedPixels = IconPixels(masked);
  EXPECT_EQ(maskedPixels.Pixel(0, 0), 0xFF0000FFu);
  EXPECT_EQ(maskedPixels.Pixel(3, 1), 0u);
  DeleteObject(colour);
  DeleteObject(mask);

  // Neither a mask nor colours are given. The error is cleared first, so the code read below can
  // only come from this call.
  ICONINFO none{};
  SetLastError(0);
  EXPECT_EQ(CreateIconIndirect(&none), nullptr);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));
  EXPECT_TRUE(DestroyIcon(opaque));
  EXPECT_TRUE(DestroyIcon(masked));
  EXPECT_EQ(LiveIcons(), liveBefore);
  // The handle is stale by now; looking it up gives an empty picture.
  EXPECT_TRUE(IconPixels(opaque).Empty());
}

// Adds COM and a visible window with a button. Tests release the lists they create, and TearDown
// compares the count of live objects with the one taken at the start, so a forgotten Release fails
// the test.
class TaskbarListTest : public TaskbarTest {
 protected:
  void SetUp() override {
    TaskbarTest::SetUp();
    // S_OK rather than S_FALSE also shows that COM was not yet initialised on this thread, so the
    // one CoUninitialize in TearDown balances it.
    ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
    comBefore = LiveComObjects();
    window = PlainPopup({0, 0, 300, 200}, WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  }
  void TearDown() override {
    DestroyWindow(window);
    // Has to come before CoUninitialize, while the objects are still under COM's care.
    EXPECT_EQ(LiveComObjects(), comBefore) << "a taskbar list was not released";
    CoUninitialize();
    TaskbarTest::TearDown();
  }
  // The interface the module asks for: {C43DC798-...}, which is ITaskbarList4's, used as
  // ITaskbarList3.
  ITaskbarList3* NewList() {
    ITaskbarList3* list = nullptr;
    EXPECT_EQ(CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskbarList4,
                               reinterpret_cast<void**>(&list)),
              S_OK);
    return list;
  }
  int comBefore = 0;
  HWND window = nullptr;
};

TEST_F(TaskbarListTest, EveryVersionOfTheInterfaceIsTheOneObject) {
  ITaskbarList3* list = NewList();
  ASSERT_NE(list, nullptr);
  for (const IID* iid : {&IID_IUnknown, &IID_ITaskbarList, &IID_ITaskbarList2, &IID_ITaskbarList3,
                         &IID_ITaskbarList4}) {
    void* other = nullptr;
    EXPECT_EQ(list->QueryInterface(*iid, &other), S_OK);
    EXPECT_EQ(other, static_cast<void*>(list));
    // Each successful QueryInterface adds a reference. Giving it back at once leaves the count at
    // 1, from which the 2, 1 and 0 below follow.
    static_cast<IUnknown*>(other)->Release();
  }
  // Starts out non-null so that the check can tell whether a refused query clears the pointer.
  void* none = reinterpret_cast<void*>(1);
  EXPECT_EQ(list->QueryInterface(IID_IShellLinkW, &none), E_NOINTERFACE);
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(list->AddRef(), 2u);
  EXPECT_EQ(list->Release(), 1u);
  EXPECT_EQ(list->Release(), 0u);

  ITaskbarList* plain = nullptr;
  EXPECT_EQ(CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_ALL, IID_ITaskbarList,
                             reinterpret_cast<void**>(&plain)),
            S_OK);
  ASSERT_NE(plain, nullptr);
  plain->Release();
}

TEST_F(TaskbarListTest, TheOverlayIconIsKeptAsACopyPerWindow) {
  ITaskbarList3* list = NewList();
  ASSERT_NE(list, nullptr);
  HICON red = SolidIcon(16, 0xFFFF0000);
  // The icon and the window are good, so the refusal is due to the missing HrInit alone. The count
  // of 0 below shows that a refused call leaves no trace.
  EXPECT_EQ(list->SetOverlayIcon(window, red, u"UnReaded"), E_UNEXPECTED) << "before HrInit";
  EXPECT_EQ(GetTaskbarOverlay(window).calls, 0);
  ASSERT_EQ(list->HrInit(), S_OK);

  EXPECT_EQ(list->SetOverlayIcon(window, red, u"UnReaded"), S_OK);
  DestroyIcon(red);  // the taskbar has its own copy
  TaskbarOverlayRecord overlay = GetTaskbarOverlay(window);
  // Compares handle values only, for the icon itself is gone. The pixels checked below come from
  // the picture kept with the record.
  EXPECT_EQ(overlay.icon, red);
  EXPECT_EQ(overlay.description, u"UnReaded");
  EXPECT_EQ(overlay.calls, 1);
  ASSERT_EQ(overlay.picture.Width(), 16);
  EXPECT_EQ(overlay.picture.Pixel(8, 8), 0xFFFF0000u);

  const struct {
    const char* name;
    // Wrapping the calls lets methods with different parameters share one table. The lambdas
    // capture by reference and run in the loop below, while the list is still held.
    std::function<HRESULT()> call;
    HRESULT result;
  } calls[] = {
      {"no window", [&] { return list->SetOverlayIcon(nullptr, nullptr, u""); }, E_INVALIDARG},
      {"a handle that is no icon",
       [&] { return list->SetOverlayIcon(window, reinterpret_cast<HICON>(0x99), u"x"); },
       E_INVALIDARG},
      {"progress", [&] { return list->SetProgressValue(window, 3, 10); }, S_OK},
      {"progress state", [&] { return list->SetProgressState(window, TBPF_NORMAL); }, S_OK},
      {"tool tip", [&] { return list->SetThumbnailTooltip(window, u"tip"); }, S_OK},
      {"activate", [&] { return list->ActivateTab(window); }, S_OK},
  };
  for (const auto& row : calls) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.call(), row.result);
  }
  // Two of the six calls are refused and the other four succeed without setting an overlay, so the
  // count stays at the 1 from before.
  EXPECT_EQ(GetTaskbarOverlay(window).calls, 1) << "refused calls change nothing";

  // A null icon takes the overlay away. That is an accepted call too, so the count rises to 2
  // while the icon and its picture are empty.
  EXPECT_EQ(list->SetOverlayIcon(window, nullptr, nullptr), S_OK);
  overlay = GetTaskbarOverlay(window);
  EXPECT_EQ(overlay.icon, nullptr);
  EXPECT_TRUE(overlay.picture.Empty());
  EXPECT_EQ(overlay.calls, 2);

  HWND other = PlainPopup({0, 0, 50, 50}, WS_POPUP | WS_VISIBLE);
  EXPECT_EQ(GetTaskbarOverlay(other).calls, 0) << "each window its own";
  DestroyWindow(other);
  list->Release();
}

TEST_F(TaskbarListTest, AStoppedShellLosesTheOverlaysAndRefusesCalls) {
  ITaskbarList3* list = NewList();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->HrInit(), S_OK);
  HICON blue = SolidIcon(16, 0xFF0000FF);
  ASSERT_EQ(list->SetOverlayIcon(window, blue, u"UnReaded"), S_OK);
  StopShell();
  // The overlay records go with the shell, which is why the count after the restart below is 1 and
  // not 2.
  EXPECT_EQ(GetTaskbarOverlay(window).calls, 0);
  EXPECT_EQ(list->SetOverlayIcon(window, blue, u"UnReaded"), E_FAIL);
  // A list can be created without a shell; it is HrInit that fails.
  ITaskbarList3* late = NewList();
  EXPECT_EQ(late->HrInit(), E_FAIL);
  RestartShell();
  // The list works again without another HrInit: the one made before the stop still holds.
  EXPECT_EQ(list->SetOverlayIcon(window, blue, u"UnReaded"), S_OK) << "set again once told";
  EXPECT_EQ(GetTaskbarOverlay(window).calls, 1);
  late->Release();
  list->Release();
  DestroyIcon(blue);
  // The restart gives the visible window a new button and posts it a message; this takes it off
  // the queue before the window is destroyed.
  PumpUntilIdle();
}

}  // namespace
}  // namespace pt::testing
