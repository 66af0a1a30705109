// The all-files page's searches, their answers, the listed files and the file events.

#include <algorithm>
#include <new>
#include <string>

#include "chat/ResourceIds.h"
#include "chat/info/ChatMsgInfoSharedImageItem.h"
#include "chat/info/ChatMsgInfoSharedImageWall.h"
#include "chat/input/ChatFileNames.h"
#include "chat/list/ChatAllFilesController.h"
#include "chat/list/ChatAllFilesPanel.h"
#include "chat/services/ChatFileRecords.h"
#include "chat/services/ChatTimeHelpers.h"
#include "chat/services/MessengerFileHelpers.h"
#include "host/FileQueryRecord.h"
#include "host/IKavoMessenger.h"
#include "host/IPTSearchMgr.h"
#include "host/IWebFile.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "module/SinkRecords.h"
#include "notifications/presence/AccNotify.h"

namespace {

constexpr WCHAR kAfsStarredSessionId[] = u"special_session_starred_msgs";
// The backend's page switches a file query carries.
constexpr int kAfsQueryPageSize = 99;
constexpr int kAfsQueryPageFlag = 1;
constexpr int kAfsMatchInName = 1;
constexpr int kAfsHiddenState = 6;

std::u16string AfsFoldedId(const Vrel::CStringW& id) {
  std::u16string folded(id.View());
  for (char16_t& c : folded)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return folded;
}

// "%1" and "%2" of a resource text filled in one pass, so a filled-in text that itself holds
// "%1" or "%2" stays as it is.
Vrel::CStringW AfsFillPlaceholders(const Vrel::CStringW& pattern, const Vrel::CStringW& first,
                                   const Vrel::CStringW& second) {
  const std::u16string_view in = pattern.View();
  std::u16string out;
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] == u'%' && i + 1 < in.size() && (in[i + 1] == u'1' || in[i + 1] == u'2')) {
      out += (in[i + 1] == u'1' ? first : second).View();
      ++i;
    } else {
      out += in[i];
    }
  }
  return Vrel::CStringW(out.c_str());
}

}  // namespace

bool CChatAllFilesController::EntryOrder::operator()(const FileEntry& a, const FileEntry& b) const {
  if (a.hasFile != b.hasFile) return a.hasFile;
  if (!a.hasFile) return false;
  if (a.shareTime != b.shareTime) return a.shareTime > b.shareTime;
  return a.fileId.CompareNoCase(b.fileId) > 0;
}

bool CChatAllFilesController::IsImageMode() const {
  return m_pView && m_pView->GetFileTypeIndex() == CChatAllFilesPanel::kFileTypeImages;
}

// False when the time filter is on its custom entry without a chosen range.
bool CChatAllFilesController::ReadTimeRange(TimeRange& range) const {
  range = {};
  if (!m_pView) return false;
  const int index = m_pView->GetTimeIndex();
  FilterTimeRange custom;
  const bool hasCustom = m_pView->GetCustomTimeRange(custom);
  if (index == CChatAllFilesPanel::kTimeCustom && (!hasCustom || custom.text.IsEmpty()))
    return false;
  ComputeFilterTimeRange(static_cast<UINT>(std::max(index, 0)), hasCustom ? &custom : nullptr,
                         range.from, range.to);
  return true;
}

// ---- searching ----

void CChatAllFilesController::RunFileSearch(const Vrel::CStringW& keyword) {
  IPTSearchMgr* search = GetPTSearchMgr();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  if (!search || !messenger || !m_pView) return;
  const Vrel::CStringW senderId = m_pView->GetSenderValue();
  const Vrel::CStringW sessionId = m_pView->GetSessionValue();
  const bool starred = sessionId == kAfsStarredSessionId;
  TimeRange range;
  if (!ReadTimeRange(range)) return;
  ns_kavo_messager::FileQueryRecord query;
  query.keyword = keyword.View();
  query.pageSize = kAfsQueryPageSize;
  query.pageFlag = kAfsQueryPageFlag;
  const int typeIndex = m_pView->GetFileTypeIndex();
  query.imagesOnly = typeIndex == CChatAllFilesPanel::kFileTypeImages ? 1 : 0;
  const int orderIndex = m_pView->GetViewOrderIndex();
  query.fileOrder = orderIndex == 0 ? 2 : orderIndex == 1 ? 1 : 0;
  query.fileType = static_cast<int>(MapTypeFilterIndex(static_cast<UINT>(typeIndex)));
  query.startTime = range.from;
  query.endTime = range.to;
  if (!senderId.IsEmpty()) query.senderId = senderId.View();
  if (!sessionId.IsEmpty() && !starred) {
    if (messenger->GetGroupById(sessionId.GetString())) {
      query.groupId = sessionId.View();
    } else {
      query.peerId = sessionId.View();
      query.usePeerId = 1;
    }
  }
  if (starred) query.starredOnly = 1;
  std::u16string requestId;
  if (!search->StartFileSearch(query, requestId)) return;
  m_requestId = requestId.c_str();
  ClearEntries();
  if (CChatMsgInfoSharedImageWall* wall = m_pView->GetImageWall()) wall->RemoveAllTiles();
  m_pView->ShowListStatus(true, Vrel::CStringW());
}

