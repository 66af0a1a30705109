// The chat info panel's sections whose content is fetched and then kept current: the shared
// images, files and whiteboards (pages from the file store), the starred messages and the
// pinned history. The lists live in the model; the rows show at most 30 entries each.

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <new>
#include <string>

#include "chat/ResourceIds.h"
#include "chat/info/ChatMsgInfoController.h"
#include "chat/info/ChatMsgInfoModel.h"
#include "chat/info/ChatMsgInfoPanel.h"
#include "chat/info/ChatMsgInfoSharedFileItem.h"
#include "chat/info/ChatMsgInfoSharedImageItem.h"
#include "chat/info/ChatMsgInfoSharedImageWall.h"
#include "chat/info/items/ChatMsgInfoItemBase.h"
#include "chat/info/items/ChatMsgInfoMessageLists.h"
#include "chat/info/items/ChatMsgInfoOutdatedTipsItem.h"
#include "chat/services/ChatDataManager.h"
#include "chat/services/ChatFileRecords.h"
#include "chat/services/ChatMessageInfo.h"
#include "chat/services/ChatSessionService.h"
#include "chat/services/MessengerFileHelpers.h"
#include "controls/TipXWndMgr.h"
#include "host/IFileContentMgr.h"
#include "host/IKavoMessenger.h"
#include "host/IMessengerFileShareList.h"
#include "host/IMessengerMessage.h"
#include "host/IMessengerSession.h"
#include "host/IWebFile.h"
#include "module/ModuleAccessors.h"
#include "module/ResourceText.h"
#include "module/SinkRecords.h"
#include "module/YLWndContainer.h"

namespace {

// Number of entries asked for in one file store query. It is larger than kShrRowLimit, so a full
// page of 40 already brings up the view-all row, unless the listing filter drops ten or more of
// them.
constexpr int kShrPageSize = 40;
// Limit on rows or tiles shown in a section. The builders count what they really inserted against
// it, but compare the number of ids in the list with it when they choose the view-all row.
constexpr int kShrRowLimit = 30;
// The file store's type code of whiteboards.
constexpr int kShrWhiteboardType = 20;
constexpr int kShrTileWidth = 120;
constexpr int kShrTileHeight = 80;
// The file rows' host code for the chat info panel.
constexpr int kShrOriginInfoPanel = 2;
// Files of this kind are never listed.
constexpr int kShrUnlistedKind = 6;
// Used twice by ShowMorePinned: as the growth of the page size and as the number of older pins
// asked for, so the list grows by as much as is fetched.
constexpr int kShrPinPageStep = 10;
constexpr int kShrTipKind = 2;
constexpr int kShrTipTimeoutMs = 3000;

using InfoShrModel = CChatMsgInfoModel;

// This helper and the six below pick the model's accessor for one of the three file sections, so
// the loading and row code can be written once. Any other section gets a neutral answer (empty
// list, 0 or false) or leaves the model alone.
CChatMsgInfoModel::FileMap InfoShrList(const InfoShrModel& model, int section) {
  switch (section) {
    case CChatMsgInfoController::kSectionImages: return model.GetImages();
    case CChatMsgInfoController::kSectionFiles: return model.GetFiles();
    case CChatMsgInfoController::kSectionWhiteboards: return model.GetWhiteboards();
    default: return {};
  }
}

// AddSharedFileAndRefresh compares this number before and after an add to learn whether the list
// really grew.
size_t InfoShrCount(const InfoShrModel& model, int section) {
  switch (section) {
    case CChatMsgInfoController::kSectionImages: return model.GetImageCount();
    case CChatMsgInfoController::kSectionFiles: return model.GetFileCount();
    case CChatMsgInfoController::kSectionWhiteboards: return model.GetWhiteboardCount();
    default: return 0;
  }
}

void InfoShrAdd(InfoShrModel& model, int section, const Vrel::CStringW& fileId,
                const Vrel::CStringW& sessionId) {
  switch (section) {
    case CChatMsgInfoController::kSectionImages: model.AddImage(fileId, sessionId); break;
    case CChatMsgInfoController::kSectionFiles: model.AddFile(fileId, sessionId); break;
    case CChatMsgInfoController::kSectionWhiteboards: model.AddWhiteboard(fileId, sessionId); break;
    default: break;
  }
}

void InfoShrRemove(InfoShrModel& model, int section, const Vrel::CStringW& fileId) {
  switch (section) {
    case CChatMsgInfoController::kSectionImages: model.RemoveImage(fileId); break;
    case CChatMsgInfoController::kSectionFiles: model.RemoveFile(fileId); break;
    case CChatMsgInfoController::kSectionWhiteboards: model.RemoveWhiteboard(fileId); break;
    default: break;
  }
}

void InfoShrClear(InfoShrModel& model, int section) {
  switch (section) {
    case CChatMsgInfoController::kSectionImages: model.ClearImages(); break;
    case CChatMsgInfoController::kSectionFiles: model.ClearFiles(); break;
    case CChatMsgInfoController::kSectionWhiteboards: model.ClearWhiteboards(); break;
    default: break;
  }
}

// The complete flag says that nothing more is to come. The row builders read it to tell an empty
// section from one whose entries have yet to arrive.
bool InfoShrComplete(const InfoShrModel& model, int section) {
  switch (section) {
    case CChatMsgInfoController::kSectionImages: return model.AreImagesAllLoaded();
    case CChatMsgInfoController::kSectionFiles: return model.AreFilesAllLoaded();
    case CChatMsgInfoController::kSectionWhiteboards: return model.AreWhiteboardsAllLoaded();
    default: return false;
  }
}

void InfoShrSetComplete(InfoShrModel& model, int section, bool on) {
  switch (section) {
    case CChatMsgInfoController::kSectionImages: model.SetImagesAllLoaded(on); break;
    case CChatMsgInfoController::kSectionFiles: model.SetFilesAllLoaded(on); break;
    case CChatMsgInfoController::kSectionWhiteboards: model.SetWhiteboardsAllLoaded(on); break;
    default: break;
  }
}

// The loading flag is set while an answer to a pending query is awaited; it makes the builders
// show a loading row when there is no entry to show.
bool InfoShrLoading(const InfoShrModel& model, int section) {
  switch (section) {
    case CChatMsgInfoController::kSectionImages: return model.IsImagesQueryPending();
    case CChatMsgInfoController::kSectionFiles: return model.IsFilesQueryPending();
    case CChatMsgInfoController::kSectionWhiteboards: return model.IsWhiteboardsQueryPending();
    default: return false;
  }
}

void InfoShrSetLoading(InfoShrModel& model, int section, bool on) {
  switch (section) {
    case CChatMsgInfoController::kSectionImages: model.SetImagesQueryPending(on); break;
    case CChatMsgInfoController::kSectionFiles: model.SetFilesQueryPending(on); break;
    case CChatMsgInfoController::kSectionWhiteboards: model.SetWhiteboardsQueryPending(on); break;
    default: break;
  }
}

// Takes over a freshly allocated row and puts it into the view. A null row, as a failed nothrow
// new gives, is accepted and answers false. If the view refuses the row it is deleted here, so
// after false the caller must not touch its pointer again.
template <class Row>
bool InfoShrInsert(CChatMsgInfoPanel* view, Row* row, int index, int section, int kind) {
  if (!row) return false;
  if (!view->InsertItem(row, index)) {
    delete row;
    return false;
  }
  // Section and kind are what later lookups go by, InfoShrFindPinnedList among them; a row
  // inserted without them would not be found again.
  row->SetSectionId(section);
  row->SetItemKind(kind);
  return true;
}

// The pinned link row's markup carries the session id; an id that would end or open markup
// of its own is shown as plain words instead.
Vrel::CStringW InfoShrPinsLinkText(const Vrel::CStringW& sessionId) {
  const Vrel::CStringW again = module_res::Text(chat_res::kStringInfoPinsTryAgain);
  const std::u16string_view id = sessionId.View();
  // A brace inside the id would break the link built below, so such an id gets the same sentence
  // with the try-again words as plain text, and the row is then not clickable through this markup.
  if (id.find(u'{') != std::u16string_view::npos || id.find(u'}') != std::u16string_view::npos)
    return module_res::Formatted(chat_res::kStringInfoPinsNotLoaded, again.GetString());
  // The link is an opening marker that holds the session id, then the try-again words, then a
  // closing marker. The whole of it is filled into the not-loaded sentence as its one argument.
  Vrel::CStringW link = u"{a ";
  link += sessionId;
  link += u"}";
  link += again;
  link += u"{/a}";
  return module_res::Formatted(chat_res::kStringInfoPinsNotLoaded, link.GetString());
}

void InfoShrShowPinsTip() {
  // A scale of zero or less is replaced by 100 when the tip is shown, so the unsigned cast never
  // sees a negative number.
  const int scale = GetMainFrameScaleFactor();
  CNewTipXWndMgr::GetInstance()->ShowTip(
      Vrel::CString(module_res::Text(controls_res::kStringPinHistoryFailedTip).GetString()),
      GetMainFrameHwnd(), scale > 0 ? static_cast<UINT>(scale) : 100, kShrTipKind, kShrTipTimeoutMs,
      Vrel::CString(), 0, nullptr, Vrel::CString(), false, 0, false);
}

// The pinned list row: the last row of its kind.
CChatMsgInfoPinHistoryList* InfoShrFindPinnedList(CChatMsgInfoPanel* view) {
  // Walks from the bottom up, so the first hit is the last such row. Without a view the index
  // starts at -1 and the loop does not run. The search ends at the first match of section and
  // kind, and a row of another class then yields null.
  for (int i = view ? view->GetItemCount() - 1 : -1; i >= 0; --i) {
    CChatMsgInfoItemBase* row = view->GetInfoItemAt(i);
    if (row && row->GetSectionId() == CChatMsgInfoController::kSectionPinned &&
        row->GetItemKind() == CChatMsgInfoController::kKindPinnedList)
      return dynamic_cast<CChatMsgInfoPinHistoryList*>(row);
  }
  return nullptr;
}

}  // namespace

