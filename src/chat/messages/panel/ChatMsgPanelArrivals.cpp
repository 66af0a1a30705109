// New messages in the open chat: a record becomes a list item, the list follows the newest
// message while the user reads at its bottom, mentions wait for the jump buttons, and the
// peer's typing label and the items' unread marks follow the session.

#include "chat/messages/panel/ChatMsgPanel.h"

#include <vector>

#include "chat/IPTUIChatManager.h"
#include "chat/ResourceIds.h"
#include "chat/items/MessageItemBase.h"
#include "chat/items/SystemMsgItemUI.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ISessionService.h"
#include "chat/services/ThreadDataAvailable.h"
#include "chat/threads/MessageContextList.h"
#include "controls/ListUIEx.h"
#include "duilib/LabelUI.h"
#include "duilib/PaintManagerUI.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IThreadDataService.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "vadorar/Time.h"
#include "win32/WinUser.h"

namespace {

// Picture and GIF messages: the idle sweep reloads a page that holds too many of them.
bool ArrivalIsPictureKind(UINT kind) {
  return kind == ChatKind_Picture || kind == ChatKind_PictureB || kind == ChatKind_PictureC ||
         kind == ChatKind_Gif;
}

// The typing states that hide the label, and the one that shows it.
constexpr int kTypingShown = 3;
bool ArrivalTypingHides(int state) { return state == 0 || state == 1 || state == 2 || state == 4; }

}  // namespace

CMessageItemBase* CChatMsgPanel::AddMessageToList(const ChatMessageInfo& record) {
  if (!m_pMsgList || !Handler()) return nullptr;
  // A comment with a place in its thread sits among the open thread's comments.
  const bool inThread = record.threadReply != 0 && record.threadPosition != 0;
  CMessageItemBase* item = Handler()->AddMessage(record, m_pMsgList, false);
  if (!item) return nullptr;
  if (m_pMyNotePanel && m_pMyNotePanel->IsVisible()) ShowMyNote(false);
  if (ArrivalIsPictureKind(record.kind)) ++m_nAddedCount;
  if (inThread) Handler()->RepositionItem(m_pMsgList, item, true, true);
  if (!record.threadReply) {
    if (CChatMsgController* controller = GetMsgController())
      controller->TrimMessages(IsWindowHidden() ? 1 : 0);
  }
  return item;
}

CMessageItemBase* CChatMsgPanel::OnNewMessage(const ChatMessageInfo& record) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  CChatMsgController* controller = GetMsgController();
  if (!GetPTUIChatManager() || !controller || !messenger) return nullptr;
  ns_kavo_messager::IMessengerSession* session =
      messenger->GetSessionById(record.sessionId.GetString());
  if (!session) return nullptr;
  // The backend may not hold the message (a local record); the steps that ask it are skipped.
  ns_kavo_messager::IMessengerMessage* message =
      session->GetMessageById(record.messageId.GetString());
  ISessionService* service = GetSessionService();
  if (!service || !GetChatDataManager() || !m_pMsgList || !service->GetThreadDataMgr())
    return nullptr;

  AddJumpTargetIfMentioned(record, message);
  CMessageItemBase* item = AddMessageToList(record);
  if (!item) {
    // A comment the list refused may belong to messages older than the list holds: the
    // link at the top loads them.
    if (record.threadReply && IsThreadDataAvailable() && controller->NeedsLoadRetryLink())
      ShowLoadRetryLink();
    return nullptr;
  }

  // The list follows the newest message only while the user reads at its bottom, and not
  // while it keeps an item in view or centred there.
  const CListUIEx::AnchorData& anchor = m_pMsgList->GetAnchor();
  const bool kept = anchor.active && (anchor.mode == CListUIEx::kAnchorIntoView ||
                                      anchor.mode == CListUIEx::kAnchorCentre);
  const bool atBottom = IsAtBottom();
  bool follow = true;
  if ((atBottom && kept) || !atBottom) follow = m_bScrollToLatestPending != 0;

  if (message && message->HasThreadPosition() != 0)
    m_timerRefreshHint.Start(kRefreshHintDelayMs, this, false);
  const bool onScreen = IsSessionOnScreen();
  const bool listShown = m_pMsgList->IsVisible();
  if (onScreen && listShown && IsMessageVisible(record.messageId))
    controller->MarkMessageRead(record.messageId.GetString());
  // A list that does not follow keeps its place: the tip over it tells of the new message.
  if (follow && onScreen && listShown) RequestScrollToLatest(true);
  else UpdateNewMessagesTip(true);
  // A one-to-one peer who sent a message is no longer typing.
  if (m_nSessionKind == 0) SetTypingState(2);
  return item;
}

