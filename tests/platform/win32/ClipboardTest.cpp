// The clipboard: one opener at a time, ownership through EmptyClipboard, the blocks it takes
// and frees, and the test hooks that read and place its text.

#include <cstring>
#include <functional>
#include <string>
#include <thread>

#include "support/platform/DesktopFixture.h"
#include "testing/Clipboard.h"

namespace pt::testing {
namespace {

// Gives UTF-16 text with its ending zero in a movable block. The caller owns it until
// SetClipboardData returns the handle; the tests of refused calls free it themselves.
HGLOBAL TextBlock(std::u16string_view text) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, (text.size() + 1) * sizeof(char16_t));
  auto* p = static_cast<char16_t*>(GlobalLock(h));
  std::memcpy(p, text.data(), text.size() * sizeof(char16_t));
  // A string view does not promise a zero after its text, so one is written here.
  p[text.size()] = u'\0';
  GlobalUnlock(h);
  return h;
}

// Asks about the handle without touching its memory, so it may be called for a block that has been
// freed.
bool Alive(HGLOBAL h) { return GlobalFlags(h) != static_cast<UINT>(GMEM_INVALID_HANDLE); }

class ClipboardTest : public DesktopFixture {
 protected:
  void SetUp() override {
    DesktopFixture::SetUp();
    blocksBefore_ = LiveGlobalBlocks();
    a = rec.Create();
    b = rec.Create();
  }
  void TearDown() override {
    DestroyWindow(a);
    DestroyWindow(b);
    DesktopFixture::TearDown();
    // Checked after the windows and the desktop are gone, so by then the clipboard must have let
    // go of what a test left on it.
    EXPECT_EQ(LiveGlobalBlocks(), blocksBefore_) << "the clipboard kept or lost a block";
  }
  Recorder rec;
  HWND a = nullptr;
  HWND b = nullptr;

 private:
  std::size_t blocksBefore_ = 0;
};

// One named case. `run` gets both windows of the fixture and starts from an empty, closed
// clipboard, because the loops reset it after each case.
struct Sequence {
  const char* name;
  std::function<void(HWND a, HWND b)> run;
};

// Must come directly after the call that failed, as a later call may overwrite the error.
void ExpectError(DWORD error) { EXPECT_EQ(GetLastError(), error); }

