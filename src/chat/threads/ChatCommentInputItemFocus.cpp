// The reply box's focus inside a scrolling list, its open and collapsed looks, whether it is
// in use, its collapse when idle, and the draft the thread keeps of it.

#include <algorithm>

#include "chat/input/InputItemBase.h"
#include "chat/input/SessionEditInputHandler.h"
#include "chat/items/MessageItemBase.h"
#include "chat/threads/ChatCommentInputItem.h"
#include "chat/threads/MessageThreadItem.h"
#include "controls/ListUIEx.h"
#include "controls/UIHelpers.h"
#include "duilib/ButtonUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditOle.h"
#include "duilib/RichEditUI.h"
#include "skarn/NewAvatarUI.h"
#include "skarn/WindowHelpers.h"
#include "vadorar/FileName.h"

namespace {

constexpr WCHAR kReplyFrameFocused[] =
    u"res='input_box.svg?focus' restype='TKIMGRES' corner='8,8,8,8'";
constexpr WCHAR kReplyFrameNormal[] = u"res='input_box.svg' restype='TKIMGRES' corner='8,8,8,8'";
constexpr DWORD kReplyTextHot = 0xFF232333;
constexpr DWORD kReplyTextNormal = 0xFF747487;
constexpr WCHAR kReplyPlusHot[] =
    u"res='reply_avatar.svg|:#FFE0E0E8|:#FF595966' restype='TKIMGRES' halign='center' "
    u"valign='center' ";
constexpr WCHAR kReplyPlusNormal[] =
    u"res='reply_avatar.svg' restype='TKIMGRES' halign='center' valign='center' ";
// "killfocus" with this value is the edit's own focus move inside the box.
constexpr WPARAM kReplyKillFocusInternal = 1;

int ReplyObjectCount(DuiLib::CRichEditUI* edit) {
  IRichEditOle* ole = nullptr;
  LRESULT answer = 0;
  if (edit->TxSendMessage(EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&ole), &answer) != S_OK ||
      !ole)
    return 0;
  const LONG count = ole->GetObjectCount();
  ole->Release();
  return static_cast<int>(count);
}

}  // namespace

bool CChatCommentInputItem::HasFocus(const DuiLib::CControlUI* control) const {
  return control && control->IsFocused();
}

// ---- focus ----

void CChatCommentInputItem::SetPos(RECT rc, bool needInvalidate) {
  DuiLib::CContainerUI::SetPos(rc, needInvalidate);
  CListUIEx* list = m_pOwner ? m_pOwner->GetOwnerList() : nullptr;
  if (!list || !m_pEdit || !m_pFocusHolder) return;
  if (!HasFocus(m_pEdit) && !HasFocus(m_pFocusHolder)) return;
  const RECT edit = m_pEdit->GetPos();
  const RECT view = list->GetPos();
  const bool inside = edit.top >= view.top && edit.bottom <= view.bottom;
  if (inside && HasFocus(m_pFocusHolder)) {
    m_focusBeingMoved = 1;
    m_pEdit->SetFocus();
    m_focusBeingMoved = 0;
  } else if (!inside && HasFocus(m_pEdit) && !list->IsAnchoredTo(this)) {
    // The caret must not stay where the user cannot see it.
    m_focusBeingMoved = 1;
    m_pFocusHolder->SetFocus();
    m_focusBeingMoved = 0;
  }
}

bool CChatCommentInputItem::OnFocusHolderEvent(void* param) {
  auto* event = static_cast<DuiLib::TEventUI*>(param);
  if (!event || !m_pEdit) return true;
  if (event->Type > DuiLib::UIEVENT__KEYBEGIN && event->Type < DuiLib::UIEVENT__KEYEND) {
    m_focusBeingMoved = 1;
    m_pEdit->SetFocus();
    m_focusBeingMoved = 0;
    DuiLib::TEventUI forwarded = *event;
    forwarded.pSender = m_pEdit;
    m_pEdit->Event(forwarded);
    NeedParentUpdate();
    return false;
  }
  if (event->Type == DuiLib::UIEVENT_KILLFOCUS && !HasFocus(m_pEdit))
    m_killFocusTimer.Start(kKillFocusDelayMs, &m_timerSink, false);
  return true;
}

