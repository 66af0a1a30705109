#include "chat/info/ChatMsgInfoSharedImageItem.h"

#include <algorithm>

#include "chat/info/ISharePanel.h"
#include "host/IWebFile.h"
#include "module/SinkRecords.h"

namespace {
constexpr int kSharedImageTransferDone = 10;
}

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
  return !transferId.IsEmpty() && m_transferId.CompareNoCase(transferId) == 0;
}

void CChatMsgInfoSharedImageItem::SetFileData(IWebFile* file) {
  if (!file) return;
  m_fileName = file->GetFileName() ? file->GetFileName() : u"";
  const WCHAR* path = file->GetLocalPath();
  if (file->IsOnDisk() && path && *path) SetPhoto(Vrel::CStringW(path));
}

void CChatMsgInfoSharedImageItem::OnTransferProgress(int failed, const tagFileEventInfo* event) {
  if (!event) return;
  if (m_transferId.IsEmpty() && m_fileId.CompareNoCase(event->s2) == 0) m_transferId = event->s1;
  if (failed) {
    if (m_sink && m_sink->CancelDownload(m_transferId, m_fileId)) m_transferId.Empty();
    m_downloadFailed = true;
    return;
  }
  m_downloadFailed = false;
  m_progress = std::clamp(event->p, 0, 100);
  if (m_progress == 100 && event->kind == kSharedImageTransferDone &&
      m_transferId.CompareNoCase(event->s1) == 0)
    m_transferId.Empty();
}
