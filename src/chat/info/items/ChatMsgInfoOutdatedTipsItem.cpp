// The chat info panel's outdated-content tip: its sentence from the retention period, its
// fit beside the information button, and the tip window the button opens.

#include "chat/info/items/ChatMsgInfoOutdatedTipsItem.h"

#include <algorithm>

#include "chat/ResourceIds.h"
#include "chat/info/items/ChatMsgInfoRowText.h"
#include "chat/items/OutdatedMessageTipsItemUI.h"
#include "controls/DebugLine.h"
#include "duilib/ButtonUI.h"
#include "duilib/DialogBuilder.h"
#include "duilib/LabelUI.h"
#include "duilib/PaintManagerUI.h"
#include "host/IKavoMessenger.h"
#include "module/ModuleAccessors.h"
#include "module/YLWndContainer.h"

namespace {

// The room the sentence leaves beside the button: the row's margins and the gap between.
constexpr int kInfoTipReservedWidth = 88;
// Height limit for measuring, so large that the width alone decides how the sentence wraps.
constexpr int kInfoTipMeasureHeight = 9999;

// The message list's tip words the same sentences; its variant for the row's kind.
int InfoTipVariantOf(int kind) {
  switch (kind) {
    case CChatMsgInfoItemBase::kKindOutdatedImages:
      return COutdatedMessageTipsItemUI::kVariantPictures;
    case CChatMsgInfoItemBase::kKindOutdatedWhiteboards:
      return COutdatedMessageTipsItemUI::kVariantWhiteboards;
    case CChatMsgInfoItemBase::kKindOutdatedFiles: return COutdatedMessageTipsItemUI::kVariantFiles;
    default: return COutdatedMessageTipsItemUI::kVariantNone;
  }
}

}  // namespace

CChatMsgInfoOutdatedTipsItem::CChatMsgInfoOutdatedTipsItem(
    DuiLib::CPaintManagerUI* manager, DuiLib::IDialogBuilderCallback* callback) {
  // The row itself is passed as the parent, so the layout's controls become its children; DoInit
  // looks them up later. When the layout can't be built the row still exists, only without a label
  // or button, and the null tests in the other methods carry that case.
  DuiLib::CDialogBuilder builder;
  if (!builder.Create(DuiLib::STRINGorID(chat_res::kLayoutOutdatedTipRow), u"XML", callback,
                      manager, this))
    WriteDebugLine(u"CChatMsgInfoOutdatedTipsItem", u"the tip row's layout is missing");
}

// The delegates hold a raw pointer to this row, so they come off with the same object and method
// pair they were added with. The button is a child and goes with the base class, after this body,
// so it can still be reached here.
CChatMsgInfoOutdatedTipsItem::~CChatMsgInfoOutdatedTipsItem() {
  if (m_pButton)
    m_pButton->OnNotify -=
        DuiLib::MakeDelegate(this, &CChatMsgInfoOutdatedTipsItem::OnInfoButtonNotify);
  OnSize -= DuiLib::MakeDelegate(this, &CChatMsgInfoOutdatedTipsItem::OnRowSize);
}

void CChatMsgInfoOutdatedTipsItem::DoInit() {
  CChatMsgInfoItemBase::DoInit();
  // Either pointer being set means an earlier call did the lookup; going on would add the
  // delegates again and run each handler twice.
  if (m_pLabel || m_pButton) return;
  DuiLib::CControlUI* label = FindSubControl(u"lb_outdated_info");
  DuiLib::CControlUI* button = FindSubControl(u"btn_outdated_info");
  // GetInterface is asked for the class by name, so a control of another type under this name
  // gives null instead of a wrong cast.
  m_pLabel = label ? static_cast<DuiLib::CLabelUI*>(label->GetInterface(u"Label")) : nullptr;
  m_pButton = button ? static_cast<DuiLib::CButtonUI*>(button->GetInterface(u"Button")) : nullptr;
  if (m_pLabel) m_pLabel->SetShowHtml(false);
  if (m_pButton)
    m_pButton->OnNotify +=
        DuiLib::MakeDelegate(this, &CChatMsgInfoOutdatedTipsItem::OnInfoButtonNotify);
  OnSize += DuiLib::MakeDelegate(this, &CChatMsgInfoOutdatedTipsItem::OnRowSize);
}

DuiLib::CDuiString CChatMsgInfoOutdatedTipsItem::GetAccText() const {
  m_accText = m_pLabel ? m_pLabel->GetText() : DuiLib::CDuiString();
  m_accText += u"\r\n";
  return m_accText;
}

