#include "account/dialogs/ForceUpdateWnd.h"

#include "account/ResourceIds.h"
#include "controls/DialogParts.h"
#include "duilib/UIlib.h"
#include "host/IYLPTAppAPI.h"
#include "module/MethodInvokeManager.h"
#include "module/ShellLaunch.h"
#include "module/YLPTUI.h"
#include "skarn/LoadResString.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

#include <string>
#include <vector>

namespace {

constexpr int kFuWebPage = 5;
constexpr size_t kFuStep = 3;
// A description at least twice this long is measured first cut at about this length.
constexpr size_t kFuProbe = 512;

Vrel::CStringW FuText(UINT id) { return Skarn::LoadResStringEx(id); }

bool FuIsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }

}  // namespace

CForceUpdateWnd::CForceUpdateWnd() = default;

CForceUpdateWnd::~CForceUpdateWnd() = default;

LPCTSTR CForceUpdateWnd::GetWindowClassName() const { return u"TKForceUpdateWnd"; }

UINT CForceUpdateWnd::GetSkinRes() { return account_res::kLayoutForceUpdateWnd; }

void CForceUpdateWnd::InitWindow() {
  ::SetPropW(m_hWnd, u"KAVOIMWND", reinterpret_cast<HANDLE>(1));
  Skarn::SetMagicWindowProperty(m_hWnd);
  const CNamedControlBinder bind(m_pm);
  bind(m_pContent, u"vl_content", u"Control");
  bind(m_pTitle, u"lb_msg_title", u"Label");
  bind(m_pDesc, u"lb_msg_desc", u"Label");
  bind(m_pLink, u"btn_link", u"Button");
  bind(m_pButtons, u"hor_btns", u"Control");
  bind(m_pOk, u"btn_ok", u"Button");
  bind(m_pCancel, u"btn_cancel", u"Button");
}

void CForceUpdateWnd::SetForceUpdateInfo(const ForceUpdateInfo& info) {
  if (m_hWnd) ::SetWindowTextW(m_hWnd, FuText(account_res::kStringLogoName));
  IYLPTAppAPI* app = GetYLPTUIAppAPI();
  if (!app || !m_pTitle || !m_pLink || !m_pDesc || !m_pOk) return;
  m_info = info;
  // The record's texts are the app module's: markup shows them as typed.
  m_pTitle->SetText(info.title.IsEmpty() ? FuText(account_res::kStringForceUpdateTitle)
                                         : info.title);
  m_pLink->SetVisible(false);
  Vrel::CStringW version = info.version;
  if (version.IsEmpty()) version = app->GetLatestVersion();
  Vrel::CStringW desc;
  const bool markup = !info.linkAddress.IsEmpty();
  auto versionText = [&version](UINT second) {
    Vrel::CStringW text;
    text.Format(FuText(account_res::kStringForceUpdateVersion), version);
    return text + u"\n" + FuText(second);
  };
  if (app->IsWebUpdateOnly()) {
    desc = version.IsEmpty() ? FuText(account_res::kStringForceUpdateWebNoVersion)
                             : versionText(account_res::kStringUpdateFromWeb);
    m_pOk->SetText(FuText(account_res::kStringForceUpdateWebButton));
    m_pOk->SetVisible(!info.webAddress.IsEmpty());
  } else {
    desc = version.IsEmpty() ? FuText(account_res::kStringForceUpdateNoVersion)
                             : versionText(account_res::kStringUpdateToContinue);
    m_pOk->SetText(FuText(account_res::kStringUpdate));
    m_pOk->SetVisible(true);
    if (!info.extraDescription.IsEmpty()) {
      if (!markup) {
        desc = info.extraDescription;
      } else {
        desc = Vrel::CStringW(u"{f 2}") +
               Vrel::CStringW(DuiLib::CRenderEngine::EscapeHtmlText(info.extraDescription)) +
               u"{a} " + FuText(account_res::kStringForceUpdateLearnMore) + u"{/a}{/f}";
        if (DuiLib::CAccProxyObject* acc = m_pDesc->GetAccProxyObject())
          acc->SetSuffixName(FuText(account_res::kStringDescriptionLinkSuffix));
      }
    }
  }
  m_pDesc->SetShowHtml(markup);
  m_pDesc->SetText(desc);
  m_pDesc->SetUserData(desc);
  UpdateAccessibleTitle();
}

