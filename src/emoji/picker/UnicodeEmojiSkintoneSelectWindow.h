#pragma once
// The skin-tone window of the Unicode emoji panel: six thumbs-up pictures, one a tone, the
// current tone first. A click makes that tone the catalogue's. The window never takes the
// activation from the picker, hides half a second after the mouse leaves it, and while the
// mouse is over it tells the picker to stay open.

#include <array>

#include "skarn/KUIWindowBaseImpl.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

class CEmojiGifImageUI;
class CUnicodeEmojiPanelUI;

class CUnicodeEmojiSkintoneSelectWindow final : public Skarn::CKUIWindowBaseImpl,
                                                public Vrel::CTimerProc {
 public:
  static constexpr int kToneCount = 6;
  static constexpr int kWidth = 185;
  static constexpr int kHeight = 44;
  static constexpr UINT kHideMs = 500;
  // Posted to the picker while the mouse is over one of its popups: stay open.
  static constexpr UINT kKeepPickerOpenMessage = 0x8005;

  CUnicodeEmojiSkintoneSelectWindow() = default;
  ~CUnicodeEmojiSkintoneSelectWindow() override;

  void SetOwnerPanel(CUnicodeEmojiPanelUI* panel) { m_pOwnerPanel = panel; }
  // Current tone first, then the others in table order.
  void FillButtons();
  // Shows the window with its top-left corner at the screen point (pixels), kept inside
  // the work area of the monitor nearest to it, without activating it.
  void ShowAt(POINT screen);
  void Hide();
  void StartHideTimer();
  // Adopts the panel's DPI when it differs from the window's.
  void SyncDpi(CUnicodeEmojiPanelUI* panel);

  bool IsShown() const;

 private:
  friend class CUnicodeEmojiSkintoneSelectWindowTestApi;

  bool IsMouseCaptured() const { return m_bMouseCaptured; }
  const Vrel::CTimerID& GetHideTimer() const { return m_hideTimer; }
  CEmojiGifImageUI* GetButton(int index) const;

 public:
  void OnTimer(Vrel::CTimerID* timer) override;
  DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;

 protected:
  LPCTSTR GetWindowClassName() const override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnNotify(DuiLib::TNotifyUI& msg) override;
  void InitWindow() override;
  UINT GetSkinRes() override;

 private:
  void OnMouseMove(LPARAM lParam);
  void ReleaseMouse();

  CUnicodeEmojiPanelUI* m_pOwnerPanel = nullptr;
  std::array<CEmojiGifImageUI*, kToneCount> m_buttons{};
  Vrel::CTimerID m_hideTimer;
  bool m_bMouseCaptured = false;
};
