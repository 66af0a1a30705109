// The module class's single-purpose operations of the app-module sink, and the device face
// the conference module reports to: each keeps what its hub handler needs, then relays.

#include "account/dialogs/CaptchaCheckWnd.h"
#include "chat/IPTUIChatManager.h"
#include "host/CaptchaRecord.h"
#include "meetings/IRecordControlUIManager.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/ShellLaunch.h"
#include "module/NotificationCenter.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"

LRESULT CYLPTUI::OnItemListUpdated(WPARAM, WPARAM a, LPARAM b, const AppItemList& list) {
  // The app module's list lives for this call only; the handlers read the kept copy later.
  m_itemList = list;
  return PostHub<kNotifyItemListUpdated>(a, b);
}

void CYLPTUI::OnRecordingItemId(WPARAM, LONGLONG id) {
  if (id <= 0) return;
  IRecordControlUIManager* recording = GetRecordControlUIManager();
  if (!recording) return;
  Vrel::CStringW text;
  text.Format(u"%lld", id);
  recording->WriteRecordItemID(text.GetString());
}

void CYLPTUI::OnOpenFolder(const WCHAR* path) {
  if (!path || !*path) return;
  ShellOpenAsync(kShellOpenFolder, nullptr, u"open", path, nullptr, nullptr, SW_SHOWNORMAL);
}

void CYLPTUI::OnAppTripleEvent(LPARAM value, int a, int b, int c) {
  const int values[3] = {a, b, c};
  SendHub<kNotifyAppTripleEvent>(value, values);
}

int CYLPTUI::OnProxyAuthRequired(const WCHAR* first, LPARAM value, const WCHAR* second) {
  m_proxyRequest.first = Vrel::CStringW(first);
  m_proxyRequest.value = value;
  m_proxyRequest.second = Vrel::CStringW(second);
  // The proxy window asks the user; the backend hears its answer when the window closes.
  PostHub<kNotifyShowProxySettings>(0, 0);
  return 1;
}

void CYLPTUI::OnAccountNotice(LPARAM value) { SendHub<kNotifyAccountNotice>(&value); }

void CYLPTUI::OnAppStatePost(LPARAM value) { PostHub<kNotifyAppStatePost>(value); }

// A device report: the chat manager's voice playback hears every one (an ended clip is
// (0, 1, handle)), and so does the captcha window, whose clip ended stops its sound. The
// incoming-call window, which hears them too, does not exist yet.
int CYLPTUI::OnDeviceStatus(WPARAM a, WPARAM b, LPARAM c) {
  if (IPTUIChatManager* chat = GetPTUIChatManager())
    chat->OnVoicePlaybackEvent(static_cast<int>(a), static_cast<int>(b), static_cast<UINT>(c));
  CCaptchaCheckWnd* captcha = CYLWndContainer::GetInstance()->GetCaptchaWnd();
  if (captcha && ::IsWindow(captcha->GetHWND()) && a == 0 && b == 1 &&
      captcha->GetPlayId() != CCaptchaCheckWnd::kNoClip &&
      static_cast<UINT>(captcha->GetPlayId()) == static_cast<UINT>(c))
    captcha->StopAudioCaptcha();
  return 1;
}

// The app module asks for proof that a person signs in.
void CYLPTUI::ShowCaptcha(const void* data) {
  CYLWndContainer::GetInstance()->ShowCaptchaWnd(0, static_cast<const tagCaptchaRecord*>(data));
}

int CYLPTUI::OnDeviceNotice(WPARAM, WPARAM, LPARAM) { return 1; }
