/*
 * Turns ids into pages of the chat tab: a controller id picks the child class to make, and a
 * session id picks its open page through hashed tables. Opening a session goes from the list row
 * to the page entry, with a free page id, a child controller and its view in the panel made when
 * they are missing. m_pages owns the entries, while the two session tables and the id map must
 * change along with it. Closing takes the view out of the panel first, then the entry, then the
 * child. Hub notifications and a one-shot timer drive the first-use tip and dropped-file handling.
 */
#include "chat/list/ChatPageController.h"

#include <algorithm>
#include <new>

#include "chat/ChatUIManager.h"
#include "chat/input/TextEditStyleLayoutUI.h"
#include "chat/list/ChatAllFilesController.h"
#include "chat/list/ChatGlobalDirectoryController.h"
#include "chat/list/ChatKavoRoomController.h"
#include "chat/list/ChatListController.h"
#include "chat/list/ChatListItem.h"
#include "chat/list/ChatListPanel.h"
#include "chat/list/ChatStarredMsgController.h"
#include "chat/list/ChatSystemNotificationController.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/ISessionHost.h"
#include "chat/services/IPTUIChatDataManager.h"
#include "chat/services/ISessionService.h"
#include "duilib/UIlib.h"
#include "host/IKavoMessenger.h"
#include "mainframe/MainFrameDataModel.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/ShellLaunch.h"
#include "module/YLWndContainer.h"
#include "vadorar/AppPropData.h"
#include "win32/Win32.h"

namespace {

// The chat manager's name for the new chat; the page tables keep that page under the empty id, so
// GetCurrentSessionHost translates between the two.
const WCHAR kPagesNewChatId[] = u"special_session_new_chat";
const WCHAR kPagesContactRequestId[] = u"ContactRequestSessionID";
// Section and key of the stored tip flag: OnViewDestroyed writes it and OnFirstUseTipTimer reads
// it back.
const WCHAR kPagesTipSection[] = u"KavoChat";
const WCHAR kPagesTipKey[] = u"first_time_user_closed_tooltip";

// A mail draft's address, its scheme in any case.
bool IsMailLink(const Vrel::CStringW& text) {
  // Seven characters. The length is tested first because the view below takes seven characters
  // without looking at the end of the text; a shorter text such as "mail" is refused before the
  // view is made.
  constexpr std::u16string_view kScheme = u"mailto:";
  return static_cast<size_t>(text.GetLength()) >= kScheme.size() &&
         DuiLib::CompareNoCase(std::u16string_view(text.GetString(), kScheme.size()), kScheme) == 0;
}

// A null class name matches nothing, and letter case is ignored.
bool IsChatPageClass(LPCTSTR pstrClass, const WCHAR* name) {
  return pstrClass && DuiLib::CompareNoCase(pstrClass, name) == 0;
}

// Both ends belong to the range: 13 and 10013 are message pages, 12 is the chat list and 10014 the
// starred page.
bool IsMessagePageId(UINT id) {
  return id >= CChatPageController::kFirstMessagePageId &&
         id <= CChatPageController::kLastMessagePageId;
}

}  // namespace

CChatPageController::CChatPageController(CPTUIControllerBase* owner)
    : CPTUIPageController(owner, kControllerId) {
  // The hub is handed a plain pointer to this object, so these registrations have to end in the
  // destructor.
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  hub->AddHandler(kNotifyMainFrameWideLayout, this);
  hub->AddHandler(kNotifyMainFramePageChanged, this);
  hub->AddHandler(kNotifyStarredMessagesChanged, this);
  hub->AddHandler(kNotifyTooltipWithCloseClosed, this);
}

// The page entries go before the children: an entry only points at its controller.
CChatPageController::~CChatPageController() {
  CNotificationCenter::GetInstance()->RemoveHandler(this);
  // This frees the entries that m_pageBySession points at, so that table holds dead pointers until
  // the next line empties it; no look-up may come between the two.
  m_pages.clear();
  m_pageBySession.clear();
  m_pageIds.clear();
  m_pageIdBySession.clear();
}

// An existing child is answered whatever its id, so a repeated call makes no second controller.
// The class follows from the id's range alone; 10017 and 10018 lie between the ranges and give
// null. A new child joins the child list before it is returned, and from then on
// DestroyChildController can remove it.
CPTUIControllerBase* CChatPageController::GetOrCreateChildController(UINT controllerId) {
  if (CPTUIControllerBase* child = FindChildController(controllerId)) return child;
  CPTUIControllerBase* made = nullptr;
  if (controllerId == kChatListId) {
    made = new CChatListController(this);
  } else if (IsMessagePageId(controllerId)) {
    made = new CChatMsgController(this, controllerId);
  } else if (controllerId == kStarredPageId) {
    made = new CChatStarredMsgController(this);
  } else if (controllerId >= kFirstRoomPageId && controllerId <= kLastRoomPageId) {
    made = new CChatKavoRoomController(this, controllerId);
  } else if (controllerId >= kFirstDirectoryPageId && controllerId <= kLastDirectoryPageId) {
    made = new CChatGlobalDirectoryController(this, controllerId);
  } else if (controllerId == kSystemNotificationPageId) {
    made = new CChatSystemNotificationController(this);
  } else if (controllerId == kAllFilesPageId) {
    made = new CChatAllFilesController(this);
  }
  if (!made) return nullptr;
  AddChildController(made);
  return made;
}

