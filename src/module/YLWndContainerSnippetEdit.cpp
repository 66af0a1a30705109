// The window container's code snippet edit window.

#include "chat/IPTUIChatManager.h"
#include "chat/ResourceIds.h"
#include "chat/input/snippet/CodeSnippetEditWnd.h"
#include "chat/services/ISessionService.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "skarn/Skarn.h"
#include "win32/Win32.h"

namespace {

// Caption, system menu, sizing border and maximise box, clipping of children and siblings;
// not visible until its modal run shows it.
constexpr DWORD kSnippetEditStyle = 0x06CD0000;

}  // namespace

void CYLWndContainer::DestroyCodeSnippetEditWnd() {
  CCodeSnippetEditWnd* window = m_pCodeSnippetEditWnd;
  m_pCodeSnippetEditWnd = nullptr;
  if (!window) return;
  if (HWND hwnd = window->GetHWND(); hwnd && ::IsWindow(hwnd)) ::DestroyWindow(hwnd);
  delete window;
}

void CYLWndContainer::ShowCodeSnippetEditWnd(
    HWND owner, int mode, const Vrel::CStringW& sessionId, const Vrel::CStringW& threadId,
    const Vrel::CStringW& messageId, const Vrel::CStringW& title, const Vrel::CStringW& sourceFile,
    const Vrel::CStringW& descriptionFile, IDelayedSendReceiver* receiver) {
  ISessionService* service = GetSessionService();
  if (!service || !service->CheckSendAllowedOrAlert(sessionId.GetString())) return;
  // A fresh object for every window: nothing of an earlier snippet (its package, its pending
  // change request) carries over.
  DestroyCodeSnippetEditWnd();
  auto* window = new CCodeSnippetEditWnd();
  m_pCodeSnippetEditWnd = window;
  window->SetMode(mode);
  if (owner && !::IsWindow(owner)) owner = nullptr;
  HWND hwnd =
      window->Create(owner, module_res::Text(chat_res::kStringSnippetWindowCaption).GetString(),
                     kSnippetEditStyle, 0, 0, 0, 0, 0);
  if (!hwnd) {
    DestroyCodeSnippetEditWnd();
    return;
  }
  if (!sourceFile.IsEmpty()) window->LoadSource(sourceFile, title);
  if (!descriptionFile.IsEmpty()) window->LoadDescription(descriptionFile);
  window->SetSessionId(sessionId);
  window->SetThreadId(threadId);
  IPTUIChatManager* chats = GetPTUIChatManager();
  if (!chats || !chats->GetSessionHost(sessionId.GetString())) {
    if (sessionId != CCodeSnippetEditWnd::kDelaySendSessionId) return;
    window->SetDelayedReceiver(receiver);
  }
  window->SetMessageId(messageId);
  if (owner) Skarn::ActiveWindowToTop(owner, 1);
  ::PostMessageW(hwnd, CCodeSnippetEditWnd::kMsgRunModal, 0, 0);
  Skarn::CenterWindowFromParent(hwnd, owner);
  window->UpdateCreateButton();
}
