#pragma once
// What the picture preview popup keeps to itself, for tests: the path of the picture it
// shows. The product reaches none of it through the popup.

#include "chat/input/ImagePreviewWnd.h"
#include "vadorar/StringT.h"

class CImagePreviewWndTestApi {
 public:
  static const Vrel::CStringW& GetImagePath(const CImagePreviewWnd& preview) {
    return preview.GetImagePath();
  }
};
