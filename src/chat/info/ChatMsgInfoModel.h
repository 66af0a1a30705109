#pragma once
// What the chat info panel knows besides its rows: the members it last showed, the shared
// files, images and whiteboards found so far with the state of their queries, and the times
// of the starred messages it shows. The chat info controller owns it; nothing is kept on disk.

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "module/PTUIDataModelBase.h"
#include "vadorar/StringT.h"

class CChatMsgInfoModel final : public CPTUIDataModelBase {
 public:
  // File id to the id of the session it was shared in.
  using FileMap = std::map<Vrel::CStringW, Vrel::CStringW>;
  using StarredTimes = std::set<int64_t>;

  CChatMsgInfoModel() = default;

  // ---- members ----
  std::vector<Vrel::CStringW>& MemberJids() { return m_memberJids; }
  const std::vector<Vrel::CStringW>& MemberJids() const { return m_memberJids; }

  // ---- shared content ----
  // A file id already listed keeps its first session.
  void AddFile(const Vrel::CStringW& fileId, const Vrel::CStringW& sessionId);
  void RemoveFile(const Vrel::CStringW& fileId);
  // Images and whiteboards refuse files of kind 7, which the panel never lists as such.
  void AddImage(const Vrel::CStringW& fileId, const Vrel::CStringW& sessionId);
  void RemoveImage(const Vrel::CStringW& fileId);
  void AddWhiteboard(const Vrel::CStringW& fileId, const Vrel::CStringW& sessionId);
  void RemoveWhiteboard(const Vrel::CStringW& fileId);

  FileMap GetFiles() const { return m_files; }
  FileMap GetImages() const { return m_images; }
  FileMap GetWhiteboards() const { return m_whiteboards; }
  size_t GetFileCount() const { return m_files.size(); }
  size_t GetImageCount() const { return m_images.size(); }
  size_t GetWhiteboardCount() const { return m_whiteboards.size(); }

  // A new load starts its list empty.
  void ClearFiles() { m_files.clear(); }
  void ClearImages() { m_images.clear(); }
  void ClearWhiteboards() { m_whiteboards.clear(); }
  void ClearStarredTimes() { m_starredTimes.clear(); }

  bool AreFilesAllLoaded() const { return m_filesAllLoaded; }
  void SetFilesAllLoaded(bool on) { m_filesAllLoaded = on; }
  bool IsFilesQueryPending() const { return m_filesQueryPending; }
  void SetFilesQueryPending(bool on) { m_filesQueryPending = on; }
  bool AreImagesAllLoaded() const { return m_imagesAllLoaded; }
  void SetImagesAllLoaded(bool on) { m_imagesAllLoaded = on; }
  bool IsImagesQueryPending() const { return m_imagesQueryPending; }
  void SetImagesQueryPending(bool on) { m_imagesQueryPending = on; }
  bool AreWhiteboardsAllLoaded() const { return m_whiteboardsAllLoaded; }
  void SetWhiteboardsAllLoaded(bool on) { m_whiteboardsAllLoaded = on; }
  bool IsWhiteboardsQueryPending() const { return m_whiteboardsQueryPending; }
  void SetWhiteboardsQueryPending(bool on) { m_whiteboardsQueryPending = on; }

  // ---- starred messages ----
  void AddStarredTime(int64_t time) { m_starredTimes.insert(time); }
  void RemoveStarredTime(int64_t time) { m_starredTimes.erase(time); }
  StarredTimes GetStarredTimes() const { return m_starredTimes; }
  bool HasNoStarredMessages() const { return m_noStarredMessages; }
  void SetNoStarredMessages(bool on) { m_noStarredMessages = on; }

 private:
  static bool IsListableAsPicture(const Vrel::CStringW& fileId);
  // Erases the first entry whose file id equals the id without regard to case.
  static void EraseNoCase(FileMap& map, const Vrel::CStringW& fileId);

  std::vector<Vrel::CStringW> m_memberJids;
  FileMap m_files;
  bool m_filesAllLoaded = false;
  bool m_filesQueryPending = false;
  FileMap m_images;
  bool m_imagesAllLoaded = false;
  bool m_imagesQueryPending = false;
  FileMap m_whiteboards;
  bool m_whiteboardsAllLoaded = false;
  bool m_whiteboardsQueryPending = false;
  StarredTimes m_starredTimes;
  bool m_noStarredMessages = false;
};
