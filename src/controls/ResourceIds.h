#pragma once
// Resource ids of the common controls (popups, tips, tooltips, lists).

#include "win32/WinTypes.h"

namespace controls_res {

// Popup frames.
constexpr UINT kLayoutPopupFrame = 11082;

// Tips and tooltips.
constexpr UINT kLayoutAutoCloseTip = 821;
constexpr UINT kStringPinFailedTip = 14269;
constexpr UINT kStringUnpinFailedTip = 14272;
constexpr UINT kStringPinRemoveFailedTip = 14279;
constexpr UINT kStringPinHistoryFailedTip = 14283;
constexpr UINT kLayoutNewTooltip = 11083;
constexpr UINT kLayoutNewTooltipWithClose = 11084;
// A link tooltip's text: "%1" the text, then "%2" as a link.
constexpr UINT kStringTooltipLink = 13409;
// Appended (after ", ") to what a link tooltip announces.
constexpr UINT kStringTooltipLinkAccSuffix = 2247;

// Call transfer buttons: the group's layout, then the buttons' accessible names and
// tooltips.
constexpr UINT kLayoutHorBtns = 11232;
constexpr UINT kStringBlindTransfer = 2333;
constexpr UINT kStringWarmTransfer = 2334;
constexpr UINT kStringSendToVoicemail = 2335;

// A calendar's prefixes and tooltips.
constexpr UINT kStringCalendarPrefixYear = 13556;
constexpr UINT kStringCalendarPrefixMonth = 13557;
constexpr UINT kStringCalendarPrevTooltip = 13558;
constexpr UINT kStringCalendarNextTooltip = 13559;
constexpr UINT kStringCalendarTodayTooltip = 13560;
constexpr UINT kStringCalendarPrefixDay = 13561;
constexpr UINT kStringCalendarModeTooltip = 13562;

// The layered frame's panel pictures.
constexpr const WCHAR* kImageAtListBg = u"bg_at_list.png";
constexpr const WCHAR* kImageEmojiBg = u"emoji_bg.png";
constexpr const WCHAR* kImageEmojiBgRightArrow = u"emoji_bg_rightarrow.png";

// The image viewer: its layout, its own window's layout and title, the magnification
// buttons' tooltips, the cursors that tell what a click on the image does, and the pictures
// of its context menu.
constexpr UINT kLayoutImageViewer = 11081;
constexpr UINT kLayoutImageViewerWnd = 11216;
constexpr UINT kStringImageViewerTitle = 13940;
constexpr UINT kStringImageViewerEnlarge = 12685;
constexpr UINT kStringImageViewerReduce = 12686;
// What the viewer shows of the current image and the texts of its buttons and menu.
constexpr UINT kStringImageViewerOwnImage = 2031;
constexpr UINT kStringImageViewerCopy = 2109;
constexpr UINT kStringImageViewerShowInFolder = 2132;
constexpr UINT kStringImageViewerAddToEmoji = 12553;
constexpr UINT kStringImageViewerSaveAs = 12536;
constexpr UINT kStringImageViewerShare = 2172;
constexpr UINT kStringImageViewerStar = 13087;
constexpr UINT kStringImageViewerMore = 2259;
constexpr UINT kStringImageViewerClose = 13104;
constexpr UINT kStringImageViewerOpenInWindow = 13614;
constexpr UINT kStringImageViewerPrevious = 13558;
constexpr UINT kStringImageViewerNext = 13559;
constexpr UINT kCursorImageViewerMagnify = 4028;
constexpr UINT kCursorImageViewerReduce = 4029;
constexpr UINT kCursorImageViewerGrab = 4023;
constexpr const WCHAR* kImageMenuBkDefault = u"Menu_bk_default.png";
constexpr const WCHAR* kImageMenuItemSelected = u"MENU_ITEM_SELECTED.PNG";
constexpr const WCHAR* kImageMenuSeparatorBkDefault = u"Menu_seperatorbk_default.png";

// The chat image's error indicator.
constexpr const WCHAR* kImageChatImageError = u"indicator_imageerro.png";
// The picture sign an empty chat image shows until its file arrives.
constexpr const WCHAR* kImageChatImagePlaceholder = u"image_placeholder.svg";

// The mute button's tip: muting a chat, muting a channel, unmuting, and its link that turns
// the tip off for good.
constexpr UINT kStringMuteSessionTip = 13931;
constexpr UINT kStringMuteChannelTip = 13457;
constexpr UINT kStringUnmuteSessionTip = 13458;
constexpr UINT kStringMuteTipNeverShow = 13459;

}  // namespace controls_res
