#pragma once
// The logic behind one compose box: the rich edit a chat message, a thread comment or the
// in-place edit of a sent message is written in. It is the box's input handler's delegate,
// keeps the typing state and tells the message panel about it, owns the box's timers and
// its filter of the window's messages, and hands pasted files to the chat's page. Every box
// that initialised shares one context menu with the others; the last one to go frees it.

#include "chat/input/FontStyleWnd.h"
#include "chat/input/IAtListWndSink.h"
#include "chat/input/IInputFileNotifyHandler.h"
#include "chat/input/ISessionEditInputHandler.h"
#include "chat/input/ISlashCommandWndSink.h"
#include "host/ChatCommandRecords.h"
#include "duilib/DialogBuilderCallback.h"
#include "duilib/NotifyUI.h"
#include "emoji/EmojiButtonHelper.h"
#include "skarn/DrawMenuSink.h"
#include "vadorar/StringT.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

namespace DuiLib {
class CContainerUI;
class CPaintManagerUI;
class CRichEditUI;
}  // namespace DuiLib
namespace Skarn {
class CSafeDrawMenu;
}  // namespace Skarn
class CChatMsgController;
class CChatMsgPanel;
struct ChatMessageInfo;
struct MessageSpanInfo;
class ISessionHost;

class CChatInputBoxHelper : public ISessionEditInputHandler::Delegate,
                            public Skarn::IDrawMenuSink,
                            public IAtListWndSink,
                            public CEmojiButtonHelper,
                            public ISlashCommandWndSink,
                            public IFontStyleWndSink,
                            public DuiLib::IMessageFilterUI,
                            public IFileInputItemSink,
                            public DuiLib::IDialogBuilderCallback {
 public:
  static constexpr UINT kSlashDelayMs = 50;
  static constexpr UINT kFormatBarDelayMs = 200;
  static constexpr UINT kReadOnlyDelayMs = 50;
  static constexpr UINT kTypingPauseMs = 5000;
  static constexpr UINT kCharFormatDelayMs = 1;
  static constexpr UINT kAttachmentScrollDelayMs = 100;
  // The typing states the box reports to its panel: the user types, the box became empty,
  // the user paused, the message was sent.
  static constexpr WPARAM kTypingNow = 3;
  static constexpr WPARAM kTypingCleared = 2;
  static constexpr WPARAM kTypingPaused = 4;
  static constexpr WPARAM kTypingSent = 0;
  // The context menu's items: the spelling suggestions take the ids from the first to the
  // last one handled, in order.
  static constexpr UINT kMenuFirstSuggestion = 8001;
  static constexpr UINT kMenuLastSuggestion = 8099;
  static constexpr UINT kMenuIgnore = 15;
  static constexpr UINT kMenuSeparator = 4001;
  static constexpr UINT kMenuCopy = 16;
  static constexpr UINT kMenuPaste = 17;
  static constexpr UINT kMenuCut = 18;
  static constexpr UINT kMenuSelectAll = 19;

  CChatInputBoxHelper();
  ~CChatInputBoxHelper() override;
  CChatInputBoxHelper(const CChatInputBoxHelper&) = delete;
  CChatInputBoxHelper& operator=(const CChatInputBoxHelper&) = delete;

  // Attaches the box: nothing happens unless the rich edit has a paint manager and the
  // handler is given. The attachment list may be null.
  void Init(DuiLib::CRichEditUI* edit, ISessionEditInputHandler* handler,
            DuiLib::CContainerUI* attachmentList);
  // Moves the window-message filter to another paint manager (null: only removes it).
  void SetPaintManager(DuiLib::CPaintManagerUI* manager);

  void SetIds(const Vrel::CStringW& sessionId, const Vrel::CStringW& threadId) {
    m_sSessionId = sessionId;
    m_sThreadId = threadId;
  }
  void SetSessionId(const Vrel::CStringW& sessionId) { m_sSessionId = sessionId; }
  void SetThreadId(const Vrel::CStringW& threadId) { m_sThreadId = threadId; }
  // 0 keeps pasted files from being sent through the chat's page (the in-place editors).
  void SetSendThrough(int sendThrough) { m_nSendThrough = sendThrough; }
  int GetSendThrough() const { return m_nSendThrough; }
  bool IsAttached() const { return m_bAttached; }

  DuiLib::CContainerUI* GetFilesContainer() const { return m_pAttachmentList; }
  DuiLib::CPaintManagerUI* GetPaintManager() const { return m_pPaintManager; }
  const Vrel::CStringW& GetSlashQuery() const { return m_sSlashQuery; }

  // The chat's page as far as the box reaches it: its window (null without one), its
  // message controller and that controller's panel.
  HWND GetHostWindow() const;
  CChatMsgController* GetMsgController() const;
  CChatMsgPanel* GetMsgPanel() const;
  // Whether the rich edit holds any embedded object (a picture or an emoji).
  bool HasEmbeddedObjects() const;

  // The menu every initialised box shares.
  static Skarn::CSafeDrawMenu* GetSharedMenu();

  // ---- ISessionEditInputHandler::Delegate ----
  int OnMentionTriggerTyped() override;
  int OnMentionFilter(const Vrel::CStringW& filter) override;
  int OnChannelTriggerTyped() override;
  int OnChannelFilter(const Vrel::CStringW& filter) override;
  void OnReserved5() override {}
  void SetMentionListVisible(bool visible) override;
  void SetSlashListVisible(bool visible) override;
  void OnFilePasted(const Vrel::CStringW& path) override;
  void ShowContextMenu(EditContextMenuInfo* info) override;
  void OnSlashCommandFilter(const Vrel::CStringW& text) override;
  void OnSlashCommandTyped(Vrel::CStringW text) override;
  int OnCommandMemberPick(bool isCall) override;
  int OnCommandMemberFilter(Vrel::CStringW filter, bool isCall) override;
  void OnPastedStyles(FontStyleRangeMap styles) override;
  void GetPictureFolder(Vrel::CStringW& folder) override;
  int GetAttachmentCount() override;
  void AddAttachment(const Vrel::CStringW& path, bool fromFile) override;

  // ---- the popups' and the menu's faces ----
  void OnMenuCommand(int id) override;
  void OnAtListChoose(const Vrel::CStringW& id, const Vrel::CStringW& name, int kind) override;
  void OnEmojiSelected(IEmojiItem* emoji) override;
  Vrel::CStringW GetSessionId() const override { return m_sSessionId; }
  Vrel::CStringW GetThreadId() const override { return m_sThreadId; }
  void OnFontStyleClicked(UINT style) override;
  // The box's shortcuts while its rich edit has the focus: Tab into a shown formatting bar,
  // Shift or Ctrl with Return for a line break, Ctrl+B, Ctrl+I, Ctrl+Shift+X and Ctrl+Shift+8
  // for the styles, Ctrl+V for the handler's paste. Every other message passes on.
  LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;
  void OnRemoveInputItem(DuiLib::CControlUI* list, const Vrel::CStringW& path) override;
  DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;
  DuiLib::CControlUI* CreateControlEx(LPCTSTR pstrClass, DuiLib::CPaintManagerUI*) override {
    return CreateControl(pstrClass);
  }

  // The suggestion the menu item with this id shows takes the place of the misspelled word.
  void ReplaceWithSuggestion(UINT id);
  // The handler's own paste: the clipboard's text, then its files or picture.
  void PasteIntoBox();

  // ---- slash commands ----
  // The slash timer's work: the matching commands in the popup, or the popup hidden.
  void UpdateSlashCommandPopup();
  // The client's own commands that start with "/" and the query, any case: "/meet", and
  // "/call" while the calling plug-in reports calls as available.
  static std::vector<ns_kavo_messager::tagSlashCommand> BuildBuiltInSlashCommands(
      const Vrel::CStringW& query);
  // The rich edit's top-left corner on the screen, 25 pixels lower, in logical units.
  POINT GetSlashPopupPoint() const;
  // The rich edit's width (its fixed width before it is laid out) in logical units.
  int GetSlashPopupWidth() const;
  // Whether the command used last belongs to an app and matches what was typed: then the
  // popup shows it.
  bool IsAppCommandContext() const;
  void OnSlashCommandSelected(const Vrel::CStringW& ownerId,
                              const Vrel::CStringW& commandLine) override;
  void OnSlashPopupClosing() override;
  int GetSlashPopupPlacement(POINT& anchor, int& minWidth) override;
  void CommitSlashCommand(int flag) override;

  // ---- font styles ----
  // The selection's styles as the formatting bar shows them.
  struct SelectionStyleState {
    BOOL bold = FALSE;
    BOOL italic = FALSE;
    BOOL strikethrough = FALSE;
    BOOL bulletedList = FALSE;
  };
  // Each switches its style over the selection (at the caret: for the text typed next),
  // reports the range to the input handler and updates the bar's buttons.
  void ToggleBold();
  void ToggleItalic();
  void ToggleStrikethrough();
  void ToggleBulletList();
  SelectionStyleState GetSelectionStyleState() const;
  // Shows the bar above a selection that holds text, or hides it.
  void UpdateFormatBarForSelection();
  // The box was laid out again (attachments came or went): this box's shown bar moves with
  // its selection and stays clear of the attachments.
  void FollowLayoutWithFormatBar();
  // Draws the styles into the rich edit; store hands the map to the input handler as well.
  void ApplyFontStyles(const FontStyleRangeMap& styles, bool store);
  // Plain text in the box's own font, without a list, from the next message on.
  void PostResetCharFormat();
  void ResetDefaultCharFormat();

 private:
  void ToggleCharStyle(DWORD effect, int32_t kind);
  // The range of whole lines the selection touches, as the bulleted list covers them.
  FontStyleRange BulletListRange();
  void ApplyFontKindRanges(int32_t kind, const std::vector<FontStyleRange>& ranges);
  void ShowStyleStatesOnBar() const;
  // Hides the bar while it reports to this box.
  void HideOwnFormatBar();

 public:
  // ---- attachments ----
  // What a new tile is told of its file; the picture flag only matters to picture tiles.
  struct AttachmentFields {
    Vrel::CStringW path;
    Vrel::CStringW sessionId;
    Vrel::CStringW messageId;
    Vrel::CStringW fileId;
    int kind = 0;
    int fileIndex = 0;
    int pictureFlag = 1;
  };
  static constexpr int kMaxAttachments = 10;
  // A picture file larger than this is attached as a plain file.
  static constexpr LONGLONG kMaxPictureBytes = 0x800000;
  // The tile kind a path would get: 0 for an empty path, 5 for a file that does not open,
  // is too large for a picture or has no picture extension.
  static int ClassifyAttachmentFile(const Vrel::CStringW& path);
  // Adds one tile unless the list is full, the path is attached already or the file fails
  // its checks (each refusal is a warning tip). A given file id (a file of a sent message)
  // skips the duplicate test and the local file's checks.
  void AddFileItem(const Vrel::CStringW& path, const Vrel::CStringW& sessionId,
                   const Vrel::CStringW& messageId, const Vrel::CStringW& fileId, int inlineFlag,
                   int kind, int fileIndex, int pictureFlag);
  bool IsAlreadyAttached(const Vrel::CStringW& path, DuiLib::CContainerUI* list);
  bool CheckFileAttachable(const Vrel::CStringW& path);
  bool CheckImageAttachable(const Vrel::CStringW& path);
  bool AddFileInputItem(const AttachmentFields& fields);
  bool AddImageInputItem(const AttachmentFields& fields);
  // The mask a tile's range travels under in a message's or a draft's styles: by the tile's
  // kind, an inline picture by its extension too; 0 for a kind that travels without a range.
  static int64_t AttachmentStyleKind(const CInputItemBase& item);
  // A draft's attachments back as tiles, from the ranges of its attachment masks.
  void RestoreAttachments(const FontStyleMaskMap& styles);
  // Checks every local file again just before sending: a file gone or changed loses its
  // tile with one warning per name, and the answer is false (nothing may be sent).
  bool CheckAttachmentsBeforeSend();
  void ClearAttachments();
  void ScrollAttachmentsToEnd();

  // ---- handing the message to the sender ----
  // Moves the style ranges, then the mentions, that lie at or behind `position` back by
  // `count` once a part of the text before them went out; a range cut by the position keeps
  // its style, a mention cut by it goes. A send moves its own copies of the handler's lists.
  static void ShiftFontStyleRanges(FontStyleRangeMap& map, int count, int position);
  static void ShiftMentionRanges(std::vector<MentionRangeInfo>& mentions, int count, int position);
  // The emoji span records of the embedded objects with these ids that lie within `text`.
  void CollectEmojiObjects(const std::vector<UINT>& objectIds, std::vector<MessageSpanInfo>& out,
                           const Vrel::CStringW& text);
  // Removes the mentions that do not lie wholly within `text`.
  static void DropMentionsOutsideText(const Vrel::CStringW& text,
                                      std::vector<MentionRangeInfo>& mentions);
  // The styles a send takes from the handler, checked against what the box draws: a style
  // the box no longer shows does not go out, and the handler keeps the checked map.
  void SyncSendStyles(FontStyleRangeMap& styles);
  // One range per attachment tile in the outgoing message's masks, and its message type.
  void AddAttachmentsToMessage(ChatMessageInfo& record);
  // One range per tile of the shown list, numbered from `length` (the text's) in list order,
  // under its kind's mask.
  void AppendAttachmentRanges(FontStyleMaskMap& masks, int32_t length) const;
  // The message type a lone attachment is sent as; 0 without an attachment list.
  int GetAttachmentMessageType() const;
  // The message went out: the typing notice ends.
  void StopTypingNotice();
  // Hands a file to the chat's page to send; 0 when the box sends nothing through it or no
  // page is open.
  int SendFileToHost(const Vrel::CStringW& path);

 protected:
  // The chat's page, null while none is open.
  virtual ISessionHost* GetSessionHost() const;

 private:
  friend class CChatInputBoxHelperTestApi;

  // The rich edit and its input handler the box drives, whether the handler opened the slash
  // popup, and how many boxes hold the shared menu: only the box's own steps read them.
  DuiLib::CRichEditUI* GetEdit() const { return m_pEdit; }
  ISessionEditInputHandler* GetInputHandler() const { return m_pInputHandler; }
  bool IsSlashFromHandler() const { return m_bSlashFromHandler != 0; }
  static int GetSharedMenuUsers();

  bool OnRichEditNotify(void* param);
  // Moves or shows the bar over the character at `start`, below the attachment tiles.
  void PlaceFormatBar(long start);
  void OnTimer(Vrel::CTimerID* timer);
  // The typing state sent to the panel's control after the current message.
  void PostTypingState(WPARAM state);
  bool IsChannelListRefused() const;

  DuiLib::CPaintManagerUI* m_pPaintManager = nullptr;
  Vrel::CStringW m_sSessionId;
  Vrel::CStringW m_sThreadId;
  DuiLib::CRichEditUI* m_pEdit = nullptr;
  DuiLib::CContainerUI* m_pAttachmentList = nullptr;
  ISessionEditInputHandler* m_pInputHandler = nullptr;
  Vrel::CTimerProcStubTemplate<CChatInputBoxHelper> m_timerProc;
  int m_nSendThrough = 1;
  BYTE m_bSlashFromHandler = 0;
  Vrel::CStringW m_sSlashQuery;
  Vrel::CTimerID m_slashTimer;
  Vrel::CTimerID m_formatBarTimer;
  Vrel::CTimerID m_readOnlyTimer;
  Vrel::CTimerID m_typingTimer;
  Vrel::CTimerID m_charFormatTimer;
  Vrel::CTimerID m_attachmentScrollTimer;
  long m_nLastSelStart = -1;
  long m_nLastSelEnd = -1;
  // Whether Init attached the box and counted it among the shared menu's users.
  bool m_bAttached = false;
};
