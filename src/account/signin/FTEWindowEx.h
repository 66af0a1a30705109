#pragma once
// The first-run and sign-in window: one window built from its layout whose content is
// switched between pages, each page showing one of six panels. The window container creates
// it (as the edition's subclass) and shows, hides and raises it; the object deletes itself
// when its window is destroyed.

#include "account/signin/LoginFBDlg.h"
#include "account/signin/LoginMethodMenuHelper.h"
#include "account/signin/SignInControls.h"
#include "account/signin/WipingText.h"
#include "host/IEmbeddedBrowserEvent.h"
#include "host/MfaRecord.h"
#include "module/NotificationCenter.h"
#include "module/PTUIEventHandlerBase.h"
#include "skarn/KUIWindowBaseImpl.h"
#include "vadorar/StringT.h"
#include "vadorar/TimerID.h"
#include "vadorar/TimerProc.h"

#include <string>
#include <memory>
#include <string_view>
#include <vector>

namespace DuiLib {
class CControlUI;
class CEditUI;
class CLabelUI;
class CRichEditUI;
}  // namespace DuiLib

class IYLPTAppAPI;
struct tagAppSignInResult;
struct tagSignInProgressRecord;
struct tagSignInAccountEvent;
struct tagSignInNoticeRecord;
struct tagStringQuad;

