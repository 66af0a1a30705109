// The DirectUI overrides that keep the panel's own pixel values and text bodies right across
// a change of scale or of the system colours, the compose box's line break of the
// add-new-line shortcut, the attachments container's notifications, and the switches the
// controller applies to the visible items.

#include "chat/messages/panel/ChatMsgPanel.h"

#include "chat/input/SessionEditInputHandler.h"
#include "chat/items/TextMsgItemEditUI.h"
#include "chat/items/TextMsgItemUI.h"
#include "chat/services/ChatDataManager.h"
#include "chat/threads/ChatCommentInputItem.h"
#include "chat/threads/MessageContextList.h"
#include "chat/threads/MessageThreadItem.h"
#include "controls/ListUIEx.h"
#include "duilib/ContainerUI.h"
#include "duilib/HighDpi.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditUI.h"
#include "module/ModuleAccessors.h"
#include "skarn/WindowHelpers.h"

namespace {

// The chat data manager's pending operation that renders the bodies again once shown.
constexpr int kOverridesPendingBodies = 4;

constexpr WCHAR kOverridesSetFocus[] = u"setfocus";
constexpr WCHAR kOverridesSetFocusedItemFocus[] = u"setfocuseditemfocus";
constexpr WCHAR kOverridesItemCountChanged[] = u"itemcountchanged";

int OverridesConvertPixel(int pixel, int oldScale, int newScale) {
  return DuiLib::CHighDpi::ConvertPixel(pixel, DuiLib::CHighDpi::DpiFromScale(oldScale),
                                        DuiLib::CHighDpi::DpiFromScale(newScale));
}

}  // namespace

void CChatMsgPanel::ReLayout(int oldScale, int newScale) {
  m_nInputHeight = OverridesConvertPixel(m_nInputHeight, oldScale, newScale);
  CPTUIPagePanel::ReLayout(oldScale, newScale);
  // A hidden panel renders its bodies once it shows again; the data manager remembers that.
  if (!IsVisible()) {
    if (CChatDataManager* data = GetChatDataManager())
      data->MarkPending(m_strSessionId.GetString(), kOverridesPendingBodies);
  } else {
    RefreshItemBodies();
  }
  m_inputBoxHelper.ResetDefaultCharFormat();
  if (m_pPinRichEdit) m_pPinRichEdit->ReLayout(oldScale, newScale);
}

void CChatMsgPanel::ReLayoutSelf(int oldScale, int newScale) {
  m_nInputHeight = OverridesConvertPixel(m_nInputHeight, oldScale, newScale);
  CPTUIPagePanel::ReLayoutSelf(oldScale, newScale);
}

void CChatMsgPanel::OnSysColorChanged() {
  CPTUIPagePanel::OnSysColorChanged();
  UpdateInputInset();
  UpdateExternalIconLook();
}

void CChatMsgPanel::InsertComposeLineBreak() {
  if (IsVisible() && m_pInputHandler) m_pInputHandler->InsertNewLine();
}

void CChatMsgPanel::InsertEditorLineBreak() {
  if (!IsVisible()) return;
  CChatMessageListHelper& helper =
      IsContextListShown() && m_pContextList ? m_pContextList->GetListHelper() : m_listHelper;
  if (CTextMsgItemUI* row = helper.FindFocusedEditRow()) {
    if (CTextMsgItemEditUI* editor = row->GetEditor()) editor->InsertNewLine();
    return;
  }
  if (CChatCommentInputItem* input = FindFocusedReplyInput()) input->InsertNewLine();
}

// The reply box of a thread of the shown list that holds the focus; null when none does.
CChatCommentInputItem* CChatMsgPanel::FindFocusedReplyInput() {
  CListUIEx* list =
      IsContextListShown() && m_pContextList ? static_cast<CListUIEx*>(m_pContextList) : m_pMsgList;
  if (!list) return nullptr;
  for (int i = 0; i < list->GetCount(); ++i)
    if (auto* thread = dynamic_cast<CMessageThreadItem*>(list->GetItemAt(i)))
      if (CChatCommentInputItem* input = thread->GetReplyInput())
        if (input->IsVisible() && input->HasFocusWithin()) return input;
  return nullptr;
}

void CChatMsgPanel::RunReplyInputCommand(int code) {
  if (CChatCommentInputItem* input = FindFocusedReplyInput()) input->OnInputCommand(code);
}

bool CChatMsgPanel::OnFilesContainerNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || !m_pFilesContainer || msg->pSender != m_pFilesContainer) return true;
  DuiLib::CPaintManagerUI* manager = m_pFilesContainer->GetManager();
  if (msg->sType == kOverridesSetFocus || msg->sType == kOverridesSetFocusedItemFocus) {
    // The container itself never keeps the focus: typing goes on in the compose box.
    if (manager && manager->GetFocus() == m_pFilesContainer && m_pInput) m_pInput->SetFocus();
  } else if (msg->sType == kOverridesItemCountChanged) {
    if (msg->wParam < static_cast<WPARAM>(msg->lParam)) {
      if (HWND hwnd = manager ? manager->GetPaintWindow() : nullptr)
        Skarn::ActiveWindowToTop(hwnd, TRUE);
      if (m_pInput) m_pInput->SetFocus();
    }
    OnInputTextChanged();
  }
  return true;
}

// Both walk the visible rows from the last: the rows nearest the bottom, which the user
// looks at first, are told first.
void CChatMsgPanel::SetVisibleItemsAnimation(bool on) {
  if (!m_pMsgList) return;
  std::vector<CMessageItemBase*> items;
  m_listHelper.CollectVisibleItems(items);
  for (auto it = items.rbegin(); it != items.rend(); ++it)
    if (auto* thread = dynamic_cast<CMessageThreadItem*>(*it)) thread->SetCommentsAnimating(on);
}

void CChatMsgPanel::SetVisibleItemsPanelHidden(bool hidden) {
  if (!m_pMsgList) return;
  std::vector<CMessageItemBase*> items;
  m_listHelper.CollectVisibleItems(items);
  for (auto it = items.rbegin(); it != items.rend(); ++it)
    if (auto* thread = dynamic_cast<CMessageThreadItem*>(*it)) thread->SetCommentsActive(!hidden);
}
