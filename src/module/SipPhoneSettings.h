#pragma once
// The phone settings the conference process sends as a JSON object: which one setting it
// carries. Pure, so that outside text can be driven through it on its own.

#include <string>
#include <string_view>

struct SipPhoneSetting {
  // In the order the keys are looked for; only the first present with its type counts.
  enum Kind {
    kNone,
    kLocationPermission,  // "location_permission", boolean
    kSuppressCall,        // "supress_call", boolean
    kReceiveSlg,          // "receive_slg", boolean
    kManageAddress,       // "manage_addr", boolean
    kLaunchUrlCommand,    // "launch_url_cmd", boolean
    kSavedUrlCommand,     // "saved_url_cmd", string
  };
  Kind kind = kNone;
  bool flag = false;
  std::u16string text;  // kSavedUrlCommand's value
};

// False, with `error` telling why, when `utf8` is no JSON object; `out` then says kNone. An
// object without any of the keys in its type answers true with kNone.
bool ParseSipPhoneSettings(std::string_view utf8, SipPhoneSetting& out, std::string& error);
