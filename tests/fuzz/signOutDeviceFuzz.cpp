// The conference process's request to sign one device out, with any content. It is read or
// refused, a refusal names no device, nothing read holds a NUL, and the answer is the same
// each time.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "account/DeviceListManagerRequest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::u16string id, resource;
  const bool read = ParseSignOutDeviceRequest(text, id, resource);
  PTUI_FUZZ_CHECK(read || (id.empty() && resource.empty()), "a refusal names no device");
  PTUI_FUZZ_CHECK(
      id.find(u'\0') == std::u16string::npos && resource.find(u'\0') == std::u16string::npos,
      "neither holds a NUL that would name a shorter id");

  std::u16string againId, againResource;
  PTUI_FUZZ_CHECK(ParseSignOutDeviceRequest(text, againId, againResource) == read &&
                      againId == id && againResource == resource,
                  "the same text gives the same answer");
  pt::fuzz::EndInput();
  return 0;
}
