// The chat list's back and forward buttons and its two shared menus: the buttons step through
// the chat manager's visit history as a browser's do, a long press, a right click or
// Shift+F10 drops the recently used sessions from them, and a header's add button drops the
// new-chat menu. One instance of each menu serves every chat list of the module.

#include <vector>

#include "chat/ChatMenuLook.h"
#include "chat/IPTUIChatManager.h"
#include "chat/ResourceIds.h"
#include "chat/list/ChatListPanel.h"
#include "chat/services/ISessionService.h"
#include "chat/services/WindowHelpers.h"
#include "duilib/UIlib.h"
#include "module/ModuleAccessors.h"
#include "module/PTUIEventHandlerBase.h"
#include "module/ResourceText.h"
#include "skarn/AccHelper.h"
#include "skarn/DrawMenu.h"
#include "win32/WinUser.h"

namespace {

// The look value of each appended item, and the history menu's widest width.
constexpr int kHistoryItemLook = 32;
constexpr int kNewChatItemLook = 22;
constexpr int kHistoryMenuWidth = 200;
// Where the menus drop from: left of the button's right edge at its bottom, and inside the
// add button's bottom-right corner.
constexpr int kHistoryMenuOffsetX = 29;
constexpr int kNewChatMenuOffset = 9;
// The controller's event kind for what a menu of the list asked for, and the action of the
// new-chat menu's first command (the other two follow it).
constexpr int kChatListEventMenu = 2;
constexpr int kNewChatFirstAction = 6;
// The new-chat menu stays this long after the pointer left the add button.
constexpr UINT kNewChatMenuCloseMs = 1000;

struct ChatListSharedMenus {
  Skarn::CSafeDrawMenu* history = nullptr;
  Skarn::CSafeDrawMenu* newChat = nullptr;
  int uses = 0;
};

ChatListSharedMenus& SharedMenus() {
  static ChatListSharedMenus menus;
  return menus;
}

// The special pages have no display name of their own: the menu shows their rows' titles.
UINT SpecialPageTitle(const Vrel::CStringW& id) {
  if (id == u"special_session_system_notification") return chat_res::kStringRowSystemNotifications;
  if (id == u"special_session_starred_msgs") return chat_res::kStringRowStarredMessages;
  if (id == u"special_session_all_files") return chat_res::kStringRowAllFiles;
  return 0;
}

Vrel::CStringW HistoryImage(const WCHAR* name) {
  Vrel::CStringW text;
  text.Format(u"res='%s' restype='TKIMGRES' halign='center' valign='center'", name);
  return text;
}

// Normal, disabled, hot and pushed pictures of one button on one kind of theme.
struct HistoryButtonImages {
  const WCHAR* normal;
  const WCHAR* disabled;
  const WCHAR* hot;
  const WCHAR* pushed;
};

constexpr HistoryButtonImages kBackLight = {
    chat_res::kImageHistoryBackNormalLight, chat_res::kImageHistoryBackDisabledLight,
    chat_res::kImageHistoryBackHoverLight, chat_res::kImageHistoryBackPressLight};
constexpr HistoryButtonImages kBackDark = {
    chat_res::kImageHistoryBackNormalDark, chat_res::kImageHistoryBackDisabledDark,
    chat_res::kImageHistoryBackHoverDark, chat_res::kImageHistoryBackPressDark};
constexpr HistoryButtonImages kForwardLight = {
    chat_res::kImageHistoryForwardNormalLight, chat_res::kImageHistoryForwardDisabledLight,
    chat_res::kImageHistoryForwardHoverLight, chat_res::kImageHistoryForwardPressLight};
constexpr HistoryButtonImages kForwardDark = {
    chat_res::kImageHistoryForwardNormalDark, chat_res::kImageHistoryForwardDisabledDark,
    chat_res::kImageHistoryForwardHoverDark, chat_res::kImageHistoryForwardPressDark};

void ApplyHistoryImages(DuiLib::CControlUI* control, const HistoryButtonImages& images) {
  auto* button =
      control ? static_cast<DuiLib::CButtonUI*>(control->GetInterface(u"Button")) : nullptr;
  if (!button) return;
  button->SetNormalImage(HistoryImage(images.normal));
  button->SetDisabledImage(HistoryImage(images.disabled));
  button->SetHotImage(HistoryImage(images.hot));
  button->SetPushedImage(HistoryImage(images.pushed));
}

bool SameSessionId(const Vrel::CStringW& a, const Vrel::CStringW& b) {
  return a.CompareNoCase(b.GetString()) == 0;
}

}  // namespace

