#pragma once
// A session page for tests: records each call it gets as a line of text, and keeps the
// message records it was handed.

#include <string>
#include <vector>

#include "chat/messages/ISessionHost.h"
#include "chat/messages/ThreadUnreadTracker.h"
#include "chat/services/ChatMessageInfo.h"
#include "win32/Utf.h"

namespace pt::test {

class ThreadUnreadTrackerDouble final : public ThreadUnreadTracker {
 public:
  void AddThreadReply(int64_t threadTime, int64_t replyTime, bool own) override {
    calls.push_back("AddThreadReply(" + std::to_string(threadTime) + "," +
                    std::to_string(replyTime) + "," + (own ? "1" : "0") + ")");
  }
  void MarkThreadReadIfVisible(int64_t threadTime) override {
    calls.push_back("MarkThreadReadIfVisible(" + std::to_string(threadTime) + ")");
  }
  void RemoveThreadReply(int64_t threadValue) override {
    calls.push_back("RemoveThreadReply(" + std::to_string(threadValue) + ")");
  }
  void Reset() override { calls.push_back("Reset"); }

  std::vector<std::string> calls;
};

class SessionHostDouble final : public ISessionHost {
 public:
  void AddMessage(const ChatMessageInfo& record) override {
    added.push_back(record);
    calls.push_back("AddMessage(" + pt::Utf16ToUtf8(record.messageId.GetString()) + ")");
  }
  void RemoveMessageItem(const WCHAR* messageId) override {
    calls.push_back("RemoveMessageItem(" + pt::Utf16ToUtf8(messageId ? messageId : u"") + ")");
  }
  void ResetMessages() override { calls.push_back("ResetMessages"); }
  int TrimMessageList(int flag) override {
    calls.push_back("TrimMessageList(" + std::to_string(flag) + ")");
    return 1;
  }
  void SetRevokeFailed(int failed) override {
    calls.push_back("SetRevokeFailed(" + std::to_string(failed) + ")");
  }
  void ApplySessionValue(int value) override {
    calls.push_back("ApplySessionValue(" + std::to_string(value) + ")");
  }
  void SetOwnPresenceClass(int presenceClass, int first, int second) override {
    calls.push_back("SetOwnPresenceClass(" + std::to_string(presenceClass) + "," +
                    std::to_string(first) + "," + std::to_string(second) + ")");
  }
  void RefreshView() override { calls.push_back("RefreshView"); }
  void OnThreadDataEvent(WPARAM value1, LPARAM value2) override {
    calls.push_back("OnThreadDataEvent(" + std::to_string(value1) + "," + std::to_string(value2) +
                    ")");
  }
  ThreadUnreadTracker* GetThreadUnreadTracker() override { return tracker; }
  void MarkMessagesRead() override { calls.push_back("MarkMessagesRead"); }
  void OnSessionChanged(int code) override {
    calls.push_back("OnSessionChanged(" + std::to_string(code) + ")");
  }

  std::vector<std::string> calls;
  std::vector<ChatMessageInfo> added;
  ThreadUnreadTracker* tracker = nullptr;
};

}  // namespace pt::test
