#include "contacts/CustomGroupAvailability.h"

#include "host/IKavoMessenger.h"
#include "module/ModuleAccessors.h"

bool IsCustomGroupAvailable() {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  return messenger && messenger->GetCustomGroupState() != 2;
}
