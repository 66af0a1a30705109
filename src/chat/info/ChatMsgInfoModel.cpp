#include "chat/info/ChatMsgInfoModel.h"

#include "chat/services/ChatFileRecords.h"
#include "host/IWebFile.h"

namespace {
// The file kind the backend gives notes and other documents that only look like pictures.
constexpr int kInfoModelNotListedKind = 7;
}  // namespace

void CChatMsgInfoModel::AddFile(const Vrel::CStringW& fileId, const Vrel::CStringW& sessionId) {
  m_files.emplace(fileId, sessionId);
}

void CChatMsgInfoModel::RemoveFile(const Vrel::CStringW& fileId) { EraseNoCase(m_files, fileId); }

void CChatMsgInfoModel::AddImage(const Vrel::CStringW& fileId, const Vrel::CStringW& sessionId) {
  if (IsListableAsPicture(fileId)) m_images.emplace(fileId, sessionId);
}

void CChatMsgInfoModel::RemoveImage(const Vrel::CStringW& fileId) { EraseNoCase(m_images, fileId); }

void CChatMsgInfoModel::AddWhiteboard(const Vrel::CStringW& fileId,
                                      const Vrel::CStringW& sessionId) {
  if (IsListableAsPicture(fileId)) m_whiteboards.emplace(fileId, sessionId);
}

void CChatMsgInfoModel::RemoveWhiteboard(const Vrel::CStringW& fileId) {
  EraseNoCase(m_whiteboards, fileId);
}

// A file the store does not know is listed: its row fills in once the store learns it.
bool CChatMsgInfoModel::IsListableAsPicture(const Vrel::CStringW& fileId) {
  ScopedFileObject file(fileId.GetString());
  return !file || file.Get()->GetFileType() != kInfoModelNotListedKind;
}

void CChatMsgInfoModel::EraseNoCase(FileMap& map, const Vrel::CStringW& fileId) {
  for (auto it = map.begin(); it != map.end(); ++it) {
    if (it->first.CompareNoCase(fileId) == 0) {
      map.erase(it);
      return;
    }
  }
}
