#include "core/json/json_data.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <nlohmann/json.hpp>

#include "core/log.h"
#include "engine/math/scalar.h"

namespace ks {

using Json = nlohmann::ordered_json;

namespace {

/// The members of an object being read. Unlike the library's map, whose keys are const, they move without a copy.
using Members = std::vector<std::pair<std::string, Json>>;

constexpr std::size_t MAX_QUOTED = 40;  // of a text that failed, in a message: a number may be a megabyte long
constexpr std::size_t FEW_MEMBERS = 8;  // compared pair by pair, which is cheaper than a table for them
constexpr std::size_t NO_MEMBER = SIZE_MAX;

/// For each member, the place of the first member with its key: a key given twice keeps its first place and takes
/// the last value given for it. In time that grows with the number of members, where the library's own builder looks
/// for each new key among all those before it.
class FirstPlaces {
public:
    /// Empty when every key is given once.
    const std::vector<std::size_t>& Of(const Members& members) {
        m_first.clear();
        if (members.size() < 2 || (members.size() <= FEW_MEMBERS && !HasDuplicates(members))) return m_first;
        m_first.resize(members.size());
        if (members.size() <= FEW_MEMBERS) {
            Pairwise(members);
        } else if (!ByTable(members)) {
            BySorting(members);
        }
        return m_first;
    }

private:
    static bool HasDuplicates(const Members& members) {
        for (std::size_t i = 1; i < members.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) {
                if (members[j].first == members[i].first) return true;
            }
        }
        return false;
    }

    void Pairwise(const Members& members) {
        for (std::size_t i = 0; i < members.size(); ++i) {
            m_first[i] = i;
            for (std::size_t j = 0; j < i && m_first[i] == i; ++j) {
                if (members[j].first == members[i].first) m_first[i] = j;
            }
        }
    }

    /// False when the keys crowd into a few places of the table, as keys chosen to collide would.
    bool ByTable(const Members& members) {
        const std::size_t mask = std::bit_ceil(members.size() * 2) - 1;
        const std::size_t probesAllowed = 2 * members.size();  // keys that spread take about half a probe each
        m_table.assign(mask + 1, NO_MEMBER);
        std::size_t probes = 0;
        for (std::size_t i = 0; i < members.size(); ++i) {
            const std::string& key = members[i].first;
            const std::size_t hash = std::hash<std::string_view>{}(key);
            std::size_t slot = hash & mask;
            while (m_table[slot] != NO_MEMBER && members[m_table[slot]].first != key) {
                if (++probes > probesAllowed) return false;
                slot = (slot + 1) & mask;
            }
            if (m_table[slot] == NO_MEMBER) m_table[slot] = i;
            m_first[i] = m_table[slot];
        }
        return true;
    }

    /// Slower than the table for keys that spread, but never worse than the number of members times its logarithm.
    /// Keys are ordered by their whole hash first, so that those that share only a place of the table cost little.
    void BySorting(const Members& members) {
        std::vector<std::pair<std::size_t, std::size_t>> byHash;  // hash and place
        byHash.reserve(members.size());
        for (std::size_t i = 0; i < members.size(); ++i) {
            byHash.emplace_back(std::hash<std::string_view>{}(members[i].first), i);
        }
        std::ranges::sort(byHash, [&](const auto& a, const auto& b) {
            if (a.first != b.first) return a.first < b.first;
            const int order = members[a.second].first.compare(members[b.second].first);
            return order < 0 || (order == 0 && a.second < b.second);
        });
        for (std::size_t i = 0; i < byHash.size(); ++i) {
            const std::size_t place = byHash[i].second;
            const bool again = i > 0 && byHash[i].first == byHash[i - 1].first &&
                               members[place].first == members[byHash[i - 1].second].first;
            m_first[place] = again ? m_first[byHash[i - 1].second] : place;
        }
    }

    std::vector<std::size_t> m_first;
    std::vector<std::size_t> m_table;
};

/// The parser's message with the piece of text that it quotes, the token that failed, cut to its first letters.
std::string ShortMessage(std::string message, const std::string& token) {
    const std::size_t at = token.size() > MAX_QUOTED ? message.find(token) : std::string::npos;
    if (at == std::string::npos) return message;
    std::size_t kept = MAX_QUOTED;
    while (kept > 0 && (static_cast<unsigned char>(token[kept]) & 0xC0) == 0x80) --kept;  // not within a letter
    return message.replace(at, token.size(), fmt::format("{}... ({} bytes)", token.substr(0, kept), token.size()));
}

/// Builds the tree of a text in one pass, and refuses one that would cost the stack or more than a frame or two.
class TreeBuilder final : public nlohmann::json_sax<Json> {
public:
    /// The value of the whole text, once the parse has succeeded.
    Json& root() { return m_root; }
    /// Why the parse stopped, when it did.
    const std::string& failure() const { return m_failure; }

