/*
 * Animates emoji falling over a chat control, as a floating layer that follows the control's
 * rectangle. LoadRainImage prepares one bitmap per emoji size, and Start shows the layer and runs
 * a timer that does little more than invalidate it. The movement itself happens in DoPaint, which
 * calls Step to advance the particles and add waves before drawing them. Once the spawning time is
 * over and the last particle has left the bottom, Step calls Stop. The layer needs a paint manager
 * before images can be prepared.
 */
#include "emoji/rain/EmojiRainLayer.h"

#include <algorithm>
#include <cstdlib>

#include "duilib/ContainerUI.h"
#include "duilib/PaintManagerUI.h"
#include "emoji/ResourceIds.h"
#include "skarn/TKImage.h"
#include "win32/Win32.h"

namespace {

// The 64-bit tick count doesn't wrap after 49.7 days, so differences between two readings stay
// valid.
int64_t RainNowMs() { return static_cast<int64_t>(::GetTickCount64()); }

}  // namespace

CEmojiRainLayer::CEmojiRainLayer() {
  SetBkColor(0);
  // It only paints: clicks and the pointer reach the messages below it.
  SetMouseEnabled(false);
  SetKeyboardEnabled(false);
  SetFloat(true);
  SetVisible(false);
  std::srand(static_cast<unsigned>(::GetTickCount()));
}

CEmojiRainLayer::~CEmojiRainLayer() {
  FreeImages();
  // The target still holds delegates to this object; they must go before the object does.
  Detach();
  m_particles.clear();
  m_timer.Stop();
}

LPCTSTR CEmojiRainLayer::GetClass() const { return u"EmojiRainLayer"; }

// A null control, the present target or a control without a container parent changes nothing, and
// an earlier attachment then stays in force.
void CEmojiRainLayer::AttachTo(DuiLib::CControlUI* control) {
  if (!control || control == m_pTarget) return;
  auto* parent =
      control->GetParent()
          ? static_cast<DuiLib::IContainerUI*>(control->GetParent()->GetInterface(u"IContainer"))
          : nullptr;
  if (!parent) return;
  Detach();
  if (GetParent()) {
    if (auto* old = static_cast<DuiLib::IContainerUI*>(GetParent()->GetInterface(u"IContainer")))
      old->Remove(this);
  }
  // Last of the parent's children: painted after, so above, the control.
  parent->Add(this);
  m_pTarget = control;
  control->OnSize += DuiLib::MakeDelegate(this, &CEmojiRainLayer::OnTargetSize);
  // The control's own end: the layer never follows a control that is gone.
  control->OnDestroy += DuiLib::MakeDelegate(this, &CEmojiRainLayer::OnTargetDestroy);
  CControlUI::SetPos(control->GetPos(), false);
}

// Removes the same two delegates AttachTo added. The layer remains a child of its parent, and a
// call without a target is harmless.
void CEmojiRainLayer::Detach() {
  if (!m_pTarget) return;
  m_pTarget->OnSize -= DuiLib::MakeDelegate(this, &CEmojiRainLayer::OnTargetSize);
  m_pTarget->OnDestroy -= DuiLib::MakeDelegate(this, &CEmojiRainLayer::OnTargetDestroy);
  m_pTarget = nullptr;
}

bool CEmojiRainLayer::OnTargetSize(void*) {
  if (m_pTarget) CControlUI::SetPos(m_pTarget->GetPos(), true);
  return true;
}

bool CEmojiRainLayer::OnTargetDestroy(void*) {
  Detach();
  Stop();
  return true;
}

// The parent places its floating children by their own positions: the layer keeps the
// control's rectangle instead.
void CEmojiRainLayer::SetPos(RECT rc, bool needInvalidate) {
  if (m_pTarget) rc = m_pTarget->GetPos();
  CControlUI::SetPos(rc, needInvalidate);
}

int CEmojiRainLayer::Scaled(int value) const {
  DuiLib::CPaintManagerUI* manager = GetManager();
  return manager ? manager->ToPixel(value) : value;
}

// The scale is a percentage, so 6.0 at 150 becomes 9.0. Fractions are kept because a slow sideways
// drift would otherwise be cut to zero.
float CEmojiRainLayer::ScaledF(float value) const {
  DuiLib::CPaintManagerUI* manager = GetManager();
  return manager ? value * static_cast<float>(manager->GetScale()) / 100.0f : value;
}