TEST_F(ClipboardTest, OpeningAndCallsThatNeedItOpen) {
  // An ASSERT that fails inside one of these functions returns from that function alone, so the
  // loop still resets the clipboard and goes on to the next case.
  const Sequence cases[] = {
      {"a second window cannot open it while it is open",
       [](HWND a, HWND b) {
         ASSERT_TRUE(OpenClipboard(a));
         EXPECT_EQ(GetOpenClipboardWindow(), a);
         EXPECT_FALSE(OpenClipboard(b));
         ExpectError(ERROR_ACCESS_DENIED);
         EXPECT_FALSE(OpenClipboard(nullptr));
         EXPECT_TRUE(OpenClipboard(a)) << "the opener may open again";
         // One close is enough after two opens by the same window; opens are not counted.
         EXPECT_TRUE(CloseClipboard());
         EXPECT_EQ(GetOpenClipboardWindow(), nullptr);
         EXPECT_TRUE(OpenClipboard(b)) << "free again once closed";
         EXPECT_TRUE(CloseClipboard());
       }},
      {"another thread cannot open it or close it",
       [](HWND a, HWND) {
         ASSERT_TRUE(OpenClipboard(a));
         // Both start as TRUE, so a call that did not run would fail the checks.
         BOOL opened = TRUE, closed = TRUE;
         // The thread is joined before its results are read, and the checks are made on the test's
         // own thread.
         std::thread([&] {
           opened = OpenClipboard(nullptr);
           closed = CloseClipboard();
         }).join();
         EXPECT_FALSE(opened);
         EXPECT_FALSE(closed);
         // Succeeds only if the other thread's attempt left the clipboard open for this one.
         EXPECT_TRUE(CloseClipboard());
       }},
      {"a window that does not exist cannot open it",
       [](HWND, HWND) {
         EXPECT_FALSE(OpenClipboard(reinterpret_cast<HWND>(0x7777)));
         ExpectError(ERROR_INVALID_WINDOW_HANDLE);
         EXPECT_EQ(GetOpenClipboardWindow(), nullptr);
       }},
      {"close without open",
       [](HWND, HWND) {
         EXPECT_FALSE(CloseClipboard());
         ExpectError(ERROR_CLIPBOARD_NOT_OPEN);
       }},
      {"empty without open",
       [](HWND, HWND) {
         // The hook places text without the test opening the clipboard, so what follows really
         // runs with it closed.
         SetClipboardText(u"kept");
         EXPECT_FALSE(EmptyClipboard());
         ExpectError(ERROR_CLIPBOARD_NOT_OPEN);
         // The refused call must not have thrown the content away.
         EXPECT_EQ(ClipboardText(), u"kept");
       }},
      {"set without open leaves the block the caller's",
       [](HWND, HWND) {
         HGLOBAL h = TextBlock(u"x");
         EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, h), nullptr);
         ExpectError(ERROR_CLIPBOARD_NOT_OPEN);
         EXPECT_FALSE(IsClipboardFormatAvailable(CF_UNICODETEXT));
         // GlobalFree answers null on success, which shows that the block was still there and
         // still the caller's. Freeing it also keeps the block count right.
         EXPECT_EQ(GlobalFree(h), nullptr);
       }},
      {"get without open",
       [](HWND, HWND) {
         SetClipboardText(u"there");
         EXPECT_EQ(GetClipboardData(CF_UNICODETEXT), nullptr);
         ExpectError(ERROR_CLIPBOARD_NOT_OPEN);
       }},
      {"set by an opener that is not the owner",
       [](HWND a, HWND b) {
         ASSERT_TRUE(OpenClipboard(a));
         ASSERT_TRUE(EmptyClipboard());
         ASSERT_TRUE(CloseClipboard());
         // `b` opens without emptying, so it holds the clipboard open while `a` remains the owner.
         // Opening alone gives no right to set data.
         ASSERT_TRUE(OpenClipboard(b));
         HGLOBAL h = TextBlock(u"x");
         EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, h), nullptr);
         ExpectError(ERROR_ACCESS_DENIED);
         EXPECT_TRUE(CloseClipboard());
         EXPECT_EQ(GlobalFree(h), nullptr);
       }},
      {"opened without a window, empty leaves no owner and set fails",
       [](HWND, HWND) {
         ASSERT_TRUE(OpenClipboard(nullptr));
         // Emptying gives ownership to the window that opened the clipboard; here there is none,
         // so the set below has no owner to act for.
         ASSERT_TRUE(EmptyClipboard());
         EXPECT_EQ(GetClipboardOwner(), nullptr);
         HGLOBAL h = TextBlock(u"x");
         EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, h), nullptr);
         EXPECT_TRUE(CloseClipboard());
         EXPECT_EQ(GlobalFree(h), nullptr);
       }},
      {"set with a handle that names no block",
       [](HWND a, HWND) {
         ASSERT_TRUE(OpenClipboard(a));
         ASSERT_TRUE(EmptyClipboard());
         int onStack = 0;
         // The address of a local variable is a valid pointer but no global memory handle, so it
         // must be refused and the format must not become listed.
         EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, &onStack), nullptr);
         ExpectError(ERROR_INVALID_HANDLE);
         EXPECT_FALSE(IsClipboardFormatAvailable(CF_UNICODETEXT));
         EXPECT_TRUE(CloseClipboard());
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the error of the case before, so that ExpectError sees only what this case caused.
    SetLastError(0);
    c.run(a, b);
    // Also closes a clipboard that a failed case left open, which would otherwise make the next
    // case fail.
    ResetClipboard();
  }
}