bool CChatCommentInputItem::OnEditNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg) return true;
  if (msg->sType == DUI_MSGTYPE_SETFOCUS) {
    m_killFocusTimer.Stop();
    m_toolDialogOpen = 0;
    if (!m_focusBeingMoved && m_pOwner) m_pOwner->ScrollReplyInputIntoView();
    if (msg->pSender == m_pEdit) {
      m_focusLeaveTimer.Stop();
      SetToolsKeyboardEnabled(true);
    }
    UpdateInputFrame();
  } else if (msg->sType == DUI_MSGTYPE_RETURN) {
    return OnReturnPressed();
  } else if (msg->sType == DUI_MSGTYPE_KILLFOCUS) {
    if (msg->wParam == kReplyKillFocusInternal) return true;
    if (m_pOwner) m_killFocusTimer.Start(kKillFocusDelayMs, &m_timerSink, false);
    UpdateInputFrame();
    if (msg->pSender == m_pEdit || msg->pSender == m_pBtnEmoji)
      m_focusLeaveTimer.Start(kFocusLeaveDelayMs, &m_timerSink, false);
  } else if (msg->sType == DUI_MSGTYPE_TEXTCHANGED) {
    if (!m_textBeingSet) OnTextChanged(true);
  } else if (msg->sType == u"richeditreqsize") {
    OnTextChanged(false);
  }
  return true;
}

void CChatCommentInputItem::UpdateInputFrame() {
  if (!m_pEdit || !m_pFileContainer || !m_pInputLayout) return;
  const bool focused = HasFocus(m_pEdit) || HasFocus(m_pFileContainer);
  m_pInputLayout->SetBkImage(focused ? kReplyFrameFocused : kReplyFrameNormal);
}

bool CChatCommentInputItem::HasFocusWithin() const {
  if (!m_pEdit || !m_pBtnScreenshot || !m_pBtnFile || !m_pBtnEmoji || !m_pBtnCodeSnippet ||
      !m_pBtnRecordVoice || !m_pFocusHolder)
    return false;
  return HasFocus(m_pEdit) || HasFocus(m_pBtnScreenshot) || HasFocus(m_pBtnFile) ||
         HasFocus(m_pBtnEmoji) || HasFocus(m_pFocusHolder) || HasFocus(m_pBtnCodeSnippet) ||
         HasFocus(m_pBtnRecordVoice) || m_toolRunning;
}

bool CChatCommentInputItem::IsToolButtonFocused() const {
  return HasFocus(m_pBtnInput) || HasFocus(m_pBtnEmoji) || HasFocus(m_pBtnFile) ||
         HasFocus(m_pBtnRecordVoice) || HasFocus(m_pBtnCodeSnippet) || HasFocus(m_pBtnScreenshot);
}

void CChatCommentInputItem::SetToolsKeyboardEnabled(bool enabled) {
  for (DuiLib::CControlUI* control :
       {static_cast<DuiLib::CControlUI*>(m_pBtnInput), static_cast<DuiLib::CControlUI*>(m_pEdit),
        m_pBtnEmoji, m_pBtnFile, m_pBtnRecordVoice, m_pBtnCodeSnippet, m_pBtnScreenshot})
    if (control) control->SetKeyboardEnabled(enabled);
}

void CChatCommentInputItem::FocusInput() {
  if (m_pBtnInput && m_pBtnInput->IsVisible()) m_pBtnInput->SetFocus();
  else if (m_pEdit && m_pEdit->IsVisible()) OpenEditor(true, false);
}

void CChatCommentInputItem::RemoveInputFocus() {
  if (HasFocus(m_pEdit) && m_pPaintManager) m_pPaintManager->RemoveFocus();
}

// ---- the open and collapsed looks ----

bool CChatCommentInputItem::IsEditorShown() const { return m_pEditRow && m_pEditRow->IsVisible(); }

void CChatCommentInputItem::ShowEditArea() {
  if (!m_pBtnInput || !m_pEditRow || !m_pAvatarPlus || !m_pAvatar) return;
  m_pBtnInput->SetVisible(false);
  m_pAvatarPlus->SetVisible(false);
  m_pEditRow->SetVisible(true);
  if (m_pInputLayout) m_pInputLayout->SetVisible(true);
  m_pAvatar->SetVisible(true);
}

