// The image viewer's loading: the current item read from the backend message or file, its
// download started when the file is not on disk yet, and what the viewer shows of it.

#include "chat/ResourceIds.h"
#include "chat/input/ChatFileNames.h"
#include "chat/services/ChatFileRecords.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/ChatTimeHelpers.h"
#include "chat/services/MessengerFileHelpers.h"
#include "controls/D2DImageUI.h"
#include "controls/ImageViewerUI.h"
#include "controls/ResourceIds.h"
#include "controls/UIHelpers.h"
#include "host/IFileContentMgr.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IWebFile.h"
#include "module/ClientConfig.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "skarn/Skarn.h"
#include "vadorar/Guid.h"
#include "win32/Win32.h"

namespace {

// These two are compared with GetTransferState. A file in a different state counts as neither
// loading nor failed.
constexpr int kTransferDownloading = 10;
constexpr int kTransferFailed = 11;
constexpr DWORD kInfoTextColor = 0x8F040413;
constexpr int kDocumentsFolder = CSIDL_PERSONAL;

// Ids are compared without regard to case. While the own id is empty nothing counts as mine, so an
// empty sender id is not taken for the user's own.
bool IsMe(CChatSessionService& service, const Vrel::CStringW& id) {
  const Vrel::CStringW me = service.GetMyJid();
  return !me.IsEmpty() && id.CompareNoCase(me) == 0;
}

void FillSender(CChatSessionService& service, const Vrel::CStringW& id, Vrel::CStringW& avatar,
                Vrel::CStringW& name) {
  service.GetAvatarPathByJid(id.GetString(), avatar);
  name = service.GetBuddyDisplayNameByJid(id.GetString());
}

}  // namespace

// The user's id names a folder and the file's name comes from whoever shared it: neither may
// lead anywhere but into the new folder.
bool CImageViewerUI::StartPreviewDownload(const Vrel::CStringW& fileId,
                                          const Vrel::CStringW& fileName, BOOL failed,
                                          const Vrel::CStringW& myJid) {
  // This check comes before the id is put into a path. A refusal returns false, which
  // ReadFileImage turns into "not loading".
  if (!IsSafeConfigFolderName(myJid)) {
    Log(u"no safe folder for the signed-in user; the preview is not downloaded");
    return false;
  }
  WCHAR documents[MAX_PATH] = {};
  // The last argument asks the shell to create the documents folder if it is missing.
  // CreateDirectoryW below makes one level at a time and needs the level above it.
  if (!::SHGetSpecialFolderPathW(nullptr, documents, kDocumentsFolder, TRUE)) return false;
  Vrel::CStringW userFolder;
  userFolder.Format(u"%s\\%s", documents, myJid.GetString());
  Vrel::CStringW previews;
  previews.Format(u"%s\\%s\\Preview_images", documents, myJid.GetString());
  Vrel::CStringW folder;
  // Each download gets a folder with a fresh GUID, so two files of the same name do not overwrite
  // each other. The levels are documents, user id, Preview_images, GUID, and they are created in
  // that order.
  folder.Format(u"%s\\%s", previews.GetString(), Vrel::VrelGUID::GetStr().GetString());
  ::CreateDirectoryW(userFolder.GetString(), nullptr);
  ::CreateDirectoryW(previews.GetString(), nullptr);
  // The results for the two upper folders are ignored, since the call also fails when they already
  // exist. This folder must be new, so a failure here ends the attempt.
  if (!::CreateDirectoryW(folder.GetString(), nullptr)) {
    Log(u"the preview folder was not created");
    return false;
  }
  IFileContentMgr* store = GetFileContentMgr();
  if (!store) return false;
  const Vrel::CStringW path = folder + u"\\" + SafeFileLeaf(fileName, u"image");
  // The target path is not kept here. ReadFileImage asks the file object for its local path
  // afterwards.
  return store->DownloadFile(fileId.GetString(), path.GetString(), u"", failed);
}

