// The compose area of the message panel: whether the user may write here (the compose box)
// or is told why not (the notice box, the limited-broadcast notice), and the compose box's
// height fitted to its content.

#include <algorithm>

#include "chat/ResourceIds.h"
#include "chat/messages/panel/ChatMsgPanel.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatNoticeText.h"
#include "chat/services/ISessionService.h"
#include "controls/DebugLine.h"
#include "duilib/ContainerUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RichEditOle.h"
#include "duilib/RichEditUI.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerBuddy.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceIds.h"
#include "module/ResourceText.h"

namespace {

constexpr int kComposeMaxHeightBase = 10;
constexpr int kComposeMinEditHeight = 120;
constexpr int kHighContrastInputInset = 4;

// A notice's link: the text shown in the link colour, the text itself the link's content.
Vrel::CStringW ComposeNoticeLink(UINT textId) {
  const Vrel::CStringW text = module_res::Text(textId);
  return u"{a " + text + u"}{c #0C63CE}" + text + u"{/c}{/a}";
}

// "@1" and "@2" filled in one pass, so a name holding "@2" (or markup) shows as written.
Vrel::CStringW ComposeFillPlaceholders(const Vrel::CStringW& pattern, const Vrel::CStringW& one,
                                       const Vrel::CStringW& two) {
  Vrel::CStringW out;
  const int length = pattern.GetLength();
  for (int i = 0; i < length; ++i) {
    if (pattern[i] == u'@' && i + 1 < length &&
        (pattern[i + 1] == u'1' || pattern[i + 1] == u'2')) {
      out += pattern[i + 1] == u'1' ? one : two;
      ++i;
      continue;
    }
    out += pattern[i];
  }
  return out;
}

int ComposeVerticalPadding(const DuiLib::CControlUI* control) {
  const RECT pad = control->GetPadding();
  return static_cast<int>(pad.top + pad.bottom);
}

}  // namespace

Vrel::CStringW CChatMsgPanel::NoticeBuddyName() const {
  ISessionService* service = GetSessionService();
  ns_kavo_messager::IMessengerBuddy* buddy =
      service && !m_strSessionId.IsEmpty() ? service->GetBuddyByJid(m_strSessionId) : nullptr;
  const WCHAR* name = buddy ? buddy->GetScreenName() : nullptr;
  return module_res::MarkupEscaped(TruncateTo32WithEllipsis(name ? name : u""));
}

bool CChatMsgPanel::ApplyNoticeReason(bool on, int allowBit, int noticeBit,
                                      const Vrel::CStringW& text) {
  if (!m_pWholeInput || !m_pFakeInput || !m_pFakeInputLink) return false;
  if (on) {
    m_pFakeInputLink->SetText(text);
    m_nInputAllowedMask &= ~allowBit;
    m_nFakeInputMask |= noticeBit;
  } else {
    m_nInputAllowedMask |= allowBit;
    m_nFakeInputMask &= ~noticeBit;
  }
  ApplyInputAllowedMask();
  ApplyFakeInputMask();
  return true;
}

bool CChatMsgPanel::SetFakeInputReasonA(bool on) {
  Vrel::CStringW text;
  if (on)
    text = ComposeFillPlaceholders(module_res::Text(chat_res::kStringNoticeBarredBuddy),
                                   NoticeBuddyName(),
                                   ComposeNoticeLink(chat_res::kStringNoticeBarredLink));
  return ApplyNoticeReason(on, kAllowReasonA, kNoticeReasonA, text);
}

bool CChatMsgPanel::SetDeactivatedNotice(bool on) {
  Vrel::CStringW text;
  if (on)
    text = module_res::Formatted(chat_res::kStringNoticeDeactivated, NoticeBuddyName().GetString());
  return ApplyNoticeReason(on, kAllowReasonB, kNoticeReasonB, text);
}

bool CChatMsgPanel::SetDisabledNotice(bool on) {
  Vrel::CStringW text;
  if (on)
    text = module_res::Formatted(chat_res::kStringNoticeDisabled, NoticeBuddyName().GetString());
  return ApplyNoticeReason(on, kAllowReasonB, kNoticeReasonB, text);
}

bool CChatMsgPanel::SetFakeInputReasonC(bool on) {
  Vrel::CStringW text;
  if (on) {
    text =
        module_res::Formatted(chat_res::kStringNoticeChatDisabled, NoticeBuddyName().GetString());
    ISessionService* service = GetSessionService();
    if (service && service->IsNoticeLinkOffered(m_strSessionId, 1))
      text += u" " + ComposeNoticeLink(module_res::kStringContactAccept);
  }
  return ApplyNoticeReason(on, kAllowReasonC, kNoticeReasonC, text);
}

bool CChatMsgPanel::SetPostingAllowed(bool allowed) {
  if (!m_pWholeInput || !m_pLimitedBroadcastArea || !m_pLbLimitedBroadcast) return false;
  if (allowed) m_nInputAllowedMask |= kAllowPosting;
  else m_nInputAllowedMask &= ~kAllowPosting;
  ApplyInputAllowedMask();
  m_pLimitedBroadcastArea->SetVisible(!allowed);
  m_pLbLimitedBroadcast->SetText(module_res::Text(IsPostingRestricted()
                                                      ? chat_res::kStringPostingRestricted
                                                      : chat_res::kStringPostingLimited));
  UpdateSessionControls();
  return true;
}