// If the resource can't be loaded, the images prepared earlier remain; once PrepareImages is
// reached they are freed, even if it then fails.
bool CEmojiRainLayer::LoadRainImage(const WCHAR* name) {
  Skarn::CTKImage image;
  if (!name || !image.LoadFromResource(DuiLib::CPaintManagerUI::GetResourceDll(), name,
                                       kEmojiImageResourceType))
    return false;
  return PrepareImages(&image);
}

void CEmojiRainLayer::FreeImages() {
  for (PreparedImage& prepared : m_images) {
    if (prepared.dc) {
      // GDI won't delete a bitmap that is selected into a DC, so the old object goes back in
      // first. Clearing the entry afterwards lets this run again without freeing twice.
      if (prepared.previous) ::SelectObject(prepared.dc, prepared.previous);
      ::DeleteDC(prepared.dc);
    }
    if (prepared.bitmap) ::DeleteObject(prepared.bitmap);
    prepared = PreparedImage();
  }
}

// Scales the picture once for each size, so that painting needs no stretching. AddWave works out
// p.size by the same formula, and the two must agree.
bool CEmojiRainLayer::PrepareImages(Skarn::CTKImage* image) {
  FreeImages();
  DuiLib::CPaintManagerUI* manager = GetManager();
  if (!image || image->IsNull() || !manager) return false;
  HDC screen = manager->GetPaintDC();
  HBITMAP source = image->GetHBitmap();
  HDC sourceDc = ::CreateCompatibleDC(screen);
  if (!sourceDc) return false;
  HGDIOBJ sourcePrevious = ::SelectObject(sourceDc, source);
  const BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  bool drawn = true;
  for (int i = 0; i < kImageCount && drawn; ++i) {
    const int size = Scaled(kSizes[i]);
    PreparedImage& prepared = m_images[i];
    prepared.dc = ::CreateCompatibleDC(screen);
    prepared.bitmap = prepared.dc ? ::CreateCompatibleBitmap(screen, size, size) : nullptr;
    if (!prepared.dc || !prepared.bitmap) {
      drawn = false;
      break;
    }
    prepared.previous = ::SelectObject(prepared.dc, prepared.bitmap);
    drawn = ::AlphaBlend(prepared.dc, 0, 0, size, size, sourceDc, 0, 0, image->GetImageWidth(),
                         image->GetImageHeight(), blend) != FALSE;
  }
  ::SelectObject(sourceDc, sourcePrevious);
  ::DeleteDC(sourceDc);
  // Half-made copies are never drawn from.
  if (!drawn) FreeImages();
  return drawn;
}

void CEmojiRainLayer::Start() {
  // A shower already running is neither restarted nor prolonged.
  if (m_timer.IsRunning()) return;
  if (DuiLib::CPaintManagerUI* manager = GetManager())
    if (HWND window = manager->GetPaintWindow()) ::UpdateWindow(window);
  SetVisible(true);
  m_spawnDuration = kSpawnDurationMs;
  m_bSpawning = 1;
  const int64_t now = RainNowMs();
  m_startTime = m_lastStepTime = m_lastSpawnTime = now;
  m_timer.Start(kFrameMs, this);
  if (m_pTarget) CControlUI::SetPos(m_pTarget->GetPos(), false);
  // A chat page that opens for its waiting shower has not laid its list out yet: the first
  // waves wait for the width they fall in, rather than being lost.
  m_bFirstWavesPending = 1;
  AddFirstWaves();
}

void CEmojiRainLayer::AddFirstWaves() {
  // The 30 is the same inset AddWave takes off the width. Until the layer is wide enough the flag
  // stays set and Step tries again.
  if (!m_bFirstWavesPending || GetWidth() - 30 < kColumns) return;
  m_bFirstWavesPending = 0;
  AddWave(10, 0.3f);
  AddWave(60, 0.3f);
  AddWave(110, 0.3f);
}

// The prepared images are kept for the next Start. Step may call this in the middle of a paint.
void CEmojiRainLayer::Stop() {
  m_timer.Stop();
  m_particles.clear();
  m_bSpawning = 0;
  m_bFirstWavesPending = 0;
  SetVisible(false);
}

