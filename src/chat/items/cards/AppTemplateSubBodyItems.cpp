// The element items a section makes from its elements (text, message and field items), and
// the walks that read them: the copy text and the item an edit answer concerns.

#include "chat/items/cards/AppTemplateSubBody.h"

#include <string>
#include <vector>

#include "chat/items/AppTemplateMsgItemUI.h"
#include "chat/items/cards/AppTemplateContentItem.h"
#include "host/IMessageTemplateField.h"
#include "host/IMessageTemplateFields.h"
#include "host/IMessageTemplateMessage.h"

namespace {

constexpr RECT kElementPadding = {0, 0, 0, 4};
// The extra 4 on top is what lets UpdateContentsInset drop the column's own inset when a field
// comes first.
constexpr RECT kFieldPadding = {0, 4, 0, 4};
constexpr const WCHAR* kLineBreak = u"\r\n";

// Appends a piece of the copy text, after a line break when there is text already.
void AppendPiece(Vrel::CStringW& text, const Vrel::CStringW& piece) {
  if (!text.IsEmpty()) text += kLineBreak;
  text += piece;
}

}  // namespace

bool CAppTemplateSubBody::Attach(CAppTemplateContentItem* item, int kind, bool ids,
                                 const RECT& padding) {
  // The item is passed twice because it is both the control the column holds and the element that
  // carries kind, ids and owner.
  return AttachElement(item, item, kind, ids, true, padding);
}

// Takes over the control in every case: the column holds it on success, and it is deleted here on
// failure. Callers must therefore drop their pointer when the answer is false.
bool CAppTemplateSubBody::AttachElement(DuiLib::CControlUI* control,
                                        CAppTemplateElementBase* element, int kind, bool ids,
                                        bool card, const RECT& padding) {
  if (!m_pContents || !m_pContents->Add(control)) {
    delete control;
    return false;
  }
  // The later walks choose by this kind, so it has to match the class of the item.
  element->m_nKind = kind;
  if (ids) {
    // The ids are copied as they stand now. The card must set the section's ids before it adds
    // elements, since a later change does not reach items already made.
    element->m_strSessionId = m_strSessionId;
    element->m_strMessageId = m_strMessageId;
  }
  if (card) {
    element->m_pOwner = m_pCard;
    // Called after the kind, ids and owner are set, so an override can read them.
    element->OnAttachedToCard();
  }
  control->SetPadding(padding);
  return true;
}

void CAppTemplateSubBody::AddTextElement(const Vrel::CStringW& text, int style) {
  if (text.IsEmpty() || !m_pContents) return;
  auto* item = new CAppTemplateContentItem(m_pItemManager, m_pItemCallback);
  // A plain text line gets no ids, but Attach still gives it the card.
  if (!Attach(item, AppTemplateElement_Text, false, kElementPadding)) return;
  item->SetContent(static_cast<AppTemplateContentStyle>(style), text);
  item->SetVisible(true);
}

void CAppTemplateSubBody::AddMessageElement(ns_kavo_messager::IMessageTemplateMessage* element) {
  if (!element || !m_pContents) return;
  std::u16string id;
  element->GetId(id);
  std::u16string text;
  // The text is read here only to skip an empty message; the item is handed the element itself and
  // an empty string.
  if (!element->GetText(text) || text.empty()) return;
  auto* item = new CAppTemplateContentItem(m_pItemManager, m_pItemCallback);
  if (!Attach(item, AppTemplateElement_Message, true, kElementPadding)) return;
  item->SetElementId(Vrel::CStringW(id.c_str()));
  item->SetContent(AppTemplateContentStyle_Message, Vrel::CStringW(), element);
  item->SetVisible(true);
}

// All field items get the id of the one element they come from, so only the field key tells them
// apart in FindContentItem.
void CAppTemplateSubBody::AddFieldsElement(ns_kavo_messager::IMessageTemplateFields* element) {
  if (!element || !m_pContents) return;
  std::u16string id;
  element->GetId(id);
  std::vector<ns_kavo_messager::IMessageTemplateField*> fields;
  if (!element->GetFields(fields)) return;
  for (ns_kavo_messager::IMessageTemplateField* field : fields) {
    // A null entry is skipped and the fields after it are still added.
    if (!field) continue;
    auto* item = new CAppTemplateContentItem(m_pItemManager, m_pItemCallback);
    // A refused item ends the whole loop; the fields added before it stay in the column.
    if (!Attach(item, AppTemplateElement_Field, true, kFieldPadding)) return;
    item->SetElementId(Vrel::CStringW(id.c_str()));
    item->m_bShort = field->IsShort() != 0;
    item->SetContent(AppTemplateContentStyle_Field, Vrel::CStringW(), nullptr, field);
    item->SetVisible(true);
  }
}

CAppTemplateContentItem* CAppTemplateSubBody::FindContentItem(const Vrel::CStringW& elementId,
                                                              const Vrel::CStringW& key) const {
  CAppTemplateContentItem* found = nullptr;
  ForEachElement([&](DuiLib::CControlUI* control, CAppTemplateElementBase* element) {
    auto* item = dynamic_cast<CAppTemplateContentItem*>(control);
    // Items that cannot be edited are passed over even when their id matches, and the walk goes
    // on.
    if (!item || !item->IsEditable() || item->GetElementId() != elementId) return true;
    const bool match =
        key.IsEmpty() ? element->m_nKind == AppTemplateElement_Message
                      : element->m_nKind == AppTemplateElement_Field && item->GetFieldKey() == key;
    if (match) found = item;
    return !match;
  });
  return found;
}

Vrel::CStringW CAppTemplateSubBody::GetCopyText() const {
  Vrel::CStringW text;
  ForEachElement([&](DuiLib::CControlUI* control, CAppTemplateElementBase* element) {
    // Adds nothing for text, message and field items, which the lines below handle, so no element
    // is copied twice. Buttons and dropdowns match neither part and leave no text.
    AppendAttachmentAndFooterCopyText(text, control, element->m_nKind);
    auto* item = dynamic_cast<CAppTemplateContentItem*>(control);
    if (!item) return true;
    // A field gives two pieces, its key and then its value: "Status" and "Open" end up on two
    // lines.
    if (element->m_nKind == AppTemplateElement_Field) AppendPiece(text, item->GetFieldKey());
    if (element->m_nKind == AppTemplateElement_Text ||
        element->m_nKind == AppTemplateElement_Message ||
        element->m_nKind == AppTemplateElement_Field)
      AppendPiece(text, item->GetValueText());
    return true;
  });
  return text;
}
