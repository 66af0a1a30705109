#pragma once
// Resource ids of the module frame: the texts of its message dialogs and prompts.

#include "win32/WinTypes.h"

namespace module_res {

constexpr UINT kStringCaption = 2033;
constexpr UINT kStringDefaultMessage = 2038;
constexpr UINT kStringOk = 2023;
constexpr UINT kStringCancel = 2024;
constexpr UINT kStringYes = 2003;
constexpr UINT kStringRemove = 2108;
constexpr UINT kStringGotIt = 2328;
constexpr UINT kStringAccept = 2131;
constexpr UINT kStringServiceNotice = 12900;
constexpr UINT kStringStatusTitle = 13233;
constexpr UINT kStringStatusTitleKind3 = 14338;
constexpr UINT kStringStatusSignedOut = 13234;
constexpr UINT kStringStatusSignedElsewhere = 12366;
constexpr UINT kStringStatusSessionExpired = 13160;
constexpr UINT kStringStatusAccountChanged = 14339;
constexpr UINT kStringPrompt0Title = 13818;
constexpr UINT kStringPrompt0TitleAlt = 13819;
constexpr UINT kStringPrompt0Description = 13820;
constexpr UINT kStringPrompt0DescriptionAlt = 13821;
constexpr UINT kStringPrompt0Button = 13816;
constexpr UINT kStringPrompt0ButtonAlt = 13817;
constexpr UINT kStringPrompt36Title = 13933;
constexpr UINT kStringPrompt36Description = 13934;
constexpr UINT kStringPrompt13Title = 13217;
constexpr UINT kStringPrompt13Button = 12990;
constexpr UINT kStringPrompt15Title = 13279;
constexpr UINT kStringPrompt15Description = 12330;
constexpr UINT kStringNotice12523Title = 12523;
constexpr UINT kStringNotice12524Description = 12524;
constexpr UINT kStringPrompt17Title = 12380;
constexpr UINT kStringPrompt17Description = 12381;
constexpr UINT kStringContactRequestTitle = 13662;
constexpr UINT kStringContactRequestExternal = 13663;
constexpr UINT kStringContactRequestInternal = 13664;
constexpr UINT kStringContactAcceptConfirmTitle = 13665;
constexpr UINT kStringContactAcceptConfirmExternal = 13666;
constexpr UINT kStringContactAcceptConfirmInternal = 13667;
constexpr UINT kStringContactAccept = 13235;
constexpr UINT kStringContactAcceptConfirm = 13675;
constexpr UINT kStringPrompt64Title = 13707;
constexpr UINT kStringPrompt64Description = 13708;
constexpr UINT kStringPrompt64DontAsk = 13709;
constexpr UINT kStringPrompt68Title1 = 13824;
constexpr UINT kStringPrompt68Title4 = 13822;
constexpr UINT kStringPrompt68Title6 = 13827;
constexpr UINT kStringPrompt68Title7 = 13829;
constexpr UINT kStringPrompt68Title8 = 14017;
constexpr UINT kStringPrompt68Description1 = 13825;
constexpr UINT kStringPrompt68Description4 = 13823;
constexpr UINT kStringPrompt68Description6 = 13828;
constexpr UINT kStringPrompt68Description7 = 13833;
constexpr UINT kStringPrompt68Description8 = 14018;
constexpr UINT kStringPrompt68Link = 13939;
constexpr UINT kStringPrompt69Title2 = 14307;
constexpr UINT kStringPrompt69Title2Sub4 = 14305;
constexpr UINT kStringPrompt69Title3 = 14310;
constexpr UINT kStringPrompt69Title3Sub4 = 14342;
constexpr UINT kStringPrompt69Description2 = 14308;
constexpr UINT kStringPrompt69Description2Sub4 = 14341;
constexpr UINT kStringPrompt69Description3 = 14311;
constexpr UINT kStringPrompt69Description3Sub4 = 14343;
constexpr UINT kStringPrompt69Button2 = 14309;
constexpr UINT kStringPrompt69Button2Sub4 = 13887;
constexpr UINT kStringPrompt73Title = 14371;
constexpr UINT kStringPrompt73Description = 14372;
constexpr UINT kStringPrompt73Button = 12483;
constexpr UINT kStringPrompt48Title = 13602;
constexpr UINT kStringPrompt48Description = 13601;
constexpr UINT kStringNotice13619Title = 13619;
constexpr UINT kStringNotice13620Description = 13620;
constexpr UINT kStringPrompt60TitleA = 13625;
constexpr UINT kStringPrompt60TitleB = 13621;
constexpr UINT kStringPrompt60DescriptionAB = 13626;
constexpr UINT kStringPrompt60DescriptionA = 13628;
constexpr UINT kStringPrompt60DescriptionBC = 13622;
constexpr UINT kStringPrompt60DescriptionB = 13623;
constexpr UINT kStringPrompt60ButtonAB = 13627;
constexpr UINT kStringPrompt60ButtonA = 13629;
constexpr UINT kStringPrompt60ButtonB = 13624;
constexpr UINT kStringLinkPromptTitle = 13109;
constexpr UINT kStringLinkPromptButton = 12599;
constexpr UINT kStringFormatted12092 = 12092;
constexpr UINT kStringFormatted12099 = 12099;
constexpr UINT kStringMessage13587 = 13587;
constexpr UINT kStringMessage13588 = 13588;
constexpr UINT kStringPrompt32Message = 12500;
constexpr UINT kStringPrompt32Locked = 12501;
constexpr UINT kStringPrompt32Join = 12497;
constexpr UINT kStringPrompt32Question = 12499;
constexpr UINT kStringPrompt32Start = 12498;

// Notices of the messenger: a buddy accepted the request, a link leaves the app, the
// client must restart.
constexpr UINT kStringBuddyAccepted = 13114;
constexpr UINT kStringExternalLinkNotice = 13110;
constexpr UINT kStringLeaveTitle = 13863;
constexpr UINT kStringLeaveDescription = 13864;
constexpr UINT kStringLeaveCountdown = 13865;
constexpr UINT kStringLeaveLater = 13866;
constexpr UINT kStringLeaveRestartNow = 13867;

// The entry and pending-meeting results, the disclaimer, the domain choice, the recording
// folder and the account dialog.
constexpr UINT kStringEntryAskTitle = 13585;
constexpr UINT kStringEntryAskDescription = 13586;
constexpr UINT kStringEntryAskButton = 13589;
constexpr UINT kStringDisclaimerUnavailable = 2207;
constexpr UINT kStringDomainChoiceDescription = 13443;
constexpr UINT kStringDomainChoiceSignOut = 2008;
constexpr UINT kStringDomainChoiceStay = 13444;
constexpr UINT kStringRecordingFolderGoneTitle = 13157;
constexpr UINT kStringRecordingFolderGone = 13158;
constexpr UINT kStringRecordingElsewhere = 13159;
constexpr UINT kStringAccountTitle = 12120;
constexpr UINT kStringAccountReady = 13486;
constexpr UINT kStringAccountNotReady = 13485;
constexpr UINT kStringAccountUpdate = 12032;
// The update state's notices: a new version, and the texts of meeting error codes 56 to 63.
constexpr UINT kStringNewVersion = 13684;
constexpr UINT kStringMeetingError56 = 13685;
constexpr UINT kStringMeetingError58 = 13686;
constexpr UINT kStringMeetingError59 = 13687;
constexpr UINT kStringMeetingError60 = 13688;
constexpr UINT kStringMeetingError62 = 13694;
constexpr UINT kStringMeetingError63 = 13696;
// The app module's general events: the meeting notices of event 33 by kind, the quit
// notice of event 44 with its button, and the notice that direct sharing is turned off.
constexpr UINT kStringMeetingNotice1 = 12084;
constexpr UINT kStringMeetingNotice2 = 12085;
constexpr UINT kStringMeetingNotice3 = 12086;
constexpr UINT kStringMeetingNotice4 = 12074;
constexpr UINT kStringQuitNotice = 12100;
constexpr UINT kStringQuitClient = 12034;
constexpr UINT kStringDirectShareDisabledTitle = 13373;
constexpr UINT kStringDirectShareDisabledDescription = 13374;
constexpr const WCHAR* kImageWarningIcon = u"NPT_CHAT_ICON_WARNING.SVG";

// The error texts of channel and group results, the simple dialog of code 9 on a result
// with a second group, and the tips of code 50 on an invitation result.
constexpr UINT kStringGroupErrorNotAllowed = 12237;
constexpr UINT kStringGroupErrorNotFound = 12236;
constexpr UINT kStringGroupErrorLimit = 12239;
constexpr UINT kStringGroupErrorRemoved = 13119;
constexpr UINT kStringGroupErrorOther = 12238;
constexpr UINT kStringGroupMoveTitle = 12597;
constexpr UINT kStringGroupMoveDescription = 12598;
constexpr UINT kStringGroupMoveButton = 12599;
constexpr UINT kStringGroupInviteRestricted = 13140;
constexpr UINT kStringGroupInviteRestrictedChannel = 13141;
// The join-failure dialog: its report line, the ready-made failure messages (named after the
// failure code they answer), the error-code line and the message's link.
constexpr UINT kStringReportProblem = 12877;
constexpr UINT kStringCancelJoin = 2028;
constexpr UINT kStringErrorCode = 2053;
constexpr UINT kStringLearnMore = 2070;
constexpr UINT kStringJoinFailedTitle = 13155;
constexpr UINT kStringJoinFailed13Title = 13951;
constexpr UINT kStringJoinFailed13Message = 13952;
constexpr UINT kStringJoinFailed13TextTitle = 13482;
constexpr UINT kStringJoinFailed13TextMessage = 13483;
constexpr UINT kStringJoinFailed13TextButton = 13484;
constexpr UINT kStringJoinFailed14Message = 13959;
constexpr UINT kStringJoinFailed15Title = 13957;
constexpr UINT kStringJoinFailed15Message = 13958;
constexpr UINT kStringJoinFailed16Message = 2041;
constexpr UINT kStringJoinFailed17Title = 12075;
constexpr UINT kStringJoinFailed18Title = 2040;
constexpr UINT kStringJoinFailed18Message = 13682;
constexpr UINT kStringJoinFailed19Title = 12073;
constexpr UINT kStringJoinFailed22Title = 13954;
constexpr UINT kStringJoinFailed22Message = 13955;
constexpr UINT kStringJoinFailed23Message = 13956;
constexpr UINT kStringJoinFailed24Message = 13953;
constexpr UINT kStringJoinFailed25Title = 12027;
constexpr UINT kStringJoinFailed25Message = 12415;
constexpr UINT kStringJoinFailed26Title = 13965;
constexpr UINT kStringJoinFailed26Message = 13966;
constexpr UINT kStringJoinFailed27Title = 13962;
constexpr UINT kStringJoinFailed27Message = 13963;
constexpr UINT kStringJoinFailed28Message = 13964;
constexpr UINT kStringJoinFailed31Message = 13967;
constexpr UINT kStringJoinFailed33Title = 12422;
constexpr UINT kStringJoinFailed33Message = 13968;
constexpr UINT kStringJoinFailed33Button = 12424;
constexpr UINT kStringJoinFailed34Message = 13156;
constexpr UINT kStringJoinFailed35Message = 12082;
constexpr UINT kStringJoinFailed36Title = 13960;
constexpr UINT kStringJoinFailed36Message = 13961;
constexpr UINT kStringJoinFailed36Link = 12081;
constexpr UINT kStringJoinFailed36Button = 12804;
constexpr UINT kStringJoinFailed51Title = 13950;
constexpr UINT kStringJoinFailed51Message = 12077;
constexpr UINT kStringJoinFailedCodeTitle = 12059;
constexpr UINT kStringJoinFailedCodeMessage = 12060;
constexpr UINT kStringJoinFailedUnknownTitle = 12030;
constexpr UINT kStringJoinFailedNoticeMessage = 12121;
constexpr UINT kStringJoinFailedNoticeMessageAlt = 12122;
// The public channel search: the channel found, asked to join, and its join button.
constexpr UINT kStringPublicChannelFound = 13590;
constexpr UINT kStringPublicChannelJoin = 13591;
// The session service: the text of the messenger's flagged list entry, the send block's tip
// and dialog (its sign-out button), and the notice of a file over the size limit (its one
// number the limit in MB).
constexpr UINT kStringFlaggedEntryText = 12669;
constexpr UINT kStringSendBlockedNotice = 13701;
constexpr UINT kStringSendBlockedTitle = 13702;
constexpr UINT kStringSendBlockedDescription = 13703;
constexpr UINT kStringSignOut = 2249;
constexpr UINT kStringFileTooLarge = 13886;

// Meeting topics and the default display text of the module class.
constexpr UINT kStringMeetingTopicNameEndingInS = 12111;
constexpr UINT kStringMeetingTopicName = 2066;
constexpr UINT kStringMeetingTopicNoName = 2067;
constexpr UINT kStringDefaultDisplayText = 12008;

// The close button of an in-window popup view: its tooltip and accessible name.
constexpr UINT kStringFakePopupViewClose = 2028;

// The chat services: the placeholder of a message this client cannot show, the text a sent
// message carries for clients that cannot show it, the stub file of a file kept by an
// outside storage service (its text with "@1" the user and "@2" the service, then the line
// before the file's link), and the service names by the file record's code.
constexpr UINT kStringUnusableMessage = 12586;
constexpr UINT kStringSendFallback = 12449;
constexpr UINT kStringExternalFileShared = 12647;
constexpr UINT kStringExternalFileOpen = 12651;
constexpr UINT kStringFileServiceCode1 = 2165;
constexpr UINT kStringFileServiceCode2 = 2168;
constexpr UINT kStringFileServiceCode3 = 2167;
constexpr UINT kStringFileServiceCode4 = 2166;
constexpr UINT kStringFileServiceCode5 = 2170;

// The join option the app module offers: its title with the meeting's name, the description
// with the meeting's and the host's names, and the two buttons.
constexpr UINT kStringJoinOptionTitle = 13396;
constexpr UINT kStringJoinOptionDescription = 13397;
constexpr UINT kStringJoinOptionOk = 13398;
constexpr UINT kStringJoinOptionCancel = 13399;

}  // namespace module_res