void CEmojiRainLayer::AddWave(int y, float probability) {
  const int width = GetWidth() - 30;
  if (probability < 0) probability = kDefaultProbability;
  const int threshold = static_cast<int>(probability * 100);
  const int margin = static_cast<int>(width * 0.1);
  const int column = (width - 2 * margin) / kColumns;
  // Too narrow a layer has no columns to drop emoji in.
  if (column <= 0) return;
  for (int k = 0; k < kColumns; ++k) {
    // A probability of 0.3 gives a threshold of 30, and the draws 0 to 30 pass, so about 31
    // columns in 100 get an emoji.
    if (std::rand() % 100 > threshold) continue;
    Particle p;
    // For a layer 430 wide, width is 400 and margin 40, leaving 320 to share among the columns.
    // Each emoji lands at random inside its own column.
    p.x = static_cast<float>(std::rand() % column + k * column + margin);
    p.y = static_cast<float>(y);
    // The fall is 6 to just under 12 units per kStepMs, before scaling.
    const float v = static_cast<float>(std::rand() % 1000) / 1000.0f * 6.0f + 6.0f;
    const int sign = (std::rand() & 1) ? 1 : -1;
    // The remainder keeps its sign, from -999 to 999, so the drift stays below a fifth of the fall
    // speed either way: v of 10 and a remainder of 500 give 1.0.
    const float h = static_cast<float>((std::rand() * sign) % 1000) * 0.2f * v / 1000.0f;
    p.dx = ScaledF(h);
    p.dy = ScaledF(v);
    p.image = std::rand() % kImageCount;
    p.size = Scaled(kSizes[p.image]);
    m_particles.push_back(p);
  }
}

void CEmojiRainLayer::OnTimer(Vrel::CTimerID*) {
  if (RainNowMs() - m_startTime > m_spawnDuration) m_bSpawning = 0;
  DuiLib::CPaintManagerUI* manager = GetManager();
  HWND window = manager ? manager->GetPaintWindow() : nullptr;
  // A minimized window isn't painted, so Step couldn't end the shower there; the timer does it
  // instead.
  if (!IsVisible() || !manager || !window || ::IsIconic(window)) {
    Stop();
    return;
  }
  Invalidate();
}

void CEmojiRainLayer::Step(int64_t now) {
  AddFirstWaves();
  const int64_t elapsed = now - m_lastStepTime;
  // Shorter gaps leave m_lastStepTime alone and so add up until a full step has passed.
  if (elapsed >= kStepMs) {
    float factor = static_cast<float>(elapsed) / static_cast<float>(kStepMs);
    // After a long pause the particles move by a single step instead of jumping down the chat.
    if (factor > kMaxStepFactor) factor = 1.0f;
    m_lastStepTime = now;
    const float height = static_cast<float>(GetHeight());
    for (Particle& p : m_particles) {
      p.x += factor * p.dx;
      p.y += factor * p.dy;
    }
    std::erase_if(m_particles, [height](const Particle& p) { return p.y >= height; });
  }
  if (m_bSpawning && now - m_lastSpawnTime >= kWaveMs) {
    // Counted from now, so waves missed during a pause are not made up.
    m_lastSpawnTime = now;
    AddWave(0, kDefaultProbability);
  }
  if (m_particles.empty() && !m_bSpawning) Stop();
}

void CEmojiRainLayer::DoPaint(HDC hDC, const RECT& rcPaint) {
  const RECT& rc = GetPos();
  RECT clip;
  // Returning before Step means that a paint which misses the layer doesn't advance the animation.
  if (::IsRectEmpty(&rc) || !::IntersectRect(&clip, &rc, &rcPaint)) return;
  Step(RainNowMs());
  // Step may just have stopped the rain and cleared the particles.
  if (m_particles.empty()) return;
  const int saved = ::SaveDC(hDC);
  ::IntersectClipRect(hDC, clip.left, clip.top, clip.right, clip.bottom);
  const BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  for (const Particle& p : m_particles) {
    const PreparedImage& image = m_images[p.image];
    if (!image.dc) continue;
    ::AlphaBlend(hDC, rc.left + static_cast<int>(p.x), rc.top + static_cast<int>(p.y), p.size,
                 p.size, image.dc, 0, 0, p.size, p.size, blend);
  }
  ::RestoreDC(hDC, saved);
}
