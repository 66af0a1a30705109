// CertGetNameStringW over the DER bytes of a certificate context.

#include <string>

#include <openssl/objects.h>
#include <openssl/x509.h>

#include "win32/Utf.h"
#include "win32/WinTrust.h"
#include "win32/trust/OpenSslPtr.h"

namespace {

std::string EntryText(X509_NAME* name, int nid) {
  int index = X509_NAME_get_index_by_NID(name, nid, -1);
  if (index < 0) return {};
  ASN1_STRING* value = X509_NAME_ENTRY_get_data(X509_NAME_get_entry(name, index));
  unsigned char* utf8 = nullptr;
  int len = ASN1_STRING_to_UTF8(&utf8, value);
  if (len < 0) return {};
  std::string text(reinterpret_cast<char*>(utf8), static_cast<size_t>(len));
  OPENSSL_free(utf8);
  return text;
}

std::string NameOf(X509* cert, DWORD type, DWORD flags, void* typePara) {
  X509_NAME* name =
      (flags & CERT_NAME_ISSUER_FLAG) ? X509_get_issuer_name(cert) : X509_get_subject_name(cert);
  if (!name) return {};
  switch (type) {
    case CERT_NAME_SIMPLE_DISPLAY_TYPE:
    case CERT_NAME_FRIENDLY_DISPLAY_TYPE:
      for (int nid : {NID_commonName, NID_organizationName, NID_organizationalUnitName}) {
        std::string text = EntryText(name, nid);
        if (!text.empty()) return text;
      }
      return EntryText(name, NID_pkcs9_emailAddress);
    case CERT_NAME_EMAIL_TYPE: return EntryText(name, NID_pkcs9_emailAddress);
    case CERT_NAME_ATTR_TYPE: {
      // The attribute is named by its dotted object identifier.
      const char* oid = static_cast<const char*>(typePara);
      if (!oid) return {};
      int nid = OBJ_txt2nid(oid);
      return nid == NID_undef ? std::string() : EntryText(name, nid);
    }
    case CERT_NAME_RDN_TYPE: {
      pt::trust::BioPtr out(BIO_new(BIO_s_mem()));
      X509_NAME_print_ex(out.get(), name, 0, XN_FLAG_RFC2253);
      char* text = nullptr;
      long len = BIO_get_mem_data(out.get(), &text);
      return len > 0 ? std::string(text, static_cast<size_t>(len)) : std::string();
    }
    default: return {};
  }
}

}  // namespace

DWORD CertGetNameStringW(PCCERT_CONTEXT pCertContext, DWORD dwType, DWORD dwFlags, void* pvTypePara,
                         LPWSTR pszNameString, DWORD cchNameString) {
  std::u16string name;
  if (pCertContext && pCertContext->pbCertEncoded) {
    const unsigned char* der = pCertContext->pbCertEncoded;
    pt::trust::X509Ptr cert(d2i_X509(nullptr, &der, pCertContext->cbCertEncoded));
    if (cert) name = pt::Utf8ToUtf16(NameOf(cert.get(), dwType, dwFlags, pvTypePara));
  }
  DWORD needed = static_cast<DWORD>(name.size()) + 1;
  if (!pszNameString || cchNameString == 0) return needed;
  DWORD copy = std::min<DWORD>(needed - 1, cchNameString - 1);
  name.copy(pszNameString, copy);
  pszNameString[copy] = 0;
  return copy + 1;
}
