// Classes, creation, destruction, long values, texts and properties.

#include <vector>

#include "support/platform/DesktopFixture.h"

namespace pt::testing {
namespace {

// Drives windows through the Win32 calls themselves: classes are registered, windows made from
// them, their stored values read and changed, and the handles asked again once the windows are
// gone. Many of the tests create windows through a local Recorder, whose record EXPECT_MESSAGES
// compares in order with a written list. The others use the small procedures below or plain popups
// from the fixture. The Recorder's address is the windows' creation parameter and it lives on the
// test's stack, so a test destroys its windows before it returns.
class WindowLifeTest : public DesktopFixture {};

// Behaves exactly like SecondProc. The class test tells the two apart by address alone, to see
// which registration a class kept.
LRESULT CALLBACK FirstProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  return DefWindowProcW(h, m, w, l);
}
LRESULT CALLBACK SecondProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  return DefWindowProcW(h, m, w, l);
}
// An answer of -1 to WM_CREATE makes CreateWindowExW destroy the half-made window and return null.
LRESULT CALLBACK RefusingProc(HWND h, UINT m, WPARAM w, LPARAM l) {
  if (m == WM_CREATE) return -1;
  return DefWindowProcW(h, m, w, l);
}

TEST_F(WindowLifeTest, ClassNamesIgnoreCaseAndRegisteringAgainChangesNothing) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = FirstProc;
  wc.lpszClassName = u"NotificationWnd";
  wc.style = CS_DBLCLKS;
  ATOM atom = RegisterClassExW(&wc);
  ASSERT_NE(atom, 0);
  // Only the procedure and the letter case of the name change here. Had the second registration
  // replaced the first, the query below would report SecondProc.
  wc.lpfnWndProc = SecondProc;
  wc.lpszClassName = u"NOTIFICATIONWND";
  EXPECT_EQ(RegisterClassExW(&wc), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
  WNDCLASSEXW info{};
  info.cbSize = sizeof(info);
  // A third spelling finds the class, and the answer is that of the first registration: its
  // procedure, its style and its name as first spelled.
  ASSERT_TRUE(GetClassInfoExW(nullptr, u"notificationwnd", &info));
  EXPECT_EQ(info.lpfnWndProc, &FirstProc);
  EXPECT_EQ(info.style, static_cast<UINT>(CS_DBLCLKS));
  EXPECT_EQ(std::u16string(info.lpszClassName), u"NotificationWnd");

  HWND w = CreateWindowExW(0, u"notificationWND", u"t", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                           nullptr, nullptr);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(GetWindowLongPtrW(w, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&FirstProc));
  // The class can go only after its last window, so the same call fails here and succeeds once w
  // is destroyed.
  EXPECT_FALSE(UnregisterClassW(u"NotificationWnd", nullptr)) << "a class with windows stays";
  DestroyWindow(w);
  EXPECT_TRUE(UnregisterClassW(u"NotificationWnd", nullptr));
  EXPECT_FALSE(GetClassInfoExW(nullptr, u"NotificationWnd", &info));
}

