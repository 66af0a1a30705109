#pragma once
// An attachment of a text message (a file or a picture) in one of its message row's
// containers: which attachment of which message it shows, and what the backend last
// reported about it. The creator sets kind, ids, range and owner, then calls
// UpdateFromMessage; the row and the list helper call it again after backend events.

#include <cstdint>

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

  void SetSessionId(const Vrel::CStringW& id) { m_sessionId = id; }
  const Vrel::CStringW& GetSessionId() const { return m_sessionId; }
  void SetMessageId(const Vrel::CStringW& id) { m_messageId = id; }
  const Vrel::CStringW& GetMessageId() const { return m_messageId; }
  void SetKind(int kind) { m_kind = kind; }
  int GetKind() const { return m_kind; }
  // The range the element shows; its start, sign-extended, becomes the attachment key that
  // names the attachment in every backend call.
  void SetStyleItem(const MessageStyleItem& item);
  const MessageStyleItem& GetStyleItem() const { return m_range; }
  int64_t GetAttachmentKey() const { return m_attachmentKey; }
  const Vrel::CStringW& GetLocalPath() const { return m_localPath; }
  uint32_t GetFileSize() const { return m_size; }
  bool IsDownloaded() const { return m_downloaded; }
  bool IsOnServer() const { return m_onServer; }
  bool IsOpenBlocked() const { return m_openBlocked; }
  void SetOwnerItem(CMessageItemBase* owner) { m_pOwnerItem = owner; }

  // Reads the attachment's state from the backend and shows it.
  virtual void UpdateFromMessage() = 0;
  // Whether the attachment's content can be opened now; the row asks every element.
  virtual bool CanOpenContent() const { return false; }
  // Whether the attachment may be shared with other chats: the file-content store is on,
  // neither restricted chat nor the file-sending block is, the attachment is not held back
  // and the store holds its file with an id.
  bool CanShareAttachment() const;

 private:
  friend class MsgContainerElementBaseTestApi;

  // The row that holds the element, read back through its test API.
  CMessageItemBase* GetOwnerItem() const { return m_pOwnerItem; }

 protected:
  // The body the file and picture elements share for CanOpenContent: the file-content
  // store is offered and neither the messenger nor the app module blocks it, the message's
  // content may be opened, and the store holds the attachment's file with an id.
  bool CanOpenAttachmentContent() const;
  // The one label an element shows until its own look is built: the file name of its
  // range's stored name or path.
  void ShowStyleItemName();

  DuiLib::CPaintManagerUI* m_pPaintManager;
  DuiLib::IDialogBuilderCallback* m_pBuilderCallback;

  bool m_initialised = false;
  Vrel::CStringW m_sessionId;
  Vrel::CStringW m_messageId;
  int m_kind = 0;
  Vrel::CStringW m_localPath;
  uint32_t m_size = 0;
  int64_t m_attachmentKey = 0;
  MessageStyleItem m_range;
  bool m_downloaded = false;
  bool m_onServer = false;
  bool m_openBlocked = false;
  CMessageItemBase* m_pOwnerItem = nullptr;

 private:
  DuiLib::CControlUI* m_pName = nullptr;  // owned by the element's children
};
