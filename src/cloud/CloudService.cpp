#include "cloud/CloudService.h"

#include "cloud/Session.h"
#include "cloud/TreeListeners.h"
#include "cloud/accounts/AccountService.h"
#include "cloud/accounts/PasswordHasher.h"
#include "cloud/accounts/TokenSigner.h"
#include "cloud/store/SeedFolder.h"
#include "cloud/store/SqliteStore.h"
#include "cloud/store/TreeRows.h"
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
#include <set>
#include <thread>

namespace Tamarind::Cloud {

using nlohmann::json;

namespace {
// Requests one commit may take; a bound on the latency the first of them sees.
constexpr std::size_t MaxGroupSize = 512;
// What one group may have to send before it is committed; the rest of the
// group waits for the next, so answers and events in memory stay bounded.
constexpr std::size_t MaxGroupOutputBytes = 32u << 20;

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
    // Requests with a password: the key derived from it off the service
    // thread, and whether that has happened.
    std::string PasswordKey;
    bool Hashed = false;
    // Not answered in this group: at the hasher, or behind a request of the
    // same session that is.
    enum class Later { No, AtHasher, Behind } Later = Later::No;
};
} // namespace

struct CloudService::State {
    explicit State(ServiceOptions o) : options(std::move(o)) {}

    ServiceOptions options;
    std::unique_ptr<SqliteStore> store;
    std::unique_ptr<TokenSigner> signer;
    std::unique_ptr<RateLimiter> rates;
    std::unique_ptr<AccountService> accounts;
    std::unique_ptr<TreeListeners> listeners;
    // Who is signed in on each session. Keyed by owner, so a new session at
    // the address of one that is gone can never inherit its user.
    std::map<std::weak_ptr<Session>, std::string, std::owner_less<>> users; // service thread
    std::int64_t lastMillis = 0, groupMillis = 0;
    std::vector<std::pair<std::shared_ptr<Session>, std::string>> outbox;

    mutable std::mutex mutex;
    std::condition_variable wake;
    // What waits, a queue a session (the operator's under none), taken in
    // turns: one session's backlog never delays another's requests.
    std::map<const Session*, std::deque<Item>> waiting;
    std::deque<const Session*> turns;
    // A session with a request at the hasher has no turn until it is back
    // (ready), so its requests stay in order and its password guesses are
    // checked one at a time.
    std::set<const Session*> held;
    std::deque<Item> ready;
    void Queue(Item item, bool first = false)
    {
        auto* session = item.Client.get();
        auto& items = waiting[session];
        if (items.empty() && !held.contains(session)) first ? turns.push_front(session) : turns.push_back(session);
        first ? items.push_front(std::move(item)) : items.push_back(std::move(item));
    }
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
    void HandleRequest(Item& item);
    json Dispatch(const std::shared_ptr<Session>& session, Request& request, const std::string& passwordKey);
    bool HashFirst(Item& item, const Request& request);
    void Write(const Caller& caller, const TreePath& path, json value);
    void CheckQuota(const Caller& caller, const TreePath& path, const nlohmann::json& value, const PathRule& rule);
    json RunOperator(std::function<json()> work);
};

void CloudService::State::Run()
{
    while (true) {
        std::vector<Item> group;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [&] { return stopping || (!hung && (!turns.empty() || !ready.empty())); });
            if (stopping) return;
            for (; !ready.empty(); ready.pop_front()) {
                auto* session = ready.front().Client.get();
                held.erase(session);
                waiting[session].push_front(std::move(ready.front()));
                turns.push_front(session);
            }
            while (!turns.empty() && group.size() < MaxGroupSize) {
                auto session = turns.front();
                turns.pop_front();
                auto& items = waiting[session];
                group.push_back(std::move(items.front()));
                items.pop_front();
                if (items.empty()) waiting.erase(session);
                else turns.push_back(session);
            }
        }
        ProcessGroup(group);
    }
}

