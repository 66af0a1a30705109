#pragma once
// The chat info rows that show whole messages: the chat's starred messages, and the history
// of its pinned messages. Each row holds a message list as tall as its messages, so that
// the panel's list scrolls them; the panel's controller decides which messages come and go.

#include <cstdint>
#include <memory>

#include "chat/info/items/ChatMsgInfoItemBase.h"
#include "chat/messages/IAddMessageHandler.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CPaintManagerUI;
class IDialogBuilderCallback;
}  // namespace DuiLib
class CAddMessageHandler;
class CListUIEx;
class CMessageItemBase;
struct ChatMessageInfo;

class CChatMsgInfoStarredMessagesList : public CChatMsgInfoItemBase, public IAddMessageHandlerSink {
 public:
  CChatMsgInfoStarredMessagesList(DuiLib::CPaintManagerUI* manager,
                                  DuiLib::IDialogBuilderCallback* callback);
  ~CChatMsgInfoStarredMessagesList() override;

  void DoInit() override;
  void DoEvent(DuiLib::TEventUI& event) override;
  void SetPos(RECT rc, bool needInvalidate = true) override;
  SIZE EstimateSize(SIZE available) override;

  // The chat; set by the controller before the row is initialised.
  void SetSessionId(const Vrel::CStringW& sessionId) { m_sessionId = sessionId; }
  const Vrel::CStringW& GetSessionId() const { return m_sessionId; }

  // An item for the message; false without the list, for a message the session service
  // marked withdrawn or unavailable, or when the builder made none.
  bool AddMessage(const ChatMessageInfo& record);
  // Removes the item of that server time; false when no item has it.
  bool RemoveMessage(int64_t serverTime);
  int GetMessageCount() const;
  CMessageItemBase* GetMessageItem(int index) const;
  // The messages' menu is the panel's to come; there is no menu to close yet.
  void HideMenu() {}
  bool IsInnerListFocused() const;

 private:
  CListUIEx* GetInnerList() const { return m_pList; }

 public:
  // The messages' menus come from the list's helper, which the panel brings.
  IMessageContextMenuSink* GetContextMenuSink() override { return nullptr; }

 protected:
  // The item the builder made, made ready for the panel: shown without its hover bar, told
  // of the panel's list, and spoken with the suffix.
  void PrepareItem(CMessageItemBase* item, UINT accSuffix);
  // Asks for the row's height to be worked out at the next layout.
  void RequestHeight();
  CAddMessageHandler* Builder() const { return m_pBuilder.get(); }
  CListUIEx* m_pList = nullptr;

 private:
  friend class ChatMsgInfoStarredMessagesListTestApi;

  // The sum of the items' heights (with their padding) and the list's inset; set on the list
  // and the row when it changed. Once per layout pass, however many messages came in.
  void FitHeight();
  bool OnListSize(void* param);
  bool OnListNotify(void* param);

  Vrel::CStringW m_sessionId;
  std::unique_ptr<CAddMessageHandler> m_pBuilder;
  bool m_fitting = false;
};

class CChatMsgInfoPinHistoryList final : public CChatMsgInfoStarredMessagesList {
 public:
  static constexpr int kPageSize = 10;

  CChatMsgInfoPinHistoryList(DuiLib::CPaintManagerUI* manager,
                             DuiLib::IDialogBuilderCallback* callback);

  // An item for a pinned message, shown in the pin history's mode; true when an item exists.
  bool AddPinnedMessage(const ChatMessageInfo& record);
  // Removes the item of the message; the list lays out again whether or not one was found.
  bool RemovePinnedMessage(const Vrel::CStringW& messageId);
  // Loads one page of the history the session holds; answers whether the backend has more.
  bool LoadPinnedMessages(bool fetch);
  // How many of the history's messages a load shows (10 until the user asks for more).
  void SetPageSize(int size) { m_pageSize = size > 0 ? size : kPageSize; }
  int GetPageSize() const { return m_pageSize; }

 private:
  int m_pageSize = kPageSize;
};
