/*
 * Keeps the rows of the contact-request page in step with the messenger's request list. Hub
 * notifications lead to Refresh, which reloads at once, after a short delay, or not at all while
 * the page is out of sight, in which case m_dirty remembers the need. Reload refills existing rows
 * before it adds or removes any, and records whose jids and emails the rows show, so that news
 * about other people can be ignored. Answers and deletions made from the rows go to the messenger
 * and come back as a hub notification that reloads the list.
 */
#include "chat/list/ChatSystemNotificationController.h"

#include "chat/IPTUIChatManager.h"
#include "chat/list/ChatSystemNotificationItem.h"
#include "chat/list/ChatSystemNotificationPanel.h"
#include "chat/services/ISessionService.h"
#include "controls/ControlFactory.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerSystemNotice.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/YLWndContainer.h"
#include "win32/Utf.h"

namespace {

const WCHAR kNoticePageSessionId[] = u"special_session_system_notification";
// The confirmation dialog's kind that accepts a contact request.
constexpr int kNoticeAcceptDialogKind = 19;

// Each id here has a case in OnNotify. A new one needs both: without the entry it is not
// delivered, without the case it is dropped.
const UINT kNoticeHubIds[] = {kNotifyContactRequestReceived, kNotifyBuddyInfoRefreshed,
                              kNotifyContactRequestChanged,  kNotifyBuddyInfoChanged,
                              kNotifyContactAdded,           kNotifyMainFramePageChanged,
                              kNotifySessionStarChanged};

bool NoticePageHasText(const WCHAR* text) { return text && *text; }

}  // namespace

CChatSystemNotificationController::CChatSystemNotificationController(CPTUIControllerBase* owner)
    : CPTUIControllerBase(owner, kControllerId) {
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  for (UINT id : kNoticeHubIds) hub->AddHandler(id, this);
}

// The hub and the timer both hold this object as a plain pointer, so both are let go before it
// disappears.
CChatSystemNotificationController::~CChatSystemNotificationController() {
  CNotificationCenter::GetInstance()->RemoveHandler(this);
  m_refreshTimer.Stop();
  // A panel still in its tree reports to nobody when it goes.
  if (m_pView) {
    m_pView->SetController(nullptr);
    m_pView->SetEventHandler(nullptr);
  }
}

// Creates nothing, despite the name: it only looks among the children that already exist.
CPTUIControllerBase* CChatSystemNotificationController::GetOrCreateChildController(UINT id) {
  return FindChildController(id);
}

CPTUIViewBase* CChatSystemNotificationController::CreateView(DuiLib::CPaintManagerUI* pManager) {
  // One panel is kept and handed out again on later calls. After OnUIEvent has dropped the
  // pointer, the next call makes a new panel.
  if (!m_pView) {
    m_pView = new (std::nothrow) CChatSystemNotificationPanel(pManager, this, this);
    if (!m_pView) return nullptr;
  }
  m_pView->SetController(this);
  m_pView->SetEventHandler(this);
  return m_pView;
}

CPTUIViewBase* CChatSystemNotificationController::GetView() { return m_pView; }

DuiLib::CControlUI* CChatSystemNotificationController::CreateControl(LPCTSTR pstrClass) {
  return CreateCommonControl(pstrClass);
}

void CChatSystemNotificationController::OnUIEvent(int code, WPARAM, LPARAM, LRESULT*) {
  // The panel is going, so the pointer is only forgotten and not deleted; the methods that use it
  // test for null.
  if (code == 1) m_pView = nullptr;
}

// ---- refreshing ----

void CChatSystemNotificationController::Refresh(bool later) {
  if (!m_pView) return;
  IPTUIChatManager* chat = GetPTUIChatManager();
  if (!chat || !chat->IsSessionVisible(kNoticePageSessionId)) {
    // The update is noted instead of done; the page-changed notification reloads once the page is
    // visible again.
    m_dirty = 1;
    return;
  }
  if (later) {
    // Restarted on every update: a burst reloads once, after its last update.
    m_refreshTimer.Stop();
    m_refreshTimer.Start(kRefreshLaterMs, this, false);
    return;
  }
  Reload();
}

void CChatSystemNotificationController::OnTimer(Vrel::CTimerID* timer) {
  if (timer != &m_refreshTimer) return;
  m_refreshTimer.Stop();
  // Goes through Refresh and not straight to Reload, because the user may have left the page
  // during the wait; the visibility test then sets m_dirty instead.
  Refresh(false);
}

