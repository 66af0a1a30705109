#pragma once

#include "host/IMessengerMessage.h"

#include <string>

namespace sim {

// A text message of the simulated messenger.
class SimMessage final : public ns_kavo_messager::IMessengerMessage {
 public:
  std::u16string id;
  std::u16string sessionId;
  std::u16string senderJid;
  std::u16string senderName;
  std::u16string body;
  LONGLONG time = 0;
  LONGLONG serverTime = 0;
  int type = 0;
  int sendState = ns_kavo_messager::MessageSend_None;
  bool unread = false;
  bool overridesMute = false;

  const WCHAR* GetMessageId() const override { return id.c_str(); }
  const WCHAR* GetConversationJid() const override { return sessionId.c_str(); }
  const WCHAR* GetSenderId() const override { return senderJid.c_str(); }
  const WCHAR* GetSenderName() const override { return senderName.c_str(); }
  const WCHAR* GetBody() const override { return body.c_str(); }
  LONGLONG GetTime() const override { return time; }
  LONGLONG GetServerTime() const override { return serverTime; }
  int GetMessageType() const override { return type; }
  int GetSendState() const override { return sendState; }
  bool IsSending() const override { return sendState == ns_kavo_messager::MessageSend_Sending; }
  bool HasUnreadState() const override { return unread; }
  void SetRead() override { unread = false; }
  bool OverridesMute() const override { return overridesMute; }
};

}  // namespace sim
