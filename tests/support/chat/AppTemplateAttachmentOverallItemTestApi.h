#pragma once
// Reads back whether a card's attachment group is collapsed.

#include "chat/items/cards/AppTemplateAttachmentItem.h"

class AppTemplateAttachmentOverallItemTestApi {
 public:
  static bool IsCollapsed(const CAppTemplateAttachmentOverallItem& header) {
    return header.IsCollapsed();
  }
};