TEST_F(WindowLifeTest, CreateSendsItsMessagesBeforeReturning) {
  Recorder rec;
  bool sawParam = false;
  rec.OnMessage([&](HWND, UINT msg, WPARAM, LPARAM lp) -> std::optional<LRESULT> {
    if (msg == WM_CREATE) {
      // The structure is valid only while the message is being handled, so it is checked here and
      // only the result is kept. The rectangle {10, 20, 310, 220} arrives as a size: 310 - 10 =
      // 300 and 220 - 20 = 200.
      auto* cs = reinterpret_cast<CREATESTRUCTW*>(lp);
      sawParam = cs->lpCreateParams == &rec && cs->cx == 300 && cs->cy == 200 &&
                 std::u16string(cs->lpszName) == u"title" && cs->dwExStyle == WS_EX_TOOLWINDOW;
    }
    return std::nullopt;
  });
  HWND w = rec.Create(WS_POPUP, WS_EX_TOOLWINDOW, nullptr, {10, 20, 310, 220}, u"title");
  ASSERT_NE(w, nullptr);
  // WM_SIZE and WM_MOVE describe the client area. A bare popup has no frame, so these are also the
  // window's own size and corner.
  EXPECT_MESSAGES(rec, {{WM_NCCREATE, sent},
                        {WM_CREATE, sent},
                        {WM_SIZE, sent, SIZE_RESTORED, MAKELPARAM(300, 200)},
                        {WM_MOVE, sent, 0, MAKELPARAM(10, 20)}});
  EXPECT_TRUE(sawParam);
  WCHAR text[16];
  // The count leaves out the terminator: five characters for "title", though six units are
  // written.
  EXPECT_EQ(GetWindowTextW(w, text, 16), 5);
  EXPECT_EQ(std::u16string(text), u"title");
  EXPECT_FALSE(IsWindowVisible(w));
  DestroyWindow(w);
}

TEST_F(WindowLifeTest, MinusOneFromCreateFailsTheCall) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = RefusingProc;
  wc.lpszClassName = u"PtRefusing";
  RegisterClassW(&wc);
  EXPECT_EQ(CreateWindowExW(0, u"PtRefusing", u"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                            nullptr),
            nullptr);
  // The refused window reached WM_CREATE, so it did exist for a while; nothing of it may stay
  // behind.
  EXPECT_EQ(LeftoverWindows(), 0);
  // An unknown class fails earlier, before there is a window to send messages to, and the last
  // error names the reason.
  EXPECT_EQ(CreateWindowExW(0, u"NoSuchClass", u"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                            nullptr),
            nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANNOT_FIND_WND_CLASS));
}

TEST_F(WindowLifeTest, DestroyTakesOwnedWindowsFirstThenTheTreeTopDownAndBottomUp) {
  Recorder rec;
  // Set before the first creation, so the record holds the two destroy messages alone.
  rec.Only({WM_DESTROY, WM_NCDESTROY});
  HWND top = rec.Create(WS_OVERLAPPEDWINDOW);
  HWND child = rec.Create(WS_CHILD | WS_VISIBLE, 0, top, {0, 0, 10, 10});
  HWND grandchild = rec.Create(WS_CHILD, 0, child, {0, 0, 5, 5});
  HWND owned = rec.Create(WS_POPUP, 0, child);  // the owner is the child's top-level window
  EXPECT_EQ(GetWindow(owned, GW_OWNER), top);
  SetPropW(top, u"KAVOIMWND", reinterpret_cast<HANDLE>(1));
  HWND kept = top;
  EXPECT_TRUE(DestroyWindow(top));
  // The owned popup goes through both of its messages before the tree starts. Within the tree
  // WM_DESTROY runs from parent to child, and WM_NCDESTROY comes back from the deepest child up,
  // so top hears the first tree message and also the last.
  EXPECT_MESSAGES(rec, {{WM_DESTROY, sent, {}, {}, owned},
                        {WM_NCDESTROY, sent, {}, {}, owned},
                        {WM_DESTROY, sent, {}, {}, top},
                        {WM_DESTROY, sent, {}, {}, child},
                        {WM_DESTROY, sent, {}, {}, grandchild},
                        {WM_NCDESTROY, sent, {}, {}, grandchild},
                        {WM_NCDESTROY, sent, {}, {}, child},
                        {WM_NCDESTROY, sent, {}, {}, top}});
  for (HWND h : {top, child, grandchild, owned}) EXPECT_FALSE(IsWindow(h));
  EXPECT_EQ(GetPropW(kept, u"KAVOIMWND"), nullptr);
  EXPECT_FALSE(DestroyWindow(top));
}