class CFTEWindowEx : public Skarn::CKUIWindowBaseImpl,
                     public INotifcationHandler,
                     public IEmbeddedBrowserEvent,
                     public Vrel::CTimerProc,
                     public CPTUIEventHandlerBase {
 public:
  // The six panels of the layout, in the order the page table names them.
  enum Panel {
    kPanelStart,
    kPanelSignIn,
    kPanelSso,
    kPanelWaiting,
    kPanelAge,
    kPanelMfa,
    kPanelCount
  };
  static constexpr int kLastPage = 13;
  static constexpr int kEmailPage = 4;
  static constexpr int kWaitingPage = 5;
  static constexpr int kErrorPage = 6;
  static constexpr int kSsoPage = 7;
  static constexpr int kPhonePage = 8;
  // Private messages: refresh the credentials and resume (wParam: the page to show), and
  // hide the window when the backend wants it hidden.
  static constexpr UINT kMsgRefreshPage = WM_APP + 6;
  static constexpr UINT kMsgHideIfAsked = WM_APP + 7;
  // Sign-in methods of the request in flight.
  static constexpr int kMethodEmail = 2;
  // The app module's sign-in state and login type of single sign-on.
  static constexpr int kLoginTypeSso = 101;
  // The sign-in result of an account that may only sign in by single sign-on.
  static constexpr int kResultSsoOnly = 6005;

  CFTEWindowEx();
  ~CFTEWindowEx() override;

  // The window's show operation: the window stays hidden while the app module asks the
  // client to end.
  virtual void ShowWindow(int nCmdShow);
  // Restores a minimised or maximised window and centres it on its screen.
  void RestoreAndCenterWindow();
  // Lets the edition see (or take over) the switch first, then records the page
  // and builds it; a page above the last one is only recorded.
  void ShowPage(int page, int flag);
  // Exactly the given panel visible; kPanelCount hides all six.
  void ShowPanel(int panel);

 private:
  int GetCurrentPage() const { return m_nCurPage; }

 public:
  // The page in the tag of "panel_loginbk": the sign-in page "back" returns to.
  int GetReturnPage() const;

  // The inactive sign-out message: stored by the container, shown once, then emptied.
  void SetInactiveLogoutMessage(const WCHAR* text) { m_strInactiveLogoutMsg = text ? text : u""; }
  void ShowInactiveLogoutNotice(bool show);
  void ApplyHighContrastLinkTexts();
  void AnnounceCapsLock();
  void UpdateCapsLockHint();

  // Reads the password edit into `out` (UTF-8), leaving no other copy behind.
  void GetPasswordUtf8(WipingUtf8& out);
  // Sets a markup label's fixed width to the width its text needs.
  void FitLabelWidthToText(DuiLib::CLabelUI* label);

  // The e-mail sign-in of page 4.
  void OpenSignInPage();
  void SubmitSignIn();
  void SignInWithEmail();
  void RefreshRememberedCredentials(bool checkBox);
  void UpdateSignInButton();
  void SetInputErrorState(bool on);
  void SetEditErrorState(DuiLib::CControlUI* edit, bool on);
  void ShowLoginError(const WCHAR* text, bool markup, const WCHAR* announcement);
  // kNotifySignInResult: the result of the sign-in in flight.
  void OnLoginResult(int result, LPARAM second);

 private:
  bool IsPasswordTyped() const { return m_bPasswordTyped; }

 public:
  // The sign-in results: texts, special refusals, the update page, retry and resuming.
  static UINT GetWaitingStringId(int loginType);
  static UINT GetDefaultErrorStringId(int loginType);
  void SetErrorText(UINT id);
  void SetErrorInfoText(const WCHAR* text);
  bool ShowSpecialLoginError(int result, bool prefix);
  void ShowUpdateRequired();
  bool IsUpdateRequiredShown() const;
  bool IsUpdateRequested() const { return m_bUpdateRequested; }
  void RetryLogin();
  void ResumeLoginByType(int page);
  void SignInWithLoginType(int loginType);

 private:
  // Controls the edition acts on; null when the layout lacks them.
  DuiLib::CEditUI* GetSsoEdit() const;
  DuiLib::CLabelUI* GetCompanyDomainLink() const;
  DuiLib::CControlUI* GetSsoDomainCombo() const { return Control(ctl::kSsoComboDomains); }
  DuiLib::CControlUI* GetPrivacyDiv() const { return Control(ctl::kCtrlPrivacyDiv); }
  DuiLib::CLabelUI* GetPhoneSignInLink() const;
  DuiLib::CLabelUI* GetInactiveLogoutLabel() const;
  DuiLib::CControlUI* GetPanel(int panel) const;

 public:
  DuiLib::CControlUI* Control(ctl::Id id) const { return m_controls[id]; }

  // INotifcationHandler
  void OnNotify(UINT id, WPARAM value1, LPARAM value2) override;
  // Vrel::CTimerProc: the delayed screen-reader announcement.
  void OnTimer(Vrel::CTimerID* timer) override;
  // CPTUIEventHandlerBase: the sign-in method menus report here.
  void OnUIEvent(int code, WPARAM value1, LPARAM value2, LRESULT* result) override;
  LRESULT OnUIEventEx(int code, WPARAM value1, LPARAM value2, LPARAM value3) override;

 protected:
  LPCTSTR GetWindowClassName() const override;
  LRESULT HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) override;
  void OnFinalMessage(HWND hWnd) override;
  void OnNotify(DuiLib::TNotifyUI& msg) override;
  DuiLib::CControlUI* CreateControl(LPCTSTR pstrClass) override;
  void InitWindow() override;
  UINT GetSkinRes() override;

  // Binds every named control of the layout; a missing one is logged and its row skipped.
  void InitControls();
  void ResetControlPointers();
  bool HasPaintManager() const;
  void StoreCurrentPage(int page) { m_nCurPage = page; }

 private:
  template <class T>
  T* As(ctl::Id id) const {
    return dynamic_cast<T*>(m_controls[id]);
  }
  void SetVisible(ctl::Id id, bool visible);
  void BuildPage(int page, int flag);
  void BuildEmailPage();
  void ApplyEmailPageTexts();
  void ApplyPrivacyRow(bool emailDisabled);
  void SetWaitingText(UINT id);
  // Page 8 for a phone-code request, else page 4.
  int GetSignInPage() const;
  void OnSignInHubNotify(UINT id, WPARAM value1, LPARAM value2);
  void OnPendingCredentialsReady();
  Vrel::CStringW GetAllowedDomainsText() const;
  bool IsOnlySsoLeft() const;
  void ShowDefaultErrorPage();
  bool IsSignedOutForRetry() const;
  void OnLinkClicked(WPARAM label, LPARAM index);
  void OnShowWindowMessage(bool shown);
  void OnDispatchClick(ctl::Id id);
  void OnControlSize(DuiLib::CControlUI* control);
  void OnInputLinkSize(DuiLib::CControlUI* link);
  void PlaceInputLink(DuiLib::CControlUI* link);
  void FitButtonTextTooltip(DuiLib::CControlUI* button);
  void KeepInputMethodFromPassword();
  void OnReturnKey();
  void OnPasswordTextChanged();
  int MeasureMarkupWidth(DuiLib::CLabelUI* label);
  void AttachSizeHandler(ctl::Id id);
  void DetachSizeHandlers();
  bool OnSizeEvent(void* param);
  void Announce(const WCHAR* text);
  // The remembered pair: the pending one while kNotifySignInPendingCredentials armed it
  // and both parts are there,
  // else what the app module saved.
  void GetRememberedCredentials(WipingText& password, Vrel::CStringW& userName);
  void ReadEditText(ctl::Id id, Vrel::CStringW& out) const;
  IYLPTAppAPI* App() const;
  // The text of a string id of the resource library.
  static LPCWSTR Res(UINT id);
  // The text without the blanks (space, tab, line breaks) at either end.
  static std::u16string_view TrimmedBlanks(std::u16string_view text);

  int m_nCurPage = 0;
  int m_nPageAtMoveStart = 0;
  int m_nPendingMethod = kMethodEmail;
  UINT m_nWaitingTextId = 0;
  UINT m_nErrorTextId = 0;
  bool m_bUpdateRequested = false;
  bool m_bPasswordFocusedOnce = false;
  bool m_bPasswordTyped = false;
  // Set while the window itself writes into the password edit, so the change is not the
  // user's typing.
  bool m_bWritingPassword = false;
  bool m_bRememberMeInitialised = false;
  bool m_bPlacingInputLink = false;
  // The last placement of a link inside its edit: what it set and the layout's rectangles it
  // started from.
  struct InputLinkPlacement {
    DuiLib::CControlUI* host = nullptr;
    DuiLib::CControlUI* link = nullptr;
    RECT edit{}, editFrom{}, linkRect{}, linkFrom{};
  };
  InputLinkPlacement m_inputLinkPlaced;
  bool m_bPendingCredentialsArmed = false;
  int m_nSsoBrowserChoiceOffered = 0;
  HFONT m_hFont = nullptr;
  HIMC m_hSavedInputContext = nullptr;
  Vrel::CTimerID m_announcementTimer;
  Vrel::CStringW m_strAnnouncement;
  Vrel::CStringW m_strInactiveLogoutMsg;
  Vrel::CStringW m_strErrorLinkAddress;
  Vrel::CStringW m_strPendingUserName;
  WipingText m_strPendingPassword;
  DuiLib::CControlUI* m_controls[ctl::kCount] = {};

  // Tests read the state no control shows.
  friend class CFTEWindowExTestApi;

  // Tests set the method of the request in flight, whose flows do not all exist yet.
  friend class CFTEWindowExResultsTestApi;

  // The age check of page 9: the native date picker in "win_birth_date" and its two answers.
 public:
  void CreateBirthDatePicker();
  void DestroyBirthDatePicker();
  void UpdateBirthDatePickerFont();
  void ConfirmBirthDate();
  void CancelBirthDate();

 private:
  void SetBirthDatePickerRange();
  void BuildAgePage();
  int GetBirthDateLoginType() const;
  HWND m_hBirthDatePicker = nullptr;
  // Tests set the pending method whose flow (the phone code) arrives elsewhere.
  friend class CFTEWindowExAgeTestApi;
  // Phone-number sign-in (pages 4 and 8 in the regional layout) and the SMS code.
 public:
  void SignInWithPhoneCode();
  bool CheckPhoneNumberForCode();
  // kNotifyAppEvent78: the answer to the SMS code request.
  void OnPhoneCodeResult(int result);
  // A refusal that comes with a web address to open (only while the window exists).
  void ShowSignInLinkError(const WCHAR* address);
  void SetUserNameText(const WCHAR* text);
  // The remember-me row beside the sign-in button, on the button's size event.
  void LayoutSignInRow();
  // The spacer of a single sign-in method beside the error or the inactivity notice.
  void LayoutMethodErrorSpace();
  void HideLoginError();
  bool IsRegionalLayout() const { return m_bRegionalLayout; }

 private:
  void InitRegionalFlags();
  // Steps shared by pages 4 and 8: the panel, the method rows and the options' rules.
  void BuildSignInPanel();
  void BuildPhonePage();
  void OnSendCodeLink();
  void OnCodeCountdownTick();
  bool IsPhoneSignInOffered() const { return m_bRegionalLayout && !m_bPhoneSignInDisabled; }
  void UpdatePhonePageButton(DuiLib::CControlUI* button);
  void EmptyInputs();
  void OnPhoneReturnKey();
  bool m_bRegionalLayout = false;
  bool m_bPhoneSignInDisabled = true;
  bool m_bWeChatSignInDisabled = true;
  bool m_bQQSignInDisabled = true;
  bool m_bAlipaySignInDisabled = true;
  Vrel::CTimerID m_codeCountdownTimer;

  // The company-domain choosers of pages 4 and 7, the two looks of page 7 and the backend's
  // single-sign-on settings.
 public:
  static constexpr int kSsoModeCompanyDomain = 0;
  static constexpr int kSsoModeWorkEmail = 1;
  int GetSelectedDomainKind() const;
  Vrel::CStringW GetSelectedDomainSuffix();
  Vrel::CStringW GetDefaultDomainSuffix();
  Vrel::CStringW GetSsoCompanyDomain(int* fixed);
  void FillSsoDomainCombo(const WCHAR* currentDomain, bool skipBinding);
  void FillSignInDomainCombo(const WCHAR* currentDomain, bool skipBinding);
  bool IsDomainChoiceEnabled() const;
  void SaveSelectedDomain();
  void ApplySelectedDomainKind();
  void ShowSsoPageMode(int mode, bool error);
  void SetSsoEditText(const WCHAR* text);
  void OnSsoSettings(int loginType, const WCHAR* editText, const WCHAR* domain,
                     const WCHAR* address, bool apply);
  void PlaceSsoDomainCombo();
  void FitSignInDomainCombo();
  void UpdateSsoComboEnabled();
  void SelectDomainRadio();

 private:
  bool IsSsoDomainKnown() const { return m_bSsoDomainKnown; }

  // The stored settings of the app module (five outputs, any may be null).
  void ReadSsoSettings(Vrel::CStringW* address, int* kind, Vrel::CStringW* company,
                       Vrel::CStringW* suffix, int* fixed) const;
  // The page-7 rows of the control notifications; true when the notification was one.
  bool OnDomainNotify(DuiLib::TNotifyUI& msg);
  void OnSsoDelayTimer();
  void DetachDomainSizeHandlers();
  void RefreshSsoTitleTooltip();
  int MeasureComboText(DuiLib::CControlUI* combo);
  // Refills a combo: one item per non-empty suffix with its kind in the tag; the item of the
  // current kind selected silently, else the stored kind's.
  void FillDomainCombo(DuiLib::CControlUI* combo, const std::vector<std::u16string>& suffixes,
                       int currentKind);
  Vrel::CStringW m_strDefaultDomainSuffix;
  int m_nSsoPushLoginType = 0;
  bool m_bContinueAfterPush = false;
  Vrel::CStringW m_strSsoPushEditText;
  Vrel::CStringW m_strSsoPushDomain;
  Vrel::CStringW m_strSsoPushAddress;
  Vrel::CStringW m_strRememberedSsoAddress;
  // The text last submitted on page 7; single sign-on's own flow writes it.
  Vrel::CStringW m_strLastSsoSubmitted;
  bool m_bSsoDomainKnown = false;
  bool m_bSsoChooserBound = false;
  bool m_bSignInComboBound = false;
  Vrel::CTimerID m_ssoDelayTimer;
  // The embedded web sign-in host and the stored window size of the web sign-in pages.
 private:
  // The host lives as long as the window; its own window is created by a web sign-in.
  CLoginFBDlg* GetWebHost() const { return m_pWebHost.get(); }

 public:
  // When the host's window exists: the frame made resizable (or not), then the host shown or
  // hidden.
  void ShowWebSignInHost(bool show);
  void SetWebHostResizable(bool resizable);
  bool IsWebHostResizable() const;
  // The stored outer size "width,height" of the application-wide settings; true and the
  // text when one is stored and not empty.
  static bool ReadSignInWindowSize(Vrel::CStringW& text);
  static void WriteSignInWindowSize(const WCHAR* text);
  // The stored size as two whole positive numbers; false (both untouched) for anything else.
  static bool ParseSignInWindowSize(const Vrel::CStringW& text, int& width, int& height);

 private:
  // Page 1 with a resizable frame: the stored size, cut to the nearest work area, centred.
  void ApplyStoredWindowSize();
  // The host covers the client area.
  void FitWebHostToClient();
  void OnWebHostSize(WPARAM kind);
  void DestroyWebHostWindow();
  // The host's browser after the backend's web sign-in notifications.
  void RefreshWebHostAfterHub(UINT id, WPARAM value1);
  std::unique_ptr<CLoginFBDlg> m_pWebHost = std::make_unique<CLoginFBDlg>();
  bool m_bChangingWebFrame = false;

  // The second-factor pages 10 to 13: the record, code entry and sending, the resend
  // countdown, errors, and the other-method link and menu.
 public:
  static constexpr int kMfaAppPage = 10;
  static constexpr int kMfaSendPage = 11;
  static constexpr int kMfaSentCodePage = 12;
  static constexpr int kMfaRecoveryPage = 13;
  // The record operation of the app module's sink: copies the record and opens its page.
  void OnMfaRequired(const tagMfaRecord& record);
  void SendMfaCode(int method);
  void VerifyMfaCode();
  void OnMfaOtherMethodLink();
  void ShowMfaError(const WCHAR* text, bool errorLook, bool announce);
  // kNotifyAppEvent84: the answer to a code request.
  void OnMfaSendResult(int result);
  // The sign-in results 1048 and 1050: the page of the method in use with its error.
  void OnMfaVerifyRefused(int result);
  struct MfaMenuEntry {
    int method;
    UINT text;
  };
  std::vector<MfaMenuEntry> BuildMfaMethodMenu() const;
  Vrel::CStringW GetMfaCode() const;

 private:
  const tagMfaRecord& GetMfaRecord() const { return m_mfaRecord; }
  // The process-wide resend countdown (ticks counted since the last request).
  static int GetMfaCountdownCounter();

  void InitMfaControls();
  void BuildMfaPage(int page, int flag);
  void UpdateMfaOtherMethodLink(bool clear);
  void UpdateMfaVerifyButton();
  void UpdateMfaResendState(bool announce);
  void LayoutMfaVerifyRow();
  void OnMfaResendLink(LPARAM index);
  void OnMfaCountdownTick();
  void OnMfaCodeFocusLost();
  void OnMfaMenuCommand(int command, int method);
  // True when the message was a multi-factor one.
  bool OnMfaNotify(DuiLib::TNotifyUI& msg);
  void OnMfaReturnKey();
  bool OnMfaSizeEvent(void* param);
  void DetachMfaHandlers();
  bool IsMfaCodeEdit(const DuiLib::CControlUI* control) const;
  void ShowMfaWaitError(bool announce);
  tagMfaRecord m_mfaRecord;
  Vrel::CTimerID m_mfaCountdownTimer;
  bool m_bMfaLinkMarkup = false;
  // Sign-in with outside accounts (Google, Facebook, WeChat, QQ, Alipay), joining a meeting
  // without an account, and the sign-in method buttons with their menu.
 public:
  // Kinds of the method entries.
  enum LoginUIButtonType {
    kMethodKindSso,
    kMethodKindGoogle,
    kMethodKindFacebook,
    kMethodKindWeChat,
    kMethodKindQQ,
    kMethodKindAlipay,
    kMethodKindMore
  };
  void StartGoogleSignIn();
  void StartFacebookSignIn();
  void StartWeChatSignIn();
  void StartQQSignIn();
  void StartAlipaySignIn();
  void SignInWithGoogle();
  void SignInWithFacebook();
  // 0 WeChat, 1 QQ, 2 Alipay.
  void SignInWithRegionalAccount(int index);
  void JoinMeeting();
  void BuildLoginMethods();
  void LayoutLoginMethodButtons();
  void OnLoginMethodButton(DuiLib::CControlUI* button);
  // Records the start for a crash report, then runs the method of that kind.
  void StartLoginMethod(int kind);
  // kNotifyEntryState: sign in again with the login type.
  void OnReopenLoginType(int loginType);
  // kNotifySignInResultRecord: the provider's answer to a WeChat, QQ or Alipay sign-in.
  void OnRegionalSignInRecord(const tagAppSignInResult& record);

 private:
  const std::vector<tagLoginMethodEntry>& GetLoginMethods() const { return m_loginMethods; }

  // The hub notifications of this block; true when the id was one.
  bool OnMethodHubNotify(UINT id, WPARAM value1, LPARAM value2);
  void OnFacebookAnswer(const tagSignInProgressRecord& record);
  void OnGoogleAnswer(int error, const WCHAR* errorText, const WCHAR* token,
                      const tagSignInAccountEvent* account);
  // The outcome of a completion request: 0 waits on page 5 with the text, a special refusal
  // shows its message, anything else the default error page.
  void OnCompletionAnswer(int answer, UINT waitingText);
  // A start that did not run: a special refusal leads back, else the provider's page opens.
  void OpenProviderPageAfterRefusal(int answer, int loginType, const WCHAR* applicationId);
  // Opens the provider's address in the browser when it is a web address.
  void OpenProviderAddress(const std::string& address);
  void ShowProviderError();
  std::vector<tagLoginMethodEntry> m_loginMethods;
  // Single sign-on of page 7: the Continue button, the address look-up by work e-mail, the
  // request itself with the default browser or the embedded host, and the completion.
 public:
  static constexpr int kMethodSso = 3;
  void UpdateSsoContinueButton();
  void QuerySsoVanityUrl();
  void SignInWithSso(bool useStoredAddress, bool enforcementCheck);
  void OpenEmbeddedSsoPage();

 private:
  void BuildSsoPage();
  void OnSsoContinue();
  void OnSsoReturnKey();
  // kNotifySignInHeapRecord and kNotifySignInHeapQuad; the hub frees both records after the
  // delivery.
  void OnSsoVanityUrlAnswer(const tagSignInNoticeRecord* answer);
  void OnSsoCompletion(const tagStringQuad* ids);
  // The typed text, trimmed.
  Vrel::CStringW ReadSsoEditText() const;
  bool IsSsoEmailLookup() const;
  UINT GetSsoWaitingStringId() const;
  // The error page with the default text, the single-sign-on one while the app module is
  // between login types.
  void ShowSsoErrorPage();
  Vrel::CStringW m_strSsoRequestId;
  Vrel::CStringW m_strSsoDomainText;
};
