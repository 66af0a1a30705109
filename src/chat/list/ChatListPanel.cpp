/*
 * Builds the chat list from its layout and keeps rows of several categories in one flat list
 * control, each category as a block. The constructor binds the controls and registers with the
 * paint manager, DoInit attaches the events, and the destructor undoes both. AddRow and RemoveRow
 * keep the session-to-row map and the per-category counts in step with the list, and the counts in
 * turn decide where a new row goes. Layout and theme changes are stored on the panel and then
 * pushed through the existing rows.
 */
#include "chat/list/ChatListPanel.h"

#include <algorithm>

#include "chat/ResourceIds.h"
#include "chat/list/ChatListController.h"
#include "chat/list/ChatListItem.h"
#include "chat/services/ISessionService.h"
#include "controls/DebugLine.h"
#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "skarn/AccHelper.h"
#include "vadorar/Time.h"

namespace {

void LogChatListPanel(const char16_t* what) { WriteDebugLine(u"CChatListPanel", what); }

// Row metrics: the category-1 header has only its padding; other rows are one line high in
// landscape layout and two in portrait.
constexpr RECT kChatListHeaderOnePadding = {12, 0, 12, 0};
constexpr RECT kChatListLandscapePadding = {12, 2, 12, 0};
constexpr RECT kChatListPortraitPadding = {12, 4, 12, 0};
// Applied by ApplyRowMetrics together with the matching padding, so height and padding switch as a
// pair when the layout changes.
constexpr int kChatListLandscapeRowHeight = 32;
constexpr int kChatListPortraitRowHeight = 40;

constexpr DWORD kChatListLightBackground = 0xFFFFFFFF;
// The two dark backgrounds apply in landscape layout only, for themes 2 and 3; every other
// combination uses the light one.
constexpr DWORD kChatListDarkBackground = 0xFF2B2B47;
constexpr DWORD kChatListDeepDarkBackground = 0xFF0F0F0F;
constexpr DWORD kChatListDarkFocusFrame = 0xFFFFFFFF;
constexpr DWORD kChatListLightFocusFrame = 0xFF333333;

// Categories count from 1 while m_expanded counts from 0, so this check must come before any use
// of category - 1: category 1 is slot 0, and category 0 would land before the array.
bool ChatListIsKnownCategory(int category) {
  return category >= 1 && category <= CChatListPanel::kCategoryCount;
}

// A plain range test: it holds only while kKindHeader is the lowest kind value and kKindDirectory
// the highest.
bool ChatListIsKnownKind(int kind) {
  return kind >= CChatListItem::kKindHeader && kind <= CChatListItem::kKindDirectory;
}

}  // namespace

CChatListPanel::CChatListPanel(DuiLib::CPaintManagerUI* pManager,
                               DuiLib::IDialogBuilderCallback* callback)
    : m_pPaintManager(pManager) {
  DuiLib::CDialogBuilder builder;
  // A failed build is logged but does not stop construction. The controls then bind as null, which
  // is why the methods below test each pointer before use.
  if (!builder.Create(DuiLib::STRINGorID(chat_res::kLayoutChatListPanel), u"XML", callback,
                      pManager, this))
    LogChatListPanel(u"the list's layout is not built; the list stays empty");
  // Must follow Create, since the controls can be looked up by name only once the layout has been
  // built.
  BindControls();
  if (m_pPaintManager) {
    // Both registrations hand out a pointer to this panel, so the destructor has to take both
    // back.
    m_pPaintManager->AddMessageFilter(this);
    m_pPaintManager->AddNotifier(this);
  }
}

CChatListPanel::~CChatListPanel() {
  for (int category = 1; category <= kCategoryCount; ++category) ResetCategoryTotals(category);
  // The rows may outlive the panel's members (the list goes with the base): they stop
  // telling it of their changes.
  for (int i = 0, count = RowCount(); i < count; ++i)
    if (CChatListItem* row = RowAt(i)) row->SetOrderOwner(nullptr);
  m_orderStaleRows.clear();
  if (m_pPaintManager) {
    // Unhooked early, so that no window message or notification arrives while the rest of the
    // panel is being taken down.
    m_pPaintManager->RemoveMessageFilter(this);
    m_pPaintManager->RemoveNotifier(this);
  }
  ReleaseSharedMenus();
  if (auto* controller = dynamic_cast<CChatListController*>(GetController()))
    controller->OnViewDestroyed();
  if (m_pPaintManager) m_pPaintManager->KillTimer(this, kScrollStopTimerId);
  DetachEvents();
  // Stopping the timers keeps OnTimer from running against a panel that is partly destroyed. A
  // timer added to the panel belongs in this list as well.
  m_failedSendTimer.Stop();
  m_scrollBarTimer.Stop();
  m_visibleRowsTimer.Stop();
  m_focusLostTimer.Stop();
  m_openRowTimer.Stop();
  m_historyPressTimer.Stop();
  StopSearchTimers();
}