void CloudService::State::ProcessGroup(std::vector<Item>& group)
{
    // One time for the whole group, never going back: the placeholder's value.
    groupMillis = lastMillis = std::max(lastMillis, Now());
    outbox.clear();
    bool begun = false;
    std::size_t output = 0, taken = 0;
    std::set<const Session*> heldHere;
    try {
        store->BeginGroup();
        begun = true;
        for (; taken < group.size() && output <= MaxGroupOutputBytes; ++taken) {
            auto& item = group[taken];
            auto before = outbox.size();
            if (heldHere.contains(item.Client.get())) {
                item.Later = Item::Later::Behind;
                continue;
            }
            switch (item.Kind) {
            case Item::Kind::Request:
                HandleRequest(item);
                if (item.Later == Item::Later::AtHasher) heldHere.insert(item.Client.get());
                break;
            case Item::Kind::Detach:
                listeners->RemoveSession(item.Client);
                rates->Forget(reinterpret_cast<std::uintptr_t>(item.Client.get()));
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
            for (auto i = before; i < outbox.size(); ++i) output += outbox[i].second.size();
        }
        store->CommitGroup();
    } catch (const std::exception& e) {
        taken = group.size();
        if (begun) try {
                store->AbortGroup();
            } catch (...) {}
        // Nothing of the group is kept, so nothing of it may be told as done.
        outbox.clear();
        for (auto& item : group) {
            if (item.Kind == Item::Kind::Request && item.Later == Item::Later::No) {
                outbox.emplace_back(item.Client, ErrorText(FindRequestId(item.Text), ErrorCode::Internal, e.what()));
            } else if (item.Kind == Item::Kind::Operator && !item.Error) {
                item.Error = std::current_exception();
            }
        }
    }
    for (auto& [session, text] : outbox) session->Deliver(std::move(text));
    outbox.clear();
    if (taken < group.size() || !heldHere.empty()) {
        std::lock_guard lock(mutex);
        for (auto i = group.size(); i-- > taken;) Queue(std::move(group[i]), true);
        group.resize(taken);
        // What came behind a request at the hasher goes back, in order, to
        // wait with the session for it.
        for (auto i = group.size(); i-- > 0;)
            if (group[i].Later == Item::Later::Behind) Queue(std::move(group[i]), true);
    }
    for (auto& item : group) {
        if (item.Later != Item::Later::No) continue;
        if (item.Kind == Item::Kind::Request) item.Client->Answered(item.Text.size());
        if (!item.Done) continue;
        if (item.Error) item.Done->set_exception(item.Error);
        else item.Done->set_value(std::move(item.Result));
    }
}

void CloudService::State::HandleRequest(Item& item)
{
    if (item.Client->Gone()) return;
    Request request;
    try {
        request = ParseRequest(item.Text);
    } catch (const ServiceError& e) {
        // Find the id if the message got that far, so the caller hears of it.
        outbox.emplace_back(item.Client, ErrorText(FindRequestId(item.Text), e.Code(), e.what()));
        return;
    }
    auto mark = outbox.size();
    rates->SetRequester(reinterpret_cast<std::uintptr_t>(item.Client.get()), item.Client->Address());
    store->BeginUnit();
    try {
        if (!item.Hashed && (request.Operation == Op::IdpCreate || request.Operation == Op::IdpToken) &&
            request.Body.contains("password") && HashFirst(item, request)) {
            store->EndUnit(true);
            return;
        }
        auto text = AnswerText(request.Id, Dispatch(item.Client, request, item.PasswordKey));
        if (text.size() > Limits::MaxMessageBytes)
            throw ServiceError(ErrorCode::TooLarge,
                               fmt::format("The answer is too large to send ({} bytes; a message holds at most {}).",
                                           text.size(), Limits::MaxMessageBytes));
        store->EndUnit(true);
        // A listener's answer follows its present state, so a client knows
        // where the replay of what is there ends; other answers go first.
        auto at = request.Operation == Op::Listen ? outbox.end() : outbox.begin() + static_cast<std::ptrdiff_t>(mark);
        outbox.insert(at, {item.Client, std::move(text)});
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
    if (!caller.Operator) {
        auto& rule = options.Rules.GrantingRule(caller, path);
        CheckQuota(caller, path, value, rule);
        // Counted last, so a write refused for any other reason costs nothing.
        if (rule.Counted && !value.is_null()) rates->ChargeUser(Rate::NewRecord, caller.UserId);
    }
    store->Write(path, value);
    listeners->Changed(path, Emitter());
}

void CloudService::State::CheckQuota(const Caller& caller, const TreePath& path, const json& value,
                                     const PathRule& rule)
{
    // The rule's own bound where it has one below the service's.
    auto quota = options.SubtreeQuotaBytes;
    if (rule.MaxBytes && (!quota || rule.MaxBytes < quota)) quota = rule.MaxBytes;
    if (!quota) return;
    auto node = options.Rules.GrantedNode(caller, path);
    auto skip = JoinTreePath(node).size();
    auto added = TreeRows::Bytes(value, JoinTreePath(path), skip);
    // Replacing the whole node needs no look at what is there, unless it is
    // over: a write that shrinks a node already past the quota may go.
    std::optional<std::size_t> now;
    auto total = added;
    if (path.size() > node.size()) {
        now = store->Bytes(node, skip);
        total = *now - store->Bytes(path, skip) + added;
    }
    if (total <= quota) return;
    if (!now) now = store->Bytes(node, skip);
    if (total <= *now) return;
    throw ServiceError(ErrorCode::TooLarge,
                       fmt::format("The write would make \"{}\" hold {} bytes, more than its quota of {}.",
                                   JoinTreePath(node).substr(0, 200), total, quota));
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
    default: {
        auto before = user;
        auto answer = accounts->Handle(request, user, passwordKey);
        // What the session listened to as its former user is not its to hear now.
        if (user != before)
            listeners->Recheck(
                session, [&](const TreePath& path) { return options.Rules.MayRead(Caller{user, false}, path); },
                Emitter());
        return answer;
    }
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
            Queue(std::move(item));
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
    s.rates = std::make_unique<RateLimiter>(s.options.Rates, [this] { return state->groupMillis; });
    s.accounts = std::make_unique<AccountService>(*s.store, *s.signer, *s.rates, [this] { return state->groupMillis; });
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
    for (auto& [session, items] : state->waiting)
        for (auto& item : items)
            if (item.Done)
                item.Done->set_exception(
                    std::make_exception_ptr(ServiceError(ErrorCode::Unavailable, "The cloud service stopped.")));
    state->waiting.clear();
    state->turns.clear();
    state->held.clear();
    state->ready.clear();
}

bool CloudService::Running() const
{
    std::lock_guard lock(state->mutex);
    return state->running;
}

// A request with a password waits for the hasher first, so that the service
// thread never spends the derivation's time and memory; what the request may
// be refused without a derivation (bad fields, too many wrong passwords) it is
// refused first. False: the hasher is full, and the request goes on without a
// key (and is told to come back).
bool CloudService::State::HashFirst(Item& item, const Request& request)
{
    accounts->CheckBeforeHashing(request);
    item.Hashed = true;
    auto field = [&](const char* name) { return request.Body.value(name, std::string()); };
    auto comeBack = [this, client = item.Client, text = item.Text](std::string key) {
        std::lock_guard lock(mutex);
        if (!running || stopping) return;
        Item hashed{Item::Kind::Request, client, text, {}, {}, {}, {}, std::move(key)};
        hashed.Hashed = true;
        ready.push_back(std::move(hashed));
        wake.notify_one();
    };
    {
        // Held before the hasher can answer, so the session's turn is gone
        // by the time the request is ready.
        std::lock_guard lock(mutex);
        held.insert(item.Client.get());
        std::erase(turns, item.Client.get());
    }
    if (!hasher->Post(field("provider"), field("name"), field("password"), comeBack)) {
        std::lock_guard lock(mutex);
        held.erase(item.Client.get());
        if (waiting.contains(item.Client.get())) turns.push_back(item.Client.get());
        return false;
    }
    item.Later = Item::Later::AtHasher;
    return true;
}

bool CloudService::Submit(const std::shared_ptr<Session>& session, std::string text)
{
    std::lock_guard lock(state->mutex);
    if (!state->running || state->stopping) return false;
    state->Queue(Item{Item::Kind::Request, session, std::move(text), {}, {}, {}, {}, {}});
    state->wake.notify_one();
    return true;
}

void CloudService::Detach(const std::shared_ptr<Session>& session)
{
    std::lock_guard lock(state->mutex);
    if (!state->running) return;
    state->Queue(Item{Item::Kind::Detach, session, {}, {}, {}, {}, {}, {}});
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
