// Nested loops, the message loop's filters, and one desktop shared with libraries.

#include <dlfcn.h>

#include "support/platform/DesktopFixture.h"
#include "support/platform/BuildPaths.h"

namespace pt::testing {
namespace {

class QueueLoopTest : public DesktopFixture {};

TEST_F(QueueLoopTest, NestedLoopDeliversWhileTheOuterWaits) {
  Recorder rec;
  rec.Only({WM_APP, WM_APP + 1, WM_APP + 2, WM_APP + 3});
  int depth = 0;
  std::vector<std::pair<UINT, int>> depths;
  int nestedExit = -1;
  rec.OnMessage([&](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg < WM_APP || msg > WM_APP + 3) return std::nullopt;
    depths.emplace_back(msg, depth);
    if (msg == WM_APP) {
      PostMessageW(hwnd, WM_APP + 1, 0, 0);
      PostMessageW(hwnd, WM_APP + 2, 0, 0);
      ++depth;  // a modal loop of our own, ended by a quit
      MSG m;
      while (GetMessageW(&m, nullptr, 0, 0)) {
        TranslateMessage(&m);
        DispatchMessageW(&m);
      }
      nestedExit = static_cast<int>(m.wParam);
      --depth;
    }
    if (msg == WM_APP + 2) PostQuitMessage(7);
    return 0;
  });
  HWND w = rec.Create(WS_POPUP);
  PostMessageW(w, WM_APP, 0, 0);
  PostMessageW(w, WM_APP + 3, 0, 0);
  PumpUntilIdle();
  EXPECT_EQ(depths, (std::vector<std::pair<UINT, int>>{
                        {WM_APP, 0}, {WM_APP + 3, 1}, {WM_APP + 1, 1}, {WM_APP + 2, 1}}));
  EXPECT_EQ(nestedExit, 7);
  MSG m;
  EXPECT_FALSE(PeekMessageW(&m, nullptr, 0, 0, PM_NOREMOVE))
      << "the quit belonged to the nested loop";
  DestroyWindow(w);
}

class LoggingFilter : public WTL::CMessageFilter {
 public:
  LoggingFilter(const char* name, std::vector<std::string>& log, UINT consumes)
      : name_(name), log_(log), consumes_(consumes) {}
  BOOL PreTranslateMessage(MSG* msg) override {
    if (msg->message < WM_APP && msg->message != WM_TIMER) return FALSE;
    log_.push_back(std::string(name_) + ":" + MessageName(msg->message));
    return msg->message == consumes_;
  }