void CChatSystemNotificationController::OnNotify(UINT id, WPARAM value1, LPARAM value2) {
  switch (id) {
    case kNotifyContactRequestChanged:
    case kNotifyContactRequestReceived:
    case kNotifyBuddyInfoChanged:
    case kNotifyContactAdded: Refresh(false); break;
    case kNotifyBuddyInfoRefreshed: {
      const auto [unused, pair] = HubRead<kNotifyBuddyInfoRefreshed>(value1, value2);
      (void)unused;
      if (!pair) break;
      // Refreshed info matters only for someone in the list, and the reload is the delayed kind,
      // so a run of such notices costs one reload.
      if (ShowsRequester(pair->first.View(), pair->second.View())) Refresh(true);
      break;
    }
    case kNotifyMainFramePageChanged: {
      const auto [page, unused] = HubRead<kNotifyMainFramePageChanged>(value1, value2);
      (void)unused;
      IPTUIChatManager* chat = GetPTUIChatManager();
      if (page == 2 && m_dirty && chat && chat->IsSessionVisible(kNoticePageSessionId)) {
        Reload();
        m_dirty = 0;
      }
      break;
    }
    case kNotifySessionStarChanged: {
      const auto [sessionId, unused] = HubRead<kNotifySessionStarChanged>(value1, value2);
      (void)unused;
      ISessionService* sessions = GetSessionService();
      if (!sessionId || !sessions || !sessions->IsContactRequestSession(sessionId)) break;
      if (m_pView) m_pView->RefreshStar();
      if (sessions->IsSessionStarred(sessionId))
        if (ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger())
          messenger->SetSystemNotificationFlag(0);
      break;
    }
    default: break;
  }
}

// ---- the list ----

bool CChatSystemNotificationController::ShowsRequester(std::u16string_view jid,
                                                       std::u16string_view email) const {
  // An empty jid is not looked up, since rows known only by email have none. An empty email finds
  // nothing, as Reload stores only non-empty ones.
  if (!jid.empty() && m_shownJids.find(jid) != m_shownJids.end()) return true;
  return m_shownEmails.find(email) != m_shownEmails.end();
}

// m_shownJids counts rows per jid, as one person may fill several. If rows 0 and 1 both show A,
// its count is 2; when row 0 changes to B, A drops to 1 and is still found, and B enters with 1.
void CChatSystemNotificationController::MarkRowJid(size_t row, std::u16string_view jid) {
  if (row >= m_rowJids.size()) m_rowJids.resize(row + 1);
  std::u16string& shown = m_rowJids[row];
  if (shown == jid) return;
  // The old jid is uncounted before it is overwritten, as its text is the key to its count.
  UnmarkJid(shown);
  shown.assign(jid);
  if (jid.empty()) return;
  const auto counted = m_shownJids.find(jid);
  if (counted != m_shownJids.end()) ++counted->second;
  else m_shownJids.emplace(shown, 1);
}

void CChatSystemNotificationController::KeepRowJids(size_t rows) {
  // The counts are lowered before the resize destroys the strings they are found by.
  for (size_t i = rows; i < m_rowJids.size(); ++i) UnmarkJid(m_rowJids[i]);
  if (rows < m_rowJids.size()) m_rowJids.resize(rows);
}

void CChatSystemNotificationController::UnmarkJid(const std::u16string& jid) {
  if (jid.empty()) return;
  const auto counted = m_shownJids.find(jid);
  // An entry goes when its count reaches 0, so finding a jid in the map means that at least one
  // row shows it.
  if (counted != m_shownJids.end() && --counted->second == 0) m_shownJids.erase(counted);
}

