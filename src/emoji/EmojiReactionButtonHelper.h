#pragma once
// The add-reaction button of a message (its reaction row's or its hover bar's) and the two
// pickers it opens: the quick reaction picker beside the button after the pointer rested on
// it half a second or at a click, and from that picker's more button the full emoji picker.
// One button serves both popups, never both at once: it moves to the emoji picker's helper
// half while that picker shows, and back when it closes. The owner that derives from the
// helper is the quick picker's sink; the helper owns no window (the window container does).

#include <cstdint>

#include "emoji/EmojiButtonHelper.h"
#include "emoji/reactions/IEmojiReactionSelectWindowSink.h"
#include "vadorar/StringT.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

namespace DuiLib {
class CControlUI;
}  // namespace DuiLib

class CEmojiReactionButtonHelper : public IEmojiReactionSelectWindowSink,
                                   public CEmojiButtonHelper {
 public:
  static constexpr UINT kReactionHoverDelayMs = 500;
  static constexpr UINT kReactionClickDelayMs = 1;

  CEmojiReactionButtonHelper();
  virtual ~CEmojiReactionButtonHelper();
  CEmojiReactionButtonHelper(const CEmojiReactionButtonHelper&) = delete;
  CEmojiReactionButtonHelper& operator=(const CEmojiReactionButtonHelper&) = delete;

  // The button whose hover and click open the quick picker from now on (null: none).
  void SetReactionButton(DuiLib::CControlUI* button);

 private:
  friend class CEmojiReactionButtonHelperTestApi;

  DuiLib::CControlUI* GetReactionButton() const { return m_pReactionButton; }

 public:
  // Shows the quick picker next to the button, or hides the container's picker.
  void ShowReactionSelectWnd(bool show);

 private:
  bool IsReactionSelectWndShown() const { return m_quickPickerShown != 0; }

 public:
  bool IsSwitching() const { return m_switching != 0; }

  // IEmojiReactionSelectWindowSink: the owner that keeps reactions fills these in.
  void OnReactionEmojiSelected(const Vrel::CStringW& emoji) override;
  void OnReactionSelectWndClosed() override;
  bool IsReactionEmojiSelected(const Vrel::CStringW& emoji) override;
  void OnMoreEmojiClicked() override;
  void OnReactionSelectWndShown() override;

  // IEmojiSelectWndSink: the emoji picker closing gives the button back to the quick picker;
  // its collapse button swaps back to the quick picker.
  void OnEmojiSelectWndClosed() override;
  void OnCollapse() override;

  const Vrel::CTimerID& GetReactionHoverTimer() const { return m_reactionHoverTimer; }
  const Vrel::CTimerID& GetReactionClickTimer() const { return m_reactionClickTimer; }

 private:
  bool OnReactionButtonNotify(void* param);
  void OnReactionTimer(Vrel::CTimerID* timer);
  void StopReactionTimers();

  DuiLib::CControlUI* m_pReactionButton = nullptr;  // not owned
  int32_t m_quickPickerShown = 0;
  int32_t m_switching = 0;
  Vrel::CTimerProcStubTemplate<CEmojiReactionButtonHelper> m_reactionTimerSink;
  Vrel::CTimerID m_reactionHoverTimer;
  Vrel::CTimerID m_reactionClickTimer;
};