void CForceUpdateWnd::UpdateAccessibleTitle() {
  SetDialogAccTitle(*this, *m_pTitle, *m_pDesc, DialogAccTitleRule::kCommaBetween);
}

std::u16string CForceUpdateWnd::CutText(const std::u16string& text, size_t length, bool markup) {
  if (length > text.size()) length = text.size();
  if (length > 0 && FuIsHighSurrogate(text[length - 1])) --length;
  std::vector<std::u16string> open;
  if (markup) {
    // Walk the tags before the cut: a tag the cut would split ends the prefix before it.
    size_t i = 0;
    size_t end = length;
    while (i < length) {
      if (text[i] != u'{') {
        ++i;
        continue;
      }
      const size_t close = text.find(u'}', i);
      if (close == std::u16string::npos || close >= length) {
        end = i;
        break;
      }
      std::u16string tag = text.substr(i + 1, close - i - 1);
      if (!tag.empty() && tag[0] == u'/') {
        if (!open.empty()) open.pop_back();
      } else if (!tag.empty() && tag != u"n" && tag != u"br") {
        open.push_back(tag.substr(0, tag.find(u' ')));
      }
      i = close + 1;
    }
    length = end;
  }
  std::u16string cut = text.substr(0, length) + u"...";
  for (auto it = open.rbegin(); it != open.rend(); ++it) cut += u"{/" + *it + u"}";
  return cut;
}

int CForceUpdateWnd::MeasureDescription(const std::u16string& text, int width) {
  const RECT pad = m_pDesc->GetTextPadding(true);
  RECT rc = {0, 0, width - pad.left - pad.right, 0};
  const UINT style = DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX;
  if (m_pDesc->IsShowHtml()) {
    DuiLib::CRenderEngine::DrawHtmlText(m_pm.GetPaintDC(), &m_pm, rc, text.c_str(), 0, nullptr,
                                        nullptr, nullptr, m_pDesc->GetFont(), style);
  } else {
    DuiLib::CRenderEngine::DrawText(m_pm.GetPaintDC(), &m_pm, rc, text.c_str(), 0,
                                    m_pDesc->GetFont(), style);
  }
  return (rc.bottom - rc.top) + pad.top + pad.bottom;
}

void CForceUpdateWnd::UpdateLayout() {
  if (!m_pContent || !m_pTitle || !m_pDesc || !m_pButtons || !m_pLink) return;
  if (!m_hWnd || !::IsWindow(m_hWnd)) return;
  m_pm.UpdateLayout();
  if (const int width = m_pTitle->GetWidth(); width > 0)
    m_pTitle->SetFixedHeight(GetControlFitHeight(m_pTitle, width));
  const int width = m_pContent->GetWidth();
  if (width <= 0) return;
  const std::u16string full(m_pDesc->GetUserData().View());
  m_pDesc->SetText(full.c_str());
  const bool markup = m_pDesc->IsShowHtml();

  auto outer = [this](DuiLib::CControlUI* control) {
    if (!control->IsVisible()) return 0;
    const RECT pad = control->GetPadding();
    return m_pm.ToPixel(pad.top + pad.bottom) + control->GetHeight();
  };
  const RECT columnPad = m_pContent->GetPadding();
  const int available =
      m_pm.ToPixel(m_pContent->GetFixedHeight() - columnPad.top - columnPad.bottom) -
      outer(m_pTitle) - outer(m_pLink) - outer(m_pButtons);
  const size_t steps = full.size() >= 4 ? (full.size() - 3) / kFuStep : 0;
  auto fits = [&](size_t k) {
    return MeasureDescription(CutText(full, full.size() - kFuStep * k, markup), width) <= available;
  };
  // Heights only grow with the text. A long description is measured cut at about kFuProbe
  // units first: when that does not fit, neither do the whole text and the longer cuts, and
  // the search below starts under it, so its time goes with the shown length rather than
  // the description's.
  size_t lo = 0;
  size_t measured = full.size();
  int height = 0;
  if (full.size() >= 2 * kFuProbe) {
    const size_t k = (full.size() - kFuProbe) / kFuStep;
    const std::u16string piece = CutText(full, full.size() - kFuStep * k, markup);
    height = MeasureDescription(piece, width);
    if (height > available) {
      lo = k + 1;
      measured = piece.size();
    }
  }
  if (lo == 0) height = MeasureDescription(full, width);
  std::u16string shown = full;
  if (height > available && full.size() >= 4) {
    m_pDesc->SetToolTip(full.c_str());
    // Cuts are the full length less 3k units; fitting falls as k grows, so the largest
    // fitting cut is found by halving the range of k instead of measuring every step. The
    // range starts below twice the length the measured text's height says could fit, so a
    // long text is measured in pieces of about the shown length.
    const size_t guess = static_cast<size_t>(static_cast<long long>(measured) *
                                             (available > 0 ? available : 0) * 2 / height);
    size_t hi = steps;
    if (guess + kFuStep < full.size()) {
      const size_t k = (full.size() - guess) / kFuStep;
      if (k <= steps && k >= lo) {
        if (!fits(k)) lo = k + 1;
        else hi = k;  // the guess was short: the longest cut lies above it
      }
    }
    size_t best = steps;
    while (lo <= hi) {
      const size_t k = lo + (hi - lo) / 2;
      if (fits(k)) {
        best = k;
        if (k == 0) break;
        hi = k - 1;
      } else {
        lo = k + 1;
      }
    }
    shown = CutText(full, full.size() - kFuStep * best, markup);
    height = MeasureDescription(shown, width);
  } else {
    m_pDesc->SetToolTip(u"");
  }
  m_pDesc->SetText(shown.c_str());
  m_pDesc->SetFixedWidth(m_pm.ToLogic(width));
  m_pDesc->SetFixedHeight(m_pm.ToLogic(height));

  SIZE linkSize = m_pLink->CalculateControlSize({0, 0});
  const RECT linkPad = m_pLink->GetTextPadding(true);
  const int linkNeed = linkSize.cx + linkPad.left + linkPad.right;
  m_pLink->SetFixedWidth(linkNeed < width ? linkNeed : width, true);
  m_pLink->SetToolTip(linkNeed > width ? m_pLink->GetText().GetData() : u"");
}

