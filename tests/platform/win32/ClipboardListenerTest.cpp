// Watching the clipboard: its sequence number moves with every change of its content, and
// each listener hears one WM_CLIPBOARDUPDATE once the session that changed it is closed,
// however many formats it set; reading, and formats made on request, change nothing.

#include <cstring>
#include <functional>
#include <string>

#include "support/platform/DesktopFixture.h"
#include "support/platform/SolidBitmap.h"
#include "testing/Clipboard.h"

namespace pt::testing {
namespace {

// The block is the caller's until SetClipboardData accepts it; after a refusal the caller must
// free it.
HGLOBAL ListenerTextBlock(std::u16string_view text) {
  // One character more than the text, for the zero written below: "one" takes 8 bytes.
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(char16_t));
  auto* p = static_cast<char16_t*>(GlobalLock(h));
  std::memcpy(p, text.data(), text.size() * sizeof(char16_t));
  p[text.size()] = u'\0';
  GlobalUnlock(h);
  return h;
}

// `a` and `b` are made through the recorder, so their messages can be checked. `writer` is made
// outside it and changes the clipboard.
class ClipboardListenerTest : public DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    a = rec.Create(WS_POPUP);
    b = rec.Create(WS_POPUP);
    writer = PlainPopup(RECT{0, 0, 10, 10});
  }
  void TearDown() override {
    // Tests may leave their windows listening, since a destroyed window is dropped from the
    // listeners.
    DestroyWindow(writer);
    DestroyWindow(a);
    DestroyWindow(b);
    DesktopFixture::TearDown();
  }
  // Puts `text` on the clipboard from the writer window, in one session.
  void Copy(std::u16string_view text) {
    ASSERT_TRUE(OpenClipboard(writer));
    // Makes the writer the owner, which the call below needs to be accepted.
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, ListenerTextBlock(text));
    CloseClipboard();
  }
  Recorder rec;
  HWND a = nullptr;
  HWND b = nullptr;
  HWND writer = nullptr;
};

// `run` makes one change from the writer window, or ignores that window when the change comes from
// somewhere else.
struct Change {
  const char* name;
  std::function<void(HWND writer)> run;
  DWORD sequenceSteps;  // how far the sequence number moves
  bool updates;         // whether the listeners hear of it
};

