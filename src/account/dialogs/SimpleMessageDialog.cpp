#include "account/dialogs/SimpleMessageDialog.h"

#include "account/ResourceIds.h"
#include "controls/DialogParts.h"
#include "duilib/UIlib.h"
#include "skarn/LoadResString.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"
#include "module/ClientHeight.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kSingleLineTitleHeight = 40;
// The client height that holds a description of up to kPlainDescriptionHeight; a taller
// description makes the window taller by the difference.
constexpr int kBaseClientHeight = 180;
constexpr int kPlainDescriptionHeight = 40;
constexpr int kMinIconTop = 16;
constexpr int kFontDescriptionAlone = 15;
constexpr int kFontDescriptionUnderTitle = 2;

// The button images stretch between corners of 14 by 5 pixels.
std::u16string ButtonImage(const WCHAR* name) {
  return u"res='" + std::u16string(name) + u"' restype='TKIMGRES' corner='14,5,14,5'";
}

// Pixels to design units, rounded up so a measured text is never cut.
int LogicalCeil(const DuiLib::CPaintManagerUI& pm, int pixels) {
  int logical = pm.ToLogic(pixels);
  return pm.ToPixel(logical) < pixels ? logical + 1 : logical;
}

}  // namespace

CSimpleMessageDialog::CSimpleMessageDialog(CSimpleDlgNotify* sink) : m_sink(sink) {}

CSimpleMessageDialog::~CSimpleMessageDialog() = default;

LPCTSTR CSimpleMessageDialog::GetWindowClassName() const { return u"kSimpleMessageDialogClass"; }

UINT CSimpleMessageDialog::GetClassStyle() const { return CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS; }

UINT CSimpleMessageDialog::GetSkinRes() { return account_res::kLayoutSimpleMessageDialog; }

LRESULT CSimpleMessageDialog::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (HandleSinkDialogMessage(
          m_hWnd, m_alive, uMsg, wParam, lParam, result,
          [this](DuiLib::CControlUI* control) { OpenLink(control); },
          [this] { return Report(m_closeCode, 0); }))
    return result;
  switch (uMsg) {
    case WM_KUI_BUTTONCLICKED:
      OnButtonClicked(reinterpret_cast<DuiLib::CControlUI*>(wParam));  // may delete this
      return 0;
    case WM_SHOWWINDOW:
      if (wParam) UpdateLayout();
      break;
    case WM_SIZE: OnSize(); break;
    case WM_DESTROY:
      Skarn::RemoveMagicWindowProperty(m_hWnd);
      m_pIcon = m_pTopDistance = nullptr;
      m_pTitle = m_pDesc = nullptr;
      m_pOk = m_pCancel = m_pLeft = nullptr;
      m_pCheckBox = nullptr;
      m_linkAddress.Empty();
      break;
    default: break;
  }
  return CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
}

void CSimpleMessageDialog::OnNotify(DuiLib::TNotifyUI& msg) {
  if (msg.sType == DUI_MSGTYPE_WINDOWINIT) UpdateLayout();
}

void CSimpleMessageDialog::OnDefalutOK() {}

void CSimpleMessageDialog::OnDefaultCancel() { PostDialogClose(m_hWnd, 0); }

void CSimpleMessageDialog::InitWindow() {
  InitDialogWindow(m_hWnd);
  BindControls();
  if (m_pLeft) m_pLeft->SetVisible(false);
  if (m_pCheckBox) m_pCheckBox->SetVisible(false);
}

void CSimpleMessageDialog::BindControls() {
  const CNamedControlBinder bind(m_pm);
  bind(m_pIcon, u"ctrl_icon", u"Control");
  bind(m_pTopDistance, u"ctrl_top_distance", u"Control");
  bind(m_pTitle, u"lb_msg_title", u"Label");
  bind(m_pDesc, u"lb_msg_desc", u"Label");
  bind(m_pOk, u"btn_ok", u"Button");
  bind(m_pCancel, u"btn_cancel", u"Button");
  bind(m_pLeft, u"btn_left", u"Button");
  bind(m_pCheckBox, u"checkbox_left", u"Option");
}

