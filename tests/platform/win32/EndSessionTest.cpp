// Ending the session: every top-level window is asked first, then told the outcome.

#include "support/platform/DesktopFixture.h"
#include "testing/Session.h"

namespace pt::testing {
namespace {

// The fixture adds nothing to DesktopFixture; every test here creates its windows on that desktop,
// and EndSession asks whatever top-level windows exist at that moment.
class EndSessionTest : public DesktopFixture {};

struct SessionCase {
  const char* name;
  std::vector<bool> answers;  // WM_QUERYENDSESSION answer of each window, top first
  bool agreed;
};

// The table shows that a refusal stops neither round: with answers {false, true} the second window
// is still asked, and both then hear WM_ENDSESSION with wParam 0.
TEST_F(EndSessionTest, EveryWindowIsAskedThenToldWhetherAllAgreed) {
  const SessionCase cases[] = {
      {"all agree", {true, true}, true},
      {"one refuses", {true, false}, false},
      {"the first refuses: the others are still asked", {false, true}, false},
  };
  for (const SessionCase& row : cases) {
    SCOPED_TRACE(row.name);
    Recorder rec;
    std::vector<HWND> windows(row.answers.size());
    // Created bottom first, so the first of the table ends on top of the z-order.
    for (size_t i = windows.size(); i-- > 0;) windows[i] = rec.Create(WS_POPUP | WS_VISIBLE);
    rec.OnMessage([&](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
      if (msg != WM_QUERYENDSESSION) return std::nullopt;
      for (size_t i = 0; i < windows.size(); ++i)
        if (windows[i] == hwnd) return row.answers[i] ? TRUE : FALSE;
      return TRUE;
    });
    // The expected list holds both rounds in full, all questions before the first outcome, each
    // round in z-order from the top.
    rec.Only({WM_QUERYENDSESSION, WM_ENDSESSION});
    EndSessionResult result = EndSession(ENDSESSION_LOGOFF);
    EXPECT_EQ(result.allAgreed, row.agreed);
    std::vector<Expected> heard;
    for (HWND h : windows)
      heard.push_back({WM_QUERYENDSESSION, sent, 0, LPARAM(ENDSESSION_LOGOFF), h});
    for (HWND h : windows)
      heard.push_back({WM_ENDSESSION, sent, WPARAM(row.agreed), std::nullopt, h});
    EXPECT_MESSAGES(rec, heard);
    // The windows must go before the next row, or its EndSession would ask them as well.
    for (HWND h : windows) DestroyWindow(h);
  }
}

// Neither window is visible. No handler is set on the recorder, so the agreement comes from the
// default handling, also for the window the recorder does not watch.
TEST_F(EndSessionTest, TheDefaultProcedureAgreesAndHiddenWindowsAreAskedToo) {
  HWND hidden = PlainPopup({0, 0, 10, 10});
  EXPECT_EQ(SendMessageW(hidden, WM_QUERYENDSESSION, 0, 0), TRUE);
  Recorder rec;
  HWND w = rec.Create(WS_POPUP);
  rec.Only({WM_QUERYENDSESSION, WM_ENDSESSION});
  EXPECT_TRUE(EndSession().allAgreed);
  EXPECT_MESSAGES(rec, {{WM_QUERYENDSESSION, sent, 0, 0}, {WM_ENDSESSION, sent, TRUE, 0}});
  DestroyWindow(w);
  DestroyWindow(hidden);
}

// The later window b lies on top and is asked first. It destroys a during its own question, so a
// hears neither message, and the outcome is still agreement.
TEST_F(EndSessionTest, AWindowDestroyedWhileAskedIsNotToldTheEnd) {
  Recorder rec;
  HWND a = rec.Create(WS_POPUP);
  HWND b = rec.Create(WS_POPUP);
  rec.OnMessage([&](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg == WM_QUERYENDSESSION && hwnd == b) DestroyWindow(a);
    return std::nullopt;
  });
  rec.Only({WM_QUERYENDSESSION, WM_ENDSESSION});
  EndSession();
  EXPECT_MESSAGES(rec, {{WM_QUERYENDSESSION, sent, 0, 0, b}, {WM_ENDSESSION, sent, TRUE, 0, b}});
  DestroyWindow(b);
}

}  // namespace
}  // namespace pt::testing
