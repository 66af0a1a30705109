#pragma once
// One image shared in chats as a tile of an image wall: the picture from the file's local
// copy when it is on disk, and the progress of a download of it. The hosts make it, give it
// the file's ids, fill it from the backend file and pass it the file's transfer events. Its
// action bar and menus come with the chat info panel.

#include "controls/PhotoWallElementUI.h"
#include "chat/info/SharePartTexts.h"
#include "chat/info/SharedFileTransfer.h"
#include <cstdint>

#include "vadorar/StringT.h"

class CListUIEx;
class ISharePanel;
class IWebFile;
struct tagFileEventInfo;
namespace DuiLib {
class CPaintManagerUI;
class IDialogBuilderCallback;
}  // namespace DuiLib

class CChatMsgInfoSharedImageItem : public CPhotoWallElementUI {
 public:
  // The sink is the host's face for the tile's requests; it may be null.
  CChatMsgInfoSharedImageItem(DuiLib::CPaintManagerUI* manager,
                              DuiLib::IDialogBuilderCallback* callback, ISharePanel* sink);
  ~CChatMsgInfoSharedImageItem() override;
  CChatMsgInfoSharedImageItem(const CChatMsgInfoSharedImageItem&) = delete;
  CChatMsgInfoSharedImageItem& operator=(const CChatMsgInfoSharedImageItem&) = delete;

  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;

  void SetSessionId(const Vrel::CStringW& sessionId) { m_sessionId = sessionId; }
  const Vrel::CStringW& GetSessionId() const { return m_sessionId; }
  void SetFileId(const Vrel::CStringW& fileId) { m_fileId = fileId; }
  const Vrel::CStringW& GetFileId() const { return m_fileId; }
  const Vrel::CStringW& GetTransferId() const { return m_transfer.transferId; }
  // True when the tile follows that transfer (no case).
  bool HasTransfer(const Vrel::CStringW& transferId) const;

  // The name and, when the file is on disk, its local copy as the picture. Nothing for no
  // file.
  void SetFileData(IWebFile* file);
  // As the file row's: a failed event asks the host to cancel the transfer and shows the
  // failure; otherwise the percent, capped at 100, is kept.
  void OnTransferProgress(int failed, const tagFileEventInfo* event);

  const Vrel::CStringW& GetFileName() const { return m_fileName; }
  // When the file was shared into the tile's session (ms since 1970), as the last fill read
  // it; -1 until filled.
  int64_t GetShareTime() const { return m_shareTime; }
  CSharePartTexts& ShareTexts() { return m_shareTexts; }
  const CSharePartTexts& ShareTexts() const { return m_shareTexts; }
  // The list the tile's wall lies in, which scrolls it.
  void SetOwnerList(CListUIEx* list) { m_pOwnerList = list; }
  CListUIEx* GetOwnerList() const { return m_pOwnerList; }
  int GetProgress() const { return m_transfer.progress; }
  bool IsDownloadFailed() const { return m_transfer.failed; }

 private:
  ISharePanel* m_sink = nullptr;
  Vrel::CStringW m_sessionId;
  Vrel::CStringW m_fileId;
  SharedFileTransfer m_transfer;
  Vrel::CStringW m_fileName;
  int64_t m_shareTime = -1;
  CSharePartTexts m_shareTexts;
  CListUIEx* m_pOwnerList = nullptr;
};
