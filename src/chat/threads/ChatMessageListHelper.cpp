/*
 * Answers what the rows of one message list ask for and finds, edits and rebuilds those rows. A
 * row's request passes the session filter first, then goes to the session service, the chat
 * manager or the picture viewer. Walks over the list flatten threads, so comment rows follow their
 * thread's row, while lookups by message id go through the item builder and find nothing until one
 * is set. The paint manager links the helper to its window: it delivers the deferred work to
 * Notify and hosts the viewer. Row pointers are good only until a rebuild, so longer work holds
 * message ids instead.
 */
#include "chat/threads/ChatMessageListHelper.h"

#include "chat/IPTUIChatManager.h"
#include "chat/items/MessageItemBase.h"
#include "chat/items/TextAndFileMsgItemUI.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/items/cards/CardShellRequests.h"
#include "chat/list/ChatPageController.h"
#include "chat/messages/IAddMessageHandler.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/FileMessageActions.h"
#include "chat/services/ISessionService.h"
#include "chat/threads/MessageHoverOptionSession.h"
#include "chat/threads/MessageThreadItem.h"
#include "controls/ImageViewerUI.h"
#include "controls/ListUIEx.h"
#include "duilib/ControlUI.h"
#include "duilib/PaintManagerUI.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerSession.h"
#include "host/MessengerRecords.h"
#include "module/ModuleAccessors.h"
#include "module/OsVersion.h"
#include "win32/Win32.h"

namespace {

// The GIF rendition the viewer prefers, when the messenger has it on disk.
constexpr int kPreferredGifRendition = 1;

// A row that stands for a message of the session: the marks and reads concern only these.
CMessageItemBase* ListHelperMessageItem(CListUIEx* list, int index) {
  auto* item = dynamic_cast<CMessageItemBase*>(list->GetItemAt(index));
  return item && !item->GetMessageId().IsEmpty() ? item : nullptr;
}

// The element at index with, for a thread row, its comment rows after it (only the active
// ones when activeOnly).
void AppendListHelperEntry(CListUIEx* list, int index, bool activeOnly,
                           std::vector<CMessageItemBase*>& items) {
  CMessageItemBase* item = ListHelperMessageItem(list, index);
  if (!item) return;
  items.push_back(item);
  auto* thread = dynamic_cast<CMessageThreadItem*>(item);
  CListUIEx* comments = thread ? thread->GetCommentList() : nullptr;
  // activeOnly filters the comments alone; the thread's own row has already been added. A row that
  // is no thread has a null comment list, which ends the loop at once.
  for (int i = 0; comments && i < comments->GetCount(); ++i) {
    CMessageItemBase* comment = ListHelperMessageItem(comments, i);
    if (comment && (!activeOnly || comment->IsRowActive())) items.push_back(comment);
  }
}

// A text row of a message whose edit the Up key may start.
CTextMsgItemUI* ListHelperEditCandidate(DuiLib::CControlUI* entry) {
  auto* item = dynamic_cast<CMessageItemBase*>(entry);
  if (!item || item->GetMessageId().IsEmpty()) return nullptr;
  const int kind = item->GetItemType();
  // The kind is checked besides the class, so a row that derives from the text row but reports
  // another kind is no candidate.
  if (kind != CMessageItemBase::kItemText && kind != CMessageItemBase::kItemTextWithFiles)
    return nullptr;
  return dynamic_cast<CTextMsgItemUI*>(item);
}

}  // namespace

bool CMessageItemBase::IsShownAsPinned() const {
  // The list lets a row keep its plain look while pinned (the starred lists, the pinned
  // history), whatever the backend says.
  return m_pinned != 0 && m_suppressPinnedLook == 0;
}

CChatMessageListHelper::CChatMessageListHelper() { RegisterNotifications(); }

CChatMessageListHelper::~CChatMessageListHelper() {
  CNotificationCenter::GetInstance()->RemoveHandler(this);
  HookListEvents(false);
  if (m_pPaintManager) m_pPaintManager->RemoveNotifier(this);
  m_pPaintManager = nullptr;
  m_pHoverOptionBar.reset();
}

