/*
 * Shows a picture file in a button-like control, from a buffer that is blended onto the window. A
 * still is rendered once per size; GIFs share one worker thread, which renders each new frame into
 * a back buffer and swaps it to the front, while a window timer repaints those in view. A setter
 * records path and mode, and LoadPicture opens the file and starts playback. Locks are nested in
 * the order list, frame, paint: the frame lock covers playback, the paint lock the buffers.
 */
#include "controls/ChatImageUI.h"

#include <algorithm>
#include <new>
#include <string>
#include <utility>

#include "controls/ChatImageWorker.h"
#include "controls/ResourceIds.h"
#include "duilib/HighDpi.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "host/IFileRestrictionService.h"
#include "module/ModuleEntry.h"
#include "skarn/TKPictureMgr.h"
#include "win32/Win32.h"

using DuiLib::CHighDpi;

namespace {

constexpr DWORD kOutlineColor = 0xFFF8F8F8;
// The smallest empty box that takes the picture sign with room around it (logical pixels).
constexpr int kChatImagePlaceholderMinSide = 40;
// Pictures with more pixels than this are drawn with FastRender while they play.
constexpr int64_t kRenderLimit = int64_t{CChatImageUI::kMaxSide} * CChatImageUI::kMaxSide;

// The other side of a picture whose longer side becomes kMaxSide, in integer arithmetic.
int ScaledSide(int other, int longer) {
  // The product is taken in 64 bits because it can exceed an int. A side of 500 beside a longer
  // side of twice kMaxSide becomes 250; fractions are dropped.
  return static_cast<int>(int64_t{other} * CChatImageUI::kMaxSide / longer);
}

// A rectangle of a memory DC in the logical units of that DC's DPI (the picture object
// draws logical rectangles).
RECT LogicalRect(HDC hdc, const RECT& rc) {
  // A DC that reports no resolution is treated as 96 DPI, which avoids a zero DPI in the
  // conversions.
  int dpi = GetDeviceCaps(hdc, LOGPIXELSX);
  if (dpi <= 0) dpi = 96;
  return {CHighDpi::ToLogic(rc.left, dpi), CHighDpi::ToLogic(rc.top, dpi),
          CHighDpi::ToLogic(rc.right, dpi), CHighDpi::ToLogic(rc.bottom, dpi)};
}

}  // namespace

CChatImageWorker& ChatImageWorker() {
  // Lives as long as the process (the worker thread may still read it while statics go), in
  // static storage rather than on the heap: once the module is unloaded, a heap block whose
  // only pointer lived in the module would count as lost.
  alignas(CChatImageWorker) static unsigned char storage[sizeof(CChatImageWorker)];
  // Built on the first call, and since it is placed into raw storage its destructor never runs.
  static CChatImageWorker* worker = new (storage) CChatImageWorker();
  return *worker;
}

CChatImageUI::CChatImageUI(IFileRestrictionService* policy) : m_pPolicy(policy) {
  m_pErrorPic = Skarn::_TKUIImgMgr.GetPic(GetResourceInstance(), controls_res::kImageChatImageError,
                                          1, 0, 0, 0, 0);
}

// The worker keeps plain pointers to its controls. StopGifAnimation needs the list lock, which a
// pass holds to its end, so after it returns no frame of this control is being advanced.
CChatImageUI::~CChatImageUI() {
  if (m_picture.IsGif()) {
    StopGifTimer(true);
    StopGifAnimation();
  } else {
    ReleaseStillBuffer();
  }
  // Whatever it holds now, a control that goes leaves the worker's list.
  StopGifAnimation();
  if (m_pErrorPic) m_pErrorPic->Release();
}

UINT CChatImageUI::GetControlFlags() const { return UIFLAG_SETCURSOR; }

bool CChatImageUI::Activate() {
  // Goes past CButtonUI to CControlUI, and the click notification is sent here instead.
  if (!CControlUI::Activate()) return false;
  if (m_pManager) m_pManager->SendNotify(this, DUI_MSGTYPE_CLICK);
  return true;
}

