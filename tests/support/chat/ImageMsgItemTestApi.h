#pragma once
// Reaches a picture row's controls, its fit of a picture's size and its timers.

#include "chat/items/ImageMsgItemUI.h"

class ImageMsgItemTestApi {
 public:
  static CChatImageUI* Image(CImageMsgItemUI& row) { return row.m_pImage; }
  static DuiLib::CControlUI* Mask(CImageMsgItemUI& row) { return row.m_pWaitingMask; }
  static DuiLib::CControlUI* LoadFail(CImageMsgItemUI& row) { return row.m_pLoadFail; }
  static DuiLib::CControlUI* Loading(CImageMsgItemUI& row) { return row.m_pLoading; }
  static DuiLib::CControlUI* MissingRow(CImageMsgItemUI& row) { return row.m_pMissingRow; }
  static DuiLib::CControlUI* Frame(CImageMsgItemUI& row) { return row.m_pImageFrame; }
  static bool FileAvailable(const CImageMsgItemUI& row) { return row.m_fileAvailable; }
  static SIZE Fit(const CImageMsgItemUI& row, SIZE image, int listWidth, int margin) {
    return row.FitImageSize(image, listWidth, margin);
  }
};
