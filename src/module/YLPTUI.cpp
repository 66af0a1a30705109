/*
 * Runs the module's life from construction to quit: it connects the module to the app and
 * conference backends, reports sign-in changes to the notification hub, filters keyboard messages
 * and decides when the process may end. The constructor builds the hub, the invoke window and the
 * managers; ChooseLanguage then loads the resources and calls Init, which looks up the backends
 * and installs this object as their sink. Uninit takes the windows and tray icon down first, and
 * the destructor takes back the backend callbacks before the cached pointers are dropped. Quits go
 * through RequestQuit, whose state (0 none, 1 waiting, 2 ended or ending) is shared with OnTimer
 * and Uninit. Handlers in the hub can delay a quit, but only up to a time limit.
 */
#include "module/YLPTUI.h"
#include "module/OsVersion.h"

#include <string>

#include "duilib/UIlib.h"
#include "account/AccountUIManager.h"
#include "account/IPTUIAccountManager.h"
#include "account/signin/CrashReportProperty.h"
#include "chat/IPTUIChatManager.h"
#include "controls/ImageViewerUI.h"
#include "controls/Navigation.h"
#include "host/IKavoPublicRoomSearch.h"
#include "host/IAppAccountObject.h"
#include "host/IAppPhoneObject.h"
#include "host/IAppRegion.h"
#include "host/IGroupMemberReader.h"
#include "host/IKavoMessenger.h"
#include "host/IPTSearchMgr.h"
#include "host/IThreadDataService.h"
#include "host/IVrelConfMgrAPI.h"
#include "host/IVrelMessageQueueService.h"
#include "host/IYLPTAppAPI.h"
#include "host/IYLPTAppMeetingAPI.h"
#include "meetings/IPTUIMeetingManager.h"
#include "mainframe/MainFrameController.h"
#include "module/EditionHook.h"
#include "module/JumpList.h"
#include "module/MethodInvokeManager.h"
#include "module/ModuleAccessors.h"
#include "module/ModuleEntry.h"
#include "module/NotificationIds.h"
#include "module/PTUIManager.h"
#include "module/ShortcutMgr.h"
#include "module/YLWndContainer.h"
#include "notifications/MenuMgr.h"
#include "notifications/NotifyIconMgr.h"
#include "notifications/presence/PTFocusNotificationMgr.h"
#include "notifications/presence/PTMsgPopupWndTransfer.h"
#include "notifications/settings/NotificationSettingsHelper.h"
#include "notifications/toasts/ToasterMgr.h"
#include "phone/InComingCallMgr.h"
#include "pellam/Pellam.h"
#include "phone/ptui_sipcall_plugin_manager.h"
#include "quarn/Quarn.h"
#include "skarn/LoadResString.h"
#include "skarn/Skarn.h"
#include "vadorar/AppContext.h"
#include "vadorar/AppPropData.h"
#include "vadorar/CommandLine.h"
#include "vadorar/MessageQueue.h"
#include "vadorar/Time.h"
#include "win32/Utf.h"

namespace {

CYLPTUI* g_pYLPTUI = nullptr;
// Stays null until Init has run, and its life is separate from that of the module object: the
// destructor leaves it alone and only ClearModuleMessageQueueService resets it.
Vrel::IVrelMessageQueueService* g_pService = nullptr;

constexpr WCHAR kGlobalEventName[] = u"Global\\KavoEvt_{EE5C6FAC-183A-44A7-94E6-E2EA0CB3892F}";
constexpr WCHAR kAppUserModelId[] = u"Ostrel.Ostrel Meetings";
constexpr UINT kToastDelayMs = 15000;
constexpr UINT kChatFontLarger = 49290;
constexpr UINT kChatFontSmaller = 49291;
constexpr UINT kQuitWaitMs = 200;
constexpr DWORD kQuitWaitLimitMs = 5000;
constexpr UINT kCountdownTickMs = 1000;
constexpr int kCountdownStart = 20;

// Must name the same ids as the check in ChooseLanguage and the cases of LanguageTable. An id
// added here alone would be stored, then turned into 1033 at the next start.
bool IsInterfaceLanguage(LCID id) { return id == 1033 || id == 2052 || id == 3076; }

// Nothing objects while every handler of the quit query answers 0 (or there is none).
bool QuitQueryClear() {
  for (int answer : CNotificationCenter::GetInstance()->CollectQueryAnswers())
    if (answer != 0) return false;
  return true;
}

// The end of this run, for a crash report made later: only when the host has already
// loaded the crash reporter; the module never loads it.
void WriteEndTimeProperty() {
  AddCrashReportProperty(u"PT End Time", CrashReportTimeStamp().GetString());
}

// The languages the interface is written in, with the resource table of each.
UINT LanguageTable(LCID id) {
  switch (id) {
    case 2052: return 4102;
    case 3076: return 4103;
    default: return 4101;
  }
}

IYLPTAppAPI* FindAppModule(Vrel::IVrelMessageQueueService* service) {
  return Vrel::QueryModuleClass<IYLPTAppAPI>(service, kModuleId_PTApp, kClassId_IYLPTAppAPI);
}

IVrelConfMgrAPI* FindConfModule(Vrel::IVrelMessageQueueService* service) {
  return Vrel::QueryModuleClass<IVrelConfMgrAPI>(service, kModuleId_ConfApp,
                                                 kClassId_IVrelConfMgrAPI);
}

// The high bit of GetKeyState is the down state. The low bit is the toggle state and has to be
// masked out. The answer belongs to the message being handled, not to the keyboard at this
// instant, which is what a message filter needs.
bool IsKeyDown(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }

std::u16string TextWithSeparator(UINT id) {
  std::u16string text(pt::WideView(Skarn::LoadResStringEx(id, -1)));
  return text + u", ";
}

}  // namespace

