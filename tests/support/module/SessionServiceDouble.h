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
#include "chat/services/ChatSessionService.h"
#include "module/ModuleAccessors.h"
#include "module/PTUIManager.h"
#include "sim/messenger/SimMessage.h"
#include "support/module/PTUIManagerTestApi.h"

namespace pt::test {

class SessionServiceDouble : public CChatSessionService {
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
  bool SetNotifyOptionC(int on) override {
    threadReplies = on != 0;
    return true;
  }
  bool ApplyNotifySettingValue(int on) override {
    keepUnreadOnTop = on != 0;
    return true;
  }
  bool SetNotifySettingA(int on) override {
    unreadBadgeForChannels = on != 0;
    return true;
  }

  // The chat-list settings as last set; unset until then.
  std::optional<bool> threadReplies;
  std::optional<bool> keepUnreadOnTop;
  std::optional<bool> unreadBadgeForChannels;

  // The notification settings the chat data manager hands on, as last set; unset until then.
  struct Schedule {
    int enabled, startHour, startMinute, endHour, endMinute, last;
  };
  bool SetGlobalNotifyKind(int kind) override {
    globalNotifyKind = kind;
    return true;
  }
  bool SetDoNotDisturbSchedule(int enabled, int startHour, int startMinute, int endHour,
                               int endMinute, int last) override {
    schedule = Schedule{enabled, startHour, startMinute, endHour, endMinute, last};
    return true;
  }
  bool SetNotifyOptionB(int value) override {
    notifyOptionB = value;
    return true;
  }
  std::optional<int> globalNotifyKind;
  std::optional<Schedule> schedule;
  std::optional<int> notifyOptionB;

  // Channel and group results: the groups whose flag A is set and each group's owner.
  std::set<std::u16string> groupsWithProperty;
  std::map<std::u16string, std::u16string> relatedIds;
  bool IsGroupFlagA(const WCHAR* groupId) override {
    return groupsWithProperty.count(groupId ? groupId : u"") != 0;
  }
  Vrel::CStringW GetGroupOwner(const WCHAR* groupId) override {
    auto found = relatedIds.find(groupId ? groupId : u"");
    return found == relatedIds.end() ? Vrel::CStringW() : Vrel::CStringW(found->second.c_str());
  }

  // New messages: the messages known by (session id, message id).
  std::map<std::pair<std::u16string, std::u16string>, sim::SimMessage> messages;
  ns_kavo_messager::IMessengerMessage* GetMessage(const WCHAR* sessionId,
                                                  const WCHAR* messageId) override {
    auto found = messages.find({sessionId ? sessionId : u"", messageId ? messageId : u""});
    return found == messages.end() ? nullptr : &found->second;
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
  ISessionHost* OpenChatSession(const WCHAR* sessionId, int, int) override {
    openedSessions.emplace_back(sessionId ? sessionId : u"");
    return nullptr;
  }
  // The sessions opened, in order.
  std::vector<std::u16string> openedSessions;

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
    if (auto* registry = static_cast<CPTUIManager*>(GetPTUIManager())) {
      auto manager = std::make_unique<ChatManagerWithSessions>(sessions, presence, data);
      m_manager = manager.get();
      m_original = PTUIManagerTestApi::ReplaceChatManager(registry, std::move(manager));
    }
    m_installed = GetPTUIManager() != nullptr;
  }
  ~SessionServiceInstall() {
    auto* registry = static_cast<CPTUIManager*>(GetPTUIManager());
    if (m_installed && registry)
      PTUIManagerTestApi::ReplaceChatManager(registry, std::move(m_original));
  }
  bool installed() const { return m_installed; }
  ChatManagerWithSessions* manager() const { return m_manager; }

 private:
  ChatManagerWithSessions* m_manager = nullptr;
  std::unique_ptr<IPTUIChatManager> m_original;
  bool m_installed = false;
};

}  // namespace pt::test