// ---- loading the file lists ----

Vrel::CStringW* CChatMsgInfoController::SharedRequestId(int section) {
  // Hands out the address of the member, because callers both read and replace the id.
  // LoadSharedList stores the id of a pending query there and OnSharedFileQueryResult matches
  // answers against it. Null means the section has no file list.
  switch (section) {
    case kSectionImages: return &m_imagesRequestId;
    case kSectionFiles: return &m_filesRequestId;
    case kSectionWhiteboards: return &m_whiteboardsRequestId;
    default: return nullptr;
  }
}

// Loads the first page of one file section. What the store has at hand goes into the model at
// once; if more is pending, the request id is kept and the rest arrives through
// OnSharedFileQueryResult. Gives 1 when the query was accepted, even with no records, and 0 when
// it could not be made or failed.
int CChatMsgInfoController::LoadSharedList(int section, const Vrel::CStringW& sessionId) {
  IFileContentMgr* files = GetFileContentMgr();
  Vrel::CStringW* requestId = SharedRequestId(section);
  if (!files || !m_pModel || sessionId.IsEmpty() || !requestId) return 0;
  SessionFileRecords records;
  bool pending = false;
  // The query takes the id as a string it can change, so the stored id is copied in here and
  // written back after the call.
  std::u16string request(requestId->View());
  // Seconds are widened to 64 bits before the multiplication, so the millisecond value cannot
  // overflow: 1700000000 s becomes 1700000000000 ms.
  const LONGLONG now = static_cast<LONGLONG>(std::time(nullptr)) * 1000;
  // The type list stays empty for images and files. Whiteboards share the file query and are
  // narrowed down by their type code alone.
  std::vector<int> types;
  if (section == kSectionWhiteboards) types.push_back(kShrWhiteboardType);
  const bool ok = section == kSectionImages
                      ? files->QuerySessionImages(records, pending, request, sessionId.GetString(),
                                                  now, kShrPageSize, types)
                      : files->QuerySessionFiles(records, pending, request, sessionId.GetString(),
                                                 now, kShrPageSize, types);
  *requestId = request.c_str();
  // Leaving before the list is cleared keeps the entries of an earlier load when the query fails.
  if (!ok) return 0;
  // A new load starts over: the list, and what was known of its paging.
  InfoShrClear(*m_pModel, section);
  // Only an answer with no records and nothing pending proves the list complete. A page that holds
  // records does not set the flag, even when nothing is pending.
  InfoShrSetComplete(*m_pModel, section, records.empty() && !pending);
  InfoShrSetLoading(*m_pModel, section, false);
  for (const SessionFileRecord& record : records) {
    const Vrel::CStringW id(record.fileId.c_str());
    // Only the files section is filtered at this point; image and whiteboard ids are taken as the
    // store gave them.
    if (section != kSectionFiles || IsFileListable(id))
      InfoShrAdd(*m_pModel, section, id, sessionId);
  }
  // With an answer still to come, the id must stay, or the answer would match no section.
  // Otherwise it is emptied, so that no later answer is taken for this load.
  if (pending) InfoShrSetLoading(*m_pModel, section, true);
  else requestId->Empty();
  return 1;
}

