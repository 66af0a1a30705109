#pragma once

// One message of a session. Texts stay valid while the session keeps the message.

#include "win32/WinTypes.h"

namespace ns_kavo_messager {

enum MessageSendState : int {
  MessageSend_None = 0,  // a received message
  MessageSend_Sending = 1,
  MessageSend_Sent = 2,
  MessageSend_Failed = 3,
};

class IMessengerMessage {
 public:
  virtual const WCHAR* GetMessageId() const = 0;
  virtual const WCHAR* GetConversationJid() const = 0;
  virtual const WCHAR* GetSenderId() const = 0;
  virtual const WCHAR* GetSenderName() const = 0;
  virtual const WCHAR* GetBody() const = 0;
  // µs since the epoch: local creation and server acceptance.
  virtual LONGLONG GetTime() const = 0;
  virtual LONGLONG GetServerTime() const = 0;
  virtual int GetMessageType() const = 0;
  virtual int GetSendState() const = 0;
  virtual bool IsSending() const = 0;
  virtual bool HasUnreadState() const = 0;
  virtual void SetRead() = 0;

  // Whether the message asks for the user's attention even in a muted session (the tray
  // flashes for it).
  virtual bool OverridesMute() const { return false; }

 protected:
  ~IMessengerMessage() = default;
};

}  // namespace ns_kavo_messager