CChatListController* CChatPageController::GetChatList() {
  // Answers null until the list has been made, since this looks it up without making it. The
  // unchecked cast holds because the factory makes just this class for id 12 and AllocatePageId
  // hands out no id below 13.
  return static_cast<CChatListController*>(FindChildController(kChatListId));
}

CPTUIViewBase* CChatPageController::CreateView(DuiLib::CPaintManagerUI* pManager) {
  // Once a manager is kept, the argument is ignored until OnViewDestroyed clears the kept one.
  if (!m_pPaintManager) m_pPaintManager = pManager;
  return CPTUIPageController::CreateView(m_pPaintManager);
}

CChatPagePanel* CChatPageController::MakePanel(DuiLib::CPaintManagerUI* pManager) {
  // A failed allocation gives null here instead of an exception.
  return new (std::nothrow) CChatPagePanel(pManager, this);
}

DuiLib::CControlUI* CChatPageController::CreateControlEx(LPCTSTR pstrClass,
                                                         DuiLib::CPaintManagerUI* pManager) {
  if (IsChatPageClass(pstrClass, u"TextEditStyleLayout"))
    return new (std::nothrow) CTextEditStyleLayoutUI;
  if (IsChatPageClass(pstrClass, u"ChatPanelList")) {
    // The list's view is made on the kept manager, not on the one passed in, so that it shares the
    // panel's. The dynamic_cast crosses from the view interface to the control the layout needs,
    // and gives null when the view is no control.
    if (!m_pPaintManager) return nullptr;
    CPTUIControllerBase* list = GetOrCreateChildController(kChatListId);
    return list ? dynamic_cast<DuiLib::CControlUI*>(list->CreateView(m_pPaintManager)) : nullptr;
  }
  return CPTUIPageController::CreateControlEx(pstrClass, pManager);
}

void CChatPageController::OnUIEvent(int code, WPARAM value1, LPARAM value2, LRESULT* result) {
  // Event 1 clears the page tables and m_pPanel before the base class handles it; event 0 goes
  // through the base class first and is then finished below, provided there is a panel.
  if (code == 1) OnViewDestroyed();
  CPTUIPageController::OnUIEvent(code, value1, value2, result);
  if (code != 0 || !m_pPanel) return;
  m_pPanel->InitControls();
  CMainFrameDataModel* frame = GetMainFrameDataModel();
  // Without a frame model the panel gets the arrangement that is not landscape.
  m_pPanel->SetLandscapeMode(frame && frame->IsLandscapeMode() != 0);
  m_tipTimer.Start(kFirstUseTipMs, this, false);
}

// The page views go with the panel's tree; their controllers stay children until their
// pages close.
void CChatPageController::OnViewDestroyed() {
  // All four tables go together: entries hold raw pointers to views that vanish with the panel,
  // and a page id left behind would make GetSessionPage believe the session still has a page.
  m_pages.clear();
  m_pageBySession.clear();
  m_pageIds.clear();
  m_pageIdBySession.clear();
  m_pPanel = nullptr;
  // The manager belongs to the window whose tree held the panel and may go with it; the
  // next panel lives on the manager its CreateView brings.
  m_pPaintManager = nullptr;
  if (Vrel::IKavoAppPropData* props = Vrel::GetKavoAppPropData())
    props->SetIntProperty(kPagesTipKey, m_tipClosed, kPagesTipSection);
}

void CChatPageController::OnAsyncShellExecute(const DuiLib::CDuiString& type,
                                              const Vrel::CStringW* text, int kind) {
  if (!GetSessionService() || type != u"asyncop_shellexecute" || !text) return;
  // Without a paint manager the request still runs, with no owner window.
  RunShellRequest(m_pPaintManager ? m_pPaintManager->GetPaintWindow() : nullptr, *text, kind);
}

void CChatPageController::RunShellRequest(HWND owner, const Vrel::CStringW& text, int kind) {
  switch (kind) {
    case 0:
      OpenWithShell(kShellOpenFile, owner, nullptr, text.GetString(), nullptr, nullptr,
                    SW_SHOWNORMAL);
      break;
    case 1: {
      // The text is one path: quoted whole, its blanks and anything that reads like a switch
      // stay inside the one argument. A quote of its own could end that argument early, and
      // no path holds one.
      if (text.Find(u'"') >= 0) return;
      // The format puts one quote at each end: C:\My Files\a.txt becomes "C:\My Files\a.txt", a
      // single argument in spite of the blank.
      Vrel::CStringW parameters;
      parameters.Format(u"\"%s\"", text.GetString());
      OpenWithShell(kShellOpenProgramWithFile, owner, u"open", u"Explorer.exe",
                    parameters.GetString(), nullptr, SW_SHOWDEFAULT);
      break;
    }
    case 2:
      // A link opens when it is a web address ("http:" or "https:", the shell's check) or a
      // mail draft ("mailto:"); nothing else does.
      if (IsMailLink(text))
        OpenWithShell(kShellOpenMailLink, owner, nullptr, text.GetString(), nullptr, nullptr,
                      SW_SHOWNORMAL);
      else
        OpenWithShell(kShellOpenWebLink, owner, nullptr, text.GetString(), nullptr, nullptr,
                      SW_SHOWNORMAL);
      break;
    default: break;
  }
}