LPCTSTR CChatListPanel::GetClass() const { return u"ChatListPanel"; }

// Names are compared by content, not by pointer. The facts interface points into the m_facts
// member, so it is valid only as long as the panel lives; null and all other names go to the base
// class.
LPVOID CChatListPanel::GetInterface(LPCTSTR name) {
  if (name && std::u16string_view(name) == u"ChatListPanel") return this;
  if (name && std::u16string_view(name) == kChatListPanelFacts)
    return static_cast<IChatListPanelFacts*>(&m_facts);
  return DuiLib::CHorizontalLayoutUI::GetInterface(name);
}

void CChatListPanel::DoInit() {
  DuiLib::CHorizontalLayoutUI::DoInit();
  FireViewInit();
  // Events are attached here rather than in the constructor, after the base class has initialised
  // and the view's start has been announced.
  AttachEvents();
  CreateSharedMenus();
  if (ISessionService* sessions = GetSessionService())
    m_categoryOption = sessions->GetNotifySettingB() != 0;
}

void CChatListPanel::DoEvent(DuiLib::TEventUI& event) {
  // The panel's own timer handling comes first, and the base class still sees the event
  // afterwards.
  if (event.Type == DuiLib::UIEVENT_TIMER) OnPanelTimer(static_cast<UINT>(event.wParam));
  DuiLib::CHorizontalLayoutUI::DoEvent(event);
}

void CChatListPanel::ShowVScrollBar(bool show) {
  // The call sets both scroll bars at once, so the horizontal state is read and passed back
  // unchanged.
  if (m_pList) m_pList->EnableScrollBar(show, m_pList->GetList()->IsHScrollEnabled());
}

// Looks up every control by its layout name and puts the panel into its starting state: session
// list shown, search results and cancel button hidden. A name missing from the layout is logged
// and leaves a null pointer.
void CChatListPanel::BindControls() {
  auto find = [this](const WCHAR* name) -> DuiLib::CControlUI* {
    DuiLib::CControlUI* control = FindSubControl(name);
    if (!control) LogChatListPanel(name);
    return control;
  };
  auto clearScrollBarImages = [this](DuiLib::CControlUI* list) {
    if (DuiLib::CScrollBarUI* bar = ListScrollBar(list)) bar->ClearBkStateImages();
  };
  auto name = [](DuiLib::CControlUI* control, UINT textId) {
    if (control)
      Skarn::CAccHelper::SetAccDisplayName(control, module_res::Text(textId).GetString());
  };
  m_pAllArea = find(u"all");
  m_pSearchPanel = find(u"search_panel");
  DuiLib::CControlUI* list = find(u"chat_list");
  // GetInterface returns an untyped pointer, so the cast is right only because the requested name
  // matches the type.
  m_pList = list ? static_cast<CListUIEx*>(list->GetInterface(u"ListEx")) : nullptr;
  if (m_pList) {
    m_pList->SetAttribute(u"can_select_when_not_visble", u"true");
    m_pList->SetInclusiveBottomDocking(true);
    name(m_pList, chat_res::kStringChatListName);
    clearScrollBarImages(m_pList);
  }
  m_pArrowUp = find(u"btn_unreadmessage_prompt_up");
  m_pArrowDown = find(u"btn_unreadmessage_prompt_down");
  m_pShortcutHint = find(u"lb_ctrl_t");
  if (m_pShortcutHint) m_pShortcutHint->SetText(u"(CTRL+T)");
  m_pSearchBox = find(u"edit_chat_list_searchbox");
  m_pCancelSearch = find(u"btn_chat_list_cancelsearch");
  if (m_pCancelSearch) {
    m_pCancelSearch->SetVisible(false);
    name(m_pCancelSearch, chat_res::kStringChatListCancelSearch);
  }
  m_pHistoryPanel = find(u"retraced_panel");
  m_pPrevious = find(u"btn_previous");
  m_pNext = find(u"btn_next");
  // Neither history button can be pressed until UpdateHistoryButtons, called at the end, decides
  // their state.
  for (DuiLib::CControlUI* button : {m_pPrevious, m_pNext})
    if (button) button->SetEnabled(false);
  m_pSessionListArea = find(u"win_sessionlist");
  m_pSearchListArea = find(u"win_searchlist");
  if (m_pSearchListArea) m_pSearchListArea->SetVisible(false);
  m_pSearchList = find(u"list_searchedcontacts");
  name(m_pSearchList, chat_res::kStringChatListSearchResults);
  clearScrollBarImages(m_pSearchList);
  m_pNoResultPanel = find(u"panel_noresult");
  m_pNoResultLabel = find(u"lb_noresult");
  if (m_pNoResultLabel)
    m_pNoResultLabel->SetText(module_res::Text(chat_res::kStringChatListNoResult));
  m_pNoResultLine = find(u"line_item");
  m_pLoadingHolder = find(u"loading_item_container");
  m_pSeparator = find(u"hor_sep");
  // These calls work on the controls bound above, so they stay at the end.
  BindSearchControls();
  ShowVScrollBar(false);
  UpdateUnreadArrows();
  UpdateHistoryButtons();
}

