// The messages of creating, showing, placing and destroying windows, in the platform's order.
// Each row records every message a window hears and compares it with the sequence the
// platform documents (and that independent implementations agree on).

#include "support/platform/DesktopFixture.h"

namespace pt::testing {
namespace {

// Compares what windows hear during one action with a written sequence, mostly through tables
// whose rows give a style or an action and the result to expect. A row gets its own Recorder and
// windows and is brought to its starting state first. In the sequence tables RecordAll and Clear
// then begin a fresh record, the action runs, and Steps joins the row's messages with the real
// handles for EXPECT_MESSAGES. Set-up messages would count as part of the sequence if the record
// were cleared any earlier. The remaining tests follow one situation each, such as a hidden parent
// or a tree being destroyed.
class WindowMessagesTest : public DesktopFixture {};

// One expected message of a row: to the window the row is about, or to its parent.
struct MessageStep {
  UINT message;
  // Empty means that the value is not compared: a bare {WM_MOVE} asks only that the message comes
  // at this place in the order.
  std::optional<WPARAM> wParam = std::nullopt;
  // Used for WM_PARENTNOTIFY, the one message in the tables that goes to the parent.
  bool toParent = false;
};

// Fills in the handles, which do not exist yet when the tables are written. {WM_CREATE} becomes a
// sent WM_CREATE to self, and a step marked toParent goes to parent instead. The lParam stays
// empty, so tests that care about coordinates write their Expected lists by hand. After a refused
// creation self is null, as no handle came back.
std::vector<Expected> Steps(const std::vector<MessageStep>& steps, HWND self, HWND parent) {
  std::vector<Expected> out;
  for (const MessageStep& s : steps)
    out.push_back(Expected{s.message, sent, s.wParam, std::nullopt, s.toParent ? parent : self});
  return out;
}

// WM_PARENTNOTIFY packs the event into the low word and the child's identifier into the high word.
// WM_CREATE is 1, so this is 0x00070001. The 7 must stay equal to the identifier given to
// rec.Create in the loop below.
constexpr WPARAM kCreateNotify = MAKEWPARAM(WM_CREATE, 7);

// Which creation message the handler answers with a failure: FALSE for WM_NCCREATE, -1 for
// WM_CREATE. Both make the creation return null, but at different points of the sequence.
enum class Refuse { Nothing, NcCreate, Create };

struct CreateCase {
  const char* name;
  DWORD style;
  DWORD exStyle;
  // Gives the window a visible parent and the identifier 7; without it the window is top-level and
  // has no menu.
  bool child;
  Refuse refuse;
  // The whole sequence in order, not a selection: the loop records everything, so an extra message
  // fails the row as much as a lacking one.
  std::vector<MessageStep> expected;
};

TEST_F(WindowMessagesTest, CreationSendsThePlatformsSequence) {
  // Three things move messages about between the rows. A sizing frame on these top-level windows
  // puts WM_GETMINMAXINFO before WM_NCCREATE. An overlapped window gets its first WM_SIZE and
  // WM_MOVE only when it is shown, after WM_WINDOWPOSCHANGED, while popups and children get them
  // straight after WM_CREATE. A refusal cuts the list short at the refused message and adds
  // WM_NCDESTROY, with no WM_DESTROY.
  const CreateCase cases[] = {
      {.name = "hidden overlapped window: its size and place wait for the first show",
       .style = WS_OVERLAPPEDWINDOW,
       .exStyle = 0,
       .child = false,
       .refuse = Refuse::Nothing,
       .expected = {{WM_GETMINMAXINFO}, {WM_NCCREATE}, {WM_NCCALCSIZE, FALSE}, {WM_CREATE}}},
      {.name = "hidden popup",
       .style = WS_POPUP,
       .exStyle = 0,
       .child = false,
       .refuse = Refuse::Nothing,
       .expected = {{WM_NCCREATE},
                    {WM_NCCALCSIZE, FALSE},
                    {WM_CREATE},
                    {WM_SIZE, SIZE_RESTORED},
                    {WM_MOVE}}},
      {.name = "sizable popup asks for its limits",
       .style = WS_POPUP | WS_THICKFRAME,
       .exStyle = 0,
       .child = false,
       .refuse = Refuse::Nothing,
       .expected = {{WM_GETMINMAXINFO},
                    {WM_NCCREATE},
                    {WM_NCCALCSIZE, FALSE},
                    {WM_CREATE},
                    {WM_SIZE, SIZE_RESTORED},
                    {WM_MOVE}}},
      {.name = "visible overlapped window",
       .style = WS_OVERLAPPEDWINDOW | WS_VISIBLE,
       .exStyle = 0,
       .child = false,
       .refuse = Refuse::Nothing,
       .expected = {{WM_GETMINMAXINFO},
                    {WM_NCCREATE},
                    {WM_NCCALCSIZE, FALSE},
                    {WM_CREATE},
                    {WM_SHOWWINDOW, TRUE},
                    {WM_WINDOWPOSCHANGING},
                    {WM_NCACTIVATE, TRUE},
                    {WM_ACTIVATE, WA_ACTIVE},
                    {WM_SETFOCUS},
                    {WM_WINDOWPOSCHANGED},
                    {WM_SIZE, SIZE_RESTORED},
                    {WM_MOVE}}},
      {.name = "visible popup",
       .style = WS_POPUP | WS_VISIBLE,
       .exStyle = 0,
       .child = false,
       .refuse = Refuse::Nothing,
       .expected = {{WM_NCCREATE},
                    {WM_NCCALCSIZE, FALSE},
                    {WM_CREATE},
                    {WM_SIZE, SIZE_RESTORED},
                    {WM_MOVE},
                    {WM_SHOWWINDOW, TRUE},
                    {WM_WINDOWPOSCHANGING},
                    {WM_NCACTIVATE, TRUE},
                    {WM_ACTIVATE, WA_ACTIVE},
                    {WM_SETFOCUS},
                    {WM_WINDOWPOSCHANGED}}},
      {.name = "hidden child tells its parent",
       .style = WS_CHILD,
       .exStyle = 0,
       .child = true,
       .refuse = Refuse::Nothing,
       .expected = {{WM_NCCREATE},
                    {WM_NCCALCSIZE, FALSE},
                    {WM_CREATE},
                    {WM_SIZE, SIZE_RESTORED},
                    {WM_MOVE},
                    {WM_PARENTNOTIFY, kCreateNotify, true}}},
      {.name = "visible child is shown after its parent hears of it",
       .style = WS_CHILD | WS_VISIBLE,
       .exStyle = 0,
       .child = true,
       .refuse = Refuse::Nothing,
       .expected = {{WM_NCCREATE},
                    {WM_NCCALCSIZE, FALSE},
                    {WM_CREATE},
                    {WM_SIZE, SIZE_RESTORED},
                    {WM_MOVE},
                    {WM_PARENTNOTIFY, kCreateNotify, true},
                    {WM_SHOWWINDOW, TRUE},
                    {WM_WINDOWPOSCHANGING},
                    {WM_WINDOWPOSCHANGED}}},
      {.name = "child that asks not to tell",
       .style = WS_CHILD,
       .exStyle = WS_EX_NOPARENTNOTIFY,
       .child = true,
       .refuse = Refuse::Nothing,
       .expected = {{WM_NCCREATE},
                    {WM_NCCALCSIZE, FALSE},
                    {WM_CREATE},
                    {WM_SIZE, SIZE_RESTORED},
                    {WM_MOVE}}},
      {.name = "WM_CREATE answering -1 ends with WM_NCDESTROY alone",
       .style = WS_CHILD | WS_VISIBLE,
       .exStyle = 0,
       .child = true,
       .refuse = Refuse::Create,
       .expected = {{WM_NCCREATE}, {WM_NCCALCSIZE, FALSE}, {WM_CREATE}, {WM_NCDESTROY}}},
      {.name = "overlapped window refusing WM_CREATE",
       .style = WS_OVERLAPPEDWINDOW | WS_VISIBLE,
       .exStyle = 0,
       .child = false,
       .refuse = Refuse::Create,
       .expected = {{WM_GETMINMAXINFO},
                    {WM_NCCREATE},
                    {WM_NCCALCSIZE, FALSE},
                    {WM_CREATE},
                    {WM_NCDESTROY}}},
      {.name = "WM_NCCREATE answering FALSE ends with WM_NCDESTROY alone",
       .style = WS_POPUP,
       .exStyle = 0,
       .child = false,
       .refuse = Refuse::NcCreate,
       .expected = {{WM_NCCREATE}, {WM_NCDESTROY}}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    Recorder rec;
    HWND parent = nullptr;
    // Made before the record is cleared, so its own creation does not count. It must be visible:
    // under a hidden parent, showing the child would send WM_SHOWWINDOW without the two position
    // messages the rows expect.
    if (row.child) parent = rec.Create(WS_POPUP | WS_VISIBLE, 0, nullptr, {0, 0, 400, 300});
    rec.RecordAll();
    rec.Clear();
    // A returned value is the window's answer, and nullopt leaves the message to its usual
    // handling. FALSE is therefore a real answer of 0 here, not a way of declining.
    rec.OnMessage([&](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
      if (h == parent) return std::nullopt;
      if (msg == WM_NCCREATE && row.refuse == Refuse::NcCreate) return FALSE;
      if (msg == WM_CREATE && row.refuse == Refuse::Create) return -1;
      return std::nullopt;
    });
    // The last argument is an identifier for a child but a menu handle for a top-level window, so
    // it has to be null for the latter.
    HWND w = rec.Create(row.style, row.exStyle, parent, {20, 30, 220, 130}, u"",
                        reinterpret_cast<HMENU>(static_cast<uintptr_t>(row.child ? 7 : 0)));
    // Null is expected exactly when the row refuses something, so a refusal that is ignored fails
    // here as well as in the sequence.
    EXPECT_EQ(w != nullptr, row.refuse == Refuse::Nothing);
    EXPECT_MESSAGES(rec, Steps(row.expected, w, parent));
    // The handler holds references to this pass's row and parent, so it is taken off before the
    // windows are torn down.
    rec.OnMessage(nullptr);
    if (w) DestroyWindow(w);
    if (parent) DestroyWindow(parent);
  }
}

TEST_F(WindowMessagesTest, FirstSizeAndMoveCarryTheClientArea) {
  Recorder rec;
  rec.Only({WM_SIZE, WM_MOVE});
  HWND popup = rec.Create(WS_POPUP, 0, nullptr, {10, 20, 310, 220});
  // A window of 416 by 339 whose client area is 400 by 300 and starts at (108, 131). The frame
  // takes 8 on the left, right and bottom and 31 at the top: 100 + 8 + 400 + 8 = 516 and 100 + 31
  // + 300 + 8 = 439.
  HWND overlapped = rec.Create(WS_OVERLAPPEDWINDOW, 0, nullptr, {100, 100, 516, 439});
  // Both windows exist by now, but only the popup has been told its size and place; the hidden
  // overlapped window is still owed its pair.
  EXPECT_MESSAGES(rec, {{WM_SIZE, sent, SIZE_RESTORED, MAKELPARAM(300, 200), popup},
                        {WM_MOVE, sent, 0, MAKELPARAM(10, 20), popup}});
  rec.Clear();
  // Owed once, at the first show.
  ShowWindow(overlapped, SW_SHOWNOACTIVATE);
  // Hidden and shown again to see that the second show does not repeat the pair.
  ShowWindow(overlapped, SW_HIDE);
  ShowWindow(overlapped, SW_SHOWNOACTIVATE);
  EXPECT_MESSAGES(rec, {{WM_SIZE, sent, SIZE_RESTORED, MAKELPARAM(400, 300), overlapped},
                        {WM_MOVE, sent, 0, MAKELPARAM(108, 131), overlapped}});
  DestroyWindow(popup);
  DestroyWindow(overlapped);
}

struct StyleCase {
  const char* name;
  DWORD style;
  DWORD exStyle;
  // All of these bits must be set after creation, whether or not the row asked for them.
  DWORD styleAdded;
  // None of these bits may be set; 0 checks nothing.
  DWORD styleAbsent;
  // Whether WS_EX_WINDOWEDGE is set in the end. It follows from the frame and not from the
  // request: one row asks for it and must lose it.
  bool windowEdge;
};

TEST_F(WindowMessagesTest, CreationCompletesTheStyles) {
  // WS_OVERLAPPED is 0, so the first row asks for no style at all and whatever is found was added
  // by the creation. The child rows are the counterpart: the same creation must leave
  // WS_CLIPSIBLINGS off them.
  const StyleCase cases[] = {
      {.name = "overlapped: clips siblings, has a caption and a raised edge",
       .style = WS_OVERLAPPED,
       .exStyle = 0,
       .styleAdded = WS_CLIPSIBLINGS | WS_CAPTION,
       .styleAbsent = 0,
       .windowEdge = true},
      {.name = "popup clips siblings, has no caption",
       .style = WS_POPUP,
       .exStyle = 0,
       .styleAdded = WS_CLIPSIBLINGS,
       .styleAbsent = WS_CAPTION,
       .windowEdge = false},
      {.name = "popup without a frame drops the raised edge it asked for",
       .style = WS_POPUP,
       .exStyle = WS_EX_WINDOWEDGE,
       .styleAdded = WS_CLIPSIBLINGS,
       .styleAbsent = 0,
       .windowEdge = false},
      {.name = "sizable popup has the raised edge",
       .style = WS_POPUP | WS_THICKFRAME,
       .exStyle = 0,
       .styleAdded = WS_CLIPSIBLINGS,
       .styleAbsent = 0,
       .windowEdge = true},
      {.name = "modal dialog frame has the raised edge",
       .style = WS_POPUP,
       .exStyle = WS_EX_DLGMODALFRAME,
       .styleAdded = WS_CLIPSIBLINGS,
       .styleAbsent = 0,
       .windowEdge = true},
      {.name = "child: nothing added",
       .style = WS_CHILD,
       .exStyle = 0,
       .styleAdded = 0,
       .styleAbsent = WS_CLIPSIBLINGS | WS_CAPTION,
       .windowEdge = false},
      {.name = "sizable child with a static edge: no raised edge",
       .style = WS_CHILD | WS_THICKFRAME,
       .exStyle = WS_EX_STATICEDGE,
       .styleAdded = 0,
       .styleAbsent = WS_CLIPSIBLINGS,
       .windowEdge = false},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    Recorder rec;
    HWND parent = rec.Create(WS_POPUP, 0, nullptr, {0, 0, 400, 300});
    HWND w = rec.Create(row.style, row.exStyle, (row.style & WS_CHILD) ? parent : nullptr,
                        {0, 0, 200, 100});
    ASSERT_NE(w, nullptr);
    auto style = static_cast<DWORD>(GetWindowLongW(w, GWL_STYLE));
    auto exStyle = static_cast<DWORD>(GetWindowLongW(w, GWL_EXSTYLE));
    // Compared with the whole mask because WS_CAPTION consists of two bits; a test for non-zero
    // would accept a window with only one of them.
    EXPECT_EQ(style & row.styleAdded, row.styleAdded);
    EXPECT_EQ(style & row.styleAbsent, 0u);
    EXPECT_EQ((exStyle & WS_EX_WINDOWEDGE) != 0, row.windowEdge);
    DestroyWindow(w);
    DestroyWindow(parent);
  }
}

TEST_F(WindowMessagesTest, LimitsOfASizableWindowBoundItsFirstRectangle) {
  Recorder rec;
  // In place before the windows are made, because the limits are asked for during creation.
  rec.OnMessage([](HWND, UINT msg, WPARAM, LPARAM lp) -> std::optional<LRESULT> {
    if (msg != WM_GETMINMAXINFO) return std::nullopt;
    auto* info = reinterpret_cast<MINMAXINFO*>(lp);
    // Only the largest size is changed. The smallest one stays as the message brought it, and the
    // second window depends on that.
    info->ptMaxTrackSize = POINT{500, 400};
    return 0;
  });
  // Asks for 900 by 900 and is cut to 500 by 400, each direction on its own.
  HWND tooBig = rec.Create(WS_OVERLAPPEDWINDOW, 0, nullptr, {0, 0, 900, 900});
  // An empty rectangle grows to the system's smallest tracking size.
  HWND tooSmall = rec.Create(WS_OVERLAPPEDWINDOW, 0, nullptr, {0, 0, 0, 0});
  RECT r;
  GetWindowRect(tooBig, &r);
  EXPECT_EQ(r.right - r.left, 500);
  EXPECT_EQ(r.bottom - r.top, 400);
  GetWindowRect(tooSmall, &r);
  EXPECT_EQ(r.right - r.left, GetSystemMetrics(SM_CXMINTRACK))
      << "a captioned window is never smaller";
  EXPECT_EQ(r.bottom - r.top, GetSystemMetrics(SM_CYMINTRACK));
  DestroyWindow(tooBig);
  DestroyWindow(tooSmall);
}

// The state a row's window is brought to before recording starts. Minimized and Maximized are
// reached by way of Shown.
enum class Start { Hidden, Shown, Minimized, Maximized };

struct PlaceCase {
  const char* name;
  DWORD style;
  Start start;
  // The one action under test, run after the record has been cleared.
  std::function<void(HWND)> act;
  std::vector<MessageStep> expected;
  bool ownPosChanged = false;  // the window answers WM_WINDOWPOSCHANGED itself
};

TEST_F(WindowMessagesTest, ShowingAndPlacingGoThroughWindowPosMessages) {
  // Builds the action for a row. The command is captured by value, because the returned lambda
  // runs long after this call has ended; place does the same with its numbers.
  auto show = [](int cmd) { return [cmd](HWND h) { ShowWindow(h, cmd); }; };
  auto place = [](int x, int y, int cx, int cy, UINT flags) {
    return [=](HWND h) { SetWindowPos(h, nullptr, x, y, cx, cy, flags); };
  };
  // Keeps stacking and activation out of the placing rows, so each shows just the change it is
  // about.
  constexpr UINT kQuiet = SWP_NOZORDER | SWP_NOACTIVATE;
  // The popups start at (10, 20) with 300 by 200, and the placing rows are to be read against
  // that. Going to (15, 20) is only a move and 310 by 200 only a size, while (10, 20, 300, 200)
  // changes nothing and so ends after WM_WINDOWPOSCHANGING. WM_NCCALCSIZE appears where the size
  // or the frame changes, not for a plain move. In the minimise row the high word of WM_ACTIVATE
  // is 1, because the window is already minimised when it is deactivated.
  const PlaceCase cases[] = {
      {.name = "SW_SHOW of a hidden popup activates it inside the position change",
       .style = WS_POPUP,
       .start = Start::Hidden,
       .act = show(SW_SHOW),
       .expected = {{WM_SHOWWINDOW, TRUE},
                    {WM_WINDOWPOSCHANGING},
                    {WM_NCACTIVATE, TRUE},
                    {WM_ACTIVATE, WA_ACTIVE},
                    {WM_SETFOCUS},
                    {WM_WINDOWPOSCHANGED}}},
      {.name = "SW_SHOWNA shows without activating",
       .style = WS_POPUP,
       .start = Start::Hidden,
       .act = show(SW_SHOWNA),
       .expected = {{WM_SHOWWINDOW, TRUE}, {WM_WINDOWPOSCHANGING}, {WM_WINDOWPOSCHANGED}}},
      {.name = "SW_SHOW of a visible window does nothing",
       .style = WS_POPUP,
       .start = Start::Shown,
       .act = show(SW_SHOW),
       .expected = {}},
      {.name = "SW_HIDE of the active window deactivates it after the change",
       .style = WS_POPUP,
       .start = Start::Shown,
       .act = show(SW_HIDE),
       .expected = {{WM_SHOWWINDOW, FALSE},
                    {WM_WINDOWPOSCHANGING},
                    {WM_WINDOWPOSCHANGED},
                    {WM_NCACTIVATE, FALSE},
                    {WM_ACTIVATE, WA_INACTIVE},
                    {WM_KILLFOCUS}}},
      {.name = "SW_HIDE of a hidden window does nothing",
       .style = WS_POPUP,
       .start = Start::Hidden,
       .act = show(SW_HIDE),
       .expected = {}},
      {.name = "SW_MINIMIZE moves, sizes and deactivates",
       .style = WS_OVERLAPPEDWINDOW,
       .start = Start::Shown,
       .act = show(SW_MINIMIZE),
       .expected = {{WM_WINDOWPOSCHANGING},
                    {WM_WINDOWPOSCHANGED},
                    {WM_MOVE},
                    {WM_SIZE, SIZE_MINIMIZED},
                    {WM_NCACTIVATE, FALSE},
                    {WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 1)},
                    {WM_KILLFOCUS}}},
      {.name = "SW_RESTORE of a minimised window",
       .style = WS_OVERLAPPEDWINDOW,
       .start = Start::Minimized,
       .act = show(SW_RESTORE),
       .expected = {{WM_WINDOWPOSCHANGING},
                    {WM_NCCALCSIZE, TRUE},
                    {WM_NCACTIVATE, TRUE},
                    {WM_ACTIVATE, WA_ACTIVE},
                    {WM_SETFOCUS},
                    {WM_WINDOWPOSCHANGED},
                    {WM_MOVE},
                    {WM_SIZE, SIZE_RESTORED}}},
      {.name = "SW_SHOWMAXIMIZED asks the limits first",
       .style = WS_OVERLAPPEDWINDOW,
       .start = Start::Shown,
       .act = show(SW_SHOWMAXIMIZED),
       .expected = {{WM_GETMINMAXINFO},
                    {WM_WINDOWPOSCHANGING},
                    {WM_NCCALCSIZE, TRUE},
                    {WM_WINDOWPOSCHANGED},
                    {WM_MOVE},
                    {WM_SIZE, SIZE_MAXIMIZED}}},
      {.name = "SW_RESTORE of a maximised window",
       .style = WS_OVERLAPPEDWINDOW,
       .start = Start::Maximized,
       .act = show(SW_RESTORE),
       .expected = {{WM_WINDOWPOSCHANGING},
                    {WM_NCCALCSIZE, TRUE},
                    {WM_WINDOWPOSCHANGED},
                    {WM_MOVE},
                    {WM_SIZE, SIZE_RESTORED}}},
      {.name = "move",
       .style = WS_POPUP,
       .start = Start::Shown,
       .act = place(15, 20, 0, 0, kQuiet | SWP_NOSIZE),
       .expected = {{WM_WINDOWPOSCHANGING}, {WM_WINDOWPOSCHANGED}, {WM_MOVE}}},
      {.name = "size",
       .style = WS_POPUP,
       .start = Start::Shown,
       .act = place(0, 0, 310, 200, kQuiet | SWP_NOMOVE),
       .expected = {{WM_WINDOWPOSCHANGING},
                    {WM_NCCALCSIZE, TRUE},
                    {WM_WINDOWPOSCHANGED},
                    {WM_SIZE, SIZE_RESTORED}}},
      {.name = "move and size: WM_MOVE first",
       .style = WS_POPUP,
       .start = Start::Shown,
       .act = place(0, 0, 100, 100, kQuiet),
       .expected = {{WM_WINDOWPOSCHANGING},
                    {WM_NCCALCSIZE, TRUE},
                    {WM_WINDOWPOSCHANGED},
                    {WM_MOVE},
                    {WM_SIZE}}},
      {.name = "the same place and size change nothing",
       .style = WS_POPUP,
       .start = Start::Shown,
       .act = place(10, 20, 300, 200, kQuiet),
       .expected = {{WM_WINDOWPOSCHANGING}}},
      {.name = "to the top when on top already",
       .style = WS_POPUP,
       .start = Start::Shown,
       .act =
           [](HWND h) {
             // HWND_TOP is null, the same value place passes. The difference is that SWP_NOZORDER
             // is left out, so a new stacking place really is requested, and found to be the
             // present one.
             SetWindowPos(h, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
           },
       .expected = {{WM_WINDOWPOSCHANGING}}},
      {.name = "showing a visible window",
       .style = WS_POPUP,
       .start = Start::Shown,
       .act = place(0, 0, 0, 0, kQuiet | SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW),
       .expected = {{WM_WINDOWPOSCHANGING}}},
      {.name = "hiding through SetWindowPos",
       .style = WS_POPUP,
       .start = Start::Shown,
       .act = place(0, 0, 0, 0, kQuiet | SWP_NOMOVE | SWP_NOSIZE | SWP_HIDEWINDOW),
       .expected = {{WM_WINDOWPOSCHANGING},
                    {WM_WINDOWPOSCHANGED},
                    {WM_NCACTIVATE, FALSE},
                    {WM_ACTIVATE, WA_INACTIVE},
                    {WM_KILLFOCUS}}},
      {.name = "a frame change recomputes the client area",
       .style = WS_POPUP,
       .start = Start::Shown,
       .act = place(0, 0, 0, 0, kQuiet | SWP_NOMOVE | SWP_NOSIZE | SWP_FRAMECHANGED),
       .expected = {{WM_WINDOWPOSCHANGING}, {WM_NCCALCSIZE, TRUE}, {WM_WINDOWPOSCHANGED}}},
      {.name = "a window answering WM_WINDOWPOSCHANGED itself hears no WM_SIZE or WM_MOVE",
       .style = WS_POPUP,
       .start = Start::Shown,
       .act = place(0, 0, 100, 100, kQuiet),
       .expected = {{WM_WINDOWPOSCHANGING}, {WM_NCCALCSIZE, TRUE}, {WM_WINDOWPOSCHANGED}},
       .ownPosChanged = true},
      {.name = "nor when it is maximised",
       .style = WS_OVERLAPPEDWINDOW,
       .start = Start::Shown,
       .act = show(SW_SHOWMAXIMIZED),
       .expected = {{WM_GETMINMAXINFO},
                    {WM_WINDOWPOSCHANGING},
                    {WM_NCCALCSIZE, TRUE},
                    {WM_WINDOWPOSCHANGED}},
       .ownPosChanged = true},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    Recorder rec;
    HWND w = rec.Create(row.style, 0, nullptr, {10, 20, 310, 220});
    // SW_SHOWNORMAL also activates the window, which is why the rows that hide or minimise it
    // expect the deactivation messages.
    if (row.start != Start::Hidden) ShowWindow(w, SW_SHOWNORMAL);
    if (row.start == Start::Minimized) ShowWindow(w, SW_MINIMIZE);
    // Leaves the minimised window without activation, so that SW_RESTORE has to activate it and
    // send the three messages its row lists.
    if (row.start == Start::Minimized) SetActiveWindow(nullptr);
    if (row.start == Start::Maximized) ShowWindow(w, SW_SHOWMAXIMIZED);
    rec.RecordAll();
    // Questions about the title are not part of the sequences and would otherwise count as extra
    // messages.
    rec.Ignore({WM_GETTEXT, WM_GETTEXTLENGTH});
    rec.Clear();
    rec.OnMessage([&](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
      // The default procedure is what sends WM_MOVE and WM_SIZE, in answer to WM_WINDOWPOSCHANGED.
      // Answering 0 here keeps the message from it, so place(0, 0, 100, 100) gives five messages
      // in the plain row and three in this one.
      if (msg == WM_WINDOWPOSCHANGED && row.ownPosChanged) return 0;
      return std::nullopt;
    });
    row.act(w);
    // No row here marks a step for the parent, so there is no parent to pass.
    EXPECT_MESSAGES(rec, Steps(row.expected, w, nullptr));
    rec.OnMessage(nullptr);
    DestroyWindow(w);
  }
}

// A popup that must not take the keys away from the window the user types in (a list over a
// compose box) is shown and placed without activation: the owner and its focused child hear
// nothing and keep being the active window and the focus.
TEST_F(WindowMessagesTest, NoActivateShowingAndPlacingLeaveActivationAndFocusAlone) {
  // SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER, as a popup follows its anchor.
  constexpr UINT kPlaceQuietly = 0x214;
  // startShown decides whether the popup is visible before the action, and shownAfter whether it
  // is afterwards. The two differ only for SW_SHOWNOACTIVATE on a hidden popup.
  struct Row {
    const char* name;
    bool startShown;
    std::function<void(HWND)> act;
    std::vector<MessageStep> expected;
    bool shownAfter;
  };
  // The popup starts at (10, 20) with 100 by 60, so (40, 50, 120, 90) changes both place and size.
  // The last row adds SWP_NOSIZE, which makes its zeros meaningless and drops WM_NCCALCSIZE and
  // WM_SIZE. It has no show flag either, so the popup moves and stays hidden.
  const Row rows[] = {
      {.name = "SW_SHOWNOACTIVATE of a hidden popup",
       .startShown = false,
       .act = [](HWND h) { ShowWindow(h, SW_SHOWNOACTIVATE); },
       .expected = {{WM_SHOWWINDOW, TRUE}, {WM_WINDOWPOSCHANGING}, {WM_WINDOWPOSCHANGED}},
       .shownAfter = true},
      {.name = "SW_SHOWNOACTIVATE of a shown popup",
       .startShown = true,
       .act = [](HWND h) { ShowWindow(h, SW_SHOWNOACTIVATE); },
       .expected = {},
       .shownAfter = true},
      {.name = "a move and size with the quiet flags",
       .startShown = true,
       .act = [](HWND h) { SetWindowPos(h, nullptr, 40, 50, 120, 90, kPlaceQuietly); },
       .expected = {{WM_WINDOWPOSCHANGING},
                    {WM_NCCALCSIZE, TRUE},
                    {WM_WINDOWPOSCHANGED},
                    {WM_MOVE},
                    {WM_SIZE, SIZE_RESTORED}},
       .shownAfter = true},
      {.name = "the quiet flags on a hidden popup",
       .startShown = false,
       .act = [](HWND h) { SetWindowPos(h, HWND_TOP, 40, 50, 0, 0, kPlaceQuietly | SWP_NOSIZE); },
       .expected = {{WM_WINDOWPOSCHANGING}, {WM_WINDOWPOSCHANGED}, {WM_MOVE}},
       .shownAfter = false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Recorder rec;
    HWND owner = rec.Create(WS_OVERLAPPEDWINDOW, 0, nullptr, {0, 0, 400, 300});
    HWND edit = rec.Create(WS_CHILD | WS_VISIBLE, 0, owner, {10, 10, 200, 40});
    ShowWindow(owner, SW_SHOWNORMAL);
    // Comes after the owner is shown and active, so that the focus rests on the child when the
    // popup arrives.
    SetFocus(edit);
    HWND popup = rec.Create(WS_POPUP, WS_EX_TOOLWINDOW, owner, {10, 20, 110, 80});
    // SW_SHOWNA, since a plain SW_SHOW would take the activation from the owner before the action
    // even begins.
    if (row.startShown) ShowWindow(popup, SW_SHOWNA);
    // These two must hold before the action, or finding the same windows afterwards would prove
    // nothing.
    ASSERT_EQ(GetActiveWindow(), owner);
    ASSERT_EQ(GetFocus(), edit);
    rec.RecordAll();
    rec.Ignore({WM_GETTEXT, WM_GETTEXTLENGTH, WM_GETICON});
    rec.Clear();
    row.act(popup);
    // The owner and the edit window report to the same Recorder. A list holding the popup's
    // messages alone therefore also shows that neither of them heard anything.
    EXPECT_MESSAGES(rec, Steps(row.expected, popup, nullptr));
    EXPECT_EQ(GetActiveWindow(), owner);
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_EQ(IsWindowVisible(popup) != FALSE, row.shownAfter);
    DestroyWindow(popup);
    DestroyWindow(owner);
  }
}

TEST_F(WindowMessagesTest, ChildOfAHiddenParentOnlyChangesItsFlag) {
  Recorder rec;
  HWND parent = rec.Create(WS_POPUP, 0, nullptr, {0, 0, 400, 300});
  HWND child = rec.Create(WS_CHILD, 0, parent, {0, 0, 50, 50});
  rec.RecordAll();
  rec.Clear();
  ShowWindow(child, SW_SHOW);
  ShowWindow(child, SW_HIDE);
  // Only WM_SHOWWINDOW is sent, once for each call. With nothing to change on the screen, the
  // position messages of a normal show do not appear.
  EXPECT_MESSAGES(rec,
                  {{WM_SHOWWINDOW, sent, TRUE, 0, child}, {WM_SHOWWINDOW, sent, FALSE, 0, child}});
  ShowWindow(child, SW_SHOW);
  // The child's own WS_VISIBLE bit is set, but IsWindowVisible also needs every parent above it to
  // be visible.
  EXPECT_TRUE(GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE);
  EXPECT_FALSE(IsWindowVisible(child));
  rec.Clear();
  ShowWindow(parent, SW_SHOWNA);
  // Showing the parent is enough; the child's flag was set earlier and now takes effect.
  EXPECT_TRUE(IsWindowVisible(child));
  DestroyWindow(parent);
}

TEST_F(WindowMessagesTest, DestroyGoesTopDownThenBottomUp) {
  Recorder rec;
  HWND top = rec.Create(WS_POPUP | WS_VISIBLE, 0, nullptr, {0, 0, 400, 300});
  HWND first = rec.Create(WS_CHILD | WS_VISIBLE, 0, top, {0, 0, 100, 100});
  HWND inner = rec.Create(WS_CHILD | WS_VISIBLE, 0, first, {0, 0, 50, 50});
  HWND second = rec.Create(WS_CHILD | WS_VISIBLE, 0, top, {100, 0, 200, 100});
  HWND owned = rec.Create(WS_POPUP | WS_VISIBLE, 0, top, {0, 0, 50, 50});
  // Each window stores its own handle, so the handler can detect a lost property as well as one
  // that came from another window.
  for (HWND h : {top, first, inner, second, owned}) SetPropW(h, u"Brisvane", h);
  std::vector<HWND> alive;
  std::vector<std::string> problems;
  rec.OnMessage([&](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg != WM_DESTROY && msg != WM_NCDESTROY) return std::nullopt;
    if (GetPropW(h, u"Brisvane") != h) problems.push_back(MessageName(msg) + ": property gone");
    if (msg == WM_DESTROY && h == top) {
      // The owned popup is left out because it has already been destroyed when top hears
      // WM_DESTROY.
      for (HWND c : {first, inner, second})
        if (IsWindow(c)) alive.push_back(c);
    }
    return std::nullopt;
  });
  // WM_PARENTNOTIFY is let through although the list below has none: children that go down with
  // their parent do not report it.
  rec.Only({WM_DESTROY, WM_NCDESTROY, WM_PARENTNOTIFY});
  EXPECT_TRUE(DestroyWindow(top));
  // WM_DESTROY finishes a branch before the next sibling: first, inner, second. WM_NCDESTROY
  // reaches a window after its children, so inner comes before first, and top comes last.
  EXPECT_MESSAGES(rec, {{WM_DESTROY, sent, {}, {}, owned},
                        {WM_NCDESTROY, sent, {}, {}, owned},
                        {WM_DESTROY, sent, {}, {}, top},
                        {WM_DESTROY, sent, {}, {}, first},
                        {WM_DESTROY, sent, {}, {}, inner},
                        {WM_DESTROY, sent, {}, {}, second},
                        {WM_NCDESTROY, sent, {}, {}, inner},
                        {WM_NCDESTROY, sent, {}, {}, first},
                        {WM_NCDESTROY, sent, {}, {}, second},
                        {WM_NCDESTROY, sent, {}, {}, top}});
  EXPECT_EQ(alive, (std::vector<HWND>{first, inner, second}))
      << "children exist while their parent hears WM_DESTROY";
  // The text after << is evaluated only when the check fails, so front() is not called on an empty
  // vector.
  EXPECT_TRUE(problems.empty()) << problems.front();
  for (HWND h : {top, first, inner, second, owned}) {
    EXPECT_FALSE(IsWindow(h));
    EXPECT_EQ(GetPropW(h, u"Brisvane"), nullptr);
  }
}

TEST_F(WindowMessagesTest, DestroyingAVisibleChildTellsTheParentHidesAndHandsBackTheFocus) {
  Recorder rec;
  HWND parent = rec.Create(WS_POPUP | WS_VISIBLE, 0, nullptr, {0, 0, 400, 300});
  HWND child =
      rec.Create(WS_CHILD | WS_VISIBLE, 0, parent, {0, 0, 50, 50}, u"", reinterpret_cast<HMENU>(9));
  // Without the focus on the child there would be none to hand back, and the WM_KILLFOCUS and
  // WM_SETFOCUS pair would be missing.
  SetFocus(child);
  rec.RecordAll();
  rec.Clear();
  DestroyWindow(child);
  // The parent is told first, while the child is still visible and whole. WM_DESTROY is 2 and the
  // identifier 9, so the wParam is 0x00090002. Then the child is hidden and the focus moves before
  // WM_DESTROY arrives. In the focus pair each window is given the other's handle: WM_KILLFOCUS
  // names the receiver, WM_SETFOCUS the loser.
  EXPECT_MESSAGES(rec, {{WM_PARENTNOTIFY, sent, MAKEWPARAM(WM_DESTROY, 9),
                         reinterpret_cast<LPARAM>(child), parent},
                        {WM_SHOWWINDOW, sent, FALSE, 0, child},
                        {WM_WINDOWPOSCHANGING, sent, {}, {}, child},
                        {WM_WINDOWPOSCHANGED, sent, {}, {}, child},
                        {WM_KILLFOCUS, sent, reinterpret_cast<WPARAM>(parent), {}, child},
                        {WM_SETFOCUS, sent, reinterpret_cast<WPARAM>(child), {}, parent},
                        {WM_DESTROY, sent, {}, {}, child},
                        {WM_NCDESTROY, sent, {}, {}, child}});
  DestroyWindow(parent);
}

TEST_F(WindowMessagesTest, DestroyingAVisibleTopLevelWindowHidesItWithoutWmShowWindow) {
  Recorder rec;
  HWND w = rec.Create(WS_POPUP | WS_VISIBLE, 0, nullptr, {0, 0, 400, 300});
  rec.RecordAll();
  rec.Clear();
  DestroyWindow(w);
  // Unlike the visible child above, a top-level window gets no WM_SHOWWINDOW on its way out.
  // Creating it visible made it active, so it is deactivated once the position change is over and
  // before WM_DESTROY.
  EXPECT_MESSAGES(rec, {{WM_WINDOWPOSCHANGING, sent},
                        {WM_WINDOWPOSCHANGED, sent},
                        {WM_NCACTIVATE, sent, FALSE},
                        {WM_ACTIVATE, sent, WA_INACTIVE},
                        {WM_KILLFOCUS, sent},
                        {WM_DESTROY, sent},
                        {WM_NCDESTROY, sent}});
}

// One slot to write with SetWindowLongPtrW, and a value that it accepts.
struct LongCase {
  const char* name;
  int index;
  LONG_PTR value;
};

TEST_F(WindowMessagesTest, SetWindowLongPtrLeavesTheLastErrorAloneWhenItSucceeds) {
  const LongCase cases[] = {
      {"user data", GWLP_USERDATA, 0},
      {"identifier", GWLP_ID, 12},
      {"style", GWL_STYLE, WS_POPUP | WS_CLIPSIBLINGS},
      {"extended style", GWL_EXSTYLE, WS_EX_TOOLWINDOW},
  };
  Recorder rec;
  HWND w = rec.Create(WS_POPUP, 0, nullptr, {0, 0, 10, 10});
  ASSERT_NE(w, nullptr);
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    // A marker that a successful call must not touch. The return value is the old content of the
    // slot and may rightly be 0, so callers can tell success from failure only by the last error.
    SetLastError(ERROR_FILE_NOT_FOUND);
    SetWindowLongPtrW(w, row.index, row.value);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  }
  SetLastError(0);
  // 4096 is neither one of the predefined slots, which are negative, nor inside the window's extra
  // bytes. The call returns 0 and sets the error.
  EXPECT_EQ(SetWindowLongPtrW(w, 4096, 1), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));
  DestroyWindow(w);
  // After the destruction the same kind of call fails on the handle, even though the index itself
  // is a good one.
  EXPECT_EQ(SetWindowLongPtrW(w, GWLP_USERDATA, 1), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

}  // namespace
}  // namespace pt::testing
