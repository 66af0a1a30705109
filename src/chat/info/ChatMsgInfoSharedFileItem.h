#pragma once
// One file shared in chats as a list row: its type's icon, its name, who shared it and when,
// its size, the chats it is in, and while the row is hot or selected the buttons to download
// it, share it and open its menu (open, show in folder, copy, add to the custom emoji,
// delete or remove). It follows a download of the file with a progress bar and, when the
// download the user started ends, opens the file or shows it in its folder. The hosts (the
// all-files page, later the chat info panel and the search page) make it, give it the file's
// ids and its time range, fill it from the backend file and pass it the file's transfer
// events.

#include <cstdint>
#include <memory>
#include <vector>

#include "chat/info/SharedFileMenu.h"
#include "chat/info/SharePartTexts.h"
#include "chat/info/SharedFileTransfer.h"
#include "chat/info/items/ChatMsgInfoItemBase.h"
#include "duilib/ListUI.h"
#include "skarn/DrawMenuSink.h"
#include "vadorar/StringT.h"

class ChatMsgInfoSharedFileItemTestApi;
class ISharePanel;
class IWebFile;
struct tagFileEventInfo;
namespace DuiLib {
class CButtonUI;
class CLabelUI;
class CPaintManagerUI;
class CProgressUI;
class CRichEditUI;
class IDialogBuilderCallback;
}  // namespace DuiLib

// A run of the shown name, [start, end) in UTF-16 units, that a search matched.
struct SharedFileHighlight {
  int start = 0;
  int end = 0;
};
using SharedFileHighlights = std::vector<SharedFileHighlight>;

class CChatMsgInfoSharedFileItem : public CChatMsgInfoItemBase, public Skarn::IDrawMenuSink {
 public:
  static constexpr int64_t kOpenRangeEnd = INT64_MAX;
  // The menu's commands.
  enum Command {
    kCommandAddToEmoji = 25,
    kCommandOpen = 54,
    kCommandShowInFolder = 55,
    kCommandCopy = 57,
    kCommandDelete = 58,
    kCommandRemoveFromChat = 59,
    kCommandSeparator = 5000,
  };

  // The sink is the host's face for the row's requests; it may be null.
  CChatMsgInfoSharedFileItem(DuiLib::CPaintManagerUI* manager,
                             DuiLib::IDialogBuilderCallback* callback, ISharePanel* sink);
  ~CChatMsgInfoSharedFileItem() override;
  CChatMsgInfoSharedFileItem(const CChatMsgInfoSharedFileItem&) = delete;
  CChatMsgInfoSharedFileItem& operator=(const CChatMsgInfoSharedFileItem&) = delete;

  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  // Name, owner, time and size; then whether it can be downloaded or is downloading.
  DuiLib::CDuiString GetAccText() const override;
  // A click on the row opens the file, as its menu's first entry does.
  void DoEvent(DuiLib::TEventUI& event) override;
  void HoverItem(bool hover) override;
  bool Select(bool select = true) override;

  void SetSessionId(const Vrel::CStringW& sessionId) { m_sessionId = sessionId; }
  const Vrel::CStringW& GetSessionId() const { return m_sessionId; }
  void SetFileId(const Vrel::CStringW& fileId) { m_fileId = fileId; }
  const Vrel::CStringW& GetFileId() const { return m_fileId; }
  // The request id of the download the row follows (empty: none).
  const Vrel::CStringW& GetTransferId() const { return m_transfer.transferId; }

  // Fills every line from the file: icon, name (without right-to-left override marks),
  // owner and share time, size and chats. Nothing for no file.
  void SetFileData(IWebFile* file);
  void SetFileIcon(IWebFile* file);
  void SetOwnerAndTime(IWebFile* file);
  void SetFileInfoText(int64_t size);
  // The name shown, as given; cut with "..." when it is wider than its box.
  void SetFileName(const Vrel::CStringW& name);
  // The runs of the name a search matched get a coloured background.
  void SetHighlightRanges(const SharedFileHighlights& ranges);
  // The range within which the share time of the row's chat is looked for; (0, 0) is open.
  void SetTimeRange(int64_t from, int64_t to);
  // A transfer event of the file: a failed one shows the failure line; otherwise the
  // percent, capped at 100, shows on the bar, and a finished download the user started
  // opens the file or shows it in its folder. A row without a transfer takes the event's
  // when the file is its.
  void OnTransferProgress(int failed, const tagFileEventInfo* event);

  const Vrel::CStringW& GetFileName() const { return m_fileName; }
  const Vrel::CStringW& GetOwnerName() const { return m_ownerName; }
  void SetOwnerName(const Vrel::CStringW& name);
  // The size line and the chats line as shown.
  Vrel::CStringW GetSizeText() const;
  Vrel::CStringW GetChatsText() const;

