// The panel's report of a text-with-files row's attachments, for a reader that sees the panel
// only through its controls.
#include "chat/items/ChatFileItem.h"
#include "chat/items/ChatImageItem.h"
#include "chat/items/TextAndFileMsgItemUI.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "controls/D2DImageUI.h"

// Copies values out of the row's picture and file elements into plain facts, so the result holds
// no pointers to controls. An id with no row, or a row of another type, gives an empty list.
std::vector<IMessagePanelFacts::AttachmentFact> CChatMsgPanel::GetAttachmentFacts(
    const std::u16string& messageId) const {
  std::vector<AttachmentFact> facts;
  auto* row = dynamic_cast<CTextAndFileMsgItemUI*>(GetMessageRow(messageId));
  if (!row) return facts;
  for (CChatImageItem* picture : row->GetImageElements()) {
    AttachmentFact fact;
    fact.picture = true;
    fact.width = picture->GetFixedWidth();
    fact.height = picture->GetFixedHeight();
    CD2DImageUI* control = picture->GetPictureControl();
    fact.corner = control ? control->GetCornerMode() : 0;
    fact.name = picture->GetStyleItem().rangeTextB;
    facts.push_back(std::move(fact));
  }
  // Files come after all pictures: with two pictures and one file, the file's fact is at index 2.
  for (CChatFileItem* file : row->GetFileElements()) {
    AttachmentFact fact;
    const DuiLib::CControlUI* name = file->FindSubControl(u"lb_filetransfername");
    const DuiLib::CControlUI* size = file->FindSubControl(u"lb_tips");
    // The label's text wins even when empty; the style item's text serves only when the label is
    // not found.
    fact.name = name ? std::u16string(name->GetText().GetData())
                     : std::u16string(file->GetStyleItem().rangeTextB);
    if (size) fact.sizeLine = size->GetText().GetData();
    fact.state = file->GetTransferState();
    fact.width = file->GetFixedWidth();
    fact.height = file->GetFixedHeight();
    facts.push_back(std::move(fact));
  }
  return facts;
}
