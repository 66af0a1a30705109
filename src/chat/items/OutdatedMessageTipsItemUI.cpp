/*
 * Words a retention period as one sentence, fits it beside an information button and opens a tip
 * window from that button. The constructor builds the layout, DoInit binds the label and button
 * and hooks their events, and UpdateTipText then carries the period through RetentionUnitOf and
 * FormatRetentionText to the label. Each new sentence and each size change ends in Relayout, which
 * sets the row's height. Mouse and keyboard both reach the window through ShowTipWindow, while the
 * container's timer is stopped and restarted around it.
 */
#include "chat/items/OutdatedMessageTipsItemUI.h"

#include <algorithm>

#include "chat/ResourceIds.h"
#include "chat/services/OutdatedMessagesTipsWnd.h"
#include "controls/DebugLine.h"
#include "duilib/AccProxyObject.h"
#include "duilib/ButtonUI.h"
#include "duilib/DialogBuilder.h"
#include "duilib/LabelUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "host/IKavoMessenger.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "module/YLWndContainer.h"
#include "skarn/AccHelper.h"
#include "vadorar/Convert.h"
#include "win32/Win32.h"

namespace {

constexpr WCHAR kOutdatedTipLabelName[] = u"lb_outdated_info";
constexpr WCHAR kOutdatedTipButtonName[] = u"btn_outdated_info";
// The room the sentence leaves beside the button: the row's margins and the gap between.
constexpr int kOutdatedTipReservedWidth = 88;
// The height of the one empty line a row without a sentence keeps.
constexpr int kOutdatedTipEmptyLineHeight = 16;

UINT OutdatedTipNounId(int variant) {
  switch (variant) {
    case COutdatedMessageTipsItemUI::kVariantMessages:
      return chat_res::kStringRetentionNounMessages;
    case COutdatedMessageTipsItemUI::kVariantFiles: return chat_res::kStringRetentionNounFiles;
    case COutdatedMessageTipsItemUI::kVariantPictures:
      return chat_res::kStringRetentionNounPictures;
    case COutdatedMessageTipsItemUI::kVariantWhiteboards:
      return chat_res::kStringRetentionNounWhiteboards;
    // Zero stands for no noun, and FormatRetentionTextFor turns it into an empty sentence.
    default: return 0;
  }
}

// "%1" becomes the noun and "%2" the count in one pass, so neither filled text is read again
// for placeholders.
Vrel::CStringW FillOutdatedTipPlaceholders(const Vrel::CStringW& pattern,
                                           const Vrel::CStringW& noun,
                                           const Vrel::CStringW& count) {
  Vrel::CStringW out;
  const int length = pattern.GetLength();
  for (int i = 0; i < length; ++i) {
    // The bounds test comes before the look ahead, so a "%" at the very end is copied as it is,
    // like one before any other character. With noun "files" and count "30", "%2 days of %1"
    // becomes "30 days of files".
    if (pattern[i] == u'%' && i + 1 < length &&
        (pattern[i + 1] == u'1' || pattern[i + 1] == u'2')) {
      out += pattern[i + 1] == u'1' ? noun : count;
      // Skips the digit; the loop's own step skips the "%".
      ++i;
      continue;
    }
    out += pattern[i];
  }
  return out;
}

}  // namespace

COutdatedMessageTipsItemUI::COutdatedMessageTipsItemUI(DuiLib::CPaintManagerUI* pManager,
                                                       DuiLib::IDialogBuilderCallback* callback) {
  // Passing this row as the parent puts the layout's controls inside it, where DoInit finds them
  // by name.
  DuiLib::CDialogBuilder builder;
  if (!builder.Create(DuiLib::STRINGorID(chat_res::kLayoutOutdatedTipRow), u"XML", callback,
                      pManager, this))
    WriteDebugLine(u"COutdatedMessageTipsItemUI", u"the tip row's layout is missing");
}

COutdatedMessageTipsItemUI::~COutdatedMessageTipsItemUI() {
  // The button is still alive here, because the base class that holds the children is destroyed
  // after this body. The delegates must match those added in DoInit.
  if (m_pButton) {
    m_pButton->OnEvent -= DuiLib::MakeDelegate(this, &COutdatedMessageTipsItemUI::OnButtonEvent);
    m_pButton->OnNotify -= DuiLib::MakeDelegate(this, &COutdatedMessageTipsItemUI::OnButtonNotify);
  }
  OnSize -= DuiLib::MakeDelegate(this, &COutdatedMessageTipsItemUI::OnRowSize);
}

