/*
 * Turns session ids and server times into message rows of one list, and reports back the entries
 * it could not turn into rows. An entry is resolved to a message, copied into a ChatMessageInfo
 * record and built into a row by the add-message handler; a pass over the rows then decides
 * between the list and the empty view. DoInit has to run before rows can be added, because it
 * binds m_pMsgList; until then that pointer is null and adding fails quietly. Requests for older
 * messages go the other way, from the link row or the wheel to the controller's LoadMore. Keys and
 * link clicks arrive through a message filter that follows the panel from one paint manager to the
 * next.
 */
#include "chat/list/ChatStarredMsgPanel.h"

#include <algorithm>

#include "chat/ResourceIds.h"
#include "chat/input/LinkAddress.h"
#include "chat/input/TextLinkUIRichEdit.h"
#include "chat/ChatUIManager.h"
#include "chat/items/MessageItemWithHeaderAndAvatar.h"
#include "chat/list/ChatStarredMsgController.h"
#include "chat/messages/AddMessageHandler.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatSessionService.h"
#include "chat/threads/MessageThreadItem.h"
#include "controls/ControlBinding.h"
#include "controls/DebugLine.h"
#include "controls/ListUIEx.h"
#include "controls/ResourceIds.h"
#include "duilib/Delegate.h"
#include "duilib/DialogBuilder.h"
#include "duilib/NotifyUI.h"
#include "duilib/HighDpi.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "module/ShellLaunch.h"
#include "module/YLPTUI.h"
#include "skarn/DrawMenu.h"
#include "skarn/EmailCheck.h"
#include "skarn/PhoneNumberCheck.h"
#include "vadorar/Convert.h"
#include "win32/Win32.h"

namespace {

constexpr int kStarredMenuPadding = 14;
constexpr int kStarredSendState = 2;
constexpr int kStarredSortMode = 1;
constexpr UINT kStarredKeyNumpad3 = 0x63;
constexpr WCHAR kStarredMenuNotify[] = u"menu";

Skarn::tagPicResData StarredMenuPicture(const WCHAR* name) {
  Skarn::tagPicResData picture;
  picture.strImageName = name;
  picture.nDrawMode = 1;
  return picture;
}

// GetKeyState sets the top bit of its SHORT while the key is held, which makes the value negative.
// A toggled key that is not held gives 1, so it does not count as down.
bool StarredKeyDown(int vk) { return GetKeyState(vk) < 0; }

}  // namespace

CChatStarredMsgPanel::CChatStarredMsgPanel(DuiLib::CPaintManagerUI* pManager,
                                           DuiLib::IDialogBuilderCallback* callback,
                                           CChatStarredMsgController* controller)
    : m_pPaintManager(pManager), m_pBuilderCallback(callback), m_pController(controller) {
  DuiLib::CDialogBuilder builder;
  if (!builder.Create(DuiLib::STRINGorID(chat_res::kLayoutStarredMsgPanel), u"XML", callback,
                      pManager, this))
    WriteDebugLine(u"CChatStarredMsgPanel",
                   u"the page's layout is not built; the page stays empty");
  // Made here and not in DoInit, since DoInit and the list methods use the handler without testing
  // it for null.
  m_pAddMsgHandler = std::make_unique<CAddMessageHandler>(pManager, callback, this);
}

// Ties are cut before the members go. The menu loses its sink first, so that releasing it cannot
// call back into a half-destroyed panel. The helper is detached by hand because m_pDrawMenu is
// declared after m_listHelper and so is destroyed before it, which would leave the helper with a
// pointer to a dead menu.
CChatStarredMsgPanel::~CChatStarredMsgPanel() {
  if (m_pDrawMenu) {
    m_pDrawMenu->SetSink(nullptr);
    m_pDrawMenu->ReleaseMenu();
  }
  m_listHelper.Attach(Vrel::CStringW(), nullptr, nullptr);
  if (m_pController) m_pController->OnViewDestroyed();
  if (m_pFilterManager) m_pFilterManager->RemovePreMessageFilter(this);
  m_pFilterManager = nullptr;
  if (m_pMsgList)
    m_pMsgList->OnNotify -= DuiLib::MakeDelegate(this, &CChatStarredMsgPanel::OnListNotify);
  m_pAddMsgHandler.reset();
}

