#include "emoji/EmojiItem.h"

#include "chat/ChatUIManager.h"
#include "emoji/EmojiHelper.h"
#include "module/ModuleEntry.h"
#include "skarn/TKPictureMgr.h"

namespace {

// The picture manager's frame arguments for an emoji picture: a plain picture with
// five-pixel corners, as every emoji view draws it.
constexpr int kEmojiPictureKind = 1;
constexpr int kEmojiPictureCorner = 5;

}  // namespace

CEmojiItem::~CEmojiItem() {
  if (m_picture) m_picture->Release();
}

Skarn::ITKUIPicEx* CEmojiItem::LoadPicture() {
  Skarn::ITKUIPicEx* picture = Skarn::_TKUIImgMgr.GetPic(
      GetResourceInstance(), m_imageName, kEmojiPictureKind, kEmojiPictureCorner,
      kEmojiPictureCorner, kEmojiPictureCorner, kEmojiPictureCorner);
  // A second load replaces the first; the first would otherwise never be given back.
  if (m_picture) m_picture->Release();
  m_picture = picture;
  return m_picture;
}

Skarn::ITKUIPicEx* CEmojiItem::LoadPictureFromFile() {
  Skarn::ITKUIPicEx* picture = Skarn::_TKUIImgMgr.GetPicFromFile(
      m_imageName.GetString(), kEmojiPictureKind, kEmojiPictureCorner, kEmojiPictureCorner,
      kEmojiPictureCorner, kEmojiPictureCorner);
  if (m_picture) m_picture->Release();
  m_picture = picture;
  return m_picture;
}

Vrel::CStringW CEmojiItem::GetImagePath() {
  if (m_type != kTypeCatalogue) return m_imagePath;
  CChatUIManager* chat = GetChatUIManager();
  CEmojiHelper* helper = chat ? chat->GetEmojiHelper() : nullptr;
  Vrel::CStringW path = helper ? helper->GetResourceFolder() : Vrel::CStringW();
  path += u"Emojis\\";
  path += m_code;
  path += u".svg";
  return path;
}

void CEmojiItem::SetText(const Vrel::CStringW& text) {
  if (!text.IsEmpty()) m_text = text;
}