TEST_F(ClipboardListenerTest, EachFinishedChangeIsOneUpdateForEveryListener) {
  // Steps add up as one for emptying, one for each format set and one at the close if narrow text
  // is made from Unicode text. Text alone gives 1 + 1 + 1 = 3, text with a picture 1 + 2 + 1 = 4,
  // and a picture alone 1 + 1 = 2, as there is no text to convert.
  const Change changes[] = {
      {"emptied and given text",
       [](HWND w) {
         OpenClipboard(w);
         EmptyClipboard();
         SetClipboardData(CF_UNICODETEXT, ListenerTextBlock(u"one"));
         CloseClipboard();
       },
       3, true},  // the close makes the narrow text formats

      {"emptied only",
       [](HWND w) {
         OpenClipboard(w);
         EmptyClipboard();
         CloseClipboard();
       },
       1, true},
      {"two formats in one session",
       [](HWND w) {
         OpenClipboard(w);
         EmptyClipboard();
         SetClipboardData(CF_UNICODETEXT, ListenerTextBlock(u"two"));
         SetClipboardData(CF_BITMAP, pt::test::SolidBitmap(4, 4, 0xFF102030));
         CloseClipboard();
       },
       4, true},
      {"a picture",
       [](HWND w) {
         OpenClipboard(w);
         EmptyClipboard();
         SetClipboardData(CF_BITMAP, pt::test::SolidBitmap(4, 4, 0xFF102030));
         CloseClipboard();
       },
       2, true},
      {"opened and closed",
       [](HWND w) {
         OpenClipboard(w);
         CloseClipboard();
       },
       0, false},
      {"text read",
       [](HWND w) {
         OpenClipboard(w);
         GetClipboardData(CF_UNICODETEXT);
         CloseClipboard();
       },
       0, false},
      {"a refused SetClipboardData (not the owner)",
       [](HWND) {
         // The writer still owns the clipboard from the Copy before each row, so an opener without
         // a window is not the owner and its block is refused.
         OpenClipboard(nullptr);
         HGLOBAL block = ListenerTextBlock(u"x");
         // A refused block was not taken over, so it has to be freed here.
         if (!SetClipboardData(CF_UNICODETEXT, block)) GlobalFree(block);
         CloseClipboard();
       },
       0, false},
      {"another program copies", [](HWND) { SetClipboardText(u"elsewhere"); }, 3, true},
  };
  // The order of adding matters: the updates are expected for `a` first and then for `b`.
  ASSERT_TRUE(AddClipboardFormatListener(a));
  ASSERT_TRUE(AddClipboardFormatListener(b));
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    // Each row starts with the writer as owner and text in place, which gives the reading row
    // something to read. The update this copy causes is pumped out before the recorder is set up.
    Copy(u"before");
    PumpUntilIdle();
    rec.Only({WM_CLIPBOARDUPDATE});
    const DWORD before = GetClipboardSequenceNumber();
    change.run(writer);
    // Both numbers are DWORDs, so the difference stays right even if the counter wraps round to 0.
    EXPECT_EQ(GetClipboardSequenceNumber() - before, change.sequenceSteps);
    PumpUntilIdle();
    if (change.updates)
      EXPECT_MESSAGES(
          rec, {{WM_CLIPBOARDUPDATE, posted, 0, 0, a}, {WM_CLIPBOARDUPDATE, posted, 0, 0, b}});
    else EXPECT_MESSAGES(rec, {});
  }
  ResetClipboard();
}

TEST_F(ClipboardListenerTest, TheUpdateWaitsUntilTheSessionIsClosed) {
  ASSERT_TRUE(AddClipboardFormatListener(a));
  rec.Only({WM_CLIPBOARDUPDATE});
  const DWORD before = GetClipboardSequenceNumber();
  ASSERT_TRUE(OpenClipboard(writer));
  EmptyClipboard();
  SetClipboardData(CF_UNICODETEXT, ListenerTextBlock(u"text"));
  // One step for emptying and one for the text; the narrow formats would add theirs at the close.
  EXPECT_EQ(GetClipboardSequenceNumber(), before + 2) << "the number moves at once";
  // Pumping while the clipboard is open shows that the update is really held back and not merely
  // waiting in the queue.
  PumpUntilIdle();
  EXPECT_MESSAGES(rec, {});
  CloseClipboard();
  EXPECT_MESSAGES(rec, {});  // posted, not sent
  PumpUntilIdle();
  EXPECT_MESSAGES(rec, {{WM_CLIPBOARDUPDATE, posted, 0, 0, a}});
  ResetClipboard();
}

