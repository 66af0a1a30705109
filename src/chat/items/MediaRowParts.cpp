#include "chat/items/MediaRowParts.h"

#include "chat/ResourceIds.h"
#include "module/ResourceText.h"

void SetMediaFixedSize(DuiLib::CControlUI* control, int width, int height) {
  if (!control) return;
  if (control->GetFixedWidth() != width) control->SetFixedWidth(width);
  if (control->GetFixedHeight() != height) control->SetFixedHeight(height);
}

void FloatSendingParts(DuiLib::CControlUI* spinner, DuiLib::CControlUI* mask) {
  for (DuiLib::CControlUI* part : {spinner, mask})
    if (part && !part->IsFloat()) part->SetFloat(true);
}

Vrel::CStringW MediaSendFailedPrefix() {
  return module_res::Text(chat_res::kStringAccError) + u" " +
         module_res::Text(chat_res::kStringMessageNotSent) + u".";
}
