/*
 * Shows a room chat's messages with a meet and a call button, and keeps the labels of the today
 * and yesterday lines right as days pass. The constructor builds the layout and registers for
 * notifications; BindControls then finds the controls and joins the shared menu, and SetSession
 * attaches the list helper to both, so it has to follow them. The add-message handler calls back
 * into the panel to insert date lines and to report removed items. Notifications recompute the
 * buttons, either from the contact's data or from the meeting state. The menu and its user count
 * are shared by the room pages, so a page that joined has to leave once.
 */
#include "chat/list/ChatKavoRoomPanel.h"

#include "module/PTUIControllerBase.h"
#include "chat/ChatMenuLook.h"
#include "chat/ResourceIds.h"
#include "chat/items/SystemMsgItemUI.h"
#include "chat/messages/AddMessageHandler.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatTimeHelpers.h"
#include "contacts/BuddyButtonStates.h"
#include "controls/ControlBinding.h"
#include "controls/DebugLine.h"
#include "controls/ListUIEx.h"
#include "controls/UIHelpers.h"
#include "duilib/ButtonUI.h"
#include "duilib/DialogBuilder.h"
#include "duilib/NotifyUI.h"
#include "duilib/PaintManagerUI.h"
#include "host/IKavoMessenger.h"
#include "host/IYLPTAppAPI.h"
#include "host/IYLPTAppMeetingAPI.h"
#include "meetings/IMeetingControlUIManager.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/PTUIEventHandlerBase.h"
#include "module/ResourceText.h"
#include "phone/IPTUIPhoneManager.h"
#include "skarn/DrawMenu.h"
#include "vadorar/Time.h"

namespace {

// The notice kind the handler makes a date line of.
constexpr UINT kRoomDateLineNoticeKind = 4;
constexpr int kRoomMeetingTypeCode16 = 16;
constexpr WCHAR kRoomMeetImageFormat[] =
    u"res='%s' restype='TKIMGRES' dest='15,10,27,22' highcontrast_coloradaptive='true'";

// The room pages' one message menu and how many pages that initialised in a window use it.
Skarn::CSafeDrawMenu* g_pRoomMenu = nullptr;
int g_nRoomMenuUsers = 0;

}  // namespace

CChatKavoRoomPanel::CChatKavoRoomPanel(DuiLib::CPaintManagerUI* pManager,
                                       DuiLib::IDialogBuilderCallback* callback)
    : m_pPaintManager(pManager) {
  DuiLib::CDialogBuilder builder;
  if (!builder.Create(DuiLib::STRINGorID(chat_res::kLayoutChatKavoRoomPanel), u"XML", callback,
                      pManager, this))
    WriteDebugLine(u"CChatKavoRoomPanel", u"the page's layout is not built; the page stays empty");
  // The handler is given this panel as its sink, which is how it reaches InsertDateLine and
  // OnItemRemoved. The panel owns it; the list helper later gets a plain pointer to it.
  m_pAddMsgHandler = std::make_unique<CAddMessageHandler>(pManager, callback, this);
  m_pAddMsgHandler->SetDateLinesEnabled(true);
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  hub->AddHandler(kNotifyAppEvent22, this);
  hub->AddHandler(kNotifyBuddyInfoRefreshed, this);
  hub->AddHandler(kNotifyStartWithVideoChanged, this);
}

// Takes back everything that points at this panel while the controls still exist. A delegate is
// matched by its object and method, so the ones made here remove the ones BindControls added.
CChatKavoRoomPanel::~CChatKavoRoomPanel() {
  CNotificationCenter::GetInstance()->RemoveHandler(this);
  if (m_pList) m_pList->OnNotify -= DuiLib::MakeDelegate(this, &CChatKavoRoomPanel::OnListNotify);
  if (m_pBtnMeet)
    m_pBtnMeet->OnNotify -= DuiLib::MakeDelegate(this, &CChatKavoRoomPanel::OnMeetNotify);
  if (m_pBtnCall)
    m_pBtnCall->OnNotify -= DuiLib::MakeDelegate(this, &CChatKavoRoomPanel::OnCallNotify);
  LeaveSharedMenu();
  // The items go with the tree; the remembered lines must not outlive them.
  m_pTodayLine = nullptr;
  m_pYesterdayLine = nullptr;
}

