// A window run modally: its owner is disabled while the nested loop runs and enabled again
// before the window goes, the loop answers the code the window was closed with, messages
// posted meanwhile are delivered inside it, and a quit ends it and reaches the outer loop.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "duilib/UIlib.h"
#include "support/platform/DesktopFixture.h"
#include "support/platform/Recorder.h"
#include "win32/Win32.h"

using pt::testing::Expected;
using pt::testing::Kind;
using pt::testing::posted;
using pt::testing::Recorder;
using pt::testing::sent;

namespace {

// Runs a window modally and compares the messages that it and its owner see with an expected list.
// A step message is posted to the modal window before ShowModal, so the nested loop finds it and
// the window then performs the row's action from inside the loop. A shared recorder logs both
// windows in one sequence, which is how the order between enabling the owner and closing the
// window is checked. The last test starts with an empty queue and sends the step after ShowModal
// has returned.
constexpr UINT kStep = WM_APP + 1;       // to the modal window: run the row's action
constexpr UINT kOwnerStep = WM_APP + 2;  // to the owner: close the modal window with 3

enum class Action {
  kCloseWith7,        // Close(7)
  kPostToOwner,       // a post to the owner, which closes the window when it arrives
  kQuit,              // PostQuitMessage(5)
  kCloseBox,          // the caption's close box
  kRefuseFirstClose,  // Close(4), refused; the window then closes itself with 9
  kDestroy,           // DestroyWindow without WM_CLOSE
  kCloseAndDelete,    // Close(6); the object deletes itself with its window
};

// The window under test. It logs each message before acting on it, notes whether the owner is
// enabled when the step arrives, and then carries out one action. An object made with new is
// deleted by the test, unless deleteWithWindow is set and it deletes itself.
class ModalWindow : public DuiLib::CWindowWnd {
 public:
  ModalWindow(Recorder& recorder, Action action, HWND owner)
      : m_recorder(recorder), m_action(action), m_owner(owner) {}
  LPCTSTR GetWindowClassName() const override { return u"DuiModalTestWindow"; }
  bool deleteWithWindow = false;
  // Stays empty until the step has run, so a step that never arrived differs from an owner found
  // disabled.
  std::optional<bool> ownerEnabledInside;

 protected:
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override {
    m_recorder.Record(m_hWnd, uMsg, wParam, lParam);
    if (uMsg == kStep) {
      ownerEnabledInside = IsWindowEnabled(m_owner) != FALSE;
      switch (m_action) {
        case Action::kCloseWith7: Close(7); break;
        case Action::kPostToOwner: PostMessageW(m_owner, kOwnerStep, 0, 0); break;
        case Action::kQuit: PostQuitMessage(5); break;
        // The default handling of this command sends WM_CLOSE directly, so the row expects it as
        // sent with 0, while Close shows up as posted with its code.
        case Action::kCloseBox: SendMessageW(m_hWnd, WM_SYSCOMMAND, SC_CLOSE, 0); break;
        case Action::kRefuseFirstClose: Close(4); break;
        case Action::kDestroy: DestroyWindow(m_hWnd); break;
        case Action::kCloseAndDelete: Close(6); break;
      }
      return 0;
    }
    // Refuses the first WM_CLOSE by returning without the base class, whose handling would go on
    // to destroy the window. The one that Close(9) brings finds the flag set and passes through.
    if (uMsg == WM_CLOSE && m_action == Action::kRefuseFirstClose && !m_refused) {
      m_refused = true;
      Close(9);
      return 0;
    }
    return CWindowWnd::HandleMessage(uMsg, wParam, lParam);
  }
  // Called last in the window's life, so the object may delete itself here. No member may be
  // touched after it.
  void OnFinalMessage(HWND) override {
    if (deleteWithWindow) delete this;
  }

