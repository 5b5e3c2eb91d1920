#include "online/services/CertificateVerifier.h"

#include <openssl/x509.h>

namespace CorvaneNet::Network {

std::string CertificateVerifier::PublicKeyText(const std::vector<std::uint8_t>& certificateData)
{
    const unsigned char* p = certificateData.data();
    X509* cert = d2i_X509(nullptr, &p, static_cast<long>(certificateData.size()));
    if (!cert) return {};
    std::string text;
    if (const ASN1_BIT_STRING* bits = X509_get0_pubkey_bitstr(cert)) {
        static const char* hex = "0123456789ABCDEF";
        for (int i = 0; i < bits->length; ++i) {
            text += hex[bits->data[i] >> 4];
            text += hex[bits->data[i] & 15];
        }
    }
    X509_free(cert);
    return text;
}

bool CertificateVerifier::ValidateCertificate(const std::vector<std::uint8_t>& certificateData)
{
    isValid = false;
    std::string key = PublicKeyText(certificateData);
    if (key.empty()) return false;
    for (const auto& pinned : _publicKeys) {
        if (pinned == key || (pinned.size() >= 11 && pinned.compare(11, std::string::npos, key) == 0)) {
            isValid = true;
            return true;
        }
    }
    return false;
}

}  // namespace CorvaneNet::Network