CYLPTUI* GetYLPTUI() { return g_pYLPTUI; }

IYLPTAppAPI* GetYLPTUIAppAPI() { return g_pYLPTUI ? g_pYLPTUI->GetAppAPI() : nullptr; }

Vrel::IVrelMessageQueueService* GetModuleMessageQueueService() { return g_pService; }
void ClearModuleMessageQueueService() { g_pService = nullptr; }

CYLPTUI::CYLPTUI() {
  // Set before the calls below, so code that they run can already reach this object through
  // GetYLPTUI, although its members are not all prepared yet.
  g_pYLPTUI = this;
  CNotificationCenter::GetInstance()->CreateHubWindow(GetResourceInstance());
  RegisterNotifications();
  CMethodInvokeManager::GetInstance()->CreateInvokeWindow(GetResourceInstance());
  CreatePTUIManagerIfNeeded();
  // The sub-managers of later subsystems are not there yet; the module works without them.
  CacheManagers();
  m_quitWaitState = 0;
  m_quitWaitTick = 0;
  // A manual-reset event that starts unsignalled. The name is global, so if another process
  // already holds the event, this opens that one and its present state stays as it is.
  m_hEvent = CreateEventW(nullptr, TRUE, FALSE, kGlobalEventName);
}

void CYLPTUI::UpdateGlobalStateEvent(int force) {
  if (!m_hEvent) m_hEvent = CreateEventW(nullptr, TRUE, FALSE, kGlobalEventName);
  if (!m_hEvent) return;
  bool occupied = false;
  if (m_pAppAPI) {
    // Only meeting states 1 and 2 count as occupied here, while the quit and restart paths treat
    // any state other than 0 as a running meeting. The phone is asked only when neither the
    // meeting nor force has already settled the answer.
    const int meeting = CurrentMeetingState();
    occupied = force != 0 || meeting == 1 || meeting == 2;
    // The incoming calls are counted here once the phone's call manager exists.
    if (!occupied)
      if (IAppPhoneObject* phone = m_pAppAPI->GetPhoneObject())
        occupied = phone->IsBusy(1) != FALSE;
  }
  // With manual reset the signal stays up until ResetEvent, so any number of processes can test it
  // without using it up.
  if (occupied) SetEvent(m_hEvent);
  else ResetEvent(m_hEvent);
}

