#include "chat/input/snippet/ClientDataFolder.h"

#include "vadorar/FileName.h"

namespace {

constexpr int kClientDataFolderId = 5;

}  // namespace

Vrel::CStringW GetUserDataDir() {
  Vrel::CStringW folder = Vrel::CFileName::GetSpecialDirectory(kClientDataFolderId, false);
  if (!folder.IsEmpty()) folder += u"\\";
  return folder;
}
