// The row's life, its counts and times, and the orders in which its elements refresh.

#include "chat/list/ChatListItem.h"

#include <algorithm>

#include "chat/IPTUIChatManager.h"
#include "chat/ResourceIds.h"
#include "chat/input/TextMsgEmojiParser.h"
#include "chat/list/ChatListPanel.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/MessengerFileHelpers.h"
#include "controls/ControlBinding.h"
#include "controls/DebugLine.h"
#include "duilib/AccProxyObject.h"
#include "duilib/ButtonUI.h"
#include "duilib/DialogBuilder.h"
#include "duilib/LabelUI.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerGroup.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IMessengerSystemNotice.h"
#include "module/ModuleAccessors.h"
#include "module/PTUIEventHandlerBase.h"
#include "module/ResourceText.h"
#include "skarn/NewAvatarUI.h"

namespace {

using ns_kavo_messager::IKavoMessenger;
using ns_kavo_messager::IMessengerMessage;
using ns_kavo_messager::IMessengerSession;

// A count the backend hands over; a negative one would push totals below their rows'.
int CountOrZero(int count) { return std::max(count, 0); }

}  // namespace

CChatListItem::CChatListItem(DuiLib::CPaintManagerUI* manager)
    : m_pEmojiParser(std::make_unique<CTextMsgEmojiParser>()) {
  BuildLayout(manager);
}

CChatListItem::CChatListItem(DuiLib::CPaintManagerUI* manager, int kind, int category,
                             const WCHAR* sessionId)
    : CChatListItem(manager) {
  SetKind(kind);
  SetCategory(category);
  SetSessionId(sessionId);
}

CChatListItem::~CChatListItem() {
  DetachEvents();
  ReleaseCategoryMenu();
}

void CChatListItem::BuildLayout(DuiLib::CPaintManagerUI* manager) {
  DuiLib::CDialogBuilder builder;
  if (!builder.Create(DuiLib::STRINGorID(chat_res::kLayoutChatListItem), u"XML", this, manager,
                      this))
    WriteDebugLine(u"CChatListItem", u"the row's layout is missing; the row shows nothing");
}

LPCTSTR CChatListItem::GetClass() const { return u"ChatListItem"; }

LPVOID CChatListItem::GetInterface(LPCTSTR name) {
  if (name && DuiLib::CDuiString(name) == u"ChatListItem") return this;
  if (name && DuiLib::CDuiString(name) == kChatListRowFacts) return &m_facts;
  return DuiLib::CListContainerElementUI::GetInterface(name);
}

UINT CChatListItem::GetControlFlags() const { return kControlFlagSetCursor; }

void CChatListItem::SetPos(RECT rc, bool needInvalidate) {
  DuiLib::CListContainerElementUI::SetPos(rc, needInvalidate);
  if (IsHeader() && m_pCategoryName && m_pCategoryName->IsVisible()) FitCategoryName();
}

void CChatListItem::DoInit() {
  DuiLib::CListContainerElementUI::DoInit();
  BindControls();
  AttachEvents();
  if (m_pManager) CreateCategoryMenu();
  UpdateActivityTime();
}

DuiLib::CControlUI* CChatListItem::CreateControl(LPCTSTR className) {
  if (className && DuiLib::CDuiString(className) == u"NewAvatarUI")
    return new Skarn::CNewAvatarUI();
  return nullptr;
}

DuiLib::CControlUI* CChatListItem::CreateControlEx(LPCTSTR /*className*/,
                                                   DuiLib::CPaintManagerUI* /*manager*/) {
  return nullptr;
}

