/*
 * Keeps the server's certificate, private key and API key in the data folder, and writes the
 * client configuration that refers to them. What is already there is reused, so a client set up
 * earlier goes on working. Each OpenSSL step goes through Check, which turns a failure into an
 * exception.
 */
#include "devserver/https/credentials.h"

#include <fmt/core.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>

#include <filesystem>
#include <memory>

#include "devserver/files.h"
#include "devserver/settings.h"
#include "devserver/wire.h"

namespace devserver {
namespace {

// A wildcard cannot stand directly under "localhost", so each name is listed.
constexpr char kHostNames[] =
    "DNS:localhost,DNS:slots-dev.localhost,DNS:challenges-dev.localhost,DNS:push-dev.localhost,"
    "IP:127.0.0.1";
constexpr Time kCertificateLife = 10 * 365 * kDay;
constexpr int kApiKeyBytes = 20;

// Frees an OpenSSL object with its own function, also when Check throws.
template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded) {
  if (!succeeded) throw std::runtime_error("OpenSSL could not make the server's credentials");
}

// Has `write` put the PEM text into memory first, so that the file on disk is made by
// WritePrivateFile, with its private mode and single-step replacement.
template <typename Writer>
void WritePem(const std::string& path, Writer write) {
  const Owned<BIO> memory(BIO_new(BIO_s_mem()), BIO_vfree);
  Check(memory && write(memory.get()));
  char* text = nullptr;
  const long length = BIO_get_mem_data(memory.get(), &text);
  // The text still belongs to the BIO, so it is copied before that is freed.
  WritePrivateFile(path, std::string(text, length));
}

void MakeCertificate(const Credentials& files) {
  const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const Owned<X509> owned(X509_new(), X509_free);
  const Owned<X509_EXTENSION> hosts(
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, kHostNames), X509_EXTENSION_free);
  Check(key && owned && hosts);

  X509* certificate = owned.get();
  // Part of the certificate, and not to be freed separately.
  X509_NAME* name = X509_get_subject_name(certificate);
  const unsigned char commonName[] = "Zerrow development server";
  // The chain stops at the first call that fails. Issuer and subject are the same name, which
  // makes the certificate self-signed. It starts a day in the past, which tolerates a client whose
  // clock is behind. Signing comes last because the signature covers all that is set before it.
  Check(X509_set_version(certificate, X509_VERSION_3) &&
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), std::time(nullptr)) &&
        X509_gmtime_adj(X509_getm_notBefore(certificate), -kDay) &&
        X509_gmtime_adj(X509_getm_notAfter(certificate), kCertificateLife) &&
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0) &&
        X509_set_issuer_name(certificate, name) && X509_set_pubkey(certificate, key.get()) &&
        X509_add_ext(certificate, hosts.get(), -1) &&
        X509_sign(certificate, key.get(), EVP_sha256()));

  WritePem(files.keyFile, [&](BIO* out) {
    return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  });
  WritePem(files.certificateFile, [&](BIO* out) { return PEM_write_bio_X509(out, certificate); });
}

std::string LoadOrMakeApiKey(const std::string& path) {
  std::string key = ReadFile(path).value_or("");
  // Drops a line end left by an editor. If nothing but blanks is found, npos + 1 wraps to 0 and
  // the whole text goes, so a new key is made.
  key.erase(key.find_last_not_of(" \r\n") + 1);
  if (!key.empty()) return key;

  unsigned char bytes[kApiKeyBytes];
  Check(RAND_bytes(bytes, kApiKeyBytes) == 1);
  // Two digits a byte, so 20 bytes give a key of 40 characters.
  for (const unsigned char byte : bytes) key += fmt::format("{:02x}", byte);
  WritePrivateFile(path, key);
  return key;
}

}  // namespace

Credentials LoadOrMakeCredentials(const std::string& dataDir) {
  namespace fs = std::filesystem;
  const fs::path folder = fs::absolute(dataDir);
  Credentials credentials = {.certificateFile = folder / "certificate.pem",
                             .keyFile = folder / "key.pem",
                             .apiKey = LoadOrMakeApiKey(folder / "api-key")};
  // The two files must match, so both are made anew if either is missing.
  if (!fs::exists(credentials.certificateFile) || !fs::exists(credentials.keyFile)) {
    MakeCertificate(credentials);
  }
  return credentials;
}

// Needs the port that is really in use, so a server that lets the system pick one has to bind
// first.
std::string WriteClientConfig(const std::string& dataDir, const Credentials& credentials,
                              int port) {
  const std::string domain = fmt::format("localhost:{}", port);
  const Json config = {
      {"environment", "DEV"},
      {"gameName", kGameName},
      {"apiKey", credentials.apiKey},
      {"caFile", credentials.certificateFile},
      {"backend", {{"source", "slots"}, {"domain", domain}}},
      {"challenges", {{"DEV", "https://challenges-dev." + domain + "/api/v2/game/"}}},
      {"pushHost", {{"DEV", "push-dev." + domain}}},
  };
  std::string path = dataDir + "/client.json";
  WritePrivateFile(path, config.dump(2) + "\n");
  return path;
}

}  // namespace devserver
