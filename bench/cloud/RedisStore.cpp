/*
 * Starts a redis-server child with a configuration written for the run and hands out writer and
 * listener connections over blocking hiredis contexts. Every connection owns its own context.
 * Connect and NextReply turn errors into exceptions, which a writer passes on and a listener turns
 * into the end of its stream.
 */
#include "RedisStore.h"

#include <fmt/format.h>
#include <hiredis/hiredis.h>

#include <fstream>
#include <stdexcept>
#include <thread>

namespace Tamarind::Bench {

namespace {

constexpr const char* WrittenKey = "bench:value";
constexpr const char* Channel = "bench:value:changes";

struct ContextDeleter {
    void operator()(redisContext* context) const { redisFree(context); }
};
using Context = std::unique_ptr<redisContext, ContextDeleter>;
struct ReplyDeleter {
    void operator()(redisReply* reply) const { freeReplyObject(reply); }
};
using Reply = std::unique_ptr<redisReply, ReplyDeleter>;

Context Connect(unsigned short port)
{
    // hiredis returns null only when it cannot allocate; a refused connection comes back as a
    // context with err set, which the smart pointer frees on the throw.
    Context context(redisConnect("127.0.0.1", port));
    if (!context) throw std::runtime_error("redis: out of memory");
    if (context->err) throw std::runtime_error(fmt::format("redis: {}", context->errstr));
    return context;
}

// Sends whatever redisAppendCommand has buffered, then blocks for one reply. A lost connection and
// an error reply both throw.
Reply NextReply(redisContext* context)
{
    void* reply = nullptr;
    if (redisGetReply(context, &reply) != REDIS_OK || !reply) {
        throw std::runtime_error(fmt::format("redis: {}", context->errstr));
    }
    // Owned before its type is checked, so an error reply is freed when the exception leaves.
    Reply owned(static_cast<redisReply*>(reply));
    if (owned->type == REDIS_REPLY_ERROR) throw std::runtime_error(fmt::format("redis: {}", owned->str));
    return owned;
}

class RedisWriter final : public WriterConnection {
public:
    explicit RedisWriter(unsigned short port) : context(Connect(port)) {}
    void Write(std::string_view payload) override
    {
        // One round trip: both commands go out together.
        redisAppendCommand(context.get(), "SET %s %b", WrittenKey, payload.data(), payload.size());
        // Appending only fills the output buffer. %b takes a pointer and a length, so the payload
        // needs no terminating zero.
        redisAppendCommand(context.get(), "PUBLISH %s %b", Channel, payload.data(), payload.size());
        // One reply for each command, in order: a reply left unread would be taken for the answer
        // to the next Write.
        NextReply(context.get());
        NextReply(context.get());
    }
    int Socket() const override { return context->fd; }

private:
    Context context;
};

class RedisListener final : public ListenerConnection {
public:
    explicit RedisListener(unsigned short port) : context(Connect(port))
    {
        // Waiting for the confirmation in the constructor means that a listener is subscribed once
        // it exists.
        redisAppendCommand(context.get(), "SUBSCRIBE %s", Channel);
        NextReply(context.get()); // the subscription's confirmation
    }
    bool Next(std::string& payload) override
    {
        try {
            for (;;) {
                auto reply = NextReply(context.get());
                // A published message is an array of three: the kind, the channel and the payload.
                // A confirmation has an integer in third place and is skipped.
                if (reply->type != REDIS_REPLY_ARRAY) continue;
                if (reply->elements != 3 || reply->element[2]->type != REDIS_REPLY_STRING) continue;
                payload.assign(reply->element[2]->str, reply->element[2]->len);
                return true;
            }
        } catch (const std::runtime_error&) {
            // RunLoad ends a slow listener by shutting down its socket; the failed read then
            // arrives here and ends the loop as a closed connection.
            return false;
        }
    }
    int Socket() const override { return context->fd; }

private:
    Context context;
};

} // namespace

RedisStore::RedisStore(const std::filesystem::path& program, const std::filesystem::path& dir)
{
    std::filesystem::create_directories(dir);
    port = FreeLoopbackPort();
    auto config = dir / "redis.conf";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the server starts reading it.
    std::ofstream(config) << fmt::format("bind 127.0.0.1\n"
                                         "port {}\n"
                                         "dir {}\n"
                                         "daemonize no\n"
                                         "save \"\"\n"
                                         "appendonly yes\n"
                                         "appendfsync always\n"
                                         "maxclients 4000\n"
                                         "logfile \"\"\n",
                                         port, dir.string());
    server = std::make_unique<ChildProcess>(program, std::vector<std::string>{config.string()}, dir / "server.log");
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Tries again every 20 ms for up to 10 seconds, and gives up early when the child has exited.
    while (std::chrono::steady_clock::now() < deadline && server->Running()) {
        Context context(redisConnect("127.0.0.1", port));
        if (context && !context->err) {
            // An accepted connection is not enough: the server counts as up once PING gets a
            // status reply, and an error reply leads to another try.
            Reply reply(static_cast<redisReply*>(redisCommand(context.get(), "PING")));
            if (reply && reply->type == REDIS_REPLY_STATUS) return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    throw std::runtime_error("redis-server did not start; see " + (dir / "server.log").string());
}

RedisStore::~RedisStore() = default;

Store RedisStore::Connections()
{
    // A local copy lets the lambdas capture the number rather than this, so the returned Store
    // holds no pointer to the object.
    auto port = this->port;
    return Store{
        .Name = "redis-server",
        .OpenWriter = [port] { return std::make_unique<RedisWriter>(port); },
        .OpenListener = [port] { return std::make_unique<RedisListener>(port); },
    };
}

} // namespace Tamarind::Bench
