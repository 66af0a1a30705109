#pragma once
// One file shared in chats as a list row: its name, who shared it and when, and the progress
// of a download of it. The hosts (the all-files page, later the chat info panel and the
// search page) make it, give it the file's ids and its time range, fill it from the backend
// file and pass it the file's transfer events. Its buttons and menus come with the chat info
// panel.

#include <cstdint>
#include <vector>

#include "duilib/ListUI.h"
#include "chat/info/SharedFileTransfer.h"
#include "vadorar/StringT.h"

class ISharePanel;
class IWebFile;
struct tagFileEventInfo;
namespace DuiLib {
class CLabelUI;
class CPaintManagerUI;
class IDialogBuilderCallback;
}  // namespace DuiLib

// A run of the shown name, [start, end) in UTF-16 units, that a search matched.
struct SharedFileHighlight {
  int start = 0;
  int end = 0;
};
using SharedFileHighlights = std::vector<SharedFileHighlight>;

class CChatMsgInfoSharedFileItem : public DuiLib::CListContainerElementUI {
 public:
  static constexpr int64_t kOpenRangeEnd = INT64_MAX;

  // The sink is the host's face for the row's requests; it may be null.
  CChatMsgInfoSharedFileItem(DuiLib::CPaintManagerUI* manager,
                             DuiLib::IDialogBuilderCallback* callback, ISharePanel* sink);
  ~CChatMsgInfoSharedFileItem() override;
  CChatMsgInfoSharedFileItem(const CChatMsgInfoSharedFileItem&) = delete;
  CChatMsgInfoSharedFileItem& operator=(const CChatMsgInfoSharedFileItem&) = delete;

  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  // Name, owner and time.
  DuiLib::CDuiString GetAccText() const override;

  void SetSessionId(const Vrel::CStringW& sessionId) { m_sessionId = sessionId; }
  const Vrel::CStringW& GetSessionId() const { return m_sessionId; }
  void SetFileId(const Vrel::CStringW& fileId) { m_fileId = fileId; }
  const Vrel::CStringW& GetFileId() const { return m_fileId; }
  // The request id of the download the row follows (empty: none).
  const Vrel::CStringW& GetTransferId() const { return m_transfer.transferId; }

  // Fills the name (without right-to-left override marks), the owner and the share time
  // from the file; also refreshes the row. Nothing for no file.
  void SetFileData(IWebFile* file);
  // The name shown, as given.
  void SetFileName(const Vrel::CStringW& name);
  void SetHighlightRanges(const SharedFileHighlights& ranges);
  // The range within which the share time of the row's chat is looked for; (0, 0) is open.
  void SetTimeRange(int64_t from, int64_t to);
  // A transfer event of the file: a failed one hides the progress; otherwise the percent,
  // capped at 100, is kept. A row without a transfer takes the event's when the file is its.
  void OnTransferProgress(int failed, const tagFileEventInfo* event);

  const Vrel::CStringW& GetFileName() const { return m_fileName; }
  const Vrel::CStringW& GetOwnerName() const { return m_ownerName; }
  void SetOwnerName(const Vrel::CStringW& name);
  // The time found for the row's chat and time range (ms since 1970); -1 until filled.
  int64_t GetShareTime() const { return m_shareTime; }
  const SharedFileHighlights& GetHighlightRanges() const { return m_highlights; }
  int64_t GetTimeFrom() const { return m_timeFrom; }
  int64_t GetTimeTo() const { return m_timeTo; }
  int GetProgress() const { return m_transfer.progress; }
  bool IsDownloadFailed() const { return m_transfer.failed; }
  ISharePanel* GetSink() const { return m_sink; }

 private:
  void ShowOwnerAndTime();

  ISharePanel* m_sink = nullptr;
  DuiLib::CLabelUI* m_pName = nullptr;
  DuiLib::CLabelUI* m_pOwner = nullptr;
  DuiLib::CLabelUI* m_pTime = nullptr;
  Vrel::CStringW m_sessionId;
  Vrel::CStringW m_fileId;
  SharedFileTransfer m_transfer;
  Vrel::CStringW m_fileName;
  Vrel::CStringW m_ownerName;
  int64_t m_shareTime = -1;
  int64_t m_timeFrom = 0;
  int64_t m_timeTo = kOpenRangeEnd;
  SharedFileHighlights m_highlights;
};
