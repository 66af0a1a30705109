// Adding a message: the checks before any item is built (a held-back message, a duplicate
// id), the decision from a record to the item class that shows it, and the id index around
// the build. The builders themselves are in AddMessageBuilders.cpp.

#include "chat/messages/AddMessageHandler.h"

#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "chat/items/MessageItemBase.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/IPTUIChatDataManager.h"
#include "chat/services/WaitingReplyHolder.h"
#include "chat/threads/MessageThreadItem.h"
#include "duilib/ListUI.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerMessageFile.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "skarn/Globals.h"

namespace {

// Message types the decision tells apart.
bool IsAddMsgImageType(UINT type) { return type == 1 || type == 5 || type == 6; }
bool IsAddMsgVoiceType(UINT type) { return type == 2 || type == 7; }
bool IsAddMsgFileType(UINT type) { return type == 10 || type == 15; }

// Style kinds of a text-with-files message: the file and picture entries a blocked chat
// takes out, and the two that still make it a text with files.
constexpr int64_t kAddMsgBlockedFileKinds[] = {0x800000, 0x100000, 0x1000000, 0x2000000};
constexpr int64_t kAddMsgKeptAttachmentKinds[] = {0x20100000, 0x20800000};

// A mention of everyone: its id ends in this, in any case.
constexpr WCHAR kAddMsgMentionAllSuffix[] = u".atall";
// Must stay the character count of the suffix without its terminator (a dot and five letters make
// 6), since this many characters are cut from an id's end to compare with it.
constexpr int kAddMsgMentionAllSuffixLength = 6;

}  // namespace

// Only the pointers are kept. The destructor is defaulted, so the handler deletes neither these
// objects nor the items its index points to.
CAddMessageHandler::CAddMessageHandler(DuiLib::CPaintManagerUI* pManager,
                                       DuiLib::IDialogBuilderCallback* callback,
                                       IAddMessageHandlerSink* sink)
    : m_pPaintManager(pManager), m_pBuilderCallback(callback), m_pSink(sink) {}

CAddMessageHandler::~CAddMessageHandler() = default;

void CAddMessageHandler::SetPaintManager(DuiLib::CPaintManagerUI* pManager) {
  m_pPaintManager = pManager;
}

// Entering mode 2 turns grouping off, but leaving it does not turn grouping on again: after a
// change from 2 to 0 it stays off until SetGroupingEnabled(true) is called.
void CAddMessageHandler::SetSortMode(int mode) {
  m_sortMode = mode;
  if (mode == 2) SetGroupingEnabled(false);
}

// In sort mode 2 a request to turn grouping on is dropped, not remembered for a later mode.
void CAddMessageHandler::SetGroupingEnabled(bool on) { m_grouping = m_sortMode == 2 ? false : on; }

// A null result does not always mean failure: the message may have been held back, be a duplicate,
// or be a link-preview update that has no row of its own.
CMessageItemBase* CAddMessageHandler::AddMessage(const ChatMessageInfo& record,
                                                 DuiLib::CControlUI* control, bool fromTop) {
  auto* list = dynamic_cast<DuiLib::CListUI*>(control);
  CChatSessionService* service = GetChatSessionService();
  // The cast also gives null for a null control or one that is not a list. Times 0 and -1 count as
  // unset, so such a record never gets a row.
  if (!list || !service || record.sendTime == 0 || record.sendTime == -1) return nullptr;

  // A message the client cannot show yet, or a reply whose thread is not there yet, is held
  // by the chat manager, whose holder adds it once it can be shown.
  if (ns_kavo_messager::IMessengerMessage* message =
          service->GetMessage(record.sessionId, record.messageId)) {
    CChatUIManager* chat = GetChatUIManager();
    if (message->IsUnsupported()) {
      // In comment list mode an unsupported message is not held back but goes on to be built.
      if (!m_commentListMode) {
        if (chat) chat->HoldUnsupportedMessage(record.sessionId, record.messageId);
        return nullptr;
      }
    } else if (!m_commentListMode && !record.skipReplyWait && service->NeedsThreadData(message)) {
      // Without a chat manager or a holder nothing keeps the reply, yet it still gets no row here.
      if (CWaitingReplyHolder* waiting = chat ? chat->GetWaitingReplyHolder() : nullptr)
        waiting->AddMessage(record.sessionId, record.messageId, 0);
      return nullptr;
    }
  }

  // Replies leave before the guard and the index steps below, so none of those run for them here.
  if (record.threadReply && !m_commentListMode) return AddReply(record, list, fromTop);

  // Opened before the build so that it sees the last replyable item as it was. Its destructor
  // moves the mark on every return below, once the new item is finished.
  LastReplyableGuard guard(*this, list, !m_commentListMode);
  const Vrel::CStringW& id = record.messageId;
  if (!id.IsEmpty()) {
    // Tests for the key, not for an item, so an id whose item is still being built, entered with
    // null, is refused as well.
    if (m_index.count(id)) return nullptr;
    m_index[id] = nullptr;
  }

  // Cleared before the build, because only a ReAddAsText call made during this build may set it.
  m_builtByReAdd = false;
  CMessageItemBase* item = BuildItem(record, list, fromTop);
  const bool finished = m_builtByReAdd;
  m_builtByReAdd = false;

  // An item from a nested AddMessage already had these steps there; running them again would
  // finish it twice.
  if (item && !finished) {
    item->OnAddedToList();
    if (!m_commentListMode)
      if (auto* thread = dynamic_cast<CMessageThreadItem*>(item)) thread->AutoExpand();
    Regroup(list, list->GetItemIndex(item));
    item->ApplyItemOptions(m_itemOptions[0], m_itemOptions[1], m_itemOptions[2]);
  }

  // The placeholder gives way to the item. When nothing was built it must go, or a later attempt
  // with the same id would be refused as a duplicate.
  if (!id.IsEmpty()) {
    if (item) m_index[id] = item;
    else m_index.erase(id);
  }
  return item;
}

