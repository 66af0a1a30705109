#pragma once
// The conference process's request to sign one device out, read apart from the manager so
// that malformed requests can be tried on it alone.

#include <string>
#include <string_view>

// False for text that is not JSON (or is nested past the reader's limit), and then both
// outputs are empty. A "device_id" or "resource" that is missing, not a string or holds a
// NUL reads as empty; a request that is not an object names nothing.
bool ParseSignOutDeviceRequest(std::string_view utf8, std::u16string& deviceId,
                               std::u16string& resource);
