#pragma once
// The list element that holds shared-image tiles as a wall, in the order they were added.

#include "chat/info/items/ChatMsgInfoItemBase.h"
#include "duilib/ListUI.h"
#include "vadorar/StringT.h"

class CChatMsgInfoSharedImageItem;
namespace DuiLib {
class CPaintManagerUI;
class IDialogBuilderCallback;
}  // namespace DuiLib

class CChatMsgInfoSharedImageWall : public CChatMsgInfoItemBase {
 public:
  CChatMsgInfoSharedImageWall(DuiLib::CPaintManagerUI* manager,
                              DuiLib::IDialogBuilderCallback* callback);
  ~CChatMsgInfoSharedImageWall() override;
  CChatMsgInfoSharedImageWall(const CChatMsgInfoSharedImageWall&) = delete;
  CChatMsgInfoSharedImageWall& operator=(const CChatMsgInfoSharedImageWall&) = delete;

  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;

  // Appends for a negative index, else inserts there; the wall owns the tile when true.
  bool AddTile(CChatMsgInfoSharedImageItem* tile, int index = -1);
  // The first tile of that file id (no case), or, with a transfer id, the first that
  // follows that transfer; null when none.
  CChatMsgInfoSharedImageItem* FindTile(const Vrel::CStringW& fileId,
                                        const Vrel::CStringW& transferId) const;
  CChatMsgInfoSharedImageItem* GetTileAt(int index) const;
  int GetTileCount() const;
  // Removes and destroys the tile.
  bool RemoveTile(CChatMsgInfoSharedImageItem* tile);
  void RemoveAllTiles();

  DuiLib::IDialogBuilderCallback* GetCallback() const { return m_callback; }

 private:
  DuiLib::CPaintManagerUI* m_manager = nullptr;
  DuiLib::IDialogBuilderCallback* m_callback = nullptr;
};
