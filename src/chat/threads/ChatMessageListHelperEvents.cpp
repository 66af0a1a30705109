// The list's own events as its helper hears them: the copy menu of a right click, keyboard
// access and focus following the selected row, the rich text of a copy kept for the compose
// box's paste, and the work the helper deferred to the list ("asyncop_" notifications), run
// once the event that asked for it has returned.

#include <memory>

#include "chat/ResourceIds.h"
#include "chat/input/FontStyleRanges.h"
#include "chat/items/LinkActionItem.h"
#include "chat/items/MessageItemBase.h"
#include "chat/items/cards/CardShellRequests.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/IPTUIChatDataManager.h"
#include "chat/threads/ChatMessageListHelper.h"
#include "chat/threads/MessageThreadItem.h"
#include "controls/ListUIEx.h"
#include "duilib/Delegate.h"
#include "duilib/PaintManagerUI.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "skarn/DrawMenu.h"
#include "win32/Win32.h"

namespace {

constexpr WCHAR kListEventMenu[] = u"menu";
constexpr WCHAR kListEventItemSelect[] = u"itemselect";
constexpr WCHAR kListEventCopiedText[] = u"ExtendedListCopiedTextChanged";
constexpr WCHAR kAsyncPrefix[] = u"asyncop_";
constexpr WCHAR kAsyncItemFocus[] = u"asyncop_list_item_focus";
constexpr WCHAR kAsyncShellExecuteFile[] = u"asyncop_shellexecute_file";
// The copy menu's two entries (the message menu uses the same ids for the same commands).
constexpr UINT kCopyMenuCopy = 49;
constexpr UINT kCopyMenuSelectAll = 51;
constexpr int kCopyMenuItemHeight = 22;
// The list selected its row with the keyboard: the row's body takes keyboard access too.
constexpr bool kBodyKeyboardOnSelectByKeyboard = true;
// What an "asyncop_shellexecute" request asks: open the text as a web link.
constexpr LPARAM kShellRequestLink = 2;

bool StartsWithAsyncPrefix(const DuiLib::CDuiString& type) {
  const std::u16string_view text = type.View();
  const std::u16string_view prefix(kAsyncPrefix);
  return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}

void AddCopyMenuItem(Skarn::CSafeDrawMenu& menu, UINT id, UINT text) {
  menu.AddMenuItem(id, module_res::Text(text).GetString(), u"", 0, 0, FALSE, kCopyMenuItemHeight, 0,
                   u"", u"");
  menu.SetMenuBoldFont(id, FALSE);
  menu.SetMenuIconVisible(id, FALSE);
}

}  // namespace

void CChatMessageListHelper::HookListEvents(bool on) {
  if (!m_pList) return;
  const auto notify = DuiLib::MakeDelegate(this, &CChatMessageListHelper::OnListNotifyDelegate);
  const auto destroyed = DuiLib::MakeDelegate(this, &CChatMessageListHelper::OnListDestroyed);
  m_pList->OnNotify -= notify;
  m_pList->OnDestroy -= destroyed;
  if (!on) return;
  m_pList->OnNotify += notify;
  m_pList->OnDestroy += destroyed;
}

bool CChatMessageListHelper::OnListNotifyDelegate(void* param) {
  // A source stops at the first listener that answers false: the owner's own listener of
  // the list comes after this one and must hear what the helper leaves alone.
  OnListEvent(param);
  return true;
}

bool CChatMessageListHelper::OnListDestroyed(void*) {
  HookListEvents(false);
  m_pList = nullptr;
  return true;
}

bool CChatMessageListHelper::OnListEvent(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || !m_pPaintManager) return false;
  const DuiLib::CDuiString& type = msg->sType;
  if (type == kListEventMenu) return ShowCopyMenu();
  if (type == kListEventItemSelect) {
    if (!m_pList) return false;
    OnListItemSelected(static_cast<int>(msg->wParam), static_cast<int>(msg->lParam));
    return true;
  }
  if (StartsWithAsyncPrefix(type)) {
    // Another control's deferred work is its own: only what was posted to this list runs.
    if (msg->pSender && msg->pSender == m_pList) OnAsyncOperation(type, msg->wParam);
    return true;
  }
  if (type == kListEventCopiedText) return StoreCopiedRichText();
  return false;
}

