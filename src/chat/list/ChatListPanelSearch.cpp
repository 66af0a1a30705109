// The search box of the chat list and its results: the box's look and hint, the debounced
// local search, the server search of contacts for keys long enough, the result rows with
// their kinds and counters, the no-result and loading rows, the search mode and how it ends.

#include <algorithm>
#include <vector>

#include "chat/IPTUIChatManager.h"
#include "chat/ResourceIds.h"
#include "chat/list/ChatListController.h"
#include "chat/list/ChatListItem.h"
#include "chat/list/ChatListPanel.h"
#include "chat/list/ChatPageController.h"
#include "chat/messages/MsgLoadingItem.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/ISessionService.h"
#include "controls/ListUIEx.h"
#include "duilib/UIlib.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerBuddyStore.h"
#include "host/IMessengerSession.h"
#include "host/IPTSearchMgr.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/SinkRecords.h"
#include "module/YLWndContainer.h"
#include "notifications/presence/AccNotify.h"
#include "search/IPTUISearchManager.h"
#include "skarn/AccHelper.h"

namespace {

// Stands in the id list for the contact requests' single row; its length also serves as the quick
// test in BuildSearchRows.
constexpr WCHAR kSearchContactRequestId[] = u"ContactRequestSessionID";
// The box leaves room on its right for the cancel button while it holds text.
constexpr RECT kSearchBoxInsetEmpty = {10, 4, 10, 0};
constexpr RECT kSearchBoxInsetWithText = {10, 4, 24, 0};
constexpr DWORD kSearchDarkText = 0xFFBABACC;
constexpr DWORD kSearchLightText = 0xFF000000;
constexpr DWORD kSearchLightPrompt = 0xFF747487;
constexpr int kSearchLoadingLandscape = 32;
constexpr int kSearchLoadingPortrait = 40;
// The box's hint and prefix before the shortcut settings give their own text.
constexpr WCHAR kSearchDefaultShortcut[] = u"Ctrl+T";

Vrel::CStringW SearchBoxImage(const WCHAR* name) {
  Vrel::CStringW image;
  image.Format(u"res='%s' restype='TKIMGRES' corner='8,8,8,8'", name);
  return image;
}

Vrel::CStringW SearchPrefix(const WCHAR* shortcut) {
  return module_res::Formatted(chat_res::kStringSearchBoxPrefix, shortcut) + u": ";
}

// A null second id is compared as an empty one, so it matches a row whose session id is empty.
// Case is ignored.
bool SearchSameId(const Vrel::CStringW& a, const WCHAR* b) {
  return a.CompareNoCase(b ? b : u"") == 0;
}

// The kinds whose result rows take the pointer's hover.
bool SearchKindHovers(int kind) {
  return kind == CChatListItem::kKindBuddy || kind == CChatListItem::kKindGroup ||
         kind == CChatListItem::kKindChannel || kind == CChatListItem::kKindRoom ||
         kind == CChatListItem::kKindSelf || kind == CChatListItem::kKindDirectory;
}

// Gives null when the session service is absent or of another class, so callers have to check the
// result.
CChatSessionService* SearchSessionService() {
  return dynamic_cast<CChatSessionService*>(GetSessionService());
}

}  // namespace

// ---- controls, events and timers ----------------------------------------------------------

DuiLib::CEditUI* CChatListPanel::SearchEdit() const {
  return m_pSearchBox ? static_cast<DuiLib::CEditUI*>(m_pSearchBox->GetInterface(u"Edit"))
                      : nullptr;
}

DuiLib::CListUI* CChatListPanel::SearchList() const {
  return m_pSearchList ? static_cast<DuiLib::CListUI*>(m_pSearchList->GetInterface(u"List"))
                       : nullptr;
}

// Null for an index outside the list as well as for an item of another class. BuildSearchRows
// takes null as the sign that it has to create a row.
CChatListItem* CChatListPanel::SearchRowAt(int index) const {
  DuiLib::CListUI* list = SearchList();
  DuiLib::CControlUI* item = list ? list->GetItemAt(index) : nullptr;
  return item ? dynamic_cast<CChatListItem*>(item) : nullptr;
}

Vrel::CStringW CChatListPanel::TrimmedSearchText() const {
  Vrel::CStringW text = m_pSearchBox ? Vrel::CStringW(m_pSearchBox->GetText().GetData()) : u"";
  text.Trim();
  return text;
}

bool CChatListPanel::IsSearchListShown() const {
  return m_pSearchListArea && m_pSearchListArea->IsVisible();
}

void CChatListPanel::BindSearchControls() {
  if (m_pSearchBox)
    Skarn::CAccHelper::SetAccPrefixName(m_pSearchBox,
                                        SearchPrefix(kSearchDefaultShortcut).GetString());
  StyleSearchBox();
}

