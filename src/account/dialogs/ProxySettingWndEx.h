#pragma once
// Asks for the user name and password of a proxy server that wants authentication. Whatever
// the user does, the app module hears one answer when the window closes: the credentials,
// or the cancelled flag with what was typed so far.

#include "skarn/KUIWindowBaseImpl.h"
#include "vadorar/StringT.h"

namespace DuiLib {
class CLabelUI;
class CButtonUI;
class CRichEditUI;
}  // namespace DuiLib

class CProxySettingWndEx : public Skarn::CKUIWindowBaseImpl {
 public:
  CProxySettingWndEx();
  ~CProxySettingWndEx() override;

  LPCTSTR GetWindowClassName() const override;
  UINT GetSkinRes() override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void InitWindow() override;
  void OnNotify(DuiLib::TNotifyUI& msg) override;
  void OnDefaultCancel() override;

  // The proxy that asks (its port 0 when it has none) and its own text, both shown as
  // plain text. Only a window takes them.
  void SetProxyInfo(const Vrel::CStringW& host, int port, const Vrel::CStringW& text);

 private:
  friend class CProxySettingWndExTestApi;

  void UpdateOkState();
  void OnClose(WPARAM how);
  void Answer();
  void KeepOnTop();

  Vrel::CStringW m_host;
  int m_port = 0;
  Vrel::CStringW m_info;
  bool m_cancelled = true;
  DuiLib::CLabelUI* m_pHostInfo = nullptr;
  DuiLib::CLabelUI* m_pUserLabel = nullptr;
  DuiLib::CRichEditUI* m_pUser = nullptr;
  DuiLib::CLabelUI* m_pPasswordLabel = nullptr;
  DuiLib::CRichEditUI* m_pPassword = nullptr;
  DuiLib::CLabelUI* m_pSettingInfo = nullptr;
  DuiLib::CButtonUI* m_pOk = nullptr;
  DuiLib::CButtonUI* m_pCancel = nullptr;
};