void CChatImageUI::SetManager(DuiLib::CPaintManagerUI* manager, DuiLib::CControlUI* parent,
                              bool init) {
  // The timer belongs to the old window; the owner starts it again in the new one. The
  // control stays registered with the worker, which skips it meanwhile.
  if (manager != m_pManager) StopGifTimer(false);
  // Must follow the stop above: the timer is killed through m_pManager, which this call replaces.
  CButtonUI::SetManager(manager, parent, init);
}

void CChatImageUI::DoEvent(DuiLib::TEventUI& event) {
  // With the mouse disabled, mouse events belong to the parent, so a click on the picture acts as
  // a click on what holds it.
  if (!IsMouseEnabled() && event.Type > DuiLib::UIEVENT__MOUSEBEGIN &&
      event.Type < DuiLib::UIEVENT__MOUSEEND) {
    if (m_pParent) m_pParent->DoEvent(event);
    else CButtonUI::DoEvent(event);
    return;
  }
  // Cases that return are finished here; those that break also reach CButtonUI at the end.
  bool inside = PtInRect(&m_rcItem, event.ptMouse);
  switch (event.Type) {
    case DuiLib::UIEVENT_CONTEXTMENU:
      if (inside && IsEnabled()) {
        Invalidate();
        if (m_pManager) m_pManager->SendNotify(this, u"contextmenu");
      }
      return;
    case DuiLib::UIEVENT_BUTTONDOWN:
    case DuiLib::UIEVENT_DBLCLICK:
      if (inside && IsEnabled()) {
        m_uState |= UISTATE_PUSHED | UISTATE_CAPTURED;
        Invalidate();
      }
      return;
    case DuiLib::UIEVENT_MOUSEMOVE:
      // While captured, the pushed look follows the pointer, so dragging off the picture and
      // releasing there cancels the click.
      if (m_uState & UISTATE_CAPTURED) {
        if (inside) m_uState |= UISTATE_PUSHED;
        else m_uState &= ~UISTATE_PUSHED;
        Invalidate();
      }
      return;
    case DuiLib::UIEVENT_BUTTONUP:
      if (m_uState & UISTATE_CAPTURED) {
        // The state is cleared before Activate, whose notification may run other code on this
        // control.
        m_uState &= ~(UISTATE_PUSHED | UISTATE_CAPTURED);
        Invalidate();
        if (inside) Activate();
      }
      return;
    case DuiLib::UIEVENT_MOUSEENTER:
      if (IsEnabled()) {
        m_uState |= UISTATE_HOT;
        Invalidate();
      }
      break;
    case DuiLib::UIEVENT_MOUSELEAVE:
      if (IsEnabled()) {
        m_uState &= ~UISTATE_HOT;
        Invalidate();
      }
      break;
    case DuiLib::UIEVENT_TIMER:
      if (event.wParam == kGifTimerId) {
        // Only a control in view repaints, and only for it does the worker render frames.
        bool inView = IsInVisibleArea();
        // The worker reads this flag from its own thread in AdvanceFrame, so it is an atomic,
        // refreshed at each timer tick.
        m_bInView.store(inView);
        if (inView && IsEnabled() && IsPictureLoaded()) Invalidate();
      }
      break;
    default: break;
  }
  CButtonUI::DoEvent(event);
}

void CChatImageUI::SetAttribute(LPCTSTR name, LPCTSTR value) {
  CButtonUI::SetAttribute(name, value);
}

