// What the user can do with the file of a shared-file row: its menu (open, show in folder,
// copy, add to the custom emoji, delete or remove from the chat), the download to a place
// the user picks, and the chats the file is shared to.

#include <set>

#include "chat/ChatUIManager.h"
#include "chat/ResourceIds.h"
#include "chat/info/ChatMsgInfoSharedFileItem.h"
#include "chat/info/ISharePanel.h"
#include "chat/input/ChatFileNames.h"
#include "chat/list/ChatPageController.h"
#include "chat/list/ChatPagePanel.h"
#include "chat/services/ChatFileRecords.h"
#include "chat/services/FileMessageActions.h"
#include "chat/services/ISessionService.h"
#include "chat/services/MessengerFileHelpers.h"
#include "chat/services/SaveFileHelpers.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/ProgressUI.h"
#include "host/IFileContentMgr.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "host/IMessengerFileShareList.h"
#include "host/IStickerMgr.h"
#include "host/IWebFile.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "skarn/DrawMenu.h"

namespace {

constexpr int kSfaItemHeight = 32;
constexpr int kSfaSeparatorHeight = 9;
// The chat page's shell requests: open the file, show it in its folder.
constexpr int kSfaShellOpen = 0;
constexpr int kSfaShellShowInFolder = 1;

bool SfaIsPicture(int type) { return type == 1 || type == 4 || type == 5; }

void SfaAddItem(Skarn::CSafeDrawMenu& menu, UINT id, UINT text, bool enabled) {
  menu.AddMenuItem(id, module_res::Text(text).GetString(), u"", 0, 0, FALSE, kSfaItemHeight, 0);
  menu.SetMenuBoldFont(id, TRUE);
  menu.SetMenuIconVisible(id, FALSE);
  menu.SetMenuEnabled(id, enabled ? TRUE : FALSE);
}

}  // namespace

Vrel::CStringW CChatMsgInfoSharedFileItem::GetDownloadedPath() const {
  ScopedFileObject file(m_fileId.GetString());
  const Vrel::CStringW path(file ? file.Get()->GetLocalPath() : u"");
  return IsExistingFile(path) ? path : Vrel::CStringW();
}

// ---- the menu ----

void CChatMsgInfoSharedFileItem::ShowMoreMenu(POINT point) {
  Skarn::CSafeDrawMenu* menu = m_menu.Get();
  if (m_fileId.IsEmpty() || !menu || menu->IsMenuShown()) return;
  ScopedFileObject file(m_fileId.GetString());
  if (!file || !GetSessionService()) return;
  menu->RemoveAllMenus();
  const bool downloaded = !GetDownloadedPath().IsEmpty();
  SfaAddItem(*menu, kCommandOpen, chat_res::kStringSharedFileOpen, true);
  if (downloaded)
    SfaAddItem(*menu, kCommandShowInFolder, chat_res::kStringSharedFileShowInFolder, true);
  SfaAddItem(*menu, kCommandCopy, chat_res::kStringSharedFileCopy, downloaded);
  const bool mine = IsFileOwnedByMe(m_fileId.GetString());
  const bool picture = SfaIsPicture(file.Get()->GetFileType());
  if ((mine && !m_sessionId.IsEmpty()) || picture) {
    menu->AddMenuItem(kCommandSeparator, u"", u"", 0, 0, TRUE, kSfaSeparatorHeight, 0);
  }
  if (picture) {
    const WCHAR* key = file.Get()->GetEmojiKey();
    SfaAddItem(*menu, kCommandAddToEmoji, chat_res::kStringSharedFileAddToEmoji,
               GetStickerMgr() && ((key && *key) || downloaded));
  }
  // Deleting a file needs its confirmation dialog, which is not built yet.
  if (mine)
    SfaAddItem(*menu, m_sessionId.IsEmpty() ? kCommandDelete : kCommandRemoveFromChat,
               chat_res::kStringSharedFileRemove, !m_sessionId.IsEmpty());
  DuiLib::CPaintManagerUI* manager = GetManager();
  if (!manager) return;
  menu->ChangeParentWnd(manager->GetPaintWindow());
  menu->SetSink(this);
  menu->ShowMenu(nullptr, point, 1, TRUE, 0, 0, 0, nullptr);
}

void CChatMsgInfoSharedFileItem::OnMenuCommand(int id) {
  switch (id) {
    case kCommandOpen: OpenFile(); break;
    case kCommandShowInFolder: ShowInFolder(); break;
    case kCommandCopy: CopyToClipboard(); break;
    case kCommandAddToEmoji: AddToCustomEmoji(); break;
    case kCommandRemoveFromChat: RemoveFromSession(); break;
    default: break;
  }
}

// ---- open, show, copy ----