void CChatListItem::Reset() {
  MarkOrderStale();
  m_kind = kKindBuddy;
  m_category = kCategoryNone;
  m_sessionId.Empty();
  m_name.Empty();
  m_timeText.Empty();
  m_lastMessageText.Empty();
  m_mentionMark.Empty();
  m_landscape = false;
  m_totalUnread = 0;
  SetBadgeCount(0);
  m_priorityUnread = 0;
  m_selected = false;
  m_hovered = false;
  m_firstSelectionPending = true;
  m_expanded = true;
  m_headerHovered = false;
  m_touched = false;
  m_touchTime = 0;
  m_theme = 0;
  m_sortTime = 0;
  m_activityTime = 0;
  m_searchResult = false;
  m_accText.Empty();
  m_accSuffix.Empty();
  m_publicSign = false;
  m_rightButtonPressed = false;
  m_current = false;
  m_substitute = false;
  m_announcer.Reset();
  if (m_pAvatar) {
    m_pAvatar->SetUserName(u"");
    m_pAvatar->SetAvatarImage(u"");
    m_pAvatar->ClearPresence();
  }
}

void CChatListItem::SetKind(int kind) {
  const int known = kind >= kKindHeader && kind <= kKindDirectory ? kind : kKindBuddy;
  if (known != m_kind) MarkOrderStale();
  m_kind = known;
}

int CChatListItem::GetTheme() const { return m_landscape ? m_theme : 1; }

bool CChatListItem::IsDark() const {
  const int theme = GetTheme();
  return theme == 2 || theme == 3;
}

void CChatListItem::SetTouched(bool touched, DWORD touchTime) {
  const DWORD time = touched ? touchTime : 0;
  if (touched != m_touched || time != m_touchTime) MarkOrderStale();
  m_touched = touched;
  m_touchTime = time;
}

void CChatListItem::SetCategory(int category) {
  if (category != m_category) MarkOrderStale();
  m_category = category;
}

void CChatListItem::SetActivityTime(LONGLONG seconds) {
  if (seconds != m_activityTime) MarkOrderStale();
  m_activityTime = seconds;
}

void CChatListItem::SetUnreadCounts(int totalUnread, int badgeCount, int priorityUnread) {
  SetOrderedCounts(CountOrZero(totalUnread), CountOrZero(priorityUnread));
  SetBadgeCount(CountOrZero(badgeCount));
}

void CChatListItem::SetOrderedCounts(int totalUnread, int priorityUnread) {
  if (totalUnread != m_totalUnread || priorityUnread != m_priorityUnread) MarkOrderStale();
  m_totalUnread = totalUnread;
  m_priorityUnread = priorityUnread;
}

void CChatListItem::SetOrderOwner(CChatListPanel* owner) {
  m_orderOwner = owner;
  m_orderStale = false;
}

void CChatListItem::MarkOrderStale() {
  if (!m_orderOwner || m_orderStale) return;
  m_orderStale = true;
  m_orderOwner->OnRowOrderStale(this);
}

void CChatListItem::SetBadgeCount(int count) {
  if (count == m_badgeCount) return;
  m_badgeCount = count;
  ++s_badgeChanges;
}

void CChatListItem::RaiseEvent(int code, int action) {
  if (!m_pEventSink) return;
  LRESULT result = 0;
  m_pEventSink->OnUIEvent(code, static_cast<WPARAM>(action), reinterpret_cast<LPARAM>(this),
                          &result);
}

// ---- binding ----

