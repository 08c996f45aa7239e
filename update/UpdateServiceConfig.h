#pragma once
// Where the update service is and the secrets shared with it. The values come
// from the installation's configuration file; without a complete one no
// exchange is attempted at all. Time-outs bound every wait on the network.

#include <atomic>
#include <memory>
#include <string>

struct UpdateServiceConfig {
    std::string host;
    std::string port = "42000";
    std::string key;            // 32 characters, the AES-256 key
    std::string additionalData; // 16 bytes authenticated with every message
    std::string identifierWord; // six capitals of the company identifier
    std::string organization;   // the name the service keeps the customer's rows under
    int connectTimeoutMs = 10000;
    int sendTimeoutMs = 30000;
    int readTimeoutMs = 30000;
    // The whole of one exchange, whatever the server sends: a server that
    // drips a byte just within every read time-out still ends here.
    int exchangeTimeoutMs = 60000;
    // The publisher's Ed25519 public key, 64 hex digits: the one key whose
    // signature makes an update package installable.
    std::string publicKey;
    // Set by whoever waits for the exchanges (a window's Cancel button):
    // every wait on the network ends within a tenth of a second of it, as
    // if the service had not answered. May be empty.
    std::shared_ptr<const std::atomic<bool>> cancelled;

    bool IsCancelled() const { return cancelled && cancelled->load(); }

    bool IsComplete() const {
        return !host.empty() && !port.empty() && key.size() == 32 && additionalData.size() == 16 &&
               !identifierWord.empty() && !organization.empty();
    }
};