void CChatImageUI::PaintBkImage(HDC hDC) {
  CButtonUI::PaintBkImage(hDC);
  const RECT rc = m_rcItem;
  if (rc.right <= rc.left || rc.bottom <= rc.top) return;
  if (!IsPictureLoaded()) {
    // An indicator size of 0 in either direction leaves the place of a missing picture blank.
    if (m_pErrorPic && m_nIndicatorWidth != 0 && m_nIndicatorHeight != 0) {
      DuiLib::CRenderEngine::DrawRoundRect(hDC, rc, 0, 3, 3, kOutlineColor);
      // An outline alone reads as an empty box: a picture sign says a picture goes here
      // until its file arrives, whatever state the row shows over it.
      static const std::u16string sign = std::u16string(u"res='") +
                                         controls_res::kImageChatImagePlaceholder +
                                         u"' restype='TKIMGRES' halign='center' valign='center'";
      if (m_bEmptySign && rc.right - rc.left >= ToPixel(kChatImagePlaceholderMinSide) &&
          rc.bottom - rc.top >= ToPixel(kChatImagePlaceholderMinSide))
        DuiLib::CRenderEngine::DrawImageString(hDC, m_pManager, rc, rc, sign.c_str());
    }
    return;
  }
  if (m_picture.IsGif()) {
    // Keeps the worker from swapping the buffers during the blend. StartGifAnimation may take this
    // lock again in CreateGifBuffers, so it has to be re-entrant.
    Vrel::CCriticalGuard paint(m_paintLock);
    if (!IsBufferCurrent(rc)) {
      // Does nothing for a registered control. An unregistered one takes the list lock here while
      // holding its paint lock; the worker can't be waiting for that paint lock, as the control
      // isn't in its list yet.
      StartGifAnimation();
      FitFrontBuffer(rc);
    }
    PaintBuffer(hDC, rc);
    return;
  }
  // The still is rendered again only when its size changes; scrolling reuses the buffer.
  if (!IsBufferCurrent(rc)) PrepareStillBuffer(hDC, rc);
  PaintBuffer(hDC, rc);
}

void CChatImageUI::ConvertPictureSize(int oldScale, int newScale) {
  int from = CHighDpi::DpiFromScale(oldScale), to = CHighDpi::DpiFromScale(newScale);
  // The base relayout doesn't know these stored pixel sizes, so they are carried over to the new
  // scale here.
  m_nPicWidth = CHighDpi::ConvertPixel(m_nPicWidth, from, to);
  m_nPicHeight = CHighDpi::ConvertPixel(m_nPicHeight, from, to);
}

void CChatImageUI::ReLayout(int oldScale, int newScale) {
  CButtonUI::ReLayout(oldScale, newScale);
  ConvertPictureSize(oldScale, newScale);
}

void CChatImageUI::ReLayoutSelf(int oldScale, int newScale) {
  CButtonUI::ReLayoutSelf(oldScale, newScale);
  ConvertPictureSize(oldScale, newScale);
}

// ---- pictures ---------------------------------------------------------------------------

void CChatImageUI::SetFullImage(const Vrel::CStringW& path, bool loadNow) {
  // A blocked file changes nothing: the earlier picture, path and mode stay.
  if (IsFileBlocked(path)) return;
  ReleasePicture();
  m_strFullPath = path;
  // Mode 2 makes LoadPicture read the full path and start GIF playback; mode 1 reads the thumbnail
  // path. With loadNow false, the file waits for a later LoadPicture.
  m_nLoadMode = 2;
  if (loadNow) LoadPicture();
}

void CChatImageUI::SetThumbnailImage(const Vrel::CStringW& path, bool loadNow) {
  if (IsFileBlocked(path)) return;
  ReleasePicture();
  m_strThumbPath = path;
  m_nLoadMode = 1;
  if (loadNow) LoadPicture();
  Invalidate();
}

// Returns 1 when a picture is loaded, also if it already was, and 0 when the file can't be read or
// no setter has chosen a mode.
int CChatImageUI::LoadPicture() {
  if (IsPictureLoaded()) return 1;
  switch (m_nLoadMode) {
    case 1: {
      if (!m_picture.LoadFromFile(m_strThumbPath)) return 0;
      m_nPicWidth = m_picture.GetImageWidth();
      m_nPicHeight = m_picture.GetImageHeight();
      if (m_nPicWidth > kMaxSide || m_nPicHeight > kMaxSide) {
        // The longer side becomes kMaxSide and the other follows: twice kMaxSide by 600 shrinks to
        // kMaxSide by 300. Equal sides both become kMaxSide.
        int w = kMaxSide, h = kMaxSide;
        if (m_nPicWidth > m_nPicHeight) h = ScaledSide(m_nPicHeight, m_nPicWidth);
        else if (m_nPicHeight > m_nPicWidth) w = ScaledSide(m_nPicWidth, m_nPicHeight);
        m_picture.ThumbnailImage(ToLogic(w), ToLogic(h));
      }
      return 1;
    }
    case 2: {
      if (!m_picture.LoadFromFile(m_strFullPath)) return 0;
      m_nPicWidth = m_picture.GetImageWidth();
      m_nPicHeight = m_picture.GetImageHeight();
      m_picture.InitGif();
      if (m_picture.IsGif()) {
        // Registration makes the buffers first; the worker skips the control until StartGifTimer
        // sets m_nAnimating.
        StartGifAnimation();
        StartGifTimer();
      }
      return 1;
    }
    default: return 0;
  }
}