void CChatListItem::BindControls() {
  m_pNormalPart = FindSubControl(u"list_item_normal");
  m_pNormalBk = FindSubControl(u"list_item_normal_bk");
  m_pAvatar = FindNamedControl<Skarn::CNewAvatarUI>(this, u"ui_avatar", u"NewAvatar");
  m_pName = FindNamedControl<DuiLib::CLabelUI>(this, u"lb_name", u"Label");
  m_pPublicSign = FindNamedControl<DuiLib::CLabelUI>(this, u"lb_public_sign", u"Label");
  m_pTime = FindNamedControl<DuiLib::CLabelUI>(this, u"lb_time", u"Label");
  m_pLatestMsg = FindNamedControl<DuiLib::CLabelUI>(this, u"lb_latest_msg", u"Label");
  m_pMentioned = FindNamedControl<DuiLib::CLabelUI>(this, u"lb_mentioned", u"Label");
  m_pDrafts = FindNamedControl<DuiLib::CLabelUI>(this, u"lb_drafts", u"Label");
  m_pDraftPortrait = FindNamedControl<DuiLib::CLabelUI>(this, u"lb_draft_portrait", u"Label");
  m_pUnreadMsg = FindNamedControl<DuiLib::CLabelUI>(this, u"lb_unread_msg", u"Label");
  m_pSilentBell = FindSubControl(u"lb_silent_bell");
  m_pAlertBell = FindSubControl(u"lb_available_alert_bell");
  m_pSendFail = FindSubControl(u"icon_send_fail");
  m_pE2eIcon = FindSubControl(u"iconui_e2e");
  m_pClose = FindNamedControl<DuiLib::CButtonUI>(this, u"btn_close", u"Button");
  m_pUnstar = FindNamedControl<DuiLib::CButtonUI>(this, u"btn_unstar", u"Button");
  m_pMenu = FindNamedControl<DuiLib::CButtonUI>(this, u"btn_menu", u"Button");
  m_pCategoryPart = FindSubControl(u"list_item_category");
  m_pCategoryBk = FindSubControl(u"item_category_bk");
  m_pLastMsgArea = FindSubControl(u"area_last_msg");
  m_pCollapseIcon = FindNamedControl<DuiLib::CButtonUI>(this, u"ctl_icon_collapse", u"Button");
  m_pCategoryName = FindNamedControl<DuiLib::CLabelUI>(this, u"lb_category_name", u"Label");
  m_pUnreadInAll = FindNamedControl<DuiLib::CLabelUI>(this, u"lb_unreadmsg_in_all", u"Label");
  m_pCategoryShowState =
      FindNamedControl<DuiLib::CLabelUI>(this, u"lb_category_show_state", u"Label");
  m_pUnreadDot = FindSubControl(u"lb_unreadmsg_dot");
  m_pUnreadDotInAll = FindSubControl(u"lb_unreadmsg_dot_in_all");
  m_pSendFailInAll = FindSubControl(u"lb_send_fail_in_all");
  m_pAddNew = FindNamedControl<DuiLib::CButtonUI>(this, u"btn_add_new", u"Button");
  m_pDeactivated = FindNamedControl<DuiLib::CLabelUI>(this, u"icon_deactivated", u"Label");

  if (m_pPublicSign) {
    m_pPublicSign->SetText(module_res::Text(chat_res::kStringChatListPublicSign));
    m_pPublicSign->SetVisible(false);
  }
  if (m_pDrafts) m_pDrafts->SetText(module_res::Text(chat_res::kStringChatListDraft));
  if (m_pDraftPortrait) m_pDraftPortrait->SetText(module_res::Text(chat_res::kStringChatListDraft));
  if (m_pUnstar) m_pUnstar->SetToolTip(module_res::Text(chat_res::kStringChatListUnstar));
  if (m_pDeactivated) m_pDeactivated->SetVisible(false);
  if (m_pMenu) {
    m_pMenu->SetAttribute(u"dropdown", u"true");
    if (m_pMenu->HasAccObject() && HasAccObject())
      m_pMenu->GetAccProxyObject()->SetDisplayName(
          module_res::Text(chat_res::kStringChatListMenuButton));
  }
  if (m_pCollapseIcon) {
    m_pCollapseIcon->SetAttribute(u"dropdown", u"true");
    if (DuiLib::CAccProxyObject* acc = m_pCollapseIcon->GetAccProxyObject())
      acc->SetDisplayName(module_res::Text(chat_res::kStringChatListCategoryMenu));
  }
  if (m_pAddNew) {
    // The robot category's button opens an address; the others open the new-chat menu.
    const bool link = m_category == kCategoryRobot;
    m_pAddNew->SetAttribute(u"dropdown", link ? u"false" : u"true");
    if (link) m_pAddNew->SetCustomizeAccRole(u"link");
    const UINT tip = link ? chat_res::kStringChatListAddRobot : chat_res::kStringChatListNewChatTip;
    const UINT name =
        link ? chat_res::kStringChatListAddRobot : chat_res::kStringChatListNewChatAcc;
    m_pAddNew->SetToolTip(module_res::Text(tip));
    if (DuiLib::CAccProxyObject* acc = m_pAddNew->GetAccProxyObject()) {
      acc->SetDisplayName(module_res::Text(name));
      if (link) acc->SetSuffixName(module_res::Text(chat_res::kStringChatListLinkSuffix));
    }
  }
  RefreshAll();
}

