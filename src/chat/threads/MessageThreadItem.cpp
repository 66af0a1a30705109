// The thread item's controls: building the reply row and the thread part, laying them out,
// expanding and collapsing, and the replies button's summary that the 1 ms refresh renews.

#include "chat/threads/MessageThreadItem.h"

#include "chat/IPTUIChatManager.h"
#include "chat/ResourceIds.h"
#include "chat/items/MessageItemWithHeaderAndAvatar.h"
#include "chat/messages/AddMessageHandler.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/ThreadSwitches.h"
#include "chat/services/WindowHelpers.h"
#include "chat/threads/ChatCommentInputItem.h"
#include "chat/threads/MessageContextList.h"
#include "controls/ListUIEx.h"
#include "duilib/AccProxyObject.h"
#include "duilib/ButtonUI.h"
#include "duilib/HorizontalLayoutUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/VerticalLayoutUI.h"
#include "host/IMessengerMessage.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"

namespace {

// The right text padding of 24 leaves room for the arrow drawn at the button's right edge.
// RefreshThreadPart replaces the image later, according to the thread's state.
constexpr const WCHAR* kRepliesButtonAttributes =
    u"autowidth=\"true\" font=\"2\" height=\"25\" textpadding=\"12,0,24,0\" keyboard=\"false\" "
    u"highcontrast_showimage=\"true\" valign=\"vcenter\" showhandcursor=\"true\" "
    u"textcolor=\"#FF0E71EB\" foreimage=\"res='thread_collapse_down.svg' restype='TKIMGRES' "
    u"valign='center' halign='right' inset='0,0,8,0'\" hotimage=\"res='comment_collapse_expand_"
    u"hover.svg' restype='TKIMGRES' corner='8,8,8,8' highcontrast_show='false' "
    u"highcontrast_showimage=\"false\" \" pushedimage=\"res='comment_collapse_expand_hover.svg' "
    u"restype='TKIMGRES' corner='8,8,8,8' highcontrast_show='false' "
    u"highcontrast_showimage=\"false\" \" ";
constexpr const WCHAR* kMoreButtonAttributes =
    u"autowidth=\"true\" font=\"2\" height=\"24\" textpadding=\"6,0,0,0\" valign=\"vcenter\" "
    u"showhandcursor=\"true\" textcolor=\"#FF747487\" keyboard=\"false\" ";
// The list has no scroll bars and takes no mouse or keyboard input itself. The autoheight flag is
// what LayoutThreadPart tests before it measures the rows.
constexpr const WCHAR* kCommentListAttributes =
    u"autoheight=\"true\" header=\"hidden\" vscrollbar=\"false\" hscrollbar=\"false\" "
    u"maxheight=\"99999999\" itemhotbkcolor=\"#FFFFFFFF\" itemselectedbkcolor=\"#FFFFFFFF\" "
    u"mouse=\"false\" keyboard=\"false\" selectcontent=\"false\" ";

// This and the next three images are the replies button's states: loading, unread, expanded and
// collapsed. RefreshThreadPart picks one of them.
constexpr const WCHAR* kForeImageLoading =
    u"res='loading_animation.png' restype='TKIMGRES' valign='center' halign='right' "
    u"inset='0,0,2,0'";
constexpr const WCHAR* kForeImageRedDot =
    u"res='new_msg_red_dot.svg' restype='TKIMGRES' valign='center' halign='right' "
    u"inset='0,2,12,0'";
constexpr const WCHAR* kForeImageUp =
    u"res='thread_collapse_up.svg' restype='TKIMGRES' valign='center' halign='right' "
    u"inset='0,0,8,0' highcontrast_coloradaptive='true' highcontrast_coloradaptive_type='1' ";
constexpr const WCHAR* kForeImageDown =
    u"res='thread_collapse_down.svg' restype='TKIMGRES' valign='center' halign='right' "
    u"inset='0,0,8,0' highcontrast_coloradaptive='true' highcontrast_coloradaptive_type='1' ";

// Stands for "no limit" where a maximum or an available height has to be given.
constexpr int kUnlimitedHeight = 99999999;

// The button starts hidden and belongs to no container yet; the caller has to add it to one.
// RefreshThreadPart shows it once there are more comments to load.
DuiLib::CButtonUI* MakeMoreButton(const WCHAR* name) {
  auto* button = new DuiLib::CButtonUI;
  button->SetName(name);
  button->ApplyAttributeList(kMoreButtonAttributes);
  button->SetPadding(RECT{16, 4, -4, 0});
  button->SetVisible(false);
  return button;
}

}  // namespace