 private:
  // Held by reference, so the recorder has to outlive the window.
  Recorder& m_recorder;
  Action m_action;
  HWND m_owner;
  bool m_refused = false;
};

// One expected message, to the owner or to the modal window. The owner is enabled before the
// modal window itself handles WM_CLOSE.
struct Seen {
  bool toOwner;
  UINT message;
  Kind kind;
  // Left empty, the value is not compared, as for the step messages.
  std::optional<WPARAM> wParam = std::nullopt;
};

// What a row starts from and what must hold after ShowModal returns: its answer, whether the
// window still exists, and the exit code of a quit left in the queue, if there is one.
struct ModalRow {
  const char* name;
  Action action;
  bool ownerDisabledBefore;
  std::vector<Seen> expected;
  UINT answer;
  bool windowRemains;
  std::optional<WPARAM> quitPosted;
};

// Names for the first column of the tables below, where a bare true or false would not tell which
// window is meant.
constexpr bool kOwner = true;
constexpr bool kModal = false;

class ShowModal : public pt::testing::DesktopFixture {};

TEST_F(ShowModal, OwnerIsDisabledDuringTheLoopAndTheCloseCodeIsTheAnswer) {
  // In the refused row the owner is enabled for the close with 4, disabled once that is refused,
  // and enabled again for the close with 9, which gives the answer. In the quit row there is no
  // WM_CLOSE and no WM_DESTROY, so the window is still there afterwards. An owner that was
  // disabled before gets no WM_ENABLE at all.
  const ModalRow rows[] = {
      {.name = "the code given to Close",
       .action = Action::kCloseWith7,
       .ownerDisabledBefore = false,
       .expected = {{kOwner, WM_ENABLE, sent, FALSE},
                    {kModal, kStep, posted},
                    {kOwner, WM_ENABLE, sent, TRUE},
                    {kModal, WM_CLOSE, posted, 7},
                    {kModal, WM_DESTROY, sent}},
       .answer = 7,
       .windowRemains = false,
       .quitPosted = std::nullopt},
      {.name = "a post made inside is delivered inside",
       .action = Action::kPostToOwner,
       .ownerDisabledBefore = false,
       .expected = {{kOwner, WM_ENABLE, sent, FALSE},
                    {kModal, kStep, posted},
                    {kOwner, kOwnerStep, posted},
                    {kOwner, WM_ENABLE, sent, TRUE},
                    {kModal, WM_CLOSE, posted, 3},
                    {kModal, WM_DESTROY, sent}},
       .answer = 3,
       .windowRemains = false,
       .quitPosted = std::nullopt},
      {.name = "a quit ends the loop and is posted again",
       .action = Action::kQuit,
       .ownerDisabledBefore = false,
       .expected = {{kOwner, WM_ENABLE, sent, FALSE},
                    {kModal, kStep, posted},
                    {kOwner, WM_ENABLE, sent, TRUE}},
       .answer = 0,
       .windowRemains = true,
       .quitPosted = 5},
      {.name = "the close box answers 0",
       .action = Action::kCloseBox,
       .ownerDisabledBefore = false,
       .expected = {{kOwner, WM_ENABLE, sent, FALSE},
                    {kModal, kStep, posted},
                    {kOwner, WM_ENABLE, sent, TRUE},
                    {kModal, WM_CLOSE, sent, 0},
                    {kModal, WM_DESTROY, sent}},
       .answer = 0,
       .windowRemains = false,
       .quitPosted = std::nullopt},
      {.name = "a refused close disables the owner again",
       .action = Action::kRefuseFirstClose,
       .ownerDisabledBefore = false,
       .expected = {{kOwner, WM_ENABLE, sent, FALSE},
                    {kModal, kStep, posted},
                    {kOwner, WM_ENABLE, sent, TRUE},
                    {kModal, WM_CLOSE, posted, 4},
                    {kOwner, WM_ENABLE, sent, FALSE},
                    {kOwner, WM_ENABLE, sent, TRUE},
                    {kModal, WM_CLOSE, posted, 9},
                    {kModal, WM_DESTROY, sent}},
       .answer = 9,
       .windowRemains = false,
       .quitPosted = std::nullopt},
      {.name = "a window destroyed without closing answers 0",
       .action = Action::kDestroy,
       .ownerDisabledBefore = false,
       .expected = {{kOwner, WM_ENABLE, sent, FALSE},
                    {kModal, kStep, posted},
                    {kOwner, WM_ENABLE, sent, TRUE},
                    {kModal, WM_DESTROY, sent}},
       .answer = 0,
       .windowRemains = false,
       .quitPosted = std::nullopt},
      {.name = "an owner disabled before stays disabled",
       .action = Action::kCloseWith7,
       .ownerDisabledBefore = true,
       .expected = {{kModal, kStep, posted},
                    {kModal, WM_CLOSE, posted, 7},
                    {kModal, WM_DESTROY, sent}},
       .answer = 7,
       .windowRemains = false,
       .quitPosted = std::nullopt},
      {.name = "an object that deletes itself with its window",
       .action = Action::kCloseAndDelete,
       .ownerDisabledBefore = false,
       .expected = {{kOwner, WM_ENABLE, sent, FALSE},
                    {kModal, kStep, posted},
                    {kOwner, WM_ENABLE, sent, TRUE},
                    {kModal, WM_CLOSE, posted, 6},
                    {kModal, WM_DESTROY, sent}},
       .answer = 6,
       .windowRemains = false,
       .quitPosted = std::nullopt},
  };
  for (const ModalRow& row : rows) {
    SCOPED_TRACE(row.name);
    Recorder recorder;
    HWND owner = recorder.Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    ASSERT_NE(owner, nullptr);
    if (row.ownerDisabledBefore) EnableWindow(owner, FALSE);

    // A raw pointer, because in one row the object deletes itself and a smart pointer would delete
    // it again.
    auto* window = new ModalWindow(recorder, row.action, owner);
    // Kept in a local, since the object may be gone by the time it is asked for after the loop.
    const bool deletes = row.action == Action::kCloseAndDelete;
    window->deleteWithWindow = deletes;
    HWND modal =
        window->Create(owner, u"modal", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 10, 10, 200, 100);
    ASSERT_NE(modal, nullptr);
    // Closes the modal window with 3 when the owner's step arrives. An empty return leaves other
    // messages to their usual handling.
    recorder.OnMessage([window](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
      if (msg != kOwnerStep) return std::nullopt;
      window->Close(3);
      return 0;
    });
    recorder.Only({WM_ENABLE, WM_CLOSE, WM_DESTROY, kStep, kOwnerStep});
    // Queued first: the loop runs it.
    PostMessageW(modal, kStep, 0, 0);

    UINT answer = window->ShowModal();

    EXPECT_EQ(answer, row.answer);
    std::vector<Expected> expected;
    // The window handles are not known when the table is written, so each entry gets its owner or
    // modal handle here. The empty fourth value leaves the last message parameter out of the
    // comparison.
    for (const Seen& s : row.expected)
      expected.push_back({s.message, s.kind, s.wParam, std::nullopt, s.toOwner ? owner : modal});
    EXPECT_MESSAGES(recorder, expected);
    // The owner ends as it began: enabled, or still disabled if the row disabled it first.
    EXPECT_EQ(IsWindowEnabled(owner) != FALSE, !row.ownerDisabledBefore);
    EXPECT_EQ(IsWindow(modal) != FALSE, row.windowRemains);
    // The object that deletes itself no longer exists, so its member must not be read.
    if (!deletes) {
      EXPECT_EQ(window->ownerEnabledInside, std::optional<bool>(false));
    }
    MSG quit = {};
    // Looks for a quit alone and removes it. Left in the queue, it would end the loop of the next
    // row.
    bool quitQueued = PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE;
    EXPECT_EQ(quitQueued, row.quitPosted.has_value());
    // Both are checked, so a quit that no row expected fails above without reading an empty value
    // here.
    if (quitQueued && row.quitPosted) {
      EXPECT_EQ(quit.wParam, *row.quitPosted);
    }

    // The handler holds the window pointer and is dropped before the object is deleted.
    recorder.OnMessage(nullptr);
    // After the quit row the window still exists and needs its object for its last messages, so it
    // is destroyed before the object is deleted.
    if (IsWindow(modal)) DestroyWindow(modal);
    if (!deletes) delete window;
  }
}

TEST_F(ShowModal, AWindowWithoutOwnerRunsAndAnswers) {
  Recorder recorder;
  // The object does not delete itself here, so it outlives its window and the smart pointer frees
  // it. Without an owner there is nothing to disable or enable.
  auto window = std::make_unique<ModalWindow>(recorder, Action::kCloseWith7, nullptr);
  HWND modal = window->Create(nullptr, u"modal", WS_POPUP, 0, 10, 10, 200, 100);
  ASSERT_NE(modal, nullptr);
  PostMessageW(modal, kStep, 0, 0);
  EXPECT_EQ(window->ShowModal(), 7u);
  EXPECT_FALSE(IsWindow(modal));
}

}  // namespace

