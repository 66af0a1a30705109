// The panel's filter of its window's messages, ahead of the controls: clicks and wheel turns
// close the chat popups, Escape takes an open popup away, Tab, Return and the arrows walk and
// pick in an open mention or command list, typing in the message list goes on
// in the compose box, Ctrl+V in the list pastes into the compose box, and Ctrl+C is kept from
// the list while the messenger forbids copying; Up and Down walk the message list (or the
// thread context list shown in its place); a row's link click goes to its handler.

#include "chat/messages/panel/ChatMsgPanel.h"

#include "chat/ChatUIManager.h"
#include "chat/input/AtListWnd.h"
#include "chat/input/ChatSlashCommandWnd.h"
#include "chat/input/SessionEditInputHandler.h"
#include "chat/input/TextLinkUIRichEdit.h"
#include "chat/messages/AddMessageHandler.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/services/ChatDataManager.h"
#include "chat/threads/MessageContextList.h"
#include "controls/ListUIEx.h"
#include "module/ModuleAccessors.h"
#include "module/YLWndContainer.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "win32/Win32.h"

namespace {

constexpr WCHAR kFilterNewChatSessionId[] = u"special_session_new_chat";
constexpr UINT kFilterKeyNumpad3 = 0x63;

bool FilterKeyDown(int vk) { return GetKeyState(vk) < 0; }

// The keys that type something: digits, letters, the punctuation keys and the input method's
// composition key.
bool FilterIsTypingKey(UINT vk) {
  return (vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z') || (vk >= 0xBA && vk <= 0xC0) ||
         vk == VK_PROCESSKEY;
}

}  // namespace

void CChatMsgPanel::SetManager(DuiLib::CPaintManagerUI* manager, DuiLib::CControlUI* parent,
                               bool init) {
  if (m_pFilterManager) m_pFilterManager->RemovePreMessageFilter(this);
  m_pFilterManager = nullptr;
  // A page docked out of the main window or back hears the notifications of the window it
  // is in, and its compose box watches that window's keys; while it is between windows it
  // hears none.
  if (m_bNotifierMoves) {
    if (m_pPaintManager) m_pPaintManager->RemoveNotifier(this);
    if (manager) {
      m_pPaintManager = manager;
      m_pPaintManager->AddNotifier(this);
      if (m_inputBoxHelper.IsAttached()) m_inputBoxHelper.SetPaintManager(manager);
    }
  }
  CPTUIPagePanel::SetManager(manager, parent, init);
  if (manager && manager->AddPreMessageFilter(this)) m_pFilterManager = manager;
  // The list's rows open their pictures through the window the panel is placed in.
  if (manager) m_listHelper.SetPaintManager(manager);
  // Between two windows the helpers keep the window they had: the panel's items and the
  // controller's window queries go on reaching a live one.
  if (!manager || !m_bNotifierMoves) return;
  if (m_pAddMsgHandler) m_pAddMsgHandler->SetPaintManager(manager);
  if (CChatMsgController* controller = GetMsgController()) controller->SetPaintManager(manager);
}

LRESULT CChatMsgPanel::MessageHandler(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
  handled = false;
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_MOUSEWHEEL:
    case WM_DROPFILES:
    case WM_KEYDOWN:
    case CTextLinkUIRichEdit::kMsgOpenLink: break;
    default: return 0;
  }
  if (!GetChatUIManager() || !IsVisible()) return 0;
  switch (message) {
    case WM_MOUSEWHEEL: ForwardWheelToPopup(message, wParam, lParam, handled); break;
    case WM_KEYDOWN: OnFilterKeyDown(static_cast<UINT>(wParam), handled); break;
    // The drop handle names a block the drag queries read with its bounds checked.
    case WM_DROPFILES: OnDropFiles(reinterpret_cast<HDROP>(wParam), lParam, &handled); break;
    // The link's text control, as any process may post it: the handler only compares it.
    case CTextLinkUIRichEdit::kMsgOpenLink:
      OnMessageLinkClicked(message, wParam, lParam, handled);
      break;
    // A click anywhere closes the popups and still reaches what was clicked.
    default: CYLWndContainer::GetInstance()->HideChatPopups(); break;
  }
  return 0;
}

bool CChatMsgPanel::IsCursorInWindow(HWND hwnd) {
  if (!hwnd || !::IsWindow(hwnd)) return false;
  POINT cursor = {0, 0};
  RECT rc = {0, 0, 0, 0};
  return ::GetCursorPos(&cursor) && ::GetWindowRect(hwnd, &rc) && ::PtInRect(&rc, cursor);
}

