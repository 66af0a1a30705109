#pragma once
// One emoji or sticker picture: an SVG, PNG or GIF from the resource library, the emoji
// catalogue's picture cache or a file, drawn fitted into the control without distortion and
// never larger than itself. An SVG keeps its document so that it is drawn again, sharp, at
// each size and scale it is asked for; a GIF steps through its frames while it plays.
// Layouts name it "EmojiGifImage".

#include "duilib/GifImageUI.h"
#include "duilib/RenderEngine.h"
#include "win32/gdi/Image.h"

class CEmojiGifImageUI : public DuiLib::CGifImageUI {
 public:
  CEmojiGifImageUI();
  ~CEmojiGifImageUI() override;

  void DoInit() override;
  void DoEvent(DuiLib::TEventUI& event) override;
  void SetAttribute(LPCTSTR name, LPCTSTR value) override;
  void DoPaint(HDC hDC, const RECT& rcPaint) override;
  void PaintBkImage(HDC hDC) override;
  void ReLayout(int oldScale, int newScale) override;

  // Loads the picture of the path; resType (may be null) names the resource library's type
  // to try first. Nonzero on success; nothing at all happens without the emoji catalogue.
  int LoadImage(LPCTSTR path, LPCTSTR resType);
  // Remembers the size (given in pixels) in logical units and fits the picture to it,
  // keeping its proportions.
  int SetImageSize(int width, int height);
  // Replaces the picture by one of width x height pixels (with keepAspect, the largest of
  // its proportions inside them); nonzero on success, the picture unchanged otherwise.
  int FitImageToSize(int width, int height, bool keepAspect);
  void FreeImage();

  bool HasImage() const { return !CurrentImage().Empty(); }

 private:
  friend class EmojiGifImageTestApi;

  // What the picture was loaded as and how the control behaves; only its tests read them.
  bool IsSvgImage() const { return m_bSvg; }
  // The picture's size in pixels (0 x 0 without one).
  SIZE GetImagePixelSize() const;
  bool HasButtonBehavior() const { return m_bButtonBehavior; }
  bool IsReloadPending() const { return m_bReloadPending; }

  const pt::Image& CurrentImage() const;
  bool LoadSvg(const std::u16string& path, LPCTSTR resType);
  void DoButtonEvent(DuiLib::TEventUI& event);
  bool LoadBitmap(const std::u16string& path, LPCTSTR resType);
  bool RenderSvg(float percent);
  // The frame's delay; frames that ask for less than 21 ms are shown 100 ms, as browsers do.
  UINT EmojiFrameDelay(size_t frame) const;
  void DropDrawnBitmap();

  bool m_bReloadPending = false;
  int m_nFixedWidth = 0;
  int m_nFixedHeight = 0;
  bool m_bKeepAspect = true;
  bool m_bSvg = false;
  DuiLib::TSVGImage* m_pSvg = nullptr;
  bool m_bButtonBehavior = false;
  bool m_bButtonPressed = false;

  // The picture when it is not the base's GIF frames: an SVG's rendering, a still bitmap, or
  // a GIF fitted to a size (one frame).
  pt::Image m_image;
  DWORD m_dwLastFrameTime = 0;
  HBITMAP m_hDrawn = nullptr;
  const void* m_pDrawnSource = nullptr;
  size_t m_nDrawnFrame = 0;
};