void CChatCommentInputItem::OpenEditor(bool focus, bool viaHolder) {
  if (!m_pEdit || !m_pPaintManager) return;
  ShowEditArea();
  if (focus) {
    if (viaHolder) {
      if (m_pFocusHolder) m_pFocusHolder->SetFocus();
    } else {
      // Focus set anew, so that the edit's "setfocus" handling always runs.
      if (m_pPaintManager->GetFocus() == m_pEdit) m_pPaintManager->RemoveFocus();
      m_pEdit->SetFocus();
    }
  }
  m_toolDialogOpen = 0;
  AdjustHeight();
}

bool CChatCommentInputItem::OnReplyButtonNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || (msg->pSender != m_pBtnInput && msg->pSender != m_pAvatarPlus)) return true;
  if (msg->sType == DUI_MSGTYPE_CLICK) {
    OpenEditor(true, false);
  } else if (msg->sType == DUI_MSGTYPE_MOUSEENTER) {
    SetReplyButtonHot(true);
  } else if (msg->sType == DUI_MSGTYPE_MOUSELEAVE) {
    SetReplyButtonHot(false);
  } else if (msg->sType == DUI_MSGTYPE_SETFOCUS && msg->pSender == m_pBtnInput) {
    DuiLib::CControlUI* parent = m_pOwner ? m_pOwner->GetParent() : nullptr;
    EnsureControlVisible(this, dynamic_cast<DuiLib::CContainerUI*>(parent));
  }
  return true;
}

void CChatCommentInputItem::SetReplyButtonHot(bool hot) {
  if (m_pBtnInput) m_pBtnInput->SetTextColor(hot ? kReplyTextHot : kReplyTextNormal);
  if (m_pAvatarPlus) m_pAvatarPlus->SetBkImage(hot ? kReplyPlusHot : kReplyPlusNormal);
}

// ---- in use and idle ----

bool CChatCommentInputItem::IsInUse(bool) const {
  if (!m_pEdit || !m_pBtnScreenshot || !m_pBtnFile || !m_pBtnCodeSnippet || !m_pBtnEmoji ||
      !m_pBtnRecordVoice || !m_pFocusHolder || !m_pAvatarPlus || !m_pWinRecordVoice || !m_pOwner)
    return false;
  Vrel::CStringW text(m_pEdit->GetText().GetData());
  text.Trim();
  if (!text.IsEmpty() || ReplyObjectCount(m_pEdit) > 0) return true;
  if (HasFocus(m_pEdit) || HasFocus(m_pBtnScreenshot) || HasFocus(m_pBtnFile) ||
      HasFocus(m_pBtnEmoji) || HasFocus(m_pFocusHolder) || HasFocus(m_pAvatarPlus) ||
      HasFocus(m_pBtnCodeSnippet) || HasFocus(m_pBtnRecordVoice))
    return true;
  if (m_toolRunning || m_toolDialogOpen) return true;
  if (m_pFileContainer && m_pFileContainer->GetCount() > 0) return true;
  return m_pWinRecordVoice->IsVisible();
}

void CChatCommentInputItem::CollapseIfIdle() {
  CMessageThreadItem* owner = m_pOwner;
  if (owner) {
    // The owner may take the whole thread part, this box with it, away.
    const bool wasExpanded = owner->IsExpanded();
    owner->CollapseIfUnneeded();
    if (wasExpanded && !owner->IsExpanded()) return;
  }
  if (IsInUse(false)) return;
  OpenEditor(false, false);
  if (owner && owner->GetCommentItemCount() == 0) {
    SetVisible(false);
    if (m_pEdit) m_pEdit->SetText(u"");
    static_cast<CMessageItemBase*>(owner)->RelayoutHeaderRows();
  }
}

void CChatCommentInputItem::OnTextChanged(bool fromTextChange) {
  AdjustHeight();
  const Vrel::CStringW text =
      m_pEdit ? Vrel::CStringW(m_pEdit->GetText().GetData()) : Vrel::CStringW();
  if (text.IsEmpty() && !m_lastText.IsEmpty()) {
    if (m_pInputHandler) m_pInputHandler->ClearStyleRanges();
    m_inputBoxHelper.PostResetCharFormat();
  }
  if (!text.IsEmpty() && HasFocus(m_pEdit) && m_pOwner) m_pOwner->ScrollReplyInputIntoView();
  m_lastText = text;
  if (fromTextChange) m_textChangeTimer.Start(kTextChangeDelayMs, &m_timerSink, false);
}