void CChatStarredMsgPanel::SetManager(DuiLib::CPaintManagerUI* manager, DuiLib::CControlUI* parent,
                                      bool init) {
  // The filter is taken off the manager that accepted it, not the one passed in, which may be
  // another or null. m_pFilterManager is set again only when AddPreMessageFilter succeeds, so a
  // non-null value means there is a registration to undo.
  if (m_pFilterManager) m_pFilterManager->RemovePreMessageFilter(this);
  m_pFilterManager = nullptr;
  CPTUIPagePanel::SetManager(manager, parent, init);
  if (manager && manager->AddPreMessageFilter(this)) m_pFilterManager = manager;
}

void CChatStarredMsgPanel::DoInit() {
  // A second run would add the list delegate again and replace the menu the helper points to, so
  // only the first call does the work.
  if (m_bInited) return;
  m_bInited = true;
  m_pMsgList = BindControl<CListUIEx>(this, u"msg_list");
  m_pEmptyView = BindControl<DuiLib::CControlUI>(this, u"win_fte");
  m_pTip1 = BindControl<DuiLib::CControlUI>(this, u"tip1");
  m_pTip2 = BindControl<DuiLib::CControlUI>(this, u"tip2");
  if (m_pMsgList)
    m_pMsgList->OnNotify += DuiLib::MakeDelegate(this, &CChatStarredMsgPanel::OnListNotify);
  m_pAddMsgHandler->SetSendState(kStarredSendState);
  m_pAddMsgHandler->SetSortMode(kStarredSortMode);
  m_pAddMsgHandler->SetGroupingEnabled(false);
  m_pAddMsgHandler->SetShowPinState(false);
  m_pAddMsgHandler->SetCommentListMode(true);
  m_pAddMsgHandler->SetItemOptionA(0);
  m_pAddMsgHandler->SetItemOptionB(0);
  m_pAddMsgHandler->SetItemOptionC(1);
  m_pDrawMenu = std::make_unique<Skarn::CSafeDrawMenu>();
  m_pDrawMenu->InitDrawMenu(
      m_pPaintManager ? m_pPaintManager->GetPaintWindow() : nullptr, this,
      StarredMenuPicture(controls_res::kImageMenuBkDefault), Skarn::tagPicResData(),
      StarredMenuPicture(chat_res::kImageMenuItemBkSelected),
      StarredMenuPicture(controls_res::kImageMenuSeparatorBkDefault),
      StarredMenuPicture(chat_res::kImageMenuItemChecked), kStarredMenuPadding, kStarredMenuPadding,
      kStarredMenuPadding, kStarredMenuPadding, TRUE);
  m_pDrawMenu->AppendIconResource(chat_res::kImageMenuExtend);
  // The list must be bound and the menu created before this line, as the helper is given both as
  // raw pointers.
  m_listHelper.Attach(Vrel::CStringW(), m_pMsgList, m_pDrawMenu.get());
  m_listHelper.SetPaintManager(m_pPaintManager);
  m_listHelper.SetListKind(CStarredMessageListHelper::kMode);
  m_listHelper.SetLinkActionSink(this);
  m_listHelper.SetDrawMenuSink(this);
  m_listHelper.SetItemBuilder(m_pAddMsgHandler.get());
  CPTUIPagePanel::DoInit();
}

// ---- the list ----

void CChatStarredMsgPanel::Clear() {
  if (m_pMsgList) {
    m_pMsgList->SetVisible(false);
    m_pAddMsgHandler->RemoveAll(m_pMsgList);
  }
  if (m_pEmptyView) m_pEmptyView->SetVisible(true);
}

// Returns null when no row was made, whatever the reason: no list, no message, no service, a
// marked record or a handler that built nothing. AddEntries and AddOneMessage rely on that single
// answer.
CMessageItemBase* CChatStarredMsgPanel::AddRecordOf(ns_kavo_messager::IMessengerMessage* message) {
  CChatSessionService* service = GetChatSessionService();
  if (!m_pMsgList || !message || !service) return nullptr;
  ChatMessageInfo record;
  service->FillMessageRecord(record, message);
  // A withdrawn or vanished message shows nothing of its own here; the server is asked again.
  if (record.withdrawnMark != 0 || record.unavailableMark != 0) return nullptr;
  CMessageItemBase* item = m_pAddMsgHandler->AddMessage(record, m_pMsgList, false);
  if (item) PrepareItem(item);
  return item;
}

