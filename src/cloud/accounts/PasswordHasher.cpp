/*
 * Derives password keys on one worker thread and hands each to its caller's callback. The
 * constructor turns the service secret into saltKey, which Derive reads without a lock because it
 * stays unchanged until the destructor. Post queues a job under mutex; Run takes jobs in order,
 * derives outside the lock and calls Finished. Stop drops the waiting jobs and joins the thread.
 */
#include "cloud/accounts/PasswordHasher.h"

#include "cloud/wire/Base64.h"
#include "cloud/wire/ServiceError.h"

#include <sodium.h>

#include <array>

namespace Tamarind::Cloud {

namespace {
constexpr std::size_t DerivedKeyBytes = 32;
constexpr std::string_view SaltKeyContext = "identity password salts";

void Wipe(std::string& text) { sodium_memzero(text.data(), text.size()); }
} // namespace

PasswordHasher::PasswordHasher(const SecretKey& serviceSecret)
{
    if (sodium_init() < 0) throw ServiceError(ErrorCode::Internal, "The hashing library is not available.");
    // A key of its own for the salts, so the signing seed is used for nothing else.
    crypto_generichash(saltKey.data(), saltKey.size(), reinterpret_cast<const unsigned char*>(SaltKeyContext.data()),
                       SaltKeyContext.size(), serviceSecret.data(), serviceSecret.size());
    // Started last, since Run may need saltKey as soon as the thread exists.
    thread = std::thread([this] { Run(); });
}

PasswordHasher::~PasswordHasher()
{
    // The thread must end first, as a running Derive still reads saltKey.
    Stop();
    sodium_memzero(saltKey.data(), saltKey.size());
}

bool PasswordHasher::Post(std::string provider, std::string name, std::string password, Done done)
{
    std::lock_guard lock(mutex);
    // The job being derived has already left the queue, so 32 more can wait behind it.
    if (stopping || jobs.size() >= MaxWaiting) {
        Wipe(password);
        return false;
    }
    jobs.push_back({std::move(provider), std::move(name), std::move(password), std::move(done)});
    wake.notify_one();
    return true;
}

void PasswordHasher::Stop()
{
    {
        std::lock_guard lock(mutex);
        stopping = true;
        for (auto& job : jobs) Wipe(job.Password);
        jobs.clear();
        wake.notify_all();
    }
    // A derivation under way is finished, and its callback run, before the join returns.
    if (thread.joinable()) thread.join();
}

std::string PasswordHasher::Derive(const std::string& provider, const std::string& name,
                                   const std::string& password) const
{
    std::array<unsigned char, crypto_pwhash_SALTBYTES> salt{};
    // The zero byte keeps pairs apart: without it "ab" with "c" and "a" with "bc" would share a
    // salt.
    auto who = provider + '\0' + name;
    crypto_generichash(salt.data(), salt.size(), reinterpret_cast<const unsigned char*>(who.data()), who.size(),
                       saltKey.data(), saltKey.size());
    std::array<unsigned char, DerivedKeyBytes> key{};
    if (crypto_pwhash(key.data(), key.size(), password.data(), password.size(), salt.data(),
                      crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                      crypto_pwhash_ALG_ARGON2ID13) != 0)
        return {};
    auto text = EncodeBase64(key.data(), key.size());
    sodium_memzero(key.data(), key.size());
    return text;
}

void PasswordHasher::Run()
{
    while (true) {
        Job job;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [&] { return stopping || !jobs.empty(); });
            if (stopping) return;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        auto key = Derive(job.Provider, job.Name, job.Password);
        Wipe(job.Password);
        job.Finished(std::move(key));
    }
}

bool SamePasswordKey(const std::string& a, const std::string& b)
{
    // Derive returns an empty key on failure, so two failures must not match. The sizes are
    // compared first because sodium_memcmp reads a.size() bytes of both.
    return !a.empty() && a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace Tamarind::Cloud
