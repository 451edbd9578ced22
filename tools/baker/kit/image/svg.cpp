/*
 * Draws SVG text into pictures with librsvg, either as one document or as a sheet of symbols.
 * Sizes, ids and scales are found by searching the text, with comments blanked first so that
 * nothing inside them is mistaken for an element. For a sheet, DrawSvgSymbols() adds a placed copy
 * of each symbol, parses the result once and draws the copies one by one. Failures travel as
 * exceptions, and LoadSvg() catches them to put the file's path in front.
 */
#include "kit/image/svg.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <sstream>

#include "kit/image/canvas.h"

namespace baker {
namespace {

constexpr int SHEET_SIZE = 4096;  // of the document that a sheet's symbols are placed in; only their part is drawn

struct Size {
    int width = 0, height = 0;
};

/// A parsed SVG document.
class Document {
public:
    explicit Document(const std::string& svg) {
        GError* error = nullptr;
        m_handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
        check(error);
    }

    /// Stretches the document over `viewport` and draws one element of it (all, without an id).
    Image draw(const char* id, Size picture, Size viewport) const {
        // `picture` sets how many pixels are kept, `viewport` how far the document is stretched.
        // With a viewport larger than the picture, only the top left part is seen.
        const Canvas canvas(picture.width, picture.height);
        const RsvgRectangle area = {0, 0, double(viewport.width), double(viewport.height)};
        GError* error = nullptr;
        rsvg_handle_render_layer(m_handle.get(), canvas.context(), id, &area, &error);
        check(error);
        return canvas.image();
    }

private:
    static void check(GError* error) {
        // Takes ownership before anything can throw, so the error is freed on the way out as well.
        const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
        if (owned) Fail("{}", owned->message);
    }

    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> m_handle{nullptr, g_object_unref};
};

/// Blanks the comments but keeps their line breaks, so that errors still name the right line.
std::string WithoutComments(std::string svg) {
    for (size_t at = svg.find("<!--"); at != std::string::npos; at = svg.find("<!--", at)) {
        const size_t close = svg.find("-->", at);
        if (close == std::string::npos) Fail("a comment is not closed");
        // Overwrites in place, so the length stays the same, and leaves `at` just behind the
        // comment for the next search.
        for (; at < close + 3; ++at) svg[at] = svg[at] == '\n' ? '\n' : ' ';
    }
    return svg;
}

std::vector<std::string> OpeningTags(const std::string& svg, const std::string& element) {
    std::vector<std::string> tags;
    for (size_t at = svg.find("<" + element); at != std::string::npos; at = svg.find("<" + element, at + 1)) {
        tags.push_back(svg.substr(at, svg.find('>', at) - at));
    }
    return tags;
}

std::string RootTag(const std::string& svg) {
    const std::vector<std::string> tags = OpeningTags(svg, "svg");
    if (tags.empty()) Fail("there is no <svg> element");
    return tags.front();
}

std::string Attribute(const std::string& tag, const std::string& name) {
    std::smatch match;
    // The space before the name keeps "width" from matching inside "stroke-width". A missing
    // attribute and an empty one both give "".
    return std::regex_search(tag, match, std::regex("\\s" + name + R"(\s*=\s*["']([^"']*))")) ? match.str(1) : "";
}

double ScaleOf(const std::string& rootTag) {
    const std::string scale = Attribute(rootTag, "data-scale");
    return scale.empty() ? 1 : std::stod(scale);
}

Size SizeOf(const std::string& tag, double scale) {
    double left = 0, top = 0, width = 0, height = 0;
    // The viewBox is read first and the attributes replace its size. A missing attribute makes an
    // empty stream, and reading from that leaves the number as it was. So viewBox="0 0 24 24"
    // without width and height, at a scale of 2, gives 48 by 48.
    std::istringstream(Attribute(tag, "viewBox")) >> left >> top >> width >> height;
    std::istringstream(Attribute(tag, "width")) >> width;
    std::istringstream(Attribute(tag, "height")) >> height;
    if (width <= 0 || height <= 0) Fail("{}> has no size", tag);
    return {int(std::lround(width * scale)), int(std::lround(height * scale))};
}

/// The sheet with `placements` added. Its root becomes a group, which still hands its styles down.
std::string WithPlacements(std::string sheet, const std::string& placements) {
    constexpr std::string_view OPEN = "<svg", CLOSE = "</svg>";
    const size_t close = sheet.rfind(CLOSE);
    if (close == std::string::npos) Fail("the <svg> element is not closed");
    // The end is replaced before the start, since the longer root tag would shift `close`.
    sheet.replace(close, CLOSE.size(), placements + "</g></svg>");
    // Without a viewBox one unit of this root is one pixel, so the placements can give their sizes
    // in pixels. The old root's attributes end up on the group.
    const std::string root =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}"><g)", SHEET_SIZE);
    return sheet.replace(sheet.find(OPEN), OPEN.size(), root);
}

}  // namespace

Image DrawSvg(const std::string& svg) {
    // Only the search for the root needs the comments gone; the parser gets the text as it came.
    const std::string root = RootTag(WithoutComments(svg));
    const Size size = SizeOf(root, ScaleOf(root));
    return Document(svg).draw(nullptr, size, size);
}

std::map<std::string, Image> DrawSvgSymbols(const std::string& svg) {
    const std::string sheet = WithoutComments(svg);
    const double scale = ScaleOf(RootTag(sheet));
    std::map<std::string, Size> sizes;
    std::string placements;
    for (const std::string& tag : OpeningTags(sheet, "symbol")) {
        const std::string id = Attribute(tag, "id");
        if (id.empty() || id.starts_with('_')) continue;
        const Size size = SizeOf(tag, scale);
        if (!sizes.emplace(id, size).second) Fail("two symbols are named {}", id);
        placements +=
            fmt::format(R"(<use id="placed-{0}" href="#{0}" width="{1}" height="{2}"/>)", id, size.width, size.height);
    }
    // LoadSvg() takes an empty result as the sign that the file is a plain document.
    if (sizes.empty()) return {};

    const Document document(WithPlacements(sheet, placements));
    std::map<std::string, Image> pictures;
    for (const auto& [id, size] : sizes) {
        // The placements all lie on top of each other at the origin, and drawing by id picks out
        // one. The viewport equals the document's size, so nothing is scaled and `size` cuts out
        // the symbol.
        pictures[id] = document.draw(("#placed-" + id).c_str(), size, {SHEET_SIZE, SHEET_SIZE});
    }
    return pictures;
}

std::map<std::string, Image> LoadSvg(Oven& oven, const std::string& path) {
    const std::string svg = oven.read(path);
    try {
        std::map<std::string, Image> pictures = DrawSvgSymbols(svg);
        if (pictures.empty()) pictures[std::filesystem::path(path).stem()] = DrawSvg(svg);
        return pictures;
    } catch (const std::exception& error) {
        Fail("content/{}: {}", path, error.what());
    }
}

}  // namespace baker
