#pragma once
// The shortcut (".lnk") file format as the shell link object reads it: the 76-byte header,
// the optional item-id list, the link info with the local base path and the common path
// suffix, the string data and the extra-data blocks. Every size and offset is checked
// against the bytes; a damaged file reads as nothing.

#include <string>
#include <string_view>

namespace pt {

struct ShellLinkFileData {
  std::u16string path;  // the local base path with the common path suffix; empty when none
  std::u16string description;
  std::u16string relativePath;
  std::u16string workingDirectory;
  std::u16string arguments;
  std::u16string iconPath;
  int iconIndex = 0;
};

// False, `out` untouched, for bytes that are not a whole, consistent shortcut.
bool ReadShellLinkFile(std::string_view bytes, ShellLinkFileData* out);

}  // namespace pt
