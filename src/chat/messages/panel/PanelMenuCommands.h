#pragma once
// The commands of the panel's own menus (the pinned menu, the option menus, the upload menu's
// computer item) and of the list's message menu: the menus are filled with them and
// CChatMsgPanel::OnMenuCommand acts on them, so both read them here.

#include "win32/WinTypes.h"

namespace panel_menu {

constexpr UINT kMeetWithoutVideo = 48;
constexpr UINT kCaptureOption = 53;
constexpr UINT kPinMessage = 66;
constexpr UINT kUnpinMessage = 67;
constexpr UINT kHidePinned = 69;
constexpr UINT kPinnedInfo = 70;
constexpr UINT kMarkUnread = 72;
constexpr UINT kUploadFromComputer = 93;
constexpr UINT kMeetVideoOption = 100;

// Entries of the message menu a list shows for one message; the list helper adds them and acts
// on them, and passes each chosen entry on to the list's owner.
constexpr UINT kSavePictureAs = 21;
constexpr UINT kCopyPicture = 22;
constexpr UINT kDeletePictureFile = 24;
constexpr UINT kAddToStickers = 25;
constexpr UINT kCopyMeetingLink = 26;
constexpr UINT kStartMeetingAgain = 27;
constexpr UINT kOpenFile = 28;
constexpr UINT kSaveFileAs = 29;
constexpr UINT kShowFileInFolder = 32;
constexpr UINT kOpenPicture = 33;
constexpr UINT kShowPictureInFolder = 34;
constexpr UINT kShareFile = 35;
constexpr UINT kCopyFile = 36;
constexpr UINT kCopyFileLink = 37;
constexpr UINT kDeleteFile = 38;
constexpr UINT kCancelTransfer = 39;
constexpr UINT kOpenInFileService = 40;
constexpr UINT kFirstIntegration = 41;  // 41 to 45: integration kinds 1 to 5
constexpr UINT kLastIntegration = 45;
constexpr UINT kCopySelection = 49;
constexpr UINT kShareMessage = 50;
constexpr UINT kDeleteMessage = 62;
constexpr UINT kEditMessage = 65;
constexpr UINT kCopySnippet = 84;
constexpr UINT kSaveSnippet = 85;
constexpr UINT kEditSnippet = 86;
constexpr UINT kCopyCard = 87;
constexpr UINT kJoinMeetingNumber = 101;
constexpr UINT kCallPhoneNumber = 102;
constexpr UINT kSetThreadMark = 104;
constexpr UINT kClearThreadMark = 105;
constexpr UINT kStarMessage = 106;
constexpr UINT kUnstarMessage = 107;
constexpr UINT kOpenSelectedLink = 108;
constexpr UINT kPhoneNumberAction = 109;
constexpr UINT kShareAttachedPicture = 110;
constexpr UINT kShareAttachedFile = 111;
constexpr UINT kDeleteAttachedPicture = 112;
constexpr UINT kDeleteAttachedFile = 113;

}  // namespace panel_menu
