#pragma once
// The sticker panel's retry, downloads, keyboard tile and grid, and its tiles' owner, pointer
// and picture state, for its tests.

#include <cstddef>

#include "emoji/picker/CustomEmojiPanelUI.h"

class CustomEmojiPanelTestApi {
 public:
  static CCustomEmojiPanelUI* GetPanel(const CCustomEmojiItemUI& tile) { return tile.GetPanel(); }
  static bool IsHovered(const CCustomEmojiItemUI& tile) { return tile.IsHovered(); }
  static const Vrel::CStringW& GetImagePath(const CCustomEmojiItemUI& tile) {
    return tile.GetImagePath();
  }
  static bool IsPreviewPending(const CCustomEmojiItemUI& tile) { return tile.IsPreviewPending(); }

  static bool IsRetryPending(const CCustomEmojiPanelUI& panel) { return panel.IsRetryPending(); }
  static size_t GetPendingDownloadCount(const CCustomEmojiPanelUI& panel) {
    return panel.GetPendingDownloadCount();
  }
  static int GetKeyboardIndex(const CCustomEmojiPanelUI& panel) { return panel.GetKeyboardIndex(); }
  static DuiLib::CEditStyleLayoutUI* GetGrid(const CCustomEmojiPanelUI& panel) {
    return panel.GetGrid();
  }
};
