// What the text-with-files row asks of its picture and file elements: their natural sizes,
// the cells and cards its layout gives them, the states its message's send state gives, and
// the pictures' visibility hooks.
#include <algorithm>

#include "chat/items/ChatFileItem.h"
#include "chat/items/ChatImageItem.h"
#include "chat/items/TextAndFileMsgItemUI.h"
#include "controls/D2DImageUI.h"

SIZE CTextAndFileMsgItemUI::PictureNaturalSize(CChatImageItem* picture) {
  SIZE size{0, 0};
  picture->GetPictureSize(size);
  // A loaded picture's own size, else the message's, believed only up to the limit.
  return {attachment_layout::PictureSideFromMessage(static_cast<uint32_t>(std::max<LONG>(size.cx, 0))),
          attachment_layout::PictureSideFromMessage(static_cast<uint32_t>(std::max<LONG>(size.cy, 0)))};
}

void CTextAndFileMsgItemUI::ApplyPictureCell(CChatImageItem* picture,
                                             const attachment_layout::PictureCell& cell) {
  picture->SetDisplayWidth(static_cast<float>(cell.width));
  picture->SetDisplayHeight(cell.height);
  picture->SetCornerMode(cell.corner);
  // The container flows the element at the size it shows.
  picture->SetFixedWidth(picture->GetDisplayWidth());
  picture->SetFixedHeight(cell.height);
}

void CTextAndFileMsgItemUI::ApplyPictureCorner(CChatImageItem* picture, int corner) {
  picture->SetCornerMode(corner);
}

bool CTextAndFileMsgItemUI::ReapplyPictureSize(CChatImageItem* picture) {
  const int width = picture->GetFixedWidth();
  const int height = picture->GetFixedHeight();
  SIZE applied{0, 0};
  picture->ApplyDisplaySize(applied);
  return picture->GetFixedWidth() != width || picture->GetFixedHeight() != height;
}

void CTextAndFileMsgItemUI::MarkPictureNotSent(CChatImageItem* picture) {
  picture->SetImageState(CChatImageItem::kStateFailed);
  picture->UpdateImageLook();
}

void CTextAndFileMsgItemUI::ApplyFileCardWidth(CChatFileItem* file, int width) {
  if (file->GetCardWidth() == width && file->GetFixedWidth() == width &&
      file->GetFixedHeight() > 0)
    return;
  file->SetCardWidth(width);
  file->SetFixedWidth(width);
  // The card's height follows its name's lines at this width.
  file->ApplyCardLayout();
}

bool CTextAndFileMsgItemUI::ReapplyFileCard(CChatFileItem* file) {
  const int width = file->GetFixedWidth();
  const int height = file->GetFixedHeight();
  file->ApplyCardLayout();
  return file->GetFixedWidth() != width || file->GetFixedHeight() != height;
}

void CTextAndFileMsgItemUI::ShowFileState(CChatFileItem* file, int state) {
  file->SetTransferState(state, 0);
}

void CTextAndFileMsgItemUI::OnActiveChanged(bool active) {
  CTextMsgItemUI::OnActiveChanged(active);
  for (CChatImageItem* picture : GetImageElements()) picture->OnActiveChanged(active);
}

void CTextAndFileMsgItemUI::PlayImageAnimations(bool play) {
  for (CChatImageItem* picture : GetImageElements()) {
    CD2DImageUI* control = picture->GetPictureControl();
    if (!control || !control->IsAnimated()) continue;
    if (play) control->StartAnimation();
    else control->StopAnimation();
  }
}

void CTextAndFileMsgItemUI::RefreshImageAttachments() {
  if (!m_pImageContainer || !m_pImageContainer->IsVisible()) return;
  for (CChatImageItem* picture : GetImageElements())
    if (picture->IsOwnerInViewport()) picture->RequestDownload();
}

void CTextAndFileMsgItemUI::ArmPictureLoads() {
  if (!m_pImageContainer || !m_pImageContainer->IsVisible()) return;
  for (CChatImageItem* picture : GetImageElements()) {
    CD2DImageUI* control = picture->GetPictureControl();
    if (control && !control->HasImage() && picture->IsOwnerInViewport()) picture->ArmLoadTimer();
  }
}
