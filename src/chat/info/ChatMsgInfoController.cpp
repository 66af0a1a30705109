/*
 * Creates the chat info panel's view, connects it to this controller and passes requests from the
 * panel and its rows to the session service and the file store. The constructor subscribes to the
 * hub, while the view is made later by CreateView. The session id is read from the view when
 * needed, so it is empty without one. The view belongs to the page's control tree: it reports its
 * end through OnUIEvent, and the destructor disconnects a view that is still there.
 */
#include "chat/info/ChatMsgInfoController.h"

#include <new>
#include <string_view>

#include "chat/ChatControlClasses.h"
#include "chat/info/ChatMsgInfoModel.h"
#include "chat/info/ChatMsgInfoPanel.h"
#include "chat/info/items/ChatMsgInfoItemBase.h"
#include "chat/input/MarkdownUIRichEdit.h"
#include "chat/input/RichEditUIEx.h"
#include "chat/input/TextEditStyleLayoutUI.h"
#include "chat/input/TextLinkUIRichEdit.h"
#include "chat/items/SystemMsgItemUI.h"
#include "chat/items/cards/AppTemplateContentUI.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ISessionService.h"
#include "controls/ChatImageContainerUI.h"
#include "controls/ChatImageUI.h"
#include "controls/CircleProgressUI.h"
#include "controls/D2DImageUI.h"
#include "controls/ListUIEx.h"
#include "controls/TunedTextUI.h"
#include "host/IFileContentMgr.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/YLPTUI.h"
#include "skarn/NewAvatarUI.h"
#include "skarn/RichEditWithCopyMenuUI.h"
#include "skarn/VerticalSideBarUI.h"

namespace {

// The ids the panel follows, in the order it adds itself for them.
constexpr UINT kInfoCtlHubIds[] = {kNotifyFileTextAnswerAlt,
                                   kNotifyFileTextAnswer,
                                   kNotifyFileStatus,
                                   kNotifyFileEvent,
                                   kNotifyMainFramePageChanged,
                                   kNotifyMyPresenceChanged,
                                   kNotifyBuddyPresenceChanged,
                                   kNotifyAlertWatchSet,
                                   kNotifyPresenceCollect,
                                   kNotifyGroupRemoved,
                                   kNotifyGroupMembersRead,
                                   kNotifyStarredMessagesResult,
                                   kNotifyStarredMessagesChanged,
                                   kNotifyMessagePinned,
                                   kNotifyPinRemoved,
                                   kNotifyPinStateChanged,
                                   kNotifyPinHistorySynced,
                                   kNotifySessionReset,
                                   kNotifyContactRequestChanged,
                                   kNotifyBuddyInfoChanged,
                                   kNotifyNotifyKindsChanged,
                                   kNotifyUnreadBadgeSettingChanged,
                                   kNotifySessionMuteChanged,
                                   kNotifyGroupInfoChanged,
                                   kNotifyContactListChanged,
                                   kNotifyListFilesOutdated,
                                   kNotifyAddContactResultCode,
                                   kNotifyAppStatePost,
                                   kNotifyListHeaderRedraw,
                                   kNotifyConnectionStateChanged,
                                   kNotifyBuddyDetailResult};

// Maps the class names used in layouts to the functions that make the controls. CreateControl
// looks in this table alone, so a new control class for the panel needs an entry here.
constexpr chat_controls::ControlClass kInfoCtlControlClasses[] = {
    {u"ListEx", &chat_controls::Make<CListUIEx>},
    {u"NewAvatarUI", &chat_controls::Make<Skarn::CNewAvatarUI>},
    {u"SystemMsgItem", &chat_controls::Make<CSystemMsgItemUI>},
    {u"ChatImage", &chat_controls::MakeChatImage},
    {u"TunedText", &chat_controls::Make<CTunedTextUI>},
    {u"ChatImageContainer", &chat_controls::Make<CChatImageContainerUI>},
    {u"RichEditEx", &chat_controls::Make<CRichEditUIEx>},
    {u"CircleProgress", &chat_controls::Make<CCircleProgressUI>},
    {u"VerticalSideBar", &chat_controls::Make<Skarn::CVerticalSideBarUI>},
    {u"AppTemplateContent", &chat_controls::Make<CAppTemplateContentUI>},
    {u"MarkdownRichEdit", &chat_controls::Make<CMarkdownUIRichEdit>},
    {u"RichEditWithCopyUI", &chat_controls::Make<Skarn::CRichEditWithCopyMenuUI>},
    {u"TextEditStyleLayout", &chat_controls::Make<CTextEditStyleLayoutUI>},
    {u"TextLinkRichEdit", &chat_controls::Make<CTextLinkUIRichEdit>},
    {u"D2DImage", &chat_controls::Make<CD2DImageUI>},
};

}  // namespace

CChatMsgInfoController::CChatMsgInfoController(CPTUIControllerBase* parent)
    : CPTUIControllerBase(parent, kControllerId), m_pModel(std::make_unique<CChatMsgInfoModel>()) {
  // Comes after the model is made, since notifications may arrive from here on. m_pView is still
  // null then and stays so until CreateView, so handlers must allow for a missing view.
  RegisterNotifications();
}

CChatMsgInfoController::~CChatMsgInfoController() {
  // One call without an id answers all the AddHandler calls. It comes first, so the hub lets go of
  // this object before the rest is taken apart.
  CNotificationCenter::GetInstance()->RemoveHandler(this);
  // A view still in the page's tree reports to nobody once the controller is gone.
  if (m_pView) {
    m_pView->SetController(nullptr);
    m_pView->SetEventHandler(nullptr);
    m_pView->SetDataSource(nullptr);
  }
}

