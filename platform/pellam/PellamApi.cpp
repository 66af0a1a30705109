// The exported functions of the accessibility proxy library.

#include "pellam/Pellam.h"

#include <string>

#include "pellam/CustomTexts.h"
#include "pellam/MenuProxy.h"
#include "win32/Utf.h"
#include "win32/WinCore.h"

IKAccProxyObject* KAccCreateProxyObject(int type, IKAccViewMenuStub* stub) {
  if (type != 0 || !stub) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  return pt::pellam::CMenuProxy::Create(stub);
}

void KAccDestroyProxyObject(IKAccProxyObject* proxy) {
  if (proxy && !pt::pellam::CMenuProxy::Destroy(proxy))
    OutputDebugStringA("KAccDestroyProxyObject: not a live proxy");
}

void kAccSetCustomText(int index, LPCWSTR text) {
  if (index < 0 || index >= pt::pellam::kCustomTextCount) {
    OutputDebugStringA(("kAccSetCustomText: no text slot " + std::to_string(index)).c_str());
    return;
  }
  pt::pellam::SetCustomText(index, std::u16string(pt::WideView(text)));
}
