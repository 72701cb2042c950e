#pragma once
// PasswordHasher: the slow half of checking an identity's password, on a
// thread of its own so that the service thread never waits for it.
//
// A password is kept as the key that libsodium's crypto_pwhash (Argon2id at
// its interactive limits: some 64 MiB and a tenth of a second) derives from
// it. The salt is made from the identity's provider and name under a key of
// the service's own, so the derivation needs nothing from the store: the key
// is derived before the request reaches the service thread, which then only
// compares it with the stored one (or keeps it, for a new identity). Names
// are unique per provider, so every identity has a salt of its own.
//
// One derivation runs at a time and a few may wait; past that a request is
// turned away at once rather than holding memory for a flood.

#include "cloud/accounts/SecretFile.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace Tamarind::Cloud {

class PasswordHasher {
public:
    // key: empty when the derivation failed (out of memory).
    using Done = std::function<void(std::string key)>;

    static constexpr std::size_t MaxWaiting = 32;

    // The salts' key comes from the service's secret.
    explicit PasswordHasher(const SecretKey& serviceSecret);
    ~PasswordHasher();
    PasswordHasher(const PasswordHasher&) = delete;
    PasswordHasher& operator=(const PasswordHasher&) = delete;

    // Queues a derivation; done runs on the hasher's thread. False (and done
    // never runs) when MaxWaiting already wait or the hasher has stopped.
    bool Post(std::string provider, std::string name, std::string password, Done done);
    // Ends the thread; what still waits is dropped without its done.
    void Stop();

    // The derivation itself, base64 text, on the calling thread.
    std::string Derive(const std::string& provider, const std::string& name, const std::string& password) const;

private:
    struct Job {
        std::string Provider, Name, Password;
        Done Finished;
    };
    void Run();

    SecretKey saltKey{};
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;
    bool stopping = false;
    std::thread thread;
};

// Compares two derived keys in constant time.
bool SamePasswordKey(const std::string& a, const std::string& b);

} // namespace Tamarind::Cloud
