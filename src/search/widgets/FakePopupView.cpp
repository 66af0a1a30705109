#include "search/widgets/FakePopupView.h"

#include "duilib/AccProxyObject.h"
#include "duilib/UIlib.h"
#include "module/ResourceIds.h"
#include "skarn/LoadResString.h"

CFakePopupView::CFakePopupView() = default;

CFakePopupView::~CFakePopupView() {
  // The button usually goes with the view's own children, but a caller may have moved it.
  if (m_pBtnClose) {
    m_pBtnClose->OnNotify -= DuiLib::MakeDelegate(this, &CFakePopupView::OnCloseNotify);
    m_pBtnClose->OnDestroy -= DuiLib::MakeDelegate(this, &CFakePopupView::OnCloseDestroy);
  }
}

void CFakePopupView::DoInit() {
  CMaskControl::DoInit();
  DuiLib::CPaintManagerUI* manager = GetManager();
  DuiLib::CControlUI* close = manager ? manager->FindSubControlByName(this, u"btn_close") : nullptr;
  if (!close || close == m_pBtnClose) return;
  m_pBtnClose = close;
  LPCWSTR text = Skarn::LoadResStringEx(module_res::kStringFakePopupViewClose, -1);
  m_pBtnClose->SetToolTip(text);
  if (DuiLib::CAccProxyObject* acc = m_pBtnClose->GetAccProxyObject()) acc->SetDisplayName(text);
  // The view hears its own button, so the window need not pass its notifications on.
  m_pBtnClose->OnNotify += DuiLib::MakeDelegate(this, &CFakePopupView::OnCloseNotify);
  m_pBtnClose->OnDestroy += DuiLib::MakeDelegate(this, &CFakePopupView::OnCloseDestroy);
}

bool CFakePopupView::OnCloseNotify(void* param) {
  auto* msg = static_cast<DuiLib::TNotifyUI*>(param);
  if (msg && msg->sType == DUI_MSGTYPE_CLICK && msg->pSender == m_pBtnClose) NotifyListener();
  return true;
}

bool CFakePopupView::OnCloseDestroy(void*) {
  m_pBtnClose = nullptr;
  return true;
}
