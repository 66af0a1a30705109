// Raising a window through the topmost band and back, neither moving nor sizing it: what it
// hears and where it ends in the stacking order; and the drop blocks the tests build, read
// back through the drag queries, a path longer than a MAX_PATH buffer included.

#include <algorithm>
#include <string>
#include <vector>

#include "support/platform/DesktopFixture.h"
#include "testing/Clipboard.h"
#include "testing/DropFiles.h"

namespace pt::testing {
namespace {

// Checks raising windows with SetWindowPos, and drop blocks read through the drag queries. Each
// raising row puts two windows in a known order, makes its calls, then compares the messages
// heard, the requests seen in WM_WINDOWPOSCHANGING, the rectangle, the topmost style and the final
// order. This helper supplies that order, front to back, by reducing EnumWindows to the given
// windows. The drop tests build a block with MakeDropFiles, measure and read its paths, and
// release it with DragFinish.
std::vector<HWND> StackOf(const std::vector<HWND>& among) {
  std::vector<HWND> all;
  // A lambda without captures converts to the plain callback EnumWindows takes, so the vector
  // travels through the LPARAM. The comma expression returns TRUE, which keeps the enumeration
  // going.
  EnumWindows(
      [](HWND h, LPARAM p) { return reinterpret_cast<std::vector<HWND>*>(p)->push_back(h), TRUE; },
      reinterpret_cast<LPARAM>(&all));
  // The result follows the stacking order, not the order of the argument, and other windows on the
  // desktop drop out.
  std::vector<HWND> out;
  for (HWND h : all)
    if (std::find(among.begin(), among.end(), h) != among.end()) out.push_back(h);
  return out;
}

bool IsTopmostStyle(HWND h) { return (GetWindowLongW(h, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

class TopmostAndDropTest : public DesktopFixture {};

TEST_F(TopmostAndDropTest, TopmostAndBackRaiseAWindowWithoutMovingOrSizingIt) {
  // With both flags set, the coordinates and sizes passed to SetWindowPos are ignored.
  constexpr UINT kKeep = SWP_NOSIZE | SWP_NOMOVE;
  struct Call {
    HWND after;
    UINT flags;
  };
  // kBehind has the other window active and in front, kTopmostBehind has both in the topmost band
  // with the tested one second, and kActiveOnTop has the tested one active and in front.
  enum class Start { kBehind, kTopmostBehind, kActiveOnTop };
  struct Row {
    const char* name;
    Start start;
    std::vector<Call> calls;
    std::vector<Expected> heard;
    bool topmostAfter;
    bool firstAfter;  // the window ends in front of the other one
  };
  // A call that alters neither order nor band ends after WM_WINDOWPOSCHANGING; a real change adds
  // WM_WINDOWPOSCHANGED. A window leaving the band lands at the top of the normal windows: in
  // front of a normal neighbour, but still behind a topmost one.
  const Row rows[] = {
      {.name = "topmost lifts a window behind another into the band",
       .start = Start::kBehind,
       .calls = {{HWND_TOPMOST, kKeep | SWP_NOACTIVATE}},
       .heard = {{WM_WINDOWPOSCHANGING, sent}, {WM_WINDOWPOSCHANGED, sent}},
       .topmostAfter = true,
       .firstAfter = true},
      {.name = "not-topmost on a window of the normal band changes nothing",
       .start = Start::kBehind,
       .calls = {{HWND_NOTOPMOST, kKeep | SWP_NOACTIVATE}},
       .heard = {{WM_WINDOWPOSCHANGING, sent}},
       .topmostAfter = false,
       .firstAfter = false},
      {.name = "not-topmost takes a window out of the band, below a topmost one",
       .start = Start::kTopmostBehind,
       .calls = {{HWND_NOTOPMOST, kKeep | SWP_NOACTIVATE}},
       .heard = {{WM_WINDOWPOSCHANGING, sent}, {WM_WINDOWPOSCHANGED, sent}},
       .topmostAfter = false,
       .firstAfter = false},
      {.name = "topmost and back: in front, out of the band",
       .start = Start::kBehind,
       .calls = {{HWND_TOPMOST, kKeep | SWP_NOACTIVATE}, {HWND_NOTOPMOST, kKeep | SWP_NOACTIVATE}},
       .heard = {{WM_WINDOWPOSCHANGING, sent},
                 {WM_WINDOWPOSCHANGED, sent},
                 {WM_WINDOWPOSCHANGING, sent},
                 {WM_WINDOWPOSCHANGED, sent}},
       .topmostAfter = false,
       .firstAfter = true},
      {.name = "without SWP_NOACTIVATE the raised window is activated before it hears the change",
       .start = Start::kBehind,
       .calls = {{HWND_TOPMOST, kKeep}},
       .heard = {{WM_WINDOWPOSCHANGING, sent},
                 {WM_ACTIVATE, sent, WA_INACTIVE},
                 {WM_ACTIVATE, sent, WA_ACTIVE},
                 {WM_WINDOWPOSCHANGED, sent}},
       .topmostAfter = true,
       .firstAfter = true},
      {.name = "the active window on top already: the pair changes only its band",
       .start = Start::kActiveOnTop,
       .calls = {{HWND_TOPMOST, kKeep}, {HWND_NOTOPMOST, kKeep}},
       .heard = {{WM_WINDOWPOSCHANGING, sent},
                 {WM_WINDOWPOSCHANGED, sent},
                 {WM_WINDOWPOSCHANGING, sent},
                 {WM_WINDOWPOSCHANGED, sent}},
       .topmostAfter = false,
       .firstAfter = true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Recorder rec;
    const RECT place{40, 50, 340, 250};
    HWND w = rec.Create(WS_POPUP | WS_VISIBLE, 0, nullptr, place);
    HWND other = rec.Create(WS_POPUP | WS_VISIBLE, 0, nullptr, {0, 0, 100, 100});
    if (row.start == Start::kTopmostBehind) {
      // Each call puts its window at the front of the band, so the one raised last leads. Swapping
      // these two lines would break the order asserted below.
      SetWindowPos(w, HWND_TOPMOST, 0, 0, 0, 0, kKeep | SWP_NOACTIVATE);
      SetWindowPos(other, HWND_TOPMOST, 0, 0, 0, 0, kKeep | SWP_NOACTIVATE);
      ASSERT_EQ(StackOf({w, other}), (std::vector<HWND>{other, w}));
      ASSERT_TRUE(IsTopmostStyle(w));
    } else if (row.start == Start::kActiveOnTop) {
      SetActiveWindow(w);
      SetWindowPos(w, HWND_TOP, 0, 0, 0, 0, kKeep);
      ASSERT_EQ(StackOf({w, other}), (std::vector<HWND>{w, other}));
    } else {
      SetActiveWindow(other);
      ASSERT_EQ(StackOf({w, other}), (std::vector<HWND>{other, w}));
    }
    std::vector<WINDOWPOS> changing;
    // The structure is copied because its pointer is good only while the message is being handled.
    rec.OnMessage([&](HWND h, UINT msg, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
      if (h == w && msg == WM_WINDOWPOSCHANGING)
        changing.push_back(*reinterpret_cast<WINDOWPOS*>(lParam));
      return std::nullopt;
    });
    // No row expects WM_NCCALCSIZE, WM_MOVE or WM_SIZE. They are let through so that a stray move
    // or resize appears as an extra message.
    rec.Only(
        {WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_NCCALCSIZE, WM_MOVE, WM_SIZE, WM_ACTIVATE});
    // The values 7, 8, 9 and 10 differ from the window's place, so the rectangle checks below fail
    // if the keep flags are not honoured.
    for (const Call& call : row.calls) SetWindowPos(w, call.after, 7, 8, 9, 10, call.flags);
    EXPECT_MESSAGES(rec, row.heard);
    ASSERT_EQ(changing.size(), row.calls.size());
    for (size_t i = 0; i < changing.size(); ++i) {
      // The handler sees the special value the caller passed, such as HWND_TOPMOST, and not a
      // neighbouring window it resolves to.
      EXPECT_EQ(changing[i].hwndInsertAfter, row.calls[i].after);
      EXPECT_EQ(changing[i].flags & kKeep, kKeep) << "the window is told it keeps its place";
    }
    RECT now{};
    GetWindowRect(w, &now);
    EXPECT_EQ(now.left, place.left);
    EXPECT_EQ(now.top, place.top);
    EXPECT_EQ(now.right, place.right);
    EXPECT_EQ(now.bottom, place.bottom);
    EXPECT_EQ(IsTopmostStyle(w), row.topmostAfter);
    EXPECT_EQ(StackOf({w, other}).front() == w, row.firstAfter);
    // The handler refers to locals declared after the recorder, which are gone before the recorder
    // is, so it is removed first.
    rec.OnMessage(nullptr);
  }
}

TEST_F(TopmostAndDropTest, ABuiltDropReadsBackAndALongPathIsMeasuredBeforeItIsRead) {
  const std::u16string shortPath = u"C:\\Users\\u\\Desktop\\photo.jpg";
  // 3 + 300 + 11 = 314 units, well over MAX_PATH, which is 260.
  const std::u16string longPath = u"C:\\" + std::u16string(300, u'a') + u"\\report.pdf";
  // Blocks are counted as a difference, so any that were alive before the test do not matter.
  const size_t blocksBefore = LiveGlobalBlocks();
  HDROP drop = MakeDropFiles({shortPath, longPath, u"C:\\b.txt"}, POINT{30, 45});
  ASSERT_NE(drop, nullptr);
  // This index asks for the number of files instead of a path.
  EXPECT_EQ(DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0), 3u);

  struct Row {
    const char* name;
    UINT index;
    UINT length;  // with a null buffer: without the zero
  } rows[] = {
      {"a short path", 0, static_cast<UINT>(shortPath.size())},
      {"a path longer than MAX_PATH", 1, static_cast<UINT>(longPath.size())},
      {"the last path", 2, 8},
      {"past the last path", 3, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(DragQueryFileW(drop, row.index, nullptr, 0), row.length);
    EXPECT_EQ(DragQueryFileW(drop, row.index, nullptr, MAX_PATH), row.length)
        << "the buffer's size does not matter without a buffer";
  }
  WCHAR buffer[MAX_PATH];
  // With a buffer the result is the number of units copied, 259 here plus a zero, and not the 314
  // the path needs. Callers must measure first to notice a cut.
  EXPECT_EQ(DragQueryFileW(drop, 1, buffer, MAX_PATH), static_cast<UINT>(MAX_PATH - 1))
      << "a long path is cut to the buffer";
  EXPECT_EQ(std::u16string(buffer), longPath.substr(0, MAX_PATH - 1));
  EXPECT_EQ(DragQueryFileW(drop, 0, buffer, MAX_PATH), static_cast<UINT>(shortPath.size()));
  EXPECT_EQ(std::u16string(buffer), shortPath);

  POINT at{};
  EXPECT_TRUE(DragQueryPoint(drop, &at)) << "a drop in the client area";
  EXPECT_EQ(at.x, 30);
  EXPECT_EQ(at.y, 45);
  EXPECT_EQ(LiveGlobalBlocks(), blocksBefore + 1);
  DragFinish(drop);
  EXPECT_EQ(LiveGlobalBlocks(), blocksBefore) << "DragFinish frees the built block";

  // The last argument marks the drop as outside the client area, which DragQueryPoint reports by
  // returning FALSE. An empty list still gives a valid block.
  HDROP outside = MakeDropFiles({}, POINT{-3, 4}, true);
  ASSERT_NE(outside, nullptr);
  EXPECT_EQ(DragQueryFileW(outside, 0xFFFFFFFF, nullptr, 0), 0u) << "a drop of no files";
  EXPECT_FALSE(DragQueryPoint(outside, &at)) << "outside the client area";
  DragFinish(outside);
}

TEST_F(TopmostAndDropTest, TheLongestPathFillsABufferOf32768Units) {
  // A drop of a path as long as paths get (32,767 units) reads whole into the largest
  // buffer a drop handler keeps; one unit less cuts it.
  const std::u16string longest = u"\\\\?\\C:\\" + std::u16string(32767 - 7, u'b');
  // The prefix takes 7 units and the run of b the other 32,760.
  ASSERT_EQ(longest.size(), 32767u);
  HDROP drop = MakeDropFiles({longest}, POINT{1, 1});
  ASSERT_NE(drop, nullptr);
  // Filled with x so that the string ends correctly only if the call writes the zero itself.
  std::vector<WCHAR> buffer(32768, u'x');
  EXPECT_EQ(DragQueryFileW(drop, 0, nullptr, 0), 32767u);
  EXPECT_EQ(DragQueryFileW(drop, 0, buffer.data(), 32768), 32767u);
  EXPECT_EQ(std::u16string(buffer.data()), longest);
  EXPECT_EQ(DragQueryFileW(drop, 0, buffer.data(), 32767), 32766u);
  // The read before left the path's last b at this index, so the zero can only come from the
  // shorter read.
  EXPECT_EQ(buffer[32766], u'\0');
  DragFinish(drop);
}

}  // namespace
}  // namespace pt::testing