void CChatImageUI::ReleasePicture() {
  if (!IsPictureLoaded()) return;
  // The worker must be done with the picture before it is released. The timer stays armed: its
  // ticks repaint nothing while no picture is loaded, and the next GIF goes on using it.
  if (m_picture.IsGif()) StopGifAnimation();
  else ReleaseStillBuffer();
  m_picture.Release();
}

bool CChatImageUI::IsFileBlocked(const Vrel::CStringW& path) const {
  if (!m_pPolicy) return false;
  // A file counts as blocked only when it is restricted and the restriction isn't a secondary one.
  // Without a policy nothing is blocked.
  return m_pPolicy->IsRestricted(path) && !m_pPolicy->IsSecondaryRestriction(path);
}

void CChatImageUI::SetIndicatorSize(int width, int height) {
  m_nIndicatorWidth = width;
  m_nIndicatorHeight = height;
  Invalidate();
}

void CChatImageUI::SetEmptySignShown(bool shown) {
  if (m_bEmptySign == shown) return;
  m_bEmptySign = shown;
  Invalidate();
}

SIZE CChatImageUI::GetDisplaySize() const {
  // Before any picture size is known, the indicator's size stands in, so the row keeps room for
  // the picture.
  if (m_nPicWidth == 0 || m_nPicHeight == 0) {
    if (!m_pErrorPic) return {0, 0};
    return {ToPixel(m_nIndicatorWidth), ToPixel(m_nIndicatorHeight)};
  }
  if (!m_picture.IsGif()) return {m_nPicWidth, m_nPicHeight};
  int w = m_nPicWidth, h = m_nPicHeight;
  if (w > kMaxSide || h > kMaxSide) {
    // A GIF of twice kMaxSide by 600 gives kMaxSide by 300 here, then converted to pixels.
    if (w >= h) {
      h = ScaledSide(h, w);
      w = kMaxSide;
    } else {
      w = ScaledSide(w, h);
      h = kMaxSide;
    }
  }
  return {ToPixel(w), ToPixel(h)};
}

// ---- timer and animation ----------------------------------------------------------------

void CChatImageUI::StartGifTimer() {
  // Only an attached control with a loaded GIF gets a timer, and never a second one.
  if (!m_pManager || m_bTimerArmed || !IsPictureLoaded() || !m_picture.IsGif()) return;
  if (!m_pManager->SetTimer(this, kGifTimerId, kGifTimerElapse)) return;
  m_bTimerArmed = true;
  Vrel::CCriticalGuard frame(m_frameLock);
  m_nAnimating = 1;
}

void CChatImageUI::StopGifTimer(bool renderStill) {
  if (m_pManager && m_bTimerArmed) {
    m_pManager->KillTimer(this, kGifTimerId);
    m_bTimerArmed = false;
    // Waits for a frame the worker is just advancing; afterwards AdvanceFrame sees 0 and leaves
    // the control alone.
    Vrel::CCriticalGuard frame(m_frameLock);
    m_nAnimating = 0;
    if (renderStill) {
      m_picture.Stop();
      // Taken inside the frame lock, the same order as in AdvanceFrame; the reverse could deadlock
      // with the worker.
      Vrel::CCriticalGuard paint(m_paintLock);
      RenderInto(m_front, false);
    }
  }
  if (m_pManager) Invalidate();
}

void CChatImageUI::StartGifAnimation() {
  // Only a loaded GIF has frames to advance; the worker never holds another control.
  if (m_nRegistered || !IsPictureLoaded() || !m_picture.IsGif()) return;
  // Must come before the count is raised, because CreateGifBuffers makes the shared blank bitmap
  // only while the count is 0.
  CreateGifBuffers();
  CChatImageWorker& worker = ChatImageWorker();
  int before = 0;
  {
    Vrel::CCriticalGuard list(worker.listLock);
    worker.list.push_back(this);
    before = worker.count.fetch_add(1);
    m_nRegistered = 1;
  }
  if (before == 0) {
    // Set before the thread starts, since the thread ends at once if it finds the flag false. Only
    // the first control to register gets here.
    worker.running.store(true);
    if (worker.startThread) StartThreadHandle(&worker.thread, &GifAnimationProc, nullptr);
  }
}

