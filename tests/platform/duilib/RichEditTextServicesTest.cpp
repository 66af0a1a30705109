// The rich edit's text-services read-out (EM_GETTEXTEX, EM_GETTEXTLENGTHEX), the check box,
// and the window's input-method context, on bare controls and windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "duilib/UIlib.h"
#include "support/platform/DesktopFixture.h"
#include "win32/Win32.h"

using namespace DuiLib;

namespace {

// Sends messages to a bare CRichEditUI through TxSendMessage, which returns a status and hands the
// message's own result back through its last argument, so the tests check the two apart. The same
// edit then counts change notifications through an overridden OnTxNotify, and a check box is
// driven by attributes and by calls. The last test needs a real window, because an input context
// belongs to a window handle.
TEST(RichEditTextServices, GetTextExFillsTheBufferWithinItsSize) {
  CRichEditUI edit;
  edit.SetText(u"password");
  struct Row {
    const char* name;
    DWORD bytes;
    UINT codePage;
    HRESULT hr;
    std::u16string text;
  };
  // The size is in bytes and has to cover the closing zero. Eight characters and the zero need (8
  // + 1) * 2 = 18 bytes; 16 bytes hold 8 units, so 7 characters and the zero remain.
  const Row rows[] = {
      {.name = "room for all", .bytes = 64, .codePage = 1200, .hr = S_OK, .text = u"password"},
      {.name = "exactly enough", .bytes = 18, .codePage = 1200, .hr = S_OK, .text = u"password"},
      {.name = "one short: cut, still ended",
       .bytes = 16,
       .codePage = 1200,
       .hr = S_OK,
       .text = u"passwor"},
      {.name = "room for the zero only", .bytes = 2, .codePage = 1200, .hr = S_OK, .text = u""},
      {.name = "no room", .bytes = 1, .codePage = 1200, .hr = E_INVALIDARG, .text = u"?"},
      {.name = "another code page",
       .bytes = 64,
       .codePage = 1252,
       .hr = E_INVALIDARG,
       .text = u"?"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // 32 units are exactly the 64 bytes of the largest row, so no request claims more than the
    // buffer has. The question marks make a write by a refused read visible.
    std::vector<WCHAR> buffer(32, u'?');
    GETTEXTEX request = {};
    request.cb = row.bytes;
    request.codepage = row.codePage;
    LRESULT read = -1;
    EXPECT_EQ(edit.TxSendMessage(EM_GETTEXTEX, reinterpret_cast<WPARAM>(&request),
                                 reinterpret_cast<LPARAM>(buffer.data()), &read),
              row.hr);
    if (row.hr == S_OK) {
      EXPECT_EQ(std::u16string(buffer.data()), row.text);
      EXPECT_EQ(read, static_cast<LRESULT>(row.text.size()));
    } else {
      EXPECT_EQ(buffer[0], u'?') << "a refused read writes nothing";
    }
  }
  GETTEXTLENGTHEX length = {GTL_NUMCHARS, 1200};
  LRESULT n = 0;
  EXPECT_EQ(edit.TxSendMessage(EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&length), 0, &n), S_OK);
  EXPECT_EQ(n, 8);
  // A message the edit does not know is reported by the status, not by a zero result.
  EXPECT_EQ(edit.TxSendMessage(WM_USER + 1, 0, 0, &n), E_NOTIMPL);
}

TEST(RichEditTextServices, ChangeNotificationsReachTheFilterFace) {
  struct Counting : CRichEditUI {
    void OnTxNotify(DWORD code, void* data) override {
      if (code == EN_CHANGE) ++changes;
      // The base class still gets the notification, so counting does not replace its handling.
      CRichEditUI::OnTxNotify(code, data);
    }
    int changes = 0;
  } edit;
  edit.SetText(u"a");
  // SetText makes the first change. With everything selected, ReplaceSel swaps the text in one go
  // and makes the second, not one for a deletion and one for an insertion.
  edit.SetSelAll();
  edit.ReplaceSel(u"b");
  EXPECT_EQ(edit.changes, 2);
}

TEST(CheckBox, ToggleKeepsNoGroupAndReadsAsChecked) {
  CCheckBoxUI box;
  box.SetAttribute(u"group", u"g");
  EXPECT_TRUE(box.GetGroup().IsEmpty()) << "a check box never joins a group";
  box.SetAttribute(u"checked", u"true");
  EXPECT_TRUE(box.GetCheck());
  box.SetCheck(false, false);
  EXPECT_FALSE(box.GetCheck());
  EXPECT_NE(box.GetInterface(u"CheckBox"), nullptr);
}

class InputContextTest : public pt::testing::DesktopFixture {};

TEST_F(InputContextTest, DetachingAndAttachingAnswersThePreviousContext) {
  WNDCLASSW wc = {};
  wc.lpfnWndProc = DefWindowProcW;
  wc.lpszClassName = u"InputContextTestWindow";
  RegisterClassW(&wc);
  HWND hwnd = CreateWindowExW(0, u"InputContextTestWindow", u"", WS_POPUP, 0, 0, 10, 10, nullptr,
                              nullptr, nullptr, nullptr);
  ASSERT_TRUE(IsWindow(hwnd));
  HIMC own = ImmGetContext(hwnd);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(ImmGetContext(hwnd), own) << "one context per window";
  EXPECT_EQ(ImmAssociateContext(hwnd, nullptr), own);
  EXPECT_EQ(ImmGetContext(hwnd), nullptr) << "detached";
  EXPECT_EQ(ImmAssociateContext(hwnd, own), nullptr);
  EXPECT_EQ(ImmGetContext(hwnd), own);
  // The handle is used below as a plain value, to ask about a window that no longer exists.
  DestroyWindow(hwnd);
  EXPECT_EQ(ImmGetContext(hwnd), nullptr) << "no context for a window that is gone";
}

}  // namespace
