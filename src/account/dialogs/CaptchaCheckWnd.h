#pragma once
// The proof that a person signs in: the captcha's picture with a refresh button, a button
// that plays the same characters as sound, the input, an error line, Submit and Cancel. The
// typed text, or the cancellation, goes back to the app module; a wrong answer comes back
// as a new captcha with its error flag. The window container keeps the object and fills it
// again for every captcha of a sign-in; any close that was no submission cancels.

#include "skarn/KUIWindowBaseImpl.h"
#include "vadorar/StringT.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

struct tagCaptchaRecord;
namespace Skarn {
class CAnimateWaitingImg;
}
namespace DuiLib {
class CButtonUI;
class CControlUI;
class CLabelUI;
class CRichEditUI;
}  // namespace DuiLib

class CCaptchaCheckWnd : public Skarn::CKUIWindowBaseImpl, public Vrel::CTimerProc {
 public:
  static constexpr int kNoClip = -1;
  static constexpr UINT kAnimationStepMs = 300;
  static constexpr UINT kAnnouncementDelayMs = 3000;

  CCaptchaCheckWnd() = default;
  ~CCaptchaCheckWnd() override;

  LPCTSTR GetWindowClassName() const override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnNotify(DuiLib::TNotifyUI& msg) override;
  void OnDefalutOK() override;
  void OnDefaultCancel() override;
  void InitWindow() override;
  UINT GetSkinRes() override;
  DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;
  void OnTimer(Vrel::CTimerID* timer) override;

  // Shows the record's captcha: any sound stops, the picture is replaced, a set error flag
  // shows that the last answer was wrong, the spinner gives way to the refresh button and
  // the input takes the focus.
  void SetCaptcha(const tagCaptchaRecord& record);
  // The error line; an empty text hides it. A shown error is announced after a delay.
  void SetError(const Vrel::CStringW& text);
  void PlayAudioCaptcha();
  void StopAudioCaptcha();

  // The clip being played, kNoClip when none.
  int GetPlayId() const { return m_playId; }
  bool IsAnswered() const { return m_answered; }

  // The descriptor of a picture file: only an absolute path to an existing file without a
  // quote or an attribute of its own; empty otherwise.
  static Vrel::CStringW ImageDescriptorFor(const Vrel::CStringW& path);

 private:
  // How often the clip played and the picture descriptor the image label shows (empty when
  // the record's image was refused), which only tests read back.
  int GetPlayCount() const { return m_playCount; }
  const Vrel::CStringW& GetImageDescriptor() const { return m_imageDescriptor; }
  friend class CaptchaCheckWndTestApi;

  void Submit();
  void Cancel();
  void Refresh();
  void SetAudioIcons(bool playing);
  void ShowWaiting(bool waiting);
  bool OnLabelSize(void* param);
  void ClearControls();

  DuiLib::CLabelUI* m_pTitle = nullptr;
  DuiLib::CLabelUI* m_pImage = nullptr;
  DuiLib::CButtonUI* m_pRefresh = nullptr;
  Skarn::CAnimateWaitingImg* m_pWaiting = nullptr;
  DuiLib::CButtonUI* m_pPlayAudio = nullptr;
  DuiLib::CRichEditUI* m_pInput = nullptr;
  DuiLib::CLabelUI* m_pErrorInfo = nullptr;
  DuiLib::CButtonUI* m_pSubmit = nullptr;
  DuiLib::CButtonUI* m_pCancel = nullptr;

  Vrel::CStringW m_image;
  Vrel::CStringW m_audioFile;
  Vrel::CStringW m_imageDescriptor;
  int m_errorFlag = 0;
  bool m_answered = false;
  int m_playId = kNoClip;
  int m_playCount = 0;
  Vrel::CTimerID m_animationTimer;
  Vrel::CTimerID m_announcementTimer;
  Vrel::CStringW m_errorText;
};
