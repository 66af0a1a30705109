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


// ---- Session events ----


// ---- Prompts, requests and policies ----


}  // namespace chat_res
