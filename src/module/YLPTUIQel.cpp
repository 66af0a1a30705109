#include "module/YLPTUIQel.h"

#include "module/NotificationIds.h"
#include "win32/Utf.h"

namespace {
constexpr int kCloseInvitationCode = 99;
}

void CYLPTUIQel::OnAppRequest(int code, LPARAM param, void* data) {
  if (code == 0 && data) {
    const auto* request = static_cast<const tagInvitationRequestData*>(data);
    if (request->code != kCloseInvitationCode && !IsWindow(reinterpret_cast<HWND>(param))) return;
    m_invitation.text = std::u16string(pt::WideView(request->text));
    m_invitation.value1 = request->value1;
    m_invitation.value2 = request->value2;
    m_invitation.code = request->code;
    CNotificationCenter::GetInstance()->PostNotification(kNotifyShowInvitation,
                                                         static_cast<WPARAM>(param), 0);
    return;
  }
  if ((code == 0 || code == 11) && !data) return;
  CYLPTUI::OnAppRequest(code, param, data);
}

void CYLPTUIQel::OnUpdateText(WPARAM reserved, const WCHAR* text) {
  m_updateText = std::u16string(pt::WideView(text));
  CYLPTUI::OnUpdateText(reserved, text);
}

void CYLPTUIQel::OnEditionNotice(WPARAM a, LPARAM b) {
  CNotificationCenter::GetInstance()->SendNotification(kNotifyEditionNotice1, a, b);
}

void CYLPTUIQel::OnEditionNoticeA(LPARAM a) {
  CNotificationCenter::GetInstance()->SendNotification(kNotifyEditionNotice2, 0, a);
}

void CYLPTUIQel::OnEditionNoticeB(LPARAM a) {
  CNotificationCenter::GetInstance()->SendNotification(kNotifyEditionNotice3, 0, a);
}
