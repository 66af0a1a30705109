// The emoji pack: whether it must be downloaded (the installed version against the one the
// server announces, and the pack's files), its download with progress and retries, its
// cancel and the installed version in "emoji.version". The unpack is EmojiPackUnpack.cpp.

#include "emoji/EmojiHelper.h"

#include <json/json.h>

#include "chat/ChatUIManager.h"
#include "chat/services/ChatFileTransferManager.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/ChatTaskQueue.h"
#include "emoji/EmojiPackNames.h"
#include "host/IAppUtility.h"
#include "host/IKavoMessenger.h"
#include "host/IYLPTAppAPI.h"
#include "module/DownloadFileByUrlMgr.h"
#include "module/JsonText.h"
#include "module/ModuleAccessors.h"
#include "module/NotificationIds.h"
#include "vadorar/Convert.h"
#include "vadorar/FileName.h"
#include "win32/Win32.h"

namespace {

// The special folder the pack's archive is downloaded into and unpacked in.
constexpr int kPackDownloadFolderId = 5;
constexpr WCHAR kPackVersionFile[] = u"emoji.version";
constexpr WCHAR kPackVersionSection[] = u"emoji";
constexpr WCHAR kPackVersionKey[] = u"version";
constexpr WCHAR kPackAbsentVersion[] = u"0";
constexpr DWORD kPackVersionBuffer = 256;
constexpr WCHAR kPackAddressFormat[] = u"%s/emoji/%s/emojione_low_%s.zip";
constexpr WCHAR kPackLocalFileFormat[] = u"%semojione_low_%s.zip";
constexpr WCHAR kPackCatalogueFile[] = u"emoji.json";
constexpr WCHAR kPackCategoriesFile[] = u"emoji-categories.json";
constexpr WCHAR kPackPictureFolder[] = u"Emojis";
// Automatic retries after a failed download, per start.
constexpr int kPackRetryLimit = 2;
constexpr int kPackFailedDownload = 1;
constexpr int kPackNoServerVersion = 2;

CDownloadFileByUrlMgr* PackUrlDownloads() {
  CChatFileTransferManager* transfers = GetChatFileTransferManager();
  return transfers ? &transfers->GetUrlDownloads() : nullptr;
}

bool PackFolderExists(const Vrel::CStringW& path) {
  const DWORD attributes = ::GetFileAttributesW(path.GetString());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The version the server's resource-version text announces for the pack: its
// "emojione"/"version" when that is a version. False when the text is not JSON.
bool ReadServerPackVersion(const std::string& text, Vrel::CStringW& version) {
  Json::Value root;
  if (!ParseJsonText(text, root, false)) return false;
  if (!root.isObject()) return true;
  const Json::Value& pack = root["emojione"];
  if (!pack.isObject()) return true;
  const Json::Value& announced = pack["version"];
  if (!announced.isString()) return true;
  const Vrel::CStringW wide = Vrel::A2W_UTF8(announced.asString().c_str());
  // Any other text would reach the address, the local file and "emoji.version".
  if (IsEmojiPackVersion(wide.View())) version = wide;
  return true;
}

}  // namespace

int CEmojiHelper::NeedEmojiPack() { return m_packNeeded; }

int CEmojiHelper::IsDownloadingEmojiPack() { return m_downloading; }

Vrel::CStringW CEmojiHelper::ReadPackVersion() const {
  const Vrel::CStringW file = GetResourceFolder() + kPackVersionFile;
  WCHAR buffer[kPackVersionBuffer] = {};
  ::GetPrivateProfileStringW(kPackVersionSection, kPackVersionKey, kPackAbsentVersion, buffer,
                             kPackVersionBuffer, file.GetString());
  return Vrel::CStringW(buffer);
}

BOOL CEmojiHelper::WritePackVersion(const Vrel::CStringW& version) {
  if (!IsEmojiPackVersion(version.View())) return FALSE;
  const Vrel::CStringW file = GetResourceFolder() + kPackVersionFile;
  return ::WritePrivateProfileStringW(kPackVersionSection, kPackVersionKey, version.GetString(),
                                      file.GetString());
}

// The second pass looks for the pack under the fallback folder; when neither holds it, the
// pack is needed and nothing loaded counts.
int CEmojiHelper::CheckEmojiPack(Vrel::CStringW& serverVersion) {
  if (m_packNeeded == 0) return 0;
  bool retried = false;
  for (;;) {
    ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
    const std::string serverText = messenger ? messenger->GetResourceVersions() : std::string();
    const uint32_t local = EmojiPackVersionNumber(ReadPackVersion().View());
    uint32_t server = local;
    if (!serverText.empty()) {
      if (!ReadServerPackVersion(serverText, serverVersion)) return m_packNeeded;
      server = EmojiPackVersionNumber(serverVersion.View());
    }
    const Vrel::CStringW folder = GetResourceFolder();
    const LONGLONG catalogueSize = GetFileSizeByPath((folder + kPackCatalogueFile).GetString());
    const LONGLONG categoriesSize = GetFileSizeByPath((folder + kPackCategoriesFile).GetString());
    const bool picturesExist = PackFolderExists(folder + kPackPictureFolder);
    if (local >= server && catalogueSize > 0 && categoriesSize > 0 && picturesExist) {
      m_packNeeded = 0;
      break;
    }
    if (retried) {
      m_fallbackFolder = 0;
      m_loaded = 0;
      break;
    }
    m_fallbackFolder = 1;
    retried = true;
  }
  return m_packNeeded;
}

int CEmojiHelper::DownloadEmojiPack(const Vrel::CStringW& version) {
  IYLPTAppAPI* app = GetPTAppAPI();
  IAppUtility* utility = app ? app->GetAppUtility() : nullptr;
  const WCHAR* base = utility ? utility->GetWebServerAddress(0) : nullptr;
  CDownloadFileByUrlMgr* downloads = PackUrlDownloads();
  if (!base || !*base || !downloads) return 0;
  if (!IsEmojiPackVersion(version.View())) {
    // No version, nothing to fetch: a retry that found none ends the download too.
    m_packFailure = kPackNoServerVersion;
    m_pendingPackVersion.Empty();
    m_downloading = 0;
    return 0;
  }
  Vrel::CStringW address;
  address.Format(kPackAddressFormat, base, version.GetString(), version.GetString());
  const Vrel::CStringW folder =
      Vrel::CFileName::GetSpecialDirectory(kPackDownloadFolderId, false) + u"\\";
  Vrel::CStringW localFile;
  localFile.Format(kPackLocalFileFormat, folder.GetString(), version.GetString());
  m_pendingPackVersion = version;
  m_packProgress.percent = 0;
  m_packProgress.value1 = 0;
  m_packProgress.value2 = 0;
  downloads->RequestDownload(address, &CEmojiHelper::OnEmojiPackDownloadEvent, this,
                             m_downloadRequestId, 1, TRUE, localFile, 1);
  if (m_downloadRequestId.IsEmpty()) {
    // The manager refused the request: no download runs that could end the downloading state.
    m_pendingPackVersion.Empty();
    m_downloading = 0;
    m_packFailure = kPackFailedDownload;
    return 0;
  }
  m_downloading = 1;
  return 0;
}

void CEmojiHelper::OnEmojiPackDownloadEvent(void* context, const WCHAR* localPath,
                                            const UrlDownloadProgress& progress, const WCHAR*,
                                            const WCHAR*) {
  auto* helper = static_cast<CEmojiHelper*>(context);
  if (!helper) return;
  if (!progress.finished) {
    helper->m_packProgress.state = 1;
    helper->m_packProgress.percent = progress.percent;
    helper->m_packProgress.value1 = progress.second;
    helper->m_packProgress.value2 = progress.third;
    SendHub<kNotifyEmojiPackProgress>(&helper->m_packProgress, 0);
    return;
  }
  helper->OnEmojiPackDownloaded(Vrel::CStringW(localPath ? localPath : u""), progress.result);
}

void CEmojiHelper::OnEmojiPackDownloaded(const Vrel::CStringW& localFile, int result) {
  m_downloadRequestId.Empty();
  if (result != 0) {
    if (m_autoRetry && m_retryCount < kPackRetryLimit) {
      Vrel::CStringW version;
      if (CheckEmojiPack(version)) {
        ++m_retryCount;
        DownloadEmojiPack(version);
        return;
      }
    }
    m_packFailure = kPackFailedDownload;
    m_pendingPackVersion.Empty();
    m_downloading = 0;
  }
  m_packProgress.percent = 100;
  m_packProgress.state = 0;
  m_packProgress.result = result;
  SendHub<kNotifyEmojiPackProgress>(&m_packProgress, 0);
  if (result != 0) return;
  m_fallbackFolder = 0;
  {
    Vrel::CCriticalGuard guard(m_loadLock);
    m_downloadedZipPath = localFile;
  }
  // "emoji.version" is written once the unpack succeeded; the catalogue load queued after the
  // unpack reads what it left.
  CChatUIManager* chat = GetChatUIManager();
  ChatTaskQueue* queue = chat ? chat->GetTaskQueue() : nullptr;
  if (!queue) return;
  queue->Post(DuiLib::MakeDelegate(this, &CEmojiHelper::OnUnpackEmojiPackTask));
  PostCatalogueLoad();
}

int CEmojiHelper::CancelEmojiPackDownload() {
  if (m_downloadRequestId.IsEmpty()) return 1;
  CDownloadFileByUrlMgr* downloads = PackUrlDownloads();
  const int answer = downloads ? downloads->CancelDownload(m_downloadRequestId) : 0;
  m_downloadRequestId.Empty();
  m_downloading = 0;
  return answer;
}