// Asks for the "List" interface, which lets the same code serve both the session list and the
// search results; null if the control is missing or is no list.
DuiLib::CScrollBarUI* CChatListPanel::ListScrollBar(DuiLib::CControlUI* list) const {
  auto* body = list ? static_cast<DuiLib::CListUI*>(list->GetInterface(u"List")) : nullptr;
  return body ? body->GetVerticalScrollBar() : nullptr;
}

void CChatListPanel::AttachEvents() {
  // Detaching first keeps a repeated call from subscribing the same handler twice, which would run
  // it twice per event.
  DetachEvents();
  const auto notify = DuiLib::MakeDelegate(this, &CChatListPanel::OnControlNotify);
  // The two casts give all the entries one pointer type, which the braced list needs in order to
  // be looped over.
  for (DuiLib::CControlUI* control :
       {static_cast<DuiLib::CControlUI*>(m_pList), m_pPrevious, m_pNext, m_pArrowUp, m_pArrowDown,
        m_pCancelSearch, m_pSearchList, static_cast<DuiLib::CControlUI*>(this)})
    if (control) control->OnNotify += notify;
  // A scroll bar raises its own events, so it is hooked separately from its list. The search
  // list's bar needs only the notification.
  if (DuiLib::CScrollBarUI* bar = ListScrollBar(m_pList)) {
    bar->OnEvent += DuiLib::MakeDelegate(this, &CChatListPanel::OnListScrollBarEvent);
    bar->OnNotify += DuiLib::MakeDelegate(this, &CChatListPanel::OnListScrollNotify);
  }
  if (DuiLib::CScrollBarUI* bar = ListScrollBar(m_pSearchList))
    bar->OnNotify += DuiLib::MakeDelegate(this, &CChatListPanel::OnListScrollNotify);
  for (DuiLib::CControlUI* button : {m_pPrevious, m_pNext})
    if (button)
      button->OnEvent += DuiLib::MakeDelegate(this, &CChatListPanel::OnHistoryButtonEvent);
  const auto resized = DuiLib::MakeDelegate(this, &CChatListPanel::OnListAreaResized);
  if (m_pSessionListArea) m_pSessionListArea->OnSize += resized;
  if (m_pSearchListArea) m_pSearchListArea->OnSize += resized;
  OnSize += DuiLib::MakeDelegate(this, &CChatListPanel::OnPanelResized);
  AttachSearchEvents();
}