// ---- names ----

void CChatListItem::LoadName(Vrel::CStringW& name) {
  name.Empty();
  ISessionService* service = GetSessionService();
  if (!service) return;
  service->GetSessionDisplayName(m_sessionId, name, 0);
  m_name = name;
  ns_kavo_messager::IMessengerGroup* group =
      m_kind == kKindGroup ? service->GetGroupById(m_sessionId) : nullptr;
  if (group && group->IsChannel()) SetKind(kKindChannel);
}

Vrel::CStringW CChatListItem::GetDisplayName() const {
  if (!m_name.IsEmpty() || m_kind != kKindSelf) return m_name;
  IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerBuddy* buddy =
      messenger && !m_sessionId.IsEmpty() ? messenger->GetBuddyWithJid(m_sessionId, 0, 0) : nullptr;
  return buddy ? GetBuddyDisplayName(buddy) : Vrel::CStringW();
}

// ---- the backend's objects ----

IMessengerSession* CChatListItem::GetSession() const {
  IKavoMessenger* messenger = GetKavoMessenger();
  return messenger && !m_sessionId.IsEmpty() ? messenger->GetSessionById(m_sessionId) : nullptr;
}

Vrel::CStringW CChatListItem::GetLastSenderId() const {
  if (m_kind == kKindSystemNotification) {
    IKavoMessenger* messenger = GetKavoMessenger();
    ns_kavo_messager::IMessengerSystemNotice* request =
        messenger && messenger->GetRequestCount() != 0 ? messenger->GetRequestAt(0) : nullptr;
    return request && request->GetRequesterId() ? Vrel::CStringW(request->GetRequesterId())
                                                : Vrel::CStringW();
  }
  IMessengerSession* session = GetSession();
  IMessengerMessage* last = session ? session->GetLastMessage() : nullptr;
  return last && last->GetSenderId() ? Vrel::CStringW(last->GetSenderId()) : Vrel::CStringW();
}

// ---- the unread rule ----

void CChatListItem::RefreshUnreadCounts() {
  IMessengerSession* session = GetSession();
  CChatSessionService* service = GetChatSessionService();
  if ((!session && m_kind != kKindSystemNotification) || !service) return;
  if (m_kind == kKindSystemNotification) {
    IPTUIChatManager* chat = GetPTUIChatManager();
    if (!chat) return;
    SetOrderedCounts(CountOrZero(chat->GetContactRequestCount(0)), m_priorityUnread);
    SetBadgeCount(m_totalUnread);
  } else {
    const UnreadCounts counts = ComputeUnreadCounts(
        session->GetPriorityUnreadCount(), session->GetUnreadBadgeCount(),
        session->GetUnreadCount(), service->IsSessionMuted(m_sessionId), session->HasUnreadAtMe());
    SetOrderedCounts(counts.total, counts.priority);
    SetBadgeCount(counts.badge);
  }
  m_announcer.AnnounceUnreadCount(m_totalUnread, IsRedDotOnly());
}

CChatListItem::UnreadCounts CChatListItem::ComputeUnreadCounts(int priority, int badge, int unread,
                                                               bool muted, bool atMe) {
  UnreadCounts counts;
  counts.priority = CountOrZero(priority);
  // A muted session counts only what mentions the user or overrides the mute.
  if (muted && counts.priority <= 0 && !atMe) return counts;
  counts.badge = counts.priority + CountOrZero(badge);
  counts.total = counts.priority + CountOrZero(unread);
  return counts;
}