void CSimpleMessageDialog::SetCaption(const Vrel::CStringW& text) {
  if (!text.IsEmpty() && m_hWnd) ::SetWindowTextW(m_hWnd, text);
}

void CSimpleMessageDialog::SetTitle(const Vrel::CStringW& text) {
  if (!m_pTitle) return;
  m_pTitle->SetText(text);
  m_pTitle->SetVisible(!text.IsEmpty());
  m_pTitle->SetTabStop(!text.IsEmpty());
}

void CSimpleMessageDialog::SetDescription(const Vrel::CStringW& text) {
  if (!m_pDesc) return;
  m_pDesc->SetText(text);
  m_pDesc->SetVisible(!text.IsEmpty());
  m_pDesc->SetTabStop(!text.IsEmpty());
}

void CSimpleMessageDialog::SetDescriptionHtml(bool markup, const Vrel::CStringW& linkAddress) {
  if (!markup) m_linkAddress.Empty();
  if (!m_pDesc) return;
  m_pDesc->SetShowHtml(markup);
  if (DuiLib::CAccProxyObject* acc = m_pDesc->GetAccProxyObject()) {
    acc->SetSuffixName(markup ? Skarn::LoadResStringEx(account_res::kStringDescriptionLinkSuffix)
                              : u"");
  }
  if (markup && !linkAddress.IsEmpty()) m_linkAddress = linkAddress;
}

void CSimpleMessageDialog::SetDescriptionEndEllipsis(bool on) {
  if (m_pDesc) m_pDesc->SetAttribute(u"endellipsis", on ? u"true" : u"false");
}

void CSimpleMessageDialog::SetButtonTexts(const Vrel::CStringW& okText,
                                          const Vrel::CStringW& cancelText) {
  SetDialogButtonText(m_pOk, okText);
  SetDialogButtonText(m_pCancel, cancelText);
}

void CSimpleMessageDialog::SetOkStyle(int style) {
  m_okStyle = style;
  if (style != 1 || !m_pOk) return;
  m_pOk->SetNormalImage(ButtonImage(account_res::kImageRedButton).c_str());
  m_pOk->SetHotImage(ButtonImage(account_res::kImageRedButtonHover).c_str());
  m_pOk->SetPushedImage(ButtonImage(account_res::kImageRedButtonPressed).c_str());
}

void CSimpleMessageDialog::SetIconImage(const Vrel::CStringW& image) {
  if (m_pIcon) m_pIcon->SetBkImage(image);
}

void CSimpleMessageDialog::SetCheckBoxText(const Vrel::CStringW& text) {
  if (!m_pCheckBox || !m_pLeft) return;
  m_pCheckBox->SetText(text);
  m_pCheckBox->SetVisible(!text.IsEmpty());
  if (!text.IsEmpty()) m_pLeft->SetVisible(false);
}

void CSimpleMessageDialog::SetLeftButton(const Vrel::CStringW& markupText,
                                         const Vrel::CStringW& plainText, bool markup,
                                         DLG_CMD_CODE code, bool closes) {
  if (!m_pLeft || !m_pOk || !m_pCancel) return;
  m_pLeft->SetShowHtml(markup);
  m_pLeft->SetText(markup ? markupText : plainText);
  if (markup) {
    if (DuiLib::CAccProxyObject* acc = m_pLeft->GetAccProxyObject()) acc->SetDisplayName(plainText);
  }
  m_pLeft->SetVisible(!plainText.IsEmpty());
  m_leftCode = code;
  m_leftCloses = closes;
  RECT pad = m_pLeft->GetTextPadding(true);
  SIZE text = m_pLeft->CalculateControlSize({0, 0});
  m_pLeft->SetFixedWidth(text.cx + pad.left + pad.right, true);
}

