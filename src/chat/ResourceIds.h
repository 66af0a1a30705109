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
// The tip after a message reached a session that is not on screen: %s its name.
constexpr UINT kStringSentToGroup = 12649;
constexpr UINT kStringSentToBuddy = 12650;


// ---- Prompts, requests and policies ----


}  // namespace chat_res
