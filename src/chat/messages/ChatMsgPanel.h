#pragma once
// The view of one open chat session: its message list, and the calls with which its
// controller fills and moves that list. The panel owns the list's add-message handler and is
// the handler's sink: it gives the items their faces and puts the date lines between the
// messages of different days.

#include <cstdint>
#include <memory>
#include <vector>

#include "chat/items/LinkActionItem.h"
#include "chat/messages/IAddMessageHandler.h"
#include "host/MessengerRecords.h"
#include "module/PTUIPagePanel.h"
#include "skarn/DrawMenuSink.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CContainerUI;
class CRichEditUI;
class CPaintManagerUI;
class IDialogBuilderCallback;
}  // namespace DuiLib
struct ChatMessageInfo;
class CAddMessageHandler;
class CListUIEx;
class CMsgLoadingItem;
class CSystemMsgItemUI;
namespace Skarn {
class CSafeDrawMenu;
}  // namespace Skarn

class ChatMsgControllerTestApi;

class CChatMsgPanel : public CPTUIPagePanel,
                      public IAddMessageHandlerSink,
                      public ILinkActionItemSink,
                      public Skarn::IDrawMenuSink,
                      public DuiLib::INotifyUI {
 public:
  static constexpr int kViewEventLinkClicked = 5;

  // Builds the page's layout into the panel with the controller as the builder's callback.
  CChatMsgPanel(DuiLib::CPaintManagerUI* pManager, DuiLib::IDialogBuilderCallback* callback);
  ~CChatMsgPanel() override;

  LPCTSTR GetClass() const override { return u"ChatMsgPanel"; }
  void DoInit() override;

  void SetSessionId(const Vrel::CStringW& id) { m_strSessionId = id; }
  Vrel::CStringW GetSessionId() const { return m_strSessionId; }
  CListUIEx* GetMessageList() const { return m_pMsgList; }
  DuiLib::CControlUI* GetRootControl() const { return m_pRoot; }
  CAddMessageHandler* GetAddMessageHandler() const { return m_pAddMsgHandler.get(); }
  // What the controller asks of the list's handler.
  Vrel::CStringW GetOldestMessageId();
  void TrimOldestItems(int count);
  void SetSortMode(int mode);
  // Picture and GIF messages added since the list was last cleared.
  int GetPictureCount() const { return m_nPictureCount; }
  void SetLastReadTime(int64_t ms) { m_llLastReadTime = ms; }
  int64_t GetLastReadTime() const { return m_llLastReadTime; }

  // ---- the list ----
  // A message the controller hands over; its item, or null.
  CMessageItemBase* OnNewMessage(const ChatMessageInfo& record);
  CMessageItemBase* AddMessageToList(const ChatMessageInfo& record);
  // A page of ids: added, updated or removed to match, in one pass of the handler.
  void AddMessagesFromHandler(const std::vector<Vrel::CStringW>& ids, int mode);
  void ResetMessageList();
  int RemoveMessage(const Vrel::CStringW& messageId);
  int GetItemCount() const;
  CMessageItemBase* FindMessageItem(const Vrel::CStringW& messageId);
  void ResortMessages();
  void RequestRelayout(bool restoreList);
  // Scrolls to the newest message.
  void AfterMessagesLoaded(bool scroll);
  void ScrollToLatest();
  bool LocateMessage(const ChatMessageInfo& record);
  bool IsAtBottom() const;
  bool IsRootVisible() const;

  // ---- list top items and the unread mark ----
  // At most one of each service item sits at index 0 of the list, and each is removed only
  // while it is the first item. The two shows answer 1 when their item is first afterwards.
  int ShowTopLoading();
  void RemoveTopLoading();
  int ShowLoadRetryLink();
  void RemoveLoadRetryLink();
  void RemoveOutdatedTip();
  // Shows the outdated-messages tip when the messenger has a limit and the oldest message
  // of the list is one the server keeps at or after that limit.
  void UpdateOutdatedTip();
  void ShowOutdatedTip();
  // The user marks the message unread or clears the mark; the session keeps the marks, so a
  // change it refuses leaves the item and the hub untouched.
  void ToggleMarkUnread(CListUIEx* list, CMessageItemBase* item, bool delayed);
  // The session is the one with the signed-in user.
  bool IsSelfSession() const;

  // ---- pinned bar text fitting ----
  // The bar follows the header's width and shows at most two lines of the pinned message:
  // FitPinnedText cuts the text, FitPinnedBar sizes the bar to it. Both do nothing while
  // the bar is hidden or a control is missing.
  void FitPinnedBar();
  void FitPinnedText();
  // The pinned message's file name (empty unless a file is pinned) and trimmed text.
  void SetPinnedTexts(const Vrel::CStringW& fileName, const Vrel::CStringW& text) {
    m_strPinnedFileName = fileName;
    m_strPinnedText = text;
  }

  // ---- the parts of the page the later views fill in ----
  void RefreshNewMessageHint(bool /*keepMark*/) {}
  void UpdateNewMessagesTip(bool) {}
  void UpdateSessionControls(bool) {}
  void CloseMessageContext() {}
  void SyncUnreadMarks(bool) {}
  void ShowMessageContext(const ChatMessageInfo&) {}
  void UpdateTopBanner() {}
  void UpdateSelfSessionState() {}
  void ShowEmptySessionPlaceholder(bool) {}

  // ---- screen capture ----
  // The main window's answer to its capture query; 0 without a main window.
  int QueryCaptureOption() const;
  void SetCaptureRequest(const Vrel::CStringW& text, int flag);
  const Vrel::CStringW& GetCaptureText() const { return m_strCaptureText; }
  int GetCaptureFlag() const { return m_nCaptureFlag; }
  void MinimizeWindow();
  bool IsMinimizedForCapture() const { return m_bMinimizedForCapture; }
  // The capture is over: the window gets back the layered style the capture took away.
  void RestoreLayeredWindow();

  // ---- the compose box ----
  // Its text, its embedded objects, its content with the style map, and the text still
  // waiting to be sent; empty and 0 while the page has no compose box.
  void GetInputText(Vrel::CStringW& text) const { text.Empty(); }
  int GetInputObjectCount() const;
  void GetInputContent(Vrel::CStringW& text, ns_kavo_messager::StyleRangeMap& styles) const {
    text.Empty();
    styles.clear();
  }
  const Vrel::CStringW& GetPendingText() const { return m_strPendingText; }

  // ---- compose area availability and size ----
  // The compose box shows while every allow bit is set; the notice box shows while any of its
  // reasons is on. Each reason writes the notice's text when it comes on.
  static constexpr int kInputAllowedAll = 15;
  static constexpr int kAllowReasonA = 1;
  static constexpr int kAllowReasonB = 2;
  static constexpr int kAllowPosting = 4;
  static constexpr int kAllowReasonC = 8;
  static constexpr int kNoticeReasonA = 1;
  static constexpr int kNoticeReasonB = 2;
  static constexpr int kNoticeReasonC = 4;
  // A: the messenger bars writing to the buddy; B: the buddy's account is deactivated or
  // disabled (one bit for both); C: the buddy may not chat. False without the three boxes.
  bool SetFakeInputReasonA(bool on);
  bool SetDeactivatedNotice(bool on);
  bool SetDisabledNotice(bool on);
  bool SetFakeInputReasonC(bool on);
  // Limited broadcast: false without the compose box and the limited-broadcast notice.
  bool SetPostingAllowed(bool allowed);
  bool IsPostingRestricted() const;
  void ApplyInputAllowedMask();
  void ApplyFakeInputMask();
  int GetInputAllowedMask() const { return m_nInputAllowedMask; }
  int GetFakeInputMask() const { return m_nFakeInputMask; }
  // Fits the compose box to its content between its preferred and its maximum height, the
  // attachments added; answers the rich edit's scroll range (0 without the boxes).
  int FitComposeHeight();
  void ApplyStoredComposeHeight();
  void UpdateComposeMaxHeight();
  int GetInputHeight() const { return m_nInputHeight; }
  bool IsInputEmpty() const;
  bool IsPointInCompose(POINT pt) const;
  void UpdateInputInset();

  // DuiLib::INotifyUI: the window's "asyncop_" operations of this page.
  void Notify(DuiLib::TNotifyUI& msg) override;

  // IAddMessageHandlerSink
  IMessageContextMenuSink* GetContextMenuSink() override { return nullptr; }
  bool InsertDateLine(int64_t day, DuiLib::CControlUI* list) override;
  void OnItemRemoved(CMessageItemBase* item, DuiLib::CControlUI* list) override;

  // ILinkActionItemSink
  void OnLinkActionClicked(int kind) override;

  // ---- the shared panel menus ----
  // The five menus every panel pops up exist once: the first panel that initialises with a
  // window and a messenger builds them, and each such panel counts itself. A panel without
  // either counts nothing, so its teardown leaves the count alone.
  void InitMenus();
  // Hides the five menus and clears their sinks (a panel going may be the sink of one).
  static void HideSharedMenus();
  // Whether this panel counts among the menus' users.
  bool CountsForSharedMenus() const { return m_bCountsForMenus; }

 private:
  // Hides the menus, then gives up this panel's count; the last user releases them.
  void ReleaseSharedMenus();
  bool m_bCountsForMenus = false;

 private:
  friend class ChatMsgControllerTestApi;

  DuiLib::CControlUI* GetFirstItem() const;
  bool IsOldestMessageWithinLimit(int64_t limit) const;
  void RemoveTopItem(DuiLib::CControlUI*& item);
  void BindComposeControls();
  // Sets or clears one reason's bits and shows the boxes as the masks now say.
  bool ApplyNoticeReason(bool on, int allowBit, int noticeBit, const Vrel::CStringW& text);
  // The session's buddy's name as a notice shows it: cut to 32 units and markup-escaped.
  Vrel::CStringW NoticeBuddyName() const;
  // The list's handler: the panel's own unless a test put another in its place.
  IAddMessageHandler* Handler() const;

  DuiLib::CPaintManagerUI* m_pPaintManager;
  DuiLib::IDialogBuilderCallback* m_pBuilderCallback;
  DuiLib::CControlUI* m_pRoot = nullptr;  // the controls are owned by the panel's tree
  CListUIEx* m_pMsgList = nullptr;
  Vrel::CStringW m_strSessionId;
  std::unique_ptr<CAddMessageHandler> m_pAddMsgHandler;
  IAddMessageHandler* m_pHandlerOverride = nullptr;
  CSystemMsgItemUI* m_pTodayDivider = nullptr;
  CSystemMsgItemUI* m_pYesterdayDivider = nullptr;
  int m_nPictureCount = 0;
  int64_t m_llLastReadTime = 0;
  Vrel::CStringW m_strCaptureText;
  int m_nCaptureFlag = 0;
  bool m_bMinimizedForCapture = false;
  Vrel::CStringW m_strPendingText;

  // ---- compose area availability and size ----
  DuiLib::CControlUI* m_pGroupHeader = nullptr;
  DuiLib::CContainerUI* m_pWholeInput = nullptr;
  DuiLib::CContainerUI* m_pFilesContainer = nullptr;
  DuiLib::CContainerUI* m_pActionBar = nullptr;
  DuiLib::CContainerUI* m_pInputArea = nullptr;
  DuiLib::CRichEditUI* m_pInput = nullptr;
  DuiLib::CControlUI* m_pFakeInput = nullptr;
  DuiLib::CControlUI* m_pFakeInputLink = nullptr;
  DuiLib::CControlUI* m_pLimitedBroadcastArea = nullptr;
  DuiLib::CControlUI* m_pLbLimitedBroadcast = nullptr;
  int m_nInputAllowedMask = kInputAllowedAll;
  int m_nFakeInputMask = 0;
  int m_nInputHeight = 0;
  SIZE m_szLastScrollRange = {0, 0};
  DuiLib::CControlUI* m_pOptionsBar = nullptr;
  DuiLib::CControlUI* m_pPinContentArea = nullptr;
  DuiLib::CControlUI* m_pPinMsgImg = nullptr;
  DuiLib::CRichEditUI* m_pPinRichEdit = nullptr;
  Vrel::CStringW m_strPinnedFileName;
  Vrel::CStringW m_strPinnedText;
};

// The panels' shared menus (null until the first panel builds them and after the last one
// goes), how many initialised panels use them, and the upload-source menu's height in
// layout units (20 and 30 per item).
extern Skarn::CSafeDrawMenu* g_pMsgMenu;
extern Skarn::CSafeDrawMenu* g_pPinMenu;
extern Skarn::CSafeDrawMenu* g_pUploadMenu;
extern Skarn::CSafeDrawMenu* g_pCaptureOptionMenu;
extern Skarn::CSafeDrawMenu* g_pMeetOptionMenu;
extern int g_nPanelMenuUsers;
extern int g_nUploadMenuHeight;