LRESULT CForceUpdateWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
    case WM_KUI_BUTTONCLICKED:
      OnButtonClicked(reinterpret_cast<DuiLib::CControlUI*>(wParam));
      return 0;
    case UIMSG_LINKCLICK:
      CMethodInvokeManager::GetInstance()->PostInvoke(new CAliveTask(
          m_pAlive,
          [this, control = reinterpret_cast<DuiLib::CControlUI*>(wParam)] { OpenLink(control); }));
      return 0;
    case WM_SIZE: {
      LRESULT result = CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
      UpdateLayout();
      return result;
    }
    case WM_SHOWWINDOW:
      if (wParam) UpdateLayout();
      break;
    case WM_DESTROY:
      Skarn::RemoveMagicWindowProperty(m_hWnd);
      m_pContent = m_pButtons = nullptr;
      m_pTitle = m_pDesc = nullptr;
      m_pLink = m_pOk = m_pCancel = nullptr;
      break;
    default: break;
  }
  return CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
}

void CForceUpdateWnd::OnNotify(DuiLib::TNotifyUI& msg) {
  if (msg.sType == DUI_MSGTYPE_WINDOWINIT) UpdateLayout();
}

// The requirement stays: Enter takes nothing.
void CForceUpdateWnd::OnDefalutOK() {}

void CForceUpdateWnd::OnDefaultCancel() { ::ShowWindow(m_hWnd, SW_HIDE); }

void CForceUpdateWnd::OnButtonClicked(DuiLib::CControlUI* button) {
  if (!button) return;
  if (button == m_pOk) {
    ::ShowWindow(m_hWnd, SW_HIDE);
    ::UpdateWindow(m_hWnd);
    IYLPTAppAPI* app = GetYLPTUIAppAPI();
    if (!app) return;
    if (app->IsWebUpdateOnly()) {
      app->OpenWebPage(kFuWebPage, m_info.webAddress);
      return;
    }
    // The copy is passed on: the check may show the update window, which does not touch it.
    const ForceUpdateInfo info = m_info;
    if (CYLPTUI* ui = GetYLPTUI()) ui->CheckForUpdateAgain();
    app->RequestRequiredUpdate(info);
  } else if (button == m_pCancel) {
    ::ShowWindow(m_hWnd, SW_HIDE);
  }
}

void CForceUpdateWnd::OpenLink(DuiLib::CControlUI* control) {
  if (!control || control != m_pDesc || m_info.linkAddress.IsEmpty()) return;
  const Vrel::CStringW address = m_info.linkAddress;
  OpenWithShell(kShellOpenWebLink, m_hWnd, u"open", address, nullptr, nullptr, SW_SHOWNORMAL);
}
