#pragma once
// A button that shows one picture file through Direct2D. Still pictures (the scaled load)
// are decoded once, turned upright by their EXIF orientation, scaled down to a pixel budget
// and painted from one bitmap; GIF files (the animated load) keep their decoder open and
// compose one frame per tick of control timer 915 on an off-screen surface, following the
// frames' disposal methods. Layouts create it under the class name "D2DImage". Everything
// runs on the UI thread, which has COM initialised.

#include "controls/ComRef.h"
#include "duilib/ButtonUI.h"
#include "vadorar/StringT.h"
#include "win32/D2D1.h"
#include "win32/WinCodec.h"

class CD2DImageUI : public DuiLib::CButtonUI {
 public:
  // The control timer that advances the frames.
  static constexpr UINT kFrameTimerId = 915;
  // Pixel budgets of a still picture: with huge-magnification support (7,680 x 4,320), and
  // without it, which a scaled load then keeps for good.
  static constexpr UINT kHugePixelBudget = 33177600;
  static constexpr UINT kSmallPixelBudget = 240000;
  // The animated load's bound for its composition surface (the part of the logical screen
  // that the frames cover) and for each frame, whatever the still pictures' budget: every
  // GIF a chat carries animates.
  static constexpr UINT kAnimatedPixelBudget = kHugePixelBudget;
  // The shortest time one frame stays, also for frames without a delay.
  static constexpr UINT kMinFrameDelayMs = 40;

  CD2DImageUI();
  ~CD2DImageUI() override;
  CD2DImageUI(const CD2DImageUI&) = delete;
  CD2DImageUI& operator=(const CD2DImageUI&) = delete;

  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  UINT GetControlFlags() const override;
  // A rectangle given without the flag is in logical units and is converted to pixels.
  void SetPos(RECT rc, bool needInvalidate = true) override;
  void DoInit() override;
  void DoEvent(DuiLib::TEventUI& event) override;
  // "autocutimage" and "supporthugemagnify" (any case; "true" in any case is on) and
  // "arcsize" (exact name; a decimal integer); every other attribute goes to the button.
  void SetAttribute(LPCTSTR name, LPCTSTR value) override;
  // Paints the picture in place of the button's background image.
  void PaintBkImage(HDC hDC) override;

  // The animated load (GIF): true when the first frame is composed and the timer runs.
  bool LoadFromFile(Vrel::CStringW path);
  // The scaled load (still pictures); HasImage tells whether it succeeded.
  void LoadScaledFromFile(Vrel::CStringW path);
  // Animated: the logical screen; still: the picture's size in the file (the loaded size
  // times the scale); nothing loaded: 0, 0.
  SIZE GetImageSize() const;
  bool HasImage() const { return m_pStillBitmap || m_uFrameCount != 0; }
  bool IsAnimated() const { return m_uFrameCount != 0; }
  // Arms timer 915 with the frame delay (40 ms for none); needs a paint manager.
  void StartAnimation();
  void StopAnimation();
  // Decodes the shown still picture again from its file.
  void ReloadScaled();
  // Drops the picture, keeping the path, the background colour, the budget, the scale, the
  // attributes and the corner mode. Harmless when there is nothing to drop.
  void ReleaseImage();
  // Advances the animation by one shown frame.
  void ComposeNextFrame();

  // The path of the picture shown (kept by a release).
  const Vrel::CStringW& GetImagePath() const { return m_strPath; }

 private:
  bool IsSupportHugeMagnify() const { return m_bSupportHugeMagnify; }
  bool IsAutoCutImage() const { return m_bAutoCutImage; }

 public:
  // Which corners are rounded, 0 for none or 1 to 9 (see BuildCornerFigure); the owner
  // sets it, no layout does.
  int GetCornerMode() const { return m_nCornerMode; }
  void SetCornerMode(int mode) { m_nCornerMode = mode; }

 private:
  int GetArcSize() const { return m_nArcSize; }

