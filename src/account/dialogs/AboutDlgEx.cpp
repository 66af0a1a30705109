/*
 * Binds the about dialog's controls by name, fills them from string resources and then reacts to
 * window messages. InitWindow sets the control pointers, the link and copy handlers read them, and
 * WM_DESTROY clears them, so the handlers test a pointer before they rely on it. A link click
 * leads to OpenNotices, which turns the UI language into a page index and asks the app interface
 * for the address. Ctrl+C leads to CopyVersion only while the version box has the focus.
 */
#include "account/dialogs/AboutDlgEx.h"

#include <utility>

#include "account/ResourceIds.h"
#include "controls/DialogParts.h"
#include "duilib/AccProxyObject.h"
#include "duilib/RichEditUI.h"
#include "duilib/UIlib.h"
#include "host/IYLPTAppAPI.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "module/ShellLaunch.h"
#include "module/YLPTUI.h"
#include "skarn/Clipboard.h"
#include "skarn/WindowHelpers.h"
#include "vadorar/Version.h"
#include "win32/Win32.h"

namespace {

using module_res::Text;

// UI language id to the index of its notices page.
constexpr std::pair<LCID, int> kAbtNoticePages[] = {
    {0, 1},    {1033, 1}, {2052, 2}, {3076, 3},  {1041, 4},  {3082, 5},  {1036, 6},
    {1031, 7}, {2070, 8}, {1049, 9}, {1042, 10}, {1040, 11}, {1066, 12},
};

// Ctrl+C as WM_CHAR reports it.
constexpr WPARAM kAbtCtrlC = 3;

}  // namespace

CAboutDlgEx::CAboutDlgEx() = default;

CAboutDlgEx::~CAboutDlgEx() = default;

// Scans the table from the top and returns the first match: 1041 gives 4. Id 0 is listed and gives
// 1, the same page as 1033, while an unlisted id gives 0.
int CAboutDlgEx::NoticesIndexOfLanguage(LCID language) {
  for (const auto& [id, index] : kAbtNoticePages)
    if (id == language) return index;
  return 0;
}

LPCTSTR CAboutDlgEx::GetWindowClassName() const { return u"TKAboutWndCls"; }

UINT CAboutDlgEx::GetSkinRes() { return account_res::kLayoutAboutDlg; }

void CAboutDlgEx::InitWindow() {
  SetLayeredWindowWithAlpha(255);
  Skarn::SetMagicWindowProperty(m_hWnd);
  const CNamedControlBinder bind(m_pm);
  bind(m_pVersion, u"re_version", u"RichEdit");
  bind(m_pCopyright, u"lb_copyright", u"Label");
  bind(m_pRightsReserved, u"lb_rightreserved", u"Label");
  bind(m_pCopyrightGroup, u"ver_copyright", u"Control");
  bind(m_pOpenSourceLink, u"link_open_source", u"Label");
  bind(m_pOpenSource, u"ctrl_open_source", u"Control");
  using namespace account_res;
  const Vrel::CStringW copyright = Text(kStringAboutCopyright);
  const Vrel::CStringW reserved = Text(kStringAboutRightsReserved);
  if (m_pCopyright) m_pCopyright->SetText(copyright);
  if (m_pRightsReserved) m_pRightsReserved->SetText(reserved);
  // Both lines become one accessible name on the group, joined with nothing between them.
  if (m_pCopyrightGroup)
    if (DuiLib::CAccProxyObject* acc = m_pCopyrightGroup->GetAccProxyObject())
      acc->SetDisplayName(copyright + reserved);
  if (m_pOpenSourceLink) {
    // Our own text, but it goes into markup: escaped all the same.
    const Vrel::CStringW words(
        DuiLib::CRenderEngine::EscapeHtmlText(Text(kStringAboutOpenSource)).GetData());
    // The link markers are added after the escaping, so only the words pass through it.
    m_pOpenSourceLink->SetText(Vrel::CStringW(u"{a}") + words + u"{/a}");
    if (DuiLib::CAccProxyObject* acc = m_pOpenSourceLink->GetAccProxyObject())
      acc->SetSuffixName(Text(kStringAboutLinkSuffix));
  }
  // Without the app interface the control keeps whatever text the layout gave it.
  if (m_pVersion && GetPTAppAPI()) {
    m_pVersion->SetText(module_res::Formatted(kStringAboutVersion, Vrel::GetDisplayVersion()));
  }
}

LRESULT CAboutDlgEx::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
    case UIMSG_LINKCLICK:
      // The sender pointer is only compared, not dereferenced. The last test keeps a null sender
      // from matching once WM_DESTROY has cleared the link.
      if (m_hWnd && reinterpret_cast<DuiLib::CControlUI*>(wParam) == m_pOpenSourceLink &&
          m_pOpenSourceLink)
        OpenNotices();
      return 0;
    case WM_CHAR:
      // The pointer test must come before CopyVersion, which uses m_pVersion unchecked. If the
      // copy fails, the key goes on to the base class.
      if (wParam == kAbtCtrlC && m_pVersion && m_pm.GetFocus() == m_pVersion && CopyVersion())
        return 0;
      break;
    case WM_DESTROY:
      Skarn::RemoveMagicWindowProperty(m_hWnd);
      m_pVersion = nullptr;
      m_pCopyright = m_pRightsReserved = m_pOpenSourceLink = nullptr;
      m_pCopyrightGroup = m_pOpenSource = nullptr;
      break;
    default: break;
  }
  return CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
}

void CAboutDlgEx::OpenNotices() {
  IYLPTAppAPI* app = GetPTAppAPI();
  CYLPTUI* module = GetYLPTUI();
  if (!app) return;
  // With no module object the language is 0, which selects page 1.
  const int index = NoticesIndexOfLanguage(module ? module->GetLanguageId() : 0);
  Vrel::CStringW address;
  app->GetOpenSourceNoticeUrl(address, index, Vrel::CStringW());
  // Web links only: the shell refuses any other kind of address.
  if (!address.IsEmpty())
    OpenWithShell(kShellOpenWebLink, nullptr, u"open", address, nullptr, nullptr, SW_SHOWNORMAL);
}

bool CAboutDlgEx::CopyVersion() {
  const DuiLib::CDuiString whole = m_pVersion->GetText();
  long start = 0;
  long end = 0;
  // For a text of ten characters, a selection from 2 to 5 copies the three characters from index
  // 2, and 4 to 4 copies all ten.
  m_pVersion->GetSel(start, end);
  const long length = static_cast<long>(whole.GetLength());
  Vrel::CStringW copied(whole.GetData());
  // A selection that is empty or reaches outside the text copies the whole text.
  if (start >= 0 && start < end && end <= length)
    copied = Vrel::CStringW(whole.GetData()).Mid(start, end - start);
  return Skarn::StringToClipboard(copied, m_hWnd) != 0;
}

void CAboutDlgEx::OnDefalutOK() {}

void CAboutDlgEx::OnDefaultCancel() {
  // Posted rather than sent, so the close is handled after the current handler has returned.
  if (m_hWnd) ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
}
