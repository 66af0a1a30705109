/*
 * Draws a divider row for a message list, with a text label over its line. The constructor builds
 * the children, DoInit binds and fills the label, and FitLabel sizes it to its text. A later size
 * change of the label comes back through OnLabelSize to FitLabel. Without a label the row still
 * keeps its height and paints its line.
 */
#include "chat/messages/NewMessageHintItem.h"

#include "chat/ResourceIds.h"
#include "controls/DebugLine.h"
#include "duilib/DialogBuilder.h"
#include "duilib/HighContrast.h"
#include "duilib/LabelUI.h"
#include "duilib/PaintManagerUI.h"
#include "duilib/RenderEngine.h"
#include "module/ResourceText.h"

namespace {

constexpr int kNewMessageHintHeight = 40;
constexpr RECT kNewMessageHintPadding = {15, 5, 15, 0};
constexpr DWORD kNewMessageHintLabelBk = 0xFFFFFFFF;
constexpr DWORD kNewMessageHintLineColor = 0xFFF6BFBF;
constexpr int kNewMessageHintContrastLine = 5;
constexpr const WCHAR* kNewMessageHintMarkup = u"<f 4>%s</f>";

}  // namespace

CNewMessageHintItem::CNewMessageHintItem(DuiLib::CPaintManagerUI* pManager,
                                         DuiLib::IDialogBuilderCallback* callback)
    : m_pPaintManager(pManager) {
  DuiLib::CDialogBuilder builder;
  if (!builder.Create(DuiLib::STRINGorID(chat_res::kLayoutNewMessageHintItem), u"XML", callback,
                      pManager, this))
    WriteDebugLine(u"CNewMessageHintItem", u"the hint's layout is missing; it shows its line");
}

CNewMessageHintItem::~CNewMessageHintItem() = default;

void CNewMessageHintItem::DoInit() {
  CMessageItemBase::DoInit();
  // A second DoInit finds the label bound and does not add the size delegate again.
  if (!m_pLabel) {
    DuiLib::CControlUI* label = FindSubControl(u"lb_new_message");
    m_pLabel = label ? static_cast<DuiLib::CLabelUI*>(label->GetInterface(u"Label")) : nullptr;
    if (m_pLabel) {
      m_pLabel->SetBkColor(kNewMessageHintLabelBk);
      m_pLabel->OnSize += DuiLib::MakeDelegate(this, &CNewMessageHintItem::OnLabelSize);
      const Vrel::CStringW hint = module_res::Text(chat_res::kStringNewMessagesHint);
      DuiLib::CDuiString text;
      text.Format(kNewMessageHintMarkup, hint.GetString());
      m_pLabel->SetText(text);
    }
  }
  SetFixedHeight(kNewMessageHintHeight);
  SetPadding(kNewMessageHintPadding);
  // Comes after SetFixedHeight, since the fit measures the text against the row's fixed height.
  FitLabel();
}

void CNewMessageHintItem::DoPaint(HDC hDC, const RECT& rcPaint) {
  CMessageItemBase::DoPaint(hDC, rcPaint);
}

void CNewMessageHintItem::PaintStatusImage(HDC hDC) {
  CMessageItemBase::PaintStatusImage(hDC);
  const RECT& rc = GetPos();
  // A row from 100 to 140 gets its line from 120 to 121.
  const LONG middle = rc.top + (rc.bottom - rc.top) / 2;
  const DWORD color = HighContrastIsUsing()
                          ? DuiLib::HighContrastGetColor(kNewMessageHintContrastLine)
                          : kNewMessageHintLineColor;
  DuiLib::CRenderEngine::DrawColor(hDC, RECT{rc.left, middle, rc.right, middle + 1}, color);
}

DuiLib::CDuiString CNewMessageHintItem::GetAccText() const {
  return DuiLib::CDuiString(module_res::Text(chat_res::kStringNewMessagesHintAccName).GetString());
}

bool CNewMessageHintItem::OnLabelSize(void*) {
  FitLabel();
  return true;
}

void CNewMessageHintItem::FitLabel() {
  // Nothing is measured while the label has no manager; the next size event or DoInit tries again.
  if (!m_pLabel || !m_pPaintManager || !m_pLabel->GetManager()) return;
  const SIZE measured =
      m_pLabel->CalculateControlSize({ToPixel(GetMaxWidth()), ToPixel(GetFixedHeight())});
  // The measure is the text's alone; the label draws it inside its text padding.
  const RECT textPadding = m_pLabel->GetTextPadding();
  // The measure is in pixels and the padding is logical, so the measure is converted first. At
  // 150% scaling 90 pixels become 60, and a padding of 8 on each side makes 76.
  const int width = ToLogic(measured.cx) + textPadding.left + textPadding.right;
  const int height = ToLogic(measured.cy) + textPadding.top + textPadding.bottom;
  // Setting the same size again lays nothing out, so the label's own size change ends here.
  if (m_pLabel->GetFixedWidth() != width) m_pLabel->SetFixedWidth(width);
  if (m_pLabel->GetFixedHeight() != height) m_pLabel->SetFixedHeight(height);
  // Centred on the divider line.
  const int top = height < kNewMessageHintHeight ? (kNewMessageHintHeight - height) / 2 : 0;
  // A label height of 24 gives a top of (40 - 24) / 2 = 8; from 40 up it is 0, never negative. The
  // other three sides keep their current values.
  const RECT padding = m_pLabel->GetPadding();
  if (padding.top != top) m_pLabel->SetPadding({padding.left, top, padding.right, padding.bottom});
}
