/*
 * Fills an image tile from a backend file and feeds the file's transfer events into the tile's
 * transfer record. The session id and file id must be set first: the share time is looked up in
 * that session, and events are matched against that file id.
 */
#include "chat/info/ChatMsgInfoSharedImageItem.h"

#include <cstdint>

#include "chat/info/ISharePanel.h"
#include "chat/services/MessengerFileHelpers.h"
#include "host/IWebFile.h"
#include "module/SinkRecords.h"

CChatMsgInfoSharedImageItem::CChatMsgInfoSharedImageItem(DuiLib::CPaintManagerUI* manager,
                                                         DuiLib::IDialogBuilderCallback*,
                                                         ISharePanel* sink)
    : m_sink(sink) {
  if (manager) SetManager(manager, nullptr, false);
}

CChatMsgInfoSharedImageItem::~CChatMsgInfoSharedImageItem() = default;

LPCTSTR CChatMsgInfoSharedImageItem::GetClass() const { return u"ChatMsgInfoSharedImageItem"; }

LPVOID CChatMsgInfoSharedImageItem::GetInterface(LPCTSTR name) {
  if (name && DuiLib::CDuiString(name) == u"ChatMsgInfoSharedImageItem") return this;
  return CPhotoWallElementUI::GetInterface(name);
}

bool CChatMsgInfoSharedImageItem::HasTransfer(const Vrel::CStringW& transferId) const {
  // A tile that follows no transfer has an empty id, so an empty argument must not count as a
  // match.
  return !transferId.IsEmpty() && m_transfer.transferId.CompareNoCase(transferId) == 0;
}

void CChatMsgInfoSharedImageItem::SetFileData(IWebFile* file) {
  if (!file) return;
  m_fileName = file->GetFileName() ? file->GetFileName() : u"";
  m_shareTime = FindFileShareInSession(file, m_sessionId.GetString(), 0, INT64_MAX);
  const WCHAR* path = file->GetLocalPath();
  // Without a usable local copy the earlier picture stays, while name and share time are replaced
  // by each fill.
  if (file->IsOnDisk() && path && *path) SetPhoto(Vrel::CStringW(path));
}

void CChatMsgInfoSharedImageItem::OnTransferProgress(int failed, const tagFileEventInfo* event) {
  if (event) m_transfer.OnEvent(failed, *event, m_fileId, m_sink);
}
