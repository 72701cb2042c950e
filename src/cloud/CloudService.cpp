#include "cloud/CloudService.h"

#include "cloud/Session.h"
#include "cloud/TreeListeners.h"
#include "cloud/accounts/AccountService.h"
#include "cloud/accounts/PasswordHasher.h"
#include "cloud/accounts/TokenSigner.h"
#include "cloud/store/SeedFolder.h"
#include "cloud/store/SqliteStore.h"
#include "cloud/wire/Base64.h"
#include "cloud/wire/Limits.h"
#include "cloud/wire/Message.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sodium.h>

#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <thread>

namespace Tamarind::Cloud {

using nlohmann::json;

namespace {
// Requests one commit may take; a bound on the latency the first of them sees.
constexpr std::size_t MaxGroupSize = 512;
// A session this far behind holds back the next group, for at most BacklogWait.
constexpr std::size_t BacklogLimit = 8 * 1024;
constexpr auto BacklogWait = std::chrono::milliseconds(200);
constexpr auto BacklogPoll = std::chrono::microseconds(100);

std::int64_t SystemMillis()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

struct Item {
    enum class Kind { Request, Detach, Operator } Kind = Kind::Request;
    std::shared_ptr<Session> Client;
    std::string Text;
    std::function<json()> Work;                      // operator items
    std::shared_ptr<std::promise<json>> Done;        // operator items: after commit
    json Result;
    std::exception_ptr Error;
    std::string PasswordKey; // requests with a password: the key derived from it
};
} // namespace

struct CloudService::State {
    explicit State(ServiceOptions o) : options(std::move(o)) {}

    ServiceOptions options;
    std::unique_ptr<SqliteStore> store;
    std::unique_ptr<TokenSigner> signer;
    std::unique_ptr<AccountService> accounts;
    std::unique_ptr<TreeListeners> listeners;
    // Who is signed in on each session. Keyed by owner, so a new session at
    // the address of one that is gone can never inherit its user.
    std::map<std::weak_ptr<Session>, std::string, std::owner_less<>> users; // service thread
    std::int64_t lastMillis = 0, groupMillis = 0;
    std::vector<std::pair<std::shared_ptr<Session>, std::string>> outbox;

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::deque<Item> queue;
    bool running = false, stopping = false, hung = false;
    std::thread thread;
    // Last, so that it stops before the queue it feeds goes.
    std::unique_ptr<PasswordHasher> hasher;

    std::int64_t Now() const { return options.NowMillis ? options.NowMillis() : SystemMillis(); }
    TreeListeners::Emit Emitter()
    {
        return [this](const std::shared_ptr<Session>& s, std::string text) { outbox.emplace_back(s, std::move(text)); };
    }

    void Run();
    void ProcessGroup(std::vector<Item>& group);
    void WaitForLaggingSessions(std::vector<std::shared_ptr<Session>>& heard);
    void HandleRequest(Item& item);
    json Dispatch(const std::shared_ptr<Session>& session, Request& request, const std::string& passwordKey);
    bool HashFirst(const std::shared_ptr<Session>& session, const std::string& text);
    void Queue(Item item);
    void Write(const Caller& caller, const TreePath& path, json value);
    json RunOperator(std::function<json()> work);
};

void CloudService::State::Run()
{
    while (true) {
        std::vector<Item> group;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [&] { return stopping || (!hung && !queue.empty()); });
            if (stopping) return;
            while (!queue.empty() && group.size() < MaxGroupSize) {
                group.push_back(std::move(queue.front()));
                queue.pop_front();
            }
        }
        ProcessGroup(group);
    }
}

