/*
 * Makes a key and a certificate signed with that same key, and writes out its public key bits as
 * hex.
 */
#include "support/SelfSignedCredentials.h"

#include <openssl/x509v3.h>

namespace SolwendTest {

// The caller owns Key and Cert; nothing here frees them.
SelfSignedCredentials MakeSelfSignedCredentials(long serial)
{
    SelfSignedCredentials c;
    c.Key = EVP_RSA_gen(2048);
    c.Cert = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(c.Cert), serial);
    // Starting an hour back tolerates small clock differences.
    X509_gmtime_adj(X509_getm_notBefore(c.Cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(c.Cert), 3600L * 24);
    X509_set_pubkey(c.Cert, c.Key);
    X509_NAME* name = X509_get_subject_name(c.Cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject being equal makes it self-signed.
    X509_set_issuer_name(c.Cert, name);
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, c.Cert, c.Cert, nullptr, nullptr, 0);
    if (X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, "IP:127.0.0.1")) {
        X509_add_ext(c.Cert, ext, -1);
        X509_EXTENSION_free(ext);
    }
    // Signing comes last because the signature covers the fields set above.
    X509_sign(c.Cert, c.Key, EVP_sha256());
    const ASN1_BIT_STRING* bits = X509_get0_pubkey_bitstr(c.Cert);
    static const char* hex = "0123456789ABCDEF";
    for (int i = 0; i < bits->length; ++i) {
        // High half first: byte 0x3F gives 3F.
        c.PublicKeyHex += hex[bits->data[i] >> 4];
        c.PublicKeyHex += hex[bits->data[i] & 15];
    }
    return c;
}

}  // namespace SolwendTest