// The three loaders below differ only in the section they hand to LoadSharedList, and they pass
// its 0 or 1 on unchanged.
int CChatMsgInfoController::LoadSharedFiles(const Vrel::CStringW& sessionId) {
  return LoadSharedList(kSectionFiles, sessionId);
}

int CChatMsgInfoController::LoadSharedImages(const Vrel::CStringW& sessionId) {
  return LoadSharedList(kSectionImages, sessionId);
}

int CChatMsgInfoController::LoadSharedWhiteboards(const Vrel::CStringW& sessionId) {
  return LoadSharedList(kSectionWhiteboards, sessionId);
}

// A file is listed only if its object can be opened, its kind is not the unlisted one, its status
// flag is clear, it has a name and an owner name, and it was shared in the panel's session.
bool CChatMsgInfoController::IsFileListable(const Vrel::CStringW& fileId) {
  ScopedFileObject file(fileId.GetString());
  IWebFile* f = file.Get();
  if (!f || f->GetFileType() == kShrUnlistedKind || f->GetStatusFlag()) return false;
  const WCHAR* name = f->GetFileName();
  if (!name || !*name || GetFileOwnerName(f).IsEmpty()) return false;
  // Share times are whole milliseconds, and anything under one second counts as not shared: 999 /
  // 1000 is 0 and is refused, 1000 / 1000 is 1 and passes.
  return FindFileShareInSession(f, GetSessionId().GetString(), 0, INT64_MAX) / 1000 != 0;
}

// Walks the file's own share list for the panel's session, ignoring case. A file that cannot be
// opened, a missing share list or an empty session id all give false.
bool CChatMsgInfoController::IsFileSharedInSession(const Vrel::CStringW& fileId) {
  ScopedFileObject file(fileId.GetString());
  const IMessengerFileShareList* shares = file ? file.Get()->GetShareList() : nullptr;
  const Vrel::CStringW session = GetSessionId();
  const LONGLONG count = shares ? shares->GetCount() : 0;
  for (LONGLONG i = 0; i < count; ++i) {
    const IMessengerFileShare* share = shares->GetAt(i);
    const WCHAR* id = share ? share->GetSessionId() : nullptr;
    if (id && !session.IsEmpty() && session.CompareNoCase(id) == 0) return true;
  }
  return false;
}

// Takes the late answer to a query that LoadSharedList left pending: finds the section by request
// id, adds the ids to the model and refreshes the rows. Records of another kind or another session
// are ignored.
void CChatMsgInfoController::OnSharedFileQueryResult(int error, const tagFileStatusRecord* record) {
  // The messenger's own page counts travel under the same id; only query answers are ours.
  if (!record || record->recordKind != FileStatus_QueryAnswer || !m_pModel ||
      !IsOwnSession(record->s0.GetString()))
    return;
  int section = 0;
  // An empty request id in the record matches nothing, which matters because sections without an
  // open query hold an empty id too.
  for (int candidate : {kSectionFiles, kSectionImages, kSectionWhiteboards}) {
    const Vrel::CStringW* id = SharedRequestId(candidate);
    if (!record->requestId.IsEmpty() && *id == record->requestId) section = candidate;
  }
  if (section == 0) return;
  // The id is emptied before the error is looked at, so each answer is used up once, and a second
  // one under the same id no longer finds a section.
  SharedRequestId(section)->Empty();
  // A failed page leaves the loading row: the section loads anew when it is opened again.
  if (error != 0) return;
  InfoShrSetLoading(*m_pModel, section, false);
  // A remainder of zero or less means that this page was the last one.
  if (record->remainder <= 0) InfoShrSetComplete(*m_pModel, section, true);
  const Vrel::CStringW session = GetSessionId();
  for (const Vrel::CStringW& id : record->fileIds)
    if (section == kSectionImages || IsFileListable(id))
      InfoShrAdd(*m_pModel, section, id, session);
  // Refreshes even if the page added no entry, because the flags changed above decide between the
  // loading row and the empty row.
  RefreshSection(section);
}

// ---- the rows of the file lists ----

std::vector<Vrel::CStringW> CChatMsgInfoController::SharedListNewestFirst(int section) const {
  // Builds the display order from the unordered view of the model: one key of share time and file
  // id per entry, sorted, then reduced to the ids. The time is the one for the panel's session.
  std::vector<SharedFileOrderKey> keys;
  if (!m_pModel) return {};
  const CChatMsgInfoModel::FileMap list = InfoShrList(*m_pModel, section);
  keys.reserve(list.size());
  const Vrel::CStringW session = GetSessionId();
  // Each file's time is read once; the sort compares the numbers.
  for (const auto& entry : list) {
    // An entry whose file cannot be opened gets time 0 and stays in the result. The result can
    // therefore hold ids for which no row can be built, and the builders skip those.
    ScopedFileObject file(entry.first.GetString());
    const int64_t time =
        file ? FindFileShareInSession(file.Get(), session.GetString(), 0, INT64_MAX) : 0;
    keys.push_back({time, entry.first});
  }
  std::sort(keys.begin(), keys.end(), &CompareFilesByTimeThenName);
  std::vector<Vrel::CStringW> ids;
  ids.reserve(keys.size());
  for (SharedFileOrderKey& key : keys) ids.push_back(std::move(key.fileId));
  return ids;
}

