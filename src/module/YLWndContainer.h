#pragma once
// Owns the module's dialogs and stand-alone windows, one instance per kind; answers the
// host's questions about the two top-level windows and switches between sign-in mode and
// main-window mode.

#include <climits>
#include <functional>
#include <memory>
#include <vector>

#include "account/dialogs/SimpleDlgNotify.h"
#include "host/MessengerRecords.h"
#include "host/ChatCommandRecords.h"
#include "module/DialogRecords.h"
#include "module/JoinMeetingFailedDlgNotify.h"
#include "skarn/MessageCmdEvent.h"
#include "vadorar/StringT.h"
#include "win32/WinTypes.h"

class CFTEWindowEx;
class CAppTemplateMessageContentEditWnd;
class CCodeSnippetEditWnd;
class IDelayedSendReceiver;
class CCodeSnippetPreviewWnd;
class CCodeSnippetDownloadWnd;
class CJoinMeetingFailedDlg;
class IUpdateWnd;
class CUpdateWndEx;
class CForceUpdateWnd;
struct ForceUpdateInfo;
struct tagUpdateWndRequest;
struct JoinMeetingFailedDlgParam;
struct JoinFailureDetails;
class CWaitingPromoteWndEx;
class CWaitingBOAnimationWnd;
class CCommonConnectingWnd;
class CConnectingWnd;
class INewTipXWndActionSink;
class CNewTooltipWnd;
class CNewTooltipWithCloseWnd;
class INewTooltipWndActionHandler;
class CPopupWindow;
class CEmojiSelectWnd;
class IEmojiSelectWndSink;
class CEmojiReactionManager;
class CEmojiReactionBuddyListTooltipWnd;
class CEmojiReactionSelectWindow;
class IEmojiReactionSelectWindowSink;
class CEmojiReactionFullBuddyListWnd;
class CEmojiNotificationWnd;
class CChatManagePostPermissionWnd;
class CFontStyleWnd;
class CChatSlashCommandWnd;
class ISlashCommandWndSink;
class IFontStyleWndSink;
class CImagePreviewWnd;
class CAtListWnd;
class IAtListWndSink;
class ISessionService;
class COutdatedMessagesTipsWnd;
class CSimpleMessageDialog;
class CReportProblemWnd;
class CErrorMessageWnd;
class CLoginDisclaimerWnd;
class CSimpleModifyDialog;
class CleaveMsgWnd;
class CCaptchaCheckWnd;
struct tagCaptchaRecord;
class CAboutDlgEx;
class CReportCrashWnd;
class CCheckTextConflictSink;
class CProxySettingWndEx;
class CJoinOptionWindow;
struct tagJoinOptionParam;
class CFeedbackWnd;
class CBadExperienceWnd;
class CGroupNotificationSettingsWnd;
class CContactNotificationSettingsWnd;
class CKeywordNotificationSessingWnd;
struct tagSimpleDlgParams;
struct FileOpenWarningParam;
struct tagMeetingOptionRecord;
namespace Skarn {
class CMessageDlgEx;
class CGDPRWnd;
enum MsgIconType : int;
}  // namespace Skarn
namespace DuiLib {
class CWindowWnd;
}

namespace DuiLib {
class CControlUI;
class CPaintManagerUI;
}  // namespace DuiLib

