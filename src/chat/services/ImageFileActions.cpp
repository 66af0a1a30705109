/*
 * Copies a chat picture to a path picked in the Windows save dialog, or hands it to the sticker
 * manager as a custom emoji. Saving takes a ready source path and returns error text for the
 * caller to show; the emoji side finds the picture itself, from the file object first and the
 * message second. Both test that the picture exists on disk before using its path.
 */
#include "chat/services/ImageFileActions.h"

#include <algorithm>
#include <string>
#include <vector>

#include "chat/ResourceIds.h"
#include "chat/services/ChatFileRecords.h"
#include "chat/services/FileMessageActions.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IStickerMgr.h"
#include "host/IWebFile.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "vadorar/Time.h"
#include "win32/Win32.h"

namespace {

// The dialog's filter (its pairs ended by a second zero) and the extension it adds; none
// for a kind that is no known picture type.
struct SaveImageFilter {
  std::u16string filter;
  const WCHAR* extension;
};

SaveImageFilter SaveImageFilterFor(int imageKind) {
  using namespace std::string_literals;
  // The s literals keep the embedded zeros; built from a plain pointer, the string would end at
  // the first one and the dialog would lose the pattern.
  switch (imageKind) {
    case 1: return {u"Image file (*.jpg)\0*.jpg\0\0"s, u"jpg"};
    case 5: return {u"Image file (*.png)\0*.png\0\0"s, u"png"};
    case 6:
    case 12: return {u"Image file (*.gif)\0*.gif\0\0"s, u"gif"};
    default: return {std::u16string(), nullptr};
  }
}

constexpr int kSaveImageTipKind = 2;
constexpr int kSaveImageTipMs = 3000;

// The local path of a message's picture: its file's, else the message's own.
Vrel::CStringW MessageImagePath(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId,
                                IWebFile* file) {
  if (file && file->GetLocalPath() && *file->GetLocalPath()) return file->GetLocalPath();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerSession* session =
      messenger ? messenger->GetSessionById(sessionId.GetString()) : nullptr;
  ns_kavo_messager::IMessengerMessage* message =
      session ? session->GetMessageById(messageId.GetString()) : nullptr;
  return message ? Vrel::CStringW(message->GetLocalPath()) : Vrel::CStringW();
}

}  // namespace

Vrel::CStringW SaveImageAs(int imageKind, Vrel::CStringW sourcePath, HWND owner) {
  if (!::IsWindow(owner)) return {};
  const Vrel::CStringW name =
      u"Image" + Vrel::CTime(Vrel::Time::ToTimeT(Vrel::Time::Now())).Format(u"%Y%m%d%H%M%S");
  std::vector<WCHAR> buffer(MAX_PATH, 0);
  // Copying at most MAX_PATH - 1 characters into the zero-filled buffer leaves a terminator. The
  // dialog reads the suggested name here and writes the chosen path over it.
  std::copy_n(name.View().begin(), std::min<size_t>(name.View().size(), MAX_PATH - 1),
              buffer.begin());
  // Kept in a local because the dialog structure only borrows the filter's pointer, which must
  // stay valid until the call returns.
  const SaveImageFilter filter = SaveImageFilterFor(imageKind);

  OPENFILENAMEW dialog{};
  dialog.lStructSize = OPENFILENAMEW_SIZE_32;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter.filter.empty() ? nullptr : filter.filter.c_str();
  dialog.lpstrFile = buffer.data();
  dialog.nMaxFile = MAX_PATH;
  dialog.lpstrDefExt = filter.extension;
  dialog.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT;
  if (!::GetSaveFileNameW(&dialog)) {
    // A cancel also lands here, with error code 0, so the tip appears for the too-small buffer
    // alone.
    if (::CommDlgExtendedError() == FNERR_BUFFERTOOSMALL)
      CYLWndContainer::GetInstance()->ShowTipOnMainFrame(
          module_res::Text(chat_res::kStringPathTooLong), kSaveImageTipKind, kSaveImageTipMs,
          Vrel::CString(), 0, nullptr, Vrel::CString(), false, 0, false);
    return {};
  }
  const Vrel::CStringW chosen(buffer.data());
  if (chosen.IsEmpty() || sourcePath.IsEmpty()) return {};
  // Tested after the dialog closes, since the file may disappear while the dialog is open.
  if (!IsExistingFile(sourcePath)) return module_res::Text(chat_res::kStringFileMissing);
  // FALSE lets the copy replace an existing file; OFN_OVERWRITEPROMPT has already had the user
  // agree to that.
  if (!::CopyFileW(sourcePath.GetString(), chosen.GetString(), FALSE))
    return module_res::Text(chat_res::kStringFileSaveFailed);
  return {};
}

bool AddMessageImageToStickers(const Vrel::CStringW& sessionId, const Vrel::CStringW& messageId,
                               int64_t fileIndex) {
  IStickerMgr* stickers = GetStickerMgr();
  if (!stickers) return false;
  ScopedFileObject file(sessionId.GetString(), messageId.GetString(), fileIndex);
  // A file with a key is settled here: if the manager refuses the key, the result is false and the
  // disk copy is not tried.
  if (file && file.Get()->GetEmojiKey() && *file.Get()->GetEmojiKey())
    return stickers->AddCustomEmoji(file.Get()->GetEmojiKey());
  const Vrel::CStringW path = MessageImagePath(sessionId, messageId, file.Get());
  return IsExistingFile(path) && stickers->AddCustomEmojiFile(path.GetString());
}
