// Any bytes as a shortcut file, loaded by the shell link object and read back through its
// getters. A file either loads whole or not at all (the link keeps what it had); every text
// handed out ends inside the caller's buffer; and the link object reads exactly what the
// file reader accepts.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "win32/Path.h"
#include "win32/Win32.h"
#include "win32/shell/ShellLinkFile.h"

namespace {

// Each getter into a buffer with room to spare: nothing beyond cch is written, and the
// text ends within it.
void CheckShellLinkText(HRESULT (*get)(IShellLinkW*, LPWSTR, int), IShellLinkW* link,
                        const char* what) {
  constexpr int kRoom = 64;
  for (int cch : {1, 2, MAX_PATH}) {
    std::u16string buffer(static_cast<size_t>(cch + kRoom), u'#');
    if (FAILED(get(link, buffer.data(), cch))) continue;
    PTUI_FUZZ_CHECK(buffer.find(u'\0') < static_cast<size_t>(cch),
                    std::string(what) + ": the text ends inside the buffer");
    PTUI_FUZZ_CHECK(
        buffer.find_first_not_of(u'#', static_cast<size_t>(cch)) == std::u16string::npos,
        std::string(what) + ": nothing past the buffer");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 256 * 1024) return 0;
  static const bool comReady = SUCCEEDED(CoInitialize(nullptr));
  PTUI_FUZZ_CHECK(comReady, "COM starts");
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string native = pt::fuzz::DataRoot() + "/input.lnk";
  pt::fuzz::WriteFile(native, bytes);

  IShellLinkW* link = nullptr;
  PTUI_FUZZ_CHECK(SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                             IID_IShellLinkW, reinterpret_cast<void**>(&link))),
                  "the link object is made");
  IPersistFile* file = nullptr;
  PTUI_FUZZ_CHECK(
      SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))),
      "the link is a file object");
  link->SetPath(u"C:\\before");
  const bool loaded = SUCCEEDED(file->Load(pt::FromNativePath(native).c_str(), STGM_READ));
  pt::ShellLinkFileData parsed;
  PTUI_FUZZ_CHECK(loaded == pt::ReadShellLinkFile(bytes, &parsed),
                  "the link loads what the reader accepts");

  WCHAR path[MAX_PATH] = {};
  const HRESULT got = link->GetPath(path, MAX_PATH, nullptr, 0);
  if (!loaded) {
    PTUI_FUZZ_CHECK(got == S_OK && std::u16string(path) == u"C:\\before",
                    "a file that does not load leaves the link as it was");
  } else {
    PTUI_FUZZ_CHECK(std::u16string(path) == parsed.path.substr(0, MAX_PATH - 1),
                    "the path read is the file's");
    PTUI_FUZZ_CHECK((got == S_FALSE) == parsed.path.empty(), "S_FALSE only without a path");
  }
  CheckShellLinkText([](IShellLinkW* l, LPWSTR b, int n) { return l->GetPath(b, n, nullptr, 0); },
                     link, "GetPath");
  CheckShellLinkText([](IShellLinkW* l, LPWSTR b, int n) { return l->GetArguments(b, n); }, link,
                     "GetArguments");
  CheckShellLinkText([](IShellLinkW* l, LPWSTR b, int n) { return l->GetDescription(b, n); }, link,
                     "GetDescription");
  CheckShellLinkText(
      [](IShellLinkW* l, LPWSTR b, int n) {
        int index = 0;
        return l->GetIconLocation(b, n, &index);
      },
      link, "GetIconLocation");
  file->Release();
  link->Release();
  pt::fuzz::EndInput();
  return 0;
}
