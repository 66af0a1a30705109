#include "vadorar/AppPropData.h"

#include "vadorar/AppContext.h"

namespace Vrel {

namespace {

bool Given(const WCHAR* key, const WCHAR* section) { return key && section; }

class CKavoAppPropData final : public IKavoAppPropData {
 public:
  BOOL GetProperty(const WCHAR* key, CStringW& out, const WCHAR* section, int, int) override {
    return Given(key, section) && GetAppContext()->GetProperty(key, out, section);
  }
  BOOL SetProperty(const WCHAR* key, const WCHAR* value, const WCHAR* section, int) override {
    return Given(key, section) && value && GetAppContext()->SetProperty(key, value, section);
  }
  BOOL GetIntProperty(const WCHAR* key, int& out, const WCHAR* section) override {
    return Given(key, section) && GetAppContext()->GetIntProperty(key, out, section);
  }
  BOOL SetIntProperty(const WCHAR* key, int value, const WCHAR* section) override {
    return Given(key, section) && GetAppContext()->SetIntProperty(key, value, section);
  }
};

}  // namespace

IKavoAppPropData* GetKavoAppPropData() {
  static CKavoAppPropData data;
  return &data;
}

}  // namespace Vrel
