#include "chat/input/snippet/SnippetPackage.h"

#include <algorithm>
#include <set>
#include <string>

#include "chat/input/ZipExtract.h"
#include "chat/items/CodeSnippetMsgItemUI.h"
#include "win32/Win32.h"

namespace {

std::string AnsiText(const Vrel::CStringW& text) {
  if (text.IsEmpty()) return {};
  const int length = ::WideCharToMultiByte(CP_ACP, 0, text.GetString(), text.GetLength(), nullptr,
                                           0, nullptr, nullptr);
  if (length <= 0) return {};
  std::string narrow(static_cast<size_t>(length), '\0');
  ::WideCharToMultiByte(CP_ACP, 0, text.GetString(), text.GetLength(), narrow.data(), length,
                        nullptr, nullptr);
  return narrow;
}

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

}  // namespace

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
  options.zipPath = AnsiText(packagePath);
  options.destFolder = AnsiText(folder);
  if (options.zipPath.empty() || options.destFolder.empty()) return false;
  ZipExtractFilter filter;
  filter.largestEntry = CCodeSnippetMsgItemUI::kLargestEntry;
  filter.largestCount = CCodeSnippetMsgItemUI::kLargestEntryCount;
  filter.flatten = 1;
  for (const Vrel::CStringW& ending : SnippetPackageEndings(sourceExtension))
    filter.allowedExtensions.push_back(AnsiText(ending));
  if (!HasDistinctNames(options.zipPath)) return false;
  return ExtractZipToFolder(options, &filter);
}
