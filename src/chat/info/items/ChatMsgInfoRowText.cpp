/*
 * Measures a label's text through the paint manager's drawing context and applies the pixel height
 * a row has worked out from it.
 */
#include "chat/info/items/ChatMsgInfoRowText.h"

#include "duilib/LabelUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"

SIZE ChatInfoMeasureLabel(DuiLib::CPaintManagerUI* manager, const DuiLib::CLabelUI& label,
                          int width, int height) {
  HDC dc = manager ? manager->GetPaintDC() : nullptr;
  if (!dc) return SIZE{0, 0};
  const DuiLib::CDuiString text = label.GetText();
  return DuiLib::CRenderEngine::NewGetTextSize(dc, manager, text.GetData(), label.GetFont(),
                                               label.GetTextStyle(), RECT{0, 0, width, height});
}

void ChatInfoSetPixelHeight(DuiLib::CControlUI& control, int height) {
  // Both calls pass true to work in device pixels, so the comparison and the write use the same
  // unit.
  if (control.GetFixedHeight(true) != height) control.SetFixedHeight(height, true);
}
