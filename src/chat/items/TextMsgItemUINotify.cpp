// The text row's notifications: the body's context menu (on the link under the pointer or
// the list's selection), the try-decrypt button, link hover and copy keys, and hovering.
#include "chat/input/TextLinkUIRichEdit.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/items/TextMsgItemEditUI.h"
#include "chat/threads/IMessageContextMenuSink.h"
#include "controls/ListUIEx.h"
#include "duilib/ButtonUI.h"
#include "duilib/LabelUI.h"
#include "duilib/OptionUI.h"
#include "duilib/PaintManagerUI.h"
#include "win32/Win32.h"

namespace {

constexpr int kLinkMenuMode = 2;
constexpr WPARAM kCopyKey = 'C';

}  // namespace

bool CTextMsgItemUI::OnNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || !msg->pSender) return true;
  const DuiLib::CDuiString& type = msg->sType;
  if (type == u"menu") {
    m_menuAnchor = {-1, -1};
    int mode = static_cast<int>(msg->wParam);
    if (!m_pEdit || !m_pPaintManager) {
      RunContentCommand(mode);
      return true;
    }
    CListUIEx* list = GetOwnerList();
    if (!list) return true;
    DuiLib::tagSelectedContent selected;
    list->GetSelectedContent(selected);
    // A selection across rows stays for the menu to act on, unless it is this row's own.
    if (!selected.sText.IsEmpty() && !list->GetContentSelectionItemFlag()) {
      RunContentCommand(mode);
      return true;
    }
    list->ClearContentSelection();
    const CHARRANGE highlight = m_pEdit->GetHighlightTextPos();
    POINT cursor{0, 0};
    GetCursorPos(&cursor);
    ScreenToClient(m_pPaintManager->GetPaintWindow(), &cursor);
    bool taken = false;
    CHARRANGE range = highlight;
    if (m_pEdit->HasFocusedLink()) {
      const CHARRANGE focused = m_pEdit->GetCurrentFocusRange();
      if (focused.cpMax > 0) {
        taken = true;
        if (!m_pEdit->PtInTabbedLink(cursor)) {
          // The menu opens at the focused link, not at the pointer.
          range = focused;
          m_menuAnchor = m_pEdit->GetCharPos(focused.cpMax);
        }
      }
    } else {
      const long at = m_pEdit->CharFromPos(cursor);
      taken = highlight.cpMin <= at && at <= highlight.cpMax && highlight.cpMax > highlight.cpMin;
    }
    if (taken) {
      SetListSelectionToItem(true);
      m_pEdit->SetSel(range.cpMin, range.cpMax);
      mode = kLinkMenuMode;
    }
    RunContentCommand(mode);
  } else if (type == u"selectchanged" && msg->pSender == m_pHidePreviews) {
    // The row changes height under the user's hand: whatever the list held in place lets go.
    if (CListUIEx* list = GetOwnerList()) list->ReleaseAnchor();
    SetPreviewsShown(!m_pHidePreviews->IsSelected());
    // Showing them again brings the row into view.
    if (!m_pHidePreviews->IsSelected()) SetEnsureVisibleAfterLayout(true);
  } else if (type == u"click" && msg->pSender == m_pTryDecrypt) {
    bool handled = false;
    TryDecrypt(true, handled);
    NeedUpdate();
  } else if (type == u"mouseentertextlink" && msg->pSender == m_pEdit) {
    OnFormattedLinkHover(m_pEdit, true);
  } else if (type == u"mouseleavetextlink" && msg->pSender == m_pEdit) {
    OnFormattedLinkHover(m_pEdit, false);
  } else if (type == u"keydowncopyaction" && msg->pSender == m_pEdit) {
    if (CListUIEx* list = GetOwnerList()) list->CopySelectedContent();
  }
  return true;
}

bool CTextMsgItemUI::OnLinkMenuKey(void* param) {
  auto* event = static_cast<DuiLib::TRichEditLinkMenu*>(param);
  if (!event || event->pSender != m_pEdit || event->sText.IsEmpty() || !m_pPaintManager ||
      !m_pEdit->HasFocusedLink())
    return true;
  m_pPaintManager->SendNotify(m_pEdit, u"menu", kLinkMenuMode);
  event->bHandled = true;
  return true;
}

void CTextMsgItemUI::RunContentCommand(int mode) {
  if (!m_menusEnabled || !m_pRowMenuSink || !m_pRowMenuSink->ResetContextMenu()) return;
  // The menu is the one of the row's own kind (a text row's, or one with files).
  m_pRowMenuSink->ShowContextMenu(GetSessionId(), GetMessageId(), GetItemType(), this,
                                  Vrel::CStringW(), mode, this, 0, m_menuAnchor);
}

int CTextMsgItemUI::QueryContentCommand(int value) {
  if (!m_pRowMenuSink) return 0;
  return m_pRowMenuSink->CountContextMenuItems(GetSessionId(), GetMessageId(), GetItemType(), this,
                                               Vrel::CStringW(), value);
}

void CTextMsgItemUI::HoverItem(bool hovered) {
  if (!m_menusEnabled) return;
  CMessageItemWithHeaderAndAvatar::HoverItem(hovered);
  if (hovered == m_rowHovered) return;
  m_rowHovered = hovered;
  if (hovered) {
    if (m_pLbMsgtimeMerged && IsMergedWithPrevious()) m_pLbMsgtimeMerged->SetVisible(true);
    const bool editorShown = m_pEditor && m_pEditor->IsVisible();
    if (!m_editing && !editorShown && m_pRowMenuSink) m_pRowMenuSink->ShowHoverOptions(this);
  } else {
    if (m_pLbMsgtimeMerged) m_pLbMsgtimeMerged->SetVisible(false);
    if (m_pRowMenuSink) m_pRowMenuSink->HideHoverOptions(this);
  }
}

void CTextMsgItemUI::SetOwner(DuiLib::CControlUI* owner) {
  // A row leaving its list gives up its links there first.
  if (!owner) ReleaseLinkClaims();
  CMessageItemWithHeaderAndAvatar::SetOwner(owner);
}

LRESULT CTextMsgItemUI::MessageHandler(UINT uMsg, WPARAM wParam, LPARAM, bool& handled) {
  handled = false;
  // Only Ctrl+C copies; a plain "c" (or one with Alt or Shift) leaves the clipboard alone.
  if (uMsg == WM_KEYDOWN && wParam == kCopyKey && (GetKeyState(VK_CONTROL) & 0x8000) &&
      !(GetKeyState(VK_MENU) & 0x8000) && !(GetKeyState(VK_SHIFT) & 0x8000))
    handled = CopySelectionWithStyles();
  return 0;
}