// Like the other row builders here, it takes the index at which to insert and gives back the index
// after its last row; an unchanged index means that nothing was added. Callers chain these
// results, so a lost return value would put later rows in the wrong place.
int CChatMsgInfoController::AddOutdatedTipRow(int section, int index) {
  CChatDataManager* data = GetChatDataManager();
  if (!m_pView || !m_pPaintManager || !m_pModel || !data) return index;
  int64_t limit = 0;
  if (!data->GetOutdatedMessageLimit(limit)) return index;
  const std::vector<Vrel::CStringW> ids = SharedListNewestFirst(section);
  if (ids.empty()) return index;
  ScopedFileObject newest(ids.front().GetString());
  const int64_t time =
      newest ? FindFileShareInSession(newest.Get(), GetSessionId().GetString(), 0, INT64_MAX) : 0;
  // The row appears only when the newest file is later than the limit. With a limit of 5000, a
  // newest time of 5000 adds nothing and 5001 adds the row.
  if (time <= limit) return index;
  const int kind = section == kSectionImages  ? kKindImagesOutdatedTip
                   : section == kSectionFiles ? kKindFilesOutdatedTip
                                              : kKindWhiteboardsOutdatedTip;
  auto* row = new (std::nothrow) CChatMsgInfoOutdatedTipsItem(m_pPaintManager, this);
  if (!InfoShrInsert(m_pView, row, index, section, kind)) return index;
  row->UpdateText();
  return index + 1;
}

// Images take a single row, the wall, whose tiles are the files. An empty list shows the empty row
// if complete, the loading row if a query is pending, and only the bottom line if neither holds.
int CChatMsgInfoController::BuildImageRows(int index) {
  if (!m_pView || !m_pPaintManager || !m_pModel) return index;
  const std::vector<Vrel::CStringW> ids = SharedListNewestFirst(kSectionImages);
  if (ids.empty()) {
    if (InfoShrComplete(*m_pModel, kSectionImages)) index = AddEmptyRow(kSectionImages, index);
    else if (InfoShrLoading(*m_pModel, kSectionImages))
      index = AddLoadingRow(kSectionImages, index);
    return AddBottomLine(kSectionImages, index);
  }
  auto* wall = new (std::nothrow) CChatMsgInfoSharedImageWall(m_pPaintManager, this);
  // If the wall cannot be inserted the index does not move, and the closing rows take its place.
  if (InfoShrInsert(m_pView, wall, index, kSectionImages, kKindImageWall)) {
    ++index;
    const Vrel::CStringW session = GetSessionId();
    for (const Vrel::CStringW& id : ids) {
      // The limit is checked against the tiles in the wall, so ids skipped below, because they are
      // no image or cannot be opened, do not use up any of the 30 places.
      if (wall->GetTileCount() >= kShrRowLimit) break;
      if (!IsImageFile(id.GetString())) continue;
      ScopedFileObject file(id.GetString());
      if (!file) continue;
      auto* tile = new (std::nothrow) CChatMsgInfoSharedImageItem(m_pPaintManager, this, this);
      if (!tile) continue;
      // A tile belongs to this code until the wall accepts it, so a refused one is deleted here.
      if (!wall->AddTile(tile, wall->GetTileCount())) {
        delete tile;
        continue;
      }
      tile->SetSessionId(session);
      tile->SetFileId(id);
      tile->SetFixedWidth(kShrTileWidth);
      tile->SetFixedHeight(kShrTileHeight);
      tile->SetOwnerList(m_pView->GetList());
      tile->SetFileData(file.Get());
    }
  }
  // The choice goes by the ids in the list, not by the tiles: 31 ids give the view-all row even if
  // some had no tile, while 30 leave room for the outdated tip.
  index = ids.size() > static_cast<size_t>(kShrRowLimit) ? AddViewAllRow(kSectionImages, index)
                                                         : AddOutdatedTipRow(kSectionImages, index);
  return AddBottomLine(kSectionImages, index);
}

// Builds the rows of both files and whiteboards, which share one row class and differ only in
// section and kind. The order is file rows, then a view-all or tip row, then an empty or loading
// row if no file shows, then the bottom line.
int CChatMsgInfoController::BuildSharedFileRows(int section, int index) {
  if (!m_pView || !m_pPaintManager || !m_pModel) return index;
  const int kind = section == kSectionFiles ? kKindFile : kKindWhiteboard;
  const std::vector<Vrel::CStringW> ids = SharedListNewestFirst(section);
  const Vrel::CStringW session = GetSessionId();
  int added = 0;
  for (const Vrel::CStringW& id : ids) {
    if (added >= kShrRowLimit) break;
    ScopedFileObject file(id.GetString());
    if (!file) continue;
    auto* row = new (std::nothrow) CChatMsgInfoSharedFileItem(m_pPaintManager, this, this);
    // A failed allocation or insertion only costs this one row. InfoShrInsert has already disposed
    // of it, and the index stays put for the next file.
    if (!InfoShrInsert(m_pView, row, index, section, kind)) continue;
    row->SetOriginCode(kShrOriginInfoPanel);
    row->SetSessionId(session);
    row->SetFileId(id);
    row->SetFileData(file.Get());
    ++index;
    ++added;
  }
  // Neither the view-all row nor the tip is added below a section in which no file could be shown.
  if (added > 0) {
    index = ids.size() > static_cast<size_t>(kShrRowLimit) ? AddViewAllRow(section, index)
                                                           : AddOutdatedTipRow(section, index);
  }
  const bool complete = InfoShrComplete(*m_pModel, section);
  const bool loading = InfoShrLoading(*m_pModel, section);
  if (ids.empty()) {
    if (complete) index = AddEmptyRow(section, index);
    else if (loading) index = AddLoadingRow(section, index);
  } else if (added == 0) {
    // The list has ids but none of them gave a row: a pending query shows as loading, anything
    // else as empty, whatever the complete flag says.
    index = loading ? AddLoadingRow(section, index) : AddEmptyRow(section, index);
  }
  return AddBottomLine(section, index);
}

