#pragma once
// The row of a reply whose thread's first message was deleted or could not be loaded.

#include "chat/threads/MessageThreadItem.h"

class IMessageContextMenuSink;

class CMessageNotLoadableThreadItem : public CMessageThreadItem {
 public:
  CMessageNotLoadableThreadItem(DuiLib::CPaintManagerUI* pManager,
                                DuiLib::IDialogBuilderCallback* callback);
  ~CMessageNotLoadableThreadItem() override;

  LPCTSTR GetClass() const override { return u"MessageNotLoadableThreadItem"; }
  int GetItemType() const override { return kItemNotLoadableThread; }

  void SetMessageId(const Vrel::CStringW& id) { m_messageId = id; }
  Vrel::CStringW GetMessageId() const override { return m_messageId; }
  void SetSendState(int state) { m_sendState = state; }
  int GetSendState() const { return m_sendState; }
  void SetContextMenuSink(IMessageContextMenuSink* sink) { m_pMenuSink = sink; }
  // true: the deleted look (its picture and text 13384); false: the error look (13385).
  void SetDeletedLook(bool deleted);
  bool IsDeletedLook() const { return m_deleted; }
  Vrel::CStringW GetDisplayText() const override;
  // The row's thread part stands under its line.
  void AttachThreadPart() override;
  void DetachThreadPart(bool destroy) override;
  DuiLib::CControlUI* GetHeadControl() override { return this; }

 private:
  Vrel::CStringW m_messageId;
  int m_sendState = 0;
  bool m_deleted = false;
  IMessageContextMenuSink* m_pMenuSink = nullptr;
};
