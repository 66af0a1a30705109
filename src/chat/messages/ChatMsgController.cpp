#include "chat/messages/ChatMsgController.h"

#include <string_view>

#include "chat/ChatControlClasses.h"
#include "chat/IPTUIChatManager.h"
#include "chat/input/MarkdownUIRichEdit.h"
#include "chat/input/RichEditUIEx.h"
#include "chat/input/SessionEditInputHandler.h"
#include "chat/input/snippet/SourceCodeEdit.h"
#include "chat/input/TextEditStyleLayoutUI.h"
#include "chat/input/TextLinkUIRichEdit.h"
#include "chat/items/SystemMsgItemUI.h"
#include "chat/items/cards/AppTemplateContentUI.h"
#include "chat/items/TextAndFileMsgItemUI.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ISessionService.h"
#include "chat/threads/MessageLastReplyableItemOptions.h"
#include "chat/threads/MessageThreadItem.h"
#include "controls/CollapsingLayoutUI.h"
#include "controls/AudioWaveDiagramProgressUI.h"
#include "controls/ChatImageContainerUI.h"
#include "controls/ChatImageUI.h"
#include "controls/D2DImageUI.h"
#include "controls/ImageViewerUI.h"
#include "controls/ListUIEx.h"
#include "controls/TunedTextUI.h"
#include "duilib/PaintManagerUI.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerSession.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/ShortcutMgr.h"
#include "module/YLWndContainer.h"
#include "module/YLPTUI.h"
#include "skarn/ClickGuard.h"
#include "skarn/HorizontalBtnTabBarUI.h"
#include "skarn/NewAvatarUI.h"
#include "skarn/TabBarButtonItemUI.h"
#include "skarn/TabBarCheckboxItemUI.h"
#include "skarn/VerticalSideBarUI.h"
#include "vadorar/Policy.h"
#include "vadorar/Time.h"
#include "win32/Win32.h"

#include <new>

namespace {

// Page times are whole seconds since 1970 on the module's clock.
LONGLONG ChatMsgNowSeconds() { return Vrel::Time::ToTimeT(Vrel::Time::Now()); }

constexpr int kChatMsgFontScaleSetting = 271;
constexpr WCHAR kChatMsgDefaultFontScale[] = u"100";
constexpr int kChatMsgDefaultScale = 100;
// The chat data manager's mark for a page whose text rows wait to be drawn at a new scale.
constexpr int kChatMsgPendingBodies = 4;
// The peer's typing notice a page shows again: hidden.
constexpr int kChatMsgTypingHidden = 2;

// The page's own classes. "BuddySelectBox" and "BuddySelectBoxElement" belong here too; they
// answer nothing until the contact picker brings its controls.
constexpr chat_controls::ControlClass kChatMsgControlClasses[] = {
    {u"ListEx", &chat_controls::Make<CListUIEx>},
    {u"NewAvatarUI", &chat_controls::Make<Skarn::CNewAvatarUI>},
    {u"SystemMsgItem", &chat_controls::Make<CSystemMsgItemUI>},
    {u"ChatImage", &chat_controls::MakeChatImage},
    {u"TunedText", &chat_controls::Make<CTunedTextUI>},
    {u"ChatImageContainer", &chat_controls::Make<CChatImageContainerUI>},
    {u"VerticalSideBar", &chat_controls::Make<Skarn::CVerticalSideBarUI>},
    {u"HorizontalBtnTabBar", &chat_controls::Make<Skarn::CHorizontalBtnTabBarUI>},
    {u"TabBarButtonItem", &chat_controls::Make<Skarn::CTabBarButtonItemUI>},
    {u"TabBarCheckItem", &chat_controls::Make<Skarn::CTabBarCheckboxItemUI>},
    {u"AudioWaveDiagramProgress", &chat_controls::Make<CAudioWaveDiagramProgressUI>},
    {u"D2DImage", &chat_controls::Make<CD2DImageUI>},
    {u"CollapsingHorizontalLayout", &chat_controls::Make<CCollapsingHorizontalLayoutUI>},
    {u"MarkdownRichEdit", &chat_controls::Make<CMarkdownUIRichEdit>},
    {u"TextLinkRichEdit", &chat_controls::Make<CTextLinkUIRichEdit>},
    {u"TextEditStyleLayout", &chat_controls::Make<CTextEditStyleLayoutUI>},
    {u"RichEditEx", &chat_controls::Make<CRichEditUIEx>},
    {u"SourceCodeEdit", &chat_controls::Make<CSourceCodeEdit>},
    {u"AppTemplateContent", &chat_controls::Make<CAppTemplateContentUI>},
};

}  // namespace