CYLPTUI::~CYLPTUI() {
  // The single image viewer goes with the module, after Uninit destroyed the windows: with
  // it go its own window, its menu, its timers and its hub handlers.
  CImageViewerUI::DeleteInstance();
  // No backend may call into a destroyed module: look the backends up again and take back
  // every face that Init and sign-in handed out, whatever Uninit did before.
  UnregisterFromBackends();
  // The policy provider must never call a deleted observer, and no hot key may reach a
  // destroyed window: the shortcut manager lets go of everything it installed.
  CShortcutMgr::GetInstance()->Shutdown();

  // The cached pointers are cleared before DeletePTUIManager, so nothing that runs during that
  // call can reach a manager through a stale member.
  m_pRegistry = nullptr;
  m_pChatManager = nullptr;
  m_pAccountManager = nullptr;
  m_pMeetingManager = nullptr;
  m_pAppAPI = nullptr;
  m_pConfAPI = nullptr;
  DeletePTUIManager();
  g_pYLPTUI = nullptr;
  CMethodInvokeManager::GetInstance()->Close();
  // This object is a hub handler, so it leaves the hub before the hub closes and before its own
  // memory goes.
  CNotificationCenter::GetInstance()->RemoveHandler(this);
  CNotificationCenter::GetInstance()->Close();
  // The same two conditions under which Init builds the jump list. A process started with an
  // action argument leaves the list alone, so a short helper run does not remove the one that
  // belongs to the main client.
  if (IsWindows7OrLater() && HasNoActionArgument()) DeleteJumpList(kAppUserModelId);
  // Keep-awake requests still open would otherwise keep the system awake after the module.
  if (m_savedExecutionState != 0) {
    SetThreadExecutionState(m_savedExecutionState);
    m_savedExecutionState = 0;
    m_wakeCount = 0;
  }
  if (m_hEvent) {
    // Closing the handle does not change the event's state. If another process still holds the
    // event open it would stay signalled, so it is reset first.
    ResetEvent(m_hEvent);
    CloseHandle(m_hEvent);
    m_hEvent = nullptr;
  }
  m_quitWaitTimer.Stop();
  m_toastTimer.Stop();
  m_countdownTimer.Stop();
  m_noticeTimer.Stop();
}

void CYLPTUI::UnregisterFromBackends() {
  // Looks the backends up afresh instead of using m_pAppAPI and m_pConfAPI, so the callbacks are
  // withdrawn even if those members do not match what is registered. Each object is tested on its
  // own, so a missing one does not keep the others from being released.
  Vrel::IVrelMessageQueueService* service = VrelMQ_GetService();
  if (IYLPTAppAPI* app = FindAppModule(service)) {
    if (ns_kavo_messager::IKavoMessenger* messenger = app->GetMessenger()) {
      messenger->SetUISink(nullptr);
      if (ns_kavo_messager::IThreadDataService* threads = messenger->GetThreadDataService())
        threads->SetUICallback(nullptr);
      // The public-room search keeps the sink of the last search or join.
      if (ns_kavo_messager::IKavoPublicRoomSearch* rooms = messenger->GetPublicRoomSearch())
        rooms->SetSink(nullptr);
    }
    if (IPTSearchMgr* search = app->GetSearchMgr()) search->SetUICallback(nullptr);
    if (IGroupMemberReader* reader = app->GetGroupMemberReader()) reader->SetUICallback(nullptr);
    app->SetSink(nullptr);
    if (WTL::CMessageLoop* loop = app->GetMessageLoop()) loop->RemoveMessageFilter(this);
  }
  if (IVrelConfMgrAPI* conf = FindConfModule(service)) conf->SetDeviceUI(nullptr);
}

// Picks the language in three steps: the stored setting, then the Windows interface language, then
// 1033. With nothing stored and Windows at 1028, the id becomes 3076 and table 4103 is loaded.
// With Windows at 1031, the last check turns it into 1033 and table 4101 is loaded.
void CYLPTUI::ChooseLanguage() {
  int stored = 0;
  if (Vrel::CAppContext* context = Vrel::GetAppContext())
    if (!context->GetIntProperty(u"com.kavo.client.langid", stored, u"OstrelChat")) stored = 0;
  LCID id = static_cast<LCID>(stored);
  if (id == 0) {
    id = GetUserDefaultUILanguage();
    if (id == 1028) id = 3076;
  }
  if (id != 1033 && id != 2052 && id != 3076) id = 1033;
  LoadResXml(LanguageTable(id));
  // Must be set before Init, which passes this id on to the app module.
  m_languageId = id;
  Init();
}

