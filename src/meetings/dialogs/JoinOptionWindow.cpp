#include "meetings/dialogs/JoinOptionWindow.h"

#include <functional>
#include <utility>

#include "controls/DialogParts.h"
#include "duilib/UIlib.h"
#include "host/IYLPTAppAPI.h"
#include "meetings/ResourceIds.h"
#include "module/MethodInvokeManager.h"
#include "module/YLPTUI.h"
#include "module/YLWndContainer.h"
#include "skarn/LoadResString.h"
#include "skarn/WindowHelpers.h"
#include "win32/Win32.h"
#include "module/ClientHeight.h"

namespace {

constexpr int kJowBaseClientHeight = 330;
constexpr int kJowPlainDescriptionHeight = 72;
constexpr int kJowDescriptionSlack = 5;
constexpr int kJowOpenPageKind = 5;

// A call of the app module made after the click is handled; it reads the app module when it
// runs, so a module without one by then hears nothing.
class CJowAppTask : public IMethodInvoke {
 public:
  explicit CJowAppTask(std::function<void(IYLPTAppAPI*)> work) : m_work(std::move(work)) {}
  void Invoke() override {
    CYLPTUI* ui = GetYLPTUI();
    if (IYLPTAppAPI* app = ui ? ui->GetAppAPI() : nullptr) m_work(app);
  }

 private:
  std::function<void(IYLPTAppAPI*)> m_work;
};

}  // namespace

CJoinOptionWindow::CJoinOptionWindow() = default;

CJoinOptionWindow::~CJoinOptionWindow() = default;

LPCTSTR CJoinOptionWindow::GetWindowClassName() const { return u"kJoinOptionWindowClass"; }

UINT CJoinOptionWindow::GetSkinRes() { return meetings_res::kLayoutJoinOptionWindow; }

LRESULT CJoinOptionWindow::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
  switch (uMsg) {
    case WM_KUI_BUTTONCLICKED:
      OnButtonClicked(reinterpret_cast<DuiLib::CControlUI*>(wParam));
      return 0;
    case WM_DESTROY: OnDestroy(); break;
    default: break;
  }
  return CKUIWindowBaseImpl::HandleMessage(uMsg, wParam, lParam);
}

void CJoinOptionWindow::InitWindow() {
  SetLayeredWindowWithAlpha(255);
  Skarn::SetMagicWindowProperty(m_hWnd);
  ::SetPropW(m_hWnd, u"KAVOIMWND", reinterpret_cast<HANDLE>(1));
  const CNamedControlBinder bind(m_pm);
  bind(m_pTitle, u"lb_msg_title", u"Label");
  bind(m_pDesc, u"lb_msg_desc", u"Label");
  bind(m_pOk, u"btn_ok", u"Button");
  bind(m_pCancel, u"btn_cancel", u"Button");
  if (m_pOk)
    if (DuiLib::CAccProxyObject* acc = m_pOk->GetAccProxyObject())
      acc->SetSuffixName(Skarn::LoadResStringEx(meetings_res::kStringDescriptionLinkSuffix, -1));
}

void CJoinOptionWindow::OnNotify(DuiLib::TNotifyUI& msg) {
  if (msg.sType == DUI_MSGTYPE_WINDOWINIT) FitToDescription();
}

void CJoinOptionWindow::SetTitle(const Vrel::CStringW& text) {
  if (!m_pTitle) return;
  m_pTitle->SetText(text);
  m_pTitle->SetVisible(!text.IsEmpty());
}

void CJoinOptionWindow::SetDescription(const Vrel::CStringW& text) {
  if (!m_pDesc) return;
  m_pDesc->SetText(text);
  m_pDesc->SetVisible(!text.IsEmpty());
}

void CJoinOptionWindow::SetButtons(const Vrel::CStringW& okText, const Vrel::CStringW& cancelText) {
  if (m_pOk) {
    m_pOk->SetText(okText);
    m_pOk->SetVisible(!okText.IsEmpty());
  }
  if (m_pCancel) {
    m_pCancel->SetText(cancelText);
    m_pCancel->SetVisible(!cancelText.IsEmpty());
  }
}

void CJoinOptionWindow::FitToDescription() {
  if (!m_pTitle || !m_pDesc || !m_hWnd || !::IsWindow(m_hWnd)) return;
  const int width = m_pDesc->GetWidth();
  if (width <= 0) return;
  const int height = GetControlFitHeight(m_pDesc, width) + kJowDescriptionSlack;
  m_pDesc->SetFixedHeight(height);
  int clientHeight = kJowBaseClientHeight;
  if (height > kJowPlainDescriptionHeight) clientHeight += height - kJowPlainDescriptionHeight;
  SetClientHeight(m_hWnd, m_pm.ToPixel(clientHeight));
}

void CJoinOptionWindow::OnButtonClicked(DuiLib::CControlUI* button) {
  if (!button) return;
  if (button == m_pOk) {
    CMethodInvokeManager::GetInstance()->PostInvoke(
        new CJowAppTask([address = m_webAddress](IYLPTAppAPI* app) {
          app->OpenWebPage(kJowOpenPageKind, address);
        }));
  } else if (button == m_pCancel) {
    m_cancelled = true;
    CMethodInvokeManager::GetInstance()->PostInvoke(
        new CJowAppTask([](IYLPTAppAPI* app) { app->CancelJoinOption(); }));
    if (::IsWindowVisible(m_hWnd)) ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
  }
}

void CJoinOptionWindow::OnDestroy() {
  if (!m_cancelled) CYLWndContainer::GetInstance()->ShowSignInWindow(0, FALSE);
  Skarn::RemoveMagicWindowProperty(m_hWnd);
  m_pTitle = m_pDesc = nullptr;
  m_pOk = m_pCancel = nullptr;
}