bool CChatMessageListHelper::ShowCopyMenu() {
  auto* list = dynamic_cast<CListUIEx*>(m_pList);
  if (!list || !m_pMessageMenu || m_pMessageMenu->IsMenuShown()) return false;
  Skarn::CSafeDrawMenu& menu = *m_pMessageMenu;
  menu.RemoveAllMenus();
  DuiLib::tagSelectedContent content;
  list->GetSelectedContent(content);
  IPTUIChatDataManager* data = GetPTUIChatDataManager();
  if (!content.sText.IsEmpty() && data && data->IsCopyAllowed())
    AddCopyMenuItem(menu, kCopyMenuCopy, chat_res::kStringInputMenuCopy);
  AddCopyMenuItem(menu, kCopyMenuSelectAll, chat_res::kStringInputMenuSelectAll);
  POINT at = {0, 0};
  ::GetCursorPos(&at);
  at = {m_pPaintManager->ToLogic(at.x), m_pPaintManager->ToLogic(at.y)};
  const HWND window = m_pPaintManager->GetPaintWindow();
  menu.ChangeParentWnd(window);
  menu.SetSink(static_cast<Skarn::IDrawMenuSink*>(this));
  menu.ShowMenu(window, at, 0, TRUE, 0, 0, 0, nullptr);
  return true;
}

void CChatMessageListHelper::OnListItemSelected(int current, int previous) {
  auto* list = dynamic_cast<DuiLib::CListUI*>(m_pList);
  if (!list) return;
  if (auto* left = dynamic_cast<CMessageThreadItem*>(list->GetItemAt(previous)))
    left->SetThreadKeyboardEnabled(false);
  DuiLib::CControlUI* now = list->GetItemAt(current);
  if (!now) return;
  // A link line ("view more", "back to the newest") is reached by its own link, not focused.
  if (!dynamic_cast<CLinkActionItem*>(now) && m_pPaintManager)
    m_pPaintManager->SendNotify(m_pList, kAsyncItemFocus, reinterpret_cast<WPARAM>(now), 0, true);
  if (auto* thread = dynamic_cast<CMessageThreadItem*>(now)) {
    thread->SetThreadKeyboardEnabled(true);
    if (auto* row = dynamic_cast<CMessageItemBase*>(now))
      row->SetTabNavigation(list->IsLatestSelectByKeyboard() == kBodyKeyboardOnSelectByKeyboard);
  }
}

void CChatMessageListHelper::OnAsyncOperation(const DuiLib::CDuiString& name, WPARAM value) {
  if (name == kAsyncItemFocus) {
    auto* list = dynamic_cast<DuiLib::CListUI*>(m_pList);
    // The row may have left the list (or been destroyed) since the selection posted this:
    // only a control that is still one of the list's items takes the focus, and the value is
    // compared before it is used.
    auto* control = reinterpret_cast<DuiLib::CControlUI*>(value);
    const int index = list && control ? list->GetItemIndex(control) : -1;
    if (index >= 0 && list->GetItemAt(index) == control) control->SetFocus();
    return;
  }
  if (name == kAsyncShellExecuteFile) OpenPostedShellFile(value);
}

bool CChatMessageListHelper::StoreCopiedRichText() {
  CChatDataManager* data = GetChatDataManager();
  auto* list = dynamic_cast<CListUIEx*>(m_pList);
  if (!data || !list) return false;
  FontStyleRangeMap styles;
  ConvertCopiedStyleRanges(styles, list->GetLastCopiedParts(), 0);
  // Plain text has no styles of its own: what an earlier rich copy left stays for the paste.
  if (!styles.empty()) data->SetCopiedRichText(list->GetLastCopiedText(), styles);
  return true;
}

void CChatMessageListHelper::OpenStoredPathAsync() {
  if (m_strMenuLink.IsEmpty()) return;
  // The request keeps its own copy until the window's helper takes and frees it; without a
  // window nothing is queued and nothing is kept.
  if (m_pPaintManager && m_pPaintManager->GetPaintWindow())
    SendCardShellRequest(m_pPaintManager, m_strMenuLink, kShellRequestLink);
}