// Runs once for each new row. The casts select by row type: only thread items take a content width
// here, and only items with a header refresh their reply count.
void CChatStarredMsgPanel::PrepareItem(CMessageItemBase* item) {
  if (auto* thread = dynamic_cast<CMessageThreadItem*>(item))
    thread->SetContentWidth(ItemWidthFor(item));
  item->SetPinnedLookSuppressed(true);
  item->OnAddedToList();
  if (auto* header = dynamic_cast<CMessageItemWithHeaderAndAvatar*>(item))
    header->UpdateReplyCountLabel();
}

// Gives the width in logical units: a list 600 pixels wide at 150% scale gives 400. Before its
// first layout the list has no width, and the helper's figure is used instead, raised to
// kMinItemWidth, so a helper answer of 40 becomes 75. The minimum is not applied to a width
// measured from the list.
int CChatStarredMsgPanel::ItemWidthFor(const CMessageItemBase* item) const {
  const RECT rc = m_pMsgList ? m_pMsgList->GetPos() : RECT{0, 0, 0, 0};
  const int pixels = rc.right - rc.left;
  if (pixels > 0) return m_pPaintManager ? m_pPaintManager->GetDPIObj()->ToLogic(pixels) : pixels;
  return std::max(m_listHelper.GetItemLayoutWidth(item), kMinItemWidth);
}

// A null at any stage of the lookup is passed on as a null message, so an entry with an unknown
// session ends in `missing` just like one whose message is withdrawn. `missing` keeps the order of
// `entries`. Visibility is worked out once after the loop and not for each row.
void CChatStarredMsgPanel::AddEntries(const StarredEntryList& entries, StarredEntryList* missing) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  for (const StarredEntry& entry : entries) {
    ns_kavo_messager::IMessengerSession* session =
        messenger ? messenger->FindSession(entry.sessionId.GetString()) : nullptr;
    ns_kavo_messager::IMessengerMessage* message =
        session ? session->GetMessageByTime(entry.serverTime) : nullptr;
    if (!AddRecordOf(message) && missing) missing->push_back(entry);
  }
  RefreshItemsVisibility();
}

bool CChatStarredMsgPanel::AddOneMessage(const Vrel::CStringW& sessionId, int64_t serverTime) {
  ISessionService* service = GetSessionService();
  const bool added =
      service && AddRecordOf(service->GetMessageByTime(sessionId.GetString(), serverTime));
  RefreshItemsVisibility();
  return added;
}

void CChatStarredMsgPanel::RemoveOneMessage(const Vrel::CStringW& sessionId, int64_t serverTime) {
  ISessionService* service = GetSessionService();
  if (!m_pMsgList) return;
  // Walks from the last row because a removal shifts the rows after it. With five rows, removing
  // row 3 moves row 4 into its place, and the walk goes on with row 2, skipping nothing.
  for (int i = m_pMsgList->GetCount() - 1; i >= 0; --i) {
    auto* item = dynamic_cast<CMessageItemBase*>(m_pMsgList->GetItemAt(i));
    if (!item || item->GetSessionId() != sessionId) continue;
    // The index keeps the backend's microseconds; an item answers milliseconds.
    ns_kavo_messager::IMessengerMessage* message =
        service ? service->GetMessage(sessionId.GetString(), item->GetMessageId().GetString())
                : nullptr;
    // The exact time comes from the message found by the row's id, so two messages within the same
    // millisecond are still told apart. A row whose message is not found does not match and stays.
    if (message && message->GetServerTime() == serverTime)
      m_pAddMsgHandler->RemoveItem(m_pMsgList, item);
  }
  RefreshItemsVisibility();
}

// Looks at row 0 only, which is where ShowLoadMore inserts the link. Code that puts another row
// above it would hide the link from this test, and a second one could then be added.
CLinkActionItem* CChatStarredMsgPanel::FindLoadMore() const {
  if (!m_pMsgList || m_pMsgList->GetCount() == 0) return nullptr;
  auto* link = dynamic_cast<CLinkActionItem*>(m_pMsgList->GetItemAt(0));
  return link && link->GetKind() == CLinkActionItem::kKindViewMore ? link : nullptr;
}

bool CChatStarredMsgPanel::HasLoadMore() const { return FindLoadMore() != nullptr; }