// ---- session pages ----

UINT CChatPageController::FindPageId(const WCHAR* sessionId) const {
  // Null means no session, whereas the empty string is a real key: the new-chat page is stored
  // under it.
  if (!sessionId) return 0;
  auto it = m_pageIdBySession.find(std::u16string_view(sessionId));
  return it == m_pageIdBySession.end() ? 0 : it->second;
}

// The pointer belongs to m_pages and dies with EraseEntry or a clearing of the tables, so callers
// must not keep it across a close.
CChatPageController::PageEntry* CChatPageController::FindSessionPage(const WCHAR* sessionId) {
  if (!sessionId) return nullptr;
  auto it = m_pageBySession.find(std::u16string_view(sessionId));
  return it == m_pageBySession.end() ? nullptr : it->second;
}

// Answers the lowest free id of the range that fits the session, or 0 when the range is full. It
// reserves nothing: the id stays free until MapPageId records it.
UINT CChatPageController::AllocatePageId(const WCHAR* sessionId) const {
  ISessionService* service = GetSessionService();
  // A meeting room's chat gets the room page; a directory contact's the directory page.
  const bool room = service && service->IsRoomBuddy(sessionId);
  // The directory question is asked only when the session is no room, so a session that answers to
  // both gets a room page. Without the service it falls to the message range.
  const bool directory = !room && service && service->IsBuddyKindEight(sessionId);
  const UINT first = room        ? kFirstRoomPageId
                     : directory ? kFirstDirectoryPageId
                                 : kFirstMessagePageId;
  const UINT last = room ? kLastRoomPageId : directory ? kLastDirectoryPageId : kLastMessagePageId;
  UINT id = first;
  // The map is ordered, so the walk goes on while the ids follow each other without a gap. With
  // 13, 14 and 16 taken, id moves to 14, then 15, and stops at 16, giving 15. With 13 to 10013 all
  // taken it ends at 10014, past the last id, and the answer is 0.
  for (auto it = m_pageIds.lower_bound(first); it != m_pageIds.end() && it->first == id; ++it) ++id;
  return id <= last ? id : 0;
}

// A session's look-up answers the highest page id it holds, as a walk in id order keeping
// the last match would.
void CChatPageController::MapPageId(UINT pageId, const Vrel::CStringW& sessionId) {
  // A page id that is already mapped keeps its session; it has to be unmapped before it can be
  // given to another.
  if (!m_pageIds.emplace(pageId, sessionId).second) return;
  // A session new to the table starts at 0, below every page id, so the maximum takes the new id.
  UINT& best = m_pageIdBySession[sessionId];
  best = std::max(best, pageId);
}

// Keeps the session's look-up true after one of its ids goes. If a session holds 13 and 20, its
// look-up says 20: unmapping 13 changes nothing there, while unmapping 20 lets 13 take over.
void CChatPageController::UnmapPageId(UINT pageId) {
  auto it = m_pageIds.find(pageId);
  if (it == m_pageIds.end()) return;
  // A copy, because the erase below destroys the string in the map while the id is still needed.
  const Vrel::CStringW sessionId = it->second;
  m_pageIds.erase(it);
  auto mapped = m_pageIdBySession.find(sessionId);
  if (mapped == m_pageIdBySession.end() || mapped->second != pageId) return;
  m_pageIdBySession.erase(mapped);
  // Walked from the highest id down, so the first match is the highest one left, the same rule
  // MapPageId keeps.
  for (auto rest = m_pageIds.rbegin(); rest != m_pageIds.rend(); ++rest) {
    if (rest->second == sessionId) {
      m_pageIdBySession[sessionId] = rest->first;
      break;
    }
  }
}

void CChatPageController::AddEntry(std::unique_ptr<PageEntry> entry) {
  // The raw pointer is taken before the entry is moved away, and it stays valid when the vector
  // grows because the vector holds pointers, not entries. The emplace does not replace: if the
  // session already has an entry, the earlier one stays the answer.
  m_pageBySession.emplace(entry->sessionId, entry.get());
  m_pages.push_back(std::move(entry));
}