// Deletes whatever its pointers still hold. A row that adopts a part must therefore clear the
// pointer here, or the part would be deleted while the row uses it.
ThreadItemState::~ThreadItemState() {
  // What no row adopted: the thread part holds the comment list and its rows, which the
  // builder indexes, so the builder goes first.
  delete commentBuilder;
  delete replyRow;
  delete threadPart;
}

// Creates no controls. The reply row and the thread part are made by BuildThreadPart, so most
// items in a long list carry null pointers for them, and the methods below allow for that.
CMessageThreadItem::CMessageThreadItem(DuiLib::CPaintManagerUI* pManager,
                                       DuiLib::IDialogBuilderCallback* callback)
    : m_timerSink(this, &CMessageThreadItem::OnThreadTimer),
      m_pPaintManager(pManager),
      m_pBuilderCallback(callback),
      m_hintLineImage(u"res='comment_hint_line.svg' restype='TKIMGRES' "),
      m_unreadHintLineImage(u"res='comment_hint_line_unread.svg' restype='TKIMGRES' ") {
  m_latestRequest.SetRetryEnabled(true);
}

CMessageThreadItem::~CMessageThreadItem() {
  // An answer that comes after the item went must find no callback.
  m_latestRequest.Cancel();
  m_olderPageRequest.Cancel();
  m_newerPageRequest.Cancel();
  m_stateRequest.Cancel();
  // Base class destructors run after this body, so the builder is gone before they release any
  // controls.
  delete m_commentBuilder;
  m_commentBuilder = nullptr;
}

void CMessageThreadItem::SetManager(DuiLib::CPaintManagerUI* manager, DuiLib::CControlUI* parent,
                                    bool init) {
  CMessageItemBase::SetManager(manager, parent, init);
  // The builder makes new comment rows, so it has to know the manager the item now lives under.
  if (m_commentBuilder) m_commentBuilder->SetPaintManager(manager);
  // A null manager means the item is leaving its window, and then no refresh is scheduled.
  if (manager) ScheduleThreadRefresh();
}

// Comments cannot be replied to, so Expand refuses them and threads do not nest. Without the
// session service the answer is also no.
bool CMessageThreadItem::IsReplyable() const {
  CChatSessionService* service = GetChatSessionService();
  if (!service || IsComment()) return false;
  const Vrel::CStringW sessionId = GetSessionId();
  return !service->IsGroupMarked(sessionId.GetString()) &&
         !service->IsBuddyFlagA(sessionId.GetString());
}

void CMessageThreadItem::SetThreadActivity(bool flag) {
  // With unread tracking on, this flag is out of use: setting it does nothing, and
  // HasThreadActivity answers false.
  if (IsThreadUnreadTrackingOn()) return;
  m_threadActivity = flag;
  if (flag) return;
  // The row is placed by its thread's time from now on.
  m_recordedThreadTime = GetThreadTime();
  SetTimes(GetTime(), m_recordedThreadTime);
}

// Clearing the flag stores the thread's time as a baseline, and a different time later raises it
// again. With a baseline of 1000, a thread time of 1500 gives true, and it stays true until
// SetThreadActivity(false) makes 1500 the new baseline. A negative baseline counts as none.
bool CMessageThreadItem::HasThreadActivity() {
  if (IsThreadUnreadTrackingOn()) return false;
  if (!m_threadActivity && m_recordedThreadTime >= 0 && GetThreadTime() != m_recordedThreadTime)
    m_threadActivity = true;
  return m_threadActivity;
}

