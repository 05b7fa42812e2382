#pragma once

#include <string>

namespace devserver {

// What a client needs to trust this server and be let in by it.
struct Credentials {
  std::string certificateFile;
  std::string keyFile;
  std::string apiKey;
};

// Those kept in the data folder, made on first use: a self-signed certificate for the local host
// names, and a random API key.
Credentials LoadOrMakeCredentials(const std::string& dataDir);

// Writes "client.json" there, a configuration that points the game at this server. Gives its path.
std::string WriteClientConfig(const std::string& dataDir, const Credentials& credentials, int port);

}  // namespace devserver