TEST_F(WindowLifeTest, WindowIsStillAWindowDuringItsDestroyMessages) {
  Recorder rec;
  std::vector<bool> alive;
  rec.OnMessage([&](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // Asked inside the handler, because the handle stops being valid once WM_NCDESTROY has been
    // handled; after DestroyWindow returns the answer would be false both times.
    if (msg == WM_DESTROY || msg == WM_NCDESTROY) alive.push_back(IsWindow(h) != FALSE);
    return std::nullopt;
  });
  HWND w = rec.Create(WS_POPUP);
  DestroyWindow(w);
  EXPECT_EQ(alive, (std::vector<bool>{true, true}));
}

TEST_F(WindowLifeTest, LongValuesTextsAndProperties) {
  Recorder rec;
  HWND parent = rec.Create(WS_POPUP);
  // For a child window the menu argument is its identifier. 50000 does not fit a signed 16-bit
  // number, where it would read back as -15536, so the check below also shows that the identifier
  // is not narrowed.
  HWND w = CreateWindowExW(0, u"PtRecorderWindow", u"", WS_CHILD | WS_TABSTOP, 0, 0, 10, 10, parent,
                           reinterpret_cast<HMENU>(50000), nullptr, &rec);
  EXPECT_EQ(GetWindowLongW(w, GWL_ID), 50000);
  EXPECT_EQ(GetWindowLongW(w, GWL_STYLE) & (WS_CHILD | WS_TABSTOP), WS_CHILD | WS_TABSTOP);
  // The call returns the value it replaces. That value is put back before SetWindowTextW sends w
  // another message, so the Recorder's window does not handle one with 1234 in the slot.
  LONG_PTR recorder = SetWindowLongPtrW(w, GWLP_USERDATA, 1234);
  EXPECT_EQ(GetWindowLongPtrW(w, GWLP_USERDATA), 1234);
  SetWindowLongPtrW(w, GWLP_USERDATA, recorder);

  // Removing and restoring an extended style bit, as layered frames do.
  SetWindowLongW(parent, GWL_EXSTYLE, GetWindowLongW(parent, GWL_EXSTYLE) | WS_EX_LAYERED);
  EXPECT_TRUE(GetWindowLongW(parent, GWL_EXSTYLE) & WS_EX_LAYERED);
  SetWindowLongW(parent, GWL_EXSTYLE, GetWindowLongW(parent, GWL_EXSTYLE) & ~WS_EX_LAYERED);
  EXPECT_FALSE(GetWindowLongW(parent, GWL_EXSTYLE) & WS_EX_LAYERED);
  // Topmost is a place in the z-order, not a bit to write.
  SetWindowLongW(parent, GWL_EXSTYLE, WS_EX_TOPMOST);
  EXPECT_FALSE(GetWindowLongW(parent, GWL_EXSTYLE) & WS_EX_TOPMOST);

  // Lengths count UTF-16 units, not characters: three for "hi " and a surrogate pair for the emoji
  // make 5.
  const char16_t kSmile[] = u"hi \U0001F600";
  EXPECT_TRUE(SetWindowTextW(w, kSmile));
  EXPECT_EQ(GetWindowTextLengthW(w), 5);
  // Four units leave room for three and the terminator, so the copy is "hi " and ends just before
  // the surrogate pair.
  WCHAR buf[4];
  EXPECT_EQ(GetWindowTextW(w, buf, 4), 3) << "the text is cut to the buffer";

  // Set, read and removed under three spellings, since property names ignore case. Removing
  // returns the stored value, and a later read gives null.
  EXPECT_TRUE(SetPropW(w, u"Brisvane", reinterpret_cast<HANDLE>(7)));
  EXPECT_EQ(GetPropW(w, u"BRISVANE"), reinterpret_cast<HANDLE>(7));
  EXPECT_EQ(RemovePropW(w, u"brisvane"), reinterpret_cast<HANDLE>(7));
  EXPECT_EQ(GetPropW(w, u"Brisvane"), nullptr);

  DWORD pid = 0;
  EXPECT_EQ(GetWindowThreadProcessId(w, &pid), GetCurrentThreadId());
  EXPECT_EQ(pid, GetCurrentProcessId());
  // Takes the child w along with it.
  DestroyWindow(parent);
}

