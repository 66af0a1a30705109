#pragma once
// The module-wide registry pointer and the accessor family through which every subsystem
// reaches the managers and the backend objects. Each accessor answers null (0) as soon as a
// link of its chain is missing; callers test and skip their work. UI thread only.

#include <map>

#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

class IPTUIManager;
class IYLPTAppAPI;
class IMeetingItemMgr;
class IFileContentMgr;
class IStickerMgr;
class IPTSearchMgr;
class IUserProfile;
class IPTUIControllerManager;
class IPTUIDataModelManager;
class CMainFrameController;
class CPTMenuController;
class CMainMenuController;
class CMainFrameDataModel;
class CMeetingOptionDataModel;
class IPTHomeUpcomingMeetingDataModel;
class CShareOptionDataModel;
class IPTUIChatManager;
class IPTUIIMPresenceManager;
class ISessionService;
class CChatSessionService;
class IPTUIChatDataManager;
class CChatDataManager;
class IPTUIPhoneManager;
class IPTUIMeetingManager;
class IDirectShareUIManager;
class IMeetingControlUIManager;
class IMeetingListUIManager;
class IMeetingScheduleUIManager;
class IRecordControlUIManager;
class IPTUIContactsManager;
class IPTUIAccountManager;
class IPTUIDeviceListManager;
class IOutlookPluginUIManager;
class IPTUISearchManager;
class ptui_plugin_manager;
class ptui_sipcall_plugin_manager;
class IYLWebServiceAPI;
namespace ns_kavo_messager {
class IKavoMessenger;
class IMessengerBuddy;
class IMessageTemplateMgr;
}  // namespace ns_kavo_messager

// The registry the module class publishes; null outside its life.
IPTUIManager* GetPTUIManager();
void SetPTUIManager(IPTUIManager* registry);
// The module class's construction and destruction of the registry (tests that run without
// the module class use the same two): creates and publishes a registry when none is
// published, and deletes the published one (it stays reachable while its managers go, each
// reading null from the moment it starts going) and clears it.
IPTUIManager* CreatePTUIManagerIfNeeded();
void DeletePTUIManager();

IYLPTAppAPI* GetPTAppAPI();
IMeetingItemMgr* GetMeetingItemMgr();
ns_kavo_messager::IKavoMessenger* GetKavoMessenger();
IFileContentMgr* GetFileContentMgr();
IStickerMgr* GetStickerMgr();
IPTSearchMgr* GetPTSearchMgr();
IUserProfile* GetPTUserProfile();
// The app module's card manager of app cards; null without the app interface.
ns_kavo_messager::IMessageTemplateMgr* GetMessageTemplateMgr();

IPTUIControllerManager* GetPTUIControllerMgr();
CMainFrameController* GetMainFrameController();
CPTMenuController* GetPTMenuController();

IPTUIDataModelManager* GetPTUIDataModelMgr();
CMainFrameDataModel* GetMainFrameDataModel();
CMeetingOptionDataModel* GetMeetingOptionDataModel();
IPTHomeUpcomingMeetingDataModel* GetHomeUpcomingMeetingDataModel();
CShareOptionDataModel* GetShareOptionDataModel();

IPTUIChatManager* GetPTUIChatManager();
IPTUIIMPresenceManager* GetIMPresenceUIManager();
ISessionService* GetSessionService();
IPTUIChatDataManager* GetPTUIChatDataManager();
// The session service as the chat services' own class, for the helpers beyond its
// interface; null unless the chat manager hands out that class (a run-time type check).
CChatSessionService* GetChatSessionService();
// The chat data manager as its own class, for its operations beyond the interface; null
// unless the chat manager hands out that class (a run-time type check).
CChatDataManager* GetChatDataManager();

IPTUIPhoneManager* GetPTUIPhoneManager();

IPTUIMeetingManager* GetPTUIMeetingManager();
IDirectShareUIManager* GetDirectShareUIManager();
IMeetingControlUIManager* GetMeetingControlUIManager();
IMeetingListUIManager* GetMeetingListUIManager();
IMeetingScheduleUIManager* GetMeetingScheduleUIManager();
IRecordControlUIManager* GetRecordControlUIManager();

IPTUIContactsManager* GetPTUIContactsManager();
IPTUIAccountManager* GetPTUIAccountManager();
IPTUIDeviceListManager* GetDeviceListManager();
IOutlookPluginUIManager* GetOutlookPluginUIManager();
IPTUISearchManager* GetPTUISearchManager();
ptui_plugin_manager* GetPTUIPluginManager();
ptui_sipcall_plugin_manager* GetSipcallPluginManager();

// Null when there is no main frame controller or its window is not a window.
HWND GetMainFrameHwnd();
// The menu root's child 10823.
CMainMenuController* GetMainMenuController();
// The main window's scale factor; -1 without the controller or its window.
int GetMainFrameScaleFactor();
// The profile's user id; empty without a profile.
void GetCurrentUserId(Vrel::CStringW& userId);
// The messenger's plain buddy lookup.
ns_kavo_messager::IMessengerBuddy* GetBuddyFromMessenger(const WCHAR* jid);

// The web-service module's API, looked up through the host's message-queue service.
IYLWebServiceAPI* GetWebServiceAPI();
// Builds a request with the four header values and the parameters in ascending key order
// and hands it to the factory to send; 1, or 0 when the API, the factory or the request is
// missing. The API is cached on first success.
int SendWebServiceRequest(int a, int b, int c, int d, const std::map<int, Vrel::CStringW>& params);
int SendWebServiceRequestSimple(int a, int b);
// Forgets the cached API (the host's service goes away with the module).
void ResetWebServiceAPI();

// The chat manager's download services; null while the chat manager does not exist.
class CChatFileTransferManager;
CChatFileTransferManager* GetChatFileTransferManager();
