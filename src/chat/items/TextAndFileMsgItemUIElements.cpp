// What the text-with-files row asks of its picture and file elements: their natural sizes,
// the cells and cards its layout gives them, and the states its message's send state gives.
#include <algorithm>

#include "chat/items/ChatFileItem.h"
#include "chat/items/ChatImageItem.h"
#include "chat/items/TextAndFileMsgItemUI.h"

SIZE CTextAndFileMsgItemUI::PictureNaturalSize(CChatImageItem* picture) {
  const MessageStyleItem& range = picture->GetStyleItem();
  return {attachment_layout::PictureSideFromMessage(range.numbers[3]),
          attachment_layout::PictureSideFromMessage(range.numbers[4])};
}

void CTextAndFileMsgItemUI::ApplyPictureCell(CChatImageItem* picture,
                                             const attachment_layout::PictureCell& cell) {
  picture->SetFixedWidth(std::max(cell.width, attachment_layout::kLeastPictureWidth));
  picture->SetFixedHeight(cell.height);
  ApplyPictureCorner(picture, cell.corner);
}

void CTextAndFileMsgItemUI::ApplyPictureCorner(CChatImageItem*, int) {}

bool CTextAndFileMsgItemUI::ReapplyPictureSize(CChatImageItem*) { return false; }

void CTextAndFileMsgItemUI::MarkPictureNotSent(CChatImageItem*) {}

void CTextAndFileMsgItemUI::ApplyFileCardWidth(CChatFileItem* file, int width) {
  file->SetFixedWidth(width);
}

bool CTextAndFileMsgItemUI::ReapplyFileCard(CChatFileItem*) { return false; }

void CTextAndFileMsgItemUI::ShowFileState(CChatFileItem*, int) {}

void CTextAndFileMsgItemUI::OnActiveChanged(bool active) {
  CTextMsgItemUI::OnActiveChanged(active);
}

void CTextAndFileMsgItemUI::PlayImageAnimations(bool) {}

void CTextAndFileMsgItemUI::RefreshImageAttachments() {}