void CYLPTUI::Init() {
  g_pService = VrelMQ_GetService();
  Vrel::IVrelMessageQueueService* service = g_pService;
  // Without the queue service nothing is connected or created, and the members keep the values
  // they had.
  if (!service) return;
  m_quitWaitState = 0;

  m_pAppAPI = FindAppModule(service);
  if (m_pAppAPI) {
    m_pAppAPI->SetSink(this);
    m_pAppAPI->SetLanguage(Skarn::GetLanguageSID(m_languageId));
    if (WTL::CMessageLoop* loop = m_pAppAPI->GetMessageLoop()) loop->AddMessageFilter(this);
  }
  m_pConfAPI = FindConfModule(service);
  if (m_pConfAPI) m_pConfAPI->SetDeviceUI(this);

  if (IPTUIManager* registry = GetPTUIManager()) {
    // The managers get the app module before OnModuleInit so that they can use it there. Uninit
    // goes the other way round: OnModuleUninit first, then the pointer is taken away.
    registry->SetPTAppAPI(m_pAppAPI);
    registry->OnModuleInit();
  }

  const Vrel::CommandLine* commandLine = Vrel::CommandLine::ForCurrentProcess();
  // A run that only uploads a crash dump stops here: the sinks are connected, but there is no tray
  // icon, window set-up, jump list or toaster. That is why Uninit has to cope with a null
  // m_pTrayIcon.
  if (commandLine && commandLine->GetSwitchValueASCII("action") == "uploadCrashDump") return;

  m_pTrayIcon = std::make_unique<CNotifyIconMgr>();
  m_pTrayIcon->Create();

  InvokeEditionHook(1, 15, 1, this);
  InComingCallMgr::GetInstance();
  CYLWndContainer::GetInstance()->InitWindows();
  CNotificationSettingsHelper::GetInstance();

  kAccSetCustomText(0, TextWithSeparator(2208).c_str());
  kAccSetCustomText(1, TextWithSeparator(2209).c_str());

  if (IsWindows7OrLater()) {
    if (HMODULE shell = LoadLibraryW(u"Shell32.dll")) {
      typedef HRESULT(WINAPI * SetAppIdFn)(LPCWSTR);
      // Looked up at run time, so the module still loads on a Windows whose shell lacks this
      // function. The id has to match the one given to the jump list, because Windows ties the
      // list to the application id.
      if (auto setAppId = reinterpret_cast<SetAppIdFn>(
              GetProcAddress(shell, "SetCurrentProcessExplicitAppUserModelID")))
        setAppId(kAppUserModelId);
      FreeLibrary(shell);
    }
    if (HasNoActionArgument())
      BuildJumpList(kAppUserModelId, GetResourceInstance(), Skarn::LoadResStringEx(12034, -1));
  }
  CToasterMgr::GetInstance()->Init(kNotifierInApp);
}

void CYLPTUI::Uninit() {
  m_quitWaitTimer.Stop();
  m_quitWaitTick = 0;
  // State 2 makes RequestQuit return at once, so a late request cannot start a second shutdown on
  // windows and managers that are going away.
  m_quitWaitState = 2;
  CPTFocusNotificationMgr::GetInstance()->GoIdle();
  CYLWndContainer::GetInstance()->DestroyAll();
  // The toasts' windows go with the module's, before the module is torn down.
  CToasterMgr::GetInstance()->Shutdown();
  if (m_pTrayIcon) {
    m_pTrayIcon->RemoveIcon();
    m_pTrayIcon->Destroy();
    m_pTrayIcon.reset();
  }
  CMenuMgr::GetInstance()->ReleaseHandlerWnd();
  InComingCallMgr::DestroyInstance();
  if (IPTUIManager* registry = GetPTUIManager()) {
    registry->OnModuleUninit();
    registry->SetPTAppAPI(nullptr);
  }
  if (m_pAppAPI)
    if (WTL::CMessageLoop* loop = m_pAppAPI->GetMessageLoop()) loop->RemoveMessageFilter(this);
}

void CYLPTUI::RegisterNotifications() {
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  hub->AddHandler(kNotifyShowInvitation, this);
  hub->AddHandler(kNotifySignedOut, this);
  hub->AddHandler(kNotifyShowProxySettings, this);
}

void CYLPTUI::OnNotify(UINT id, WPARAM, LPARAM) {
  switch (id) {
    case kNotifySignedOut: CYLWndContainer::GetInstance()->DestroyAllExcept(); break;
    case kNotifyShowProxySettings: {
      // The request as it was kept; the owner is the tray icon's window when it is one.
      const ProxyRequest request = m_proxyRequest;
      CYLWndContainer::GetInstance()->ShowProxySettingWnd(
          GetTrayIconHwnd(), request.first, static_cast<int>(request.value), request.second);
      break;
    }
    default: break;
  }
}

void CYLPTUI::RestartToastTimer() {
  // Stopping first gives each restart the full 15,000 ms, whatever was left of the previous run.
  m_toastTimer.Stop();
  m_toastTimer.Start(kToastDelayMs, this);
}

void CYLPTUI::StopToastTimer() { m_toastTimer.Stop(); }

