#include "vadorar/ModuleMessages.h"

#include <cstring>

namespace {

// Copies a NUL-terminated text into a fixed field; false when it does not fit whole.
template <size_t N>
bool CopyField(char (&field)[N], const char* text) {
  std::memset(field, 0, N);
  if (!text) return true;
  size_t length = std::strlen(text);
  size_t copied = length < N ? length : N - 1;
  std::memcpy(field, text, copied);
  return copied == length;
}

}  // namespace

tagYLMBMessageData MakeYLMBMessageData(const char* name, const char* moduleId, LPARAM lParam) {
  tagYLMBMessageData data;
  CopyField(data.szName, name);
  CopyField(data.szModuleId, moduleId);
  data.lParam = lParam;
  return data;
}

bool CYLMBMessage::ParseMsg(const void* payload) {
  if (!payload) return false;
  tagYLMBMessageData data;
  // Read the size alone first: a shorter payload must not be read past its end.
  DWORD size = 0;
  std::memcpy(&size, payload, sizeof(size));
  if (size != sizeof(tagYLMBMessageData)) return false;
  std::memcpy(&data, payload, sizeof(data));
  // A name that fills the whole field has no terminator and cannot be ours.
  if (std::memchr(data.szName, 0, sizeof(data.szName)) == nullptr) return false;
  if (std::strcmp(data.szName, name_) != 0) return false;
  if (std::memchr(data.szModuleId, 0, sizeof(data.szModuleId)) == nullptr) return false;
  std::memcpy(moduleId_, data.szModuleId, sizeof(moduleId_));
  lParam_ = data.lParam;
  return true;
}