void CChatMsgInfoOutdatedTipsItem::UpdateText() {
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!messenger) return;
  LONGLONG years = 0, months = 0, days = 0;
  Vrel::CStringW sentence;
  // The sentence stays empty when no retention is reported or the unit is 0, and the label is then
  // cleared. Only the missing messenger above leaves the label alone.
  if (messenger->GetMessageRetention(years, months, days)) {
    const auto [unit, count] = COutdatedMessageTipsItemUI::RetentionUnitOf(years, months, days);
    if (unit != 0) sentence = FormatPeriodText(unit, count);
  }
  if (m_pLabel) m_pLabel->SetText(sentence.GetString());
  // Must follow SetText, because the fit measures the text the label holds now. In a row not yet
  // placed it returns at once, and OnRowSize repeats it when the row gets its size.
  FitLayout();
}

Vrel::CStringW CChatMsgInfoOutdatedTipsItem::FormatPeriodText(int unit, int64_t count) const {
  return COutdatedMessageTipsItemUI::FormatRetentionTextFor(InfoTipVariantOf(GetItemKind()), unit,
                                                            count);
}

void CChatMsgInfoOutdatedTipsItem::FitLayout() {
  if (!m_pManager || !m_pButton || !m_pLabel) return;
  const RECT rc = GetPos();
  if (rc.left == 0 && rc.top == 0 && rc.right == 0 && rc.bottom == 0) return;
  // The sentence's own width first; it wraps only when that leaves no room for the button.
  m_pLabel->SetAutoWidth(true);
  // A width pinned by an earlier wrapped fit is dropped first, so that a shorter sentence or a
  // wider row is estimated afresh.
  if (m_pLabel->GetFixedWidth() != 0) m_pLabel->SetFixedWidth(0);
  const RECT buttonPad = ToPixel(m_pButton->GetPadding());
  // All terms are device pixels. At 100% scale a row 400 wide with a button 16 wide and 4 of
  // padding on either side leaves 400 - 88 - 16 - 4 - 4 = 288. The floor of 1 keeps a very narrow
  // row from giving a zero or negative width.
  const int available =
      std::max(1, (rc.right - rc.left) - ToPixel(kInfoTipReservedWidth) -
                      m_pButton->GetFixedWidth(true) - buttonPad.left - buttonPad.right);
  int measureWidth = m_pLabel->EstimateSize(SIZE{0, 0}).cx;
  // With 288 available, a sentence of 200 keeps its automatic width and is measured at 200; one of
  // 500 is pinned to 288 and wraps.
  if (measureWidth > available) {
    m_pLabel->SetAutoWidth(false);
    m_pLabel->SetFixedWidth(available, true);
    measureWidth = available;
  }
  const SIZE measured =
      ChatInfoMeasureLabel(m_pManager, *m_pLabel, std::max(1, measureWidth), kInfoTipMeasureHeight);
  const RECT labelPad = ToPixel(m_pLabel->GetPadding());
  // The label's padding lies outside the measured text and is added back: 6 above, 6 below and 32
  // of text make a row of 44.
  ChatInfoSetPixelHeight(*this, labelPad.top + labelPad.bottom + measured.cy);
}

bool CChatMsgInfoOutdatedTipsItem::OnRowSize(void*) {
  FitLayout();
  return false;
}

// Entering the button opens the tip window and holds its timer; leaving starts the timer again
// instead of closing the window here.
bool CChatMsgInfoOutdatedTipsItem::OnInfoButtonNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (!msg || !m_pButton || msg->pSender != m_pButton) return false;
  if (msg->sType == DUI_MSGTYPE_MOUSEENTER) {
    if (!m_pManager) return false;
    CYLWndContainer* container = CYLWndContainer::GetInstance();
    if (!container) return true;
    const RECT pos = m_pButton->GetPos();
    // The window is placed from the button's top left corner, which is turned from client into
    // screen coordinates first.
    POINT corner = {pos.left, pos.top};
    ClientToScreenHdpi(corner);
    container->ShowOutdatedMessagesTipsWnd(m_pManager->GetPaintWindow(), corner, FALSE, m_pManager);
    // Stopped after the show, so that no countdown from an earlier leave is running while the
    // pointer rests on the button.
    container->StopOutdatedTipsTimer();
    return true;
  }
  if (msg->sType == DUI_MSGTYPE_MOUSELEAVE) {
    if (CYLWndContainer* container = CYLWndContainer::GetInstance())
      container->RestartOutdatedTipsTimer();
    return true;
  }
  return false;
}
