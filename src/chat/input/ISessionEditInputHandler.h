#pragma once
// The input logic behind a compose rich edit, as its owners and the chat data manager see
// it: the switches an owner sets, the edit it watches, the mentions, inline objects and
// style ranges it keeps, copy and paste. It talks back only through its delegate.

#include <vector>

#include "chat/input/FontStyleRanges.h"
#include "chat/input/InputRecords.h"
#include "duilib/DuiString.h"
#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

namespace DuiLib {
class CRichEditUI;
}
class IEmojiItem;
class ISessionEditInputNavigationKeyHandler;

class ISessionEditInputHandler {
 public:
  // What the handler asks of the box's owner. It calls it only when one is set.
  class Delegate {
   public:
    virtual ~Delegate() = default;
    // "@" typed or the caret back after one: nonzero when a list is shown, 0 closes it.
    virtual int OnMentionTriggerTyped() = 0;
    virtual int OnMentionFilter(const Vrel::CStringW& filter) = 0;
    virtual int OnChannelTriggerTyped() = 0;
    virtual int OnChannelFilter(const Vrel::CStringW& filter) = 0;
    // Never called by the handler.
    virtual void OnReserved5() = 0;
    virtual void SetMentionListVisible(bool visible) = 0;
    virtual void SetSlashListVisible(bool visible) = 0;
    virtual void OnFilePasted(const Vrel::CStringW& path) = 0;
    virtual void ShowContextMenu(EditContextMenuInfo* info) = 0;
    virtual void OnSlashCommandFilter(const Vrel::CStringW& text) = 0;
    virtual void OnSlashCommandTyped(Vrel::CStringW text) { (void)text; }
    virtual int OnCommandMemberPick(bool isCall) {
      (void)isCall;
      return 0;
    }
    virtual int OnCommandMemberFilter(Vrel::CStringW filter, bool isCall) {
      (void)filter;
      (void)isCall;
      return 0;
    }
    virtual void OnPastedStyles(FontStyleRangeMap styles) { (void)styles; }
    virtual void GetPictureFolder(Vrel::CStringW& folder) { folder.Empty(); }
    virtual int GetAttachmentCount() { return 0; }
    virtual void AddAttachment(const Vrel::CStringW& path, bool fromFile) {
      (void)path;
      (void)fromFile;
    }
  };

  // Keeps what an in-application copy carried for the paste that follows (the chat data
  // manager).
  class CopyPasteDelegate {
   public:
    virtual ~CopyPasteDelegate() = default;
    virtual void SetCopyRecord(const CopyRecord& record) = 0;
    virtual void ClearCopyRecord() = 0;
    virtual void GetCopyRecord(CopyRecord& record) = 0;
  };

  virtual ~ISessionEditInputHandler() = default;
  virtual void SetMentionTriggerEnabled(bool enabled) = 0;
  virtual void SetSlashFilterEnabled(bool enabled) = 0;
  virtual void SetAttachmentMode(bool on) = 0;
  virtual void AttachEdit(DuiLib::CRichEditUI* edit) = 0;
  virtual void SetSessionId(const Vrel::CStringW& sessionId) = 0;
  virtual DuiLib::CRichEditUI* DetachEdit() = 0;
  virtual bool PasteText() = 0;
  virtual bool PasteObjects() = 0;
  virtual void OnTextChanged() = 0;
  virtual void OnSelectionChanged() = 0;
  virtual void CompleteMention(const Vrel::CStringW& id, const Vrel::CStringW& text, int kind,
                               bool atCaret) = 0;
  virtual void ClearMentions() = 0;
  virtual void GetMentions(std::vector<MentionRangeInfo>& mentions) = 0;
  virtual void FilterMentions(const Vrel::CStringW& text,
                              std::vector<MentionRangeInfo>& mentions) = 0;
  virtual void SetMentions(const std::vector<MentionRangeInfo>& mentions) = 0;
  virtual void GetMentionIdAt(int x, int y, Vrel::CStringW& id) = 0;
  virtual void InsertMention(const Vrel::CStringW& id, const Vrel::CStringW& text, int kind) = 0;
  virtual void ShowMentionToolTip(HWND hwnd, const Vrel::CStringW& text, bool show) = 0;
  virtual void SetCommandPickPending(bool pending) = 0;
  virtual void ResetObjects() = 0;
  virtual void AddPictureObject(const PictureObjectRecord& record) = 0;
  virtual bool GetPictureObject(UINT objectId, PictureObjectRecord& record) = 0;
  virtual bool SetPictureObjectFlag(UINT objectId, UINT flag) = 0;
  virtual bool InsertPictureObject(HBITMAP bitmap, const Vrel::CStringW& path,
                                   DWORD sequenceNumber) = 0;
  // One operation in two places of the order: a catalogue emoji's item, or a built-in
  // emoji's position as the value.
  virtual void AddEmojiObject(UINT objectId, IEmojiItem* item, UINT type) = 0;
  virtual void AddEmojiObject(UINT objectId, UINT_PTR value, UINT type) = 0;
  virtual void UpdateEmojiObject(const EmojiObjectRecord& record) = 0;
  virtual void RemoveEmojiObject(UINT objectId) = 0;
  virtual bool GetEmojiObject(UINT objectId, EmojiObjectRecord& record) = 0;
  virtual void InsertEmoji(IEmojiItem* item) = 0;
  virtual void ResetObjectIds() = 0;
  virtual void ConvertEmojiCodes() = 0;
  // The selection's text with inline emoji as text: into out when given, else to the
  // clipboard unless noClipboard. True when something was copied.
  virtual bool CopySelection(DuiLib::CDuiString* out, bool keepRecord, bool noClipboard,
                             bool storeStyles) = 0;
  virtual void GetPlainText(Vrel::CStringW& text) = 0;
  virtual void SetAttachmentsBlocked(UINT blocked) = 0;
  virtual void SetMaxPictureObjects(int limit) = 0;
  virtual bool CanAddPictureObject() = 0;
  virtual void ReplaceWordAtCaret(const Vrel::CStringW& word) = 0;
  virtual void IgnoreWordAtCaret() = 0;
  virtual void ApplySlashCommand(const Vrel::CStringW& ownerJid, const Vrel::CStringW& command) = 0;
  virtual void ApplyStyleRange(int kind, StyleRange range, int mode) = 0;
  virtual void GetStyleRanges(FontStyleRangeMap& map) = 0;
  virtual void SetStyleRanges(FontStyleRangeMap map) = 0;
  virtual void ClearStyleRanges() = 0;
  virtual void SyncStyleRanges(FontStyleRangeMap& map) = 0;
  virtual void InsertNewLine() = 0;
  virtual bool OnCut() = 0;
  virtual void NoteSelectionObjects() = 0;
  virtual bool PreparePictureFile(const Vrel::CStringW& sessionId, const Vrel::CStringW& path,
                                  Vrel::CStringW& prepared) = 0;
  virtual void SetNavigationKeyHandler(ISessionEditInputNavigationKeyHandler* handler) = 0;
};

// The message controller's face for the Up key of an empty compose box.
class ISessionEditInputNavigationKeyHandler {
 public:
  virtual void OnNavigationKey(UINT key, const Vrel::CStringW& sessionId,
                               const Vrel::CStringW& threadId) = 0;

 protected:
  ~ISessionEditInputNavigationKeyHandler() = default;
};