CChatMsgController::CChatMsgController(CPTUIControllerBase* owner, UINT controllerId)
    : CPTUIPageController(owner, controllerId), m_pDataModel(new CPTUIDataModelBase()) {
  m_syncRequest.SetRetryEnabled(true);
  RegisterNotifications();
}

CChatMsgController::~CChatMsgController() {
  ForgetRainLayer();
  CNotificationCenter::GetInstance()->RemoveHandler(this);
  m_syncRequest.Cancel();
}

CChatMsgPanel* CChatMsgController::MakePanel(DuiLib::CPaintManagerUI* pManager) {
  return new (std::nothrow) CChatMsgPanel(pManager, this);
}

// ---- the controller and its view ----

// Names compare exactly: a layout that spells a class otherwise gets the builder's own.
DuiLib::CControlUI* CChatMsgController::CreateControl(LPCTSTR pstrClass) {
  return chat_controls::Create(kChatMsgControlClasses, pstrClass);
}

CPTUIViewBase* CChatMsgController::CreateView(DuiLib::CPaintManagerUI* pManager) {
  if (!m_pPaintManager) m_pPaintManager = pManager;
  return CPTUIPageController::CreateView(pManager);
}

// A page whose window is the main window's answers 1 to keep the window out of the picture:
// the window is minimised first and the capture starts once it is gone.
int CChatMsgController::StartScreenCapture(bool keepWindow, const Vrel::CStringW& text, int flag) {
  HWND hwnd = GetHostWindow();
  if (!hwnd || !::IsWindow(hwnd)) return 0;
  const int answer = m_pPanel ? m_pPanel->QueryCaptureOption() : 0;
  if (answer == 0 || !m_pPanel) {
    const LONG_PTR exStyle = ::GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
    if (exStyle & WS_EX_LAYERED) {
      ::SetWindowLongPtrW(hwnd, GWL_EXSTYLE, exStyle & ~static_cast<LONG_PTR>(WS_EX_LAYERED));
      m_bWindowWasLayered = true;
    }
  }
  if (!m_pPanel) return 0;
  m_pPanel->SetCaptureRequest(text, flag);
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (chat && chat->IsSessionDockedOut(m_strSessionId.GetString())) keepWindow = false;
  if (answer == 1 && !keepWindow) {
    m_pPanel->MinimizeWindow();
    m_captureTimer.Start(kCaptureDelayMs, this, false);
  } else {
    StartCaptureNow();
  }
  return 0;
}

// The window container's screen capture window comes with the screen capture; the page's
// part ends with the request stored in the panel.
void CChatMsgController::StartCaptureNow() {}

