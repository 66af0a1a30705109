// The image viewer's magnification, panning and input: the slider holds the displayed
// width of the image in logical units, from the fitted width to twice the natural width.

#include <algorithm>
#include <cmath>

#include "controls/D2DImageUI.h"
#include "controls/ImageViewerUI.h"
#include "controls/ResourceIds.h"
#include "duilib/LayoutMath.h"
#include "module/YLWndContainer.h"
#include "notifications/presence/AccNotify.h"
#include "skarn/Skarn.h"
#include "win32/Format.h"
#include "win32/Win32.h"

using DuiLib::CControlUI;

namespace {

constexpr UINT kRelayoutMs = 10;
constexpr UINT kNavigationPauseMs = 300;
constexpr UINT kMagnifyTipMs = 2000;
constexpr UINT kPressAndHoldMs = 500;
// A share of the slider's range and not of the current size, so each turn of the wheel moves by
// the same amount.
constexpr float kWheelStep = 0.05f;

// The place of a point along an extent, 0..1 of it; 0 for an empty extent.
float Fraction(int offset, int extent) {
  return extent > 0 ? static_cast<float>(offset) / static_cast<float>(extent) : 0.0f;
}

}  // namespace

// Falls back to the viewer's stored manager while the control has none of its own. Without either
// the value passes through unscaled. The slider and m_rcImage are in logical units, mouse points
// and GetPos in pixels, so most calculations here begin with a conversion.
int CImageViewerUI::ToPixel(int logical) const {
  DuiLib::CPaintManagerUI* manager = GetManager() ? GetManager() : m_pViewerManager;
  return manager ? manager->ToPixel(logical) : logical;
}

int CImageViewerUI::ToLogic(int pixel) const {
  DuiLib::CPaintManagerUI* manager = GetManager() ? GetManager() : m_pViewerManager;
  return manager ? manager->ToLogic(pixel) : pixel;
}

RECT CImageViewerUI::ToLogic(const RECT& rc) const {
  return {ToLogic(rc.left), ToLogic(rc.top), ToLogic(rc.right), ToLogic(rc.bottom)};
}

// The point is in client pixels, like GetPos. A hidden control contains no point, and PtInRect
// leaves out the right and bottom edges.
bool CImageViewerUI::IsPointInControl(CControlUI* control, int x, int y) {
  if (!control || !control->IsVisible()) return false;
  POINT pt = {x, y};
  return ::PtInRect(&control->GetPos(), pt) != FALSE;
}

POINT CImageViewerUI::CursorClientPoint() const {
  POINT pt = {0, 0};
  ::GetCursorPos(&pt);
  if (GetManager()) ::ScreenToClient(GetManager()->GetPaintWindow(), &pt);
  return pt;
}

// A width of zero stands for "no picture". The percentage and the bar test for it before they
// divide or show.
SIZE CImageViewerUI::GetNaturalSize() const {
  if (!HasCurrentItem() || !m_pImage) return {0, 0};
  return m_pImage->GetImageSize();
}

// Gives the slider's range in pixels, so that it can be compared with the natural width. Without a
// slider, natural is the one field filled.
CImageViewerUI::Range CImageViewerUI::PixelRange() const {
  Range r = {0, 0, 0, static_cast<int>(GetNaturalSize().cx)};
  if (!m_pSlider) return r;
  r.value = ToPixel(m_pSlider->GetValue());
  r.maximum = ToPixel(m_pSlider->GetMaxValue());
  r.minimum = ToPixel(m_pSlider->GetMinValue());
  return r;
}

void CImageViewerUI::SetSliderValue(int value) {
  // The viewer's own changes are not the user's: they raise no second relayout.
  m_bSettingValue = true;
  // m_pSlider is not checked here; the callers do that first.
  m_pSlider->SetValue(value);
  m_bSettingValue = false;
}

// ---- the range and the placement