// This loop and the three after it pass a call on to the comment rows. An entry that is not a
// thread item fails the cast and is skipped, and an item without a comment list has a count of 0.
void CMessageThreadItem::RefreshRendering() {
  for (int i = 0; i < GetCommentItemCount(); ++i)
    if (auto* comment = dynamic_cast<CMessageThreadItem*>(CommentAt(i)))
      comment->RefreshRendering();
}

void CMessageThreadItem::RefreshEditorContent() {
  for (int i = 0; i < GetCommentItemCount(); ++i)
    if (auto* comment = dynamic_cast<CMessageThreadItem*>(CommentAt(i)))
      comment->RefreshEditorContent();
}

void CMessageThreadItem::SetCommentsActive(bool active) {
  for (int i = 0; i < GetCommentItemCount(); ++i)
    if (auto* comment = dynamic_cast<CMessageThreadItem*>(CommentAt(i)))
      comment->SetCommentsActive(active);
}

void CMessageThreadItem::SetCommentsAnimating(bool animating) {
  for (int i = 0; i < GetCommentItemCount(); ++i)
    if (auto* comment = dynamic_cast<CMessageThreadItem*>(CommentAt(i)))
      comment->SetCommentsAnimating(animating);
}

bool CMessageThreadItem::IsPointInInput(POINT) const { return false; }

// Reasons to stay open without any comments: the reply input is in use or holds the focus, or the
// item is the last one that takes replies. CollapseIfUnneeded asks this before it destroys the
// controls.
bool CMessageThreadItem::KeepsExpanded(int hidingFlag) const {
  if (m_replyInput && (m_replyInput->IsInUse(hidingFlag != 0) || m_replyInput->HasFocusWithin()))
    return true;
  return m_lastReplyable != 0;
}

void CMessageThreadItem::SetThreadKeyboardEnabled(bool enabled) {
  for (DuiLib::CButtonUI* button : {m_repliesButton, m_olderButton, m_newerButton})
    if (button) button->SetKeyboardEnabled(enabled);
  if (m_replyInput) m_replyInput->SetToolsKeyboardEnabled(enabled);
}

// ---- building ----

void CMessageThreadItem::BuildThreadPart(bool create) {
  if (create) {
    // The two parts are tested separately, so parts taken over from another row are kept and just
    // what is absent is built.
    if (!m_replyRow) {
      m_replyRow = new DuiLib::CHorizontalLayoutUI;
      m_replyRow->SetFixedHeight(25);
      m_replyRow->SetPadding(RECT{0, 3, 0, 0});
      // The row's alignment 1 centres across the row's height, which its one button of the
      // row's own height already fills; along the row the button stays at the thread's left.
      m_repliesButton = new DuiLib::CButtonUI;
      m_repliesButton->ApplyAttributeList(kRepliesButtonAttributes);
      m_repliesButton->SetName(u"btn_x_replies");
      // Shown by the refresh once the thread's comment state is known.
      m_repliesButton->SetVisible(false);
      m_replyRow->AddAt(m_repliesButton, 0);
    }
    // The order of the Add calls is the order on screen: older button, comments, newer button,
    // reply input. LayoutThreadPart sums the same four.
    if (!m_threadPart) {
      m_threadPart = new DuiLib::CVerticalLayoutUI;
      m_threadPart->SetMaxHeight(kUnlimitedHeight);
      m_threadPart->SetPadding(RECT{62, 3, 0, 0});
      m_threadPart->SetInset(RECT{-10, 0, 0, 0});
      m_olderButton = MakeMoreButton(u"btn_historic_more_comments");
      m_threadPart->Add(m_olderButton);
      m_commentList = new CListUIEx;
      m_commentList->SetName(u"thread_comments_list");
      m_commentList->ApplyAttributeList(kCommentListAttributes);
      m_commentList->SetPadding(RECT{0, 0, -4, 0});
      m_commentList->SetVisible(false);
      m_threadPart->Add(m_commentList);
      m_newerButton = MakeMoreButton(u"btn_recent_more_comments");
      m_threadPart->Add(m_newerButton);
      // The input is given the ids the item has at this moment, so the item needs its session and
      // message id before it is expanded.
      m_replyInput = new CChatCommentInputItem(m_pPaintManager, m_pBuilderCallback, GetSessionId(),
                                               GetMessageId());
      m_replyInput->SetOwner(this);
      m_replyInput->SetName(u"comment_input_item");
      m_replyInput->SetPadding(RECT{0, 8, -4, 10});
      m_replyInput->SetVisible(false);
      m_threadPart->Add(m_replyInput);
    }
  }
  // Runs even when create is false, to place existing parts in the row's containers.
  AttachThreadPart();
}

