#include "testing/Direct2D.h"

namespace pt::testing {

bool FailNextD2DCall(std::string_view, HRESULT) { return false; }
void ResetD2DFailures() {}
int LiveD2DObjects() { return 0; }
void RecordD2DCalls(bool) {}
std::vector<std::string> D2DCalls() { return {}; }
void ClearD2DCalls() {}
Image D2DBitmapPixels(ID2D1Bitmap*) { return {}; }
std::vector<DisplayItem> D2DBitmapDisplayList(ID2D1Bitmap*) { return {}; }

}  // namespace pt::testing