void CChatMsgPanel::AddJumpTargetIfMentioned(const ChatMessageInfo& record,
                                             ns_kavo_messager::IMessengerMessage* message) {
  if (!message || !message->HasUnreadState()) return;
  if (!message->MentionsAll() && !message->MentionsMe()) return;
  m_pendingJumpTargets.insert(MakeJumpTarget(record));
}

int CChatMsgPanel::OnMessageChanged(const Vrel::CStringW& messageId) {
  int changed = 0;
  ISessionService* service = GetSessionService();
  ChatMessageInfo record;
  const bool known = service && service->GetMessageRecord(m_strSessionId.GetString(),
                                                          messageId.GetString(), record);
  if (known && m_pMsgList && Handler())
    changed = Handler()->UpdateMessage(m_pMsgList, record, false) ? 1 : 0;
  // A reply the open thread view shows changes there too.
  if (known && m_pContextList && m_pContextList->IsVisible()) {
    IAddMessageHandler* contextHandler = m_pContextList->GetItemBuilder();
    const int contextChanged =
        contextHandler && contextHandler->UpdateMessage(m_pContextList, record, false) ? 1 : 0;
    if (changed == 0) changed = contextChanged;
  }
  // The changed item may have moved or grown: the separator takes its place again.
  if (HasNewMessageHint()) RefreshNewMessageHint(true);
  if (changed != 0) UpdateNewMessagesTip(true);
  return changed;
}

CMessageItemBase* CChatMsgPanel::InsertMessageById(int /*value*/, const Vrel::CStringW& messageId) {
  ISessionService* service = GetSessionService();
  ChatMessageInfo record;
  if (!service ||
      !service->GetMessageRecord(m_strSessionId.GetString(), messageId.GetString(), record))
    return nullptr;
  return OnNewMessage(record);
}

// ---- following the newest message ----

void CChatMsgPanel::RequestScrollToLatest(bool closeContext) {
  m_bScrollToLatestPending = 1;
  if (m_pMsgList) m_pMsgList->NeedUpdate();
  if (closeContext) CloseMessageContext();
}

void CChatMsgPanel::ScrollToLatest() {
  m_bScrollToLatestPending = 0;
  if (AnchorLatestAtBottom()) {
    // Rows added since the last layout are not in the scroll range yet: a list that has
    // its place lays them out now, so the anchor holds at once.
    const RECT pos = m_pMsgList->GetPos();
    if (pos.right > pos.left && pos.bottom > pos.top) m_pMsgList->SetPos(pos, false);
  }
  MarkReadIfShown();
  HideEmojiDownloadBar(false);
}

bool CChatMsgPanel::ShowMessageAtTop(const std::u16string& messageId) {
  CMessageItemBase* item = m_listHelper.FindMessageItem(Vrel::CStringW(messageId.c_str()));
  const int index = item && m_pMsgList ? m_pMsgList->GetItemIndex(item) : -1;
  if (index < 0) return false;
  m_pMsgList->AnchorToIndex(index, CListUIEx::kAnchorTopFromTop, true, 0);
  const RECT pos = m_pMsgList->GetPos();
  if (pos.right > pos.left && pos.bottom > pos.top) m_pMsgList->SetPos(pos, false);
  return true;
}

bool CChatMsgPanel::AnchorLatestAtBottom() {
  if (!m_pMsgList || m_pMsgList->GetCount() <= 0) return false;
  // The item's bottom rests above the list's bottom inset, as at the end of the scroll
  // range: the newest row shows whole, and the list counts as at its bottom for the next
  // message to follow.
  return m_pMsgList->AnchorToIndex(m_pMsgList->GetCount() - 1, CListUIEx::kAnchorBottomFromBottom,
                                   true, m_pMsgList->GetInset().bottom);
}

DuiLib::CControlUI* CChatMsgPanel::GetMessageRow(const std::u16string& messageId) const {
  return const_cast<CChatMessageListHelper&>(m_listHelper)
      .FindMessageItem(Vrel::CStringW(messageId.c_str()));
}

bool CChatMsgPanel::IsAtBottom() const {
  if (!m_pMsgList) return true;
  return m_pMsgList->GetScrollPos().cy == m_pMsgList->GetScrollRange().cy && !m_pContextList;
}

