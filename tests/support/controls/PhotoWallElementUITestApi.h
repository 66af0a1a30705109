#pragma once
// The photo path a photo tile stored, for tests.

#include "controls/PhotoWallElementUI.h"

class CPhotoWallElementUITestApi {
 public:
  static const DuiLib::CDuiString& GetPhoto(const CPhotoWallElementUI& tile) {
    return tile.GetPhoto();
  }
};
