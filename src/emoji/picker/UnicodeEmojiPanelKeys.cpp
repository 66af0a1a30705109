// The keyboard walk of the Unicode emoji panel: the arrows move a position (container
// index, cell index) through the visible list as if every category were eight cells wide,
// crossing categories; Enter and Space choose. A position is checked against the visible
// list before each use, since a rebuild, a search or a shorter recent row may have left it
// pointing at nothing; containers without cells are passed over in every direction.

#include "controls/ListUIEx.h"
#include "duilib/ButtonUI.h"
#include "duilib/OptionUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "emoji/picker/UnicodeEmojiCategoryContainerUI.h"
#include "emoji/picker/UnicodeEmojiItemUI.h"
#include "emoji/picker/UnicodeEmojiPanelUI.h"
#include "win32/Win32.h"

CListUIEx* CUnicodeEmojiPanelUI::VisibleList() const {
  return m_pMainList && m_pMainList->IsNativeVisible() ? m_pMainList : m_pSearchList;
}

bool CUnicodeEmojiPanelUI::IsSearchListShown() const {
  return m_pSearchList && VisibleList() == m_pSearchList;
}

// The recent row counts only while it is shown and holds cells.
bool CUnicodeEmojiPanelUI::IsRecentShown() const {
  return m_pRecentContainer && m_pRecentContainer->IsNativeVisible() &&
         m_pRecentContainer->GetCount() > 0;
}

CUnicodeEmojiCategoryContainerUI* CUnicodeEmojiPanelUI::ContainerAt(CListUIEx* list,
                                                                    int index) const {
  if (!list || index < 1 || index % 2 == 0 || index >= list->GetCount()) return nullptr;
  auto* container = dynamic_cast<CUnicodeEmojiCategoryContainerUI*>(list->GetItemAt(index));
  if (!container || !container->IsNativeVisible()) return nullptr;
  return container;
}

int CUnicodeEmojiPanelUI::CellCountAt(CListUIEx* list, int index) const {
  CUnicodeEmojiCategoryContainerUI* container = ContainerAt(list, index);
  return container ? container->GetCount() : 0;
}

CUnicodeEmojiItemUI* CUnicodeEmojiPanelUI::GetCurrentItem() const {
  CUnicodeEmojiCategoryContainerUI* container = ContainerAt(VisibleList(), m_nContainerIndex);
  if (!container || m_nCellIndex < 0 || m_nCellIndex >= container->GetCount()) return nullptr;
  return static_cast<CUnicodeEmojiItemUI*>(container->GetItemAt(m_nCellIndex));
}

bool CUnicodeEmojiPanelUI::IsAtFirstItem() const {
  if (m_nCellIndex != 0) return false;
  if (IsSearchListShown()) return m_nContainerIndex == 1;
  return m_nContainerIndex == (IsRecentShown() ? 1 : 3);
}

void CUnicodeEmojiPanelUI::LeaveCurrentItem() {
  if (CUnicodeEmojiItemUI* cell = GetCurrentItem()) cell->OnKillFocus();
}

bool CUnicodeEmojiPanelUI::LocateItem(CUnicodeEmojiItemUI* cell, int& container, int& index) const {
  CListUIEx* list = VisibleList();
  if (!list || !cell || !cell->GetParent()) return false;
  const int at = list->GetItemIndex(cell->GetParent());
  if (!ContainerAt(list, at)) return false;
  auto* parent = static_cast<CUnicodeEmojiCategoryContainerUI*>(cell->GetParent());
  const int place = parent->GetItemIndex(cell);
  if (place < 0) return false;
  container = at;
  index = place;
  return true;
}

