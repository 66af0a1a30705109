// The thread's state beyond its rows: the move to the row that replaces this one, the reply
// draft kept by the thread-data service, and the list's last-replyable mark.

#include "chat/IPTUIChatManager.h"
#include "chat/ResourceIds.h"
#include "chat/items/MessageItemWithHeaderAndAvatar.h"
#include "chat/items/MessageRowHelpers.h"
#include "chat/messages/AddMessageHandler.h"
#include "chat/messages/ISessionHost.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/ThreadSwitches.h"
#include "chat/threads/ChatCommentInputItem.h"
#include "chat/threads/MessageLastReplyableItemOptions.h"
#include "chat/threads/MessageThreadItem.h"
#include "controls/ControlBinding.h"
#include "controls/ListUIEx.h"
#include "duilib/ButtonUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "duilib/HorizontalLayoutUI.h"
#include "duilib/VerticalLayoutUI.h"
#include "host/IThreadDataService.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"

namespace {}  // namespace

// ---- moving to a replacement row ----

void CMessageThreadItem::ExportThreadState(ThreadItemState& state) {
  // A row outside a list leaves the record as it was, and keeps its own controls and requests.
  if (!GetOwnerList()) return;
  SetThreadPartAttached(false);
  DetachThreadEvents();
  state.threadActivity = m_threadActivity ? 1 : 0;
  state.anchored = m_anchored;
  // Copied while still active, then cancelled here. The other order would hand over requests that
  // no longer wait for anything.
  state.latestRequest = m_latestRequest;
  state.olderPageRequest = m_olderPageRequest;
  state.newerPageRequest = m_newerPageRequest;
  // The copies wait now; this row's own must not answer into a row that is going.
  m_latestRequest.Cancel();
  m_olderPageRequest.Cancel();
  m_newerPageRequest.Cancel();
  state.threadTime = m_recordedThreadTime;
  // From here the record carries the builder, the reply row and the thread part. This row drops
  // its own pointers at the end, so the controls have one holder at a time.
  state.commentBuilder = m_commentBuilder;
  state.replyRow = m_replyRow;
  state.threadPart = m_threadPart;
  state.contentFlags = GetContentFlags();
  // The comment rows move along inside the thread part. They point to no thread until
  // ImportThreadState links them to the new row.
  for (int i = 0; i < GetCommentItemCount(); ++i)
    if (CMessageItemBase* comment = CommentAt(i)) comment->SetThreadItem(nullptr);
  state.replyInputFocused = 0;
  if (m_replyInput) {
    DuiLib::CRichEditUI* edit = m_replyInput->GetEdit();
    // The focus is noted before it is removed, so that the new row can open the editor again.
    if (edit && edit->IsFocused()) {
      state.replyInputFocused = 1;
      m_replyInput->RemoveInputFocus();
    }
    m_replyInput->SetOwner(nullptr);
  }
  if (m_replyRow || m_threadPart) DetachThreadPart(false);
  // Comes last among the control steps, because the steps above still use the pointers it clears.
  ForgetThreadControls();
  m_commentBuilder = nullptr;
  m_expanded = false;
}

