#pragma once
// The row of a text message that carries files and pictures below its text: its attachment
// handler fills the row's file and picture containers from the message's style ranges.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "chat/items/MessageItemSinks.h"
#include "chat/items/TextMsgItemUI.h"

class IAddAttachmentHandler;

class CTextAndFileMsgItemUI : public CTextMsgItemUI, public IAddAttachmentSink {
 public:
  CTextAndFileMsgItemUI(DuiLib::CPaintManagerUI* pManager, DuiLib::IDialogBuilderCallback* callback,
                        ISessionEditInputHandler::CopyPasteDelegate* copyPaste);
  ~CTextAndFileMsgItemUI() override;

  LPCTSTR GetClass() const override { return u"TextAndFileMsgItemUI"; }
  int GetItemType() const override { return kItemTextWithFiles; }
  void DoInit() override;
  void SetMessageRecord(const ChatMessageInfo& record) override;

  // The row is rebuilt, not kept, when its message changes.
  bool NeedsRebuild() const { return m_needsRebuild; }
  void SetNeedsRebuild(bool on) { m_needsRebuild = on; }
  // True when the row's inline editor is shown and holds the point; the row has no editor
  // yet.
  bool IsPointInEditor(POINT pt) const override;

  DuiLib::CContainerUI* GetFileContainer() const { return m_pFiles; }
  DuiLib::CContainerUI* GetImageContainer() const { return m_pImages; }
  // Appends the low 32 bits of the key of every picture attachment shown, in the row's
  // order; nothing while the attachments are hidden.
  void GetImageAttachmentKeys(std::vector<int32_t>& keys) const;

  // IAddAttachmentSink
  IMessageContextMenuSink* GetContextMenuSink() override;

 protected:
  void OnBodySet() override;
  void OnBodyDrawn() override;

 private:
  // Fills both containers from the record's style ranges.
  void ApplyAttachments();
  // The handler names the message its elements belong to.
  void PassIdsToAttachments();
  // The attachments stand below the row's line, as tall as what they hold.
  void FitAttachmentsHeight();
  // The body shows the words, else the message's summary while no attachment tile shows.
  void FitBody();

  std::unique_ptr<IAddAttachmentHandler> m_pAttachments;
  DuiLib::CContainerUI* m_pAttachmentArea = nullptr;  // owned by the row's children
  DuiLib::CContainerUI* m_pFiles = nullptr;           // owned by the row's children
  DuiLib::CContainerUI* m_pImages = nullptr;          // owned by the row's children
  bool m_needsRebuild = false;
  // Whether the body holds the summary in place of words.
  bool m_bodyIsSummary = false;
};