// Clears the pointers without deleting anything. It must follow a detach that destroyed the
// controls or gave them away; otherwise they stay in the row with nothing here to reach them.
void CMessageThreadItem::ForgetThreadControls() {
  m_replyRow = nullptr;
  m_repliesButton = nullptr;
  m_threadPart = nullptr;
  m_olderButton = nullptr;
  m_commentList = nullptr;
  m_newerButton = nullptr;
  m_replyInput = nullptr;
}

// ---- layout ----

void CMessageThreadItem::LayoutReplyRow() {
  if (!m_replyRow) return;
  int width = 0;
  bool shown = false;
  for (int i = 0; i < m_replyRow->GetCount(); ++i) {
    DuiLib::CControlUI* child = m_replyRow->GetItemAt(i);
    // The child's own flag: the row may itself be hidden right now.
    if (!child || !child->IsNativeVisible()) continue;
    shown = true;
    width += GetControlOuterWidth(child);
  }
  m_replyRow->SetVisible(shown);
  m_replyRow->SetFixedWidth(width, true);
}

void CMessageThreadItem::LayoutThreadPart() {
  if (!m_threadPart) return;
  if (m_commentList && m_commentList->IsAutoHeight()) {
    // The comment list grows with its rows; the outer row sums fixed heights, so the list's
    // height is made fixed at what its rows need.
    const RECT pos = GetPos();
    // 62 is the thread part's left padding set in BuildThreadPart. At 100% scaling a row 700 wide
    // leaves 638 for the comments; a row not yet laid out could come out negative, so the width
    // stops at 0.
    const int width = std::max<int>(0, pos.right - pos.left - ToPixel(62));
    m_commentList->SetFixedHeight(m_commentList->GetCount() > 0
                                      ? m_commentList->EstimateSize({width, kUnlimitedHeight}).cy
                                      : 0,
                                  false);
  }
  int height = 0;
  bool shown = false;
  const DuiLib::CControlUI* parts[] = {m_olderButton, m_commentList, m_newerButton, m_replyInput};
  for (const DuiLib::CControlUI* part : parts) {
    auto* child = const_cast<DuiLib::CControlUI*>(part);
    if (!child || !child->IsNativeVisible()) continue;
    shown = true;
    height += GetControlOuterHeight(child);
  }
  // With no visible part the height is 0 and the whole thread part is hidden.
  m_threadPart->SetVisible(shown);
  m_threadPart->SetFixedHeight(height, true);
}

void CMessageThreadItem::RelayoutHeaderRows() {
  LayoutReplyRow();
  LayoutThreadPart();
}

// ---- expanding and collapsing ----

