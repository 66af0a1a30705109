// The code editor component hosted as a DirectUI host's child: a window object built on the
// "Scintilla" class hears its own notifications, reflected by the host's paint manager.
#include <gtest/gtest.h>

#include <vector>

#include "duilib/UIlib.h"
#include "support/platform/BuildPaths.h"
#include "support/platform/DataRootFixture.h"
#include "win32/Path.h"
#include "win32/Scintilla.h"
#include "win32/Win32.h"

using namespace DuiLib;

namespace {

// Types one character into an editor child and checks that the notifications meant for its parent
// come back to the child's own window object. WM_CHAR goes to the editor, its WM_NOTIFY goes to
// HostProc, the manager behind g_hostManager handles it, and CHostedEditor records the reflected
// message.
DuiLib::CPaintManagerUI* g_hostManager = nullptr;

LRESULT CALLBACK HostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT answer = 0;
  // Without a manager, as while the host window is being created, or when the manager declines a
  // message, the default procedure answers.
  if (g_hostManager && g_hostManager->MessageHandler(message, wParam, lParam, answer))
    return answer;
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

class CHostedEditor : public CWindowWnd {
 public:
  std::vector<UINT> reflected;

 protected:
  LPCTSTR GetWindowClassName() const override { return u"PtTestHostedCodeEdit"; }
  LPCTSTR GetSuperClassName() const override { return u"Scintilla"; }
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Only the code is kept, and the message still goes on to the base class.
    if (message == OCM__BASE + WM_NOTIFY)
      reflected.push_back(reinterpret_cast<const NMHDR*>(lParam)->code);
    return CWindowWnd::HandleMessage(message, wParam, lParam);
  }
};

class SciLexerHostTest : public pt::test::FreshDataRoot {};

TEST_F(SciLexerHostTest, TypingReachesTheWindowObjectAsReflectedNotifications) {
  HMODULE library = LoadLibraryW(pt::FromNativePath(pt::test::BinDir() + "/SciLexer.dll").c_str());
  ASSERT_NE(library, nullptr);
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = HostProc;
  wc.lpszClassName = u"PtTestCodeEditHost";
  RegisterClassExW(&wc);
  HWND host = CreateWindowExW(0, u"PtTestCodeEditHost", u"", WS_POPUP, 0, 0, 400, 300, nullptr,
                              nullptr, nullptr, nullptr);
  CPaintManagerUI pm;
  pm.Init(host);
  g_hostManager = &pm;
  {
    CHostedEditor editor;
    ASSERT_NE(editor.Create(host, u"SourceCodeEdit", WS_CHILD, 0, 0, 0, 200, 100), nullptr);
    SendMessageW(editor, WM_CHAR, 'x', 0);
    // The first SCN_MODIFIED is the check before the insertion, the second the insertion itself.
    const std::vector<UINT> expected = {SCN_MODIFIED, SCN_MODIFIED, SCN_SAVEPOINTLEFT,
                                        SCN_CHARADDED};
    EXPECT_EQ(editor.reflected, expected);
    EXPECT_EQ(SendMessageW(editor, SCI_GETLENGTH, 0, 0), 1);
    DestroyWindow(editor);
  }
  // Cleared while pm still exists, so the messages of the host's destruction go to the default
  // procedure.
  g_hostManager = nullptr;
  DestroyWindow(host);
  FreeLibrary(library);
}

}  // namespace