int CChatMsgInfoController::BuildFileRows(int index) {
  return BuildSharedFileRows(kSectionFiles, index);
}

int CChatMsgInfoController::BuildWhiteboardRows(int index) {
  return BuildSharedFileRows(kSectionWhiteboards, index);
}

// ---- events of files ----

void CChatMsgInfoController::OnOutdatedContent(const WCHAR* sessionId, const LONGLONG* time) {
  // Drops what has become outdated from the images and files lists, as judged by the share times
  // that the visible rows carry. Whiteboards are not touched.
  if (!time || !m_pModel || !m_pView || !IsOwnSession(sessionId)) return;
  for (int section : {kSectionImages, kSectionFiles}) {
    // Newest first is what makes the cut below work: once one entry is old enough, those after it
    // are treated as old too.
    const std::vector<Vrel::CStringW> ids = SharedListNewestFirst(section);
    size_t from = ids.size();
    for (size_t i = 0; i < ids.size(); ++i) {
      // Stays -1 for an entry without a row, which keeps it from being mistaken for one with time
      // 0.
      int64_t shown = -1;
      if (section == kSectionImages) {
        if (CChatMsgInfoSharedImageItem* tile = m_pView->FindImageTile(ids[i], Vrel::CStringW()))
          shown = tile->GetShareTime();
      } else if (CChatMsgInfoSharedFileItem* row = m_pView->FindFileRow(ids[i], Vrel::CStringW())) {
        shown = row->GetShareTime();
      }
      // Entries without a row are passed over: only what shows tells the time.
      if (shown >= 0 && shown <= *time) {
        // With shown times 900, 700 and 500 and a limit time of 700, the cut starts at index 1,
        // and the entries of 700 and 500 go. Entries past the cut are removed whether they have a
        // row or not.
        from = i;
        break;
      }
    }
    // No visible entry is old enough, so neither the list nor its rows change.
    if (from == ids.size()) continue;
    for (size_t i = from; i < ids.size(); ++i) InfoShrRemove(*m_pModel, section, ids[i]);
    RefreshSection(section);
  }
}

void CChatMsgInfoController::OnFileStateChanged(const WCHAR* fileId, const WCHAR* text,
                                                int textIndex) {
  // Passes one text of a file on to the rows that show it and leaves the model alone. The three
  // lookups are independent, since one file can have a row in several sections. A null text is set
  // as an empty one.
  if (!m_pView || !fileId || !*fileId) return;
  const Vrel::CStringW id(fileId);
  const Vrel::CStringW value(text ? text : u"");
  if (CChatMsgInfoSharedFileItem* row = m_pView->FindFileRow(id, Vrel::CStringW()))
    row->ShareTexts().Set(textIndex, value);
  if (CChatMsgInfoSharedFileItem* row = m_pView->FindWhiteboardRow(id, Vrel::CStringW()))
    row->ShareTexts().Set(textIndex, value);
  if (CChatMsgInfoSharedImageItem* tile = m_pView->FindImageTile(id, Vrel::CStringW()))
    tile->ShareTexts().Set(textIndex, value);
}

// Works on expanded sections only; a collapsed one keeps its list as it is. Each expanded section
// is refreshed whether or not it held the file.
void CChatMsgInfoController::RemoveFileEverywhere(const Vrel::CStringW& fileId) {
  if (!m_pModel) return;
  for (int section : {kSectionFiles, kSectionImages, kSectionWhiteboards}) {
    if (!IsSectionExpanded(section)) continue;
    InfoShrRemove(*m_pModel, section, fileId);
    RefreshSection(section);
  }
}

// The count tells whether the add had an effect. A file already in the list leaves it unchanged,
// and the rows are then not rebuilt for nothing.
void CChatMsgInfoController::AddSharedFileAndRefresh(int section, const Vrel::CStringW& fileId) {
  if (!m_pModel || !IsSectionExpanded(section)) return;
  const size_t before = InfoShrCount(*m_pModel, section);
  InfoShrAdd(*m_pModel, section, fileId, GetSessionId());
  if (InfoShrCount(*m_pModel, section) != before) RefreshSection(section);
}