int CUnicodeEmojiPanelUI::GetScrollOffsetToShow(CUnicodeEmojiItemUI* cell) const {
  CListUIEx* list = VisibleList();
  if (!list || !cell) return 0;
  DuiLib::CControlUI* title = list->GetItemAt(m_nContainerIndex - 1);
  const int titleHeight = title ? title->GetHeight() : 0;
  const RECT& box = list->GetPos();
  // Only the cells in view are placed, and a container out of view not at all: where the
  // cell stands follows from the place the list gives its container now.
  RECT rc = cell->GetPos();
  CUnicodeEmojiCategoryContainerUI* container = ContainerAt(list, m_nContainerIndex);
  if (container && cell->GetParent() == container && list->GetList())
    rc = container->GetCellRect(m_nCellIndex, list->GetList()->GetItemPos(m_nContainerIndex));
  if (rc.top < box.top + titleHeight) return rc.top - box.top - titleHeight;
  if (rc.bottom > box.bottom) return rc.bottom - box.bottom;
  return 0;
}

void CUnicodeEmojiPanelUI::ShowCurrentItem(bool scroll) {
  CUnicodeEmojiItemUI* cell = GetCurrentItem();
  if (!cell) return;
  if (cell->IsImageLoaded()) cell->SetFocus();
  if (!scroll) return;
  const int offset = GetScrollOffsetToShow(cell);
  if (offset == 0) return;
  CListUIEx* list = VisibleList();
  SIZE pos = list->GetScrollPos();
  pos.cy += offset;
  list->SetScrollPos(pos);
}

void CUnicodeEmojiPanelUI::MoveUp() {
  if (IsAtFirstItem()) return;
  LeaveCurrentItem();
  CListUIEx* list = VisibleList();
  const bool valid = GetCurrentItem() != nullptr;
  if (valid && m_nCellIndex - kColumns >= 0) {
    m_nCellIndex -= kColumns;
  } else if (IsSearchListShown()) {
    SetKeyboardPosition(1, 0);
  } else {
    const int lowest = IsRecentShown() ? 1 : 3;
    int target = valid ? m_nContainerIndex - 2 : -1;
    while (target >= lowest && CellCountAt(list, target) == 0) target -= 2;
    if (target >= lowest) {
      const int n = CellCountAt(list, target);
      const int c = m_nCellIndex;
      const int last = (n - 1) % kColumns;
      m_nContainerIndex = target;
      m_nCellIndex = c < last ? c + ((n - 1) / kColumns) * kColumns : n - 1;
    } else {
      // The first cell of the grid (a reopened picker's (0, 0) comes here too).
      target = lowest;
      while (target < list->GetCount() && CellCountAt(list, target) == 0) target += 2;
      SetKeyboardPosition(target, 0);
    }
  }
  ShowCurrentItem(true);
}

void CUnicodeEmojiPanelUI::MoveDown() {
  CListUIEx* list = VisibleList();
  if (m_pSearchEdit && m_pManager && m_pManager->GetFocus() == m_pSearchEdit) {
    LeaveCurrentItem();
    DuiLib::COptionUI* option = IsRecentShown() ? m_options[0] : m_options[1];
    const bool mainShown = !IsSearchListShown();
    const bool recent = IsRecentShown();
    if (option) {
      option->SetFocus();
      option->Selected(true, true);
    }
    SetKeyboardPosition(mainShown && !recent ? 3 : 1, 0);
    ShowCurrentItem(false);
    return;
  }
  if (!GetCurrentItem()) return;
  LeaveCurrentItem();
  if (IsSearchListShown()) m_nContainerIndex = 1;
  const int n = CellCountAt(list, m_nContainerIndex);
  if (m_nCellIndex + kColumns > n - 1) {
    int next = m_nContainerIndex + 2;
    while (next < list->GetCount() && CellCountAt(list, next) == 0) next += 2;
    if (next < list->GetCount()) {
      const int c = m_nCellIndex % kColumns;
      const int m = CellCountAt(list, next);
      m_nContainerIndex = next;
      m_nCellIndex = c < m - 1 ? c : m - 1;
    }
  } else {
    m_nCellIndex += kColumns;
  }
  ShowCurrentItem(true);
}

