#pragma once

#include <string>
#include <vector>

namespace test {

/// The resource paths of all templates in a folder of the content and below; "" is everything.
std::vector<std::string> TemplatePaths(const std::string& folder);

}  // namespace test
