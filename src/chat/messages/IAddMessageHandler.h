#pragma once
// The add-message handler of one message list: its owner hands it message records and the
// list, and it builds the item that fits each message, places it in time order and finds it
// again by its id. The sink is the view that owns the list.

#include <cstdint>
#include <vector>

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

namespace DuiLib {
class CPaintManagerUI;
class CControlUI;
}  // namespace DuiLib
struct ChatMessageInfo;
class CMessageItemBase;
class IMessageContextMenuSink;
class IFileTransferItemSink;
class IVoiceMessageItemSink;
class IImageMessageItemSink;
class IGiphyMessageItemSink;
class ICodeSnippetMessageItemSink;

class IAddMessageHandler {
 public:
  virtual ~IAddMessageHandler() = default;

  virtual void SetPaintManager(DuiLib::CPaintManagerUI* pManager) = 0;
  // The message's item, placed in the list; null when it was held back, is a duplicate, or
  // makes no item of its own.
  virtual CMessageItemBase* AddMessage(const ChatMessageInfo& record, DuiLib::CControlUI* list,
                                       bool fromTop) = 0;
  virtual int RemoveMessage(DuiLib::CControlUI* list, const Vrel::CStringW& messageId,
                            const Vrel::CStringW& sessionId) = 0;
  virtual bool RemoveItem(DuiLib::CControlUI* list, CMessageItemBase* item) = 0;
  // The first `count` entries of the list, left as removing the top entry that many times
  // leaves it (RemoveItem for rows, a plain removal for other entries), in one step of the
  // list; false, with nothing removed, when the list has fewer entries.
  virtual bool RemoveLeadingItems(DuiLib::CControlUI* list, int count) = 0;
  virtual bool TrimOldestItems(DuiLib::CControlUI* list, int count) = 0;
  virtual int RemoveAll(DuiLib::CControlUI* list) = 0;
  virtual CMessageItemBase* UpdateMessage(DuiLib::CControlUI* list, const ChatMessageInfo& record,
                                          bool force) = 0;
  virtual void RepositionItem(DuiLib::CControlUI* list, CMessageItemBase* item, bool keepIfShown,
                              bool limitComments) = 0;
  virtual void RepositionAll(DuiLib::CControlUI* list) = 0;
  virtual void LimitCommentsOfInactiveThreads(DuiLib::CControlUI* list) = 0;
  virtual void SyncMessages(DuiLib::CControlUI* list, const std::vector<Vrel::CStringW>& ids,
                            const Vrel::CStringW& sessionId, int flag) = 0;
  virtual CMessageItemBase* FindItem(const Vrel::CStringW& sessionId,
                                     const Vrel::CStringW& messageId, DuiLib::CControlUI* list) = 0;
  virtual CMessageItemBase* FindItemByTime(const Vrel::CStringW& sessionId, int64_t time,
                                           DuiLib::CControlUI* list) = 0;
  virtual void RefreshRecentHeaders(DuiLib::CControlUI* list) = 0;
  virtual Vrel::CStringW GetOldestMessageId(DuiLib::CControlUI* list) = 0;
  virtual int64_t GetOldestSortTime(DuiLib::CControlUI* list) = 0;
  // "@" and the display name of each mentioned id.
  virtual void BuildMentionTexts(const std::vector<Vrel::CStringW>& ids,
                                 std::vector<Vrel::CStringW>& texts) = 0;
  virtual void SetSendState(int state) = 0;
  // 0 ascending by precise time, 1 ascending by thread activity, 2 newest first.
  virtual void SetSortMode(int mode) = 0;
  virtual void SetGroupingEnabled(bool on) = 0;
  virtual void SetShowPinState(bool on) = 0;
  virtual int GetLastSentItemIndex(DuiLib::CControlUI* list) = 0;
  virtual void SetCommentListMode(bool on) = 0;
  virtual void SetDropMovedThreads(bool on) = 0;
  virtual void SetDateLinesEnabled(bool on) = 0;
  virtual void SetItemOptionA(int value) = 0;
  virtual void SetItemOptionB(int value) = 0;
  virtual int GetItemOptionA() = 0;
  virtual void SetItemOptionC(int value) = 0;
  // Forgets what the builder holds for the list's items still being built (their ids).
  virtual void ResetList(DuiLib::CControlUI* list) = 0;
  // Whether the list's items show their reactions (item option A).
  virtual bool IsReactionEnabled() = 0;
};

// The view that owns a list, as its handler reaches it.
class IAddMessageHandlerSink {
 public:
  virtual IMessageContextMenuSink* GetContextMenuSink() = 0;
  // The action faces: the menu face cast to each, null when the view does not offer it.
  virtual IFileTransferItemSink* GetFileTransferItemSink();
  virtual IVoiceMessageItemSink* GetVoiceMessageItemSink();
  virtual IImageMessageItemSink* GetImageMessageItemSink();
  virtual IGiphyMessageItemSink* GetGiphyMessageItemSink();
  virtual ICodeSnippetMessageItemSink* GetCodeSnippetMessageItemSink();
  // Puts a date line for the day (local midnight, seconds) in front of the message being
  // placed; true when one was inserted.
  virtual bool InsertDateLine(int64_t day, DuiLib::CControlUI* list);
  // The handler removed an item the view may hold (a date line).
  virtual void OnItemRemoved(CMessageItemBase* item, DuiLib::CControlUI* list);

 protected:
  virtual ~IAddMessageHandlerSink() = default;
};
