#pragma once
// A chat session service that answers contact names from a table, and the chat manager that
// hands it out, for tests that need the service before the chat services exist.

#include <map>
#include <string>

#include "chat/IPTUIChatManager.h"
#include "chat/services/ISessionService.h"

namespace pt::test {

class SessionServiceDouble : public ISessionService {
 public:
  std::map<std::u16string, std::u16string> names;  // contact id -> display name
  int messengerOptionJ = 0;

  void UpdateFlaggedEntryText() override {}
  ns_kavo_messager::IMessengerSession* GetSession(const WCHAR*, int) override { return nullptr; }
  bool GetScreenNameByJid(const WCHAR* jid, Vrel::CStringW& name, int& isSelf) override {
    isSelf = 0;
    auto found = names.find(jid ? jid : u"");
    if (found == names.end()) return false;
    name = found->second.c_str();
    return true;
  }
  int QueryMessengerJ() override { return messengerOptionJ; }
};

class ChatManagerWithSessions : public IPTUIChatManager {
 public:
  explicit ChatManagerWithSessions(ISessionService* sessions) : m_sessions(sessions) {}
  IPTUIIMPresenceManager* GetIMPresenceManager() override { return nullptr; }
  ISessionService* GetSessionService() override { return m_sessions; }
  IPTUIChatDataManager* GetChatDataManager() override { return nullptr; }
  BOOL HandleCommand(int) override { return FALSE; }

 private:
  ISessionService* m_sessions;
};

}  // namespace pt::test
