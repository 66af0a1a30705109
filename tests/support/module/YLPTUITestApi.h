#pragma once
// Test access to the module class: the interface language beyond the three the interface is
// written in, and the app-module link, so tests reach the paths without one.

#include "module/YLPTUI.h"

class CYLPTUITestApi {
 public:
  static void SetLanguageId(CYLPTUI* ui, LCID id) { ui->m_languageId = id; }
  // Swaps the app-module link and answers the one that was there.
  static IYLPTAppAPI* ReplaceAppAPI(CYLPTUI* ui, IYLPTAppAPI* app) {
    IYLPTAppAPI* previous = ui->m_pAppAPI;
    ui->m_pAppAPI = app;
    return previous;
  }
  static int WakeCount(const CYLPTUI* ui) { return ui->m_wakeCount; }

  // The invitation request the app module's request 0 left for hub 72's handler.
  static const CYLPTUI::InvitationRequest& Invitation(const CYLPTUI* ui) {
    return ui->m_invitation;
  }

  // The keyword the public channel search remembered, as a later search would leave it.
  static void SetPublicChannelKeyword(CYLPTUI* ui, const WCHAR* keyword) {
    ui->m_publicChannelKeyword = keyword;
  }

  // Swaps the conference-module link and answers the one that was there.
  static IVrelConfMgrAPI* ReplaceConfAPI(CYLPTUI* ui, IVrelConfMgrAPI* conf) {
    IVrelConfMgrAPI* previous = ui->m_pConfAPI;
    ui->m_pConfAPI = conf;
    return previous;
  }
  static const AppItemList& GetItemList(const CYLPTUI& object) { return object.GetItemList(); }
  static const CYLPTUI::ProxyRequest& GetProxyRequest(const CYLPTUI& object) {
    return object.GetProxyRequest();
  }
  static int GetMandatoryUpdateFlag(const CYLPTUI& object) {
    return object.GetMandatoryUpdateFlag();
  }
  static const Vrel::CStringW& GetUpdateText(const CYLPTUI& object) {
    return object.GetUpdateText();
  }
  static const Vrel::CStringW& GetPublicChannelKeyword(const CYLPTUI& object) {
    return object.GetPublicChannelKeyword();
  }
};