// Detaching first makes the call repeatable: the bindings of an earlier call are dropped before
// new ones are made.
void CChatListPanel::AttachSearchEvents() {
  DetachSearchEvents();
  if (m_pSearchBox) {
    m_pSearchBox->OnNotify += DuiLib::MakeDelegate(this, &CChatListPanel::OnSearchBoxNotify);
    m_pSearchBox->OnEvent += DuiLib::MakeDelegate(this, &CChatListPanel::OnSearchBoxEvent);
  }
  if (m_pSearchList)
    m_pSearchList->OnEvent += DuiLib::MakeDelegate(this, &CChatListPanel::FilterSearchListKeys);
}

// DuiLib compares delegates by object and method, so a fresh delegate built from the same pair
// removes the one that was attached.
void CChatListPanel::DetachSearchEvents() {
  if (m_pSearchBox) {
    m_pSearchBox->OnNotify -= DuiLib::MakeDelegate(this, &CChatListPanel::OnSearchBoxNotify);
    m_pSearchBox->OnEvent -= DuiLib::MakeDelegate(this, &CChatListPanel::OnSearchBoxEvent);
  }
  if (m_pSearchList)
    m_pSearchList->OnEvent -= DuiLib::MakeDelegate(this, &CChatListPanel::FilterSearchListKeys);
}

// The server search timer is a paint manager timer known by its id, unlike the three timer
// objects, and therefore has its own stop method.
void CChatListPanel::StopSearchTimers() {
  StopServerSearchTimer();
  m_searchTextTimer.Stop();
  m_searchFocusTimer.Stop();
  m_searchNamesTimer.Stop();
}

// Returns false for a timer that is not one of the search's three, so the caller can tell that it
// was not handled here. The focus timer ends search mode without touching the text in the box, and
// the names timer refills the rows from the ids already found.
bool CChatListPanel::OnSearchTimer(Vrel::CTimerID* timer) {
  if (timer == &m_searchTextTimer) {
    StartSearch();
  } else if (timer == &m_searchFocusTimer) {
    ShowSearchMode(false);
  } else if (timer == &m_searchNamesTimer) {
    BuildSearchRows();
  } else {
    return false;
  }
  return true;
}

bool CChatListPanel::OnSearchBoxNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg) return false;
  if (msg->sType == DUI_MSGTYPE_TEXTCHANGED) {
    // A text change only starts the timer; the search itself runs from OnSearchTimer, with the
    // text the box holds by then.
    m_searchTextTimer.Start(kSearchTextMs, this, false);
  } else if (msg->sType == DUI_MSGTYPE_SETFOCUS) {
    StyleSearchBox();
    // Taking the focus starts the same delay, so a box that still holds text is searched again
    // without any typing.
    m_searchTextTimer.Start(kSearchTextMs, this, false);
  } else if (msg->sType == DUI_MSGTYPE_KILLFOCUS) {
    StyleSearchBox();
  }
  return false;
}

bool CChatListPanel::OnSearchBoxEvent(void* param) {
  auto* event = static_cast<DuiLib::TEventUI*>(param);
  if (!event || !m_pShortcutHint || !m_pSearchBox) return true;
  // The hint appears only over an unfocused box. Once the box takes the focus, StyleSearchBox
  // hides the hint again.
  if (event->Type == DuiLib::UIEVENT_MOUSEENTER && !m_pSearchBox->IsFocused()) {
    const bool dark = m_landscape && (m_theme == 2 || m_theme == 3);
    if (auto* hint = static_cast<DuiLib::CLabelUI*>(m_pShortcutHint->GetInterface(u"Label")))
      hint->SetTextColor(dark ? kSearchDarkText : kSearchLightPrompt);
    m_pShortcutHint->SetVisible(true);
  } else if (event->Type == DuiLib::UIEVENT_MOUSELEAVE) {
    m_pShortcutHint->SetVisible(false);
  }
  // DuiLib hands the event on to the control's own handling only when the delegate returns true,
  // so this handler just watches.
  return true;
}

// A false result keeps the event from the list control. That happens for Up and Down key presses
// alone; a null event and other events pass through.
bool CChatListPanel::FilterSearchListKeys(void* param) {
  auto* event = static_cast<DuiLib::TEventUI*>(param);
  // The panel's own key handling moves the selection among the results.
  return !(event && event->Type == DuiLib::UIEVENT_KEYDOWN &&
           (event->chKey == VK_UP || event->chKey == VK_DOWN));
}

// When the focus goes to a control outside the panel while results are shown, a timer is started
// that ends search mode. Controls lying over the panel, the search box among them, leave the
// results open.
void CChatListPanel::OnSearchFocusNotify(DuiLib::TNotifyUI& msg) {
  if (msg.sType != DUI_MSGTYPE_SETFOCUS || !msg.pSender || !IsSearchListShown()) return;
  const RECT control = msg.pSender->GetPos();
  const RECT panel = GetPos();
  // IntersectRect returns zero for rectangles that merely touch: with a panel spanning x 0 to 300,
  // a control starting at x 300 counts as outside.
  RECT overlap{};
  if (!IntersectRect(&overlap, &control, &panel))
    m_searchFocusTimer.Start(kSearchFocusMs, this, false);
}