void CMessageThreadItem::Expand() {
  // The checks that can refuse come before the builder is created, so a refused expand leaves the
  // item as it was. Callers learn the outcome from m_expanded or from the controls being there.
  if (m_expanded || !IsReplyable()) return;
  const Vrel::CStringW sessionId = GetSessionId();
  if (sessionId.IsEmpty()) return;
  IPTUIChatManager* chat = GetPTUIChatManager();
  auto* controller =
      chat ? dynamic_cast<CChatMsgController*>(chat->GetSessionHost(sessionId.GetString()))
           : nullptr;
  CChatMsgPanel* panel = controller ? controller->GetPanel() : nullptr;
  CListUIEx* owner = GetOwnerList();
  if (!panel || !owner) return;
  // The sink has to match the list that holds this item: the panel for the main message list, the
  // context list for its own rows. An item in another list is not expanded.
  IAddMessageHandlerSink* sink = nullptr;
  if (owner == panel->GetMessageList()) sink = panel;
  else if (owner == panel->GetContextList()) sink = panel->GetContextList();
  if (!sink) return;
  CChatSessionService* service = GetChatSessionService();
  m_commentBuilder = new CAddMessageHandler(m_pPaintManager, m_pBuilderCallback, sink);
  // Comments stay in this list: no routing to parent threads, and no date lines between
  // them, so that every entry of the list is a comment. Each comment row refreshes its
  // reaction bar and its avatar once it is in, and keeps whether the chat is one-to-one.
  m_commentBuilder->SetCommentListMode(true);
  m_commentBuilder->SetItemOptionA(1);
  m_commentBuilder->SetItemOptionB(1);
  m_commentBuilder->SetDateLinesEnabled(false);
  m_commentBuilder->SetItemOptionC(service && service->IsBuddy(sessionId.GetString()) ? 1 : 0);
  BuildThreadPart(true);
  // Events are attached once the controls exist, and before loading can bring in rows.
  AttachThreadEvents();
  SetMaxHeight(kUnlimitedHeight);
  // Set before loading, so a nested call to Expand returns at its first check instead of building
  // a second comment builder.
  m_expanded = true;
  LoadLatestComments(0);
  ScheduleThreadRefresh();
  RestoreReplyDraft();
  // Comes last, so that the heights include a restored draft's input.
  RelayoutHeaderRows();
}

void CMessageThreadItem::Collapse() {
  if (!m_expanded) return;
  // The draft is saved while the reply input still exists; DetachThreadPart(true) below destroys
  // it.
  SaveReplyDraft();
  // The builder indexes the comment rows, so it goes before they do.
  delete m_commentBuilder;
  m_commentBuilder = nullptr;
  DetachThreadEvents();
  DetachThreadPart(true);
  // The controls are gone by now. With the pointers cleared, the relayout skips them, and a
  // refresh timer still running finds no buttons and returns.
  ForgetThreadControls();
  RelayoutHeaderRows();
  m_expanded = false;
}

// Expands a thread that has comments, a saved draft, or the input shown as the last replyable
// item. Expand may still refuse, so the result is the actual state and not the wish.
bool CMessageThreadItem::AutoExpand() {
  if (!m_expanded && (HasComments() || HasReplyDraft() || ShowsInputAsLastReplyable())) Expand();
  return m_expanded;
}

void CMessageThreadItem::CollapseIfUnneeded() {
  if (!m_expanded || HasComments()) return;
  // Kept open by focus or as the last replyable item, the thread merely loses an input that is not
  // in use.
  if (!KeepsExpanded(m_hidingComments)) Collapse();
  else if (m_replyInput && !m_replyInput->IsInUse(m_hidingComments != 0))
    m_replyInput->SetVisible(false);
}

// ---- the replies summary ----

void CMessageThreadItem::ScheduleThreadRefresh() {
  // Calls made while the timer runs share its tick, so removing five comments in a row costs one
  // refresh.
  if (!m_refreshTimer.IsRunning()) m_refreshTimer.Start(kRefreshDelayMs, &m_timerSink, false);
}

void CMessageThreadItem::OnThreadTimer(Vrel::CTimerID* timer) {
  // Stopping first makes each timer fire once, and lets the handler start the same timer again
  // without losing it.
  timer->Stop();
  if (timer == &m_refreshTimer) RefreshThreadPart();
  else if (timer == &m_seenTimer) OnSeenTimer();
}

