#pragma once
// The row of a file message: a card with the file type's icon and its status badge, the
// name, the size and status line, and while a transfer runs its progress bar with pause,
// resume and cancel. It shows both directions of a transfer, what follows one (done, failed,
// paused) and files kept by an outside storage service, which open as their links. The list
// pushes new transfer states and progress into it and performs the actions it asks for.

#include <cstdint>

#include "chat/items/MediaRowFacts.h"
#include "chat/items/MessageItemSinks.h"
#include "chat/items/MessageItemWithHeaderAndAvatar.h"

class CFileStatusIcon;
namespace DuiLib {
class CProgressUI;
}

class CFileTransferItemUI : public CMessageItemWithHeaderAndAvatar, public IMediaRowFacts {
 public:
  CFileTransferItemUI(DuiLib::CPaintManagerUI* pManager, DuiLib::IDialogBuilderCallback* callback,
                      IFileTransferItemSink* sink);
  ~CFileTransferItemUI() override;
  CFileTransferItemUI(const CFileTransferItemUI&) = delete;
  CFileTransferItemUI& operator=(const CFileTransferItemUI&) = delete;

  LPCTSTR GetClass() const override { return u"FileTransferItemUI"; }
  LPVOID GetInterface(LPCTSTR name) override;
  int GetItemType() const override { return kItemFile; }

  // ---- what the builder and the list call ----
  // Fills the row from the record: the file, its size and percent, and its transfer state.
  void SetMessage(const ChatMessageInfo& record);
  // Shows a transfer state (FileTransferState) with the backend's error code.
  void UpdateTransferState(int state, int errorCode);
  void SetProgress(int percent);
  void SetFileName(const Vrel::CStringW& name);
  // Keyboard focus on the card, or on one of the transfer buttons.
  bool IsFileInfoFocused() const;
  bool IsTransferButtonFocused() const;

  // The state as stored: a finished download without its local copy reads NotDownloaded.
  FileTransferState GetTransferState() const { return m_state; }

 private:
  // The error code, percent, storage service, badge and progress figures the row holds,
  // read back through its test API.
  int GetErrorCode() const { return m_errorCode; }
  int GetPercent() const { return m_percent; }
  const Vrel::CStringW& GetStorageServiceName() const { return m_serviceName; }
  CFileStatusIcon* GetStatusIcon() const { return m_pStatusIcon; }
  int GetTransferFigure(int index) const { return index >= 0 && index < 3 ? m_figures[index] : 0; }

 public:
  int64_t GetFileSize() const { return m_size; }
  const Vrel::CStringW& GetFileName() const { return m_fileName; }
  const ChatFileInfo& GetFile() const { return m_file; }
  // The state text of the accessible name ("12.5 KB Uploading").
  const Vrel::CStringW& GetStatusText() const { return m_statusText; }
  // The figures of the last progress event besides its percent (the backend's fourth,
  // second and third), and the texts under the name shown again for the state and percent
  // the row now holds.
  void SetTransferFigures(int fourth, int second, int third);
  void RefreshProgress() { UpdateStatusTexts(); }
  // The row shows an upload it runs from its own data: the list's progress events are not
  // its own and leave it alone.
  void SetOwnUpload(bool on) { m_ownUpload = on; }
  bool IsOwnUpload() const { return m_ownUpload; }

  // ---- the item's operations ----
  DuiLib::CDuiString GetText() const override;
  // The message's menu (source: what opened it) and its number of entries.
  void RunContentCommand(int source) override;
  int QueryContentCommand(int source) override;
  bool IsSendFailedMessage() const override;
  // The file can be opened from the chat's file store, or opens as a link.
  bool CanOpenContent() const override;
  bool IsFocusInside() const override;
  void SetThreadKeyboardEnabled(bool enabled) override;
  void ResendMessage() override;
  void GetContentSize(std::pair<int, int>& size) const override;
  // The badge's ring turns only while the row is in its list's view.
  void OnActiveChanged(bool active) override;

  // ---- IMediaRowFacts ----
  std::u16string GetMediaKind() const override { return u"file"; }
  std::u16string GetMediaName() const override;
  std::u16string GetMediaStateName() const override;
  std::u16string GetMediaShownText() const override;
  int GetMediaTransferState() const override { return static_cast<int>(m_state); }
  int GetMediaProgress() const override { return m_percent; }

  // ---- the list element's ----
  void DoInit() override;
  void DoEvent(DuiLib::TEventUI& event) override;
  void HoverItem(bool hovered) override;
  DuiLib::CDuiString GetAccDisplayName() const override;

 private:
  friend class FileTransferItemTestApi;

  void BindCardControls();
  // The status texts of the state, the error line, the failed row, then the layout.
  void UpdateStatusTexts();
  // The size label's text and colour for the state (not hovered).
  void ApplyTipsText();
  void ApplyTipsText(const Vrel::CStringW& text, DWORD color, bool autoWidth);
  Vrel::CStringW ExternalFileTipsText() const;
  // While transferring the size label shows only on a card of 220 px or more.
  void UpdateTipsVisibility();
  void RestoreFocus();
  // The card's click, Space or Return.
  void RunPrimaryAction();
  void RequestAction(FileTransferAction action);
  // Shows the badge's state, parking a turning ring while the row is out of view.
  void ShowBadgeState(int state, bool hovered);
  // Sets the size label's tooltip to its text when the text is cut.
  void UpdateTipsToolTip();
  bool IsTransferAllowed() const;

  bool OnCardNotify(void* param);
  bool OnCardSize(void* param);
  bool OnTipsSize(void* param);
  bool OnButtonNotify(void* param);

  IFileTransferItemSink* m_pSink;  // not owned
  DuiLib::CContainerUI* m_pWinMsgBody = nullptr;
  DuiLib::CContainerUI* m_pWinFileTransferInfo = nullptr;
  DuiLib::CControlUI* m_pWinFileIcon = nullptr;
  DuiLib::CLabelUI* m_pLbFileTransferName = nullptr;
  DuiLib::CLabelUI* m_pLbFileTransferInfo = nullptr;
  DuiLib::CLabelUI* m_pLbTips = nullptr;
  DuiLib::CProgressUI* m_pProgress = nullptr;
  CFileStatusIcon* m_pStatusIcon = nullptr;  // owned by the card
  DuiLib::CControlUI* m_pWinFileButtons = nullptr;
  DuiLib::CButtonUI* m_pBtnResumeFile = nullptr;
  DuiLib::CButtonUI* m_pBtnPauseFile = nullptr;
  DuiLib::CButtonUI* m_pBtnCancelFile = nullptr;

  Vrel::CStringW m_fileName;
  FileTransferState m_state = FileTransferState::NotDownloaded;
  int m_errorCode = 0;
  int m_percent = 0;
  int64_t m_size = 0;
  bool m_hasLocalCopy = false;
  ChatFileInfo m_file;
  Vrel::CStringW m_serviceName;
  bool m_openWhenDone = false;
  mutable Vrel::CStringW m_accText;  // the last accessible text, as GetText built it
  Vrel::CStringW m_statusText;
  FileTransferAction m_lastAction = FileTransferAction::None;
  bool m_resumeFocused = false;
  bool m_pauseFocused = false;
  bool m_cancelFocused = false;
  bool m_cardHovered = false;
  int m_parkedBadgeState = -1;  // the turning state the badge shows again in view; -1 none
  bool m_cardBound = false;
  int m_figures[3] = {0, 0, 0};
  bool m_ownUpload = false;
};
