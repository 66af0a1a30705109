#pragma once
// What the fuzz targets share: one fresh data root per process, the input as wide text, a
// check that stops the run when a promise is broken, and the clean-up after each input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pt::fuzz {

// A fresh, empty data root, made on first use (PTUI_HOME points at it) and removed when
// the process ends. It lies in memory when the machine offers a memory file system, so
// targets that write files pay no disk flush.
const std::string& DataRoot();

// The input as UTF-16: after a little-endian byte-order mark (FF FE) the units as they
// are, otherwise the bytes read as UTF-8. NULs stay: a function taking a C string stops at
// the first one, as it would for any caller.
std::u16string WideInput(const uint8_t* data, size_t size);

// Whole files by native path.
bool WriteFile(const std::string& nativePath, std::string_view bytes);
bool ReadFile(const std::string& nativePath, std::string* bytes);

// Every path below the root but outside the folder (neither the folder nor what it holds),
// one a line: what a target that writes into the folder must leave as it was.
std::string PathsOutside(const std::string& root, const std::string& folder);

// Prints what broke and aborts, so the fuzzer keeps the input that did it.
[[noreturn]] void Fail(const char* file, int line, const char* check, const std::string& detail);

// Forgets what an input left in process-wide state (the debug log grows otherwise).
void EndInput();

}  // namespace pt::fuzz

#define PTUI_FUZZ_CHECK(cond, detail)                                   \
  do {                                                                  \
    if (!(cond)) ::pt::fuzz::Fail(__FILE__, __LINE__, #cond, (detail)); \
  } while (0)
