/*
 * Holds image tiles as child controls of one list row and keeps no list of its own beside them.
 * Adding, finding and removing all go through the base container. Children are recognised by
 * asking them for the tile interface by name.
 */
#include "chat/info/ChatMsgInfoSharedImageWall.h"

#include "chat/info/ChatMsgInfoSharedImageItem.h"

CChatMsgInfoSharedImageWall::CChatMsgInfoSharedImageWall(DuiLib::CPaintManagerUI* manager,
                                                         DuiLib::IDialogBuilderCallback* callback)
    : m_manager(manager), m_callback(callback) {
  if (m_manager) SetManager(m_manager, nullptr, false);
}

CChatMsgInfoSharedImageWall::~CChatMsgInfoSharedImageWall() = default;

LPCTSTR CChatMsgInfoSharedImageWall::GetClass() const { return u"ChatMsgInfoSharedImageWall"; }

LPVOID CChatMsgInfoSharedImageWall::GetInterface(LPCTSTR name) {
  if (name && (DuiLib::CDuiString(name) == u"ChatMsgInfoSharedImageWall" ||
               DuiLib::CDuiString(name) == u"SearchImageWall"))
    return this;
  return CChatMsgInfoItemBase::GetInterface(name);
}

bool CChatMsgInfoSharedImageWall::AddTile(CChatMsgInfoSharedImageItem* tile, int index) {
  if (!tile) return false;
  // With 3 children, index 1 inserts before the second, while -1, 3 or 9 append.
  return index < 0 || index >= GetCount() ? Add(tile) : AddAt(tile, index);
}

CChatMsgInfoSharedImageItem* CChatMsgInfoSharedImageWall::FindTile(
    const Vrel::CStringW& fileId, const Vrel::CStringW& transferId) const {
  for (int i = 0; i < GetCount(); ++i) {
    CChatMsgInfoSharedImageItem* tile = GetTileAt(i);
    if (!tile) continue;
    // The file id is tested first, but either match ends the search, so the earlier tile wins.
    if (tile->GetFileId().CompareNoCase(fileId) == 0 || tile->HasTransfer(transferId)) return tile;
  }
  return nullptr;
}

CChatMsgInfoSharedImageItem* CChatMsgInfoSharedImageWall::GetTileAt(int index) const {
  DuiLib::CControlUI* item = GetItemAt(index);
  // The cast from a void pointer is valid because the tile's GetInterface returns its own this for
  // that name; any other child may give null.
  return item ? static_cast<CChatMsgInfoSharedImageItem*>(
                    item->GetInterface(u"ChatMsgInfoSharedImageItem"))
              : nullptr;
}

int CChatMsgInfoSharedImageWall::GetTileCount() const { return GetCount(); }

bool CChatMsgInfoSharedImageWall::RemoveTile(CChatMsgInfoSharedImageItem* tile) {
  return tile && Remove(tile);
}

void CChatMsgInfoSharedImageWall::RemoveAllTiles() { RemoveAll(); }
