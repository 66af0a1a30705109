#pragma once
// The row of a picture message; until its picture is drawn it shows its header line.

#include "chat/items/MessageItemSinks.h"
#include "chat/items/MessageItemWithHeaderAndAvatar.h"

class CImageMsgItemUI : public CMessageItemWithHeaderAndAvatar {
 public:
  // The record's file state of a picture the server no longer holds.
  static constexpr UINT kContentNotAvailable = 4;

  CImageMsgItemUI(DuiLib::CPaintManagerUI* pManager, DuiLib::IDialogBuilderCallback* callback,
                  IImageMessageItemSink* sink);
  ~CImageMsgItemUI() override;

  LPCTSTR GetClass() const override { return u"ImageMsgItemUI"; }
  int GetItemType() const override { return kItemImage; }
  // The picture's data: the message id, the record's file and the list the row is in.
  void SetImageData(const Vrel::CStringW& messageId, const ChatFileInfo& file,
                    DuiLib::CControlUI* list);
  // Renews the row from its record; failed: the picture could not be sent or fetched.
  void UpdateImage(const ChatMessageInfo& record, bool failed);
  bool IsImageFailed() const { return m_failed; }
  // The server no longer holds the picture.
  bool IsActionLocked() const override {
    return GetMessageRecord().contentState == kContentNotAvailable;
  }
  void UpdateView() override {}

 private:
  [[maybe_unused]] IImageMessageItemSink* m_pSink;
  bool m_failed = false;
};
