#pragma once
// A session page that answers only what every host must, each with nothing done and the
// smallest answer; the rest of the interface keeps its defaults. Tests derive their pages
// from it and override what they watch.

#include <vector>

#include "chat/messages/ISessionHost.h"
#include "chat/services/ChatMessageInfo.h"

namespace pt::test {

class RequiredOnlySessionHost : public ISessionHost {
 public:
  void SetSessionId(const WCHAR*) override {}
  Vrel::CStringW GetSessionId() override { return Vrel::CStringW(); }
  void OnActivate() override {}
  void OnDeactivate() override {}
  LONGLONG GetActivateTime() override { return -1; }
  LONGLONG GetLastViewTime() override { return -1; }
  HWND GetHostWindow() override { return nullptr; }
  int AddMessage(const ChatMessageInfo&) override { return 0; }
  int RemoveMessage(const WCHAR*) override { return 0; }
  int SetJumpTarget(const ChatMessageInfo&, int) override { return 0; }
  int ClearMessages() override { return 0; }
  void RequestRelayout(int) override {}
  int IsScrolledToBottom() override { return 0; }
  void ArmListTimer() override {}
  bool IsInputFocused() override { return false; }
  void SetInputText(const WCHAR*) override {}
  void SetPanelMode(int) override {}
  int MarkAllRead() override { return 0; }
  int SetTypingState(int) override { return 0; }
  int SetMeetingState(int, LONGLONG) override { return 0; }
  LONGLONG GetMeetingStateStamp() override { return 0; }
  int OnSessionChanged(int) override { return 0; }
  void SendTextMessage(const WCHAR*, const std::vector<UINT>&) override {}
  void UpdateEncryptionIcon() override {}
  void OnHostNotifyPair(WPARAM, LPARAM) override {}
  void UpdateAtList(const WCHAR*, IAtListWndSink*) override {}
  void ShowAtListFor(const WCHAR*, IAtListWndSink*) override {}
  void ScrollToLatest() override {}
};

}  // namespace pt::test