// ---- the shared menus ----------------------------------------------------------------------

Skarn::CSafeDrawMenu* CChatListPanel::GetHistoryMenu() { return SharedMenus().history; }

Skarn::CSafeDrawMenu* CChatListPanel::GetNewChatMenu() { return SharedMenus().newChat; }

int CChatListPanel::GetSharedMenuUseCount() { return SharedMenus().uses; }

void CChatListPanel::CreateSharedMenus() {
  if (m_holdsSharedMenus || !m_pPaintManager || !m_pPaintManager->GetPaintWindow()) return;
  m_holdsSharedMenus = true;
  ChatListSharedMenus& shared = SharedMenus();
  if (++shared.uses != 1) return;
  HWND owner = m_pPaintManager->GetPaintWindow();
  shared.history = NewChatDrawMenu(owner, this, true);
  shared.history->SetMenuMaxWidth(kHistoryMenuWidth);
  shared.newChat = NewChatDrawMenu(owner, this, true);
}

void CChatListPanel::ReleaseSharedMenus() {
  if (!m_holdsSharedMenus) return;
  m_holdsSharedMenus = false;
  // No menu keeps a panel that goes as its sink, whichever panel showed it last.
  CloseSharedMenus();
  ChatListSharedMenus& shared = SharedMenus();
  if (--shared.uses > 0) return;
  shared.uses = 0;
  for (Skarn::CSafeDrawMenu** menu : {&shared.history, &shared.newChat}) {
    if (*menu) (*menu)->Release();
    *menu = nullptr;
  }
}

void CChatListPanel::CloseSharedMenus() {
  ChatListSharedMenus& shared = SharedMenus();
  for (Skarn::CSafeDrawMenu* menu : {shared.history, shared.newChat}) {
    if (!menu) continue;
    if (menu->IsMenuShown()) menu->HideMenu();
    menu->SetSink(nullptr);
    menu->SetEntireMenuMouseSink(nullptr);
  }
}

POINT CChatListPanel::MenuPointAt(const RECT& rc, int offsetX, int offsetY) const {
  POINT pt = {rc.right - m_pPaintManager->ToPixel(offsetX),
              rc.bottom - m_pPaintManager->ToPixel(offsetY)};
  ClientToScreen(m_pPaintManager->GetPaintWindow(), &pt);
  return POINT{m_pPaintManager->ToLogic(pt.x), m_pPaintManager->ToLogic(pt.y)};
}

// ---- the new-chat menu ---------------------------------------------------------------------

void CChatListPanel::FillNewChatMenu(Skarn::CSafeDrawMenu& menu) const {
  menu.RemoveAllMenus();
  const struct {
    UINT command;
    UINT text;
  } items[] = {{kCommandNewChat, chat_res::kStringRowNewChat},
               {kCommandCreateChannel, chat_res::kStringNewChatMenuCreateChannel},
               {kCommandJoinChannel, chat_res::kStringNewChatMenuJoinChannel}};
  for (const auto& item : items)
    menu.AddMenuItem(item.command, module_res::Text(item.text).GetString(), u"", 0, 0, FALSE,
                     kNewChatItemLook, 0);
  // The channel windows are not part of the client yet.
  menu.SetMenuEnabled(kCommandCreateChannel, FALSE);
  menu.SetMenuEnabled(kCommandJoinChannel, FALSE);
}

void CChatListPanel::ShowNewChatMenu() {
  Skarn::CSafeDrawMenu* menu = GetNewChatMenu();
  if (!menu || menu->IsMenuShown() || !m_pPaintManager) return;
  FillNewChatMenu(*menu);
  HWND owner = GetMainFrameHwnd();
  menu->SetSink(this);
  menu->SetEntireMenuMouseSink(this);
  menu->ShowMenu(owner ? owner : m_pPaintManager->GetPaintWindow(),
                 MenuPointAt(m_newChatAnchor, kNewChatMenuOffset, kNewChatMenuOffset), 0, TRUE);
}

