#pragma once
// The row of a file message; until its file card is drawn it shows its header line.

#include "chat/items/MessageItemSinks.h"
#include "chat/items/MessageItemWithHeaderAndAvatar.h"

class CFileTransferItemUI : public CMessageItemWithHeaderAndAvatar {
 public:
  CFileTransferItemUI(DuiLib::CPaintManagerUI* pManager, DuiLib::IDialogBuilderCallback* callback,
                      IFileTransferItemSink* sink);
  ~CFileTransferItemUI() override;

  LPCTSTR GetClass() const override { return u"FileTransferItemUI"; }
  int GetItemType() const override { return kItemFile; }
  // The file and its transfer state, from the record.
  void SetFileData(const ChatMessageInfo& record);
  const ChatFileInfo& GetFile() const { return m_record.file; }
  void UpdateView() override {}

 private:
  [[maybe_unused]] IFileTransferItemSink* m_pSink;
};
