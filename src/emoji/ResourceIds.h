#pragma once
// Resources of the emoji catalogue.

#include "win32/WinTypes.h"

// The built-in emoji pictures, "km_emoji_<position>.png" for positions 0 to 19.
constexpr const WCHAR* kImageBuiltinEmojiFirst = u"km_emoji_0.png";
constexpr const WCHAR* kImageBuiltinEmojiLast = u"km_emoji_19.png";
constexpr const WCHAR* kBuiltinEmojiImageFormat = u"km_emoji_%d.png";
constexpr const WCHAR* kEmojiImageResourceType = u"TKIMGRES";
// The compact emoji table: emoji texts and short names for matching while the emoji pack is
// missing, resource type "json".
constexpr UINT kJsonCompactEmojiTable = 10066;
constexpr const WCHAR* kJsonResourceType = u"json";

// The emoji picker's Unicode emoji panel: its grid cell, the panel, and a category's title.
constexpr UINT kLayoutUnicodeEmojiItem = 11137;
constexpr UINT kLayoutUnicodeEmojiPanel = 11138;
constexpr UINT kLayoutUnicodeEmojiCategoryTitle = 11139;
// The skin-tone window of the panel.
constexpr UINT kLayoutUnicodeEmojiSkintoneSelect = 11140;
constexpr const WCHAR* kXmlResourceType = u"xml";
// The panel's texts.
constexpr UINT kStringEmojiDownloadStart = 2190;
constexpr UINT kStringEmojiDownloadCancel = 2024;
constexpr UINT kStringEmojiDownloadRetry = 2035;
constexpr UINT kStringEmojiSearchPrompt = 2096;
constexpr UINT kStringEmojiSearchCancelName = 12781;
// "Downloading emojis... %d%%", the idle tip and the failure tip.
constexpr UINT kStringEmojiDownloading = 12617;
constexpr UINT kStringEmojiDownloadIdle = 12618;
constexpr UINT kStringEmojiDownloadFailed = 12711;
// The nine category options' texts, 13576 ("Frequently used") to 13584 ("Flags").
constexpr UINT kStringEmojiCategoryFirst = 13576;
// The thumbs-up whose tones the skin-tone button shows.
constexpr const WCHAR* kSkinToneButtonEmojiCode = u"1f44d";
// The quick reaction picker: its layout, the emoji pictures' resource type, the more button's
// name and the accessible suffixes of an emoji the user's reaction holds or not.
constexpr UINT kLayoutEmojiReactionSelect = 11201;
constexpr const WCHAR* kEmojiResourceType = u"TKEMOJIRES";
constexpr UINT kStringReactionMoreName = 13603;
constexpr UINT kStringReactionItemNotSelected = 13604;
constexpr UINT kStringReactionItemSelected = 13605;
// The emoji picker window and its texts: the tabs' tooltips (Unicode emojis, GIFs, custom
// emojis), the delete bar's buttons, the option button and the skin-tone bar's label.
constexpr UINT kLayoutEmojiSelectWnd = 11123;
constexpr UINT kStringEmojiTabUnicode = 12582;
constexpr UINT kStringEmojiTabGiphy = 12613;
constexpr UINT kStringEmojiTabCustom = 12583;
constexpr UINT kStringEmojiDeleteCancel = 2024;
constexpr UINT kStringEmojiDeleteConfirm = 12560;
constexpr UINT kStringEmojiOption = 2107;
constexpr UINT kStringEmojiSkinToneLabel = 13450;
// The reaction chip's accessible names: the user's own reaction (13612) or others' (13613),
// each with the emoji's short name (%s) and the count (%d).
constexpr UINT kStringReactionChipOwnName = 13612;
constexpr UINT kStringReactionChipOtherName = 13613;
// The who-reacted tooltip, the full reaction list window and one row of that list.
constexpr UINT kLayoutEmojiReactionBuddyListTooltip = 11202;
constexpr UINT kLayoutEmojiReactionFullBuddyList = 11203;
constexpr UINT kLayoutEmojiReactionFullBuddyItem = 11204;
// "Show %d more" under the tooltip's twelve names.
constexpr UINT kStringEmojiReactionShowMore = 13386;
// The picture that falls over a chat's messages when someone wishes a happy birthday.
constexpr const WCHAR* kImageHappyBirthday = u"happy_birthday.png";

// The picker's GIF tab: the panel, one tile, the texts of an empty list (12619), a failed
// answer (12620) and a service error (12621, codes above 999), and the focused tile's frame.
constexpr UINT kLayoutGiphyPanel = 11157;
constexpr UINT kLayoutGiphyItem = 11158;
constexpr UINT kStringGiphyErrorEmpty = 12619;
constexpr UINT kStringGiphyErrorFailed = 12620;
constexpr UINT kStringGiphyErrorService = 12621;
constexpr const WCHAR* kGiphyItemFocusImage =
    u"res='dockvideoframe_selected.png' restype='TKIMGRES' corner='5,5,5,5' ";

// The picker's custom emoji tab: the panel and its tile (the Unicode grid's cell layout),
// the empty pane's four tips (the second a format around the name of the image viewer's
// "add" command), the hint of the delete state, the syncing pane, the option menu's two
// items, the duplicate upload's tip and the too-large upload's error window.
constexpr UINT kLayoutCustomEmojiPanel = 11136;
constexpr UINT kLayoutCustomEmojiItem = 11137;
constexpr UINT kStringCustomEmojiAddTip1 = 12556;
constexpr UINT kStringCustomEmojiAddTip2 = 12557;
constexpr UINT kStringCustomEmojiAddCommand = 12553;
constexpr UINT kStringCustomEmojiAddTip3 = 12558;
constexpr UINT kStringCustomEmojiAddTip4 = 12559;
constexpr UINT kStringCustomEmojiAddMore = 12578;
constexpr UINT kStringCustomEmojiSyncing = 12579;
constexpr UINT kStringCustomEmojiMenuAdd = 12555;
constexpr UINT kStringCustomEmojiMenuDelete = 12554;
// The duplicate upload's tip has a text of its own: the id the sticker results share with the
// file status notices reads as a warning about an unsafe file.
constexpr UINT kStringCustomEmojiDuplicate = 51550;
constexpr UINT kStringCustomEmojiTooLargeTitle = 12537;
constexpr UINT kStringCustomEmojiTooLarge = 12581;
