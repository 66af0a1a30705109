// The emoji pack's unpack, on the chat task queue. The archive comes from a server: every
// entry is checked before anything is written, an archive with one name that reaches out or
// beyond the limits is refused whole, and only the pack's own files are taken from it. The
// outcome is applied to the catalogue on the UI thread.

#include "emoji/EmojiHelper.h"

#include <minizip/unzip.h>

#include <string>
#include <vector>

#include "chat/input/ChatFileNames.h"
#include "chat/input/ZipExtract.h"
#include "controls/DialogParts.h"
#include "emoji/EmojiPackNames.h"
#include "module/MethodInvokeManager.h"
#include "vadorar/FileName.h"

namespace {

constexpr int kUnpackFolderId = 5;
constexpr int kUnpackFailed = 1;

// Where each wanted entry lies in the archive; false when one entry refuses the archive.
bool FindWantedPackEntries(unzFile zip, const Vrel::CStringW& folder,
                           std::vector<unz64_file_pos>& wanted) {
  unz_global_info64 global{};
  if (unzGetGlobalInfo64(zip, &global) != UNZ_OK || global.number_entry > kEmojiPackEntryCountLimit)
    return false;
  if (global.number_entry == 0) return true;
  int moved = unzGoToFirstFile(zip);
  while (moved == UNZ_OK) {
    unz_file_info64 info{};
    char name[kZipEntryNameBuffer] = {};
    if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.size_filename >= sizeof name || info.uncompressed_size > kEmojiPackEntrySizeLimit)
      return false;
    const EmojiPackEntry kind =
        ClassifyEmojiPackEntry(folder, std::string_view(name, info.size_filename));
    if (kind == EmojiPackEntry::kRefused) return false;
    if (kind == EmojiPackEntry::kWanted) {
      unz64_file_pos at{};
      if (unzGetFilePos64(zip, &at) != UNZ_OK) return false;
      wanted.push_back(at);
    }
    moved = unzGoToNextFile(zip);
  }
  return moved == UNZ_END_OF_LIST_OF_FILE;
}

}  // namespace

bool CEmojiHelper::UnpackEmojiPack(const Vrel::CStringW& zipPath, const Vrel::CStringW& folder) {
  if (zipPath.IsEmpty() || folder.IsEmpty()) return false;
  unzFile zip = OpenZipArchive(ZipAnsiPath(zipPath));
  if (!zip) return false;
  std::vector<unz64_file_pos> wanted;
  bool ok = FindWantedPackEntries(zip, folder, wanted);
  // The extraction checks each entry again, and holds it to the size it was found with.
  ZipExtractFilter filter;
  filter.largestEntry = static_cast<uint32_t>(kEmojiPackEntrySizeLimit);
  filter.largestCount = static_cast<uint32_t>(kEmojiPackEntryCountLimit);
  const std::string destination = ZipAnsiPath(folder);
  for (size_t i = 0; ok && i < wanted.size(); ++i)
    ok = unzGoToFilePos64(zip, &wanted[i]) == UNZ_OK &&
         ExtractCurrentZipEntry(zip, destination, std::string(), &filter) == UNZ_OK;
  unzClose(zip);
  return ok;
}

// Runs on the chat task queue; the catalogue's flags change only on the UI thread.
bool CEmojiHelper::OnUnpackEmojiPackTask(void*) {
  Vrel::CStringW zipPath;
  {
    Vrel::CCriticalGuard guard(m_loadLock);
    zipPath = m_downloadedZipPath;
  }
  const Vrel::CStringW folder =
      Vrel::CFileName::GetSpecialDirectory(kUnpackFolderId, false) + u"\\";
  const bool unpacked = UnpackEmojiPack(zipPath, folder);
  // Unpacked or not, the archive has done its work: a failed one is fetched anew on retry.
  if (!zipPath.IsEmpty()) SafeDeleteFile(zipPath.GetString());
  CMethodInvokeManager::GetInstance()->PostInvoke(new CAliveTask(m_alive, [this, unpacked] {
    {
      Vrel::CCriticalGuard guard(m_loadLock);
      m_downloadedZipPath.Empty();
    }
    m_downloading = 0;
    if (unpacked) {
      m_packNeeded = 0;
      WritePackVersion(m_pendingPackVersion);
    } else {
      m_packFailure = kUnpackFailed;
    }
    m_pendingPackVersion.Empty();
  }));
  return true;
}