Skarn::CSafeDrawMenu* CChatKavoRoomPanel::GetSharedMenu() { return g_pRoomMenu; }

void CChatKavoRoomPanel::BindControls() {
  if (m_bBound) return;
  // Set before the search, so a first call that finds no controls is not repeated either.
  m_bBound = true;
  m_pList = BindControl<CListUIEx>(this, u"chat_kavo_room_list");
  m_pBtnMeet = BindControl<DuiLib::CButtonUI>(this, u"btn_meet");
  m_pBtnCall = BindControl<DuiLib::CButtonUI>(this, u"btn_call");
  if (m_pList) m_pList->OnNotify += DuiLib::MakeDelegate(this, &CChatKavoRoomPanel::OnListNotify);
  if (m_pBtnMeet) {
    m_pBtnMeet->SetText(module_res::Text(chat_res::kStringContactPageMeet));
    m_pBtnMeet->OnNotify += DuiLib::MakeDelegate(this, &CChatKavoRoomPanel::OnMeetNotify);
  }
  if (m_pBtnCall) {
    m_pBtnCall->SetText(module_res::Text(chat_res::kStringContactPageCall));
    m_pBtnCall->OnNotify += DuiLib::MakeDelegate(this, &CChatKavoRoomPanel::OnCallNotify);
  }
  // The menu has to be joined before SetSession, which hands g_pRoomMenu to the list helper. A
  // session id stored before binding is attached again on the next line, now with the list found.
  JoinSharedMenu();
  if (!m_strSessionId.IsEmpty()) SetSession(m_strSessionId);
}

void CChatKavoRoomPanel::SetSession(const Vrel::CStringW& sessionId) {
  m_strSessionId = sessionId;
  // The helper takes the list and menu pointers as they are at this moment, so calling this before
  // BindControls attaches it to a null list.
  m_listHelper.Attach(sessionId, m_pList, g_pRoomMenu);
  m_listHelper.SetListKind(kListHelperMode);
  m_listHelper.SetLinkActionSink(this);
  m_listHelper.SetDrawMenuSink(this);
  m_listHelper.SetItemBuilder(m_pAddMsgHandler.get());
  m_listHelper.SetPaintManager(m_pPaintManager);
}

// ---- the shared menu ----

void CChatKavoRoomPanel::JoinSharedMenu() {
  const HWND owner = m_pPaintManager ? m_pPaintManager->GetPaintWindow() : nullptr;
  // A page counts once at most, and only when its paint manager has a window. A page that was not
  // counted is passed over by LeaveSharedMenu, which keeps the count balanced.
  if (m_bCountsForMenu || !owner) return;
  m_bCountsForMenu = true;
  // The first page takes the count from 0 to 1 and makes the menu; a second takes it to 2 and uses
  // the same one, whose owner stays the first page's window.
  if (++g_nRoomMenuUsers != 1) return;
  g_pRoomMenu = NewChatDrawMenu(owner, this, true);
  g_pRoomMenu->AppendIconResource(chat_res::kImageMenuExtend, 1);
  g_pRoomMenu->SetLeftInnerMargin(14);
  g_pRoomMenu->SetRightInnerMargin(14);
}

void CChatKavoRoomPanel::LeaveSharedMenu() {
  if (!m_bCountsForMenu) return;
  m_bCountsForMenu = false;
  // Done even when other pages still use the menu, because its sink may be this panel, which is
  // about to go.
  if (g_pRoomMenu) {
    g_pRoomMenu->HideMenu();
    g_pRoomMenu->SetSink(nullptr);
  }
  if (g_nRoomMenuUsers > 0) --g_nRoomMenuUsers;
  // With two pages counted, the first to leave takes 2 to 1 and stops here; the next reaches 0 and
  // frees the menu. Setting the pointer to null lets a later page start again from a count of 0.
  if (g_nRoomMenuUsers != 0 || !g_pRoomMenu) return;
  g_pRoomMenu->ReleaseMenu();
  delete g_pRoomMenu;
  g_pRoomMenu = nullptr;
}

