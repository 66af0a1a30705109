#pragma once
// The view of the starred-messages page: one list of the starred messages of every chat,
// newest at the bottom, with a load-more link on top while older ones remain, and the empty
// state in the list's place while no item shows. Its controller (CChatStarredMsgController)
// hands it the entries to show; the add-message handler builds their items.

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "chat/items/LinkActionItem.h"
#include "chat/messages/IAddMessageHandler.h"
#include "chat/threads/StarredMessageListHelper.h"
#include "module/PTUIPagePanel.h"
#include "skarn/DrawMenuSink.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CPaintManagerUI;
class CRichEditUI;
class IDialogBuilderCallback;
}  // namespace DuiLib
namespace Skarn {
class CSafeDrawMenu;
}  // namespace Skarn
namespace ns_kavo_messager {
class IMessengerMessage;
}  // namespace ns_kavo_messager
class CAddMessageHandler;
class CChatStarredMsgController;
class CListUIEx;
class CTextLinkUIRichEdit;
class CMessageItemBase;
class ChatStarredMsgTestApi;

// One starred message as the index knows it: its session and its server time (µs).
struct StarredEntry {
  Vrel::CStringW sessionId;
  int64_t serverTime = 0;
};
using StarredEntryList = std::vector<StarredEntry>;

class CChatStarredMsgPanel : public CPTUIPagePanel,
                             public Skarn::IDrawMenuSink,
                             public IAddMessageHandlerSink,
                             public ILinkActionItemSink,
                             public DuiLib::IMessageFilterUI {
 public:
  static constexpr UINT kViewId = 10014;
  static constexpr int kMinItemWidth = 75;
  // Sent by the items' link edits, with themselves, when a link is clicked.
  static constexpr UINT kMsgOpenLink = 0xBA98;

  CChatStarredMsgPanel(DuiLib::CPaintManagerUI* pManager, DuiLib::IDialogBuilderCallback* callback,
                       CChatStarredMsgController* controller);
  ~CChatStarredMsgPanel() override;

  void DoInit() override;
  void SetManager(DuiLib::CPaintManagerUI* manager, DuiLib::CControlUI* parent,
                  bool init = true) override;

  // ---- what the controller asks ----
  // The list hides and empties; the empty state shows.
  void Clear();
  // Adds the entries' messages; an entry whose message is not here to show goes to
  // `missing` when one is given.
  void AddEntries(const StarredEntryList& entries, StarredEntryList* missing);
  // Adds the one message; false when it makes no item.
  bool AddOneMessage(const Vrel::CStringW& sessionId, int64_t serverTime);
  // Removes every item of that session (compared with case) and server time.
  void RemoveOneMessage(const Vrel::CStringW& sessionId, int64_t serverTime);
  void ShowLoadMore(bool show);
  // Items of hidden buddies hide; the list shows while any item does, else the empty state.
  void RefreshItemsVisibility();
  void SetItemsAnimationActive(bool active);
  void SetItemsOffscreen(bool offscreen);
  void SetScrollToEndPending() { m_bScrollToEnd = true; }
  // The thread items lay their embedded parts out again at the list's new scale.
  void RelayoutThreadItems();

  CListUIEx* GetMessageList() const { return m_pMsgList; }
  CAddMessageHandler* GetAddMessageHandler() const { return m_pAddMsgHandler.get(); }

  // ---- faces ----
  IMessageContextMenuSink* GetContextMenuSink() override { return &m_listHelper; }
  void OnLinkAction(CLinkActionItem* row) override;
  LRESULT MessageHandler(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;

 private:
  friend class ChatStarredMsgTestApi;

  bool HasLoadMore() const;

  CMessageItemBase* AddRecordOf(ns_kavo_messager::IMessengerMessage* message);
  void PrepareItem(CMessageItemBase* item);
  int ItemWidthFor(const CMessageItemBase* item) const;
  CLinkActionItem* FindLoadMore() const;
  bool IsFocusInList() const;
  void OnKeyDown(UINT vk, bool& handled);
  void OnLinkClicked(DuiLib::CRichEditUI* edit);
  // The link edit under the control whose address is the value; null when none is.
  static CTextLinkUIRichEdit* FindLinkEdit(DuiLib::CControlUI* control, WPARAM value);
  void OnWheel(WPARAM wheel);
  // The list's own notifications ("listupdated", the wheel).
  bool OnListNotify(void* param);

  DuiLib::CPaintManagerUI* m_pPaintManager;
  DuiLib::IDialogBuilderCallback* m_pBuilderCallback;
  CChatStarredMsgController* m_pController;
  CListUIEx* m_pMsgList = nullptr;
  DuiLib::CControlUI* m_pEmptyView = nullptr;
  DuiLib::CControlUI* m_pTip1 = nullptr;
  DuiLib::CControlUI* m_pTip2 = nullptr;
  std::unique_ptr<CAddMessageHandler> m_pAddMsgHandler;
  CStarredMessageListHelper m_listHelper;
  std::unique_ptr<Skarn::CSafeDrawMenu> m_pDrawMenu;
  DuiLib::CPaintManagerUI* m_pFilterManager = nullptr;
  bool m_bScrollToEnd = false;
  bool m_bInited = false;
};