// One callback serves four timers, told apart by the address of the member. A timer goes on firing
// until it is stopped, so the one-shot branches stop theirs before they act.
void CYLPTUI::OnTimer(Vrel::CTimerID* timer) {
  if (timer == &m_toastTimer) {
    m_toastTimer.Stop();
    CToasterMgr::GetInstance()->SetReminderGate();
  } else if (timer == &m_quitWaitTimer) {
    // The unsigned subtraction stays right when GetTickCount wraps to 0. A wait begun at
    // 4294967040 and tested at tick 4744 gives 5000, which reaches the limit. A stored tick of 0
    // means that no wait is being timed.
    const bool timedOut =
        m_quitWaitTick != 0 && GetTickCount() - m_quitWaitTick >= kQuitWaitLimitMs;
    // While a handler still objects and time is left, the timer simply runs on and the question is
    // put again 200 ms later.
    if (!timedOut && !QuitQueryClear()) return;
    m_quitWaitTimer.Stop();
    m_quitWaitTick = 0;
    m_quitWaitState = 2;
    QuitNow();
  } else if (timer == &m_countdownTimer) {
    // Counts down before testing. From 20, the first 19 ticks leave 19 to 1 and return; the 20th
    // leaves 0 and goes on to the restart, about 20 seconds after the start.
    if (--m_countdown > 0) return;
    m_countdownTimer.Stop();
    if (m_pAppAPI) m_pAppAPI->RequestRestart(0, u"");
    PostMethodInvoke(this, &CYLPTUI::RequestQuit);
  } else if (timer == &m_noticeTimer) {
    m_noticeTimer.Stop();
    PostHub<kNotifyNoticeTimer>(&m_noticeText, &m_noticeValue);
  }
}

// The tests run from the most specific to the most general, and TRUE means the message is used up
// and not dispatched. The module's own keys work only while the main window is visible. Whatever
// no test takes goes to the DirectUI library.
BOOL CYLPTUI::PreTranslateMessage(MSG* msg) {
  if (!msg) return FALSE;
  HWND mainFrame = GetMainFrameHwnd();
  if (IsWindow(mainFrame) && IsWindowVisible(mainFrame)) {
    const bool ctrl = IsKeyDown(VK_CONTROL);
    const bool forward = !IsKeyDown(VK_SHIFT);
    // Tab that leaves a window goes on to the next window that takes the focus.
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_TAB && !ctrl &&
        NavigateFromWindow(msg->hwnd, forward))
      return TRUE;
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_F6 && FocusNextPopupWindow(forward))
      return TRUE;
    // Comes before the Ctrl+Tab and font-size tests, so a shortcut installed on one of those key
    // combinations wins over the built-in meaning.
    if (CShortcutMgr::GetInstance()->TranslateAccelerator(mainFrame, msg)) return TRUE;
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_TAB && ctrl &&
        GetActiveWindow() == mainFrame) {
      CMainFrameController* controller = GetMainFrameController();
      // While the search details are visible, or when there is no controller, Ctrl+Tab is not used
      // up and passes on to the library.
      if (controller && !controller->IsSearchDetailVisible()) {
        controller->SwitchPage(forward);
        return TRUE;
      }
    }
    // Acts on key release, so holding the key down changes the font size once and not repeatedly.
    // Ctrl must still be down when the other key comes up.
    if (msg->message == WM_KEYUP && ctrl) {
      const WPARAM key = msg->wParam;
      UINT command = 0;
      if (key == VK_OEM_PLUS || key == VK_ADD) command = kChatFontLarger;
      if (key == VK_OEM_MINUS || key == VK_SUBTRACT) command = kChatFontSmaller;
      // Other keys leave the command at 0. If there is no chat manager, or it does not handle the
      // command, the message still reaches the library.
      if (command)
        if (IPTUIChatManager* chat = GetPTUIChatManager(); chat && chat->HandleCommand(command))
          return TRUE;
    }
    return DuiLib::CPaintManagerUI::TranslateMessage(msg);
  }
  // While the main window is away only the SIP-call plug-in's window gets accelerators;
  // that plug-in is not part of this build, so everything goes to the DirectUI library.
  return DuiLib::CPaintManagerUI::TranslateMessage(msg);
}

// ---- services ----------------------------------------------------------------------

bool CYLPTUI::CacheManagers() {
  // Pointers found before a gap stay cached, so false means the set is incomplete, not that
  // nothing was stored. The meeting manager's sub-managers are only tested for presence. The
  // constructor ignores the answer.
  m_pRegistry = GetPTUIManager();
  if (!m_pRegistry) return false;
  m_pChatManager = m_pRegistry->GetChatManager();
  if (!m_pChatManager) return false;
  m_pAccountManager = m_pRegistry->GetAccountManager();
  if (!m_pAccountManager) return false;
  m_pMeetingManager = m_pRegistry->GetMeetingManager();
  if (!m_pMeetingManager) return false;
  // The meeting manager's sub-managers arrive with the meetings subsystem.
  return m_pMeetingManager->GetMeetingControlUIManager() &&
         m_pMeetingManager->GetMeetingListUIManager() &&
         m_pMeetingManager->GetMeetingScheduleUIManager() &&
         m_pMeetingManager->GetDirectShareUIManager() &&
         m_pMeetingManager->GetRecordControlUIManager();
}

