// The window container's code snippet preview and download windows.

#include "chat/ResourceIds.h"
#include "chat/input/snippet/CodeSnippetDownloadWnd.h"
#include "chat/input/snippet/CodeSnippetPreviewWnd.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "skarn/Globals.h"
#include "skarn/Skarn.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

namespace {

// Caption, system menu, clipping of children and siblings.
constexpr DWORD kSnippetTopLevel = 0x06C80000;
// The same, resizable, with a maximise box.
constexpr DWORD kSnippetResizable = 0x06CD0000;

HWND SnippetOwner(HWND owner) { return owner && ::IsWindow(owner) ? owner : nullptr; }

// The file name of a path, "" for a path that ends in a separator.
Vrel::CStringW SnippetFileName(const Vrel::CStringW& path) {
  const std::u16string_view text = path.View();
  const size_t leaf = text.find_last_of(u"\\/");
  return Vrel::CStringW(
      std::u16string(leaf == std::u16string_view::npos ? text : text.substr(leaf + 1)).c_str());
}

}  // namespace

void CYLWndContainer::ShowCodeSnippetPreviewWnd(HWND owner, const Vrel::CStringW& path,
                                                const Vrel::CStringW& /*value*/,
                                                const Vrel::CStringW& sessionId) {
  if (!m_pCodeSnippetPreviewWnd) m_pCodeSnippetPreviewWnd = new CCodeSnippetPreviewWnd();
  CCodeSnippetPreviewWnd* window = m_pCodeSnippetPreviewWnd;
  if (HWND old = window->GetHWND(); old && ::IsWindow(old)) ::DestroyWindow(old);
  HWND hwnd = window->Create(SnippetOwner(owner),
                             module_res::Text(chat_res::kStringSnippetWindowCaption).GetString(),
                             kSnippetResizable, 0, 0, 0, 0, 0);
  if (!hwnd) return;
  Vrel::CStringW title = SnippetFileName(path);
  if (title.IsEmpty()) title = Skarn::g_strUntitled.c_str();
  window->SetTitle(title);
  window->ShowFile(path);
  if (!sessionId.IsEmpty()) window->SetSessionId(sessionId);
  Skarn::CenterWindowFromParent(hwnd, SnippetOwner(owner));
  ::ShowWindow(hwnd, SW_SHOW);
  Skarn::ActiveWindowToTop(hwnd, 1);
}

void CYLWndContainer::ShowCodeSnippetDownloadWnd(HWND owner, const Vrel::CStringW& sessionId,
                                                 const Vrel::CStringW& threadId,
                                                 const Vrel::CStringW& messageId) {
  if (!m_pCodeSnippetDownloadWnd) m_pCodeSnippetDownloadWnd = new CCodeSnippetDownloadWnd();
  CCodeSnippetDownloadWnd* window = m_pCodeSnippetDownloadWnd;
  window->SetTarget(SnippetOwner(owner), sessionId, threadId, messageId);
  HWND hwnd = window->GetHWND();
  if (!hwnd || !::IsWindow(hwnd)) {
    hwnd = window->Create(SnippetOwner(owner),
                          module_res::Text(chat_res::kStringSnippetWindowCaption).GetString(),
                          kSnippetTopLevel, 0, 0, 0, 0, 0);
    if (!hwnd) return;
  }
  Skarn::CenterWindowFromParent(hwnd, SnippetOwner(owner));
  ::ShowWindow(hwnd, SW_SHOW);
  Skarn::ActiveWindowToTop(hwnd, 1);
}
