#pragma once
// The image viewer's private state, for its tests.

#include <string>
#include <vector>

#include "controls/ImageViewerUI.h"
#include "controls/ImageViewerWnd.h"

class CImageViewerTestApi {
 public:
  enum class Timer { Relayout, Navigation, MagnifyTip, PressAndHold };

  static CImageViewerUI* Viewer() { return CImageViewerUI::s_pInstance; }
  static const std::vector<tagViewerImageItem>& Images() { return Viewer()->m_images; }
  static int Current() { return Viewer()->m_nCurrent; }
  static void SetCurrent(int index) { Viewer()->m_nCurrent = index; }
  // What a load found for the current item, as a later load would leave it.
  static void SetCurrentLocalPath(const std::u16string& path) {
    Viewer()->m_images[static_cast<size_t>(Viewer()->m_nCurrent)].localPath = path;
  }
  static bool HasHost(DuiLib::CPaintManagerUI* manager) {
    return CImageViewerUI::Hosts().count(manager) != 0;
  }
  static DuiLib::CContainerUI* Host(DuiLib::CPaintManagerUI* manager) {
    auto it = CImageViewerUI::Hosts().find(manager);
    return it == CImageViewerUI::Hosts().end() ? nullptr : it->second.container;
  }
  static size_t HostCount() { return CImageViewerUI::Hosts().size(); }
  static CImageViewerWnd* Window() { return Viewer()->m_pWnd.get(); }
  static DuiLib::CPaintManagerUI* ViewerManager() { return Viewer()->m_pViewerManager; }
  static bool Running(Timer timer) {
    CImageViewerUI* v = Viewer();
    switch (timer) {
      case Timer::Relayout: return v->m_relayoutTimer.IsRunning();
      case Timer::Navigation: return v->m_navigationTimer.IsRunning();
      case Timer::MagnifyTip: return v->m_magnifyTipTimer.IsRunning();
      case Timer::PressAndHold: return v->m_pressTimer.IsRunning();
    }
    return false;
  }
  static CD2DImageUI* Image() { return Viewer()->m_pImage; }
  static DuiLib::CSliderUI* Slider() { return Viewer()->m_pSlider; }
  static DuiLib::CControlUI* Bar() { return Viewer()->m_pMagnifyBar; }
  static DuiLib::CContainerUI* ImageLayout() { return Viewer()->m_pImageLayout; }
  static RECT ImageRect() { return Viewer()->m_rcImage; }
  static POINT Anchor() { return Viewer()->m_ptAnchor; }
  static bool GrabMode() { return Viewer()->m_bGrabMode; }
  static int WidthLimit() { return Viewer()->m_nViewWidthLimit; }
  static int HeightLimit() { return Viewer()->m_nViewHeightLimit; }
  static HCURSOR MagnifyCursor() { return Viewer()->m_hMagnifyCursor; }
  static HCURSOR ReduceCursor() { return Viewer()->m_hReduceCursor; }
  static HCURSOR GrabCursor() { return Viewer()->m_hGrabCursor; }
  static void UpdateMagnifyRange() { Viewer()->UpdateMagnifyRange(); }
  static void MagnifyBy(float step) { Viewer()->MagnifyBy(step); }
};
