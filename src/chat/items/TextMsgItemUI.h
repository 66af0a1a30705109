#pragma once
// The row of a message made of text: the header row with a speech bubble under it, a
// read-only rich edit that shows the body with its emoji pictures, styles, mentions, links
// and numbers. The builder feeds it in a fixed order (see the .cpp files by area: layout
// and style, state, notifications, edit, accessibility, body, selection); later changes
// come through the builder or the list's helper. UI thread only.

#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "chat/input/FontStyleRanges.h"
#include "chat/input/ISessionEditInputHandler.h"
#include "chat/input/InputRecords.h"
#include "chat/items/MessageItemWithHeaderAndAvatar.h"
#include "chat/items/TextFormatter.h"
#include "duilib/NotifyUI.h"

namespace ns_kavo_messager {
class IMessengerMessage;
}
namespace DuiLib {
class COptionUI;
struct tagContentSelect;
struct tagSelectedContent;
}  // namespace DuiLib
class CTextLinkUIRichEdit;
class CTextMsgItemEditUI;
class CTextMsgEmojiParser;
class CLinkUnfurlingPreviewItemUI;
class CTextMsgItemListContext;
class CTextMsgLinkPreviewUI;
class CSessionEditInputHandler;
struct EmojiRangeInfo;

// The body of a text message as the row keeps it; mention ranges end inclusively.
struct tagTextMsgBodyInfo {
  Vrel::CStringW messageId;
  Vrel::CStringW text;
  std::vector<Vrel::CStringW> mentionTexts;
  std::vector<Vrel::CStringW> mentionedJids;
  std::vector<MentionRangeInfo> mentionRanges;
  FontStyleMaskMap styleRanges;
  std::vector<MessageSpanInfo> spans;
};

// Message types of a row: 0 to 8 received, 9 to 17 the user's own.
namespace text_row {
constexpr int kTypeReceived = 0;
constexpr int kTypeSent = 9;
constexpr int kTypeSendFailed = 10;
constexpr COLORREF kGreyText = 0x808080;
constexpr COLORREF kRedText = 0x0000E6;
constexpr DWORD kBubbleReceived = 0xFFF2F2F2;
constexpr DWORD kBubbleOwn = 0xFFDFF0FF;
constexpr DWORD kBubblePinned = 0xFFFEF3DF;
constexpr UINT kBodyHighlightMs = 10000;
}  // namespace text_row

class CTextMsgItemUI : public CMessageItemWithHeaderAndAvatar, public DuiLib::IMessageFilterUI {
 public:
  CTextMsgItemUI(DuiLib::CPaintManagerUI* pManager, DuiLib::IDialogBuilderCallback* callback,
                 ISessionEditInputHandler::CopyPasteDelegate* copyPaste);
  ~CTextMsgItemUI() override;
  CTextMsgItemUI(const CTextMsgItemUI&) = delete;
  CTextMsgItemUI& operator=(const CTextMsgItemUI&) = delete;

  LPCTSTR GetClass() const override { return u"TextMsgItemUI"; }
  int GetItemType() const override { return kItemText; }

  // ---- the container's operations ----
  void SetPos(RECT rc, bool needInvalidate = true) override;
  void DoInit() override;
  void ReLayoutSelf(int oldScale, int newScale) override;
  void OnSysColorChanged() override;

  // ---- the item operations ----
  DuiLib::CDuiString GetText() const override;
  Vrel::CStringW GetMessageId() const override;
  void SetMergedWithPrevious(bool merged) override;
  void ResetMergedWithPrevious() override;
  bool CanMergeWithPrevious() const override;
  void RunContentCommand(int mode) override;
  int QueryContentCommand(int value) override;
  bool HasReactions() const override;
  bool IsSendFailedMessage() const override;
  int GetCarriedValue() const override { return m_carriedValue; }
  void SetCarriedValue(int value) override { m_carriedValue = value; }
  void SetBubbleEnabled(int value) override;
  void UpdatePinArea() override;
  bool UpdateBubble() override;
  void SetMarkedUnread(bool marked, int refresh, bool delayedHide) override;
  void RefreshRendering() override;
  bool HasActiveInput() const;
  void SetThreadKeyboardEnabled(bool enabled) override;
  void GetContentSize(std::pair<int, int>& size) const override;
  void OnLayoutDone() override;