void CChatImageUI::StopGifAnimation() {
  if (!m_nRegistered) return;
  CChatImageWorker& worker = ChatImageWorker();
  int after = worker.count.fetch_sub(1) - 1;
  {
    // Taking the lock waits out a running pass, so the worker can't touch the buffers freed below.
    Vrel::CCriticalGuard list(worker.listLock);
    worker.list.remove(this);
  }
  if (after == 0) {
    worker.running.store(false);
    // Joined outside the list lock, which the thread needs to finish its pass; joining while
    // holding it would hang.
    JoinThreadHandle(&worker.thread);
  }
  // Follows the join, because the last control also frees the blank bitmap that the worker reads
  // without a lock.
  ReleaseGifBuffers();
  m_nRegistered = 0;
}

unsigned WINAPI CChatImageUI::GifAnimationProc(void*) {
  CChatImageWorker& worker = ChatImageWorker();
  DWORD last = GetTickCount();
  if (!worker.running.load()) return 0;
  do {
    // An empty list ends the thread, even while the running flag is still set.
    if (!RunGifPass()) break;
    // Taken before the sleep, so each elapsed value includes the previous sleep.
    DWORD now = GetTickCount();
    // When the tick count wraps around, now is below last and the elapsed time counts as 0, giving
    // one full wait.
    DWORD elapsed = now > last ? now - last : 0;
    last = now;
    // A pass that used up the period still sleeps 1 ms, so the loop yields the processor and the
    // list lock.
    Sleep(elapsed < kGifTimerElapse ? kGifTimerElapse - elapsed : 1);
  } while (worker.running.load());
  worker.NotePass();  // wakes a waiter when the worker ends on an empty list
  return 0;
}

bool CChatImageUI::RunGifPass() {
  CChatImageWorker& worker = ChatImageWorker();
  bool any = false;
  {
    // Held for the whole pass, so no control can leave the list, or be destroyed, while its frame
    // is advanced.
    Vrel::CCriticalGuard list(worker.listLock);
    any = !worker.list.empty();
    for (CChatImageUI* control : worker.list) {
      // Checked before each control, so that stopping doesn't have to wait for a long list.
      if (!worker.running.load()) break;
      control->AdvanceFrame();
    }
  }
  worker.NotePass();
  return any;
}

void CChatImageUI::AdvanceFrame() {
  Vrel::CCriticalGuard frame(m_frameLock);
  if (!m_picture.IsGif() || !m_nAnimating) return;
  int before = m_picture.GetAniActiveFrame();
  m_picture.Play();
  bool changed = m_picture.GetAniActiveFrame() != before;
  // Playback goes on out of view without the cost of rendering. A frame missed that way is
  // remembered and drawn on the first pass in view, even if that pass brings no new one.
  if (!m_bInView.load()) {
    m_bFrameSkipped = m_bFrameSkipped || changed;
    return;
  }
  if (!changed && !m_bFrameSkipped) return;
  int64_t pixels = int64_t{m_picture.GetImageWidth()} * m_picture.GetImageHeight();
  // Rendered under the frame lock alone, so the window can go on painting the front buffer
  // meanwhile; the paint lock is needed just for the swap.
  RenderInto(m_back, pixels > kRenderLimit);
  m_bFrameSkipped = false;
  Vrel::CCriticalGuard paint(m_paintLock);
  std::swap(m_front, m_back);
}

bool CChatImageUI::IsInVisibleArea() const {
  if (!m_pManager || !IsVisible()) return false;
  HWND hwnd = m_pManager->GetPaintWindow();
  if (!hwnd) return false;
  // The parents first: most images of a long list are scrolled out, and this answers for
  // them without asking the window.
  RECT visible = m_rcItem;
  // The rectangle shrinks with each parent, so an image scrolled out of a list inside another
  // container is caught at whichever level cuts it off.
  for (CControlUI* parent = m_pParent; parent; parent = parent->GetParent()) {
    if (!parent->IsVisible()) return false;
    if (!DuiLib::CRenderEngine::IntersectRect(visible, visible, parent->GetPos())) return false;
  }
  if (!IsWindowVisible(hwnd)) return false;
  RECT client{};
  GetClientRect(hwnd, &client);
  return DuiLib::CRenderEngine::IntersectRect(visible, visible, client);
}

