#pragma once
// The image viewer: one control per process that shows the images of a chat one at a time,
// inside the window that opened it (in the container that window registered as its host) or
// in a window of its own. The view that opens it builds its list first (ClearImages, then
// AddImage per image in display order) and opens the clicked one with ShowImage.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "duilib/UIlib.h"
#include "module/NotificationCenter.h"
#include "skarn/DrawMenuSink.h"
#include "vadorar/StringT.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

class CD2DImageUI;
class CImageViewerWnd;
class CImageViewerTestApi;
namespace Skarn {
class CNewAvatarUI;
class CSafeDrawMenu;
}  // namespace Skarn
namespace DuiLib {
class CSliderUI;
}  // namespace DuiLib

// One image of the viewer's list, copied by value.
struct tagViewerImageItem {
  // The message id of a message item; the web-file id of a file item.
  Vrel::CStringW id;
  bool messageItem = false;
  bool restricted = false;
  Vrel::CStringW sessionId;
  Vrel::CStringW localPath;
  // The message type (1 JPEG, 5 PNG, 6 GIF, 12 a messenger GIF record, 17 a file of the
  // message).
  int type = 0;
  BOOL multiFile = FALSE;
  int64_t fileIndex = 0;
};

class CImageViewerUI : public DuiLib::CContainerUI,
                       public Vrel::CTimerProc,
                       public DuiLib::IMessageFilterUI,
                       public INotifcationHandler,
                       public Skarn::IDrawMenuSink {
 public:
  // The single viewer; the first call creates it with these two (either may be null), later
  // calls ignore them.
  static CImageViewerUI* GetInstance(DuiLib::CPaintManagerUI* manager,
                                     DuiLib::IDialogBuilderCallback* callback);
  // The viewer when it exists, without creating it.
  static CImageViewerUI* GetExisting();
  // Deletes the viewer with its window, menu, timers and hub handlers (module teardown).
  static void DeleteInstance();

  static void AddImage(bool messageItem, bool multiFile, const Vrel::CStringW& id,
                       const Vrel::CStringW& sessionId, int64_t fileIndex);
  static void ClearImages();
  static void ShowImage(DuiLib::CPaintManagerUI* manager, const Vrel::CStringW& id,
                        int64_t fileIndex, bool openInWindow);
  // Registers the container that hosts the viewer in that manager's window; null removes
  // it (closing and detaching the viewer when it sits there). A null value stays mapped.
  static void SetHostContainer(DuiLib::CPaintManagerUI* manager, DuiLib::CContainerUI* container);
  static void CloseViewer();
  static void RemoveImage(const Vrel::CStringW& id);

  ~CImageViewerUI() override;
  void DetachFromManager() override;
  void AttachToManager(DuiLib::CPaintManagerUI* manager, DuiLib::CControlUI* parent) override;
  void DoInit() override;
  void SetManager(DuiLib::CPaintManagerUI* manager, DuiLib::CControlUI* parent,
                  bool init = true) override;

  // Vrel::CTimerProc
  void OnTimer(Vrel::CTimerID* timer) override;
  // DuiLib::IMessageFilterUI: acts while the viewer is visible; never handles a message.
  LRESULT MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool& bHandled) override;
  // INotifcationHandler
  void RegisterNotifications() override;
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;
  // Skarn::IDrawMenuSink: the context menu's commands (copy, show in folder, add to the
  // custom emoji) on the current image.
  void OnMenuCommand(int id) override;

  bool IsInWindow() const;
  void ShowInWindow();

 private:
  friend class CImageViewerTestApi;
  // The anchor's value while the cursor is not over the image.
  static constexpr int kNoAnchor = -999;
  class CHostWatch;
  class CFallbackBuilder;
  struct Host {
    DuiLib::CContainerUI* container = nullptr;
    std::unique_ptr<CHostWatch> watch;
  };
  using HostMap = std::map<DuiLib::CPaintManagerUI*, Host>;

  CImageViewerUI(DuiLib::CPaintManagerUI* manager, DuiLib::IDialogBuilderCallback* callback);
  // One line of the viewer's debug log.
  static void Log(const char16_t* text);
  static HostMap& Hosts();
  static void MapHost(DuiLib::CPaintManagerUI* manager, DuiLib::CContainerUI* container);
  // The window of a registered host is going: the viewer leaves it before its tree goes.
  static void OnHostWindowGone(DuiLib::CPaintManagerUI* manager);

  // The viewer's paint manager is the one it sits in; it sees that window's messages.
  void TrackManager(DuiLib::CPaintManagerUI* manager);
  void BindControls();
  void HookControls(bool hook);
  void Close();
  void RemoveById(const Vrel::CStringW& id);
  void SelectImage(const Vrel::CStringW& id, int64_t fileIndex);
  // Leaves the parent it sits in and joins the container (null: joins nothing).
  void MoveToContainer(DuiLib::CContainerUI* container);
  DuiLib::CContainerUI* RegisteredContainer(DuiLib::CPaintManagerUI* manager) const;
  // The parent of "chat_panel_list" in the viewer's parent shown or hidden.
  void ShowChatPanel(bool show);
  bool HasCurrentItem() const;
  void ShowFailedState();
  void ShowBusyState();
  void UpdateStepButtons();
  bool OnButtonNotify(void* param);

  // Loading: what one read of the backend gives for the current image.
  struct LoadedImage {
    Vrel::CStringW avatarPath;
    Vrel::CStringW senderId;
    Vrel::CStringW senderName;
    Vrel::CStringW fileName;
    Vrel::CStringW ownerName;
    Vrel::CStringW localPath;
    int type = 100;
    int64_t time = 0;  // seconds since 1970
    BOOL loading = FALSE;
    BOOL failed = FALSE;
    BOOL restricted = FALSE;
  };
  // Reads the current image from the backend (starting its download when its file is not on
  // disk) and shows it with its sender, name, time and state.
  void LoadCurrentImage();
  // Each answers false, filling nothing, when the backend does not have the image.
  bool ReadMessageImage(tagViewerImageItem& item, LoadedImage& image);
  bool ReadFileImage(tagViewerImageItem& item, LoadedImage& image);
  // Starts the download of a shared file into a new folder of the user's preview folder;
  // true when it started.
  static bool StartPreviewDownload(const Vrel::CStringW& fileId, const Vrel::CStringW& fileName,
                                   BOOL failed, const Vrel::CStringW& myJid);
  void ShowLoadState(const LoadedImage& image);
  void ShowTexts(const LoadedImage& image, bool found);
  void ShowPicture(const tagViewerImageItem& item);

  // Actions on the current image.
  void UpdateStarButton();
  void ToggleStar();
  void SaveImage();
  void ShowContextMenu(POINT screenPoint);
  void SetAccessibilityTexts();

  // Magnification, panning and input.
  int ToPixel(int logical) const;
  int ToLogic(int pixel) const;
  RECT ToLogic(const RECT& rc) const;
  SIZE GetNaturalSize() const;
  void UpdateMagnifyRange();
  void PlaceImage();
  bool OnImageSize(void* param);
  void ScheduleRelayout();
  void MagnifyBy(float step);
  void StepMagnify(bool plus);
  void ToggleMagnify();
  void Navigate(bool next);
  void ShowMagnifyPercent();
  void CloseMagnifyTip();
  void ShowMagnifyBar(bool visible);
  void UpdateCursor();
  bool OnControlEvent(void* param);
  static bool IsPointInControl(DuiLib::CControlUI* control, int x, int y);
  // The cursor in the paint window's client coordinates, pixels.
  POINT CursorClientPoint() const;
  // The slider's value, minimum and maximum and the natural width, in pixels.
  struct Range {
    int value, maximum, minimum, natural;
  };
  Range PixelRange() const;
  // Sets the anchor to the cursor and its fractions to the cursor's place in the image;
  // -999, -999 when the cursor is not over the image.
  void AnchorAtCursor();
  void OnMouseMove(int x, int y);
  void OnLeftButtonUp(int x, int y);
  void SetSliderValue(int value);
  void StopMagnifyTip();

  // Controls of the layout (each may be missing).
  Skarn::CNewAvatarUI* m_pAvatar = nullptr;
  DuiLib::CLabelUI* m_pImageName = nullptr;
  DuiLib::CLabelUI* m_pOwnerName = nullptr;
  DuiLib::CLabelUI* m_pTimestamp = nullptr;
  CD2DImageUI* m_pImage = nullptr;
  DuiLib::CControlUI* m_pBtnDownload = nullptr;
  DuiLib::CControlUI* m_pBtnStar = nullptr;
  DuiLib::CControlUI* m_pBtnShare = nullptr;
  DuiLib::CControlUI* m_pBtnDockOut = nullptr;
  DuiLib::CControlUI* m_pBtnMore = nullptr;
  DuiLib::CControlUI* m_pBtnClose = nullptr;
  DuiLib::CControlUI* m_pBtnPrevious = nullptr;
  DuiLib::CControlUI* m_pBtnNext = nullptr;
  // The busy animation: it plays while shown and stops when hidden.
  DuiLib::CGifImageUI* m_pGifWaiting = nullptr;
  DuiLib::CContainerUI* m_pImageLayout = nullptr;
  DuiLib::CControlUI* m_pImageInfoArea = nullptr;
  DuiLib::CControlUI* m_pWinLoadFail = nullptr;
  DuiLib::CControlUI* m_pCtrlLoadFail = nullptr;
  DuiLib::CControlUI* m_pWinLoading = nullptr;
  DuiLib::CControlUI* m_pWinWaitingMask = nullptr;
  DuiLib::CControlUI* m_pMagnifyBar = nullptr;
  DuiLib::CSliderUI* m_pSlider = nullptr;
  DuiLib::CControlUI* m_pBtnSliderMinus = nullptr;
  DuiLib::CControlUI* m_pBtnSliderPlus = nullptr;

  Vrel::CTimerID m_relayoutTimer;
  Vrel::CTimerID m_navigationTimer;
  Vrel::CTimerID m_magnifyTipTimer;
  Vrel::CTimerID m_pressTimer;

  bool m_bGrabMode = false;
  HCURSOR m_hMagnifyCursor = nullptr;
  HCURSOR m_hReduceCursor = nullptr;
  HCURSOR m_hGrabCursor = nullptr;
  bool m_bNeedPlace = false;
  POINT m_ptAnchor = {kNoAnchor, kNoAnchor};
  POINT m_ptDragOffset = {0, 0};
  POINT m_ptLastDrag = {0, 0};
  RECT m_rcImage = {0, 0, 0, 0};
  float m_fAnchorX = 0.0f;
  float m_fAnchorY = 0.0f;
  int m_nViewHeightLimit = 0;
  int m_nViewWidthLimit = 0;

  std::vector<tagViewerImageItem> m_images;
  int m_nCurrent = 0;
  bool m_bLastMessageItem = true;
  std::unique_ptr<CImageViewerWnd> m_pWnd;

  // The manager the viewer was last attached to (it keeps it while detached).
  DuiLib::CPaintManagerUI* m_pViewerManager = nullptr;
  DuiLib::CPaintManagerUI* m_pFilteredManager = nullptr;
  bool m_bBound = false;
  bool m_bPlacing = false;
  bool m_bMoving = false;
  bool m_bSettingValue = false;

  static CImageViewerUI* s_pInstance;
  static Skarn::CSafeDrawMenu* s_pMenu;
  // The left button of the mouse handling, one set for the process.
  static bool s_bLeftDown;
  static POINT s_ptLeftDown;
};
