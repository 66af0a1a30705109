#pragma once
// One entry of the messenger's entry list: the rows the chat list shows above its sessions
// (role name). The messenger owns its entries.

#include "win32/WinTypes.h"

namespace ns_kavo_messager {

class IMessengerListEntry {
 public:
  // The session id the entry stands for.
  virtual const WCHAR* GetId() const = 0;
  // The entry the chat list marks (role name: its flag query).
  virtual bool IsFlagged() const = 0;
  // The text the entry shows; the module hands it its localised text.
  virtual void SetText(const WCHAR* text) = 0;

 protected:
  ~IMessengerListEntry() = default;
};

}  // namespace ns_kavo_messager
