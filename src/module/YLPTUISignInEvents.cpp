// The sign-in window's events, the conference's numbered messages, the update state, the
// download result and the relays to the phone and presence managers.

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "account/IPTUIAccountManager.h"
#include "account/IPTUIDeviceListManager.h"
#include "chat/input/snippet/SourceCodeEditMgr.h"
#include "host/IKavoMessenger.h"
#include "host/IAppPhoneObject.h"
#include "host/IYLPTAppAPI.h"
#include "host/MeetingOptionRecord.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"
#include "module/NotificationCenter.h"
#include "module/SinkRecords.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "notifications/IPTUIIMPresenceManager.h"
#include "phone/ptui_sipcall_plugin_manager.h"
#include "skarn/MessageDlgEx.h"
#include "vadorar/Policy.h"
#include "notifications/toasts/ToasterMgr.h"

namespace {

// The conference process asks the client to quit; its 32-bit flag chooses what is reset at
// the next start.
constexpr int kConfMessageQuitAndReset = 20024;
constexpr int kConfMessageShowToast = 20025;
constexpr int kConfMessageRemoveToasts = 20026;

constexpr int kUpdateKindNewVersion = 2;
constexpr int kUpdateKindStatus = 3;
constexpr int kUpdateStatusCleared = 2;

// The version this module was built as; a new-version notice for it announces nothing.
constexpr char kOwnVersion[] = "5.5.50150.0424";

constexpr int kPolicyAnnounceNewVersion = 308;
constexpr int kPolicyMeetingErrorText = 304;
constexpr int kPolicyBlockedClientText = 319;

constexpr DLG_CMD_CODE kCommandQuit = 37;

// Sign-in events travel as 32-bit values, whatever the width of the app module's argument.
int Value32(LPARAM value) { return static_cast<int>(value); }

Vrel::CStringW OwnedText(const WCHAR* text) { return Vrel::CStringW(text ? text : u""); }

// The notice number of an update status; 1 names no notice.
int NoticeForStatus(int status) {
  switch (status) {
    case 3: return 56;
    case 4: return 57;
    case 5: return 58;
    case 6: return 59;
    case 8: return 60;
    default: return 1;
  }
}

}  // namespace

void CYLPTUI::OnConfMessage(int number, const void* data, int length) {
  if (!data) return;
  switch (number) {
    case kConfMessageQuitAndReset: {
      // The flag is read only when the message carries all four of its bytes.
      if (length < static_cast<int>(sizeof(int32_t))) return;
      int32_t flag = 0;
      std::memcpy(&flag, data, sizeof(flag));
      QuitClient(0, flag != 0 ? 4 : 5);
      break;
    }
    case kConfMessageShowToast: {
      if (length < 0) return;
      tagToastData record;
      if (CToasterMgr::ParseShowToastJson(static_cast<const char*>(data),
                                          static_cast<size_t>(length), record))
        CToasterMgr::GetInstance()->ShowConfToast(record);
      break;
    }
    case kConfMessageRemoveToasts: {
      if (length < 0) return;
      std::vector<Vrel::CStringW> ids;
      Vrel::CStringW group;
      if (CToasterMgr::ParseRemoveToastJson(static_cast<const char*>(data),
                                            static_cast<size_t>(length), ids, group))
        CToasterMgr::GetInstance()->RemoveConfToasts(ids, group);
      break;
    }
    default: break;
  }
}

void CYLPTUI::OnPhoneValue(LPARAM value) {
  if (!m_pAppAPI) return;
  if (IAppPhoneObject* phone = m_pAppAPI->GetPhoneObject()) phone->SetValue(value);
}

void CYLPTUI::OnUpdateState(int kind, const char* text, int status) {
  if (!text) text = "";
  if (kind == kUpdateKindStatus) OnUpdateStatus(text, status);
  else if (kind == kUpdateKindNewVersion) OnNewVersion(text);
}

