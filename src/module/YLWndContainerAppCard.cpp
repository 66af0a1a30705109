// The window container's edit window of an app card's text.

#include "chat/items/cards/AppTemplateMessageContentEditWnd.h"
#include "module/YLWndContainer.h"
#include "skarn/Skarn.h"
#include "win32/Win32.h"

namespace {

// Caption, system menu, clipping of children and siblings.
constexpr DWORD kAcStyle = 0x06C80000;
constexpr DWORD kAcExStyle = WS_EX_WINDOWEDGE;
constexpr WCHAR kAcTitle[] = u"Kavo";

}  // namespace

void CYLWndContainer::DestroyAppTemplateContentEditWnd() {
  CAppTemplateMessageContentEditWnd* window = m_pAppTemplateContentEditWnd;
  m_pAppTemplateContentEditWnd = nullptr;
  if (!window) return;
  if (HWND hwnd = window->GetHWND(); hwnd && ::IsWindow(hwnd)) ::DestroyWindow(hwnd);
  delete window;
}

void CYLWndContainer::ShowAppTemplateContentEditWnd(HWND owner, int kind,
                                                    const Vrel::CStringW& sessionId,
                                                    const Vrel::CStringW& messageId,
                                                    const Vrel::CStringW& elementId,
                                                    const Vrel::CStringW& fieldKey,
                                                    const Vrel::CStringW& oldText) {
  DestroyAppTemplateContentEditWnd();
  auto* window = new CAppTemplateMessageContentEditWnd();
  m_pAppTemplateContentEditWnd = window;
  HWND hwnd = window->Create(owner && ::IsWindow(owner) ? owner : nullptr, kAcTitle, kAcStyle,
                             kAcExStyle, 0, 0, 0, 0);
  if (!hwnd) {
    DestroyAppTemplateContentEditWnd();
    return;
  }
  window->SetContent(kind, sessionId, messageId, elementId, fieldKey, oldText);
  if (owner && ::IsWindow(owner)) Skarn::ActiveWindowToTop(owner, 1);
  ::PostMessageW(hwnd, CAppTemplateMessageContentEditWnd::kMsgRunModal, 0, 0);
  Skarn::CenterWindowFromParent(hwnd, owner);
}