void CloudService::State::WaitForLaggingSessions(std::vector<std::shared_ptr<Session>>& heard)
{
    std::sort(heard.begin(), heard.end());
    heard.erase(std::unique(heard.begin(), heard.end()), heard.end());
    auto lagging = [&] {
        for (auto& s : heard)
            if (s->Backlog() > BacklogLimit) return true;
        return false;
    };
    auto until = std::chrono::steady_clock::now() + BacklogWait;
    while (lagging() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(BacklogPoll);
}

void CloudService::State::ProcessGroup(std::vector<Item>& group)
{
    // One time for the whole group, never going back: the placeholder's value.
    groupMillis = lastMillis = std::max(lastMillis, Now());
    outbox.clear();
    bool begun = false;
    try {
        store->BeginGroup();
        begun = true;
        for (auto& item : group) {
            switch (item.Kind) {
            case Item::Kind::Request: HandleRequest(item); break;
            case Item::Kind::Detach:
                listeners->RemoveSession(item.Client);
                users.erase(item.Client);
                std::erase_if(users, [](auto& entry) { return entry.first.expired(); });
                break;
            case Item::Kind::Operator:
                store->BeginUnit();
                try {
                    item.Result = item.Work();
                    store->EndUnit(true);
                } catch (...) {
                    item.Error = std::current_exception();
                    store->EndUnit(false);
                }
                break;
            }
        }
        store->CommitGroup();
    } catch (const std::exception& e) {
        if (begun) try {
                store->AbortGroup();
            } catch (...) {}
        // Nothing of the group is kept, so nothing of it may be told as done.
        outbox.clear();
        for (auto& item : group) {
            if (item.Kind == Item::Kind::Request) {
                outbox.emplace_back(item.Client, ErrorText(FindRequestId(item.Text), ErrorCode::Internal, e.what()));
            } else if (item.Kind == Item::Kind::Operator && !item.Error) {
                item.Error = std::current_exception();
            }
        }
    }
    std::vector<std::shared_ptr<Session>> heard;
    for (auto& [session, text] : outbox) {
        if (heard.empty() || heard.back() != session) heard.push_back(session);
        session->Deliver(std::move(text));
    }
    outbox.clear();
    WaitForLaggingSessions(heard);
    for (auto& item : group) {
        if (!item.Done) continue;
        if (item.Error) item.Done->set_exception(item.Error);
        else item.Done->set_value(std::move(item.Result));
    }
}

void CloudService::State::HandleRequest(Item& item)
{
    Request request;
    try {
        request = ParseRequest(item.Text);
    } catch (const ServiceError& e) {
        // Find the id if the message got that far, so the caller hears of it.
        outbox.emplace_back(item.Client, ErrorText(FindRequestId(item.Text), e.Code(), e.what()));
        return;
    }
    auto mark = outbox.size();
    store->BeginUnit();
    try {
        auto answer = Dispatch(item.Client, request, item.PasswordKey);
        store->EndUnit(true);
        // A listener's answer follows its present state, so a client knows
        // where the replay of what is there ends; other answers go first.
        auto at = request.Operation == Op::Listen ? outbox.end() : outbox.begin() + static_cast<std::ptrdiff_t>(mark);
        outbox.insert(at, {item.Client, AnswerText(request.Id, std::move(answer))});
    } catch (const ServiceError& e) {
        store->EndUnit(false);
        outbox.resize(mark);
        outbox.emplace_back(item.Client, ErrorText(request.Id, e.Code(), e.what()));
    } catch (const std::exception& e) {
        store->EndUnit(false);
        outbox.resize(mark);
        outbox.emplace_back(item.Client, ErrorText(request.Id, ErrorCode::Internal, e.what()));
    }
}

void CloudService::State::Write(const Caller& caller, const TreePath& path, json value)
{
    ResolveTimestamps(value, groupMillis);
    options.Rules.CheckWrite(caller, path, value, [&](const TreePath& at) { return store->Read(at); });
    store->Write(path, value);
    listeners->Changed(path, Emitter());
}

json CloudService::State::Dispatch(const std::shared_ptr<Session>& session, Request& request,
                                   const std::string& passwordKey)
{
    auto& user = users[session];
    Caller caller{user, false};
    switch (request.Operation) {
    case Op::Get: options.Rules.CheckRead(caller, request.Path); return {{"value", store->Read(request.Path)}};
    case Op::Set: Write(caller, request.Path, std::move(request.Value)); return json::object();
    case Op::Remove: Write(caller, request.Path, json()); return json::object();
    case Op::Listen: {
        options.Rules.CheckRead(caller, request.Path);
        auto kind = request.Body["kind"] == "value" ? ListenKind::Value : ListenKind::ChildAdded;
        listeners->Add(session, request.Id, kind, request.Path, Emitter());
        return json::object();
    }
    case Op::Unlisten: {
        auto id = request.Body.value("listen", json());
        if (!id.is_number_unsigned()) BadInput("\"listen\" names the listener to end.");
        listeners->Remove(session, id.get<std::uint64_t>());
        return json::object();
    }
    case Op::Download: {
        auto& path = request.FilePath;
        auto max = request.Body["max"].get<std::uint64_t>();
        auto size = store->FileSize(path);
        if (!size) throw ServiceError(ErrorCode::NotFound, fmt::format("There is no file \"{}\".", path));
        if (*size > max)
            throw ServiceError(
                ErrorCode::TooLarge,
                fmt::format("The file \"{}\" has {} bytes, more than the limit of {}.", path, *size, max));
        return {{"data", EncodeBase64(store->ReadFile(path))}, {"size", *size}};
    }
    default: return accounts->Handle(request, user, passwordKey);
    }
}

json CloudService::State::RunOperator(std::function<json()> work)
{
    Item item;
    item.Kind = Item::Kind::Operator;
    item.Work = std::move(work);
    item.Done = std::make_shared<std::promise<json>>();
    auto result = item.Done->get_future();
    {
        std::unique_lock lock(mutex);
        if (running) {
            queue.push_back(std::move(item));
            wake.notify_one();
            lock.unlock();
            return result.get();
        }
    }
    std::vector<Item> group;
    group.push_back(std::move(item));
    ProcessGroup(group);
    return result.get();
}

CloudService::CloudService(ServiceOptions options) : state(std::make_unique<State>(std::move(options)))
{
    auto& s = *state;
    s.store = std::make_unique<SqliteStore>(s.options.StoreDir);
    auto keyFile = s.options.KeyFile.empty() ? s.options.StoreDir / KeyFileName : s.options.KeyFile;
    auto secret = LoadOrCreateSecret(keyFile);
    s.signer = std::make_unique<TokenSigner>(secret);
    s.hasher = std::make_unique<PasswordHasher>(secret);
    sodium_memzero(secret.data(), secret.size());
    s.accounts = std::make_unique<AccountService>(*s.store, *s.signer, [this] { return state->groupMillis; });
    s.listeners = std::make_unique<TreeListeners>(*s.store);
    if (!s.options.SeedDir.empty() && !s.store->Meta("seeded")) {
        LoadSeed(s.options.SeedDir);
        state->RunOperator([this] {
            state->store->SetMeta("seeded", "1");
            return json();
        });
    }
}

CloudService::~CloudService() { Stop(); }

void CloudService::Start()
{
    std::lock_guard lock(state->mutex);
    if (state->running) return;
    state->running = true;
    state->stopping = false;
    state->thread = std::thread([this] { state->Run(); });
}

void CloudService::Stop()
{
    {
        std::lock_guard lock(state->mutex);
        if (!state->running) return;
        state->stopping = true;
        state->wake.notify_all();
    }
    state->thread.join();
    std::lock_guard lock(state->mutex);
    state->running = false;
    for (auto& item : state->queue)
        if (item.Done)
            item.Done->set_exception(
                std::make_exception_ptr(ServiceError(ErrorCode::Unavailable, "The cloud service stopped.")));
    state->queue.clear();
}

bool CloudService::Running() const
{
    std::lock_guard lock(state->mutex);
    return state->running;
}

// A request with a password waits for the hasher first, so that the service
// thread never spends the derivation's time and memory.
bool CloudService::State::HashFirst(const std::shared_ptr<Session>& session, const std::string& text)
{
    Request request;
    try {
        request = ParseRequest(text);
    } catch (const ServiceError&) {
        return false; // answered as any bad request
    }
    if (request.Operation != Op::IdpCreate && request.Operation != Op::IdpToken) return false;
    auto field = [&](const char* name) {
        auto it = request.Body.find(name);
        return it != request.Body.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    auto password = field("password");
    if (password.empty()) return false;
    {
        std::lock_guard lock(mutex);
        if (!running || stopping) return false;
    }
    auto posted =
        hasher->Post(field("provider"), field("name"), std::move(password), [this, session, text](std::string key) {
            Queue(Item{Item::Kind::Request, session, text, {}, {}, {}, {}, std::move(key)});
        });
    // Too many wait: the request goes on without a key and is told to come back.
    if (!posted) Queue(Item{Item::Kind::Request, session, text, {}, {}, {}, {}, {}});
    return true;
}

void CloudService::State::Queue(Item item)
{
    std::lock_guard lock(mutex);
    if (!running || stopping) return;
    queue.push_back(std::move(item));
    wake.notify_one();
}

bool CloudService::Submit(const std::shared_ptr<Session>& session, std::string text)
{
    if (text.find("\"password\"") != std::string::npos && state->HashFirst(session, text)) return true;
    std::lock_guard lock(state->mutex);
    if (!state->running || state->stopping) return false;
    state->queue.push_back(Item{Item::Kind::Request, session, std::move(text), {}, {}, {}, {}, {}});
    state->wake.notify_one();
    return true;
}

void CloudService::Detach(const std::shared_ptr<Session>& session)
{
    std::lock_guard lock(state->mutex);
    if (!state->running) return;
    state->queue.push_back(Item{Item::Kind::Detach, session, {}, {}, {}, {}, {}, {}});
    state->wake.notify_one();
}

json CloudService::OperatorGet(const std::string& path)
{
    auto keys = ParseTreePath(path);
    return state->RunOperator([this, keys] { return state->store->Read(keys); });
}

void CloudService::OperatorSet(const std::string& path, const json& value)
{
    auto keys = ParseTreePath(path);
    CheckValue(value, keys);
    state->RunOperator([this, keys, value] {
        state->Write(Caller{{}, true}, keys, value);
        return json();
    });
}

void CloudService::OperatorPutFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    auto key = ParseFilePath(path);
    if (bytes.size() > Limits::MaxFileBytes) throw ServiceError(ErrorCode::TooLarge, "The file is too large.");
    state->RunOperator([this, key, bytes] {
        state->store->PutFile(key, bytes);
        return json();
    });
}

std::size_t CloudService::LoadSeed(const std::filesystem::path& folder)
{
    auto seed = ReadSeedFolder(folder);
    for (auto& [path, value] : seed.Nodes) CheckValue(value, ParseTreePath(path));
    // One unit: a seed is loaded whole or not at all.
    state->RunOperator([this, &seed] {
        for (auto& [path, value] : seed.Nodes) state->Write(Caller{{}, true}, ParseTreePath(path), value);
        for (auto& [path, bytes] : seed.Files) state->store->PutFile(path, bytes);
        return json();
    });
    return seed.Nodes.size() + seed.Files.size();
}

void CloudService::SetHung(bool hung)
{
    std::lock_guard lock(state->mutex);
    state->hung = hung;
    state->wake.notify_all();
}

} // namespace Tamarind::Cloud
