// A fresh RSA key and a self-signed certificate for 127.0.0.1, made at test time for the loopback peers.
#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <string>

namespace SolwendTest {

struct SelfSignedCredentials {
    EVP_PKEY* Key = nullptr;
    X509* Cert = nullptr;
    // The certificate's public key (DER bit string) in upper-case hex, as the pin lists hold it.
    std::string PublicKeyHex;
};

// Making an RSA key takes a while: each peer keeps one set for the whole process.
SelfSignedCredentials MakeSelfSignedCredentials(long serial);

}  // namespace SolwendTest