bool CChatMsgPanel::IsMessageVisible(const Vrel::CStringW& messageId) {
  if (messageId.IsEmpty() || !m_pMsgList) return false;
  int first = -1;
  int last = -1;
  m_pMsgList->GetVisibleItemRange(first, last);
  if (first < 0 || last < first) return false;
  for (int i = last; i >= first; --i) {
    auto* item = dynamic_cast<CMessageItemBase*>(m_pMsgList->GetItemAt(i));
    if (item && item->GetMessageId().CompareNoCase(messageId.GetString()) == 0) return true;
  }
  return false;
}

int CChatMsgPanel::MarkReadIfShown() {
  CChatMsgController* controller = GetMsgController();
  if (!IsSessionOnScreen() || !controller) return 0;
  return controller->MarkSessionRead();
}

bool CChatMsgPanel::IsSessionOnScreen() const {
  IPTUIChatManager* chat = GetPTUIChatManager();
  return chat && !m_strSessionId.IsEmpty() && chat->IsSessionVisible(m_strSessionId.GetString());
}

bool CChatMsgPanel::IsWindowHidden() const {
  HWND hwnd = m_pPaintManager ? m_pPaintManager->GetPaintWindow() : nullptr;
  return !hwnd || !::IsWindowVisible(hwnd) || ::IsIconic(hwnd);
}

// ---- the panel's timers ----

bool CChatMsgPanel::SetPanelTimer(UINT id, UINT ms) {
  DuiLib::CPaintManagerUI* manager = GetManager();
  return manager && manager->SetTimer(this, id, ms);
}

bool CChatMsgPanel::KillPanelTimer(UINT id) {
  DuiLib::CPaintManagerUI* manager = GetManager();
  return manager && manager->KillTimer(this, id);
}

// ---- the typing label ----

int CChatMsgPanel::SetTypingState(int state) {
  ISessionService* service = GetSessionService();
  if (!service || m_strSessionId.IsEmpty()) return 0;
  m_nTypingState = state;
  if (ArrivalTypingHides(state)) {
    ShowInputState(false);
  } else if (state == kTypingShown) {
    Vrel::CStringW text;
    int isSelf = 0;
    // The look-up flags the signed-in user's own id: the label names the user by string.
    service->GetScreenNameByJid(m_strSessionId.GetString(), text, isSelf);
    if (isSelf) text = module_res::Text(chat_res::kStringSenderSelf);
    // A name is shown as written, even by a label that reads markup.
    auto* label = dynamic_cast<DuiLib::CLabelUI*>(m_pLbInputState);
    if (label && label->IsShowHtml()) text = module_res::MarkupEscaped(text);
    ShowInputState(true);
    SetInputState(text);
  }
  KillPanelTimer(kTypingTimerId);
  if (state == kTypingShown) SetPanelTimer(kTypingTimerId, kTypingTimerMs);
  return 1;
}

// ---- the items' unread marks ----

void CChatMsgPanel::SyncUnreadMarks(bool allItems) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!m_pMsgList || m_pMsgList->GetCount() == 0 || !messenger) return;
  ns_kavo_messager::IMessengerSession* session = messenger->FindSession(m_strSessionId.GetString());
  if (!session) return;
  std::vector<CMessageItemBase*> items;
  if (allItems) m_listHelper.CollectAllItems(items);
  else m_listHelper.CollectVisibleItems(items);
  for (CMessageItemBase* item : items) {
    const bool marked = item->IsMarkedUnread();
    const bool backend = session->IsMarkedUnread(item->GetItemId().GetString());
    if (marked == backend) continue;
    if (backend) item->SetMarkedUnreadTime(Vrel::CTime::GetCurrentTime().GetTime());
    ToggleMarkUnread(m_pMsgList, item, false);
    // The session keeps the marks: an item whose change it refused (it held that state
    // already) takes the session's state all the same.
    if (item->IsMarkedUnread() != backend) item->SetMarkedUnread(backend, 1, false);
  }
  // A list with nothing left to scroll to counts as read once the marks are in step.
  CheckReadAtBottom();
}

// ---- what the demo reads ----

std::vector<std::u16string> CChatMsgPanel::GetDayDividerLabels() const {
  std::vector<std::u16string> labels;
  for (int i = 0; m_pMsgList && i < m_pMsgList->GetCount(); ++i) {
    auto* divider = dynamic_cast<CSystemMsgItemUI*>(m_pMsgList->GetItemAt(i));
    if (divider && divider->IsDateLine())
      labels.emplace_back(divider->GetDisplayText().GetString());
  }
  return labels;
}
