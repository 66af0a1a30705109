#pragma once
// A session page for tests: records each call it gets as a line of text, and keeps the
// message records it was handed.

#include <string>
#include <utility>
#include <vector>

#include "chat/messages/ISessionHost.h"
#include "chat/messages/ThreadUnreadTracker.h"
#include "chat/services/ChatMessageInfo.h"
#include "win32/Utf.h"

namespace pt::test {

class SessionHostDouble final : public ISessionHost {
 public:
  void SetSessionId(const WCHAR* id) override {
    sessionId = id ? id : u"";
    Add("SetSessionId(" + pt::Utf16ToUtf8(sessionId.GetString()) + ")");
  }
  Vrel::CStringW GetSessionId() override { return sessionId; }
  void OnActivate() override { Add("OnActivate"); }
  void OnDeactivate() override { Add("OnDeactivate"); }
  void OnSessionFocused(bool scrollIfUnread) override {
    Add(std::string("OnSessionFocused(") + (scrollIfUnread ? "1" : "0") + ")");
  }
  void HoldVoiceRecording() override { Add("HoldVoiceRecording"); }
  void PausePage() override { Add("PausePage"); }
  void PausePageAlt() override { Add("PausePageAlt"); }
  LONGLONG GetActivateTime() override { return -1; }
  LONGLONG GetLastViewTime() override { return -1; }
  void OnHostNotify() override { Add("OnHostNotify"); }
  void OnHostNotifyArg(int value) override {
    Add("OnHostNotifyArg(" + std::to_string(value) + ")");
  }
  HWND GetHostWindow() override { return nullptr; }

  int AddMessage(const ChatMessageInfo& record) override {
    added.push_back(record);
    Add("AddMessage(" + pt::Utf16ToUtf8(record.messageId.GetString()) + ")");
    return 1;
  }
  int RemoveMessage(const WCHAR* messageId) override {
    Add("RemoveMessage(" + pt::Utf16ToUtf8(messageId ? messageId : u"") + ")");
    return 1;
  }
  int SetJumpTarget(const ChatMessageInfo& record, int flag) override {
    jumps.push_back(record);
    Add("SetJumpTarget(" + pt::Utf16ToUtf8(record.messageId.GetString()) + "," +
        std::to_string(flag) + ")");
    return 1;
  }
  int ClearMessages() override {
    Add("ClearMessages");
    return 1;
  }
  int TrimMessages(int force) override {
    Add("TrimMessages(" + std::to_string(force) + ")");
    return 1;
  }
  void RequestRelayout(int restoreList) override {
    Add("RequestRelayout(" + std::to_string(restoreList) + ")");
  }
  int IsScrolledToBottom() override { return 1; }
  void ArmListTimer() override { Add("ArmListTimer"); }

  bool IsInputFocused() override { return false; }
  void SetInputText(const WCHAR* text) override {
    Add("SetInputText(" + pt::Utf16ToUtf8(text ? text : u"") + ")");
  }
  void SetPanelMode(int mode) override { Add("SetPanelMode(" + std::to_string(mode) + ")"); }
  int MarkAllRead() override {
    Add("MarkAllRead");
    return 1;
  }
  int SetTypingState(int state) override {
    Add("SetTypingState(" + std::to_string(state) + ")");
    return 1;
  }
  int SetMeetingState(int state, LONGLONG stamp) override {
    Add("SetMeetingState(" + std::to_string(state) + "," + std::to_string(stamp) + ")");
    meetingStamp = stamp;
    return 1;
  }
  LONGLONG GetMeetingStateStamp() override { return meetingStamp; }
  int OnSessionChanged(int reason) override {
    Add("OnSessionChanged(" + std::to_string(reason) + ")");
    return 1;
  }

  void SendTextMessage(const WCHAR* text, const std::vector<UINT>& objectIds) override {
    Add("SendTextMessage(" + pt::Utf16ToUtf8(text ? text : u"") + "," +
        std::to_string(objectIds.size()) + ")");
  }
  void UpdateEncryptionIcon() override { Add("UpdateEncryptionIcon"); }
  void OnHostNotifyPair(WPARAM value1, LPARAM value2) override {
    Add("OnHostNotifyPair(" + std::to_string(value1) + "," + std::to_string(value2) + ")");
  }
  void SendFiles(const WCHAR* filePath, int value) override {
    Add("SendFiles(" + pt::Utf16ToUtf8(filePath ? filePath : u"") + "," + std::to_string(value) +
        ")");
  }
  int SendTextIfAllowed(const WCHAR* text, int value) override {
    Add("SendTextIfAllowed(" + pt::Utf16ToUtf8(text ? text : u"") + "," + std::to_string(value) +
        ")");
    return sendResult;
  }
  void RestartInputTimer() override { Add("RestartInputTimer"); }
  int AttachImageFilesEx(const WCHAR* filePath, int value, int mode, int flag) override {
    Add("AttachImageFilesEx(" + pt::Utf16ToUtf8(filePath ? filePath : u"") + "," +
        std::to_string(value) + "," + std::to_string(mode) + "," + std::to_string(flag) + ")");
    return sendResult;
  }
  void UpdateAtList(const WCHAR* text, IAtListWndSink*) override {
    Add("UpdateAtList(" + pt::Utf16ToUtf8(text ? text : u"") + ")");
  }
  void ShowAtListFor(const WCHAR* key, IAtListWndSink*) override {
    Add("ShowAtListFor(" + pt::Utf16ToUtf8(key ? key : u"") + ")");
  }
  void ScrollToLatest() override { Add("ScrollToLatest"); }
  ThreadUnreadTracker* GetThreadUnreadTracker() override { return tracker; }

  std::vector<std::string> calls;
  std::vector<ChatMessageInfo> added;
  // The records SetJumpTarget was handed.
  std::vector<ChatMessageInfo> jumps;
  ThreadUnreadTracker* tracker = nullptr;
  Vrel::CStringW sessionId;
  LONGLONG meetingStamp = 0;
  // What the page's attachment sends answer.
  int sendResult = 0;

 private:
  void Add(std::string call) { calls.push_back(std::move(call)); }
};

}  // namespace pt::test
