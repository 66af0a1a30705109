#pragma once
// One picture among the attachments of a text message: a tile of its message's picture
// mosaic. It shows the picture at the size the row's layout gives it, a waiting animation
// while the picture is fetched or loaded, a load-failure sign when it cannot be shown, and a
// "more" button for the picture's menu. To keep memory low the picture is loaded only while
// its row is in view and released 30 seconds after the row has left it.

#include <cstdint>

#include "chat/items/MessageItemSinks.h"
#include "chat/items/MsgContainerElementBase.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

class CD2DImageUI;
#include "duilib/UIDefine.h"

namespace DuiLib {
class CGifImageUI;
}  // namespace DuiLib
namespace ns_kavo_messager {
class IMessengerMessage;
}

class CChatImageItem : public CMsgContainerElementBase, public Vrel::CTimerProc {
 public:
  // Picture states (GetImageState and the list helper's events).
  static constexpr int kStateBackend28 = 1;
  static constexpr int kStateUploading = 2;
  static constexpr int kStateOwnDone = 3;
  static constexpr int kStateFailed = 4;
  static constexpr int kStateUploadPaused = 6;
  static constexpr int kStateBackend29 = 8;
  static constexpr int kStateDownloading = 9;
  static constexpr int kStateReceived = 10;
  static constexpr int kStateDownloadFailed = 11;
  static constexpr int kStateDownloadPaused = 13;
  static constexpr int kStateLoading = 14;
  static constexpr int kStateLoadFailed = 15;
  static constexpr int kStateLoaded = 16;
  static constexpr int kStateOther = 18;

  // The download watchdog: a paint-manager timer of the element.
  static constexpr UINT kWatchdogTimerId = 5555;
  static constexpr UINT kWatchdogMs = 60000;
  static constexpr UINT kLoadDelayMs = 100;
  static constexpr UINT kReleaseDelayMs = 30000;
  // The narrowest a picture is shown, in logical pixels.
  static constexpr int kMinDisplayWidth = 56;

  CChatImageItem(DuiLib::CPaintManagerUI* pManager, DuiLib::IDialogBuilderCallback* callback,
                 IImageAttachmentSink* sink);
  ~CChatImageItem() override;

  LPCTSTR GetClass() const override { return u"ChatImageItem"; }
  bool Activate() override;
  // A rectangle given without the flag is in logical units and is converted to pixels.
  void SetPos(RECT rc, bool needInvalidate = true) override;
  void DoInit() override;
  void DoEvent(DuiLib::TEventUI& event) override;
  bool CanOpenContent() const override { return CanOpenAttachmentContent(); }
  bool Select(bool select = true) override;
  void HoverItem(bool hover) override;
  DuiLib::CDuiString GetAccDisplayName() const override;
  Vrel::CStringW GetDescription() const;

  void UpdateFromMessage() override;
  // The picture state the backend file's transfer state gives for this attachment.
  int GetImageState(ns_kavo_messager::IMessengerMessage* message) const;
  void SetImageState(int state);
  void UpdateImageLook();
  void LoadPicture();

  // Layout.
  void SetDisplayWidth(float width);
  int GetDisplayWidth() const { return m_displayWidth; }
  void SetDisplayHeight(int height) { m_displayHeight = height; }
  int GetDisplayHeight() const { return m_displayHeight; }
  void SetCornerMode(int mode);
  void GetPictureSize(SIZE& size) const;
  void ApplyDisplaySize(SIZE& size);

  // Visibility of the owner row.
  void OnActiveChanged(bool active);
  void ArmLoadTimer();
  void ArmReleaseTimer();
  void RequestDownload();
  bool IsOwnerInViewport() const;
  // The picture control, for its owner row's animation and load checks.
  CD2DImageUI* GetPictureControl() const { return m_pPicture; }

  // The list helper's progress event writes the percent.
  void SetProgress(int percent) { m_progress = percent; }
  int GetDownloadRequested() const { return m_downloadRequested; }
  const Vrel::CStringW& GetFallbackPicturePath() const { return m_fallbackPath; }
  IImageAttachmentSink* GetSink() const { return m_pSink; }

  // Vrel::CTimerProc: the load and release timers.
  void OnTimer(Vrel::CTimerID* timer) override;

 private:
  friend class CChatImageItemTestApi;

  // The picture state, natural size, percent and whether the picture is on hand as the
  // tile holds them, read back through its test API.
  int GetImageStateValue() const { return m_imageState; }
  // Values 4 and 5 of the range, unsigned and within 1 to 100,000 (0 when absent).
  SIZE GetNaturalSize() const { return {m_naturalWidth, m_naturalHeight}; }
  int GetProgress() const { return m_progress; }
  bool IsPictureOnHand() const { return m_pictureOnHand; }

  bool OnPictureNotify(void* param);
  bool OnLoadFailNotify(void* param);
  bool OnMoreNotify(void* param);
  void ShowImageMenu(int mode);
  // A picture not on hand is fetched: the watchdog starts and the waiting look shows.
  void StartDownloadWatch();
  // Hands the picture to the view, asking for its download while it is not on hand; a
  // click on the picture decodes the shown picture again first.
  void OpenInViewer(bool reloadFirst);
  void ShowFailureSign();
  void HideWaiting();
  bool IsFromHere(const DuiLib::TNotifyUI& msg, DuiLib::CControlUI* control) const;

  IImageAttachmentSink* m_pSink;
  DuiLib::CContainerUI* m_pPictureBox = nullptr;  // owned by the element's children
  CD2DImageUI* m_pPicture = nullptr;              // owned by the element's children
  DuiLib::CGifImageUI* m_pWaiting = nullptr;      // owned by the element's children
  DuiLib::CControlUI* m_pMoreButton = nullptr;    // owned by the element's children
  DuiLib::CControlUI* m_pLoadFailSign = nullptr;  // owned by the element's children
  Vrel::CStringW m_fallbackPath;
  mutable Vrel::CStringW m_description;
  bool m_pictureOnHand = false;
  int m_progress = 0;
  int m_imageState = kStateLoading;
  int m_downloadRequested = 0;
  Vrel::CTimerID m_loadTimer;
  Vrel::CTimerID m_releaseTimer;
  int m_displayWidth = kMinDisplayWidth;
  int m_displayHeight = 0;
  int m_appliedWidth = 0;
  int m_appliedHeight = 0;
  int m_naturalWidth = 0;
  int m_naturalHeight = 0;
};