// ---- the box -----------------------------------------------------------------------------

void CChatListPanel::StyleSearchBox() {
  DuiLib::CEditUI* box = SearchEdit();
  if (!box) return;
  // The prompt is emptied while the box has the focus. It comes back because OnSearchBoxNotify
  // calls this method on losing the focus as well as on gaining it.
  box->SetPromptText(box->IsFocused() ? u"" : module_res::Text(chat_res::kStringSearchBoxPrompt));
  box->SetAttribute(u"promptalign", u"left");
  // Dark colours need both landscape and theme 2 or 3. In portrait with theme 2 the text is still
  // kSearchLightText, and one image serves for both the normal and the hover state.
  const bool dark = m_landscape && (m_theme == 2 || m_theme == 3);
  if (!m_landscape) {
    const Vrel::CStringW portrait = SearchBoxImage(chat_res::kImageSearchBoxPortrait);
    box->SetBkImage(portrait.GetString());
    box->SetHotImage(portrait.GetString());
  } else {
    box->SetBkImage(
        SearchBoxImage(dark ? chat_res::kImageSearchBoxNormalDark : chat_res::kImageSearchBoxNormal)
            .GetString());
    box->SetHotImage(
        SearchBoxImage(dark ? chat_res::kImageSearchBoxHoverDark : chat_res::kImageSearchBoxHover)
            .GetString());
  }
  box->SetTextColor(dark ? kSearchDarkText : kSearchLightText);
  box->SetPromptTextColor(dark ? kSearchDarkText : kSearchLightPrompt);
  if (m_pShortcutHint) m_pShortcutHint->SetVisible(false);
}

// Null is taken as an empty shortcut. The accessible prefix is rebuilt along with the visible
// hint, so that both name the same keys.
void CChatListPanel::SetSearchShortcutHint(const WCHAR* text) {
  const WCHAR* shortcut = text ? text : u"";
  if (m_pShortcutHint) m_pShortcutHint->SetText(shortcut);
  if (m_pSearchBox)
    Skarn::CAccHelper::SetAccPrefixName(m_pSearchBox, SearchPrefix(shortcut).GetString());
}

void CChatListPanel::FocusSearchBox() {
  if (!IsVisible() || !m_pSearchBox) return;
  m_pSearchBox->SetFocus();
  CYLWndContainer::GetInstance()->HideChatPopups();
}

// Each press undoes one step. With text and results shown, the first press hides the results, the
// second empties the box and the third, on the empty box, gives up the focus. False means the box
// was not focused and the key was not used.
bool CChatListPanel::OnSearchEscape() {
  if (!m_pSearchBox || !m_pSearchBox->IsFocused()) return false;
  if (m_pSearchBox->GetText().IsEmpty()) {
    if (m_pPaintManager) m_pPaintManager->RemoveFocus();
  } else if (IsSearchListShown()) {
    m_pSearchListArea->SetVisible(false);
  } else {
    // The emptied box tells of its change as typing would, which runs the search again.
    m_pSearchBox->SetText(u"");
    if (m_pPaintManager) m_pPaintManager->SendNotify(m_pSearchBox, DUI_MSGTYPE_TEXTCHANGED);
  }
  return true;
}

void CChatListPanel::OnCancelSearch() {
  if (m_pSearchBox) m_pSearchBox->SetText(u"");
  // Emptying the remembered text here makes UpdateSearchResults see no change against the box, so
  // it leaves search mode without clearing the list or sending kNotifyChatListRefresh.
  m_searchText.Empty();
  m_buddyResults = 0;
  m_groupResults = 0;
  if (m_pSearchBox) m_pSearchBox->SetFocus();
  // Stopped only after the focus call, because the focus notification can start this timer, and a
  // search would then follow the cancel.
  m_searchTextTimer.Stop();
  UpdateSearchResults();
}

// ---- running the search ------------------------------------------------------------------

void CChatListPanel::StartSearch() {
  const Vrel::CStringW text = TrimmedSearchText();
  IPTUISearchManager* search = GetPTUISearchManager();
  // UpdateSearchResults later reads the matches back under the same m_searchRequestId. Text made
  // only of spaces counts as empty here and goes straight to the update, which ends search mode.
  if (!text.IsEmpty() && search) search->StartBuddySearch(m_searchRequestId, text, 1, 1);
  else UpdateSearchResults();
}