TEST_F(ClipboardTest, OwnershipAndTheBlocksItTakes) {
  const Sequence cases[] = {
      {"empty makes the opener the owner and set hands the block over",
       [](HWND a, HWND) {
         ASSERT_TRUE(OpenClipboard(a));
         ASSERT_TRUE(EmptyClipboard());
         EXPECT_EQ(GetClipboardOwner(), a);
         HGLOBAL h = TextBlock(u"hello");
         EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, h), h);
         // The very handle that was set comes back, not a copy.
         EXPECT_EQ(GetClipboardData(CF_UNICODETEXT), h);
         EXPECT_TRUE(CloseClipboard());
         EXPECT_EQ(ClipboardText(), u"hello");
         EXPECT_TRUE(Alive(h)) << "the clipboard keeps it after closing";
       }},
      {"setting a format again frees the old block",
       [](HWND a, HWND) {
         ASSERT_TRUE(OpenClipboard(a));
         ASSERT_TRUE(EmptyClipboard());
         HGLOBAL first = TextBlock(u"one");
         HGLOBAL second = TextBlock(u"two");
         ASSERT_EQ(SetClipboardData(CF_UNICODETEXT, first), first);
         ASSERT_EQ(SetClipboardData(CF_UNICODETEXT, second), second);
         // The clipboard owned the first block, so replacing it is what frees it; the test must
         // not free it again.
         EXPECT_FALSE(Alive(first));
         EXPECT_TRUE(Alive(second));
         // Setting a format again replaces its entry instead of adding another.
         EXPECT_EQ(CountClipboardFormats(), 1);
         EXPECT_TRUE(CloseClipboard());
         EXPECT_EQ(ClipboardText(), u"two");
       }},
      {"setting the same block again keeps it",
       [](HWND a, HWND) {
         ASSERT_TRUE(OpenClipboard(a));
         ASSERT_TRUE(EmptyClipboard());
         HGLOBAL h = TextBlock(u"same");
         ASSERT_EQ(SetClipboardData(CF_UNICODETEXT, h), h);
         // Here the old and the new block are the same. Freeing the old one as in the case before
         // would leave the clipboard with a dead handle.
         ASSERT_EQ(SetClipboardData(CF_UNICODETEXT, h), h);
         EXPECT_TRUE(Alive(h));
         EXPECT_TRUE(CloseClipboard());
       }},
      {"empty frees every block",
       [](HWND a, HWND) {
         ASSERT_TRUE(OpenClipboard(a));
         ASSERT_TRUE(EmptyClipboard());
         HGLOBAL text = TextBlock(u"t");
         HGLOBAL other = GlobalAlloc(GHND, 4);
         SetClipboardData(CF_UNICODETEXT, text);
         SetClipboardData(CF_TEXT, other);
         // Two and not more, because the other text formats are made at the close and the
         // clipboard is still open.
         EXPECT_EQ(CountClipboardFormats(), 2);
         // A second empty in the same session frees what was set since the first.
         ASSERT_TRUE(EmptyClipboard());
         EXPECT_FALSE(Alive(text));
         EXPECT_FALSE(Alive(other));
         EXPECT_EQ(CountClipboardFormats(), 0);
         EXPECT_TRUE(CloseClipboard());
       }},
      {"another window's empty takes the clipboard over",
       [](HWND a, HWND b) {
         ASSERT_TRUE(OpenClipboard(a));
         ASSERT_TRUE(EmptyClipboard());
         HGLOBAL h = TextBlock(u"a's");
         SetClipboardData(CF_UNICODETEXT, h);
         ASSERT_TRUE(CloseClipboard());
         ASSERT_TRUE(OpenClipboard(b));
         ASSERT_TRUE(EmptyClipboard());
         EXPECT_EQ(GetClipboardOwner(), b);
         // `a` set this block, but it had passed to the clipboard, so the empty by `b` frees it.
         EXPECT_FALSE(Alive(h));
         HGLOBAL mine = TextBlock(u"b's");
         EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, mine), mine);
         EXPECT_TRUE(CloseClipboard());
         EXPECT_EQ(ClipboardText(), u"b's");
       }},
      {"the owner may set again later without emptying",
       [](HWND a, HWND) {
         ASSERT_TRUE(OpenClipboard(a));
         ASSERT_TRUE(EmptyClipboard());
         ASSERT_TRUE(CloseClipboard());
         // Ownership lasts beyond the close, so `a` can add data in a later session as long as
         // nobody else has emptied the clipboard.
         ASSERT_TRUE(OpenClipboard(a));
         HGLOBAL h = TextBlock(u"later");
         EXPECT_EQ(SetClipboardData(CF_UNICODETEXT, h), h);
         EXPECT_TRUE(CloseClipboard());
         EXPECT_EQ(ClipboardText(), u"later");
       }},
      {"reset frees what the clipboard holds",
       [](HWND a, HWND) {
         ASSERT_TRUE(OpenClipboard(a));
         ASSERT_TRUE(EmptyClipboard());
         HGLOBAL h = TextBlock(u"left open");
         SetClipboardData(CF_UNICODETEXT, h);
         // Called with the clipboard still open: the reset frees the block and ends the session
         // too, so the close below finds nothing to close.
         ResetClipboard();
         EXPECT_FALSE(Alive(h));
         EXPECT_EQ(GetOpenClipboardWindow(), nullptr);
         EXPECT_FALSE(CloseClipboard());
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.run(a, b);
    ResetClipboard();
  }
}

