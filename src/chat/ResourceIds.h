#pragma once
// Resource ids of the chat services.

#include "win32/WinTypes.h"

namespace chat_res {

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

// ---- Names, members and searches ----


// ---- Pinned and starred messages ----


// ---- Session and message operations, meetings and commands ----


// ---- Arriving messages and thread replies ----


// ---- Notices in a chat: pins, groups, settings, channels and members ----


// ---- Message-list events, files and unsupported messages ----


// ---- Session events ----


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

}  // namespace chat_res
