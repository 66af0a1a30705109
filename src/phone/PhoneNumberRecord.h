#pragma once
// One of a contact's phone numbers as the SIP-call plug-in hands it out and the menus offer
// it.

#include <cstdint>
#include <string>

struct tagPhoneNumberRecord {
  std::u16string label;
  std::u16string number;
  std::u16string rightText;
  int32_t enabled = 1;
};