void CMessageThreadItem::RefreshThreadPart() {
  // The controls exist just while the thread is built; a tick after Collapse ends here.
  if (!m_repliesButton || !m_olderButton || !m_newerButton) return;
  GetThreadUnreadMark();
  const int total = GetCommentCount();
  const int shown = GetCommentItemCount();
  const int unread = GetUnreadCommentCount();
  const bool older = HasOlderComments();
  const bool newer = HasNewerComments();
  // Comments alone are not enough: until the thread's state is known, all three buttons stay
  // hidden.
  const bool show = HasComments() && m_stateKnown;
  m_showsUnreadDot = 0;
  // An anchored list has rows loaded around some point, with newer comments possibly still below
  // it. Once rows are there and nothing newer remains, it becomes an ordinary list that ends at
  // the newest comment.
  if (m_anchored && shown > 0) m_anchored = newer ? 1 : 0;
  m_repliesButton->SetVisible(show);
  if (!show) {
    m_olderButton->SetVisible(false);
    m_newerButton->SetVisible(false);
  } else {
    // No rows means collapsed, and the text gives the backend's total: a text of its own for 0 and
    // for 1, and for 5 the counted text with 5 filled in. With rows shown, the button offers to
    // hide them.
    if (shown == 0) {
      m_repliesButton->SetText(total == 0 ? module_res::Text(chat_res::kStringThreadNoReplies)
                               : total == 1
                                   ? module_res::Text(chat_res::kStringThreadOneReply)
                                   : module_res::Formatted(chat_res::kStringThreadReplies, total));
    } else {
      m_repliesButton->SetText(module_res::Text(chat_res::kStringThreadHideReplies));
    }
    const WCHAR* foreImage = shown > 0 ? kForeImageUp : kForeImageDown;
    // A pending sync outranks the unread dot, which outranks nothing but the arrow. Unanchored, 5
    // unread with 3 rows shown and older ones left gives the dot; with 5 rows shown the arrow
    // returns. Anchored, the dot needs unread comments and newer ones still to load.
    if (m_latestRequest.IsNewestSyncPending()) {
      foreImage = kForeImageLoading;
    } else if ((m_anchored && unread > 0 && newer) || (!m_anchored && unread > shown && older)) {
      foreImage = kForeImageRedDot;
      m_showsUnreadDot = 1;
    }
    m_repliesButton->SetAttribute(u"foreimage", foreImage);
    // An unanchored list can grow just upwards, so the newer button is off. With a total of 12 and
    // 5 rows shown, the older button says 7.
    if (!m_anchored) {
      m_olderButton->SetVisible(older && shown > 0 && !m_latestRequest.IsNewestSyncPending());
      // Disabled while a request runs, so a second click cannot ask for the same comments again.
      m_olderButton->SetEnabled(m_latestRequest.IsIdle());
      m_newerButton->SetEnabled(false);
      m_newerButton->SetVisible(false);
      if (m_olderButton->IsNativeVisible()) {
        // The total and the rows can disagree for a while. If the difference is 0 or less, the
        // text without a number is used.
        m_olderButton->SetText(
            total - shown > 0
                ? module_res::Formatted(chat_res::kStringThreadMoreReplies, total - shown)
                : module_res::Text(chat_res::kStringThreadMoreRepliesAny));
      }
    } else {
      // Anchored, there may be more on both sides, and how many lie on each is not worked out, so
      // both buttons use the text without a number. Each side has its own request and is disabled
      // separately.
      m_olderButton->SetVisible(older && shown > 0);
      m_olderButton->SetEnabled(m_olderPageRequest.IsIdle());
      m_newerButton->SetVisible(newer && shown > 0);
      m_newerButton->SetEnabled(m_newerPageRequest.IsIdle());
      m_olderButton->SetText(module_res::Text(chat_res::kStringThreadMoreRepliesAny));
      m_newerButton->SetText(module_res::Text(chat_res::kStringThreadMoreRepliesAny));
    }
    if (auto* header = dynamic_cast<CMessageItemWithHeaderAndAvatar*>(this))
      header->RefreshHeader();
    RefreshNextItem();
  }
  if (m_lastReplyable) AttachLastReplyableOptions();
  UpdateRepliesAccName();
  // Last, because the new texts, visibilities and the attached options all affect the sizes
  // measured here.
  RelayoutHeaderRows();
}

// Adds the expanded or collapsed state to what screen readers announce. It goes by the rows
// present, as the arrow does, and not by m_expanded.
void CMessageThreadItem::UpdateRepliesAccName() {
  if (!m_repliesButton) return;
  const UINT state = GetCommentItemCount() > 0 ? chat_res::kStringThreadAccExpanded
                                               : chat_res::kStringThreadAccCollapsed;
  if (DuiLib::CAccProxyObject* acc = m_repliesButton->GetAccProxyObject())
    acc->SetSuffixName(module_res::Text(state).GetString());
}

