#pragma once
// An attachment of a text message (a file or a picture) in one of its message row's
// containers: the fields it is made from, and the update it runs once they are set.

#include "chat/services/ChatMessageInfo.h"
#include "duilib/ListUI.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CPaintManagerUI;
class IDialogBuilderCallback;
}  // namespace DuiLib
class CMessageItemBase;

class CMsgContainerElementBase : public DuiLib::CListContainerElementUI {
 public:
  // Attachment kinds.
  static constexpr int kKindFile = 1;
  static constexpr int kKindImage = 2;

  CMsgContainerElementBase(DuiLib::CPaintManagerUI* pManager,
                           DuiLib::IDialogBuilderCallback* callback);
  ~CMsgContainerElementBase() override;

  void SetKind(int kind) { m_kind = kind; }
  int GetKind() const { return m_kind; }
  void SetSessionId(const Vrel::CStringW& id) { m_sessionId = id; }
  const Vrel::CStringW& GetSessionId() const { return m_sessionId; }
  void SetMessageId(const Vrel::CStringW& id) { m_messageId = id; }
  const Vrel::CStringW& GetMessageId() const { return m_messageId; }
  void SetStyleItem(const MessageStyleItem& item) { m_styleItem = item; }
  const MessageStyleItem& GetStyleItem() const { return m_styleItem; }
  void SetOwnerItem(CMessageItemBase* owner) { m_pOwnerItem = owner; }
  CMessageItemBase* GetOwnerItem() const { return m_pOwnerItem; }
  virtual void Update() = 0;
  virtual bool CanOpenContent() const { return false; }

 protected:
  // The one label an element shows until its own look is built: the file name of its style
  // item's stored name or path.
  void ShowStyleItemName();

  DuiLib::CPaintManagerUI* m_pPaintManager;
  DuiLib::IDialogBuilderCallback* m_pBuilderCallback;

 private:
  int m_kind = 0;
  Vrel::CStringW m_sessionId;
  Vrel::CStringW m_messageId;
  MessageStyleItem m_styleItem;
  CMessageItemBase* m_pOwnerItem = nullptr;
  DuiLib::CControlUI* m_pName = nullptr;  // owned by the element's children
};