void CImageViewerUI::UpdateMagnifyRange() {
  // Recomputes everything that depends on the window and the natural size: the fitted size, the
  // slider's range and value, the control's size and the bar. Moving the image is left to
  // OnImageSize, which acts on m_bNeedPlace once the new size has been applied.
  if (!m_pImage || !m_pImageLayout || !m_pSlider || !GetManager()) return;
  RECT window = {0, 0, 0, 0};
  ::GetWindowRect(GetManager()->GetPaintWindow(), &window);
  // A window smaller than the margins still has a view of one pixel, never a negative one.
  int widthLimit = std::max(1, window.right - ToPixel(170) - window.left);
  int heightLimit = std::max(1, window.bottom - ToPixel(160) - window.top);
  bool changed = false;
  // A new view width drops the old placement and returns to the fitted size. A change of height
  // alone keeps the magnification, as long as it is still in range.
  if (widthLimit != m_nViewWidthLimit) {
    m_rcImage = {0, 0, 0, 0};
    changed = true;
  }
  m_nViewWidthLimit = widthLimit;
  m_nViewHeightLimit = heightLimit;

  SIZE natural = GetNaturalSize();
  double fw = natural.cx;
  double fh = natural.cy;
  // Width first, then height, keeping the proportions. A 4000x2000 image in a 1200x500 view
  // becomes 1200x600, then 1000x500. A smaller image keeps its natural size and is not enlarged to
  // fill the view.
  if (fw > widthLimit) {
    fh = std::trunc(static_cast<double>(natural.cy) / natural.cx * widthLimit);
    fw = widthLimit;
  }
  if (fh > heightLimit) {
    fw = std::trunc(fw / fh * heightLimit);
    fh = heightLimit;
  }
  int fittedWidth = static_cast<int>(fw);
  int fittedHeight = static_cast<int>(fh);

  m_pSlider->SetMinValue(ToLogic(fittedWidth));
  m_pSlider->SetMaxValue(ToLogic(2 * natural.cx));
  int value = m_pSlider->GetValue();
  // The old value may lie outside the new range. Below it, or after a change of width, the image
  // goes back to fitted; above it, to twice the natural width.
  if (ToPixel(value) < fittedWidth || changed) value = ToLogic(fittedWidth);
  else if (ToPixel(value) > 2 * natural.cx) value = ToLogic(2 * natural.cx);
  SetSliderValue(value);

  // The step arrows show only at the fitted size.
  bool atMinimum = m_pSlider->GetValue() == m_pSlider->GetMinValue();
  for (CControlUI* button : {m_pBtnPrevious, m_pBtnNext}) {
    // The arrow sits two levels inside the element that is hidden, and either level may be
    // missing.
    CControlUI* holder = button && button->GetParent() ? button->GetParent()->GetParent() : nullptr;
    if (holder) holder->SetVisible(atMinimum);
  }

  int shown = ToPixel(m_pSlider->GetValue());
  // The height follows from the fitted proportions: with 1000x500 fitted and 1500 shown it is 750.
  // An empty image has no fitted width, and the test avoids dividing by zero.
  int shownHeight =
      fittedWidth > 0
          ? static_cast<int>(std::trunc(static_cast<double>(shown) / fittedWidth * fittedHeight))
          : 0;
  m_pImage->SetFixedWidth(shown, true);
  m_pImage->SetFixedHeight(shownHeight, true);
  if (CControlUI* parent = m_pImage->GetParent()) parent->SetFixedWidth(shown, true);
  if (shown <= widthLimit) m_ptLastDrag = {0, 0};
  NeedUpdate();
  // Called with the bar's present visibility so that it is moved to fit the window and hidden or
  // shown by the new slider value.
  ShowMagnifyBar(m_pMagnifyBar && m_pMagnifyBar->IsVisible());
  m_bNeedPlace = true;
}

void CImageViewerUI::ScheduleRelayout() {
  // A timer already running is not started again. A burst of wheel turns or size messages thus
  // ends in one relayout after 10 ms, instead of pushing it further away.
  if (!m_relayoutTimer.IsRunning()) m_relayoutTimer.Start(kRelayoutMs, this, false);
}

