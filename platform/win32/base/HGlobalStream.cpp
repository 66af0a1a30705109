// Streams over global memory. The stream keeps its own position and size; the block is
// resized to the size whenever a write or SetSize changes it, so GlobalSize of the block
// answers the stream's size.

#include <algorithm>
#include <atomic>
#include <cstring>

#include "win32/WinClipboard.h"
#include "win32/WinStream.h"

namespace {

// Stream calls work directly on a global block, locked only while bytes are copied.
// CreateStreamOnHGlobal wraps the caller's block or a new empty one and hands over the first
// reference; the last Release deletes the stream and frees the block if that was asked for.
// Changes of size go through Resize, which can replace the handle, so a handle fetched earlier
// with GetHGlobalFromStream may be stale after a write or SetSize.
class HGlobalStream final : public IStream {
 public:
  HGlobalStream(HGLOBAL block, bool freeOnRelease)
      : block_(block), freeOnRelease_(freeOnRelease), size_(GlobalSize(block)) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
    if (!out) return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_ISequentialStream || riid == IID_IStream) {
      *out = static_cast<IStream*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
  ULONG STDMETHODCALLTYPE Release() override {
    // The count is kept in a local because the object is gone after delete.
    const ULONG left = --refs_;
    if (left == 0) {
      if (freeOnRelease_) GlobalFree(block_);
      delete this;
    }
    return left;
  }

  HRESULT STDMETHODCALLTYPE Read(void* pv, ULONG cb, ULONG* pcbRead) override {
    if (pcbRead) *pcbRead = 0;
    if (!pv && cb) return E_POINTER;
    // Seek may leave the position past the end, where the unsigned subtraction would wrap. With
    // size 10 and position 8, a request for 5 bytes gets 2 and S_FALSE.
    const SIZE_T count = position_ >= size_ ? 0 : std::min<SIZE_T>(cb, size_ - position_);
    // An empty moveable block has no memory and GlobalLock would fail on it, so reading nothing
    // skips the lock.
    if (count) {
      auto* bytes = static_cast<const BYTE*>(GlobalLock(block_));
      if (!bytes) return E_OUTOFMEMORY;
      std::memcpy(pv, bytes + position_, count);
      GlobalUnlock(block_);
      position_ += count;
    }
    if (pcbRead) *pcbRead = ULONG(count);
    return count == cb ? S_OK : S_FALSE;
  }

  HRESULT STDMETHODCALLTYPE Write(const void* pv, ULONG cb, ULONG* pcbWritten) override {
    if (pcbWritten) *pcbWritten = 0;
    if (!pv && cb) return E_POINTER;
    if (!cb) return S_OK;
    // Only a write past the end resizes: 5 bytes at position 8 of 10 make the size 13.
    if (position_ + cb > size_ && !Resize(position_ + cb)) return STG_E_MEDIUMFULL;
    auto* bytes = static_cast<BYTE*>(GlobalLock(block_));
    if (!bytes) return STG_E_MEDIUMFULL;
    std::memcpy(bytes + position_, pv, cb);
    GlobalUnlock(block_);
    position_ += cb;
    if (pcbWritten) *pcbWritten = cb;
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER move, DWORD origin,
                                 ULARGE_INTEGER* newPosition) override {
    LONGLONG base = 0;
    if (origin == STREAM_SEEK_CUR) base = LONGLONG(position_);
    else if (origin == STREAM_SEEK_END) base = LONGLONG(size_);
    else if (origin != STREAM_SEEK_SET) return STG_E_INVALIDFUNCTION;
    const LONGLONG target = base + move.QuadPart;
    // A target beyond the end is allowed; the block grows only when something is written there.
    if (target < 0) return STG_E_INVALIDFUNCTION;
    position_ = SIZE_T(target);
    if (newPosition) newPosition->QuadPart = position_;
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE SetSize(ULARGE_INTEGER newSize) override {
    return Resize(SIZE_T(newSize.QuadPart)) ? S_OK : STG_E_MEDIUMFULL;
  }

  HGLOBAL Block() const { return block_; }

 private:
  // Private, so the stream can be destroyed only through Release.
  ~HGlobalStream() = default;

  bool Resize(SIZE_T size) {
    if (size == size_) return true;
    // GMEM_MOVEABLE lets a fixed block grow at a new address, and GMEM_ZEROINIT fills any gap left
    // by seeking past the end with zeros.
    HGLOBAL grown = GlobalReAlloc(block_, size, GMEM_MOVEABLE | GMEM_ZEROINIT);
    if (!grown) return false;
    block_ = grown;
    size_ = size;
    return true;
  }

  HGLOBAL block_;
  bool freeOnRelease_;
  SIZE_T size_;
  SIZE_T position_ = 0;
  std::atomic<ULONG> refs_{1};
};

}  // namespace

HRESULT CreateStreamOnHGlobal(HGLOBAL hGlobal, BOOL fDeleteOnRelease, LPSTREAM* ppstm) {
  if (!ppstm) return E_INVALIDARG;
  *ppstm = nullptr;
  // A moveable block of zero bytes is a handle without memory; the first write allocates it.
  HGLOBAL block = hGlobal ? hGlobal : GlobalAlloc(GMEM_MOVEABLE, 0);
  if (!block) return E_OUTOFMEMORY;
  if (hGlobal && GlobalFlags(hGlobal) == GMEM_INVALID_HANDLE) return E_INVALIDARG;
  *ppstm = new HGlobalStream(block, fDeleteOnRelease != FALSE);
  return S_OK;
}

HRESULT GetHGlobalFromStream(LPSTREAM pstm, HGLOBAL* phglobal) {
  if (!phglobal) return E_INVALIDARG;
  *phglobal = nullptr;
  // A null pointer or another kind of stream gives null here and is refused.
  auto* stream = dynamic_cast<HGlobalStream*>(pstm);
  if (!stream) return E_INVALIDARG;
  *phglobal = stream->Block();
  return S_OK;
}
