#pragma once
// The URL download manager through which an app card's element items fetch their pictures
// (previews, icons, inline images), null before the chat services exist, and the requests of
// the inline pictures of a styled text.

#include <map>
#include <vector>

#include "chat/items/richtext/RichText.h"
#include "chat/services/ChatFileTransferManager.h"
#include "module/DownloadFileByUrlMgr.h"
#include "module/ModuleAccessors.h"

inline CDownloadFileByUrlMgr* CardUrlDownloads() {
  CChatFileTransferManager* transfers = GetChatFileTransferManager();
  return transfers ? &transfers->GetUrlDownloads() : nullptr;
}

// Asks for the picture of each inline-image segment not asked for yet: one the manager has
// at hand goes in at once (`insert` with the segment and the file), one on its way is kept in
// `pending` (address to request) until `callback` hears of it with `context`.
template <class Insert>
void RequestCardInlineImages(const std::vector<RichTextSegment>& segments,
                             std::map<Vrel::CStringW, Vrel::CStringW>& pending,
                             UrlDownloadCallback callback, void* context, Insert&& insert) {
  CDownloadFileByUrlMgr* downloads = CardUrlDownloads();
  if (!downloads) return;
  for (const RichTextSegment& segment : segments) {
    const Vrel::CStringW url(segment.link.View());
    if (url.IsEmpty() || pending.count(url)) continue;
    Vrel::CStringW requestId;
    const Vrel::CStringW path = downloads->RequestDownload(url, callback, context, requestId, 0,
                                                           FALSE, Vrel::CStringW(), 0);
    if (!path.IsEmpty()) insert(segment, path);
    else if (!requestId.IsEmpty()) pending[url] = requestId;
  }
}