void CChatMessageListHelper::Notify(DuiLib::TNotifyUI& msg) {
  // The file action a row handed to this list (OnFileAction).
  if (msg.sType == u"asyncop_handlefiletransfer") {
    // The window sends its notifications to all its notifiers, so the sender tells whether the
    // action was handed to this helper's list or to another one.
    if (m_pList && msg.pSender == m_pList) HandlePendingFileAction();
    return;
  }
  // What a card row asks the shell to open is taken by the first helper of its window.
  if (msg.sType != u"asyncop_shellexecute") return;
  // The request is taken before the window is checked: the unique_ptr then owns the text and frees
  // it on the early return too.
  std::unique_ptr<Vrel::CStringW> text = TakeCardShellRequest(msg.wParam);
  if (!text || !m_pPaintManager) return;
  CChatPageController::RunShellRequest(m_pPaintManager->GetPaintWindow(), *text,
                                       static_cast<int>(msg.lParam));
}

void CChatMessageListHelper::CreateHoverOptionBar() {
  SetHoverOptionBar(std::make_unique<CMessageHoverOptionSession>(m_pPaintManager));
}

void CChatMessageListHelper::SetHoverOptionBar(std::unique_ptr<CMessageHoverOptionBase> bar) {
  m_pHoverOptionBar = std::move(bar);
}

// The answer is true even when nothing was shown: for a null row, a row still sending or a helper
// without a bar.
bool CChatMessageListHelper::ShowHoverOptions(CMessageItemBase* row) {
  if (row && !row->IsSending() && m_pHoverOptionBar) m_pHoverOptionBar->ShowOnItem(row);
  return true;
}

bool CChatMessageListHelper::HideHoverOptions(CMessageItemBase* row) {
  if (m_pHoverOptionBar) m_pHoverOptionBar->HideFromItem(row);
  return true;
}

// The old list is unhooked while m_pList still points to it, and the new one is hooked only after
// the pointer has changed. The hover-option bar is made last with the current paint manager, so
// SetPaintManager has to come before this call for the bar to get the window.
void CChatMessageListHelper::Attach(const Vrel::CStringW& sessionId, DuiLib::CControlUI* list,
                                    Skarn::CSafeDrawMenu* messageMenu) {
  m_strSessionId = sessionId;
  HookListEvents(false);
  m_pList = list;
  HookListEvents(true);
  m_pMessageMenu = messageMenu;
  CreateHoverOptionBar();
}

void CChatMessageListHelper::SetPaintManager(DuiLib::CPaintManagerUI* manager) {
  // The same manager again changes nothing, so the helper is not registered twice and does not run
  // a notification twice.
  if (manager == m_pPaintManager) return;
  if (m_pPaintManager) m_pPaintManager->RemoveNotifier(this);
  m_pPaintManager = manager;
  if (m_pPaintManager) m_pPaintManager->AddNotifier(this);
}

// ---- the rows' faces ----

bool CChatMessageListHelper::AcceptsSession(const Vrel::CStringW& sessionId,
                                            bool ignoreCase) const {
  // A list without a session id shows several sessions and takes every request. For a list of
  // "Ab", the id "AB" passes with ignoreCase and is refused without it.
  if (m_strSessionId.IsEmpty()) return true;
  return ignoreCase ? m_strSessionId.CompareNoCase(sessionId) == 0 : m_strSessionId == sessionId;
}