// Turns a file event into row updates or list changes according to its kind. The rows are looked
// up once at the top; since adding or removing a file refreshes its section, a case must not use
// that section's row pointer after doing so.
void CChatMsgInfoController::OnSharedFileEvent(int value, const tagFileEventInfo* event) {
  if (!event || !m_pView || event->s2.IsEmpty()) return;
  const Vrel::CStringW& fileId = event->s2;
  const int op = event->kind;
  // For these three kinds the event's second id narrows the row lookup; for the others the lookup
  // goes by the file id with an empty key.
  const bool byKey = op == 0 || op == 10 || op == 11;
  const Vrel::CStringW key = byKey ? event->s1 : Vrel::CStringW();
  CChatMsgInfoSharedFileItem* fileRow = m_pView->FindFileRow(fileId, key);
  CChatMsgInfoSharedFileItem* boardRow = m_pView->FindWhiteboardRow(fileId, key);
  CChatMsgInfoSharedImageItem* tile = m_pView->FindImageTile(fileId, key);
  // Opens the file object once for the rows that a case selects, and does nothing if it cannot be
  // opened. Rows that were not found are skipped, so the cases need not test for them.
  auto refill = [&](bool rows, bool boards, bool tiles) {
    ScopedFileObject file(fileId.GetString());
    if (!file) return;
    if (rows && fileRow) fileRow->SetFileData(file.Get());
    if (boards && boardRow) boardRow->SetFileData(file.Get());
    if (tiles && tile) tile->SetFileData(file.Get());
  };
  switch (op) {
    case 11:
    case 13: refill(true, true, true); break;
    case 0:
    // Progress goes straight to the rows with the event itself; no file object is opened and no
    // list changes.
    case 10:
      if (fileRow) fileRow->OnTransferProgress(value, event);
      if (boardRow) boardRow->OnTransferProgress(value, event);
      if (tile) tile->OnTransferProgress(value, event);
      break;
    case 4:
    case 5: RemoveFileEverywhere(fileId); break;
    // The file leaves the lists only if the panel's session is among those the event names. The
    // inner break ends just the search, after the first match.
    case 8: {
      const Vrel::CStringW session = GetSessionId();
      for (const Vrel::CStringW& id : event->sessions) {
        if (!session.IsEmpty() && session.CompareNoCase(id) == 0) {
          RemoveFileEverywhere(fileId);
          break;
        }
      }
      break;
    }
    case 2:
    // The event's own session is not consulted here, so the file's share list must confirm that it
    // belongs to this session. Only missing rows are added; existing ones stay as they are.
    case 3: {
      if (!IsFileSharedInSession(fileId)) break;
      if (!fileRow && IsFileListable(fileId)) AddSharedFileAndRefresh(kSectionFiles, fileId);
      if (IsWhiteboardFile(fileId.GetString()) && !boardRow && IsFileListable(fileId))
        AddSharedFileAndRefresh(kSectionWhiteboards, fileId);
      if (IsImageFile(fileId.GetString()) && !tile) AddSharedFileAndRefresh(kSectionImages, fileId);
      break;
    }
    // Here the event names the session. A row that exists is filled anew and a missing one is
    // added, so whiteboards and images can end up both in their own section and among the files.
    case 6: {
      if (!IsOwnSession(event->s0.GetString())) break;
      if (fileRow) refill(true, false, false);
      else if (IsFileListable(fileId)) AddSharedFileAndRefresh(kSectionFiles, fileId);
      if (IsWhiteboardFile(fileId.GetString())) {
        if (boardRow) refill(false, true, false);
        else AddSharedFileAndRefresh(kSectionWhiteboards, fileId);
      }
      if (IsImageFile(fileId.GetString())) {
        if (tile) refill(false, false, true);
        else AddSharedFileAndRefresh(kSectionImages, fileId);
      }
      break;
    }
    default: break;
  }
}

// ---- starred messages ----

int CChatMsgInfoController::LoadStarredMessages(const Vrel::CStringW& sessionId) {
  // Splits the session's starred times in two: messages the session already has go into the model
  // at once, the others are requested and come in through OnStarredResult. Gives 0 only if there
  // is no model, session or starred data, and 1 for a session without stars.
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerSession* session =
      messenger && !sessionId.IsEmpty() ? messenger->GetSessionById(sessionId.GetString())
                                        : nullptr;
  if (!m_pModel || !session) return 0;
  ns_kavo_messager::StarredRowEntries entries;
  if (!messenger->GetStarredRowEntries(entries)) return 0;
  // Cleared only after the entries were read, so a failed read leaves the earlier times in place.
  m_pModel->ClearStarredTimes();
  m_pModel->SetNoStarredMessages(false);
  const std::vector<LONGLONG>* times = nullptr;
  for (const auto& entry : entries)
    if (sessionId.CompareNoCase(entry.first.c_str()) == 0) times = &entry.second;
  // The flag records that there truly are no stars; without it, an empty list of times could also
  // mean that messages are still being fetched.
  if (!times || times->empty()) {
    m_pModel->SetNoStarredMessages(true);
    return 1;
  }
  ns_kavo_messager::StarredRowEntries missing;
  for (LONGLONG time : *times) {
    if (session->GetMessageByTime(time)) m_pModel->AddStarredTime(time);
    else missing[std::u16string(sessionId.View())].push_back(time);
  }
  if (!missing.empty()) {
    // The request id is kept only when the fetch was started. While it is set, BuildStarredRows
    // shows a loading row.
    std::u16string request;
    if (messenger->FetchStarredMessages(missing, request)) m_starredRequestId = request.c_str();
  }
  return 1;
}

// Shows all starred messages in one list row. The plain empty section is settled first, since it
// needs neither the session nor the service.
int CChatMsgInfoController::BuildStarredRows(int index) {
  if (!m_pView || !m_pPaintManager || !m_pModel) return index;
  const CChatMsgInfoModel::StarredTimes times = m_pModel->GetStarredTimes();
  if (times.empty() && m_pModel->HasNoStarredMessages()) {
    index = AddEmptyRow(kSectionStarred, index);
    return AddBottomLine(kSectionStarred, index);
  }
  CChatSessionService* service = GetChatSessionService();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  const Vrel::CStringW id = GetSessionId();
  ns_kavo_messager::IMessengerSession* session =
      messenger && !id.IsEmpty() ? messenger->GetSessionById(id.GetString()) : nullptr;
  if (!service || !session) return index;
  auto* list = new (std::nothrow) CChatMsgInfoStarredMessagesList(m_pPaintManager, this);
  if (list) list->SetSessionId(id);
  // The list is inserted directly at the given index and before any other row, because
  // UpdateStarredMessage looks for it right below the header.
  if (InfoShrInsert(m_pView, list, index, kSectionStarred, kKindStarredList)) {
    ++index;
    for (LONGLONG time : times) {
      ns_kavo_messager::IMessengerMessage* message = session->GetMessageByTime(time);
      // A time whose message the session does not have is passed over; it stays in the model.
      if (!message) continue;
      ChatMessageInfo record;
      service->FillMessageRecord(record, message);
      list->AddMessage(record);
    }
  }
  // An open request puts the loading row below the messages already shown, so both can be visible
  // together.
  if (!m_starredRequestId.IsEmpty()) index = AddLoadingRow(kSectionStarred, index);
  else if (times.empty()) index = AddEmptyRow(kSectionStarred, index);
  return AddBottomLine(kSectionStarred, index);
}