void CChatPageController::EraseEntry(PageEntry* entry) {
  // Copied because erasing from m_pages frees the entry together with its id string. After that,
  // the entry pointer serves just for comparing addresses.
  const Vrel::CStringW sessionId = entry->sessionId;
  auto it =
      std::find_if(m_pages.begin(), m_pages.end(),
                   [&](const std::unique_ptr<PageEntry>& each) { return each.get() == entry; });
  if (it == m_pages.end()) return;
  m_pages.erase(it);
  auto mapped = m_pageBySession.find(sessionId);
  // When the look-up names another entry of the same session, it is still right and stays.
  if (mapped == m_pageBySession.end() || mapped->second != entry) return;
  m_pageBySession.erase(mapped);
  // The oldest remaining entry of the session takes over the look-up, as m_pages is in the order
  // of adding.
  for (const std::unique_ptr<PageEntry>& each : m_pages) {
    if (each->sessionId == sessionId) {
      m_pageBySession.emplace(sessionId, each.get());
      break;
    }
  }
}

CChatPageController::PageEntry* CChatPageController::GetSessionPage(const WCHAR* sessionId,
                                                                    bool create) {
  if (!sessionId) return nullptr;
  // The page id decides whether the session has a page, so creation cannot give it a second one.
  if (FindPageId(sessionId) != 0) return FindSessionPage(sessionId);
  if (!create) return nullptr;
  PageEntry* page = CreateSessionPage(sessionId);
  // The controller learns its session once the page stands in the tables, so whatever it looks up
  // from there finds its own page.
  if (page && page->host) page->host->SetSessionId(sessionId);
  return page;
}

CChatPageController::PageEntry* CChatPageController::CreateSessionPage(const WCHAR* sessionId) {
  // Without the panel or a free id nothing is made and nothing recorded.
  const UINT pageId = AllocatePageId(sessionId);
  // Checked before a child is made, so this early return has nothing to undo.
  if (!m_pPanel || pageId == 0) return nullptr;
  auto entry = std::make_unique<PageEntry>();
  CPTUIControllerBase* controller = GetOrCreateChildController(pageId);
  CPTUIViewBase* view = controller ? controller->CreateView(m_pPaintManager) : nullptr;
  auto* container = dynamic_cast<DuiLib::CContainerUI*>(view);
  // A page needs a container view. The child made above is destroyed again, and since its id is
  // mapped only at the end, no table has to be corrected.
  if (!container) {
    DestroyChildController(pageId);
    return nullptr;
  }
  m_pPanel->AddPageView(container, true);
  UpdateFirstUseTip();
  entry->sessionId = sessionId;
  entry->view = container;
  entry->controller = controller;
  entry->host = dynamic_cast<ISessionHost*>(controller);
  // Taken before the move below empties the unique_ptr; the entry itself stays at the same
  // address.
  PageEntry* page = entry.get();
  AddEntry(std::move(entry));
  MapPageId(pageId, sessionId);
  return page;
}

CChatPageController::PageEntry* CChatPageController::ShowSessionPage(const WCHAR* sessionId) {
  PageEntry* page = GetSessionPage(sessionId, true);
  // The other pages are hidden even when no page could be made; the result is then null and the
  // panel shows none of the session pages.
  if (m_pPanel) m_pPanel->HideAllPages();
  // The entries are walked instead of using the one returned, so that every entry of the session
  // shows if it has more than one.
  for (const std::unique_ptr<PageEntry>& each : m_pages) {
    if (each->view && each->sessionId == sessionId) each->view->SetVisible(true);
  }
  return page;
}

ISessionHost* CChatPageController::GetSessionHost(const WCHAR* sessionId) {
  PageEntry* page = GetSessionPage(sessionId, false);
  return page ? page->host : nullptr;
}

ISessionHost* CChatPageController::GetCurrentSessionHost() {
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (!chat) return nullptr;
  Vrel::CStringW id = chat->GetCurrentSessionId();
  // The special id becomes the empty id under which the new-chat page is stored. Without this the
  // look-up would search for a session by that name.
  if (id.CompareNoCase(kPagesNewChatId) == 0) id.Empty();
  return GetSessionHost(id);
}

// The row comes before the page. A session without a row is given one and the change is told to
// the hub. The result is null without a list or an id, or when no page with a host could be made.
ISessionHost* CChatPageController::OpenSession(const WCHAR* sessionId) {
  CChatListController* list = GetChatList();
  if (!list || !sessionId) return nullptr;
  if (!list->IsSessionListed(sessionId)) {
    list->AddSessionRowAndShow(sessionId, 1);
    SendHub<kNotifyChatListChanged>(0, 0);
  }
  // Asked again because adding does not guarantee a row; a session still without one is shown with
  // no row to select.
  if (list->IsSessionListed(sessionId)) list->SelectSessionRow(sessionId, 1);
  else list->ShowSessionWithoutRow(sessionId);
  PageEntry* page = ShowSessionPage(sessionId);
  ISessionHost* host = page ? page->host : nullptr;
  if (host) AcceptDroppedFiles();
  return host;
}

