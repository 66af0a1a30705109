#include "chat/list/ChatAllFilesController.h"

#include <new>
#include <string_view>

#include "chat/ChatControlClasses.h"
#include "chat/info/ChatMsgInfoSharedImageWall.h"
#include "chat/items/SystemMsgItemUI.h"
#include "chat/input/RichEditUIEx.h"
#include "chat/input/snippet/SourceCodeEdit.h"
#include "chat/list/ChatAllFilesPanel.h"
#include "chat/services/ISessionService.h"
#include "controls/ChatImageContainerUI.h"
#include "controls/ChatImageUI.h"
#include "controls/CircleProgressUI.h"
#include "controls/ListUIEx.h"
#include "controls/TunedTextUI.h"
#include "duilib/DuiString.h"
#include "host/IFileContentMgr.h"
#include "host/IPTSearchMgr.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/YLPTUI.h"
#include "search/ResourceIds.h"
#include "search/widgets/ComboListItemUI.h"
#include "search/widgets/CustomizableItemComboUI.h"
#include "search/widgets/FilterViewUI.h"
#include "search/widgets/FilterViewUIWithCustomTimeRange.h"
#include "skarn/NewAvatarUI.h"

namespace {

const UINT kAfcHubIds[] = {
    kNotifySignInResult,      kNotifySignedOutState,    kNotifyDirectorySearchResult,
    kNotifyChatListRefresh,   kNotifyFileEvent,         kNotifyFileSearchResult,
    kNotifySearchBuddyResult, kNotifyListFilesOutdated, kNotifyQueryQuit};

constexpr chat_controls::ControlClass kAfcControlClasses[] = {
    {u"ListEx", &chat_controls::Make<CListUIEx>},
    {u"NewAvatarUI", &chat_controls::Make<Skarn::CNewAvatarUI>},
    {u"SystemMsgItem", &chat_controls::Make<CSystemMsgItemUI>},
    {u"ChatImage", &chat_controls::MakeChatImage},
    {u"TunedText", &chat_controls::Make<CTunedTextUI>},
    {u"ChatImageContainer", &chat_controls::Make<CChatImageContainerUI>},
    {u"CircleProgress", &chat_controls::Make<CCircleProgressUI>},
    {u"RichEditEx", &chat_controls::Make<CRichEditUIEx>},
    {u"SourceCodeEdit", &chat_controls::Make<CSourceCodeEdit>},
};

}  // namespace

CChatAllFilesController::CChatAllFilesController(CPTUIControllerBase* owner)
    : CPTUIControllerBase(owner, kControllerId),
      m_choices(std::make_unique<CChatAllFilesFilterChoices>()) {
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  for (UINT id : kAfcHubIds) hub->AddHandler(id, this);
}

CChatAllFilesController::~CChatAllFilesController() {
  m_firstLoadTimer.Stop();
  m_keywordTimer.Stop();
  m_refreshTimer.Stop();
  CNotificationCenter::GetInstance()->RemoveHandler(this);
  // A view still in its tree reports to nobody when it goes.
  if (m_pView) {
    m_pView->SetController(nullptr);
    m_pView->SetEventHandler(nullptr);
  }
  m_choices->SetView(nullptr);
}

CPTUIControllerBase* CChatAllFilesController::GetOrCreateChildController(UINT controllerId) {
  return FindChildController(controllerId);
}

CPTUIViewBase* CChatAllFilesController::CreateView(DuiLib::CPaintManagerUI* pManager) {
  if (!m_pPaintManager) m_pPaintManager = pManager;
  if (!m_pView) {
    m_pView = new (std::nothrow) CChatAllFilesPanel(m_pPaintManager, this, this);
    if (!m_pView) return nullptr;
    m_choices->SetView(m_pView);
  }
  m_pView->SetController(this);
  m_pView->SetEventHandler(this);
  return m_pView;
}

CPTUIViewBase* CChatAllFilesController::GetView() { return m_pView; }

DuiLib::CControlUI* CChatAllFilesController::CreateControl(LPCTSTR pstrClass) {
  return chat_controls::Create(kAfcControlClasses, pstrClass);
}