ns_kavo_messager::IKavoMessenger* CYLPTUI::GetMessenger() const {
  return m_pAppAPI ? m_pAppAPI->GetMessenger() : nullptr;
}
IFileContentMgr* CYLPTUI::GetFileContentMgr() const {
  return m_pAppAPI ? m_pAppAPI->GetFileContentMgr() : nullptr;
}
IFileRestrictionService* CYLPTUI::GetFilePolicyMgr() const {
  return m_pAppAPI ? m_pAppAPI->GetFilePolicyMgr() : nullptr;
}
IFileStatusService* CYLPTUI::GetFileStatusService() const {
  return m_pAppAPI ? m_pAppAPI->GetFileStatusService() : nullptr;
}
IStickerMgr* CYLPTUI::GetStickerMgr() const {
  return m_pAppAPI ? m_pAppAPI->GetStickerMgr() : nullptr;
}
void* CYLPTUI::GetChatEventService() const {
  return m_pAppAPI ? m_pAppAPI->GetChatEventService() : nullptr;
}
INotificationSettingMgr* CYLPTUI::GetNotificationSettingMgr() const {
  return m_pAppAPI ? m_pAppAPI->GetNotificationSettingMgr() : nullptr;
}
IWebService* CYLPTUI::GetWebService() const {
  return m_pAppAPI ? m_pAppAPI->GetWebService() : nullptr;
}
IMeetingCardService* CYLPTUI::GetMeetingCardService() const {
  return m_pAppAPI ? m_pAppAPI->GetMeetingCardService() : nullptr;
}
void* CYLPTUI::GetChatRegistrationService() const {
  return m_pAppAPI ? m_pAppAPI->GetChatRegistrationService() : nullptr;
}
void* CYLPTUI::GetChatItemService() const {
  return m_pAppAPI ? m_pAppAPI->GetChatItemService() : nullptr;
}

GEOID CYLPTUI::GetRegion() {
  // The value -1 marks a region not yet known; any other value is kept for the life of the object,
  // so a change of the Windows setting is not noticed. If GetUserGeoID fails as well it gives -1,
  // and the next call asks again.
  if (m_region != -1) return m_region;
  // Older systems have no default geo name to ask; their nation setting answers.
  HMODULE kernel = IsWindows10OrLater() ? LoadLibraryW(u"kernel32.dll") : nullptr;
  if (kernel) {
    typedef int(WINAPI * GeoNameFn)(LPWSTR, int);
    if (auto geoName =
            reinterpret_cast<GeoNameFn>(GetProcAddress(kernel, "GetUserDefaultGeoName"))) {
      WCHAR name[85] = {};
      if (geoName(name, 85) > 0) {
        std::u16string_view text(name);
        // Only these two names are translated into ids. For any other, such as DE, m_region stays
        // -1 and the nation setting below decides.
        if (text == u"CN") m_region = 45;
        if (text == u"US") m_region = 244;
      }
    }
    FreeLibrary(kernel);
  }
  if (m_region == -1) m_region = GetUserGeoID(GEOCLASS_NATION);
  return m_region;
}

void CYLPTUI::SendRegionFlag() {
  if (!m_pAppAPI) return;
  if (IAppRegion* region = m_pAppAPI->GetRegionObject()) region->SetChinaRegion(GetRegion() == 45);
}

// The text may stand anywhere inside an argument: --action=join gives false, while a bare --action
// does not count. Without a command line the answer is true, as for a plain start.
bool CYLPTUI::HasNoActionArgument() const {
  const Vrel::CommandLine* commandLine = Vrel::CommandLine::ForCurrentProcess();
  if (!commandLine) return true;
  for (const Vrel::CStringW& arg : commandLine->GetArgs())
    if (std::u16string_view(arg.GetString(), arg.GetLength()).find(u"--action=") !=
        std::u16string_view::npos)
      return false;
  return true;
}

// ---- app-module sink ---------------------------------------------------------------

void CYLPTUI::OnStateValue(int state, LPARAM value) {
  if (state == 0) PostHub<kNotifyAppState0>(value, 0);
  if (state == 2) PostHub<kNotifyAppState2>(value, 0);
}