void CMessageThreadItem::ImportThreadState(ThreadItemState& state) {
  m_threadActivity = state.threadActivity != 0;
  m_anchored = state.anchored;
  m_recordedThreadTime = state.threadTime;
  m_latestRequest = state.latestRequest;
  m_olderPageRequest = state.olderPageRequest;
  m_newerPageRequest = state.newerPageRequest;
  // The copies in the record stop waiting: the answer is this row's now.
  state.latestRequest.Cancel();
  state.olderPageRequest.Cancel();
  state.newerPageRequest.Cancel();
  // The copied requests still carry the old row as their callback. Those still waiting must be
  // pointed here, or their answers would go to the row being replaced.
  for (CChatSyncCommentRequest* request :
       {&m_latestRequest, &m_olderPageRequest, &m_newerPageRequest})
    if (!request->IsIdle()) request->SetCallback(this);
  SetContentFlags(state.contentFlags);
  // A reply shows no thread, and an expanded row keeps its own: the record frees what it
  // holds.
  if (IsComment() || m_expanded || !state.threadPart || !state.replyRow) return;
  m_commentBuilder = state.commentBuilder;
  m_replyRow = state.replyRow;
  m_threadPart = state.threadPart;
  // Emptied because the record frees what it still holds; leaving the pointers in would free
  // controls this row now uses.
  state.commentBuilder = nullptr;
  state.replyRow = nullptr;
  state.threadPart = nullptr;
  // The record carries only the two parent controls, so the inner ones are looked up again by
  // name. The replies button sits in the reply row, the others in the thread part.
  m_repliesButton = FindNamedControl<DuiLib::CButtonUI>(m_replyRow, u"btn_x_replies");
  m_olderButton = FindNamedControl<DuiLib::CButtonUI>(m_threadPart, u"btn_historic_more_comments");
  m_commentList = FindNamedControl<CListUIEx>(m_threadPart, u"thread_comments_list");
  m_newerButton = FindNamedControl<DuiLib::CButtonUI>(m_threadPart, u"btn_recent_more_comments");
  m_replyInput = FindNamedControl<CChatCommentInputItem>(m_threadPart, u"comment_input_item");
  BuildThreadPart(false);
  for (int i = 0; i < GetCommentItemCount(); ++i)
    if (CMessageItemBase* comment = CommentAt(i)) comment->SetThreadItem(this);
  if (m_replyInput) {
    // The owner is set before the editor opens, so the input already belongs to this row when it
    // takes the focus.
    m_replyInput->SetOwner(this);
    if (state.replyInputFocused) {
      m_replyInput->OpenEditor(true, true);
      ScrollReplyInputIntoView();
    }
  }
  AttachThreadEvents();
  RelayoutHeaderRows();
  SetMaxHeight(99999999);
  // True only if the thread part, the list and the input were all found.
  m_expanded = m_threadPart && m_commentList && m_replyInput;
  ScheduleThreadRefresh();
  SetThreadPartAttached(true);
  RestoreReplyDraft();
}

// ---- drafts ----

void CMessageThreadItem::RestoreReplyDraft() {
  CChatSessionService* service = GetChatSessionService();
  ns_kavo_messager::IThreadDataService* threads = service ? service->GetThreadDataMgr() : nullptr;
  if (!threads || !m_replyInput) return;
  ns_kavo_messager::ThreadReplyDraft draft;
  const Vrel::CStringW sessionId = GetSessionId();
  const Vrel::CStringW messageId = GetMessageId();
  // With no draft stored, or an empty one, the input is left untouched, including its visibility.
  if (!threads->GetReplyDraft(sessionId.GetString(), messageId.GetString(), draft) ||
      draft.IsEmpty())
    return;
  m_replyInput->SetVisible(CanShowReplyInput());
  // The text goes in before the styles, because the style ranges are positions within it.
  m_replyInput->SetInputText(Vrel::CStringW(draft.text.c_str()));
  FontStyleMaskMap styles;
  for (const auto& [kind, ranges] : draft.styles)
    for (const ns_kavo_messager::ThreadDraftStyleRange& range : ranges) {
      FontStyleRange style;
      SetStyleRangeBounds(style, range.start, range.end);
      styles[kind].push_back(style);
    }
  m_replyInput->ApplyTextStyles(styles);
  LayoutThreadPart();
}

void CMessageThreadItem::SaveReplyDraft() {
  CChatSessionService* service = GetChatSessionService();
  ns_kavo_messager::IThreadDataService* threads = service ? service->GetThreadDataMgr() : nullptr;
  if (!threads || !m_replyInput) return;
  ns_kavo_messager::ThreadReplyDraft draft;
  draft.threadId = GetMessageId().GetString();
  const Vrel::CStringW text = m_replyInput->GetInputText();
  draft.text = text.GetString();
  FontStyleMaskMap styles;
  // The styles are read against the same text that is saved, so their positions fit when
  // RestoreReplyDraft applies them.
  m_replyInput->GetDraftStyles(text, styles);
  // The reverse of the conversion in RestoreReplyDraft: each range is stored as a plain start and
  // end under its kind as an int. A change to one side needs the same change on the other.
  for (const auto& [kind, ranges] : styles)
    for (const FontStyleRange& range : ranges)
      draft.styles[static_cast<int>(kind)].push_back(
          {StyleRangeStart(range), StyleRangeEnd(range)});
  // The session is passed separately, while the draft itself names the thread. An empty input is
  // stored too and overwrites an earlier draft.
  threads->SetReplyDraft(GetSessionId().GetString(), draft);
}

bool CMessageThreadItem::HasReplyDraft() const {
  CChatSessionService* service = GetChatSessionService();
  ns_kavo_messager::IThreadDataService* threads = service ? service->GetThreadDataMgr() : nullptr;
  if (!threads) return false;
  ns_kavo_messager::ThreadReplyDraft draft;
  const Vrel::CStringW sessionId = GetSessionId();
  const Vrel::CStringW messageId = GetMessageId();
  // Both tests are needed, since ClearReplyDraft stores a blank draft and does not remove the
  // entry.
  return threads->GetReplyDraft(sessionId.GetString(), messageId.GetString(), draft) &&
         !draft.IsEmpty();
}

