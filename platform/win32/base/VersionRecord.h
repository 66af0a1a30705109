#pragma once
// Where a file's version block lies in its bytes, shared by the version functions and the
// test helper that writes copies of a library with another version.

#include <cstddef>
#include <string>

namespace pt {

// The offset of the first well-formed version block (key, sizes and the fixed part's
// signature checked) in bytes; npos when there is none.
size_t FindVersionRecord(const std::string& bytes);

// A file's bytes (native path); false when it cannot be read or is bigger than any library.
bool ReadWholeFile(const std::string& nativePath, std::string* bytes);

}  // namespace pt
