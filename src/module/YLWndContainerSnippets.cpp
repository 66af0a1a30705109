// The window container's code snippet preview and download windows.

#include "chat/ResourceIds.h"
#include "chat/input/snippet/CodeSnippetDownloadWnd.h"
#include "chat/input/snippet/CodeSnippetPreviewWnd.h"
#include "module/ResourceText.h"
#include "module/WindowStyles.h"
#include "module/YLWndContainer.h"
#include "skarn/Globals.h"
#include "skarn/Skarn.h"
#include "skarn/WindowHelpers.h"
#include "vadorar/FileName.h"
#include "win32/Win32.h"

namespace {

// Shows code snippets in a preview window and a download window, each with one object kept in a
// member. The preview gets a new window on every call and then reads the file into it; the
// download window is given its target first and is then reused. SnippetOwner turns a dead owner
// handle into null, so both go ahead without an owner instead of failing.
HWND SnippetOwner(HWND owner) { return wnd_pattern::IsLive(owner) ? owner : nullptr; }

}  // namespace

void CYLWndContainer::ShowCodeSnippetPreviewWnd(HWND owner, const Vrel::CStringW& path,
                                                const Vrel::CStringW& /*value*/,
                                                const Vrel::CStringW& sessionId) {
  if (!m_pCodeSnippetPreviewWnd) m_pCodeSnippetPreviewWnd = new CCodeSnippetPreviewWnd();
  CCodeSnippetPreviewWnd* window = m_pCodeSnippetPreviewWnd;
  // Only the window goes; the object stays for the Create below, which can then use this call's
  // owner.
  wnd_pattern::DestroyWindowOnly(window);
  const Vrel::CStringW name = module_res::Text(chat_res::kStringSnippetWindowCaption);
  HWND hwnd = wnd_pattern::Create(
      *window, {SnippetOwner(owner), name.GetString(), kStyleResizableMaximize, 0});
  if (!hwnd) return;
  Vrel::CStringW title = Vrel::CFileName(path).GetName();
  // When the path yields no file name, as with an empty path, the shared untitled text stands in.
  if (title.IsEmpty()) title = Skarn::g_strUntitled.c_str();
  window->SetTitle(title);
  window->ShowFile(path);
  if (!sessionId.IsEmpty()) window->SetSessionId(sessionId);
  // The owner is checked again, so one that has gone since the window was made is not used for
  // centring.
  Skarn::CenterWindowFromParent(hwnd, SnippetOwner(owner));
  ::ShowWindow(hwnd, SW_SHOW);
  Skarn::ActiveWindowToTop(hwnd, 1);
}

void CYLWndContainer::ShowCodeSnippetDownloadWnd(HWND owner, const Vrel::CStringW& sessionId,
                                                 const Vrel::CStringW& threadId,
                                                 const Vrel::CStringW& messageId) {
  if (!m_pCodeSnippetDownloadWnd) m_pCodeSnippetDownloadWnd = new CCodeSnippetDownloadWnd();
  // The target is stored on every call, also for a window already up.
  m_pCodeSnippetDownloadWnd->SetTarget(SnippetOwner(owner), sessionId, threadId, messageId);
  const Vrel::CStringW name = module_res::Text(chat_res::kStringSnippetWindowCaption);
  HWND hwnd = wnd_pattern::Reuse(m_pCodeSnippetDownloadWnd,
                                 {SnippetOwner(owner), name.GetString(), kStyleTopLevel, 0});
  if (!hwnd) return;
  Skarn::CenterWindowFromParent(hwnd, SnippetOwner(owner));
  ::ShowWindow(hwnd, SW_SHOW);
  Skarn::ActiveWindowToTop(hwnd, 1);
}