void CMessageThreadItem::ClearReplyDraft() {
  CChatSessionService* service = GetChatSessionService();
  ns_kavo_messager::IThreadDataService* threads = service ? service->GetThreadDataMgr() : nullptr;
  if (!threads) return;
  ns_kavo_messager::ThreadReplyDraft draft;
  // The draft holds nothing but the thread id, and saving it overwrites the stored text and
  // styles. The text in the input itself is not changed.
  draft.threadId = GetMessageId().GetString();
  threads->SetReplyDraft(GetSessionId().GetString(), draft);
}

// ---- the last replyable item ----

void CMessageThreadItem::SetLastReplyable(bool flag) {
  if (IsComment()) return;
  // Set before Expand, so code that runs during the expansion already sees the new mark.
  m_lastReplyable = flag ? 1 : 0;
  if (flag) {
    Expand();
    AttachLastReplyableOptions();
  } else if (!ShowsInputAsLastReplyable()) {
    // Reached only when the input has no other reason to stay. ShowsInputAsLastReplyable does not
    // read m_lastReplyable directly but goes by the message and its content flags, so clearing the
    // mark can leave the thread open.
    CollapseIfUnneeded();
  }
}

bool CMessageThreadItem::ShowsInputAsLastReplyable() const {
  if (IsComment() || !CanShowReplyInput() || (GetContentFlags() & 2) == 0) return false;
  // The user's own messages do not open the input this way, even with the content flag set.
  return !IsMessageFromMyself(this);
}

void CMessageThreadItem::AttachLastReplyableOptions() {
  // The options are of use if either replies or reactions are enabled; with both off nothing is
  // attached.
  if (!GetChatDataManager() || (!AreThreadRepliesEnabled() && !AreReactionsEnabled())) return;
  IPTUIChatManager* chat = GetPTUIChatManager();
  const Vrel::CStringW sessionId = GetSessionId();
  ISessionHost* host =
      chat && !sessionId.IsEmpty() ? chat->GetSessionHost(sessionId.GetString()) : nullptr;
  // The options object is obtained from the session's host, not created for this row. If any link
  // in the chain is null, the call does nothing.
  CMessageLastReplyableItemOptions* options = host ? host->GetLastReplyableItemOptions() : nullptr;
  if (options) options->ShowOnItem(this);
}

// ---- refreshes forwarded to the comments ----

void CMessageThreadItem::UpdateCommentSender(const Vrel::CStringW& jid) {
  ISessionService* service = GetSessionService();
  if (!service || jid.IsEmpty()) return;
  for (int i = 0; i < GetCommentItemCount(); ++i) {
    auto* comment = dynamic_cast<CMessageItemWithHeaderAndAvatar*>(CommentAt(i));
    // Rows of another type give null in the cast and are skipped. Ids are compared without case,
    // so a differently written jid still matches.
    if (!comment || comment->GetSenderJid().CompareNoCase(jid) != 0) continue;
    Vrel::CStringW name;
    int isSelf = 0;
    service->GetScreenNameByJid(jid.GetString(), name, isSelf);
    // Has to come before SetAvatar, which also receives the name; otherwise the header and the
    // avatar would disagree for the user's own comments.
    if (isSelf) name = module_res::Text(chat_res::kStringThreadOwnSender);
    Vrel::CStringW avatar;
    service->GetAvatarPathByJid(jid.GetString(), avatar);
    comment->SetSenderName(name);
    comment->SetAvatar(avatar, name);
    comment->RefreshHeader();
  }
}

void CMessageThreadItem::RefreshCommentHeaders() {
  // Only refreshes what the rows already hold; a changed name or avatar has to be set through
  // UpdateCommentSender.
  for (int i = 0; i < GetCommentItemCount(); ++i)
    if (auto* comment = dynamic_cast<CMessageItemWithHeaderAndAvatar*>(CommentAt(i)))
      comment->RefreshHeader();
}

void CMessageThreadItem::ReloadCommentReactions() {
  for (int i = 0; i < GetCommentItemCount(); ++i)
    if (auto* comment = dynamic_cast<CMessageItemWithHeaderAndAvatar*>(CommentAt(i)))
      comment->RefreshReactions(true);
}