// More windows than the desktop remembers lookups for, looked up in turns, some destroyed
// between the looks: each handle answers as its own window, and a destroyed one as none.
TEST_F(WindowLifeTest, ManyWindowsEachAnswerAsThemselvesAfterOthersAreDestroyed) {
  std::vector<HWND> windows;
  for (int i = 0; i < 200; ++i) {
    // The index is written into both the place and the user data: window 57 has its left edge at
    // 57 and holds 1057. An answer taken from another window therefore shows up as a wrong number.
    HWND w = PlainPopup({i, 0, i + 10, 10});
    ASSERT_NE(w, nullptr);
    SetWindowLongPtrW(w, GWLP_USERDATA, 1000 + i);
    windows.push_back(w);
  }
  // A failed ASSERT_TRUE in here leaves only the lambda, not the test, and the calls after it
  // still run.
  auto check = [&](const char* when, bool everyThirdGone) {
    for (size_t i = 0; i < windows.size(); ++i) {
      if (everyThirdGone && i % 3 == 0) continue;
      RECT rc{};
      ASSERT_TRUE(GetWindowRect(windows[i], &rc)) << when << " window " << i;
      EXPECT_EQ(rc.left, static_cast<LONG>(i)) << when << " window " << i;
      EXPECT_EQ(GetWindowLongPtrW(windows[i], GWLP_USERDATA), static_cast<LONG_PTR>(1000 + i))
          << when << " window " << i;
    }
  };
  check("made", false);
  // Looked up from the last to the first, and then destroyed every third.
  for (size_t i = windows.size(); i-- > 0;) EXPECT_TRUE(IsWindow(windows[i]));
  // Indexes 0, 3, 6 up to 198 go, which is 67 windows; 133 stay for the second check.
  for (size_t i = 0; i < windows.size(); i += 3) ASSERT_TRUE(DestroyWindow(windows[i]));
  for (size_t i = 0; i < windows.size(); i += 3) {
    EXPECT_FALSE(IsWindow(windows[i])) << "window " << i;
    // Zero is also a legal user data value, so the result alone does not show a failure. The last
    // error is cleared first, so that the code read below must come from this call.
    SetLastError(0);
    EXPECT_EQ(GetWindowLongPtrW(windows[i], GWLP_USERDATA), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
  }
  check("after the destruction", true);
  for (size_t i = 0; i < windows.size(); ++i)
    if (i % 3) DestroyWindow(windows[i]);
}

TEST_F(WindowLifeTest, TreeQueriesAndSearch) {
  Recorder rec;
  HWND top = rec.Create(WS_OVERLAPPEDWINDOW, 0, nullptr, {0, 0, 400, 300}, u"Main");
  HWND a = rec.Create(WS_CHILD, 0, top, {0, 0, 10, 10}, u"a");
  HWND b = rec.Create(WS_CHILD, 0, top, {0, 0, 10, 10}, u"b");
  // Created with the child a, yet owned by a's top-level window, as GetParent shows below. It
  // belongs to top by ownership only: IsChild denies it, while GA_ROOTOWNER follows it to top.
  HWND popup = rec.Create(WS_POPUP, 0, a, {0, 0, 10, 10}, u"popup");
  HWND inner = rec.Create(WS_CHILD, 0, a, {0, 0, 5, 5});
  EXPECT_EQ(GetParent(a), top);
  EXPECT_EQ(GetParent(popup), top) << "a popup's parent is its owner";
  EXPECT_EQ(GetParent(top), nullptr);
  EXPECT_EQ(GetAncestor(inner, GA_ROOT), top);
  EXPECT_EQ(GetAncestor(inner, GA_PARENT), a);
  // GetParent gives null for an unowned top-level window, but GA_PARENT gives the desktop window.
  EXPECT_EQ(GetAncestor(top, GA_PARENT), GetDesktopWindow());
  EXPECT_EQ(GetAncestor(popup, GA_ROOTOWNER), top);
  EXPECT_TRUE(IsChild(top, inner));
  EXPECT_FALSE(IsChild(top, popup));
  EXPECT_EQ(GetWindow(top, GW_CHILD), a) << "children stack in creation order";
  EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
  EXPECT_EQ(GetWindow(b, GW_HWNDPREV), a);

  std::vector<HWND> children;
  // The LPARAM carries the vector into a lambda that can capture nothing. The comma expression
  // returns TRUE, because FALSE would end the walk after the first window. The walk goes into a
  // before moving on to b, hence a, inner, b.
  EnumChildWindows(
      top,
      [](HWND h, LPARAM p) { return reinterpret_cast<std::vector<HWND>*>(p)->push_back(h), TRUE; },
      reinterpret_cast<LPARAM>(&children));
  EXPECT_EQ(children, (std::vector<HWND>{a, inner, b}));

  EXPECT_EQ(FindWindowW(u"ptrecorderwindow", u"Main"), top);
  EXPECT_EQ(FindWindowW(nullptr, u"popup"), popup);
  EXPECT_EQ(FindWindowW(u"PtRecorderWindow", u"nothing"), nullptr);
  EXPECT_EQ(FindWindowExW(top, nullptr, nullptr, u"b"), b);
  // The search starts behind a, so a is passed over although its class matches too.
  EXPECT_EQ(FindWindowExW(top, a, u"PtRecorderWindow", nullptr), b);

  HWND hidden = CreateWindowExW(0, u"PtRecorderWindow", u"helper", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                nullptr, nullptr, &rec);
  EXPECT_EQ(FindWindowW(nullptr, u"helper"), nullptr)
      << "message-only windows are not on the desktop";
  EXPECT_EQ(FindWindowExW(HWND_MESSAGE, nullptr, nullptr, u"helper"), hidden);
  DestroyWindow(hidden);
  DestroyWindow(top);
}

TEST_F(WindowLifeTest, DefaultProcedureAnswers) {
  Recorder rec;
  HWND w = rec.Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, nullptr, {100, 100, 500, 400});
  RECT client;
  GetClientRect(w, &client);
  POINT inside{client.right / 2, client.bottom / 2};
  ClientToScreen(w, &inside);
  EXPECT_EQ(SendMessageW(w, WM_NCHITTEST, 0, MAKELPARAM(inside.x, inside.y)), HTCLIENT);
  // The window's top is at 100, so y = 110 lies ten pixels down: below the sizing border and still
  // above the client area.
  EXPECT_EQ(SendMessageW(w, WM_NCHITTEST, 0, MAKELPARAM(300, 110)), HTCAPTION);
  EXPECT_EQ(SendMessageW(w, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(w), 0), MA_ACTIVATE);
  SendMessageW(w, WM_SYSCOMMAND, SC_MINIMIZE, 0);
  EXPECT_TRUE(IsIconic(w));
  SendMessageW(w, WM_SYSCOMMAND, SC_RESTORE, 0);
  EXPECT_FALSE(IsIconic(w));
  rec.Clear();
  rec.Only({WM_CLOSE, WM_DESTROY});
  // The default procedure turns SC_CLOSE into WM_CLOSE and answers that by destroying the window,
  // so no DestroyWindow call is needed here.
  SendMessageW(w, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_MESSAGES(rec, {{WM_CLOSE, sent}, {WM_DESTROY, sent}});
  EXPECT_FALSE(IsWindow(w));
}

}  // namespace
}  // namespace pt::testing
