#pragma once
// A transparent overlay that lets emoji fall over a control (a chat's message list) for
// about three seconds: waves of ten columns, each emoji with its own speed, drawn from two
// pre-scaled copies of one picture. It lies above the control as the last child of the
// control's parent and follows the control's size until the control goes.

#include <cstdint>
#include <vector>

#include "duilib/UIlib.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"
#include "win32/WinTypes.h"

namespace Skarn {
class CTKImage;
}

class CEmojiRainLayer final : public DuiLib::CControlUI, public Vrel::CTimerProc {
 public:
  static constexpr UINT kFrameMs = 16;
  static constexpr int64_t kSpawnDurationMs = 3000;
  // Movement steps and new waves come at these intervals, however often the layer paints.
  static constexpr int64_t kStepMs = 33;
  static constexpr int64_t kWaveMs = 150;
  // A pause longer than this many steps moves the emoji one step, not a jump.
  static constexpr float kMaxStepFactor = 10.0f;
  static constexpr float kDefaultProbability = 0.18f;
  static constexpr int kColumns = 10;
  static constexpr int kImageCount = 2;
  static constexpr int kSizes[kImageCount] = {30, 28};

  struct Particle {
    float x = 0;
    float y = 0;
    float dx = 0;  // pixels per step
    float dy = 0;
    int image = 0;
    int size = 0;
  };

  CEmojiRainLayer();
  ~CEmojiRainLayer() override;

  LPCTSTR GetClass() const override;
  // Joins the control's parent as its last child, over the control, and takes its place.
  void AttachTo(DuiLib::CControlUI* control);
  // The named picture of the module's resources, prepared at both sizes; false when it did
  // not load or could not be drawn.
  bool LoadRainImage(const WCHAR* name);
  bool PrepareImages(Skarn::CTKImage* image);
  // Starts a shower; nothing while one runs.
  void Start();
  void Stop();

  bool IsRunning() const { return m_timer.IsRunning(); }
  bool IsSpawning() const { return m_bSpawning != 0; }
  DuiLib::CControlUI* GetTarget() const { return m_pTarget; }
  const std::vector<Particle>& GetParticles() const { return m_particles; }

 private:
  bool HasImages() const { return m_images[0].dc && m_images[1].dc; }

 public:
  void SetPos(RECT rc, bool needInvalidate = true) override;
  void DoPaint(HDC hDC, const RECT& rcPaint) override;
  void OnTimer(Vrel::CTimerID* timer) override;

 private:
  friend class CEmojiRainLayerTestApi;

  struct PreparedImage {
    HDC dc = nullptr;
    HGDIOBJ previous = nullptr;
    HBITMAP bitmap = nullptr;
  };

  void AddWave(int y, float probability);
  void AddFirstWaves();
  // Moves, adds waves and stops when the last emoji has fallen; the drawing follows.
  void Step(int64_t now);
  void FreeImages();
  void Detach();
  bool OnTargetSize(void* param);
  bool OnTargetDestroy(void* param);
  int Scaled(int value) const;
  float ScaledF(float value) const;

  DuiLib::CControlUI* m_pTarget = nullptr;
  Vrel::CTimerID m_timer;
  int64_t m_startTime = 0;
  int64_t m_spawnDuration = kSpawnDurationMs;
  int64_t m_lastStepTime = 0;
  int64_t m_lastSpawnTime = 0;
  PreparedImage m_images[kImageCount];
  int m_bSpawning = 0;
  int m_bFirstWavesPending = 0;
  std::vector<Particle> m_particles;
};