// Brings the whole search display in line with the box's present text: cancel button, result rows,
// no-result or loading row, mode and selection. It does nothing until the box, the cancel button
// and the messenger exist.
void CChatListPanel::UpdateSearchResults() {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  DuiLib::CEditUI* box = SearchEdit();
  if (!box || !m_pCancelSearch || !messenger) return;
  // Cleared before anything calls ShowNoResult, which would otherwise still report the hidden
  // matches of the previous text. BuildSearchRows fills the set again.
  m_hiddenIds.clear();
  const Vrel::CStringW text(box->GetText().GetData());
  const bool changed = text.Compare(m_searchText) != 0;
  // The remembered text keeps its outer spaces; only m_hasSearchText goes by the trimmed copy.
  m_searchText = text;
  Vrel::CStringW trimmed = text;
  trimmed.Trim();
  m_hasSearchText = !trimmed.IsEmpty();
  RemoveLoadingRow();
  ResetSearchRowHover();

  int count = 0;
  if (!m_hasSearchText) {
    // Rows are dropped and the refresh is sent only when the box has just become truly empty. A
    // box holding nothing but spaces also leaves search mode, yet keeps its rows.
    if (changed && text.IsEmpty()) {
      ShowNoResult(false);
      if (DuiLib::CListUI* list = SearchList()) list->RemoveAll();
      SendHub<kNotifyChatListRefresh>(0, 0);
    }
    m_pCancelSearch->SetVisible(false);
    box->SetTextPadding(kSearchBoxInsetEmpty);
    StopServerSearchTimer();
    ShowSearchMode(false);
  } else {
    m_pCancelSearch->SetVisible(true);
    box->SetTextPadding(kSearchBoxInsetWithText);
    const bool longEnough = m_searchText.GetLength() >= messenger->GetMinSearchKeyLength();
    // A key long enough for the server waits for the timer. For a shorter one the last server
    // store is forgotten, so RefreshSearchAfterChange does not take it for an answer.
    if (longEnough) StartServerSearchTimer();
    else m_pServerResult = nullptr;
    std::vector<Vrel::CStringW> ids;
    if (IPTUISearchManager* search = GetPTUISearchManager())
      search->GetBuddySearchResult(m_searchRequestId, m_searchText, ids, true, 0, true);
    m_resultIds.clear();
    // The end position is only an insertion hint; an id that is already present is not added
    // again.
    for (Vrel::CStringW& id : ids) m_resultIds.insert(m_resultIds.end(), std::move(id));
    count = BuildSearchRows();
    // While the server's answer is pending, an empty local result is not yet final, so the loading
    // row is shown instead of the no-result text. OnServerSearchResult settles it. With a short
    // key the local count is the final one and is announced at once.
    if (longEnough) {
      if (m_pNoResultPanel) m_pNoResultPanel->SetVisible(false);
      RemoveLoadingRow();
      if (VisibleSearchRowCount() == 0) ShowLoadingRow();
    } else {
      ShowNoResult(count == 0);
      if (m_pSearchListArea) m_pSearchListArea->SetVisible(count > 0);
      AnnounceResultCount(count);
    }
  }
  m_searchResultCount = count;
  ShowSearchMode(m_hasSearchText);
  ResetSearchRowHover();
  if (DuiLib::CListUI* list = SearchList()) {
    // Rows are reused for other sessions, so the old selection is dropped before the first result
    // is selected.
    list->SelectItem(-1, false, false, false);
    if (count > 0) SelectFirstSearchRow();
  }
  if (m_pPaintManager) {
    // Killing the timer before setting it restarts the full wait, so new results are treated like
    // rows that have just been scrolled into view.
    m_pPaintManager->KillTimer(this, kScrollStopTimerId);
    m_pPaintManager->SetTimer(this, kScrollStopTimerId, kScrollStopMs);
  }
}

// Each call begins the wait anew, so a run of changes leads to one server request after the last
// of them. The flag holds whether the paint manager really set the timer.
void CChatListPanel::StartServerSearchTimer() {
  StopServerSearchTimer();
  if (m_pPaintManager)
    m_serverSearchTimerOn = m_pPaintManager->SetTimer(this, kServerSearchTimerId, kServerSearchMs);
  ShowNoResult(false);
}

void CChatListPanel::StopServerSearchTimer() {
  if (m_pPaintManager) m_pPaintManager->KillTimer(this, kServerSearchTimerId);
  m_serverSearchTimerOn = false;
}

void CChatListPanel::OnServerSearchTimer() {
  // A paint manager timer keeps firing until it is killed, so it is stopped first to send a single
  // request per start.
  StopServerSearchTimer();
  // The text is read when the timer fires, so the request carries what the box holds now and not
  // what started the wait.
  const Vrel::CStringW text = TrimmedSearchText();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (IsVisible() && !text.IsEmpty() && messenger) messenger->SearchBuddyByKey(text);
}