void COutdatedMessageTipsItemUI::DoInit() {
  CMessageItemBase::DoInit();
  // A second pass would subscribe the handlers again, and one hover or key press would then be
  // handled twice.
  if (m_bInitialised) return;
  m_bInitialised = true;
  // Either control may be missing or of another class. The pointer is then null, and the methods
  // that use it check for that.
  m_pText = dynamic_cast<DuiLib::CLabelUI*>(FindSubControl(kOutdatedTipLabelName));
  m_pButton = dynamic_cast<DuiLib::CButtonUI*>(FindSubControl(kOutdatedTipButtonName));
  if (m_pButton) {
    m_pButton->OnEvent += DuiLib::MakeDelegate(this, &COutdatedMessageTipsItemUI::OnButtonEvent);
    m_pButton->OnNotify += DuiLib::MakeDelegate(this, &COutdatedMessageTipsItemUI::OnButtonNotify);
    if (DuiLib::CAccProxyObject* acc = m_pButton->GetAccProxyObject())
      acc->SetDisplayName(module_res::Text(chat_res::kStringOutdatedTipButtonName).GetString());
  }
  OnSize += DuiLib::MakeDelegate(this, &COutdatedMessageTipsItemUI::OnRowSize);
}

Vrel::CStringW COutdatedMessageTipsItemUI::GetDisplayText() const {
  Vrel::CStringW text;
  if (m_pText) text = m_pText->GetText().GetData();
  text += u"\r\n";
  // The cache is mutable so that this const method can refresh it for GetAccDisplayName.
  m_textCache = text;
  return text;
}

DuiLib::CDuiString COutdatedMessageTipsItemUI::GetAccDisplayName() const {
  // Called for its effect on m_textCache; the returned copy is not needed.
  GetDisplayText();
  return DuiLib::CDuiString(m_textCache.GetString());
}

void COutdatedMessageTipsItemUI::UpdateTipText() {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger) return;
  Vrel::CStringW sentence;
  LONGLONG years = 0, months = 0, days = 0;
  // If the messenger gives no period, or the period has no unit, the sentence stays empty. The
  // label is then cleared and the row shrinks to one empty line.
  if (messenger->GetMessageRetention(years, months, days)) {
    const auto [unit, count] = RetentionUnitOf(years, months, days);
    if (unit != 0) sentence = FormatRetentionText(unit, count);
  }
  if (m_pText) m_pText->SetText(sentence.GetString());
  // The button carries the sentence as its accessible prefix, so a screen reader on the button can
  // tell what the information is about.
  if (m_pButton) Skarn::CAccHelper::SetAccPrefixName(m_pButton, sentence.GetString());
  Relayout();
}

std::pair<int, int64_t> COutdatedMessageTipsItemUI::RetentionUnitOf(int64_t years, int64_t months,
                                                                    int64_t days) {
  // Smaller parts are dropped, not rounded: 1 year and 6 months gives kUnitYear with 1, and 0
  // years, 3 months and 10 days gives kUnitMonths with 3.
  if (years != 0)
    return years == 1 ? std::make_pair(int{kUnitYear}, int64_t{1})
                      : std::make_pair(int{kUnitYears}, years);
  if (months != 0)
    return months == 1 ? std::make_pair(int{kUnitMonth}, int64_t{1})
                       : std::make_pair(int{kUnitMonths}, months);
  if (days <= 0) return {0, 0};
  return days == 1 ? std::make_pair(int{kUnitDay}, int64_t{1})
                   : std::make_pair(int{kUnitDays}, days);
}

Vrel::CStringW COutdatedMessageTipsItemUI::FormatRetentionText(int unit, int64_t count) const {
  return FormatRetentionTextFor(m_variant, unit, count);
}

Vrel::CStringW COutdatedMessageTipsItemUI::FormatRetentionTextFor(int variant, int unit,
                                                                  int64_t count) {
  // The variant is checked first, so without a noun no sentence text is loaded.
  const UINT nounId = OutdatedTipNounId(variant);
  if (nounId == 0) return Vrel::CStringW();
  const Vrel::CStringW noun = module_res::Text(nounId);
  // Exactly one of the two ids is set by a known unit, and it picks the way of filling below: a
  // printf-style format for a single unit, numbered placeholders for several.
  UINT one = 0, several = 0;
  switch (unit) {
    case kUnitDay: one = chat_res::kStringRetentionSentenceDay; break;
    case kUnitMonth: one = chat_res::kStringRetentionSentenceMonth; break;
    case kUnitYear: one = chat_res::kStringRetentionSentenceYear; break;
    case kUnitDays: several = chat_res::kStringRetentionSentenceDays; break;
    case kUnitMonths: several = chat_res::kStringRetentionSentenceMonths; break;
    case kUnitYears: several = chat_res::kStringRetentionSentenceYears; break;
    default: return Vrel::CStringW();
  }
  if (one != 0) {
    // The checked format refuses a text whose placeholders do not take the one noun.
    Vrel::CStringW out;
    if (!out.Format(module_res::Text(one).GetString(), noun.GetString())) return Vrel::CStringW();
    return out;
  }
  const Vrel::CStringW pattern = module_res::Text(several);
  const Vrel::CStringW number = Vrel::Int64ToString(count);
  // With no number to insert the pattern is returned unfilled, and an empty pattern gives an empty
  // sentence.
  if (pattern.IsEmpty() || number.IsEmpty()) return pattern;
  return FillOutdatedTipPlaceholders(pattern, noun, number);
}