// The main window takes dropped files while a chat shows, unless file sharing is blocked.
void CChatPageController::AcceptDroppedFiles() {
  DuiLib::CPaintManagerUI* manager = m_pPaintManager;
  if (!manager) return;
  // Without the data manager nothing counts as blocked, so the window accepts files.
  IPTUIChatDataManager* data = GetPTUIChatDataManager();
  ::DragAcceptFiles(manager->GetPaintWindow(), !(data && data->IsFileSharingBlocked()));
}

void CChatPageController::CloseSessionPage(const WCHAR* sessionId) {
  if (!sessionId) return;
  // The caller may pass the entry's own id string, which EraseEntry frees; the copy serves the
  // calls after that.
  const Vrel::CStringW id(sessionId);
  if (const UINT pageId = FindPageId(id)) {
    if (PageEntry* page = FindSessionPage(id)) {
      // The view leaves the panel while its controller still lives, then the entry goes, and the
      // child is deleted last. Another order would leave the panel or the entry pointing at a
      // deleted page.
      if (m_pPanel && page->view) m_pPanel->RemovePageView(page->view, true);
      EraseEntry(page);
    }
    DestroyChildController(pageId);
  }
  // Runs for a session without a page too, so its warnings go either way.
  if (m_pPanel) m_pPanel->EraseWarnings(id);
}

// Unmaps the id, takes the child out of the child list and deletes it; answers 1 if there was one.
// Special pages have no entry in the id map, so the first step does nothing for them. The caller
// must have removed the view and the entry before.
int CChatPageController::DestroyChildController(UINT controllerId) {
  UnmapPageId(controllerId);
  CPTUIControllerBase* child = RemoveChildController(controllerId);
  if (!child) return 0;
  delete child;
  return 1;
}

void CChatPageController::GetOpenSessionIds(std::vector<Vrel::CStringW>& ids) const {
  ids.clear();
  ids.reserve(m_pages.size());
  // The new-chat page is left out because its id is empty, so there can be fewer ids than pages.
  for (const std::unique_ptr<PageEntry>& page : m_pages)
    if (!page->sessionId.IsEmpty()) ids.push_back(page->sessionId);
}

int CChatPageController::AddSessionToList(const WCHAR* sessionId, int show) {
  CChatListController* list = GetChatList();
  if (!list) return 0;
  if (show) list->AddSessionRowAndShow(sessionId, 0);
  else list->AddSessionRow(sessionId);
  return 1;
}

int CChatPageController::RefreshSessionRow(const WCHAR* sessionId, int reason) {
  CChatListController* list = GetChatList();
  if (!list) return 0;
  list->UpdateSessionRow(sessionId, reason);
  // A changed row can be the first chat in the list, or the last to go, and the tip depends on
  // that.
  UpdateFirstUseTip();
  return 1;
}

// The list's substitute rows come with its rows' model; until then no session has one.
int CChatPageController::IsSubstituteRowCurrent(const WCHAR*) { return 0; }

// ---- the new-chat page ----

void CChatPageController::OpenNewChatPage() {
  // The empty id finds the new-chat page or makes it. The mode is set before OnActivate, so the
  // activation already sees a new chat.
  PageEntry* page = ShowSessionPage(u"");
  auto* messages = page ? dynamic_cast<CChatMsgController*>(page->controller) : nullptr;
  if (!messages) return;
  messages->SetNewChatMode(true);
  messages->OnActivate();
}

void CChatPageController::CloseNewChatPage() {
  PageEntry* page = FindSessionPage(u"");
  auto* messages = page ? dynamic_cast<CChatMsgController*>(page->controller) : nullptr;
  // A page that has left new-chat mode is not closed, even if it is still stored under the empty
  // id.
  if (messages && messages->IsNewChatMode()) CloseSessionPage(u"");
}

// Hands the new-chat page over to a real session without making another: the same view and
// controller go on under the new id. Null for a missing manager or an empty id; without a new-chat
// page it comes down to opening the session.
ISessionHost* CChatPageController::BindNewChatToSession(const WCHAR* sessionId) {
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (!chat || !sessionId || !*sessionId) return nullptr;
  const Vrel::CStringW id(sessionId);
  // A chat already open for the session is closed first, so that the moved page does not meet a
  // second one under the same id.
  if (chat->GetSessionHost(id)) chat->CloseSession(id);
  if (PageEntry* page = FindSessionPage(u"")) {
    // A copy of the whole entry, as EraseEntry frees the original. The new entry goes to the end
    // of m_pages, so the page now counts as the latest opened.
    const PageEntry moved = *page;
    EraseEntry(page);
    AddEntry(std::make_unique<PageEntry>(PageEntry{id, moved.view, moved.controller, moved.host}));
    auto* messages = dynamic_cast<CChatMsgController*>(moved.controller);
    if (messages && messages->IsNewChatMode()) {
      // The id number stays and just its session changes: if the new chat had page 13, 13 now
      // leads to the real session. It must be read before UnmapPageId, after which the empty id
      // finds nothing.
      const UINT pageId = FindPageId(u"");
      UnmapPageId(pageId);
      MapPageId(pageId, id);
      messages->SetSessionId(id);
      messages->OnActivate();
    }
    if (CChatListController* list = GetChatList()) {
      // The new chat's row gives way to the session's own, which is added unless it is listed
      // already.
      list->RemoveNewChatRow();
      if (!list->IsSessionListed(id)) {
        list->AddSessionRowAndShow(id, 1);
        SendHub<kNotifyChatListChanged>(0, 0);
      }
    }
  }
  return chat->OpenChatSession(id, 1, 1);
}