void CChatMsgInfoController::RegisterNotifications() {
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  for (UINT id : kInfoCtlHubIds) hub->AddHandler(id, this);
}

// ---- the controller ----

DuiLib::CControlUI* CChatMsgInfoController::CreateControl(LPCTSTR pstrClass) {
  return chat_controls::Create(kInfoCtlControlClasses, pstrClass);
}

CPTUIControllerBase* CChatMsgInfoController::GetOrCreateChildController(UINT) { return nullptr; }

CPTUIViewBase* CChatMsgInfoController::CreateView(DuiLib::CPaintManagerUI* pManager) {
  // The view is made once and m_pPaintManager is set only then; a later call with another manager
  // does not change it, which is what SetPaintManager is for. If the allocation fails, both
  // members stay as they were and the next call tries again.
  if (!m_pView) {
    m_pView = new (std::nothrow) CChatMsgInfoPanel(pManager, this);
    if (!m_pView) return nullptr;
    m_pPaintManager = pManager;
  }
  m_pView->SetController(this);
  m_pView->SetEventHandler(this);
  m_pView->SetDataSource(this);
  return m_pView;
}

CPTUIViewBase* CChatMsgInfoController::GetView() { return m_pView; }

Vrel::CStringW CChatMsgInfoController::GetSessionId() const {
  return m_pView ? m_pView->GetSessionId() : Vrel::CStringW();
}

bool CChatMsgInfoController::IsOwnSession(const WCHAR* id) const {
  if (!id || !m_pView) return false;
  const Vrel::CStringW& own = m_pView->GetSessionId();
  // Two empty ids would compare equal, so an empty own id is ruled out first: a panel without a
  // session matches no notification, not even one with an empty id.
  return !own.IsEmpty() && own.CompareNoCase(id) == 0;
}

// ---- the view's face ----

void CChatMsgInfoController::OnUIEvent(int code, WPARAM, LPARAM, LRESULT*) {
  constexpr int kViewDestroyed = 1;
  // From here on the destructor has no view to disconnect, so it does not touch a deleted one, and
  // a later CreateView makes a new view.
  if (code == kViewDestroyed) m_pView = nullptr;
}

void CChatMsgInfoController::ToggleSessionStar() {
  ISessionService* service = GetSessionService();
  const Vrel::CStringW id = GetSessionId();
  if (!service || id.IsEmpty()) return;
  // The state is asked of the service on each click and no copy is kept here, so a star changed
  // elsewhere is toggled from its present state.
  if (service->IsSessionStarred(id)) service->UnstarSession(id, 0);
  else service->StarSession(id);
}

void CChatMsgInfoController::ToggleInfoPanel() {
  CPTUIControllerBase* parent = GetOwner();
  // A parent without a view, or with a view of another class, gives null here, and the click then
  // does nothing.
  auto* panel = parent ? dynamic_cast<CChatMsgPanel*>(parent->GetView()) : nullptr;
  if (panel) panel->ToggleInfoPanel(false);
}

void CChatMsgInfoController::OnItemFieldFocused(int value) {
  if (m_pView) m_pView->SelectProfileRow(value);
}

// ---- the rows' face ----

int CChatMsgInfoController::CancelDownload(const Vrel::CStringW& requestId,
                                           const Vrel::CStringW& fileId) {
  IFileContentMgr* files = GetFileContentMgr();
  // The && binds tighter than the ?:, so a missing file store gives 0 just as a refused cancel
  // does. PassFileQuery and DownloadFile build their results the same way.
  return files && files->CancelTransfer(requestId.GetString(), fileId.GetString()) ? 1 : 0;
}

int CChatMsgInfoController::PassFileQuery(const Vrel::CStringW& fileId,
                                          const Vrel::CStringW& text) {
  IFileContentMgr* files = GetFileContentMgr();
  // The store needs somewhere to put its answer, but the text is dropped; the caller learns only 1
  // or 0.
  std::u16string answer;
  return files && files->PassFileQuery(fileId.GetString(), text.GetString(), answer) ? 1 : 0;
}

void CChatMsgInfoController::ShareFileToSession(const Vrel::CStringW& fileId) {
  IFileContentMgr* files = GetFileContentMgr();
  if (fileId.IsEmpty() || !files) return;
  std::u16string answer;
  // The list holds one entry, the session the panel shows now. The store's result and answer are
  // both dropped, so the caller is not told of a failure.
  files->ShareFileToSessions(fileId.GetString(), {std::u16string(GetSessionId().View())}, answer);
}

// The window that lets the user pick the chats to share to does not exist yet: nothing
// opens.
void CChatMsgInfoController::ShareFileToChats(const Vrel::CStringW&) {}

int CChatMsgInfoController::DownloadFile(const Vrel::CStringW& fileId, const Vrel::CStringW& path,
                                         Vrel::CStringW& requestId, int retry) {
  // The request id comes from the caller and is passed on as given, whereas RequestPreview gets
  // its id from the store.
  IFileContentMgr* files = GetFileContentMgr();
  return files && files->DownloadFile(fileId.GetString(), path.GetString(), requestId.GetString(),
                                      retry)
             ? 1
             : 0;
}

int CChatMsgInfoController::RequestPreview(const Vrel::CStringW& fileId,
                                           Vrel::CStringW& requestId) {
  IFileContentMgr* files = GetFileContentMgr();
  std::u16string id;
  // On failure requestId keeps the caller's value, so it may be used only after a result of 1. The
  // id arrives in a local string first because the store fills a std::u16string.
  if (!files || !files->RequestPreview(fileId.GetString(), id)) return 0;
  requestId = id.c_str();
  return 1;
}