void COutdatedMessageTipsItemUI::Relayout() {
  // Both controls are needed, since the label's room depends on the button's width.
  if (!m_pManager || !m_pText || !m_pButton) return;
  const RECT rc = GetPos();
  // An all-zero rectangle means the row has no place yet, so there is no width to fit to.
  if (rc.left == 0 && rc.top == 0 && rc.right == 0 && rc.bottom == 0) return;
  // The sentence's own width first; it wraps only when that leaves no room for the button.
  m_pText->SetAutoWidth(true);
  // Clears the width an earlier wrap may have fixed; otherwise a row that has grown wider would
  // keep the narrow label.
  if (m_pText->GetFixedWidth() != 0) m_pText->SetFixedWidth(0);
  const RECT buttonPad = ToPixel(m_pButton->GetPadding());
  // All terms are in pixels. At 100% scaling a row of 600 with a button of 20 and no padding
  // leaves 600 - 20 - 88 = 492. The lower bound of 1 keeps a very narrow row from giving a zero or
  // negative width.
  const int available =
      std::max(1, (rc.right - rc.left) - m_pButton->GetFixedWidth(true) -
                      ToPixel(kOutdatedTipReservedWidth) - buttonPad.left - buttonPad.right);
  int textWidth = m_pText->EstimateSize(SIZE{0, 0}).cx;
  if (textWidth > available) {
    m_pText->SetAutoWidth(false);
    m_pText->SetFixedWidth(available, true);
    // The wrapped width must be the one measured below, or the height would be worked out for a
    // single long line.
    textWidth = available;
  }
  const RECT textPad = ToPixel(m_pText->GetPadding());
  int height = 0;
  if (m_pText->GetText().IsEmpty()) {
    height = ToPixel(kOutdatedTipEmptyLineHeight);
  } else {
    // The text is measured with the label's own font and style at the chosen width. The large
    // bottom value leaves room for as many lines as wrapping needs.
    const SIZE measured = DuiLib::CRenderEngine::NewGetTextSize(
        m_pManager->GetPaintDC(), m_pManager, m_pText->GetText().GetData(), m_pText->GetFont(),
        m_pText->GetTextStyle(), RECT{0, 0, std::max(1, textWidth), 9999});
    height = measured.cy;
  }
  height += textPad.top + textPad.bottom;
  // This also runs from the size handler, so an unchanged height is not set again and starts no
  // further layout.
  if (GetFixedHeight(true) != height) SetFixedHeight(height, true);
}

bool COutdatedMessageTipsItemUI::OnRowSize(void*) {
  Relayout();
  return false;
}

void COutdatedMessageTipsItemUI::ShowTipWindow(bool keyboard) {
  CYLWndContainer* container = CYLWndContainer::GetInstance();
  HWND window = m_pManager ? m_pManager->GetPaintWindow() : nullptr;
  if (!container || !window) return;
  // Both callers have checked m_pButton, which is used here without a test of its own.
  const RECT pos = m_pButton->GetPos();
  // The button's position is relative to the paint window, while the tip is placed on the screen,
  // hence the conversion.
  POINT corner = {pos.left, pos.top};
  ::ClientToScreen(window, &corner);
  container->ShowOutdatedMessagesTipsWnd(window, corner, keyboard ? TRUE : FALSE, m_pManager);
  // Stopped while the pointer or the keyboard asks for the tip; leaving the button with the mouse
  // starts it again.
  container->StopOutdatedTipsTimer();
}

bool COutdatedMessageTipsItemUI::OnButtonNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  // Only the button's own notifications count.
  if (!msg || !m_pButton || msg->pSender != m_pButton) return false;
  if (msg->sType == DUI_MSGTYPE_MOUSEENTER) {
    if (!m_pManager) return false;
    ShowTipWindow(false);
    return true;
  }
  if (msg->sType == DUI_MSGTYPE_MOUSELEAVE) {
    CYLWndContainer* container = CYLWndContainer::GetInstance();
    if (!container) return true;
    // Leaving before the tip appeared means it should not appear at all.
    if (COutdatedMessagesTipsWnd* tip = container->GetOutdatedMessagesTipsWnd())
      tip->StopShowTimer();
    // Restarted even when there is no tip window yet.
    container->RestartOutdatedTipsTimer();
    return true;
  }
  return false;
}

bool COutdatedMessageTipsItemUI::OnButtonEvent(void* param) {
  auto* event = static_cast<DuiLib::TEventUI*>(param);
  // Enter and Space open the tip without a mouse. The tests for manager and button are the ones
  // ShowTipWindow relies on.
  if (event && event->Type == DuiLib::UIEVENT_KEYDOWN &&
      (event->chKey == VK_RETURN || event->chKey == VK_SPACE) && m_pManager && m_pButton)
    ShowTipWindow(true);
  return true;
}