// Mirrors AttachEvents entry by entry. DuiLib delegates compare by object and method, so a newly
// made one removes the one added earlier; a subscription added there needs its counterpart here.
void CChatListPanel::DetachEvents() {
  const auto notify = DuiLib::MakeDelegate(this, &CChatListPanel::OnControlNotify);
  for (DuiLib::CControlUI* control :
       {static_cast<DuiLib::CControlUI*>(m_pList), m_pPrevious, m_pNext, m_pArrowUp, m_pArrowDown,
        m_pCancelSearch, m_pSearchList, static_cast<DuiLib::CControlUI*>(this)})
    if (control) control->OnNotify -= notify;
  if (DuiLib::CScrollBarUI* bar = ListScrollBar(m_pList)) {
    bar->OnEvent -= DuiLib::MakeDelegate(this, &CChatListPanel::OnListScrollBarEvent);
    bar->OnNotify -= DuiLib::MakeDelegate(this, &CChatListPanel::OnListScrollNotify);
  }
  if (DuiLib::CScrollBarUI* bar = ListScrollBar(m_pSearchList))
    bar->OnNotify -= DuiLib::MakeDelegate(this, &CChatListPanel::OnListScrollNotify);
  for (DuiLib::CControlUI* button : {m_pPrevious, m_pNext})
    if (button)
      button->OnEvent -= DuiLib::MakeDelegate(this, &CChatListPanel::OnHistoryButtonEvent);
  const auto resized = DuiLib::MakeDelegate(this, &CChatListPanel::OnListAreaResized);
  if (m_pSessionListArea) m_pSessionListArea->OnSize -= resized;
  if (m_pSearchListArea) m_pSearchListArea->OnSize -= resized;
  OnSize -= DuiLib::MakeDelegate(this, &CChatListPanel::OnPanelResized);
  DetachSearchEvents();
}

bool CChatListPanel::OnListAreaResized(void*) {
  UpdateUnreadArrows();
  if (auto* handler = dynamic_cast<CChatListEventHandler*>(GetEventHandler()))
    handler->OnListResized();
  // In DuiLib, returning true lets the remaining handlers of the event run; false would stop them.
  return true;
}

void CChatListPanel::Notify(DuiLib::TNotifyUI& msg) {
  OnSearchFocusNotify(msg);
  // Past the search focus handling, only a separator drag on the panel itself matters; the fixed
  // width is then the one the user has just set.
  if (msg.pSender != this || msg.sType != DUI_MSGTYPE_SEPAREADRAG) return;
  if (auto* handler = dynamic_cast<CChatListEventHandler*>(GetEventHandler()))
    handler->OnListWidthDragged(GetFixedWidth());
}

void CChatListPanel::OnTimer(Vrel::CTimerID* timer) {
  if (!timer) return;
  // Makes every timer fire once per start. Stopping comes before the handler, so a handler may
  // start its timer again without having that undone.
  timer->Stop();
  if (OnSearchTimer(timer)) return;
  if (timer == &m_failedSendTimer) {
    RefreshFailedSendRows();
  } else if (timer == &m_scrollBarTimer) {
    // Uses the mouse state at the moment the timer fires, so a pointer that briefly left the list
    // and came back keeps the bar shown.
    ShowVScrollBar(m_mouseInList);
  } else if (timer == &m_visibleRowsTimer) {
    RefreshVisibleRowsPresence();
    UpdateVisiblePresence();
  } else if (timer == &m_focusLostTimer) {
    if (auto* sink = dynamic_cast<IChatListItemAccEventSink*>(GetController()))
      sink->OnItemFocusLost();
  } else if (timer == &m_openRowTimer) {
    OnOpenRowTimer();
  } else if (timer == &m_historyPressTimer) {
    OnHistoryPressTimer();
  }
}

// ---- rows --------------------------------------------------------------------------------

Vrel::CStringW CChatListPanel::RegistryKey(CChatListItem* row) {
  Vrel::CStringW key = row->GetSessionId();
  if (!key.IsEmpty() && row->IsSubstitute()) key += kSubstituteSuffix;
  return key;
}

CChatListItem* CChatListPanel::CreateRow(int kind) {
  auto* row = new CChatListItem(m_pPaintManager);
  row->SetLandscape(m_landscape);
  // A kind outside the known range falls back to a buddy row.
  row->SetKind(ChatListIsKnownKind(kind) ? kind : CChatListItem::kKindBuddy);
  ApplyRowMetrics(row);
  return row;
}