void CChatListPanel::OnServerSearchResult(int error, const tagStringQuad* record) {
  const Vrel::CStringW text = TrimmedSearchText();
  const Vrel::CStringW boxText =
      m_pSearchBox ? Vrel::CStringW(m_pSearchBox->GetText().GetData()) : Vrel::CStringW();
  // An answer is current only if the record's third string equals the box's text, ignoring case.
  // An answer for "ann" that arrives once the box reads "anna" adds no rows.
  const bool keywordMatches = record && SearchSameId(boxText, record->third.GetString());
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  // False if an area is missing, or if the session list is visible while the search list is not.
  // An answer arriving after search mode has ended is therefore not merged.
  const bool listsAgree = m_pSessionListArea && m_pSearchListArea &&
                          (!m_pSessionListArea->IsVisible() || m_pSearchListArea->IsVisible());
  if (IsVisible() && listsAgree && SearchList() && !text.IsEmpty() && record && error == 0 &&
      messenger) {
    // The store is kept even when the keyword is outdated; RefreshSearchAfterChange compares its
    // keyword with the current text before relying on it.
    m_pServerResult = messenger->GetSecondBuddyStore();
    ns_kavo_messager::IMessengerBuddy* self = messenger->GetMyself();
    IPTUIChatManager* chat = GetPTUIChatManager();
    if (m_pServerResult && keywordMatches && self && chat) {
      const Vrel::CStringW selfJid = self->GetJid() ? self->GetJid() : u"";
      bool adding = false;
      for (int i = 0, n = m_pServerResult->GetCount(); i < n; ++i) {
        ns_kavo_messager::IMessengerBuddy* buddy = m_pServerResult->GetAt(i);
        const WCHAR* jid = buddy ? buddy->GetJid() : nullptr;
        if (!jid || !*jid || SearchSameId(selfJid, jid)) continue;
        // The insert runs first for each contact, so all found ids enter the set. A rebuild
        // follows if one of them was new, or if the profile chat option is on.
        if (m_resultIds.insert(Vrel::CStringW(jid)).second || chat->GetProfileChatOption())
          adding = true;
      }
      if (adding) {
        // The rebuild refills the rows in place and the selected session may move to another
        // index, so it is remembered by id and looked up afterwards.
        const Vrel::CStringW selected = GetSelectedSearchId();
        BuildSearchRows();
        if (!selected.IsEmpty()) SelectSearchRowById(selected);
        else SelectFirstSearchRow();
      }
    }
  }
  // This part also runs for failed and outdated answers, so an error still removes the loading row
  // and, with no visible rows, shows the no-result text.
  const int shown = VisibleSearchRowCount();
  ShowNoResult(shown < 1);
  if (keywordMatches) AnnounceResultCount(shown);
  RemoveLoadingRow();
}

// If the server has already answered for this text, or the key is too short for it, the search is
// rerun at once. Otherwise the request waits for the timer.
void CChatListPanel::RefreshSearchAfterChange() {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  const WCHAR* keyword = m_pServerResult ? m_pServerResult->GetKeyword() : nullptr;
  const bool answered = keyword && SearchSameId(m_searchText, keyword);
  if (!answered && messenger && m_searchText.GetLength() >= messenger->GetMinSearchKeyLength())
    StartServerSearchTimer();
  else RerunSearch(m_searchText);
}

void CChatListPanel::RerunSearch(const Vrel::CStringW& text) {
  // The set is replaced, not extended, so ids that no longer match disappear. With empty text it
  // stays empty, and the rebuild then hides the rows.
  m_resultIds.clear();
  if (!text.IsEmpty()) {
    if (ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger())
      messenger->SearchBuddyByKey(text);
    std::vector<Vrel::CStringW> ids;
    if (IPTUISearchManager* search = GetPTUISearchManager())
      search->SearchSessionsLocal(text, ids, true, 0);
    m_resultIds.insert(ids.begin(), ids.end());
  }
  BuildSearchRows();
}

// ---- result rows -------------------------------------------------------------------------

int CChatListPanel::SearchRowKind(const Vrel::CStringW& id) const {
  // The first test that holds decides the kind, so the order matters: the user's own id is caught
  // before the group and channel tests, and an id that passes none of them is a buddy.
  ISessionService* sessions = GetSessionService();
  if (!sessions) return CChatListItem::kKindBuddy;
  if (SearchSameId(sessions->GetMyJid(), id)) return CChatListItem::kKindSelf;
  if (sessions->IsGroupChat(id)) return CChatListItem::kKindGroup;
  if (sessions->IsChannelSession(id)) return CChatListItem::kKindChannel;
  if (sessions->IsRoomBuddy(id)) return CChatListItem::kKindRoom;
  if (sessions->IsBuddyKindEight(id)) return CChatListItem::kKindDirectory;
  if (sessions->IsContactRequestSession(id)) return CChatListItem::kKindSystemNotification;
  return CChatListItem::kKindBuddy;
}