// Takes the answer to the fetch begun in LoadStarredMessages. It brings message ids, while the
// model holds times, so each id is looked up in the session and its server time is stored; ids the
// session does not know are skipped.
void CChatMsgInfoController::OnStarredResult(
    const WCHAR* requestId, const std::map<std::u16string, ns_kavo_messager::IdList>* result) {
  if (!requestId || m_starredRequestId.IsEmpty() || m_starredRequestId != requestId) return;
  // Must be emptied before the refresh below, as BuildStarredRows adds a loading row for as long
  // as the id is set. This holds for a null result too, which still ends the wait.
  m_starredRequestId.Empty();
  const Vrel::CStringW id = GetSessionId();
  const ns_kavo_messager::IdList* ids = nullptr;
  if (result)
    for (const auto& entry : *result)
      if (id.CompareNoCase(entry.first.c_str()) == 0) ids = &entry.second;
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerSession* session =
      ids && !ids->empty() && messenger ? messenger->GetSessionById(id.GetString()) : nullptr;
  if (session && m_pModel) {
    for (const std::u16string& messageId : *ids)
      if (ns_kavo_messager::IMessengerMessage* message = session->GetMessageById(messageId.c_str()))
        m_pModel->AddStarredTime(message->GetServerTime());
  }
  RefreshSection(kSectionStarred);
}

void CChatMsgInfoController::OnStarredChanged(const StarEventRecord* record) {
  // Without a record there is no telling what changed, so the whole section is loaded again.
  if (!record) {
    ReloadStarredSection();
    return;
  }
  if (IsOwnSession(record->sessionId.GetString()))
    UpdateStarredMessage(record->serverTime, record->starred);
}

// Applies one star or unstar while the section is expanded, and changes the list row in place
// where it can. A full refresh is needed only when the section goes from empty to filled or back.
void CChatMsgInfoController::UpdateStarredMessage(int64_t serverTime, bool starred) {
  int index = -1;
  if (!m_pModel || !FindExpandedHeader(kSectionStarred, &index)) return;
  // The list row is expected directly after the header; a row of another class or kind there
  // counts as no list.
  auto* list = dynamic_cast<CChatMsgInfoStarredMessagesList*>(m_pView->GetInfoItemAt(index + 1));
  if (list && list->GetItemKind() != kKindStarredList) list = nullptr;
  if (!list && !starred) return;
  // The first star finds no list row to add to, so the model is updated and the refresh builds the
  // row.
  if (!list && m_pModel->GetStarredTimes().empty()) {
    m_pModel->AddStarredTime(serverTime);
    m_pModel->SetNoStarredMessages(false);
    RefreshSection(kSectionStarred);
    return;
  }
  if (!starred) {
    m_pModel->RemoveStarredTime(serverTime);
    // Removing the last star must also set the flag, or the rebuilt section would not take the
    // plain empty path in BuildStarredRows.
    if (m_pModel->GetStarredTimes().empty()) {
      m_pModel->SetNoStarredMessages(true);
      RefreshSection(kSectionStarred);
    } else if (list->RemoveMessage(serverTime)) {
      list->NeedUpdate();
    }
    return;
  }
  CChatSessionService* service = GetChatSessionService();
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerSession* session =
      messenger ? messenger->GetSessionById(GetSessionId().GetString()) : nullptr;
  ns_kavo_messager::IMessengerMessage* message =
      session ? session->GetMessageByTime(serverTime) : nullptr;
  // The time goes into the model only if the session has the message and a record can be made for
  // the row.
  if (!message || !service) return;
  m_pModel->AddStarredTime(serverTime);
  ChatMessageInfo record;
  service->FillMessageRecord(record, message);
  if (list && list->AddMessage(record)) list->NeedUpdate();
}

// ---- pinned messages ----

int CChatMsgInfoController::CountPinHistory() const {
  // Counts by asking for the ids with a page size of 0 and taking the length of the answer.
  // Without the session service the count is 0.
  ISessionService* service = GetSessionService();
  if (!service) return 0;
  SessionIdList ids;
  service->GetPinHistoryMessageIds(GetSessionId(), 0, 0, 0, ids, false);
  return static_cast<int>(ids.size());
}

// Starts the pinned section over and picks one of three forms: the empty row, a link row to try
// again, or the list followed by a loading or view-all row.
int CChatMsgInfoController::BuildPinnedRows(int index) {
  ISessionService* service = GetSessionService();
  if (!m_pView || !m_pModel || !m_pPaintManager || !service) return index;
  // Growth by ShowMorePinned and the anchor from the last sync are dropped here, so a rebuilt
  // section starts at the first page.
  m_pinPageSize = kPinPageSize;
  m_pinAnchor = 0;
  const Vrel::CStringW id = GetSessionId();
  const bool incomplete = service->HasPinHistory(id);
  SessionIdList ids;
  const bool fetched = service->GetPinHistoryMessageIds(id, 0, 0, kPinPageSize, ids, incomplete);
  if (!incomplete && ids.empty()) {
    index = AddEmptyRow(kSectionPinned, index);
    return AddBottomLine(kSectionPinned, index);
  }
  // Pins are still outstanding, the call did not succeed and there is nothing to show, so the user
  // gets the link instead of a loading row that no answer would remove.
  if (incomplete && !fetched && ids.empty()) {
    index = AddTextLinkRow(InfoShrPinsLinkText(id), index);
    return AddBottomLine(kSectionPinned, index);
  }
  auto* list = new (std::nothrow) CChatMsgInfoPinHistoryList(m_pPaintManager, this);
  if (list) {
    list->SetSessionId(id);
    list->SetPageSize(m_pinPageSize);
  }
  if (InfoShrInsert(m_pView, list, index, kSectionPinned, kKindPinnedList)) {
    ++index;
    list->LoadPinnedMessages(false);
  }
  // The loading row stays until OnPinHistorySynced takes it away. The view-all row needs more pins
  // than the page holds: with a page size of 10, ten pins give none and eleven do.
  if (incomplete) index = AddLoadingRow(kSectionPinned, index);
  else if (CountPinHistory() > m_pinPageSize) index = AddViewAllRow(kSectionPinned, index);
  return AddBottomLine(kSectionPinned, index);
}