// ---- buffers ----------------------------------------------------------------------------

bool CChatImageUI::MakeBuffer(HDC hDC, int width, int height, Buffer* buffer) {
  buffer->hDC = CreateCompatibleDC(hDC);
  buffer->hBitmap = buffer->hDC ? CreateCompatibleBitmap(hDC, width, height) : nullptr;
  // Without a DC or a bitmap the half-made buffer is freed, so callers find either a complete
  // buffer or an empty one.
  if (!buffer->hBitmap) {
    FreeBuffer(buffer);
    return false;
  }
  buffer->hOldBitmap = SelectObject(buffer->hDC, buffer->hBitmap);
  buffer->rc = {0, 0, width, height};
  return true;
}

void CChatImageUI::FreeBuffer(Buffer* buffer) {
  // GDI doesn't delete a bitmap that is still selected into a DC, so the original one goes back in
  // first.
  if (buffer->hDC && buffer->hOldBitmap) SelectObject(buffer->hDC, buffer->hOldBitmap);
  if (buffer->hBitmap) DeleteObject(buffer->hBitmap);
  if (buffer->hDC) DeleteDC(buffer->hDC);
  *buffer = Buffer();
}

// Clears the buffer with the shared blank one (when there is one) and renders the active
// frame into it.
void CChatImageUI::RenderInto(const Buffer& buffer, bool fast) {
  // A buffer that couldn't be made has no DC, and rendering into it is skipped.
  if (!buffer.hDC) return;
  int w = buffer.rc.right - buffer.rc.left, h = buffer.rc.bottom - buffer.rc.top;
  if (HDC blank = ChatImageWorker().hBlankDC) BitBlt(buffer.hDC, 0, 0, w, h, blank, 0, 0, SRCCOPY);
  RECT logical = LogicalRect(buffer.hDC, buffer.rc);
  if (fast) m_picture.FastRender(buffer.hDC, logical);
  else m_picture.Render(buffer.hDC, logical);
}

void CChatImageUI::CreateGifBuffers() {
  {
    Vrel::CCriticalGuard paint(m_paintLock);
    FreeBuffer(&m_front);
    FreeBuffer(&m_back);
  }
  // The buffers are made to match the manager's paint DC, so a control without a window gets none
  // until a later start.
  if (!IsPictureLoaded() || !m_pManager || m_nPicWidth <= 0 || m_nPicHeight <= 0) return;
  double sw = m_nPicWidth > kMaxSide ? double(kMaxSide) / m_nPicWidth : 1.0;
  double sh = m_nPicHeight > kMaxSide ? double(kMaxSide) / m_nPicHeight : 1.0;
  // One factor for both sides keeps the proportions: twice kMaxSide by 600 gives 0.5 and 1.0, so
  // 0.5 and a height of 300. A side that would round down to 0 stays 1.
  double scale = std::min(sw, sh);
  int w = std::max(1, static_cast<int>(m_nPicWidth * scale));
  int h = std::max(1, static_cast<int>(m_nPicHeight * scale));
  HDC paintDC = m_pManager->GetPaintDC();
  CChatImageWorker& worker = ChatImageWorker();
  if (worker.count.load() == 0 && !worker.hBlankDC) {
    worker.hBlankDC = CreateCompatibleDC(paintDC);
    worker.hBlankBitmap = CreateCompatibleBitmap(paintDC, kMaxSide, kMaxSide);
    if (worker.hBlankDC && worker.hBlankBitmap)
      worker.hBlankOld = SelectObject(worker.hBlankDC, worker.hBlankBitmap);
  }
  Vrel::CCriticalGuard paint(m_paintLock);
  // Playback needs both buffers, so if either fails both are freed.
  if (!MakeBuffer(paintDC, w, h, &m_front) || !MakeBuffer(paintDC, w, h, &m_back)) {
    FreeBuffer(&m_front);
    FreeBuffer(&m_back);
    return;
  }
  int64_t pixels = int64_t{m_picture.GetImageWidth()} * m_picture.GetImageHeight();
  RenderInto(m_front, pixels > kRenderLimit);
}

