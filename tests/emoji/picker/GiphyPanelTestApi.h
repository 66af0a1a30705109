/*
 * Static calls forward to the getters of the panel passed in and keep no state, so a test reads
 * the panel's current values and should not hold the returned references or pointers beyond its
 * life.
 */
#pragma once
// The GIF panel's search state and parts, for its tests.

#include <map>
#include <string>

#include "emoji/picker/GiphyPanelUI.h"

class GiphyPanelTestApi {
 public:
  static const std::map<std::u16string, bool>& GetIds(const CGiphyPanelUI& panel) {
    return panel.GetIds();
  }
  static const Vrel::CStringW& GetRequestId(const CGiphyPanelUI& panel) {
    return panel.GetRequestId();
  }
  static int GetFocusIndex(const CGiphyPanelUI& panel) { return panel.GetFocusIndex(); }
  static CGiphyListUI* GetList(const CGiphyPanelUI& panel) { return panel.GetList(); }
  static DuiLib::CRichEditUI* GetSearchBox(const CGiphyPanelUI& panel) {
    return panel.GetSearchBox();
  }
};