void CChatAllFilesController::OnFileSearchResult(const tagStringIntRecord* record) {
  IPTSearchMgr* search = GetPTSearchMgr();
  if (!record || !m_pView || !search) return;
  if (m_requestId.IsEmpty() || m_requestId.CompareNoCase(record->text) != 0) return;
  ns_kavo_messager::FileSearchHits hits;
  const bool delivered = search->GetFileSearchHits(record->text.GetString(), hits);
  if (record->valueA != 0 || !delivered) {
    const Vrel::CStringW failed = module_res::Text(chat_res::kStringAllFilesSearchFailed);
    m_pView->ShowListStatus(false, failed);
    m_lastAnnouncement = failed;
    NotifyAccText(failed.GetString());
    return;
  }
  m_pView->ClearFileList();
  size_t count = 0;
  if (IsImageMode()) {
    m_pView->ShowImageWall(true);
    const Vrel::CStringW sessionId = m_pView->GetSessionValue();
    for (const ns_kavo_messager::FileSearchHit& hit : hits) {
      const Vrel::CStringW fileId(hit.fileId.c_str());
      CChatMsgInfoSharedImageItem* tile = m_pView->GetOrCreateImageTile(fileId, sessionId, this);
      if (!tile) continue;
      tile->SetFixedWidth(kImageTileWidth);
      tile->SetFixedHeight(kImageTileHeight);
      ScopedFileObject file(fileId.GetString());
      tile->SetFileData(file.Get());
    }
    count = hits.size();
  } else {
    m_pView->ShowImageWall(false);
    TimeRange range;
    ReadTimeRange(range);
    for (const ns_kavo_messager::FileSearchHit& hit : hits) {
      SharedFileHighlights ranges;
      Vrel::CStringW text;
      for (const ns_kavo_messager::FileSearchMatch& match : hit.matches) {
        if (match.kind != kAfsMatchInName) continue;
        ranges.push_back({match.start, match.end});
        if (text.IsEmpty()) text = match.text.c_str();
      }
      const Vrel::CStringW fileId(hit.fileId.c_str());
      {
        ScopedFileObject file(fileId.GetString());
        if (!PassesListingTest(file.Get())) continue;
      }
      AddFileRowInRange(fileId, Vrel::CStringW(), ranges, text, range);
      ++count;
    }
  }
  if (count == 0) CheckEmptyState();
  Announce(count);
}

bool CChatAllFilesController::PassesListingTest(IWebFile* file) const {
  if (!file) return false;
  if (FindFileShareInSession(file, u"", 0, CChatMsgInfoSharedFileItem::kOpenRangeEnd) / 1000 == 0)
    return false;
  const WCHAR* name = file->GetFileName();
  return name && *name && file->GetHiddenFlag() == 0 && file->GetState() != kAfsHiddenState;
}

void CChatAllFilesController::Announce(size_t count) {
  Vrel::CStringW text;
  if (count == 0) {
    text = module_res::Text(chat_res::kStringAllFilesNoMatch);
  } else if (count == 1) {
    text = AfsFillPlaceholders(module_res::Text(chat_res::kStringAllFilesFoundOne), m_keyword,
                               Vrel::CStringW());
  } else {
    Vrel::CStringW number;
    number.Format(u"%d", static_cast<int>(count));
    text = AfsFillPlaceholders(module_res::Text(chat_res::kStringAllFilesFoundMany), number,
                               m_keyword);
  }
  m_lastAnnouncement = text;
  NotifyAccText(text.GetString());
}