bool CChatListItem::HasBadge() const { return m_badgeCount > 0 && m_sendFailed == 0; }

bool CChatListItem::IsRedDotOnly() const {
  if (m_badgeCount >= 1 || m_totalUnread <= 0 || m_priorityUnread >= 1 || m_sendFailed != 0)
    return false;
  return !IsHeader() || (!m_expanded && !m_headerHovered);
}

// ---- the send-failed rule ----

void CChatListItem::RefreshSendFailState() {
  m_sendFailed = 0;
  const bool counts = (m_kind >= kKindHeader && m_kind <= kKindChannel) || m_kind == kKindSelf;
  if (!counts || m_searchResult) return;
  CChatSessionService* service = GetChatSessionService();
  if (!service || !GetKavoMessenger()) return;
  FailedMessageMap failed;
  if (!service->GetFailedMessageMap(failed) || failed.empty()) return;
  if (!IsHeader()) {
    m_sendFailed = failed.count(m_sessionId) != 0 ? 1 : 0;
    return;
  }
  m_sendFailed = IsHeaderSendFailed(failed) ? 1 : 0;
}

// A folded header marks a failed send only when the failed sessions account for every
// unread message it counts, so the mark never hides a number the user has not seen.
bool CChatListItem::IsHeaderSendFailed(const FailedMessageMap& failed) const {
  if (m_expanded || m_selected) return false;
  if (m_category == kCategoryStarred && m_headerHovered) return false;
  CChatSessionService* service = GetChatSessionService();
  IKavoMessenger* messenger = GetKavoMessenger();
  SessionIdList ids;
  switch (m_category) {
    case kCategoryStarred: service->GetStarredSessionIds(ids); break;
    case kCategoryOther: service->GetChatListSessionIds(ids, 1); break;
    case kCategoryRobot: {
      ns_kavo_messager::IdList robots;
      messenger->GetRobotIds(robots);
      for (const std::u16string& id : robots) ids.emplace_back(id.c_str());
      break;
    }
    default: return false;
  }
  bool any = false;
  int failedUnread = 0;
  for (const Vrel::CStringW& id : ids) {
    if (failed.count(id) == 0) continue;
    any = true;
    if (IMessengerSession* session = messenger->FindSession(id))
      failedUnread += CountOrZero(session->GetUnreadCount());
  }
  return any && m_totalUnread <= failedUnread;
}

// ---- times ----

LONGLONG CChatListItem::LastMessageSeconds(IMessengerSession* session) {
  IMessengerMessage* last = session ? session->GetLastMessage() : nullptr;
  return last ? last->GetTime() / kMicrosecondsPerSecond : 0;
}

LONGLONG CChatListItem::ActivitySeconds(IMessengerSession* session) {
  return session ? session->GetActivityTime() / kMicrosecondsPerSecond : 0;
}

LONGLONG CChatListItem::GetLastMessageTime() const {
  if (m_kind == kKindSystemNotification) {
    IKavoMessenger* messenger = GetKavoMessenger();
    return messenger ? std::max<LONGLONG>(messenger->GetLastBuddyRequestTime(), 0) : 0;
  }
  return LastMessageSeconds(GetSession());
}

LONGLONG CChatListItem::GetSessionActivityTime() const {
  ISessionService* service = GetSessionService();
  return service && !m_sessionId.IsEmpty() ? ActivitySeconds(service->GetSession(m_sessionId, 0))
                                           : 0;
}