void CYLPTUI::OnSignInResult(int result) {
  if (m_pAccountManager) NotifyLoginResult(result);
  if (result == 0) {
    if (ns_kavo_messager::IKavoMessenger* messenger = GetMessenger()) {
      // The callbacks are handed out only after a successful sign-in, and UnregisterFromBackends
      // takes them back. A callback added here needs its counterpart there, or the backend would
      // keep a pointer to a destroyed object.
      messenger->SetUISink(this);
      if (ns_kavo_messager::IThreadDataService* threads = messenger->GetThreadDataService())
        threads->SetUICallback(this);
    }
    if (IPTSearchMgr* search = GetPTSearchMgr()) search->SetUICallback(this);
    if (m_pAppAPI) {
      IGroupMemberReader* reader = m_pAppAPI->GetGroupMemberReader();
      if (!reader) return;
      reader->SetUICallback(this);
    }
    CheckSignInStatus();
    CShortcutMgr::GetInstance()->Init(this, CAcceleratorAcion::GetInstance());
    CPTMsgPopupWndTransfer::GetInstance()->Attach();
    CYLWndContainer::GetInstance()->DestroyJoinOptionWnd();
  }
  if (m_hEvent) ResetEvent(m_hEvent);
}

// Signing out only posts the hub notification; this object's own OnNotify answers it by closing
// the windows. The toast timer is stopped first, so it cannot fire and set the reminder gate again
// after it was cleared here.
void CYLPTUI::OnSignedOut(LPARAM value) {
  StopToastTimer();
  CToasterMgr::GetInstance()->ClearReminderGate();
  PostHub<kNotifySignedOut>(0, 0);
  CShortcutMgr* shortcuts = CShortcutMgr::GetInstance();
  // The full shortcut set from the sign-in is removed before the share-only set is installed, so
  // no signed-in shortcut survives the sign-out.
  shortcuts->Uninit();
  shortcuts->InitShareOnly(this, CAcceleratorAcion::GetInstance());
  CPTMsgPopupWndTransfer::GetInstance()->Detach();
  if (m_pAccountManager) NotifyLogout(value);
  if (m_hEvent) ResetEvent(m_hEvent);
}

void CYLPTUI::OnAppSignal(LPARAM value) { SendHub<kNotifyAppSignal>(value, 0); }

void CYLPTUI::OnAppStateNotice(LPARAM value) { SendHub<kNotifyAppStateNotice>(value, 0); }

void CYLPTUI::OnSignInProgress(LPARAM value) {
  RestartToastTimer();
  // Passes the address of the parameter, which is valid only during this call. It has to be sent,
  // not posted, and a handler must copy the value if it needs it later.
  SendHub<kNotifySignInProgress>(&value, 0);
}

// ---- quitting ------------------------------------------------------------------------

void CYLPTUI::RequestQuit() {
  if (m_quitWaitState != 0) return;
  if (QuitQueryClear()) {
    m_quitWaitTimer.Stop();
    m_quitWaitTick = 0;
    // Set before QuitNow, because its notification may lead a handler back into RequestQuit, which
    // then returns at the state test.
    m_quitWaitState = 2;
    QuitNow();
    return;
  }
  // If the timer cannot be started there would be nothing to repeat the question, so the code
  // falls through and quits at once despite the objection.
  if (m_quitWaitTimer.Start(kQuitWaitMs, this)) {
    m_quitWaitTick = GetTickCount();
    m_quitWaitState = 1;
    return;
  }
  m_quitWaitState = 2;
  QuitNow();
}

// The order matters: the quitting notice is sent while the hub and the managers still work, then
// the managers shut down, and only then do the invoke window and the hub close. Notices or posted
// calls needed for quitting must therefore come before the two Close calls.
void CYLPTUI::QuitNow() {
  WriteEndTimeProperty();
  CNotificationCenter* hub = CNotificationCenter::GetInstance();
  SendHub<kNotifyQuitting>(0, 0);
  if (IPTUIManager* registry = GetPTUIManager()) registry->OnModuleUninit();
  CMethodInvokeManager::GetInstance()->Close();
  hub->Close();
  // Exists is asked first so that GetInstance does not create a menu manager just to close a menu.
  if (CMenuMgr::Exists()) CMenuMgr::GetInstance()->CloseMenu();
  int taken = 0;
  InvokeEditionHook(1, 21, 2, this, &taken);
  // A non-zero answer means the edition hook has taken over the end of the quit; the sign-in state
  // is then left alone and no quit message is posted here.
  if (taken != 0) return;
  if (m_pAppAPI && m_pAppAPI->GetAccountObject()) {
    const int state = m_pAppAPI->GetSignInState();
    if (state != 100 && state != 101) m_pAppAPI->SetSignInState(1, 102);
  }
  PostQuitMessage(0);
}