TEST_F(ClipboardListenerTest, AListenerThatReadsTheNewPictureCausesNoFurtherUpdate) {
  // The listener asks for the picture as a DIB, which the clipboard makes from the bitmap:
  // a made format is no change, so the listener is not told again.
  int updates = 0;
  // Without this flag a single update would prove nothing, as the listener might have failed to
  // get the picture at all.
  bool gotDib = false;
  rec.OnMessage([&](HWND hwnd, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (msg != WM_CLIPBOARDUPDATE) return std::nullopt;
    ++updates;
    // The handler can open the clipboard because the update arrives after the writer has closed
    // it.
    if (OpenClipboard(hwnd)) {
      HANDLE dib = GetClipboardData(CF_DIB);
      // A DIB block begins with a BITMAPINFOHEADER, so a smaller one could not be a picture.
      gotDib = dib && GlobalSize(dib) >= sizeof(BITMAPINFOHEADER);
      CloseClipboard();
    }
    return 0;
  });
  ASSERT_TRUE(AddClipboardFormatListener(a));
  const DWORD before = GetClipboardSequenceNumber();
  ASSERT_TRUE(OpenClipboard(writer));
  EmptyClipboard();
  SetClipboardData(CF_BITMAP, pt::test::SolidBitmap(3, 2, 0xFF0000FF));
  CloseClipboard();
  // Runs until no message is left, so a second update caused by the listener's own reading would
  // be counted too.
  PumpUntilIdle();
  EXPECT_EQ(updates, 1);
  EXPECT_TRUE(gotDib);
  // One step for emptying and one for the bitmap; the DIB made on request adds none.
  EXPECT_EQ(GetClipboardSequenceNumber(), before + 2);
  // The handler refers to locals of this test, so it is removed before they go out of scope and
  // before TearDown destroys the windows.
  rec.OnMessage(nullptr);
  ResetClipboard();
}

TEST_F(ClipboardListenerTest, AddingAndRemovingListeners) {
  // The calls are stored here and run later, after `a` has been added; the first row depends on
  // that.
  const struct {
    const char* name;
    std::function<BOOL()> call;
    DWORD error;
  } refusals[] = {
      {"adding a window twice", [&] { return AddClipboardFormatListener(a); },
       ERROR_INVALID_PARAMETER},
      {"removing a window that does not listen", [&] { return RemoveClipboardFormatListener(b); },
       ERROR_INVALID_PARAMETER},
      {"adding no window", [] { return AddClipboardFormatListener(nullptr); },
       ERROR_INVALID_WINDOW_HANDLE},
      {"adding a handle that is no window",
       [] { return AddClipboardFormatListener(reinterpret_cast<HWND>(0x7777)); },
       ERROR_INVALID_WINDOW_HANDLE},
  };
  ASSERT_TRUE(AddClipboardFormatListener(a));
  for (const auto& row : refusals) {
    SCOPED_TRACE(row.name);
    SetLastError(0);
    EXPECT_FALSE(row.call());
    EXPECT_EQ(GetLastError(), row.error);
  }
  // The refused calls left the list as it was, with `a` in it once.
  EXPECT_EQ(ClipboardListeners(), std::vector<HWND>{a});

  // A removed listener hears nothing more; the others still do.
  ASSERT_TRUE(AddClipboardFormatListener(b));
  // Takes `a` out of its first place. When it is added again below it goes to the end, which gives
  // the order `b`, `a` at the end of the test.
  ASSERT_TRUE(RemoveClipboardFormatListener(a));
  rec.Only({WM_CLIPBOARDUPDATE});
  Copy(u"after removing");
  PumpUntilIdle();
  EXPECT_MESSAGES(rec, {{WM_CLIPBOARDUPDATE, posted, 0, 0, b}});

  // A destroyed listener is forgotten; its place does not stop the others hearing.
  ASSERT_TRUE(AddClipboardFormatListener(a));
  // Made through the recorder, so an update sent to this window by mistake would show up in the
  // exact list below.
  HWND gone = rec.Create(WS_POPUP);
  ASSERT_TRUE(AddClipboardFormatListener(gone));
  DestroyWindow(gone);
  rec.Only({WM_CLIPBOARDUPDATE});
  Copy(u"after destroying");
  PumpUntilIdle();
  EXPECT_MESSAGES(rec,
                  {{WM_CLIPBOARDUPDATE, posted, 0, 0, b}, {WM_CLIPBOARDUPDATE, posted, 0, 0, a}});
  EXPECT_EQ(ClipboardListeners(), (std::vector<HWND>{b, a}));
  ResetClipboard();
  // The reset forgets the listeners as well as the content.
  EXPECT_TRUE(ClipboardListeners().empty());
}

}  // namespace
}  // namespace pt::testing
