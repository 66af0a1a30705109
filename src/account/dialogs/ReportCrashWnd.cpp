#include "account/dialogs/ReportCrashWnd.h"

#include "account/ResourceIds.h"
#include "controls/DialogParts.h"
#include "duilib/AccProxyObject.h"
#include "duilib/UIlib.h"
#include "host/CrashReportReply.h"
#include "host/IYLPTAppAPI.h"
#include "module/MethodInvokeManager.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "module/YLPTUI.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"

namespace {

using module_res::Text;

// The policy line's one-line height and the prompt's height that holds it (logical pixels).
constexpr int kRcwPolicyLineHeight = 50;
constexpr int kRcwBaseHeight = 503;

}  // namespace

CReportCrashWnd::CReportCrashWnd() = default;

CReportCrashWnd::~CReportCrashWnd() = default;

LPCTSTR CReportCrashWnd::GetWindowClassName() const { return u"TKWndReportCrashClass"; }

UINT CReportCrashWnd::GetSkinRes() { return account_res::kLayoutReportCrashWnd; }

void CReportCrashWnd::InitWindow() {
  SetLayeredWindowWithAlpha(255);
  Skarn::SetMagicWindowProperty(m_hWnd);
  const CNamedControlBinder bind(m_pm);
  bind(m_pTitle, u"lb_report_title", u"Label");
  bind(m_pDescription, u"lb_report_desc", u"Label");
  bind(m_pTellMore, u"lb_tell_more", u"Label");
  bind(m_pComment, u"edit_topic", u"Edit");
  bind(m_pRemaining, u"lb_input_word_tip", u"Label");
  bind(m_pNotAskAgain, u"chk_not_ask_again", u"CheckBox");
  bind(m_pNotSend, u"btn_not_send", u"Button");
  bind(m_pSend, u"btn_send", u"Button");
  bind(m_pPolicy, u"tx_policy", u"Label");
  using namespace account_res;
  if (m_pTitle) m_pTitle->SetText(Text(kStringCrashTitle));
  if (m_pDescription) m_pDescription->SetText(Text(kStringCrashDescription));
  if (m_pTellMore) m_pTellMore->SetText(Text(kStringCrashTellMore));
  if (m_pComment) m_pComment->SetPromptText(Text(kStringCrashCommentPrompt));
  if (m_pRemaining) m_pRemaining->SetText(u"400");
  if (m_pNotAskAgain) {
    m_pNotAskAgain->SetText(Text(kStringCrashNotAskAgain));
    m_pNotAskAgain->SetCheck(false, false);
  }
  if (m_pNotSend) m_pNotSend->SetText(Text(kStringCrashNotSend));
  if (m_pSend) m_pSend->SetText(Text(kStringCrashSend));
  if (m_pPolicy) {
    Vrel::CStringW address;
    if (CYLPTUI* module = GetYLPTUI()) module->GetLanguageWebUrl(address, 1);
    m_pPolicy->SetShowHtml(true);
    m_pPolicy->SetText(module_res::Formatted(kStringCrashPolicyLine, address.GetString()));
    if (DuiLib::CAccProxyObject* acc = m_pPolicy->GetAccProxyObject())
      acc->SetDisplayName(Text(kStringCrashPolicyName));
    m_pPolicy->OnSize += DuiLib::MakeDelegate(this, &CReportCrashWnd::OnPolicySize);
  }
}

void CReportCrashWnd::UpdateRemaining() {
  if (!m_pComment || !m_pRemaining) return;
  // The count may go below zero: it tells, it does not stop the user.
  const int left = kCommentLength - static_cast<int>(m_pComment->GetText().GetLength());
  Vrel::CStringW count;
  count.Format(u"%d", left);
  m_pRemaining->SetText(count);
}

void CReportCrashWnd::OnNotify(DuiLib::TNotifyUI& msg) {
  if (msg.sType == DUI_MSGTYPE_TEXTCHANGED && msg.pSender == m_pComment && m_pComment)
    UpdateRemaining();
}

LRESULT CReportCrashWnd::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
    case WM_KUI_BUTTONCLICKED: {
      auto* button = reinterpret_cast<DuiLib::CControlUI*>(wParam);
      if (button && button == m_pSend) ::PostMessageW(m_hWnd, WM_CLOSE, kClosedSend, 0);
      else if (button && button == m_pNotSend) ::PostMessageW(m_hWnd, WM_CLOSE, kClosedNotSend, 0);
      return 0;
    }
    case UIMSG_LINKCLICK:
      if (reinterpret_cast<DuiLib::CControlUI*>(wParam) == m_pPolicy && m_pPolicy) {
        // The label is still inside its click; the prompt may be gone when the task runs.
        const int link = static_cast<int>(lParam);
        CMethodInvokeManager::GetInstance()->PostInvoke(
            new CAliveTask(m_pAlive, [this, link] { OpenPolicyLink(link); }));
      }
      return 0;
    case WM_CLOSE: Reply(wParam); break;
    case WM_DESTROY:
      if (m_pPolicy)
        m_pPolicy->OnSize -= DuiLib::MakeDelegate(this, &CReportCrashWnd::OnPolicySize);
      Skarn::RemoveMagicWindowProperty(m_hWnd);
      m_pTitle = m_pDescription = m_pTellMore = m_pRemaining = m_pPolicy = nullptr;
      m_pComment = nullptr;
      m_pNotAskAgain = nullptr;
      m_pNotSend = m_pSend = nullptr;
      break;
    default: break;
  }
  return CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
}

void CReportCrashWnd::OnDefaultCancel() {
  if (m_hWnd) ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
}

void CReportCrashWnd::Reply(WPARAM how) {
  IYLPTAppAPI* app = GetPTAppAPI();
  if (!m_pNotAskAgain || !m_pComment || !app) return;
  const bool checked = m_pNotAskAgain->GetCheck();
  CrashReportReply reply;
  reply.send = how == kClosedSend ? 1 : 0;
  if (how == kClosedSend) {
    reply.rememberedChoice = checked ? 1 : 0;
    reply.comment = Vrel::CStringW(m_pComment->GetText().GetData());
  } else if (how == kClosedNotSend) {
    reply.rememberedChoice = checked ? 2 : 0;
  }
  Vrel::CStringW answer;
  app->ReplyCrashReportPrompt(reply, answer);
}

bool CReportCrashWnd::OnPolicySize(void*) {
  if (!m_pPolicy || !m_hWnd || !::IsWindow(m_hWnd)) return true;
  const int height = m_pPolicy->GetHeight();
  const int line = m_pm.ToPixel(kRcwPolicyLineHeight);
  if (height <= line) return true;
  const int wanted = height - line + m_pm.ToPixel(kRcwBaseHeight);
  RECT rc{};
  ::GetWindowRect(m_hWnd, &rc);
  if (rc.bottom - rc.top != wanted)
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, rc.right - rc.left, wanted,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  return true;
}

void CReportCrashWnd::OpenPolicyLink(int linkIndex) {
  if (!m_pPolicy || linkIndex < 0) return;
  const DuiLib::CDuiString address = m_pPolicy->GetLinkContent(linkIndex);
  if (address.IsEmpty()) return;
  // Web links only: kind 1 refuses any other kind of address.
  if (CYLPTUI* module = GetYLPTUI())
    module->ShellOpenAsync(1, m_hWnd, u"open", address.GetData(), nullptr, nullptr, SW_SHOWNORMAL);
}