void CChatMsgController::RestoreLayeredWindow() {
  if (!m_bWindowWasLayered) return;
  m_bWindowWasLayered = false;
  HWND hwnd = GetHostWindow();
  if (!hwnd || !::IsWindow(hwnd)) return;
  const LONG_PTR exStyle = ::GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
  ::SetWindowLongPtrW(hwnd, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
  ::SetLayeredWindowAttributes(hwnd, 0, 255, LWA_ALPHA);
}

void CChatMsgController::OnUIEvent(int code, WPARAM value1, LPARAM value2, LRESULT* result) {
  if (code != CChatMsgPanel::kViewEventLinkClicked) {
    CPTUIPageController::OnUIEvent(code, value1, value2, result);
    // A session given before the panel was initialised is bound once the panel is.
    if (code == 0 && m_pPanel) BindPanelSession();
    return;
  }
  if (result) *result = 1;
  // A click that also landed on a button right before belongs to that button.
  if (static_cast<int>(value2) == CLinkActionItem::kKindViewMore && !Skarn::ButtonJustClicked())
    LoadMoreMessages();
}

bool CChatMsgController::GetMessageListRect(RECT& rc) {
  CListUIEx* list = m_pPanel ? m_pPanel->GetMessageList() : nullptr;
  if (!list) return false;
  rc = list->GetPos();
  return true;
}

void CChatMsgController::ShowPanelRoot() {
  DuiLib::CControlUI* root = m_pPanel ? m_pPanel->GetRootControl() : nullptr;
  if (!root) return;
  root->SetVisible(true);
  root->SetEnabled(true);
}

DuiLib::CControlUI* CChatMsgController::FindOwnMessageItem(DuiLib::CControlUI* control,
                                                           Vrel::CStringW& messageId, POINT pt) {
  CListUIEx* list = m_pPanel ? m_pPanel->GetMessageList() : nullptr;
  if (!list) return nullptr;
  for (DuiLib::CControlUI* at = control; at && at != list; at = at->GetParent()) {
    if (auto* text = dynamic_cast<CTextAndFileMsgItemUI*>(at); text && text->IsPointInInput(pt))
      return text;
    auto* thread = dynamic_cast<CMessageThreadItem*>(at);
    if (!thread || thread->GetSessionId().CompareNoCase(m_strSessionId) != 0) continue;
    if (!thread->AcceptsPoint(pt)) return nullptr;
    messageId = thread->GetMessageId();
    return thread;
  }
  return nullptr;
}

Vrel::CStringW CChatMsgController::GetMessageIdOfControl(DuiLib::CControlUI* control) {
  CListUIEx* list = m_pPanel ? m_pPanel->GetMessageList() : nullptr;
  if (!list) return Vrel::CStringW();
  for (DuiLib::CControlUI* at = control; at && at != list; at = at->GetParent()) {
    auto* thread = dynamic_cast<CMessageThreadItem*>(at);
    if (thread && thread->GetSessionId().CompareNoCase(m_strSessionId) == 0 &&
        thread->HasTextPart())
      return thread->GetMessageId();
  }
  return Vrel::CStringW();
}

void CChatMsgController::OnSyncResult(const ns_kavo_messager::tagMsgLoadParam& query,
                                      const ns_kavo_messager::tagMsgLoadResult& result, int failed,
                                      CChatSyncThreadRequest* request) {
  OnGetThreadData(query, result, failed, request);
}

CMessageItemBase* CChatMsgController::FindMessageItem(const WCHAR* messageId) {
  if (!m_pPanel || !messageId) return nullptr;
  return m_pPanel->FindMessageItem(messageId);
}

CMessageLastReplyableItemOptions* CChatMsgController::GetLastReplyableItemOptions() {
  if (!m_pLastReplyableOptions && m_pPaintManager)
    m_pLastReplyableOptions.reset(new (std::nothrow)
                                      CMessageLastReplyableItemOptions(m_pPaintManager));
  return m_pLastReplyableOptions.get();
}

void CChatMsgController::ArmFirstLoadTimer(UINT ms) { m_firstLoadTimer.Start(ms, this, false); }

// ---- the session and the page's visibility ----

void CChatMsgController::SetSessionId(const WCHAR* sessionId) {
  m_strSessionId = sessionId ? sessionId : u"";
  m_threadTracker.sessionId = m_strSessionId;
  if (!m_strSessionId.IsEmpty()) m_bNewChatMode = false;
  if (m_pPanel && m_pPanel->IsInited()) BindPanelSession();
}

void CChatMsgController::BindPanelSession() {
  if (!m_pPanel || m_strSessionId.IsEmpty()) return;
  m_pPanel->SetSession(m_strSessionId);
  m_pPanel->UpdateHeader();
  // Up in the empty compose box comes here, which edits the last own message.
  if (CSessionEditInputHandler* input = m_pPanel->GetInputHandler())
    input->SetNavigationKeyHandler(this);
}

void CChatMsgController::OnActivate() {
  if (!m_pPanel) return;
  if (CImageViewerUI* viewer = CImageViewerUI::GetExisting();
      viewer && m_pPaintManager && viewer->GetManager() == m_pPaintManager)
    CImageViewerUI::CloseViewer();
  m_pPanel->UpdateSessionControls();
  CChatDataManager* data = GetChatDataManager();
  if (!GetPTUIChatDataManager() || !data) return;

  m_pPanel->LoadLastReadTime();
  const bool first = !m_strSessionId.IsEmpty() && m_bFirstActivationPending;
  const bool rescaled = ApplyFontScale(first);
  // A scale change made while the page was hidden left its text rows to be drawn again
  // now; a change made just now has drawn them already.
  if (data->IsPending(m_strSessionId, kChatMsgPendingBodies)) {
    if (!rescaled) m_pPanel->RefreshItemBodies();
    data->ClearPending(m_strSessionId, kChatMsgPendingBodies);
  }

  if (!m_strSessionId.IsEmpty()) {
    if (first) {
      m_bFirstActivationPending = false;
      // A second activation before the first load ran must not push the load back.
      if (!IsFirstLoadTimerArmed()) ArmFirstLoadTimer(kFirstLoadDelayMs);
      UpdateEncryptionIcon();
      RefreshBlockedBuddy();
      RefreshPostingRight();
      RefreshExternalPeer();
      RestoreDraft();
      SetSortModeFromSettings();
    } else {
      m_pPanel->ResortMessages();
      m_pPanel->RefreshNewMessageHint(false);
      if (m_bWasAtBottom) m_pPanel->AfterMessagesLoaded(true);
    }
    m_pPanel->SetVisibleItemsAnimation(true);
    SetTypingState(kChatMsgTypingHidden);
    m_pPanel->UpdateMeetButtonIcon();
    RefreshBuddyPeer();
    StartThreadTrackerOnActivate();
    m_activateTime = ChatMsgNowSeconds();
    m_pPanel->LoadPendingJumpTargets();
    PlayPendingRainOnActivate();
  }
  if (m_pPaintManager && ::GetForegroundWindow() == m_pPaintManager->GetPaintWindow() &&
      ::GetForegroundWindow()) {
    ArmListTimer();
    if (m_pPanel->GetInput()) m_pPanel->GetInputBoxHelper().ResetDefaultCharFormat();
  }
}

// A hidden page keeps nothing running: its recording is stopped and held for the user to
// send or discard when the page shows again, so the microphone is not left on.
void CChatMsgController::OnDeactivate() {
  HoldVoiceRecording();
  m_deactivateTime = ChatMsgNowSeconds();
  m_threadTracker.Stop();
  if (!m_pPanel) return;
  m_bWasAtBottom = m_pPanel->IsAtBottom();
  UpdateDraftMark();
  if (CYLWndContainer* container = CYLWndContainer::GetInstance()) container->HideChatPopups();
  m_pPanel->SetVisibleItemsAnimation(false);
  m_pPanel->CloseVisibleMessageTip();
}

// The chat font scale: read once from the user's setting (a missing or empty one is written
// as 100), applied to the list on every activation. A value that is none of the offered
// scales is shown at 100 and left as the user's file has it.
bool CChatMsgController::ApplyFontScale(bool firstActivation) {
  CChatDataManager* data = GetChatDataManager();
  if (!data || !m_pPanel) return false;
  if (firstActivation) {
    Vrel::CStringW text;
    if (!QueryStringPolicyValueFromMemory(kChatMsgFontScaleSetting, text, nullptr, nullptr) ||
        text.IsEmpty()) {
      Vrel::UpdateUserSettingAsString(kChatMsgFontScaleSetting, kChatMsgDefaultFontScale, 0,
                                      nullptr);
      data->SetPolicy271Value(kChatMsgDefaultScale);
    } else {
      const int scale = ChatFontScaleFromText(text);
      data->SetPolicy271Value(scale > 0 ? scale : kChatMsgDefaultScale);
    }
  }
  CListUIEx* list = m_pPanel->GetMessageList();
  if (!list) return false;
  const int scale =
      data->GetPolicy271Value() > 0 ? data->GetPolicy271Value() : kChatMsgDefaultScale;
  const int previous = list->GetCustomScaleFactor();
  list->SetCustomScaleFactor(scale);
  if (previous == list->GetCustomScaleFactor()) return false;
  SendHub<kNotifyChatPageFontScaleApplied>(m_strSessionId.GetString(), 0);
  return true;
}

void CChatMsgController::SetSortModeFromSettings() {
  CChatDataManager* data = GetChatDataManager();
  if (!m_pPanel || !data) return;
  m_pPanel->SetSortMode(data->IsThreadActivityOrdering() ? 1 : 0);
}

bool CChatMsgController::IsChatManagersCurrentSession() {
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (!chat || m_strSessionId.IsEmpty()) return false;
  return chat->GetCurrentSessionId().CompareNoCase(m_strSessionId) == 0;
}

bool CChatMsgController::IsSelfSession() {
  ISessionService* service = GetSessionService();
  if (!service || m_strSessionId.IsEmpty()) return false;
  const Vrel::CStringW me = service->GetMyJid();
  return !me.IsEmpty() && me.CompareNoCase(m_strSessionId) == 0;
}

// The page being looked at counts as seen up to now; a hidden one as seen when it was hidden.
LONGLONG CChatMsgController::GetLastViewTime() {
  return IsChatManagersCurrentSession() ? ChatMsgNowSeconds() : m_deactivateTime;
}

void CChatMsgController::OnDockStateChanged() {
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (!chat) return;
  // The page moved between the chat tab and a window of its own; the tab goes on showing
  // its current session, so another session than this one is opened there again.
  const Vrel::CStringW current = chat->GetCurrentSessionId();
  if (!current.IsEmpty() && current.CompareNoCase(m_strSessionId) != 0)
    chat->OpenChatSession(current.GetString(), 0, 1);
  if (m_pPanel) m_pPanel->ShowDockState();
  OnActivate();
}

HWND CChatMsgController::GetHostWindow() {
  return m_pPaintManager ? m_pPaintManager->GetPaintWindow() : nullptr;
}

// ---- the message list ----

int CChatMsgController::RemoveMessage(const WCHAR* messageId) {
  if (!m_pPanel || !messageId) return 0;
  return m_pPanel->RemoveMessage(messageId);
}

int CChatMsgController::OnMessageChanged(const WCHAR* messageId) {
  if (!m_pPanel || !messageId || !*messageId) return 0;
  return m_pPanel->OnMessageChanged(messageId);
}

void CChatMsgController::RequestRelayout(int restoreList) {
  if (m_pPanel) m_pPanel->RequestRelayout(restoreList != 0);
}

int CChatMsgController::IsScrolledToBottom() { return !m_pPanel || m_pPanel->IsAtBottom() ? 1 : 0; }

// The panel's timer moves the focus into the compose box.
void CChatMsgController::ArmListTimer() {
  if (m_pPanel && m_pPanel->GetMessageList())
    m_pPanel->SetPanelTimer(CChatMsgPanel::kFocusInputTimerId, CChatMsgPanel::kFocusInputDelayMs);
}

// Called after the user's own message was added: it must be seen, so a message context the
// list was showing closes and the list goes to the newest rows, as after a text send.
void CChatMsgController::ScrollToLatest() {
  if (m_pPanel) m_pPanel->ScrollToLatestMessage();
}

// ---- the compose box and the page's state ----

bool CChatMsgController::IsInputFocused() { return m_pPanel && m_pPanel->IsInputFocused(); }
void CChatMsgController::FocusInputLater() {
  if (m_pPanel) m_pPanel->FocusInput(true);
}
void CChatMsgController::SetInputText(const WCHAR* text) {
  if (m_pPanel) m_pPanel->SetInputText(Vrel::CStringW(text ? text : u""));
}
void CChatMsgController::SetPanelMode(int mode) {
  if (m_pPanel) m_pPanel->SetCommandMode(mode);
}
int CChatMsgController::SetTypingState(int state) {
  return m_pPanel ? m_pPanel->SetTypingState(state) : 0;
}

// ---- sending, mentions ----

void CChatMsgController::OnHostNotifyPair(WPARAM, LPARAM) {}

// ---- timers ----

void CChatMsgController::OnTimer(Vrel::CTimerID* timer) {
  if (timer == &m_firstLoadTimer) {
    m_firstLoadTimer.Stop();
    RunFirstLoad();
  } else if (timer == &m_captureTimer) {
    m_captureTimer.Stop();
    StartCaptureNow();
  } else if (timer == &m_failedRetryTimer) {
    m_failedRetryTimer.Stop();
    SyncFailedMessages();
  } else if (timer == &m_memberSearchTimer) {
    m_memberSearchTimer.Stop();
    RunMemberSearch();
  } else if (timer == &m_voiceRecordTimer) {
    OnVoiceRecordTick();
  }
}

void CChatMsgController::RunFirstLoad() {
  ClearMessages();
  LoadNewestMessages();
  SyncFailedMessages();
  if (!m_pPanel) return;
  m_pPanel->AfterMessagesLoaded(true);
  m_pPanel->UpdatePinnedMessage(true);
  m_pPanel->RequestRelayout(false);
  m_pPanel->SyncUnreadMarks(false);
  m_pPanel->UpdateMyNoteView();
  m_pPanel->UpdateSessionControls();
  JumpToPendingMessage();
}

// Failed sends are the server's word and are kept apart from the pages: they are added by
// id, failed ones included. Without an answer the messenger is asked again shortly.
void CChatMsgController::SyncFailedMessages() {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  std::map<std::u16string, ns_kavo_messager::IdList> failed;
  if (!messenger || !messenger->GetFailedMessageMap(failed)) {
    if (!m_failedRetryTimer.IsRunning()) m_failedRetryTimer.Start(kFailedRetryDelayMs, this, false);
    return;
  }
  auto it = failed.find(m_strSessionId.GetString());
  if (it == failed.end() || it->second.empty()) return;
  std::vector<Vrel::CStringW> ids;
  for (const std::u16string& id : it->second) ids.emplace_back(id.c_str());
  AddMessagesById(ids, false);
}