// ---- the special pages ----
// Their controllers come with their own pages: the factory makes none yet, so each opener
// stops where it would take the page's controller.

CPTUIViewBase* CChatPageController::ShowSpecialPage(UINT controllerId, bool updateTip,
                                                    void (*refresh)(CPTUIControllerBase*)) {
  // Looked up without making it, to tell the first opening from a later one: the first makes the
  // view and puts it in the panel, and a later one reuses the view, which must not be added twice.
  CPTUIControllerBase* controller = FindChildController(controllerId);
  CPTUIViewBase* view = nullptr;
  if (!controller) {
    controller = GetOrCreateChildController(controllerId);
    if (!controller) return nullptr;
    view = controller->CreateView(m_pPaintManager);
    auto* container = dynamic_cast<DuiLib::CContainerUI*>(view);
    if (container && m_pPanel) {
      m_pPanel->AddPageView(container, true);
      if (updateTip) UpdateFirstUseTip();
    }
  } else {
    view = controller->GetView();
  }
  // Runs on first and later openings alike, while the page is not yet brought to the front.
  if (refresh) refresh(controller);
  if (controllerId == kSystemNotificationPageId)
    ReloadSystemNotificationsWhenDirty(static_cast<CChatSystemNotificationController*>(controller));
  auto* control = dynamic_cast<DuiLib::CControlUI*>(view);
  // When there is no control to show, the other pages are left as they are instead of being hidden
  // behind nothing.
  if (control && m_pPanel) {
    m_pPanel->HideAllPages();
    control->SetVisible(true);
  }
  return view;
}

CChatStarredMsgController* CChatPageController::GetStarredController() const {
  return dynamic_cast<CChatStarredMsgController*>(FindChildController(kStarredPageId));
}

// The page's refresh runs between making the page and showing it.
void CChatPageController::OpenStarredMessagesPage() {
  // The refresh is a plain function pointer, so the lambda can capture nothing and takes the
  // controller as its argument.
  ShowSpecialPage(kStarredPageId, true, [](CPTUIControllerBase* controller) {
    if (auto* starred = dynamic_cast<CChatStarredMsgController*>(controller))
      starred->OnPageOpened();
  });
}

// A refresh asked for while the page was away runs now that it shows.
void CChatPageController::ReloadSystemNotificationsWhenDirty(
    CChatSystemNotificationController* page) {
  if (!page || !page->IsDirty()) return;
  page->Reload();
  page->SetDirty(false);
}

// Each showing may be the first: the page searches 50 ms after it first shows.
int CChatPageController::OpenAllFilesPage() {
  // The false leaves the first-use tip alone, unlike the other two special pages, which update it
  // when they are first made.
  ShowSpecialPage(kAllFilesPageId, false, [](CPTUIControllerBase* controller) {
    if (auto* page = dynamic_cast<CChatAllFilesController*>(controller)) page->ScheduleFirstLoad();
  });
  return 1;
}

CChatAllFilesController* CChatPageController::GetAllFilesController() const {
  return dynamic_cast<CChatAllFilesController*>(FindChildController(kAllFilesPageId));
}

void CChatPageController::ShowSystemNotificationPage() {
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (chat && chat->IsChatUnavailable()) return;
  ShowSpecialPage(kSystemNotificationPageId, true);
}

// Makes sure the row exists before selecting it. The row is selected even when the chat is
// unavailable and ShowSystemNotificationPage therefore shows nothing; the answer is 1 in either
// case.
int CChatPageController::OpenSystemNotificationPage() {
  if (CChatListController* list = GetChatList()) {
    if (!list->HasSystemNotificationRow()) {
      list->AddContactRequestRow(kPagesContactRequestId);
      if (ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger())
        messenger->SetSystemNotificationFlag(0);
      SendHub<kNotifyChatListChanged>(0, 0);
    }
    list->SelectSystemNotificationRow();
  }
  ShowSystemNotificationPage();
  return 1;
}

// Does nothing for a page that was not opened: there is no view to remove and no child to delete,
// so CloseAllPages can call it without asking. The view is removed before its controller is
// deleted.
void CChatPageController::CloseSpecialPage(UINT controllerId) {
  CPTUIControllerBase* controller = FindChildController(controllerId);
  auto* control = controller ? dynamic_cast<DuiLib::CControlUI*>(controller->GetView()) : nullptr;
  if (control && m_pPanel) m_pPanel->RemovePageView(control, true);
  DestroyChildController(controllerId);
}

