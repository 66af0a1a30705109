#pragma once
// Fills a text-with-files row's file and picture containers, one element per attachment,
// and skips the work when a kind's attachments did not change since it last filled them.

#include <map>

#include "chat/services/ChatMessageInfo.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CPaintManagerUI;
class IDialogBuilderCallback;
class CContainerUI;
}  // namespace DuiLib
class CMessageItemBase;
class IAddAttachmentSink;

// Attachments of one kind by their key.
using AttachmentMap = std::map<int, MessageStyleItem>;

class IAddAttachmentHandler {
 public:
  virtual ~IAddAttachmentHandler() = default;
  virtual void SetPaintManager(DuiLib::CPaintManagerUI* pManager) = 0;
  virtual void SetSessionId(const Vrel::CStringW& id) = 0;
  virtual void SetMessageId(const Vrel::CStringW& id) = 0;
  // Kind 1 files, 2 pictures.
  virtual int SetAttachments(int kind, const AttachmentMap& attachments,
                             DuiLib::CContainerUI* container, CMessageItemBase* owner) = 0;
};

class CAddAttachmentHandler : public IAddAttachmentHandler {
 public:
  CAddAttachmentHandler(DuiLib::CPaintManagerUI* pManager, DuiLib::IDialogBuilderCallback* callback,
                        IAddAttachmentSink* sink);
  ~CAddAttachmentHandler() override;

  void SetPaintManager(DuiLib::CPaintManagerUI* pManager) override { m_pPaintManager = pManager; }
  void SetSessionId(const Vrel::CStringW& id) override { m_sessionId = id; }
  void SetMessageId(const Vrel::CStringW& id) override { m_messageId = id; }
  int SetAttachments(int kind, const AttachmentMap& attachments, DuiLib::CContainerUI* container,
                     CMessageItemBase* owner) override;

 private:
  // Adds one element of the kind at the end of the container; the container's answer.
  bool AddElement(int kind, const MessageStyleItem& item, DuiLib::CContainerUI* container,
                  CMessageItemBase* owner);

  DuiLib::CPaintManagerUI* m_pPaintManager;
  DuiLib::IDialogBuilderCallback* m_pBuilderCallback;
  IAddAttachmentSink* m_pSink;
  Vrel::CStringW m_sessionId;
  Vrel::CStringW m_messageId;
  std::map<int, AttachmentMap> m_lastLists;
};