bool CImageViewerUI::OnImageSize(void* param) {
  if (m_bPlacing || param != m_pImage || !m_pImage || !m_pImageLayout) return true;
  // Placing the control raises its size event again; that one is the placement itself.
  m_bPlacing = true;
  // PlaceImage works out a new rectangle just when one was asked for. Other size events put back
  // the stored one, since the layout would otherwise move a dragged image to its own place.
  if (m_bNeedPlace) {
    PlaceImage();
    m_bNeedPlace = false;
  }
  // The image control takes a logical rectangle when placed without repaint.
  if (!IsRectEmpty(&m_rcImage)) m_pImage->SetPos(m_rcImage, false);
  m_bPlacing = false;
  return true;
}

// Turns the size given by the layout into m_rcImage, in logical units. The steps build on one
// another: keep the old centre, correct for the cursor, add the drag, then limit the result.
void CImageViewerUI::PlaceImage() {
  RECT image = ToLogic(m_pImage->GetPos());
  RECT layout = ToLogic(m_pImageLayout->GetPos());
  // Without an earlier rectangle, or at the fitted size, the layout's own position is the starting
  // point.
  if (IsRectEmpty(&m_rcImage) || (m_pSlider && m_pSlider->GetValue() == m_pSlider->GetMinValue()))
    m_rcImage = image;
  int width = DuiLib::RectWidth(image);
  int height = DuiLib::RectHeight(image);
  if (width <= ToLogic(m_nViewWidthLimit) && height <= ToLogic(m_nViewHeightLimit)) {
    // An image that fits stays where the layout centred it.
    m_bGrabMode = false;
    m_rcImage = image;
    return;
  }
  const RECT& previous = m_rcImage;
  // Keeps the centre where it was. With a previous span of 100 to 500 and a new image laid out
  // from 0 to 800, left is 300 - 400 + 0 = -100.
  int left = (previous.left + previous.right) / 2 - (image.right + image.left) / 2 + image.left;
  int top = (previous.top + previous.bottom) / 2 - (image.bottom + image.top) / 2 + image.top;

  POINT screen = {0, 0};
  ::GetCursorPos(&screen);
  POINT client = CursorClientPoint();
  // The anchor holds if the cursor has not moved since it was taken, and it is used up by one
  // placement.
  if (screen.x == m_ptAnchor.x && screen.y == m_ptAnchor.y) {
    // The point that was under the cursor when the wheel turned stays under it.
    POINT q = {ToLogic(client.x), ToLogic(client.y)};
    // With left -100, width 800 and an anchor of 0.25, the anchored point would land at 100. For a
    // cursor at 250 left becomes 250 - 100 - 100 = 50, and 50 + 200 is 250 again.
    left = q.x + left - static_cast<int>(std::trunc(left + width * m_fAnchorX));
    top = q.y + top - static_cast<int>(std::trunc(top + height * m_fAnchorY));
    m_ptAnchor = {kNoAnchor, kNoAnchor};
  }
  // The next mouse move measures its offset from here, so a drag adds up from small steps and not
  // from the point of the press.
  m_ptLastDrag = {ToLogic(client.x), ToLogic(client.y)};
  left += m_ptDragOffset.x;
  top += m_ptDragOffset.y;

  // A magnified image always covers the centre of the layout.
  int cx = (layout.left + layout.right) / 2;
  int cy = (layout.top + layout.bottom) / 2;
  // With the centre at 600 and a width of 800, left stays between -200 and 600: 700 is cut to 600,
  // and -300 is raised to -200 because the right edge would end at 500.
  left = std::min(left, cx);
  top = std::min(top, cy);
  if (left + width < cx) left = cx - width;
  if (top + height < cy) top = cy - height;
  m_rcImage = {left, top, left + width, top + height};
}

// ---- magnification steps

void CImageViewerUI::MagnifyBy(float step) {
  // A step from -1 to 1 is a share of the slider's range; a larger one is an amount in logical
  // units. In a range of 400 to 1200, a step of 0.05 takes 600 to 640. The result is held inside
  // the range.
  if (!m_pSlider) return;
  int value = m_pSlider->GetValue();
  int maximum = m_pSlider->GetMaxValue();
  int minimum = m_pSlider->GetMinValue();
  double change = step;
  if (step >= -1.0f && step <= 1.0f) {
    change = static_cast<double>(step) * (maximum - minimum);
    // A step is never less than one unit, however small the range.
    if (change > -1.0 && change < 0.0) change = -1.0;
    else if (change >= 0.0 && change < 1.0) change = 1.0;
  }
  int next = static_cast<int>(std::trunc(value + change));
  next = std::max(minimum, std::min(next, maximum));
  SetSliderValue(next);
  ShowMagnifyPercent();
  if (change != 0.0) ScheduleRelayout();
}