void CChatPageController::CloseStarredMessagesPage() { CloseSpecialPage(kStarredPageId); }
void CChatPageController::CloseAllFilesPage() { CloseSpecialPage(kAllFilesPageId); }
void CChatPageController::CloseSystemNotificationPage() {
  CloseSpecialPage(kSystemNotificationPageId);
}

// The starred page's items animate and hold their pictures only while it shows.
void CChatPageController::LeaveStarredMessagesPage() {
  // No starred page, or one without a panel, leaves nothing to quiet.
  CChatStarredMsgController* starred = GetStarredController();
  CChatStarredMsgPanel* view = starred ? starred->GetPanel() : nullptr;
  if (!view) return;
  view->SetItemsAnimationActive(false);
  view->SetItemsOffscreen(true);
}

void CChatPageController::CloseAllPages() {
  if (CChatListController* list = GetChatList()) list->Reset();
  // Each turn erases the entry it looks at, which is what ends the loop; m_pages must not be
  // walked with an iterator here.
  while (!m_pages.empty()) {
    PageEntry* page = m_pages.back().get();
    if (m_pPanel && page->view) m_pPanel->RemovePageView(page->view, true);
    // Taken from the controller, not from the session look-up, so that two pages of one session
    // each destroy their own child. It is read before EraseEntry frees the entry.
    const UINT pageId = page->controller ? page->controller->GetControllerId() : 0;
    EraseEntry(page);
    if (pageId) DestroyChildController(pageId);
  }
  m_pageIds.clear();
  m_pageIdBySession.clear();
  CloseStarredMessagesPage();
  CloseAllFilesPage();
  CloseSystemNotificationPage();
  if (m_pPanel) m_pPanel->ClearWarnings();
}

// ---- docking out and in ----

CChatMsgController* CChatPageController::DetachSessionPage(const WCHAR* sessionId,
                                                           bool selectNext) {
  if (!sessionId) return nullptr;
  // Copied for the same reason as in CloseSessionPage: the caller's string may belong to the entry
  // erased below.
  const Vrel::CStringW id(sessionId);
  const UINT pageId = FindPageId(id);
  if (!pageId) return nullptr;
  CPTUIControllerBase* controller = nullptr;
  if (PageEntry* page = FindSessionPage(id)) {
    // The false marks a page that lives on elsewhere; the closing paths pass true.
    if (m_pPanel && page->view) m_pPanel->RemovePageView(page->view, false);
    controller = page->controller;
    EraseEntry(page);
  }
  UnmapPageId(pageId);
  // The child is taken out of the child list but not deleted, so the controller now belongs to the
  // caller.
  RemoveChildController(pageId);
  if (CChatListController* list = GetChatList()) {
    // Both flags are set before the row goes, so that the list has them at hand while it removes
    // the row.
    list->SetSelectNext(selectNext);
    list->SetDockingOut(true);
    list->RemoveSessionRow(id, 0);
  }
  auto* messages = dynamic_cast<CChatMsgController*>(controller);
  // Set after the controller has left the child list. Another page in the tab may hold 13 at that
  // moment, which does no harm because this one is no longer looked up here; AttachSessionPage
  // gives it a free id when it returns.
  if (messages) messages->SetControllerId(kFirstMessagePageId);
  return messages;
}

int CChatPageController::AttachSessionPage(CPTUIControllerBase* controller) {
  auto* host = dynamic_cast<ISessionHost*>(controller);
  if (!host) return 0;
  const Vrel::CStringW id = host->GetSessionId();
  // A refused page is left as it came, owned by the caller: nothing here holds it yet.
  auto* container = dynamic_cast<DuiLib::CContainerUI*>(controller->GetView());
  // A second page for the same session is refused here, before the controller's id is changed.
  if (!m_pPanel || !container || FindPageId(id) != 0) return 0;
  const UINT pageId = AllocatePageId(id);
  if (pageId == 0) return 0;
  // The new id comes before the page becomes a child: the one it brings along, 13 after a detach,
  // may already be in use in the tab.
  controller->SetControllerId(pageId);
  AddChildController(controller);
  m_pPanel->AddPageView(container, false);
  UpdateFirstUseTip();
  // The page comes back hidden, so the one showing now stays; ShowSessionPage brings it up later.
  container->SetVisible(false);
  AddEntry(std::make_unique<PageEntry>(PageEntry{id, container, controller, host}));
  MapPageId(pageId, id);
  if (CChatListController* list = GetChatList()) list->AddSessionRow(id);
  SendHub<kNotifyChatListChanged>(0, 0);
  return 1;
}

// ---- the first-use tip ----

