#include "chat/services/SaveFileHelpers.h"

#include <algorithm>
#include <string>
#include <vector>

#include "chat/ResourceIds.h"
#include "module/DeviceFileName.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "win32/Win32.h"

namespace {

// The longer of the suffixes of a download's work files, which must still fit beside the
// chosen path.
constexpr const WCHAR* kSaveDownloadSuffix = u".kmdownload";
constexpr const WCHAR* kSaveFragmentSuffix = u".kmfragcfg";
constexpr DWORD kSaveDialogFlags =
    OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_OVERWRITEPROMPT;
constexpr int kSaveFileTipKind = 2;
constexpr int kSaveFileTipMs = 3000;

bool IsSaveFileSeparator(WCHAR ch) { return ch == u'\\' || ch == u'/'; }

// Where the last path component starts.
int SaveFileNameStart(const Vrel::CStringW& path) {
  for (int i = path.GetLength(); i > 0; --i)
    if (IsSaveFileSeparator(path[i - 1])) return i;
  return 0;
}

// The position of the extension's dot in the last component; -1 without one. A name that
// starts with its only dot (".profile") is all name.
int SaveFileExtensionDot(const Vrel::CStringW& path) {
  const int start = SaveFileNameStart(path);
  const int dot = path.ReverseFind(u'.');
  return dot > start ? dot : -1;
}

bool IsSaveFilePathTaken(const Vrel::CStringW& path) {
  return ::GetFileAttributesW(path.GetString()) != INVALID_FILE_ATTRIBUTES;
}

void ShowSaveFilePathTip(int timeoutMs, bool forceCloseButton) {
  CYLWndContainer::GetInstance()->ShowTipOnMainFrame(
      module_res::Text(chat_res::kStringPathTooLong), kSaveFileTipKind, timeoutMs, Vrel::CString(),
      0, nullptr, Vrel::CString(), false, 0, forceCloseButton);
}

// One path component as a name the file system takes.
std::u16string ValidFileNameComponent(std::u16string part) {
  while (!part.empty() && (part.back() == u'.' || part.back() == u' ')) part.pop_back();
  if (part.empty()) return u"-";
  const size_t dot = part.find(u'.');
  const size_t stemEnd = dot == std::u16string::npos ? part.size() : dot;
  if (IsDeviceFileName(part)) part.insert(stemEnd, 1, u'_');
  return part;
}

bool IsForbiddenFileNameChar(WCHAR ch, bool keepSlashes) {
  if (ch < 0x20) return true;
  if (IsSaveFileSeparator(ch)) return !keepSlashes;
  return std::u16string_view(u":*?\"<>|").find(ch) != std::u16string_view::npos;
}

}  // namespace

int ShowSaveFileAsDialog(HWND owner, Vrel::CStringW& chosenPath, Vrel::CStringW suggestedName) {
  if (!::IsWindow(owner)) return 0;
  std::vector<WCHAR> buffer(MAX_PATH, 0);
  const Vrel::CStringW initial = module_res::TextHead(suggestedName, MAX_PATH - 1);
  std::copy(initial.View().begin(), initial.View().end(), buffer.begin());

  const int dot = SaveFileExtensionDot(suggestedName);
  const Vrel::CStringW extension = dot < 0 ? Vrel::CStringW() : suggestedName.Mid(dot + 1);
  std::u16string filter;
  if (!extension.IsEmpty()) {
    filter += extension.Str() + u" File";
    filter.push_back(u'\0');
    filter += u"*." + extension.Str();
    filter.push_back(u'\0');
  }
  filter += u"All Files";
  filter.push_back(u'\0');
  filter += u"*.*";
  filter.push_back(u'\0');
  filter.push_back(u'\0');

  OPENFILENAMEW dialog{};
  dialog.lStructSize = OPENFILENAMEW_SIZE_32;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter.c_str();
  dialog.lpstrFile = buffer.data();
  dialog.nMaxFile = MAX_PATH;
  dialog.lpstrDefExt = extension.IsEmpty() ? nullptr : extension.GetString();
  dialog.Flags = kSaveDialogFlags;
  if (!::GetSaveFileNameW(&dialog)) {
    if (::CommDlgExtendedError() == FNERR_BUFFERTOOSMALL)
      ShowSaveFilePathTip(kSaveFileTipMs, false);
    return 0;
  }
  const Vrel::CStringW path(buffer.data());
  const int suffix = std::max(Vrel::CStringW(kSaveDownloadSuffix).GetLength(),
                              Vrel::CStringW(kSaveFragmentSuffix).GetLength());
  if (path.GetLength() + 1 + suffix > MAX_PATH) {
    ShowSaveFilePathTip(0, true);
    return 0;
  }
  chosenPath = path;
  return 1;
}