DuiLib::CControlUI* CChatAllFilesController::CreateControlEx(LPCTSTR pstrClass,
                                                             DuiLib::CPaintManagerUI* pManager) {
  if (!pstrClass) return nullptr;
  const std::u16string_view name(pstrClass);
  auto is = [&](std::u16string_view other) { return DuiLib::CompareNoCase(name, other) == 0; };
  if (is(u"FilterView")) return new (std::nothrow) CFilterViewUI(pManager, this);
  if (is(u"CFilterViewWithCustomTimeRange"))
    return new (std::nothrow) CFilterViewUIWithCustomTimeRange(pManager, this);
  if (is(u"TCombo")) return new (std::nothrow) CCustomizableItemComboUI();
  if (is(u"ComboListItem"))
    return new (std::nothrow) TComboListItemUI(pManager, u"", search_res::kLayoutComboListItem);
  if (is(u"SearchImageWall")) return new (std::nothrow) CChatMsgInfoSharedImageWall(pManager, this);
  return nullptr;
}

void CChatAllFilesController::ScheduleFirstLoad() {
  if (!m_firstLoad) return;
  m_firstLoad = 0;
  m_firstLoadTimer.Start(kFirstLoadMs, this, false);
}

void CChatAllFilesController::StartRowRefresh() {
  if (!m_refreshTimer.IsRunning()) m_refreshTimer.Start(kRowRefreshMs, this, false);
}

// ---- the view's events ----

void CChatAllFilesController::OnUIEvent(int code, WPARAM value1, LPARAM, LRESULT*) {
  switch (code) {
    case 0:
      if (!m_pView) break;
      m_pView->InitControls();
      m_pView->SelectTab(CChatAllFilesPanel::kTabMyFiles);
      ApplyStoredViewOrder();
      break;
    case 1:
      m_pView = nullptr;
      m_choices->SetView(nullptr);
      break;
    case 2: {
      const int tab = static_cast<int>(static_cast<INT_PTR>(value1));
      if (m_pView && tab >= CChatAllFilesPanel::kTabMyFiles &&
          tab <= CChatAllFilesPanel::kTabWhiteboards)
        m_pView->SelectTab(tab);
      break;
    }
    default: break;  // 12, the list's end, among them: the page has no paging
  }
}

void CChatAllFilesController::OnFilterChanged() {
  if (!m_pView) return;
  m_keyword = m_pView->GetKeyword();
  m_keywordTimer.Stop();
  m_keywordTimer.Start(kKeywordPauseMs, this, false);
}

void CChatAllFilesController::OnFilterSearchTextChanged(const Vrel::CStringW& text,
                                                        int sessionFilter) {
  m_choices->OnFilterSearchTextChanged(text.GetString(), sessionFilter != 0);
}

bool CChatAllFilesController::IsFilterItemValid(const Vrel::CStringW& id) {
  return m_choices->IsFilterItemValid(id.GetString());
}

void CChatAllFilesController::GetFilterItemText(const Vrel::CStringW& id, Vrel::CStringW& text) {
  m_choices->GetFilterItemText(id.GetString(), text);
}

void CChatAllFilesController::OnViewOrderChanged() {
  IPTSearchMgr* search = GetPTSearchMgr();
  if (!m_pView || !search) return;
  const int index = m_pView->GetViewOrderIndex();
  search->SetFileSortOrder(index == 0 ? 2 : index == 1 ? 1 : 0);
}

void CChatAllFilesController::ApplyStoredViewOrder() {
  IPTSearchMgr* search = GetPTSearchMgr();
  if (!m_pView || !search) return;
  m_pView->SetViewOrderIndex(search->GetFileSortOrder() == 1 ? 1 : 0);
}

// ---- the hub and the timers ----

void CChatAllFilesController::OnNotify(UINT id, WPARAM value1, LPARAM value2) {
  switch (id) {
    case kNotifySignInResult: ApplyStoredViewOrder(); break;
    case kNotifySignedOutState:
      m_ownId.Empty();
      m_choices->ForgetOwnId();
      if (m_pView) m_pView->ResetFilters();
      break;
    case kNotifyDirectorySearchResult: {
      const auto v = HubRead<kNotifyDirectorySearchResult>(value1, value2);
      if (v.value2) m_choices->OnContactFetchDone(v.value2);
      break;
    }
    case kNotifySearchBuddyResult: {
      const auto v = HubRead<kNotifySearchBuddyResult>(value1, value2);
      if (v.value1) m_choices->OnSessionSearchAnswered(v.value1);
      break;
    }
    case kNotifyChatListRefresh: StartRowRefresh(); break;
    case kNotifyFileEvent: {
      const auto v = HubRead<kNotifyFileEvent>(value1, value2);
      OnFileEvent(v.value1, v.value2);
      break;
    }
    case kNotifyFileSearchResult:
      OnFileSearchResult(HubRead<kNotifyFileSearchResult>(value1, value2).value1);
      break;
    default: break;  // kNotifyListFilesOutdated: the sessions' own file lists
  }
}

