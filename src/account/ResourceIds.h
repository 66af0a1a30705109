/*
 * Names the layout ids, text ids and image files that window code refers to, so that a method such
 * as CFTEWindowEx::GetSkinRes returns a name and not a bare number. Nothing here runs: the
 * constants are constexpr at namespace scope, so each source file including the header has its own
 * copy and no definition is needed elsewhere. Several names share one number, so an id tells which
 * resource is meant but not which window asked for it. Before changing a text or a number, search
 * this header for the value as well as the name.
 */
#pragma once
// Resource ids of the sign-in and account windows.

#include "win32/WinTypes.h"

namespace account_res {

// Layout ids here lie between 11007 and 11214, except kLayoutRichMsgBox (102) and
// kLayoutReportProblem (21043), so a range test is no way to recognise one.
constexpr UINT kLayoutConnectingWnd = 11018;
// CFTEWindowEx builds itself from this layout and looks its controls up by name, "panel_sso" for
// example. Renaming a control in the layout still compiles; the lookup then logs a line and leaves
// that pointer null.
constexpr UINT kLayoutSignInWindow = 11183;
constexpr UINT kLayoutSimpleMessageDialog = 11190;
constexpr UINT kLayoutCommonConnectingWnd = 11200;

// Text ids fall into two bands, 2004 to 2287 and 12004 to 14387. None equals a layout id of this
// header, but both kinds are plain UINT, so the compiler won't notice one passed for the other.
constexpr UINT kStringConnecting = 2010;
// The connecting window's name, read by screen readers and the task switcher.
constexpr UINT kStringConnectingWindowName = 12129;
// Images are named by file, not by number. The u prefix is required: it makes a char16_t literal,
// which is what WCHAR is here, and an L literal would not convert.
constexpr const WCHAR* kImageWaitingSpinner = u"g_waiting.svg";

// Read after a description that carries a link.
constexpr UINT kStringDescriptionLinkSuffix = 2277;

// The OK button of a destructive choice: normal, hot and pushed.
constexpr const WCHAR* kImageRedButton = u"btn_red_32.svg";
// The hover and pressed names follow the normal one with the same _32 ending; replace the three
// together, or the button changes its look between states.
constexpr const WCHAR* kImageRedButtonHover = u"btn_red_hover_32.svg";
constexpr const WCHAR* kImageRedButtonPressed = u"btn_red_pressed_32.svg";

// The notice shown instead of the update check when updates come only from the web.
constexpr UINT kStringWebUpdateCaption = 13247;
constexpr UINT kStringWebUpdateTitle = 13248;
constexpr UINT kStringWebUpdateDescription = 13249;
// The same text as kStringFeedbackClosePrefix, so rewording 2028 for this button also changes the
// feedback window.
constexpr UINT kStringWebUpdateButton = 2028;

// The sign-in window's texts.
constexpr UINT kStringBack = 2102;
constexpr UINT kStringBackName = 12272;
constexpr UINT kStringJoinMeeting = 12182;
// Shared by four names: this one, kStringLeaveMsgWindowText, kStringCrashPromptCaption and
// kStringCaptchaWindowText. To give one of those windows its own text, point its constant at a new
// id and leave 2033 as it is.
constexpr UINT kStringLogoName = 2033;
constexpr UINT kStringSignIn = 2076;
constexpr UINT kStringDividerLine = 13170;
constexpr UINT kStringGoogle = 12273;
constexpr UINT kStringFacebook = 12274;
constexpr UINT kStringSso = 12275;
constexpr UINT kStringCompanyName = 12276;
constexpr UINT kStringSignUpLink = 13166;
constexpr UINT kStringSignUpTooltip = 13167;
constexpr UINT kStringEmailPrompt = 13364;
// Also the e-mail prompt of the leave-a-message window (kStringLeaveMsgEmailPrompt), so the
// wording has to suit a label and a prompt.
constexpr UINT kStringEmailLabel = 12278;
constexpr UINT kStringEmailName = 12445;
constexpr UINT kStringExtensionPrompt = 12279;
constexpr UINT kStringPasswordPrompt = 13365;
constexpr UINT kStringPasswordLabel = 13813;
constexpr UINT kStringPasswordName = 12446;
constexpr UINT kStringCodePrompt = 13422;
constexpr UINT kStringCodeLabel = 13430;
constexpr UINT kStringRememberMe = 13171;
constexpr UINT kStringForgotLink = 13168;
constexpr UINT kStringForgotLinkHighContrast = 13169;
constexpr UINT kStringForgotName = 13280;
constexpr UINT kStringCapsLockOn = 13164;
constexpr UINT kStringCapsLockOff = 13165;
constexpr UINT kStringSsoTitle = 12288;
constexpr UINT kStringContinue = 2057;
constexpr UINT kStringDomainMismatch = 13181;
// The high-contrast form of each domain link is two higher than the plain one (13177 and 13179,
// 13178 and 13180), while for the forgot link it is one higher (13168 and 13169). Pick the form by
// name; no fixed offset works for both.
constexpr UINT kStringUnknownDomainLink = 13177;
constexpr UINT kStringUnknownDomainLinkHighContrast = 13179;
constexpr UINT kStringKnownDomainLink = 13178;
constexpr UINT kStringKnownDomainLinkHighContrast = 13180;
constexpr UINT kStringOpenInDefaultBrowser = 12292;
constexpr UINT kStringRetry = 2260;
constexpr UINT kStringAgeTitle = 13462;
constexpr UINT kStringCancel = 2024;
constexpr UINT kStringPhoneSignInLink = 13423;
constexpr UINT kStringEmailSignInLink = 13424;
constexpr UINT kStringPhoneSignInTooltip = 13425;
constexpr UINT kStringEmailSignInTooltip = 13426;
constexpr UINT kStringSendCodeLink = 13419;
constexpr UINT kStringPrivacyRow = 13427;
constexpr UINT kStringVersionFormat = 12004;
// Seven entries, so valid indexes are 0 to 6. The zeros at 2 and 3 keep the later entries in
// place: index 4 gives 2129, and without them it would be 2125's neighbour shifted out of reach.
// The numbers don't ascend, so an id can't be computed from its index.
constexpr UINT kMeetingDefaultTextIds[] = {2127, 2128, 0, 0, 2129, 2125, 2126};
constexpr UINT kStringSignInFailedFormat = 13442;
constexpr UINT kStringUpdate = 12032;
constexpr UINT kStringOk = 2023;
// Distinct from kStringPhonePrompt (13416), one number higher, which names the phone alone.
constexpr UINT kStringEmailOrPhonePrompt = 13415;
constexpr UINT kStringEmailOrPhoneLabel = 13428;
// The calendar's texts, by attribute.
constexpr UINT kStringCalendarDay = 13561;
// The numbers run year, month, previous, next, today, day from 13556 to 13561, which is not the
// order of these lines. Code that counts up from one of them would get the wrong text.
constexpr UINT kStringCalendarYear = 13556;
constexpr UINT kStringCalendarMonth = 13557;
constexpr UINT kStringCalendarNext = 13559;
constexpr UINT kStringCalendarPrevious = 13558;
constexpr UINT kStringCalendarToday = 13560;

// The sign-in results' waiting, error and update texts.
constexpr UINT kStringWaitingFacebook = 12038;
constexpr UINT kStringWaitingGoogle = 12039;
constexpr UINT kStringDefaultSignInError = 13172;
constexpr UINT kStringWrongCredentials = 13163;
constexpr UINT kStringAccountLocked = 12013;
constexpr UINT kStringAccountUnusable = 13463;
constexpr UINT kStringPhoneNotRegistered = 13489;
constexpr UINT kStringWeChatNotLinked = 13487;
constexpr UINT kStringAlipayNotLinked = 13488;
constexpr UINT kStringMfaTooManyCodes = 13922;
// kStringMfaRecoveryCodeWrong has this number too, so a wrong app code and a wrong recovery code
// read alike; kStringMfaCodeWrong (13912) is a separate text.
constexpr UINT kStringMfaAppCodeWrong = 13921;
constexpr UINT kStringMfaCodeWrong = 13912;
constexpr UINT kStringSignInTypeRefused = 13160;
constexpr UINT kStringSignInElsewhere = 14339;
constexpr UINT kStringTooManyAttempts = 12014;
constexpr UINT kStringAnyInputWrong = 13446;
constexpr UINT kStringCodeWrong = 13433;
constexpr UINT kStringCodeExpired = 13434;
constexpr UINT kStringPhoneInvalid = 13431;
constexpr UINT kStringAllowedDomains = 12285;
constexpr UINT kStringMethodNotAllowed = 12286;
constexpr UINT kStringSsoRequired = 12287;
constexpr UINT kStringVersionRequiredFormat = 12691;
constexpr UINT kStringUpdateToContinue = 12693;
constexpr UINT kStringUpdateFromWeb = 12694;
constexpr UINT kStringUpdateOffered = 12695;
constexpr UINT kStringUpdateImpossible = 12696;

// The update window.
constexpr UINT kLayoutUpdateWnd = 11012;
constexpr UINT kStringUpdateWndTitleMeeting = 2013;
constexpr UINT kStringUpdateWndTitle = 12058;
constexpr UINT kStringUpdateChecking = 13241;
constexpr UINT kStringUpdateNoRemind = 13338;
constexpr UINT kStringUpdateManually = 13242;
// Not the text of kStringRetry, which is 2260; a change to one leaves the other as it was.
constexpr UINT kStringUpdateRetry = 2035;
constexpr UINT kStringUpdateLater = 2027;
constexpr UINT kStringUpdatePaused = 13355;
constexpr UINT kStringUpToDateTitle = 13250;
constexpr UINT kStringUpdateNotesAddress = 13252;
constexpr UINT kStringUpdateVersionLine = 13243;
constexpr UINT kStringUpdateAvailable = 13244;
constexpr UINT kStringUpdateFailedTitle = 13287;
constexpr UINT kStringUpdateFailedHint = 13288;
constexpr UINT kStringUpdateInstalling = 13245;
constexpr UINT kStringUpdateLastVersion = 13251;
constexpr UINT kStringUpdateDownloadFailed = 12067;

// The required-update window.
constexpr UINT kLayoutForceUpdateWnd = 11125;
constexpr UINT kStringForceUpdateTitle = 12120;
constexpr UINT kStringForceUpdateWebNoVersion = 12698;
constexpr UINT kStringForceUpdateVersion = 12692;
constexpr UINT kStringForceUpdateWebButton = 12804;
constexpr UINT kStringForceUpdateNoVersion = 12697;
constexpr UINT kStringForceUpdateLearnMore = 2070;
// The report-a-problem form.
constexpr UINT kLayoutReportProblem = 21043;
constexpr UINT kStringReportProblemTitle = 12877;
constexpr UINT kStringReportChooseFeaturePlaceholder = 12898;
constexpr UINT kStringReportChooseProblemPlaceholder = 12899;
constexpr UINT kStringReportFeatureMeetings = 2223;
constexpr UINT kStringReportFeaturePhone = 12181;
constexpr UINT kStringReportFeatureWebinars = 2224;
constexpr UINT kStringReportFeatureChat = 2004;
constexpr UINT kStringReportOther = 12885;
constexpr UINT kStringReportProblemAudio = 12882;
constexpr UINT kStringReportProblemVideo = 12896;
constexpr UINT kStringReportProblemSharing = 2134;
constexpr UINT kStringReportProblemRecording = 2037;
constexpr UINT kStringReportProblemHang = 12886;
constexpr UINT kStringReportProblemCrash = 2262;
constexpr UINT kStringReportProblemMessages = 2069;
constexpr UINT kStringReportProblemFiles = 12095;
constexpr UINT kStringReportProblemNotifications = 12897;
constexpr UINT kStringReportProblemCalls = 12883;
constexpr UINT kStringReportProblemCallQuality = 12884;
// Ten below kStringReportChooseFeaturePlaceholder (12898) and close to it in name, yet a different
// text.
constexpr UINT kStringReportChooseFeature = 12888;
constexpr UINT kStringReportProblemLabel = 12889;
constexpr UINT kStringReportWhen = 12878;
constexpr UINT kStringReportHourPrefix = 13640;
constexpr UINT kStringReportMinutePrefix = 13637;
constexpr UINT kStringReportTimePickerName = 14366;
// The crash prompt uses this text and the description prompt below as well (13481 and 13476, as
// kStringCrashTellMore and kStringCrashCommentPrompt), so edits to either show up in both forms.
constexpr UINT kStringReportTellMore = 13481;
constexpr UINT kStringReportTellMoreRequired = 12893;
constexpr UINT kStringReportDescriptionPrompt = 13476;
constexpr UINT kStringReportTooLong = 12880;
constexpr UINT kStringReportIncludeInfo = 12890;
constexpr UINT kStringReportHaveTicket = 12891;
constexpr UINT kStringReportTicketPrompt = 12892;
constexpr UINT kStringReportSendNote = 12879;
// The form has its own cancel text; kStringCancel is 2024.
constexpr UINT kStringReportCancel = 2222;
constexpr UINT kStringReportSend = 2221;
constexpr UINT kStringReportPolicyLine = 12894;
constexpr UINT kStringReportPolicyName = 12895;
constexpr UINT kStringReportDateName = 14364;
constexpr UINT kStringReportSelectedSuffix = 2211;
constexpr UINT kStringReportDatePickerName = 14365;
constexpr UINT kStringReportSent = 2226;
constexpr UINT kStringReportCrashDescription = 12887;
// The error message window, the rich message box and the modify dialog.
constexpr UINT kLayoutErrorMessageWnd = 11135;
// Far outside the range of the other layouts. The account manager's kSignOutReasonUser is also
// 102, but that is a reason code and has no link with this id.
constexpr UINT kLayoutRichMsgBox = 102;
constexpr UINT kLayoutSimpleModifyDialog = 11191;
// The same number as kStringOk and kStringProxyOk, so the three confirm buttons can't be worded
// separately while they share it.
constexpr UINT kStringErrorConfirm = 2023;
constexpr UINT kStringDisclaimerHint = 2083;
constexpr UINT kStringDisclaimerAccept = 2077;
// Shares 2024 with kStringCancel and kStringProxyCancel, whereas the accept text above has a
// number no other name here uses.
constexpr UINT kStringDisclaimerDecline = 2024;
constexpr UINT kStringModifyTextConflict = 13302;
constexpr UINT kStringModifyFailedFormat = 13311;

// The leave-a-message window.
constexpr UINT kLayoutLeaveMsgWnd = 11133;
constexpr UINT kStringLeaveMsgWindowText = 2033;
// Equal to kStringFeedbackQuestion: the title of this window and the feedback question are one
// text.
constexpr UINT kStringLeaveMsgTitle = 12860;
constexpr UINT kStringLeaveMsgMessageName = 12868;
constexpr UINT kStringLeaveMsgContactMe = 12870;
constexpr UINT kStringLeaveMsgEmailPrompt = 12278;
constexpr UINT kStringLeaveMsgVerifyEmail = 12412;
// Shared with kStringBadExperienceSubmit.
constexpr UINT kStringLeaveMsgSubmit = 2136;
constexpr UINT kStringLeaveMsgThanks = 12869;
constexpr UINT kStringLeaveMsgInvalidEmail = 12871;
// The about dialog and the crash report prompt.
constexpr UINT kLayoutAboutDlg = 11007;
constexpr UINT kLayoutReportCrashWnd = 11134;
constexpr UINT kStringAboutTitle = 12069;
constexpr UINT kStringAboutVersion = 12004;
constexpr UINT kStringAboutCopyright = 12006;
constexpr UINT kStringAboutRightsReserved = 12007;
constexpr UINT kStringAboutOpenSource = 14387;
constexpr UINT kStringAboutLinkSuffix = 2277;
constexpr UINT kStringCrashPromptCaption = 2033;
constexpr UINT kStringCrashTitle = 13474;
constexpr UINT kStringCrashDescription = 13475;
constexpr UINT kStringCrashTellMore = 13481;
constexpr UINT kStringCrashCommentPrompt = 13476;
constexpr UINT kStringCrashNotAskAgain = 2287;
constexpr UINT kStringCrashNotSend = 13479;
constexpr UINT kStringCrashSend = 13480;
constexpr UINT kStringCrashPolicyLine = 13477;
constexpr UINT kStringCrashPolicyName = 13478;
// The proxy credentials window.
constexpr UINT kLayoutProxySettingWnd = 11008;
constexpr UINT kStringProxyWindowText = 12252;
constexpr UINT kStringProxyHostInfo = 12093;
constexpr UINT kStringProxyUserName = 2098;
// One below kStringPasswordLabel (13813), the sign-in window's label; the two are separate texts.
constexpr UINT kStringProxyPassword = 13812;
constexpr UINT kStringProxyOk = 2023;
constexpr UINT kStringProxyCancel = 2024;
// The meeting feedback windows.
constexpr UINT kLayoutFeedbackWnd = 11131;
constexpr UINT kLayoutBadExperienceWnd = 11132;
constexpr UINT kStringFeedbackQuestion = 12860;
constexpr UINT kStringFeedbackGood = 12858;
constexpr UINT kStringFeedbackBad = 12859;
constexpr UINT kStringFeedbackClosePrefix = 2028;
constexpr UINT kStringBadExperienceTitle = 12867;
constexpr UINT kStringBadExperienceCommentPrompt = 12868;
constexpr UINT kStringBadExperienceSubmit = 2136;
// The six complaints run without a gap from 12861 to 12866, in the order of these lines; the
// fourth is 12861 + 3 = 12864, kStringICannotSee. An index of 6 would land on 12867, the window's
// title.
constexpr UINT kStringOthersCannotHear = 12861;
constexpr UINT kStringICannotHear = 12862;
constexpr UINT kStringOthersCannotSee = 12863;
constexpr UINT kStringICannotSee = 12864;
constexpr UINT kStringPoorAudio = 12865;
constexpr UINT kStringPoorVideo = 12866;
// Phone-number sign-in by SMS code, and the sign-in refusal that comes with an address.
constexpr UINT kStringPhonePrompt = 13416;
constexpr UINT kStringPhoneLabel = 13429;
constexpr UINT kStringSendCodePlain = 13417;
// The send and resend texts run from 13417 to 13421, but 13419 is declared further up as
// kStringSendCodeLink, so this block alone doesn't show the whole run.
constexpr UINT kStringResendCodeInvalid = 13418;
constexpr UINT kStringResendCodeLink = 13420;
constexpr UINT kStringResendCodeCountdown = 13421;
constexpr UINT kStringCodeNotSent = 13432;
constexpr UINT kStringCodeTooSoon = 13435;
constexpr UINT kStringSignInLinkError = 14336;
constexpr UINT kStringSignInLinkErrorSpoken = 14337;

// The company-domain choosers and the two looks of the single-sign-on page.
constexpr UINT kStringSsoDomainPrompt = 13173;
constexpr UINT kStringSsoEmailPrompt = 13174;
constexpr UINT kStringSsoDomainTitle = 13175;
constexpr UINT kStringSsoEmailTitle = 13176;
constexpr UINT kStringSsoDomainLabel = 13361;
constexpr UINT kStringSsoEmailLabel = 13362;
constexpr UINT kStringDomainComboName = 13460;

// The second-factor pages.
constexpr UINT kStringMfaTitle = 13901;
constexpr UINT kStringMfaAppDesc = 13902;
constexpr UINT kStringMfaUseApp = 13903;
constexpr UINT kStringMfaUsePhone = 13904;
constexpr UINT kStringMfaUseRecovery = 13905;
constexpr UINT kStringMfaUseRecoveryInstead = 13906;
constexpr UINT kStringMfaOtherWays = 13907;
constexpr UINT kStringMfaVerify = 13908;
constexpr UINT kStringMfaSentDesc = 13909;
constexpr UINT kStringMfaRecoveryPrompt = 13910;
constexpr UINT kStringMfaRecoveryDesc = 13911;
constexpr UINT kStringMfaSendDesc = 13913;
constexpr UINT kStringMfaSendBothDesc = 13914;
constexpr UINT kStringMfaSendSms = 13915;
constexpr UINT kStringMfaSendCall = 13916;
constexpr UINT kStringMfaSend = 13917;
constexpr UINT kStringMfaWait = 13918;
constexpr UINT kStringMfaResendOne = 13919;
constexpr UINT kStringMfaResendBoth = 13920;
constexpr UINT kStringMfaRecoveryCodeWrong = 13921;
constexpr UINT kStringMfaTooManyRequests = 13923;
constexpr UINT kStringMfaRequestFailed = 13924;
constexpr UINT kStringMfaVerifyFailed = 13926;
constexpr UINT kStringMfaCodeFirstDigit = 13935;
constexpr UINT kStringMfaCodeDigit = 13936;
// The sign-in method buttons and menu, and the outside accounts' answers.
constexpr UINT kStringWeChat = 13436;
constexpr UINT kStringQQ = 13437;
constexpr UINT kStringAlipay = 13438;
constexpr UINT kStringMoreMethods = 13445;
constexpr UINT kStringProviderSignInFailed = 12585;
constexpr const WCHAR* kImageMethodSso = u"SSO.svg";
constexpr const WCHAR* kImageMethodGoogle = u"google.svg";
constexpr const WCHAR* kImageMethodFacebook = u"facebook.svg";
constexpr const WCHAR* kImageMethodWeChat = u"wechat.svg";
constexpr const WCHAR* kImageMethodQQ = u"qq.svg";
constexpr const WCHAR* kImageMethodAlipay = u"alipay.svg";
// The image names mix upper and lower case. Keep each exactly as its file is spelled, since a
// lookup that respects case would otherwise miss it.
constexpr const WCHAR* kImageMethodMore = u"MORE_LOGIN_METHOD.SVG";
constexpr const WCHAR* kImageMenuBackground = u"Menu_bk_default.png";
constexpr const WCHAR* kImageMenuItemSelected = u"MENU_ITEM_SELECTED.PNG";
constexpr const WCHAR* kImageMenuSeparator = u"Menu_seperatorbk_default.png";
// The captcha window: its layout, texts and the icons of its audio button.
constexpr UINT kLayoutCaptchaCheckWnd = 11214;
constexpr UINT kStringCaptchaWindowText = 2033;
constexpr UINT kStringCaptchaCancel = 12161;
constexpr UINT kStringCaptchaTitle = 13715;
constexpr UINT kStringCaptchaPrompt = 13716;
constexpr UINT kStringCaptchaWrong = 13717;
constexpr UINT kStringCaptchaSubmit = 13718;
constexpr UINT kStringCaptchaRefreshName = 13719;
constexpr UINT kStringCaptchaPlayAudioName = 13720;
constexpr const WCHAR* kImageCaptchaAudioPlay = u"icon_audio_play.svg";
constexpr const WCHAR* kImageCaptchaAudioPlayHover = u"icon_audio_play_hover.svg";
constexpr const WCHAR* kImageCaptchaAudioPlayPress = u"icon_audio_play_press.svg";
// The playing icons are numbered from 1 to 3, with no fourth, so code that cycles through them has
// to wrap after the third.
constexpr const WCHAR* kImageCaptchaAudioPlaying1 = u"icon_audio_playing_1.svg";
constexpr const WCHAR* kImageCaptchaAudioPlaying2 = u"icon_audio_playing_2.svg";
constexpr const WCHAR* kImageCaptchaAudioPlaying3 = u"icon_audio_playing_3.svg";
constexpr const WCHAR* kImageCaptchaRefresh = u"icon_captcha_refresh.svg";

}  // namespace account_res
