// The order in which the queue hands out its kinds, and what reading it filters.

#include <thread>

#include "support/platform/DesktopFixture.h"

namespace pt::testing {
namespace {

class QueueOrderTest : public DesktopFixture {};

enum class Pending { Sent, Posted, Input, Paint, Timer };

struct OrderCase {
  const char* name;
  std::vector<Pending> queuedInOrder;
};

// Whatever order the kinds were queued in, they come out sent > posted > input > paint > timer.
TEST_F(QueueOrderTest, KindsComeOutInPriorityOrder) {
  const OrderCase cases[] = {
      {"queued in priority order",
       {Pending::Sent, Pending::Posted, Pending::Input, Pending::Paint, Pending::Timer}},
      {"queued in reverse",
       {Pending::Timer, Pending::Paint, Pending::Input, Pending::Posted, Pending::Sent}},
      {"queued mixed",
       {Pending::Input, Pending::Timer, Pending::Sent, Pending::Paint, Pending::Posted}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    Recorder rec;
    HWND w = rec.Create(WS_POPUP | WS_VISIBLE);
    PumpUntilIdle();  // the first paint
    rec.Only({WM_APP, WM_APP + 1, WM_KEYDOWN, WM_PAINT, WM_TIMER});
    rec.Clear();
    for (Pending kind : row.queuedInOrder) {
      switch (kind) {
        case Pending::Sent: {
          // A notification sent from another thread waits in the sent list.
          std::thread worker([w] { SendNotifyMessageW(w, WM_APP + 1, 0, 0); });
          worker.join();
          break;
        }
        case Pending::Posted: PostMessageW(w, WM_APP, 0, 0); break;
        case Pending::Input: SendKey(w, VK_F2, true); break;
        case Pending::Paint: InvalidateRect(w, nullptr, FALSE); break;
        case Pending::Timer:
          SetTimer(w, 1, 10, nullptr);
          ElapseBusy(10);
          break;
      }
    }
    PumpUntilIdle();
    EXPECT_MESSAGES(rec, {{WM_APP + 1, sent},
                          {WM_APP, posted},
                          {WM_KEYDOWN, posted, VK_F2},
                          {WM_PAINT, posted},
                          {WM_TIMER, posted, 1}});
    SendKey(w, VK_F2, false);
    DestroyWindow(w);
  }
}

TEST_F(QueueOrderTest, PostedMessagesKeepTheirOrder) {
  Recorder rec;
  rec.Only({WM_APP});
  HWND w = rec.Create(WS_POPUP);
  for (WPARAM i = 0; i < 5; ++i) PostMessageW(w, WM_APP, i, 0);
  PumpUntilIdle();
  EXPECT_MESSAGES(rec, {{WM_APP, posted, 0},
                        {WM_APP, posted, 1},
                        {WM_APP, posted, 2},
                        {WM_APP, posted, 3},
                        {WM_APP, posted, 4}});
}

TEST_F(QueueOrderTest, WorkerPostIsDeliveredOnTheUiThread) {
  Recorder rec;
  rec.Only({WM_APP});
  std::vector<DWORD> threads;
  rec.OnMessage([&](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_APP) threads.push_back(GetCurrentThreadId());
    return std::nullopt;
  });
  HWND w = rec.Create(WS_POPUP);
  std::thread worker([w] {
    for (WPARAM i = 0; i < 3; ++i) EXPECT_TRUE(PostMessageW(w, WM_APP, i, 0));
    EXPECT_EQ(SendMessageW(w, WM_APP, 99, 0), 0);  // a send across threads fails...
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_WINDOW_OF_OTHER_THREAD));
  });
  worker.join();
  EXPECT_TRUE(rec.Messages().empty()) << "nothing runs before the UI thread reads its queue";
  PumpUntilIdle();
  EXPECT_MESSAGES(rec, {{WM_APP, posted, 0}, {WM_APP, posted, 1}, {WM_APP, posted, 2}});
  EXPECT_EQ(threads, std::vector<DWORD>(3, GetCurrentThreadId()));
  bool logged = false;  // ...and says so
  for (const auto& line : pt::DebugLog())
    logged = logged || line.find("another thread") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(QueueOrderTest, DestroyedWindowLosesItsMessagesAndTimers) {
  Recorder rec;
  HWND w = rec.Create(WS_POPUP | WS_VISIBLE);
  PostMessageW(w, WM_APP, 0, 0);
  SendKey(w, VK_F2, true);
  SetTimer(w, 7, 50, nullptr);
  InvalidateRect(w, nullptr, TRUE);
  DestroyWindow(w);
  EXPECT_FALSE(IsWindow(w));
  rec.Clear();
  SetLastError(0);
  EXPECT_FALSE(PostMessageW(w, WM_APP, 1, 0));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
  AdvanceClock(500);
  EXPECT_TRUE(rec.Messages().empty());
  MSG msg;
  EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
  HWND again = rec.Create(WS_POPUP);
  EXPECT_NE(again, w) << "handles are never reused";
  DestroyWindow(again);
}

struct PeekCase {
  const char* name;
  int filter;  // 0 none, 1 window A, 2 window B, 3 A's child, 4 thread messages only
  UINT min, max;
  UINT expected;
};

TEST_F(QueueOrderTest, PeekMessageFilters) {
  Recorder rec;
  HWND a = rec.Create(WS_POPUP);
  HWND b = rec.Create(WS_POPUP);
  HWND child = rec.Create(WS_CHILD, 0, a, {0, 0, 10, 10});
  PostMessageW(a, WM_APP + 1, 0, 0);
  PostMessageW(b, WM_APP + 2, 0, 0);
  PostMessageW(child, WM_APP + 3, 0, 0);
  PostThreadMessageW(GetCurrentThreadId(), WM_APP + 4, 0, 0);
  PostQuitMessage(5);
  const PeekCase cases[] = {
      {.name = "no filter takes the first",
       .filter = 0,
       .min = 0,
       .max = 0,
       .expected = WM_APP + 1},
      {.name = "a window", .filter = 2, .min = 0, .max = 0, .expected = WM_APP + 2},
      {.name = "a window includes its children",
       .filter = 1,
       .min = WM_APP + 3,
       .max = WM_APP + 4,
       .expected = WM_APP + 3},
      {.name = "the child alone", .filter = 3, .min = 0, .max = 0, .expected = WM_APP + 3},
      {.name = "thread messages only", .filter = 4, .min = 0, .max = 0, .expected = WM_APP + 4},
      {.name = "a range",
       .filter = 0,
       .min = WM_APP + 2,
       .max = WM_APP + 3,
       .expected = WM_APP + 2},
      {.name = "nothing matches: WM_QUIT is never filtered",
       .filter = 0,
       .min = WM_USER,
       .max = WM_USER,
       .expected = WM_QUIT},
      {.name = "window with no match: WM_QUIT still",
       .filter = 2,
       .min = WM_APP + 3,
       .max = WM_APP + 3,
       .expected = WM_QUIT},
  };
  const HWND filters[] = {nullptr, a, b, child, reinterpret_cast<HWND>(static_cast<LONG_PTR>(-1))};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    MSG msg{};
    ASSERT_TRUE(PeekMessageW(&msg, filters[row.filter], row.min, row.max, PM_NOREMOVE));
    EXPECT_EQ(msg.message, row.expected);
  }
  // PM_REMOVE takes the message out; the others stay in order.
  MSG msg{};
  ASSERT_TRUE(PeekMessageW(&msg, b, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_APP + 2));
  std::vector<UINT> rest;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    rest.push_back(msg.message);
    if (msg.message == WM_QUIT) {
      EXPECT_EQ(msg.wParam, 5u);
    }
  }
  EXPECT_EQ(rest, (std::vector<UINT>{WM_APP + 1, WM_APP + 3, WM_APP + 4, WM_QUIT}));
  DestroyWindow(a);
  DestroyWindow(b);
}

}  // namespace
}  // namespace pt::testing
