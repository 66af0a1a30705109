#pragma once
// The manager registry: the root of the module's own objects. It owns the feature managers
// of every subsystem, the controller manager and the data-model manager, holds the app
// module interface while the module is up, and tells the module when it comes up and goes
// down.

#include <memory>

#include "win32/WinTypes.h"

class IYLPTAppAPI;
class IPTUIControllerManager;
class IPTUIDataModelManager;
class IPTUIChatManager;
class IPTUIPhoneManager;
class IPTUIMeetingManager;
class IPTUIContactsManager;
class IPTUIAccountManager;
class IOutlookPluginUIManager;
class IPTUICallInvitationManager;
class IPTUISearchManager;
class ptui_plugin_manager;

class IPTUIManager {
 public:
  virtual ~IPTUIManager() = default;
  virtual IPTUIControllerManager* GetControllerManager() = 0;
  virtual IPTUIDataModelManager* GetDataModelManager() = 0;
  virtual IPTUIChatManager* GetChatManager() = 0;
  virtual IPTUIPhoneManager* GetPhoneManager() = 0;
  virtual IPTUIMeetingManager* GetMeetingManager() = 0;
  virtual IPTUIContactsManager* GetContactsManager() = 0;
  virtual IPTUIAccountManager* GetAccountManager() = 0;
  virtual IOutlookPluginUIManager* GetOutlookPluginManager() = 0;
  virtual IPTUICallInvitationManager* GetCallInvitationManager() = 0;
  virtual IPTUISearchManager* GetSearchManager() = 0;
  virtual ptui_plugin_manager* GetPluginManager() = 0;
  // Null until Init finds the app module, and again after Uninit.
  virtual IYLPTAppAPI* GetPTAppAPI() = 0;

  // The registry never deletes the app module interface.
  virtual void SetPTAppAPI(IYLPTAppAPI* app) = 0;
  // 287, 288, 289 once per up; answers 1.
  virtual int OnModuleInit() = 0;
  // 290, 291, 292 once, only after an OnModuleInit.
  virtual void OnModuleUninit() = 0;
};

class CPTUIManager : public IPTUIManager {
 public:
  // Creates the eleven objects in the order of the getters.
  CPTUIManager();
  // Deletes them in the order their owners' teardown needs (see the .cpp).
  ~CPTUIManager() override;

  IPTUIControllerManager* GetControllerManager() override;
  IPTUIDataModelManager* GetDataModelManager() override;
  IPTUIChatManager* GetChatManager() override;
  IPTUIPhoneManager* GetPhoneManager() override;
  IPTUIMeetingManager* GetMeetingManager() override;
  IPTUIContactsManager* GetContactsManager() override;
  IPTUIAccountManager* GetAccountManager() override;
  IOutlookPluginUIManager* GetOutlookPluginManager() override;
  IPTUICallInvitationManager* GetCallInvitationManager() override;
  IPTUISearchManager* GetSearchManager() override;
  ptui_plugin_manager* GetPluginManager() override;
  IYLPTAppAPI* GetPTAppAPI() override;

  void SetPTAppAPI(IYLPTAppAPI* app) override;
  int OnModuleInit() override;
  void OnModuleUninit() override;

  CPTUIManager(const CPTUIManager&) = delete;
  CPTUIManager& operator=(const CPTUIManager&) = delete;

 private:
  friend class PTUIManagerTestApi;

  std::unique_ptr<IPTUIControllerManager> m_pControllerManager;
  std::unique_ptr<IPTUIDataModelManager> m_pDataModelManager;
  std::unique_ptr<IPTUIChatManager> m_pChatManager;
  std::unique_ptr<IPTUIPhoneManager> m_pPhoneManager;
  std::unique_ptr<IPTUIMeetingManager> m_pMeetingManager;
  std::unique_ptr<IPTUIContactsManager> m_pContactsManager;
  std::unique_ptr<IPTUIAccountManager> m_pAccountManager;
  std::unique_ptr<IOutlookPluginUIManager> m_pOutlookPluginManager;
  std::unique_ptr<IPTUICallInvitationManager> m_pCallInvitationManager;
  std::unique_ptr<IPTUISearchManager> m_pSearchManager;
  std::unique_ptr<ptui_plugin_manager> m_pPluginManager;
  IYLPTAppAPI* m_pAppAPI = nullptr;
  int m_initialized = 0;
};
