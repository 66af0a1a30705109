// The window container's emoji notification tip: one object, shown at the emoji button of
// the chat it names.

#include "chat/ChatUIManager.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "duilib/PaintManagerUI.h"
#include "mainframe/MainFrameController.h"
#include "module/ModuleAccessors.h"
#include "emoji/picker/EmojiNotificationWnd.h"
#include "emoji/picker/EmojiSelectWnd.h"
#include "module/YLWndContainer.h"
#include "win32/Win32.h"

namespace {

// The emoji button of the session's chat page; null when the page or the button is missing.
DuiLib::CControlUI* FindSessionEmojiButton(const Vrel::CStringW& sessionId) {
  CChatUIManager* chats = GetChatUIManager();
  if (!chats || sessionId.IsEmpty()) return nullptr;
  auto* page = dynamic_cast<CChatMsgController*>(chats->GetSessionHost(sessionId.GetString()));
  CChatMsgPanel* panel = page ? page->GetPanel() : nullptr;
  DuiLib::CPaintManagerUI* manager = panel ? panel->GetManager() : nullptr;
  return manager ? manager->FindSubControlByName(panel, u"btn_sendemoji") : nullptr;
}

}  // namespace

void CYLWndContainer::ShowEmojiNotificationWnd(const Vrel::CStringW& sessionId,
                                               const Vrel::CStringW& text) {
  Vrel::CStringW target = sessionId;
  if (target.IsEmpty() && m_pEmojiNotificationWnd) target = m_pEmojiNotificationWnd->GetSessionId();
  // The first tip of a request without a chat goes to the chat the user has open.
  if (target.IsEmpty()) {
    if (CChatUIManager* chats = GetChatUIManager()) target = chats->GetCurrentSessionId();
  }
  DuiLib::CControlUI* button = FindSessionEmojiButton(target);
  if (!button || !button->IsVisible()) return;
  DuiLib::CPaintManagerUI* manager = button->GetManager();
  HWND window = manager ? manager->GetPaintWindow() : nullptr;
  if (!window || ::GetActiveWindow() != window) return;
  // The main window's search results cover the chat the tip would point into.
  if (CMainFrameController* mainFrame = GetMainFrameController();
      mainFrame && mainFrame->IsSearchDetailVisible())
    return;

  if (!m_pEmojiNotificationWnd) m_pEmojiNotificationWnd = new CEmojiNotificationWnd();
  m_pEmojiNotificationWnd->HidePopup();
  CEmojiSelectWnd* picker = m_pEmojiSelectWnd;
  HWND pickerWindow = picker ? picker->GetHWND() : nullptr;
  if (pickerWindow && ::IsWindow(pickerWindow) && ::IsWindowVisible(pickerWindow)) return;
  m_pEmojiNotificationWnd->SetSessionId(target);
  m_pEmojiNotificationWnd->ShowAtButton(button, text);
}

void CYLWndContainer::CloseEmojiNotificationWnd() {
  if (m_pEmojiNotificationWnd) m_pEmojiNotificationWnd->HidePopup();
}