// Can be called repeatedly with the same value: showing does nothing when the link is there,
// hiding does nothing when it is not.
void CChatStarredMsgPanel::ShowLoadMore(bool show) {
  if (!m_pMsgList) return;
  if (!show) {
    if (CLinkActionItem* link = FindLoadMore()) m_pMsgList->Remove(link);
    return;
  }
  if (FindLoadMore()) return;
  auto* link = new CLinkActionItem(m_pPaintManager, m_pBuilderCallback, this);
  // A link the list refuses has no owner, so it is deleted here.
  if (!m_pMsgList->AddAt(link, 0)) {
    delete link;
    return;
  }
  link->SetKind(CLinkActionItem::kKindViewMore);
  link->SetText(module_res::Text(chat_res::kStringViewMoreMessages));
}

void CChatStarredMsgPanel::RefreshItemsVisibility() {
  if (!m_pMsgList) return;
  ISessionService* service = GetSessionService();
  bool anyShown = false;
  for (int i = 0; i < m_pMsgList->GetCount(); ++i) {
    auto* item = dynamic_cast<CMessageItemBase*>(m_pMsgList->GetItemAt(i));
    // The link row is left out of the count. If it is the only row left, or every message belongs
    // to a hidden buddy, anyShown stays false and the empty view takes the list's place.
    if (!item || dynamic_cast<CLinkActionItem*>(item)) continue;
    const Vrel::CStringW sessionId = item->GetSessionId();
    // Without a session service no row counts as hidden.
    const bool hidden = service && service->IsBuddyHiddenFromChat(sessionId.GetString());
    item->SetVisible(!hidden);
    anyShown = anyShown || !hidden;
  }
  m_pMsgList->SetVisible(anyShown);
  if (m_pEmptyView) m_pEmptyView->SetVisible(!anyShown);
}

// Both walk the visible rows from the last: the rows nearest the bottom, which the user
// looks at first, are told first.
void CChatStarredMsgPanel::SetItemsAnimationActive(bool active) {
  std::vector<CMessageItemBase*> items;
  m_listHelper.CollectVisibleItems(items);
  for (auto it = items.rbegin(); it != items.rend(); ++it)
    if (auto* thread = dynamic_cast<CMessageThreadItem*>(*it)) thread->SetCommentsAnimating(active);
}

void CChatStarredMsgPanel::SetItemsOffscreen(bool offscreen) {
  std::vector<CMessageItemBase*> items;
  m_listHelper.CollectVisibleItems(items);
  for (auto it = items.rbegin(); it != items.rend(); ++it)
    if (auto* thread = dynamic_cast<CMessageThreadItem*>(*it))
      thread->SetCommentsActive(!offscreen);
}

// Covers all rows, not just the visible ones, so that a thread scrolled into view later already
// has the new width.
void CChatStarredMsgPanel::RelayoutThreadItems() {
  if (!m_pMsgList) return;
  for (int i = 0; i < m_pMsgList->GetCount(); ++i)
    if (auto* thread = dynamic_cast<CMessageThreadItem*>(m_pMsgList->GetItemAt(i)))
      thread->SetContentWidth(ItemWidthFor(thread));
  m_pMsgList->NeedUpdate();
}

// ---- events ----

void CChatStarredMsgPanel::OnLinkAction(CLinkActionItem* row) {
  if (row && row->GetKind() == CLinkActionItem::kKindViewMore && m_pController)
    m_pController->LoadMore();
}

bool CChatStarredMsgPanel::OnListNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || !m_pMsgList || msg->pSender != m_pMsgList) return true;
  if (msg->sType == u"listupdated") {
    // The request to scroll is used up by one update. It is cleared before EndDown, so a further
    // update raised by the scrolling would not scroll again.
    if (!m_bScrollToEnd) return true;
    m_bScrollToEnd = false;
    m_pMsgList->EndDown();
  } else if (msg->sType == u"ExtendedListScrollWheel") {
    OnWheel(msg->wParam);
  }
  return true;
}

// Turned up at the top, the wheel asks for the next page, as a click on the link would.
void CChatStarredMsgPanel::OnWheel(WPARAM wheel) {
  // A vertical scroll position above 0 means there are still rows to scroll up to, so the wheel
  // only scrolls. The list was tested for null by OnListNotify, the caller.
  if (wheel != CListUIEx::kWheelStepUp || m_pMsgList->GetScrollPos().cy > 0) return;
  CLinkActionItem* link = FindLoadMore();
  if (!link || !link->GetLinkControl() || !m_pPaintManager) return;
  m_pPaintManager->SendNotify(link->GetLinkControl(), DUI_MSGTYPE_LINK, 0, 0, false);
}