// Turns m_resultIds into rows and returns how many were placed. Existing rows are refilled from
// index 0, new ones are created only when these run out, and surplus ones are hidden. Without a
// controller, list or session service it returns 0 and leaves the counters as they were.
int CChatListPanel::BuildSearchRows() {
  DuiLib::CListUI* list = SearchList();
  ISessionService* sessions = GetSessionService();
  if (!GetController() || !list || !sessions) return 0;
  m_buddyResults = 0;
  m_groupResults = 0;
  m_plainResults = 0;
  m_channelResults = 0;
  ns_kavo_messager::IdList shown;
  // The rows follow the ids and the order the search backend returns, not the order of the set.
  // Without a backend the list comes out empty.
  if (IPTSearchMgr* backend = GetPTSearchMgr()) {
    ns_kavo_messager::IdList ids;
    ids.reserve(m_resultIds.size());
    for (const Vrel::CStringW& id : m_resultIds) ids.emplace_back(id.View());
    backend->ProcessSearchResult(ids, shown);
  }
  // Only an id of the contact requests' length can be theirs: the test stays cheap for a
  // long list.
  const size_t requestLength = std::u16string_view(kSearchContactRequestId).size();
  auto request = std::find_if(shown.begin(), shown.end(), [&](const std::u16string& id) {
    return id.size() == requestLength && sessions->IsContactRequestSession(id.c_str());
  });
  if (request != shown.end()) {
    shown.erase(request);
    // The entry is erased first, so the size no longer counts it. If fewer ids than
    // kContactRequestPlace remain, the minimum puts the entry at the end instead of past it.
    shown.insert(
        shown.begin() + static_cast<std::ptrdiff_t>(std::min(kContactRequestPlace, shown.size())),
        kSearchContactRequestId);
  }

  m_pSearchList->SetVisible(true);
  CChatSessionService* service = SearchSessionService();
  int placed = 0;
  for (const std::u16string& each : shown) {
    // The limit counts rows placed, so ids skipped below do not use it up.
    if (placed >= kMaxSearchRows) break;
    const Vrel::CStringW id(each.c_str());
    if (sessions->IsExcludedBuddy(id)) continue;
    if (sessions->IsBuddyHiddenFromChat(id)) {
      // Hidden matches get no row but are remembered, so that HasHiddenOnlyResults can tell them
      // from no match at all.
      m_hiddenIds.insert(id);
      continue;
    }
    if (service && (service->IsBuddyDisabled(id) || service->IsBuddyDeactivated(id))) {
      // A disabled or deactivated buddy is left out only if it has a session whose stamp is 0;
      // with no session at all it is still listed.
      ns_kavo_messager::IMessengerSession* session = sessions->GetSession(id, 0);
      if (session && session->GetSessionStamp() == 0) continue;
    }
    const int kind = SearchRowKind(id);
    CChatListItem* row = SearchRowAt(placed);
    if (row) {
      row->Reset();
    } else {
      row = CreateRow(kind);
      if (!list->Add(row)) continue;
    }
    FillSearchRow(row, id, kind);
    // Advanced only after a row is filled, so the placed rows stay next to each other from index 0
    // whatever was skipped.
    ++placed;
    if (sessions->IsBuddy(id)) ++m_buddyResults;
    // A channel counts as group and channel, a group as group and plain, anything else as plain.
    // Three buddies, two groups and one channel give 3 group, 5 plain and 1 channel results, so
    // plain and channel add up to the rows placed.
    if (kind == CChatListItem::kKindGroup || kind == CChatListItem::kKindChannel) {
      ++m_groupResults;
      if (kind == CChatListItem::kKindChannel) ++m_channelResults;
      else ++m_plainResults;
    } else {
      ++m_plainResults;
    }
  }
  // The position text needs the final total, hence a second pass: the first of three rows gets 1
  // for %1 and 3 for %2.
  for (int i = 0; i < placed; ++i) {
    Vrel::CStringW suffix = module_res::Text(chat_res::kStringAccPositionOf);
    Vrel::CStringW position;
    Vrel::CStringW total;
    position.Format(u"%d", i + 1);
    total.Format(u"%d", placed);
    suffix.Replace(u"%1", position.GetString());
    suffix.Replace(u"%2", total.GetString());
    if (CChatListItem* row = SearchRowAt(i)) row->SetAccSuffix(suffix);
  }
  // Surplus rows are hidden, not removed, so that a later search can reuse them. Going from 5
  // results to 2 hides rows 2 to 4 while the list's count stays 5.
  for (int i = placed, n = list->GetCount(); i < n; ++i)
    if (CChatListItem* row = SearchRowAt(i)) row->SetVisible(false);
  return placed;
}

void CChatListPanel::FillSearchRow(CChatListItem* row, const Vrel::CStringW& id, int kind) {
  if (!row) return;
  ISessionService* sessions = GetSessionService();
  row->SetLandscape(m_landscape);
  row->SetKind(kind);
  ApplyRowMetrics(row);
  Vrel::CStringW name;
  if (kind == CChatListItem::kKindSystemNotification) {
    // The notification row carries no session id, so GetSelectedSearchId returns an empty string
    // for it and OnServerSearchResult then selects the first row instead.
    row->SetSessionId(u"");
    row->SetTitle(module_res::Text(chat_res::kStringRowSystemNotifications));
  } else {
    row->SetSessionId(id);
    row->LoadName(name);
  }
  // A row still without a name has its buddy's data requested; UpdateSearchRowName can fill in the
  // name later without rebuilding the list.
  if (row->GetDisplayName().IsEmpty() && kind != CChatListItem::kKindSystemNotification)
    if (ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger())
      messenger->RefreshBuddyInfo(id, 1);
  row->SetPublicSign(sessions && sessions->HasPublicSign(id));
  row->SetSearchResultRow(true);
  row->SetDisplayFlag(m_displayFlag);
  row->SetTheme(m_theme);
  row->UpdateBkColor();
  row->UpdateBackground();
  row->RefreshAll();
  row->SetEventSink(GetEventHandler());
  // Needed for reused rows, which an earlier and shorter result may have hidden.
  row->SetVisible(true);
}

