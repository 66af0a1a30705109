#pragma once
// The helper of one message list: it knows the list's session, its shared message menu and
// the sinks and item builder its items are made and answered with, and it is the one place
// every row reports to: GIFs and pictures open in the viewer (or with the shell), voice
// clips play, link rows reach the owner, and the rows' menus and hover options are asked
// for through its menu face. Until the message menu is built, it offers no menu and no
// entries. It also keeps the rows of its list current when the backend reports that a
// message was updated, removed, edited or has to be drawn again
// (ChatMessageListHelperNotify.cpp), and offers the owner lookups over the list.

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "chat/items/LinkActionItem.h"
#include "chat/items/MessageItemSinks.h"
#include "duilib/NotifyUI.h"
#include "module/NotificationCenter.h"
#include "module/SinkRecords.h"
#include "skarn/DrawMenuSink.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CControlUI;
class CPaintManagerUI;
}  // namespace DuiLib
namespace Skarn {
class CDrawMenu;
class CSafeDrawMenu;
}  // namespace Skarn
namespace ns_kavo_messager {
struct GiphyDownloadAnswer;
class IMessengerMessage;
}  // namespace ns_kavo_messager
class IAddMessageHandler;
class CMessageHoverOptionBase;
class CMessageItemBase;
class CMessageItemWithHeaderAndAvatar;
class CMsgContainerElementBase;
class CSessionGiphyMsgItemUI;
class CTextMsgItemUI;
class ISessionService;
struct ChatMessageInfo;
struct FileOpenWarningParam;
struct ThreadUnreadEvent;
struct UnsupportMessageEvent;

