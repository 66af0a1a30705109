#pragma once
// Fills a text-with-files row's file and picture containers, one element per attachment,
// and skips the work when a kind's attachments did not change since it last filled them and
// the container still holds the elements it made for them.

#include <map>
#include <vector>

#include "chat/services/ChatMessageInfo.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CPaintManagerUI;
class IDialogBuilderCallback;
class CContainerUI;
class CControlUI;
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
  // Adds one element of the kind at the end of the container; null when it could not.
  DuiLib::CControlUI* AddElement(int kind, const MessageStyleItem& item,
                                 DuiLib::CContainerUI* container, CMessageItemBase* owner);
  // Whether the container still holds every element the last build of the kind made.
  bool HoldsElementsOf(int kind, DuiLib::CContainerUI* container) const;

  struct MadeElements {
    DuiLib::CContainerUI* container = nullptr;
    std::vector<DuiLib::CControlUI*> elements;  // compared by address, never dereferenced
  };

  DuiLib::CPaintManagerUI* m_pPaintManager;
  DuiLib::IDialogBuilderCallback* m_pBuilderCallback;
  IAddAttachmentSink* m_pSink;
  Vrel::CStringW m_sessionId;
  Vrel::CStringW m_messageId;
  std::map<int, AttachmentMap> m_lastLists;
  std::map<int, MadeElements> m_lastElements;
};