// The tip invites a user without chats to start one; it sits on the header of the chats'
// category and goes once any chat is listed.
void CChatPageController::UpdateFirstUseTip() {
  CChatListController* list = GetChatList();
  CChatListPanel* listPanel = list ? list->GetPanel() : nullptr;
  if (!listPanel) return;
  bool anyChat = false;
  // Looks for the first chat row and stops there. Headers are skipped, since they carry a category
  // too but are no chats; the rows that count are those of categories 2 and 3.
  for (int i = 0, n = listPanel->RowCount(); i < n && !anyChat; ++i) {
    CChatListItem* row = listPanel->RowAt(i);
    anyChat = row && row->GetKind() != CChatListItem::kKindHeader &&
              (row->GetCategory() == 2 || row->GetCategory() == 3);
  }
  // m_tipClosed starts at 1, which keeps the tip away until the timer has read the stored flag.
  // After that the tip also needs the page on screen, the list visible and no chat row.
  if (m_pPanel && m_pPanel->IsShownOnScreen() && m_tipClosed == 0 && listPanel->IsVisible() &&
      !anyChat) {
    m_tipShown = 1;
    // The header gets the address of the flag, not its value, so the flag must stay in place for
    // as long as the tip can use it.
    if (CChatListItem* header = list->GetCategoryHeader(2)) header->ShowAddButtonTip(&m_tipClosed);
    return;
  }
  // If any one condition fails, a tip that is still open is closed, so calling this after a change
  // is enough to bring the tip up to date.
  m_tipShown = 0;
  CYLWndContainer::GetInstance()->CloseTooltipWithClose();
}

// The robots' tip goes with the window it stands in once its header is there.
void CChatPageController::UpdateCategoryTip() {
  CChatListController* list = GetChatList();
  if (!GetChatDataManager() || !GetSessionService() || !list || !list->GetPanel() ||
      !list->GetCategoryHeader(3))
    return;
  CYLWndContainer::GetInstance()->DestroySecondTooltipWithClose();
}

void CChatPageController::OnFirstUseTipTimer() {
  // Stopped at once, so the tip starts a single time for each panel.
  m_tipTimer.Stop();
  // From here on the tip may show: a missing property store or an unset key counts as not closed,
  // and a stored value replaces the 0.
  m_tipClosed = 0;
  if (Vrel::IKavoAppPropData* props = Vrel::GetKavoAppPropData()) {
    int closed = 0;
    if (props->GetIntProperty(kPagesTipKey, closed, kPagesTipSection)) m_tipClosed = closed;
  }
  // Runs after the flag is read; earlier it would judge by the starting value of 1 and show
  // nothing.
  UpdateFirstUseTip();
  m_started = 1;
  if (CChatListController* list = GetChatList()) {
    list->ClearWaitForFirstTip();
    list->StartTipTimer();
  }
}

void CChatPageController::OnMainPageChanged(int page) {
  DuiLib::CPaintManagerUI* manager = m_pPaintManager;
  // Any page but 2 turns file dropping off without further question. Page 2 turns it on if the
  // current session has a page, and AcceptDroppedFiles still asks whether sharing is blocked.
  if (page != 2) {
    if (manager) ::DragAcceptFiles(manager->GetPaintWindow(), FALSE);
  } else {
    SendHub<kNotifyUnreadCountsChanged>(nullptr, 0);
    if (manager && GetCurrentSessionHost()) AcceptDroppedFiles();
  }
  UpdateFirstUseTip();
  UpdateCategoryTip();
}

void CChatPageController::OnStarredMessagesChanged() {
  CChatListController* list = GetChatList();
  if (!list) return;
  // Brings the row in line with IsStarredRowWanted. When the two already agree nothing happens, so
  // repeated notifications add no second row.
  if (!list->HasStarredRow() && list->IsStarredRowWanted()) {
    list->AddStarredRow();
    SendHub<kNotifyChatListChanged>(0, 0);
  } else if (list->HasStarredRow() && !list->IsStarredRowWanted()) {
    list->RemoveStarredRow();
    // The page is hidden, not closed: its controller and view stay and serve the next opening.
    CPTUIControllerBase* starred = FindChildController(kStarredPageId);
    if (auto* view = starred ? dynamic_cast<DuiLib::CControlUI*>(starred->GetView()) : nullptr)
      view->SetVisible(false);
  }
}

void CChatPageController::OnNotify(UINT id, WPARAM value1, LPARAM value2) {
  switch (id) {
    // A closed tooltip may leave room for a tip or end one, so both are judged afresh.
    case kNotifyTooltipWithCloseClosed:
      UpdateFirstUseTip();
      UpdateCategoryTip();
      break;
    case kNotifyMainFramePageChanged:
      OnMainPageChanged(HubRead<kNotifyMainFramePageChanged>(value1, value2).value1);
      break;
    case kNotifyMainFrameWideLayout:
      // The arrangement is passed on just while a panel exists; a later panel asks the frame model
      // itself in OnUIEvent.
      if (m_pPanel)
        m_pPanel->SetLandscapeMode(HubRead<kNotifyMainFrameWideLayout>(value1, value2).value1 != 0);
      break;
    case kNotifyStarredMessagesChanged: OnStarredMessagesChanged(); break;
    default: break;
  }
}

void CChatPageController::OnTimer(Vrel::CTimerID* timer) {
  // Timers are told apart by address, so another timer object has no effect here.
  if (timer == &m_tipTimer) OnFirstUseTipTimer();
}