// Applies only to records with the placeholder flag. For example, state 2 gives false for an own
// message and true for another user's; state 3 gives true for both, and state 7 gives false for
// both.
bool CAddMessageHandler::IsShownAsText(const ChatMessageInfo& record) const {
  if (!record.placeholderFlag || record.state == 7) return false;
  const UINT state = record.state;
  const bool sentOrSending = state == 1 || state == 2 || state == 4 || state == 6 || state == 12;
  return !(record.isOwn && sentOrSending);
}

// The order of the tests matters. An image, voice or file type shown as text matches none of the
// later tests either and so reaches the plain text build at the end.
CMessageItemBase* CAddMessageHandler::BuildItem(const ChatMessageInfo& record,
                                                DuiLib::CListUI* list, bool fromTop) {
  CMessageItemBase* decided = nullptr;
  // Asked first so that a file restriction overrides the normal choice. The decided item can be
  // null and is still final.
  if (BuildFileNotice(record, list, fromTop, decided)) return decided;

  const UINT type = record.kind;
  const bool asText = IsShownAsText(record);
  // Tested before the types, so a special record becomes a notice whatever its kind is.
  if (record.isSpecialKind) return BuildNoticeItem(record, list, fromTop);
  if (record.threadRootDeleted || record.threadRootError)
    return BuildNotLoadableThreadItem(record, list, fromTop);
  if (IsAddMsgImageType(type) && !asText) return BuildImageItem(record, list, fromTop);
  if (type == 12) return BuildGifItem(record, list, fromTop);
  if (type == 13)
    return asText ? BuildTextItem(record, list, fromTop, true, false)
                  : BuildCodeSnippetItem(record, list, fromTop);
  if (type == 14) return BuildAppCardItem(record, list, fromTop);
  // Changes an existing row only. The null result makes AddMessage drop this record's id from the
  // index again.
  if (type == 16) {
    ApplyLinkPreviewUpdate(record, list);
    return nullptr;
  }
  if (IsAddMsgVoiceType(type) && !asText) return BuildVoiceItem(record, list, fromTop);
  if (type >= 50 && type <= 55) return BuildCallItem(record, list, fromTop);
  if (IsAddMsgFileType(type) && !asText) return BuildFileItem(record, list, fromTop);
  if (type == 11) return BuildBotItem(record, list, fromTop);
  if (type == 70 || type == 71) {
    // Member notices: the sender's name goes into a notice, which shows markup.
    const Vrel::CStringW name = module_res::MarkupEscaped(SenderDisplayName(record.senderJid));
    ChatMessageInfo notice = record;
    notice.isSpecialKind = 1;
    notice.noticeKind = 1;
    if (type == 70) {
      notice.bodyText = module_res::Formatted(chat_res::kStringSummaryMemberJoined, name);
      return BuildNoticeItem(notice, list, fromTop);
    }
    notice.bodyText = module_res::Formatted(chat_res::kStringSummaryMemberLeft, name);
    BuildNoticeItem(notice, list, fromTop);
    notice.bodyText = module_res::Formatted(chat_res::kStringSummaryMemberRemoved, name);
    return BuildNoticeItem(notice, list, fromTop);
  }
  if (type == 17) return BuildTextItem(record, list, fromTop, true, true);
  return BuildTextItem(record, list, fromTop, true, false);
}

