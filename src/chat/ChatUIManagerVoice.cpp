// The chat manager's voice messages: one message plays and one recording runs at a time
// through the conference module's audio service. Both count as users of the audio device,
// which is released when the last of them ends; the hub hears of every playback that ends
// (kNotifyVoicePlaybackEnded) and of recordings that end (kNotifyVoiceRecordingNotice).

#include "account/dialogs/CaptchaCheckWnd.h"
#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "chat/services/ChatSessionService.h"
#include "controls/TipXWndMgr.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerMessage.h"
#include "host/IVrelConfMgrAPI.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/ResourceText.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "vadorar/FileName.h"
#include "vadorar/Guid.h"
#include "vadorar/Policy.h"
#include "win32/Win32.h"

namespace {

// The two message types that carry a voice clip.
constexpr int kVoicePlayTypeVoice = 2;
constexpr int kVoicePlayTypeNote = 7;
constexpr int kVoiceRecordingPolicy = 49;
constexpr int kVoiceNoPlaybackTipMs = 3000;
constexpr int kVoiceClipFinished = 1;

IVrelAudioDeviceService* VoiceAudioService() {
  CYLPTUI* ui = GetYLPTUI();
  return ui ? ui->GetAudioDeviceService() : nullptr;
}

bool IsVoicePlainFile(const Vrel::CStringW& path) {
  const DWORD attributes = GetFileAttributesW(path.GetString());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// 0 for a path that names no file (or a folder).
ULONGLONG VoiceFileSize(const Vrel::CStringW& path) {
  if (!IsVoicePlainFile(path)) return 0;
  HANDLE file = CreateFileW(path.GetString(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  DWORD high = 0;
  const DWORD low = GetFileSize(file, &high);
  CloseHandle(file);
  if (low == INVALID_FILE_SIZE) return 0;
  return (static_cast<ULONGLONG>(high) << 32) | low;
}

// The file the player is given: a voice note not kept as ".opus" plays from a copy beside
// it with ".opus" appended. The copy is made once; an existing non-empty copy is reused.
Vrel::CStringW VoicePlayablePath(const Vrel::CStringW& localPath, int type) {
  if (type != kVoicePlayTypeNote) return localPath;
  if (Vrel::CFileName(localPath).GetExtName().CompareNoCase(u".opus") == 0) return localPath;
  Vrel::CStringW copy = localPath + u".opus";
  if (VoiceFileSize(copy) == 0 && IsVoicePlainFile(localPath))
    CopyFileW(localPath.GetString(), copy.GetString(), FALSE);
  return copy;
}

}  // namespace

void CChatUIManager::SendPlaybackEnded() {
  SendHub<kNotifyVoicePlaybackEnded>(&m_voiceSessionId, &m_voiceMessageId);
}

void CChatUIManager::ForgetPlayback() {
  m_playHandle = kNoPlayHandle;
  m_voiceSessionId.Empty();
  m_voiceMessageId.Empty();
}

bool CChatUIManager::PlayVoiceMessage(const WCHAR* sessionId, const WCHAR* messageId) {
  const Vrel::CStringW session(sessionId ? sessionId : u"");
  const Vrel::CStringW message(messageId ? messageId : u"");
  if (m_recording) {
    const int scale = GetMainFrameScaleFactor();
    CNewTipXWndMgr::GetInstance()->ShowTip(
        module_res::Text(chat_res::kStringNoPlaybackWhileRecording), GetMainFrameHwnd(),
        scale > 0 ? static_cast<UINT>(scale) : 100, 0, kVoiceNoPlaybackTipMs, Vrel::CString(), 0,
        nullptr, Vrel::CString(), false, 0, false);
    // The item that asked goes back to its idle look.
    SendHub<kNotifyVoicePlaybackEnded>(&session, &message);
    return false;
  }
  ns_kavo_messager::IMessengerMessage* record =
      m_pSessionService ? m_pSessionService->GetMessage(session, message) : nullptr;
  if (!record) return false;
  const int type = record->GetMessageType();
  if (type != kVoicePlayTypeVoice && type != kVoicePlayTypeNote) return false;
  if (!record->IsFileOnDisk(0)) return false;
  const Vrel::CStringW localPath(record->GetLocalPath() ? record->GetLocalPath() : u"");
  // A local path that names no file plays nothing, and the one playing goes on.
  if (!IsVoicePlainFile(localPath)) return false;

  StopVoicePlayback();
  // One clip at a time on the device: a captcha being heard stops too.
  if (CCaptchaCheckWnd* captcha = CYLWndContainer::GetInstance()->GetCaptchaWnd())
    captcha->StopAudioCaptcha();
  IVrelAudioDeviceService* audio = VoiceAudioService();
  if (!audio) return false;
  if (m_playHandle != kNoPlayHandle) {
    audio->StopPlay(m_playHandle);
    SendPlaybackEnded();
  }
  m_playHandle = kNoPlayHandle;
  m_voiceMessageId = message;
  m_voiceSessionId = session;

  // A copy that could not be made is never handed to the player.
  const Vrel::CStringW path = VoicePlayablePath(localPath, type);
  if (!IsVoicePlainFile(path)) return false;
  const bool started = audio->StartPlay(path.GetString(), m_playHandle);
  if (started && m_audioUsers != 0xFFFFFFFFu) ++m_audioUsers;
  return started;
}

bool CChatUIManager::StopVoiceMessage(const WCHAR* sessionId, const WCHAR* messageId) {
  const Vrel::CStringW session(sessionId ? sessionId : u"");
  const Vrel::CStringW message(messageId ? messageId : u"");
  // Only the clip that plays stops: another message of the same chat is not this one.
  if (session != m_voiceSessionId || message != m_voiceMessageId) return false;
  IVrelAudioDeviceService* audio = VoiceAudioService();
  if (!audio || !audio->StopPlay(m_playHandle)) return false;
  ForgetPlayback();
  ReleaseAudioUser();
  return true;
}

bool CChatUIManager::OnVoicePlaybackEvent(int error, int event, UINT handle) {
  if (handle != m_playHandle || error != 0 || event != kVoiceClipFinished) return false;
  SendPlaybackEnded();
  ForgetPlayback();
  ReleaseAudioUser();
  return true;
}

void CChatUIManager::StopVoicePlayback() {
  if (m_playHandle == kNoPlayHandle) return;
  if (IVrelAudioDeviceService* audio = VoiceAudioService()) {
    if (audio->StopPlay(m_playHandle)) ReleaseAudioUser();
  }
  SendPlaybackEnded();
  ForgetPlayback();
}

UINT CChatUIManager::ReleaseAudioUser() {
  const UINT before = m_audioUsers;
  if (m_audioUsers != 0) --m_audioUsers;
  if (before > 1) return m_audioUsers;
  if (IVrelAudioDeviceService* audio = VoiceAudioService()) audio->ReleaseDevice();
  return m_audioUsers;
}

bool CChatUIManager::StartVoiceRecording(const WCHAR* sessionId, Vrel::CStringW& path,
                                         const Vrel::CStringW& context) {
  const Vrel::CStringW session(sessionId ? sessionId : u"");
  if (!m_pSessionService || !m_pSessionService->CheckSendAllowedOrAlert(session)) return false;
  IVrelAudioDeviceService* audio = VoiceAudioService();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!audio || !messenger) return false;

  StopVoicePlayback();
  EndRecordingNotice(1);
  ApplyRecordingPolicy();

  const Vrel::CStringW owner = session.IsEmpty() ? m_pSessionService->GetMyJid() : session;
  path = Vrel::CStringW(messenger->GetVoiceFolder(owner.GetString()).c_str());
  path += u'\\';
  path += Vrel::CmmGUID::GetStr();
  path += u".opus";
  if (!audio->StartRecord(path.GetString())) {
    // The name is new, so a file there (if the recorder left one) is the half-made
    // recording; the recording kept before keeps its file.
    DeleteFileW(path.GetString());
    path.Empty();
    return false;
  }
  m_recordingPath = path;
  m_recordingSessionId = session;
  m_recordingContext = context;
  m_recording = 1;
  if (m_audioUsers != 0xFFFFFFFFu) ++m_audioUsers;
  return true;
}

bool CChatUIManager::StopVoiceRecording() {
  if (!m_recording) return true;
  IVrelAudioDeviceService* audio = VoiceAudioService();
  if (!audio) return false;
  const bool stopped = audio->StopRecord();
  if (stopped) {
    m_recording = 0;
    ReleaseAudioUser();
  }
  return stopped;
}

void CChatUIManager::EndRecordingNotice(int clear) {
  if (m_recordingSessionId.IsEmpty() || (!m_recording && clear == 0)) return;
  SendHub<kNotifyVoiceRecordingNotice>(&m_recordingSessionId, clear);
  if (clear) ClearRecordingState();
}

void CChatUIManager::ClearRecordingState() {
  m_recordingSessionId.Empty();
  m_recordingContext.Empty();
}

bool CChatUIManager::DeleteRecordingFile(const Vrel::CStringW& path) {
  if (path.IsEmpty() || m_recordingPath.IsEmpty() || path != m_recordingPath) return false;
  m_recordingPath.Empty();
  return DeleteFileW(path.GetString()) != FALSE;
}

void CChatUIManager::ApplyRecordingPolicy() {
  IVrelAudioDeviceService* audio = VoiceAudioService();
  if (!audio) return;
  bool value = true;
  Vrel::QueryBooleanPolicyValueFromMemory(kVoiceRecordingPolicy, value);
  audio->SetRecordOption(value ? 1 : 0, 0);
}

int CChatUIManager::GetRecordingLevel() {
  IVrelAudioDeviceService* audio = VoiceAudioService();
  return audio ? audio->GetRecordLevel() : 0;
}

void CChatUIManager::EndSessionVoice(const Vrel::CStringW& sessionId) {
  if (sessionId == m_recordingSessionId) EndRecordingNotice(1);
  if (sessionId == m_voiceSessionId) StopVoicePlayback();
}
