#pragma once
// The picture of a chat item: a thumbnail or a still picture rendered once into a buffer, or
// an animated GIF whose frames one worker thread, shared by every chat image of the process,
// renders into a back buffer and swaps with the front buffer; timer 555 repaints the control
// every 20 ms. Files the file-transfer policy blocks are never loaded. Without a picture the
// control draws a faint rounded outline the size of its error indicator.
//
// Locks, always taken in this order: the worker's list lock, a control's frame lock, its
// paint lock. The UI thread paints under the paint lock (taking the list lock inside it only
// for a control that is not registered yet), clears the animating flag under the frame lock
// alone, and joins or leaves the list under the list lock alone; it joins the worker with
// no lock held.
//
// The worker renders a new frame only for a control that the last timer tick found in its
// window's visible area; Play still advances the others, so a control scrolled back into
// view gets its current frame at the worker's next pass and shows it at the next tick.

#include <atomic>

#include "duilib/ButtonUI.h"
#include "skarn/TKImage.h"
#include "vadorar/Critical.h"
#include "vadorar/StringT.h"

class IFileRestrictionService;
namespace Skarn {
class ITKUIPicEx;
}

class CChatImageUI : public DuiLib::CButtonUI {
 public:
  static constexpr UINT kGifTimerId = 555;
  static constexpr UINT kGifTimerElapse = 20;
  // Longer side of a buffer and of a reduced thumbnail, in pixels.
  static constexpr int kMaxSide = 1080;

  // `policy` is the app module's file-transfer policy (not owned; may be null).
  explicit CChatImageUI(IFileRestrictionService* policy);
  ~CChatImageUI() override;
  CChatImageUI(const CChatImageUI&) = delete;
  CChatImageUI& operator=(const CChatImageUI&) = delete;

  UINT GetControlFlags() const override;
  bool Activate() override;
  void SetManager(DuiLib::CPaintManagerUI* manager, DuiLib::CControlUI* parent,
                  bool init = true) override;
  void DoEvent(DuiLib::TEventUI& event) override;
  void SetAttribute(LPCTSTR name, LPCTSTR value) override;
  void PaintBkImage(HDC hDC) override;
  void ReLayout(int oldScale, int newScale) override;
  void ReLayoutSelf(int oldScale, int newScale) override;

  // A blocked path changes nothing; otherwise the picture is released, the path kept and
  // the load mode set (2 full picture, 1 thumbnail), loaded at once with loadNow.
  void SetFullImage(const Vrel::CStringW& path, bool loadNow);
  void SetThumbnailImage(const Vrel::CStringW& path, bool loadNow);
  void SetFullImagePath(const Vrel::CStringW& path) { m_strFullPath = path; }
  const Vrel::CStringW& GetFullImagePath() const { return m_strFullPath; }
  // Loads what the load mode names; 1 when a picture is loaded already, else the picture's
  // load result (0 when nothing loaded).
  int LoadPicture();
  void ReleasePicture();
  bool IsPictureLoaded() const { return !m_picture.IsNull(); }
  bool IsFileBlocked(const Vrel::CStringW& path) const;
  // The size message items give the control (see the rules in the source).
  SIZE GetDisplaySize() const;
  // The error indicator's size (logical pixels) that GetDisplaySize answers without a
  // picture; the control is invalidated.
  void SetIndicatorSize(int width, int height);
  // Whether an empty control draws its picture sign; a row that lays its own failure sign
  // over the control turns it off so the two never overlap. On by default.
  void SetEmptySignShown(bool shown);

 private:
  bool IsEmptySignShown() const { return m_bEmptySign; }

 public:
  // The loaded picture's own size in pixels at the current scale; (0, 0) without one.
  SIZE GetImageSize() const {
    return IsPictureLoaded() ? SIZE{m_nPicWidth, m_nPicHeight} : SIZE{0, 0};
  }

  void StartGifTimer();
  void StopGifTimer(bool renderStill);
  void StartGifAnimation();
  void StopGifAnimation();

 private:
  friend class ChatImageTestApi;

  struct Buffer {
    HDC hDC = nullptr;
    HGDIOBJ hOldBitmap = nullptr;  // selected out of hDC by hBitmap
    HBITMAP hBitmap = nullptr;
    RECT rc = {0, 0, 0, 0};
  };

  static unsigned WINAPI GifAnimationProc(void*);
  // One pass of the worker over the list: false when the list was empty.
  static bool RunGifPass();
  // The worker's part for one control, under the list lock.
  void AdvanceFrame();

  bool IsInVisibleArea() const;
  void CreateGifBuffers();
  void ReleaseGifBuffers();
  void ReleaseStillBuffer();
  void PrepareStillBuffer(HDC hDC, const RECT& rc);
  bool IsBufferCurrent(const RECT& rc) const;
  void PaintBuffer(HDC hDC, const RECT& rc);
  void FitFrontBuffer(const RECT& rc);
  void RenderInto(const Buffer& buffer, bool fast);
  static bool MakeBuffer(HDC hDC, int width, int height, Buffer* buffer);
  static void FreeBuffer(Buffer* buffer);
  void ConvertPictureSize(int oldScale, int newScale);

  Skarn::CTKImage m_picture;
  int m_nPicWidth = 0;
  int m_nPicHeight = 0;
  Skarn::ITKUIPicEx* m_pErrorPic = nullptr;
  Vrel::CStringW m_strFullPath;
  Vrel::CStringW m_strThumbPath;
  int m_nLoadMode = 0;
  bool m_bTimerArmed = false;
  UINT m_uState = 0;
  int m_nIndicatorWidth = 60;
  int m_nIndicatorHeight = 60;
  bool m_bEmptySign = true;
  Buffer m_front;
  Buffer m_back;
  Vrel::CCritical m_paintLock;
  Vrel::CCritical m_frameLock;
  // Written under the frame lock; read without it by a paint, which holds the paint lock.
  std::atomic<int> m_nAnimating{0};
  int m_nRegistered = 0;
  IFileRestrictionService* m_pPolicy = nullptr;

  // The departure from rendering every frame: what the last timer tick saw (read by the
  // worker), and whether a frame was skipped since the front buffer was last rendered
  // (worker only, under the frame lock).
  std::atomic<bool> m_bInView{false};
  bool m_bFrameSkipped = false;
};