bool CChatMsgPanel::IsPostingRestricted() const {
  ISessionService* service = GetSessionService();
  return service && service->IsPostingRestricted(m_strSessionId);
}

void CChatMsgPanel::ApplyInputAllowedMask() {
  if (m_pWholeInput)
    m_pWholeInput->SetVisible(m_nInputAllowedMask == kInputAllowedAll && !m_bRoomSystemMode);
}

void CChatMsgPanel::ApplyFakeInputMask() {
  if (m_pFakeInput) m_pFakeInput->SetVisible(m_nFakeInputMask != 0 && !m_bRoomSystemMode);
}

int CChatMsgPanel::FitComposeHeight() {
  if (!m_pActionBar || !m_pWholeInput || !m_pInputArea || !m_pInput || !m_pFilesContainer) return 0;
  int needed = m_pInput->GetFitContentSize(m_pInput->GetWidth(), true).cy +
               m_pActionBar->GetFixedHeight() + ComposeVerticalPadding(m_pActionBar) +
               ComposeVerticalPadding(m_pInputArea);
  int files = 0;
  if (m_pFilesContainer->IsVisible()) {
    files = m_pFilesContainer->GetFixedHeight();
    needed += files + ComposeVerticalPadding(m_pFilesContainer);
  }
  int height = std::max(needed, m_nInputHeight + files);
  if (m_pInput->GetMaxHeight() > 0) height = std::min(height, m_pInput->GetMaxHeight() + files);
  m_pWholeInput->SetFixedHeight(height);
  // Content taller than the box scrolls; the newest line and the caret stay in view.
  SIZE range = m_pInput->GetVScrollRange();
  if (range.cx >= 1 && range.cx != m_szLastScrollRange.cx) {
    m_pInput->SetVScrollPos(range.cx - 1);
    range = m_pInput->GetVScrollRange();
    m_pInput->ScrollCaretIntoView();
    m_szLastScrollRange = range;
  }
  return range.cx;
}

void CChatMsgPanel::ApplyStoredComposeHeight() {
  CChatDataManager* data = GetChatDataManager();
  if (!data || !m_pWholeInput) return;
  // A stored value that is no number reads as 0; it and any value out of range are ignored.
  const int stored = data->LoadEditBoxHeight();
  if (stored <= 0 || stored == m_nInputHeight) return;
  if (stored < m_pWholeInput->GetMinHeight() || stored > m_pWholeInput->GetMaxHeight()) return;
  m_nInputHeight = stored;
  FitComposeHeight();
}

void CChatMsgPanel::UpdateComposeMaxHeight() {
  const int panelHeight = GetHeight();
  if (panelHeight <= 0 || !m_pWholeInput) return;
  int available = panelHeight;
  if (m_pGroupHeader && m_pGroupHeader->IsVisible()) available -= m_pGroupHeader->GetFixedHeight();
  const int scale = m_pManager ? m_pManager->GetScale() : 100;
  const int maxHeight = kComposeMaxHeightBase * scale / 100 + available * 6 / 10;
  m_pWholeInput->SetMaxHeight(maxHeight);
  if (!m_pFilesContainer) return;
  const int inputTop = m_pInputArea ? static_cast<int>(m_pInputArea->GetPadding().top) : 0;
  const int inputBottom = m_pInputArea ? static_cast<int>(m_pInputArea->GetPadding().bottom) : 0;
  const int toolbar = m_pActionBar ? m_pActionBar->GetFixedHeight() : 0;
  m_pFilesContainer->SetMaxHeight(maxHeight -
                                  (inputTop + kComposeMinEditHeight + toolbar + inputBottom));
}

int CChatMsgPanel::GetInputObjectCount() const {
  if (!m_pInput) return 0;
  LRESULT result = 0;
  IRichEditOle* ole = nullptr;
  if (m_pInput->TxSendMessage(EM_GETOLEINTERFACE, 0, reinterpret_cast<LPARAM>(&ole), &result) !=
          S_OK ||
      !ole)
    return 0;
  const int count = static_cast<int>(ole->GetObjectCount());
  ole->Release();
  return count;
}

bool CChatMsgPanel::IsInputEmpty() const {
  return !m_pInput || (m_pInput->GetTextLength() == 0 && GetInputObjectCount() == 0);
}

bool CChatMsgPanel::IsPointInCompose(POINT pt) const {
  if (!m_pWholeInput) return false;
  const RECT rc = m_pWholeInput->GetPos();
  return PtInRect(&rc, pt) != FALSE;
}

void CChatMsgPanel::UpdateInputInset() {
  if (!m_pInput) return;
  RECT inset = m_pInput->GetInset();
  inset.left = m_pManager && m_pManager->IsHighContrastMode() ? kHighContrastInputInset : 0;
  m_pInput->SetInset(inset);
}
