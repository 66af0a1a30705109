#include "chat/input/snippet/SnippetPackage.h"

#include <algorithm>
#include <set>
#include <string>

#include "chat/input/ZipExtract.h"
#include "chat/items/CodeSnippetMsgItemUI.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/SaveFileHelpers.h"
#include "host/IAppUtility.h"
#include "module/ClientConfig.h"
#include "module/ModuleAccessors.h"
#include "skarn/Globals.h"
#include "vadorar/FileSystem.h"
#include "win32/Win32.h"

namespace {

// The name an entry lands under once flattened, compared without case as the files are
// opened: two entries of one such name would overwrite each other.
std::string LandingKey(std::string name) {
  for (char& c : name) {
    if (c == '/' || c == '\\') c = '-';
    else if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return name;
}

// True when no two entries land under one name (and the archive opens).
bool HasDistinctNames(const std::string& zipPath) {
  unzFile zip = OpenZipArchive(zipPath);
  if (!zip) return false;
  std::set<std::string> seen;
  bool distinct = true;
  for (int moved = unzGoToFirstFile(zip); moved == UNZ_OK && distinct;
       moved = unzGoToNextFile(zip)) {
    unz_file_info64 info{};
    char name[kZipEntryNameBuffer] = {};
    if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK)
      distinct = false;
    else if (!seen.insert(LandingKey(std::string(
                              name, std::min<size_t>(info.size_filename, sizeof name - 1))))
                  .second)
      distinct = false;
    // The entry count is checked before anything is written; the scan needs no more names.
    if (seen.size() > CCodeSnippetMsgItemUI::kLargestEntryCount) break;
  }
  unzClose(zip);
  return distinct;
}

constexpr WCHAR kDraftEnding[] = u".codesnippettmp";

// A language extension as a file name may end with it: a dot and name characters only.
Vrel::CStringW PlainExtension(const Vrel::CStringW& extension) {
  const std::u16string_view text = extension.View();
  if (text.size() < 2 || text[0] != u'.') return Vrel::CStringW();
  for (WCHAR c : text.substr(1)) {
    const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                       (c >= u'0' && c <= u'9') || c == u'_' || c == u'+' || c == u'-';
    if (!plain) return Vrel::CStringW();
  }
  return extension;
}

// The path's folder and file name when the folder is `parent` (compared without case) and
// the name is a plain one of that folder.
bool IsPlainEntryOf(const Vrel::CStringW& path, const Vrel::CStringW& parent,
                    Vrel::CStringW* name) {
  if (parent.IsEmpty() || path.GetLength() <= parent.GetLength() + 1) return false;
  const Vrel::CStringW head = path.Left(parent.GetLength());
  if (head.CompareNoCase(parent) != 0 || path[parent.GetLength()] != u'\\') return false;
  const Vrel::CStringW leaf = path.Mid(parent.GetLength() + 1);
  if (!IsSafeConfigFolderName(leaf)) return false;
  if (name) *name = leaf;
  return true;
}

Vrel::CStringW FolderOfPath(const Vrel::CStringW& path) {
  const int slash = std::max(path.ReverseFind(u'\\'), path.ReverseFind(u'/'));
  return slash > 0 ? path.Left(slash) : Vrel::CStringW();
}

}  // namespace

Vrel::CStringW SnippetFileTitle(const Vrel::CStringW& title) {
  Vrel::CStringW name = title.IsEmpty() ? Vrel::CStringW(Skarn::g_strUntitled.c_str()) : title;
  MakeValidFileName(name, false);
  return name;
}

SnippetPackagePaths MakeSnippetPackagePaths(const Vrel::CStringW& workFolder,
                                            const Vrel::CStringW& title,
                                            const Vrel::CStringW& extension) {
  SnippetPackagePaths paths;
  if (workFolder.IsEmpty()) return paths;
  const Vrel::CStringW base = workFolder + u"\\" + SnippetFileTitle(title);
  const Vrel::CStringW ext = PlainExtension(extension);
  paths.source = base + ext;
  paths.properties = base + u"._properties";
  paths.html = base + u"._html";
  paths.rtf = base + u"._rtf";
  paths.package = base + ext + u".zip";
  return paths;
}

bool ZipSnippetPackage(IAppUtility* utility, const SnippetPackagePaths& paths) {
  if (!utility || paths.package.IsEmpty()) return false;
  HANDLE zip = utility->CreateZip(paths.package, u"");
  if (!zip) return false;
  bool ok = true;
  // Every part is tried: a receiver still finds what was added.
  for (const Vrel::CStringW* part : {&paths.source, &paths.properties, &paths.html, &paths.rtf})
    ok = utility->AddZipFile(zip, *part) != FALSE && ok;
  utility->CloseZip(zip);
  return ok;
}

bool RemoveSnippetPackageDir(const Vrel::CStringW& packagePath) {
  CChatDataManager* data = GetChatDataManager();
  if (!data || packagePath.IsEmpty()) return false;
  // The package's own folder must be one work folder of the user's snippet folder: a path
  // stored from anywhere else never takes a tree with it.
  if (!IsPlainEntryOf(FolderOfPath(packagePath), data->GetCodeSnippetFolder(), nullptr))
    return false;
  return vrel_fs_rmdirs(FolderOfPath(packagePath)) != 0;
}

Vrel::CStringW MakeSnippetDraftPath(const Vrel::CStringW& title, const Vrel::CStringW& extension) {
  CChatDataManager* data = GetChatDataManager();
  const Vrel::CStringW folder = data ? data->GetSignedInUserFolder() : Vrel::CStringW();
  if (folder.IsEmpty()) return folder;
  return folder + u"\\" + SnippetFileTitle(title) + PlainExtension(extension) + kDraftEnding;
}

bool IsSnippetDraftPath(const Vrel::CStringW& path) {
  CChatDataManager* data = GetChatDataManager();
  Vrel::CStringW name;
  if (!data || !IsPlainEntryOf(path, data->GetSignedInUserFolder(), &name)) return false;
  const int ending = static_cast<int>(std::u16string_view(kDraftEnding).size());
  return name.GetLength() > ending && name.Right(ending).CompareNoCase(kDraftEnding) == 0;
}

std::vector<Vrel::CStringW> SnippetPackageEndings(const Vrel::CStringW& sourceExtension) {
  std::vector<Vrel::CStringW> endings;
  if (!sourceExtension.IsEmpty()) endings.push_back(sourceExtension);
  endings.emplace_back(u"._properties");
  endings.emplace_back(u"._html");
  endings.emplace_back(u"._rtf");
  return endings;
}

bool UnpackSnippetPackage(const Vrel::CStringW& packagePath, const Vrel::CStringW& folder,
                          const Vrel::CStringW& sourceExtension) {
  ZipExtractOptions options;
  options.zipPath = ZipAnsiPath(packagePath);
  options.destFolder = ZipAnsiPath(folder);
  if (options.zipPath.empty() || options.destFolder.empty()) return false;
  ZipExtractFilter filter;
  filter.largestEntry = CCodeSnippetMsgItemUI::kLargestEntry;
  filter.largestCount = CCodeSnippetMsgItemUI::kLargestEntryCount;
  filter.flatten = 1;
  for (const Vrel::CStringW& ending : SnippetPackageEndings(sourceExtension))
    filter.allowedExtensions.push_back(ZipAnsiPath(ending));
  if (!HasDistinctNames(options.zipPath)) return false;
  return ExtractZipToFolder(options, &filter);
}