void CChatListPanel::CloseNewChatMenu() {
  Skarn::CSafeDrawMenu* menu = GetNewChatMenu();
  if (menu && menu->IsMenuShown()) menu->HideMenu();
}

void CChatListPanel::StartNewChatMenuTimer() {
  if (!m_pPaintManager) return;
  m_pPaintManager->KillTimer(this, kNewChatMenuTimerId);
  m_pPaintManager->SetTimer(this, kNewChatMenuTimerId, kNewChatMenuCloseMs);
}

void CChatListPanel::OnMenuCommand(int id) {
  if (id == static_cast<int>(kCommandNewChat) || id == static_cast<int>(kCommandCreateChannel) ||
      id == static_cast<int>(kCommandJoinChannel)) {
    if (CPTUIEventHandlerBase* handler = GetEventHandler()) {
      LRESULT handled = 0;
      const int action = kNewChatFirstAction + id - static_cast<int>(kCommandNewChat);
      handler->OnUIEvent(kChatListEventMenu, static_cast<WPARAM>(action),
                         reinterpret_cast<LPARAM>(this), &handled);
    }
    return;
  }
  // Only a command of an item the menu holds names a session; the recent list may have
  // changed since the menu was filled, so it is not the bound.
  Skarn::CSafeDrawMenu* menu = GetHistoryMenu();
  if (!menu || id < static_cast<int>(kFirstHistoryCommand) ||
      id - static_cast<int>(kFirstHistoryCommand) >= menu->GetMenuItemCount())
    return;
  const Skarn::CDrawMenuItem* item = menu->GetMenuItem(static_cast<UINT>(id));
  if (!item || item->strData.IsEmpty()) return;
  const Vrel::CStringW sessionId(item->strData.GetData());
  if (IPTUIChatManager* chat = GetPTUIChatManager()) chat->OpenChatSession(sessionId, 1, 1);
}

// ---- the back and forward buttons ----------------------------------------------------------

void CChatListPanel::RestyleHistoryButtons() {
  const bool dark = m_theme == 2 || m_theme == 3;
  ApplyHistoryImages(m_pPrevious, dark ? kBackDark : kBackLight);
  ApplyHistoryImages(m_pNext, dark ? kForwardDark : kForwardLight);
}

void CChatListPanel::UpdateHistoryButtons() {
  if (!m_pHistoryPanel || !m_pPrevious || !m_pNext || !m_pSearchBox) return;
  if (!m_landscape) {
    m_pHistoryPanel->SetVisible(false);
    return;
  }
  Skarn::CSafeDrawMenu* menu = GetHistoryMenu();
  if (menu && menu->IsMenuShown()) menu->HideMenu();
  m_pHistoryPanel->SetVisible(true);
  RestyleHistoryButtons();
  m_pPrevious->SetEnabled(false);
  m_pNext->SetEnabled(false);
  m_backId.Empty();
  m_forwardId.Empty();
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (!chat) return;
  const Vrel::CStringW current = chat->GetCurrentSessionId();
  const std::vector<Vrel::CStringW> history = chat->GetVisitHistory();
  const size_t count = history.size();
  if (count < 2) return;
  // Newest first: back is the next older entry, forward the next newer one.
  for (size_t i = 0; i < count; ++i) {
    if (!SameSessionId(history[i], current)) continue;
    if (i + 1 < count) m_backId = history[i + 1];
    if (i > 0) m_forwardId = history[i - 1];
    break;
  }
  m_pNext->SetEnabled(!m_forwardId.IsEmpty());
  m_pPrevious->SetEnabled(!m_backId.IsEmpty());
}

bool CChatListPanel::OnHistoryButtonEvent(void* param) {
  auto* event = static_cast<DuiLib::TEventUI*>(param);
  if (!event) return true;
  switch (event->Type) {
    case DuiLib::UIEVENT_BUTTONDOWN:
      m_historyPressArmed = true;
      m_historyPressTimer.Start(kHistoryPressMs, this, false);
      break;
    case DuiLib::UIEVENT_RBUTTONDOWN: ShowHistoryMenu(); break;
    case DuiLib::UIEVENT_SYSKEY:
      if (event->wParam == VK_F10 && GetKeyState(VK_SHIFT) < 0) ShowHistoryMenu();
      break;
    default: break;
  }
  return true;
}

