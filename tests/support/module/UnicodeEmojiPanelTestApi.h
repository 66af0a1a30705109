#pragma once
// The Unicode emoji panel's inner state for its tests: the keyboard position, its lists
// and rows, the category options and the timers.

#include "controls/ListUIEx.h"
#include "duilib/OptionUI.h"
#include "duilib/RichEditUI.h"
#include "emoji/picker/UnicodeEmojiCategoryContainerUI.h"
#include "emoji/picker/UnicodeEmojiCategoryTitleUI.h"
#include "emoji/picker/UnicodeEmojiItemUI.h"
#include "emoji/picker/UnicodeEmojiPanelUI.h"

class UnicodeEmojiPanelTestApi {
 public:
  explicit UnicodeEmojiPanelTestApi(CUnicodeEmojiPanelUI* panel) : m_panel(panel) {}
  int ContainerIndex() const { return m_panel->m_nContainerIndex; }
  int CellIndex() const { return m_panel->m_nCellIndex; }
  CListUIEx* MainList() const { return m_panel->m_pMainList; }
  CListUIEx* SearchList() const { return m_panel->m_pSearchList; }
  CListUIEx* VisibleList() const { return m_panel->VisibleList(); }
  CUnicodeEmojiCategoryTitleUI* RecentTitle() const { return m_panel->m_pRecentTitle; }
  CUnicodeEmojiCategoryContainerUI* RecentContainer() const { return m_panel->m_pRecentContainer; }
  CUnicodeEmojiCategoryContainerUI* SearchResults() const { return m_panel->m_pSearchResults; }
  DuiLib::COptionUI* Option(int i) const { return m_panel->m_options[i]; }
  DuiLib::CRichEditUI* SearchEdit() const { return m_panel->m_pSearchEdit; }
  DuiLib::CControlUI* SearchCancel() const { return m_panel->m_pSearchCancel; }
  DuiLib::CControlUI* DownloadPane() const { return m_panel->m_pDownloadPane; }
  DuiLib::CControlUI* EmojiPane() const { return m_panel->m_pEmojiPane; }
  DuiLib::CControlUI* DownloadTip() const { return m_panel->m_pDownloadTip; }
  bool IsPreloading() const { return m_panel->m_preloadTimer.IsRunning(); }
  CUnicodeEmojiSkintoneSelectWindow* SkinToneWindow() const { return m_panel->GetSkinToneWindow(); }
  CUnicodeEmojiItemUI* CurrentItem() const { return m_panel->GetCurrentItem(); }
  int ScrollOffsetToShow(CUnicodeEmojiItemUI* cell) const {
    return m_panel->GetScrollOffsetToShow(cell);
  }
  // The container at a list index (null for a title or past the end).
  CUnicodeEmojiCategoryContainerUI* Container(CListUIEx* list, int index) const {
    return list ? dynamic_cast<CUnicodeEmojiCategoryContainerUI*>(list->GetItemAt(index)) : nullptr;
  }
  CUnicodeEmojiItemUI* Cell(CListUIEx* list, int container, int cell) const {
    CUnicodeEmojiCategoryContainerUI* c = Container(list, container);
    return c && cell >= 0 && cell < c->GetCount()
               ? static_cast<CUnicodeEmojiItemUI*>(c->GetItemAt(cell))
               : nullptr;
  }

 private:
  CUnicodeEmojiPanelUI* m_panel;
};