void CImageViewerUI::StepMagnify(bool plus) {
  if (!m_pSlider) return;
  Range r = PixelRange();
  // Moves between three stops: fitted, natural and maximum. With 600, 1000 and 2000, plus goes
  // from 700 to 1000 and then to 2000, while minus goes from 1500 to 1000 and then to 600.
  int next = plus ? (r.value < r.natural ? r.natural : r.maximum)
                  : (r.value <= r.natural ? r.minimum : r.natural);
  SetSliderValue(ToLogic(next));
  ShowMagnifyPercent();
  ScheduleRelayout();
}

// Remembers the cursor on the screen and its place within the image as a fraction, which still
// holds after the size has changed. With the image at 100 and 400 wide, a cursor at 200 gives
// 0.25. PlaceImage uses both later, after the relayout.
void CImageViewerUI::AnchorAtCursor() {
  ::GetCursorPos(&m_ptAnchor);
  POINT client = CursorClientPoint();
  const RECT image = m_pImage ? m_pImage->GetPos() : RECT{0, 0, 0, 0};
  m_fAnchorX = Fraction(client.x - image.left, DuiLib::RectWidth(image));
  m_fAnchorY = Fraction(client.y - image.top, DuiLib::RectHeight(image));
}

void CImageViewerUI::ToggleMagnify() {
  if (!m_pSlider) return;
  AnchorAtCursor();
  Range r = PixelRange();
  int next = r.value;
  // With stops at 600, 1000 and 2000, a click takes 600 to 1000, and both 1000 and 2000 back to
  // 600. A small image has its natural width as the minimum, so it switches between that and the
  // maximum. UpdateCursor repeats this choice and must agree with it.
  if (r.value >= r.maximum) {
    next = r.minimum;
    // The fitted image is centred by the layout, so no point has to stay under the cursor.
    m_ptAnchor = {kNoAnchor, kNoAnchor};
  } else if (r.value >= r.natural) {
    if (r.natural > r.minimum) {
      next = r.minimum;
      m_ptAnchor = {kNoAnchor, kNoAnchor};
    } else {
      next = r.maximum;
    }
  } else {
    next = r.natural;
  }
  SetSliderValue(ToLogic(next));
  ShowMagnifyPercent();
  ScheduleRelayout();
}

void CImageViewerUI::Navigate(bool next) {
  // Requests are dropped while the pause runs, so a held arrow key does not load image after
  // image. The pause starts after the load, and therefore does not include its duration.
  if (m_navigationTimer.IsRunning()) return;
  int count = static_cast<int>(m_images.size());
  int index = m_nCurrent + (next ? 1 : -1);
  // The list does not wrap around. At either end the position is kept within the list and the
  // image is not loaded again.
  if (index < 0) {
    m_nCurrent = 0;
    return;
  }
  if (index >= count) {
    if (count > 0) m_nCurrent = count - 1;
    return;
  }
  m_nCurrent = index;
  LoadCurrentImage();
  m_navigationTimer.Start(kNavigationPauseMs, this, false);
}

// ---- the percentage tip and the bar

void CImageViewerUI::ShowMagnifyPercent() {
  if (!m_pSlider || !m_pSlider->IsVisible() || !GetManager()) return;
  int natural = static_cast<int>(GetNaturalSize().cx);
  if (natural <= 0) return;
  // A temporary control laid over the thumb, so that the tip points at the thumb and not at the
  // slider as a whole.
  CControlUI anchor;
  anchor.SetManager(GetManager(), nullptr, false);
  anchor.SetPos(m_pSlider->GetThumbRect(), false);
  // Relative to the natural width and not to the fitted one: 1500 pixels shown of 1000 natural is
  // 150%.
  int percent = static_cast<int>(std::trunc(ToPixel(m_pSlider->GetValue()) * 100.0 / natural));
  Vrel::CStringW text;
  text.Format(u"%d%%", percent);
  NotifyAccText(text.GetString());
  CYLWndContainer::GetInstance()->ShowSmallTooltip(&anchor, text);
  m_magnifyTipTimer.Start(kMagnifyTipMs, this, false);
}