// Enlarges the page and, if pins are still outstanding, requests the next older ones from the
// anchor on. What is already at hand shows at once; the rest follows through OnPinHistorySynced.
void CChatMsgInfoController::ShowMorePinned() {
  if (!m_pView) return;
  m_pinPageSize += kShrPinPageStep;
  auto* list = InfoShrFindPinnedList(m_pView);
  if (list) list->SetPageSize(m_pinPageSize);
  ISessionService* service = GetSessionService();
  if (!service) return;
  const Vrel::CStringW id = GetSessionId();
  const bool incomplete = service->HasPinHistory(id);
  if (incomplete) {
    SessionIdList ignored;
    // When the request fails, a tip tells the user, the list still grows by what is at hand, and
    // the view-all row stays for another try.
    if (!service->GetPinHistoryMessageIds(id, m_pinAnchor, 0, kShrPinPageStep, ignored, true)) {
      InfoShrShowPinsTip();
      if (list) list->LoadPinnedMessages(false);
      return;
    }
  }
  if (list) list->LoadPinnedMessages(false);
  if (incomplete) {
    // The loading row takes the very place of the view-all row. A position of zero or less means
    // that no such row was removed, and then none is added.
    const int at = m_pView->RemovePinHistoryRow(0, kKindViewAll);
    if (at > 0) AddLoadingRow(kSectionPinned, at);
  } else if (CountPinHistory() <= m_pinPageSize) {
    m_pView->RemovePinHistoryRow(0, kKindViewAll);
  }
}

// Puts back the view-all row after a sync if there may be more to show: either more pins than the
// page holds or an anchor other than 0. Gives the index after the new row, or the position it was
// handed if none was added.
int CChatMsgInfoController::AddPinnedViewAllAfterSync(int removedAt) {
  if (CountPinHistory() <= m_pinPageSize && m_pinAnchor == 0) return removedAt;
  int at = removedAt;
  // The place is sought in three steps: where the loading row was, else where an old view-all row
  // was, else right behind the pinned list. If none of them exists, no row is added.
  if (at <= 0) {
    const int viewAll = m_pView->RemovePinHistoryRow(0, kKindViewAll);
    if (viewAll > 0) at = viewAll;
  }
  if (at <= 0) {
    CChatMsgInfoItemBase* list = InfoShrFindPinnedList(m_pView);
    if (!list) return removedAt;
    at = m_pView->GetList() ? m_pView->GetList()->GetItemIndex(list) + 1 : 0;
    if (at <= 0) return removedAt;
  }
  return AddViewAllRow(kSectionPinned, at);
}

// Ends the wait begun by BuildPinnedRows or ShowMorePinned. A null anchor, another session or a
// collapsed section is ignored.
void CChatMsgInfoController::OnPinHistorySynced(const WCHAR* sessionId, const LONGLONG* anchor) {
  if (!anchor || !m_pView || !IsOwnSession(sessionId)) return;
  if (!FindExpandedHeader(kSectionPinned, nullptr)) return;
  // An anchor of -1 brings no new page. With no pins at hand the try-again link replaces the
  // loading row; otherwise the list stays and the view-all row may return.
  if (*anchor == -1) {
    const int at = m_pView->RemovePinHistoryRow(0, kKindLoading);
    if (CountPinHistory() == 0) {
      if (at > 0) AddTextLinkRow(InfoShrPinsLinkText(GetSessionId()), at);
      return;
    }
    AddPinnedViewAllAfterSync(at);
    return;
  }
  // Kept for the next ShowMorePinned, which continues from here, and read by
  // AddPinnedViewAllAfterSync, so it has to be set before that call.
  m_pinAnchor = *anchor;
  const int at = m_pView->RemovePinHistoryRow(0, kKindLoading);
  auto* list = InfoShrFindPinnedList(m_pView);
  if (!list) {
    RefreshSection(kSectionPinned);
    return;
  }
  list->LoadPinnedMessages(false);
  // A list left without messages is no use as a row, so the section is rebuilt and BuildPinnedRows
  // chooses the fitting form.
  if (list->GetMessageCount() == 0) RefreshSection(kSectionPinned);
  else AddPinnedViewAllAfterSync(at);
}

void CChatMsgInfoController::OnPinHistoryChanged(const ns_kavo_messager::PinEventRecord* record) {
  if (!record || !m_pView || record->pinned.empty() || !IsOwnSession(record->sessionId.c_str()))
    return;
  // An existing list reloads itself in place; the section is rebuilt only if there is no list row
  // or if it ended up empty.
  auto* list = InfoShrFindPinnedList(m_pView);
  if (list) list->LoadPinnedMessages(false);
  if (!list || list->GetMessageCount() == 0) RefreshSection(kSectionPinned);
}

void CChatMsgInfoController::OnPinRemoved(const ns_kavo_messager::PinEventRecord* record) {
  if (!record || !m_pView || record->pinned.empty() || !IsOwnSession(record->sessionId.c_str()))
    return;
  auto* list = InfoShrFindPinnedList(m_pView);
  if (!list) return;
  // The record names the pinned message by its time; its id is the session's message there.
  ns_kavo_messager::IKavoMessenger* messenger = GetKavoMessenger();
  ns_kavo_messager::IMessengerSession* session =
      messenger ? messenger->GetSessionById(record->sessionId.c_str()) : nullptr;
  ns_kavo_messager::IMessengerMessage* message =
      session ? session->GetMessageByTime(record->pinned.front().serverTime) : nullptr;
  // If the session does not have the message, its id is unknown and the list stays as it is.
  if (message && message->GetMessageId())
    list->RemovePinnedMessage(Vrel::CStringW(message->GetMessageId()));
  // When the last pin is gone, the refresh replaces the bare list row.
  if (list->GetMessageCount() == 0) RefreshSection(kSectionPinned);
}