namespace {

// Under the manual clock the test is the user: a run with nothing queued hands control back
// at once and stays in effect, the owner disabled, until the window goes.
TEST_F(ShowModal, UnderTheManualClockARunWithNothingQueuedLastsUntilTheWindowGoes) {
  Recorder recorder;
  HWND owner = recorder.Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  ASSERT_NE(owner, nullptr);
  auto window = std::make_unique<ModalWindow>(recorder, Action::kCloseWith7, owner);
  HWND modal =
      window->Create(owner, u"modal", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 10, 10, 200, 100);
  ASSERT_NE(modal, nullptr);

  // This 0 comes back with the window still open, so it is no close code. The checks below show
  // that the run goes on: the window is visible and the owner disabled.
  EXPECT_EQ(window->ShowModal(), 0u);
  EXPECT_TRUE(IsWindowVisible(modal));
  EXPECT_FALSE(IsWindowEnabled(owner));
  EXPECT_EQ(window->ShowModal(), 0u) << "a window runs modally once";
  MSG quit = {};
  // Looks without removing: handing control back must not leave a quit behind.
  EXPECT_FALSE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));

  // The user's step arrives later, through the test's own pump.
  PostMessageW(modal, kStep, 0, 0);
  // The step finds the owner still disabled, and Close(7) then enables it and ends the window, all
  // without ShowModal on the stack.
  pt::testing::PumpUntilIdle();
  EXPECT_EQ(window->ownerEnabledInside, std::optional<bool>(false));
  EXPECT_FALSE(IsWindow(modal));
  EXPECT_TRUE(IsWindowEnabled(owner));
}

}  // namespace
