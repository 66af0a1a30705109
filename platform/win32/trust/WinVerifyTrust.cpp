// WinVerifyTrust and the provider helpers over the verification states.

#include <memory>

#include "win32/Path.h"
#include "win32/WinCore.h"
#include "win32/WinTrust.h"
#include "win32/Utf.h"
#include "win32/trust/SignatureCheck.h"
#include "win32/trust/TrustState.h"

using pt::trust::CTrustState;

namespace {

LONG FailTrust(LONG status) {
  SetLastError(static_cast<DWORD>(status));
  return status;
}

}  // namespace

LONG WinVerifyTrust(HWND, GUID* pgActionID, LPVOID pWVTData) {
  if (!pgActionID || !(*pgActionID == WINTRUST_ACTION_GENERIC_VERIFY_V2))
    return FailTrust(TRUST_E_PROVIDER_UNKNOWN);
  auto* data = static_cast<WINTRUST_DATA*>(pWVTData);
  if (!data || data->cbStruct < sizeof(WINTRUST_DATA)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return E_INVALIDARG;
  }

  if (data->dwStateAction == WTD_STATEACTION_CLOSE) {
    CTrustState::Close(data->hWVTStateData);
    data->hWVTStateData = nullptr;
    return 0;
  }
  if (data->dwStateAction != WTD_STATEACTION_VERIFY &&
      data->dwStateAction != WTD_STATEACTION_IGNORE)
    return FailTrust(TRUST_E_ACTION_UNKNOWN);

  if (data->dwUnionChoice != WTD_CHOICE_FILE || !data->pFile || !data->pFile->pcwszFilePath)
    return FailTrust(TRUST_E_SUBJECT_FORM_UNKNOWN);

  auto state = std::make_unique<CTrustState>();
  std::string path = pt::ToNativePath(pt::WideView(data->pFile->pcwszFilePath));
  LONG status = pt::trust::CheckDetachedSignature(path, data->dwProvFlags, *state);
  state->Seal(data, static_cast<DWORD>(status));
  if (data->dwStateAction == WTD_STATEACTION_VERIFY) {
    data->hWVTStateData = CTrustState::Open(std::move(state));
  }
  return status == 0 ? 0 : FailTrust(status);
}

CRYPT_PROVIDER_DATA* WTHelperProvDataFromStateData(HANDLE hStateData) {
  CTrustState* state = CTrustState::Find(hStateData);
  return state ? state->ProviderData() : nullptr;
}

CRYPT_PROVIDER_SGNR* WTHelperGetProvSignerFromChain(CRYPT_PROVIDER_DATA* pProvData, DWORD idxSigner,
                                                    BOOL fCounterSigner, DWORD idxCounterSigner) {
  if (!pProvData || idxSigner >= pProvData->csSigners || !pProvData->pasSigners) return nullptr;
  CRYPT_PROVIDER_SGNR* signer = &pProvData->pasSigners[idxSigner];
  if (!fCounterSigner) return signer;
  if (idxCounterSigner >= signer->csCounterSigners || !signer->pasCounterSigners) return nullptr;
  return &signer->pasCounterSigners[idxCounterSigner];
}

CRYPT_PROVIDER_CERT* WTHelperGetProvCertFromChain(CRYPT_PROVIDER_SGNR* pSgnr, DWORD idxCert) {
  if (!pSgnr || idxCert >= pSgnr->csCertChain || !pSgnr->pasCertChain) return nullptr;
  return &pSgnr->pasCertChain[idxCert];
}
