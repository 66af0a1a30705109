/*
 * Passes each call on to the process-wide d2d bookkeeping and keeps no state here, while the two
 * bitmap readers look behind the interface pointer and return copies of the content.
 */
#include "testing/Direct2D.h"

#include "win32/d2d/D2DObjects.h"

namespace pt::testing {

bool FailNextD2DCall(std::string_view operation, HRESULT hr) {
  return d2d::ArmFailure(operation, hr);
}
void ResetD2DFailures() { d2d::ResetFailures(); }
int LiveD2DObjects() { return d2d::LiveObjects(); }
int OpenD2DPasses() { return d2d::OpenPasses(); }
void RecordD2DCalls(bool on) { d2d::SetRecording(on); }
std::vector<std::string> D2DCalls() { return d2d::RecordedCalls(); }
void ClearD2DCalls() { d2d::ClearRecordedCalls(); }

Image D2DBitmapPixels(ID2D1Bitmap* bitmap) {
  // The cast gives null both for a null pointer and for a bitmap of another class, so either one
  // reads as empty.
  auto* b = dynamic_cast<d2d::Bitmap*>(bitmap);
  return b ? *b->Content().Read() : Image();
}

std::vector<DisplayItem> D2DBitmapDisplayList(ID2D1Bitmap* bitmap) {
  auto* b = dynamic_cast<d2d::Bitmap*>(bitmap);
  const std::vector<DisplayItem>* items = b ? b->Content().Items() : nullptr;
  return items ? *items : std::vector<DisplayItem>{};
}

}  // namespace pt::testing
