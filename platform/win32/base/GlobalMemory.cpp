// Global memory blocks. Every block lives in one table keyed by its handle, so a handle is
// checked before use and whatever is still alive at process exit is freed with the table.

#include "win32/base/GlobalMemory.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <unordered_map>

#include "win32/WinClipboard.h"
#include "win32/WinCore.h"

namespace pt::global {

namespace {

// Larger requests fail as out of memory instead of reaching the allocator.
constexpr SIZE_T kMaxBlockBytes = SIZE_T{1} << 31;
constexpr UINT kValidFlags = 0x7F72;

struct Block {
  std::unique_ptr<unsigned char[]> data;  // null while discarded
  SIZE_T size = 0;
  bool moveable = false;
  UINT locks = 0;
};

struct MemoryTable {
  std::mutex mutex;
  std::unordered_map<HGLOBAL, Block> blocks;
  // Moveable handles are small, aligned values no allocation can have.
  uintptr_t nextHandle = 0x10000;
};

MemoryTable& Memory() {
  static MemoryTable table;
  return table;
}

std::unique_ptr<unsigned char[]> Allocate(SIZE_T bytes, bool zero) {
  // One byte at least, so even an empty fixed block has an address of its own.
  std::unique_ptr<unsigned char[]> data(new (std::nothrow) unsigned char[bytes ? bytes : 1]);
  if (data && zero) std::memset(data.get(), 0, bytes ? bytes : 1);
  return data;
}

// Allocations left before the one made to fail; negative while none is to fail.
int g_allocsBeforeFailure = -1;

// True when this allocation is the one a test made to fail.
bool TakeInjectedFailure() {
  std::lock_guard<std::mutex> lock(Memory().mutex);
  if (g_allocsBeforeFailure < 0) return false;
  if (g_allocsBeforeFailure-- > 0) return false;
  return true;
}

Block* FindBlock(HGLOBAL h) {
  auto it = Memory().blocks.find(h);
  return it == Memory().blocks.end() ? nullptr : &it->second;
}

}  // namespace

void FailGlobalAllocAfter(int successes) {
  std::lock_guard<std::mutex> lock(Memory().mutex);
  g_allocsBeforeFailure = successes < 0 ? -1 : successes;
}

std::size_t LiveBlocks() {
  std::lock_guard<std::mutex> lock(Memory().mutex);
  return Memory().blocks.size();
}

std::vector<uint8_t> BlockBytes(HGLOBAL block) {
  std::vector<uint8_t> bytes;
  const auto* data = static_cast<const uint8_t*>(GlobalLock(block));
  if (!data) return bytes;
  bytes.assign(data, data + GlobalSize(block));
  GlobalUnlock(block);
  return bytes;
}

}  // namespace pt::global

using namespace pt::global;

HGLOBAL GlobalAlloc(UINT uFlags, SIZE_T dwBytes) {
  if (uFlags & ~kValidFlags) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  if (dwBytes > kMaxBlockBytes || TakeInjectedFailure()) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  bool moveable = (uFlags & GMEM_MOVEABLE) != 0;
  Block block;
  block.moveable = moveable;
  if (!moveable || dwBytes) {
    block.data = Allocate(dwBytes, (uFlags & GMEM_ZEROINIT) != 0);
    if (!block.data) {
      SetLastError(ERROR_NOT_ENOUGH_MEMORY);
      return nullptr;
    }
    block.size = dwBytes;
  }
  std::lock_guard<std::mutex> lock(Memory().mutex);
  HGLOBAL handle;
  if (moveable) {
    handle = reinterpret_cast<HGLOBAL>(Memory().nextHandle);
    Memory().nextHandle += 16;
  } else {
    handle = block.data.get();
  }
  Memory().blocks.emplace(handle, std::move(block));
  return handle;
}