// Inserts a row at the end of its category's block. The kind and category must be set beforehand,
// because the position, the visibility and the metrics all depend on them.
void CChatListPanel::AddRow(CChatListItem* row) {
  if (!row || !m_pList) return;
  const int category = row->GetCategory();
  // The counts include the headers, so their sum up to this category is the index just past its
  // block. With counts 3, 5 and 2, a row of category 2 goes in at 3 + 5 = 8.
  int index = 0;
  for (const auto& [c, count] : m_categoryCounts)
    if (c <= category) index += std::max(count, 0);
  // Keeps the position within the list should the counts add up to more than it holds.
  index = std::min(index, m_pList->GetCount());
  // The row was made before its category was given; the category-1 header's metrics are
  // its own.
  ApplyRowMetrics(row);
  // Inserting shifts the rows that follow, so positions remembered in the unread index no longer
  // hold.
  m_unreadIndex.Invalidate();
  if (row->GetKind() == CChatListItem::kKindHeader) {
    if (ChatListIsKnownCategory(category)) row->SetExpanded(m_expanded[category - 1]);
    if (!m_pList->AddAt(row, index)) return;
    m_pList->AddDockItem(row);
    // Starts the count at zero without overwriting an existing one; the increment at the end then
    // counts the header itself.
    m_categoryCounts.emplace(category, 0);
  } else {
    // A row joining a collapsed category starts hidden, as does one with an unknown category.
    row->SetVisible(ChatListIsKnownCategory(category) && m_expanded[category - 1]);
    const Vrel::CStringW key = RegistryKey(row);
    // Entered before the list takes the row and removed again if the list refuses it, so the map
    // keeps no entry for a row that was never added.
    if (!key.IsEmpty()) m_rows[key] = row;
    if (!m_pList->AddAt(row, index)) {
      if (!key.IsEmpty()) m_rows.erase(key);
      return;
    }
    // Added at its block's end, counted nothing yet: it waits for its place and its count.
    row->SetOrderOwner(this);
    row->CountedInTotals() = {};
    row->MarkOrderStale();
  }
  ++m_categoryCounts[category];
}

bool CChatListPanel::RemoveRow(CChatListItem* row) {
  if (!row || !m_pList) return false;
  // Key and category are read now because the row may no longer exist once the list has removed
  // it.
  const Vrel::CStringW key = RegistryKey(row);
  const int category = row->GetCategory();
  // The list may destroy the row as it goes: the panel lets go of it first.
  if (m_pList->GetItemIndex(row) < 0) return false;
  ForgetStaleRow(row);
  // Takes the row's share out of the totals while the row still knows what it was counted for; the
  // reset on the next line wipes that.
  if (m_totalsKept) AddCounted(row, -1);
  row->CountedInTotals() = {};
  row->SetOrderOwner(nullptr);
  if (!m_pList->Remove(row)) return false;
  m_unreadIndex.Invalidate();
  auto it = m_rows.find(key);
  // Another row may have been registered under this key since, and its entry must stay. Only the
  // pointer values are compared, as the row may already be gone.
  if (it != m_rows.end() && it->second == row) m_rows.erase(it);
  auto count = m_categoryCounts.find(category);
  if (count != m_categoryCounts.end()) --count->second;
  return true;
}

CChatListItem* CChatListPanel::FindItemForSession(const WCHAR* sessionId, bool substitute) const {
  if (!sessionId || !*sessionId) return nullptr;
  Vrel::CStringW key = sessionId;
  if (substitute) key += kSubstituteSuffix;
  auto it = m_rows.find(key);
  if (it != m_rows.end()) return it->second;
  ISessionService* sessions = GetSessionService();
  // A contact request session has no entry of its own under its id; the notification row stands
  // for it.
  if (sessions && sessions->IsContactRequestSession(sessionId))
    return FindRowOfKind(CChatListItem::kKindSystemNotification);
  return nullptr;
}

CChatListItem* CChatListPanel::RowAt(int index) const {
  DuiLib::CControlUI* control = m_pList ? m_pList->GetItemAt(index) : nullptr;
  // Gives null for a list item that is not a chat row, so loops over the rows test each result.
  return control ? dynamic_cast<CChatListItem*>(control) : nullptr;
}

int CChatListPanel::IndexOfRow(CChatListItem* row) const {
  return row && m_pList ? m_pList->GetItemIndex(row) : -1;
}

int CChatListPanel::RowCount() const { return m_pList ? m_pList->GetCount() : 0; }

CChatListItem* CChatListPanel::GetSelectedRow() const {
  return m_pList ? RowAt(m_pList->GetCurSel()) : nullptr;
}

CChatListItem* CChatListPanel::FindRowOfKind(int kind) const {
  for (int i = 0, count = RowCount(); i < count; ++i)
    if (CChatListItem* row = RowAt(i); row && row->GetKind() == kind) return row;
  return nullptr;
}