// Its dialogs report to it through three faces; each passes the report on to the module
// class's dialog-command handler.
class CYLWndContainer : public Skarn::IMessageCmdEvent,
                        public CSimpleDlgNotify,
                        public IJoinMeetingFailedDlgNotify {
 public:
  static CYLWndContainer* GetInstance();

  void OnMessageCmd(DLG_CMD_CODE code, INT_PTR data, LPCWSTR text, int flag) override;
  // A report that carries the record the container keeps beside the simple message dialog
  // hands the record over with it; a later report of the same address passes data 0.
  void OnDlgCommand(DLG_CMD_CODE code, INT_PTR data, const Vrel::CStringW& text,
                    int checked) override;
  void OnJoinFailedDlgCmd(DLG_CMD_CODE code, INT_PTR data, const Vrel::CStringW& text) override;

  // ---- message dialogs (each showing replaces the previous dialog of its kind) ----
  void ShowMessageDlgEx(HWND owner, UINT titleId, UINT textId, int unused1, UINT buttonId,
                        int unused2, DLG_CMD_CODE command, DLG_CMD_CODE cancelCommand, INT_PTR data,
                        BOOL topmost, int autoCloseSeconds);
  void ShowMessageDlgExText(HWND owner, UINT titleId, const Vrel::CStringW& text,
                            const Vrel::CStringW& secondText, UINT buttonId, UINT cancelButtonId,
                            DLG_CMD_CODE command, DLG_CMD_CODE cancelCommand, INT_PTR data,
                            const Vrel::CStringW& dataText, BOOL topmost, Skarn::MsgIconType icon,
                            BOOL centerOnOwner, int autoCloseSeconds);
  void ShowDefaultMessageDlg(HWND owner);
  void ShowMessageDlgExWithData(HWND owner, UINT textId, INT_PTR data);
  // A start's result code the user is told about: caption 2033, the code in text 12099, OK.
  void ShowMeetingErrorDialog(HWND owner, int code);
  // The warning before a file of a type the administrator flags is opened or saved: a
  // simple message dialog over the main window that names the file (a long name shortened
  // with "...") and has one OK button. Nothing without the session service.
  void ShowFileOpenWarning(const FileOpenWarningParam& param);
  // The dialog, or null when its window was not created. A record given here is kept beside
  // the dialog, its address is the dialog's data value, and it is freed exactly once: by the
  // command it is reported with, or by the container when the dialog goes without that.
  CSimpleMessageDialog* ShowSimpleMessageDialog(const tagSimpleDlgParams& params,
                                                std::unique_ptr<tagDialogRecord> record = nullptr);
  // Shown as above, then run modally from a task of the task runner.
  void ShowSimpleMessageDialogModal(const tagSimpleDlgParams& params, int unused,
                                    std::unique_ptr<tagDialogRecord> record = nullptr);
  // Runs the simple message dialog modally when it is still the window hwnd.
  void RunModal(HWND hwnd);
  void ShowPlainMessage(HWND owner, const Vrel::CStringW& text, int unused);
  // A notice without sink for the kinds 0 to 3 of the sign-out; it reports nothing.
  void ShowStatusDialog(int unused, int kind);
  void CloseStatusDialog();
  // Raises the window when it still is one; the dialogs post it to the task runner.
  void RaiseWindow(HWND hwnd);

  // ---- ready-made prompts ----
  // The object travels as the data value; its flags (bit 64) choose the other texts for
  // kind 7, as kind 16 always does.
  void ShowPrompt0(HWND owner, INT_PTR object, int kind, UINT objectFlags);
  void ShowPrompt36(HWND owner);
  // The delete-meeting question: the markup text, its link, and the number handed back with
  // command 13 when the user deletes.
  void ShowPrompt13(HWND owner, ULONGLONG meetingNumber, const Vrel::CStringW& text,
                    const Vrel::CStringW& linkAddress);
  void ShowPrompt15(HWND owner, const Vrel::CStringW& dataText);
  void ShowNotice12523(HWND owner);
  void ShowPrompt17(HWND owner, const Vrel::CStringW& contactId);
  void ShowPrompt18(int unused, const Vrel::CStringW& contactId, int kind);
  void ShowPrompt72(int unused, const Vrel::CStringW& contactId);
  // A bubble with the text over the owner (the main window when null): a tip of the kind
  // that closes after the duration (0: stays until closed).
  void ShowBubble(const Vrel::CStringW& text, HWND owner, int kind, int durationMs);
  void ShowPrompt64(const tagDeferredNoticeRecord& file);
  void ShowPrompt68(HWND owner, int kind, const Vrel::CStringW& nameText,
                    const Vrel::CStringW& dataText);
  // The content check's answer for a text (code 2 warned, 3 blocked; others show nothing):
  // the details in the text, the check id and the origin handed back with the answer
  // (commands 69 to 71).
  void ShowContentCheckDialog(HWND owner, int code, const Vrel::CStringW& checkId,
                              const Vrel::CStringW& details, int origin);
  void ShowPrompt69(HWND owner, int kind, const Vrel::CStringW& dataText,
                    const Vrel::CStringW& nameText, int subKind);
  void ShowPrompt73(int unused, const Vrel::CStringW& firstText, const Vrel::CStringW& secondText);
  // The session menus' confirmations, each with a Cancel button: removing the contact
  // (command 17 with the JID), deleting the chat (15 with the JID) and the more action on a
  // buddy of a session (73 with "contact;session"). An empty id shows nothing.
  void ShowRemoveBuddyConfirm(HWND owner, const Vrel::CStringW& jid);
  void ShowDeleteChatConfirm(HWND owner, const Vrel::CStringW& jid);
  void ShowBuddyMoreConfirm(const Vrel::CStringW& contactId, const Vrel::CStringW& sessionId);
  void ShowPrompt48(int value);
  // The confirmation of a mention of everybody in a group of that many members; true when
  // it is shown (the send then waits for the user's answer, command 48).
  bool ShowMentionAllConfirm(int memberCount);
  void ShowNotice13619(int count);
  void ShowPrompt60(BOOL a, BOOL b, BOOL c, const Vrel::CStringW& text1,
                    const Vrel::CStringW& text2);
  void ShowLinkPrompt(const Vrel::CStringW& title, const Vrel::CStringW& description,
                      DLG_CMD_CODE command);
  void ShowFormattedMessage12092(HWND owner, const Vrel::CStringW& text);
  void ShowFormattedMessage12099(HWND owner, const Vrel::CStringW& text);
  // The error-code dialog (12099 with the code), owned by the main window.
  void ShowErrorCodeMessage(int code);
  void ShowMessage13587();
  // Copies the record into the module class for the command handler; answers 1.
  int ShowPrompt32(int unused, const tagMeetingOptionRecord& meeting);

  void InitWindows();
  void DestroyAll();
  // Sign-out: destroys the chat-side windows and keeps the sign-in related ones.
  void DestroyAllExcept();

  HWND GetWindowHandleByKind(int kind);
  BOOL IsWindowOfKindVisible(int kind);
  int ShowMainWindow(int action, int hostMode);

  HWND GetMainFrameHwnd();
  HWND GetActiveMainHwnd();
  // Whether the direct-share window is shown; there is none yet.
  bool IsDirectShareWndVisible() { return false; }

  void OpenMainFrame();
  void ShowSignInWindow(WPARAM unused, BOOL raise);
  void ShowSignInWindowWithNotice(WPARAM unused, const WCHAR* notice);
  void HideSignInWindow();
  void HideVisibleSignInWindow();
  void ActivateMainWindow();
  void MinimizeAll();
  void RestoreAll();

  // An auto-closing tip on the main window at its scale, with the tip manager's values as
  // callers pass them after the owner and the scale.
  void ShowTipOnMainFrame(const Vrel::CString& text, int kind, int timeoutMs,
                          const Vrel::CString& linkText, int actionKind,
                          INewTipXWndActionSink* actionSink, const Vrel::CString& key,
                          bool persistent, int sinkKind, bool forceCloseButton);

  // 0 while the sign-in window leads, kMainWindowMode once the main window does.
  static constexpr int kMainWindowMode = 1;
  int GetMode() const { return m_mode; }
  // The simple message dialog shown last; null when there is none.
  CSimpleMessageDialog* GetSimpleMessageDialog() const { return m_pSimpleMsgDlg; }
  CFTEWindowEx* GetSignInWindow() const { return m_pSignInWnd; }
  // The sign-in window deletes itself when its window is destroyed; it clears its field
  // through this call first.
  void OnSignInWindowDestroyed(CFTEWindowEx* window);

  // Tooltips of the chat pages; each does nothing without an anchor control.
  // The small dark tooltip above the control (maximum width 180, gap 3, no link).
  void ShowSmallTooltip(DuiLib::CControlUI* control, const Vrel::CStringW& text);
  // Hides and destroys the small tooltip's window when it has one.
  void CloseSmallTooltip();
  // The tooltip with close button below the control; closing it sets *closedFlag to 1.
  void ShowTooltipWithClose(DuiLib::CControlUI* control, const Vrel::CStringW& text,
                            int* closedFlag);
  BOOL IsTooltipWithCloseVisible();
  // The tooltip with close button's popup; null before its first showing.
  CNewTooltipWithCloseWnd* GetTooltipWithClose() const { return m_pTooltipWithClose; }
  // Closes the tooltip with close button when it shows; its window is kept for the next.
  void CloseTooltipWithClose();
  // Destroys the second tooltip with close button's window when it has one.
  void DestroySecondTooltipWithClose();
  // No operation fills the second tooltip with close button, so it is never visible.
  BOOL IsSecondTooltipWithCloseVisible();
  // The shared light tooltip, with the caller's values.
  void ShowNewTooltip(DuiLib::CControlUI* control, const Vrel::CStringW& text, int maxWidth,
                      int gap, bool linkMode, const Vrel::CStringW& linkText,
                      INewTooltipWndActionHandler* handler, bool closeOnTextClick);
  void HideNewTooltip();
  // The shared light tooltip; null before its first showing.
  CNewTooltipWnd* GetSharedTooltip() const { return m_pSharedTooltip; }
  // The tip popup of the main window's tabs (margins 15, width 220), created on first use.
  void ShowTabTip(DuiLib::CControlUI* anchor, const Vrel::CStringW& text);
  void HideTabTip();
  BOOL IsTabTipVisible();
  // The text the tab tip shows now (empty before the first showing).
  const Vrel::CStringW& GetTabTipText() const { return m_tabTipText; }

 private:
  friend class CYLWndContainerTestApi;

  CYLWndContainer() = default;
  bool IsSignInWindowAlive() const;
  void DestroySignInWindow();
  // Runs the destroy steps of one pass (Uninit or sign-out) in the order of its table.
  void RunDestroyTable(bool atUninit);

  // Destroys the popup's window when it has one, then deletes the popup.
  template <class Popup>
  static void DestroyPopup(Popup*& popup);
  // The same for a dialog, whose object may be in the middle of its own report: then it
  // is deleted by a task of the task runner, after the report and the dialog's handler.
  template <class Dialog>
  void DestroyDialog(Dialog*& dialog);
  void DestroyMessageDialog();
  void DestroySimpleMessageDialog();
  void DeleteRetiredDialogs();
  void ForwardDialogCommand(DLG_CMD_CODE code, INT_PTR data, const Vrel::CStringW& text, int flag);
  // Centred on the main window, top-most when asked, shown, then raised later.
  void PlaceAndShow(HWND hwnd, HWND centerOn, bool topmost);
  void PostRaise(HWND hwnd);
  // Creates the filled message dialog's window and shows it; a dialog without a window is
  // deleted.
  void CreateMessageDlg(Skarn::CMessageDlgEx* dialog, HWND owner, HWND centerOn, bool topmost);
  void ShowFormattedMessage(HWND owner, UINT textId, const Vrel::CStringW& text);

  CFTEWindowEx* m_pSignInWnd = nullptr;
  Skarn::CMessageDlgEx* m_pMessageDlg = nullptr;
  CSimpleMessageDialog* m_pStatusDlg = nullptr;
  CSimpleMessageDialog* m_pSimpleMsgDlg = nullptr;
  // The record shown with the simple message dialog until a command takes it.
  std::unique_ptr<tagDialogRecord> m_simpleRecord;
  int m_reportDepth = 0;
  bool m_retiredDeletePosted = false;
  std::vector<std::unique_ptr<DuiLib::CWindowWnd>> m_retiredDialogs;
  // Set by tests in place of the module class's handler.
  std::function<void(DLG_CMD_CODE, INT_PTR, const Vrel::CStringW&, int)> m_commandHookForTests;
  CNewTooltipWnd* m_pSmallTooltip = nullptr;
  CNewTooltipWithCloseWnd* m_pTooltipWithClose = nullptr;
  CNewTooltipWnd* m_pSharedTooltip = nullptr;
  CNewTooltipWnd* m_pTabTip = nullptr;
  Vrel::CStringW m_tabTipText;
  CNewTooltipWithCloseWnd* m_pSecondTooltipWithClose = nullptr;
  // 0: sign-in mode (the sign-in window is the top-level window); 1: main-window mode.
  int m_mode = 0;

  // ---- the join-failure dialog: one instance, replaced by each showing ----
 public:
  void ShowJoinMeetingFailedDlg(const JoinMeetingFailedDlgParam& param);
  // The ready-made failure messages, named after the meeting result's failure code. The
  // unnamed arguments are values the callers pass and the messages do not need.
  void ShowJoinFailed13(int, int, const Vrel::CStringW& text);
  void ShowJoinFailed14(int, int detail, int);
  void ShowJoinFailed15(int);
  void ShowJoinFailed16(int);
  void ShowJoinFailed17(int, int, int);
  void ShowJoinFailed18(int);
  void ShowJoinFailed19(int);
  void ShowJoinFailed22(int, int);
  void ShowJoinFailed23(int);
  void ShowJoinFailed24(int);
  void ShowJoinFailed25(int, int code);
  void ShowJoinFailed33(int);
  void ShowJoinFailed34(int);
  void ShowJoinFailed35(int);
  void ShowJoinFailed36(int, const Vrel::CStringW& dataText);
  void ShowJoinFailed51(int);
  // The meeting result's own title, reason and link, for failures without a text here.
  void ShowJoinFailedWithCode(int first, int detailCode, const Vrel::CStringW& dataText,
                              const JoinFailureDetails& details);
  void ShowJoinFailedNotice(HWND owner, int flag, const Vrel::CStringW&);

 private:
  CJoinMeetingFailedDlg* GetJoinMeetingFailedDlg() const { return m_pJoinFailedDlg; }
  void DestroyJoinMeetingFailedDlg();
  CJoinMeetingFailedDlg* m_pJoinFailedDlg = nullptr;
  // Waiting windows: the container builds and keeps them itself; sign-out keeps them.
 public:
  // Creates the window once, then centres and shows it on each call.
  void ShowWaitingPromoteWnd(WPARAM unused);
  // Destroys its window when it is one; the object stays for the next show.
  void CloseWaitingPromoteWnd();
  // A new window on each call, its Close item greyed, shown for joining (non-zero) or
  // leaving a breakout room.
  void ShowWaitingBOAnimationWnd(WPARAM unused, int joining);
  void CloseWaitingBOAnimationWnd();
  // Created once with the text as its name (2033 when empty), later calls keep that name;
  // its Close item greyed, centred on the screen, shown and raised.
  void ShowCommonConnectingWnd(const Vrel::CStringW& text);
  CCommonConnectingWnd* GetCommonConnectingWnd() const { return m_pCommonConnectingWnd; }
  // Created once and reused: centred on the screen and shown.
  void ShowConnectingWnd();
  // Destroys its window when it is one; the object stays for the next show.
  void CloseConnectingWnd();
  // The privacy notice with its two addresses, unless a notice shows already (this one, or
  // any window of the notice's class) or the app module asks for no consent.
  void ShowPrivacyNoticeWnd(const Vrel::CStringW& first, const Vrel::CStringW& second);
  // Hides the privacy notice when it is a visible window (at sign-out).
  void HideVisiblePrivacyNoticeWnd();

 private:
  CWaitingPromoteWndEx* GetWaitingPromoteWnd() const { return m_pWaitingPromoteWnd; }
  CWaitingBOAnimationWnd* GetWaitingBOAnimationWnd() const { return m_pWaitingBOAnimationWnd; }
  CConnectingWnd* GetConnectingWnd() const { return m_pConnectingWnd; }
  Skarn::CGDPRWnd* GetPrivacyNoticeWnd() const { return m_pPrivacyNoticeWnd; }

 public:
  // ---- the update window ----
  // (ignored, release note, important, mode, error text, ignored, error text is markup, link
  // address). Nothing is shown, and FALSE answered, for a mode-1 update that is not important
  // while setting 268 is on, while the required-update window is visible, and while the
  // sign-in window shows its own update button that the user has not pressed yet.
  BOOL ShowUpdateWnd(int reserved, const Vrel::CStringW& releaseNote, BOOL important, int mode,
                     const Vrel::CStringW& errorText, int reserved2, BOOL errorIsMarkup,
                     const Vrel::CStringW& linkAddress);
  // The same with the arguments of a chosen request.
  BOOL ShowUpdateWnd(const tagUpdateWndRequest& request);
  BOOL IsUpdateWndVisible();
  // Visible for an update that must be taken.
  BOOL IsUpdatePromptVisible();
  // The update window object; null until its first show.
  CUpdateWndEx* GetUpdateWndEx() const { return m_pUpdateWndObj; }
  // Whether an update window is there to show a request at all.
  bool HasUpdateWnd() const { return m_pUpdateWnd != nullptr; }
  // Tells the update window the download's progress when there is one.
  void SetUpdateWndProgress(int kind, int value);
  // ---- the required-update window ----
  // Replaces the required-update window with one for the record, owned by the main window,
  // else the current top-level window; nothing when neither is a window. A visible update
  // window is hidden.
  void ShowForceUpdateWnd(int reserved, const ForceUpdateInfo& info);
  BOOL IsForceUpdateWndVisible();
  // Raises the required-update window when it is visible.
  void BringForceUpdateWndToTop();

 private:
  CForceUpdateWnd* GetForceUpdateWnd() const { return m_pForceUpdateWnd; }
  void DestroyWaitingBOAnimationWnd();
  void DestroyPrivacyNoticeWnd();
  void DestroyUpdateWnd();
  void DestroyForceUpdateWnd();

  CWaitingPromoteWndEx* m_pWaitingPromoteWnd = nullptr;
  CWaitingBOAnimationWnd* m_pWaitingBOAnimationWnd = nullptr;
  CCommonConnectingWnd* m_pCommonConnectingWnd = nullptr;
  CConnectingWnd* m_pConnectingWnd = nullptr;
  Skarn::CGDPRWnd* m_pPrivacyNoticeWnd = nullptr;
  // What requests reach: the window object below once it is made (a test may put another).
  IUpdateWnd* m_pUpdateWnd = nullptr;
  // Made on the first show and kept with the container; its window is made on each show.
  CUpdateWndEx* m_pUpdateWndObj = nullptr;
  CForceUpdateWnd* m_pForceUpdateWnd = nullptr;

  // ---- the compose box's popups: one formatting bar and one picture preview ----
 public:
  // Shows the formatting bar above the point (logical screen pixels) for the compose box
  // named by the owner text: the bar is kept while owner text (any case), sink and paint
  // manager stay the same, else made anew under the owner's paint window at the scale
  // factor (percent). The bar's top stays at or below `lowestTop` when one is given (see
  // CFontStyleWnd::ShowAtPoint). Nothing without a paint manager.
  void ShowFontStyleWnd(const Vrel::CStringW& ownerText, DuiLib::CPaintManagerUI* owner,
                        IFontStyleWndSink* sink, UINT scaleFactor, POINT pt,
                        LONG lowestTop = INT_MIN);
  void HideFontStyleWnd();
  BOOL IsFontStyleWndVisible();
  // Tells a visible bar which styles are on at the compose box's selection.
  void UpdateFontStyleButtons(BOOL bold, BOOL italic, BOOL strikethrough, BOOL bulletedList);
  // Raises the bar's window and activates it, when it is one.
  void BringFontStyleWndToTop();
  CFontStyleWnd* GetFontStyleWnd() const { return m_pFontStyleWnd; }
  // A new preview for every showing: the picture centred above the anchor (logical screen
  // pixels), at most 480 pixels a side and kept on the screen, or in small mode at most 240
  // and left where it is. Nothing without a paint manager.
  void ShowImagePreviewWnd(const Vrel::CStringW& path, POINT anchor, DuiLib::CPaintManagerUI* owner,
                           int unused, BOOL smallMode);
  void HideImagePreviewWnd();
  BOOL IsImagePreviewWndVisible();
  // Hides the chat pages' popups that are visible.
  void HideChatPopups();

 private:
  CImagePreviewWnd* GetImagePreviewWnd() const { return m_pImagePreviewWnd; }
  CFontStyleWnd* m_pFontStyleWnd = nullptr;
  CImagePreviewWnd* m_pImagePreviewWnd = nullptr;

  // ---- the tip over a message that can no longer be shown ----
 public:
  // Replaces any tip by a new, hidden one owned by the owner window at the scale source's
  // factor (100 without one); it shows itself above the anchor (screen pixels) 500 ms later,
  // taking the focus when opened from the keyboard.
  void ShowOutdatedMessagesTipsWnd(HWND owner, POINT anchor, BOOL keyboard,
                                   DuiLib::CPaintManagerUI* scaleSource);
  // The tip closes 500 ms after the last restart unless the pointer rests on it.
  void RestartOutdatedTipsTimer();
  void StopOutdatedTipsTimer();
  COutdatedMessagesTipsWnd* GetOutdatedMessagesTipsWnd() const { return m_pOutdatedTipsWnd; }

 private:
  COutdatedMessagesTipsWnd* m_pOutdatedTipsWnd = nullptr;

  // ---- the compose box's member list and slash-command list ----
 public:
  // The mention list for a compose box (the sink): kept while the request is the same
  // (session id, mode value, data source, sink, owner window and further value), else made
  // anew under the owner at the scale factor (percent). With the fill flag and ids, fill
  // modes 1 and 2 fill member rows and 3 channel rows; then the list shows with its bottom
  // one row above the point (screen pixels).
  void ShowAtListWnd(HWND owner, const Vrel::CStringW& sessionId, int mode, ISessionService* source,
                     IAtListWndSink* sink, POINT pt, const ns_kavo_messager::IdList& ids,
                     int fillMode, BOOL fill, INT_PTR further, UINT scaleFactor);
  void HideAtListWnd();
  BOOL IsAtListWndVisible();
  HWND GetAtListWndHwnd() const;
  CAtListWnd* GetAtListWnd() const { return m_pAtListWnd; }
  // A compose box that goes takes its mention list with it, so no choice reaches it after.
  void DestroyAtListWndFor(IAtListWndSink* sink);

  // ---- the slash-command popup: one, reused for every show ----
  // Shows the popup under the parent for the compose box's sink: a popup that is a window
  // under that parent is kept (its rows reset, the session id and sink replaced), else made
  // anew with `dpiWindow` as the window whose scale it follows. Entries fill it when there
  // are any (a show without entries keeps the rows); it stands at the anchor (logical screen
  // pixels) at least `minWidth` wide.
  void ShowSlashCommandWnd(HWND parent, const Vrel::CStringW& sessionId, ISlashCommandWndSink* sink,
                           POINT anchor, int minWidth,
                           const std::vector<ns_kavo_messager::tagSlashCommand>& entries,
                           bool showLastUsed, HWND dpiWindow);
  void HideSlashCommandWnd();
  BOOL IsSlashCommandWndVisible();
  // Visible and the active window (the user clicked into it).
  BOOL IsSlashCommandWndActive();
  HWND GetSlashCommandWndHwnd() const;
  CChatSlashCommandWnd* GetSlashCommandWnd() const { return m_pSlashCommandWnd; }
  // The compose box behind the sink goes: the popup that reports to it goes with it.
  void ForgetSlashCommandSink(ISlashCommandWndSink* sink);

 private:
  CAtListWnd* m_pAtListWnd = nullptr;
  CChatSlashCommandWnd* m_pSlashCommandWnd = nullptr;

 public:
  // ---- the report-a-problem form: one object, a new window after every close ----
 public:
  // Stores the source kind and text in the form; a form without a window gets one, owned by
  // the kind's owner, and every show centres it and shows it. A form that is a window only
  // takes the title again.
  void ShowReportProblemWnd(int sourceKind, const Vrel::CStringW& sourceText);
  // Kinds 0 and 6: the main window; 1 to 4: the settings window, when there is one; 5: the
  // content view, else the main window; any other: none.
  HWND GetReportProblemOwner(int sourceKind);

 private:
  CReportProblemWnd* GetReportProblemWnd() const { return m_pReportProblemWnd; }
  CReportProblemWnd* m_pReportProblemWnd = nullptr;
  // ---- the error message window, the disclaimer and the modify dialog ----
 public:
  // A new top-most window for each call, without an owner, centred on the screen.
  void ShowErrorMessageWnd(int unused, const Vrel::CStringW& typeText,
                           const Vrel::CStringW& description);
  // Asks for one new line of text; the accepted text comes back as command 49 with the
  // caller string, and the dialog closes when the backend confirms the change
  // (kNotifyCustomGroupResult).
  // The validator may be null and must outlive the dialog.
  void ShowModifyDialog(HWND owner, const Vrel::CStringW& caption, const Vrel::CStringW& title,
                        const Vrel::CStringW& editLabel, const Vrel::CStringW& initialText,
                        const Vrel::CStringW& saveText, const Vrel::CStringW& cancelText,
                        const Vrel::CStringW& callerString, CCheckTextConflictSink* validator);
  // The sign-in disclaimer with the backend's caption and markup body: made once, top-most,
  // centred and raised; a disclaimer that still has its window is refilled and shown again.
  void ShowLoginDisclaimerWnd(const Vrel::CStringW& caption, const Vrel::CStringW& body);

 private:
  CErrorMessageWnd* GetErrorMessageWnd() const { return m_pErrorMessageWnd; }
  CSimpleModifyDialog* GetModifyDialog() const { return m_pModifyDlg; }
  CLoginDisclaimerWnd* GetLoginDisclaimerWnd() const { return m_pLoginDisclaimerWnd; }
  void DestroyErrorMessageWnd();
  void DestroyModifyDialog();
  void DestroyLoginDisclaimerWnd();
  CLoginDisclaimerWnd* m_pLoginDisclaimerWnd = nullptr;
  CErrorMessageWnd* m_pErrorMessageWnd = nullptr;
  CSimpleModifyDialog* m_pModifyDlg = nullptr;

  // ---- the leave-a-message window: one object, kept between shows ----
 public:
  // Creates the window when it is none (no owner, top-most); each show stores the meeting
  // text, centres the window on the main window, shows it, focuses the message box, fits
  // its title and raises it. A window that cannot be created shows nothing.
  void ShowLeaveMsgWnd(const Vrel::CStringW& meetingText);
  BOOL IsLeaveMsgWndVisible();
  // Raises the window when it is visible, without forcing the foreground.
  void BringLeaveMsgWndToTop();

 private:
  CleaveMsgWnd* GetLeaveMsgWnd() const { return m_pLeaveMsgWnd; }
  void DestroyLeaveMsgWnd();
  CleaveMsgWnd* m_pLeaveMsgWnd = nullptr;
  // ---- the about dialog and the crash report prompt: one object each, kept ----
 public:
  // Raises the dialog when it is a window; otherwise nothing happens for an owner that is
  // not a window, and the dialog gets a window owned by `owner` (none: no owner), centred
  // on it, shown and raised.
  void ShowAboutDlg(HWND owner);
  // A prompt without a window gets one, top-most and without an owner; every show centres
  // and shows it.
  void ShowReportCrashWnd();
  CReportCrashWnd* GetReportCrashWnd() const { return m_pReportCrashWnd; }

 private:
  CAboutDlgEx* GetAboutDlg() const { return m_pAboutDlg; }
  CAboutDlgEx* m_pAboutDlg = nullptr;
  CReportCrashWnd* m_pReportCrashWnd = nullptr;
  // ---- the proxy credentials window and the join-option window ----
 public:
  // Made once and kept; a window that is gone is made again, owned by the owner when that is
  // a window. Centred on that owner, filled with the request's host, port and text, shown and
  // raised.
  void ShowProxySettingWnd(HWND owner, const Vrel::CStringW& host, int port,
                           const Vrel::CStringW& text);
  CProxySettingWndEx* GetProxySettingWnd() const { return m_pProxySettingWnd; }
  // A new window for each call, centred on the main window, shown and raised.
  void ShowJoinOptionWnd(const tagJoinOptionParam& param);
  // The module closes the window without the user's choice: no sign-in window comes back.
  void DestroyJoinOptionWnd();

 private:
  CJoinOptionWindow* GetJoinOptionWnd() const { return m_pJoinOptionWnd; }
  void DestroyProxySettingWnd();
  CJoinOptionWindow* m_pJoinOptionWnd = nullptr;
  CProxySettingWndEx* m_pProxySettingWnd = nullptr;
  // ---- the meeting feedback windows: each showing replaces the previous window ----
 public:
  // The question after a meeting with its meeting text, centred on the main window, top-most.
  void ShowFeedbackWnd(int unused, const Vrel::CStringW& meetingText);
  // What went wrong, its top-left corner at the point, keeping its own size, top-most.
  void ShowBadExperienceWnd(int unused, POINT topLeft, const Vrel::CStringW& meetingText,
                            CFeedbackWnd* dpiSource);
  BOOL IsFeedbackOrSurveyVisible();
  // The notice after a meeting the user may give feedback on, unless one of the two
  // windows already asks for it.
  void ShowFeedbackNotice(HWND owner);
  CFeedbackWnd* GetFeedbackWnd() const { return m_pFeedbackWnd; }

 private:
  CBadExperienceWnd* GetBadExperienceWnd() const { return m_pBadExperienceWnd; }
  void DestroyFeedbackWindows();
  CFeedbackWnd* m_pFeedbackWnd = nullptr;
  CBadExperienceWnd* m_pBadExperienceWnd = nullptr;
  // ---- the captcha window: one object, refilled for every captcha of a sign-in ----
 public:
  // Creates the window when it is none (no owner, top-most) and centres it on the active
  // main window only then; every show fills it with the record, shows it and raises it.
  void ShowCaptchaWnd(int unused, const tagCaptchaRecord* record);
  CCaptchaCheckWnd* GetCaptchaWnd() const { return m_pCaptchaWnd; }

 private:
  CCaptchaCheckWnd* m_pCaptchaWnd = nullptr;

  // ---- the edit window of an app card's text: each showing replaces the previous one ----
 public:
  // Owned by the owner window, filled with the kind (3 a message element's text, 4 a field's
  // value), the card's ids and the old text, then run modally, centred on the owner.
  void ShowAppTemplateContentEditWnd(HWND owner, int kind, const Vrel::CStringW& sessionId,
                                     const Vrel::CStringW& messageId,
                                     const Vrel::CStringW& elementId,
                                     const Vrel::CStringW& fieldKey, const Vrel::CStringW& oldText);

 private:
  CAppTemplateMessageContentEditWnd* GetAppTemplateContentEditWnd() const {
    return m_pAppTemplateContentEditWnd;
  }
  void DestroyAppTemplateContentEditWnd();
  CAppTemplateMessageContentEditWnd* m_pAppTemplateContentEditWnd = nullptr;

  // ---- the code snippet edit window: each showing replaces the previous one ----
 public:
  // Only when the session service lets the user send to the session. Mode 1 writes a new
  // snippet for the session (and thread), mode 0 changes the sent snippet message, whose
  // source file and title go into the window and whose description file selects its
  // language. Without a page of the session the window stays created and hidden, unless the
  // session is "delay_send_session_id", whose package goes to the receiver.
  void ShowCodeSnippetEditWnd(HWND owner, int mode, const Vrel::CStringW& sessionId,
                              const Vrel::CStringW& threadId, const Vrel::CStringW& messageId,
                              const Vrel::CStringW& title, const Vrel::CStringW& sourceFile,
                              const Vrel::CStringW& descriptionFile,
                              IDelayedSendReceiver* receiver);

 private:
  CCodeSnippetEditWnd* GetCodeSnippetEditWnd() const { return m_pCodeSnippetEditWnd; }
  void DestroyCodeSnippetEditWnd();
  CCodeSnippetEditWnd* m_pCodeSnippetEditWnd = nullptr;

  // ---- the code snippet preview and download windows ----
 public:
  // The received snippet's source file read-only, titled with its file name: a new window
  // for each showing, not modal, centred on the owner and raised. The session id, when
  // given, lets the window close with its chat.
  void ShowCodeSnippetPreviewWnd(HWND owner, const Vrel::CStringW& path,
                                 const Vrel::CStringW& value, const Vrel::CStringW& sessionId);
  // The download of the code editor component, then what follows it: a new snippet in the
  // session (and thread), or the snippet message to open. One window object, kept; every
  // showing stores the owner and the three values, centres it and raises it.
  void ShowCodeSnippetDownloadWnd(HWND owner, const Vrel::CStringW& sessionId,
                                  const Vrel::CStringW& threadId, const Vrel::CStringW& messageId);

 private:
  CCodeSnippetPreviewWnd* GetCodeSnippetPreviewWnd() const { return m_pCodeSnippetPreviewWnd; }
  CCodeSnippetDownloadWnd* GetCodeSnippetDownloadWnd() const { return m_pCodeSnippetDownloadWnd; }
  CCodeSnippetPreviewWnd* m_pCodeSnippetPreviewWnd = nullptr;
  CCodeSnippetDownloadWnd* m_pCodeSnippetDownloadWnd = nullptr;

  // ---- the quick reaction picker: one object, its window made again for another owner ----
 public:
  // Shows the picker for the sink above the anchor (screen pixels), its window under the
  // owner's window at the owner's scale. Nothing without an owner paint manager.
  void ShowEmojiReactionSelectWindow(DuiLib::CPaintManagerUI* owner,
                                     IEmojiReactionSelectWindowSink* sink, const RECT& anchor);
  // The picker, for its hide timer and its hiding; null before its first showing.
  CEmojiReactionSelectWindow* GetEmojiReactionSelectWindow() const {
    return m_pEmojiReactionSelectWnd;
  }
  // A sink that goes hides the picker it has open, so the picker calls no dead sink.
  void ForgetEmojiReactionSelectSink(IEmojiReactionSelectWindowSink* sink);

 private:
  CEmojiReactionSelectWindow* m_pEmojiReactionSelectWnd = nullptr;

  // ---- the emoji picker: one object, shown for one sink at a time ----
 public:
  // Shows the picker above the anchor (screen pixels) for the sink, in the mode, staying open
  // when asked and activated when asked. The picker is made on the first show; its window is
  // made again when it is gone or belongs to another owner window. Nothing without a paint
  // manager or while the paint manager's window is gone.
  void ShowEmojiSelectWnd(DuiLib::CPaintManagerUI* owner, IEmojiSelectWndSink* sink,
                          const RECT& anchor, int mode, int staysOpen, int activate);
  void HideEmojiSelectWnd();
  // Made, hidden and without owner, when the windows are set up; kept (without its window)
  // when the user signs out.
  CEmojiSelectWnd* GetEmojiSelectWnd() const { return m_pEmojiSelectWnd; }

 private:
  // The picker made ahead, so the first opening needs no layout build.
  void PrepareEmojiSelectWnd();
  CEmojiSelectWnd* m_pEmojiSelectWnd = nullptr;
  // ---- the notification settings dialogs: each opening replaces the previous dialog ----
 public:
  // Each destroys the dialog's earlier window and object, makes a new one without owner,
  // top-most, fills it from the backend's current state and shows it over the settings
  // window. The object stays until the next opening replaces it.
  void ShowGroupNotificationSettingsWnd();
  void ShowContactNotificationSettingsWnd();
  void ShowKeywordNotificationSettingsWnd();
  CContactNotificationSettingsWnd* GetContactNotificationSettingsWnd() const {
    return m_pContactNotificationSettingsWnd;
  }
  CKeywordNotificationSessingWnd* GetKeywordNotificationSettingsWnd() const {
    return m_pKeywordNotificationSettingsWnd;
  }

 private:
  CGroupNotificationSettingsWnd* GetGroupNotificationSettingsWnd() const {
    return m_pGroupNotificationSettingsWnd;
  }
  void DestroyNotificationSettingsDialogs();
  CGroupNotificationSettingsWnd* m_pGroupNotificationSettingsWnd = nullptr;
  CContactNotificationSettingsWnd* m_pContactNotificationSettingsWnd = nullptr;
  CKeywordNotificationSessingWnd* m_pKeywordNotificationSettingsWnd = nullptr;
  // ---- the who-reacted tooltip of a reaction chip: one object, kept ----
 public:
  // Made on first use; its window is made again under the owner's window when it was made
  // for another one. The tooltip then lists the JIDs' names under the anchor (screen pixels)
  // for the manager's chip of the emoji.
  void ShowEmojiReactionBuddyListTooltip(DuiLib::CPaintManagerUI* owner, const RECT& anchor,
                                         const std::vector<Vrel::CStringW>& jids,
                                         CEmojiReactionManager* manager,
                                         const Vrel::CStringW& emoji);
  // The reaction row's code stops and starts its hide timer and hides it; null until shown.
  CEmojiReactionBuddyListTooltipWnd* GetEmojiReactionBuddyListTooltip() const {
    return m_pEmojiReactionBuddyListTooltip;
  }

  // The same for the full reaction list of the manager's message, its emoji's tab selected.
  void ShowEmojiReactionFullBuddyListWnd(DuiLib::CPaintManagerUI* owner,
                                         CEmojiReactionManager* manager,
                                         const Vrel::CStringW& emoji);

 private:
  CEmojiReactionFullBuddyListWnd* GetEmojiReactionFullBuddyListWnd() const {
    return m_pEmojiReactionFullBuddyListWnd;
  }
  CEmojiReactionBuddyListTooltipWnd* m_pEmojiReactionBuddyListTooltip = nullptr;
  CEmojiReactionFullBuddyListWnd* m_pEmojiReactionFullBuddyListWnd = nullptr;
  // ---- the emoji notification tip at a chat's emoji button: one object, kept ----
 public:
  // Shows the text at the emoji button of the session's chat page (an empty id: the chat
  // the tip was last shown for, else the current chat), only while that button is visible
  // in the active window and the emoji picker is not shown. An open tip closes first.
  void ShowEmojiNotificationWnd(const Vrel::CStringW& sessionId, const Vrel::CStringW& text);
  // Closes the tip when it shows (the picker opening, a new tip).
  void CloseEmojiNotificationWnd();

 private:
  // Null until the first showing.
  CEmojiNotificationWnd* GetEmojiNotificationWnd() const { return m_pEmojiNotificationWnd; }
  CEmojiNotificationWnd* m_pEmojiNotificationWnd = nullptr;
  // ---- the channel posting permission window: one object, kept ----
 public:
  // Makes the window's object on first use and shows the window for the channel over the
  // owner; a window shown before is destroyed first.
  void ShowManagePostPermissionWnd(HWND owner, const Vrel::CStringW& channelId);
  // Null until the first showing.
  CChatManagePostPermissionWnd* GetManagePostPermissionWnd() const {
    return m_pManagePostPermissionWnd;
  }

 private:
  CChatManagePostPermissionWnd* m_pManagePostPermissionWnd = nullptr;
};
