// The certificate check of every account-service request: a server certificate is accepted only when its public key
// is one of the pinned keys.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace CorvaneNet::Network {

class CertificateVerifier {
public:
    explicit CertificateVerifier(std::vector<std::string> publicKeys) : _publicKeys(std::move(publicKeys)) {}

    // DER bytes of the certificate. A key matches when equal to the certificate's key text, or when, with at least
    // 11 characters, it equals it once its first 11 characters are removed. Chain, host and dates are not examined.
    bool ValidateCertificate(const std::vector<std::uint8_t>& certificateData);
    bool isValid = false;

    // Upper-case hex of the certificate's public key (the subject key bit string); empty when unreadable.
    static std::string PublicKeyText(const std::vector<std::uint8_t>& certificateData);

private:
    std::vector<std::string> _publicKeys;
};

}  // namespace CorvaneNet::Network