    bool start_object(std::size_t) override { return Open(Json::value_t::object); }
    bool start_array(std::size_t) override { return Open(Json::value_t::array); }
    bool end_object() override {
        Members& members = m_members[m_open.size() - 1];
        const std::vector<std::size_t>& first = m_firstPlaces.Of(members);
        for (std::size_t i = 0; i < first.size(); ++i) {
            if (first[i] != i) members[first[i]].second = std::move(members[i].second);
        }
        // Appended as they are: the map's own way in looks each key up again.
        Json::object_t::Container& object = m_open.back()->get_ref<Json::object_t&>();
        object.reserve(members.size());
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (first.empty() || first[i] == i)
                object.emplace_back(std::move(members[i].first), std::move(members[i].second));
        }
        members.clear();
        return Close();
    }
    bool end_array() override { return Close(); }
    bool key(string_t& key) override {
        Members& members = m_members[m_open.size() - 1];
        members.emplace_back(std::move(key), nullptr);
        return std::ssize(members) <= JsonData::MAX_MEMBERS ||
               Fail(fmt::format("an object has more than {} members", JsonData::MAX_MEMBERS));
    }

    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    bool binary(binary_t& value) override { return Add(std::move(value)); }
    bool parse_error(std::size_t, const std::string& token, const Json::exception& error) override {
        return Fail(ShortMessage(error.what(), token));
    }

private:
    bool Open(Json::value_t kind) {
        if (!Add(kind)) return false;
        m_open.push_back(m_added);
        if (m_members.size() < m_open.size()) m_members.emplace_back();
        return std::ssize(m_open) <= JsonData::MAX_DEPTH ||
               Fail(fmt::format("nested deeper than {}", JsonData::MAX_DEPTH));
    }

    bool Close() {
        m_open.pop_back();
        return true;
    }

    bool Add(Json value) {
        if (++m_values > JsonData::MAX_VALUES)
            return Fail(fmt::format("holds more than {} values", JsonData::MAX_VALUES));
        if (m_open.empty()) {
            m_root = std::move(value);
            m_added = &m_root;
        } else if (Json& parent = *m_open.back(); parent.is_array()) {
            m_added = &parent.get_ref<Json::array_t&>().emplace_back(std::move(value));
        } else {
            m_added = &(m_members[m_open.size() - 1].back().second = std::move(value));
        }
        return true;
    }

    bool Fail(std::string failure) {
        m_failure = std::move(failure);
        return false;
    }

    Json m_root;
    /// The containers that are open, outermost first. One stays put while it is open: what holds it grows only once
    /// it is closed.
    std::vector<Json*> m_open;
    /// The members read so far of the object open at each depth; kept between objects, so that they cost no
    /// allocation each.
    std::vector<Members> m_members;
    FirstPlaces m_firstPlaces;
    Json* m_added = nullptr;
    std::int64_t m_values = 0;
    std::string m_failure;
};

}  // namespace

std::optional<JsonData> JsonData::ParseJson(std::string_view json) {
    std::string failure;
    return ParseJson(json, failure);
}

std::optional<JsonData> JsonData::ParseJson(std::string_view json, std::string& failure) {
    if (json.size() > MAX_LENGTH) {
        failure = fmt::format("longer than {} bytes", MAX_LENGTH);
        return {};
    }
    TreeBuilder builder;
    if (!Json::sax_parse(json, &builder)) {
        failure = builder.failure();
        return {};
    }
    auto data = View(std::make_shared<const Json>(std::move(builder.root())));
    if (!data) failure = "neither an object nor an array";
    return data;
}

std::optional<JsonData> JsonData::View(JsonNode node) {
    if (!node->is_structured()) return {};
    return JsonData(std::move(node));
}

JsonNode JsonData::Member(std::string_view field) const {
    static const Json ABSENT;
    const auto member = m_node->find(field);
    return {m_node, member == m_node->end() ? &ABSENT : &*member};
}