void CChatCommentInputItem::BringWindowAndFocusEdit(bool raise) {
  if (raise && m_pPaintManager) Skarn::ActiveWindowToTop(m_pPaintManager->GetPaintWindow(), TRUE);
  if (m_pEdit) m_pEdit->SetFocus();
}

bool CChatCommentInputItem::OnFileContainerNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || msg->pSender != m_pFileContainer) return true;
  if (msg->sType == u"itemcountchanged") {
    m_textChangeTimer.Start(kTextChangeDelayMs, &m_timerSink, false);
    if (msg->wParam < static_cast<WPARAM>(msg->lParam))
      BringWindowAndFocusEdit(m_pPaintManager && !m_toolRunning);
  } else if ((msg->sType == DUI_MSGTYPE_SETFOCUS || msg->sType == u"setfocuseditemfocus") &&
             m_pPaintManager && m_pPaintManager->GetFocus() == m_pFileContainer) {
    BringWindowAndFocusEdit(true);
  }
  return true;
}

// ---- the draft ----

Vrel::CStringW CChatCommentInputItem::GetInputText() const {
  Vrel::CStringW text;
  if (m_pInputHandler) m_pInputHandler->GetPlainText(text);
  return text;
}

void CChatCommentInputItem::SetInputText(const Vrel::CStringW& text) {
  if (!m_pEdit || !m_pBtnInput || !m_pEditRow || !m_pInputHandler) return;
  ShowEditArea();
  m_textBeingSet = 1;
  m_pEdit->SetText(u"");
  m_pEdit->SetText(text.GetString());
  m_textBeingSet = 0;
}

int64_t CChatCommentInputItem::DraftAttachmentKind(int kind, const Vrel::CStringW& path) {
  switch (kind) {
    case kInputItemInlinePicture: {
      const Vrel::CStringW ext = Vrel::CFileName(path).GetExt(false);
      const bool jpeg = ext.CompareNoCase(u"jpg") == 0 || ext.CompareNoCase(u"jpeg") == 0;
      return jpeg ? 0x20800000 : 0x20100000;
    }
    case 2: return 0x800000;
    case 1: return 0x100000;
    case 3: return 0x1000000;
    case 5: return 0x2000000;
    default: return 0;
  }
}

void CChatCommentInputItem::GetDraftStyles(const Vrel::CStringW& text,
                                           FontStyleMaskMap& out) const {
  if (!m_pInputHandler) return;
  if (!text.IsEmpty()) {
    FontStyleRangeMap styles;
    m_pInputHandler->GetStyleRanges(styles);
    ClampFontStyleRanges(text, styles);
    Vrel::CStringW left = text;
    left.TrimLeft();
    const int trimmedLeft = text.GetLength() - left.GetLength();
    Vrel::CStringW both = left;
    both.TrimRight();
    const int trimmedRight = left.GetLength() - both.GetLength();
    CropStyleRanges(trimmedLeft, text.GetLength() - trimmedRight, styles);
    BuildFontStyleRanges(styles, out, 1);
  }
  if (!m_pFileContainer) return;
  const int length = text.GetLength();
  for (int i = 0; i < m_pFileContainer->GetCount(); ++i) {
    auto* item = dynamic_cast<CInputItemBase*>(m_pFileContainer->GetItemAt(i));
    if (!item) continue;
    const int64_t kind = DraftAttachmentKind(item->GetKind(), item->GetLocalPath());
    if (!kind) continue;
    FontStyleRange range;
    SetStyleRangeBounds(range, length + i, length + i);
    range.rangeTextB = item->GetLocalPath().Str();
    range.rangeValue = item->GetFlagA();
    const SIZE pair = item->GetImageSize();
    range.numbers[3] = static_cast<uint32_t>(pair.cx);
    range.numbers[4] = static_cast<uint32_t>(pair.cy);
    out[kind].push_back(std::move(range));
  }
}

void CChatCommentInputItem::ApplyTextStyles(const FontStyleMaskMap& styles) {
  if (styles.empty()) return;
  FontStyleMaskMap masks = styles;
  FontStyleRangeMap editing;
  BuildFontStyleRanges(editing, masks, 0);
  m_inputBoxHelper.ApplyFontStyles(editing, true);
}
