#include "module/ModuleAccessors.h"
#include "module/YLPTUI.h"

#include "account/IPTUIAccountManager.h"
#include "chat/IPTUIChatManager.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatFileTransferManager.h"
#include "chat/services/ChatSessionService.h"
#include "host/IKavoMessenger.h"
#include "host/IUserProfile.h"
#include "host/IYLPTAppAPI.h"
#include "host/IYLWebServiceAPI.h"
#include "mainframe/MainFrameController.h"
#include "mainframe/MainFrameWindow.h"
#include "mainframe/menus/MainMenuController.h"
#include "mainframe/menus/PTMenuController.h"
#include "meetings/IPTUIMeetingManager.h"
#include "module/IPTUIControllerManager.h"
#include "module/IPTUIDataModelManager.h"
#include "module/PTUIManager.h"
#include "module/ptui_plugin_manager.h"
#include "vadorar/MessageQueue.h"
#include "win32/Win32.h"

namespace {

IPTUIManager* g_pPTUIManager = nullptr;
IYLWebServiceAPI* g_pWebServiceAPI = nullptr;

}  // namespace

IPTUIManager* GetPTUIManager() { return g_pPTUIManager; }
void SetPTUIManager(IPTUIManager* registry) { g_pPTUIManager = registry; }

IPTUIManager* CreatePTUIManagerIfNeeded() {
  if (!g_pPTUIManager) g_pPTUIManager = new CPTUIManager();
  return g_pPTUIManager;
}

void DeletePTUIManager() {
  // Published until its managers are gone: their teardown may still use the accessors.
  delete g_pPTUIManager;
  g_pPTUIManager = nullptr;
}

IYLPTAppAPI* GetPTAppAPI() { return g_pPTUIManager ? g_pPTUIManager->GetPTAppAPI() : nullptr; }

IMeetingItemMgr* GetMeetingItemMgr() {
  IYLPTAppAPI* app = GetPTAppAPI();
  return app ? app->GetMeetingItemMgr() : nullptr;
}

ns_kavo_messager::IKavoMessenger* GetKavoMessenger() {
  IYLPTAppAPI* app = GetPTAppAPI();
  return app ? app->GetMessenger() : nullptr;
}

IFileContentMgr* GetFileContentMgr() {
  IYLPTAppAPI* app = GetPTAppAPI();
  return app ? app->GetFileContentMgr() : nullptr;
}

// The custom-emoji service of the app module, through the module class.
IStickerMgr* GetStickerMgr() {
  CYLPTUI* module = GetYLPTUI();
  return module ? module->GetStickerMgr() : nullptr;
}

IPTSearchMgr* GetPTSearchMgr() {
  IYLPTAppAPI* app = GetPTAppAPI();
  return app ? app->GetSearchMgr() : nullptr;
}

IUserProfile* GetPTUserProfile() {
  IYLPTAppAPI* app = GetPTAppAPI();
  return app ? app->GetUserProfile() : nullptr;
}

ns_kavo_messager::IMessageTemplateMgr* GetMessageTemplateMgr() {
  IYLPTAppAPI* app = GetPTAppAPI();
  return app ? app->GetAppTemplateService() : nullptr;
}

IPTUIControllerManager* GetPTUIControllerMgr() {
  return g_pPTUIManager ? g_pPTUIManager->GetControllerManager() : nullptr;
}

CMainFrameController* GetMainFrameController() {
  IPTUIControllerManager* mgr = GetPTUIControllerMgr();
  return mgr ? mgr->GetMainFrameController() : nullptr;
}

CPTMenuController* GetPTMenuController() {
  IPTUIControllerManager* mgr = GetPTUIControllerMgr();
  return mgr ? mgr->GetPTMenuController() : nullptr;
}

IPTUIDataModelManager* GetPTUIDataModelMgr() {
  return g_pPTUIManager ? g_pPTUIManager->GetDataModelManager() : nullptr;
}

CMainFrameDataModel* GetMainFrameDataModel() {
  IPTUIDataModelManager* mgr = GetPTUIDataModelMgr();
  return mgr ? mgr->GetMainFrameDataModel() : nullptr;
}

CMeetingOptionDataModel* GetMeetingOptionDataModel() {
  IPTUIDataModelManager* mgr = GetPTUIDataModelMgr();
  return mgr ? mgr->GetMeetingOptionDataModel() : nullptr;
}

IPTHomeUpcomingMeetingDataModel* GetHomeUpcomingMeetingDataModel() {
  IPTUIDataModelManager* mgr = GetPTUIDataModelMgr();
  return mgr ? mgr->GetHomeUpcomingMeetingDataModel() : nullptr;
}

CShareOptionDataModel* GetShareOptionDataModel() {
  IPTUIDataModelManager* mgr = GetPTUIDataModelMgr();
  return mgr ? mgr->GetShareOptionDataModel() : nullptr;
}

IPTUIChatManager* GetPTUIChatManager() {
  return g_pPTUIManager ? g_pPTUIManager->GetChatManager() : nullptr;
}

IPTUIIMPresenceManager* GetIMPresenceUIManager() {
  IPTUIChatManager* chat = GetPTUIChatManager();
  return chat ? chat->GetIMPresenceManager() : nullptr;
}

ISessionService* GetSessionService() {
  IPTUIChatManager* chat = GetPTUIChatManager();
  return chat ? chat->GetSessionService() : nullptr;
}

CChatSessionService* GetChatSessionService() {
  return dynamic_cast<CChatSessionService*>(GetSessionService());
}

IPTUIChatDataManager* GetPTUIChatDataManager() {
  IPTUIChatManager* chat = GetPTUIChatManager();
  return chat ? chat->GetChatDataManager() : nullptr;
}