 private:
  const char* name_;
  std::vector<std::string>& log_;
  UINT consumes_;
};

TEST_F(QueueLoopTest, FiltersSeeEachMessageInTheOrderAdded) {
  std::vector<std::string> log;
  LoggingFilter first("first", log, 0);
  LoggingFilter second("second", log, WM_APP + 1);
  WTL::CMessageLoop* loop = pt::CurrentMessageLoop();
  EXPECT_EQ(loop, pt::CurrentMessageLoop()) << "one loop per thread";
  loop->AddMessageFilter(&first);
  loop->AddMessageFilter(&second);
  Recorder rec;
  rec.Only({WM_APP, WM_APP + 1, WM_TIMER});
  HWND w = rec.Create(WS_POPUP);
  PostMessageW(w, WM_APP, 0, 0);
  PostMessageW(w, WM_APP + 1, 0, 0);
  PumpUntilIdle();
  EXPECT_EQ(log, (std::vector<std::string>{"first:WM_APP+0", "second:WM_APP+0", "first:WM_APP+1",
                                           "second:WM_APP+1"}));
  EXPECT_MESSAGES(rec, {{WM_APP, posted}});  // a filter answering TRUE consumes the message

  log.clear();
  SetTimer(w, 3, 10, nullptr);
  AdvanceClock(10);  // timers pass the filters too
  EXPECT_EQ(log, (std::vector<std::string>{"first:WM_TIMER", "second:WM_TIMER"}));
  KillTimer(w, 3);

  log.clear();
  loop->RemoveMessageFilter(&first);
  PostMessageW(w, WM_APP + 2, 0, 0);
  PostQuitMessage(3);
  EXPECT_EQ(loop->Run(), 3);  // Run goes through the same filters
  EXPECT_EQ(log, (std::vector<std::string>{"second:WM_APP+2"}));
  loop->RemoveMessageFilter(&second);
  DestroyWindow(w);
}

TEST_F(QueueLoopTest, ASharedLibrarySharesTheDesktop) {
  void* lib = dlopen((pt::test::BinDir() + "/libpttestlib.so").c_str(), RTLD_NOW);
  ASSERT_NE(lib, nullptr) << dlerror();
  auto create = reinterpret_cast<HWND (*)()>(dlsym(lib, "PtTestLibCreateWindow"));
  auto post = reinterpret_cast<BOOL (*)(HWND, UINT, WPARAM, LPARAM)>(dlsym(lib, "PtTestLibPost"));
  auto isWindow = reinterpret_cast<BOOL (*)(HWND)>(dlsym(lib, "PtTestLibIsWindow"));
  ASSERT_TRUE(create && post && isWindow);

  HWND fromLib = create();
  ASSERT_NE(fromLib, nullptr);
  EXPECT_TRUE(IsWindow(fromLib));
  WCHAR name[64];
  GetClassNameW(fromLib, name, 64);
  EXPECT_EQ(std::u16string(name), u"PtTestLibWindow");
  EXPECT_EQ(FindWindowW(u"ptTESTlibwindow", u"from the library"), fromLib);

  Recorder rec;
  rec.Only({WM_APP});
  HWND mine = rec.Create(WS_POPUP);
  EXPECT_TRUE(isWindow(mine));
  EXPECT_TRUE(post(mine, WM_APP, 42, 0));
  PumpUntilIdle();
  EXPECT_MESSAGES(rec, {{WM_APP, posted, 42}});

  DestroyWindow(fromLib);
  DestroyWindow(mine);
  EXPECT_FALSE(isWindow(fromLib));
  dlclose(lib);
}

TEST_F(QueueLoopTest, RegisteredMessagesShareANumberPerName) {
  UINT a = RegisterWindowMessageW(u"TaskbarCreated");
  EXPECT_GE(a, 0xC000u);
  EXPECT_LE(a, 0xFFFFu);
  EXPECT_EQ(RegisterWindowMessageW(u"taskbarcreated"), a);
  EXPECT_NE(RegisterWindowMessageW(u"TaskbarButtonCreated"), a);
  EXPECT_EQ(RegisterWindowMessageW(u""), 0u);
}

struct KeyCase {
  const char* name;
  std::vector<UINT> held;
  UINT vk;
  std::vector<UINT> expected;  // the WM_CHAR/WM_SYSCHAR characters
  UINT charMessage = WM_CHAR;
};

TEST_F(QueueLoopTest, TranslateMessageMakesCharactersFromKeys) {
  const KeyCase cases[] = {
      {.name = "letter", .held = {}, .vk = 'A', .expected = {u'a'}},
      {.name = "shifted letter", .held = {VK_SHIFT}, .vk = 'A', .expected = {u'A'}},
      {.name = "digit", .held = {}, .vk = '7', .expected = {u'7'}},
      {.name = "shifted digit", .held = {VK_LSHIFT}, .vk = '1', .expected = {u'!'}},
      {.name = "control letter", .held = {VK_CONTROL}, .vk = 'C', .expected = {3}},
      {.name = "enter", .held = {}, .vk = VK_RETURN, .expected = {u'\r'}},
      {.name = "no character for an arrow", .held = {}, .vk = VK_LEFT, .expected = {}},
      {.name = "alt letter",
       .held = {VK_MENU},
       .vk = 'F',
       .expected = {u'f'},
       .charMessage = WM_SYSCHAR},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    Recorder rec;
    rec.Only({WM_CHAR, WM_SYSCHAR});
    HWND w = rec.Create(WS_POPUP | WS_VISIBLE);
    SetFocus(w);
    for (UINT k : row.held) SendKey(nullptr, k, true);
    PressKey(nullptr, row.vk);
    for (UINT k : row.held) SendKey(nullptr, k, false);
    PumpUntilIdle();
    std::vector<UINT> chars;
    for (auto& m : rec.Messages()) {
      EXPECT_EQ(m.message, row.charMessage);
      chars.push_back(static_cast<UINT>(m.wParam));
    }
    EXPECT_EQ(chars, row.expected);
    DestroyWindow(w);
  }
}

TEST_F(QueueLoopTest, KeyStateFollowsWhatTheThreadHasRead) {
  Recorder rec;
  HWND w = rec.Create(WS_POPUP | WS_VISIBLE);
  SetFocus(w);
  bool ctrlDownAtC = false;
  rec.OnMessage([&](HWND, UINT msg, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_KEYDOWN && wp == 'C') ctrlDownAtC = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    return std::nullopt;
  });
  SendKey(w, VK_CONTROL, true);
  PressKey(w, 'C');
  SendKey(w, VK_CONTROL, false);
  EXPECT_TRUE(GetAsyncKeyState(VK_CONTROL) == 0) << "the asynchronous state is already up";
  PumpUntilIdle();
  EXPECT_TRUE(ctrlDownAtC) << "Ctrl was down when C was pressed, though released before the pump";
  EXPECT_FALSE(GetKeyState(VK_CONTROL) & 0x8000);
  SendKey(w, VK_CAPITAL, true);
  SendKey(w, VK_CAPITAL, false);
  PumpUntilIdle();
  EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 1) << "caps lock toggled";
  DestroyWindow(w);
}

TEST_F(QueueLoopTest, ShiftTabSeesShiftDownInTheLowByteAsKeyHandlersReadIt) {
  Recorder rec;
  HWND w = rec.Create(WS_POPUP | WS_VISIBLE);
  SetFocus(w);
  std::vector<bool> shiftAtTab;
  rec.OnMessage([&](HWND, UINT msg, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_KEYDOWN && wp == VK_TAB)
      shiftAtTab.push_back((GetKeyState(VK_SHIFT) & 0x80) != 0);
    return std::nullopt;
  });
  SendKey(w, VK_SHIFT, true);
  PressKey(w, VK_TAB);
  SendKey(w, VK_SHIFT, false);
  PressKey(w, VK_TAB);
  PumpUntilIdle();
  EXPECT_EQ(shiftAtTab, (std::vector<bool>{true, false}));
  EXPECT_GE(GetKeyState(VK_SHIFT), 0) << "up again once the thread read the release";
  DestroyWindow(w);
}

}  // namespace
}  // namespace pt::testing
