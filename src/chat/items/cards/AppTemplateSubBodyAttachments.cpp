// The attachment and footer items a section makes: the header over each run of attachments,
// the tiles, the footer line, and what the copy text takes of them.

#include "chat/items/cards/AppTemplateSubBody.h"

#include "chat/items/cards/AppTemplateAttachmentItem.h"
#include "chat/items/cards/AppTemplateFooterItem.h"
#include "chat/items/cards/TemplateRecords.h"

namespace {

constexpr RECT kTilePadding = {0, 0, 0, 4};

}  // namespace

// The starting count of 1 stands for the tile the card adds next; UpdateAttachmentGroupCount later
// replaces it with the real number.
void CAppTemplateSubBody::AddAttachmentGroupHeader() {
  if (!m_pContents) return;
  auto* item = new CAppTemplateAttachmentOverallItem(m_pItemManager, m_pItemCallback);
  // A header takes neither the ids nor the card, and the same holds for the tiles.
  if (!AttachElement(item, item, AppTemplateElement_AttachmentGroup, false, false, kTilePadding))
    return;
  item->SetAttachmentCount(1);
  item->SetVisible(true);
}

void CAppTemplateSubBody::AddAttachmentElement(
    ns_kavo_messager::IMessageTemplateAttachments* element) {
  if (!element || !m_pContents) return;
  auto* item = new CAppTemplateAttachmentItem(m_pItemManager, m_pItemCallback);
  if (!AttachElement(item, item, AppTemplateElement_Attachment, false, false, kTilePadding)) return;
  item->SetAttachmentElement(element);
  item->SetVisible(true);
}

// Counts from the end back to the nearest header. For header, tile, tile, text, header, tile, the
// last header gets 1 and the first keeps its earlier count. Elements of other kinds are passed
// over without ending the count, and with no header the count is dropped.
void CAppTemplateSubBody::UpdateAttachmentGroupCount() {
  if (!m_pContents) return;
  int count = 0;
  for (int i = m_pContents->GetCount() - 1; i >= 0; --i) {
    DuiLib::CControlUI* child = m_pContents->GetItemAt(i);
    auto* element = dynamic_cast<CAppTemplateElementBase*>(child);
    if (!element) continue;
    if (element->m_nKind == AppTemplateElement_Attachment) {
      ++count;
    } else if (element->m_nKind == AppTemplateElement_AttachmentGroup) {
      // The unchecked cast relies on AddAttachmentGroupHeader being the one place that gives an
      // item this kind. Giving the kind to another class would break it.
      static_cast<CAppTemplateAttachmentOverallItem*>(child)->SetAttachmentCount(count);
      return;
    }
  }
}

void CAppTemplateSubBody::AddFooter(const TemplateFooterInfo& footer) {
  if (!footer.hasFooter || !m_pContents) return;
  auto* item = new CAppTemplateFooterItem(m_pItemManager, m_pItemCallback);
  // The footer gets the card as its owner but no ids.
  if (!AttachElement(item, item, AppTemplateElement_Footer, false, true, kTilePadding)) return;
  item->SetFooter(footer);
  item->SetVisible(true);
}

void CAppTemplateSubBody::AppendAttachmentAndFooterCopyText(Vrel::CStringW& text,
                                                            DuiLib::CControlUI* control, int kind) {
  // The break depends on the text gathered so far, not on the piece. A tile with name "a.txt", no
  // description and size "2 KB" therefore gives "a.txt", an empty line and "2 KB".
  auto append = [&text](const Vrel::CStringW& piece) {
    if (!text.IsEmpty()) text += u"\r\n";
    text += piece;
  };
  // The kind selects the branch and the cast confirms the class, so a mismatch adds nothing.
  if (kind == AppTemplateElement_AttachmentGroup) {
    if (auto* header = dynamic_cast<CAppTemplateAttachmentOverallItem*>(control))
      append(header->GetHeaderText());
  } else if (kind == AppTemplateElement_Attachment) {
    if (auto* tile = dynamic_cast<CAppTemplateAttachmentItem*>(control)) {
      append(tile->GetFileName());
      append(tile->GetDescription());
      append(tile->GetSizeText());
    }
  } else if (kind == AppTemplateElement_Footer) {
    if (auto* footer = dynamic_cast<CAppTemplateFooterItem*>(control))
      append(footer->GetFooterText());
  }
}
