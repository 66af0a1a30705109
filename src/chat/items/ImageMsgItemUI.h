#pragma once
// The row of a picture message: the picture sized to the list and the screen, a waiting mask
// with a spinner while the file is missing or fetched, a load-failed area that retries, the
// hint that the file is gone from the server, and the bitmap released while the row stays out
// of view (kept for 30 s, so a quick scroll back keeps it).

#include <cstdint>
#include <vector>

#include "chat/items/MediaRowFacts.h"
#include "chat/items/MessageItemSinks.h"
#include "chat/items/MessageItemWithHeaderAndAvatar.h"
#include "chat/services/ISessionService.h"

class CChatImageUI;
namespace DuiLib {
class CGifImageUI;
class CLabelUI;
}  // namespace DuiLib

// The states the row shows; they share the values of the list's transfer states.
enum class ImageDisplayState : int {
  Uploading = 2,
  Uploaded = 3,
  UploadFailed = 4,
  Downloading = 9,
  DownloadFailed = 11,
  FileMissing = 12,
  NotDownloaded = 14,
  LoadFailed = 15,
  Ready = 16,
};
// The state's name ("Ready"), empty for a value without one.
const char16_t* ImageDisplayStateName(ImageDisplayState state);

class CImageMsgItemUI : public CMessageItemWithHeaderAndAvatar, public IMediaRowFacts {
 public:
  // The record's file state of a picture the server no longer holds.
  static constexpr UINT kContentNotAvailable = 4;
  static constexpr UINT kDownloadTimerId = 5555;
  static constexpr UINT kDownloadTimeoutMs = 60000;
  static constexpr UINT kLoadDelayMs = 100;
  static constexpr UINT kUnloadDelayMs = 30000;
  // A resent thumbnail stays below this many bytes.
  static constexpr int64_t kThumbnailLimit = 15360;

  CImageMsgItemUI(DuiLib::CPaintManagerUI* pManager, DuiLib::IDialogBuilderCallback* callback,
                  IImageMessageItemSink* sink);
  ~CImageMsgItemUI() override;

  LPCTSTR GetClass() const override { return u"ImageMsgItemUI"; }
  LPVOID GetInterface(LPCTSTR name) override;
  int GetItemType() const override { return kItemImage; }
  void DoInit() override;
  void DoEvent(DuiLib::TEventUI& event) override;
  void SetPos(RECT rc, bool needInvalidate = true) override;
  DuiLib::CDuiString GetText() const override;
  DuiLib::CDuiString GetAccDisplayName() const override;
  void OnTimer(Vrel::CTimerID* timer) override;

  // The first fill, and the same after a download (false for another message's call).
  void InitFromMessage(const Vrel::CStringW& messageId, const Vrel::CStringW& previewPath,
                       const Vrel::CStringW& localPath, bool forceAvailable);
  bool OnFileReady(const Vrel::CStringW& messageId, const Vrel::CStringW& previewPath,
                   const Vrel::CStringW& localPath, bool forceAvailable);
  // Uploading becomes Downloading while the file is not on this device.
  void SetDisplayState(ImageDisplayState state);
  ImageDisplayState GetDisplayState() const { return m_state; }
  // Shows the display state in the controls.
  void UpdateMessage();
  // The download's percent, written by the list before it sets a state.
  void SetProgress(int percent) { m_progress = percent; }
  // Nonzero: the message's picture is resent with a thumbnail the row makes itself.
  void SetMessageMode(int mode) { m_messageMode = mode; }
  int GetMessageMode() const { return m_messageMode; }

  Vrel::CStringW GetMessageId() const override { return m_messageId; }
  void SetSessionId(const Vrel::CStringW& id) override;
  bool IsActionLocked() const override { return IsFileMissing(); }
  bool IsFileMissing() const { return m_state == ImageDisplayState::FileMissing; }
  bool CanAddReaction() const override;
  bool CanComment() const { return CanShowThreadOptions() && !IsFileMissing(); }
  bool IsSendFailedMessage() const override;
  void OnActiveChanged(bool active) override;
  void SetCommentsActive(bool active) override;
  void SetCommentsAnimating(bool animating) override;
  bool IsFocusInside() const override;
  void SetThreadKeyboardEnabled(bool enabled) override;
  void UpdateSendingIndicator() override;
  // A new send or file state: the sending look follows it.
  void OnStateRefresh() override { UpdateSendingIndicator(); }
  void GetContentSize(std::pair<int, int>& size) const override;
  void ResendMessage() override;
  bool ShowContextMenu(int source);
  int GetContextMenuItemCount(int source);

  // Makes the thumbnail a resend carries: the picture itself when small enough, else a JPEG
  // made smaller until it is below the limit; false when none could be made.
  bool MakeResendThumbnail(const Vrel::CStringW& path, int messageType, ResendThumbnail& record);

  // ---- IMediaRowFacts ----
  std::u16string GetMediaKind() const override { return u"image"; }
  std::u16string GetMediaName() const override;
  std::u16string GetMediaStateName() const override { return ImageDisplayStateName(m_state); }
  std::u16string GetMediaShownText() const override { return {}; }

 private:
  friend class ImageMsgItemTestApi;

  void ApplyBubble();

  void BindControls();
  bool Fill(const Vrel::CStringW& previewPath, const Vrel::CStringW& localPath, bool force);
  void SetLoadingIndicator(bool on);
  void OpenImage();
  void RequestPreview();
  void ScheduleImageLoad();
  void ScheduleImageUnload();
  SIZE MeasureMissingFileHint(int limitWidth) const;
  // The picture's scaled size in pixels for the list's width and the screen.
  SIZE FitImageSize(SIZE image, int listWidth, int margin) const;
  bool OnImageNotify(void* param);
  bool OnContainerNotify(void* param);
  bool OnLoadFailEvent(void* param);

  IImageMessageItemSink* m_pSink;
  DuiLib::CControlUI* m_pBody = nullptr;  // owned by the row's children
  DuiLib::CContainerUI* m_pBubble = nullptr;
  DuiLib::CContainerUI* m_pImageContainer = nullptr;
  DuiLib::CContainerUI* m_pImageFrame = nullptr;
  CChatImageUI* m_pImage = nullptr;
  DuiLib::CContainerUI* m_pWaitingMask = nullptr;
  DuiLib::CGifImageUI* m_pGifWaiting = nullptr;
  DuiLib::CContainerUI* m_pLoadFail = nullptr;
  DuiLib::CControlUI* m_pCtrlLoadFail = nullptr;
  DuiLib::CContainerUI* m_pLoading = nullptr;
  DuiLib::CContainerUI* m_pMissingRow = nullptr;
  DuiLib::CLabelUI* m_pMissingLabel = nullptr;

  Vrel::CStringW m_messageId;
  mutable Vrel::CStringW m_accText;
  bool m_loading = false;
  bool m_fileAvailable = false;
  int m_progress = 0;
  ImageDisplayState m_state = ImageDisplayState::NotDownloaded;
  int m_messageType = 1;
  int m_previewRequest = 0;
  int m_messageMode = 0;
  std::vector<BYTE> m_thumbnail;
  Vrel::CTimerID m_loadTimer;
  Vrel::CTimerID m_unloadTimer;
};
