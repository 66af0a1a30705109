#pragma once
// Resource ids of the chat services.

#include "win32/WinTypes.h"

namespace chat_res {

// ---- The chat tab ----
constexpr UINT kLayoutChatPagePanel = 11021;
// A row of the chat list, and its fixed texts: the sign after a public group's name, the
// sign of the chat with oneself, the draft mark and the unstar button's tooltip.
constexpr UINT kLayoutChatListItem = 11042;
constexpr UINT kStringChatListPublicSign = 12502;
constexpr UINT kStringChatListSelfSign = 2171;
constexpr UINT kStringChatListDraft = 2199;
constexpr UINT kStringChatListUnstar = 12484;
// The unread number's background (plain and on the current row) and the red dot.
constexpr const WCHAR* kImageChatListBadge = u"LIST_ITEM_BADGE.SVG";
constexpr const WCHAR* kImageChatListBadgeWhite = u"LIST_ITEM_BADGE_WHITE.SVG";
// A chat list row's background: the shown session's, and under the pointer per theme.
constexpr const WCHAR* kImageChatListRowCurrent = u"LIST_ITEM_SELECTED.SVG";
constexpr const WCHAR* kImageChatListRowCurrentDark = u"LIST_ITEM_DARK_SELECTED.SVG";
constexpr const WCHAR* kImageChatListRowHover = u"LIST_ITEM_HOVER.SVG";
constexpr const WCHAR* kImageChatListRowHoverDark = u"LIST_ITEM_DARK_HOVER.SVG";
constexpr const WCHAR* kImageChatListRowHoverDeepDark = u"LIST_ITEM_HOVER_DEEPDARK.SVG";
constexpr const WCHAR* kImageChatListRedDot = u"NEW_MSG_RED_DOT.SVG";
constexpr const WCHAR* kImageChatListRedDotWhite = u"NEW_MSG_RED_DOT_WHITE.SVG";
// A chat list row's further texts: the mention mark, the close button's accessible name
// (with the row's prefix and name), a header's show and hide hints, the mark of a text
// still being sent, the contact-request states (received: sent, accepted, declined; sent
// by the user: the same three) and the header buttons' tooltips and accessible names.
constexpr UINT kStringChatListMentionMe = 12364;
constexpr UINT kStringChatListUnreadable = 12586;
constexpr UINT kStringChatListCloseAcc = 12778;
constexpr UINT kStringChatListShow = 12485;
constexpr UINT kStringChatListHide = 12486;
constexpr UINT kStringChatListPendingText = 12363;
constexpr UINT kStringChatListRequestReceived = 13268;
constexpr UINT kStringChatListRequestReceivedAccepted = 13269;
constexpr UINT kStringChatListRequestReceivedDeclined = 13270;
constexpr UINT kStringChatListRequestSent = 13271;
constexpr UINT kStringChatListRequestSentAccepted = 13272;
constexpr UINT kStringChatListRequestSentDeclined = 13273;
constexpr UINT kStringChatListMenuButton = 2259;
constexpr UINT kStringChatListCategoryMenu = 12766;
constexpr UINT kStringChatListAddRobot = 12514;
constexpr UINT kStringChatListNewChatTip = 13101;
constexpr UINT kStringChatListNewChatAcc = 12631;
constexpr UINT kStringChatListLinkSuffix = 2277;
// A chat list row's marks: the failed send (light and dark, plain and on the current row),
// the account marks (current, dark, plain), the close button and a header's arrow.
constexpr const WCHAR* kImageChatListSendFail = u"MSG_SEND_FAIL_LIGHT_NORMAL.SVG";
constexpr const WCHAR* kImageChatListSendFailCurrent = u"MSG_SEND_FAIL_LIGHT_SELECTED.SVG";
constexpr const WCHAR* kImageChatListSendFailDark = u"MSG_SEND_FAIL_DARK_NORMAL.SVG";
constexpr const WCHAR* kImageChatListSendFailDarkCurrent = u"MSG_SEND_FAIL_DARK_SELECTED.SVG";
constexpr const WCHAR* kImageChatListAccountMarkCurrent = u"external_indicator_hover.svg";
constexpr const WCHAR* kImageChatListAccountMarkDark = u"deactivated_indicator_dark.svg";
constexpr const WCHAR* kImageChatListAccountMark = u"external_indicator.svg";
constexpr const WCHAR* kImageChatListClosePushed = u"LIST_ITEM_CLOSE_BTN_PUSHED.SVG";
constexpr const WCHAR* kImageChatListClosePushedHover = u"LIST_ITEM_CLOSE_BTN_PUSHED_HOVER.SVG";
constexpr const WCHAR* kImageChatListCloseNormal = u"LIST_ITEM_CLOSE_BTN_NORMAL.SVG";
constexpr const WCHAR* kImageChatListCloseNormalHover = u"LIST_ITEM_CLOSE_BTN_NORMAL_HOVER.SVG";
constexpr const WCHAR* kImageChatListArrowHoverLight = u"CATEGORE_V_ARROW_HOVER_LIGHT.SVG";
constexpr const WCHAR* kImageChatListArrowPress = u"CATEGORE_V_ARROW_PRESS.SVG";
constexpr const WCHAR* kImageChatListArrowHoverGray = u"CATEGORE_V_ARROW_HOVER_GRAY.SVG";
constexpr const WCHAR* kImageChatListArrowHover = u"CATEGORE_V_ARROW_HOVER.SVG";
// A chat list avatar's icons: the special rows' (dark, light and on the current row), the
// broadcast group's, a meeting room's and the muted bell (drawn in the colour after "|:").
constexpr const WCHAR* kImageChatListStarredDark = u"STARRED_MESSAGE_SHAPE_DARK.SVG";
constexpr const WCHAR* kImageChatListStarredLight = u"STARRED_MESSAGE_SHAPE_LIGHT.SVG";
constexpr const WCHAR* kImageChatListStarredCurrentDark = u"STARRED_MESSAGE_SHAPE_SELECT_DARK.SVG";
constexpr const WCHAR* kImageChatListStarredCurrentLight =
    u"STARRED_MESSAGE_SHAPE_SELECT_LIGHT.SVG";
constexpr const WCHAR* kImageChatListBroadcastDark = u"BROADCAST_GROUP_AVATAR.SVG";
constexpr const WCHAR* kImageChatListBroadcastLight = u"BROADCAST_GROUP_AVATAR_LIGHT.SVG";
constexpr const WCHAR* kImageChatListBroadcastCurrentDark = u"BROADCAST_GROUP_AVATAR_SELECTED.SVG";
constexpr const WCHAR* kImageChatListBroadcastCurrentLight =
    u"BROADCAST_GROUP_AVATAR_LIGHT_SELECTED.SVG";
constexpr const WCHAR* kImageChatListAllFilesDark = u"STARRED_ALL_FILES_DARK.SVG";
constexpr const WCHAR* kImageChatListAllFilesLight = u"STARRED_ALL_FILES_LIGHT.SVG";
constexpr const WCHAR* kImageChatListAllFilesCurrentDark = u"STARRED_ALL_FILES_SELECT_DARK.SVG";
constexpr const WCHAR* kImageChatListAllFilesCurrentLight = u"STARRED_ALL_FILES_SELECT_LIGHT.SVG";
constexpr const WCHAR* kImageChatListNewChat = u"LIST_NEW_CHAT_NORMAL.SVG";
constexpr const WCHAR* kImageChatListNewChatCurrent = u"LIST_NEW_CHAT_SELECTED.SVG";
constexpr const WCHAR* kImageChatListSystemDark = u"SYSTEM_NOTIFICATION_DARK_NORMAL.SVG";
constexpr const WCHAR* kImageChatListSystemLight = u"SYSTEM_NOTIFICATION_LIGHT_NORMAL.SVG";
constexpr const WCHAR* kImageChatListSystemCurrent = u"SYSTEM_NOTIFICATION_DARK_SELECTED.SVG";
constexpr const WCHAR* kImageChatListRoomIcon = u"ICON_KAVO_ROOM.SVG";
constexpr const WCHAR* kImageChatListMutedBell = u"bell_muted.svg";
// The placeholder shown while no page is open.
constexpr UINT kStringStartChat = 13571;
// The information-barrier warning: while it is queued, no other warning joins the queue.
constexpr UINT kStringInformationBarrierWarning = 12471;
// The web address (IYLPTAppAPI::GetWebAddress) of the information-barrier help article.
constexpr int kWebAddressInformationBarriers = 44;

// ---- The chat list panel ----
constexpr UINT kLayoutChatListPanel = 11041;
// Accessible names of the session list, the search's clear button and its result list.
constexpr UINT kStringChatListName = 12789;
constexpr UINT kStringChatListCancelSearch = 12781;
constexpr UINT kStringChatListSearchResults = 12788;
// The search found nothing.
constexpr UINT kStringChatListNoResult = 2123;

// ---- The chat list's rows ----
// The category headers: starred sessions, the other sessions, robot sessions.
constexpr UINT kStringCategoryStarred = 12473;
constexpr UINT kStringCategoryOther = 12478;
constexpr UINT kStringCategoryRobots = 12643;
// The special rows' titles.
constexpr UINT kStringRowStarredMessages = 12474;
constexpr UINT kStringRowAllFiles = 12475;
constexpr UINT kStringRowNewChat = 12476;
constexpr UINT kStringRowSystemNotifications = 12216;

// The period after which old messages are no longer kept, and the tip's two links.
constexpr UINT kStringRetentionOneDay = 12728;
constexpr UINT kStringRetentionDays = 12729;  // %d: 2 to 30
constexpr UINT kStringRetentionOneMonth = 12730;
constexpr UINT kStringRetentionLearnMore = 12731;
constexpr UINT kStringRetentionPrivacy = 12732;
constexpr UINT kStringRetentionLinkSeparator = 12733;

constexpr const WCHAR* kImageFileGeneric = u"file_text_or_generic_icon.svg";
constexpr const WCHAR* kImageFileHtml = u"file_html_icon.svg";
constexpr const WCHAR* kImageFileImage = u"file_image_icon.svg";
constexpr const WCHAR* kImageFileVideo = u"file_video_icon.svg";
constexpr const WCHAR* kImageFileAudio = u"file_audio_icon.svg";
constexpr const WCHAR* kImageFilePdf = u"file_pdf_icon.svg";
constexpr const WCHAR* kImageFileDoc = u"file_doc_icon.svg";
constexpr const WCHAR* kImageFileExcel = u"file_excel_icon.svg";
constexpr const WCHAR* kImageFilePpt = u"file_ppt_icon.svg";
constexpr const WCHAR* kImageFileZip = u"file_zip_icon.svg";
constexpr const WCHAR* kImageFileSketch = u"file_sketch_icon.svg";
constexpr const WCHAR* kImageFileCode = u"file_code_icon.svg";

// Message times, and the errors of saving or copying a picture.
constexpr UINT kStringToday = 2048;
constexpr UINT kStringYesterday = 2116;
constexpr UINT kStringFileMissing = 2139;
constexpr UINT kStringFileSaveFailed = 2140;

// ---- Saving files and the summary line of a message ----
// A chosen path too long to save to.
constexpr UINT kStringPathTooLong = 14016;
// Pictures and files of a message without text: one picture, %d pictures, the first
// file's name (%s) and %d more.
constexpr UINT kStringSummaryPicture = 13888;
constexpr UINT kStringSummaryPictures = 13889;
constexpr UINT kStringSummaryFilesFrom = 13890;
// What follows a message's text: one picture, %d pictures, one file, %d files.
constexpr UINT kStringSummaryWithPicture = 13891;
constexpr UINT kStringSummaryWithPictures = 13892;
constexpr UINT kStringSummaryWithFile = 13893;
constexpr UINT kStringSummaryWithFiles = 13894;
constexpr UINT kStringSummaryVoice = 13895;  // %d: the clip's value
constexpr UINT kStringSummaryCard = 12569;
constexpr UINT kStringSummaryMemberJoined = 12464;  // %s: the member's name
constexpr UINT kStringSummaryMemberLeft = 12466;    // %s: the member's name

// ---- Names, members and searches ----
// Follows a shortened list of names: "Ann, Bob and others".
constexpr UINT kStringMoreNames = 12472;

// ---- Pinned and starred messages ----
constexpr UINT kStringPinClearButton = 12486;
constexpr UINT kStringUnpinTitle = 14058;
constexpr UINT kStringPinRemoveTitle = 14061;
constexpr UINT kStringUnpinDescription = 14270;
constexpr UINT kStringUnpinButton = 14271;
constexpr UINT kStringPinReplaceTitle = 14273;
constexpr UINT kStringPinReplaceDescription = 14274;  // %s: 14266 or 14267
constexpr UINT kStringPinReplaceButton = 14275;
constexpr UINT kStringPinClearTitle = 14276;
constexpr UINT kStringPinClearDescription = 14277;
constexpr UINT kStringPinRemovePinnedDescription = 14278;
constexpr UINT kStringPinRemoveDescription = 14280;

// ---- Session and message operations, meetings and commands ----
// The notice that meetings may not be started from chats (title, description).
constexpr UINT kStringChatMeetingNotAllowedTitle = 13712;
constexpr UINT kStringChatMeetingNotAllowedText = 13713;

// ---- Arriving messages and thread replies ----

// ---- Notices in a chat: pins, groups, settings, channels and members ----
constexpr UINT kStringNoticeYou = 2106;         // the user as the one who acted
constexpr UINT kStringNoticeMemberYou = 14065;  // the user in a list of members
// The rounded panel behind a pending contact request's notice.
constexpr const WCHAR* kImagePendingContactNotice = u"PENDING_CONTACT_SYS_BK.SVG";
constexpr UINT kStringPinViewHistory = 14262;
constexpr UINT kStringPinLinkText = 14264;
constexpr UINT kStringPinNotice = 14265;  // @1 name, @2 link, @3 where
constexpr UINT kStringPinWhereChat = 14266;
constexpr UINT kStringPinWhereChannel = 14267;
constexpr UINT kStringUnpinMineNotice = 14268;  // @1 name, @2 link
constexpr UINT kStringUnpinMineLinkText = 14066;
constexpr UINT kStringUnpinNotice = 14067;          // @1 name, @2 link
constexpr UINT kStringCreatedChannelByMe = 12345;   // %s group
constexpr UINT kStringCreatedGroupByMe = 12346;     // %s group
constexpr UINT kStringCreatedChannel = 12347;       // %s creator, %s group
constexpr UINT kStringCreatedGroup = 12348;         // %s creator, %s group
constexpr UINT kStringSettingOtherChannel = 12652;  // %s actor
constexpr UINT kStringSettingOtherGroup = 12653;
constexpr UINT kStringSettingPostingChannel = 12654;
constexpr UINT kStringSettingPostingGroup = 12655;
constexpr UINT kStringSettingAddingChannel = 12656;
constexpr UINT kStringSettingAddingGroup = 12657;
constexpr UINT kStringJoinedGroup = 12658;
constexpr UINT kStringJoinedChannel = 12659;
constexpr UINT kStringChatReset = 12368;
constexpr UINT kStringNameListTail = 12683;       // %a names, %b last place
constexpr UINT kStringNameListOthers = 12684;     // %d members
constexpr UINT kStringSpecialActorNamed = 14285;  // %s name
constexpr UINT kStringSpecialActor = 14286;
constexpr UINT kStringMemberJoined = 13112;
constexpr UINT kStringMemberJoinedAgain = 13113;
constexpr UINT kStringMemberGuest = 13135;
constexpr UINT kStringMembersGuests = 13136;
constexpr UINT kStringGuestHistory = 13137;
constexpr UINT kStringGuestsHistory = 13138;
constexpr UINT kStringGuestsNoHistory = 13139;
constexpr UINT kStringMemberExternal = 13871;
constexpr UINT kStringMembersExternal = 13872;
constexpr UINT kStringMemberAdded = 12534;
constexpr UINT kStringMembersAdded = 12535;
constexpr UINT kStringAddedByMe = 13130;         // %s members
constexpr UINT kStringJoinedThemselves = 13131;  // %s members
constexpr UINT kStringAddedNoActor = 13132;      // %s members
constexpr UINT kStringAddedBy = 14303;           // %1 actor, %2 members
constexpr UINT kStringInvitedBy = 14347;         // %1 actor, %2 members
constexpr UINT kStringInvitedMe = 14348;         // %s actor
constexpr UINT kStringInvitedByMe = 14361;       // %s members
constexpr UINT kStringMembersLeft = 14287;       // %s members
constexpr UINT kStringILeft = 14288;
constexpr UINT kStringRemovedBy = 14289;       // %1 actor, %2 members
constexpr UINT kStringRemovedByMe = 14290;     // %s members
constexpr UINT kStringRemovedMe = 14291;       // %s actor
constexpr UINT kStringRemovedNoActor = 14292;  // %s members
constexpr UINT kStringRemovedMeNoActor = 14293;
constexpr UINT kStringNoLongerMember = 14300;
constexpr UINT kStringAdminMade = 14294;   // %1 actor, %2 member, %3 group
constexpr UINT kStringAdminsMade = 14295;  // %1 actor, %2 members, %3 group
constexpr UINT kStringJoinedByLink = 14349;
constexpr UINT kStringJoinedByMyLink = 14350;
constexpr UINT kStringJoinedByLinkOf = 14351;  // %s owner
constexpr UINT kStringListAnd = 14352;
constexpr UINT kStringSomeone = 14353;
constexpr UINT kStringMovedHere = 14354;
constexpr UINT kStringChannelNoticeHead = 14378;  // %s channel
constexpr UINT kStringChannelAddedMe = 14355;
constexpr UINT kStringChannelAddedOthers = 14356;

// ---- Message-list events, files and unsupported messages ----
// A revocation that failed, and the notice of one that worked: the action and who did it
// ("%s by %s."), the user as the actor, and the wording when the rules removed it.
constexpr UINT kStringRevokeFailed = 12574;
constexpr UINT kStringRevokeAction = 12548;
constexpr UINT kStringRevokeNotice = 12549;  // %s: the action, %s: the actor
constexpr UINT kStringRevokeActorYou = 2106;
constexpr UINT kStringMessageRemovedByRules = 14400;
// Bubbles of file results: the names that refused a file, the target a share missed.
constexpr UINT kStringFileRefusedByNames = 13469;  // %s
constexpr UINT kStringShareFailed = 12552;         // %s

// ---- Voice messages ----
// The tip when a voice message is to play during a recording.
constexpr UINT kStringNoPlaybackWhileRecording = 13461;

// ---- Session events ----
// The tip after a message reached a session that is not on screen: %s its name.
constexpr UINT kStringSentToGroup = 12649;
constexpr UINT kStringSentToBuddy = 12650;

// ---- File message actions ----
// The status notices of a file or link being checked (12572) or held back (12573), and the
// local notice of a file too old to download.
constexpr UINT kStringFileBeingChecked = 12572;
constexpr UINT kStringFileHeldBack = 12573;
constexpr UINT kStringFileTooOldToDownload = 12575;

// ---- Prompts, requests and policies ----

// A meeting event in a chat, by the event's kind; %s: the meeting number.
constexpr UINT kStringMeetingEventStarted = 12173;
constexpr UINT kStringMeetingEventEnded = 12174;
constexpr UINT kStringMeetingEventJoined = 12175;
constexpr UINT kStringMeetingEventMissed = 12176;
constexpr UINT kStringMeetingEventDeclined = 12177;
constexpr UINT kStringMeetingEventCanceled = 12178;
// The contact notices; %s: the buddy's name.
constexpr UINT kStringContactNoticeFailed = 12747;
constexpr UINT kStringContactRequestSent = 13465;
constexpr UINT kStringContactAlreadyAdded = 13466;
constexpr UINT kStringContactCannotAdd = 13467;
constexpr UINT kStringContactNoticeTitle = 13468;
// The thread-policy prompt.
constexpr UINT kStringThreadPolicyTitle = 13400;
constexpr UINT kStringThreadPolicyDescription = 13401;
constexpr UINT kStringThreadPolicyRestart = 13402;
// The phone is ready for the mail client's call request.
constexpr UINT kStringPhoneReady = 13826;
// Chat switched off while a chat was about to open.
constexpr UINT kStringChatDisabledTitle = 14036;
constexpr UINT kStringChatDisabledDescription = 14037;
// Removed from a group (14297) or a channel (14298); %s: its name.
constexpr UINT kStringRemovedFromGroup = 14297;
constexpr UINT kStringRemovedFromChannel = 14298;

// Read out after the part of a mention that a deletion took away.
constexpr UINT kStringMentionRemoved = 13545;

// ---- The failed-send row under a message ----
constexpr UINT kLayoutFailedSendRow = 824;
constexpr UINT kStringResendMessage = 2133;
constexpr UINT kStringCancelFailedMessage = 2108;
constexpr UINT kStringMessageNotSent = 2257;
constexpr UINT kStringFileNotSent = 2258;
constexpr UINT kStringReplyNotSent = 13392;
// Why a file can't be sent, for a text's resend and the compose box's attachments; %s: the
// file name (then the limit in MB for 14381).
constexpr UINT kStringFileUnopenable = 14376;
constexpr UINT kStringFileGone = 14377;
constexpr UINT kStringFileTypeRefused = 14379;
constexpr UINT kStringFileEmpty = 14380;
constexpr UINT kStringFileTooLarge = 14381;
constexpr UINT kStringFileChanged = 14382;
// Files this old are gone from the server.
constexpr UINT kStringMessageTooOldToDelete = 12575;

// ---- The pin area and the reply count under a message ----
constexpr UINT kStringPinnedBy = 14263;  // %s: who pinned it
constexpr UINT kStringPinnedByMe = 14065;
// The pinned bar: a snippet whose content file is gone, unreadable protected content, a
// message's first attachment among more (%s: its name), the voice message's label; the
// pinned menu's hide, unpin and chat information items; the voice icon.
constexpr UINT kStringPinnedSnippetMissing = 14284;
constexpr UINT kStringPinnedProtected = 14064;
constexpr UINT kStringPinnedAttachments = 14302;
constexpr UINT kStringPinnedVoice = 12360;
constexpr UINT kStringPinnedMenuHide = 14276;
constexpr UINT kStringPinnedMenuUnpin = 14058;
constexpr UINT kStringPinnedMenuInfo = 14262;
constexpr const WCHAR* kImagePinnedVoice = u"pin_voice_icon.svg";
constexpr UINT kStringReplyCountMany = 13380;  // %d: the count
constexpr UINT kStringReplyCountOne = 13381;
constexpr UINT kStringReplyInThread = 13382;
constexpr UINT kStringReplyCountNone = 13383;

// ---- The message page of a chat ----
constexpr UINT kLayoutChatMsgPanel = 11047;
constexpr UINT kStringMsgListAccName = 12787;
// The compose area's notices: a barred buddy (@1 the name, @2 the link), a deactivated and a
// disabled account and a buddy who may not chat (%s the name), limited posting.
constexpr UINT kStringNoticeBarredBuddy = 12561;
constexpr UINT kStringNoticeBarredLink = 2006;
constexpr UINT kStringNoticeDeactivated = 12637;
constexpr UINT kStringNoticeDisabled = 13884;
constexpr UINT kStringNoticeChatDisabled = 13464;
constexpr UINT kStringPostingRestricted = 12668;
constexpr UINT kStringPostingLimited = 13988;
// The link above the list that loads older messages.
constexpr UINT kStringViewMoreMessages = 2114;
// Rows of the list: notices and date lines, the loading row, the new-message hint and the
// link line.
constexpr UINT kLayoutSystemMsgItem = 11003;
constexpr UINT kLayoutMsgLoadingItem = 11130;
constexpr UINT kLayoutNewMessageHintItem = 11195;
constexpr UINT kLayoutLinkActionItem = 11113;
constexpr UINT kStringNewMessagesHint = 12644;
constexpr UINT kStringNewMessagesHintAccName = 12687;
// A file of another user that this chat may not receive; %s: the sender's name.
constexpr UINT kStringFileReceiveRestricted = 13554;
// A member removed; %s: the member's name. (Joined and left are the summary's texts.)
constexpr UINT kStringSummaryMemberRemoved = 12467;
// The reply of a thread whose first message was deleted, or could not be loaded.
constexpr UINT kStringThreadRootDeleted = 13384;
constexpr UINT kStringThreadRootNotLoadable = 13385;
constexpr const WCHAR* kImageThreadRootDeleted = u"not_loadable_thread_deleted.svg";
constexpr const WCHAR* kImageThreadRootError = u"not_loadable_thread_error.svg";
constexpr UINT kLayoutNotLoadableThreadItem = 11205;
// The context list's loading row after a failed page; its link asks again.
constexpr UINT kStringContextListRetry = 2176;
// An app card this version can't show; %s: the sender's name.
constexpr const WCHAR* kFormatUnsupportedCard =
    u"[%s] sent a new notification. To see the message, upgrade to the latest version.";
// The message row with a header (avatar, name, time) and its side-panel form.
constexpr UINT kLayoutMessageItemWithHeader = 11154;
constexpr UINT kLayoutMessageItemSidePanel = 11219;
// The app card row's body and one section of its card.
constexpr UINT kLayoutAppCard = 11163;
constexpr UINT kLayoutAppCardSection = 11167;
constexpr UINT kStringMarkUnread = 12208;
// Beside the time of an edited message, and of an updated app card.
constexpr UINT kStringEditedMark = 12593;
constexpr UINT kStringAppCardEditedMark = 13153;
// An app card's edit or choice the backend refused; %s: the name of the card's sender.
constexpr UINT kStringAppCardFailed = 13150;
constexpr UINT kStringPostedIn = 13071;
constexpr UINT kStringExternalIndicator = 13449;
constexpr UINT kStringSenderDeactivated = 13881;
constexpr UINT kStringSenderDisabled = 13883;
constexpr UINT kStringAppIconAccName = 12925;
constexpr UINT kStringAppVisibility = 13152;
constexpr UINT kStringJumpToMessage = 14059;
constexpr UINT kStringSentFromRoomSystem = 14395;
constexpr const WCHAR* kImageExternalIndicator = u"external_indicator.svg";
constexpr const WCHAR* kImageExternalIndicatorHover = u"external_indicator_hover.svg";
constexpr const WCHAR* kImageAppIcon = u"icon_app.svg";
// The sender name a message row shows for the user's own messages.
constexpr UINT kStringSenderSelf = 2031;
// Call records by their type (pictures of type "TKIMGRES").
constexpr const WCHAR* kImageCallOutgoing = u"outgoing_call.svg";
constexpr const WCHAR* kImageCallMissed = u"missed_call.svg";
constexpr const WCHAR* kImageCallIncoming = u"incoming_call.svg";

// ---- A chat list row's category menu and what the row tells screen readers ----
// The category menu: its one item (keep unread chats on top) with its description, the
// checked and unchecked words read out after a change, and its pictures.
constexpr UINT kStringChatListUnreadOnTop = 13066;
constexpr UINT kStringChatListUnreadOnTopDescription = 12784;
constexpr UINT kStringChecked = 2208;
constexpr UINT kStringUnchecked = 2209;
constexpr const WCHAR* kImageMenuItemChecked = u"MenuItemChecked.png";
constexpr const WCHAR* kImageCheckboxChecked = u"g_checkbox_checked.svg";
constexpr const WCHAR* kImageCheckboxUnchecked = u"g_checkbox_unchecked.svg";
// The add button's tip for new users.
constexpr UINT kStringChatListAddButtonTip = 12540;
// Unread announcements: one message, a number of them, the dot; contact requests.
constexpr UINT kStringAccUnreadOne = 12061;
constexpr UINT kStringAccUnreadMany = 12062;
constexpr UINT kStringAccUnreadDot = 12063;
constexpr UINT kStringAccRequestOne = 12775;
constexpr UINT kStringAccRequestMany = 12776;
// A row's accessible text: its unread total, a group's lead-in, a failed send, a mute.
constexpr UINT kStringAccRowUnread = 12772;
constexpr UINT kStringAccGroupLead = 12005;
constexpr UINT kStringAccSendFailed = 13597;
constexpr UINT kStringAccMuted = 13834;
// A header's accessible text: unread (one or a number), and its place among the categories.
constexpr UINT kStringAccHeaderUnread = 12773;
constexpr UINT kStringAccHeaderUnreadMany = 12774;
constexpr UINT kStringAccChatList = 13600;
constexpr UINT kStringAccLevel = 13598;
constexpr UINT kStringAccCategoryChats = 12477;
constexpr UINT kStringAccCategoryApps = 12397;
constexpr UINT kStringAccPositionOf = 12802;

// ---- The message panel's shared menus ----
// The upload-source menu: the computer's item text (the five services' texts are
// module_res::kStringFileServiceCode1 to 5), and the pictures of the six items.
constexpr UINT kStringUploadFromComputer = 2169;
constexpr const WCHAR* kImageLogoDropbox = u"g_logo_dropbox.svg";
constexpr const WCHAR* kImageLogoBox = u"g_logo_box.svg";
constexpr const WCHAR* kImageLogoSharePoint = u"g_logo_sharepoint.svg";
constexpr const WCHAR* kImageLogoGoogleDrive = u"g_logo_googledrive.svg";
constexpr const WCHAR* kImageLogoOneDrive = u"g_logo_onedrive.svg";
constexpr const WCHAR* kImageComputer = u"g_computer.svg";
// The message and pinned menus' sub-menu arrow.
constexpr const WCHAR* kImageMenuExtend = u"icon_extend.png";
// The check-box items of the screen-capture and meet options menus.
constexpr UINT kStringCaptureHidesWindow = 12479;
constexpr UINT kStringStartMeetingsWithVideo = 12139;

// ---- The message panel's frame and session header ----
constexpr UINT kStringNewChatTo = 2183;
constexpr UINT kStringAccCancelNewChat = 2196;
constexpr UINT kStringAccPinnedPrefix = 14284;
constexpr UINT kStringAccMorePinned = 12626;  // "More options"
constexpr UINT kStringAccSuffixHeader = 14023;
constexpr UINT kStringAccSuffixToolbar = 14024;
constexpr UINT kStringAccComposeTools = 12710;
constexpr UINT kStringAccFilesContainer = 14288;
constexpr UINT kStringAccStartMeeting = 2080;
constexpr UINT kStringAccJoinMeeting = 2003;
constexpr UINT kStringAccMeetOptions = 12630;
constexpr UINT kStringScreenshot = 2173;
constexpr UINT kStringAccScreenshotOptions = 2194;
constexpr UINT kStringUploadFile = 2174;
constexpr UINT kStringRecordVoice = 13451;
constexpr UINT kStringCodeSnippet = 12909;
constexpr UINT kStringAccEmoji = 2195;
constexpr UINT kStringJumpToRecentMessages = 13096;
constexpr UINT kStringJumpToFirstUnread = 12646;
constexpr UINT kStringJumpToLatest = 12645;
constexpr UINT kStringPanelCancel = 2024;
constexpr UINT kStringSendVoiceMessage = 13452;
constexpr UINT kStringMyPersonalSpace = 13572;
constexpr UINT kStringCollectPersonalMessages = 13573;
constexpr UINT kStringStartChatIndicator = 12667;
// The empty screens: the greeting, the greeting screen's text ("%s" the name, "%ls" the
// quoted greeting) and button; the room screen's texts ("%s" the room's name).
constexpr UINT kStringGreeting = 2120;
constexpr UINT kStringGreetingScreenText = 12374;
constexpr UINT kStringGreetingScreenButton = 12375;
constexpr UINT kStringRoomMeetWith = 14047;
constexpr UINT kStringRoomJoinWith = 14048;
constexpr UINT kStringDownloadEmoji = 2190;
// The emoji download bar's tip.
constexpr UINT kStringEmojiDownloadTip = 2191;
constexpr UINT kStringDontRemindMe = 2055;
constexpr UINT kStringCallButton = 2187;
// The new-chat recipient box's hint: with and without people outside the organisation.
constexpr UINT kStringNewChatHintCrossOrg = 14391;
constexpr UINT kStringNewChatHint = 14389;
constexpr UINT kStringCrossAccountIndicator = 14046;
// The second typing-state label.
constexpr UINT kStringInputStateSecond = 12036;
// The compose box's prompt: the new-chat page, a restricted chat, one's own chat, a chat
// with someone ("%s" their name).
constexpr UINT kStringPromptNewChat = 13930;
constexpr UINT kStringPromptRestricted = 13929;
constexpr UINT kStringPromptSelf = 13040;
constexpr UINT kStringPromptSession = 13039;
constexpr UINT kStringAccHeaderBar = 12709;
// The meet button's tooltip: join the running meeting, start with or without video.
constexpr UINT kStringJoinMeetingTip = 2079;
constexpr UINT kStringStartWithoutVideo = 12140;
// The text message row: its body layout, bubble images and texts.
constexpr UINT kLayoutTextMsgItem = 11004;
constexpr const WCHAR* kImageBubbleNormal = u"msg_bubble_normal.svg";
constexpr const WCHAR* kImageBubbleOwn = u"msg_bubble_sent_by_myself.svg";
constexpr const WCHAR* kImageBubblePinned = u"msg_bubble_pinned.svg";
// The link previews under a text message: the web link card's layout, the mask that rounds
// its corners, and the body background of an unfurled link card.
constexpr UINT kLayoutLinkPreviewCard = 11151;
constexpr const WCHAR* kImageLinkPreviewMask = u"round_mask_12.svg";
constexpr const WCHAR* kImageUnfurlBodyBackground = u"unfurling_msg_body_bk_image.svg";
// Notices in place of a text the row cannot show: a newer app is needed, the message is
// encrypted and unreadable here, decrypting it failed.
constexpr UINT kStringEncryptedNeedsUpdate = 12449;
constexpr UINT kStringEncryptedUnreadable = 12450;
constexpr UINT kStringDecryptFailed = 12451;
// The in-place editor of a text message: its layout, its buttons' texts (Save, and Save's
// text while the backend has the edit), its error row and its framed box.
constexpr UINT kLayoutTextMsgEdit = 11149;
constexpr UINT kStringEditSave = 2051;
constexpr UINT kStringEditSaving = 12594;
// The edit window of an app card's text: its layout, title, Save and Cancel.
constexpr UINT kLayoutAppCardContentEdit = 11171;
constexpr UINT kStringAppCardEditTitle = 2107;
constexpr UINT kStringAppCardEditSave = 2051;
constexpr UINT kStringAppCardEditCancel = 2024;
constexpr UINT kStringEditFailed = 12595;
constexpr const WCHAR* kEditBoxLook = u"res='input_box.svg' restype='TKIMGRES' corner='8,8,8,8'";
constexpr const WCHAR* kEditBoxFocusedLook =
    u"res='input_box.svg?focus' restype='TKIMGRES' corner='8,8,8,8'";
constexpr UINT kStringAccError = 2022;
constexpr UINT kStringAccExternal = 13448;
constexpr UINT kStringAccDeactivated = 13880;
constexpr UINT kStringAccDisabled = 13882;
// ---- The compose box's popups and attachment tiles ----
// The formatting bar: its layout, the bar's accessible name, each button's tool tip and
// name, the state words before a name, and what a press announces for a style that was off
// and one that was on.
constexpr UINT kLayoutFontStyleWnd = 11199;
constexpr const WCHAR* kTextFormattingOptions = u"Formatting options";
constexpr const WCHAR* kTextBold = u"Bold(Ctrl B)";
constexpr const WCHAR* kTextItalic = u"Italic(Ctrl I)";
constexpr const WCHAR* kTextStrikethrough = u"Strikethrough(Ctrl Shift X)";
constexpr const WCHAR* kTextBulletedList = u"Bulletedlist(Ctrl Shift 8)";
constexpr const WCHAR* kTextPressed = u"pressed";
constexpr const WCHAR* kTextNotPressed = u"not pressed";
constexpr const WCHAR* kTextMadeBold = u"Text made bold";
constexpr const WCHAR* kTextMadeNotBold = u"Text made not bold";
constexpr const WCHAR* kTextMadeItalic = u"Text made italic";
constexpr const WCHAR* kTextMadeNotItalic = u"Text made not italic";
constexpr const WCHAR* kTextStrikethroughAdded = u"Strikethrough text";
constexpr const WCHAR* kTextStrikethroughRemoved = u"Strikethrough text removed";
constexpr const WCHAR* kTextBulletAdded = u"Bullet point added";
constexpr const WCHAR* kTextBulletRemoved = u"Bullet point removed";
// The buttons' pictures, on and off.
constexpr const WCHAR* kImageBoldSelect = u"bold_select.svg";
constexpr const WCHAR* kImageBoldNormal = u"bold_normal.svg";
constexpr const WCHAR* kImageItalicSelect = u"italic_select.svg";
constexpr const WCHAR* kImageItalicNormal = u"italic_normal.svg";
constexpr const WCHAR* kImageStrikethroughSelect = u"strikethrough_select.svg";
constexpr const WCHAR* kImageStrikethroughNormal = u"strikethrough_normal.svg";
constexpr const WCHAR* kImageBulletedListSelect = u"bulletedlist_select.svg";
constexpr const WCHAR* kImageBulletedListNormal = u"bulletedlist_normal.svg";
// What a screen reader hears of a selection the bar stands over: the word after its text,
// and the words around a struck-through one.
constexpr UINT kStringSelectedAcc = 2211;
constexpr const WCHAR* kTextBeginStrikethrough = u"Begin strikethrough ";
constexpr const WCHAR* kTextEndStrikethrough = u" end strikethrough";
// The mention list: its window's and its rows' layouts, the everyone row's picture, and the
// position words a row's accessible name ends with ("%1 of %2").
constexpr UINT kLayoutAtListWnd = 11120;
constexpr UINT kLayoutAtListItem = 11121;
constexpr const WCHAR* kImageAtListEveryone = u"NPT_CHAT_ICON_AT_ALL.PNG";
// The picture preview above an attachment tile.
constexpr UINT kLayoutImagePreviewWnd = 828;
// The attachment tiles: a file's and a picture's layouts, the edit and close buttons' tool
// tips, the copy item of the pictures' menu, the tiles' accessible names (with the name)
// and the picture's, and the rounded mask over a picture.
constexpr UINT kLayoutInputFileItem = 826;
constexpr UINT kLayoutInputImageItem = 827;
constexpr UINT kStringInputItemEdit = 2107;
constexpr UINT kStringInputItemRemove = 2108;
constexpr UINT kStringInputItemCopy = 2109;
constexpr UINT kStringInputFileItemAcc = 2330;
constexpr UINT kStringInputImageItemAcc = 2331;
constexpr UINT kStringInputImageAcc = 2348;
constexpr const WCHAR* kImageInputImageMask = u"image_mask.svg";
constexpr const WCHAR* kImageInputItemClose = u"input_item_close.svg";
constexpr const WCHAR* kImageInputItemEdit = u"input_item_edit.svg";
// The compose box's context menu: ignoring the misspelled word, copy, paste, cut, select all.
constexpr UINT kStringInputMenuIgnore = 2189;
constexpr UINT kStringInputMenuCopy = 2109;
constexpr UINT kStringInputMenuPaste = 2089;
constexpr UINT kStringInputMenuCut = 2090;
constexpr UINT kStringInputMenuSelectAll = 2091;
// The compose box's refusals of an attachment: the list is full, the file is attached
// already, pictures of that type are not sent.
constexpr UINT kStringAttachmentsFull = 12232;
constexpr UINT kStringAlreadyAttached = 14344;
constexpr UINT kStringTypeNotSent = 12541;
// A paste of files or pictures while attaching files is forbidden; a paste of text past the
// box's limit.
constexpr UINT kStringAttachingForbidden = 12600;
constexpr UINT kStringPasteTooLong = 14370;
// The slash-command popup: its window's and its rows' layouts, the client's own picture on
// its title, the last-used title, the words of a row's accessible name (an app's command,
// the command, its parameters, its description), the client's own name on its title, and
// the descriptions of the client's own commands.
constexpr UINT kLayoutSlashCommandWnd = 11045;
constexpr UINT kLayoutSlashCommandItem = 11044;
constexpr const WCHAR* kImageClientAvatar = u"ICON_KAVO_AVATAR.PNG";
constexpr UINT kStringSlashLastUsed = 13142;
constexpr UINT kStringSlashAppCommand = 13143;
constexpr UINT kStringSlashCommandPart = 13144;
constexpr UINT kStringSlashParameterPart = 13145;
constexpr UINT kStringSlashDescriptionPart = 13146;
constexpr UINT kStringSlashBuiltInTitle = 2033;
constexpr UINT kStringSlashMeet = 12699;
constexpr UINT kStringSlashCall = 12700;

// ---- A chat page's local notices about its contact ----
constexpr UINT kStringNoticeRequestSent = 12398;
constexpr UINT kStringNoticeContactAdded = 12399;     // %s
constexpr UINT kStringNoticeRequestDeclined = 12400;  // %s
constexpr UINT kStringNoticeContactRemoved = 12401;   // %s
constexpr UINT kStringNoticeJoinedDirectory = 12402;  // %s
constexpr UINT kStringNoticeContactGone = 13162;
constexpr UINT kStringNoticeChatRestricted = 13332;
// The message page's sending side: the encryption icon's tips, the group size limit, the
// voice message refusal.
constexpr UINT kStringEncryptedChatTip = 12455;
constexpr UINT kStringGroupEncryptionRequiredTip = 12456;
constexpr UINT kStringEncryptedGroupTip = 12457;
constexpr UINT kStringGroupMemberLimit = 12359;
constexpr UINT kStringVoiceMessageRefused = 2117;
// The same text as a local notice when the messenger has no connection for a send.
constexpr UINT kStringSendNotConnected = 2117;
// The new-message sound, a "WAVE" resource played with PlaySoundW.
constexpr UINT kSoundNewMessage = 10054;

// ---- The tip over a message the client can no longer show ----
constexpr UINT kLayoutOutdatedMessagesTip = 11182;
constexpr UINT kStringOutdatedMessagesTip = 12741;
// The tip's link opens the address the app module keeps for this text.
constexpr UINT kWebAddressOutdatedMessagesHelp = 12732;
constexpr UINT kStringOutdatedTipLinkSuffix = 2277;

// ---- The row atop a message list that tells how long messages are kept ----
constexpr UINT kLayoutOutdatedTipRow = 11162;
// The accessible name of the row's information button.
constexpr UINT kStringOutdatedTipButtonName = 2070;
// The nouns of the sentence: the message page's, then the shared-content lists'.
constexpr UINT kStringRetentionNounMessages = 12740;
constexpr UINT kStringRetentionNounFiles = 2205;
constexpr UINT kStringRetentionNounPictures = 2206;
constexpr UINT kStringRetentionNounWhiteboards = 14045;
// One unit: "%s" is the noun. Several: "%1" the noun, "%2" the count.
constexpr UINT kStringRetentionSentenceDay = 12734;
constexpr UINT kStringRetentionSentenceDays = 12735;
constexpr UINT kStringRetentionSentenceMonth = 12736;
constexpr UINT kStringRetentionSentenceMonths = 12737;
constexpr UINT kStringRetentionSentenceYear = 12738;
constexpr UINT kStringRetentionSentenceYears = 12739;
constexpr const WCHAR* kImageOutdatedTipInfo = u"outdated_tip_info.svg";
constexpr const WCHAR* kImageOutdatedTipInfoHover = u"outdated_tip_info_hover.svg";
// The tip window's bubble, drawn by its shadow frame around it (and over it: its middle is
// clear).
constexpr const WCHAR* kImageOutdatedTipBubble = u"outdated_tip_bubble.png";

// ---- The docked-out chat window ----
constexpr UINT kLayoutChatDockoutWindow = 11192;

// ---- Notices and buddy actions ----
// Availability alerts: the buddy is available (after the name), the links of the alert tip
// (chat, or meet while chat is unavailable), the alert switched on and off (%s the name).
constexpr UINT kStringBuddyAvailable = 12226;
constexpr UINT kStringBuddyAlertChat = 12231;
constexpr UINT kStringBuddyAlertMeet = 12031;
constexpr UINT kStringBuddyAlertOn = 12222;   // %s
constexpr UINT kStringBuddyAlertOff = 12223;  // %s
// A number of minutes: one, %d minutes, %d hours, "%1" hours and "%2" minutes.
constexpr UINT kStringOneMinute = 12227;
constexpr UINT kStringMinutes = 12228;  // %d
constexpr UINT kStringHours = 12229;    // %d
constexpr UINT kStringHoursMinutes = 12230;
// Why a file was not sent, with the code when no reason is known, and its name.
constexpr UINT kStringFileSendType = 2142;
constexpr UINT kStringFileSendEmpty = 2143;
constexpr UINT kStringFileSendInterrupted = 2144;
constexpr UINT kStringFileSendNoSpace = 2147;
constexpr UINT kStringFileSendFailedCode = 2148;  // %d
constexpr UINT kStringFileSendDetail = 2149;      // %s
// A file that could not be forwarded, removed or shared: title and message (%s the name).
constexpr UINT kStringForwardFileFailedTitle = 12528;
constexpr UINT kStringForwardFileFailed = 12529;
constexpr UINT kStringRemoveFileFailedTitle = 12530;
constexpr UINT kStringRemoveFileFailed = 12531;
constexpr UINT kStringShareFileFailedTitle = 12532;
constexpr UINT kStringShareFileFailed = 12533;

// ---- Docked-out chats and the toasts of arriving files ----
// The titles of a file toast: the file was downloaded, or its download failed.
constexpr UINT kStringFileToastDownloaded = 13802;
constexpr UINT kStringFileToastFailed = 13803;
// The dock button's tooltip while the chat is in the main window, and while it is out.
constexpr UINT kStringDockOutTip = 2118;
constexpr UINT kStringDockInTip = 2119;
// ---- The chat list's unread arrows and the selected row's announcement ----
// More than 99 unread rows beyond the view (no number), a number of them, one.
constexpr UINT kStringUnreadArrowMany = 12480;
constexpr UINT kStringUnreadArrowCount = 12481;
constexpr UINT kStringUnreadArrowOne = 12482;
constexpr const WCHAR* kImageUnreadArrowUp = u"UNREAD_MSG_UP_ARROW.SVG";
constexpr const WCHAR* kImageUnreadArrowDown = u"UNREAD_MSG_DOWN_ARROW.SVG";
// Said before a selected row whose chat is the one shown.
constexpr UINT kStringAccCurrentChat = 13599;
// ---- The chat list's back and forward buttons and its two menus ----
// The new-chat menu's last two items (its first is kStringRowNewChat); the history menu names
// the special pages by their rows' titles.
constexpr UINT kStringNewChatMenuCreateChannel = 12958;
constexpr UINT kStringNewChatMenuJoinChannel = 12959;
// The buttons' tooltips and accessible names.
constexpr UINT kStringHistoryBack = 24119;
constexpr UINT kStringHistoryForward = 24120;
// The buttons' pictures, normal, disabled, hot and pushed, on light and on dark themes.
constexpr const WCHAR* kImageHistoryBackNormalLight = u"BTN_BACK_NORMAL_LIGHT.SVG";
constexpr const WCHAR* kImageHistoryBackDisabledLight = u"BTN_BACK_DISABLED_LIGHT.SVG";
constexpr const WCHAR* kImageHistoryBackHoverLight = u"BTN_BACK_HOVER_LIGHT.SVG";
constexpr const WCHAR* kImageHistoryBackPressLight = u"BTN_BACK_PRESS_LIGHT.SVG";
constexpr const WCHAR* kImageHistoryBackNormalDark = u"BTN_BACK_NORMAL_DARK.SVG";
constexpr const WCHAR* kImageHistoryBackDisabledDark = u"BTN_BACK_DISABLED_DARK.SVG";
constexpr const WCHAR* kImageHistoryBackHoverDark = u"BTN_BACK_HOVER_DARK.SVG";
constexpr const WCHAR* kImageHistoryBackPressDark = u"BTN_BACK_PRESS_DARK.SVG";
constexpr const WCHAR* kImageHistoryForwardNormalLight = u"BTN_FORWARD_NORMAL_LIGHT.SVG";
constexpr const WCHAR* kImageHistoryForwardDisabledLight = u"BTN_FORWARD_DISABLED_LIGHT.SVG";
constexpr const WCHAR* kImageHistoryForwardHoverLight = u"BTN_FORWARD_HOVER_LIGHT.SVG";
constexpr const WCHAR* kImageHistoryForwardPressLight = u"BTN_FORWARD_PRESS_LIGHT.SVG";
constexpr const WCHAR* kImageHistoryForwardNormalDark = u"BTN_FORWARD_NORMAL_DARK.SVG";
constexpr const WCHAR* kImageHistoryForwardDisabledDark = u"BTN_FORWARD_DISABLED_DARK.SVG";
constexpr const WCHAR* kImageHistoryForwardHoverDark = u"BTN_FORWARD_HOVER_DARK.SVG";
constexpr const WCHAR* kImageHistoryForwardPressDark = u"BTN_FORWARD_PRESS_DARK.SVG";
// ---- The chat list's search ----
constexpr UINT kStringSearchBoxPrompt = 12527;
// The box's accessible prefix with the shortcut's text.
constexpr UINT kStringSearchBoxPrefix = 12782;
constexpr UINT kStringSearchNoResults = 12799;
constexpr UINT kStringSearchOneResult = 12800;
constexpr UINT kStringSearchResultCount = 12801;
constexpr UINT kStringSearchHiddenResults = 13111;
constexpr const WCHAR* kImageSearchBoxNormal = u"CHAT_LIST_SEARCHBOX_NORMAL.SVG";
constexpr const WCHAR* kImageSearchBoxHover = u"CHAT_LIST_SEARCHBOX_HOVER.SVG";
constexpr const WCHAR* kImageSearchBoxNormalDark = u"CHAT_LIST_SEARCHBOX_NORMAL_DARK.SVG";
constexpr const WCHAR* kImageSearchBoxHoverDark = u"CHAT_LIST_SEARCHBOX_HOVER_DARK.SVG";
constexpr const WCHAR* kImageSearchBoxPortrait = u"CHAT_LIST_SEARCHBOX_NORMAL_PORTRAIT.SVG";
// The starred-messages page: its layout, the empty state's two lines and the picture of
// the selected item of its menu.
constexpr UINT kLayoutStarredMsgPanel = 11049;
constexpr UINT kStringStarredEmptyTitle = 13068;
constexpr UINT kStringStarredEmptyHint = 13069;
constexpr const WCHAR* kImageMenuItemBkSelected = u"MenuItem_bk_selected.png";

// ---- The room-system and directory contact pages ----
constexpr UINT kLayoutChatGlobalDirectoryPanel = 11046;
constexpr UINT kLayoutChatKavoRoomPanel = 11051;
constexpr UINT kStringContactPageMeet = 13183;
constexpr UINT kStringContactPageCall = 13184;
// The meet button's pictures, with the user's video and without it.
constexpr const WCHAR* kImageRoomMeetVideo = u"ICON_MEET_LIGHT.SVG";
constexpr const WCHAR* kImageRoomMeetVideoDisabled = u"ICON_MEET_SELECTED_DISABLED.SVG";
constexpr const WCHAR* kImageRoomMeetNoVideo = u"ICON_MEET_WITHOUT_VIDEO_LIGHT.SVG";
constexpr const WCHAR* kImageRoomMeetNoVideoDisabled =
    u"ICON_MEET_WITHOUT_VIDEO_SELECTED_DISABLED.SVG";

// ---- The system-notification page ----
constexpr UINT kLayoutSystemNotificationPanel = 11052;
constexpr UINT kLayoutSystemNotificationItem = 11053;
// The star switch's tooltips (not starred, starred), the empty page's sentence.
constexpr UINT kStringNoticeStar = 13089;
constexpr UINT kStringNoticeUnstar = 13090;
constexpr UINT kStringNoticeEmpty = 13274;
// A request row's buttons: decline, accept (and accept for a chat request), open the chat,
// the delete button's accessible name and tooltip.
constexpr UINT kStringNoticeDecline = 2078;
constexpr UINT kStringNoticeAccept = 2085;
constexpr UINT kStringNoticeAcceptChat = 14360;
constexpr UINT kStringNoticeOpenChat = 12183;
constexpr UINT kStringNoticeDeleteName = 12785;
constexpr UINT kStringNoticeDeleteTip = 12483;
// A request's state: received (a chat request with the name, another kind), a chat request
// sent; the status line of an accepted request from outside (plain, the other mode).
constexpr UINT kStringNoticeChatRequest = 14359;
constexpr UINT kStringNoticeContactRequest = 14358;
constexpr UINT kStringNoticeChatRequestSent = 14357;
constexpr UINT kStringNoticeStatusPlain = 13668;
constexpr UINT kStringNoticeStatusOther = 13669;
// The requester's marks and their accessible texts are the message rows':
// kStringExternalIndicator, kStringSenderDeactivated, kStringSenderDisabled,
// kStringAccExternal, kStringAccDeactivated, kStringAccDisabled.

// ---- The encryption icon's tip after files went apart from their text ----
constexpr UINT kStringEncryptionIconTipGroup = 14335;
constexpr UINT kStringEncryptionIconTipChat = 14340;
// ---- The message list's tips ----
// The mark-as-unread count button; more than one mark puts the number and a blank before it.
constexpr UINT kStringMarkedUnreadTip = 14015;
// Visible messages this client cannot show: the one-to-one peer's (%s the peer's name), a
// group's, and the generic tip after either.
constexpr UINT kStringPeerNeedsUpdateTip = 12468;
constexpr UINT kStringGroupNeedsUpdateTip = 14369;
constexpr UINT kStringNeedsUpdateTip = 14368;
// ---- The message panel's unread arrows and mark-as-unread button ----
// The arrow's accessible name for a count of unread messages ("%d"), and the suffix of its
// name when it offers mentions.
constexpr UINT kStringUnreadArrowCountAcc = 2093;
constexpr UINT kStringUnreadArrowMentionsAcc = 12526;
// The mark-as-unread button's arrow, turned to the earliest marked message.
constexpr const WCHAR* kImageUnreadMarkArrow = u"chat_unread_background_arrow.svg";

// ---- Sending a file of the computer ----
// The file is missing (%s its name), it is empty, it cannot be read.
constexpr UINT kStringSendFileMissing = 2182;
constexpr UINT kStringSendFileEmpty = 2188;
constexpr UINT kStringSendFileUnreadable = 2332;

// ---- pictures and the file dialog of the message panel ----
// A picture could not be sent (the local notice of the PNG path).
constexpr UINT kStringPictureNotSent = 12367;
// The file dialog's title with nothing selected, and with a count of files (one %d).
constexpr UINT kStringFileDialogTitle = 12515;
constexpr UINT kStringFileDialogCount = 12516;

// ---- The all-files page's view ----
constexpr UINT kLayoutAllFilesPanel = 11050;
// The tabs; the whiteboards text also names the file type's whiteboards choice.
constexpr UINT kStringAllFilesTabMine = 12488;
constexpr UINT kStringAllFilesTabAll = 12489;
constexpr UINT kStringAllFilesTabWhiteboards = 14045;
// The search box: its prompt, its accessible name and its background.
constexpr UINT kStringAllFilesSearchPrompt = 12492;
constexpr UINT kStringAllFilesSearchAcc = 13064;
constexpr const WCHAR* kImageAllFilesSearchBox =
    u"res='input_box.svg' restype='TKIMGRES' corner='10,10,10,10'";
// The list's accessible name on the all-files tab, the my-files tab and the whiteboards tab.
constexpr UINT kStringAllFilesListAcc = 12493;
constexpr UINT kStringAllFilesListMineAcc = 14394;
constexpr UINT kStringAllFilesListWhiteboardsAcc = 14393;
// The buttons that show and hide the filters; the hide button's text while it is pointed at
// or focused.
constexpr UINT kStringAllFilesExpand = 13526;
constexpr UINT kStringAllFilesExpandAcc = 13527;
constexpr UINT kStringAllFilesCollapse = 14011;
constexpr UINT kStringAllFilesCollapseAcc = 13528;
constexpr UINT kStringAllFilesCollapseHot = 13525;
// The filters' captions and the prefix of their accessible names.
constexpr UINT kStringAllFilesFilterType = 13497;
constexpr UINT kStringAllFilesFilterSender = 13498;
constexpr UINT kStringAllFilesFilterSession = 13499;
constexpr UINT kStringAllFilesFilterOrder = 13504;
constexpr UINT kStringAllFilesFilterTime = 12262;
constexpr UINT kStringAllFilesFilterPrefix = 13529;
// The file types, in the filter's order (whiteboards is kStringAllFilesTabWhiteboards).
constexpr UINT kStringAllFilesTypeAll = 13500;
constexpr UINT kStringAllFilesTypeImages = 13501;
constexpr UINT kStringAllFilesTypeDocuments = 14006;
constexpr UINT kStringAllFilesTypeSheets = 14007;
constexpr UINT kStringAllFilesTypeSlides = 14008;
constexpr UINT kStringAllFilesTypePdf = 14009;
constexpr UINT kStringAllFilesTypeOther = 14010;
// The view orders: newest share first, oldest first.
constexpr UINT kStringAllFilesOrderNewest = 13505;
constexpr UINT kStringAllFilesOrderOldest = 13506;
// The periods, in the filter's order around kStringToday and kStringYesterday; the last one
// is the custom range.
constexpr UINT kStringAllFilesTimeAny = 14002;
constexpr UINT kStringAllFilesTimeWeek = 14003;
constexpr UINT kStringAllFilesTimeMonth = 14004;
constexpr UINT kStringAllFilesTimeCustom = 14000;
// The sender filter's notice line is kStringSearchHiddenResults.

// The all-files page's status texts: the empty states of the my-files, whiteboards and
// all-files tabs, no file for the filters (also announced for no result), a failed search,
// and the announced counts (12494 takes the keyword as %1; 12495 the count as %1 and the
// keyword as %2).
constexpr UINT kStringAllFilesEmptyMine = 14012;
constexpr UINT kStringAllFilesEmptyWhiteboards = 14051;
constexpr UINT kStringAllFilesEmptyAll = 14013;
constexpr UINT kStringAllFilesNoMatch = 13515;
constexpr UINT kStringAllFilesSearchFailed = 13523;
constexpr UINT kStringAllFilesFoundOne = 12494;
constexpr UINT kStringAllFilesFoundMany = 12495;
// ---- The all-files page's people and chat filters ----
// The session filter's leading entry (files of any chat) and the sender filter's (anyone's).
constexpr UINT kStringAllFilesAnyChat = 13503;
constexpr UINT kStringAllFilesAnyone = 13502;

// ---- The row of a file shared in chats ----
constexpr UINT kLayoutSharedFileItem = 11096;
// The chats the file is in (%s: their names), and the failed download's line.
constexpr UINT kStringSharedFileChats = 13276;
constexpr UINT kStringSharedFileFailed = 12538;
// The buttons' accessible names: download, share, the menu.
constexpr UINT kStringSharedFileDownload = 2190;
constexpr UINT kStringSharedFileShare = 2172;
constexpr UINT kStringSharedFileMore = 12626;
// What the accessible name adds while the download button shows, and while it downloads.
constexpr UINT kStringSharedFileCanDownload = 12769;
constexpr UINT kStringSharedFileDownloading = 12770;
// The menu: open, show in folder, copy, add to the custom emoji, delete or remove.
constexpr UINT kStringSharedFileOpen = 14397;
constexpr UINT kStringSharedFileShowInFolder = 2150;
constexpr UINT kStringSharedFileCopy = 2109;
constexpr UINT kStringSharedFileAddToEmoji = 12553;
constexpr UINT kStringSharedFileRemove = 2108;
constexpr const WCHAR* kImageSharedFileDownload = u"shared_file_download.svg";
constexpr const WCHAR* kImageSharedFileShare = u"shared_file_share.svg";
constexpr const WCHAR* kImageSharedFileShareDisabled = u"shared_file_share_disabled.svg";
constexpr const WCHAR* kImageSharedFileProgress = u"shared_file_progress.svg";

// ---- Threads under messages ----
// The replies button: several, one or no replies, and hiding the shown ones.
constexpr UINT kStringThreadReplies = 13380;
constexpr UINT kStringThreadOneReply = 13381;
constexpr UINT kStringThreadNoReplies = 13383;
constexpr UINT kStringThreadHideReplies = 13393;
// The more-comments buttons: a counted and an uncounted page.
constexpr UINT kStringThreadMoreReplies = 13386;
constexpr UINT kStringThreadMoreRepliesAny = 13387;
// The replies button's accessible state, and the announcements when comments show or hide.
constexpr UINT kStringThreadAccCollapsed = 13606;
constexpr UINT kStringThreadAccExpanded = 13607;
constexpr UINT kStringThreadRepliesShown = 13608;
constexpr UINT kStringThreadRepliesHidden = 13609;
// A comment of the user's own shows this as its sender.
constexpr UINT kStringThreadOwnSender = 2031;
constexpr const WCHAR* kImageThreadHintLine = u"comment_hint_line.svg";
constexpr const WCHAR* kImageThreadHintLineUnread = u"comment_hint_line_unread.svg";
constexpr const WCHAR* kImageThreadCollapseDown = u"thread_collapse_down.svg";
constexpr const WCHAR* kImageThreadCollapseUp = u"thread_collapse_up.svg";
constexpr const WCHAR* kImageThreadButtonHover = u"comment_collapse_expand_hover.svg";
constexpr const WCHAR* kImageThreadLoading = u"loading_animation.png";
constexpr const WCHAR* kImageThreadRedDot = u"new_msg_red_dot.svg";

// ---- Card text ----
// One text, message or field of an app card, and its show-more button's two texts.
constexpr UINT kLayoutAppCardContentItem = 11164;
constexpr UINT kStringAppCardShowMore = 13148;
constexpr UINT kStringAppCardShowLess = 13149;
constexpr const WCHAR* kImageAppCardHighlight = u"app_template_highlight_bkground.svg";
constexpr const WCHAR* kImageAppCardContentEdit = u"input_item_edit.svg";
// What an inline picture of card text shows until its own arrives.
constexpr const WCHAR* kImageCardInlinePlaceholder = u"MARKDOWN_INLINE_IMAGE_PLACEHOLDER.PNG";

// ---- Text-with-files row ----
// The accessible names of its picture and file containers, and the spoken counts of its
// pictures and files ("%d"). The ids the row's description names for them already carry the
// member notices' texts, so these texts have ids of their own.
constexpr UINT kStringAccPictureAttachments = 40291;
constexpr UINT kStringAccFileAttachments = 40292;
constexpr UINT kStringSpokenPictureCount = 40294;
constexpr UINT kStringSpokenFileCount = 40295;

// ---- Picture attachments of a text-and-files row ----
// One picture tile: its layout and the accessible name of its "more" button.
constexpr UINT kLayoutChatImageItem = 11223;
constexpr UINT kStringAttachmentMore = 14403;

// ---- Editing a message with its files ----
// The attachment list's accessible name (an id of its own, as the row's).
constexpr UINT kStringAccEditAttachments = 40290;

// ---- The code snippet row ----
constexpr UINT kLayoutCodeSnippetItem = 11177;
constexpr UINT kStringSnippetCodeType = 12911;
constexpr UINT kStringSnippetMoreLines = 12913;
constexpr UINT kStringSnippetGetEditor = 12916;

// ---- Bot message rows ----
// The row's body and the card layouts: the generic card and the three template cards.
constexpr UINT kLayoutRobotMsgItem = 11144;
constexpr UINT kLayoutRobotCard = 11145;
constexpr UINT kLayoutRobotCardTracker = 11146;
constexpr UINT kLayoutRobotCardRepository = 11147;
constexpr UINT kLayoutRobotCardPipeline = 11148;
// The rounded corners drawn over a card.
constexpr const WCHAR* kImageRobotCardMask = u"ImageMessageMask.png";

// ---- Picture and GIF message rows ----
constexpr UINT kLayoutImageMsgItem = 11114;
constexpr UINT kLayoutGifMsgItem = 11160;
// The hint that the picture's file is gone from the server, and the picture's spoken hint.
constexpr UINT kStringImageFileMissing = 12525;
constexpr UINT kStringImageAccHint = 13990;
// The collapse button's fore images of a GIF row: expand, collapse.
constexpr const WCHAR* kImageGifExtend = u"icon_chat_extend.svg";
constexpr const WCHAR* kImageGifContract = u"icon_chat_contract.svg";

// ---- Voice message and call record rows ----
constexpr UINT kLayoutVoiceMsgItem = 11115;
constexpr UINT kLayoutCallMsgItem = 11118;
// The clip's label ("Voice message 1:05"); what a screen reader hears of its length and of
// the play and stop buttons.
constexpr UINT kStringVoiceMessage = 12360;
constexpr UINT kStringVoiceSeconds = 13704;  // %d: the clip's seconds
constexpr UINT kStringVoicePlay = 13705;
constexpr UINT kStringVoiceStop = 13706;
constexpr const WCHAR* kImageVoicePlay = u"btn_voice_message_play.svg";
constexpr const WCHAR* kImageVoiceStop = u"btn_voice_message_stop.svg";
constexpr const WCHAR* kImageVoiceIcon1 = u"voice_message_icon1.svg";
constexpr const WCHAR* kImageVoiceIcon2 = u"voice_message_icon2.svg";
constexpr const WCHAR* kImageVoiceIcon3 = u"voice_message_icon3.svg";

// ---- File transfers: the file transfer row and the file cards of text-and-files rows ----
constexpr UINT kLayoutFileTransferItem = 11117;
constexpr UINT kLayoutChatFileItem = 11224;
// The status or info line while a transfer gets ready.
constexpr UINT kStringFileUploadPreparing = 2030;
constexpr UINT kStringFileDownloadPreparing = 2138;
// Why a transfer failed, by reason (11, 20 to 25); other reasons get the code
// (kStringFileSendFailedCode).
constexpr UINT kStringFileCardReasonReadFailed = 2141;
// What follows the size: finished (the hint to open), the outside service's share and its
// hover hint (@1 the size, @2 or @1 the service's name), and the name used when the service
// has none.
constexpr UINT kStringFileTransferCompleted = 2178;
constexpr UINT kStringFileSharedFromService = 2201;
constexpr UINT kStringFileOpenInService = 2202;
constexpr UINT kStringFileSharedFromOutside = 12688;
constexpr UINT kStringFileStorageServiceName = 12689;
// The size line's suffixes by state: not downloaded, failed (retry), canceled (resend), and
// the failures and cancel shown while not hovered.
constexpr UINT kStringFileDownload = 2266;
constexpr UINT kStringFileTransferRetry = 2267;
constexpr UINT kStringFileUploadResend = 2268;
constexpr UINT kStringFileDownloadFailed = 2269;
constexpr UINT kStringFileUploadFailed = 2270;
constexpr UINT kStringFileUploadCanceled = 2271;
// The transfer buttons' tooltips (the more button's name is kStringAttachmentMore).
constexpr UINT kStringFileTransferPause = 2272;
constexpr UINT kStringFileTransferCancel = 2273;
constexpr UINT kStringFileTransferResume = 2274;
constexpr UINT kStringFileDownloading = 12633;
constexpr UINT kStringFileUploading = 12634;
constexpr UINT kStringFileUploadPaused = 12635;
constexpr UINT kStringFileDownloadPaused = 12636;

// ---- File status badge ----
// The small round badge over a file's icon: one picture per transfer state, and the ring
// that turns over the sending and receiving one.
constexpr const WCHAR* kImageFileStatusDownload = u"file_transfer_download.svg";
constexpr const WCHAR* kImageFileStatusBusy = u"file_transfer_normal_bg.svg";
constexpr const WCHAR* kImageFileStatusDone = u"file_transfer_done.svg";
constexpr const WCHAR* kImageFileStatusFailed = u"file_transfer_failed.svg";
constexpr const WCHAR* kImageFileStatusPaused = u"file_transfer_paused.svg";
constexpr const WCHAR* kImageFileStatusHoverArrow = u"file_transfer_hover_arrow.svg";
constexpr const WCHAR* kImageFileStatusSpinner = u"file_transfer_spinner.png";

// ---- App card link and text menus ----
constexpr UINT kStringCardMenuCopy = 2109;
constexpr UINT kStringCardMenuCopyLink = 2110;
constexpr UINT kStringCardMenuCall = 2112;
constexpr UINT kStringCardMenuJoin = 2122;
constexpr UINT kStringCardMenuOpen = 12304;

// ---- Card attachments and footer ----
// The attachment group's header row and one attachment tile; the header's count texts (one,
// "%d"), the folded and unfolded states it announces, and its fold images. The tile's
// background rounds all four corners, or only the lower two under a preview.
constexpr UINT kLayoutAppCardAttachmentGroup = 11169;
constexpr UINT kLayoutAppCardAttachment = 11165;
constexpr UINT kStringAppCardOneAttachment = 12755;
constexpr UINT kStringAppCardAttachments = 12756;
constexpr UINT kStringAppCardAttachmentsFolded = 2263;
constexpr UINT kStringAppCardAttachmentsUnfolded = 2264;
constexpr const WCHAR* kImageAppCardAttachmentsFold = u"robot_msg_attachments_collapse.svg";
constexpr const WCHAR* kImageAppCardAttachmentsUnfold = u"robot_msg_attachments_expand.svg";
constexpr const WCHAR* kImageAppCardAttachmentBack = u"message_item_round_rect.svg";
constexpr const WCHAR* kImageAppCardAttachmentDownload = u"robot_msg_attachment_download.svg";
// A section's footer: its icon, text and time.
constexpr UINT kLayoutAppCardFooter = 11168;

// ---- Texts the code snippet windows share ----
// The windows' caption, their cancel buttons, the retry that a failed send or download puts on
// the main button, and the wrap check box of the edit and preview windows.
constexpr UINT kStringSnippetWindowCaption = 2032;
constexpr UINT kStringSnippetCancel = 2024;
constexpr UINT kStringSnippetRetry = 2035;
constexpr UINT kStringSnippetWrap = 12917;

// ---- The code snippet edit window ----
constexpr UINT kLayoutCodeSnippetEdit = 11175;
constexpr UINT kStringSnippetEditNewTitle = 12908;
constexpr UINT kStringSnippetEditChangeTitle = 12920;
constexpr UINT kStringSnippetEditCreate = 12912;
constexpr UINT kStringSnippetEditSave = 2124;
constexpr UINT kStringSnippetEditTitlePrompt = 12910;
constexpr UINT kStringSnippetEditTooLong = 12919;
constexpr UINT kStringSnippetEditFailed = 12537;
constexpr UINT kStringSnippetEditRefused = 12690;

// ---- The code snippet preview and download windows ----
constexpr UINT kLayoutCodeSnippetPreview = 11176;
constexpr UINT kLayoutCodeSnippetDownload = 11178;
constexpr UINT kStringSnippetDownloadTitle = 12914;
constexpr UINT kStringSnippetDownloadTip = 12915;
constexpr UINT kStringSnippetDownload = 2131;
constexpr UINT kStringSnippetDownloadFailed = 12538;
constexpr UINT kStringSnippetDone = 2105;

// ---- App card action buttons and dropdown ----
constexpr UINT kLayoutAppCardButtonActions = 11170;
constexpr UINT kStringAppCardMore = 2005;
constexpr UINT kLayoutAppCardDropdown = 11166;
constexpr UINT kStringAppCardSelectPrompt = 13151;
constexpr UINT kStringAppCardSelectAccSuffix = 13596;

// ---- The hover bars of messages ----
// The bar of a chat's lists, the starred lists' bar and the pinned history's bar.
constexpr UINT kLayoutHoverOptionsSession = 11152;
constexpr UINT kLayoutHoverOptionsStarred = 11153;
constexpr UINT kLayoutHoverOptionsPinHistory = 11220;
// Tooltips of the reaction, reply and menu buttons; the menu button's accessible name.
constexpr UINT kStringHoverAddReaction = 13378;
// Also the reply box's prompt, followed by "...".
constexpr UINT kStringHoverReply = 13376;
constexpr UINT kStringHoverMore = 2005;
constexpr UINT kStringHoverMoreOptions = 12626;
// The starred bar: the jump's text, the star's tooltip and its accessible names.
constexpr UINT kStringHoverJump = 13510;
constexpr UINT kStringHoverStarredTip = 13090;
constexpr UINT kStringHoverNotStarredTip = 13089;
constexpr UINT kStringHoverAccUnstar = 12625;
constexpr UINT kStringHoverAccStar = 12624;
// The entries of the right panel's and the pinned history's menus, and the unpin tooltip.
constexpr UINT kStringHoverMenuJump = 14059;
constexpr UINT kStringHoverMenuUnstar = 13088;
constexpr UINT kStringHoverUnpin = 14058;
constexpr UINT kStringHoverMenuPin = 14060;
constexpr UINT kStringHoverMenuRemoveFromHistory = 14061;
constexpr const WCHAR* kImageHoverOptionsBack = u"msg_hover_opt_rect.svg";
constexpr const WCHAR* kImageHoverMore = u"msg_act_more.svg";
constexpr const WCHAR* kImageHoverReaction = u"msg_act_reaction.svg";
constexpr const WCHAR* kImageHoverComment = u"msg_act_comment.svg";
constexpr const WCHAR* kImageHoverUnpin = u"msg_act_unpin.svg";
// ---- The session header: star box, members, info and status texts, star pictures ----
constexpr UINT kStringHeaderUnstarGroup = 12701;
constexpr UINT kStringHeaderUnstarBuddy = 12702;
constexpr UINT kStringHeaderStarGroup = 12703;
constexpr UINT kStringHeaderStarBuddy = 12704;
constexpr UINT kStringHeaderStarRestricted = 14034;
constexpr UINT kStringHeaderUnstarRestricted = 14035;
constexpr UINT kStringHeaderMembersTip = 12705;
constexpr UINT kStringHeaderInfoTip = 2203;
constexpr UINT kStringHeaderMeetOptionTip = 12706;
constexpr UINT kStringHeaderMembersAcc = 12753;
constexpr UINT kStringHeaderOneMemberAcc = 12754;
constexpr UINT kStringHeaderStatusPrefix = 13207;
constexpr const WCHAR* kImageHeaderStarred = u"starred_normal.svg";
constexpr const WCHAR* kImageHeaderStarNormal = u"star_normal.svg";
constexpr const WCHAR* kImageHeaderStarPressed = u"star_pressed.svg";
constexpr const WCHAR* kImageHeaderStarPressBlue = u"star_press_blue.svg";
// ---- Reply box of a thread ----
constexpr UINT kLayoutCommentInputItem = 11161;
constexpr UINT kStringReplyButton = 13377;
constexpr UINT kStringReplyEmojiAcc = 13611;
constexpr UINT kStringReplyAttachmentsAcc = 14289;
constexpr const WCHAR* kImageReplyAvatar = u"reply_avatar.svg";
constexpr const WCHAR* kImageReplyInputBox = u"input_box.svg";
constexpr const WCHAR* kImageReplyWaveBar = u"record_voice_wave_bar.svg";
constexpr const WCHAR* kImageReplyRecordVoiceTool = u"chat_edit_record_voice.svg";
constexpr const WCHAR* kImageReplyCodeSnippetTool = u"chat_edit_codesnippet.svg";
// ---- File actions of message lists ----
constexpr UINT kStringFileSaveRequestText = 12449;
constexpr UINT kStringFileTypeNotOpened = 12542;
constexpr UINT kStringFileOpenWarningTitle = 50100;
constexpr UINT kStringFileOpenWarningText = 50101;  // %s: the file's name

// The backend refused a message's action for the chat (result 18): the tip over the main
// window.
constexpr UINT kStringActionNotAllowed = 14299;

// The message menu's delete of a pinned message: the confirmation's title and description
// (%s: where, 14266 or 14267) and its delete button.
constexpr UINT kStringDeletePinnedTitle = 14062;
constexpr UINT kStringDeletePinnedDescription = 14063;  // %s
constexpr UINT kStringDeletePinnedButton = 12547;

// The message menu's entries.
constexpr UINT kStringMenuSaveAs = 2179;
constexpr UINT kStringMenuCopyMeetingLink = 12615;
constexpr UINT kStringMenuStartMeetingAgain = 12616;
constexpr UINT kStringMenuOpenFile = 2132;
constexpr UINT kStringMenuShowInFolder = 2175;
constexpr UINT kStringMenuOpenPicture = 12448;
constexpr UINT kStringMenuShare = 12305;
constexpr UINT kStringMenuShareFileAlt = 14396;
constexpr UINT kStringMenuOpenInService = 12648;
constexpr UINT kStringMenuOpenWith = 2198;
constexpr UINT kStringMenuCopyText = 14301;
constexpr UINT kStringMenuDeleteMessage = 12547;
constexpr UINT kStringMenuMarkUnread = 2094;
constexpr UINT kStringMenuMarkRead = 2095;
constexpr UINT kStringMenuSetThreadMark = 13388;
constexpr UINT kStringMenuClearThreadMark = 13389;
constexpr UINT kStringMenuStar = 13087;
constexpr UINT kStringMenuPhoneAction = 2306;
constexpr UINT kStringMenuShareAttachment = 13887;

// ---- The chat info panel's more-options row ----
constexpr UINT kLayoutChatInfoMoreOptionItem = 11093;
// The option kinds' texts, in kind order 1 to 15; kinds 9, 13 and 15 read the channel's text
// in a group chat and the plain chat's otherwise.
constexpr UINT kStringMoreOptionAlertOn = 12224;
constexpr UINT kStringMoreOptionAlertOff = 12225;
constexpr UINT kStringMoreOptionAcceptContact = 13235;
constexpr UINT kStringMoreOptionAddContact = 12411;
constexpr UINT kStringMoreOptionRemoveContact = 12413;
constexpr UINT kStringMoreOptionBlock = 13078;
constexpr UINT kStringMoreOptionUnblock = 13079;
constexpr UINT kStringMoreOptionAddMembers = 13019;
constexpr UINT kStringMoreOptionEditChannel = 13055;
constexpr UINT kStringMoreOptionEditChat = 13016;
constexpr UINT kStringMoreOptionManageMembers = 12570;
constexpr UINT kStringMoreOptionPostingPermission = 12671;
constexpr UINT kStringMoreOptionDelete = 13279;
constexpr UINT kStringMoreOptionLeaveChannel = 12513;
constexpr UINT kStringMoreOptionLeaveChat = 13017;
constexpr UINT kStringMoreOptionRemoveThisContact = 13020;
constexpr UINT kStringMoreOptionDeleteChannel = 13054;
constexpr UINT kStringMoreOptionDeleteChat = 13018;

// ---- The chat info panel's notifications row ----
constexpr UINT kLayoutChatInfoNotificationsItem = 11092;
// The three levels' options (all, private, nothing) and their accessible name (%s: the text).
// The level texts keep the one meaning the session menu and the notification dialogs give
// them: 12372 reads "all messages", 2154 "mentions".
constexpr UINT kStringNotifyOptionAll = 12372;
constexpr UINT kStringNotifyOptionPrivate = 2154;
constexpr UINT kStringNotifyOptionNothing = 2156;
constexpr UINT kStringNotifyOptionAccName = 12779;
// The badge and push labels, the badge check box (%s: its tip icon) and its accessible name.
constexpr UINT kStringNotifyBadgeLabel = 13074;
constexpr UINT kStringNotifyPushLabel = 13075;
constexpr UINT kStringNotifyBadgeCheck = 13073;
constexpr UINT kStringNotifyBadgeCheckAccName = 12780;
// The mute button: a channel or another chat, muted or not.
constexpr UINT kStringMuteButtonChannelMuted = 13455;
constexpr UINT kStringMuteButtonChannel = 13453;
constexpr UINT kStringMuteButtonChatMuted = 13456;
constexpr UINT kStringMuteButtonChat = 13454;
// The chat info panel's contact profile row: its layout, the field tags and the copy menu.
constexpr UINT kLayoutChatInfoContactProfileItem = 11095;
constexpr UINT kStringProfileDepartment = 13370;
constexpr UINT kStringProfileJobTitle = 13371;
constexpr UINT kStringProfileLocation = 13372;
constexpr UINT kStringProfilePersonalNote = 13031;
constexpr UINT kStringProfileMobileNumber = 13404;
constexpr UINT kStringProfilePhoneNumber = 13032;
constexpr UINT kStringProfileOfficePhoneNumber = 13405;
constexpr UINT kStringProfileInternalNumber = 13033;
constexpr UINT kStringProfileExtensionNumber = 13036;
constexpr UINT kStringProfileDirectNumber = 13037;
constexpr UINT kStringProfileEmail = 13034;
constexpr UINT kStringProfilePersonalLink = 13035;
constexpr UINT kStringProfileCopy = 2109;
// The chat info panel beside the messages.
constexpr UINT kLayoutChatMsgInfoPanel = 11048;
constexpr UINT kStringInfoPrivateChannelTip = 13084;

// The chat info panel's rows.
constexpr UINT kLayoutChatInfoSectionHeader = 11086;
constexpr UINT kLayoutChatInfoViewAll = 11089;
constexpr UINT kLayoutChatInfoEmptyDescription = 11090;
constexpr UINT kLayoutChatInfoBottomLine = 11091;
constexpr UINT kLayoutChatInfoLoading = 11109;
constexpr UINT kLayoutChatInfoTextLink = 11222;
// The section headers' icons and collapse arrows.
constexpr const WCHAR* kImageChatInfoProfile = u"profile_info_normal.svg";
constexpr const WCHAR* kImageChatInfoProfileOpen = u"profile_info_pressed.svg";
constexpr const WCHAR* kImageChatInfoDescription = u"desc_normal.svg";
constexpr const WCHAR* kImageChatInfoDescriptionOpen = u"desc_pressed.svg";
constexpr const WCHAR* kImageChatInfoMembers = u"members_normal.svg";
constexpr const WCHAR* kImageChatInfoImages = u"photo_normal.svg";
constexpr const WCHAR* kImageChatInfoImagesOpen = u"photo_pressed.svg";
constexpr const WCHAR* kImageChatInfoFiles = u"g_file.svg";
constexpr const WCHAR* kImageChatInfoPinned = u"pin_msg_info_normal.svg";
constexpr const WCHAR* kImageChatInfoPinnedOpen = u"pin_msg_info_pressed.svg";
constexpr const WCHAR* kImageChatInfoWhiteboards = u"g_whiteboard.svg";
constexpr const WCHAR* kImageChatInfoNotifications = u"notifications_normal.svg";
constexpr const WCHAR* kImageChatInfoNotificationsOpen = u"notifications_pressed.svg";
constexpr const WCHAR* kImageChatInfoMoreOptions = u"setting_normal.svg";
constexpr const WCHAR* kImageChatInfoCollapsed = u"collapse_on_normal.svg";
constexpr const WCHAR* kImageChatInfoExpanded = u"collapse_off_normal.svg";
// The chat info member row: its layout, tags, tooltips and accessible names.
constexpr UINT kLayoutChatInfoGroupMember = 11094;
constexpr UINT kStringMemberBlocked = 12752;
constexpr UINT kStringMemberAdminTag = 12386;
constexpr UINT kStringMemberAlreadyAdded = 2278;
constexpr UINT kStringMemberCanPost = 12678;
constexpr UINT kStringMemberPending = 12971;
constexpr UINT kStringMemberTypedSuffix = 13447;
constexpr UINT kStringMemberInvalidAddress = 14345;
constexpr UINT kStringMemberValidAddress = 14346;
constexpr UINT kStringMemberExternalTag = 13449;
constexpr UINT kStringMemberDeactivated = 13881;
constexpr UINT kStringMemberDisabled = 13883;
constexpr UINT kStringMemberTipChat = 12707;
constexpr UINT kStringMemberTipMeet = 12708;
constexpr UINT kStringMemberTipAddContact = 13235;
constexpr UINT kStringMemberTipPhone = 13184;
constexpr UINT kStringMemberTipMore = 2204;
constexpr UINT kStringMemberAccMore = 12626;
constexpr UINT kStringMemberAccChat = 12627;
constexpr UINT kStringMemberAccMeet = 12628;
constexpr UINT kStringMemberAccPhone = 12629;
constexpr UINT kStringMemberAccExternal = 13448;
constexpr UINT kStringMemberAccDeactivated = 13880;
constexpr UINT kStringMemberAccDisabled = 13882;
constexpr UINT kStringMemberAccChatButton = 12762;
constexpr UINT kStringMemberAccMeetButton = 12763;
constexpr UINT kStringMemberAccPhoneButton = 12764;
constexpr UINT kStringMemberAccMoreButton = 12765;
// The channel posting permission window: its layout, title, Save and Cancel, the three
// options, the description (%s: the channel's name in quotes), the member box's prompt and
// the window caption.
constexpr UINT kLayoutManagePostPermissionWnd = 11101;
constexpr UINT kStringPostPermissionTitle = 12671;
constexpr UINT kStringPostPermissionSave = 2051;
constexpr UINT kStringPostPermissionCancel = 2024;
constexpr UINT kStringPostPermissionEveryone = 12673;
constexpr UINT kStringPostPermissionAdmins = 12674;
constexpr UINT kStringPostPermissionAdminsPlus = 12675;
constexpr UINT kStringPostPermissionDescription = 12676;  // %s
constexpr UINT kStringPostPermissionMemberPrompt = 12677;
constexpr UINT kStringPostPermissionCaption = 2032;
// The chat info panel's description row.
constexpr UINT kLayoutChannelDescription = 11150;
constexpr UINT kStringDescAddChannel = 12660;
constexpr UINT kStringDescAddGroup = 12661;
constexpr UINT kStringDescNoneReadOnly = 12662;
constexpr UINT kStringDescSaveFailed = 12665;
constexpr UINT kStringDescEditHint = 12666;  // %s: the edit link's text
// The chat info panel's starred and pinned message rows.
constexpr UINT kLayoutStarredMessagesList = 11108;
constexpr UINT kStringStarredMessageAcc = 12777;
constexpr UINT kStringPinnedMessageAcc = 12765;

// The chat info list's headers, section titles, their spoken names and placeholder rows.
constexpr UINT kStringInfoHeaderChat = 13077;
constexpr UINT kStringInfoHeaderChannel = 13076;
constexpr UINT kStringInfoSectionProfile = 13026;
constexpr UINT kStringInfoSectionGroupDescription = 12664;
constexpr UINT kStringInfoSectionDescription = 12663;
constexpr UINT kStringInfoSectionOneMember = 13014;
constexpr UINT kStringInfoSectionMembers = 2254;  // %d: the member count
constexpr UINT kStringInfoSectionPinned = 14055;
constexpr UINT kStringInfoSectionStarred = 13015;
constexpr UINT kStringInfoSectionNotifications = 12437;
constexpr UINT kStringInfoSectionMoreOptions = 2255;
constexpr UINT kStringInfoMembersAccCollapsed = 2210;  // %d: the member count
constexpr UINT kStringInfoMembersAccExpanded = 12761;  // %d: members, rows
constexpr UINT kStringInfoSectionAccCollapsed = 12767;
constexpr UINT kStringInfoSectionAccExpanded = 12768;  // %d: the row count
constexpr UINT kStringInfoViewAllMembers = 13027;      // %d: the member count
constexpr UINT kStringInfoViewAllPictures = 13100;
constexpr UINT kStringInfoViewAllFiles = 13038;
constexpr UINT kStringInfoViewAllPinned = 12580;
constexpr UINT kStringInfoViewAllWhiteboards = 14052;
constexpr UINT kStringInfoNoPictures = 13028;  // %s: 14266 or 14267
constexpr UINT kStringInfoNoFiles = 13029;     // %s: 14266 or 14267
constexpr UINT kStringInfoNoPinned = 14056;
constexpr UINT kStringInfoNoWhiteboards = 14332;  // %s: 14266 or 14267
constexpr UINT kStringInfoNoStarred = 13030;
constexpr UINT kStringInfoAddPeople = 13121;

// The shared content, starred and pinned sections.
constexpr UINT kStringInfoPinsNotLoaded = 14281;  // %s: the try-again link
constexpr UINT kStringInfoPinsTryAgain = 14282;

}  // namespace chat_res
