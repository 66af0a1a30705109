// The window container's channel posting permission window: one object, kept between
// showings; each showing makes its window anew for the channel.

#include "chat/info/ChatManagePostPermissionWnd.h"
#include "module/YLWndContainer.h"

void CYLWndContainer::ShowManagePostPermissionWnd(HWND owner, const Vrel::CStringW& channelId) {
  if (!m_pManagePostPermissionWnd) m_pManagePostPermissionWnd = new CChatManagePostPermissionWnd();
  m_pManagePostPermissionWnd->ShowPostPermissionWnd(owner, Vrel::CStringW(channelId));
}
