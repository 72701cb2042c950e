/*
 * Turns message text into a checked Request and builds the JSON text of answers. ParseRequest goes
 * through ParseJsonText, which tests size and nesting before parsing, then looks up the operation
 * and validates the fields it needs; a value to be written also passes CheckValue. Refusals leave
 * as exceptions, and the code relies on BadInput not returning. FindRequestId is a separate,
 * tolerant scan that can recover the id of a message which ParseRequest refuses.
 */
#include "cloud/wire/Message.h"

#include "cloud/wire/Limits.h"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace Tamarind::Cloud {

namespace {
using nlohmann::json;

// The array size has to match the list: with too few entries the rest would be filled with empty
// names, which ParseRequest would compare as well.
constexpr std::array<std::pair<std::string_view, Op>, 13> OpNames = {{
    {"get", Op::Get},
    {"set", Op::Set},
    {"remove", Op::Remove},
    {"listen", Op::Listen},
    {"unlisten", Op::Unlisten},
    {"signin", Op::SignIn},
    {"resume", Op::Resume},
    {"signout", Op::SignOut},
    {"deleteUser", Op::DeleteUser},
    {"download", Op::Download},
    {"idp.list", Op::IdpList},
    {"idp.create", Op::IdpCreate},
    {"idp.token", Op::IdpToken},
}};

// The deepest nesting of the text, without parsing it: the parser is then
// never handed a value that is too deep to take apart safely.
int Nesting(std::string_view text, int limit)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the escaped character, so that \" does not end the string. Brackets inside
            // strings do not count.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > limit) return depth;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    // Callers may only compare the result with the limit: balanced text within it ends at 0,
    // however deep it went.
    return depth < 0 ? 0 : depth;
}

// Walks a value once and counts its leaves over the whole walk, so a fresh object is needed for
// each value.
struct ValueCheck {
    std::size_t leaves = 0;

    void Walk(const json& value, int depth)
    {
        if (depth > Limits::MaxDepth) BadInput("The value is nested too deeply.");
        if (value.is_object()) {
            // Comes before the key check, so ".sv" need not pass as a tree key; the placeholder
            // counts as one leaf, like the number that replaces it.
            if (IsTimestampPlaceholder(value)) return Leaf();
            for (auto it = value.begin(); it != value.end(); ++it) {
                if (!IsValidTreeKey(it.key()))
                    BadInput(fmt::format("The value holds an invalid key \"{}\".", it.key().substr(0, 100)));
                Walk(*it, depth + 1);
            }
        } else if (value.is_array()) {
            for (auto& item : value) Walk(item, depth + 1);
        } else if (value.is_string()) {
            if (value.get_ref<const std::string&>().size() > Limits::MaxStringBytes)
                throw ServiceError(ErrorCode::TooLarge, "A text in the value is too long.");
            Leaf();
        } else if (!value.is_null()) {
            if (value.is_number_float() && !std::isfinite(value.get<double>()))
                BadInput("The value holds a non-finite number.");
            Leaf();
        }
    }
    void Leaf()
    {
        if (++leaves > Limits::MaxLeavesPerWrite)
            throw ServiceError(ErrorCode::TooLarge, "The value has too many nodes.");
    }
};

const json& Field(const Request& request, const char* name)
{
    // A missing field and an explicit null look the same to callers. The reference otherwise
    // points into request.Body and lasts only as long as that field does.
    static const json null;
    auto it = request.Body.find(name);
    return it == request.Body.end() ? null : *it;
}
} // namespace

json ParseJsonText(std::string_view text, std::size_t maxBytes, int maxDepth)
{
    if (text.size() > maxBytes)
        throw ServiceError(ErrorCode::TooLarge,
                           fmt::format("The message is too large ({} bytes; at most {}).", text.size(), maxBytes));
    // Has to precede the parse, so that text past the limit never becomes a tree.
    if (Nesting(text, maxDepth) > maxDepth) BadInput("The JSON is nested too deeply.");
    // With exceptions off, bad JSON comes back as a discarded value, which the next line turns
    // into a refusal.
    json value = json::parse(text.begin(), text.end(), nullptr, false);
    if (value.is_discarded()) BadInput("The text is not valid JSON.");
    return value;
}