HGLOBAL GlobalFree(HGLOBAL hMem) {
  if (!hMem) return nullptr;
  std::unique_ptr<unsigned char[]> doomed;  // freed outside the lock
  std::lock_guard<std::mutex> lock(Memory().mutex);
  auto it = Memory().blocks.find(hMem);
  if (it == Memory().blocks.end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return hMem;
  }
  doomed = std::move(it->second.data);
  Memory().blocks.erase(it);
  return nullptr;
}

LPVOID GlobalLock(HGLOBAL hMem) {
  std::lock_guard<std::mutex> lock(Memory().mutex);
  Block* b = FindBlock(hMem);
  if (!b) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  if (!b->data) {
    SetLastError(ERROR_DISCARDED);
    return nullptr;
  }
  if (b->moveable && b->locks < GMEM_LOCKCOUNT) ++b->locks;
  return b->data.get();
}

BOOL GlobalUnlock(HGLOBAL hMem) {
  std::lock_guard<std::mutex> lock(Memory().mutex);
  Block* b = FindBlock(hMem);
  if (!b) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (!b->moveable) return TRUE;
  if (b->locks == 0) {
    SetLastError(ERROR_NOT_LOCKED);
    return FALSE;
  }
  if (--b->locks) return TRUE;
  SetLastError(ERROR_SUCCESS);
  return FALSE;
}

SIZE_T GlobalSize(HGLOBAL hMem) {
  std::lock_guard<std::mutex> lock(Memory().mutex);
  Block* b = FindBlock(hMem);
  if (!b) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  return b->size;
}

UINT GlobalFlags(HGLOBAL hMem) {
  std::lock_guard<std::mutex> lock(Memory().mutex);
  Block* b = FindBlock(hMem);
  if (!b) {
    SetLastError(ERROR_INVALID_HANDLE);
    return GMEM_INVALID_HANDLE;
  }
  return b->data ? b->locks : GMEM_DISCARDED;
}

HGLOBAL GlobalReAlloc(HGLOBAL hMem, SIZE_T dwBytes, UINT uFlags) {
  if (uFlags & ~(kValidFlags | GMEM_MODIFY)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  std::lock_guard<std::mutex> lock(Memory().mutex);
  auto it = Memory().blocks.find(hMem);
  if (it == Memory().blocks.end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  Block& b = it->second;
  if (uFlags & GMEM_MODIFY) {
    if ((uFlags & GMEM_MOVEABLE) && !b.moveable) {
      // The block keeps its memory under a handle of its own from now on.
      Block moved = std::move(b);
      moved.moveable = true;
      Memory().blocks.erase(it);
      HGLOBAL handle = reinterpret_cast<HGLOBAL>(Memory().nextHandle);
      Memory().nextHandle += 16;
      Memory().blocks.emplace(handle, std::move(moved));
      return handle;
    }
    return hMem;
  }
  if (dwBytes > kMaxBlockBytes) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  bool zero = (uFlags & GMEM_ZEROINIT) != 0;
  if (b.moveable) {
    if (dwBytes == 0) {
      // A moveable block resized to nothing is discarded but keeps its handle.
      if (b.locks) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
      }
      b.data.reset();
      b.size = 0;
      return hMem;
    }
    auto data = Allocate(dwBytes, zero);
    if (!data) {
      SetLastError(ERROR_NOT_ENOUGH_MEMORY);
      return nullptr;
    }
    if (b.data) std::memcpy(data.get(), b.data.get(), b.size < dwBytes ? b.size : dwBytes);
    b.data = std::move(data);
    b.size = dwBytes;
    return hMem;
  }
  if (dwBytes <= b.size) {
    b.size = dwBytes;  // shrinks in place
    return hMem;
  }
  if (!(uFlags & GMEM_MOVEABLE)) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  auto data = Allocate(dwBytes, zero);
  if (!data) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  std::memcpy(data.get(), b.data.get(), b.size);
  Block grown;
  grown.data = std::move(data);
  grown.size = dwBytes;
  Memory().blocks.erase(it);
  HGLOBAL handle = grown.data.get();
  Memory().blocks.emplace(handle, std::move(grown));
  return handle;
}
