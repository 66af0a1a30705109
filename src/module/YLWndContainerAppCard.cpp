// The window container's edit window of an app card's text.

#include "chat/items/cards/AppTemplateMessageContentEditWnd.h"
#include "module/WindowStyles.h"
#include "module/YLWndContainer.h"
#include "skarn/Skarn.h"
#include "win32/Win32.h"

namespace {

// Makes a fresh edit window for each request, fills it with the ids and the old text of the field
// to edit, and posts it the message that starts its modal run. The post only queues that run, so
// the method goes on to centre the window.
constexpr WCHAR kAcTitle[] = u"Kavo";

}  // namespace

void CYLWndContainer::DestroyAppTemplateContentEditWnd() {
  wnd_pattern::DestroyObject(m_pAppTemplateContentEditWnd);
}

void CYLWndContainer::ShowAppTemplateContentEditWnd(HWND owner, int kind,
                                                    const Vrel::CStringW& sessionId,
                                                    const Vrel::CStringW& messageId,
                                                    const Vrel::CStringW& elementId,
                                                    const Vrel::CStringW& fieldKey,
                                                    const Vrel::CStringW& oldText) {
  // An owner handle that is no longer live counts as no owner: the window is still made, but
  // unowned, and no owner is raised below.
  if (!wnd_pattern::IsLive(owner)) owner = nullptr;
  CAppTemplateMessageContentEditWnd* window = wnd_pattern::Recreate(
      m_pAppTemplateContentEditWnd, {owner, kAcTitle, kStyleTopLevel, kExStyleEdge});
  if (!window) return;
  HWND hwnd = window->GetHWND();
  window->SetContent(kind, sessionId, messageId, elementId, fieldKey, oldText);
  if (owner) Skarn::ActiveWindowToTop(owner, 1);
  ::PostMessageW(hwnd, CAppTemplateMessageContentEditWnd::kMsgRunModal, 0, 0);
  Skarn::CenterWindowFromParent(hwnd, owner);
}