// Callers must have checked m_pPaintManager, which is used here without a test. The path matters
// only to the shell request; the viewer finds its picture by message id and file index.
bool CChatMessageListHelper::ShowPicture(const Vrel::CStringW& messageId, int64_t fileIndex,
                                         const Vrel::CStringW& path, bool withAttachments) {
  const HWND window = m_pPaintManager->GetPaintWindow();
  if (!window) return false;
  if (!::IsWindow(window) || !IsWindows7OrLater()) {
    // Only a receiver of this window's own takes the request, and it frees the copy.
    return PostShellOpenRequest(m_pPaintManager, m_strSessionId, path);
  }
  // The viewer's pictures belong to the class, not to one window, so what an earlier opening left
  // there has to go before this list's pictures are added.
  CImageViewerUI::ClearImages();
  std::vector<CMessageItemBase*> items;
  CollectAllItems(items);
  for (CMessageItemBase* item : items) {
    const int kind = item->GetItemType();
    // Locked rows are left out only when a picture was opened; a GIF opened with withAttachments
    // false still gets them in its series.
    if (withAttachments && item->IsActionLocked()) continue;
    if (kind == CMessageItemBase::kItemImage || kind == CMessageItemBase::kItemGif) {
      CImageViewerUI::AddImage(true, false, item->GetMessageId(), item->GetSessionId(), 0);
    } else if (withAttachments && kind == CMessageItemBase::kItemTextWithFiles) {
      auto* text = dynamic_cast<CTextAndFileMsgItemUI*>(item);
      if (!text) continue;
      std::vector<int32_t> keys;
      text->GetImageAttachmentKeys(keys);
      // One message can add several pictures, told apart by their keys: attachments with the keys
      // 3 and 7 give two entries with the same message id. Plain pictures and GIFs are added with
      // 0.
      for (int32_t key : keys)
        CImageViewerUI::AddImage(true, true, item->GetMessageId(), item->GetSessionId(), key);
    }
  }
  CImageViewerUI::ShowImage(m_pPaintManager, messageId, fileIndex, false);
  return true;
}

// The messenger must know both the session and the message before the record is read; the message
// itself is not used further. The record supplies the GIF's id, and that id the local file.
bool CChatMessageListHelper::OpenGiphy(const Vrel::CStringW& messageId,
                                       const Vrel::CStringW& sessionId) {
  if (!m_pPaintManager || !AcceptsSession(sessionId, true)) return false;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerSession* session =
      messenger ? messenger->GetSessionById(sessionId.GetString()) : nullptr;
  ISessionService* service = GetSessionService();
  if (!session || !session->GetMessageById(messageId.GetString()) || !service) return false;
  ChatMessageInfo record;
  if (!service->GetMessageRecord(sessionId.GetString(), messageId.GetString(), record))
    return false;
  Vrel::CStringW path;
  if (!GifFilePath(record.gifId, path)) return false;
  return ShowPicture(messageId, 0, path, false);
}

bool CChatMessageListHelper::GifFilePath(const Vrel::CStringW& gifId, Vrel::CStringW& path) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::GiphyInfoRecord gif;
  if (!messenger || gifId.IsEmpty() || !messenger->GetGiphyInfo(gifId.GetString(), gif))
    return false;
  const bool preferred = messenger->IsGiphyFileReady(gifId.GetString(), kPreferredGifRendition);
  // Slot 1 holds the preferred rendition and slot 0 the other. True means that the messenger knows
  // the GIF; for slot 0 no test is made here that the file is on disk.
  path = Vrel::CStringW(gif.variantPaths[preferred ? 1 : 0].c_str());
  return true;
}

// True means that the request was taken, not that a picture is on screen: a missing file and a
// viewer that could not open also give true. False is left for a helper without a window, another
// session's row or a missing service.
bool CChatMessageListHelper::OpenImage(const Vrel::CStringW& sessionId,
                                       const Vrel::CStringW& messageId, int64_t fileIndex,
                                       const Vrel::CStringW& path, bool download) {
  if (!m_pPaintManager || !AcceptsSession(sessionId, false)) return false;
  if (download) {
    ISessionService* service = GetSessionService();
    if (!service) return false;
    // The row shows the download's progress itself; the request's answer changes nothing.
    service->DownloadImageFile(sessionId.GetString(), messageId.GetString(), path.GetString(),
                               fileIndex);
    return true;
  }
  // A picture not on disk yet opens once its row has fetched it.
  if (path.IsEmpty() || ::GetFileAttributesW(path.GetString()) == INVALID_FILE_ATTRIBUTES)
    return true;
  ShowPicture(messageId, fileIndex, path, true);
  return true;
}