// The wheel scrolls the member or command list under the cursor even while the message list
// has the focus; turned anywhere else, it closes the popups.
void CChatMsgPanel::ForwardWheelToPopup(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
  HWND main = GetMainFrameHwnd();
  if (!main || !::IsWindowVisible(main) || ::GetActiveWindow() != main) return;
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  HWND target = nullptr;
  if (container->IsSlashCommandWndVisible() &&
      IsCursorInWindow(container->GetSlashCommandWndHwnd()))
    target = container->GetSlashCommandWndHwnd();
  else if (container->IsAtListWndVisible() && IsCursorInWindow(container->GetAtListWndHwnd()))
    target = container->GetAtListWndHwnd();
  if (!target) {
    container->HideChatPopups();
    return;
  }
  ::SendMessageW(target, message, wParam, lParam);
  handled = true;
}

void CChatMsgPanel::OnFilterKeyDown(UINT vk, bool& handled) {
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  const bool ctrl = FilterKeyDown(VK_CONTROL);
  const bool alt = FilterKeyDown(VK_MENU);
  // While the mention list or the command list is open the compose box's keys walk and pick
  // in it; the mention list comes first.
  CAtListWnd* mentions = container->IsAtListWndVisible() ? container->GetAtListWnd() : nullptr;
  CChatSlashCommandWnd* commands =
      container->IsSlashCommandWndVisible() ? container->GetSlashCommandWnd() : nullptr;
  switch (vk) {
    case VK_TAB:
      if (mentions) {
        mentions->OnNavigationKey(VK_TAB);
        handled = true;
      } else if (commands && m_pInput && m_pInput->IsFocused()) {
        // Tab completes the command from what the box holds.
        commands->ChooseCommand(CChatSlashCommandWnd::kChooseTab,
                                Vrel::CStringW(m_pInput->GetText().Take()));
        handled = true;
      }
      return;
    case VK_RETURN:
      if (mentions) {
        mentions->ChooseCurrent();
        handled = true;
      } else if (commands) {
        commands->ChooseCommand(CChatSlashCommandWnd::kChooseEnter);
        handled = true;
      }
      return;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
      // A list moves its selection on Up and Down and keeps the other keys from the box.
      if (mentions) mentions->OnNavigationKey(vk);
      else if (commands) commands->MoveSelectionByKey(vk);
      handled = mentions != nullptr || commands != nullptr;
      // With the mention list closed, Up and Down walk the message list the focus is in.
      if (!mentions && (vk == VK_UP || vk == VK_DOWN)) WalkMessageList(vk, handled);
      return;
    case VK_ESCAPE:
      if (container->IsAtListWndVisible() || container->IsSlashCommandWndVisible() ||
          container->IsFontStyleWndVisible()) {
        container->HideChatPopups();
        handled = true;
      }
      return;
    case 'C':
    case kFilterKeyNumpad3: {
      // The window holds more than this chat: a copy elsewhere in it is not the chat's to keep.
      CChatDataManager* data = GetChatDataManager();
      const bool inCompose = m_pInput && m_pInput->IsFocused();
      // The copy of a row's edit box stays the box's own.
      if (ctrl && data && !data->IsCopyAllowed() && !inCompose && IsFocusWithin(this) &&
          !m_listHelper.IsEditingItemFocused())
        handled = true;
      break;
    }
    case 'V':
      if (ctrl && !alt && m_pInputHandler && IsFocusWithin(m_pMsgList)) PasteIntoCompose(handled);
      break;
    default: break;
  }
  if (!FilterIsTypingKey(vk) || (ctrl && !alt)) return;
  // AltGr (Ctrl and Alt together) types characters: like a plain key, it moves the typing on.
  if (m_pInput && m_pMsgList && IsFocusWithin(m_pMsgList)) m_pInput->SetFocus();
}

// The thread context list walks itself while it stands in for the hidden message list;
// otherwise the shown message list moves when the focus is on one of its parts.
void CChatMsgPanel::WalkMessageList(UINT vk, bool& handled) {
  if (m_pContextList && m_pContextList->IsVisible() && m_pMsgList && !m_pMsgList->IsVisible()) {
    m_pContextList->HandleArrowKey(vk, handled);
    return;
  }
  if (!m_pMsgList || !m_pMsgList->IsVisible()) return;
  if (!m_listHelper.IsFocusOnListPart()) return;
  m_listHelper.OnArrowKey(vk);
  handled = true;
}

// The list takes nothing pasted: what the user pastes there goes into the compose box. On the
// new-chat page the box's handler pastes for the page's session, which has no id yet.
void CChatMsgPanel::PasteIntoCompose(bool& handled) {
  if (IsNewChatMode()) {
    m_pInputHandler->SetSessionId(kFilterNewChatSessionId);
    m_inputBoxHelper.SetSessionId(kFilterNewChatSessionId);
    m_pInputHandler->SetNewChatFlag(1);
  }
  m_pInputHandler->PasteText();
  m_pInputHandler->PasteObjects();
  handled = true;
}

bool CChatMsgPanel::IsFocusWithin(const DuiLib::CControlUI* control) const {
  DuiLib::CControlUI* focus = m_pPaintManager && control ? m_pPaintManager->GetFocus() : nullptr;
  for (; focus; focus = focus->GetParent())
    if (focus == control) return true;
  return false;
}