void CChatListPanel::OnHistoryButtonClick() {
  const bool shortPress = m_historyPressArmed;
  m_historyPressTimer.Stop();
  m_historyPressArmed = false;
  if (shortPress) OpenPressedHistoryButton();
}

// Held long enough, the press drops the menu and its release opens nothing.
void CChatListPanel::OnHistoryPressTimer() {
  m_historyPressArmed = false;
  ShowHistoryMenu();
}

void CChatListPanel::OpenPressedHistoryButton() {
  if (IsCursorOverControl(m_pPrevious)) OpenBackSession();
  else if (IsCursorOverControl(m_pNext)) OpenForwardSession();
}

void CChatListPanel::OpenBackSession() {
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (!chat || !m_pPrevious || !m_pPrevious->IsEnabled() || m_backId.IsEmpty()) return;
  const Vrel::CStringW id = m_backId;
  chat->OpenChatSession(id, 1, 0);
}

void CChatListPanel::OpenForwardSession() {
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (!chat || !m_pNext || !m_pNext->IsEnabled() || m_forwardId.IsEmpty()) return;
  const Vrel::CStringW id = m_forwardId;
  chat->OpenChatSession(id, 1, 0);
}

void CChatListPanel::ShowHistoryMenu() {
  DuiLib::CControlUI* focused = m_pPaintManager ? m_pPaintManager->GetFocus() : nullptr;
  DuiLib::CControlUI* button = nullptr;
  if (focused && focused == m_pPrevious) button = m_pPrevious;
  else if (focused && focused == m_pNext) button = m_pNext;
  Skarn::CSafeDrawMenu* menu = GetHistoryMenu();
  if (!button || !button->IsEnabled() || !menu) return;
  if (menu->IsMenuShown()) menu->HideMenu();
  IPTUIChatManager* chat = GetPTUIChatManager();
  ISessionService* sessions = GetSessionService();
  if (!chat || !sessions) return;
  const std::vector<Vrel::CStringW> recent = chat->GetRecentSessionIds();
  menu->RemoveAllMenus();
  UINT command = kFirstHistoryCommand;
  for (const Vrel::CStringW& id : recent) {
    if (id.IsEmpty()) continue;
    Vrel::CStringW name;
    sessions->GetSessionDisplayName(id, name, 0);
    if (const UINT title = SpecialPageTitle(id)) name = module_res::Text(title);
    if (name.IsEmpty()) continue;
    // The name is the item's plain text, whatever marks it holds.
    if (menu->AddMenuItem(command, name.GetString(), u"", 0, 0, FALSE, kHistoryItemLook, 0,
                          id.GetString()))
      ++command;
  }
  HWND owner = GetMainFrameHwnd();
  menu->SetSink(this);
  menu->SetEntireMenuMouseSink(this);
  menu->ShowMenu(owner ? owner : m_pPaintManager->GetPaintWindow(),
                 MenuPointAt(button->GetPos(), kHistoryMenuOffsetX, 0), 0, TRUE);
}

void CChatListPanel::SetHistoryShortcutHints(bool back, bool forward, const Vrel::CStringW& text) {
  if (!m_pPrevious || !m_pNext) return;
  auto hint = [&text](DuiLib::CControlUI* button, UINT textId) {
    const Vrel::CStringW label = module_res::Text(textId);
    button->SetToolTip((label + u" (" + text + u")").GetString());
    Skarn::CAccHelper::SetAccDisplayName(button, label.GetString());
  };
  if (back) hint(m_pPrevious, chat_res::kStringHistoryBack);
  else if (forward) hint(m_pNext, chat_res::kStringHistoryForward);
}

std::u16string CChatListPanel::Facts::GetHistoryStepId(bool back) const {
  return std::u16string((back ? m_panel.m_backId : m_panel.m_forwardId).View());
}