void CChatAllFilesController::CheckEmptyState() {
  if (!m_pView) return;
  if (IsImageMode()) {
    if (m_pView->HasImageTiles()) return;
  } else if (m_pView->IsLastItemFileRow()) {
    return;
  }
  UINT textId = chat_res::kStringAllFilesNoMatch;
  if (m_pView->AreFiltersAtDefaults() && m_keyword.IsEmpty()) {
    switch (m_pView->GetCurrentTab()) {
      case CChatAllFilesPanel::kTabMyFiles: textId = chat_res::kStringAllFilesEmptyMine; break;
      case CChatAllFilesPanel::kTabWhiteboards:
        textId = chat_res::kStringAllFilesEmptyWhiteboards;
        break;
      case CChatAllFilesPanel::kTabAllFiles: textId = chat_res::kStringAllFilesEmptyAll; break;
      default: textId = 0; break;
    }
  }
  m_pView->ShowListStatus(false, textId ? module_res::Text(textId) : Vrel::CStringW());
}

// ---- the listed files ----

void CChatAllFilesController::ClearEntries() {
  m_entryById.clear();
  m_entries.clear();
}

bool CChatAllFilesController::EraseEntry(const Vrel::CStringW& fileId) {
  auto it = m_entryById.find(AfsFoldedId(fileId));
  if (it == m_entryById.end()) return false;
  m_entries.erase(it->second);
  m_entryById.erase(it);
  return true;
}

void CChatAllFilesController::AddFileRow(const Vrel::CStringW& fileId,
                                         const Vrel::CStringW& sessionId,
                                         const SharedFileHighlights& ranges,
                                         const Vrel::CStringW& highlightText) {
  TimeRange range;
  ReadTimeRange(range);
  AddFileRowInRange(fileId, sessionId, ranges, highlightText, range);
}

void CChatAllFilesController::AddFileRowInRange(const Vrel::CStringW& fileId,
                                                const Vrel::CStringW& sessionId,
                                                const SharedFileHighlights& ranges,
                                                const Vrel::CStringW& highlightText,
                                                const TimeRange& range) {
  if (!m_pView) return;
  ScopedFileObject file(fileId.GetString());
  // Only a file listed before can have a row already: a first listing costs no search of
  // the rows.
  const bool listedBefore = EraseEntry(fileId);
  FileEntry entry{fileId, sessionId, 0, file.Get() != nullptr};
  if (file)
    entry.shareTime = FindFileShareInSession(file.Get(), sessionId.GetString(), 0,
                                             CChatMsgInfoSharedFileItem::kOpenRangeEnd);
  auto [it, inserted] = m_entries.insert(entry);
  if (inserted) m_entryById.emplace(AfsFoldedId(fileId), it);
  const int index = static_cast<int>(m_entries.size()) - 1;
  if (listedBefore)
    if (CChatMsgInfoSharedFileItem* old = m_pView->FindFileRow(fileId)) m_pView->RemoveFileRow(old);
  if (!file) return;
  const int64_t to =
      range.from == 0 && range.to == 0 ? CChatMsgInfoSharedFileItem::kOpenRangeEnd : range.to;
  const bool selfChat = !sessionId.IsEmpty() && sessionId.CompareNoCase(OwnId()) == 0;
  const Vrel::CStringW lookIn = selfChat ? Vrel::CStringW() : sessionId;
  if (FindFileShareInSession(file.Get(), lookIn.GetString(), range.from, to) == 0) return;
  auto* row = new (std::nothrow) CChatMsgInfoSharedFileItem(m_pPaintManager, this, this);
  if (!row) return;
  if (!m_pView->InsertFileRow(row, index)) {
    delete row;
    return;
  }
  row->SetSessionId(sessionId);
  row->SetFileId(fileId);
  row->SetTimeRange(range.from, range.to);
  row->SetFileData(file.Get());
  if (!highlightText.IsEmpty()) {
    Vrel::CStringW name;
    row->SetFileName(StripDirectionMarksFromFileName(name, file.Get()->GetFileName()));
  }
  row->SetHighlightRanges(ranges);
}