// ---- the list ----

bool CChatKavoRoomPanel::IsListAtBottom() const {
  if (!m_pList) return true;
  // The comparison is exact: one pixel short of the end is not the bottom, while a list too short
  // to scroll, with position 0 and range 0, is.
  return m_pList->GetScrollPos().cy == m_pList->GetScrollRange().cy;
}

int CChatKavoRoomPanel::RemoveMessage(const WCHAR* messageId) {
  if (!m_pAddMsgHandler || !m_pList || !messageId) return 0;
  return m_pAddMsgHandler->RemoveMessage(m_pList, messageId, m_strSessionId);
}

void CChatKavoRoomPanel::ClearMessages() {
  if (m_pAddMsgHandler && m_pList) m_pAddMsgHandler->RemoveAll(m_pList);
  // Dropped here without relying on OnItemRemoved being called for each item, since a kept pointer
  // would be used by the next RelabelDateLines.
  m_pTodayLine = nullptr;
  m_pYesterdayLine = nullptr;
}

// Called by the add-message handler through its sink; it fills a record that stands for the day
// and sends it back through the handler's AddMessage. False means that no line was made and none
// is remembered.
bool CChatKavoRoomPanel::InsertDateLine(int64_t day, DuiLib::CControlUI* list) {
  if (!m_pAddMsgHandler || !list) return false;
  bool isToday = false;
  bool isYesterday = false;
  ChatMessageInfo line;
  line.bodyText = FormatDayLabel(Vrel::CTime(day), &isToday, &isYesterday);
  line.isSpecialKind = 1;
  line.noticeKind = kRoomDateLineNoticeKind;
  line.sendTime = day;
  // A new today's line means a day has passed since the remembered ones were labelled.
  if (isToday) RelabelDateLines();
  // The relabelling above must be finished by now: it moves the old today's line to the yesterday
  // slot, which leaves the today slot free for the item made here.
  auto* item = dynamic_cast<CSystemMsgItemUI*>(m_pAddMsgHandler->AddMessage(line, list, true));
  if (!item) return false;
  if (isToday) m_pTodayLine = item;
  else if (isYesterday) m_pYesterdayLine = item;
  return true;
}

void CChatKavoRoomPanel::ForgetDateLine(CMessageItemBase* item) {
  if (item == m_pTodayLine) m_pTodayLine = nullptr;
  if (item == m_pYesterdayLine) m_pYesterdayLine = nullptr;
}

void CChatKavoRoomPanel::OnItemRemoved(CMessageItemBase* item, DuiLib::CControlUI* list) {
  // Removals from another list are ignored. For this list the pointer has to go, or the next
  // relabelling would write to an item that is no longer there.
  if (list == m_pList) ForgetDateLine(item);
}

// Takes both lines out of their slots and puts each back by the flags FormatDayLabel gives for its
// day. After midnight the line in the today slot comes back flagged as yesterday and moves over,
// while the one before it gets neither flag and is dropped.
void CChatKavoRoomPanel::RelabelDateLines() {
  CSystemMsgItemUI* remembered[] = {m_pYesterdayLine, m_pTodayLine};
  m_pYesterdayLine = nullptr;
  m_pTodayLine = nullptr;
  for (CSystemMsgItemUI* line : remembered) {
    if (!line) continue;
    bool isToday = false;
    bool isYesterday = false;
    const Vrel::CStringW label =
        FormatDayLabel(Vrel::CTime(line->GetTimeRef()), &isToday, &isYesterday);
    line->SetText(label.GetString());
    line->RelayoutItem();
    // A line older than yesterday keeps its date and is no longer remembered.
    if (isToday) m_pTodayLine = line;
    else if (isYesterday) m_pYesterdayLine = line;
  }
}