  // ---- added operations ----
  // A message's mentions as the body takes them: the mentioned ids, and each mention's range.
  static void SplitMentions(const ns_kavo_messager::MentionList& mentions,
                            std::vector<Vrel::CStringW>& jids,
                            std::vector<MentionRangeInfo>& ranges);
  virtual void SetBodyContent(const Vrel::CStringW& messageId, const Vrel::CStringW& text,
                              const std::vector<Vrel::CStringW>& mentionTexts,
                              const std::vector<Vrel::CStringW>& mentionedJids,
                              const FontStyleMaskMap& styleRanges,
                              const std::vector<MessageSpanInfo>& spans,
                              const std::vector<MentionRangeInfo>& mentionRanges, bool reRender,
                              bool firstRender);
  // The message's time and type from the record (null: nothing); an unreadable message's
  // text becomes its notice (and loses its spans) in the record; then RefreshBodyStyle.
  virtual void ApplyMessageState(ChatMessageInfo* record);
  // In-place editing of the user's own message: BeginEdit puts an editor in place of the
  // bubble (true when it did); EndEdit takes it away and gives the focus back to the
  // compose box (or to the thread's reply input when the edit started from a thread).
  virtual bool BeginEdit();
  virtual void EndEdit();
  virtual bool CanEdit() const;
  // The save again after the user confirmed mentioning everybody.
  virtual void SaveEditAfterConfirm();
  virtual void ShowSendingAnimation(bool show);
  virtual void RefreshImageAttachments() {}
  virtual void RefreshBodyStyle();

