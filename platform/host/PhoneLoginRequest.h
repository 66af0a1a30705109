#pragma once
// A sign-in by phone number, with the SMS code or the password (one of them empty). The
// secrets are UTF-8; the app module copies what it keeps, and the caller wipes the record
// after the call.

#include <string>

#include "vadorar/StringT.h"

struct PhoneLoginRequest {
  int rememberMe = 0;
  std::string code;
  std::string password;
  Vrel::CStringW phoneNumber;
  Vrel::CStringW countryCode;
  Vrel::CStringW spare;

  // Overwrites the code and the password with zeros, through stores the compiler keeps.
  void Wipe() {
    for (std::string* secret : {&code, &password}) {
      volatile char* p = secret->data();
      for (size_t i = 0; i < secret->size(); ++i) p[i] = 0;
      secret->clear();
    }
  }
};
