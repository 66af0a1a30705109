// The window container's code snippet edit window.

#include "chat/IPTUIChatManager.h"
#include "chat/ResourceIds.h"
#include "chat/input/snippet/CodeSnippetEditWnd.h"
#include "chat/services/ISessionService.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "module/WindowStyles.h"
#include "module/YLWndContainer.h"
#include "skarn/Skarn.h"
#include "win32/Win32.h"

// Opens the code snippet editor for a session once the session service allows sending there. The
// editor object is kept in a member, but each request destroys its old window, creates another,
// loads the given files and ids into it and posts the message that starts the modal run.
// DestroyCodeSnippetEditWnd gives up the object as well.
void CYLWndContainer::DestroyCodeSnippetEditWnd() {
  wnd_pattern::DestroyObject(m_pCodeSnippetEditWnd);
}

void CYLWndContainer::ShowCodeSnippetEditWnd(
    HWND owner, int mode, const Vrel::CStringW& sessionId, const Vrel::CStringW& threadId,
    const Vrel::CStringW& messageId, const Vrel::CStringW& title, const Vrel::CStringW& sourceFile,
    const Vrel::CStringW& descriptionFile, IDelayedSendReceiver* receiver) {
  ISessionService* service = GetSessionService();
  if (!service || !service->CheckSendAllowedOrAlert(sessionId.GetString())) return;
  // One editor object; every request gets a new window, not visible until its modal run
  // shows it.
  if (!m_pCodeSnippetEditWnd) m_pCodeSnippetEditWnd = new CCodeSnippetEditWnd();
  CCodeSnippetEditWnd* window = m_pCodeSnippetEditWnd;
  wnd_pattern::DestroyWindowOnly(window);
  // The mode is stored before Create, so it is already known while the window is being made.
  window->SetMode(mode);
  if (owner && !::IsWindow(owner)) owner = nullptr;
  const Vrel::CStringW name = module_res::Text(chat_res::kStringSnippetWindowCaption);
  HWND hwnd = wnd_pattern::Create(*window, {owner, name.GetString(), kStyleResizableMaximize, 0});
  if (!hwnd) return;
  if (!sourceFile.IsEmpty()) window->LoadSource(sourceFile, title);
  if (!descriptionFile.IsEmpty()) window->LoadDescription(descriptionFile);
  window->SetSessionId(sessionId);
  window->SetThreadId(threadId);
  IPTUIChatManager* chats = GetPTUIChatManager();
  // A session without a host goes on only under the delayed-send id, and only then is the receiver
  // handed over.
  if (!chats || !chats->GetSessionHost(sessionId.GetString())) {
    if (sessionId != CCodeSnippetEditWnd::kDelaySendSessionId) return;
    window->SetDelayedReceiver(receiver);
  }
  window->SetMessageId(messageId);
  if (owner) Skarn::ActiveWindowToTop(owner, 1);
  ::PostMessageW(hwnd, CCodeSnippetEditWnd::kMsgRunModal, 0, 0);
  // The posted message waits for the message loop, so the centring and the button update here
  // still come before the modal run.
  Skarn::CenterWindowFromParent(hwnd, owner);
  window->UpdateCreateButton();
}