// Fills image from the message and writes the message's type back into item. The path and the
// restricted flag travel in image, and LoadCurrentImage copies them into the stored item. On
// false, image keeps the values it started with, apart from what was set before the return.
bool CImageViewerUI::ReadMessageImage(tagViewerImageItem& item, LoadedImage& image) {
  CChatSessionService* service = GetChatSessionService();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerSession* session =
      service && messenger ? messenger->GetSessionById(item.sessionId.GetString()) : nullptr;
  ns_kavo_messager::IMessengerMessage* message =
      session ? session->GetMessageById(item.id.GetString()) : nullptr;
  // The lookups above pass a null along, so this one test covers a missing service, messenger,
  // session or message. Below it all four pointers can be used without another check.
  if (!message) {
    Log(u"the message of the image is not there");
    return false;
  }

  image.restricted = message->IsRestricted() ? TRUE : FALSE;
  ChatMessageInfo record;
  service->FillMessageRecord(record, message);
  image.type = message->GetMessageType();
  item.type = image.type;

  image.senderId = record.senderJid;
  FillSender(*service, image.senderId, image.avatarPath, image.senderName);
  const bool mine = IsMe(*service, image.senderId);

  if (image.type == ChatKind_Gif) {
    ns_kavo_messager::GiphyInfoRecord gif;
    const WCHAR* gifId = record.gifId.GetString();
    if (messenger->GetGiphyInfo(gifId, gif)) {
      // Variant 1 is preferred. Variant 0 is accepted as a substitute for the user's own GIF
      // alone; for another sender the path stays empty until variant 1 is ready.
      if (messenger->IsGiphyFileReady(gifId, 1)) image.localPath = gif.variantPaths[1];
      else if (mine && messenger->IsGiphyFileReady(gifId, 0)) image.localPath = gif.variantPaths[0];
    }
    // The name comes from the path chosen just above, so this line has to follow the choice.
    image.fileName = LastPathComponent(image.localPath);
  } else {
    ScopedFileObject file(item.sessionId.GetString(), item.id.GetString(), item.fileIndex);
    // The file object may be missing even though the message exists. The name and the transfer
    // state then keep their defaults, and the disk check below still runs.
    if (file) {
      image.fileName = file.Get()->GetFileName();
      image.failed = file.Get()->GetTransferState() == kTransferFailed ? TRUE : FALSE;
      image.loading = file.Get()->GetTransferState() == kTransferDownloading ? TRUE : FALSE;
    }
    // A download is requested when the file is not on disk and no transfer is running, so showing
    // the same image again does not start a second one. If the request is refused, loading stays
    // FALSE.
    if (!message->IsFileOnDisk(item.fileIndex) && !image.loading) {
      const std::u16string reference = message->GetFileReference(item.fileIndex, item.fileIndex, 0);
      image.loading =
          session->DownloadMessageFile(reference.c_str(), item.id.GetString()) ? TRUE : FALSE;
    }
    // Type 17 takes its path from the file object, the other types from the message record, where
    // the image path goes before the file path.
    if (image.type == 17) {
      if (file) image.localPath = file.Get()->GetLocalPath();
    } else {
      image.localPath = record.imagePath.IsEmpty() ? record.filePath : record.imagePath;
    }
  }

  image.ownerName =
      mine ? module_res::Text(controls_res::kStringImageViewerOwnImage) : image.senderName;
  // The record already holds the message time in whole seconds.
  image.time = record.sendTime;
  return true;
}

// The counterpart of ReadMessageImage for an item that is a file without a message. It fills the
// same LoadedImage, so LoadCurrentImage can treat both alike from there on.
bool CImageViewerUI::ReadFileImage(tagViewerImageItem& item, LoadedImage& image) {
  ScopedFileObject file(item.id.GetString());
  if (!file) {
    Log(u"the file of the image is not there");
    return false;
  }
  IWebFile* web = file.Get();
  // File types and item types are numbered differently: file type 4 becomes item type 5, and 5
  // becomes 6. A file type not listed leaves the item's type as it was. The result goes into
  // item.type, the one that ShowPicture and the share button go by.
  switch (web->GetFileType()) {
    case 1: item.type = 1; break;
    case 4: item.type = 5; break;
    case 5: item.type = 6; break;
    default: break;
  }
  CChatSessionService* service = GetChatSessionService();
  if (!service) return false;
  image.senderId = web->GetOwnerJid();
  FillSender(*service, image.senderId, image.avatarPath, image.senderName);
  image.fileName = web->GetFileName();
  image.failed = web->GetTransferState() == kTransferFailed ? TRUE : FALSE;
  image.loading = web->GetTransferState() == kTransferDownloading ? TRUE : FALSE;
  // The name and the failed flag are arguments of the download, so they must be read before this
  // point.
  if (!web->IsOnDisk() && !image.loading)
    image.loading = StartPreviewDownload(item.id, image.fileName, image.failed, service->GetMyJid())
                        ? TRUE
                        : FALSE;
  image.ownerName = IsMe(*service, image.senderId)
                        ? module_res::Text(controls_res::kStringImageViewerOwnImage)
                        : image.senderName;
  // The division brings the time to whole seconds, the unit ReadMessageImage uses too: 5999
  // becomes 5.
  image.time = web->GetTime() / 1000;
  image.localPath = web->GetLocalPath();
  return true;
}

