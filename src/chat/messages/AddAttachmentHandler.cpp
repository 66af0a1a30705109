/*
 * Turns the attachments of one kind into file or picture elements and remembers the last map built
 * for each kind. SetAttachments compares the new map with the remembered one and, if they differ,
 * has AddElement make one element per entry in key order. The session and message ids are copied
 * into the elements as they are made, so they have to be set beforehand.
 */
#include "chat/messages/AddAttachmentHandler.h"

#include <algorithm>
#include <iterator>

#include "chat/items/ChatFileItem.h"
#include "chat/items/ChatImageItem.h"
#include "chat/items/MessageItemSinks.h"
#include "duilib/ContainerUI.h"

namespace {

// Compares field by field: a field added to MessageStyleItem has to be added here too, or a change
// in it alone would count as no change.
bool SameAttachmentItem(const MessageStyleItem& a, const MessageStyleItem& b) {
  return a.rangeStart == b.rangeStart && a.rangeEnd == b.rangeEnd && a.rangeTextA == b.rangeTextA &&
         a.rangeTextB == b.rangeTextB &&
         std::equal(std::begin(a.numbers), std::end(a.numbers), std::begin(b.numbers)) &&
         a.rangeValue == b.rangeValue &&
         std::equal(std::begin(a.texts), std::end(a.texts), std::begin(b.texts)) &&
         a.rangeNumber == b.rangeNumber && a.rangeStateA == b.rangeStateA &&
         a.rangeStateB == b.rangeStateB;
}

bool SameAttachments(const AttachmentMap& a, const AttachmentMap& b) {
  // The sizes are compared first because std::equal reads as many entries from b as a has. Both
  // maps are sorted by key, so entries pair up: keys 1, 2 against 1, 3 differ at the second pair.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](const auto& left, const auto& right) {
           return left.first == right.first && SameAttachmentItem(left.second, right.second);
         });
}

}  // namespace

CAddAttachmentHandler::CAddAttachmentHandler(DuiLib::CPaintManagerUI* pManager,
                                             DuiLib::IDialogBuilderCallback* callback,
                                             IAddAttachmentSink* sink)
    : m_pPaintManager(pManager), m_pBuilderCallback(callback), m_pSink(sink) {}

CAddAttachmentHandler::~CAddAttachmentHandler() = default;

int CAddAttachmentHandler::SetAttachments(int kind, const AttachmentMap& attachments,
                                          DuiLib::CContainerUI* container,
                                          CMessageItemBase* owner) {
  const auto last = m_lastLists.find(kind);
  if (last != m_lastLists.end() && SameAttachments(last->second, attachments)) return 1;
  if (!container || attachments.empty()) return 0;
  bool answer = false;
  for (const auto& entry : attachments) {
    answer = AddElement(kind, entry.second, container, owner);
    if (!answer) {
      // Nothing of a half-built set stays, and the old map stays, so the same map builds
      // again next time.
      container->RemoveAll();
      return 0;
    }
  }
  m_lastLists[kind] = attachments;
  return answer ? 1 : 0;
}

bool CAddAttachmentHandler::AddElement(int kind, const MessageStyleItem& item,
                                       DuiLib::CContainerUI* container, CMessageItemBase* owner) {
  if (!m_pPaintManager || !m_pBuilderCallback || !m_pSink || !container) return false;
  IMessageContextMenuSink* view = m_pSink->GetContextMenuSink();
  CMsgContainerElementBase* element = nullptr;
  if (kind == CMsgContainerElementBase::kKindFile) {
    // The view must offer the sink interface that fits the kind. A null view, a view without that
    // interface or an unknown kind leaves element null, and the call fails.
    if (auto* sink = dynamic_cast<IFileTransferItemSink*>(view))
      element = new CChatFileItem(m_pPaintManager, m_pBuilderCallback, sink);
  } else if (kind == CMsgContainerElementBase::kKindImage) {
    if (auto* sink = dynamic_cast<IImageAttachmentSink*>(view))
      element = new CChatImageItem(m_pPaintManager, m_pBuilderCallback, sink);
  }
  if (!element) return false;
  if (!container->Add(element)) {
    // A refused element has no owner yet, so it is deleted here; once added it belongs to the
    // container.
    delete element;
    return false;
  }
  element->SetKind(kind);
  element->SetSessionId(m_sessionId);
  element->SetMessageId(m_messageId);
  element->SetStyleItem(item);
  element->SetOwnerItem(owner);
  // Comes last, when the element already has its kind, ids, style item and owner.
  element->UpdateFromMessage();
  return true;
}
