/*
 * Shows a captcha as a picture with an optional audio clip and returns the typed code through the
 * app interface. SetCaptcha loads a record into the controls InitWindow has bound, and Refresh
 * asks for a new one and shows the waiting picture until SetCaptcha runs again. One timer steps
 * the playing icon, the other delays the spoken error text. Submit sends the code and marks the
 * window as answered; if it is destroyed without that mark, WM_DESTROY reports an empty answer
 * instead. Playback is stopped before a refresh, a submit or a new record.
 */
#include "account/dialogs/CaptchaCheckWnd.h"

#include <string_view>

#include "account/ResourceIds.h"
#include "chat/IPTUIChatManager.h"
#include "controls/DialogParts.h"
#include "duilib/UIlib.h"
#include "host/CaptchaRecord.h"
#include "host/IVrelConfMgrAPI.h"
#include "host/IYLPTAppAPI.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "module/YLPTUI.h"
#include "notifications/presence/AccNotify.h"
#include "skarn/AccHelper.h"
#include "skarn/ClickGuard.h"
#include "skarn/Skarn.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

namespace {

using namespace account_res;

constexpr WCHAR kCcwWindowProperty[] = u"KAVOIMWND";
constexpr WCHAR kCcwWaitingImage[] =
    u"res='g_waiting.svg|x0.66|r%d' halign='center' valign='center' restype='tkimgres' "
    u"highcontrast_coloradaptive='true'";
constexpr WCHAR kCcwInputError[] =
    u"res='input_box.svg?error' restype='TKIMGRES' corner='10,10,10,10'";
constexpr WCHAR kCcwInputNormal[] = u"res='input_box.svg' restype='TKIMGRES' corner='10,10,10,10'";
constexpr WCHAR kCcwInputFocus[] =
    u"res='input_box.svg?focus' restype='TKIMGRES' corner='10,10,10,10'";
constexpr WCHAR kCcwIdleIcon[] =
    u"res='icon_audio_play.svg%s' restype='TKIMGRES' highcontrast_coloradaptive='true' "
    u"halign='center' valign='center' ";
// The number is the frame, 1 to 3, and the string is the button state's suffix; SetAudioIcons must
// pass them in this order.
constexpr WCHAR kCcwPlayingIcon[] =
    u"res='icon_audio_playing_%d.svg%s' restype='TKIMGRES' highcontrast_coloradaptive='true' "
    u"halign='center' valign='center' ";
constexpr int kCcwLastFrame = 3;

// The playing icon's frame, shared by every captcha window of the process.
int g_ccwFrame = 1;

// Null while there is no UI module, so callers test the result.
IVrelAudioDeviceService* CcwAudioPlayer() {
  CYLPTUI* ui = GetYLPTUI();
  return ui ? ui->GetAudioDeviceService() : nullptr;
}

// An empty path, a missing file and a folder all give false.
bool CcwIsPlainFile(const Vrel::CStringW& path) {
  if (path.IsEmpty()) return false;
  const DWORD attributes = GetFileAttributesW(path.GetString());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// "C:\..." or "\\server\...": a path that does not depend on the current folder.
bool CcwIsAbsolute(std::u16string_view path) {
  // The slash after the colon is required: "C:\a" passes, but "C:a" depends on the drive's current
  // folder and does not.
  if (path.size() >= 3 &&
      ((path[0] >= u'A' && path[0] <= u'Z') || (path[0] >= u'a' && path[0] <= u'z')) &&
      path[1] == u':' && (path[2] == u'\\' || path[2] == u'/'))
    return true;
  return path.size() >= 3 && path[0] == u'\\' && path[1] == u'\\';
}

}  // namespace

// Both timers are started with this object as their target, so they must not outlive it.
CCaptchaCheckWnd::~CCaptchaCheckWnd() {
  m_animationTimer.Stop();
  m_announcementTimer.Stop();
}

LPCTSTR CCaptchaCheckWnd::GetWindowClassName() const { return u"kCaptchaCheckWndClass"; }

UINT CCaptchaCheckWnd::GetSkinRes() { return kLayoutCaptchaCheckWnd; }

// The layout names a control class that this window creates itself; other names go to the base
// class. The null test comes first because a string view cannot be built from a null pointer.
DuiLib::CControlUI* CCaptchaCheckWnd::CreateControl(LPCTSTR pstrClass) {
  if (pstrClass && std::u16string_view(pstrClass) == u"AnimateWaitingImg")
    return new Skarn::CAnimateWaitingImg();
  return CKUIWindowBaseImpl::CreateControl(pstrClass);
}

// Turns "C:\a\b.png" into "file='C:\a\b.png'" if that file exists. A relative path, a missing
// file, or a path with a quote or an equals sign gives an empty descriptor, which SetCaptcha
// passes on as the picture.
Vrel::CStringW CCaptchaCheckWnd::ImageDescriptorFor(const Vrel::CStringW& path) {
  const std::u16string_view text(path.GetString(), static_cast<size_t>(path.GetLength()));
  // A quote would end the descriptor's value and let the rest add attributes of its own.
  if (text.find_first_of(u"'\"=") != std::u16string_view::npos) return Vrel::CStringW();
  if (!CcwIsAbsolute(text) || !CcwIsPlainFile(path)) return Vrel::CStringW();
  Vrel::CStringW descriptor(u"file='");
  descriptor += path;
  descriptor += u"'";
  return descriptor;
}

void CCaptchaCheckWnd::InitWindow() {
  // Playback and answer state start afresh before any control is bound. With m_answered false,
  // closing the window at once counts as unanswered.
  m_playId = kNoClip;
  m_playCount = 0;
  m_answered = false;
  m_animationTimer.Stop();
  m_announcementTimer.Stop();
  m_errorText.Empty();
  SetLayeredWindowWithAlpha(255);
  Skarn::SetMagicWindowProperty(m_hWnd);
  ::SetPropW(m_hWnd, kCcwWindowProperty, reinterpret_cast<HANDLE>(1));

  const CNamedControlBinder bind(m_pm);
  bind(m_pTitle, u"lb_title", u"Label");
  bind(m_pImage, u"lb_captcha_img", u"Label");
  bind(m_pRefresh, u"btn_refresh", u"Button");
  bind(m_pWaiting, u"gif_waiting", u"AnimateWaitingImg");
  bind(m_pPlayAudio, u"btn_play_audio", u"Button");
  bind(m_pInput, u"edit_captcha_code", u"RichEdit");
  bind(m_pErrorInfo, u"lb_error_info", u"Label");
  bind(m_pSubmit, u"btn_submit", u"Button");
  bind(m_pCancel, u"btn_cancel", u"Button");

  if (m_pTitle) {
    m_pTitle->SetText(module_res::Text(kStringCaptchaTitle));
    // WM_DESTROY removes this delegate, and the one on the error label, with the same object and
    // method.
    m_pTitle->OnSize += DuiLib::MakeDelegate(this, &CCaptchaCheckWnd::OnLabelSize);
  }
  if (m_pErrorInfo) {
    m_pErrorInfo->OnSize += DuiLib::MakeDelegate(this, &CCaptchaCheckWnd::OnLabelSize);
    m_pErrorInfo->SetVisible(false);
  }
  auto name = [](DuiLib::CControlUI* control, UINT id) {
    if (DuiLib::CAccProxyObject* acc = control ? control->GetAccProxyObject() : nullptr)
      acc->SetDisplayName(module_res::Text(id));
  };
  name(m_pRefresh, kStringCaptchaRefreshName);
  name(m_pPlayAudio, kStringCaptchaPlayAudioName);
  if (m_pWaiting) m_pWaiting->SetCustomBkImage(kCcwWaitingImage);
  if (m_pSubmit) {
    m_pSubmit->SetText(module_res::Text(kStringCaptchaSubmit));
    m_pSubmit->SetEnabled(false);
  }
  if (m_pCancel) m_pCancel->SetText(module_res::Text(kStringCaptchaCancel));
  if (m_pInput) {
    m_pInput->SetPromptText(module_res::Text(kStringCaptchaPrompt));
    // A rich edit does not report text changes unless asked to, and Submit is enabled only by such
    // a report.
    m_pInput->SetEventMask(m_pInput->GetEventMask() | ENM_CHANGE);
  }
  SetCustomAccWindowTitle(module_res::Text(kStringCaptchaTitle));
}

// The parameter is a control behind a void pointer, so it is cast back to the control type before
// the checked cast to a label.
bool CCaptchaCheckWnd::OnLabelSize(void* param) {
  Skarn::CAccHelper::AutoToolTipLabel(
      dynamic_cast<DuiLib::CLabelUI*>(static_cast<DuiLib::CControlUI*>(param)));
  return true;
}

// Call it after InitWindow: without the picture and input controls the record is dropped and
// nothing is stored.
void CCaptchaCheckWnd::SetCaptcha(const tagCaptchaRecord& record) {
  if (!m_pImage || !m_pInput) return;
  m_image = record.image;
  m_audioFile = record.audio;
  m_errorFlag = record.error;
  // The clip still playing belongs to the previous captcha. It is stopped by its id, so replacing
  // m_audioFile first does not matter.
  StopAudioCaptcha();
  m_imageDescriptor = ImageDescriptorFor(m_image);
  m_pImage->SetBkImage(m_imageDescriptor.GetString());
  if (m_errorFlag) SetError(module_res::Text(kStringCaptchaWrong));
  ShowWaiting(false);
  m_pInput->SetFocus();
}

// A text shows the error label, gives the input its error frame and schedules the announcement. An
// empty text hides the label, restores the normal and focused frames, and announces nothing.
void CCaptchaCheckWnd::SetError(const Vrel::CStringW& text) {
  if (!m_pErrorInfo) return;
  m_pErrorInfo->SetText(text.GetString());
  m_pErrorInfo->SetVisible(!text.IsEmpty());
  if (m_pInput) {
    m_pInput->SetNormalImage(text.IsEmpty() ? kCcwInputNormal : kCcwInputError);
    m_pInput->SetFocusedImage(text.IsEmpty() ? kCcwInputFocus : kCcwInputError);
  }
  if (text.IsEmpty()) return;
  m_errorText = text;
  // Restarting the timer counts the delay from the latest error, so two errors in quick succession
  // are announced once, with the newer text.
  m_announcementTimer.Stop();
  m_announcementTimer.Start(kAnnouncementDelayMs, this, false);
}

// The refresh button and the waiting picture swap places, so no second refresh can be clicked
// while one is pending.
void CCaptchaCheckWnd::ShowWaiting(bool waiting) {
  if (m_pRefresh) m_pRefresh->SetVisible(!waiting);
  if (!m_pWaiting) return;
  m_pWaiting->SetVisible(waiting);
  if (waiting) m_pWaiting->Start();
  else m_pWaiting->Stop();
}

void CCaptchaCheckWnd::PlayAudioCaptcha() {
  IVrelAudioDeviceService* player = CcwAudioPlayer();
  if (!player) return;
  // Our own clip and any chat voice message are stopped before the file is checked, so a click
  // goes that far even when there is no clip to play.
  StopAudioCaptcha();
  if (IPTUIChatManager* chat = GetPTUIChatManager()) chat->StopVoicePlayback();
  // Only a file plays; a text naming none is never handed to the player.
  if (!CcwIsPlainFile(m_audioFile)) return;
  UINT handle = static_cast<UINT>(kNoClip);
  if (!player->StartPlay(m_audioFile.GetString(), handle)) return;
  // Reached only when playback has started: the id and the count change together, and a failed
  // start leaves both alone.
  m_playId = static_cast<int>(handle);
  ++m_playCount;
  m_animationTimer.Stop();
  m_animationTimer.Start(kAnimationStepMs, this, true);
}

// Needs a live window and a current clip, otherwise it does nothing. If the player refuses to
// stop, the id, the count and the animation stay as they are, so a later call can try again.
void CCaptchaCheckWnd::StopAudioCaptcha() {
  if (!m_hWnd || !::IsWindow(m_hWnd) || m_playId == kNoClip) return;
  IVrelAudioDeviceService* player = CcwAudioPlayer();
  if (!player || !player->StopPlay(static_cast<UINT>(m_playId))) return;
  // A count of 1 drops to 0 and releases the device, while 2 drops to 1 and keeps it. A count
  // already at 0 releases too, without going negative.
  if (m_playCount == 0 || --m_playCount == 0) player->ReleaseDevice();
  m_playId = kNoClip;
  m_animationTimer.Stop();
  SetAudioIcons(false);
}

void CCaptchaCheckWnd::SetAudioIcons(bool playing) {
  if (!m_pPlayAudio) return;
  static constexpr const WCHAR* kStates[][2] = {
      {u"foreimage", u""}, {u"hotforeimage", u"?hover"}, {u"pushedforeimage", u"?press"}};
  // While playing at frame 2, the hover image is "icon_audio_playing_2.svg?hover"; when idle it is
  // "icon_audio_play.svg?hover".
  for (const auto& state : kStates) {
    Vrel::CStringW image;
    if (playing) image.Format(kCcwPlayingIcon, g_ccwFrame, state[1]);
    else image.Format(kCcwIdleIcon, state[1]);
    m_pPlayAudio->SetAttribute(state[0], image.GetString());
  }
}

void CCaptchaCheckWnd::OnTimer(Vrel::CTimerID* timer) {
  if (timer == &m_animationTimer) {
    // The frame advances before it is drawn and runs 1, 2, 3, 1.
    g_ccwFrame = g_ccwFrame >= kCcwLastFrame ? 1 : g_ccwFrame + 1;
    SetAudioIcons(true);
  } else if (timer == &m_announcementTimer) {
    // Stopping the timer here makes the announcement happen once per error.
    m_announcementTimer.Stop();
    NotifyAccText(m_errorText.GetString());
  }
}

void CCaptchaCheckWnd::OnNotify(DuiLib::TNotifyUI& msg) {
  const DuiLib::CDuiString& type = msg.sType;
  if (type == DUI_MSGTYPE_TEXTCHANGED) {
    if (!m_pInput || !m_pSubmit || msg.pSender != m_pInput) return;
    // Typing clears the error of the previous attempt, and Submit follows whether the box has any
    // text.
    SetError(Vrel::CStringW());
    m_pSubmit->SetEnabled(!m_pInput->GetText().IsEmpty());
    return;
  }
  if (type != DUI_MSGTYPE_CLICK || Skarn::ButtonJustClicked()) return;
  // The second test in each branch keeps a null sender from matching a control that was not bound.
  if (msg.pSender == m_pRefresh && m_pRefresh) Refresh();
  else if (msg.pSender == m_pPlayAudio && m_pPlayAudio) PlayAudioCaptcha();
  else if (msg.pSender == m_pSubmit && m_pSubmit) Submit();
  else if (msg.pSender == m_pCancel && m_pCancel) Cancel();
}

void CCaptchaCheckWnd::Refresh() {
  StopAudioCaptcha();
  ShowWaiting(true);
  if (IYLPTAppAPI* app = GetPTAppAPI()) app->RefreshCaptcha();
}

void CCaptchaCheckWnd::Submit() {
  StopAudioCaptcha();
  const Vrel::CStringW text =
      m_pInput ? Vrel::CStringW(m_pInput->GetText().View().data(), m_pInput->GetText().GetLength())
               : Vrel::CStringW();
  if (IYLPTAppAPI* app = GetPTAppAPI()) app->SubmitCaptcha(text.GetString(), 0);
  // Tells WM_DESTROY that an answer has gone out, so that it does not send the empty one as well.
  m_answered = true;
  if (::IsWindowVisible(m_hWnd)) ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
}

// Sends nothing itself: m_answered stays false, so WM_DESTROY reports the cancellation, just as
// for any other way of closing the window.
void CCaptchaCheckWnd::Cancel() {
  if (::IsWindowVisible(m_hWnd)) ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
}

// Submits only when the button is enabled and the focus is on the input or on Submit, so the
// default action does not send the code while Refresh or Cancel has the focus.
void CCaptchaCheckWnd::OnDefalutOK() {
  if (!m_pSubmit || !m_pSubmit->IsEnabled()) return;
  DuiLib::CControlUI* focus = m_pm.GetFocus();
  if (!focus || (focus != m_pInput && focus != m_pSubmit)) return;
  Submit();
}

void CCaptchaCheckWnd::OnDefaultCancel() { Cancel(); }

void CCaptchaCheckWnd::ClearControls() {
  m_pTitle = m_pImage = m_pErrorInfo = nullptr;
  m_pRefresh = m_pPlayAudio = m_pSubmit = m_pCancel = nullptr;
  m_pWaiting = nullptr;
  m_pInput = nullptr;
}

LRESULT CCaptchaCheckWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  if (uMsg == WM_DESTROY) {
    // Comes first because stopping needs the live window and resets the icons of a button that
    // ClearControls is about to forget.
    StopAudioCaptcha();
    m_animationTimer.Stop();
    m_announcementTimer.Stop();
    if (!m_answered) {
      if (IYLPTAppAPI* app = GetPTAppAPI()) app->SubmitCaptcha(u"", 1);
    }
    if (m_pTitle) m_pTitle->OnSize -= DuiLib::MakeDelegate(this, &CCaptchaCheckWnd::OnLabelSize);
    if (m_pErrorInfo)
      m_pErrorInfo->OnSize -= DuiLib::MakeDelegate(this, &CCaptchaCheckWnd::OnLabelSize);
    Skarn::RemoveMagicWindowProperty(m_hWnd);
    ::RemovePropW(m_hWnd, kCcwWindowProperty);
    // Must follow the removal of the delegates, which needs the label pointers.
    ClearControls();
  }
  return CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
}