  // ---- the list item's operations ----
  void SetOwner(DuiLib::CControlUI* owner) override;
  void HoverItem(bool hovered) override;
  void SelectContent(const DuiLib::tagContentSelect& request) override;
  void GetSelectedContent(DuiLib::tagSelectedContent& content) override;
  DuiLib::CDuiString GetAccDisplayName() const override;
  LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& handled) override;
  void OnTimer(Vrel::CTimerID* timer) override;

  // ---- what the builder and the list's helper call besides ----
  // The user's own mention when the message mentions the user ("@" and the user's name;
  // empty otherwise), with the message's two text options as the builder passes them.
  void SetSelfMention(const Vrel::CStringW& marker, bool firstOption, bool secondOption);
  void SetSentByMe(bool mine);
  bool IsSentByMe() const { return m_sentByMe != 0; }
  // The context menu, hover options, list-wide selection and merging act only while set.
  // The list's menu and hover face the row asks for its menu and its hover bar.
  void SetRowMenuSink(IMessageContextMenuSink* sink) { m_pRowMenuSink = sink; }
  void SetMenusEnabled(bool enabled) { m_menusEnabled = enabled ? 1 : 0; }
  // What an encrypted row really carries (a row kind); 0 for a text message.
  void SetContentKind(int kind) { m_contentKind = kind; }
  int GetContentKind() const { return m_contentKind; }
  // The thread state of the row's message as its last record gave it.
  void SetThreadState(int value) { m_threadState = value; }
  int GetThreadState() const { return m_threadState; }
  void RefreshBodyText();
  // The body was drawn with emoji pictures, marked links, mentions or numbers, or styles: its
  // look depends on the layout and must be rendered again after a layout change.
  bool NeedsBodyRefresh() const { return m_drawnWithEmoji || m_formatterMarks || m_hasStyleRanges; }
  // The rows of one list (its body, the rows' parent) that need that refresh, found without
  // a walk of the list: every row keeps itself in one index while it needs it.
  static std::vector<CTextMsgItemUI*> RowsNeedingBodyRefresh(const DuiLib::CControlUI* listBody);
  // Lays the body and the row out again after the body changed.
  void UpdateBodyLayout();
  // Unreadable types: 2, 3, 4, 5, 12, 14, 15, 16.
  bool IsReadable() const;
  // The state the builder gave the row from its message: its message type. 4 and 15 (the
  // message needs a newer client), 5 and 16 (so does its sender's) are the ones this
  // client cannot show yet.
  int GetDisplayState() const { return GetMessageType(); }
  // Reads the message again from the messenger and takes the state it gives now; changed
  // tells whether the state moved.
  void RefreshDisplayState(int mode, bool& changed);
  void TryDecrypt(bool userInitiated, bool& handled);
  void RequestMessageDetails();
  const Vrel::CStringW& GetDetailsRequestId() const { return m_detailsRequestId; }
  void HighlightRanges(const std::vector<std::pair<int, int>>& ranges);
  Vrel::CStringW GetLinkedNameAt(int position) const;

 private:
  bool AreMenusEnabled() const { return m_menusEnabled != 0; }

 public:
  // ---- a mention clicked in the body ----
  // The name (its "@" left out) of the mention the body marked at that position of the shown
  // text, a caret just behind the mention included; empty when none is there.
  Vrel::CStringW GetMentionNameAt(int position) const;
  // The ids the mentions of every body record stand for, in record order.
  std::vector<Vrel::CStringW> GetAllMentionedJids() const;
  // The live row whose body text is the control, found in an index of every row by its text
  // (the value is only compared, never followed); null when no row has it.
  static CTextMsgItemUI* FindRowOfBodyEdit(const void* edit);
  bool HasContentSelection() const;
  bool HasAllControls() const;
  void SelectAllContent();
  Vrel::CStringW GetBodySelectedText() const;
  // The links found in the body as it was drawn last.
  const std::set<Vrel::CStringW>& GetLinkTexts() const { return m_linksFound; }
  void FocusBody();
  bool IsEditorFocused() const;
  bool IsEditing() const { return m_editing != 0; }
  DuiLib::CRichEditUI* GetEditorEditBox() const;
  CTextMsgItemEditUI* GetEditor() const { return m_pEditor; }
  // The backend's answer to an edit: success ends the edit, failure gives the editor back
  // with its error row; outside an edit the row lays itself out for its text.
  void OnEditResult(bool succeeded);
  ISessionEditInputHandler::CopyPasteDelegate* GetCopyPasteDelegate() const { return m_pCopyPaste; }

 private:
  void GetBodyStyleRanges(FontStyleRangeMap& map) const;

 public:
  // ---- link previews ----
  // A card message of this row's message arrived: its unfurled card is added or refreshed.
  void UpdateLinkPreviews(const ChatMessageInfo& record, ns_kavo_messager::IMessengerMessage* card);
  // The download manager's callback for every waiting row: a part of a link's preview data
  // arrived (all parts when complete).
  static void OnLinkPreviewDownloaded(const WCHAR* link, int part, void* row, BOOL complete);
  // True when this row shows the link's preview in its list.
  bool ClaimLink(const Vrel::CStringW& link);
  void ReleaseLinkClaims();
  void CancelPendingLinkDownloads();
  void SetPreviewsShown(bool shown);
  static bool IsMeetingLink(const Vrel::CStringW& link);
  // The preview form of a link ("/" at the end dropped, "http://" before one without scheme)
  // and its compare form ("https" read as "http", one "/" at the end dropped).
  static Vrel::CStringW AddHttpScheme(const Vrel::CStringW& link);
  static Vrel::CStringW NormaliseLinkForCompare(const Vrel::CStringW& link);
  const std::vector<Vrel::CStringW>& GetPreviewLinks() const { return m_previewLinks; }
  void SetEditStartedInThread(bool on) { m_editFromThread = on ? 1 : 0; }

  // What the first body record holds, for the list's helper and the host.
  Vrel::CStringW GetBodyText() const;
  CTextLinkUIRichEdit* GetBodyEdit() const { return m_pEdit; }
  bool IsCatalogueEmojiPending() const { return m_catalogueEmojiPending != 0; }
  // A catalogue emoji of the body waits for the pack: its picture is not there yet.
  bool NeedsEmojiPack() const override { return IsCatalogueEmojiPending(); }
  UINT GetFormatterMarks() const { return m_formatterMarks; }
  // How often the body was drawn (first renderings and re-renderings).
  int GetRenderCount() const { return m_renderCount; }

 private:
  bool ArePreviewsShown() const { return m_previewsShown != 0; }
  const std::vector<CTextMsgLinkPreviewUI*>& GetPreviewCards() const { return m_previewCards; }
  const std::vector<Vrel::CStringW>& GetPendingPreviewLinks() const {
    return m_pendingPreviewLinks;
  }
  std::vector<Vrel::CStringW> GetMentionTexts() const;
  std::vector<Vrel::CStringW> GetMentionedJids() const;
  DWORD GetBubbleColour() const { return m_bubbleColour; }
  COLORREF GetTextColour() const { return m_textColour; }
  bool IsDrawnWithEmojiImages() const { return m_drawnWithEmoji != 0; }
  Vrel::CStringW GetBubbleImage() const;

 protected:
  // ---- edit mode's steps that rows with more than text extend ----
  virtual CTextMsgItemEditUI* CreateEditor();
  // The bubble gave way to the editor, which is not in the row yet.
  virtual void OnEditorShown() {}
  // The editor in the row gets the message; false stops the start there (the editor stays).
  virtual bool LoadEditContent(CTextMsgItemEditUI& editor);
  // The bubble is back and the editor gone, before the focus moves.
  virtual void OnEditorHidden() {}
  // The first body record, null before a body was set.
  const tagTextMsgBodyInfo* GetFirstBody() const {
    return m_bodies.empty() ? nullptr : &m_bodies[0];
  }

 protected:
  // Rows that keep parts by the message's ids renew them when the body is set.
  virtual void OnBodySet() {}
  // Rows whose body stands beside other parts fit it once it is drawn.
  virtual void OnBodyDrawn() {}
  // Rows that show more than the text hook into a rendering: before the body is drawn
  // (false stops the rendering there), once the style ranges were applied, and after the
  // mention and link passes, before the closing steps.
  virtual bool OnBodyRenderStart(const Vrel::CStringW& /*messageId*/) { return true; }
  virtual void OnBodyStylesApplied(const FontStyleMaskMap& /*styleRanges*/) {}
  virtual void OnBodyMarked() {}
  // The column of the bubble and what stands under it; null before the row's layout is built.
  DuiLib::CContainerUI* GetTextContainer() const { return m_pTextContainer; }
  // The bubble ("win_layout_main"), the try-decrypt button and the slot beside the bubble.
  DuiLib::CContainerUI* GetBubbleContainer() const { return m_pWinLayoutMain; }
  DuiLib::CButtonUI* GetTryDecryptButton() const { return m_pTryDecrypt; }
  DuiLib::CControlUI* GetLocateControl() const { return m_pLocate; }

  // The handler that keeps "win_main" and "win_all" from running their own event handling.
  bool RefuseEvent(void*) { return false; }

  ISessionEditInputHandler::CopyPasteDelegate* m_pCopyPaste;

 private:
  friend class TextMsgItemTestApi;

  bool OnNotify(void* param);
  bool OnLinkMenuKey(void* param);
  // The visible header labels in selection order: sender name, posted in, session name,
  // time, unread mark.
  std::vector<DuiLib::CLabelUI*> HeaderLabels() const;
  void FitBodyWidth();
  // The body edit's inset across or down, in pixels.
  int EditInsetPixels(bool horizontal) const;
  Vrel::CStringW BuildSpokenText() const;
  void SetBubbleImageByType(bool allowPinned);
  bool IsPinnedLook() const { return IsShownAsPinned() || IsHighlighted(); }
  DWORD BubbleColourByRule() const;
  // ---- the body ----
  void InsertEmojiImages(const Vrel::CStringW& stripped,
                         const std::vector<EmojiRangeInfo>& records);
  void ApplyStyleRanges(FontStyleRangeMap map);
  void ResetBodyFormatting();
  bool CanFormatBody() const;
  bool MarkMentions(const Vrel::CStringW& displayed, CMarkedRangeSet& marked,
                    const std::vector<Vrel::CStringW>& mentionTexts,
                    const std::vector<MentionRangeInfo>& mentionRanges);
  bool MarkLinks(const Vrel::CStringW& displayed, CMarkedRangeSet& marked,
                 const std::vector<MentionRangeInfo>& mentionRanges, bool firstRender);
  bool MarkPhoneNumbers(const Vrel::CStringW& displayed, CMarkedRangeSet& marked);
  COLORREF GetLinkColour() const;
  bool CopySelectionWithStyles();
  void MapRangesToDisplay(std::vector<std::pair<int, int>>& ranges) const;
  ns_kavo_messager::IMessengerMessage* BackendMessage() const;
  // ---- link previews ----
  void RequestLinkPreviews(bool firstRender);
  bool TryShowCardLink(Vrel::CStringW link, bool firstRender);
  bool ShowCachedCardLinks(const Vrel::CStringW& link);
  void RequestLinkPreview(Vrel::CStringW link);
  void ShowLinkPreview(const Vrel::CStringW& link);
  void RemovePendingLink(const Vrel::CStringW& link);
  CTextMsgLinkPreviewUI* FindPreviewCard(const Vrel::CStringW& link) const;
  int PreviewInsertIndex(const Vrel::CStringW& link) const;
  void PlacePreviewCard(CTextMsgLinkPreviewUI* card);
  void AfterPreviewPlaced();
  // The unfurled card of a card message: its ids, its card, its times and header.
  void FillUnfurlCard(CLinkUnfurlingPreviewItemUI* item, const ChatMessageInfo& record);
  // The cards, their links and the links found go before a rendering.
  void ClearPreviewCards();
  // The list helper of a chat takes previews; other lists do not.
  bool AcceptsLinkPreviews() const;
  bool ArePreviewsAllowed() const;
  // The cards' height for the body area's width (0 while hidden), also the container's.
  int MeasurePreviewCards() const;

  DuiLib::CContainerUI* m_pWinLayoutMain = nullptr;
  DuiLib::CContainerUI* m_pTextContainer = nullptr;
  DuiLib::CContainerUI* m_pBodyArea = nullptr;
  CTextLinkUIRichEdit* m_pEdit = nullptr;
  DWORD m_bubbleColour = text_row::kBubbleReceived;
  DuiLib::COptionUI* m_pHidePreviews = nullptr;
  DuiLib::CButtonUI* m_pTryDecrypt = nullptr;
  std::vector<tagTextMsgBodyInfo> m_bodies;
  COLORREF m_linkColour = kTextRowLinkColor;
  COLORREF m_textColour = 0;
  UINT m_sentByMe = 0;
  std::unique_ptr<CTextMsgEmojiParser> m_pEmojiParser;
  std::unique_ptr<UINT> m_pEmojiCounter;
  std::unique_ptr<CSessionEditInputHandler> m_pInputHandler;
  IMessageContextMenuSink* m_pRowMenuSink = nullptr;
  int m_contentKind = 0;
  int m_threadState = 0;
  UINT m_editing = 0;
  UINT m_editFromThread = 0;
  DuiLib::CContainerUI* m_pEditContainer = nullptr;
  // Owned by the edit container while editing.
  CTextMsgItemEditUI* m_pEditor = nullptr;
  DuiLib::CControlUI* m_pLocate = nullptr;
  std::set<Vrel::CStringW> m_linksFound;
  DuiLib::CContainerUI* m_pPreviewContainer = nullptr;
  UINT m_previewsShown = 1;
  UINT m_menusEnabled = 1;
  UINT m_catalogueEmojiPending = 0;
  UINT m_hasStyleRanges = 0;
  UINT m_formatterMarks = 0;
  Vrel::CStringW m_detailsRequestId;
  Vrel::CTimerID m_bodyHighlightTimer;
  MentionPositionSet m_mentionRanges;
  UINT m_drawnWithEmoji = 0;
  // Puts the row in the index of RowsNeedingBodyRefresh, or takes it out, by its flags.
  void TrackBodyRefreshNeed();
  // Puts the row's body text in the index of FindRowOfBodyEdit, or takes it out.
  void IndexBodyEdit(bool indexed);
  int m_carriedValue = 0;
  Vrel::CStringW m_selfMention;
  bool m_textOptions[2] = {false, false};
  POINT m_menuAnchor = {-1, -1};
  std::vector<Vrel::CStringW> m_previewLinks;
  std::vector<Vrel::CStringW> m_pendingPreviewLinks;
  std::vector<CTextMsgLinkPreviewUI*> m_previewCards;
  // Where this row's claims are; the list deletes it only after letting go of its rows.
  CTextMsgItemListContext* m_pClaimContext = nullptr;
  int m_renderCount = 0;
  bool m_rowHovered = false;
  // The header labels the list-wide selection holds, by kSelected* bit.
  UINT m_selectedLabels = 0;
};