void CChatKavoRoomPanel::OnLinkAction(CLinkActionItem* row) {
  // A null row is reported as kind 0. The null result passed below means that the controller's
  // answer for a load-more line is not read here.
  const int kind = row ? row->GetKind() : 0;
  if (CPTUIEventHandlerBase* handler = GetEventHandler())
    handler->OnUIEvent(kViewEventLinkClicked, static_cast<WPARAM>(kind), 0, nullptr);
}

bool CChatKavoRoomPanel::OnListNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || !m_pList || msg->pSender != m_pList) return true;
  const DuiLib::CDuiString& type = msg->sType;
  if (type == u"listupdated") {
    if (!m_bScrollToEndPending) return true;
    // Cleared before scrolling, so that an update raised by the scrolling itself does not start
    // another scroll.
    m_bScrollToEndPending = false;
    // The range is right only after the relayout the scroll starts; the second scroll lands.
    m_pList->EndDown();
    m_pList->NeedUpdate();
    m_pList->EndDown();
  } else if (type == u"ExtendedListScrollWheel") {
    // A wheel step up while the list already stands at its top works like a click on the load-more
    // line, provided that line is the first item and has its link control.
    if (msg->wParam != CListUIEx::kWheelStepUp || m_pList->GetScrollPos().cy != 0 ||
        m_pList->GetCount() == 0)
      return true;
    auto* link = dynamic_cast<CLinkActionItem*>(m_pList->GetItemAt(0));
    if (link && link->GetKind() == CLinkActionItem::kKindViewMore && link->GetLinkControl() &&
        m_pPaintManager)
      m_pPaintManager->SendNotify(link->GetLinkControl(), DUI_MSGTYPE_LINK);
  } else if (type == DUI_MSGTYPE_ITEMSELECT) {
    // The notification carries the new index in wParam and the one left in lParam.
    OnListItemChanged(static_cast<int>(msg->wParam), static_cast<int>(msg->lParam));
  }
  return true;
}

// The selected item is where Tab moves next: the one left gives up its tab stops.
void CChatKavoRoomPanel::OnListItemChanged(int current, int previous) {
  // The list pointer was tested by OnListNotify. An index without an item gives null, which the
  // cast passes on, so a first selection with no previous item is harmless.
  if (auto* old = dynamic_cast<CMessageItemBase*>(m_pList->GetItemAt(previous)))
    old->SetTabNavigation(false);
  DuiLib::CControlUI* now = m_pList->GetItemAt(current);
  // Link lines take neither the focus nor the tab stops when they are selected.
  if (!now || dynamic_cast<CLinkActionItem*>(now)) return;
  now->SetFocus();
  if (auto* item = dynamic_cast<CMessageItemBase*>(now)) item->SetTabNavigation(true);
}

// ---- the buttons ----

void CChatKavoRoomPanel::UpdateButtons() {
  // Works from the contact's data alone, so it replaces the visible and enabled states that
  // UpdateMeetButtonForMeeting set; the button's text stays as that method left it.
  bool shown = false;
  bool enabled = false;
  if (m_pBtnMeet) {
    GetBuddyMeetButtonState(m_strSessionId, shown, enabled);
    m_pBtnMeet->SetVisible(shown);
    m_pBtnMeet->SetEnabled(enabled);
    ApplyMeetIcon();
  }
  if (m_pBtnCall) {
    GetBuddyPhoneButtonState(m_strSessionId, shown, enabled);
    m_pBtnCall->SetVisible(shown);
    m_pBtnCall->SetEnabled(enabled);
  }
}