void CYLPTUI::OnUpdateStatus(const char* text, int status) {
  m_lastUpdateKind = kUpdateKindStatus;
  if (status == kUpdateStatusCleared) {
    m_lastAnnouncedVersion.clear();
    m_lastUpdateCode = kUpdateStatusCleared;
    return;
  }
  const bool quit = std::strcmp(text, "QuitPT") == 0;
  // The same status again is shown again only when it asks to quit or says the service is gone.
  if (status == m_lastUpdateCode && !quit && std::strcmp(text, "unavailable") != 0) return;
  Vrel::CStringW notice;
  FormatMeetingErrorText(notice, NoticeForStatus(status));
  m_lastUpdateCode = status;
  if (notice.IsEmpty()) return;
  CYLWndContainer* windows = CYLWndContainer::GetInstance();
  if (quit) {
    windows->ShowMessageDlgExText(nullptr, 0, notice, Vrel::CStringW(), module_res::kStringOk, 0,
                                  kCommandQuit, kCommandQuit, 0, Vrel::CStringW(), TRUE,
                                  Skarn::MSG_ICON_INFO, TRUE, 0);
  } else {
    windows->ShowPlainMessage(nullptr, notice, 0);
  }
}

void CYLPTUI::OnNewVersion(const char* text) {
  m_lastUpdateKind = kUpdateKindNewVersion;
  m_lastUpdateCode = 0;
  if (m_lastAnnouncedVersion == text) return;
  m_lastAnnouncedVersion = text;
  bool announce = false;
  QueryBooleanPolicyValueFromMemory(kPolicyAnnounceNewVersion, announce);
  if (!announce || m_lastAnnouncedVersion == kOwnVersion) return;
  const Vrel::CStringW version(m_lastAnnouncedVersion.c_str());
  const Vrel::CStringW own(kOwnVersion);
  CYLWndContainer::GetInstance()->ShowPlainMessage(
      nullptr, module_res::Formatted(module_res::kStringNewVersion, version, own), 0);
}

void CYLPTUI::FormatMeetingErrorText(Vrel::CStringW& text, int code) const {
  using namespace module_res;
  switch (code) {
    case 56:
    case 57:
    case 58:
    case 59:
    case 60: {
      Vrel::CStringW policy;
      if (QueryStringPolicyValueFromMemory(kPolicyMeetingErrorText, policy, nullptr, nullptr) &&
          !policy.IsEmpty()) {
        text.Format(u"%s\n\nError code: %d", policy, code);
        // Administrators write line breaks in the policy as a backslash and an "n".
        text.Replace(u"\\n", u"\n");
        return;
      }
      const UINT id = code <= 57   ? kStringMeetingError56
                      : code == 58 ? kStringMeetingError58
                      : code == 59 ? kStringMeetingError59
                                   : kStringMeetingError60;
      text = Text(id);
      return;
    }
    case 62: {
      Vrel::CStringW policy;
      if (QueryStringPolicyValueFromMemory(kPolicyBlockedClientText, policy, nullptr, nullptr) &&
          !policy.IsEmpty())
        text = policy;
      else text = Text(kStringMeetingError62);
      return;
    }
    case 63: text = Text(kStringMeetingError63); return;
    default: return;
  }
}

void CYLPTUI::OnSignInNotice(const WCHAR* first, LPARAM value, const WCHAR* second) {
  auto record = std::make_unique<tagSignInNoticeRecord>();
  record->value = Value32(value);
  record->first = OwnedText(second);
  record->second = OwnedText(first);
  PostHubOwned<kNotifySignInHeapRecord>(std::move(record));
}

int CYLPTUI::ShowMeetingPrompt(const void* meeting) {
  if (meeting)
    CYLWndContainer::GetInstance()->ShowPrompt32(
        0, *static_cast<const tagMeetingOptionRecord*>(meeting));
  return 0;
}

void CYLPTUI::OnDirectShareState(int state) {
  SendHub<kNotifyDirectShareState>(state);
  if (state == 50 && m_pAppAPI) QuitIfIdle();
}

void CYLPTUI::OnSignInState(LPARAM value) {
  if (CanUseSipCall() && m_pAppAPI) m_pAppAPI->RefreshSipCallState();
  SendHub<kNotifySignInState>(Value32(value));
}

void CYLPTUI::OnSignInAccount(const WCHAR* first, const WCHAR* second, LPARAM value,
                              const WCHAR* third) {
  const tagSignInAccountEvent record{OwnedText(first), OwnedText(second), Value32(value),
                                     OwnedText(third)};
  SendHub<kNotifySignInAccountEvent>(&record);
}

void CYLPTUI::OnSignInString(const WCHAR* first, LPARAM value, const WCHAR* second) {
  const tagSignInStringEvent record{OwnedText(first), Value32(value), OwnedText(second)};
  SendHub<kNotifySignInStringEvent>(&record);
}

