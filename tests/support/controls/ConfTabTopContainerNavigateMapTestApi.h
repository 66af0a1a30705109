#pragma once
// The window the top container's map saved the focus of, for tests.

#include "controls/NavigationMaps.h"

class CConfTabTopContainerNavigateMapTestApi {
 public:
  static HWND GetSavedFocus(const CConfTabTopContainerNavigateMap& map) {
    return map.GetSavedFocus();
  }
};