// Ends in a full stop and a space, so a caller can join it to other text. A hidden button gives an
// empty string.
Vrel::CStringW CMessageThreadItem::GetRepliesSummaryText() const {
  if (!m_repliesButton || !m_repliesButton->IsNativeVisible()) return Vrel::CStringW();
  return Vrel::CStringW(m_repliesButton->GetText().GetData()) + u". ";
}

// ---- comments as rows ----

CMessageItemBase* CMessageThreadItem::CommentAt(int index) const {
  // The row is asked for its message item interface by name, so a control that does not offer it
  // yields null instead of a wrong cast.
  DuiLib::CControlUI* control = m_commentList ? m_commentList->GetItemAt(index) : nullptr;
  return control ? static_cast<CMessageItemBase*>(control->GetInterface(u"MessageItemBase"))
                 : nullptr;
}

int CMessageThreadItem::GetCommentItemCount() const {
  return m_commentList ? m_commentList->GetCount() : 0;
}

CMessageItemBase* CMessageThreadItem::GetFirstCommentItem() const { return CommentAt(0); }

// Without a list the index becomes -1, and CommentAt answers null.
CMessageItemBase* CMessageThreadItem::GetLastCommentItem() const {
  return CommentAt(GetCommentItemCount() - 1);
}

// The backend's count for the thread, which can be higher than the number of rows loaded. Empty
// ids or an unknown message count as 0.
int CMessageThreadItem::GetCommentCount() const {
  ISessionService* service = GetSessionService();
  const Vrel::CStringW sessionId = GetSessionId();
  const Vrel::CStringW messageId = GetMessageId();
  if (!service || sessionId.IsEmpty() || messageId.IsEmpty()) return 0;
  ns_kavo_messager::IMessengerMessage* message =
      service->GetMessage(sessionId.GetString(), messageId.GetString());
  return message ? message->GetCommentCount() : 0;
}

// The lookup uses the builder's index together with the list, so a collapsed thread finds nothing
// even if the comment exists.
CMessageItemBase* CMessageThreadItem::FindCommentItem(const Vrel::CStringW& messageId) const {
  if (!m_commentBuilder || !m_commentList) return nullptr;
  return m_commentBuilder->FindItem(GetSessionId(), messageId, m_commentList);
}

CMessageItemBase* CMessageThreadItem::FindCommentItemByTime(int64_t time) const {
  if (!m_commentBuilder || !m_commentList) return nullptr;
  return m_commentBuilder->FindItemByTime(GetSessionId(), time, m_commentList);
}

CMessageItemBase* CMessageThreadItem::UpdateComment(const ChatMessageInfo& record) {
  if (!m_commentBuilder || !m_commentList) return nullptr;
  CMessageItemBase* item = m_commentBuilder->UpdateMessage(m_commentList, record, true);
  // Marks the row as part of this thread. The last-message bar relies on it: it refuses an item
  // whose thread item is not the item itself.
  if (item) item->SetThreadItem(this);
  return item;
}

// Removes the row, and with the last one also closes what no longer has a use. The refresh is
// scheduled even if no row was found, since the count and the buttons may have changed anyway.
bool CMessageThreadItem::RemoveComment(const Vrel::CStringW& messageId) {
  bool removed = false;
  if (m_commentBuilder && m_commentList) {
    removed = m_commentBuilder->RemoveMessage(m_commentList, messageId, GetSessionId()) != 0;
    if (m_commentList->GetCount() == 0) {
      m_commentList->SetVisible(false);
      if (m_replyInput && !m_replyInput->IsInUse(false)) m_replyInput->SetVisible(false);
      // This may collapse the thread and clear m_commentList and m_replyInput, so neither may be
      // used below without a test.
      CollapseIfUnneeded();
      RelayoutHeaderRows();
    }
  }
  ScheduleThreadRefresh();
  return removed;
}

