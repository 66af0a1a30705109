#pragma once
// One file among the attachments of a text message: a card in its row's file container with
// the file type's icon and status badge, the name in one or two lines, the size and status
// line and, during a transfer, a progress bar with pause, resume and cancel buttons. A click
// asks the view (its sink) for the action the state calls for; the state itself changes only
// through SetTransferState, from the refresh, the row and the list helper.

#include <cstdint>

#include "chat/items/MessageItemSinks.h"
#include "chat/items/MsgContainerElementBase.h"

namespace DuiLib {
class CButtonUI;
class CLabelUI;
class CProgressUI;
}  // namespace DuiLib
namespace ns_kavo_messager {
class IMessengerMessage;
}
class CFileStatusIcon;
struct FileCardSizeSuffix;

class CChatFileItem : public CMsgContainerElementBase {
 public:
  // Display states: upload 1, 2 and 6, download 8, 9 and 13 are transfers under way or
  // paused.
  enum State {
    kNotOnDisk = 0,
    kUploadReset = 1,
    kUploading = 2,
    kOwnDone = 3,
    kFailed = 4,
    kNotSent = 5,
    kUploadPaused = 6,
    kOwnOther = 7,
    kDownloadReset = 8,
    kDownloading = 9,
    kReceivedDone = 10,
    kTransferFailed = 11,
    kDownloadPaused = 13,
  };
  // Commands handed to the sink's OnFileAction.
  enum Command { kCancel = 1, kPause = 2, kOpen = 3, kDownload = 5, kResume = 6 };

  CChatFileItem(DuiLib::CPaintManagerUI* pManager, DuiLib::IDialogBuilderCallback* callback,
                IFileTransferItemSink* sink);
  ~CChatFileItem() override;

  LPCTSTR GetClass() const override { return u"ChatFileItem"; }
  bool Activate() override;
  void DoInit() override;
  void DoEvent(DuiLib::TEventUI& event) override;
  bool CanOpenContent() const override { return CanOpenAttachmentContent(); }
  bool Select(bool select = true) override;
  void HoverItem(bool hover) override;
  DuiLib::CDuiString GetAccDisplayName() const override;

  void UpdateFromMessage() override;
  // The display state of a backend transfer state of the message.
  int MapTransferState(int backendState, ns_kavo_messager::IMessengerMessage* message) const;
  void SetTransferState(int state, int reason);
  void UpdateTransferInfo();
  // The row's layout writes the card width; this applies it and lays out the name.
  void SetCardWidth(int width) { m_cardWidth = width; }
  int GetCardWidth() const { return m_cardWidth; }
  void ApplyCardLayout();
  Vrel::CStringW GetDescription() const;

  int GetTransferState() const { return m_transferState; }
  int GetFailureReason() const { return m_failureReason; }
  // A progress event: the percent (kept within 0 to 100, its bar too) and the backend's
  // further figures; then the line under the name shown again for the state now held.
  void SetProgress(int percent);
  void SetTransferFigures(int fourth, int second, int third);
  int GetTransferFigure(int index) const { return index >= 0 && index < 3 ? m_figures[index] : 0; }
  void RefreshProgress() { UpdateTransferInfo(); }
  const Vrel::CStringW& GetDisplayName() const { return m_displayName; }
  IFileTransferItemSink* GetSink() const { return m_pSink; }

 private:
  friend class CChatFileItemTestApi;

  // The percent as the card holds it, read back through its test API.
  int GetProgress() const { return m_progress; }

  void BindControls();
  void SetFileName(const WCHAR* name);
  Vrel::CStringW GetFailReasonText() const;
  void ShowSizeText(const Vrel::CStringW& text, DWORD color, bool autoWidth);
  // The size with the suffix; false (nothing changed) without one.
  bool ShowSizeSuffix(const FileCardSizeSuffix* suffix, bool autoWidth);
  void UpdateTipsVisibility();
  void OnBodyClick();
  void ShowFileMenu(int mode);
  bool OnCardNotify(void* param);
  bool OnCardSize(void* param);
  bool OnSizeLabelSize(void* param);
  bool OnTransferButtonClick(void* param);
  void UpdateSizeTooltip();
  bool IsOwnerOfSendFailedType() const;

  IFileTransferItemSink* m_pSink;
  DuiLib::CContainerUI* m_pCard = nullptr;
  DuiLib::CControlUI* m_pTypeIcon = nullptr;
  DuiLib::CLabelUI* m_pNameLabel = nullptr;
  DuiLib::CLabelUI* m_pInfoLabel = nullptr;
  DuiLib::CLabelUI* m_pSizeLabel = nullptr;
  DuiLib::CProgressUI* m_pProgress = nullptr;
  CFileStatusIcon* m_pBadge = nullptr;  // owned by the card
  DuiLib::CButtonUI* m_pMoreButton = nullptr;
  DuiLib::CButtonUI* m_pResumeButton = nullptr;
  DuiLib::CButtonUI* m_pPauseButton = nullptr;
  DuiLib::CButtonUI* m_pCancelButton = nullptr;
  Vrel::CStringW m_displayName;
  int m_transferState = kNotOnDisk;
  int m_failureReason = 0;
  int m_progress = 0;
  mutable Vrel::CStringW m_description;
  int m_cardWidth = 0;
  int m_figures[3] = {0, 0, 0};
};
