#pragma once

#include <map>
#include <string>

#include "kit/image/image.h"

namespace baker {

/// Draws an SVG document at the size of its root element (width and height, else viewBox), times the root's
/// `data-scale` if it has one.
Image DrawSvg(const std::string& svg);

/// Draws each `<symbol id viewBox>` of a sheet, by id, sized like a document and times the root's `data-scale`.
/// A symbol whose id starts with "_" only serves the others and is not drawn.
std::map<std::string, Image> DrawSvgSymbols(const std::string& svg);

/// The pictures in an SVG file below content/: a sheet's symbols, or else the document under the file's own name.
std::map<std::string, Image> LoadSvg(Oven& oven, const std::string& path);

}  // namespace baker
