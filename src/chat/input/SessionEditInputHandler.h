#pragma once
// The input logic of one compose rich edit. The edit tells it of text and selection
// changes; it watches the edit's keys and context menu through the edit's filter hook, keeps
// the mentions, the inline emoji and picture objects and the style ranges of the text, and
// takes part in copy, cut and paste. What the box's owner must do it asks of its delegate.

#include <map>
#include <memory>
#include <vector>

#include "chat/input/FontStyleRanges.h"
#include "chat/input/ISessionEditInputHandler.h"
#include "chat/input/InputRecords.h"
#include "chat/input/InputStateMachine.h"
#include "duilib/NotifyUI.h"
#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

class CSearchEmojiProvider;
class CTextMsgEmojiParser;
namespace Skarn {
class CTKImage;
}  // namespace Skarn
struct SuggestionRecord;

// The state machine is a public base: its state handlers are its own member functions, stored
// as the handler's, which needs the base to be accessible.
class CSessionEditInputHandler : public ISessionEditInputHandler,
                                 public StateMachine<CSessionEditInputHandler>,
                                 public DuiLib::IMessageFilterUI {
  // The machine's handlers work on the handler's copy of the text, its options and its lists.
  friend class StateMachine<CSessionEditInputHandler>;
  friend class SessionEditInputObjectsTestApi;
  friend class SessionEditInputEmojiTestApi;
  friend class SessionEditInputTrackingTestApi;

 public:
  // Any of the three may be null. The edit is only remembered here; AttachEdit installs the
  // filter hook.
  CSessionEditInputHandler(Delegate* delegate, DuiLib::CRichEditUI* edit,
                           CopyPasteDelegate* copyPaste);
  ~CSessionEditInputHandler() override;
  CSessionEditInputHandler(const CSessionEditInputHandler&) = delete;
  CSessionEditInputHandler& operator=(const CSessionEditInputHandler&) = delete;

  // ---- ISessionEditInputHandler ----
  void SetMentionTriggerEnabled(bool enabled) override { m_bMentionTrigger = enabled; }
  void SetSlashFilterEnabled(bool enabled) override { m_bSlashFilter = enabled; }
  void SetAttachmentMode(bool on) override { m_bAttachmentMode = on; }
  void AttachEdit(DuiLib::CRichEditUI* edit) override;
  void SetSessionId(const Vrel::CStringW& sessionId) override { m_sSessionId = sessionId; }
  DuiLib::CRichEditUI* DetachEdit() override;
  bool PasteText() override;
  bool PasteObjects() override;
  void OnTextChanged() override;
  void OnSelectionChanged() override;
  void CompleteMention(const Vrel::CStringW& id, const Vrel::CStringW& text, int kind,
                       bool atCaret) override;
  void ClearMentions() override { m_aMentions.clear(); }
  void GetMentions(std::vector<MentionRangeInfo>& mentions) override;
  void FilterMentions(const Vrel::CStringW& text, std::vector<MentionRangeInfo>& mentions) override;
  void SetMentions(const std::vector<MentionRangeInfo>& mentions) override;
  void GetMentionIdAt(int x, int y, Vrel::CStringW& id) override;
  void InsertMention(const Vrel::CStringW& id, const Vrel::CStringW& text, int kind) override;
  void ShowMentionToolTip(HWND hwnd, const Vrel::CStringW& text, bool show) override;
  void SetCommandPickPending(bool pending) override { m_bPickPending = pending; }
  void ResetObjects() override;
  void AddPictureObject(const PictureObjectRecord& record) override;
  bool GetPictureObject(UINT objectId, PictureObjectRecord& record) override;
  bool SetPictureObjectFlag(UINT objectId, UINT flag) override;
  bool InsertPictureObject(HBITMAP bitmap, const Vrel::CStringW& path,
                           DWORD sequenceNumber) override;
  void AddEmojiObject(UINT objectId, IEmojiItem* item, UINT type) override;
  void AddEmojiObject(UINT objectId, UINT_PTR value, UINT type) override;
  void UpdateEmojiObject(const EmojiObjectRecord& record) override;
  void RemoveEmojiObject(UINT objectId) override;
  bool GetEmojiObject(UINT objectId, EmojiObjectRecord& record) override;
  void InsertEmoji(IEmojiItem* item) override;
  void ResetObjectIds() override;
  void ConvertEmojiCodes() override;
  bool CopySelection(DuiLib::CDuiString* out, bool keepRecord, bool noClipboard,
                     bool storeStyles) override;
  void GetPlainText(Vrel::CStringW& text) override;
  void SetAttachmentsBlocked(UINT blocked) override { m_nAttachmentsBlocked = blocked; }
  void SetMaxPictureObjects(int limit) override { m_nPictureLimit = limit; }
  bool CanAddPictureObject() override;
  void ReplaceWordAtCaret(const Vrel::CStringW& word) override;
  void IgnoreWordAtCaret() override;
  void ApplySlashCommand(const Vrel::CStringW& ownerJid, const Vrel::CStringW& command) override;
  void ApplyStyleRange(int kind, StyleRange range, int mode) override;
  void GetStyleRanges(FontStyleRangeMap& map) override { map = m_mapStyleRanges; }
  void SetStyleRanges(FontStyleRangeMap map) override { m_mapStyleRanges = std::move(map); }
  void ClearStyleRanges() override { m_mapStyleRanges.clear(); }
  void SyncStyleRanges(FontStyleRangeMap& map) override;
  void InsertNewLine() override;
  bool OnCut() override;
  void NoteSelectionObjects() override;
  bool PreparePictureFile(const Vrel::CStringW& sessionId, const Vrel::CStringW& path,
                          Vrel::CStringW& prepared) override;
  void SetNavigationKeyHandler(ISessionEditInputNavigationKeyHandler* handler) override {
    m_pNavigationKeyHandler = handler;
  }

  // ---- DuiLib::IMessageFilterUI: the edit's keys and context menu, before the edit ----
  LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& handled) override;

  // Put the emoji of a message's text back into an edit (in-place editors, search results).
  bool InsertBuiltinEmoji(const Vrel::CStringW& pictureName, int position);
  bool InsertCatalogueEmoji(const Vrel::CStringW& text, IEmojiItem* item);
  // A mention of a message being edited, kept as it is given (in-place editors).
  void AppendMention(const MentionRange& mention) { m_aMentions.push_back(mention); }

  // Cleared by owners that offer no slash commands (the reply input).
  bool m_bSlashCommands = true;

  // ---- the new-chat page ----
  // Set to 1 when the user pastes on the new-chat page, whose session is not made yet.
  void SetNewChatFlag(int flag) { m_nNewChatFlag = flag; }
  const Vrel::CStringW& GetSessionId() const { return m_sSessionId; }
  // How many inline emoji and pictures the handler keeps records of.
  size_t GetEmojiObjectCount() const { return m_mapEmojiObjects.size(); }
  size_t GetPictureObjectCount() const { return m_mapPictureObjects.size(); }

 private:
  int GetNewChatFlag() const { return m_nNewChatFlag; }

  int m_nNewChatFlag = 0;
  // The copy of the selection (or the whole text) with inline emoji as their texts.
  bool Copy(DuiLib::CDuiString* out, bool keepRecord, bool noClipboard, bool wholeText);
  // The selection's style ranges kept by the chat data manager for a paste, with the text
  // a copy of the selection gives.
  void StoreStylesForPaste();

  // ---- the clipboard's paste (SessionEditInputClipboard.cpp) ----
  // textMode: the handler inserts the clipboard's text itself; otherwise the edit pasted it
  // and only files and pictures are left to handle.
  void Paste(bool textMode);
  // Each false when the paste ends there.
  bool PasteFilesAsAttachments(HDROP drop, bool filesForbidden);
  bool PasteBitmapAsAttachment(HBITMAP bitmap, bool filesForbidden);
  void PasteFilesToOwner(HDROP drop);
  // The sending check of the compose box's session, when the delegate is one; it may tell
  // the user why not.
  bool MaySendFilesHere() const;
  // The bitmap saved as a new JPEG in the session's folder and shrunk for sending; empty
  // when it is not saved.
  Vrel::CStringW SaveBitmapForAttachment(HBITMAP bitmap);
  void ReapplyPastedStyles(const Vrel::CStringW& clipText, int32_t insertAt);
  // Runs from the task runner while the handler exists (the post holds m_pAlive's token).
  void DeliverPastedStyles(FontStyleRangeMap styles);
  // Pictures the edit took in by its own paste or a drop become attachments.
  void AttachPicturesInEdit();
  // Runs `use` with the bitmap that the object at `cp` gives; false when it gives none.
  template <class Use>
  bool WithObjectBitmap(LONG cp, Use use);
  // The selection start noted just before the edit's own paste, -1 when none.
  int32_t m_nNotedSelStart = -1;
  bool m_bAttachingPictures = false;
  std::shared_ptr<char> m_pAlive = std::make_shared<char>(0);
  // Gives the edit the focus back after a change while its window is the active one.
  void RestoreFocus();
  struct TObjectAt {
    LONG cp;
    DWORD id;
  };
  // The embedded objects of the edit in text order; a failed read skips the object.
  std::vector<TObjectAt> EditObjects() const;
  bool IsOnePictureSelected() const;
  // The object's picture to the clipboard: a picture object's file when it loads, else the
  // bitmap the object's data gives.
  bool CopyObjectBitmap(const TObjectAt& object);
  bool HandleKeyDown(WPARAM key, bool& handled);
  // The edit went before it was detached: nothing of it may be touched from now on.
  bool OnEditDestroyed(void* param);
  void HandleContextMenu(LPARAM lParam);
  // ---- spelling ----
  // The word at an empty selection's caret, by the edit's word breaks.
  bool FindWordAtCaret(long& start, long& end) const;
  // Up to five suggestions for the word at the caret, which it keeps, trimmed.
  std::vector<Vrel::CStringW> SpellingSuggestions();
  // What the state machine asks of its handler.
  CSearchEmojiProvider* GetEmojiSearchProvider() { return m_pEmojiSearch.get(); }

  // ---- the emoji codes ----
  // A code is open: the last ":" before the caret starts no longer a token than the longest
  // known code, with no object between it and the caret.
  bool IsEmojiCodeAtCaret() const;
  // The code that the space just typed closed is a known one.
  bool HasEmojiMatchAtCaret();
  // Every code of the text becomes its emoji.
  void ConvertAllEmojiCodes();
  // The provider's matches become their emoji and the caret keeps its place after them.
  void ReplaceMatchedEmojiCodes(CSearchEmojiProvider* provider);
  void ForgetEmojiMatches(CSearchEmojiProvider* provider);
  // Replaces the provider's matches, the last first, so that earlier ones keep their places;
  // answers by how much the text before the caret shrank (0 or more).
  int ReplaceEmojiMatches(CSearchEmojiProvider& provider, int32_t caret);
  // False, the text as it was, when the edit no longer holds the code there or its emoji
  // could not be put in.
  bool ReplaceEmojiMatch(const SuggestionRecord& match);
  // Moves the mentions after a change of the given kind (0 deletion, 1 insertion, 3 objects
  // inserted, 4 replacement) by what it added or took away.
  void ShiftRanges(int32_t kind);
  // Puts text in place of [start, end) of the edit in the default text colour (from the
  // trigger before it when that is included) and the caret after it.
  void ReplaceWithDefaultColor(int start, int end, const Vrel::CStringW& text, bool triggerIncluded,
                               bool atCaret);
  void DeleteRange(int start, int end);

  // ---- the style ranges ----
  // The style ranges follow a change of the given kind (as ShiftRanges); keep takes what
  // came in into the ranges it touches whatever its format (a mention).
  void UpdateStylesOnChange(int32_t kind, bool keep);
  // Text [from, to) came in (from < to) or [to, from) went; remove keeps a range that started
  // at the removed text in place for the text that replaces it.
  void ShiftStyles(int32_t from, int32_t to, bool remove, bool keep);
  // Every range from `from` on moves by `by`.
  void MoveStylesFrom(int32_t from, int32_t by);
  // After the edit's own undo (or redo): a step that changed only formatting changes the
  // style ranges as it changed the edit.
  void FollowUndoRedo(bool undo);

  // ---- the change tracking ----
  // The objects of the edit: every position, and the inline emoji among them.
  void CollectObjects();
  int ClassifyChange();
  void DispatchChange(int kind);
  Vrel::CStringW InsertedText() const;
  Vrel::CStringW RemovedText() const;
  // Typing or objects inside a mention are taken back; true when the change was.
  bool RevertInsideMention();
  // A letter typed right at a mention's end gets a space before it; true when it did.
  bool InsertSpaceAfterMention();
  // Mentions that a deletion or a replacement broke leave the list (a member mention may
  // only lose its last word), and a deletion takes their rest out of the edit.
  void RemoveBrokenMentions(int kind);
  void CarryTrailingSpaces();
  void RecordDeletion();
  void SortMentions();

  // ---- the inline objects ----
  // The picture drawn over the edit's background into a bitmap for the edit's window; null
  // when it cannot be made. The caller deletes it.
  HBITMAP EmojiBitmapForEdit(Skarn::CTKImage& picture) const;
  HBITMAP BuiltinEmojiBitmap(const Vrel::CStringW& pictureName) const;
  HBITMAP CatalogueEmojiBitmap(const Vrel::CStringW& text, IEmojiItem* item) const;
  // Inserts an emoji's bitmap at the selection under the next id and records it.
  bool InsertEmojiBitmap(HBITMAP bitmap, UINT_PTR value, UINT type);
  // The emoji texts (those of the copy record's items, and the catalogue's) in the edit's
  // [start, end) become inline emoji; the whole text when the range does not fit.
  void ConvertInsertedEmoji(int32_t start, int32_t end, const CopyRecord& record);
  // The same for the change just classified, keeping the previous selection around it.
  void ConvertInsertedRange();
  // The objects that are no inline emoji, and with bitmaps (the caller's to delete) those
  // whose data gives one, by position.
  int CollectPictureObjects(std::map<LONG, HBITMAP>* bitmaps) const;
  // The clipboard's bitmap put in as an inline picture, saved in the delegate's picture
  // folder; runs while the paste holds the clipboard open. True when a picture went in.
  bool PasteClipboardBitmap();
  // Inserts the picture, reduced to the inline size when it is larger.
  bool InsertPictureFitted(Skarn::CTKImage& picture, const Vrel::CStringW& path, DWORD sequence);

  // The state, open to the input state machine's handlers and the change tracking, which
  // work on it from their own files.
 protected:
  // Options, in order.
  bool m_bMentionTrigger = true;
  bool m_bSlashFilter = false;
  bool m_bChannelTrigger = true;
  bool m_bAttachmentMode = false;
  // Texts.
  Vrel::CStringW m_sMentionFilter;
  Vrel::CStringW m_sChannelFilter;
  Vrel::CStringW m_sPrevText;
  Vrel::CStringW m_sCurText;
  Vrel::CStringW m_sWordAtCaret;
  Vrel::CStringW m_sScratch;
  Delegate* m_pDelegate = nullptr;
  // Slash-command state.
  bool m_bInCommand = false;
  bool m_bPickPending = false;
  Vrel::CStringW m_sCommandArgument;
  bool m_bIsCall = false;
  bool m_bMentionListOpen = false;
  bool m_bSlashListOpen = false;
  // Selections.
  int32_t m_nPrevSelStart = 0;
  int32_t m_nPrevSelEnd = 0;
  int32_t m_nCurSelStart = 0;
  int32_t m_nCurSelEnd = 0;
  std::vector<MentionRange> m_aMentions;
  COLORREF m_crDefaultText = 0;
  bool m_bToolTipShown = false;
  // Object bookkeeping of the last change.
  int32_t m_nCurObjectCount = 0;
  int32_t m_nPrevObjectCount = 0;
  std::vector<int32_t> m_aObjectPositions;
  std::vector<int32_t> m_aPrevObjectPositions;
  struct TEmojiAt {
    UINT type;
    UINT_PTR value;
    int32_t position;
  };
  std::vector<TEmojiAt> m_aPrevEmoji;
  std::vector<TEmojiAt> m_aCurEmoji;
  // The edit's object count at the last two text changes.
  int32_t m_nPrevOleObjectCount = 0;
  int32_t m_nCurOleObjectCount = 0;
  DuiLib::CRichEditUI* m_pEdit = nullptr;
  std::map<UINT, EmojiObjectRecord> m_mapEmojiObjects;
  DWORD m_dwLastCopiedSequence = 0;
  UINT m_nLastCopiedObject = 0;
  std::map<UINT, PictureObjectRecord> m_mapPictureObjects;
  HWND m_hPaintWnd = nullptr;
  std::unique_ptr<CSearchEmojiProvider> m_pEmojiSearch;
  IEmojiItem* m_pLongestBuiltinEmoji = nullptr;
  std::unique_ptr<CTextMsgEmojiParser> m_pEmojiParser;
  CopyPasteDelegate* m_pCopyPaste = nullptr;
  UINT m_nAttachmentsBlocked = 0;
  int m_nPictureLimit = -1;
  std::unique_ptr<UINT> m_pObjectIdCounter;
  ISessionEditInputNavigationKeyHandler* m_pNavigationKeyHandler = nullptr;
  // The last deletion.
  int32_t m_nDeletedStart = -1;
  int32_t m_nDeletedEnd = -1;
  CopyRecord m_deletedRecord;
  Vrel::CStringW m_sDeletedText;
  bool m_bDeletedObjectsFree = false;
  FontStyleRangeMap m_mapStyleRanges;
  bool m_bStyleChanged = false;
  bool m_bPastedOver = false;
  // Selection tracking.
  Vrel::CStringW m_sCharAfterCaret;
  Vrel::CStringW m_sSelectedText;
  // The edit's text at the last selection change, and the edit it is of; the handler clears
  // that edit's modified flag each time it looks, so the flag tells of changes since.
  Vrel::CStringW m_sTextSnapshot;
  const DuiLib::CRichEditUI* m_pSnapshotOf = nullptr;
  Vrel::CStringW m_sPrevCharAfterCaret;
  Vrel::CStringW m_sPrevSelectedText;
  Vrel::CStringW m_sSessionId;
  bool m_bSelectionHadObjects = false;
  bool m_bTypedAfterMention = false;
  // Set while an emoji object goes in: the focus stays the caller's (the emoji picker keeps
  // it while Ctrl picks several in a row).
  bool m_bFocusIsCallers = false;
};