// Attachments need no path of their own: OpenImage has the viewer collect plain pictures and
// attachments alike, and the file index picks the one to start with.
bool CChatMessageListHelper::OpenImageAttachment(const Vrel::CStringW& sessionId,
                                                 const Vrel::CStringW& messageId, int64_t fileIndex,
                                                 const Vrel::CStringW& path, bool download) {
  return OpenImage(sessionId, messageId, fileIndex, path, download);
}

bool CChatMessageListHelper::PlayVoice(const Vrel::CStringW& sessionId,
                                       const Vrel::CStringW& messageId, bool download) {
  if (!AcceptsSession(sessionId, false)) return false;
  if (download) {
    ISessionService* service = GetSessionService();
    // Unlike OpenImage, this passes the service's answer back, so the row learns when the download
    // was not accepted.
    return service && service->DownloadVoiceFile(sessionId.GetString(), messageId.GetString());
  }
  IPTUIChatManager* chat = GetPTUIChatManager();
  return chat && chat->PlayVoiceMessage(sessionId.GetString(), messageId.GetString());
}

bool CChatMessageListHelper::StopVoice(const Vrel::CStringW& sessionId,
                                       const Vrel::CStringW& messageId) {
  if (!AcceptsSession(sessionId, false)) return false;
  IPTUIChatManager* chat = GetPTUIChatManager();
  return chat && chat->StopVoiceMessage(sessionId.GetString(), messageId.GetString());
}

void CChatMessageListHelper::OnLinkAction(CLinkActionItem* row) {
  if (m_pLinkActionSink) m_pLinkActionSink->OnLinkAction(row);
}

// ---- the list's message items ----

void CChatMessageListHelper::CollectAllItems(std::vector<CMessageItemBase*>& items) const {
  auto* list = dynamic_cast<CListUIEx*>(m_pList);
  if (!list) return;
  for (int i = 0; i < list->GetCount(); ++i) AppendListHelperEntry(list, i, false, items);
}

void CChatMessageListHelper::CollectVisibleItems(std::vector<CMessageItemBase*>& items) const {
  auto* list = dynamic_cast<CListUIEx*>(m_pList);
  if (!list || list->GetCount() == 0) return;
  int first = -1;
  int last = -1;
  list->GetVisibleItemRange(first, last);
  // Both ends start at -1, so a range the list does not fill in ends here. With 3 and 5 the rows
  // 3, 4 and 5 are taken, and the loop's second test guards against a last index beyond the
  // current count.
  if (first < 0 || last < first) return;
  for (int i = first; i <= last && i < list->GetCount(); ++i)
    AppendListHelperEntry(list, i, true, items);
}

CMessageItemBase* CChatMessageListHelper::FindMessageItem(const Vrel::CStringW& messageId) const {
  auto* list = dynamic_cast<DuiLib::CListUI*>(m_pList);
  if (!m_pItemBuilder || !m_pList || messageId.IsEmpty()) return nullptr;
  // The count is tested only when the control is a CListUI; any other control goes to the builder
  // unchecked. The search uses the helper's own session id, which is empty for a list of several
  // sessions.
  if (list && list->GetCount() == 0) return nullptr;
  return m_pItemBuilder->FindItem(m_strSessionId, messageId, m_pList);
}

void CChatMessageListHelper::EditRow(CTextMsgItemUI* row, bool inThread) {
  if (row->IsEditing()) {
    if (DuiLib::CControlUI* edit = row->GetEditorEditBox()) edit->SetFocus();
    return;
  }
  // The mark is set before BeginEdit so that it already holds while the edit starts, and it is
  // taken back when the edit does not start. Otherwise the row would pass for one edited in a
  // thread.
  if (inThread) row->SetEditStartedInThread(true);
  if (!row->BeginEdit() && inThread) row->SetEditStartedInThread(false);
}