int CChatAllFilesController::QueryNotification(UINT id, WPARAM, LPARAM) {
  return id == kNotifyQueryQuit && m_pView && m_pView->IsAnyFilterDropDownOpen() ? 1 : 0;
}

void CChatAllFilesController::OnTimer(Vrel::CTimerID* timer) {
  if (timer == &m_firstLoadTimer) {
    m_firstLoadTimer.Stop();
    OnFilterChanged();
  } else if (timer == &m_keywordTimer) {
    m_keywordTimer.Stop();
    RunFileSearch(m_keyword);
  } else if (timer == &m_refreshTimer) {
    m_refreshTimer.Stop();
    RefreshRows();
  }
}

const Vrel::CStringW& CChatAllFilesController::OwnId() {
  if (m_ownId.IsEmpty())
    if (ISessionService* sessions = GetSessionService()) m_ownId = sessions->GetMyJid();
  return m_ownId;
}

// ---- the rows' face ----

int CChatAllFilesController::CancelDownload(const Vrel::CStringW& requestId,
                                            const Vrel::CStringW& fileId) {
  IFileContentMgr* files = GetFileContentMgr();
  return files && files->CancelTransfer(requestId.GetString(), fileId.GetString()) ? 1 : 0;
}

int CChatAllFilesController::PassFileQuery(const Vrel::CStringW& fileId,
                                           const Vrel::CStringW& text) {
  IFileContentMgr* files = GetFileContentMgr();
  std::u16string answer;
  return files && files->PassFileQuery(fileId.GetString(), text.GetString(), answer) ? 1 : 0;
}

void CChatAllFilesController::ShareFileToSession(const Vrel::CStringW& fileId) {
  IFileContentMgr* files = GetFileContentMgr();
  if (fileId.IsEmpty() || !files) return;
  // The page is bound to no chat: the backend gets the one empty session id.
  std::u16string answer;
  files->ShareFileToSessions(fileId.GetString(), {std::u16string()}, answer);
}

// The share window that lets the user pick the chats is not built yet: nothing opens.
void CChatAllFilesController::ShareFileToChats(const Vrel::CStringW&) {}

int CChatAllFilesController::DownloadFile(const Vrel::CStringW& fileId, const Vrel::CStringW& path,
                                          Vrel::CStringW& requestId, int retry) {
  IFileContentMgr* files = GetFileContentMgr();
  return files && files->DownloadFile(fileId.GetString(), path.GetString(), requestId.GetString(),
                                      retry)
             ? 1
             : 0;
}

int CChatAllFilesController::RequestPreview(const Vrel::CStringW& fileId,
                                            Vrel::CStringW& requestId) {
  IFileContentMgr* files = GetFileContentMgr();
  std::u16string id;
  if (!files || !files->RequestPreview(fileId.GetString(), id)) return 0;
  requestId = id.c_str();
  return 1;
}

// ---- the page's facts ----

std::u16string CChatAllFilesController::GetTabName() const {
  switch (m_pView ? m_pView->GetCurrentTab() : CChatAllFilesPanel::kTabNone) {
    case CChatAllFilesPanel::kTabMyFiles: return u"my files";
    case CChatAllFilesPanel::kTabAllFiles: return u"all files";
    case CChatAllFilesPanel::kTabWhiteboards: return u"whiteboards";
    default: return std::u16string();
  }
}

std::vector<IAllFilesPageFacts::Row> CChatAllFilesController::GetShownRows() const {
  std::vector<Row> rows;
  if (!m_pView) return rows;
  for (CChatMsgInfoSharedFileItem* row : m_pView->GetFileRows())
    rows.push_back({.name = std::u16string(row->GetFileName().View()),
                    .owner = std::u16string(row->GetOwnerName().View()),
                    .size = std::u16string(row->GetSizeText().View()),
                    .chats = std::u16string(row->GetChatsText().View())});
  return rows;
}
