// The built-in "Cabinet.dll": the file decompression interface over libgcab. Every byte of
// the archive comes through the caller's read callback, from position 0, and every byte of
// a file goes to the handle the caller's copy-file answer gave. libgcab decompresses the
// archive once, from memory, into a private scratch folder under generated names, so no name
// in the archive ever reaches the disk through the stand-in. libgcab reads no cabinet sets:
// a file that continues into the next cabinet is told as a next-cabinet notification with
// FDIERROR_WRONG_CABINET, and one that continues from the previous as a partial file.
#include <gio/gio.h>
#include <libgcab.h>
#include <stdlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "win32/WideCrt.h"
#include "win32/WinCabinet.h"
#include "win32/base/BuiltinModules.h"

namespace {

constexpr uint32_t kMagic = 0x46444921;
// The most the stand-in reads of one archive and writes of its files together.
constexpr uint64_t kMaxCabinetBytes = 256ull << 20;
constexpr UINT kChunk = 32768;
constexpr size_t kMaxCabinetName = 256;

struct Context {
  uint32_t magic = kMagic;
  PFNALLOC alloc;
  PFNFREE free;
  PFNOPEN open;
  PFNREAD read;
  PFNWRITE write;
  PFNCLOSE close;
  PFNSEEK seek;
  PERF erf;
};

Context* ContextOf(HFDI hfdi) {
  auto* context = static_cast<Context*>(hfdi);
  return context && context->magic == kMagic ? context : nullptr;
}

BOOL FailCabinet(Context* context, FDIERROR error, int crtError = 0) {
  context->erf->erfOper = error;
  context->erf->erfType = crtError;
  context->erf->fError = TRUE;
  return FALSE;
}

uint16_t U16(const std::vector<unsigned char>& b, size_t at) {
  return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
uint32_t U32(const std::vector<unsigned char>& b, size_t at) {
  return static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
         (static_cast<uint32_t>(b[at + 2]) << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

constexpr uint16_t kHasPrev = 0x1, kHasNext = 0x2, kHasReserve = 0x4;
constexpr uint16_t kFromPrev = 0xFFFD, kToNext = 0xFFFE, kPrevAndNext = 0xFFFF;
constexpr size_t kHeaderSize = 36;

struct FileEntry {
  uint32_t size, offset;
  uint16_t folder, date, time, attribs;
  size_t tableAt;  // where the entry starts in the archive
  std::string name;
};

struct Header {
  uint16_t folders = 0, files = 0, flags = 0, setId = 0, index = 0;
  uint8_t versionMajor = 0;
  std::string prevCabinet, prevDisk, nextCabinet, nextDisk;
  std::vector<FileEntry> entries;
};

bool ReadText(const std::vector<unsigned char>& b, size_t* at, std::string* out) {
  size_t end = *at;
  while (end < b.size() && b[end] != 0 && end - *at < kMaxCabinetName) ++end;
  if (end >= b.size() || b[end] != 0) return false;
  out->assign(reinterpret_cast<const char*>(b.data() + *at), end - *at);
  *at = end + 1;
  return true;
}

// The header, the continuation names and the file table, read by the stand-in itself so the
// notifications carry the archive's own name bytes, dates and attributes.
FDIERROR ParseHeader(const std::vector<unsigned char>& b, Header* h) {
  if (b.size() < kHeaderSize || std::memcmp(b.data(), "MSCF", 4) != 0)
    return FDIERROR_NOT_A_CABINET;
  h->versionMajor = b[25];
  if (h->versionMajor != 1) return FDIERROR_UNKNOWN_CABINET_VERSION;
  uint32_t filesAt = U32(b, 16);
  h->folders = U16(b, 26);
  h->files = U16(b, 28);
  h->flags = U16(b, 30);
  h->setId = U16(b, 32);
  h->index = U16(b, 34);
  size_t at = kHeaderSize;
  if (h->flags & kHasReserve) {
    if (b.size() < at + 4) return FDIERROR_CORRUPT_CABINET;
    at += 4 + U16(b, at);
  }
  if ((h->flags & kHasPrev) &&
      (!ReadText(b, &at, &h->prevCabinet) || !ReadText(b, &at, &h->prevDisk)))
    return FDIERROR_CORRUPT_CABINET;
  if ((h->flags & kHasNext) &&
      (!ReadText(b, &at, &h->nextCabinet) || !ReadText(b, &at, &h->nextDisk)))
    return FDIERROR_CORRUPT_CABINET;
  at = filesAt;
  for (uint16_t i = 0; i < h->files; ++i) {
    if (at > b.size() || b.size() - at < 16) return FDIERROR_CORRUPT_CABINET;
    FileEntry entry{U32(b, at),
                    U32(b, at + 4),
                    U16(b, at + 8),
                    U16(b, at + 10),
                    U16(b, at + 12),
                    U16(b, at + 14),
                    at,
                    {}};
    at += 16;
    if (!ReadText(b, &at, &entry.name) || entry.name.empty()) return FDIERROR_CORRUPT_CABINET;
    if (entry.folder < kFromPrev && entry.folder >= h->folders) return FDIERROR_CORRUPT_CABINET;
    h->entries.push_back(std::move(entry));
  }
  return FDIERROR_NONE;
}

bool Continued(const FileEntry& entry) { return entry.folder >= kFromPrev; }

// The whole archive through the caller's callbacks, from position 0.
FDIERROR ReadArchive(Context* c, INT_PTR hf, std::vector<unsigned char>* out) {
  if (c->seek(hf, 0, SEEK_SET) != 0) return FDIERROR_CORRUPT_CABINET;
  std::vector<unsigned char> chunk(kChunk);
  for (;;) {
    UINT got = c->read(hf, chunk.data(), kChunk);
    if (got == static_cast<UINT>(-1)) return out->empty() ? FDIERROR_NOT_A_CABINET : FDIERROR_EOF;
    if (got == 0) return FDIERROR_NONE;
    if (got > kChunk || out->size() + got > kMaxCabinetBytes) return FDIERROR_ALLOC_FAIL;
    out->insert(out->end(), chunk.begin(), chunk.begin() + got);
  }
}

struct Scratch {
  std::filesystem::path folder;
  ~Scratch() {
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
  }
};

template <class T>
struct GPtr {
  T* p = nullptr;
  ~GPtr() {
    if (p) g_object_unref(p);
  }
};

// Decompresses every complete file into the scratch folder as "<index of its entry>".
FDIERROR Unpack(std::vector<unsigned char> bytes, const Header& h, Scratch* scratch) {
  uint64_t total = 0;
  for (const auto& entry : h.entries) {
    if (!Continued(entry)) total += entry.size;
    // libgcab cannot place a continued file: it sees an empty one in the first folder.
    else if (h.folders > 0) {
      for (int i = 0; i < 4; ++i) bytes[entry.tableAt + i] = 0;
      for (int i = 4; i < 10; ++i) bytes[entry.tableAt + i] = 0;
    }
  }
  if (total > kMaxCabinetBytes) return FDIERROR_ALLOC_FAIL;
  GError* error = nullptr;
  GPtr<GInputStream> in{g_memory_input_stream_new_from_data(
      bytes.data(), static_cast<gssize>(bytes.size()), nullptr)};
  GPtr<GCabCabinet> cabinet{gcab_cabinet_new()};
  if (!gcab_cabinet_load(cabinet.p, in.p, nullptr, &error)) {
    g_clear_error(&error);
    return FDIERROR_CORRUPT_CABINET;
  }
  GPtrArray* folders = gcab_cabinet_get_folders(cabinet.p);
  std::vector<GSList*> next;
  for (guint i = 0; i < folders->len; ++i)
    next.push_back(gcab_folder_get_files(static_cast<GCabFolder*>(folders->pdata[i])));
  for (size_t i = 0; i < h.entries.size(); ++i) {
    const auto& entry = h.entries[i];
    size_t folder = Continued(entry) ? 0 : entry.folder;
    if (folder >= next.size() || !next[folder]) return FDIERROR_CORRUPT_CABINET;
    auto* file = static_cast<GCabFile*>(next[folder]->data);
    next[folder] = next[folder]->next;
    if (entry.name != gcab_file_get_name(file)) return FDIERROR_CORRUPT_CABINET;
    gcab_file_set_extract_name(file, std::to_string(i).c_str());
  }
  std::string pattern = (std::filesystem::temp_directory_path() / "ptcab-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return FDIERROR_ALLOC_FAIL;
  scratch->folder = pattern;
  GPtr<GFile> target{g_file_new_for_path(pattern.c_str())};
  if (!gcab_cabinet_extract(cabinet.p, target.p, nullptr, nullptr, nullptr, nullptr, &error)) {
    g_clear_error(&error);
    return FDIERROR_CORRUPT_CABINET;
  }
  return FDIERROR_NONE;
}

FDINOTIFICATION Notice(const Header& h, void* user) {
  FDINOTIFICATION n{};
  n.pv = user;
  n.setID = h.setId;
  n.iCabinet = h.index;
  return n;
}

// One file's bytes from the scratch folder to the caller's handle.
FDIERROR CopyFileOut(Context* c, const std::filesystem::path& from, uint32_t size, INT_PTR hf) {
  std::ifstream in(from, std::ios::binary);
  if (!in) return FDIERROR_CORRUPT_CABINET;
  std::vector<char> chunk(kChunk);
  uint64_t left = size;
  while (left > 0) {
    UINT want = static_cast<UINT>(left < kChunk ? left : kChunk);
    in.read(chunk.data(), want);
    if (in.gcount() != static_cast<std::streamsize>(want)) return FDIERROR_CORRUPT_CABINET;
    if (c->write(hf, chunk.data(), want) != want) return FDIERROR_TARGET_FILE;
    left -= want;
  }
  return FDIERROR_NONE;
}

BOOL Copy(Context* c, const std::string& cabinetName, const std::string& cabinetPath,
          PFNFDINOTIFY notify, void* user) {
  std::string path = cabinetPath + cabinetName;
  INT_PTR hf = c->open(path.data(), _O_BINARY | _O_RDONLY, 0);
  if (hf == -1) return FailCabinet(c, FDIERROR_CABINET_NOT_FOUND);
  std::vector<unsigned char> bytes;
  FDIERROR read = ReadArchive(c, hf, &bytes);
  c->close(hf);
  if (read != FDIERROR_NONE) return FailCabinet(c, read);
  Header h;
  if (FDIERROR parsed = ParseHeader(bytes, &h); parsed != FDIERROR_NONE)
    return FailCabinet(c, parsed);

  FDINOTIFICATION info = Notice(h, user);
  info.psz1 = h.nextCabinet.data();
  info.psz2 = h.nextDisk.data();
  info.psz3 = const_cast<char*>(cabinetPath.c_str());
  if (notify(fdintCABINET_INFO, &info) == -1) return FailCabinet(c, FDIERROR_USER_ABORT);

  Scratch scratch;
  if (FDIERROR unpacked = Unpack(bytes, h, &scratch); unpacked != FDIERROR_NONE)
    return FailCabinet(c, unpacked);

  for (size_t i = 0; i < h.entries.size(); ++i) {
    FileEntry& entry = h.entries[i];
    FDINOTIFICATION n = Notice(h, user);
    n.psz1 = entry.name.data();
    n.cb = static_cast<LONG>(entry.size);
    n.date = entry.date;
    n.time = entry.time;
    n.attribs = entry.attribs;
    n.iFolder = entry.folder;
    if (entry.folder == kFromPrev || entry.folder == kPrevAndNext) {
      n.psz2 = h.prevCabinet.data();
      n.psz3 = h.prevDisk.data();
      if (notify(fdintPARTIAL_FILE, &n) == -1) return FailCabinet(c, FDIERROR_USER_ABORT);
      continue;
    }
    if (entry.folder == kToNext) {
      FDINOTIFICATION next = Notice(h, user);
      next.psz1 = h.nextCabinet.data();
      next.psz2 = h.nextDisk.data();
      next.psz3 = const_cast<char*>(cabinetPath.c_str());
      next.fdie = FDIERROR_WRONG_CABINET;
      notify(fdintNEXT_CABINET, &next);
      return FailCabinet(c, FDIERROR_WRONG_CABINET);
    }
    INT_PTR out = notify(fdintCOPY_FILE, &n);
    if (out == -1) return FailCabinet(c, FDIERROR_USER_ABORT);
    if (out == 0) continue;
    if (FDIERROR copied = CopyFileOut(c, scratch.folder / std::to_string(i), entry.size, out);
        copied != FDIERROR_NONE)
      return FailCabinet(c, copied);
    n.hf = out;
    n.cb = (entry.attribs & _A_EXEC) ? 1 : 0;
    INT_PTR closed = notify(fdintCLOSE_FILE_INFO, &n);
    if (closed == -1 || closed == 0) return FailCabinet(c, FDIERROR_USER_ABORT);
  }
  return TRUE;
}

}  // namespace

HFDI FDICreate(PFNALLOC pfnalloc, PFNFREE pfnfree, PFNOPEN pfnopen, PFNREAD pfnread,
               PFNWRITE pfnwrite, PFNCLOSE pfnclose, PFNSEEK pfnseek, int, PERF perf) {
  if (!perf) return nullptr;
  *perf = {};
  if (!pfnalloc || !pfnfree || !pfnopen || !pfnread || !pfnwrite || !pfnclose || !pfnseek) {
    perf->erfOper = FDIERROR_ALLOC_FAIL;
    perf->fError = TRUE;
    return nullptr;
  }
  auto* context = new (std::nothrow)
      Context{kMagic, pfnalloc, pfnfree, pfnopen, pfnread, pfnwrite, pfnclose, pfnseek, perf};
  if (!context) {
    perf->erfOper = FDIERROR_ALLOC_FAIL;
    perf->fError = TRUE;
  }
  return context;
}

BOOL FDIIsCabinet(HFDI hfdi, INT_PTR hf, PFDICABINETINFO pfdici) {
  Context* c = ContextOf(hfdi);
  if (!c || !pfdici) return FALSE;
  std::vector<unsigned char> bytes(kHeaderSize);
  if (c->seek(hf, 0, SEEK_SET) != 0) return FALSE;
  UINT got = c->read(hf, bytes.data(), kHeaderSize);
  if (got == static_cast<UINT>(-1) || got < kHeaderSize || std::memcmp(bytes.data(), "MSCF", 4))
    return FALSE;
  if (bytes[25] != 1) return FailCabinet(c, FDIERROR_UNKNOWN_CABINET_VERSION);
  uint16_t flags = U16(bytes, 30);
  pfdici->cbCabinet = static_cast<LONG>(U32(bytes, 8));
  pfdici->cFolders = U16(bytes, 26);
  pfdici->cFiles = U16(bytes, 28);
  pfdici->setID = U16(bytes, 32);
  pfdici->iCabinet = U16(bytes, 34);
  pfdici->fReserve = (flags & kHasReserve) != 0;
  pfdici->hasprev = (flags & kHasPrev) != 0;
  pfdici->hasnext = (flags & kHasNext) != 0;
  return TRUE;
}

BOOL FDICopy(HFDI hfdi, char* pszCabinet, char* pszCabPath, int, PFNFDINOTIFY pfnfdin,
             PFNFDIDECRYPT, void* pvUser) {
  Context* c = ContextOf(hfdi);
  if (!c || !pszCabinet || !pszCabPath || !pfnfdin) return FALSE;
  *c->erf = {};
  return Copy(c, pszCabinet, pszCabPath, pfnfdin, pvUser);
}

BOOL FDIDestroy(HFDI hfdi) {
  Context* c = ContextOf(hfdi);
  if (!c) return FALSE;
  c->magic = 0;
  delete c;
  return TRUE;
}

namespace {

// Registered when the platform library is loaded, before the module can ask for them.
const bool kCabinetExportsAdded = [] {
  pt::AddBuiltinExport("Cabinet.dll", "FDICreate", &FDICreate);
  pt::AddBuiltinExport("Cabinet.dll", "FDICopy", &FDICopy);
  pt::AddBuiltinExport("Cabinet.dll", "FDIIsCabinet", &FDIIsCabinet);
  pt::AddBuiltinExport("Cabinet.dll", "FDIDestroy", &FDIDestroy);
  return true;
}();

}  // namespace