void CImageViewerUI::CloseMagnifyTip() { CYLWndContainer::GetInstance()->CloseSmallTooltip(); }

void CImageViewerUI::StopMagnifyTip() {
  // Acts while the closing timer runs. A tip held open by the mouse resting on the slider has no
  // timer and stays.
  if (!m_magnifyTipTimer.IsRunning()) return;
  m_magnifyTipTimer.Stop();
  CloseMagnifyTip();
}

void CImageViewerUI::ShowMagnifyBar(bool visible) {
  if (!m_pMagnifyBar || !m_pSlider || GetNaturalSize().cx <= 0) return;
  // The argument is a wish. Above the minimum the bar shows even when false is passed; at the
  // minimum it needs both the wish and a visible image.
  bool aboveMinimum = m_pSlider->GetValue() > m_pSlider->GetMinValue();
  bool show = (aboveMinimum || visible) && ((m_pImage && m_pImage->IsVisible()) ||
                                            m_pSlider->GetValue() != m_pSlider->GetMinValue());
  DuiLib::CPaintManagerUI* manager = GetManager();
  if (!show || !manager) {
    StopMagnifyTip();
    m_pMagnifyBar->SetVisible(false);
    return;
  }
  HWND hwnd = manager->GetPaintWindow();
  RECT window = {0, 0, 0, 0};
  ::GetWindowRect(hwnd, &window);
  int centre = (window.left + window.right) / 2;
  // Centred in the window, 160 by 32 logical units, its lower edge 20 above the window's bottom.
  // The corners are screen pixels until the two conversions below.
  POINT corners[2] = {{centre - ToPixel(80), window.bottom - ToPixel(52)},
                      {centre + ToPixel(80), window.bottom - ToPixel(20)}};
  ::ScreenToClient(hwnd, &corners[0]);
  ::ScreenToClient(hwnd, &corners[1]);
  RECT bar = {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
  m_pMagnifyBar->SetVisible(true);
  if (m_pMagnifyBar->IsFloat()) {
    // A float bar keeps its place through the layout passes that follow.
    RECT parent = m_pMagnifyBar->GetParent() ? m_pMagnifyBar->GetParent()->GetPos() : RECT{};
    // The float position is relative to the parent and logical, whereas SetPos below takes client
    // pixels.
    m_pMagnifyBar->SetFloatPos(ToLogic(RECT{bar.left - parent.left, bar.top - parent.top,
                                            bar.right - parent.left, bar.bottom - parent.top}));
  }
  m_pMagnifyBar->SetPos(bar);
}

void CImageViewerUI::UpdateCursor() {
  if (!m_pSlider || !GetManager()) return;
  POINT pt = CursorClientPoint();
  // A magnified image can reach beyond the layout, so the point must lie in both. Over the bar the
  // cursor is left alone.
  if (!IsPointInControl(m_pImageLayout, pt.x, pt.y) || !IsPointInControl(m_pImage, pt.x, pt.y) ||
      IsPointInControl(m_pMagnifyBar, pt.x, pt.y))
    return;
  RECT image = ToLogic(m_pImage->GetPos());
  // The grabbing hand appears when there is something to drag, that is, when the image is larger
  // than the view in at least one direction.
  if (m_bGrabMode && (DuiLib::RectWidth(image) > ToLogic(m_nViewWidthLimit) ||
                      DuiLib::RectHeight(image) > ToLogic(m_nViewHeightLimit))) {
    ::SetCursor(m_hGrabCursor);
    return;
  }
  // The cursor shows what a click would do.
  Range r = PixelRange();
  bool magnify = r.natural <= r.minimum ? r.value < r.maximum : r.value < r.natural;
  ::SetCursor(magnify ? m_hMagnifyCursor : m_hReduceCursor);
}

// ---- events, timers and window messages

bool CImageViewerUI::OnControlEvent(void* param) {
  auto* event = static_cast<DuiLib::TEventUI*>(param);
  if (!event || !event->pSender) return true;
  CControlUI* sender = event->pSender;
  switch (event->Type) {
    // In DuiLib a false result keeps the control from handling the event itself, so it cannot
    // replace the cursor just set. The other events return true and go on as usual.
    case DuiLib::UIEVENT_SETCURSOR: UpdateCursor(); return false;
    case DuiLib::UIEVENT_MOUSEHOVER:
      if (sender == m_pSlider) {
        // The percentage stays while the mouse rests on the slider.
        ShowMagnifyPercent();
        m_magnifyTipTimer.Stop();
      } else if ((sender == m_pBtnSliderMinus || sender == m_pBtnSliderPlus) &&
                 !m_magnifyTipTimer.IsRunning()) {
        // The percentage and these hints share the one small tooltip. While the percentage is
        // still timed, the hint does not push it away.
        UINT text = sender == m_pBtnSliderMinus ? controls_res::kStringImageViewerReduce
                                                : controls_res::kStringImageViewerEnlarge;
        CYLWndContainer::GetInstance()->ShowSmallTooltip(sender, Skarn::LoadResStringEx(text));
      }
      break;
    case DuiLib::UIEVENT_MOUSELEAVE:
      if (sender == m_pSlider) CloseMagnifyTip();
      else if (sender == m_pBtnSliderMinus || sender == m_pBtnSliderPlus)
        CYLWndContainer::GetInstance()->CloseSmallTooltip();
      break;
    default: break;
  }
  return true;
}

void CImageViewerUI::OnTimer(Vrel::CTimerID* timer) {
  if (timer == &m_relayoutTimer) {
    // Each branch stops its timer first, which makes all four fire once per start.
    m_relayoutTimer.Stop();
    UpdateMagnifyRange();
  } else if (timer == &m_navigationTimer) {
    m_navigationTimer.Stop();
  } else if (timer == &m_magnifyTipTimer) {
    m_magnifyTipTimer.Stop();
    CloseMagnifyTip();
  } else if (timer == &m_pressTimer) {
    m_pressTimer.Stop();
    // Holding the button still for 500 ms gives the hand before the image has moved.
    // OnLeftButtonUp clears the mode again.
    m_bGrabMode = true;
    UpdateCursor();
  }
}

LRESULT CImageViewerUI::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM lParam, bool&) {
  // Stands before the visibility test, because a hidden viewer has to leave the window as well.
  if (uMsg == WM_DESTROY && m_pFilteredManager) {
    // The window the viewer sits in is going: the viewer leaves before its tree goes.
    OnHostWindowGone(m_pFilteredManager);
    return 0;
  }
  if (!IsVisible()) return 0;
  int x = GET_X_LPARAM(lParam);
  int y = GET_Y_LPARAM(lParam);
  switch (uMsg) {
    case WM_SIZE: ScheduleRelayout(); break;
    case WM_CLOSE: Close(); break;
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE) Close();
      else if (wParam == VK_LEFT) Navigate(false);
      else if (wParam == VK_RIGHT) Navigate(true);
      break;
    case WM_MOUSEMOVE: OnMouseMove(x, y); break;
    case WM_LBUTTONDOWN:
      // The press is kept twice: in pixels to tell a click from a drag on release, and in logical
      // units as the start of the drag.
      s_ptLeftDown = {x, y};
      s_bLeftDown = true;
      m_ptLastDrag = {ToLogic(x), ToLogic(y)};
      m_pressTimer.Start(kPressAndHoldMs, this, false);
      break;
    case WM_LBUTTONUP: OnLeftButtonUp(x, y); break;
    case WM_RBUTTONUP:
      if (IsPointInControl(m_pImageLayout, x, y) && IsPointInControl(m_pImage, x, y)) {
        POINT screen = {0, 0};
        ::GetCursorPos(&screen);
        ShowContextMenu({ToLogic(screen.x), ToLogic(screen.y)});
      }
      break;
    case WM_MOUSEWHEEL: {
      // The high word is signed, and the cast restores that: 0xFF88 becomes -120, a turn towards
      // the user. With Ctrl held this goes to the next image.
      int delta = static_cast<short>(HIWORD(wParam));
      if (LOWORD(wParam) & MK_CONTROL) {
        Navigate(delta < 0);
        break;
      }
      // A wheel message carries screen coordinates in lParam, so x and y from above do not fit and
      // the cursor is read afresh.
      POINT client = CursorClientPoint();
      // Beside the image there is no point to hold, so it grows or shrinks around its centre.
      if (IsPointInControl(m_pImage, client.x, client.y)) AnchorAtCursor();
      else m_ptAnchor = {kNoAnchor, kNoAnchor};
      MagnifyBy(delta < 0 ? -kWheelStep : kWheelStep);
      ShowMagnifyPercent();
      break;
    }
    default: break;
  }
  return 0;
}