TEST_F(ClipboardTest, FormatAvailabilityNeedsNoOpen) {
  struct Row {
    const char* name;
    // Brings the clipboard into the state of the row; the queries that follow run after it has
    // been closed.
    std::function<void(HWND)> arrange;
    bool unicode;
    bool text;
  };
  const Row rows[] = {
      {"empty clipboard", [](HWND) {}, false, false},
      {"text placed by another program", [](HWND) { SetClipboardText(u"x"); }, true, true},
      {"two formats set",
       [](HWND a) {
         OpenClipboard(a);
         EmptyClipboard();
         SetClipboardData(CF_UNICODETEXT, TextBlock(u"u"));
         SetClipboardData(CF_TEXT, GlobalAlloc(GHND, 2));
         CloseClipboard();
       },
       true, true},
      {"a format set without data is available",
       [](HWND a) {
         OpenClipboard(a);
         EmptyClipboard();
         // A null handle lists the format without data. The close makes no Unicode text from it,
         // so the row expects narrow text alone.
         SetClipboardData(CF_TEXT, nullptr);
         CloseClipboard();
       },
       false, true},
      {"emptied after setting",
       [](HWND a) {
         OpenClipboard(a);
         EmptyClipboard();
         SetClipboardData(CF_UNICODETEXT, TextBlock(u"gone"));
         // Empties again before the close, so no Unicode text is left from which narrow text could
         // be made.
         EmptyClipboard();
         CloseClipboard();
       },
       false, false},
      {"Unicode text set: the close makes the narrow text",
       [](HWND a) {
         OpenClipboard(a);
         EmptyClipboard();
         SetClipboardData(CF_UNICODETEXT, TextBlock(u"u"));
         CloseClipboard();
       },
       true, true},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    r.arrange(a);
    // The calls return BOOL, so the expected bool is turned into TRUE or FALSE to compare like
    // with like.
    EXPECT_EQ(IsClipboardFormatAvailable(CF_UNICODETEXT), r.unicode ? TRUE : FALSE);
    EXPECT_EQ(IsClipboardFormatAvailable(CF_TEXT), r.text ? TRUE : FALSE);
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));
    ResetClipboard();
  }
}

TEST_F(ClipboardTest, TheOwnerIsToldWhenEmptied) {
  ASSERT_TRUE(OpenClipboard(a));
  ASSERT_TRUE(EmptyClipboard());
  ASSERT_TRUE(CloseClipboard());
  // Set up after `a` has become the owner, so the message checked below comes from the takeover by
  // `b`.
  rec.Only({WM_DESTROYCLIPBOARD});
  ASSERT_TRUE(OpenClipboard(b));
  ASSERT_TRUE(EmptyClipboard());
  ASSERT_TRUE(CloseClipboard());
  // The message is sent, not posted, so it has been received by now without any pumping. It goes
  // to the old owner, not to the new one.
  EXPECT_MESSAGES(rec, {{WM_DESTROYCLIPBOARD, sent, 0, 0, a}});
}

