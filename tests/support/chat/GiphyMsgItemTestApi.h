#pragma once
// Reaches a GIF row's controls, the state it shows and whether it is collapsed.

#include "chat/items/SessionGiphyMsgItemUI.h"

class GiphyMsgItemTestApi {
 public:
  static CChatImageUI* Image(CSessionGiphyMsgItemUI& row) { return row.m_pImage; }
  static DuiLib::CControlUI* Mask(CSessionGiphyMsgItemUI& row) { return row.m_pWaitingMask; }
  static DuiLib::CControlUI* Loading(CSessionGiphyMsgItemUI& row) { return row.m_pLoading; }
  static DuiLib::CControlUI* LoadFail(CSessionGiphyMsgItemUI& row) { return row.m_pLoadFail; }
  static DuiLib::CButtonUI* Collapse(CSessionGiphyMsgItemUI& row) { return row.m_pCollapse; }
  static DuiLib::CControlUI* Tail(CSessionGiphyMsgItemUI& row) { return row.m_pTail; }
  static int HeaderPixels(CSessionGiphyMsgItemUI& row) {
    return row.ToPixel(CSessionGiphyMsgItemUI::kHeaderHeight);
  }
  static DuiLib::CControlUI* Container(CSessionGiphyMsgItemUI& row) {
    return row.m_pImageContainer;
  }
  static int GetGifState(const CSessionGiphyMsgItemUI& row) { return row.GetGifState(); }
  static bool IsCollapsed(const CSessionGiphyMsgItemUI& row) { return row.IsCollapsed(); }
};