void CChatMsgInfoSharedFileItem::OpenFile() {
  const Vrel::CStringW path = GetDownloadedPath();
  if (path.IsEmpty()) {
    m_pendingOpen = true;
    StartDownload();
    return;
  }
  PostShellRequest(path, kSfaShellOpen);
}

void CChatMsgInfoSharedFileItem::ShowInFolder() {
  const Vrel::CStringW path = GetDownloadedPath();
  if (!path.IsEmpty()) PostShellRequest(path, kSfaShellShowInFolder);
}

// The shell runs once the current message has been handled, through the chat page that
// shows the row; a row in no such page opens nothing.
void CChatMsgInfoSharedFileItem::PostShellRequest(const Vrel::CStringW& path, int kind) {
  CChatPageController* pages = GetChatPageController();
  auto* panel = pages ? dynamic_cast<CChatPagePanel*>(pages->GetView()) : nullptr;
  if (panel && GetManager() && panel->GetPaintManager() == GetManager())
    panel->PostShellRequest(path, kind);
}

void CChatMsgInfoSharedFileItem::CopyToClipboard() {
  const Vrel::CStringW path = GetDownloadedPath();
  if (!path.IsEmpty() && GetManager()) CopyFileToClipboard(GetManager()->GetPaintWindow(), path);
}

void CChatMsgInfoSharedFileItem::AddToCustomEmoji() {
  IStickerMgr* stickers = GetStickerMgr();
  ScopedFileObject file(m_fileId.GetString());
  if (!stickers || !file) return;
  const WCHAR* key = file.Get()->GetEmojiKey();
  if (key && *key) {
    stickers->AddCustomEmoji(key);
    return;
  }
  const Vrel::CStringW path = GetDownloadedPath();
  if (!path.IsEmpty()) stickers->AddCustomEmojiFile(path.GetString());
}

void CChatMsgInfoSharedFileItem::RemoveFromSession() {
  IFileContentMgr* files = GetFileContentMgr();
  if (m_fileId.IsEmpty() || !files) return;
  std::u16string request;
  if (files->UnshareFile(m_fileId.GetString(), {std::u16string(m_sessionId.View())}, request) &&
      m_sink)
    m_sink->OnFileRemovedFromSession(m_sessionId, m_fileId);
}

// ---- the download ----

void CChatMsgInfoSharedFileItem::StartDownload() {
  if (!GetDownloadedPath().IsEmpty() || !GetManager() || !GetSessionService()) return;
  Vrel::CStringW name = m_fileName;
  if (ScopedFileObject file(m_fileId.GetString()); file)
    StripDirectionMarksFromFileName(name, file.Get()->GetFileName());
  MakeValidFileName(name, false);
  Vrel::CStringW path;
  const std::weak_ptr<char> alive = m_alive;
  const bool chosen = ShowSaveFileAsDialog(GetManager()->GetPaintWindow(), path, name) != 0;
  if (alive.expired()) return;
  if (!chosen || !m_sink) {
    m_pendingOpen = m_pendingShowInFolder = false;
    return;
  }
  if (!m_sink->DownloadFile(m_fileId, path, m_transfer.transferId, m_transfer.failed ? 1 : 0)) {
    m_pendingOpen = m_pendingShowInFolder = false;
    return;
  }
  m_transfer.progress = 0;
  if (m_pProgress) m_pProgress->SetValue(0);
  ShowDownloadFailed(false);
  ShowDownloading(true);
}

// ---- the chats ----

bool CChatMsgInfoSharedFileItem::GetSharedChats(std::vector<Vrel::CStringW>& chats,
                                                bool& owner) const {
  chats.clear();
  owner = false;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerBuddy* me = messenger ? messenger->GetMyself() : nullptr;
  ScopedFileObject file(m_fileId.GetString());
  if (!me || !file) return false;
  const IMessengerFileShareList* shares = file.Get()->GetShareList();
  if (!shares) return false;
  const Vrel::CStringW myId(me->GetJid() ? me->GetJid() : u"");
  const WCHAR* ownerJid = file.Get()->GetOwnerJid();
  owner = ownerJid && myId.CompareNoCase(ownerJid) == 0;
  std::set<Vrel::CStringW> listed;
  for (LONGLONG i = 0, n = shares->GetCount(); i < n; ++i) {
    const IMessengerFileShare* share = shares->GetAt(i);
    const WCHAR* chat = share ? share->GetSessionId() : nullptr;
    if (!chat || !*chat) continue;
    if (owner) {
      listed.insert(chat);
    } else if (myId.CompareNoCase(chat) == 0) {
      // A one-to-one share with the user is the chat with the one who shared it.
      if (ownerJid && *ownerJid) listed.insert(ownerJid);
    } else if (messenger->GetGroupById(chat)) {
      listed.insert(chat);
    }
  }
  chats.assign(listed.begin(), listed.end());
  return true;
}
