/*
 * Makes a throwaway P-256 key and a certificate that lasts an hour, and builds an HTTPS server
 * from them. Both belong to the struct and are freed with it. Given a path, it also writes the
 * certificate there as PEM, for a client to load as its authority.
 */
#pragma once
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace brisktor_test {

// A certificate for 127.0.0.1 signed by itself, as a man in the middle would present one;
// only whoever is given `caFile` trusts it.
struct SelfSignedCertificate {
  EVP_PKEY* key = nullptr;
  X509* cert = nullptr;

  explicit SelfSignedCertificate(const std::filesystem::path& caFile = {}) {
    key = EVP_EC_gen("P-256");
    cert = X509_new();
    // X.509 counts versions from zero, so 2 means version 3, the one that allows extensions.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 7);
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(cert, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    // Clients match an IP address against the subject alternative name, and CA:TRUE lets the
    // certificate act as its own authority.
    for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                     std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
      X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
      X509_add_ext(cert, extension, -1);
      X509_EXTENSION_free(extension);
    }
    // Signed last, because the signature covers everything set above.
    X509_sign(cert, key, EVP_sha256());
    if (caFile.empty()) return;
    FILE* out = std::fopen(caFile.c_str(), "w");
    PEM_write_X509(out, cert);
    std::fclose(out);
  }
  ~SelfSignedCertificate() {
    X509_free(cert);
    EVP_PKEY_free(key);
  }
  std::unique_ptr<httplib::Server> Server() const { return std::make_unique<httplib::SSLServer>(cert, key); }
};

}  // namespace brisktor_test