class CChatMessageListHelper : public DuiLib::INotifyUI,
                               public IGiphyMessageItemSink,
                               public IImageMessageItemSink,
                               public ICodeSnippetMessageItemSink,
                               public IVoiceMessageItemSink,
                               public ILinkActionItemSink,
                               public IFileTransferItemSink,
                               public Skarn::IDrawMenuSink,
                               public IImageAttachmentSink,
                               public INotifcationHandler {
 public:
  // The list kinds: the starred-messages page, the starred messages beside a chat, and every
  // other list.
  static constexpr int kListStarredPage = 1;
  static constexpr int kListStarredSide = 2;
  static constexpr int kListOther = 3;

  // The helper hears the hub from here on.
  CChatMessageListHelper();
  // Leaves the hub, the list and the window, then drops the hover-option bar.
  ~CChatMessageListHelper() override;

  // ---- DuiLib::INotifyUI ----
  // The window's notifications: the file action the list was handed runs here.
  void Notify(DuiLib::TNotifyUI& msg) override;

  // Makes the list's hover-option bar on the helper's paint manager as it is then; the
  // starred and pinned lists make their own.
  virtual void CreateHoverOptionBar();
  // The thread row of the message refreshes its replies; the starred lists refresh the
  // count they show.
  virtual void RefreshThreadReplies(const Vrel::CStringW& sessionId,
                                    const Vrel::CStringW& messageId, bool reload);

  // Binds the helper to its session (empty for a list of several sessions), its list and
  // the owner's shared message menu; the owner sets the four below afterwards.
  void Attach(const Vrel::CStringW& sessionId, DuiLib::CControlUI* list,
              Skarn::CSafeDrawMenu* messageMenu);
  void SetListKind(int kind) { m_nMode = kind; }
  void SetLinkActionSink(ILinkActionItemSink* sink) { m_pLinkActionSink = sink; }
  void SetDrawMenuSink(Skarn::IDrawMenuSink* sink) { m_pDrawMenuSink = sink; }
  void SetItemBuilder(IAddMessageHandler* builder) { m_pItemBuilder = builder; }
  // The window that shows the list: the helper hears its notifications (null: none).
  void SetPaintManager(DuiLib::CPaintManagerUI* manager);

  const Vrel::CStringW& GetSessionId() const { return m_strSessionId; }
  DuiLib::CControlUI* GetList() const { return m_pList; }
  DuiLib::CPaintManagerUI* GetPaintManager() const { return m_pPaintManager; }
  int GetListKind() const { return m_nMode; }
  ILinkActionItemSink* GetLinkActionSink() const { return m_pLinkActionSink; }
  IAddMessageHandler* GetItemBuilder() const { return m_pItemBuilder; }
  const Vrel::CStringW& GetMenuTargetMessageId() const { return m_menuTarget.messageId; }

 private:
  Skarn::CSafeDrawMenu* GetMessageMenu() const { return m_pMessageMenu; }
  Skarn::IDrawMenuSink* GetDrawMenuSink() const { return m_pDrawMenuSink; }
  // The message whose menu the list showed last: the owner's menu commands act on it
  // (empty: none, and they do nothing).
  void SetMenuTargetMessageId(const Vrel::CStringW& id) { m_menuTarget.messageId = id; }

 public:
  // ---- the rows' faces ----
  // A list of one session refuses the calls of another: a GIF whatever the case of the id,
  // the other faces an id that differs in case too.
  bool OpenGiphy(const Vrel::CStringW& messageId, const Vrel::CStringW& sessionId) override;
  bool OpenImage(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId,
                 int64_t fileIndex, const Vrel::CStringW& path, bool download) override;
  bool OpenImageAttachment(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId,
                           int64_t fileIndex, const Vrel::CStringW& path, bool download) override;
  bool PlayVoice(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId,
                 bool download) override;
  bool StopVoice(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId) override;
  // The hover-option bar goes onto the row (not while the row's message is being sent) or
  // leaves it.
  bool ShowHoverOptions(CMessageItemBase* row) override;
  bool HideHoverOptions(CMessageItemBase* row) override;
  CMessageHoverOptionBase* GetHoverOptionBar() const { return m_pHoverOptionBar.get(); }
  // Passed on to the owner's link sink.
  void OnLinkAction(CLinkActionItem* row) override;
  // Keeps the file action (a later one replaces it) and has the window deliver it to the
  // list once the row's event is over (ChatMessageListHelperFiles.cpp).
  void OnFileAction(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId,
                    int64_t fileIndex, int32_t code) override;
  // Runs the kept action and empties it, whatever happened.
  void HandlePendingFileAction();
  // The file part of the record's row draws the record again (a file row, or the file
  // attachment of the record's key in a text-with-files row).
  void RefreshFileItem(const ChatMessageInfo& record);

  // ---- the list's message items ----
  // Appended to `items` in list order: every message row, each thread's comment rows right
  // after it; or only those of the visible range (both ends), with a thread's comments only
  // while they are in view.
  void CollectAllItems(std::vector<CMessageItemBase*>& items) const;
  void CollectVisibleItems(std::vector<CMessageItemBase*>& items) const;

  // The message's item in the attached list, through the item builder; null without one.
  CMessageItemBase* FindMessageItem(const Vrel::CStringW& messageId) const;
  // The Up key of an empty compose box: the newest own text message of the list, or the
  // newest own reply of the thread (else its root), goes into edit mode; one already
  // editing only takes the focus.
  void EditLastOwnMessage();
  // The text row whose in-place editor has the keyboard focus; null when none has.
  CTextMsgItemUI* FindFocusedEditRow() const;
  void EditLastThreadReply(const Vrel::CStringW& threadMessageId);
  // The row those two go to: the newest own text row that is editing or can be edited, of
  // the list or of the thread's replies (else the thread's root when it can be edited);
  // null when there is none.
  CTextMsgItemUI* FindLastOwnEditTarget() const;
  CTextMsgItemUI* FindThreadReplyEditTarget(const Vrel::CStringW& threadMessageId) const;
  // The items take their messages' current records: every message item of the list, or the
  // one of a message. Nothing without the builder or the session service.
  void RefreshAllItems();
  void RefreshMessageItem(const Vrel::CStringW& messageId);
  // Builds the item again from its message's current record, in the list; the new row
  // carries the mark when asked. The new row, or null (no message, service or builder, or
  // the builder kept the old row); the old row is gone once a new one comes back.
  CMessageItemBase* RebuildMessageItem(DuiLib::CControlUI* list, CMessageItemBase* item, bool mark);
  // Every app card of the list is built again from its message's current record.
  void RefreshAppCardItems();

  // ---- the hub's message changes ----
  void RegisterNotifications() override;
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;
  // A reply's record: the row of its thread refreshes its replies.
  void OnMessageRecordUpdated(const ChatMessageInfo* record);
  // The message left the session: its row leaves the list (a starred list is told instead).
  void OnMessageRemoved(const WCHAR* sessionId, const WCHAR* messageId);
  // The message's text changed: its row draws the new text and its edit mark
  // (ChatMessageListHelperBodies.cpp).
  void OnMessageEdited(const ChatMessageInfo* record, bool succeeded);
  // The message's body is drawn again from the record.
  void OnRefreshMessageBody(const ChatMessageInfo* record);
  // A contact's name or picture changed: the rows it sent, its replies in the threads and,
  // for the user, every reply box's picture show the new ones. 26 asks it for the user.
  void RefreshSenderProfile(const WCHAR* jid);
  void OnMyProfileChanged();
  // "@" and the display name of each mentioned id; an id without a name gives the
  // all-members word when it ends in ".atall", else nothing. Without the session service
  // the list is left as it was.
  static void BuildMentionNames(const std::vector<Vrel::CStringW>& jids,
                                std::vector<Vrel::CStringW>& names);

  // ---- send and file transfer states (ChatMessageListHelperStates.cpp) ----
  // The transfer state a row shows for the record's file, from the backend's file object:
  // 18 without one or for a backend state the rows do not show.
  static int GetFileItemTransferState(const ChatMessageInfo& record);
  // kNotifyListMessageRefreshed: a picture's download ended (the flag set: the picture is shown,
  // clear: not).
  void OnImageDownloadResult(const ChatMessageInfo* record, int loaded);
  // kNotifyListMessageResult: the message's send state or its file's state changed, with the
  // backend's result.
  void OnMessageStateChanged(const ChatMessageInfo* record, int result);
  // kNotifyListFileStateChanged: the message's file part changed state.
  void OnFileStateChanged(const ChatMessageInfo* record);
  // kNotifyMessageImageDownloading: a transfer moved on.
  void OnTransferProgress(const ChatMessageInfo* record, const tagMsgStateRecord* progress);
  // kNotifyListMessageFailed5003: a transfer ended (the flag set: it failed).
  void OnTransferFinished(const ChatMessageInfo* record, bool failed);
  // kNotifyNoticeTimer: the user wants the message's file (a file message, or the attachment of the
  // key) on disk: handed to the backend where it can save it directly, else asked about.
  void OnSaveFileRequest(const Vrel::CStringW* messageId, const ULONGLONG* key);

  CChatMessageListHelper(const CChatMessageListHelper&) = delete;
  CChatMessageListHelper& operator=(const CChatMessageListHelper&) = delete;

 protected:
  void SetHoverOptionBar(std::unique_ptr<CMessageHoverOptionBase> bar);

 private:
  // The record is for the list's session (a list of several sessions takes every one).
  bool TakesSession(const Vrel::CStringW& sessionId) const;
  // The session filter of the rows' faces: exact, or without case for GIFs.
  bool AcceptsSession(const Vrel::CStringW& sessionId, bool ignoreCase) const;
  // Opens the local picture: in the viewer over every picture of the list, at this one, or,
  // on systems before Windows 7 or without a live window, with the shell. False when
  // nothing could take it.
  bool ShowPicture(const Vrel::CStringW& messageId, int64_t fileIndex, const Vrel::CStringW& path,
                   bool withAttachments);
  // The local file of a GIF: the preferred rendition when the messenger has it on disk, else
  // the other. False when the messenger knows no such GIF.
  static bool GifFilePath(const Vrel::CStringW& gifId, Vrel::CStringW& path);
  // The walk of EditLastOwnMessage over a list's entries, newest first.
  static CTextMsgItemUI* NewestEditTarget(DuiLib::CControlUI* list);
  // A row already editing takes the focus, another starts its edit; inThread marks an edit
  // started in a thread's replies.
  static void EditRow(CTextMsgItemUI* row, bool inThread);
  // The row draws the record's body: its state, mentions and styles; final marks an edit.
  void RenderTextBody(CTextMsgItemUI* item, const ChatMessageInfo& record, bool final);
  // The progress of 329 for the row found for it (the record's own-message flag given).
  void UpdateTransferProgress(CMessageItemBase* item, const ChatMessageInfo& record,
                              const tagMsgStateRecord& progress);
  // A finished file tells the chat page (states 10 and 11).
  static void NotifyFileTransferDone(const ChatMessageInfo& record, int64_t fileIndex, int state);
  // The messenger's map of the sessions' messages lists the message for the list's session.
  bool SessionListsMessage(const Vrel::CStringW& messageId) const;
  // What a new state of the message changes in its row: by the message type and the row kind.
  void ApplyMessageState(CMessageItemBase* item, const ChatMessageInfo& record, int result);
  // After an edit the headers of the row and of the row after it show the edit.
  void RefreshHeadersAfterEdit(CMessageItemBase* item);

  // ---- the file actions (ChatMessageListHelperFiles.cpp) ----
  struct PendingFileAction;
  void PauseFile(ISessionService& service, const PendingFileAction& action);
  void CancelFile(ISessionService& service, const PendingFileAction& action);
  void DownloadOrResumeFile(ISessionService& service, const PendingFileAction& action);
  void SaveFileCopyAs(ISessionService& service, const PendingFileAction& action);
  void ShowFileFolder(ISessionService& service, const PendingFileAction& action);
  void OpenFile(ISessionService& service, const PendingFileAction& action);
  // What the warning window is told of the file of the path (its name without marks).
  FileOpenWarningParam FileWarningFor(const ChatMessageInfo& record, CMessageItemBase* item,
                                      const Vrel::CStringW& path, int64_t fileIndex) const;
  // The size tip, when the file is larger than the messenger takes.
  bool IsOverSizeLimit(const Vrel::CStringW& path) const;
  // The row shows the file as not on this device.
  void MarkFileNotDownloaded(ChatMessageInfo& record, int64_t fileIndex);
  // "asyncop_shellexecute_file": opens the path the helper posted (and frees it).
  void OpenPostedShellFile(WPARAM param);

  // What the message menu works with: the target (session, message, extra text, message
  // type, file index) and the values its commands keep.
  struct MenuTarget {
    Vrel::CStringW sessionId;
    Vrel::CStringW messageId;
    Vrel::CStringW extra;
    int32_t messageType = 1;
    int64_t fileIndex = 0;
  };
  // The file action a row asked for, kept until the list runs it.
  struct PendingFileAction {
    Vrel::CStringW sessionId;
    Vrel::CStringW messageId;
    int64_t fileIndex = 0;
    int32_t code = 0;
  };

  Skarn::CSafeDrawMenu* m_pMessageMenu = nullptr;
  DuiLib::CControlUI* m_pList = nullptr;
  DuiLib::CPaintManagerUI* m_pPaintManager = nullptr;
  Vrel::CStringW m_strSessionId;
  std::unique_ptr<CMessageHoverOptionBase> m_pHoverOptionBar;
  int32_t m_nMode = 0;
  ILinkActionItemSink* m_pLinkActionSink = nullptr;
  Skarn::IDrawMenuSink* m_pDrawMenuSink = nullptr;
  IAddMessageHandler* m_pItemBuilder = nullptr;
  MenuTarget m_menuTarget;
  PendingFileAction m_pendingFileAction;
  // The paths posted to be opened, until their notify comes back.
  std::vector<std::unique_ptr<Vrel::CStringW>> m_shellPaths;
  [[maybe_unused]] int32_t m_nMenuValue = 0;
  // 1 while the focus is on the avatar of a row after the current one (IsFocusInItem),
  // cleared by each move.
  int32_t m_nFocusCase = 0;
  Vrel::CStringW m_strMenuCommandA;
  Vrel::CStringW m_strMenuCommandB;
  CMessageItemBase* m_pEditedItem = nullptr;
  Vrel::CStringW m_strMenuText;
  std::set<Vrel::CStringW> m_menuSet;
  Vrel::CStringW m_strMenuLink;

  // ---- the hub's list events (ChatMessageListHelperNotifyRows.cpp, ...NotifyHistory.cpp,
  // ...NotifyReactions.cpp) ----
 public:
  // The builder's list shows reactions; the reaction events change nothing otherwise.
  bool IsReactionEnabled() const;
  // The session's pinned message shows its pinned look and no other row does.
  void RefreshPinnedMarks();
  // The thread rows refresh their reply parts.
  void RefreshReplyAvailability();
  // Every text row leaves in-place editing, the last one first.
  void EndAllEditing();
  // Every thread row draws itself and its comments again, or only its code content.
  void RefreshThreadRendering(bool editorOnly);
  // The session's history was cleared up to `upTo` (the backend's time, ms): its rows up to
  // that time leave from the top.
  void OnHistoryCleared(const WCHAR* sessionId, const LONGLONG* range);
  // A message the client could not show can be shown now.
  void OnMessageContentChecked(const UnsupportMessageEvent* event);
  // An app card was replaced (built again from its record) or withdrawn (its row leaves).
  void OnAppCardReplaced(const tagStringTriple* pair, bool withdrawn);
  // The backend's answer to an edit of a card's message text or field value: to the card.
  void OnAppCardEdited(const AppCardEditResult* result, bool success);
  // kNotifyListAppCardSelected: the backend's answer to a choice in a card's select, for the card
  // that holds it.
  void OnAppCardSelected(const AppCardSelectResult* result, bool success);
  void OnLinkPreviewsReady(const tagStringTriple* pair);
  // A snippet row hears how the fetch of its package ended (0: it arrived).
  void OnSnippetFileResult(const ChatMessageInfo* record, int result);
  // A message was deleted but stays as a placeholder: its row is built again, unstarred.
  void OnMessageDeletedKept(const WCHAR* sessionId, const WCHAR* messageId);
  // A reply left its thread: the thread's row refreshes its replies.
  void OnThreadReplyRemoved(const ChatMessageInfo* record, const WCHAR* threadId);
  // The read state of the thread of that time changed.
  void OnThreadUnreadChanged(const ThreadUnreadEvent* event, bool reload);
  // The replies of a thread changed: its row refreshes them.
  void OnThreadRepliesChanged(const WCHAR* sessionId, const WCHAR* rootId);
  // Reactions shown or hidden for a message, changed for a message, or for a whole session.
  void OnReactionsShown(const tagStringTriple* pair, bool hidden);
  void OnReactionsChanged(const WCHAR* messageId);
  // The reactors of one emoji of a message arrived ({-, session, message, emoji}).
  void OnReactionCountChanged(const tagStringQuad* record);
  void OnSessionReactionsChanged(const WCHAR* sessionId);
  // A GIF's content (key, session, two content strings) or file arrived: the first GIF row of
  // the list waiting for that key takes it.
  void OnGifMessageReady(const tagStringQuad* content);
  void OnGifDownloaded(const ns_kavo_messager::GiphyDownloadAnswer* answer);
  // The user decided about a message or reply held back for a content check (the decision
  // code of the check's dialog).
  void OnPendingCheckResult(UINT id, const WCHAR* key, int code);
  // The answer to the check of an in-place edit: the row's editor saves, or only forgets it.
  void OnEditCheckResult(const WCHAR* key, int code);
  // The reply tools' switches changed: every reply box of the list shows its tools anew.
  void OnReplyToolsChanged();
  // A reply's recording ended elsewhere: the box of the recording's thread stops it.
  void OnReplyRecordingEnded(const Vrel::CStringW* sessionId, int mode);

  // ---- the keyboard's walk through the list (ChatMessageListHelperKeys.cpp) ----
  // The owners' key filters ask these before they hand Up or Down to OnArrowKey; each
  // answers false without a list (the first without a hover-option bar).
  bool IsHoverOptionFocused() const;
  bool IsFocusInsideCurrentItem() const;
  // Also remembers whether the focus was on the avatar of a row after the current one, so
  // that the next move starts from that row.
  bool IsFocusInItem();
  bool IsFirstLinkItemFocused() const;
  bool IsFileRowFocused() const;
  // The five above in the owners' order (hover bar, current row, avatar or comments, top
  // link row, file card), stopping at the first true one.
  bool IsFocusOnListPart();
  // The text row being edited from the menu has its edit box focused: a copy stays there.
  bool IsEditingItemFocused() const;
  // The first row after start whose avatar shows, with its index; null when none.
  CMessageItemWithHeaderAndAvatar* FindNextItemWithAvatar(int start, int& index) const;
  // Up or Down: a thread with the focus in its comments takes the key first; otherwise the
  // neighbouring row becomes current (selected and hovered, the focus left where it is).
  void OnArrowKey(UINT key);

 private:
  // The first GIF row of the list, thread comments included, waiting for the key (and, when
  // given, of that session; both without case); null when none waits.
  CSessionGiphyMsgItemUI* FindGifRowWaitingFor(const Vrel::CStringW& key,
                                               const Vrel::CStringW* sessionId = nullptr) const;
  // The list's entry at index as a message row, null for other entries.
  CMessageItemBase* EntryAt(int index) const;
  int EntryCount() const;

  // The pinned message the list last showed (an id, never a row) and whether every row's
  // mark has been brought in line with the session's pinned message once.
  Vrel::CStringW m_strShownPinnedId;
  bool m_pinMarksInLine = false;

  // ---- the list's own events (ChatMessageListHelperEvents.cpp) ----
 public:
  // The list's notifications: its right click's copy menu, a row selected, the work the
  // helper deferred to the list and a copy's rich text. True when the event was taken; none
  // is without the paint manager.
  bool OnListEvent(void* param);
  // Runs work the helper posted to its own list, by name.
  void OnAsyncOperation(const DuiLib::CDuiString& name, WPARAM value);
  // The selected link the text menu stored opens through the window's shell request, once
  // the menu's command has returned; nothing when none is stored.
  void OpenStoredPathAsync();

 private:
  // Hears the list's events from Attach on, and stops when the helper or the list goes.
  void HookListEvents(bool on);
  // The list's event sources: every listener of the list hears every event, taken here or
  // not; the list's end leaves the helper without one.
  bool OnListNotifyDelegate(void* param);
  bool OnListDestroyed(void* param);
  bool ShowCopyMenu();
  void OnListItemSelected(int current, int previous);
  bool StoreCopiedRichText();

  // ---- the message menu's commands (ChatMessageListHelperCommands.cpp) ----
 public:
  // A command picked in the message menu acts on the menu's target, then goes on to the
  // owner's menu sink, known or not; nothing at all without the paint manager.
  void OnMenuCommand(int id) override;

 private:
  // The text row whose edit the menu started; null when none was.
  CMessageItemBase* GetMenuEditedItem() const;
  // What the text menus leave for their commands (the meeting number and the phone number
  // found in the selection, and the selected link), set as a text menu sets them.
  void SetMenuMeetingNumber(const Vrel::CStringW& number) { m_strMenuCommandA = number; }
  void SetMenuPhoneNumber(const Vrel::CStringW& number) { m_strMenuCommandB = number; }
  void SetMenuSelectedLink(const Vrel::CStringW& link) { m_strMenuLink = link; }
  // The menu's target as the message menu stores it.
  void SetMenuTarget(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId,
                     const Vrel::CStringW& extra, int32_t messageType, int64_t fileIndex);
  void RunMenuCommand(int id);
  void CopyTargetPicture();
  void DeleteTargetMessage();
  void EditTargetMessage();
  void JoinStoredMeetingNumber();
  void CallStoredPhoneNumber();
  void OpenStoredLink();

  // The edited row's message: a row rebuilt or gone since is no edit target.
  Vrel::CStringW m_strEditedMessageId;
  // ---- the message menu (ChatMessageListHelperMenu.cpp) ----
 public:
  // False without a menu or while it is up; otherwise it is emptied for the next request.
  bool ResetContextMenu() override;
  bool ShowContextMenu(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId,
                       int rowKind, CMessageItemBase* row, const Vrel::CStringW& text, int trigger,
                       CMessageItemBase* origin, int reserved, POINT anchor) override;
  // Built into a menu of its own that is never shown; the target stays as it was.
  int CountContextMenuItems(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId,
                            int rowKind, CMessageItemBase* row, const Vrel::CStringW& text,
                            int trigger) override;
  bool ShowAttachmentMenu(CMsgContainerElementBase* element, const Vrel::CStringW& text,
                          int trigger, CMsgContainerElementBase* origin, int reserved) override;
  // The menu's slots besides the command: passed on to the owner, and the list's open mark.
  void OnMenuClosed(int id) override;
  void OnMenuReserved(int value) override;
  void OnMenuItemSelected(int id) override;
  void OnBeginPopUpMenu() override;
  void OnEndPopUpMenu() override;
  // Fills `menu` with the entries that suit the message and shows it when `show`; false,
  // nothing shown, when the request is refused.
  bool BuildMessageContextMenu(Skarn::CDrawMenu* menu, const Vrel::CStringW& sessionId,
                               const Vrel::CStringW& messageId, int rowKind, CMessageItemBase* row,
                               const Vrel::CStringW& text, int trigger, bool show,
                               CMessageItemBase* origin, int reserved, POINT anchor);
  // The target the commands act on.
  const Vrel::CStringW& GetMenuTargetSessionId() const { return m_menuTarget.sessionId; }
  const Vrel::CStringW& GetMenuTargetExtra() const { return m_menuTarget.extra; }
  int32_t GetMenuTargetMessageType() const { return m_menuTarget.messageType; }

 private:
  int64_t GetMenuTargetFileIndex() const { return m_menuTarget.fileIndex; }
  // What the text menus keep for their commands: the meeting number, the phone number and
  // the selected link.
  const Vrel::CStringW& GetMenuMeetingNumber() const { return m_strMenuCommandA; }
  const Vrel::CStringW& GetMenuPhoneNumber() const { return m_strMenuCommandB; }
  const Vrel::CStringW& GetMenuLink() const { return m_strMenuLink; }
  // The entries of each kind of row; false refuses the whole menu.
  bool AddTextMenuItems(Skarn::CDrawMenu* menu, CMessageItemBase* row, int trigger,
                        ns_kavo_messager::IMessengerMessage* message, bool& deleteAdded,
                        int reserved, bool show);
  bool AddTextAndFileMenuItems(Skarn::CDrawMenu* menu, CMessageItemBase* row, int trigger,
                               ns_kavo_messager::IMessengerMessage* message, bool& deleteAdded,
                               int reserved, bool show);
  bool AddImageMenuItems(Skarn::CDrawMenu* menu, CMessageItemBase* row, int trigger,
                         ns_kavo_messager::IMessengerMessage* message, bool& deleteAdded);
  bool AddFileMenuItems(Skarn::CDrawMenu* menu, CMessageItemBase* row, int trigger,
                        ns_kavo_messager::IMessengerMessage* message, bool& deleteAdded);
  bool AddCodeSnippetMenuItems(Skarn::CDrawMenu* menu, CMessageItemBase* row, int trigger,
                               ns_kavo_messager::IMessengerMessage* message, bool& deleteAdded);
  bool AddImageAttachmentMenuItems(Skarn::CDrawMenu* menu, CMsgContainerElementBase* element,
                                   const Vrel::CStringW& text, int trigger);
  bool AddFileAttachmentMenuItems(Skarn::CDrawMenu* menu, CMsgContainerElementBase* element,
                                  const Vrel::CStringW& text, int trigger);
  // The common shared selection part of both text menus.
  bool AddTextSelectionEntries(Skarn::CDrawMenu* menu, CTextMsgItemUI* row, int trigger, bool show,
                               const Vrel::CStringW& selected, int spanned, int lastIndex,
                               UINT copyText);
  // The point a menu opens at (logical screen units): the anchor or the cursor, or with
  // trigger 1 the focused control's centre (`underFocus`: the middle of its bottom edge).
  POINT MenuPoint(POINT anchor, int trigger, bool underFocus) const;
  void ShowBuiltMenu(Skarn::CDrawMenu* menu, POINT at);
  // An attachment's menu opens only with entries, at the cursor or the focused control's
  // centre.
  void ShowAttachmentMenuIfFilled(Skarn::CDrawMenu* menu, int trigger);
  // An attachment's menu acts on the attachment: the whole target is written from the element;
  // its message, null when a part is missing.
  ns_kavo_messager::IMessengerMessage* TakeAttachmentTarget(const CMsgContainerElementBase* element,
                                                            const Vrel::CStringW& text,
                                                            int32_t type);
  friend class ChatMessageListHelperTestApi;
};
