#pragma once
// A photo tile: its background is the photo scaled to fit the tile's height (never grown),
// centred, with equal parts cut off both sides when it is wider than the tile. Layouts create
// it under the class name "PhotoWallElement"; the chat information's shared-image tile
// derives from it.

#include "duilib/AccListItem.h"
#include "duilib/ContainerUI.h"
#include "duilib/DuiString.h"
#include "vadorar/StringT.h"

class CPhotoWallElementUI : public DuiLib::CContainerUI, public DuiLib::IAccListItemContainerImpl {
 public:
  CPhotoWallElementUI() = default;
  LPCTSTR GetClass() const override;
  LPVOID GetInterface(LPCTSTR name) override;
  // A tile announces nothing of its own: its owner names it.
  DuiLib::CDuiString GetAccText() const override;

  // Stores the path and builds the background from it (an empty path empties it). A photo
  // the manager cannot read, a tile without size, or a path no image description can quote
  // leaves the background as it was.
  void SetPhoto(const Vrel::CStringW& path);

 private:
  friend class CPhotoWallElementUITestApi;

  const DuiLib::CDuiString& GetPhoto() const { return m_sPhotoPath; }

 protected:
  DuiLib::CDuiString m_sPhotoPath;
};
