#pragma once
// What the emoji picker keeps to itself, for tests: the file dialog mark, its tabs and
// buttons, the owner it filters, its mode and its Unicode panel.

#include "duilib/OptionUI.h"
#include "emoji/picker/EmojiSelectWnd.h"

class CEmojiSelectWndTestApi {
 public:
  static void SetFileDialogOpen(CEmojiSelectWnd& picker, bool open) {
    picker.m_bFileDialogOpen = open ? 1 : 0;
  }
  static DuiLib::COptionUI* Tab(CEmojiSelectWnd& picker, int which) {
    DuiLib::COptionUI* tabs[] = {picker.m_pUnicodeTab, picker.m_pCustomTab, picker.m_pGiphyTab};
    return tabs[which];
  }
  static DuiLib::CControlUI* DeleteConfirm(CEmojiSelectWnd& picker) {
    return picker.m_pDeleteConfirm;
  }
  static DuiLib::CControlUI* CollapseButton(CEmojiSelectWnd& picker) {
    return picker.m_pCollapseButton;
  }
  static DuiLib::CPaintManagerUI* GetOwnerPaintManager(const CEmojiSelectWnd& picker) {
    return picker.GetOwnerPaintManager();
  }
  static int GetMode(const CEmojiSelectWnd& picker) { return picker.GetMode(); }
  static CUnicodeEmojiPanelUI* GetUnicodePanel(const CEmojiSelectWnd& picker) {
    return picker.GetUnicodePanel();
  }
};
