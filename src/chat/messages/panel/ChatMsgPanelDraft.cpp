// The compose text as the rest of the module reads it, the panel's answer to every change of
// that text, and the two conversions between the compose box and the style items a draft
// keeps.

#include "chat/input/ChatInputBoxHelper.h"
#include "chat/input/FontStyleRanges.h"
#include "chat/input/InputItemBase.h"
#include "chat/input/SessionEditInputHandler.h"
#include "chat/messages/ChatMsgController.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/threads/MessageContextList.h"
#include "controls/ListUIEx.h"
#include "duilib/ContainerUI.h"
#include "duilib/RichEditUI.h"
#include "module/YLWndContainer.h"
#include "vadorar/Time.h"

namespace {

constexpr UINT kDraftAtListMoveDelayMs = 50;

}  // namespace

CMessageItemBase* CChatMsgPanel::FindMessageItem(const Vrel::CStringW& messageId, CListUIEx* list) {
  if (!list) list = IsContextListShown() ? m_pContextList : m_pMsgList;
  if (!list) return nullptr;
  if (list == m_pContextList) return m_pContextList->GetListHelper().FindMessageItem(messageId);
  // The main list's helper asks the list's handler, as here (a test may stand in for it).
  if (list == m_pMsgList)
    return Handler() && !messageId.IsEmpty() ? Handler()->FindItem(m_strSessionId, messageId, list)
                                             : nullptr;
  return nullptr;
}

Vrel::CStringW CChatMsgPanel::GetComposeFullText() {
  if (!m_pInput || !m_pInputHandler) return Vrel::CStringW();
  // The chat list reads the text while the user types: the caret and selection go back to
  // where they were, so a mention being typed is not broken off.
  long start = 0;
  long end = 0;
  m_pInput->GetSel(start, end);
  m_pInput->SetSelAll();
  DuiLib::CDuiString text;
  m_pInputHandler->CopySelection(&text, false, true, false);
  m_pInput->SetSel(start, end);
  return Vrel::CStringW(text.GetData());
}

Vrel::CStringW CChatMsgPanel::GetComposeText() const {
  return m_pInput ? Vrel::CStringW(m_pInput->GetText().Take()) : Vrel::CStringW();
}

void CChatMsgPanel::OnInputTextChanged() {
  if (!m_pInput || !m_pWholeInput) return;
  Vrel::CStringW trimmed = GetComposeText();
  trimmed.Trim();
  bool boxEmpty = false;
  if (trimmed.IsEmpty() && GetInputObjectCount() == 0 && m_pFilesContainer) {
    if (m_pInputHandler) {
      m_pInputHandler->ClearMentions();
      m_pInputHandler->ClearStyleRanges();
    }
    // Only the change that empties a box that held text resets the character format.
    if (!m_strLastInputText.IsEmpty()) m_inputBoxHelper.PostResetCharFormat();
    boxEmpty = m_pFilesContainer->GetCount() == 0;
  }
  if (!boxEmpty && !m_bRestoringDraft) m_llLastEditTime = Vrel::Time::MM_Svr_Now();
  if (CChatMsgController* controller = GetMsgController()) controller->UpdateDraftMark();

  const int before = m_pWholeInput->GetFixedHeight();
  FitComposeHeight();
  const int after = m_pWholeInput->GetFixedHeight();
  // A compose area that shrank leaves the mention list behind the caret: it follows shortly.
  if (CYLWndContainer::GetInstance()->IsAtListWndVisible() && after < before &&
      !m_timerAtListPos.IsRunning())
    m_timerAtListPos.Start(kDraftAtListMoveDelayMs, this, false);
  m_nCommandMode = 0;
  m_strLastInputText = trimmed;
}

void CChatMsgPanel::BuildComposeStyleItems(Vrel::CStringW text,
                                           ns_kavo_messager::StyleRangeMap& items) {
  if (!m_pInputHandler) return;
  const int32_t length = text.GetLength();
  if (!text.IsEmpty()) {
    FontStyleRangeMap ranges;
    m_pInputHandler->GetStyleRanges(ranges);
    ClampFontStyleRanges(text, ranges);
    Vrel::CStringW left = text;
    left.TrimLeft();
    Vrel::CStringW both = left;
    both.TrimRight();
    const int32_t leading = length - left.GetLength();
    const int32_t trailing = left.GetLength() - both.GetLength();
    // The draft keeps its text trimmed: the ranges are moved to fit it.
    CropStyleRanges(leading, length - trailing, ranges);
    BuildFontStyleRanges(ranges, items, 1);
  }
  if (!m_pFilesContainer) return;
  // The count is read again for every item: nothing here may assume the container keeps it.
  for (int i = 0; i < m_pFilesContainer->GetCount(); ++i) {
    auto* item = dynamic_cast<CInputItemBase*>(m_pFilesContainer->GetItemAt(i));
    if (!item) continue;
    const int64_t kind = CChatInputBoxHelper::AttachmentStyleKind(*item);
    if (!kind) continue;
    FontStyleRange record;
    SetStyleRangeBounds(record, length + i, length + i);
    record.rangeTextB = item->GetLocalPath().Str();
    record.numbers[2] = item->GetSize();
    const SIZE picture = item->GetImageSize();
    record.numbers[3] = static_cast<uint32_t>(picture.cx);
    record.numbers[4] = static_cast<uint32_t>(picture.cy);
    items[kind].push_back(std::move(record));
  }
}

void CChatMsgPanel::ApplyStyleItemsToCompose(const ns_kavo_messager::StyleRangeMap& items) {
  if (items.empty()) return;
  FontStyleRangeMap ranges;
  ns_kavo_messager::StyleRangeMap copy = items;
  BuildFontStyleRanges(ranges, copy, 0);
  m_inputBoxHelper.ApplyFontStyles(ranges, true);
  m_inputBoxHelper.RestoreAttachments(items);
}