CChatDataManager* GetChatDataManager() {
  return dynamic_cast<CChatDataManager*>(GetPTUIChatDataManager());
}

IPTUIPhoneManager* GetPTUIPhoneManager() {
  return g_pPTUIManager ? g_pPTUIManager->GetPhoneManager() : nullptr;
}

IPTUIMeetingManager* GetPTUIMeetingManager() {
  return g_pPTUIManager ? g_pPTUIManager->GetMeetingManager() : nullptr;
}

IDirectShareUIManager* GetDirectShareUIManager() {
  IPTUIMeetingManager* meetings = GetPTUIMeetingManager();
  return meetings ? meetings->GetDirectShareUIManager() : nullptr;
}

IMeetingControlUIManager* GetMeetingControlUIManager() {
  IPTUIMeetingManager* meetings = GetPTUIMeetingManager();
  return meetings ? meetings->GetMeetingControlUIManager() : nullptr;
}

IMeetingListUIManager* GetMeetingListUIManager() {
  IPTUIMeetingManager* meetings = GetPTUIMeetingManager();
  return meetings ? meetings->GetMeetingListUIManager() : nullptr;
}

IMeetingScheduleUIManager* GetMeetingScheduleUIManager() {
  IPTUIMeetingManager* meetings = GetPTUIMeetingManager();
  return meetings ? meetings->GetMeetingScheduleUIManager() : nullptr;
}

IRecordControlUIManager* GetRecordControlUIManager() {
  IPTUIMeetingManager* meetings = GetPTUIMeetingManager();
  return meetings ? meetings->GetRecordControlUIManager() : nullptr;
}

IPTUIContactsManager* GetPTUIContactsManager() {
  return g_pPTUIManager ? g_pPTUIManager->GetContactsManager() : nullptr;
}

IPTUIAccountManager* GetPTUIAccountManager() {
  return g_pPTUIManager ? g_pPTUIManager->GetAccountManager() : nullptr;
}

IPTUIDeviceListManager* GetDeviceListManager() {
  IPTUIAccountManager* account = GetPTUIAccountManager();
  return account ? account->GetDeviceListManager() : nullptr;
}

IOutlookPluginUIManager* GetOutlookPluginUIManager() {
  return g_pPTUIManager ? g_pPTUIManager->GetOutlookPluginManager() : nullptr;
}

IPTUISearchManager* GetPTUISearchManager() {
  return g_pPTUIManager ? g_pPTUIManager->GetSearchManager() : nullptr;
}

ptui_plugin_manager* GetPTUIPluginManager() {
  return g_pPTUIManager ? g_pPTUIManager->GetPluginManager() : nullptr;
}

ptui_sipcall_plugin_manager* GetSipcallPluginManager() {
  ptui_plugin_manager* plugins = GetPTUIPluginManager();
  return plugins ? plugins->GetSipcallPluginManager() : nullptr;
}

HWND GetMainFrameHwnd() {
  CMainFrameController* controller = GetMainFrameController();
  if (!controller) return nullptr;
  HWND hwnd = controller->GetMainFrameHwnd();
  return IsWindow(hwnd) ? hwnd : nullptr;
}

CMainMenuController* GetMainMenuController() {
  CPTMenuController* menus = GetPTMenuController();
  if (!menus) return nullptr;
  // Only the menu root makes its child 10823, and it makes it as the main menu's controller.
  return static_cast<CMainMenuController*>(
      menus->FindChildController(CMainMenuController::kControllerId));
}

int GetMainFrameScaleFactor() {
  CMainFrameController* controller = GetMainFrameController();
  CMainFrameWindow* window = controller ? controller->GetMainFrameWindow() : nullptr;
  if (!window || !IsWindow(window->GetHWND())) return -1;
  return window->GetScaleFactor();
}

void GetCurrentUserId(Vrel::CStringW& userId) {
  IUserProfile* profile = GetPTUserProfile();
  userId = profile ? profile->GetUserId() : u"";
}

ns_kavo_messager::IMessengerBuddy* GetBuddyFromMessenger(const WCHAR* jid) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  return messenger ? messenger->GetBuddyWithJid(jid, 0, 0) : nullptr;
}

IYLWebServiceAPI* GetWebServiceAPI() {
  return Vrel::QueryModuleClass<IYLWebServiceAPI>(VrelMQ_GetService(), kModuleId_WebService,
                                                  kClassId_IYLWebServiceAPI);
}

int SendWebServiceRequest(int a, int b, int c, int d, const std::map<int, Vrel::CStringW>& params) {
  if (!g_pWebServiceAPI) g_pWebServiceAPI = GetWebServiceAPI();
  if (!g_pWebServiceAPI) return 0;
  IYLWebServiceRequestFactory* factory = g_pWebServiceAPI->GetRequestFactory();
  if (!factory) return 0;
  IYLWebServiceRequest* request = factory->CreateRequest();
  if (!request) return 0;
  request->SetHeader(a, b, c, d);
  for (const auto& [key, value] : params) request->AddParam(key, value);
  factory->SendRequest(request, 0);
  return 1;
}

int SendWebServiceRequestSimple(int a, int b) { return SendWebServiceRequest(a, b, 87, 112, {}); }

void ResetWebServiceAPI() { g_pWebServiceAPI = nullptr; }

CChatFileTransferManager* GetChatFileTransferManager() {
  IPTUIChatManager* chat = GetPTUIChatManager();
  // The chat manager makes no other kind of holder.
  return chat ? static_cast<CChatFileTransferManager*>(chat->GetFileTransferManager()) : nullptr;
}
