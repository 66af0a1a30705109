// The all-files page's result area: the file rows or the status row of the list, the image
// wall in the list's place, and the arrow keys over the list.

#include "chat/info/ChatMsgInfoSharedFileItem.h"
#include "chat/info/ChatMsgInfoSharedImageItem.h"
#include "chat/info/ChatMsgInfoSharedImageWall.h"
#include "chat/list/ChatAllFilesPanel.h"
#include "chat/messages/MsgLoadingItem.h"
#include "controls/ListUIEx.h"
#include "win32/Win32.h"

namespace {

// The size of an image tile of the wall.
constexpr int kAfrTileWidth = 163;
constexpr int kAfrTileHeight = 110;
// The status row's height.
constexpr int kAfrStatusRowHeight = 80;

CChatMsgInfoSharedFileItem* AfrFileRow(DuiLib::CControlUI* control) {
  return control ? static_cast<CChatMsgInfoSharedFileItem*>(
                       control->GetInterface(u"ChatMsgInfoSharedFileItem"))
                 : nullptr;
}

}  // namespace

bool CChatAllFilesPanel::IsListShown() const {
  return m_pFileList && m_pFileList->IsVisible() && (!m_pResultArea || m_pResultArea->IsVisible());
}

void CChatAllFilesPanel::ShowImageWall(bool show) {
  if (m_pImageWall) m_pImageWall->SetVisible(show);
  if (m_pFileList) m_pFileList->SetVisible(!show);
}

void CChatAllFilesPanel::ClearFileList() {
  if (m_pFileList) m_pFileList->RemoveAll();
}

void CChatAllFilesPanel::ShowListStatus(bool loading, const Vrel::CStringW& text) {
  ShowImageWall(false);
  ClearFileList();
  if (!m_pFileList || (!loading && text.IsEmpty())) return;
  auto* status = new CMsgLoadingItem(m_pPaintManager, m_pCallback);
  if (!m_pFileList->Add(status)) {
    delete status;
    return;
  }
  status->SetLoadingState(!text.IsEmpty(), loading, kAfrStatusRowHeight);
  status->SetLoadingText(text);
}

bool CChatAllFilesPanel::IsLastItemFileRow() const {
  const int count = m_pFileList ? m_pFileList->GetCount() : 0;
  return count > 0 && AfrFileRow(m_pFileList->GetItemAt(count - 1));
}

bool CChatAllFilesPanel::InsertFileRow(CChatMsgInfoSharedFileItem* row, int index) {
  if (!m_pFileList || !row) return false;
  const int count = m_pFileList->GetCount();
  return index < 0 || index >= count ? m_pFileList->Add(row) : m_pFileList->AddAt(row, index);
}

std::vector<CChatMsgInfoSharedFileItem*> CChatAllFilesPanel::GetFileRows() const {
  std::vector<CChatMsgInfoSharedFileItem*> rows;
  for (int i = 0, n = m_pFileList ? m_pFileList->GetCount() : 0; i < n; ++i)
    if (CChatMsgInfoSharedFileItem* row = AfrFileRow(m_pFileList->GetItemAt(i)))
      rows.push_back(row);
  return rows;
}

CChatMsgInfoSharedFileItem* CChatAllFilesPanel::FindFileRow(const Vrel::CStringW& fileId) const {
  if (fileId.IsEmpty()) return nullptr;
  for (CChatMsgInfoSharedFileItem* row : GetFileRows())
    if (row->GetFileId().CompareNoCase(fileId) == 0) return row;
  return nullptr;
}

CChatMsgInfoSharedFileItem* CChatAllFilesPanel::FindFileRowByTransfer(
    const Vrel::CStringW& transferId) const {
  if (transferId.IsEmpty()) return nullptr;
  for (CChatMsgInfoSharedFileItem* row : GetFileRows())
    if (row->GetTransferId().CompareNoCase(transferId) == 0) return row;
  return nullptr;
}