// Finds the closest selectable row, looking from index to the end first and then backwards from
// index - 1. If index 4 is a header and 5 a session row, it returns row 5; with no session row
// from 4 on, it tries 3, 2, 1 and 0. An index outside the list is clamped, and null means there
// are only headers or nothing.
CChatListItem* CChatListPanel::FindSessionRowNear(int index) const {
  const int count = RowCount();
  auto isSession = [](CChatListItem* row) {
    return row && row->GetKind() != CChatListItem::kKindHeader;
  };
  for (int i = std::max(index, 0); i < count; ++i)
    if (CChatListItem* row = RowAt(i); isSession(row)) return row;
  for (int i = std::min(index, count) - 1; i >= 0; --i)
    if (CChatListItem* row = RowAt(i); isSession(row)) return row;
  return nullptr;
}

CChatListItem* CChatListPanel::GetCategoryHeader(int category) const {
  auto* controller = dynamic_cast<CChatListController*>(GetController());
  return controller && ChatListIsKnownCategory(category) ? controller->GetCategoryHeader(category)
                                                         : nullptr;
}

// Counts by walking the list from the category's header to the next header: headers at 3 and 7
// give 3 rows. The header is left out, unlike in GetCategoryRowCount, and -1 means the header is
// not in the list.
int CChatListPanel::CountRowsOfCategory(int category) const {
  CChatListItem* header = GetCategoryHeader(category);
  const int start = IndexOfRow(header);
  if (start < 0) return -1;
  int rows = 0;
  for (int i = start + 1, count = RowCount(); i < count; ++i) {
    CChatListItem* row = RowAt(i);
    if (row && row->GetKind() == CChatListItem::kKindHeader) break;
    ++rows;
  }
  return rows;
}

int CChatListPanel::SelectRow(CChatListItem* row, bool expand) {
  const int index = IndexOfRow(row);
  if (index < 0) return -1;
  // A collapsed category is opened before the selection, so that the row is showing when the list
  // scrolls to it.
  if (expand && ChatListIsKnownCategory(row->GetCategory())) {
    CChatListItem* header = GetCategoryHeader(row->GetCategory());
    auto* controller = dynamic_cast<CChatListController*>(GetController());
    if (header && !header->IsExpanded() && controller)
      controller->ExpandCategory(row->GetCategory());
  }
  SelectIndex(index, expand);
  return index;
}

void CChatListPanel::SelectIndex(int index, bool ensureVisible) {
  if (!m_pList) return;
  // The attribute stays on the list between calls, so it is written every time, also to switch it
  // off.
  m_pList->SetAttribute(u"ensureselectitemvisible", ensureVisible ? u"true" : u"false");
  m_pList->SelectItem(index, false, false, false);
}

// Flips each row's own visibility instead of setting it, so it relies on the category's rows all
// being in the same state. m_expanded is not changed here; the two must be kept in agreement by
// the caller.
void CChatListPanel::ToggleCategoryRows(int category) {
  for (int i = 0, count = RowCount(); i < count; ++i) {
    CChatListItem* row = RowAt(i);
    if (row && row->GetCategory() == category && row->GetKind() != CChatListItem::kKindHeader)
      row->SetVisible(!row->IsVisible());
  }
}

void CChatListPanel::SetRowTouched(CChatListItem* row, bool touched) {
  if (!row) return;
  const Vrel::CStringW& id = row->GetSessionId();
  if (!touched) {
    m_touchTimes.erase(id);
    row->SetTouched(false, 0);
    return;
  }
  auto it = m_touchTimes.find(id);
  // Only the first touch takes the time. Touching a row at 100 and again at 200 leaves 100, until
  // an untouch removes the entry.
  if (it == m_touchTimes.end())
    it = m_touchTimes.emplace(id, static_cast<DWORD>(Vrel::Time::ToTimeT(Vrel::Time::Now()))).first;
  row->SetTouched(true, it->second);
}

bool CChatListPanel::IsRowTouched(CChatListItem* row) const {
  return row && IsSessionTouched(row->GetSessionId().GetString());
}

bool CChatListPanel::IsSessionTouched(const WCHAR* sessionId) const {
  return sessionId && m_touchTimes.count(Vrel::CStringW(sessionId)) != 0;
}

