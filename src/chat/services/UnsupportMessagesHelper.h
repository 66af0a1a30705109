#pragma once
// The chat manager's sink of the app module's unsupported-message service: each callback
// becomes kNotifyUnsupportedMessageResolved with an UnsupportMessageEvent made for that one send.

#include "host/IUnsupportMessageService.h"

struct UnsupportMessageEvent {
  int code = 0;
  Vrel::CStringW first;
  Vrel::CStringW second;
  Vrel::CStringW third;
};

class CUnsupportMessagesHelper : public ns_unsupport_message::UnsupportMessageUICallBack {
 public:
  void OnUnsupportedMessages(int code, const WCHAR* first, const WCHAR* second,
                             const WCHAR* third) override;
};
