#pragma once
// A chat session service that answers contact names from a table, and the chat manager that
// hands it out (and a presence manager, when given one), for tests that need them before
// the chat services exist.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "chat/IPTUIChatManager.h"
#include "chat/services/ISessionService.h"
#include "module/ModuleAccessors.h"
#include "module/PTUIManager.h"
#include "sim/messenger/SimMessage.h"
#include "support/module/PTUIManagerTestApi.h"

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
  void SetThreadReplyNotification(bool on) override { threadReplies = on; }
  void SetKeepUnreadOnTop(bool on) override { keepUnreadOnTop = on; }
  void SetUnreadBadgeForChannels(bool on) override { unreadBadgeForChannels = on; }

  // The chat-list settings as last set; unset until then.
  std::optional<bool> threadReplies;
  std::optional<bool> keepUnreadOnTop;
  std::optional<bool> unreadBadgeForChannels;

  // Channel and group results: the groups whose property test answers yes, the id each
  // group relates to, and the groups whose sessions were made known, in order.
  std::set<std::u16string> groupsWithProperty;
  std::map<std::u16string, std::u16string> relatedIds;
  std::vector<std::u16string> ensuredSessions;
  bool IsGroupPropertySet(const WCHAR* groupId) override {
    return groupsWithProperty.count(groupId ? groupId : u"") != 0;
  }
  bool GetGroupRelatedId(Vrel::CStringW& id, const WCHAR* groupId) override {
    auto found = relatedIds.find(groupId ? groupId : u"");
    if (found == relatedIds.end()) return false;
    id = found->second.c_str();
    return true;
  }
  void EnsureSession(const WCHAR* groupId) override {
    ensuredSessions.emplace_back(groupId ? groupId : u"");
  }

  // New messages: the messages known by (session id, message id) and the muted sessions.
  std::map<std::pair<std::u16string, std::u16string>, sim::SimMessage> messages;
  std::set<std::u16string> mutedSessions;
  ns_kavo_messager::IMessengerMessage* GetMessage(const WCHAR* sessionId,
                                                  const WCHAR* messageId) override {
    auto found = messages.find({sessionId ? sessionId : u"", messageId ? messageId : u""});
    return found == messages.end() ? nullptr : &found->second;
  }
  bool IsSessionMuted(const WCHAR* sessionId) override {
    return mutedSessions.count(sessionId ? sessionId : u"") != 0;
  }
};

class ChatManagerWithSessions : public IPTUIChatManager {
 public:
  explicit ChatManagerWithSessions(ISessionService* sessions,
                                   IPTUIIMPresenceManager* presence = nullptr,
                                   IPTUIChatDataManager* data = nullptr)
      : m_sessions(sessions), m_presence(presence), m_data(data) {}
  IPTUIIMPresenceManager* GetIMPresenceManager() override { return m_presence; }
  ISessionService* GetSessionService() override { return m_sessions; }
  IPTUIChatDataManager* GetChatDataManager() override { return m_data; }
  BOOL HandleCommand(int) override { return FALSE; }

 private:
  ISessionService* m_sessions;
  IPTUIIMPresenceManager* m_presence;
  IPTUIChatDataManager* m_data;
};

// Gives the started module's registry a chat manager that hands out `sessions`, `presence`
// and `data` (any may be null), and puts the original back when it goes (before the module
// stops).
class SessionServiceInstall {
 public:
  explicit SessionServiceInstall(ISessionService* sessions,
                                 IPTUIIMPresenceManager* presence = nullptr,
                                 IPTUIChatDataManager* data = nullptr) {
    if (auto* registry = static_cast<CPTUIManager*>(GetPTUIManager()))
      m_original = PTUIManagerTestApi::ReplaceChatManager(
          registry, std::make_unique<ChatManagerWithSessions>(sessions, presence, data));
    m_installed = GetPTUIManager() != nullptr;
  }
  ~SessionServiceInstall() {
    auto* registry = static_cast<CPTUIManager*>(GetPTUIManager());
    if (m_installed && registry)
      PTUIManagerTestApi::ReplaceChatManager(registry, std::move(m_original));
  }
  bool installed() const { return m_installed; }

 private:
  std::unique_ptr<IPTUIChatManager> m_original;
  bool m_installed = false;
};

}  // namespace pt::test