// The pictures follow whether meetings start with video; without the meeting manager the
// button keeps the ones it has.
void CChatKavoRoomPanel::ApplyMeetIcon() {
  IMeetingControlUIManager* meetings = GetMeetingControlUIManager();
  if (!m_pBtnMeet || !meetings) return;
  if (meetings->GetVideoPreference(u""))
    SetButtonForeImages(m_pBtnMeet, chat_res::kImageRoomMeetVideo, chat_res::kImageRoomMeetVideo,
                        chat_res::kImageRoomMeetVideo, chat_res::kImageRoomMeetVideoDisabled,
                        kRoomMeetImageFormat);
  else
    SetButtonForeImages(m_pBtnMeet, chat_res::kImageRoomMeetNoVideo,
                        chat_res::kImageRoomMeetNoVideo, chat_res::kImageRoomMeetNoVideo,
                        chat_res::kImageRoomMeetNoVideoDisabled, kRoomMeetImageFormat);
}

// States 0 and 1 show the meet label, with the button enabled in state 0 alone; state 2 changes
// the label to joining. Any other state leaves the button's text and states as they were and
// refreshes the picture only.
void CChatKavoRoomPanel::UpdateMeetButtonForMeeting() {
  IYLPTAppAPI* app = GetPTAppAPI();
  IYLPTAppMeetingAPI* meeting = app ? app->GetMeetingAPI() : nullptr;
  if (!m_pBtnMeet || !meeting) return;
  switch (meeting->GetMeetingState()) {
    case 0:
    case 1:
      m_pBtnMeet->SetVisible(true);
      m_pBtnMeet->SetEnabled(meeting->GetMeetingState() == 0);
      m_pBtnMeet->SetText(module_res::Text(chat_res::kStringContactPageMeet));
      break;
    case 2:
      // A meeting of type 16 may not be joined again from a chat.
      m_pBtnMeet->SetVisible(true);
      m_pBtnMeet->SetEnabled(meeting->GetMeetingTypeCode() != kRoomMeetingTypeCode16);
      m_pBtnMeet->SetText(module_res::Text(chat_res::kStringJoinMeetingTip));
      break;
    default: break;
  }
  ApplyMeetIcon();
}

bool CChatKavoRoomPanel::OnMeetNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || msg->sType != DUI_MSGTYPE_CLICK || m_strSessionId.IsEmpty()) return true;
  // The contact refresh and the meeting start do not depend on each other: a missing messenger
  // does not keep the meeting from starting.
  if (ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger())
    messenger->RefreshBuddyInfo(m_strSessionId, 0);
  if (IMeetingControlUIManager* meetings = GetMeetingControlUIManager())
    meetings->StartMeetingWithSession(m_strSessionId, 1, meetings->GetVideoPreference(u""));
  return true;
}

bool CChatKavoRoomPanel::OnCallNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || msg->sType != DUI_MSGTYPE_CLICK || m_strSessionId.IsEmpty()) return true;
  if (IPTUIPhoneManager* phone = GetPTUIPhoneManager()) phone->CallSession(m_strSessionId);
  return true;
}

void CChatKavoRoomPanel::OnNotify(UINT id, WPARAM, LPARAM) {
  switch (id) {
    // The meeting state touches the meet button alone; the other two notifications recompute both
    // buttons.
    case kNotifyAppEvent22: UpdateMeetButtonForMeeting(); break;
    case kNotifyBuddyInfoRefreshed:
    case kNotifyStartWithVideoChanged: UpdateButtons(); break;
    default: break;
  }
}

LPVOID CChatKavoRoomPanel::GetInterface(LPCTSTR name) {
  // The cast matters: ISessionPageFacts is a further base with its own address inside the panel,
  // and the void pointer loses the type. The caller has to cast back to exactly ISessionPageFacts.
  if (name && std::u16string_view(name) == kSessionPageFacts)
    return static_cast<ISessionPageFacts*>(this);
  return CPTUIPagePanel::GetInterface(name);
}

unsigned CChatKavoRoomPanel::GetPageControllerId() const {
  CPTUIControllerBase* controller = GetController();
  return controller ? controller->GetControllerId() : 0;
}