void CChatSystemNotificationController::Reload() {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  const int count = m_pView && messenger ? messenger->GetRequestCount() : 0;
  if (count <= 0) {
    // The rows stay in the hidden list until requests come back; they show nobody.
    KeepRowJids(0);
    if (m_pView && messenger) m_pView->ShowList(false);
    return;
  }
  m_pView->ShowList(true);
  const int held = m_pView->GetRowCount();
  int filled = 0;
  // The messenger's last request goes into row 0. Skipped requests leave no gap, since `filled`
  // moves only when a row is filled: with requests 0 to 3, number 2 null and two rows held, 3 and
  // 1 reuse rows 0 and 1, and 0 gets a new row.
  for (int i = count - 1; i >= 0; --i) {
    ns_kavo_messager::IMessengerSystemNotice* notice = messenger->GetRequestAt(i);
    if (!notice) continue;
    ns_kavo_messager::IMessengerBuddy* buddy =
        messenger->GetBuddyWithJid(notice->GetRequesterId(), 0, 0);
    if (!buddy) buddy = messenger->GetBuddyWithJid(notice->GetSecondRequesterId(), 0, 0);
    if (buddy) {
      messenger->RefreshBuddyInfo(buddy->GetJid(),
                                  NoticePageHasText(buddy->GetScreenName()) ? 0 : 1);
    } else {
      // With neither a buddy nor an email there is nothing to show for the request, so it gets no
      // row.
      if (!NoticePageHasText(notice->GetEmailText())) continue;
      const std::u16string_view email = pt::WideView(notice->GetEmailText());
      if (m_shownEmails.find(email) == m_shownEmails.end()) m_shownEmails.emplace(email);
    }
    CChatSystemNotificationItem* row = filled < held ? m_pView->GetRow(filled) : m_pView->AddRow();
    if (!row) continue;
    // An email-only request clears the row's jid. Otherwise a reused row would still count for the
    // person it showed before.
    MarkRowJid(static_cast<size_t>(filled),
               buddy ? pt::WideView(notice->GetRequesterId()) : std::u16string_view());
    FillRow(row, buddy, notice);
    ++filled;
  }
  KeepRowJids(static_cast<size_t>(filled));
  // The rows past the last one filled go, the last first; with none filled every old row
  // belongs to a request that went.
  if (filled < held)
    for (int i = held - 1; i >= filled; --i) m_pView->RemoveRow(i);
  // Read once before the reset, so the scroll test below still sees that there were unread
  // requests.
  const int unread = messenger->GetUnreadRequestCount();
  if (unread != 0)
    if (IPTUIChatManager* chat = GetPTUIChatManager()) chat->ResetUnreadState();
  if (m_scrollToEnd || unread != 0) {
    m_pView->SetScrollToEnd(true);
    m_pView->UpdateListLayout();
    m_scrollToEnd = 0;
  }
}

void CChatSystemNotificationController::FillRow(CChatSystemNotificationItem* row,
                                                ns_kavo_messager::IMessengerBuddy* buddy,
                                                ns_kavo_messager::IMessengerSystemNotice* notice) {
  row->Fill(buddy, notice);
}

// ---- what the rows ask for ----

void CChatSystemNotificationController::RespondToContactRequest(Vrel::CStringW requesterId,
                                                                int accept) {
  // Accepting only opens the confirmation dialog; no reply is sent from here. Declining replies at
  // once and posts kNotifyContactAdded, which this controller answers with a refresh.
  if (accept) {
    CYLWndContainer::GetInstance()->ShowPrompt18(0, requesterId, kNoticeAcceptDialogKind);
    return;
  }
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger) return;
  messenger->ReplyContactRequest(requesterId.GetString(), 0);
  PostHub<kNotifyContactAdded>(0, 0);
}

void CChatSystemNotificationController::DeleteContactRequest(int rowIndex) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  CChatSystemNotificationItem* row = m_pView ? m_pView->GetRow(rowIndex) : nullptr;
  if (!messenger || !row) return;
  // The notice is found by id because row and request indexes differ: Reload fills the rows in
  // reverse, so with three requests row 0 shows request 2.
  const Vrel::CStringW noticeId = row->GetNoticeId();
  for (int i = 0, n = messenger->GetRequestCount(); i < n; ++i) {
    ns_kavo_messager::IMessengerSystemNotice* notice = messenger->GetRequestAt(i);
    if (!notice || noticeId != notice->GetId()) continue;
    // A failed deletion posts nothing, and the row stays.
    if (messenger->DeleteSystemNotice(noticeId.GetString())) PostHub<kNotifyContactAdded>(0, 0);
    return;
  }
}

void CChatSystemNotificationController::OpenChatWithRequester(const Vrel::CStringW& requesterId) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  // The chat opens only when the messenger returns a session for the requester; otherwise the call
  // does nothing.
  if (!messenger || !messenger->GetSessionWithBuddy(requesterId.GetString())) return;
  if (IPTUIChatManager* chat = GetPTUIChatManager())
    chat->OpenChatSession(requesterId.GetString(), 1, 1);
}