LRESULT CChatStarredMsgPanel::MessageHandler(UINT message, WPARAM wParam, LPARAM, bool& handled) {
  // The filter sees the manager's messages even while another page shows, hence the IsVisible
  // tests here and in OnKeyDown. Messages left unhandled go on to their usual target.
  handled = false;
  if (message == WM_KEYDOWN) {
    OnKeyDown(static_cast<UINT>(wParam), handled);
  } else if (message == kMsgOpenLink && wParam && IsVisible()) {
    // Any process may post this message: its value is never taken as an address, only
    // matched against the link edits of this page's own rows.
    if (CTextLinkUIRichEdit* edit = FindLinkEdit(m_pMsgList, wParam)) {
      OnLinkClicked(edit);
      handled = true;
    }
  }
  return 0;
}

// Searches the control and then its children, depth first. The value has to be the address as a
// CTextLinkUIRichEdit pointer, since a pointer to one of its base classes may hold a different
// number.
CTextLinkUIRichEdit* CChatStarredMsgPanel::FindLinkEdit(DuiLib::CControlUI* control, WPARAM value) {
  if (!control) return nullptr;
  if (auto* edit = dynamic_cast<CTextLinkUIRichEdit*>(control))
    if (reinterpret_cast<WPARAM>(edit) == value) return edit;
  auto* container = dynamic_cast<DuiLib::CContainerUI*>(control);
  for (int i = 0; container && i < container->GetCount(); ++i)
    if (CTextLinkUIRichEdit* found = FindLinkEdit(container->GetItemAt(i), value)) return found;
  return nullptr;
}

// Climbs the parents from the focused control, so focus on the list itself or on anything nested
// in its rows counts.
bool CChatStarredMsgPanel::IsFocusInList() const {
  DuiLib::CControlUI* focus = m_pPaintManager ? m_pPaintManager->GetFocus() : nullptr;
  for (; focus && m_pMsgList; focus = focus->GetParent())
    if (focus == m_pMsgList) return true;
  return false;
}

// Arrow keys are taken only when the helper says the focus is on a part of the list; otherwise
// they pass on untouched. The copy keys are never carried out here.
void CChatStarredMsgPanel::OnKeyDown(UINT vk, bool& handled) {
  if ((vk == VK_UP || vk == VK_DOWN) && IsVisible()) {
    if (m_listHelper.IsFocusOnListPart()) {
      m_listHelper.OnArrowKey(vk);
      handled = true;
    }
    return;
  }
  if (vk != 'C' && vk != kStarredKeyNumpad3) return;
  if (!StarredKeyDown(VK_CONTROL) || !IsVisible() || !IsFocusInList()) return;
  IPTUIChatDataManager* data = GetPTUIChatDataManager();
  if (!GetPTUIChatManager() || !data) return;
  // Marking the key as handled keeps it from the focused control, and this is what blocks the
  // copy. When copying is allowed the key passes on and the control copies by itself.
  if (data->IsCopyAllowed() == 0) handled = true;
}

void CChatStarredMsgPanel::OnLinkClicked(DuiLib::CRichEditUI* edit) {
  if (!edit) return;
  // The address is copied first, because the edit's own text is cleared once the service has taken
  // the link.
  const Vrel::CStringW link(edit->GetActionLinkerURL().GetData());
  ISessionService* service = GetSessionService();
  // The order decides who gets a link: the session service first, then the e-mail test, then the
  // number test. A link that none of them accepts does nothing.
  if (service && service->TryHandleLink(link.GetString())) {
    edit->ClearActionLinkerURL();
    return;
  }
  if (Skarn::IsValidEmail(link.GetString())) {
    const Vrel::CStringW mailto = MailtoLinkOfAddress(link);
    if (CYLPTUI* module = GetYLPTUI())
      module->ShellOpenAsync(kShellOpenMailLink,
                             m_pPaintManager ? m_pPaintManager->GetPaintWindow() : nullptr, nullptr,
                             mailto.GetString(), nullptr, nullptr, SW_SHOWNORMAL);
    return;
  }
  if (Skarn::IsPossibleMeetingOrPhoneNumber(link.GetString())) {
    // The list's selection is dropped before the menu notification goes out with the clicked edit
    // as its sender.
    if (m_pMsgList) m_pMsgList->ClearContentSelection();
    if (DuiLib::CPaintManagerUI* manager = edit->GetManager())
      manager->SendNotify(edit, kStarredMenuNotify, 0, 0, false);
  }
}
