#include "module/DownloadRecords.h"

#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "module/ClientConfig.h"
#include "module/ModuleAccessors.h"
#include "vadorar/FileName.h"
#include "vadorar/Guid.h"
#include "win32/Win32.h"

Vrel::CStringW GetUserDownloadFolder(const WCHAR* leaf, bool create) {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerBuddy* self = messenger ? messenger->GetMyself() : nullptr;
  if (!self) return Vrel::CStringW();
  // The id comes from the backend and names a folder the managers later delete as a whole:
  // one that is empty or could climb would make that the data folder, a parent or a root.
  const Vrel::CStringW userId = self->GetJid();
  if (!IsSafeConfigFolderName(userId)) return Vrel::CStringW();
  Vrel::CStringW base = Vrel::CFileName::GetSpecialDirectory(kClientDataFolder, create);
  if (base.IsEmpty()) return base;
  Vrel::CStringW userFolder = base + u"\\" + userId;
  Vrel::CStringW folder = userFolder + u"\\" + leaf;
  if (create) {
    ::CreateDirectoryW(userFolder, nullptr);
    ::CreateDirectoryW(folder, nullptr);
  }
  return folder;
}

Vrel::CStringW MakeGuidFileName(const Vrel::CStringW& folder) {
  if (folder.IsEmpty()) return folder;
  return folder + u"\\" + Vrel::VrelGUID::GetStr();
}