LONGLONG CChatListItem::GetSortTime() {
  // A sort reads every row: one lookup of the session serves both of its times.
  LONGLONG time = 0;
  LONGLONG activity = 0;
  if (m_kind == kKindSystemNotification) {
    time = GetLastMessageTime();
  } else if (IMessengerSession* session = GetSession()) {
    time = LastMessageSeconds(session);
    if (GetSessionService()) activity = ActivitySeconds(session);
  }
  if (m_selected) {
    time = std::max(std::max(time, m_sortTime), activity);
  } else {
    time = std::max(std::max(time, m_activityTime), activity);
    m_sortTime = time;
  }
  if (m_touched) time = std::max<LONGLONG>(time, m_touchTime);
  return time;
}

void CChatListItem::UpdateActivityTime() {
  LONGLONG time = LastMessageSeconds(GetSession());
  CChatSessionService* service = GetChatSessionService();
  Vrel::CStringW draft;
  LONGLONG draftTime = 0;
  if (service && service->GetSavedDraft(m_sessionId, draft, draftTime))
    time = std::max(time, draftTime);
  m_activityTime = time;
}

// ---- focus ----

bool CChatListItem::IsFocused(const DuiLib::CControlUI* control) {
  return control && control->IsFocused();
}

bool CChatListItem::HasFocusedChild() const {
  return IsFocused(m_pAddNew) || IsFocused(m_pClose) || IsFocused(m_pCollapseIcon) ||
         IsAvatarFocused() || IsMenuButtonFocused();
}

bool CChatListItem::IsAvatarFocused() const { return IsFocused(m_pAvatar); }
bool CChatListItem::IsCloseButtonFocused() const { return IsFocused(m_pClose); }
bool CChatListItem::IsMenuButtonFocused() const { return IsFocused(m_pMenu); }

// ---- refresh orders ----

void CChatListItem::RefreshAll() {
  RefreshSendFailState();
  UpdateAvatar();
  UpdateTime();
  UpdateLastMessage();
  UpdateLayoutByKind();
  UpdateName();
  UpdateMentionLabel();
  UpdateBadge();
  UpdateAvailableAlertBell();
  UpdateCloseButton();
  UpdateMenuButton();
  UpdateCategoryControls();
  UpdateRedDot();
  UpdateFocusFrameColors();
  UpdateDraftLabel();
  UpdateCategoryShowState();
  UpdateSendFailIcon();
}

void CChatListItem::SetCurrent(bool current) {
  m_current = current;
  UpdateBackground();
  UpdateName();
  if (!m_landscape) {
    UpdateTime();
    UpdateLastMessage();
  }
  UpdateAvatar();
  UpdateCloseButton();
  UpdateDraftLabel();
  UpdateMenuButton();
  UpdateSendFailIcon();
  UpdateBadge();
  UpdateRedDot();
  UpdateMentionLabel();
}

bool CChatListItem::InCategory() const {
  return m_category >= kCategoryStarred && m_category <= kCategoryRobot;
}

void CChatListItem::RunSelectionRefresh() {
  if (InCategory()) RefreshSendFailState();
  UpdateBackground();
  UpdateAvatar();
  UpdateName();
  UpdateCloseButton();
  UpdateMenuButton();
  UpdateFocusFrameColors();
  if (!m_landscape) {
    UpdateTime();
    UpdateLastMessage();
  }
  UpdateSendFailIcon();
  UpdateCategoryShowState();
}

void CChatListItem::RunHoverRefresh() {
  if (InCategory()) RefreshSendFailState();
  UpdateNameColor();
  UpdateBackground();
  UpdateAvatar();
  if (m_pAvatar) {
    const bool tabStop = m_kind == kKindBuddy || m_kind == kKindRoom || m_kind == kKindSelf;
    m_pAvatar->SetTabStop(tabStop && m_hovered);
  }
  UpdateLayoutByKind();
  UpdateCloseButton();
  UpdateMenuButton();
  UpdateCategoryControls();
  UpdateRedDot();
  UpdateFocusFrameColors();
  UpdateBadge();
  UpdateAvailableAlertBell();
  UpdateSendFailIcon();
  UpdateDeactivatedIndicator();
}