void CUnicodeEmojiPanelUI::MoveLeft() {
  if (IsAtFirstItem() || !GetCurrentItem()) return;
  LeaveCurrentItem();
  CListUIEx* list = VisibleList();
  if (IsSearchListShown()) m_nContainerIndex = 1;
  if (m_nCellIndex - 1 >= 0) {
    --m_nCellIndex;
  } else {
    int previous = m_nContainerIndex - 2;
    while (previous >= 1 && CellCountAt(list, previous) == 0) previous -= 2;
    if (previous >= 1) SetKeyboardPosition(previous, CellCountAt(list, previous) - 1);
  }
  ShowCurrentItem(true);
}

void CUnicodeEmojiPanelUI::MoveRight() {
  if (!GetCurrentItem()) return;
  LeaveCurrentItem();
  CListUIEx* list = VisibleList();
  if (IsSearchListShown()) m_nContainerIndex = 1;
  if (m_nCellIndex + 1 < CellCountAt(list, m_nContainerIndex)) {
    ++m_nCellIndex;
  } else {
    int next = m_nContainerIndex + 2;
    while (next < list->GetCount() && CellCountAt(list, next) == 0) next += 2;
    if (next < list->GetCount()) SetKeyboardPosition(next, 0);
  }
  ShowCurrentItem(true);
}

int CUnicodeEmojiPanelUI::FocusedOptionIndex() const {
  if (!m_pManager) return -1;
  DuiLib::CControlUI* focus = m_pManager->GetFocus();
  for (int i = 0; i < kCategoryCount; ++i)
    if (focus && m_options[i] == focus) return i;
  return -1;
}

void CUnicodeEmojiPanelUI::DownFromOption(int option) {
  LeaveCurrentItem();
  SetKeyboardPosition(2 * option + 1, 0);
  if (CellCountAt(m_pMainList, m_nContainerIndex) == 0 && 2 * option + 3 < m_pMainList->GetCount())
    SetKeyboardPosition(2 * option + 3, 0);
  ShowCurrentItem(false);
}

void CUnicodeEmojiPanelUI::OnEnterOrSpace(bool space) {
  if (m_pSearchCancel && m_pManager && m_pManager->GetFocus() == m_pSearchCancel) {
    if (m_pSearchEdit) m_pSearchEdit->SetText(u"");
    if (space) {
      if (CListUIEx* list = VisibleList()) list->SetFocus();
      m_searchFocusTimer.Start(kSearchFocusMs, this, false);
    }
    return;
  }
  if (IsSearchListShown()) m_nContainerIndex = 1;
  CUnicodeEmojiItemUI* cell = GetCurrentItem();
  if (cell && cell->IsFocused()) SelectEmoji(cell);
}

bool CUnicodeEmojiPanelUI::OnKeyDown(UINT key) {
  if (!m_pMainList || !m_pSearchList) return false;
  const int option = FocusedOptionIndex();
  switch (key) {
    case VK_RETURN:
    case VK_SPACE: OnEnterOrSpace(key == VK_SPACE); return true;
    case VK_LEFT:
    case VK_RIGHT:
      if (option >= 0) {
        m_options[option]->SwitchFocusToSibling(key == VK_LEFT ? -1 : 1, true);
      } else if (key == VK_LEFT) {
        MoveLeft();
      } else {
        MoveRight();
      }
      return true;
    case VK_UP:
      if (option < 0) MoveUp();
      return true;
    case VK_DOWN:
      if (option >= 0) {
        DownFromOption(option);
      } else {
        MoveDown();
      }
      return true;
    default: return false;
  }
}

void CUnicodeEmojiPanelUI::OnItemHovered(CUnicodeEmojiItemUI* cell) {
  if (!m_pMainList) return;
  int container = 0;
  int index = 0;
  if (!LocateItem(cell, container, index)) return;
  if (container == m_nContainerIndex && index == m_nCellIndex) return;
  LeaveCurrentItem();
  SetKeyboardPosition(container, index);
}