// Only the first row with this id is updated, and only while the results are shown. An empty
// screen name leaves the title alone.
void CChatListPanel::UpdateSearchRowName(const WCHAR* id) {
  if (!IsSearchListShown() || !id || !*id) return;
  DuiLib::CListUI* list = SearchList();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!list || !messenger) return;
  for (int i = 0, n = list->GetCount(); i < n; ++i) {
    CChatListItem* row = SearchRowAt(i);
    if (!row || !SearchSameId(row->GetSessionId(), id)) continue;
    ns_kavo_messager::IMessengerBuddy* buddy = messenger->GetBuddyWithJid(id, 0, 0);
    const WCHAR* screenName = buddy ? buddy->GetScreenName() : nullptr;
    if (screenName && *screenName) row->SetTitle(screenName);
    row->UpdateName();
    if (row->GetDisplayName().IsEmpty()) {
      // If the name is still missing, the rows are rebuilt after a delay. A timer already running
      // is left alone, so one rebuild serves several such rows.
      if (!m_searchNamesTimer.IsRunning()) m_searchNamesTimer.Start(kSearchNamesMs, this, false);
    } else {
      row->UpdateAvatar();
      row->UpdateAvailableAlertBell();
    }
    return;
  }
}

// The list's own count will not do here, since it includes the rows BuildSearchRows has hidden for
// reuse.
int CChatListPanel::VisibleSearchRowCount() const {
  DuiLib::CListUI* list = SearchList();
  int count = 0;
  for (int i = 0, n = list ? list->GetCount() : 0; i < n; ++i)
    if (CChatListItem* row = SearchRowAt(i); row && row->IsVisible()) ++count;
  return count;
}

void CChatListPanel::ResetSearchRowHover() {
  DuiLib::CListUI* list = SearchList();
  for (int i = 0, n = list ? list->GetCount() : 0; i < n; ++i) {
    CChatListItem* row = SearchRowAt(i);
    // Hover is taken back only from visible rows of the kinds that can have it; a system
    // notification row is left as it is.
    if (row && row->IsVisible() && SearchKindHovers(row->GetKind()) && row->IsRowHovered())
      row->HoverItem(false);
  }
}

// ---- selection among the results ---------------------------------------------------------

void CChatListPanel::SelectSearchRow(CChatListItem* row) {
  auto* list =
      m_pSearchList ? static_cast<CListUIEx*>(m_pSearchList->GetInterface(u"ListEx")) : nullptr;
  if (!row || !list || !row->IsSearchResultRow()) return;
  const int index = list->GetItemIndex(row);
  // A negative index means the row does not belong to this list, and the selection then stays
  // unchanged.
  if (index >= 0) list->SelectItemEx(index, false, false, false, false);
}

void CChatListPanel::SelectSearchRowById(const WCHAR* id) {
  auto* list =
      m_pSearchList ? static_cast<CListUIEx*>(m_pSearchList->GetInterface(u"ListEx")) : nullptr;
  if (!list) return;
  ResetSearchRowHover();
  // Cleared before the lookup, so an id without a row leaves nothing selected.
  list->SelectItem(-1, false, false, false);
  for (int i = 0, n = list->GetCount(); i < n; ++i) {
    CChatListItem* row = SearchRowAt(i);
    if (row && SearchSameId(row->GetSessionId(), id)) {
      list->SelectItemEx(i, false, false, true, true);
      return;
    }
  }
}

void CChatListPanel::SelectFirstSearchRow() {
  DuiLib::CListUI* list = SearchList();
  if (!list) return;
  // Row 0 may already be the current one yet show another session by now, so the selection is
  // dropped and made again.
  list->SelectItem(-1, false, false, false);
  list->SelectItem(0, false, false, true);
}

Vrel::CStringW CChatListPanel::GetSelectedSearchId() const {
  DuiLib::CListUI* list = SearchList();
  // With no selection the index is -1, which yields no row and so an empty id.
  CChatListItem* row = list ? SearchRowAt(list->GetCurSel()) : nullptr;
  return row ? row->GetSessionId() : Vrel::CStringW();
}

// ---- no result, the count, loading and the search mode -----------------------------------

bool CChatListPanel::HasHiddenOnlyResults() const {
  // True when matches were hidden and no buddy row was placed. Groups may still be listed: two
  // hidden ids, no buddy and three groups give true.
  return !m_hiddenIds.empty() && !m_searchText.IsEmpty() && m_buddyResults == 0;
}

