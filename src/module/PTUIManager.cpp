#include "module/PTUIManager.h"

#include "account/AccountUIManager.h"
#include "chat/ChatUIManager.h"
#include "contacts/ContactsUIManager.h"
#include "meetings/MeetingUIManager.h"
#include "module/NotificationCenter.h"
#include "module/NotificationIds.h"
#include "module/PTUIControllerMgr.h"
#include "module/PTUIDataModelMgr.h"
#include "module/ptui_plugin_manager_impl.h"
#include "phone/CallInvitationManager.h"
#include "phone/PhoneUIManager.h"
#include "scheduler/OutlookPluginUIManager.h"
#include "search/SearchUIManager.h"

CPTUIManager::CPTUIManager()
    : m_pControllerManager(std::make_unique<CPTUIControllerMgr>()),
      m_pDataModelManager(std::make_unique<CPTUIDataModelMgr>()),
      m_pChatManager(std::make_unique<CChatUIManager>()),
      m_pPhoneManager(std::make_unique<CPhoneUIManager>()),
      m_pMeetingManager(std::make_unique<CMeetingUIManager>()),
      m_pContactsManager(std::make_unique<CContactsUIManager>()),
      m_pAccountManager(std::make_unique<CAccountUIManager>()),
      m_pOutlookPluginManager(std::make_unique<COutlookPluginUIManager>()),
      m_pCallInvitationManager(std::make_unique<CCallInvitationManager>()),
      m_pSearchManager(std::make_unique<CSearchUIManager>()),
      m_pPluginManager(std::make_unique<ptui_plugin_manager_impl>()) {}

CPTUIManager::~CPTUIManager() {
  // Not the order of construction: the data models and controllers go first, while the
  // feature managers they use are still there, and the contacts manager goes last. Each
  // field reads null from the moment its object starts going, so an accessor called from a
  // destructor never reaches a half-destroyed manager.
  m_pDataModelManager.reset();
  m_pControllerManager.reset();
  m_pMeetingManager.reset();
  m_pPhoneManager.reset();
  m_pChatManager.reset();
  m_pAccountManager.reset();
  m_pOutlookPluginManager.reset();
  m_pCallInvitationManager.reset();
  m_pSearchManager.reset();
  m_pPluginManager.reset();
  m_pContactsManager.reset();
}

IPTUIControllerManager* CPTUIManager::GetControllerManager() { return m_pControllerManager.get(); }
IPTUIDataModelManager* CPTUIManager::GetDataModelManager() { return m_pDataModelManager.get(); }
IPTUIChatManager* CPTUIManager::GetChatManager() { return m_pChatManager.get(); }
IPTUIPhoneManager* CPTUIManager::GetPhoneManager() { return m_pPhoneManager.get(); }
IPTUIMeetingManager* CPTUIManager::GetMeetingManager() { return m_pMeetingManager.get(); }
IPTUIContactsManager* CPTUIManager::GetContactsManager() { return m_pContactsManager.get(); }
IPTUIAccountManager* CPTUIManager::GetAccountManager() { return m_pAccountManager.get(); }
IOutlookPluginUIManager* CPTUIManager::GetOutlookPluginManager() {
  return m_pOutlookPluginManager.get();
}
IPTUICallInvitationManager* CPTUIManager::GetCallInvitationManager() {
  return m_pCallInvitationManager.get();
}
IPTUISearchManager* CPTUIManager::GetSearchManager() { return m_pSearchManager.get(); }
ptui_plugin_manager* CPTUIManager::GetPluginManager() { return m_pPluginManager.get(); }
IYLPTAppAPI* CPTUIManager::GetPTAppAPI() { return m_pAppAPI; }

void CPTUIManager::SetPTAppAPI(IYLPTAppAPI* app) { m_pAppAPI = app; }

int CPTUIManager::OnModuleInit() {
  if (!m_initialized) {
    // Set before the sends, so that a handler that asks again sends nothing.
    m_initialized = 1;
    SendHub<kNotifyModuleInit1>(0, 0);
    SendHub<kNotifyModuleInit2>(0, 0);
    SendHub<kNotifyModuleInit3>(0, 0);
  }
  return 1;
}

void CPTUIManager::OnModuleUninit() {
  if (!m_initialized) return;
  m_initialized = 0;
  SendHub<kNotifyModuleUninit1>(0, 0);
  SendHub<kNotifyModuleUninit2>(0, 0);
  SendHub<kNotifyModuleUninit3>(0, 0);
}
