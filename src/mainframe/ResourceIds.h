/*
 * Gathers the numbers and names by which the main window, its pages and its menus reach their
 * layouts, texts and pictures, all as compile-time constants without state. The values have to
 * agree with the resources that are loaded, so none can be renumbered here alone. Several names
 * share one value, so an id does not tell which use it came from, and two such names cannot be
 * cases of the same switch. Neighbouring ids follow a pattern in some groups and break it in
 * others, so use the names rather than arithmetic.
 */
#pragma once
// Resource ids of the main window.

#include "win32/WinTypes.h"

namespace mainframe_res {

// Layout ids and string ids have the same type, so the compiler accepts one in place of the other;
// only the kLayout and kString prefixes keep them apart.
constexpr UINT kLayoutMainFrame = 11019;
constexpr UINT kStringMainFrameTitle = 2033;
constexpr UINT kStringAlternateTitle = 2329;
// The tab ids do not follow the page order of home, chat, phone, meetings, contacts: meetings is
// 12180 and phone 12181, and chats lies far off at 2086. A page number therefore cannot be added
// to a base id.
constexpr UINT kStringTabHome = 12179;
constexpr UINT kStringTabChats = 2086;
constexpr UINT kStringTabPhone = 12181;
constexpr UINT kStringTabMeetings = 12180;
constexpr UINT kStringTabContacts = 13061;

// Title suffixes and the account's status.
constexpr UINT kStringConnecting = 2010;
constexpr UINT kStringChatUnavailable = 12543;
constexpr UINT kStringStatusAvailable = 12107;
constexpr UINT kStringStatusBusy = 12108;
constexpr UINT kStringStatusBusyMore = 12109;
constexpr UINT kStringAvatarRole = 2087;

// Sign-outs of the inactivity check.
constexpr UINT kStringSessionLimitSignOut = 12284;
constexpr UINT kStringIdleSignOut = 12283;

// The phone tab's spoken counts: one, and a number of them.
constexpr UINT kStringPhoneMissedOne = 12873;
// This pair is not adjacent, 12873 for one and 2220 for many, whereas the voicemail and message
// pairs below are. Deriving the plural as one plus 1 would turn missed calls into 12874, the
// single voicemail.
constexpr UINT kStringPhoneMissedMany = 2220;
constexpr UINT kStringPhoneVoicemailOne = 12874;
constexpr UINT kStringPhoneVoicemailMany = 12875;
constexpr UINT kStringPhoneMessageOne = 13658;
constexpr UINT kStringPhoneMessageMany = 13659;

// The pending recording's notice.
constexpr UINT kStringRecordingTitle = 13563;
constexpr UINT kStringRecordingText = 13564;
constexpr UINT kStringRecordingAction = 13565;
constexpr UINT kStringCancel = 2024;
constexpr const WCHAR* kImageWarning = u"NPT_CHAT_ICON_WARNING.SVG";
// Repeats the file name of kImageWarning inside a drawing string, so a renamed picture has to be
// changed in both.
constexpr const WCHAR* kRecordingWarningDrawing =
    u"res='NPT_CHAT_ICON_WARNING.SVG|x3.5' restype='TKIMGRES' valign='center' halign='center'";

// Search box.
constexpr UINT kStringSearchPrompt = 2096;
constexpr UINT kStringSearchCancel = 2162;

// Tabs, badges and notices.
constexpr UINT kStringChatRestricted = 13332;
constexpr UINT kStringChatUnreadMany = 12062;
// Here the plural comes first, 12062 for many and 12063 for one, while the contact requests below
// run the other way, 12064 for one and 12065 for many. Code that handles both must name each id.
constexpr UINT kStringChatUnreadOne = 12063;
constexpr UINT kStringContactsRequestOne = 12064;
constexpr UINT kStringContactsRequestMany = 12065;
constexpr UINT kStringContactRequestTip = 14359;
constexpr UINT kStringTopNoticeClose = 12545;
constexpr UINT kStringLowDiskSpace = 12544;
constexpr UINT kStringCallBarSuffix = 12872;
constexpr UINT kStringNoticeLinkFirst = 12731;
constexpr UINT kStringNoticeLinkSecond = 12732;
constexpr int kWebAddressInformationBarriers = 44;

constexpr const WCHAR* kImageBadge = u"nav_chat_badge.svg";
constexpr const WCHAR* kImageCallInCall = u"SIPCALL_INCALL.SVG";
constexpr const WCHAR* kImageCallOnHold = u"SIPCALL_ONHOLD.SVG";
// CMainFrameWindow::MoveTabBar gives the tabs this string in the wide layout and the next one in
// the narrow layout. Both draw the same file and differ only in the suffix after its name; the
// corner values keep the rounded ends from being stretched.
constexpr const WCHAR* kBadgeWideDrawing =
    u"res='nav_chat_badge.svg?gray' restype='TKIMGRES' corner='7,7,7,7'";
constexpr const WCHAR* kBadgeNarrowDrawing =
    u"res='nav_chat_badge.svg' restype='TKIMGRES' corner='7,7,7,7'";
// A format string, not a finished drawing: the %d in the inset takes one integer, the right-hand
// inset, and has to be filled in before the string is used. The on-hold string has the same single
// placeholder, so one formatting call can serve both.
constexpr const WCHAR* kCallInCallDrawing =
    u"res='SIPCALL_INCALL.SVG' restype='TKIMGRES' inset='0,0,%d,0' halign='center' "
    u"valign='center' ";
constexpr const WCHAR* kCallOnHoldDrawing =
    u"res='SIPCALL_ONHOLD.SVG' restype='TKIMGRES' inset='0,0,%d,0' halign='center' "
    u"valign='center' ";

// The shadow that frameless windows cast unless they name their own.
constexpr const WCHAR* kImageDefaultShadow = u"chat_UserWnd_bk.png";

// The help and do-not-disturb sub-menus of the main menu, the quiet-hours and snooze lines
// of its Do-not-disturb item, and its call-queue rows.
constexpr UINT kStringHelpAbout = 13246;
constexpr UINT kStringHelpCenter = 13406;
constexpr UINT kStringHelpReportProblem = 13407;
constexpr UINT kStringDndTurnOff = 2337;
constexpr UINT kStringDnd20Minutes = 2338;
constexpr UINT kStringDnd1Hour = 2339;
constexpr UINT kStringDnd2Hours = 2340;
constexpr UINT kStringDnd4Hours = 2341;
constexpr UINT kStringDnd8Hours = 2342;
// The durations are not consecutive to the end: counting on from 20 minutes at 2338, the sixth
// would be 2343, which is the schedule text, while 24 hours is 2344.
constexpr UINT kStringDnd24Hours = 2344;
constexpr UINT kStringDndSchedule = 2343;
constexpr UINT kStringDndPeriodAcc = 12954;
constexpr UINT kStringDndSnoozeAcc = 12955;
constexpr UINT kStringQueueSwitchOn = 2208;
constexpr UINT kStringQueueSwitchOff = 2209;
constexpr UINT kStringQueueOptOut = 12901;
constexpr UINT kStringQueueOptedOutTip = 32462;
constexpr UINT kStringQueueOptedInTip = 32463;
// Both marks copy the same 8 by 8 piece of the picture and differ only in where it lands: the top
// edge is at 8 here and at 15 in the plain mark, seven units lower. The rects are left, top,
// right, bottom, so top and bottom must move together to keep the piece unscaled.
constexpr const WCHAR* kImageDndMarkWithPeriod =
    u"res='PRESENCE_DND_MIDDLE_NORMAL_DARK.svg' restype='TKIMGRES' source='0,0,8,8' "
    u"dest='0,8,8,16'";
constexpr const WCHAR* kImageDndMark =
    u"res='PRESENCE_DND_MIDDLE_NORMAL_DARK.svg' restype='TKIMGRES' source='0,0,8,8' "
    u"dest='0,15,8,23'";

// The main menu's user header and personal note.
constexpr UINT kStringSignInPartner = 2284;
constexpr UINT kStringSignInSocial = 2285;
constexpr UINT kStringSignInDirectory = 2286;
// The account texts keep the order of the three sign-in texts above, each 11155 higher: 2284 goes
// with 13439, 2285 with 13440 and 2286 with 13441. An entry added to one set needs its partner in
// the other.
constexpr UINT kStringSignInPartnerAccount = 13439;
constexpr UINT kStringSignInSocialAccount = 13440;
constexpr UINT kStringSignInDirectoryAccount = 13441;
constexpr UINT kStringShowEmail = 2288;  // + 1: hide
constexpr UINT kStringHideEmail = 2289;
constexpr UINT kStringShowSignInAddress = 2290;  // + 1: hide
constexpr UINT kStringHideSignInAddress = 2291;
constexpr UINT kStringAccountBadge = 2347;
constexpr UINT kStringAccountBasic = 12936;
constexpr UINT kStringAccountLicensed = 12937;
constexpr UINT kStringAccountBusiness = 12938;
constexpr UINT kStringPersonalNote = 12953;
constexpr UINT kStringPersonalNotePrompt = 12584;
constexpr const WCHAR* kImageEmailMaskOn = u"LIST_ITEM_MASK_ON_BTN_NORMAL.SVG";
constexpr const WCHAR* kImageEmailMaskOff = u"LIST_ITEM_MASK_OFF_BTN_NORMAL.SVG";

// The main (avatar) menu: its layout, item texts, accessible names and hover images.
constexpr UINT kLayoutMainMenu = 11030;
constexpr UINT kStringMenuSettings = 2006;
constexpr UINT kStringMenuAvailable = 12189;
constexpr UINT kStringMenuDnd = 2336;
constexpr UINT kStringMenuAway = 2088;
constexpr UINT kStringMenuMyProfile = 12118;
constexpr UINT kStringMenuAddProfilePicture = 12138;
constexpr UINT kStringMenuTryTopFeatures = 13408;
constexpr UINT kStringMenuHelp = 12361;
constexpr UINT kStringMenuCheckForUpdates = 12930;
constexpr UINT kStringMenuSwitchToPortrait = 12929;
constexpr UINT kStringMenuSwitchToLandscape = 12928;
constexpr UINT kStringMenuSwitchAccount = 2200;
constexpr UINT kStringMenuSignOut = 2249;
constexpr UINT kStringMenuTellOthers = 12072;
constexpr UINT kStringMenuChatModerationTip = 14306;
constexpr UINT kStringMenuAccAccountType = 13414;
constexpr UINT kStringMenuAccVerified = 23969;
// The same string as kStringPersonalNote, so a changed text shows in both uses.
constexpr UINT kStringMenuAccNote = 12953;
constexpr UINT kStringMenuAccNoteEditor = 13574;
constexpr UINT kStringMenuAccNoteDelete = 13575;
constexpr UINT kStringMenuAccCurrent = 13147;
constexpr UINT kStringMenuAccSubMenu = 2279;

// The layouts of the do-not-disturb and help sub-menus.
constexpr UINT kLayoutDndSubMenu = 11032;
constexpr UINT kLayoutHelpSubMenu = 11198;

// The home page's upcoming meetings: the action of each meeting kind.
constexpr UINT kStringMeetingActionStart = 2104;
// Shares its id with kStringHomeJoin, so a new wording changes the meeting action and the home
// page button together. The three actions have unrelated ids and need an explicit choice per
// meeting kind.
constexpr UINT kStringMeetingActionJoin = 2026;
constexpr UINT kStringMeetingActionView = 2248;

// The meetings page's host filter menu: its entry layout and the first two entries' texts.
constexpr UINT kLayoutMenuItemWithMark = 11235;
// The ids run downwards, 13213 and then 13212, so the entries cannot be filled by counting up from
// the first.
constexpr UINT kStringFilterAllMeetings = 13213;
constexpr UINT kStringFilterMyMeetings = 13212;

// The meeting item menu's command texts and what a copied invitation announces.
constexpr UINT kStringMeetingMenuEdit = 12988;
constexpr UINT kStringMeetingMenuDelete = 12990;
constexpr UINT kStringMeetingMenuCopyInvitation = 12987;
constexpr UINT kStringMeetingMenuJoin = 13339;
constexpr UINT kStringMeetingMenuWeb = 13714;
constexpr UINT kStringMeetingMenuInvitationCopied = 13236;

// The home page's upcoming-meeting card and its list rows.
constexpr UINT kLayoutHomeUpcomingMeeting = 11028;
constexpr UINT kLayoutUpcomingMeetingItem = 11033;
constexpr UINT kStringCardPreparingMeeting = 12946;
constexpr UINT kStringCardInMeeting = 12947;
constexpr UINT kStringCardPersonalIdLine = 2275;
constexpr UINT kStringCardMeetingIdLine = 2047;
constexpr UINT kStringCardLinkLine = 2282;
constexpr UINT kStringCardIdLineInProgress = 12843;
constexpr UINT kStringCardHostLine = 2059;
constexpr UINT kStringCardViewMore = 12942;
constexpr UINT kStringCardNoMeetingTip = 12940;
constexpr UINT kStringCardAddCalendar = 12876;
constexpr UINT kStringCardAddCalendarAcc = 12923;
// The same id as kStringHomeBarMoreOptionsAcc: the card and the upcoming-meeting bar announce
// their options with one text.
constexpr UINT kStringCardMoreOptionsAcc = 12626;
constexpr UINT kStringCardNotClientMeeting = 13277;
constexpr UINT kStringCardListAcc = 13341;
constexpr UINT kStringCardChangeImageAcc = 12943;
constexpr UINT kStringCardChangeImageTip = 13592;
constexpr UINT kStringCardCalendarTip = 13070;
constexpr UINT kStringCardPictureFilter = 12974;
constexpr UINT kStringCardCalendarError = 13757;
constexpr UINT kStringCardLinkAccSuffix = 2277;
// Declared as an array, unlike the picture pointers further up: sizeof gives the bytes of the
// whole text with its terminator here, but only the size of a pointer there. Both forms pass as a
// const WCHAR*.
constexpr WCHAR kImageCardHeader[] = u"HOME_UPCOMING_MEETING_HEADER.png";
constexpr UINT kStringCardLoading = 12234;
constexpr WCHAR kImageCardBackground[] = u"HOME_UPCOMING_MEETING_BG.SVG";

// The home page: its layout, the big buttons' texts and accessible names, the upcoming-meeting
// bar's texts and the big buttons' pictures.
constexpr UINT kLayoutHomePage = 11020;
constexpr UINT kStringHomeSettingAcc = 2256;
// The same string as kStringMenuSettings, while the accessible name above has its own id, so
// rewording one leaves the other as it was.
constexpr UINT kStringHomeSettingTip = 2006;
constexpr UINT kStringHomeNewMeeting = 12927;
constexpr UINT kStringHomeNewMeetingArrowAcc = 12951;
constexpr UINT kStringHomeJoin = 2026;
constexpr UINT kStringHomeSchedule = 12094;
constexpr UINT kStringHomeShare = 12129;
constexpr UINT kStringHomeStopShare = 12130;
constexpr UINT kStringHomeShareArrowAcc = 2151;
constexpr UINT kStringHomeRoomSystem = 13546;
constexpr UINT kStringHomeStartWithVideoAcc = 13098;
constexpr UINT kStringHomeStartWithoutVideoAcc = 13099;
// Shared with kStringSessionMenuReturnToMeeting, so the text has to suit both a big button and a
// menu line.
constexpr UINT kStringHomeReturnToMeeting = 12128;
constexpr UINT kStringHomeSharePolicyTip = 13375;
constexpr UINT kStringHomeBarJoin = 12986;
constexpr UINT kStringHomeBarViewMore = 13192;
constexpr UINT kStringHomeBarMoreOptionsAcc = 12626;
constexpr UINT kStringHomeBarCountInProgressAcc = 13193;
constexpr UINT kStringHomeBarCountAcc = 13194;
constexpr WCHAR kImageHomeMeeting[] = u"HOME_MEETING.SVG";
constexpr WCHAR kImageHomeMeetingWithoutVideo[] = u"HOME_MEETING_WITHOUT_VIDEO.SVG";
constexpr WCHAR kImageHomeReturn[] = u"HOME_RETURN.SVG";
constexpr WCHAR kImageHomeShare[] = u"HOME_SHARE.SVG";
constexpr WCHAR kImageHomeStopShare[] = u"HOME_STOP_SHARE.SVG";
constexpr WCHAR kImageHomeJoin[] = u"HOME_JOIN.SVG";
constexpr WCHAR kImageHomeSchedule[] = u"HOME_SCHEDULE.SVG";
constexpr WCHAR kImageHomeRoomSystem[] = u"HOME_ROOM_SYSTEM.SVG";
constexpr WCHAR kImageHomeDropdownArrow[] = u"HOME_DROPDOWN_ARROW.SVG";
constexpr WCHAR kImageHomeSetting[] = u"HOME_SETTING.SVG";
// The home page's share menu and upcoming-meetings drop-down.
constexpr UINT kLayoutShareMenu = 11197;
constexpr UINT kLayoutBarUpcomingMeetingMenu = 11029;
constexpr UINT kStringShareMenuShareSounds = 13357;
// The same file as kImageNewMeetingMenuBackground, so replacing the picture changes both menus.
constexpr WCHAR kImageShareMenuBackground[] = u"HOME_NEW_MEETING_MENU_BG.PNG";
// The home page's new-meeting menu and its personal-meeting-ID sub-menu.
constexpr UINT kLayoutNewMeetingMenu = 11027;
constexpr UINT kLayoutPMISubMenu = 11031;
constexpr UINT kStringNewMeetingWithVideo = 12127;
constexpr UINT kStringNewMeetingUsePMI = 13260;
constexpr UINT kStringNewMeetingPMIAcc = 13231;
// The same id as kStringMenuAccSubMenu in the main menu.
constexpr UINT kStringHasSubMenuAcc = 2279;
constexpr UINT kStringPMICopyId = 12931;
constexpr UINT kStringPMISettings = 12952;
constexpr UINT kStringPMICopyInvitation = 12296;
constexpr UINT kStringPMIIdCopied = 13262;
constexpr UINT kStringPMIInvitationCopied = 13263;
constexpr WCHAR kImageNewMeetingMenuBackground[] = u"HOME_NEW_MEETING_MENU_BG.PNG";

// The session menus' commands: the block confirmation and the custom groups' failures.
constexpr UINT kStringSessionBlockCaption = 2033;
constexpr UINT kStringSessionBlockTitle = 2276;         // then a blank and the name
// Needs the name supplied twice, once for each placeholder, whereas the title above has none and
// gets the name appended after a blank.
constexpr UINT kStringSessionBlockDescription = 12563;  // %1 and %2: the name
// The same id as kStringSessionMenuBlock, so the confirming button always reads like the menu
// item. The caption likewise shares 2033 with kStringMainFrameTitle, and the cancel button shares
// 2024 with kStringCancel.
constexpr UINT kStringSessionBlockButton = 12564;
constexpr UINT kStringSessionBlockCancel = 2024;
constexpr UINT kStringCustomGroupAddFailed = 13306;
constexpr UINT kStringCustomGroupRemoveFailed = 13320;
constexpr UINT kStringCustomGroupMoveFailed = 13330;
// The right-click session menus: item texts, pictures.
constexpr UINT kStringSessionMenuOpenChat = 2004;
constexpr UINT kStringSessionMenuMeetWithVideo = 12139;
constexpr UINT kStringSessionMenuMeetWithoutVideo = 12140;
constexpr UINT kStringSessionMenuReturnToMeeting = 12128;
constexpr UINT kStringSessionMenuInviteToMeeting = 2079;
constexpr UINT kStringSessionMenuAddToChannel = 13121;
// In each star pair the unstar text is one above its star text: 14019 and 14020, 13080 and 13081,
// 13087 and 13088, and so on for the groups. They are listed with unstar first, against the order
// of the ids.
constexpr UINT kStringSessionMenuUnstarBlocked = 14020;
constexpr UINT kStringSessionMenuUnstar = 13081;
constexpr UINT kStringSessionMenuStarBlocked = 14019;
constexpr UINT kStringSessionMenuStar = 13080;
constexpr UINT kStringSessionMenuUnstarRequest = 13088;
constexpr UINT kStringSessionMenuStarRequest = 13087;
constexpr UINT kStringSessionMenuUnstarGroupA = 13086;
constexpr UINT kStringSessionMenuUnstarGroup = 13083;
constexpr UINT kStringSessionMenuStarGroupA = 13085;
constexpr UINT kStringSessionMenuStarGroup = 13082;
constexpr UINT kStringSessionMenuAddContact = 12411;
constexpr UINT kStringSessionMenuRemoveContact = 12413;
// Block and unblock are adjacent in both variants, 14021 with 14022 and 12564 with 12565, but the
// variants themselves are far apart, so pick the variant by name.
constexpr UINT kStringSessionMenuBlockBlocked = 14021;
constexpr UINT kStringSessionMenuBlock = 12564;
constexpr UINT kStringSessionMenuUnblockBlocked = 14022;
constexpr UINT kStringSessionMenuUnblock = 12565;
constexpr UINT kStringSessionMenuAskAcceptRequest = 13235;
constexpr UINT kStringSessionMenuAddToCustomGroup = 13313;
constexpr UINT kStringSessionMenuCopyToCustomGroup = 13315;
// Add, copy, move and remove are not four ids in a row: 13314, between add and copy, is the text
// for creating a custom group, listed further down.
constexpr UINT kStringSessionMenuMoveToCustomGroup = 13316;
constexpr UINT kStringSessionMenuRemoveFromCustomGroup = 13317;
constexpr UINT kStringSessionMenuRedRemove = 12379;
constexpr UINT kStringSessionMenuForwardToGroup = 13324;
constexpr UINT kStringSessionMenuNotifications = 12373;
constexpr UINT kStringSessionMenuCreateCustomGroup = 13314;
// The A variants of edit, leave and delete each lie 75 above the plain ones: 13091 against 13016,
// 13092 against 13017 and 13093 against 13018.
constexpr UINT kStringSessionMenuEditChannelA = 13091;
constexpr UINT kStringSessionMenuEditChannel = 13016;
constexpr UINT kStringSessionMenuPostingPermission = 12671;
constexpr UINT kStringSessionMenuManageMembers = 12570;
constexpr UINT kStringSessionMenuLeaveManageA = 13092;
constexpr UINT kStringSessionMenuLeave = 13017;
// Stands outside that pattern: leaving has a second A variant with an unrelated id, so the plain
// text 13017 has two counterparts.
constexpr UINT kStringSessionMenuLeaveMemberA = 12513;
constexpr UINT kStringSessionMenuDeleteChannelA = 13093;
constexpr UINT kStringSessionMenuDeleteChannel = 13018;
// Read is the higher of the two, 2095 against 2094, so adding a read flag to a base id works only
// from the unread text.
constexpr UINT kStringSessionMenuMarkRead = 2095;
constexpr UINT kStringSessionMenuMarkUnread = 2094;
constexpr UINT kStringSessionMenuCallNumber = 2306;
// The B variant is one below its plain text, and each unmute text is two above the matching mute
// text: 13455 against 13453, and 13456 against 13454.
constexpr UINT kStringSessionMenuUnmuteB = 13455;
constexpr UINT kStringSessionMenuUnmute = 13456;
constexpr UINT kStringSessionMenuMuteB = 13453;
constexpr UINT kStringSessionMenuMute = 13454;
constexpr UINT kStringSessionMenuViewProfile = 13097;
constexpr UINT kStringSessionMenuDeleteChat = 13279;
constexpr UINT kStringSessionMenuCloseChat = 13102;
constexpr UINT kStringSessionMenuCloseChatFlagE = 13103;
constexpr UINT kStringSessionMenuCloseRequest = 13104;
// The set text is the higher id, 12225 against 12224, although it is listed first.
constexpr UINT kStringSessionMenuAlertSet = 12225;
constexpr UINT kStringSessionMenuAlertNotSet = 12224;
constexpr UINT kStringSessionMenuPhoneCall = 2187;
constexpr UINT kStringSessionMenuDock = 13614;
constexpr UINT kStringSessionMenuMore = 12483;
constexpr UINT kStringSessionMenuNotifyThreadsHeader = 13074;
constexpr UINT kStringSessionMenuNotifyThreadsReplies = 13073;
constexpr UINT kStringSessionMenuNotifyKindHeader = 13075;
// The three choices have scattered ids, 2154, 12372 and 2156. The gap at 2155 is not the text for
// all, so a selected index has to be mapped to a name.
constexpr UINT kStringSessionMenuNotifyMentions = 2154;
constexpr UINT kStringSessionMenuNotifyAll = 12372;
constexpr UINT kStringSessionMenuNotifyNone = 2156;
constexpr WCHAR kImageSessionMenuSubMenuArrow[] = u"SUB_MENU_ARROW.SVG";
constexpr WCHAR kImageSessionMenuCheckboxChecked[] = u"g_checkbox_checked.svg";
constexpr WCHAR kImageSessionMenuCheckboxUnchecked[] = u"g_checkbox_unchecked.svg";
// Radio and checkbox pictures come in checked and unchecked pairs, so an item that changes its
// state has to swap the picture within its own pair.
constexpr WCHAR kImageSessionMenuRadioChecked[] = u"g_radio_checked.svg";
constexpr WCHAR kImageSessionMenuRadioUnchecked[] = u"g_radio_unchecked.svg";
constexpr WCHAR kImageSessionMenuCreateCustomGroup[] = u"MENU_CREATE_NEW_CUSTOM_GROUP.SVG";
constexpr WCHAR kImageSessionMenuCreateCustomGroupHover[] =
    u"MENU_CREATE_NEW_CUSTOM_GROUP_HOVER.SVG";
// The tip picture inside the notification sub-menu's check item.
constexpr const WCHAR* kImageNotificationTip = u"NOTIFICATION_TIP.SVG";

}  // namespace mainframe_res
