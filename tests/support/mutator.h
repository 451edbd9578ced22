#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace test {

/// Spoils a good text by seed, as a failing disk, a broken server or a hostile one would: flipped bits, a cut, a
/// splice, a huge number, a value of the wrong type or a deep nest. The same seed gives the same spoils.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : m_random(seed) {}

    /// One to three mutations of any kind; for JSON, most of them keep it parseable.
    std::string Mutate(std::string_view text);

    int Below(int limit) { return static_cast<int>(m_random() % static_cast<unsigned>(limit)); }

private:
    void FlipBits(std::string& text);
    void Cut(std::string& text);
    void Splice(std::string& text);
    void ChangeNumber(std::string& text);
    /// False if the text is no JSON.
    bool ChangeJsonValue(std::string& text);
    std::size_t Anywhere(const std::string& text) { return text.empty() ? 0 : m_random() % text.size(); }

    std::mt19937_64 m_random;
};

}  // namespace test