void CChatImageUI::ReleaseGifBuffers() {
  {
    Vrel::CCriticalGuard paint(m_paintLock);
    FreeBuffer(&m_front);
    FreeBuffer(&m_back);
  }
  CChatImageWorker& worker = ChatImageWorker();
  // True only for the last control, as StopGifAnimation has already lowered the count.
  if (worker.count.load() == 0 && worker.hBlankDC) {
    if (worker.hBlankOld) SelectObject(worker.hBlankDC, worker.hBlankOld);
    if (worker.hBlankBitmap) DeleteObject(worker.hBlankBitmap);
    DeleteDC(worker.hBlankDC);
    worker.hBlankDC = nullptr;
    worker.hBlankOld = nullptr;
    worker.hBlankBitmap = nullptr;
  }
}

void CChatImageUI::ReleaseStillBuffer() {
  Vrel::CCriticalGuard paint(m_paintLock);
  FreeBuffer(&m_front);
}

void CChatImageUI::PrepareStillBuffer(HDC hDC, const RECT& rc) {
  ReleaseStillBuffer();
  m_front.rc = rc;
  int w = rc.right - rc.left, h = rc.bottom - rc.top;
  if (w == 0 || h == 0) return;
  // On failure the front buffer stays empty, nothing is painted, and the next paint tries again.
  if (!MakeBuffer(hDC, w, h, &m_front)) return;
  RECT logical = LogicalRect(m_front.hDC, m_front.rc);
  m_picture.Render(m_front.hDC, logical);
}

bool CChatImageUI::IsBufferCurrent(const RECT& rc) const {
  // Compares sizes, not positions, so a control that has merely moved keeps its buffer.
  return m_front.hDC && m_front.hBitmap &&
         m_front.rc.right - m_front.rc.left == rc.right - rc.left &&
         m_front.rc.bottom - m_front.rc.top == rc.bottom - rc.top;
}

void CChatImageUI::PaintBuffer(HDC hDC, const RECT& rc) {
  if (!m_front.hDC) return;
  // Uses the picture's own alpha at full strength, so the background shows through transparent
  // parts. A buffer of another size is stretched to the control.
  BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  AlphaBlend(hDC, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, m_front.hDC, 0, 0,
             m_front.rc.right - m_front.rc.left, m_front.rc.bottom - m_front.rc.top, blend);
}

// Resizes the front buffer of a playing GIF to the control, so later frames are rendered at that
// size. After the next swap the other buffer is in front and is fitted in the same way.
void CChatImageUI::FitFrontBuffer(const RECT& rc) {
  int w = rc.right - rc.left, h = rc.bottom - rc.top;
  // Read without the frame lock: the paint lock is held, and the worker takes the frame lock
  // before the paint lock.
  if (!m_pManager || w <= 0 || h <= 0 || !m_front.hDC || !m_nAnimating.load()) return;
  HBITMAP fitted = CreateCompatibleBitmap(m_pManager->GetPaintDC(), w, h);
  if (!fitted) return;
  HBITMAP old = m_front.hBitmap;
  int ow = m_front.rc.right - m_front.rc.left, oh = m_front.rc.bottom - m_front.rc.top;
  // Takes the old bitmap out of its DC, since a bitmap can be selected into only one DC at a time
  // and the copy below needs it in another.
  SelectObject(m_front.hDC, fitted);
  HDC source = CreateCompatibleDC(m_front.hDC);
  if (source) {
    HGDIOBJ previous = SelectObject(source, old);
    BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    // Stretches the current frame into the new bitmap, so there is something to show until the
    // worker delivers the next one.
    AlphaBlend(m_front.hDC, 0, 0, w, h, source, 0, 0, ow, oh, blend);
    SelectObject(source, previous);
    DeleteDC(source);
  }
  m_front.hBitmap = fitted;
  m_front.rc = {0, 0, w, h};
  // Deleted last, once neither DC holds it. The buffer's hOldBitmap is untouched, so FreeBuffer
  // still restores the DC's original bitmap.
  DeleteObject(old);
}