void CChatListPanel::ShowNoResult(bool show) {
  if (!m_pNoResultPanel || !m_pNoResultLabel || !m_pNoResultLine) return;
  // The no-result text and the loading row exclude each other.
  if (show) RemoveLoadingRow();
  m_pNoResultLabel->SetText(module_res::Text(chat_res::kStringChatListNoResult));
  m_pNoResultLine->SetVisible(false);
  m_pNoResultPanel->SetVisible(show);
  // This overrides the argument: even with show false the panel appears when only hidden matches
  // or groups were found. The line is shown only if group or channel rows follow. The defaults are
  // set first, so an earlier hidden-results text does not linger.
  if (HasHiddenOnlyResults()) {
    m_pNoResultPanel->SetVisible(true);
    m_pNoResultLabel->SetText(module_res::Text(chat_res::kStringSearchHiddenResults));
    m_pNoResultLine->SetVisible(m_groupResults > 0);
  }
}

void CChatListPanel::AnnounceResultCount(int count) {
  Vrel::CStringW text;
  if (count == 0) text = module_res::Text(chat_res::kStringSearchNoResults);
  else if (count == 1) text = module_res::Text(chat_res::kStringSearchOneResult);
  else text = module_res::Formatted(chat_res::kStringSearchResultCount, count);
  // The hidden-results sentence follows the count on a new line, matching what ShowNoResult puts
  // on screen.
  if (HasHiddenOnlyResults()) {
    text += u"\n";
    text += module_res::Text(chat_res::kStringSearchHiddenResults);
  }
  NotifyAccText(text.GetString());
}

void CChatListPanel::ShowLoadingRow() {
  if (!m_pLoadingHolder) return;
  const int height = m_landscape ? kSearchLoadingLandscape : kSearchLoadingPortrait;
  if (!m_pLoadingRow) {
    auto* callback = dynamic_cast<DuiLib::IDialogBuilderCallback*>(GetController());
    m_pLoadingRow = new CMsgLoadingItem(m_pPaintManager, callback);
    auto* holder = static_cast<DuiLib::CContainerUI*>(m_pLoadingHolder->GetInterface(u"Container"));
    if (!holder || !holder->Add(m_pLoadingRow)) {
      // A row the holder did not take still belongs to the panel and has to be deleted here. After
      // a successful Add the holder owns it.
      delete m_pLoadingRow;
      m_pLoadingRow = nullptr;
      return;
    }
  }
  // The height is applied on each call, not just on creation, so a row that is still in place
  // follows a change between landscape and portrait.
  m_pLoadingHolder->SetFixedHeight(height);
  m_pLoadingRow->SetLoadingState(false, true, height);
  m_pLoadingRow->SetVisible(true);
  m_pLoadingHolder->SetVisible(true);
}

void CChatListPanel::RemoveLoadingRow() {
  if (!m_pLoadingHolder) return;
  if (m_pLoadingRow) {
    auto* holder = static_cast<DuiLib::CContainerUI*>(m_pLoadingHolder->GetInterface(u"Container"));
    if (holder) holder->Remove(m_pLoadingRow);
    // By DuiLib's default, Remove destroys the child, so the pointer is only cleared, never
    // deleted here. The next ShowLoadingRow creates a new row.
    m_pLoadingRow = nullptr;
  }
  m_pLoadingHolder->SetVisible(false);
}

bool CChatListPanel::IsLoadingShown() const {
  return m_pLoadingHolder && m_pLoadingHolder->IsVisible();
}

void CChatListPanel::ShowSearchMode(bool on) {
  // All four areas must be bound before the mode can change, though only the session and search
  // list areas are switched.
  if (!m_pSessionListArea || !m_pSearchListArea || !m_pAllArea || !m_pSearchPanel) return;
  CYLWndContainer* windows = CYLWndContainer::GetInstance();
  if (!on) {
    m_pSessionListArea->SetVisible(true);
    m_pSearchListArea->SetVisible(false);
    // UpdateWindow paints pending changes at once, so this happens before the page controller
    // updates its tips.
    if (m_pPaintManager && m_pPaintManager->GetPaintWindow())
      UpdateWindow(m_pPaintManager->GetPaintWindow());
    auto* controller = dynamic_cast<CChatListController*>(GetController());
    auto* pages = controller ? dynamic_cast<CChatPageController*>(controller->GetOwner()) : nullptr;
    if (pages) {
      pages->UpdateFirstUseTip();
      pages->UpdateCategoryTip();
    }
    return;
  }
  // Entering search mode swaps the two areas and closes open tooltips; it does not fill the list
  // or touch the box's text.
  m_pSessionListArea->SetVisible(false);
  m_pSearchListArea->SetVisible(true);
  if (windows->IsTooltipWithCloseVisible()) windows->CloseTooltipWithClose();
  if (windows->IsSecondTooltipWithCloseVisible()) windows->DestroySecondTooltipWithClose();
}

// An empty string stands for an index without a row, for a hidden row kept for reuse, and for the
// system notification row, which has no session id.
std::u16string CChatListPanel::Facts::GetSearchRowSessionId(int index) const {
  CChatListItem* row = m_panel.SearchRowAt(index);
  return row && row->IsVisible() ? std::u16string(row->GetSessionId().View()) : std::u16string();
}