CTextMsgItemUI* CChatMessageListHelper::NewestEditTarget(DuiLib::CControlUI* control) {
  auto* list = dynamic_cast<DuiLib::CListUI*>(control);
  // With 5 entries the walk goes from index 4 down to 0; a control that is no list starts at -1
  // and is not walked at all.
  for (int i = list ? list->GetCount() - 1 : -1; i >= 0; --i) {
    CTextMsgItemUI* row = ListHelperEditCandidate(list->GetItemAt(i));
    // The newest editable message is the one the user means: an edit that cannot start does
    // not move on to an older one.
    if (row && (row->IsEditing() || row->CanEdit())) return row;
  }
  return nullptr;
}

CTextMsgItemUI* CChatMessageListHelper::FindLastOwnEditTarget() const {
  return NewestEditTarget(m_pList);
}

CTextMsgItemUI* CChatMessageListHelper::FindThreadReplyEditTarget(
    const Vrel::CStringW& threadMessageId) const {
  auto* thread = dynamic_cast<CMessageThreadItem*>(FindMessageItem(threadMessageId));
  if (!thread || !thread->GetCommentList()) return nullptr;
  // Replies come before the root. A reply being edited is returned so that EditRow can focus it.
  if (CTextMsgItemUI* reply = NewestEditTarget(thread->GetCommentList())) return reply;
  CTextMsgItemUI* root = ListHelperEditCandidate(thread);
  // A root already being edited gives null, unlike a reply, so EditLastThreadReply then leaves the
  // focus where it is.
  return root && !root->IsEditing() && root->CanEdit() ? root : nullptr;
}

CTextMsgItemUI* CChatMessageListHelper::FindFocusedEditRow() const {
  // Only the list's own entries are asked; an editor open in a thread's comment row is not found
  // here.
  for (int i = EntryCount() - 1; i >= 0; --i)
    if (auto* row = dynamic_cast<CTextMsgItemUI*>(EntryAt(i)); row && row->IsEditorFocused())
      return row;
  return nullptr;
}

void CChatMessageListHelper::EditLastOwnMessage() {
  if (CTextMsgItemUI* row = FindLastOwnEditTarget()) EditRow(row, false);
}

void CChatMessageListHelper::EditLastThreadReply(const Vrel::CStringW& threadMessageId) {
  if (CTextMsgItemUI* row = FindThreadReplyEditTarget(threadMessageId)) EditRow(row, true);
}

// Searches with the session id it is given instead of the helper's own, which is empty in a list
// of several sessions.
void CChatMessageListHelper::RefreshThreadReplies(const Vrel::CStringW& sessionId,
                                                  const Vrel::CStringW& messageId, bool reload) {
  if (!m_pList || !m_pItemBuilder) return;
  auto* thread =
      dynamic_cast<CMessageThreadItem*>(m_pItemBuilder->FindItem(sessionId, messageId, m_pList));
  if (!thread) return;
  thread->AutoExpand();
  // Comments are loaded when the caller asks for it or when the thread has none yet; a thread that
  // already has some is only scheduled for its refresh, which happens in both cases.
  if (reload || thread->GetCommentItemCount() == 0) thread->LoadLatestComments(0);
  thread->ScheduleThreadRefresh();
}

void CChatMessageListHelper::RefreshAllItems() {
  std::vector<CMessageItemBase*> items;
  CollectAllItems(items);
  // The ids first: a rebuilt item replaces the old one, which is looked up again by id.
  // Comment rows belong to their thread, which rebuilds them with itself.
  std::vector<Vrel::CStringW> ids;
  for (CMessageItemBase* item : items)
    if (!item->IsComment()) ids.push_back(item->GetMessageId());
  // Each id is looked up anew, so a row that left the list during an earlier rebuild is passed
  // over.
  for (const Vrel::CStringW& id : ids) RefreshMessageItem(id);
}

void CChatMessageListHelper::RefreshMessageItem(const Vrel::CStringW& messageId) {
  // The item may be destroyed by the rebuild, so nothing may use the pointer after this call.
  if (CMessageItemBase* item = FindMessageItem(messageId)) RebuildMessageItem(m_pList, item, false);
}
