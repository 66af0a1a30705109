#include "HostSnippetEdit.h"

#include <unzip.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "HostUi.h"
#include "duilib/UIlib.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "sim/SimHost.h"
#include "skarn/LoadResString.h"
#include "vadorar/FileName.h"
#include "win32/Path.h"
#include "win32/Scintilla.h"
#include "win32/Utf.h"
#include "win32/Win32.h"

namespace host {

namespace {

constexpr char16_t kSnippetEditClass[] = u"TKCodeSnippetEdit";
// The editor's own window inside the edit window.
constexpr char16_t kSnippetEditorClass[] = u"SourceCodeEditCtrls";
constexpr int kClientDataFolder = 5;
// The resource text of the heading of a new snippet.
constexpr UINT kNewSnippetTitle = 12908;

HWND FindEditorWindow(HWND parent) {
  for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    WCHAR name[64] = {};
    ::GetClassNameW(child, name, 64);
    if (std::u16string_view(name) == kSnippetEditorClass) return child;
    if (HWND inner = FindEditorWindow(child)) return inner;
  }
  return nullptr;
}

std::vector<std::string> ZipEntries(const std::filesystem::path& zip) {
  std::vector<std::string> names;
  unzFile file = unzOpen64(zip.string().c_str());
  if (!file) return names;
  for (int at = unzGoToFirstFile(file); at == UNZ_OK; at = unzGoToNextFile(file)) {
    char name[512] = {};
    if (unzGetCurrentFileInfo64(file, nullptr, name, sizeof(name), nullptr, 0, nullptr, 0) ==
        UNZ_OK)
      names.emplace_back(name);
  }
  unzClose(file);
  return names;
}

}  // namespace

void PrintSnippetEditWindow() {
  HWND hwnd = ShownWindow(kSnippetEditClass);
  if (!hwnd) {
    std::printf("code snippet edit window: not shown\n");
    return;
  }
  HWND editor = FindEditorWindow(hwnd);
  const long long lines = editor ? ::SendMessageW(editor, SCI_GETLINECOUNT, 0, 0) : 0;
  // The heading tells the two modes apart.
  const bool creating =
      NamedText(hwnd, u"window_title") == pt::Utf16ToUtf8(Skarn::LoadResStringEx(kNewSnippetTitle));
  std::printf(
      "code snippet edit window: %s, title \"%s\", language \"%s\", %lld lines, create %s\n",
      creating ? "new" : "change", NamedText(hwnd, u"edit_title").c_str(),
      NamedText(hwnd, u"combo_codetype").c_str(), lines, NamedEnabled(hwnd, u"btn_create"));
}

void PrintSentSnippetPackage(sim::SimHost& sim) {
  ns_kavo_messager::IMessengerBuddy* me = sim.Messenger().GetMyself();
  if (!me) return;
  const std::u16string folder =
      std::u16string(Vrel::CFileName::GetSpecialDirectory(kClientDataFolder, false).GetString()) +
      u"\\" + me->GetJid() + u"\\CodeSnippet";
  std::error_code failed;
  std::filesystem::path newest;
  std::filesystem::file_time_type newestTime{};
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(pt::ToNativePath(folder), failed)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".zip") continue;
    if (newest.empty() || entry.last_write_time() > newestTime) {
      newest = entry.path();
      newestTime = entry.last_write_time();
    }
  }
  if (newest.empty()) {
    std::printf("code snippet package: none built\n");
    return;
  }
  std::string list;
  for (const std::string& name : ZipEntries(newest)) list += (list.empty() ? "" : ", ") + name;
  std::printf("code snippet package %s: %s\n", newest.filename().string().c_str(), list.c_str());
}

}  // namespace host