// A state other than 0 proves that both the app module and its meeting interface exist. Callers
// rely on this when they use GetMeetingAPI without a null test after checking the state.
int CYLPTUI::CurrentMeetingState() const {
  IYLPTAppMeetingAPI* meeting = m_pAppAPI ? m_pAppAPI->GetMeetingAPI() : nullptr;
  return meeting ? meeting->GetMeetingState() : 0;
}

void CYLPTUI::QuitClient(int, int reason) {
  if (!m_pAppAPI) return;
  if (reason == 4 || reason == 5)
    if (Vrel::IKavoAppPropData* props = Vrel::GetKavoAppPropData())
      props->SetProperty(u"com.kavo.client.leaveAction",
                         reason == 4 ? u"reset.data" : u"reset.config", u"KavoChat", 0);
  if (CurrentMeetingState() != 0) {
    WCHAR text[16] = {};
    swprintf(text, 16, u"%d", reason);
    // The reason goes along as decimal text, so reason 6 becomes "6". The quit is requested here
    // only when EndMeetingForQuit answers non-zero; otherwise this call leaves the client running.
    if (m_pAppAPI->GetMeetingAPI()->EndMeetingForQuit(u"", text)) RequestQuit();
    return;
  }
  // With a call in progress the plug-in is asked first, and a non-zero QueryQuit ends this call
  // without a quit request.
  if (IsSipCallActive())
    if (ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager(); sip && sip->QueryQuit())
      return;
  RequestQuit();
}

void CYLPTUI::RestartOrLeave() {
  if (!m_pAppAPI) return;
  if (CurrentMeetingState() == 0 && !IsSipCallActive()) {
    // The restart is requested before the quit, since RequestQuit may shut the services down
    // straight away.
    m_pAppAPI->RequestRestart(0, u"");
    RequestQuit();
    return;
  }
  QuitClient(0, 6);
}

void CYLPTUI::SetLanguage(LCID languageId) {
  // Init would turn any other id into English, so storing it would restart the client into
  // English whatever the user asked for.
  if (!IsInterfaceLanguage(languageId)) return;
  if (languageId == m_languageId || !m_pAppAPI) return;
  Vrel::CAppContext* context = Vrel::GetAppContext();
  if (!context) return;
  // Written under the key that ChooseLanguage reads. This happens before the meeting is ended, so
  // the new language applies at the next start even if the client does not quit now.
  context->SetIntProperty(u"com.kavo.client.langid", static_cast<int>(languageId), u"OstrelChat");
  if (CurrentMeetingState() != 0) {
    if (m_pAppAPI->GetMeetingAPI()->EndMeetingForQuit(u"", u"49")) RequestQuit();
    return;
  }
  m_pAppAPI->RequestRestart(0, u"");
  RequestQuit();
}

BOOL CYLPTUI::IsSipCallActive() {
  ptui_sipcall_plugin_manager* sip = GetSipcallPluginManager();
  // QueryIdle answering 0 means a call is in progress. Without a plug-in manager the answer is
  // false, so a missing plug-in never holds up a restart.
  return sip && sip->QueryIdle() == 0;
}

void CYLPTUI::QuitIfIdle() {
  if (!m_pAppAPI) return;
  // A quit now would lose what the user is writing there.
  if (CYLWndContainer::GetInstance()->IsLeaveMsgWndVisible()) return;
  // An idle answer is enough by itself. Otherwise the app module must allow a quit and not block
  // it, and no window of kind 1 or 2 may be visible.
  bool quit = m_pAppAPI->IsQuitIdle() != FALSE;
  if (!quit && m_pAppAPI->IsQuitAllowed() && !m_pAppAPI->IsQuitBlocked()) {
    CYLWndContainer* windows = CYLWndContainer::GetInstance();
    // The floating mini window arrives with the meeting windows; until then none can show.
    quit = !windows->IsWindowOfKindVisible(2) && !windows->IsWindowOfKindVisible(1);
  }
  if (quit) PostMethodInvoke(this, &CYLPTUI::RequestQuit);
}

void CYLPTUI::StartCountdown() {
  m_countdownTimer.Stop();
  m_countdown = kCountdownStart;
  m_countdownTimer.Start(kCountdownTickMs, this);
}

void CYLPTUI::StopCountdown() { m_countdownTimer.Stop(); }