bool CAddMessageHandler::BuildFileNotice(const ChatMessageInfo& record, DuiLib::CListUI* list,
                                         bool fromTop, CMessageItemBase*& item) {
  IPTUIChatDataManager* data = GetPTUIChatDataManager();
  CChatSessionService* service = GetChatSessionService();
  if (record.isOwn || !data || !service || !data->IsFileReceiveRestricted()) return false;

  // The sender's name is an argument of the notice text, never part of its format.
  ChatMessageInfo notice = record;
  notice.bodyText = module_res::Formatted(chat_res::kStringFileReceiveRestricted,
                                          SenderDisplayName(record.senderJid));
  const UINT type = record.kind;
  if (IsAddMsgImageType(type)) {
    ns_kavo_messager::IMessengerMessageFile* file =
        service->GetMessageFileObject(record.sessionId, record.messageId, 0, 0);
    // A picture that is already available stays a picture even while sharing is blocked; a missing
    // file object counts as not available.
    if ((file && file->IsAvailable()) || !data->IsFileSharingBlocked()) return false;
    item = BuildTextItem(notice, list, fromTop, false, false);
    return true;
  }
  if (IsAddMsgFileType(type)) {
    if (!data->IsFileSharingBlocked()) return false;
    item = BuildTextItem(notice, list, fromTop, false, false);
    return true;
  }
  if (type != 17 || !data->IsFileSharingBlocked()) return false;

  // Erased from the copy only; the caller's record keeps its ranges.
  for (int64_t kind : kAddMsgBlockedFileKinds) notice.styleRanges.erase(kind);
  bool keepsAttachments = false;
  for (int64_t kind : kAddMsgKeptAttachmentKinds)
    keepsAttachments = keepsAttachments || notice.styleRanges.count(kind) != 0;
  if (keepsAttachments) {
    // The copy carries the notice sentence since the top of the method, so the sender's own text
    // is put back. Ranges 0x800000 and 0x20100000 together end here: the first is erased, the
    // second remains.
    notice.bodyText = record.bodyText;
    item = BuildTextItem(notice, list, fromTop, false, true);
  } else {
    // With no kept attachment the sender's words are shown as text, and the notice sentence stands
    // in only when there are none.
    item = BuildTextItem(record.bodyText.IsEmpty() ? notice : record, list, fromTop, false, false);
  }
  return true;
}

CMessageItemBase* CAddMessageHandler::ReAddAsText(ChatMessageInfo record, DuiLib::CListUI* list,
                                                  bool fromTop) {
  record.kind = ChatKind_Text;
  // The outer AddMessage has already entered this id with null; left there, the nested call would
  // take the record for a duplicate and return null.
  if (!record.messageId.IsEmpty()) m_index.erase(record.messageId);
  CMessageItemBase* item = AddMessage(record, list, fromTop);
  // Set after the call, because the nested AddMessage resets the flag itself. The outer AddMessage
  // reads it next.
  m_builtByReAdd = true;
  return item;
}

Vrel::CStringW CAddMessageHandler::SenderDisplayName(const Vrel::CStringW& jid) const {
  Vrel::CStringW name;
  int isSelf = 0;
  if (CChatSessionService* service = GetChatSessionService())
    service->GetScreenNameByJid(jid, name, isSelf);
  return name;
}

// The result can be shorter than the ids, since an id without a name is left out, so positions in
// the two lists need not match.
void CAddMessageHandler::BuildMentionTexts(const std::vector<Vrel::CStringW>& ids,
                                           std::vector<Vrel::CStringW>& texts) {
  texts.clear();
  CChatSessionService* service = GetChatSessionService();
  for (const Vrel::CStringW& id : ids) {
    Vrel::CStringW name;
    int isSelf = 0;
    if (service) service->GetScreenNameByJid(id, name, isSelf);
    // A name from the service wins over the suffix. Without one, an id such as "room.ATALL" gives
    // "@" and the text for everyone, while other ids are skipped.
    if (name.IsEmpty()) {
      if (id.GetLength() < kAddMsgMentionAllSuffixLength ||
          id.Right(kAddMsgMentionAllSuffixLength).CompareNoCase(kAddMsgMentionAllSuffix) != 0)
        continue;
      name = Skarn::g_strAll.c_str();
    }
    Vrel::CStringW text(u"@");
    text += name;
    texts.push_back(text);
  }
}