void CImageViewerUI::OnMouseMove(int x, int y) {
  if (!m_pMagnifyBar || !GetManager()) return;
  if (s_bLeftDown) {
    POINT p = {ToPixel(m_ptLastDrag.x), ToPixel(m_ptLastDrag.y)};
    // The press must have begun in the image area and not on the bar; otherwise dragging the
    // slider would also move the picture.
    if (IsPointInControl(m_pImage, p.x, p.y) &&
        IsPointInControl(m_pImageLayout, s_ptLeftDown.x, s_ptLeftDown.y) &&
        !IsPointInControl(m_pMagnifyBar, s_ptLeftDown.x, s_ptLeftDown.y)) {
      m_bGrabMode = true;
      UpdateCursor();
      // The distance since the last placement: from 200 to 215 is 15. Calling OnImageSize directly
      // places the image at once, without waiting for a layout pass.
      m_ptDragOffset = {ToLogic(x - p.x), ToLogic(y - p.y)};
      m_bNeedPlace = true;
      OnImageSize(m_pImage);
    }
  }
  bool barVisible = m_pMagnifyBar->IsVisible();
  bool overBar = barVisible && IsPointInControl(m_pMagnifyBar, x, y);
  bool want = overBar;
  if (m_pImageLayout) {
    want = IsPointInControl(m_pImageLayout, x, y) || (barVisible && overBar);
  } else if (!barVisible) {
    return;
  }
  // The bar is touched when the wish differs from its state, not on each mouse move.
  if (want != barVisible) ShowMagnifyBar(want);
}