void CSimpleMessageDialog::UpdateLayout() {
  if (m_pIcon) m_pIcon->SetVisible(!DuiLib::CDuiString(m_pIcon->GetBkImage()).IsEmpty());
  // The steps below read the controls' widths, which only a current layout gives.
  if (m_hWnd && ::IsWindow(m_hWnd)) m_pm.UpdateLayout();
  UpdateTitleToolTip();
  if (!m_pTopDistance || !m_pTitle || !m_pDesc) return;
  UpdateAccessibleTitle();

  if (!m_titleMultiLine) {
    m_pTitle->SetAttribute(u"align", u"left,singleline");
    m_pTitle->SetFixedHeight(kSingleLineTitleHeight);
  } else {
    m_pTitle->SetAttribute(u"align", u"left,multiline");
    int width = m_pTitle->GetWidth();
    if (width > 0) m_pTitle->SetFixedHeight(GetControlFitHeight(m_pTitle, width) + 1);
  }
  const bool noTitle = m_pTitle->GetText().IsEmpty();
  // One text alone sits lower.
  m_pTopDistance->SetVisible(noTitle || m_pDesc->GetText().IsEmpty());
  m_pDesc->SetFont(noTitle ? kFontDescriptionAlone : kFontDescriptionUnderTitle);
  FitDescriptionHeight();
  FitWindowWidth();
}

void CSimpleMessageDialog::UpdateTitleToolTip() {
  if (!m_pTitle || m_pTitle->GetWidth() <= 0 || !m_pm.GetPaintWindow()) return;
  DuiLib::CDuiString text = m_pTitle->GetText();
  SIZE size = DuiLib::CRenderEngine::GetTextSize(m_pm.GetPaintDC(), &m_pm, text,
                                                 m_pTitle->GetFont(), DT_SINGLELINE | DT_LEFT);
  RECT pad = m_pTitle->GetTextPadding(true);
  bool cut = size.cx > m_pTitle->GetWidth() - pad.left - pad.right;
  m_pTitle->SetToolTip(cut ? text.GetData() : u"");
}

void CSimpleMessageDialog::UpdateAccessibleTitle() {
  SetDialogAccTitle(*this, *m_pTitle, *m_pDesc, DialogAccTitleRule::kCommaAfterAllButDescription);
}

void CSimpleMessageDialog::FitDescriptionHeight() {
  const int width = m_pDesc->GetWidth();
  if (width <= 0 || !m_hWnd || !::IsWindow(m_hWnd)) return;
  m_pDesc->SetFixedHeight(0);
  SIZE available = {width, m_pm.ToPixel(9999)};
  const int estimated = LogicalCeil(m_pm, m_pDesc->EstimateSize(available).cy);
  m_pDesc->SetFixedHeight(estimated + 1);

  const int clientHeight = estimated > kPlainDescriptionHeight
                               ? kBaseClientHeight + (estimated - kPlainDescriptionHeight)
                               : kBaseClientHeight;
  SetClientHeight(m_hWnd, m_pm.ToPixel(clientHeight), true);
}

void CSimpleMessageDialog::OnSize() {
  if (!m_pIcon || !m_pTopDistance || !m_pIcon->IsVisible() || !m_pTopDistance->IsVisible()) return;
  int spacer = m_pTopDistance->GetFixedHeight();
  if (spacer <= 0) spacer = m_pm.ToLogic(m_pTopDistance->GetHeight());
  RECT padding = m_pIcon->GetPadding();
  padding.top = std::max(spacer, kMinIconTop);
  m_pIcon->SetPadding(padding);
}

void CSimpleMessageDialog::OnButtonClicked(DuiLib::CControlUI* button) {
  if (!button) return;
  if (button == m_pOk) {
    int checked = m_pCheckBox && m_pCheckBox->IsSelected() ? 1 : 0;
    if (Report(m_okCode, checked)) PostDialogClose(m_hWnd, 1);
  } else if (button == m_pCancel) {
    if (Report(m_cancelCode, 0)) PostDialogClose(m_hWnd, 0);
  } else if (button == m_pLeft) {
    if (Report(m_leftCode, 0) && m_leftCloses) PostDialogClose(m_hWnd, 0);
  }
}

bool CSimpleMessageDialog::Report(DLG_CMD_CODE code, int checked) {
  if (!m_sink || code == -1) return true;
  return m_alive.Report([sink = m_sink, code, data = m_callerData, text = m_callerString, checked] {
    sink->OnDlgCommand(code, data, text, checked);
  });
}

void CSimpleMessageDialog::OpenLink(DuiLib::CControlUI* control) {
  OpenDescriptionLink(m_hWnd, control, m_pDesc, m_linkAddress);
}