// A session that leaves Unicode text and no narrow text ends with CF_TEXT, CF_OEMTEXT and
// CF_LOCALE made from it, and one more step of the sequence number; narrow
// text the session set itself is kept as it is.
TEST_F(ClipboardTest, ClosingMakesTheNarrowTextFormatsFromUnicodeText) {
  // Both rows come to 3 steps by different ways. Unicode text alone is emptying, one set and the
  // formats made at the close; with its own narrow text it is emptying and two sets, and the close
  // adds nothing.
  const struct {
    const char* name;
    bool ownNarrow;
    std::vector<UINT> formats;
    DWORD steps;
  } rows[] = {
      {"Unicode text only", false, {CF_UNICODETEXT, CF_TEXT, CF_OEMTEXT, CF_LOCALE}, 3},
      {"Unicode and its own narrow text", true, {CF_UNICODETEXT, CF_TEXT}, 3},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const DWORD before = GetClipboardSequenceNumber();
    ASSERT_TRUE(OpenClipboard(a));
    ASSERT_TRUE(EmptyClipboard());
    SetClipboardData(CF_UNICODETEXT, TextBlock(u"caf\u00e9"));
    if (row.ownNarrow) {
      HGLOBAL own = GlobalAlloc(GMEM_MOVEABLE, 4);
      // Four bytes: the three letters and the ending zero.
      std::memcpy(GlobalLock(own), "own", 4);
      GlobalUnlock(own);
      SetClipboardData(CF_TEXT, own);
    }
    EXPECT_EQ(CountClipboardFormats(), row.ownNarrow ? 2 : 1) << "nothing is made while open";
    ASSERT_TRUE(CloseClipboard());
    EXPECT_EQ(GetClipboardSequenceNumber() - before, row.steps);
    EXPECT_EQ(CountClipboardFormats(), static_cast<int>(row.formats.size()));
    for (UINT format : row.formats) EXPECT_TRUE(IsClipboardFormatAvailable(format)) << format;
    ASSERT_TRUE(OpenClipboard(a));
    // Copies the text before unlocking the block. A missing format gives an empty string, so the
    // comparison fails instead of reading through null.
    auto narrow = [](UINT format) {
      HANDLE h = GetClipboardData(format);
      std::string text = h ? static_cast<const char*>(GlobalLock(h)) : "";
      if (h) GlobalUnlock(h);
      return text;
    };
    // The accented letter takes two bytes, C3 A9, which is its UTF-8 form; the OEM text below has
    // the same bytes.
    EXPECT_EQ(narrow(CF_TEXT), row.ownNarrow ? "own" : "caf\xC3\xA9");
    if (!row.ownNarrow) {
      EXPECT_EQ(narrow(CF_OEMTEXT), "caf\xC3\xA9");
      // Checked in the first row alone: with narrow text of its own the session ends without
      // CF_LOCALE or CF_OEMTEXT.
      HANDLE locale = GetClipboardData(CF_LOCALE);
      ASSERT_NE(locale, nullptr);
      EXPECT_EQ(*static_cast<const DWORD*>(GlobalLock(locale)), 0x0409u);
      GlobalUnlock(locale);
    }
    ASSERT_TRUE(CloseClipboard());
    EXPECT_EQ(GetClipboardSequenceNumber() - before, row.steps) << "reading changes nothing";
    ResetClipboard();
  }
}

TEST_F(ClipboardTest, TheContentsOutliveTheirOwnerWhichIsThenNoOwner) {
  HWND owner = rec.Create();
  ASSERT_TRUE(OpenClipboard(owner));
  ASSERT_TRUE(EmptyClipboard());
  SetClipboardData(CF_UNICODETEXT, TextBlock(u"kept"));
  ASSERT_TRUE(CloseClipboard());
  EXPECT_EQ(GetClipboardOwner(), owner);
  // Destroying the owner clears the ownership but not the content, so a reader can find data on a
  // clipboard that has no owner.
  DestroyWindow(owner);
  EXPECT_EQ(GetClipboardOwner(), nullptr);
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
}

TEST_F(ClipboardTest, HookPlacesTextOthersRead) {
  SetClipboardText(u"from elsewhere");
  // Text placed by the hook belongs to no window here, just as when another program has copied it.
  EXPECT_EQ(GetClipboardOwner(), nullptr);
  ASSERT_TRUE(OpenClipboard(a));
  HANDLE h = GetClipboardData(CF_UNICODETEXT);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(std::u16string(static_cast<const char16_t*>(GlobalLock(h))), u"from elsewhere");
  // Each lock is paired with an unlock, while the block itself stays the clipboard's and is not
  // freed by the reader.
  GlobalUnlock(h);
  HANDLE narrow = GetClipboardData(CF_TEXT);
  ASSERT_NE(narrow, nullptr) << "the other program's close made the narrow text";
  EXPECT_STREQ(static_cast<const char*>(GlobalLock(narrow)), "from elsewhere");
  GlobalUnlock(narrow);
  EXPECT_TRUE(CloseClipboard());
  EXPECT_EQ(ClipboardText(), u"from elsewhere");

  SetClipboardText(u"replaced");
  // A handle from GetClipboardData is good only while that content stays on the clipboard; a
  // reader that needs the text longer must copy it.
  EXPECT_FALSE(Alive(h)) << "the hook frees what it replaces";
  EXPECT_EQ(ClipboardText(), u"replaced");
  ResetClipboard();
  // After a reset the hook answers with no value, which is different from an empty text.
  EXPECT_EQ(ClipboardText(), std::nullopt);
}

}  // namespace
}  // namespace pt::testing
