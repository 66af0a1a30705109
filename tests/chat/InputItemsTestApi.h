#pragma once
// What the attachment tiles' tests read beside the controls: the bound controls, a file
// tile's size line and the shared menu's state.

#include "chat/input/InputFileItem.h"
#include "chat/input/InputImageItem.h"
#include "controls/D2DImageUI.h"

class CInputItemsTestApi {
 public:
  static CD2DImageUI* Picture(CInputImageItem* item) { return item->m_pImage; }
  static DuiLib::CControlUI* ImageLayout(CInputImageItem* item) { return item->m_pImageLayout; }
  static DuiLib::CControlUI* FileIcon(CInputFileItem* item) { return item->m_pFileIcon; }
  static DuiLib::CLabelUI* Tips(CInputFileItem* item) { return item->m_pTips; }
  static const Vrel::CStringW& GetSizeLine(CInputFileItem* item) { return item->GetSizeLine(); }
  static int SharedMenuUsers() { return CInputImageItem::SharedMenuUsers(); }
};