void CChatAllFilesController::RemoveFile(const Vrel::CStringW& fileId) {
  if (!m_pView) return;
  if (IsImageMode()) {
    CChatMsgInfoSharedImageWall* wall = m_pView->GetImageWall();
    if (CChatMsgInfoSharedImageItem* tile =
            wall ? wall->FindTile(fileId, Vrel::CStringW()) : nullptr)
      wall->RemoveTile(tile);
  } else {
    EraseEntry(fileId);
    if (CChatMsgInfoSharedFileItem* row = m_pView->FindFileRow(fileId)) m_pView->RemoveFileRow(row);
  }
  CheckEmptyState();
}

void CChatAllFilesController::RefreshFileTile(const Vrel::CStringW& fileId) {
  CChatMsgInfoSharedImageWall* wall = m_pView ? m_pView->GetImageWall() : nullptr;
  CChatMsgInfoSharedImageItem* tile = wall ? wall->FindTile(fileId, Vrel::CStringW()) : nullptr;
  if (!tile) return;
  ScopedFileObject file(fileId.GetString());
  tile->SetFileData(file.Get());
}

void CChatAllFilesController::RefreshFileRow(const Vrel::CStringW& fileId,
                                             const Vrel::CStringW& sessionId) {
  if (!m_pView || !m_pView->FindFileRow(fileId)) return;
  AddFileRow(fileId, sessionId, SharedFileHighlights(), Vrel::CStringW());
}

// ---- file events ----

void CChatAllFilesController::OnFileEvent(int result, const tagFileEventInfo* event) {
  if (!event || !m_pView) return;
  const Vrel::CStringW& fileId = event->s2;
  const bool images = IsImageMode();
  auto changed = [&]() {
    if (images) RefreshFileTile(fileId);
    else RefreshFileRow(fileId, event->s0);
  };
  switch (event->kind) {
    case FileEvent_Progress:
    case FileEvent_ProgressById:
    case FileEvent_ShareCompleted: {
      if (event->kind == FileEvent_ShareCompleted && result != 0) changed();
      if (images) {
        CChatMsgInfoSharedImageWall* wall = m_pView->GetImageWall();
        if (CChatMsgInfoSharedImageItem* tile = wall ? wall->FindTile(fileId, event->s1) : nullptr)
          tile->OnTransferProgress(result, event);
      } else {
        CChatMsgInfoSharedFileItem* row = m_pView->FindFileRow(fileId);
        if (!row) row = m_pView->FindFileRowByTransfer(event->s1);
        if (row) row->OnTransferProgress(result, event);
      }
      break;
    }
    case FileEvent_Shared:
    case FileEvent_Uploaded: RemoveFile(fileId); break;
    case FileEvent_Removed:
    case FileEvent_Downloaded: {
      const bool present = static_cast<bool>(ScopedFileObject(fileId.GetString()));
      if (present) changed();
      else RemoveFile(fileId);
      break;
    }
    case FileEvent_Reset:
    case FileEvent_Canceled: changed(); break;
    default: break;
  }
}

// ---- the row refresh ----

void CChatAllFilesController::RefreshRows() {
  if (!m_pView) return;
  struct Moved {
    Vrel::CStringW fileId;
    Vrel::CStringW sessionId;
  };
  std::vector<Moved> moved;
  for (CChatMsgInfoSharedFileItem* row : m_pView->GetFileRows()) {
    ScopedFileObject file(row->GetFileId().GetString());
    if (!file) continue;
    if (row->GetOwnerName().IsEmpty()) row->SetOwnerName(GetFileOwnerName(file.Get()));
    // The row's time was read for its own chat and range; the same question tells whether
    // the backend's answer moved since.
    const int64_t now = FindFileShareInSession(file.Get(), row->GetSessionId().GetString(),
                                               row->GetTimeFrom(), row->GetTimeTo());
    if (now != row->GetShareTime()) moved.push_back({row->GetFileId(), row->GetSessionId()});
  }
  for (const Moved& m : moved) {
    EraseEntry(m.fileId);
    if (CChatMsgInfoSharedFileItem* row = m_pView->FindFileRow(m.fileId))
      m_pView->RemoveFileRow(row);
    AddFileRow(m.fileId, m.sessionId, SharedFileHighlights(), Vrel::CStringW());
  }
  CheckEmptyState();
}
