#pragma once
// What the window container keeps to itself, for tests.

#include <functional>
#include <utility>
#include <vector>

#include "module/YLWndContainer.h"

class CYLWndContainerTestApi {
 public:
  // The container lives as long as the process, which in a test binary outlives many
  // modules: each test starts from the mode of a freshly loaded module.
  static void ResetMode() { CYLWndContainer::GetInstance()->m_mode = 0; }
  // The tooltip fields, in the container's order.
  static std::vector<const void*> TooltipFields() {
    CYLWndContainer* c = CYLWndContainer::GetInstance();
    return {c->m_pSmallTooltip, c->m_pTooltipWithClose, c->m_pSharedTooltip,
            c->m_pSecondTooltipWithClose};
  }
  using CommandHook = std::function<void(DLG_CMD_CODE, INT_PTR, const Vrel::CStringW&, int)>;
  // What the faces pass on goes to the hook instead of the module class's handler (empty:
  // back to the handler).
  static void SetCommandHook(CommandHook hook) {
    CYLWndContainer::GetInstance()->m_commandHookForTests = std::move(hook);
  }
  static Skarn::CMessageDlgEx* MessageDialog() {
    return CYLWndContainer::GetInstance()->m_pMessageDlg;
  }
  static CSimpleMessageDialog* StatusDialog() {
    return CYLWndContainer::GetInstance()->m_pStatusDlg;
  }
  // Puts an update window in the container (null: none, as in this build); answers the one
  // it held.
  static IUpdateWnd* SetUpdateWnd(IUpdateWnd* window) {
    CYLWndContainer* c = CYLWndContainer::GetInstance();
    IUpdateWnd* old = c->m_pUpdateWnd;
    c->m_pUpdateWnd = window;
    return old;
  }
  // The record the container keeps beside the simple message dialog; null when none.
  static const tagDialogRecord* HeldRecord() {
    return CYLWndContainer::GetInstance()->m_simpleRecord.get();
  }
  static CJoinMeetingFailedDlg* GetJoinMeetingFailedDlg(const CYLWndContainer& object) {
    return object.GetJoinMeetingFailedDlg();
  }
  static CWaitingPromoteWndEx* GetWaitingPromoteWnd(const CYLWndContainer& object) {
    return object.GetWaitingPromoteWnd();
  }
  static CWaitingBOAnimationWnd* GetWaitingBOAnimationWnd(const CYLWndContainer& object) {
    return object.GetWaitingBOAnimationWnd();
  }
  static CConnectingWnd* GetConnectingWnd(const CYLWndContainer& object) {
    return object.GetConnectingWnd();
  }
  static Skarn::CGDPRWnd* GetPrivacyNoticeWnd(const CYLWndContainer& object) {
    return object.GetPrivacyNoticeWnd();
  }
  static CForceUpdateWnd* GetForceUpdateWnd(const CYLWndContainer& object) {
    return object.GetForceUpdateWnd();
  }
  static CImagePreviewWnd* GetImagePreviewWnd(const CYLWndContainer& object) {
    return object.GetImagePreviewWnd();
  }
  static CReportProblemWnd* GetReportProblemWnd(const CYLWndContainer& object) {
    return object.GetReportProblemWnd();
  }
  static CErrorMessageWnd* GetErrorMessageWnd(const CYLWndContainer& object) {
    return object.GetErrorMessageWnd();
  }
  static CSimpleModifyDialog* GetModifyDialog(const CYLWndContainer& object) {
    return object.GetModifyDialog();
  }
  static CLoginDisclaimerWnd* GetLoginDisclaimerWnd(const CYLWndContainer& object) {
    return object.GetLoginDisclaimerWnd();
  }
  static CleaveMsgWnd* GetLeaveMsgWnd(const CYLWndContainer& object) {
    return object.GetLeaveMsgWnd();
  }
  static CAboutDlgEx* GetAboutDlg(const CYLWndContainer& object) { return object.GetAboutDlg(); }
  static CJoinOptionWindow* GetJoinOptionWnd(const CYLWndContainer& object) {
    return object.GetJoinOptionWnd();
  }
  static CBadExperienceWnd* GetBadExperienceWnd(const CYLWndContainer& object) {
    return object.GetBadExperienceWnd();
  }
  static CAppTemplateMessageContentEditWnd* GetAppTemplateContentEditWnd(
      const CYLWndContainer& object) {
    return object.GetAppTemplateContentEditWnd();
  }
  static CCodeSnippetEditWnd* GetCodeSnippetEditWnd(const CYLWndContainer& object) {
    return object.GetCodeSnippetEditWnd();
  }
  static CCodeSnippetPreviewWnd* GetCodeSnippetPreviewWnd(const CYLWndContainer& object) {
    return object.GetCodeSnippetPreviewWnd();
  }
  static CCodeSnippetDownloadWnd* GetCodeSnippetDownloadWnd(const CYLWndContainer& object) {
    return object.GetCodeSnippetDownloadWnd();
  }
  static CGroupNotificationSettingsWnd* GetGroupNotificationSettingsWnd(
      const CYLWndContainer& object) {
    return object.GetGroupNotificationSettingsWnd();
  }
  static CEmojiReactionFullBuddyListWnd* GetEmojiReactionFullBuddyListWnd(
      const CYLWndContainer& object) {
    return object.GetEmojiReactionFullBuddyListWnd();
  }
  static CEmojiNotificationWnd* GetEmojiNotificationWnd(const CYLWndContainer& object) {
    return object.GetEmojiNotificationWnd();
  }
};