void CImageViewerUI::OnLeftButtonUp(int x, int y) {
  m_ptDragOffset = {0, 0};
  m_ptLastDrag = {0, 0};
  s_bLeftDown = false;
  // A click is a press and a release on exactly the same pixel. After a longer hold, a release in
  // place still counts as one.
  bool inPlace = x == s_ptLeftDown.x && y == s_ptLeftDown.y;
  if (m_bGrabMode && !inPlace) {
    // The end of a drag.
    m_bGrabMode = false;
    // Without this, a button released early would still switch to the hand when the 500 ms are
    // over.
    m_pressTimer.Stop();
    return;
  }
  m_bGrabMode = false;
  m_pressTimer.Stop();
  bool onImage = IsPointInControl(m_pImage, x, y) && IsPointInControl(m_pImageLayout, x, y);
  bool onBar = IsPointInControl(m_pMagnifyBar, x, y);
  // The arrows, the info area, the bar and the image are excluded, which leaves the empty surface
  // of the viewer. The return also covers a click there that closes nothing.
  if (IsPointInControl(this, x, y) && !IsPointInControl(m_pBtnPrevious, x, y) &&
      !IsPointInControl(m_pImageInfoArea, x, y) && !IsPointInControl(m_pBtnNext, x, y) && !onBar &&
      !onImage) {
    // A click beside the image closes an in-place viewer, not the viewer window.
    if (inPlace && !IsInWindow()) Close();
    return;
  }
  if (onImage && !onBar && m_pSlider && inPlace) ToggleMagnify();
}