// Expand does nothing for an open thread and may refuse a closed one; without an input the result
// is false. True means the input is really on screen.
bool CMessageThreadItem::OpenReplyInput(bool takeFocus) {
  Expand();
  if (!m_replyInput) return false;
  m_replyInput->SetVisible(CanShowReplyInput());
  // The thread part is hidden while none of its children show. Laying it out now makes it visible,
  // which the IsVisible test below depends on.
  LayoutThreadPart();
  m_replyInput->OpenEditor(true, takeFocus);
  if (!m_replyInput->IsVisible()) return false;
  if (auto* header = dynamic_cast<CMessageItemWithHeaderAndAvatar*>(this)) header->RefreshHeader();
  RefreshNextItem();
  return true;
}

// Like OpenReplyInput, but it neither expands the thread nor takes the focus, so a collapsed
// thread ignores the file. The file is attached last, and just if the input did appear.
void CMessageThreadItem::ShowReplyInputWithFile(int value, const Vrel::CStringW& path) {
  if (!m_replyInput) return;
  m_replyInput->SetVisible(CanShowReplyInput());
  LayoutThreadPart();
  m_replyInput->OpenEditor(true, false);
  if (!m_replyInput->IsVisible()) return;
  if (auto* header = dynamic_cast<CMessageItemWithHeaderAndAvatar*>(this)) header->RefreshHeader();
  RefreshNextItem();
  m_replyInput->AttachFile(value, path);
}

void CMessageThreadItem::RefreshReplyFooter() {
  if (m_replyInput) {
    // The input stays under existing comments, or while it is in use, as long as posting is
    // allowed.
    const bool wanted =
        (GetCommentItemCount() > 0 || m_replyInput->IsInUse(false)) && CanShowReplyInput();
    m_replyInput->SetVisible(wanted);
  }
  RelayoutHeaderRows();
  // Tested after the relayout, which can show or hide the thread part around the input. A thread
  // with comments stays open: CollapseIfUnneeded checks that itself.
  if (!m_replyInput || !m_replyInput->IsVisible()) CollapseIfUnneeded();
}

bool CMessageThreadItem::IsReplyInputShown() const {
  return m_replyInput && m_replyInput->IsVisible();
}

bool CMessageThreadItem::IsPointInReplyInput(POINT pt) const {
  if (!IsReplyInputShown()) return false;
  const RECT& rc = m_replyInput->GetPos();
  return ::PtInRect(&rc, pt) != FALSE;
}

// The helper is reached through the reply input, so the pointer must not be kept across a
// Collapse, which destroys the input.
CChatInputBoxHelper* CMessageThreadItem::GetActiveEditor() const {
  return IsReplyInputShown() ? &m_replyInput->GetInputBoxHelper() : nullptr;
}

void CMessageThreadItem::ScrollReplyInputIntoView() {
  if (!IsReplyInputShown()) return;
  CListUIEx* list = GetOwnerList();
  if (list) list->ScrollItemIntoView(m_replyInput);
}

// The chat must take replies, allow posting, and grant the signed-in user permission.
// OpenReplyInput, RefreshReplyFooter and the last-message bar all go by this answer.
bool CMessageThreadItem::CanShowReplyInput() const {
  CChatSessionService* service = GetChatSessionService();
  if (!IsReplyable() || !service) return false;
  const Vrel::CStringW sessionId = GetSessionId();
  if (!service->CanPostInSession(sessionId.GetString()) ||
      !service->HasSessionPermission(sessionId.GetString(), service->GetMyJid().GetString()))
    return false;
  // The replies switch counts when there is a chat data manager; without one it is not consulted.
  return !GetChatDataManager() || AreThreadRepliesEnabled();
}

// With 5 rows, the item at index 4 is the last. An item outside a list is never the last.
bool CMessageThreadItem::IsLastItemInList() const {
  CListUIEx* list = GetOwnerList();
  return list && list->GetCount() - 1 == GetIndex();
}

// PtInRect leaves out the right and bottom edges, so a point on the border between two adjoining
// rows belongs to the lower one.
bool CMessageThreadItem::AcceptsPoint(POINT pt) const {
  const RECT& rc = GetPos();
  return IsVisible() && ::PtInRect(&rc, pt) != FALSE;
}
