/*
 * Answers what the attachment tiles ask by passing each question on: size and path lookups to the
 * messenger and file content managers, icons to the file type tables, the picture preview to the
 * window container. It keeps no state of its own. The lookups treat a missing link anywhere in the
 * chain as an ordinary case and answer 0 or an empty text.
 */
#include "chat/input/InputFileHelper.h"

#include <string>

#include "chat/input/InputItemBase.h"
#include "chat/services/AttachmentRanges.h"
#include "chat/services/FileTypeIcons.h"
#include "host/IFileContentMgr.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerMessageFile.h"
#include "host/IMessengerSession.h"
#include "host/IWebFile.h"
#include "host/MessengerRecords.h"
#include "module/ModuleAccessors.h"
#include "module/YLWndContainer.h"

// Goes from session to message to file and returns the first size that is not 0; a result of 0
// means the size is not known. GetSessionById is not asked for an item without a session or
// message id.
UINT CInputFileHelper::QueryMessageFile(CInputItemBase* item) {
  if (!item || item->GetSessionId().IsEmpty() || item->GetMessageId().IsEmpty()) return 0;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger) return 0;
  ns_kavo_messager::IMessengerSession* session =
      messenger->GetSessionByIdAlt(item->GetSessionId().GetString());
  ns_kavo_messager::IMessengerMessage* message =
      session ? session->GetMessageById(item->GetMessageId().GetString()) : nullptr;
  if (!message) return 0;
  if (ns_kavo_messager::IMessengerMessageFile* file = message->GetFile(item->GetFileIndex(), 0)) {
    ns_kavo_messager::ChatFileInfo description;
    file->GetDescription(description);
    if (description.fileValue != 0) return description.fileValue;
  }
  // A file this device never fetched has no file record of its own: the size the message's
  // attachment range records for it stands in.
  ns_kavo_messager::StyleRangeMap ranges;
  message->GetStyleRanges(ranges);
  // An item without a file id must match no range, not even one whose text is empty too, so the
  // loop checks the id before it compares.
  const std::u16string fileId(item->GetFileId().GetString());
  for (const auto& [mask, list] : ranges) {
    if (!IsAttachmentMask(mask)) continue;
    for (const ns_kavo_messager::StyleRange& range : list)
      if (!fileId.empty() && range.rangeTextA == fileId) return range.numbers[2];
  }
  return 0;
}

// The result is both filled in and returned, so a caller can test it in the same expression. It is
// emptied first: on failure the caller sees an empty text, not its old one.
Vrel::CStringW& CInputFileHelper::QueryFileText(Vrel::CStringW& text, CInputItemBase* item) {
  text.Empty();
  if (!item || item->GetFileId().IsEmpty()) return text;
  IFileContentMgr* files = GetFileContentMgr();
  IWebFile* file = files ? files->GetFileById(item->GetFileId().GetString()) : nullptr;
  if (!file) return text;
  text = file->GetLocalPath();
  // The path has been taken into the caller's string by now; the file record is not used after its
  // release.
  files->ReleaseFile(file);
  return text;
}

void CInputFileHelper::ShowImagePreview(const Vrel::CStringW& path, POINT anchor,
                                        DuiLib::CPaintManagerUI* owner, int value) {
  CYLWndContainer::GetInstance()->ShowImagePreviewWnd(path, anchor, owner, value, FALSE);
}

void CInputFileHelper::HideImagePreview() { CYLWndContainer::GetInstance()->HideImagePreviewWnd(); }

bool CInputFileHelper::IsImagePreviewVisible() {
  return CYLWndContainer::GetInstance()->IsImagePreviewWndVisible() != FALSE;
}

Vrel::CStringW& CInputFileHelper::GetFileIconImage(Vrel::CStringW& markup, const WCHAR* fileName) {
  FormatFileIconMarkup(markup, FileTypeIconImage(FileTypeIconForName(fileName)));
  return markup;
}