// The one path by which an image comes on screen, also used by Navigate. It reads the item, stores
// what was learned, then updates the controls. An item that is not found still runs through all of
// it, so that nothing of the previous image stays in view.
void CImageViewerUI::LoadCurrentImage() {
  if (!HasCurrentItem()) return;
  // The readers work on a copy, which is written back once it is complete. UpdateStarButton and
  // the menu read m_images, so the write must come before the controls are updated.
  tagViewerImageItem item = m_images[static_cast<size_t>(m_nCurrent)];
  LoadedImage image;
  const bool found = item.messageItem ? ReadMessageImage(item, image) : ReadFileImage(item, image);
  item.localPath = image.localPath;
  item.restricted = image.restricted != FALSE;
  m_images[static_cast<size_t>(m_nCurrent)] = item;

  UpdateStepButtons();
  ShowLoadState(image);
  ShowTexts(image, found);
  // While the file is loading or has failed there is nothing to decode, and ShowLoadState has
  // hidden the image control. An item that was not found releases the old picture instead.
  if (m_pImage && !image.loading && !image.failed) {
    if (found) ShowPicture(item);
    else m_pImage->ReleaseImage();
  }
  SetControlVisible(m_pBtnShare, !item.restricted && item.type != ChatKind_Gif);
  // Opening in a window is offered while the viewer sits inside another window.
  SetControlVisible(m_pBtnDockOut, !IsInWindow());
  UpdateStarButton();
  SetAccessibilityTexts();
  // The focus moves last, when the avatar already carries the accessibility texts of the new
  // image.
  if (m_pAvatar) m_pAvatar->SetFocus();
}

// Works on all six controls or on none: if one is missing, the previous state stays.
void CImageViewerUI::ShowLoadState(const LoadedImage& image) {
  if (!m_pWinLoading || !m_pGifWaiting || !m_pImage || !m_pWinWaitingMask || !m_pWinLoadFail ||
      !m_pBtnDownload)
    return;
  const bool busy = image.loading != FALSE;
  const bool failed = image.failed != FALSE;
  m_pWinLoading->SetVisible(busy);
  m_pWinLoadFail->SetVisible(failed);
  // With neither flag set, the image and the download button are visible. Either flag hides both
  // and brings up the mask.
  m_pBtnDownload->SetVisible(!busy && !failed);
  m_pImage->SetVisible(!busy && !failed);
  m_pWinWaitingMask->SetVisible(busy || failed);
  if (busy) m_pGifWaiting->Play();
  else m_pGifWaiting->Stop();
}

void CImageViewerUI::ShowTexts(const LoadedImage& image, bool found) {
  if (m_pAvatar) {
    m_pAvatar->SetUserName(image.senderName.GetString());
    // The colour is derived from the sender's id, so two senders with the same display name can
    // still differ.
    m_pAvatar->SetAvatarBkColor(Skarn::GetAvatarBkColor(image.senderId.GetString()));
    m_pAvatar->SetAvatarImage(image.avatarPath.GetString());
  }
  SetControlText(m_pImageName, image.fileName.GetString());
  if (!m_pOwnerName || !m_pTimestamp) return;
  m_pOwnerName->SetText(image.ownerName.GetString());
  Vrel::CStringW stamp;
  // An image the backend does not have has no time either.
  if (found) {
    FormatMessageTimestamp(image.time, stamp);
    // The time follows the owner's name on screen, hence the comma in front. For an item that was
    // not found the stamp stays empty and clears the time of the previous image.
    stamp = u"," + stamp;
  }
  m_pTimestamp->SetText(stamp.GetString());
  m_pOwnerName->SetTextColor(kInfoTextColor);
  m_pTimestamp->SetTextColor(kInfoTextColor);
}

// Uses m_pImage without a check, so the caller must have made sure of it, as LoadCurrentImage
// does.
void CImageViewerUI::ShowPicture(const tagViewerImageItem& item) {
  m_pImage->SetVisible(true);
  // Animated types load whole; a file of a message only when the policy lets it.
  const bool animated = item.type == ChatKind_PictureC || item.type == ChatKind_Gif ||
                        (item.type == 17 && IsFileRestrictedWithSecondTest(item.localPath));
  // The scaled load serves two cases: a still image, and an animated one whose full load failed.
  if (!animated || !m_pImage->LoadFromFile(item.localPath))
    m_pImage->LoadScaledFromFile(item.localPath);
  if (m_pSlider) {
    // Zero lies below the fitted width of a real image, so UpdateMagnifyRange raises the value to
    // that width. This is how a new image starts fitted, whatever the magnification of the last
    // one.
    m_pSlider->SetMinValue(0);
    SetSliderValue(0);
  }
  m_fAnchorX = 0.0f;
  m_fAnchorY = 0.0f;
  // A cursor position remembered on the previous image must not steer the placement of this one.
  m_ptAnchor = {kNoAnchor, kNoAnchor};
  // Comes last, because it reads the natural size of the picture just loaded.
  UpdateMagnifyRange();
}