void CYLPTUI::OnSignInProgressRecord(const WCHAR* first, LPARAM a, LPARAM b, const WCHAR* second) {
  const tagSignInProgressRecord record{OwnedText(first), Value32(a), Value32(b), OwnedText(second)};
  SendHub<kNotifySignInProgressRecord>(&record);
}

void CYLPTUI::OnSignInResultRecord(const void* record) {
  if (!record) return;
  auto copy =
      std::make_unique<tagSignInResultRecord>(*static_cast<const tagAppSignInResult*>(record));
  PostHubOwned<kNotifySignInResultRecord>(std::move(copy));
}

void CYLPTUI::OnSignInId(const WCHAR* id) {
  auto quad = std::make_unique<tagStringQuad>();
  quad->first = OwnedText(id);
  PostHubOwned<kNotifySignInHeapQuad>(std::move(quad));
}

void CYLPTUI::OnSignInIds(const WCHAR* second, const WCHAR* third, const WCHAR* fourth) {
  auto quad = std::make_unique<tagStringQuad>();
  quad->second = OwnedText(second);
  quad->third = OwnedText(third);
  quad->fourth = OwnedText(fourth);
  PostHubOwned<kNotifySignInHeapQuad>(std::move(quad));
}

LRESULT CYLPTUI::RelaySipcallPair(WPARAM a, LPARAM b) {
  ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager();
  return sip ? sip->RelayPair(a, b) : 0;
}

void CYLPTUI::OnSignInPair(WPARAM a, LPARAM b) { SendHub<kNotifySignInPair>(a, b); }

LRESULT CYLPTUI::RelaySipcallFive(WPARAM a, WPARAM b, WPARAM c, LPARAM d, LPARAM e) {
  ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager();
  return sip ? sip->RelayFive(a, b, c, d, e) : 0;
}

LRESULT CYLPTUI::RelaySipcallTriple(WPARAM a, WPARAM b, LPARAM c) {
  ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager();
  return sip ? sip->RelayTriple(a, b, c) : 0;
}

int CYLPTUI::OnDownloadFinished(LPARAM, const WCHAR* path, LPARAM, const WCHAR* requestId,
                                int result) {
  // With no request of the component's address pending, no report is the one the download
  // window waits for, even one without an id.
  if (!GetSourceCodeEditMgr().OnDownloadAddressAnswer(OwnedText(requestId), OwnedText(path),
                                                      result))
    return 0;
  SendHub<kNotifyDownloadFinished>(result);
  return 1;
}

void CYLPTUI::OnMainFrameEvent(LPARAM value) { SendHub<kNotifyMainFrameEvent>(Value32(value)); }

// The numbered form of the server's answer to a sign-out of all devices: a1 carries the
// answer's text, which the manager does not read, a2 the result.
void CYLPTUI::OnDeviceChange(WPARAM a, LPARAM b) {
  if (IPTUIDeviceListManager* devices = GetDeviceListManager())
    devices->SendSignOutAllResult(reinterpret_cast<const WCHAR*>(a), Value32(b), 1);
}

void CYLPTUI::OnSignOutAllDevicesResult(const WCHAR* text, int result) {
  // 1: the server's final answer, after the immediate reply to the request.
  if (IPTUIDeviceListManager* devices = GetDeviceListManager())
    devices->SendSignOutAllResult(text, result, 1);
}

void CYLPTUI::SignOut() {
  if (IPTUIAccountManager* account = GetPTUIAccountManager()) account->SignOut(u"");
}

int CYLPTUI::QuerySipCallAvailable() {
  ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager();
  return sip ? sip->IsSipCallAvailable() : 0;
}

const WCHAR* CYLPTUI::GetPresenceText(const WCHAR* buddyId, LPARAM /*kind*/) {
  if (!buddyId) return nullptr;
  IPTUIIMPresenceManager* presence = GetIMPresenceUIManager();
  if (!presence) return nullptr;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerBuddy* buddy =
      messenger ? messenger->GetBuddyWithJid(buddyId, 0, 0) : nullptr;
  const int state = presence->GetBuddyPresenceState(buddy);
  m_presenceText.Empty();
  presence->GetPresenceText(state, m_presenceText);
  return m_presenceText.GetString();
}

int CYLPTUI::GetMeetingState() { return CurrentMeetingState(); }

int CYLPTUI::CanUseSipCall() { return QuerySipCallAvailable(); }