void CChatAllFilesPanel::RemoveFileRow(CChatMsgInfoSharedFileItem* row) {
  if (m_pFileList && row) m_pFileList->Remove(row);
}

bool CChatAllFilesPanel::HasImageTiles() const {
  return m_pImageWall && m_pImageWall->GetTileCount() > 0;
}

CChatMsgInfoSharedImageItem* CChatAllFilesPanel::FindImageTile(
    const Vrel::CStringW& fileId, const Vrel::CStringW& sessionId) const {
  if (!m_pImageWall) return nullptr;
  for (int i = 0, n = m_pImageWall->GetTileCount(); i < n; ++i) {
    CChatMsgInfoSharedImageItem* tile = m_pImageWall->GetTileAt(i);
    if (tile && tile->GetFileId().CompareNoCase(fileId) == 0 &&
        tile->GetSessionId().CompareNoCase(sessionId) == 0)
      return tile;
  }
  return nullptr;
}

CChatMsgInfoSharedImageItem* CChatAllFilesPanel::GetOrCreateImageTile(
    const Vrel::CStringW& fileId, const Vrel::CStringW& sessionId, ISharePanel* sharePanel) {
  if (!m_pImageWall) return nullptr;
  if (CChatMsgInfoSharedImageItem* tile = FindImageTile(fileId, sessionId)) return tile;
  auto* tile = new CChatMsgInfoSharedImageItem(m_pPaintManager, m_pCallback, sharePanel);
  tile->SetFixedWidth(kAfrTileWidth);
  tile->SetFixedHeight(kAfrTileHeight);
  tile->SetSessionId(sessionId);
  tile->SetFileId(fileId);
  if (!m_pImageWall->AddTile(tile)) {
    delete tile;
    return nullptr;
  }
  return tile;
}

// ---- the keys ----

LRESULT CChatAllFilesPanel::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM, bool& bHandled) {
  if (uMsg != WM_KEYDOWN || !m_pPaintManager) return 0;
  DuiLib::CControlUI* focus = m_pPaintManager->GetFocus();
  if (wParam == VK_ESCAPE) {
    // Escape still goes on to the page's other handlers.
    if (m_pSearchBox && focus == m_pSearchBox) m_pSearchBox->SetText(u"");
    return 0;
  }
  if ((wParam != VK_UP && wParam != VK_DOWN) || !focus || !m_pFileList) return 0;
  const bool down = wParam == VK_DOWN;
  if (focus == m_pSearchBox) {
    if (!IsListShown()) return 0;
    MoveListSelection(down, false);
    bHandled = true;
    return 0;
  }
  bool inList = false;
  for (DuiLib::CControlUI* at = focus; at && !inList; at = at->GetParent())
    inList = at == m_pFileList;
  if (!inList) return 0;
  MoveListSelection(down, true);
  bHandled = true;
  return 0;
}

// The next file row from the selection that can be selected, going round the list's ends
// when the list wraps.
bool CChatAllFilesPanel::MoveListSelection(bool down, bool focusList) {
  const int count = m_pFileList->GetCount();
  const int step = down ? 1 : -1;
  int index = m_pFileList->GetCurSel();
  if (index < 0) index = down ? -1 : count;
  for (int tries = 0; tries < count; ++tries) {
    index += step;
    if (index < 0 || index >= count) {
      if (!m_pFileList->IsWrapAround()) return false;
      index = down ? 0 : count - 1;
    }
    DuiLib::CControlUI* row = m_pFileList->GetItemAt(index);
    if (!AfrFileRow(row) || !row->IsVisible() || !row->IsEnabled()) continue;
    if (index == m_pFileList->GetCurSel()) break;
    if (!m_pFileList->SelectItem(index, false, true)) continue;
    m_pFileList->EnsureVisible(index);
    if (focusList) m_pFileList->SetFocus();
    return true;
  }
  if (focusList) m_pFileList->SetFocus();
  return false;
}