bool IsTimestampPlaceholder(const json& value)
{
    if (!value.is_object() || value.size() != 1) return false;
    auto it = value.find(".sv");
    return it != value.end() && *it == "timestamp";
}

void CheckValue(const json& value, const TreePath& at)
{
    ValueCheck check;
    // Starts at the path's length, so path and value share one depth limit. At a path of 30 keys,
    // {"a": {"b": 1}} puts its leaf at depth 32, which is just allowed; one level more is refused.
    check.Walk(value, static_cast<int>(at.size()));
}

// The caller supplies the time, so all placeholders in one value resolve to the same instant. A
// value that is itself a placeholder is replaced whole.
void ResolveTimestamps(json& value, std::int64_t nowMillis)
{
    if (IsTimestampPlaceholder(value)) {
        value = nowMillis;
        return;
    }
    if (value.is_structured())
        for (auto& child : value) ResolveTimestamps(child, nowMillis);
}

Request ParseRequest(std::string_view text)
{
    // A value at the root may have containers at depths 0 to 32, which is 33 brackets, and the
    // message object around it adds one: 34, or MaxDepth + 2.
    json body = ParseJsonText(text, Limits::MaxMessageBytes, Limits::MaxDepth + 2);
    if (!body.is_object()) BadInput("A message is a JSON object.");
    Request request;
    if (auto id = body.find("id"); id != body.end()) {
        if (!id->is_number_unsigned()) BadInput("The request id is a positive integer.");
        request.Id = id->get<std::uint64_t>();
    }
    auto op = body.find("op");
    if (op == body.end() || !op->is_string()) BadInput("The request names no operation (\"op\").");
    bool known = false;
    for (auto& [name, value] : OpNames)
        if (*op == name) {
            request.Operation = value;
            known = true;
        }
    if (!known) BadInput(fmt::format("Unknown operation \"{}\".", op->get_ref<const std::string&>().substr(0, 40)));

    // The iterators id and op point into body, so the move waits until their last use. The field
    // helpers below read request.Body and need it done by now.
    request.Body = std::move(body);
    switch (request.Operation) {
    case Op::Get:
    case Op::Set:
    case Op::Remove:
    case Op::Listen: request.Path = ParseTreePath(StringField(request, "path")); break;
    case Op::Download: request.FilePath = ParseFilePath(StringField(request, "path")); break;
    default: break;
    }
    if (request.Operation == Op::Set) {
        // A "raw" text takes precedence, and a "value" beside it is not looked at. Its length is
        // tested as sent, and it is parsed under the limits for a value, not those for a message.
        auto& raw = Field(request, "raw");
        if (raw.is_string()) {
            auto& rawText = raw.get_ref<const std::string&>();
            if (rawText.size() > Limits::MaxValueBytes)
                throw ServiceError(ErrorCode::TooLarge, "The value is too large.");
            request.Value = ParseJsonText(rawText, Limits::MaxValueBytes, Limits::MaxDepth);
        } else if (!raw.is_null()) {
            BadInput("\"raw\" is JSON text.");
        } else {
            auto it = request.Body.find("value");
            if (it == request.Body.end()) BadInput("A write needs a \"value\" (null removes).");
            request.Value = std::move(*it);
            // The value has been moved out, so the emptied field is dropped from the body.
            request.Body.erase("value");
        }
        CheckValue(request.Value, request.Path);
        // Measures the compact form, so white space sent between tokens does not count. This
        // follows CheckValue, which has already bounded depth and leaves.
        if (request.Value.dump().size() > Limits::MaxValueBytes)
            throw ServiceError(ErrorCode::TooLarge, "The value is too large.");
    }
    if (request.Operation == Op::SignIn) {
        auto& anonymous = Field(request, "anonymous");
        if (!anonymous.is_null() && !anonymous.is_boolean()) BadInput("\"anonymous\" is true or false.");
    }
    if (request.Operation == Op::Listen) {
        auto kind = StringField(request, "kind");
        if (kind != "value" && kind != "child") BadInput("A listener's kind is \"value\" or \"child\".");
        if (request.Id == 0) BadInput("A listener needs an id.");
    }
    if (request.Operation == Op::Download) {
        auto& max = Field(request, "max");
        if (!max.is_number_unsigned()) BadInput("A download needs its size limit (\"max\").");
    }
    return request;
}