void CChatListPanel::ApplyRowMetrics(CChatListItem* row) const {
  if (!row) return;
  // The category-1 header leaves before a fixed height is set, so its height is not touched here.
  // The test needs the category, which is why AddRow applies the metrics again.
  if (row->GetKind() == CChatListItem::kKindHeader && row->GetCategory() == 1) {
    row->SetPadding(kChatListHeaderOnePadding);
    return;
  }
  row->SetFixedHeight(m_landscape ? kChatListLandscapeRowHeight : kChatListPortraitRowHeight);
  row->SetPadding(m_landscape ? kChatListLandscapePadding : kChatListPortraitPadding);
}

// ---- categories --------------------------------------------------------------------------

bool CChatListPanel::IsCategoryExpanded(int category) const {
  return ChatListIsKnownCategory(category) && m_expanded[category - 1];
}

void CChatListPanel::SetCategoryExpanded(int category, bool expanded) {
  if (ChatListIsKnownCategory(category)) m_expanded[category - 1] = expanded;
}

// Includes the category's header. -1 means nothing was ever added under this category, while 0
// means it has been emptied.
int CChatListPanel::GetCategoryRowCount(int category) const {
  auto it = m_categoryCounts.find(category);
  return it == m_categoryCounts.end() ? -1 : it->second;
}

// ---- layout and theme --------------------------------------------------------------------

int CChatListPanel::GetSeparatorWidth() const {
  return m_pSeparator ? m_pSeparator->GetFixedWidth() : 0;
}

bool CChatListPanel::IsIndexVisible(int index) const {
  if (!m_pList || index < 0) return false;
  int first = -1;
  int last = -1;
  m_pList->GetVisibleItemRange(first, last);
  // first keeps its -1 if the list reports no range, and then nothing counts as visible. Both ends
  // belong to the range: with 3 to 9, index 9 is visible and 10 is not.
  return first >= 0 && index >= first && index <= last;
}

void CChatListPanel::SetLandscapeMode(bool landscape) {
  if (m_pSeparator) m_pSeparator->SetVisible(landscape);
  // Set before the loop, because ApplyRowMetrics reads this member and not the argument.
  m_landscape = landscape;
  // The width the user gave the list beside the page means nothing in the one-column layout,
  // where the list fills the window; the controller gives it back when landscape returns.
  if (!landscape) SetFixedWidth(0);
  for (int i = 0, count = RowCount(); i < count; ++i) {
    CChatListItem* row = RowAt(i);
    if (!row) continue;
    row->SetLandscape(landscape);
    ApplyRowMetrics(row);
    row->RefreshAll();
  }
  // Search results live in a list of their own that the loop above does not reach, so they are
  // built anew for the new layout.
  if (IsSearchListShown()) BuildSearchRows();
}

void CChatListPanel::SetTheme(int theme) {
  m_theme = theme;
  DWORD background = kChatListLightBackground;
  // Theme 2 or 3 in portrait layout keeps the light background.
  if (m_landscape && theme == 2) background = kChatListDarkBackground;
  else if (m_landscape && theme == 3) background = kChatListDeepDarkBackground;
  SetBkColor(background);
  // The row must be given the theme before its colours are updated. The same steps serve both
  // lists, so session rows and search results look alike.
  auto restyle = [theme](CChatListItem* row) {
    row->SetTheme(theme);
    row->UpdateBkColor();
    row->UpdateBackground();
    row->UpdateNameColor();
    row->UpdateFocusFrameColors();
  };
  for (int i = 0, count = RowCount(); i < count; ++i)
    if (CChatListItem* row = RowAt(i)) restyle(row);
  auto* results =
      m_pSearchList ? static_cast<DuiLib::CListUI*>(m_pSearchList->GetInterface(u"List")) : nullptr;
  if (results)
    for (int i = 0, count = results->GetCount(); i < count; ++i)
      if (auto* row = dynamic_cast<CChatListItem*>(results->GetItemAt(i))) restyle(row);
  // The frame has to stand out from the background, so it follows the same condition: white on the
  // dark themes in landscape, dark grey otherwise.
  const DWORD frame = m_landscape && (theme == 2 || theme == 3) ? kChatListDarkFocusFrame
                                                                : kChatListLightFocusFrame;
  if (m_pList) m_pList->SetFocusBorderColor(frame);
  if (m_pSearchList) m_pSearchList->SetFocusBorderColor(frame);
  // The history buttons and the search box are not rows, so they are restyled separately once
  // m_theme is set.
  UpdateHistoryButtons();
  StyleSearchBox();
}
