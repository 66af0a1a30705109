/*
 * Hands tests the members of a CD2DImageUI through static one-line functions that keep no state of
 * their own. Bitmaps and surfaces come back as raw pointers from Get(), with no reference taken
 * here, so a test should use them only while the control still holds the object. The Holds
 * functions reduce such a pointer to whether it is null.
 */
#pragma once
// Test access to the Direct2D image control's state: what a load left and where the
// animation stands.

#include "controls/D2DImageUI.h"

class CD2DImageUITestApi {
 public:
  static ID2D1Bitmap* StillBitmap(const CD2DImageUI& c) { return c.m_pStillBitmap.Get(); }
  static ID2D1BitmapRenderTarget* Surface(const CD2DImageUI& c) {
    return c.m_pFrameComposeRT.Get();
  }
  static bool HoldsDecoder(const CD2DImageUI& c) { return c.m_pDecoder.Get() != nullptr; }
  static bool HoldsTarget(const CD2DImageUI& c) { return c.m_pRenderTarget.Get() != nullptr; }
  static bool HoldsSavedFrame(const CD2DImageUI& c) { return c.m_pSavedFrame.Get() != nullptr; }
  static double Scale(const CD2DImageUI& c) { return c.m_dScale; }
  static bool IsSupportHugeMagnify(const CD2DImageUI& c) { return c.IsSupportHugeMagnify(); }
  static bool IsAutoCutImage(const CD2DImageUI& c) { return c.IsAutoCutImage(); }
  static int GetArcSize(const CD2DImageUI& c) { return c.GetArcSize(); }
  static double ScaleForBudget(UINT w, UINT h, UINT budget) {
    return CD2DImageUI::ScaleForBudget(w, h, budget);
  }
  static UINT PixelBudget(const CD2DImageUI& c) { return c.m_uPixelBudget; }
  static UINT FrameDelay(const CD2DImageUI& c) { return c.m_uFrameDelay; }
  static UINT FrameDisposal(const CD2DImageUI& c) { return c.m_uFrameDisposal; }
  static UINT NextFrameIndex(const CD2DImageUI& c) { return c.m_uNextFrameIndex; }
  static int LastDecodedFrame(const CD2DImageUI& c) { return c.m_nLastDecodedFrame; }
  static D2D1_COLOR_F Background(const CD2DImageUI& c) { return c.m_clrBackground; }
  static D2D1_RECT_F FrameRect(const CD2DImageUI& c) { return c.m_rcFrame; }
  static D2D1_RECT_F SurfaceRect(const CD2DImageUI& c) { return c.m_rcSurface; }
  static D2D1_SIZE_U SavedFrameSize(const CD2DImageUI& c) {
    // Answers 0 by 0 while no frame is saved, so a test can ask for the size without calling
    // HoldsSavedFrame first.
    return c.m_pSavedFrame ? c.m_pSavedFrame->GetPixelSize() : D2D1_SIZE_U{0, 0};
  }
};
