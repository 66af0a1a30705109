/*
 * Each hook resolves the Windows path to a native one and passes that to pt::reads, so setting and
 * undoing a hook must name paths that resolve to the same native string.
 */
#include "testing/FileReads.h"

#include <string>

#include "win32/Path.h"
#include "win32/base/ReadHooks.h"

namespace pt::testing {
namespace {

std::string Native(std::u16string_view path) {
  std::string native;
  pt::ResolvePath(path, &native);
  return native;
}

}  // namespace

void HoldReads(std::u16string_view path) { pt::reads::SetHeld(Native(path), true); }

void ReleaseReads(std::u16string_view path) { pt::reads::SetHeld(Native(path), false); }

void WaitForHeldRead(std::u16string_view path) { pt::reads::WaitForHeld(Native(path)); }

void FailNextReads(std::u16string_view path, int count) {
  pt::reads::FailNext(Native(path), count);
}

void ResetFileReadHooks() { pt::reads::Reset(); }

}  // namespace pt::testing