bool JsonData::isObject() const { return m_node->is_object(); }

bool JsonData::isArray() const { return m_node->is_array(); }

bool JsonData::Has(std::string_view field) const { return m_node->find(field) != m_node->end(); }

std::optional<JsonData> JsonData::GetData(std::string_view field) const { return View(Member(field)); }

std::optional<JsonData> JsonData::GetObject(std::string_view field) const {
    const std::optional<JsonData> data = GetData(field);
    return data && data->isObject() ? data : std::nullopt;
}

std::optional<JsonData> JsonData::GetArray(std::string_view field) const {
    const std::optional<JsonData> data = GetData(field);
    return data && data->isArray() ? data : std::nullopt;
}

std::optional<std::string> JsonData::GetString(std::string_view field) const {
    return JsonBase::GetString(*Member(field));
}

std::optional<int> JsonData::GetInt(std::string_view field) const {
    const std::optional<std::int64_t> value = GetLong(field);
    if (!value) return {};
    return static_cast<int>(*value);
}

std::optional<std::int64_t> JsonData::GetLong(std::string_view field) const {
    const JsonNode member = Member(field);
    if (!member->is_number_integer()) return {};
    return member->get<std::int64_t>();
}

std::optional<double> JsonData::GetDouble(std::string_view field) const {
    const JsonNode member = Member(field);
    if (!member->is_number_float()) return {};
    return member->get<double>();
}

std::optional<bool> JsonData::GetBool(std::string_view field) const { return JsonBase::GetBool(*Member(field)); }

std::optional<JsonValue> JsonData::GetArrayElement(int index) const {
    if (!isArray() || index < 0 || index >= std::ssize(*m_node)) return {};
    return JsonValue({m_node, &(*m_node)[index]});
}

std::vector<JsonValue> JsonData::GetArrayEmumerator() const {
    if (!isArray()) {
        KS_LOG::Error("JsonData is not array");
        return {};
    }
    std::vector<JsonValue> elements;
    for (const Json& element : *m_node) elements.push_back(JsonValue({m_node, &element}));
    return elements;
}

std::vector<JsonValue> JsonData::GetObjectEmumerator() const {
    if (!isObject()) {
        KS_LOG::Error("JsonData is not object");
        return {};
    }
    std::vector<JsonValue> members;
    for (const auto& member : m_node->items()) members.push_back(JsonValue({m_node, &member.value()}, member.key()));
    return members;
}

std::optional<int> JsonBase::GetInt(const Json& value) {
    if (value.is_number_integer()) return static_cast<int>(value.get<std::int64_t>());
    if (!value.is_number_float()) return {};
    return engine::TruncateToInt(value.get<double>());
}

std::optional<float> JsonBase::GetFloat(const Json& value) {
    if (!value.is_number()) return {};
    return value.get<float>();
}

std::optional<bool> JsonBase::GetBool(const Json& value) {
    if (!value.is_boolean()) return {};
    return value.get<bool>();
}

std::optional<std::string> JsonBase::GetString(const Json& value) {
    if (!value.is_string()) return {};
    return value.get<std::string>();
}

bool JsonValue::isObject() const { return !isPair() && m_value->is_object(); }

bool JsonValue::isArray() const { return !isPair() && m_value->is_array(); }

std::optional<JsonData> JsonValue::GetData() const { return isPair() ? std::nullopt : JsonData::View(m_value); }

std::optional<std::string> JsonValue::GetValue_String() const { return isPair() ? std::nullopt : GetString(*m_value); }

std::optional<float> JsonValue::GetValue_Float() const { return isPair() ? std::nullopt : GetFloat(*m_value); }

std::optional<int> JsonValue::GetPairValue_Int() const { return isPair() ? GetInt(*m_value) : std::nullopt; }

std::optional<std::int64_t> JsonValue::GetPairValue_Long() const {
    if (!isPair() || !m_value->is_number_integer()) return {};
    return m_value->get<std::int64_t>();
}

std::optional<float> JsonValue::GetPairValue_Float() const { return isPair() ? GetFloat(*m_value) : std::nullopt; }

std::optional<std::string> JsonValue::GetPairValue_String() const {
    return isPair() ? GetString(*m_value) : std::nullopt;
}

std::optional<JsonData> JsonValue::GetPairValue_Object() const {
    return isPair() && m_value->is_object() ? JsonData::View(m_value) : std::nullopt;
}

}  // namespace ks
