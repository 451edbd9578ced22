#pragma once

#include <fmt/core.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

/// The folders a bake works with.
struct Kitchen {
    std::string sources;  // tools/baker
    std::string content;
    std::string baked;
};

/// Gives up on the recipe being baked. The message is shown beside the recipe's name.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> message, Args&&... args) {
    throw std::runtime_error(fmt::format(message, std::forward<Args>(args)...));
}

/// A recipe's only way to files: it reads below content/ and writes below baked/.
/// It notes all that is read and written, which is how the next bake knows whether the recipe must run again.
class Oven {
public:
    explicit Oven(Kitchen kitchen) : m_kitchen(std::move(kitchen)) {}

    std::string read(const std::string& path);
    /// The files in and below a folder, sorted, as paths that `read` takes. A missing folder is empty.
    std::vector<std::string> list(const std::string& folder);
    void write(const std::string& path, std::string_view bytes);

    /// What a file, or the listing of a folder (written with a closing slash), holds right now.
    std::string digestOf(const std::string& input) const;
    const std::map<std::string, std::string>& inputs() const { return m_inputs; }
    const std::set<std::string>& outputs() const { return m_outputs; }

private:
    Kitchen m_kitchen;
    std::map<std::string, std::string> m_inputs;
    std::set<std::string> m_outputs;
};

}  // namespace baker
