#pragma once
// Sets the preview item callback the text message items will register, and reads what the
// link-preview manager holds, for tests.

#include "module/LinkPreviewDownloadMgr.h"

class LinkPreviewDownloadMgrTestApi {
 public:
  static void SetItemCallback(CLinkPreviewDownloadMgr& m, LinkPreviewCallback callback) {
    m.m_itemCallback = callback;
  }
  static size_t LinkCount(const CLinkPreviewDownloadMgr& m) { return m.m_links.size(); }
  static size_t RequestCount(const CLinkPreviewDownloadMgr& m) { return m.m_requests.size(); }
};