void MakeUniqueFilePath(Vrel::CStringW& path) {
  if (!IsSaveFilePathTaken(path)) return;
  const int dot = SaveFileExtensionDot(path);
  const Vrel::CStringW base = dot < 0 ? path : path.Left(dot);
  const Vrel::CStringW extension = dot < 0 ? Vrel::CStringW() : path.Mid(dot);
  for (int n = 1; n <= kUniqueFilePathTries; ++n) {
    Vrel::CStringW candidate;
    candidate.Format(u"%s(%d)%s", base, n, extension);
    if (!IsSaveFilePathTaken(candidate)) {
      path = candidate;
      return;
    }
  }
  path.Empty();
}

void MakeValidFileName(Vrel::CStringW& name, bool keepSlashes) {
  std::u16string cleaned = name.Str();
  for (WCHAR& ch : cleaned)
    if (IsForbiddenFileNameChar(ch, keepSlashes)) ch = u'-';
  std::u16string out;
  size_t start = 0;
  for (;;) {
    const size_t slash = cleaned.find_first_of(u"\\/", start);
    out += ValidFileNameComponent(cleaned.substr(start, slash - start));
    if (slash == std::u16string::npos) break;
    out.push_back(cleaned[slash]);
    start = slash + 1;
  }
  name = out;
}

Vrel::CStringW FormatFileSize(uint64_t size) {
  Vrel::CStringW text;
  if (size == 0) return u"0 byte";
  // Single precision, as the sizes have always been shown.
  constexpr float kStep = 1.0f / 1024.0f;
  const float k = static_cast<float>(size) * kStep;
  if (k < 1) {
    text.Format(u"%d bytes", size);
    return text;
  }
  const float m = k * kStep;
  if (m < 1) {
    text.Format(u"%0.2f KB", k);
    return text;
  }
  const float g = m * kStep;
  if (g < 1) text.Format(u"%0.2f MB", m);
  else text.Format(u"%0.2f GB", g);
  return text;
}

Vrel::CStringW GetLowerExtension(const Vrel::CStringW& path) {
  const int dot = SaveFileExtensionDot(path);
  Vrel::CStringW extension = dot < 0 ? Vrel::CStringW() : path.Mid(dot + 1);
  extension.MakeLower();
  return extension;
}

Vrel::CFileName GetFileNameOfPath(const Vrel::CStringW& path) {
  return Vrel::CFileName(path.Mid(SaveFileNameStart(path)));
}

bool ResolveShortcutTarget(const Vrel::CStringW& shortcutPath, Vrel::CStringW& targetPath) {
  IShellLinkW* link = nullptr;
  if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link))))
    return false;
  bool read = false;
  IPersistFile* file = nullptr;
  if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
    WCHAR target[MAX_PATH] = {};
    // S_FALSE from GetPath is a shortcut without a path: nothing was read.
    read = SUCCEEDED(file->Load(shortcutPath.GetString(), STGM_WRITE)) &&
           link->GetPath(target, MAX_PATH, nullptr, 0) == S_OK;
    if (read) targetPath = target;
    file->Release();
  }
  link->Release();
  return read;
}