namespace {
// Reads only as far as the top level's "id": a message refused for its depth,
// a bad number later on or a cut-off end still names its request.
struct IdFinder final : nlohmann::json_sax<json> {
    int depth = 0;
    // True only between the top-level key "id" and whatever follows it, so an id that is not an
    // unsigned number is passed over.
    bool atId = false;
    std::uint64_t id = UnknownRequestId;

    bool Scalar()
    {
        atId = false;
        return true;
    }
    bool null() override { return Scalar(); }
    bool boolean(bool) override { return Scalar(); }
    bool number_integer(number_integer_t) override { return Scalar(); }
    bool number_unsigned(number_unsigned_t value) override
    {
        if (!atId) return true;
        id = value;
        return false; // found: stop reading
    }
    bool number_float(number_float_t, const string_t&) override { return Scalar(); }
    bool string(string_t&) override { return Scalar(); }
    bool binary(binary_t&) override { return Scalar(); }
    bool start_object(std::size_t) override { return Open(); }
    bool start_array(std::size_t) override { return Open(); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override
    {
        // The depth test skips ids inside other fields: in {"value": {"id": 5}, "id": 7} the 5 is
        // at depth 2 and the result is 7.
        atId = depth == 1 && name == "id";
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

    bool Open()
    {
        atId = false;
        ++depth;
        return true;
    }
    bool Close()
    {
        --depth;
        // Returning false at the end of the top-level object stops the reading there.
        return depth > 0;
    }
};
} // namespace

std::uint64_t FindRequestId(std::string_view text)
{
    auto start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos || text[start] != '{') return UnknownRequestId;
    IdFinder finder;
    // The result of the parse is ignored on purpose: stopping at the id and failing on bad text
    // both return false, and finder.id keeps UnknownRequestId unless an id was found.
    json::sax_parse(text.begin(), text.end(), &finder, nlohmann::detail::input_format_t::json, false);
    return finder.id;
}

std::string StringField(const Request& request, const char* name)
{
    auto& value = Field(request, name);
    if (!value.is_string()) BadInput(fmt::format("The request needs the text \"{}\".", name));
    return value.get<std::string>();
}

std::string OptionalStringField(const Request& request, const char* name)
{
    auto& value = Field(request, name);
    // Absent and null both give an empty string; another type is still refused.
    if (value.is_null()) return {};
    if (!value.is_string()) BadInput(fmt::format("\"{}\" is a text.", name));
    return value.get<std::string>();
}

std::string AnswerText(std::uint64_t id, json fields)
{
    if (!fields.is_object()) fields = json::object();
    // Set last, so id and ok overwrite fields of the same name. Anything that is not an object,
    // null included, has become an empty one.
    fields["id"] = id;
    fields["ok"] = true;
    return fields.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string ErrorText(std::uint64_t id, ErrorCode code, std::string_view message)
{
    json answer = {{"id", id}, {"ok", false}, {"code", CodeName(code)}, {"error", message}};
    // Error messages may quote client text cut at a byte count, which can split a UTF-8 character;
    // replacing the broken bytes keeps dump from throwing while an error is being reported.
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace Tamarind::Cloud