 private:
  Vrel::CStringW GetTimeText() const;
  // The icon's picture markup.
  Vrel::CStringW GetIconImage() const;

 public:
  // The time found for the row's chat and time range (ms since 1970); -1 until filled.
  int64_t GetShareTime() const { return m_shareTime; }

 private:
  const SharedFileHighlights& GetHighlightRanges() const { return m_highlights; }

 public:
  int64_t GetTimeFrom() const { return m_timeFrom; }
  int64_t GetTimeTo() const { return m_timeTo; }

 private:
  int GetProgress() const { return m_transfer.progress; }

 public:
  bool IsDownloadFailed() const { return m_transfer.failed; }
  ISharePanel* GetSink() const { return m_sink; }
  // Which host shows the row (2: the chat info panel).
  void SetOriginCode(int code) { m_originCode = code; }

 private:
  int GetOriginCode() const { return m_originCode; }

 public:
  CSharePartTexts& ShareTexts() { return m_shareTexts; }
  const CSharePartTexts& ShareTexts() const { return m_shareTexts; }

  // ---- what the user can do with the file ----
  // The menu at the point (screen, logical): nothing without a file id or the backend file,
  // or while the menu is shown.
  void ShowMoreMenu(POINT point);
  void OnMenuCommand(int id) override;
  // Opens the file on disk, or downloads it first and opens it when the download ends.
  void OpenFile();
  void ShowInFolder();
  // Asks where to save the file and downloads it there through the host.
  void StartDownload();
  // The chats the file is shared to, sorted, each once, and whether the user owns it; false
  // without the messenger, the user, the file or its share list.
  bool GetSharedChats(std::vector<Vrel::CStringW>& chats, bool& owner) const;

 private:
  friend class ChatMsgInfoSharedFileItemTestApi;

  void BindControls();
  void SubscribeControls(bool subscribe);
  bool OnControlNotify(void* param);
  bool OnOwnerLineSized(void* param);
  // The whole name when it fits its box, else the part up to the character 15 pixels left of
  // the box's right edge and "..."; the highlights again on what shows.
  void LayoutFileName();
  void ApplyHighlights();
  void ShowOwnerAndTime();
  void ShowSharedChats();
  void UpdateActionButtons(bool shown);
  void ShowDownloading(bool shown);
  void ShowDownloadFailed(bool failed);
  // The file's local copy, when it is on disk.
  Vrel::CStringW GetDownloadedPath() const;
  void PostShellRequest(const Vrel::CStringW& path, int kind);
  void CopyToClipboard();
  void AddToCustomEmoji();
  void RemoveFromSession();

  ISharePanel* m_sink = nullptr;
  CSharedFileMenuRef m_menu;
  DuiLib::CControlUI* m_pBody = nullptr;
  DuiLib::CButtonUI* m_pIcon = nullptr;
  DuiLib::CRichEditUI* m_pName = nullptr;
  DuiLib::CControlUI* m_pOwnerLine = nullptr;
  DuiLib::CLabelUI* m_pOwner = nullptr;
  DuiLib::CLabelUI* m_pTime = nullptr;
  DuiLib::CLabelUI* m_pInfo = nullptr;
  DuiLib::CButtonUI* m_pSharedInfo = nullptr;
  DuiLib::CButtonUI* m_pDownload = nullptr;
  DuiLib::CButtonUI* m_pShare = nullptr;
  DuiLib::CButtonUI* m_pMore = nullptr;
  DuiLib::CControlUI* m_pDownloading = nullptr;
  DuiLib::CProgressUI* m_pProgress = nullptr;
  DuiLib::CButtonUI* m_pCancel = nullptr;
  DuiLib::CLabelUI* m_pFailed = nullptr;
  bool m_subscribed = false;
  bool m_layingOutName = false;

  Vrel::CStringW m_sessionId;
  Vrel::CStringW m_fileId;
  SharedFileTransfer m_transfer;
  Vrel::CStringW m_fileName;
  Vrel::CStringW m_ownerName;
  // 100 until the file's type is known; 1, 4 and 5 are pictures.
  int m_fileType = 100;
  int64_t m_shareTime = -1;
  int64_t m_timeFrom = 0;
  int64_t m_timeTo = kOpenRangeEnd;
  SharedFileHighlights m_highlights;
  // What the download the user started does when it ends.
  bool m_pendingOpen = false;
  bool m_pendingShowInFolder = false;
  // Gone with the row: the save dialog's loop may outlive it (a refresh of the list).
  std::shared_ptr<char> m_alive = std::make_shared<char>();
  int m_originCode = 0;
  CSharePartTexts m_shareTexts;
};