  friend class CD2DImageUITestApi;

  bool EnsureFactories();
  bool CreateTarget();
  UINT ReadOrientation(IWICBitmapFrameDecode* frame);
  void ApplyOrientation(UINT orientation, ComRef<IWICBitmapSource>& source,
                        ComRef<IWICBitmapFlipRotator>& flip,
                        ComRef<IWICBitmapFlipRotator>& rotation);
  bool LoadScaled(const Vrel::CStringW& path);
  // How much a picture of width x height pixels shrinks to fit the budget: the square root
  // of the pixel count over the budget, or 1 when it fits.
  static double ScaleForBudget(UINT width, UINT height, UINT budget);
  bool LoadAnimated(const Vrel::CStringW& path);
  bool ReadGlobalMetadata();
  bool ReadBackgroundColor(IWICMetadataQueryReader* reader);
  bool FramesWithinBudget();
  HRESULT DisposeCurrentFrame();
  HRESULT ClearCurrentFrameArea();
  HRESULT RestoreSavedFrame();
  HRESULT SaveComposedFrame();
  HRESULT OverlayNextFrame();
  HRESULT GetRawFrame(UINT index);

  // Painting.
  void PaintStill(const RECT& rc);
  void PaintAnimated(const RECT& rc);
  void PaintMagnified(const RECT& rc, const RECT& client);
  // A bitmap that shows the part `part` of a picture of `size` pixels; the rest of the
  // picture is the background colour when `background` is set, else left as it is.
  struct PlacedPicture {
    ID2D1Bitmap* bitmap = nullptr;
    D2D1_SIZE_F size = {0, 0};
    D2D1_RECT_F part = {0, 0, 0, 0};
    const D2D1_COLOR_F* background = nullptr;
  };
  void PaintPicture(const PlacedPicture& picture, const RECT& rc);
  static void DrawPlaced(ID2D1RenderTarget* target, const PlacedPicture& picture,
                         const D2D1_RECT_F& dest, const D2D1_RECT_F& source);
  bool CreateCornerPath(const RECT& rc, ComRef<ID2D1PathGeometry>& path);
  void BuildCornerFigure(ID2D1GeometrySink* sink, const RECT& rc) const;
  void FillPathWithBitmap(ID2D1Bitmap* bitmap, ID2D1PathGeometry* path);

  ComRef<ID2D1Factory> m_pD2DFactory;
  ComRef<ID2D1DCRenderTarget> m_pRenderTarget;
  ComRef<IWICImagingFactory> m_pWICFactory;
  ComRef<IWICBitmapDecoder> m_pDecoder;
  ComRef<IWICBitmapFrameDecode> m_pFirstFrame;
  ComRef<IWICFormatConverter> m_pConverter;
  ComRef<ID2D1Bitmap> m_pStillBitmap;
  ComRef<ID2D1Bitmap> m_pRawFrame;
  ComRef<ID2D1Bitmap> m_pSavedFrame;
  ComRef<ID2D1BitmapRenderTarget> m_pFrameComposeRT;
  D2D1_COLOR_F m_clrBackground = {0, 0, 0, 0};
  UINT m_uNextFrameIndex = 0;
  UINT m_uFrameCount = 0;
  UINT m_uFrameDisposal = 0;
  UINT m_uFrameDelay = 0;
  UINT m_cxGifImage = 0;
  UINT m_cyGifImage = 0;
  D2D1_RECT_F m_rcFrame = {0, 0, 0, 0};
  // Where the composition surface lies on the logical screen.
  D2D1_RECT_F m_rcSurface = {0, 0, 0, 0};
  UINT m_uPixelBudget = kHugePixelBudget;
  double m_dScale = 1.0;
  bool m_bAutoCutImage = false;
  bool m_bSupportHugeMagnify = true;
  Vrel::CStringW m_strPath;
  int m_nLastDecodedFrame = -1;
  int m_nCornerMode = 0;
  int m_nArcSize = 0;
};
